// The 21 events of the GlobalCharacter in number order, and the step
// sequences of the three counters and the two radar events. Fired events
// react when the host delivers their record, never within the reaction that
// fired them.
#include "vantor23.h"

namespace vantor23 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

// Events 1 and 2: each destroyed radar is counted by event 7.
std::int32_t countRadar(Reaction& r, std::int32_t step) {
  // Step 1 fires event 7 and ends the sequence, and any other step number ends it at once. So each
  // reaction of event 1 or 2 fires event 7 exactly once.
  if (step != 1) return kStateEnded;
  r.fire(7);
  return kStateEnded;
}

// Event 3: the first destroyed MiG17 fires event 16, the third event 17; the
// fourth plays a message at once and fires event 18.
std::int32_t countMig17(Reaction& r, std::int32_t step) {
  // Step 1 adds one to the count, and steps 2 to 4 test it against 4, 1 and 3 in that order, each
  // returning the next step. Adding 1.0f to a whole-number float keeps it exact, so the == tests
  // hold. With event 3's limit of 10, counts of 2 and of 5 or more fire nothing. For example, on
  // the first kill the count is 1.0: step 2 skips, step 3 fires event 16 and step 4 skips.
  // playMessage(0) takes the first entry of event 3's messages, General_39.
  switch (step) {
    case 1:
      r.addToVariable(kMig17Destroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kMig17Destroyed) == 4.0f) {
        r.playMessage(0);
        r.fire(18);
      }
      return 3;
    case 3:
      if (r.variable(kMig17Destroyed) == 1.0f) r.fire(16);
      return 4;
    case 4:
      if (r.variable(kMig17Destroyed) == 3.0f) r.fire(17);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 7: the second destroyed radar fires event 8.
std::int32_t countRadars(Reaction& r, std::int32_t step) {
  // Step 1 counts the radar, and step 2 fires event 8 when the count reaches 2.0. Event 7's limit
  // of 2 matches the two radar events that fire it.
  switch (step) {
    case 1:
      r.addToVariable(kRadarsDestroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kRadarsDestroyed) == 2.0f) r.fire(8);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 10: the eighth parked fighter fires event 11, the second event 13,
// the sixth event 14.
std::int32_t countParked(Reaction& r, std::int32_t step) {
  // Step 1 counts the fighter, then steps 2, 3 and 4 test for 8, 2 and 6 in that order. Event 10's
  // limit of 8 matches its eight GroundMiG conditions. For example, the sixth kill leaves the
  // count at 6.0, so steps 2 and 3 skip and step 4 fires event 14.
  switch (step) {
    case 1:
      r.addToVariable(kParkedDestroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kParkedDestroyed) == 8.0f) r.fire(11);
      return 3;
    case 3:
      if (r.variable(kParkedDestroyed) == 2.0f) r.fire(13);
      return 4;
    case 4:
      if (r.variable(kParkedDestroyed) == 6.0f) r.fire(14);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// This range is shared by both of event 12's conditions, MiG21_1 and MiG21_2 each reaching
// Sensor2. Event 12 is the only row that sets PollMode::Latched.
constexpr double kNorthRange = 15000.0;

}  // namespace

// Rows use designated initializers, so each field left out keeps the EventSpec default; only
// events 3, 7, 10 and 15 set a limit. Events 6, 7, 8, 11, 13, 14, 16, 17 and 18 have no
// conditions, and every one of them except 6 is fired by a step function above. Receiver states
// point into programs.h: launcher state 2 disables combat, RunwayDum state 2 and AAA6 to AAA8
// state 3 explode, and PlaySound state 7 plays the closing message 2 s later.
constexpr std::array<EventSpec, 21> kEvents = {{
    /* 1 */
    {.reaction = "Sam2 Is Destroyed",
     .conditions = {destroyed("Sa_2Radar")},
     .receivers = {setTrigger("Sa_2Launcher1", 2)},
     .steps = &countRadar},
    /* 2 */
    {.reaction = "Sam1 Is Destroyed",
     .conditions = {destroyed("Sa_1Radar")},
     .sound = "General_17",
     .receivers = {setTrigger("Sa_1Launcher1", 2)},
     .steps = &countRadar},
    /* 3 */
    {.reaction = "CountingFourMiG17",
     .limit = 10,
     .conditions = {destroyed("MiG17_1"), destroyed("MiG17_2"), destroyed("MiG17_3"), destroyed("MiG17_4")},
     .steps = &countMig17,
     .messages = {"General_39"}},
    /* 4 */
    {.reaction = "Runway Is Hit", .conditions = {hit("Sensor1", 1)}, .receivers = {setTrigger("RunwayDum", 2)}},
    /* 5 */
    {.reaction = "ContactWithGroundMiG",
     .conditions = {destroyed("Sensor1")},
     .sound = "Venmore5",
     .soundDelay = 9.0,
     .debrief = "RunwayHit",
     .receivers = {setTrigger("PlaySound", 7)}},
    /* 6 */ {.reaction = "Buick On His Way", .sound = "General_2"},
    /* 7 */ {.reaction = "CountingSAMs", .limit = 2, .steps = &countRadars},
    /* 8 */ {.reaction = "SAMsDestroyed", .debrief = "SAMsDestoryed"},
    /* 9 */
    {.reaction = "TowerDestroyed",
     .conditions = {destroyed("SensorTower")},
     .sound = "General_56",
     .soundDelay = 1.0,
     .debrief = "TowerDestroyed"},
    /* 10 */
    {.reaction = "CountingGroundMiGs",
     .limit = 8,
     .conditions = {destroyed("GroundMiG1"), destroyed("GroundMiG2"), destroyed("GroundMiG3"), destroyed("GroundMiG4"),
                    destroyed("GroundMiG5"), destroyed("GroundMiG6"), destroyed("GroundMiG7"), destroyed("GroundMiG8")},
     .steps = &countParked},
    /* 11 */ {.reaction = "GroundMiGsDestroyed", .debrief = "ParkedMiGDestroyed"},
    /* 12 */
    {.reaction = "MiGsFromNorth",
     .conditions = {reached("MiG21_1", kNorthRange, "Sensor2"), reached("MiG21_2", kNorthRange, "Sensor2")},
     .sound = "Venmore6",
     .poll = PollMode::Latched},
    /* 13 */ {.reaction = "PlayGen80", .sound = "General80", .soundDelay = 1.0},
    /* 14 */ {.reaction = "PlayGen79", .sound = "General79", .soundDelay = 1.0},
    /* 15 */
    {.reaction = "Mayday",
     .limit = 2,
     .conditions = {hit("Austin2", 1), hit("Austin3", 1), hit("Austin4", 1), hit("Buick1", 1), hit("Corvette2", 1),
                    hit("Corvette3", 1), hit("Corvette4", 1)},
     .sound = "General_58",
     .soundDelay = 1.0},
    /* 16 */ {.reaction = "PlayGen70", .sound = "General70", .soundDelay = 1.0},
    /* 17 */ {.reaction = "PlayGen71", .sound = "General71"},
    /* 18 */ {.reaction = "PlayGen2", .sound = "General_2", .soundDelay = 5.0},
    /* 19 */ {.reaction = "AAA1Destroyed", .conditions = {destroyed("AAA1")}, .receivers = {setTrigger("AAA6", 3)}},
    /* 20 */ {.reaction = "AAA2Destroyed", .conditions = {destroyed("AAA2")}, .receivers = {setTrigger("AAA7", 3)}},
    /* 21 */ {.reaction = "AAA3Destroyed", .conditions = {destroyed("AAA3")}, .receivers = {setTrigger("AAA8", 3)}},
}};

}  // namespace vantor23
