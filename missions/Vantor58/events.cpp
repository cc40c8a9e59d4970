// The 18 events of the GlobalCharacter, in number order. They report the
// flights' approaches, a hit, destroyed targets and lost aircraft; two drive
// trigger programs. No event fires another, so events 2 and 4 react only to
// records from outside the module.
#include "vantor58.h"

namespace vantor58 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

}  // namespace

// Every row sets its limit explicitly: 1 for the one-shot reports, 3 for each Bullseye and for
// GotShutDown_2, and 4 for GotShutDown_1. Only the distance rows (left or reached) poll latched;
// the hit in event 3 and every destroyed row use the default poll. Two rows chain work: event 7
// sends trigger 2 to "Bunker_Nth_Target", whose destruction is event 11's condition, and event 15
// sends trigger 3 to "NorthLauncher4". Row order is number order, so inserting a row renumbers
// every later event.
constexpr std::array<EventSpec, 18> kEvents = {{
    /* 1 */
    {.reaction = "AAA_AtTarget_3",
     .limit = 1,
     .conditions = {left("SA3_Launch_2", 5000.0, "F111_1")},
     .sound = "Tessaly3",
     .poll = PollMode::Latched},
    /* 2 */ {.reaction = "AlphaTargetDest_8", .limit = 1},
    /* 3 */ {.reaction = "Austin2Hit_13", .limit = 1, .conditions = {hit("F16_2")}, .sound = "Tessaly13"},
    /* 4 */ {.reaction = "AustinEgressWest_6", .limit = 1, .sound = "Tessaly6"},
    /* 5 */
    {.reaction = "AustinIPInbound_4",
     .limit = 1,
     .conditions = {reached("Target_1_F16", 20000.0, "F16_1")},
     .poll = PollMode::Latched},
    /* 6 */
    {.reaction = "BuickIPInbound_19",
     .limit = 1,
     .conditions = {reached("Target_1_F15E", 20000.0, "F15E_1")},
     .poll = PollMode::Latched},
    /* 7 */
    {.reaction = "BuickTargetDest_9",
     .limit = 1,
     .conditions = {destroyed("Palace_Dom1")},
     .sound = "General_17",
     .receivers = {setTrigger("Bunker_Nth_Target", 2)}},
    /* 8 */
    {.reaction = "Bullseye1",
     .limit = 3,
     .conditions = {destroyed("MiG29_1_South"), destroyed("MiG29_3_South"), destroyed("Bun_ZSU1"),
                    destroyed("Target_1_F15E")}},
    /* 9 */
    {.reaction = "Bullseye2",
     .limit = 3,
     .conditions = {destroyed("Bunker_South"), destroyed("MiG29_2_South"), destroyed("Bun_ZSU2")}},
    /* 10 */
    {.reaction = "Bullseye3",
     .limit = 3,
     .conditions = {destroyed("Bunker_Middle"), destroyed("MiG29_4_South"), destroyed("Target_1_F16")}},
    /* 11 */
    {.reaction = "BunkerDestroy_17", .limit = 1, .conditions = {destroyed("Bunker_Nth_Target")}, .sound = "Tessaly17"},
    /* 12 */
    {.reaction = "GotShutDown_1",
     .limit = 4,
     .conditions = {destroyed("F15E_1"), destroyed("F15E_3"), destroyed("F15E_4"), destroyed("F16_1"),
                    destroyed("F16_2"), destroyed("F16_3"), destroyed("F16_4"), destroyed("F111_1")}},
    /* 13 */
    {.reaction = "GotShutDown_2", .limit = 3, .conditions = {destroyed("F15E_2"), destroyed("F111_2")}},
    /* 14 */
    // The fifth pair has "MiG29_3_South" as its object, the others "MiG29_1_South".
    {.reaction = "MigsMigsMigs_11",
     .limit = 1,
     .conditions = {reached("F15E_1", 5000.0, "MiG29_1_South"), reached("F15E_3", 5000.0, "MiG29_1_South"),
                    reached("F15E_4", 5000.0, "MiG29_1_South"), reached("F16_1", 5000.0, "MiG29_1_South"),
                    reached("F16_2", 5000.0, "MiG29_3_South"), reached("F16_3", 5000.0, "MiG29_1_South"),
                    reached("F16_4", 5000.0, "MiG29_1_South")},
     .poll = PollMode::Latched},
    /* 15 */
    {.reaction = "NorthRadarDestroyed",
     .limit = 1,
     .conditions = {destroyed("NorthRADAR")},
     .sound = "General_63",
     .receivers = {setTrigger("NorthLauncher4", 3)}},
    /* 16 */
    {.reaction = "Snake10M_1",
     .limit = 1,
     .conditions = {reached("Target_1_F111", 14000.0, "F111_1")},
     .sound = "Tessaly1",
     .poll = PollMode::Latched},
    /* 17 */
    // Its object is the antenna "Bun_Antenna1", as the mission has it.
    {.reaction = "SnakeEnter_18_",
     .limit = 1,
     .conditions = {reached("SA3_Launch_3", 5000.0, "Bun_Antenna1")},
     .sound = "Tessaly18",
     .poll = PollMode::Latched},
    /* 18 */
    {.reaction = "SnakeGoingIn_2",
     .limit = 1,
     .conditions = {reached("SA3_Launch_1", 5000.0, "F111_2")},
     .sound = "Tessaly2",
     .poll = PollMode::Latched},
}};

}  // namespace vantor58
