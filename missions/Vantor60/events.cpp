// The 19 events of the GlobalCharacter in index order. Every event looks its
// names up at each reset in the order of its uses (sound, receivers, polled
// entities, each observed target right before its observation), and the
// polled conditions run the latched two-half poll. No event ends the mission.
#include "vantor60.h"

namespace vantor60 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

constexpr PollMode kPoll = PollMode::Latched;

// Event 1: the waiting MiG pairs are released by adding to the variable, so
// a second run after a new attach takes it past 1.0.
std::int32_t releaseMiGs(Reaction &r, std::int32_t step) {
  if (step == 1) r.addToVariable(kMiGsRelease, 1.0f);
  return kStateEnded;
}

// Event 11: every loss is counted; each tally has its own message event, and
// every test is made whether or not the one before held.
std::int32_t countMiGs(Reaction &r, std::int32_t step) {
  struct Tally {
    float kills;
    std::int32_t fires;
  };
  // Steps 2 to 9 in order.
  constexpr Tally kTallies[] = {{16.0f, 12}, {2.0f, 13}, {3.0f, 14},  {5.0f, 15},
                                {7.0f, 16},  {9.0f, 17}, {11.0f, 18}, {14.0f, 19}};
  if (step == 1) {
    r.addToVariable(kMiGKills, 1.0f);
    return 2;
  }
  if (step < 2 || step > 9) return kStateEnded;
  const Tally &tally = kTallies[step - 2];
  if (r.variable(kMiGKills) == tally.kills) r.fire(tally.fires);
  return step + 1;
}

constexpr double kPlantRange = 25000.0;

}  // namespace

constexpr std::array<EventSpec, 19> kEvents = {{
    /* 1 */
    {.reaction = "Third and Fourth MiGs Intercepting",
     .conditions = {reached("ThirdMiG1", 15000.0, "Buick1"), reached("ThirdMiG1", 15000.0, "Buick2"),
                    reached("ThirdMiG2", 15000.0, "Buick1"), reached("ThirdMiG2", 15000.0, "Buick2")},
     .steps = &releaseMiGs,
     .poll = kPoll},
    /* 2 */
    {.reaction = "Reminder For Dodge",
     .conditions = {reached("NukePlant2", 30000.0, "Dodge1"), reached("NukePlant2", 30000.0, "Dodge2")},
     .sound = "Zennet5",
     .poll = kPoll},
    /* 3 */
    {.reaction = "Closing to the Nuke",
     .conditions = {reached("NukeChimney1", 5000.0, "Dodge1"), reached("NukeChimney2", 5000.0, "Dodge2")},
     .sound = "Zennet7",
     .soundDelay = 10.0,
     .receivers = {setTrigger("AutoAudio", 6)},
     .poll = kPoll},
    /* 4: the command post or the radar; the second loss finds the limit
       reached. */
    {.reaction = "Sam is destroyed",
     .conditions = {destroyed("Sa6_1Command"), destroyed("Sa6_1Radar")},
     .sound = "Zennet9",
     .soundDelay = 7.0,
     .debrief = "SA6 destroyed",
     .receivers = {setTrigger("Sa6_1Launcher1", 2)},
     .poll = kPoll},
    /* 5: only a fire record from outside the module sets it off. */
    {.reaction = "Play1and10", .sound = "Zennet1", .receivers = {setTrigger("AutoAudio", 2)}, .poll = kPoll},
    /* 6: an Austin aircraft leaving the runway sensor. */
    {.reaction = "Play2",
     .conditions = {left("Austin2", 300.0, "SensorRunway2"), left("Austin3", 300.0, "SensorRunway2"),
                    left("Austin4", 300.0, "SensorRunway2"), left("SensorRunway2", 300.0, "Austin1")},
     .sound = "Zennet2",
     .soundDelay = 15.0,
     .poll = kPoll},
    /* 7: every plant building but the control building. */
    {.reaction = "Play3and4",
     .conditions = {reached("NukePlant1", kPlantRange, "Austin3"),  reached("NukePlant1", kPlantRange, "Austin4"),
                    reached("NukePlant10", kPlantRange, "Austin1"), reached("NukePlant10", kPlantRange, "Austin2"),
                    reached("NukePlant11", kPlantRange, "Austin1"), reached("NukePlant11", kPlantRange, "Austin2"),
                    reached("NukePlant12", kPlantRange, "Austin1"), reached("NukePlant12", kPlantRange, "Austin2"),
                    reached("NukePlant13", kPlantRange, "Austin1"), reached("NukePlant13", kPlantRange, "Austin2"),
                    reached("NukePlant14", kPlantRange, "Austin1"), reached("NukePlant14", kPlantRange, "Austin2"),
                    reached("NukePlant15", kPlantRange, "Austin1"), reached("NukePlant15", kPlantRange, "Austin2"),
                    reached("NukePlant16", kPlantRange, "Austin1"), reached("NukePlant16", kPlantRange, "Austin2"),
                    reached("NukePlant3", kPlantRange, "Austin1"),  reached("NukePlant3", kPlantRange, "Austin2"),
                    reached("NukePlant4", kPlantRange, "Austin1"),  reached("NukePlant4", kPlantRange, "Austin2"),
                    reached("NukePlant5", kPlantRange, "Austin1"),  reached("NukePlant5", kPlantRange, "Austin2"),
                    reached("NukePlant6", kPlantRange, "Austin1"),  reached("NukePlant6", kPlantRange, "Austin2"),
                    reached("NukePlant7", kPlantRange, "Austin1"),  reached("NukePlant7", kPlantRange, "Austin2"),
                    reached("NukePlant8", kPlantRange, "Austin1"),  reached("NukePlant8", kPlantRange, "Austin2"),
                    reached("NukePlant9", kPlantRange, "Austin1"),  reached("NukePlant9", kPlantRange, "Austin2")},
     .sound = "Zennet3",
     .receivers = {setTrigger("AutoAudio", 3)},
     .poll = kPoll},
    /* 8: the reactor; "NukePlant4" is looked up once per observation. */
    {.reaction = "HitCore",
     .conditions = {destroyed("NukePlant4"), hit("NukePlant4", 1)},
     .debrief = "Reactor is hit",
     .poll = kPoll},
    /* 9 */
    {.reaction = "HitHuman",
     .conditions = {destroyed("NukePlant1"), hit("NukePlant1", 1)},
     .debrief = "HumanHit",
     .poll = kPoll},
    /* 10: the control building. */
    {.reaction = "HitRight",
     .conditions = {destroyed("NukePlant2")},
     .sound = "Ezrun3",
     .soundDelay = 2.0,
     .debrief = "Hit The Control",
     .poll = kPoll},
    /* 11: the sixteen MiGs, one record for all of them. */
    {.reaction = "CountingBog",
     .limit = 16,
     .conditions = {destroyed("EighthMiG1"), destroyed("EighthMiG2"), destroyed("FifthMiG1"), destroyed("FifthMiG2"),
                    destroyed("FirstMiG1"), destroyed("FirstMiG2"), destroyed("FourthMiG1"), destroyed("FourthMiG2"),
                    destroyed("SecondMiG1"), destroyed("SecondMiG2"), destroyed("SevethMiG1"), destroyed("SevethMiG2"),
                    destroyed("SixMiG1"), destroyed("SixMiG2"), destroyed("ThirdMiG1"), destroyed("ThirdMiG2")},
     .steps = &countMiGs,
     .poll = kPoll},
    /* 12 to 19: fired by event 11 at 16, 2, 3, 5, 7, 9, 11 and 14 kills. */
    /* 12 */
    {.reaction = "DodgeCanProc", .sound = "Zennet12", .soundDelay = 4.0, .poll = kPoll},
    /* 13 */
    {.reaction = "PlayGen11", .sound = "General_11", .soundDelay = 2.0, .poll = kPoll},
    /* 14 */
    {.reaction = "PlayGen17", .sound = "General_17", .soundDelay = 2.0, .poll = kPoll},
    /* 15 */
    {.reaction = "PlayGen32", .sound = "General_32", .soundDelay = 2.0, .poll = kPoll},
    /* 16 */
    {.reaction = "PlayGen70", .sound = "General70", .soundDelay = 2.0, .poll = kPoll},
    /* 17 */
    {.reaction = "PlayGen71", .sound = "General71", .soundDelay = 2.0, .poll = kPoll},
    /* 18 */
    {.reaction = "PlayGen78", .sound = "General78", .soundDelay = 2.0, .poll = kPoll},
    /* 19 */
    {.reaction = "PlayGen79", .sound = "General79", .soundDelay = 2.0, .poll = kPoll},
}};

}  // namespace vantor60
