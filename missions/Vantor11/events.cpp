// The 10 events of the GlobalCharacter in number order. Mission variable 10
// counts the destroyed fuel targets, 9 the destroyed convoy vehicles. The
// polled events ask only the test that each latch waits for.
#include "vantor11.h"

namespace vantor11 {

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

constexpr int kFuelKills = 10;
constexpr int kConvoyKills = 9;

// Event 1: the second fuel target starts the convoy (2), the first says so (3).
std::int32_t fuelDestroyed(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kFuelKills, 1.0f);
      return 2;
    case 2:
      if (r.variable(kFuelKills) == 2.0f) r.fire(2);
      return 3;
    case 3:
      if (r.variable(kFuelKills) == 1.0f) r.fire(3);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 5: a message per vehicle; the third passes once both fuel targets are down.
std::int32_t convoyCounting(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kConvoyKills, 1.0f);
      return 2;
    case 2:
      if (r.variable(kConvoyKills) == 1.0f) r.fire(6);
      return 3;
    case 3:
      if (r.variable(kConvoyKills) == 2.0f) r.fire(7);
      return 4;
    case 4:
      if (r.variable(kConvoyKills) == 3.0f && r.variable(kFuelKills) == 2.0f) r.fire(8);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace

constexpr std::array<EventSpec, 10> kEvents = {{
    /* 1 */
    {.reaction = "Fuel Is Destroyed",
     .limit = 2,
     .conditions = {destroyed("Fuel1"), destroyed("Fuel2")},
     .steps = &fuelDestroyed},
    /* 2 */
    {.reaction = "Convoy Starts Moving",
     .sound = "Ambrel14",
     .soundDelay = 15.0,
     .debrief = "FuelDestroyed",
     .receivers = {setMotion("Convoy1", 2), setMotion("Convoy2", 2), setTrigger("PlaySound", 4),
                   setMotion("Convoy3", 2)}},
    /* 3 */ {.reaction = "One Fuel Is Destroyed", .sound = "Ambrel13", .soundDelay = 4.0},
    /* 4 */
    {.reaction = "Pitch Down Nose",
     .conditions = {reached("Fuel1", 8000, "Player")},
     .sound = "Ambrel12",
     .soundDelay = 7.0,
     .receivers = {setTrigger("PlaySound", 3)},
     .poll = PollMode::Latched},
    /* 5 */
    {.reaction = "ConvoyCounting",
     .limit = 3,
     .conditions = {destroyed("Convoy1"), destroyed("Convoy2"), destroyed("Convoy3")},
     .steps = &convoyCounting},
    /* 6 */ {.reaction = "Two More to Go", .sound = "Ambrel21", .soundDelay = 4.0},
    /* 7 */ {.reaction = "Get The Last One", .sound = "Ambrel22", .soundDelay = 4.0},
    /* 8 */
    {.reaction = "Pass the Mission", .sound = "Ambrel25", .soundDelay = 4.0, .debrief = "Convoy Destroyed"},
    /* 9 */
    {.reaction = "Missed Fuel",
     .conditions = {left("Fuel1", 8000, "Player"), left("Fuel2", 8000, "Player")},
     .sound = "Ambrel18",
     .poll = PollMode::Latched},
    /* 10 */
    {.reaction = "Running out of fuel",
     .conditions = {left("Convoy1", 12000, "Player"), left("Convoy2", 12000, "Player"),
                    left("Convoy3", 12000, "Player")},
     .sound = "Ambrel19",
     .poll = PollMode::Latched},
}};

}  // namespace vantor11
