// The 7 events of the GlobalCharacter in number order. Mission variable 1 is
// the refuelling stage that the instructor's Inst_Air_refuelBehavior moves;
// the stage poll (event 6) turns stages 2 and 4 into the two checkpoints.
#include "vantor03.h"

namespace vantor03 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

constexpr int kStage = 1;

template <std::int32_t event, int delay>
std::int32_t fireAfter(Reaction& r, std::int32_t step) {
  if (step == 1) r.fire(event, delay);
  return kStateEnded;
}

std::int32_t passMission(Reaction& r, std::int32_t step) {
  if (step == 1) r.missionPassed();
  return kStateEnded;
}

// Event 6: polls again in 5 s; stage 2 is the first checkpoint, 4 the second.
std::int32_t testStages(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.fire(6, 5.0);
      return 2;
    case 2:
      if (r.variable(kStage) != 2.0f) return 3;
      r.fire(4);
      return kStateEnded;
    case 3:
      if (r.variable(kStage) == 4.0f) r.fire(5);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace

constexpr std::array<EventSpec, 7> kEvents = {{
    /* 1 */
    {.reaction = "RefulerDown",
     .conditions = {hit("Refueler1")},
     .sound = "General_58",
     .debrief = "Refuler Damage",
     .steps = &fireAfter<7, 10>},
    /* 2 */ {.reaction = "PlayerDown", .conditions = {destroyed("Player")}},
    /* 3 */
    {.reaction = "Player5NM",
     .conditions = {reached("Refueler1", 12000, "Player")},
     .sound = "Lathmire2",
     .receivers = {setTrigger("AudioTrigger", 3)},
     .steps = &fireAfter<6, 0>},
    /* 4 */
    {.reaction = "First_time",
     .sound = "Lathmire6",
     .debrief = "First time in",
     .receivers = {setTrigger("FirstTrig", 2)}},
    /* 5 */
    {.reaction = "Second_Time",
     .debrief = "Second Time in ",
     .receivers = {setTrigger("SecondTrig", 2)},
     .steps = &passMission},
    /* 6 */ {.reaction = "Test Stages", .limit = 1000, .steps = &testStages},
    /* 7 */ {.reaction = "Refulerwasshot", .sound = "Lathmire7"},
}};

}  // namespace vantor03
