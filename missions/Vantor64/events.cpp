// The 15 events of the GlobalCharacter, in number order. Event 1 sends every
// DMZBehavior fighter home through the zone mode; a threatened fighter sets
// the mode to the route again, and event 1's limit keeps it there. No event
// fires another, and the module decides neither pass nor fail.
#include "vantor64.h"

namespace vantor64 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

// Event 1: the zone mode home, before the reaction is reported.
std::int32_t zoneModeHome(Reaction& r, std::int32_t step) {
  // Only step 1 writes anything, setting the variable kZoneMode (1) to 1.0f. Any other step number
  // leaves the variable unchanged.
  if (step == 1) r.setVariable(kZoneMode, 1.0f);
  // Every step, step 1 included, returns kStateEnded, so this function never names a further step.
  return kStateEnded;
}

}  // namespace

// The inner braces are the array's element list, which lets each designated list initialize one
// EventSpec. Every event with a reached or left condition polls Latched, while the six
// destroyed-only events (4, 6, 7, 8, 14, 15) keep the default. Limit is 1 everywhere but event 2,
// whose twelve pairs use 12000.0 for AAA_1 and 20000.0 to 26000.0 for the rest. Only event 1 has
// steps, and only events 5 and 9 delay their sound. Events 14 and 15 send state 2 to SAM_1_2 and
// SAM_2_3, whose programs disable combat in that state.
constexpr std::array<EventSpec, 15> kEvents = {{
    /* 1 */
    {.reaction = "Swich_Brain",
     .limit = 1,
     .conditions = {reached("Red_1", 3000.0, "Sensor2"), reached("Red_1_2", 3000.0, "Sensor2"),
                    reached("Red_1_3", 3000.0, "Sensor2"), reached("Red_2", 3000.0, "Sensor2"),
                    reached("Red_2_2", 3000.0, "Sensor2"), reached("Red_3", 3000.0, "Sensor2")},
     .steps = &zoneModeHome,
     .poll = PollMode::Latched},
    /* 2 */
    {.reaction = "Closing_DMZ",
     .limit = 2,
     .conditions = {reached("AAA_1", 12000.0, "Sensor3"), reached("Austin_1", 25000.0, "Sensor3"),
                    reached("Austin_2", 25000.0, "Sensor3"), reached("Austin_3", 26000.0, "Sensor3"),
                    reached("Austin_4", 20000.0, "Sensor3"), reached("Buick_1", 25000.0, "Sensor3"),
                    reached("Buick_2", 25000.0, "Sensor3"), reached("Buick_3", 20000.0, "Sensor3"),
                    reached("Buick_4", 25000.0, "Sensor3"), reached("Corvette_1", 25000.0, "Sensor3"),
                    reached("Corvette_2", 25000.0, "Sensor3"), reached("Corvette_3", 25000.0, "Sensor3")},
     .sound = "Kelvra3",
     .poll = PollMode::Latched},
    /* 3 */
    {.reaction = "Emtering_DMZ",
     .limit = 1,
     .conditions = {reached("Sensor3", 6000.0, "Austin_1"), reached("Sensor4", 6000.0, "Buick_1"),
                    reached("Sensor5", 6000.0, "Corvette_1")},
     .sound = "Kelvra4",
     .debrief = "Entering_DMZ",
     .poll = PollMode::Latched},
    /* 4 */
    {.reaction = "Target_Destroied", .limit = 1, .conditions = {destroyed("TargetSensor6")}, .sound = "General_61"},
    /* 5 */
    {.reaction = "TargetInSighet",
     .limit = 1,
     .conditions = {reached("TargetSensor", 20000.0, "Austin_1")},
     .sound = "Kelvra1",
     .soundDelay = 10.0,
     .poll = PollMode::Latched},
    /* 6 */ {.reaction = "Yeha1", .limit = 1, .conditions = {destroyed("Red_1_3")}, .sound = "General_24"},
    /* 7 */ {.reaction = "Yeha2", .limit = 1, .conditions = {destroyed("Red_2")}, .sound = "General_15"},
    /* 8 */ {.reaction = "Yeha3", .limit = 1, .conditions = {destroyed("Red_3")}, .sound = "General_13"},
    /* 9 */
    // Its observation of "Red_1_4" comes between the look-ups of its first
    // pair and the rest.
    {.reaction = "MiG'srunning",
     .limit = 1,
     .conditions = {destroyed("Red_1_4"), reached("Corvette_4", 8000.0, "Red_3"),
                    reached("Red_2_3", 8000.0, "Austin_1"), reached("Red_2_4", 8000.0, "Buick_1"),
                    reached("Red_3_2", 8000.0, "Austin_1"), reached("SAM_1", 6000.0, "Buick_1"),
                    reached("SAM_2", 6000.0, "Buick_1"), reached("SensorMiGs", 8000.0, "Red_2")},
     .sound = "Kelvra2",
     .soundDelay = 3.0,
     .poll = PollMode::Latched,
     .observeAfter = 2},
    /* 10 */
    {.reaction = "Disco1",
     .limit = 1,
     .conditions = {reached("AAA_5", 4000.0, "Austin_1")},
     .sound = "General72",
     .poll = PollMode::Latched},
    /* 11 */
    {.reaction = "Disco2",
     .limit = 1,
     .conditions = {reached("AAA_6", 9000.0, "Buick_1"), left("TargetSensor8", 25000.0, "Buick_1")},
     .sound = "General75",
     .poll = PollMode::Latched},
    /* 12 */
    {.reaction = "Disco3",
     .limit = 1,
     .conditions = {left("TargetSensor11", 15000.0, "Buick_1")},
     .sound = "General76",
     .poll = PollMode::Latched},
    /* 13 */
    {.reaction = "Disco4",
     .limit = 1,
     .conditions = {reached("AAA_4", 25000.0, "Buick_1")},
     .sound = "General77",
     .poll = PollMode::Latched},
    /* 14 */
    {.reaction = "SAM1Distroyed",
     .limit = 1,
     .conditions = {destroyed("SAM_1")},
     .sound = "General_63",
     .receivers = {setTrigger("SAM_1_2", 2)}},
    /* 15 */
    {.reaction = "SAM2Destroyed",
     .limit = 1,
     .conditions = {destroyed("SAM_2")},
     .sound = "General_63",
     .receivers = {setTrigger("SAM_2_3", 2)}},
}};

}  // namespace vantor64
