// The 18 events of the GlobalCharacter, in number order, all with a limit of
// 1. Several destroyed entities share their event's one record, so the first
// of them down reacts and the rest find the limit reached. Event 3 has no
// condition: only a record from outside the module fires it.
#include "vantor72.h"

namespace vantor72 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

// The strike flights' initial points.
constexpr double kInitialPointRange = 30000.0;

}  // namespace

constexpr std::array<EventSpec, 18> kEvents = {{
    // Events 1 and 2: a site's radar down takes its first launcher out of combat.
    /* 1 */
    {.reaction = "sa-2 radar des",
     .limit = 1,
     .conditions = {destroyed("sa2")},
     .sound = "General_63",
     .soundDelay = 0.0,
     .receivers = {setTrigger("sa2l1", 2)}},
    /* 2 */
    {.reaction = "sa3 radar des",
     .limit = 1,
     .conditions = {destroyed("sa3")},
     .sound = "General_64",
     .soundDelay = 0.0,
     .receivers = {setTrigger("sa3l1", 2)}},
    /* 3 */ {.reaction = "Flak warning.", .limit = 1, .sound = "General_19", .soundDelay = 0.0},
    /* 4 */
    {.reaction = "Fuel_dump_destroyed",
     .limit = 1,
     .conditions = {destroyed("fuel1")},
     .sound = "Yssen8",
     .soundDelay = 0.0,
     .debrief = "Fuel_des"},
    // sen1 is a message character that nothing in the module destroys.
    /* 5 */
    {.reaction = "Runway_hit",
     .limit = 1,
     .conditions = {destroyed("sen1")},
     .sound = "Yssen7",
     .soundDelay = 0.0,
     .debrief = "Run_hit"},
    /* 6 */
    {.reaction = "Helicopter_line_destroyed",
     .limit = 1,
     .conditions = {destroyed("heli1")},
     .sound = "Yssen12",
     .soundDelay = 0.0,
     .debrief = "Helic_des"},
    /* 7 */
    {.reaction = "Parked_migs_destroyed",
     .limit = 1,
     .conditions = {destroyed("migg1")},
     .sound = "Yssen12",
     .soundDelay = 0.0,
     .debrief = "LineB_des"},
    /* 8 */
    {.reaction = "Transport_des",
     .limit = 1,
     .conditions = {destroyed("Iliushin2")},
     .sound = "Yssen14",
     .soundDelay = 0.0,
     .debrief = "Trans_des"},
    /* 9 */
    {.reaction = "Mig1_dwn",
     .limit = 1,
     .conditions = {destroyed("Mig7"), destroyed("mig11"), destroyed("Mig13"), destroyed("Mig16")},
     .sound = "General_16",
     .soundDelay = 0.0},
    /* 10 */
    {.reaction = "Mig2_dwn",
     .limit = 1,
     .conditions = {destroyed("Mig10"), destroyed("mig12")},
     .sound = "General70",
     .soundDelay = 0.0},
    /* 11 */
    {.reaction = "Mig3_dwn",
     .limit = 1,
     .conditions = {destroyed("Mig3"), destroyed("MIG2")},
     .sound = "General71",
     .soundDelay = 0.0},
    /* 12 */
    {.reaction = "Mig4_dwn",
     .limit = 1,
     .conditions = {destroyed("LF1_2"), destroyed("Mig4")},
     .sound = "General_32",
     .soundDelay = 0.0},
    /* 13 */
    {.reaction = "Mig5_dwn",
     .limit = 1,
     .conditions = {destroyed("Mig5"), destroyed("MIG1"), destroyed("Mig14"), destroyed("Mig15")},
     .sound = "General_17",
     .soundDelay = 0.0},
    /* 14 */
    {.reaction = "Mig6_dwn",
     .limit = 1,
     .conditions = {destroyed("Mig8"), destroyed("Mig6"), destroyed("LF1_1")},
     .sound = "General70",
     .soundDelay = 0.0},
    /* 15 */
    {.reaction = "CTower_hit",
     .limit = 1,
     .conditions = {destroyed("CTower")},
     .sound = "Dastrel8",
     .soundDelay = 0.0,
     .debrief = "Ctower_hit"},
    // Events 16 to 18: the strike flights at their initial points.
    /* 16 */
    {.reaction = "Buick_IP",
     .limit = 1,
     .conditions = {reached("Buick_1", kInitialPointRange, "bunker2")},
     .sound = "General_2",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    // sen1's second message sequence and bunker1's single message.
    /* 17 */
    {.reaction = "Corvette_IP",
     .limit = 1,
     .conditions = {reached("Corvette_1", kInitialPointRange, "sa3l2")},
     .sound = "General_3",
     .soundDelay = 0.0,
     .receivers = {setTrigger("sen1", 8), setTrigger("bunker1", 2)},
     .poll = PollMode::Latched},
    /* 18 */
    {.reaction = "Austin_IP",
     .limit = 1,
     .conditions = {reached("Austin_1", kInitialPointRange, "sa2l4")},
     .sound = "General_1",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
}};

}  // namespace vantor72
