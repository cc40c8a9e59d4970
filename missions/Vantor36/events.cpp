// The 9 events of the GlobalCharacter in number order: four measure the
// player against the sensors of the approach and raise flags for the
// player's LandingBehavior; the check loop (event 9) turns the errors that
// LandingBehavior records at the standstill into debriefing events.
#include "vantor36.h"

namespace vantor36 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::left;
using runtime::reached;
using runtime::Reaction;

// Mission variables of the lesson.
constexpr int kTooFast = 1;
constexpr int kFirstGate = 8;
constexpr int kTooLate = 10;

template <int variable>
std::int32_t raise(Reaction& r, std::int32_t step) {
  if (step == 1) r.setVariable(variable, 1.0f);
  return kStateEnded;
}

std::int32_t wrongRunway(Reaction& r, std::int32_t step) {
  if (step == 1) r.displayText("YOU ARE TOWARDS THE WRONG RUNWAY !!!");
  return kStateEnded;
}

// Event 9: one debriefing event per recorded error (mission variables 2 to 5
// fire events 5 to 8), then the next check in 5 s.
std::int32_t checkVars(Reaction& r, std::int32_t step) {
  if (step >= 1 && step <= 4) {
    if (r.variable(step + 1) == 1.0f) r.fire(step + 4);
    return step + 1;
  }
  if (step == 5) r.fire(9, 5.0);
  return kStateEnded;
}

}  // namespace

constexpr std::array<EventSpec, 9> kEvents = {{
    /* 1 */ {.reaction = "AddVar8Plus1", .conditions = {reached("Sensor", 750, "Player")}, .steps = &raise<kFirstGate>},
    /* 2 */
    {.reaction = "TooLate",
     .conditions = {left("Sensor", 700, "Player"), left("Sensor1", 2000, "Player")},
     .steps = &raise<kTooLate>},
    /* 3 */
    {.reaction = "WrongRunway",
     .conditions = {reached("Sensor2", 300, "Player"), reached("Sensor3", 300, "Player"),
                    reached("Sensor4", 300, "Player"), reached("Sensor5", 300, "Player")},
     .steps = &wrongRunway},
    /* 4 */
    {.reaction = "TooFast",
     .conditions = {reached("Sensor6", 1500, "Player"), reached("Sensor7", 1500, "Player")},
     .steps = &raise<kTooFast>},
    /* 5 */ {.reaction = "Land with damage", .debrief = "LandDamage"},
    /* 6 */ {.reaction = "ForgotLandGear", .debrief = "Forgot lowering gears"},
    /* 7 */ {.reaction = "ForgotFlaps", .debrief = "ForgotFlaps"},
    /* 8 */ {.reaction = "ForgotBrakes", .debrief = "ForgotBrakes"},
    /* 9 */ {.reaction = "CheckingVars", .limit = 999999, .conditions = {destroyed("Sensor7")}, .steps = &checkVars},
}};

}  // namespace vantor36
