// The 12 events of the GlobalCharacter in number order, every limit 1. Event
// 6 picks at random which of four hangars the launcher drives to; event 5,
// fired only from outside the module, fails the mission.
#include "vantor56.h"

namespace vantor56 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::reached;
using runtime::Reaction;
using runtime::setMotion;
using runtime::setTrigger;

// Event 6: each step draws afresh; a threshold includes its own value.
std::int32_t selectHangar(Reaction& r, std::int32_t step) {
  constexpr float kAtMost[] = {25.0f, 33.0f, 50.0f};
  if (step >= 1 && step <= 3) {
    if (!(r.random() <= kAtMost[step - 1])) return step + 1;
    r.fire(6 + step);
    return kStateEnded;
  }
  if (step == 4) r.fire(10);
  return kStateEnded;
}

std::int32_t failMission(Reaction& r, std::int32_t step) {
  if (step == 1) r.missionFailed();
  return kStateEnded;
}

}  // namespace

constexpr std::array<EventSpec, 12> kEvents = {{
    /* 1 */
    {.reaction = "ScudsDown",
     .conditions = {destroyed("AAA1"), destroyed("Target")},
     .sound = "Wembric6",
     .soundDelay = 2.0,
     .debrief = "Scuds down",
     .receivers = {setTrigger("AudioPlayer", 5), setTrigger("AAA1", 2), setTrigger("AAA2", 2)}},
    /* 2 */
    {.reaction = "Player Airborn",
     .conditions = {reached("AudioPlayer", 500, "Player")},
     .sound = "Wembric3",
     .soundDelay = 20.0,
     .receivers = {setTrigger("AudioPlayer", 3)}},
    /* 3 */
    {.reaction = "WrongTarget",
     .conditions = {destroyed("House1"), destroyed("House2"), destroyed("House3"), destroyed("House4"),
                    destroyed("House5")},
     .sound = "Wembric8",
     .debrief = "Wrong Target"},
    /* 4 */
    {.reaction = "MissionEnd", .conditions = {reached("Mission_End", 9000, "Player")}, .sound = "Wembric7", .debrief = "Wpt5"},
    /* 5: fired only from outside the module */
    {.reaction = "Player dead", .debrief = "Player dead", .steps = &failMission},
    /* 6 */ {.reaction = "SelectHangar", .conditions = {destroyed("Mission_Start")}, .steps = &selectHangar},
    /* 7 to 10: the four hangars */
    {.reaction = "Han1", .receivers = {setMotion("Target", 2)}},
    {.reaction = "Han2", .receivers = {setMotion("Target", 3)}},
    {.reaction = "Han3", .receivers = {setMotion("Target", 4)}},
    {.reaction = "Han4", .receivers = {setMotion("Target", 5)}},
    /* 11 */
    {.reaction = "PlayerHit", .conditions = {hit("Player")}, .debrief = "No_wpt5", .receivers = {setTrigger("Mission_End", 2)}},
    /* 12 */
    {.reaction = "Spoted",
     .conditions = {reached("Ground", 1500, "Player"), reached("Ground2", 1500, "Player")},
     .sound = "Wembric10",
     .debrief = "Spotted by enemy",
     .receivers = {setTrigger("Spoted", 2), setTrigger("Ground", 2), setTrigger("Ground2", 2)}},
}};

}  // namespace vantor56
