// The 10 events of the GlobalCharacter in number order. Mission variable 1
// counts the vehicles of the column destroyed.
#include "vantor31.h"

namespace vantor31 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

// The mission variable that holds how many column vehicles this module has reported. It only ever
// takes the values 0, 1 and 2.
constexpr int kColumnDown = 1;

// Event 2: the first vehicle down fires 7, the second 8, the third nothing.
std::int32_t columnVehicleDown(Reaction& r, std::int32_t step) {
  // step is the program state and the return value is the next one. Tracing three losses: the
  // first finds 0, stores 1, fires event 7 and ends. The second finds 1, goes to state 2, stores 2
  // and fires event 8. The third finds 2, goes to state 2 and does nothing.
  switch (step) {
    case 1:
      // A nonzero count means an earlier loss was already reported, so control passes to state 2
      // without firing event 7 again.
      if (r.variable(kColumnDown) != 0.0f) return 2;
      r.setVariable(kColumnDown, 1.0f);
      r.fire(7);
      return kStateEnded;
    case 2:
      // Exact float equality is sound here because only this function writes the variable, and
      // only with 1.0 or 2.0.
      if (r.variable(kColumnDown) == 1.0f) {
        r.setVariable(kColumnDown, 2.0f);
        r.fire(8);
      }
      return kStateEnded;
    // Any other state ends without touching the count.
    default:
      return kStateEnded;
  }
}

}  // namespace

// Events 7 and 8 have no conditions, so they start only from columnVehicleDown. Events 1, 4 and 8
// set AudioPlayer to the start of one of its branches (7, 5 and 9). Event 9 starts Building1's
// message sequence, and event 8 also sets "second goal sensor" to state 2, which makes it explode.
constexpr std::array<EventSpec, 10> kEvents = {{
    /* 1 */
    {.reaction = "FirstTargetDown",
     .conditions = {destroyed("Target1")},
     .sound = "Morlisk6",
     .debrief = "FirstDown",
     .receivers = {setTrigger("AudioPlayer", 7)}},
    /* 2 */
    {.reaction = "SecondtargetDown",
     .limit = 3,
     .conditions = {destroyed("Target21"), destroyed("Target22"), destroyed("Target23")},
     .steps = &columnVehicleDown},
    /* 3 */
    {.reaction = "ThirdtargetDown", .conditions = {destroyed("Target3")}, .sound = "Morlisk19", .debrief = "TrhirdDown"},
    /* 4 */
    {.reaction = "first7NM",
     .conditions = {reached("Target1", 16000, "Player")},
     .sound = "Morlisk4",
     .receivers = {setTrigger("AudioPlayer", 5)}},
    /* 5 */ {.reaction = "Second15NM", .conditions = {reached("Target21", 32000, "Player")}, .sound = "Morlisk8"},
    /* 6 */ {.reaction = "Second10NM", .conditions = {reached("Target22", 21000, "Player")}, .sound = "Morlisk9"},
    /* 7 */ {.reaction = "SecondTfirstone", .sound = "Morlisk10", .soundDelay = 5.0},
    /* 8 */
    {.reaction = "SecondTsecondone",
     .sound = "Morlisk11",
     .debrief = "SecondDown",
     .receivers = {setTrigger("AudioPlayer", 9), setTrigger("second goal sensor", 2)}},
    /* 9 */
    {.reaction = "fromthird40NM",
     .conditions = {reached("AudioPlayer", 70000, "Player"), reached("Target3", 57000, "Player")},
     .receivers = {setTrigger("Building1", 2)}},
    /* 10 */
    {.reaction = "buildingdown",
     .conditions = {hit("Building1"), hit("Building2")},
     .sound = "Morlisk18",
     .debrief = "Buildingdown"},
}};

}  // namespace vantor31
