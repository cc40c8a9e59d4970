// The 18 events of the GlobalCharacter in number order: the flights and the
// helicopters at the base's sensors, the destroyed fighters and helicopters,
// and the count of the helicopter sensors blown up after them, whose third
// fires event 18. A fired event reacts when the host delivers its record,
// never within the reaction that fired it.
#include "vantor19.h"

namespace vantor19 {

namespace {

using runtime::countAndFire;
using runtime::CountAndFire;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setMotion;
using runtime::setTrigger;

// Holds event 17's counter settings: its steps count into kHelicoptersDown and, at the third count
// (3.0), fire event 18. The chain runs like this: Heli1 destroyed fires event 6, whose setTrigger
// puts Sen52 in state 2, which explodes it, and Sen52 destroyed then meets one of event 17's
// conditions. Heli2 and Heli3 do the same through events 7 and 8 with Sen53 and Sen54. So the
// third count comes only when all three are down, matching event 17's limit of 3.
constexpr CountAndFire kHelicopterCount{kHelicoptersDown, 3.0f, 18};

}  // namespace

// Designated initializers must follow EventSpec's member order, as these rows use it (reaction,
// limit, conditions, sound, debrief, receivers, poll), or the row will not compile; omitted
// members keep their defaults. Every event with a reached pair (1, 10, 11, 12, 13 and 16) is
// latched. The rest watch only destructions or, like event 18, have no condition. Receivers name
// states in programs.h: Sen1's state 3 plays Supply1 and state 4 plays General_36. State 2
// explodes Sen4, SEnX and Sen9. Heli1's motion state 2 starts HeliPath, while Heli2's and Heli3's
// state 2 is a further hover.
constexpr std::array<EventSpec, 18> kEvents = {{
    /* 1 */
    {.reaction = "Buick1_reach",
     .conditions = {reached("Buick_1", 300.0, "Sen1"), reached("Buick_1", 300.0, "Buick_MidRunway_Sens"),
                    reached("Buick_2", 300.0, "Sen1"), reached("Buick_2", 300.0, "Buick_MidRunway_Sens")},
     .sound = "General_38",
     .receivers = {setTrigger("Sen4", 2)},
     .poll = PollMode::Latched},
    /* 2 */
    {.reaction = "Mig1_dwn", .conditions = {destroyed("M_1")}, .sound = "General70", .debrief = "Mig1_dwn"},
    /* 3 */ {.reaction = "Mig2_dwn", .conditions = {destroyed("M_2")}, .sound = "General_16"},
    /* 4 */
    {.reaction = "Mig3_dwn",
     .conditions = {destroyed("MIG_1"), destroyed("MIG_2"), destroyed("Mig33"), destroyed("Mig44"), destroyed("XSU_4")},
     .sound = "General_32"},
    /* 5 */ {.reaction = "Mig4_dwn", .conditions = {destroyed("SU_1")}, .sound = "General71"},
    /* 6 */
    {.reaction = "Heli1_dwn",
     .conditions = {destroyed("Heli1")},
     .sound = "General_17",
     .debrief = "Heli_dwn",
     .receivers = {setTrigger("Sen52", 2)}},
    /* 7 */
    {.reaction = "Heli2_dwn",
     .conditions = {destroyed("Heli2")},
     .sound = "General_32",
     .receivers = {setTrigger("Sen53", 2)}},
    /* 8 */
    {.reaction = "Heli3_dwn",
     .conditions = {destroyed("Heli3")},
     .sound = "General_16",
     .receivers = {setTrigger("Sen54", 2)}},
    /* 9 */ {.reaction = "Heli4_dwn", .conditions = {destroyed("Mig11")}, .sound = "General79"},
    /* 10 */
    {.reaction = "Heli_warn",
     .limit = 6,
     .conditions = {reached("Heli1", 50000.0, "Buick_1"), reached("Heli2", 30000.0, "Austin_1"),
                    reached("Heli3", 20000.0, "Buick_1"), reached("Sen24", 4000.0, "Heli1")},
     .sound = "Supply1",
     .receivers = {setTrigger("Sen1", 4)},
     .poll = PollMode::Latched},
    /* 11 */
    {.reaction = "Austin1_L",
     .conditions = {reached("Austin_2", 300.0, "Sen3"), reached("Austin_2", 300.0, "Austin_MidRunway_Sens"),
                    reached("Austin_3", 300.0, "Sen4"), reached("Austin_3", 300.0, "Austin_MidRunway_Sens"),
                    reached("Austin_4", 200.0, "Sen3"), reached("Sen1", 200.0, "Austin_1")},
     .sound = "General_2",
     .receivers = {setMotion("Heli1", 2), setMotion("Heli2", 2), setMotion("Heli3", 2), setTrigger("Sen1", 3),
                   setTrigger("SEnX", 2)},
     .poll = PollMode::Latched},
    /* 12 */
    {.reaction = "AustinReach",
     .conditions = {reached("Austin_1", 5000.0, "Sen1"), reached("Austin_1", 300.0, "Austin_MidRunway_Sens")},
     .sound = "Supply6",
     .poll = PollMode::Latched},
    /* 13 */
    {.reaction = "BuickReach",
     .conditions = {reached("Sen3", 100.0, "Buick_1")},
     .sound = "Supply4",
     .poll = PollMode::Latched},
    /* 14 */ {.reaction = "Austin_Mes", .conditions = {destroyed("Mig22")}, .sound = "Supply5"},
    /* 15 */ {.reaction = "SU_Boom", .conditions = {destroyed("XSU_3")}, .debrief = "SU_Dwn"},
    /* 16 */
    {.reaction = "Heli_land",
     .conditions = {reached("Sen7", 1500.0, "Heli1"), reached("Sen8", 1500.0, "Heli2"),
                    reached("Sen9", 1500.0, "Heli3")},
     .debrief = "Heli_arrive",
     .receivers = {setTrigger("Sen9", 2)},
     .poll = PollMode::Latched},
    /* 17 */
    {.reaction = "Counter",
     .limit = 3,
     .conditions = {destroyed("Sen52"), destroyed("Sen53"), destroyed("Sen54")},
     .steps = &countAndFire<kHelicopterCount>},
    /* 18 */ {.reaction = "Chopp_des", .debrief = "Heli_des"},
}};

}  // namespace vantor19
