// The 13 events of the GlobalCharacter in number order. Events 1 to 7 switch
// an SA-6 launcher's combat off when the radar of its site is destroyed.
// Events 8 and 9 count each side's losses in mission variables 1 (blue) and 2
// (red): the fifth loss fires the side's last-aircraft warning, the sixth the
// other side's win. Each event looks up all its ids in the order listed
// (the launcher before its radar) and observes after the last look-up.
#include "vantor49.h"

namespace vantor49 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::Reaction;
using runtime::ResetLookups;
using runtime::setTrigger;

constexpr ResetLookups kListed = ResetLookups::AllFirst;

// A side's loss count: 1. variable += 1.0 -> 2. 2. at 6.0 fire the win -> 3
// either way. 3. at 5.0 fire the warning -> 4, else end. 4. end.
struct LossCount {
  int variable;
  std::int32_t win;
  std::int32_t lastLeft;
};

template <LossCount c>
std::int32_t countLosses(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(c.variable, 1.0f);
      return 2;
    case 2:
      if (r.variable(c.variable) == 6.0f) r.fire(c.win);
      return 3;
    case 3:
      if (r.variable(c.variable) != 5.0f) return kStateEnded;
      r.fire(c.lastLeft);
      return 4;
    default:
      return kStateEnded;
  }
}

constexpr LossCount kBlueLosses{1, 11, 12};
constexpr LossCount kRedLosses{2, 10, 13};

// A site's radar destroyed: its launcher goes to state 2.
constexpr EventSpec radarDown(const char* reaction, const char* launcher, const char* radar) {
  return {.reaction = reaction,
          .conditions = {destroyed(radar)},
          .receivers = {setTrigger(launcher, 2)},
          .lookups = kListed};
}

}  // namespace

constexpr std::array<EventSpec, 13> kEvents = {{
    /* 1 to 4 */
    radarDown("Red_SA61_disable", "Red_SA6L_1", "Red_SA6R_1"),
    radarDown("Red_SA62_disable", "Red_SA6L_2", "Red_SA6R_2"),
    radarDown("Red_SA63_disable", "Red_SA6L_3", "Red_SA6R_3"),
    radarDown("Red_SA64_disable", "Red_SA6L_4", "Red_SA6R_4"),
    /* 5 to 7 */
    radarDown("Blue_SA61_disable", "Blue_SA6L_1", "Blue_SA6R_1"),
    radarDown("Blue_SA62_disable", "Blue_SA6L_2", "Blue_SA6R_2"),
    radarDown("Blue_SA63_disable", "Blue_SA6L_3", "Blue_SA6R_3"),
    /* 8 */
    {.reaction = "Count_blue_downed",
     .limit = 6,
     .conditions = {destroyed("Austin1"), destroyed("Austin2"), destroyed("Buick1"), destroyed("Buick2"),
                    destroyed("Buick3"), destroyed("Buick4")},
     .sound = "Pellor3",
     .steps = &countLosses<kBlueLosses>,
     .lookups = kListed},
    /* 9 */
    {.reaction = "Count_red_downed",
     .limit = 6,
     .conditions = {destroyed("Corvette1"), destroyed("Corvette2"), destroyed("Dodge1"), destroyed("Dodge2"),
                    destroyed("Dodge3"), destroyed("Dodge4")},
     .sound = "Pellor4",
     .steps = &countLosses<kRedLosses>,
     .lookups = kListed},
    /* 10: fired by event 9 */
    {.reaction = "Blue_winA", .lookups = kListed},
    /* 11: fired by event 8 */
    {.reaction = "Red_winA", .lookups = kListed},
    /* 12: fired by event 8 */
    {.reaction = "One blue plane left", .sound = "Pellor5", .lookups = kListed},
    /* 13: fired by event 9 */
    {.reaction = "One red aircraft left", .sound = "Pellor6", .lookups = kListed},
}};

}  // namespace vantor49
