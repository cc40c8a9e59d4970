// The 16 events of the GlobalCharacter in number order. Every polled
// condition is latched: reached is asked while its latch is clear, left while
// it is set. No event fires another.
#include "vantor09.h"

namespace vantor09 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

// Losing one of these installations switches the success sensor off.
constexpr EventSpec installationLost(const char* reaction, const char* installation, const char* debrief) {
  // Shared by events 1, 10, 11 and 12, for Dome_1, Dome_2, Dome_3 and Radome_2. Each plays
  // Vantor0910 and sets SenSuccess to state 4, whose program switches the sensor off. One lost
  // installation is therefore enough to stop the success message and explosion that SenSuccess
  // would otherwise reach 600 after hiding. Fields left out (limit, poll, steps) take EventSpec's
  // defaults.
  return {.reaction = reaction,
          .conditions = {destroyed(installation)},
          .sound = "Vantor0910",
          .debrief = debrief,
          .receivers = {setTrigger("SenSuccess", 4)}};
}

// Event 2 distance from each MI24 to Dome_3. Any of the four reaching it sets all four helicopters
// to state 2. Each then launches at its AAA site, and after its own wait (30, 32, 35 or 36) at
// Dome_3.
constexpr double kChopperReach = 1500.0;
// Event 7 distance. Each Patriot element is paired with a different helicopter (PatriotCom with
// MI24_4, PatriotL1 with MI24_1, PatriotL2 with MI24_2, PatriotRadar with MI24_3), and the event
// only plays Vantor098.
constexpr double kChopperClose = 5000.0;
// Event 9 distance from each of the four wave-1 SU-35s to AAA50_1. Entity names keep the hyphen
// here, although their roster class names drop it.
constexpr double kWave1Close = 10000.0;

}  // namespace

// 16 rows, which must match vantor09.h. Events 3 and 4 set PatriotL3 and PatriotL4 to state 2,
// which fires at the same attacker named in their reached condition. Events 13 to 16 carry limits
// of 100 or 10 over several destroyed conditions, so each listed kill can react rather than only
// the first. Event 14 has no sound.
constexpr std::array<EventSpec, 16> kEvents = {{
    /* 1 */ installationLost("Dome1_Destroyed", "Dome_1", "Dome1Destroyed"),
    /* 2 */
    {.reaction = "ChopperReach",
     .conditions = {reached("MI24_1", kChopperReach, "Dome_3"), reached("MI24_2", kChopperReach, "Dome_3"),
                    reached("MI24_3", kChopperReach, "Dome_3"), reached("MI24_4", kChopperReach, "Dome_3")},
     .sound = "Vantor099",
     .soundDelay = 1.0,
     .receivers = {setTrigger("MI24_1", 2), setTrigger("MI24_2", 2), setTrigger("MI24_3", 2), setTrigger("MI24_4", 2)},
     .poll = PollMode::Latched},
    /* 3 */
    {.reaction = "PatLaunch1",
     .conditions = {reached("PatriotL3", 9000.0, "Wave1SU-35_4")},
     .sound = "Vantor097",
     .receivers = {setTrigger("PatriotL3", 2)},
     .poll = PollMode::Latched},
    /* 4 */
    {.reaction = "PatLaunch2",
     .conditions = {reached("PatriotL4", 10000.0, "Wave3_Mig29_2")},
     .sound = "Vantor097",
     .receivers = {setTrigger("PatriotL4", 2)},
     .poll = PollMode::Latched},
    /* 5 */
    {.reaction = "BuickTakeoff",
     .conditions = {reached("SenTakeoff", 1000.0, "Buick1_F15")},
     .receivers = {setTrigger("SenTakeoff", 4)},
     .poll = PollMode::Latched},
    /* 6 */
    {.reaction = "BuickClose",
     .conditions = {reached("Buick1_F15", 18000.0, "PatriotRadar")},
     .sound = "Vantor096",
     .poll = PollMode::Latched},
    /* 7 */
    {.reaction = "ChopperClose",
     .conditions = {reached("PatriotCom", kChopperClose, "MI24_4"), reached("PatriotL1", kChopperClose, "MI24_1"),
                    reached("PatriotL2", kChopperClose, "MI24_2"), reached("PatriotRadar", kChopperClose, "MI24_3")},
     .sound = "Vantor098",
     .poll = PollMode::Latched},
    /* 8 */
    {.reaction = "TU22Close",
     .conditions = {reached("Wave2_TU22_1", 28000.0, "AAA50_1")},
     .sound = "Vantor0911",
     .poll = PollMode::Latched},
    /* 9 */
    {.reaction = "Wave1Close",
     .conditions = {reached("Wave1SU-35_1", kWave1Close, "AAA50_1"), reached("Wave1SU-35_2", kWave1Close, "AAA50_1"),
                    reached("Wave1SU-35_3", kWave1Close, "AAA50_1"), reached("Wave1SU-35_4", kWave1Close, "AAA50_1")},
     .sound = "Vantor093",
     .poll = PollMode::Latched},
    /* 10 */ installationLost("Dome2_Destroyed", "Dome_2", "Dome2Destroyed"),
    /* 11 */ installationLost("Dome3_Destroyed", "Dome_3", "Dome3Destroyed"),
    /* 12 */ installationLost("Radome2_Destroyed", "Radome_2", "Radome2Destroyed"),
    /* 13 */
    {.reaction = "Yeeha",
     .limit = 100,
     .conditions = {destroyed("MI24_1"), destroyed("Wave1SU-35_3")},
     .sound = "General_26"},
    /* 14 */
    {.reaction = "RedStar", .limit = 10, .conditions = {destroyed("Wave1SU-35_1"), destroyed("Wave2_TU22_1")}},
    /* 15 */
    {.reaction = "LittleRuskie",
     .limit = 100,
     .conditions = {destroyed("MI24_2"), destroyed("Wave2_SU27_1"), destroyed("Wave3_SU24_1")},
     .sound = "General_37"},
    /* 16 */
    {.reaction = "Fantastic",
     .limit = 100,
     .conditions = {destroyed("MI24_3"), destroyed("Wave1SU-35_2"), destroyed("Wave3_Mig29_1")},
     .sound = "General79"},
}};

}  // namespace vantor09
