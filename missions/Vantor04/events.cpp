// The fourteen events of the GlobalCharacter in number order, all with a
// limit of 1. Events 2 and 5 observe two entities with their one record, so
// the first of them down reacts and the other finds the limit reached.
// Event 4 has no condition: only a record from outside the module fires it.
#include "vantor04.h"

namespace vantor04 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

}  // namespace

constexpr std::array<EventSpec, 14> kEvents = {{
    // Events 1 to 3: a site's "sa" entity down takes its SAM site out of combat.
    /* 1 */
    {.reaction = "sa1 des",
     .conditions = {destroyed("sa1")},
     .sound = "General_62",
     .debrief = "SA6_des",
     .receivers = {setTrigger("l11", 2)}},
    /* 2 */
    {.reaction = "sa2 des",
     .conditions = {destroyed("sa2"), destroyed("sam21l1")},
     .sound = "General_63",
     .receivers = {setTrigger("sam21l1", 2)}},
    /* 3 */
    {.reaction = "sa3 des",
     .conditions = {destroyed("sa3")},
     .sound = "General_64",
     .receivers = {setTrigger("sam31l1", 2)}},
    /* 4 */ {.reaction = "flakwarning", .sound = "Dastrel10"},
    /* 5 */ {.reaction = "Migdown", .conditions = {destroyed("def1"), destroyed("def2")}, .sound = "General71"},
    // Events 6 to 9: the four targets on the base.
    /* 6 */
    {.reaction = "Control_tower_destroyed",
     .conditions = {destroyed("ctower")},
     .sound = "Dastrel8",
     .debrief = "Control_hit"},
    /* 7 */
    {.reaction = "Helicopter_line_destroyed",
     .conditions = {destroyed("heli2")},
     .sound = "Dastrel5",
     .debrief = "FlightB_hit"},
    /* 8 */
    {.reaction = "Fighter_line_destroyed",
     .conditions = {destroyed("planegrnd2")},
     .sound = "Dastrel6",
     .debrief = "FlightA_Des"},
    /* 9 */
    {.reaction = "Runway_intersection_destroyed",
     .conditions = {destroyed("sen1")},
     .sound = "Dastrel7",
     .debrief = "Runway_hit"},
    /* 10 */ {.reaction = "Mig2_down", .conditions = {destroyed("Mig5")}, .sound = "General70"},
    /* 11 */ {.reaction = "MIG3_down", .conditions = {destroyed("su1")}, .sound = "General_32"},
    // Events 12 to 14: the first aircraft of each strike flight at its initial point.
    /* 12 */
    {.reaction = "Austin_IP",
     .conditions = {reached("Austin_1", 35000.0, "ctower")},
     .sound = "General_1",
     .poll = PollMode::Latched},
    /* 13 */
    {.reaction = "Buick_IP",
     .conditions = {reached("Buick_1", 40000.0, "sen1")},
     .sound = "General_2",
     .poll = PollMode::Latched},
    /* 14 */
    {.reaction = "Corvette_IP",
     .conditions = {reached("Corvette_1", 40000.0, "sam31l4")},
     .sound = "General_3",
     .poll = PollMode::Latched},
}};

}  // namespace vantor04
