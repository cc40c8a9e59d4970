// The 8 events of the GlobalCharacter in number order. Events 5 and 6 count
// each side's fighter losses in mission variables 1 (blue) and 2 (red); the
// loss that brings a count to 8.0 fires the side's "all down" event (3 or 4),
// which nothing else fires. Each event looks up its sound, then every watched
// entity right before observing it.
#include "vantor29.h"

namespace vantor29 {

namespace {

using runtime::countAndFire;
using runtime::CountAndFire;
using runtime::destroyed;
using runtime::EventSpec;

constexpr CountAndFire kBlueLosses{1, 8.0f, 3};
constexpr CountAndFire kRedLosses{2, 8.0f, 4};

}  // namespace

constexpr std::array<EventSpec, 8> kEvents = {{
    /* 1 */
    {.reaction = "Blue com destroyed", .conditions = {destroyed("Blue_Home")}, .debrief = "Blue Destroyed"},
    /* 2 */
    {.reaction = "Red com destroyed", .conditions = {destroyed("Red_Home")}, .debrief = "Red Destroyed"},
    /* 3: fired by event 5 */
    {.reaction = "All bl dn", .debrief = "All blues down"},
    /* 4: fired by event 6 */
    {.reaction = "all rd dn", .debrief = "All reds down"},
    /* 5 */
    {.reaction = "C blues downed",
     .limit = 8,
     .conditions = {destroyed("Austin1"), destroyed("Austin2"), destroyed("Austin3"), destroyed("Austin4"),
                    destroyed("Buick1"), destroyed("Buick2"), destroyed("Buick3"), destroyed("Buick4")},
     .steps = &countAndFire<kBlueLosses>},
    /* 6 */
    {.reaction = "C reds downed",
     .limit = 8,
     .conditions = {destroyed("Corvette1"), destroyed("Corvette2"), destroyed("Corvette3"), destroyed("Corvette4"),
                    destroyed("Dodge1"), destroyed("Dodge2"), destroyed("Dodge3"), destroyed("Dodge4")},
     .steps = &countAndFire<kRedLosses>},
    /* 7 */
    {.reaction = "Blue tanker dn", .conditions = {destroyed("Blue_Refueler")}, .sound = "Nassolt2"},
    /* 8 */
    {.reaction = "Red tanker dn", .conditions = {destroyed("Red_Refueler")}, .sound = "Nassolt1"},
}};

}  // namespace vantor29
