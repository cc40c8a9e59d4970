// The 17 events of the GlobalCharacter in number order, and the step
// sequence of the counter of destroyed air threats. Fired events react when
// the host delivers their record, never within the reaction that fired them.
#include "vantor70.h"

namespace vantor70 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setMotion;
using runtime::setTrigger;

// Event 14: the sixth destroyed helicopter or fighter fires "LaseTarget"
// 5 s later and "StartLaser" 55 s later.
std::int32_t countAirThreats(Reaction& r, std::int32_t step) {
  // Returns the number of the step to run next, or kStateEnded to stop; step 3 and any other
  // number fall to the default and end.
  switch (step) {
    case 1:
      // The variable is shared by all six conditions of event 14, so one count mixes helicopters
      // and fighters, one per run.
      r.addToVariable(kAirThreatsDown, 1.0f);
      return 2;
    case 2:
      // The comparison with 6.0f is exact because whole numbers this small are exact in float.
      // Kills one to five end here and the sixth goes on. A seventh gives 7.0f and ends again, so
      // the two fires happen only once.
      if (r.variable(kAirThreatsDown) != 6.0f) return kStateEnded;
      // The arguments are 1-based event numbers. Event 5 is LaseTarget, whose receivers set
      // EnemyHQ1 to EnemyHQ4 to trigger state 1 and EnemyHQ5 to state 2. Event 17 is StartLaser.
      r.fire(5, 5.0);
      r.fire(17, 55.0);
      return 3;
    default:
      return kStateEnded;
  }
}

}  // namespace

// Fields left out take EventSpec's defaults. Only the proximity events (1 to 4, 7 and 9) are
// latched. Events 5 and 17 have no conditions and are reached here only through countAirThreats;
// nothing in this table fires 8, 12 or 13. State numbers in the receivers must match the programs:
// event 6 sends state 2 to the six Force motions, and event 15 sends trigger state 1 to SAM_1_1.
constexpr std::array<EventSpec, 17> kEvents = {{
    /* 1 */
    {.reaction = "Helicopters_comming",
     .conditions = {reached("Mi-24_1_1", 40000.0, "Austin_1"), reached("Mi-24_1_2", 40000.0, "Austin_2"),
                    reached("Sensor3", 50000.0, "Sensor3")},
     .sound = "Pro2",
     .poll = PollMode::Latched},
    /* 2 */
    {.reaction = "Force_in_Truble",
     .conditions = {reached("Sensor", 100.0, "Force_1")},
     .sound = "Pro4",
     .soundDelay = 10.0,
     .poll = PollMode::Latched},
    /* 3 */
    {.reaction = "Force_GiveTarget",
     .conditions = {left("Sensor", 100.0, "Force_1")},
     .sound = "Pro5",
     .soundDelay = 5.0,
     .poll = PollMode::Latched},
    /* 4 */
    {.reaction = "Help_Tiger3",
     .conditions = {left("Force_1", 500.0, "Sensor")},
     .sound = "Pro6",
     .soundDelay = 5.0,
     .poll = PollMode::Latched},
    /* 5 */
    {.reaction = "LaseTarget",
     .sound = "Pro3",
     .receivers = {setTrigger("EnemyHQ1", 1), setTrigger("EnemyHQ2", 1), setTrigger("EnemyHQ3", 1),
                   setTrigger("EnemyHQ4", 1), setTrigger("EnemyHQ5", 2)}},
    /* 6 */
    {.reaction = "Camp_Destroied",
     .conditions = {destroyed("EnemyHQ1")},
     .sound = "Pro10",
     .soundDelay = 2.0,
     .receivers = {setMotion("Force_2", 2), setMotion("Force_1", 2), setMotion("Force_3", 2), setMotion("Force_4", 2),
                   setMotion("Force_5", 2), setMotion("Force_6", 2)}},
    /* 7 */
    {.reaction = "Target_In_Sighet",
     .conditions = {reached("SAM_1", 43000.0, "Austin_1")},
     .sound = "Pro1",
     .soundDelay = 20.0,
     .poll = PollMode::Latched},
    /* 8 */ {.reaction = "Force_Stoped", .debrief = "Force_Stoped"},
    /* 9 */
    {.reaction = "RedComming",
     .conditions = {reached("Red_1", 45000.0, "Austin_1")},
     .sound = "Ulvane4",
     .soundDelay = 15.0,
     .poll = PollMode::Latched},
    /* 10 */ {.reaction = "Yeha1", .conditions = {destroyed("RedTank3")}, .sound = "General_13"},
    /* 11 */ {.reaction = "Yeha2", .conditions = {destroyed("EnemyHQ10")}, .sound = "General_37"},
    /* 12 */ {.reaction = "Yeha3", .sound = "General_32"},
    /* 13 */ {.reaction = "Yeha4", .sound = "General_14"},
    /* 14 */
    {.reaction = "Hli_Down",
     .limit = 6,
     .conditions = {destroyed("Mi-24_1_1"), destroyed("Mi-24_1_2"), destroyed("Mi-24_1_3"), destroyed("Red_1"),
                    destroyed("Red_2"), destroyed("Red_3")},
     .steps = &countAirThreats},
    /* 15 */
    {.reaction = "Sam_Down",
     .conditions = {destroyed("SAM_1")},
     .sound = "General_66",
     .soundDelay = 3.0,
     .receivers = {setTrigger("SAM_1_1", 1)}},
    /* 16 */
    {.reaction = "NiceHits",
     .conditions = {destroyed("RedTank1"), destroyed("RedTank2"), destroyed("RedTank4")},
     .sound = "Pro8",
     .soundDelay = 6.0},
    /* 17 */ {.reaction = "StartLaser", .sound = "Pro9"},
}};

}  // namespace vantor70
