// The 24 events of the GlobalCharacter, in number order. Every polled
// condition polls latched; event 10 is the one left condition. Event 23
// counts five destructions in mission variable 1 and fires the all-clear,
// event 22, by a record, so the all-clear reacts when the host delivers it.
#include "vantor34.h"

namespace vantor34 {

namespace {

using runtime::countAndFire;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::setMotion;
using runtime::setTrigger;

// Mission variable 1 counts the destructions; nothing in the module resets it,
// so after a second attach of the GlobalCharacter it counts on from where it
// stands (and may pass 5.0 without the all-clear).
constexpr int kCampDefendersDestroyed = 1;
// The threshold 5.0f matches the five conditions and the limit of 5 on event 23, and 22 must stay
// the number of the All_Clear entry. If the condition list, the limit or the table order changes,
// keep these values in step with it.
constexpr runtime::CountAndFire kCounter{kCampDefendersDestroyed, 5.0f, 22};

}  // namespace

// Index k - 1 holds event k. Reordering the entries changes which reaction the numbers in kCounter
// and in outside records reach. Receivers send a state to a character's trigger or motion program.
// For example, event 14 (MI24_3 destroyed) sends both Jollys to motion state 4, their return
// paths, sends Sensor1 to state 7, the single Corvath14 call, and sends Bunker to state 4,
// Corvath3. Event 12 instead sends Jolly2 to row 5 to hold for good and returns Sensor1 to hidden
// state 1. Entries with no conditions (11, 20, 21, 22) react only when fired.
constexpr std::array<EventSpec, 24> kEvents = {{
    /* 1 */
    {.reaction = "Tank 5 reaches fire distance from Jollys.",
     .limit = 1,
     .conditions = {reached("Tank5", 6000.0, "Jolly1")},
     .receivers = {setTrigger("Tank5", 2)},
     .poll = PollMode::Latched},
    /* 2: blows up the rescue helicopter itself, as the mission has it */
    {.reaction = "Tank 6 reaches firing dis from Jollys.",
     .limit = 1,
     .conditions = {reached("Tank6", 6000.0, "Jolly1")},
     .debrief = "Con_blew",
     .receivers = {setTrigger("Tank6", 2), setTrigger("Jolly1", 2)},
     .poll = PollMode::Latched},
    /* 3 */
    {.reaction = "SA6destroyed.",
     .limit = 1,
     .conditions = {destroyed("SA_61")},
     .sound = "General_66",
     .soundDelay = 0.0,
     .debrief = "SA10_Boom",
     .receivers = {setTrigger("SA_6L1", 2), setTrigger("Dipun9", 2)}},
    /* 4 */
    {.reaction = "SA2destroyed.",
     .limit = 1,
     .conditions = {destroyed("SA2_1")},
     .sound = "General_63",
     .soundDelay = 0.0,
     .receivers = {setTrigger("SA2_1L1", 2), setTrigger("Sen2", 2)}},
    /* 5 */
    {.reaction = "Incoming convoy!",
     .limit = 1,
     .conditions = {reached("Jeep2", 10000.0, "Jolly1")},
     .sound = "Corvath4",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Soldquart1", 2)},
     .poll = PollMode::Latched},
    /* 6 */
    {.reaction = "Interceptors wave 1",
     .limit = 1,
     .conditions = {reached("MIG23_1", 45000.0, "Bunker")},
     .sound = "Corvath3",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 7 */
    {.reaction = "Interceptors wave 2",
     .limit = 1,
     .conditions = {reached("MIG29_1", 40000.0, "Bunker")},
     .sound = "Corvath3",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 8 */
    {.reaction = "Enemy choppers arriving!",
     .limit = 1,
     .conditions = {reached("MI24_4", 8000.0, "Bunker")},
     .sound = "Corvath5",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 9 */
    {.reaction = "Enemy choppers firing!",
     .limit = 1,
     .conditions = {reached("MI24_3", 3500.0, "Jolly1")},
     .debrief = "INHE_R",
     .receivers = {setTrigger("MI24_3", 2), setTrigger("MI24_4", 2)},
     .poll = PollMode::Latched},
    /* 10 */
    {.reaction = "Made it!",
     .limit = 1,
     .conditions = {left("Jolly1", 19000.0, "Bunker")},
     .sound = "Corvath15",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Sensor1", 8)},
     .poll = PollMode::Latched},
    /* 11: fired only from outside the module */
    {.reaction = "Buick has cleared area", .limit = 1, .sound = "Corvath2", .soundDelay = 0.0},
    /* 12 */
    {.reaction = "Jolly_Green_Down",
     .limit = 1,
     .conditions = {destroyed("Jolly1")},
     .sound = "Corvath6",
     .soundDelay = 0.0,
     .debrief = "Jolly_Green_crashed",
     .receivers = {setMotion("Jeep2", 3), setTrigger("Sensor1", 1), setMotion("Tank5", 3), setMotion("Tank6", 3),
                   setMotion("Tank7", 3), setMotion("Jolly2", 5), setMotion("Rio5", 3), setMotion("Rio6", 3),
                   setMotion("Rio7", 3)}},
    /* 13 */
    {.reaction = "Convoy_hit",
     .limit = 1,
     .conditions = {destroyed("Jeep2")},
     .sound = "General79",
     .soundDelay = 0.0,
     .debrief = "Con_Boom",
     .receivers = {setMotion("MI24_3", 2), setMotion("MI24_4", 2), setTrigger("Bunker", 3)}},
    /* 14 */
    {.reaction = "Enemy_Chopper_hit",
     .limit = 1,
     .conditions = {destroyed("MI24_3")},
     .sound = "General70",
     .soundDelay = 0.0,
     .debrief = "Attack_Boom",
     .receivers = {setMotion("Jolly1", 4), setMotion("Jolly2", 4), setTrigger("Sensor1", 7), setTrigger("Bunker", 4)}},
    /* 15 */
    {.reaction = "Jolly_entering_camp",
     .limit = 1,
     .conditions = {reached("Jolly1", 2000.0, "Bunker")},
     .sound = "Corvath9",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Sensor1", 2), setTrigger("Tank1", 2), setTrigger("Tank2", 2), setTrigger("MI24_1", 2),
                   setTrigger("MI24_2", 2)},
     .poll = PollMode::Latched},
    /* 16 */ {.reaction = "Bunker_hit", .limit = 1, .conditions = {destroyed("Bunker")}},
    /* 17 */
    {.reaction = "Mig1_DWN",
     .limit = 1,
     .conditions = {destroyed("MIG23_1"), destroyed("MIG29_2"), destroyed("Xmig1")},
     .sound = "General_17",
     .soundDelay = 0.0,
     .debrief = "Agg_boom"},
    /* 18 */
    {.reaction = "Mig2_dwn",
     .limit = 1,
     .conditions = {destroyed("MIG23_2"), destroyed("MIG29_1"), destroyed("Xmig2")},
     .sound = "General71",
     .soundDelay = 0.0},
    /* 19 */
    {.reaction = "Buick_IP",
     .limit = 1,
     .conditions = {reached("Buick_1", 30000.0, "Bunker")},
     .sound = "General_2",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 20: fired only from outside the module */
    {.reaction = "Tank_des", .limit = 1, .sound = "General_17", .soundDelay = 0.0, .debrief = "Tanks_Boom"},
    /* 21: fired only from outside the module */
    {.reaction = "MI_Des", .limit = 1, .sound = "General_32", .soundDelay = 0.0, .debrief = "Heli_Boom"},
    /* 22: fired by event 23 */
    {.reaction = "All_Clear",
     .limit = 1,
     .sound = "Corvath2",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Bunker", 2)}},
    /* 23 */
    {.reaction = "Counter",
     .limit = 5,
     .conditions = {destroyed("MI24_1"), destroyed("MI24_2"), destroyed("Sen2"), destroyed("Tank1"),
                    destroyed("Tank2")},
     .steps = &countAndFire<kCounter>},
    /* 24: blows up the rescue helicopter as well */
    {.reaction = "JINR",
     .limit = 1,
     .conditions = {reached("SA_61", 20000.0, "Buick_1")},
     .debrief = "SA10_P",
     .receivers = {setTrigger("Jolly1", 2)},
     .poll = PollMode::Latched},
}};

}  // namespace vantor34
