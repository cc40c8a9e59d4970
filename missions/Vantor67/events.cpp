// The 14 events of the GlobalCharacter in number order: the mission's
// stages (the SA-3 radars, the helicopters, the fighters) counted in mission
// variables, each stage's follow-up events fired by index, and the distances
// of "Austin1" to the radars, the towers and the helicopters. A fired event
// reacts when the host delivers its record, never within the reaction that
// fired it; a step sequence runs before the reaction's other actions.
#include "runtime/step_table.h"
#include "vantor67.h"

namespace vantor67 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;
using runtime::StepTable;
using runtime::tableSteps;
using runtime::steps::add;
using runtime::steps::always;
using runtime::steps::fire;
using runtime::steps::ifEqual;
using runtime::steps::playMessage;
using runtime::steps::set;

// Events 1 and 2: one more radar down; the second fires events 8, 7 and 6.
std::int32_t countRadars(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kRadarsDown, 1.0f);
      return 2;
    case 2:
      if (r.variable(kRadarsDown) != 2.0f) return kStateEnded;
      r.fire(8);
      r.fire(7);
      r.fire(6);
      return 3;
    default:
      return kStateEnded;
  }
}

// Event 3: one more helicopter down; the fifth fires events 9 and 4 and
// releases the fighters.
std::int32_t countHelicopters(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kHelicoptersDown, 1.0f);
      return 2;
    case 2:
      if (r.variable(kHelicoptersDown) != 5.0f) return kStateEnded;
      r.fire(9);
      r.fire(4);
      r.setVariable(kFightersSignal, 1.0f);
      return 3;
    default:
      return kStateEnded;
  }
}

// Event 10: one more fighter down; the fourth fires event 11 and plays
// "General79" (the event's message 0).
constexpr StepTable kCountFighters = {
    always(1, {add(kFightersDown, 1.0f)}, 2),
    ifEqual(2, kFightersDown, 4.0f, {fire(11), playMessage(0)}, 3),
};

// Event 12: the tower has been approached.
constexpr StepTable kTowerReached = {always(1, {set(kTowerApproached, 1.0f)}, 2)};

// Event 13: a departure counts only before the tower's approach; the first
// counted one plays "Marrowen14" (the event's message 0), and so does every
// later reaction while the count stays at 1.0. The count at which the
// mission fails is never reached under the event's limit of 2.
std::int32_t countDepartures(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      if (r.variable(kTowerApproached) == 0.0f) r.addToVariable(kTowerDepartures, 1.0f);
      return 2;
    case 2:
      if (r.variable(kTowerDepartures) == 1.0f) r.playMessage(0);
      return 3;
    case 3:
      if (r.variable(kTowerDepartures) == 5.0f) r.missionFailed();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

constexpr double kChopperRange = 10000.0;

}  // namespace

constexpr std::array<EventSpec, 14> kEvents = {{
    /* 1 */
    {.reaction = "Sam1 is Destroyed",
     .conditions = {destroyed("Sa3_1Radar")},
     .sound = "General_17",
     .receivers = {setTrigger("Sa3_1Launcher2", 2)},
     .steps = &countRadars},
    /* 2 */ {.reaction = "Sam2 is Destroyed", .conditions = {destroyed("Sa3_2Radar")}, .steps = &countRadars},
    /* 3 */
    {.reaction = "Counting Choppers",
     .limit = 10,
     .conditions = {destroyed("Mi8_1"), destroyed("Mi8_2"), destroyed("Mi8_3"), destroyed("Mi8_4"), destroyed("Mi8_5")},
     .steps = &countHelicopters},
    /* 4 */
    {.reaction = "Moving On to MiGs",
     .sound = "Marrowen10",
     .soundDelay = 5.0,
     .debrief = "ChoppersDestoyred",
     .receivers = {setTrigger("SensorChop", 2)}},
    /* 5 */
    {.reaction = "MissedRadar",
     .conditions = {left("Austin1", 10000.0, "Sa3_1Radar"), left("Sa3_1Radar", 5000.0, "Austin1"),
                    left("Sa3_2Radar", 15000.0, "Austin1")},
     .sound = "Marrowen06",
     .poll = PollMode::Latched},
    /* 6 */ {.reaction = "TipsAboutChoppers", .sound = "Marrowen09", .soundDelay = 8.0},
    /* 7 */
    {.reaction = "Next_Choppers",
     .sound = "Marrowen08",
     .soundDelay = 6.0,
     .debrief = "SA3 destroyed ",
     .receivers = {setTrigger("SensorSAM", 2)}},
    /* 8 */ {.reaction = "PlayMarrowen07", .sound = "Marrowen07", .soundDelay = 3.0},
    /* 9 */ {.reaction = "PlayMarrowen05", .sound = "Marrowen05", .soundDelay = 2.0},
    /* 10 */
    {.reaction = "Counting Bogies",
     .limit = 4,
     .conditions = {destroyed("MiG29_1"), destroyed("MiG29_2"), destroyed("Su35_1"), destroyed("Su35_2")},
     .steps = &tableSteps<kCountFighters>,
     .messages = {"General79"}},
    /* 11 */
    {.reaction = "Going Home",
     .sound = "Marrowen11",
     .soundDelay = 8.0,
     .debrief = "BanditsDestroyed. ",
     .receivers = {setTrigger("PlaySound", 6), setTrigger("SensorBand", 2)}},
    /* 12 */
    {.reaction = "Close than 200m",
     .conditions = {reached("SensorTower", 200.0, "Austin1")},
     .sound = "Marrowen13",
     .debrief = "Close to tower",
     .receivers = {setTrigger("SensorTower", 2)},
     .steps = &tableSteps<kTowerReached>,
     .poll = PollMode::Latched},
    /* 13 */
    {.reaction = "Far Than 200m",
     .limit = 2,
     .conditions = {left("SensorTower", 300.0, "Austin1"), left("SensorTower2", 800.0, "Austin1"),
                    left("SensorTower3", 2000.0, "Austin1")},
     .steps = &countDepartures,
     .messages = {"Marrowen14"},
     .poll = PollMode::Latched},
    /* 14 */
    {.reaction = "ChopperLeft",
     .conditions = {left("Mi8_1", kChopperRange, "Austin1"), left("Mi8_2", kChopperRange, "Austin1"),
                    left("Mi8_3", kChopperRange, "Austin1"), left("Mi8_4", kChopperRange, "Austin1"),
                    left("Mi8_5", kChopperRange, "Austin1")},
     .sound = "Marrowen15",
     .poll = PollMode::Latched},
}};

}  // namespace vantor67
