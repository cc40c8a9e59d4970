// The 15 events of the GlobalCharacter in number order. Mission variables:
// 1 drones "Drown1" and "Drown2" down, 2 drone mode, 3 weapon of the
// player's kill (written by IstranesoundsBehavior), 9 lesson sound phase.
#include "vantor10.h"

namespace vantor10 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

constexpr int kDronesDown = 1;
constexpr int kDroneMode = 2;
constexpr int kKillWeapon = 3;
constexpr int kSoundPhase = 9;

// Event 2: the first drone down fires 11, the second 12.
std::int32_t droneDown(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      if (r.variable(kDronesDown) != 0.0f) return 2;
      r.setVariable(kDronesDown, 1.0f);
      r.fire(11);
      return kStateEnded;
    case 2:
      if (r.variable(kDronesDown) == 1.0f) {
        r.fire(12);
        r.setVariable(kDronesDown, 2.0f);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 3: the briefing is over.
std::int32_t finishedTalking(Reaction& r, std::int32_t step) {
  if (step == 1) r.setVariable(kSoundPhase, 3.0f);
  return kStateEnded;
}

// Event 10: the drones form up and the missile warning is armed.
std::int32_t dronesClosing(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  r.setVariable(kSoundPhase, 1.0f);
  r.setVariable(kDroneMode, 1.0f);
  return kStateEnded;
}

template <std::int32_t event, int delay>
std::int32_t fireAfter(Reaction& r, std::int32_t step) {
  if (step == 1) r.fire(event, delay);
  return kStateEnded;
}

// Event 13: the last drone's kill, by the gun (9) or another weapon (8).
std::int32_t thirdDroneDown(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      if (r.variable(kKillWeapon) != 1.0f) return 2;
      r.fire(9);
      return kStateEnded;
    case 2:
      if (r.variable(kKillWeapon) == 2.0f) r.fire(8);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace

constexpr std::array<EventSpec, 15> kEvents = {{
    /* 1 */ {.reaction = "Crash", .conditions = {destroyed("Player")}, .debrief = "Crash"},
    /* 2 */
    {.reaction = "DrownDown", .limit = 2, .conditions = {destroyed("Drown1"), destroyed("Drown2")}, .steps = &droneDown},
    /* 3: fired by the narrator's last state */ {.reaction = "FinishedTalking", .steps = &finishedTalking},
    /* 4 */
    {.reaction = "FriendlyDown",
     .limit = 3,
     .conditions = {destroyed("Freindly One"), destroyed("Freindly Two"), destroyed("Freindly three")},
     .sound = "Istrane23",
     .debrief = "Freindly Down"},
    /* 5 */ {.reaction = "From30NM", .receivers = {setTrigger("Waypoint3Sensor", 2)}},
    /* 6 */
    {.reaction = "Mig21_20NM",
     .conditions = {reached("Drown1", 36000, "Player"), reached("Drown2", 40000, "Player")},
     .sound = "Istrane9"},
    /* 7 */ {.reaction = "Player5miles", .conditions = {reached("Drown3", 10000, "Player")}, .sound = "Istrane17"},
    /* 8 */ {.reaction = "ShotByMissile", .debrief = "LastDrownNotGun"},
    /* 9 */ {.reaction = "ShotbyGun", .sound = "Istrane19", .debrief = "Last Drown by Gun"},
    /* 10 */
    {.reaction = "mig21_25NM",
     .conditions = {reached("Drown1", 47000, "Player")},
     .sound = "Istrane8",
     .steps = &dronesClosing},
    /* 11 */ {.reaction = "the first drown", .sound = "Istrane11", .soundDelay = 2.0},
    /* 12 */
    {.reaction = "the second drown",
     .sound = "Istrane12",
     .soundDelay = 3.0,
     .debrief = "Both drawns",
     .steps = &fireAfter<5, 10>},
    /* 13 */ {.reaction = "thirdDrownDown", .steps = &thirdDroneDown},
    /* 14 */ {.reaction = "verify3Dead", .conditions = {destroyed("Drown3")}, .steps = &fireAfter<13, 10>},
    /* 15: nothing in the module fires it */ {.reaction = "FirstGoalNotAccomplished", .debrief = "NotBothDown"},
}};

}  // namespace vantor10
