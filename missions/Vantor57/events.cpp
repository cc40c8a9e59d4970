// The 17 events of the GlobalCharacter, in number order. Event 1 is the check
// loop: started by the destruction of "Jeep1", it reads the instructor's
// mission variables every 3.0 s and fires the warnings (2, 3), the failure
// (5) and the tanks' explosion (17). The other events follow "Austin1" past
// the sensors of its route.
#include "vantor57.h"

namespace vantor57 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::ResetLookups;
using runtime::setStates;
using runtime::setTrigger;

// Every event of this module polls with latches and looks each literal up once.
constexpr EventSpec row(EventSpec event) {
  event.poll = PollMode::Latched;
  event.lookups = ResetLookups::OncePerName;
  return event;
}

// The instructor's mission variables that the check loop reads.
constexpr int kClimbs = 5;
constexpr int kHighTooLong = 8;
constexpr int kLowAtSecondary = 10;

// Event 1: each step goes on to the next whether its test held or not; the
// last schedules the next check. The tests are exact: a climb count that
// passes 4.0, 7.0 or 10.0 between two checks fires nothing.
std::int32_t checkingAgl(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      if (r.variable(kClimbs) == 4.0f) r.fire(2);
      return 2;
    case 2:
      if (r.variable(kClimbs) == 7.0f) r.fire(3);
      return 3;
    case 3:
      if (r.variable(kClimbs) == 10.0f) r.fire(5);
      return 4;
    case 4:
      if (r.variable(kHighTooLong) == 1.0f) r.fire(5, 3.0);
      return 5;
    case 5:
      if (r.variable(kLowAtSecondary) == 1.0f) r.fire(17);
      return 6;
    case 6:
      r.fire(1, 3.0);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 5: the mission is failed before the rest of the reaction.
std::int32_t failMission(Reaction& r, std::int32_t step) {
  if (step == 1) r.missionFailed();
  return kStateEnded;
}

}  // namespace

constexpr std::array<EventSpec, 17> kEvents = {
    /* 1 */
    row({.reaction = "Checking AGL1", .limit = 1000000, .conditions = {destroyed("Jeep1")}, .steps = &checkingAgl}),
    /* 2 */
    // Fired by event 1 at the fourth climb.
    row({.reaction = "Above1", .sound = "Quillan15", .soundDelay = 1.0, .receivers = {setTrigger("SAM1_2", 2)}}),
    /* 3 */
    // Fired by event 1 at the seventh climb. "SAM3_2" is looked up and sent nothing.
    row({.reaction = "Above2", .sound = "Quillan18", .soundDelay = 1.0, .kept = {"SAM3_2"}}),
    /* 4 */
    // Nothing in the module fires it.
    row({.reaction = "Above3"}),
    /* 5 */
    // Fired by event 1: at the tenth climb, or 3.0 s after a check saw the high-too-long flag.
    row({.reaction = "Flying Too High",
         .debrief = "Flying Too High",
         .receivers = {setTrigger("SAM2_2", 2), setTrigger("SensorEarlyEnd", 2)},
         .steps = &failMission}),
    /* 6 */
    row({.reaction = "GettingHilly",
         .conditions = {reached("SensorHilly", 5000.0, "Austin1")},
         .sound = "Quillan7",
         .receivers = {setTrigger("PlaySound", 9)}}),
    /* 7 */
    // Nothing in the module fires it.
    row({.reaction = "ClosingColorado"}),
    /* 8 */
    // Nothing in the module fires it.
    row({.reaction = "So Much Fun", .sound = "Quillan12"}),
    /* 9 */
    row({.reaction = "OneMoreWaypoint",
         .conditions = {reached("SensorOneMore", 6000.0, "Austin1")},
         .sound = "Quillan16"}),
    /* 10 */
    // Reports the pass; the host decides the mission.
    row({.reaction = "Mission Pass",
         .conditions = {reached("SensorPass", 4000.0, "Austin1")},
         .sound = "Quillan17",
         .debrief = "Flying OK",
         .receivers = {setTrigger("SensorPass", 2), setTrigger("SensorEarlyEnd", 2)}}),
    /* 11 */
    row({.reaction = "Play23and24",
         .conditions = {reached("SensorEndRiver", 2000.0, "Austin1"), left("SensorEndRiver", 4000.0, "Austin1")}}),
    /* 12 */
    // Nothing in the module fires it.
    row({.reaction = "Survived", .debrief = "Survived"}),
    /* 13 */
    row({.reaction = "Not Survived", .conditions = {destroyed("Austin1")}, .debrief = "Not survived"}),
    /* 14 */
    row({.reaction = "FlyAround", .conditions = {reached("SenFlyAround", 2500.0, "Austin1")}, .sound = "Quillan11"}),
    /* 15 */
    row({.reaction = "SAMarea",
         .conditions = {reached("SensFlySAM", 5000.0, "Austin1")},
         .sound = "Quillan9",
         .receivers = {setTrigger("PlaySound", 6)}}),
    /* 16 */
    // The aircraft is the subject here.
    row({.reaction = "ChopperMove",
         .conditions = {reached("Austin1", 8500.0, "Atmo5")},
         .receivers = {setStates("Atmo5", 2, 2), setStates("Atmo6", 2, 2), setStates("Atmo7", 2, 2),
                       setStates("Atmo8", 2, 2), setStates("Atmo9", 2, 2)}}),
    /* 17 */
    // Fired by event 1 once the aircraft was low near its secondary target.
    row({.reaction = "BlowUpTanks",
         .receivers = {setTrigger("Tank1", 2), setTrigger("Tank2", 2), setTrigger("Tank3", 2), setTrigger("Tank4", 2),
                       setTrigger("Tank5", 2), setTrigger("Tank6", 2), setTrigger("Tank7", 2)}}),
};

}  // namespace vantor57
