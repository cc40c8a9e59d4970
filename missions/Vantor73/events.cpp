// The 16 events of the GlobalCharacter in index order. Each reacts once
// after an attach; none fires another, changes a mission variable or ends
// the mission ("End_mission" only reports the loss of "Sen2"). Every event
// looks each name up once at reset (sound, receivers, polled entities
// subject before object, each observed target right before its
// observation), and the reached conditions poll with a latch.
#include "vantor73.h"

namespace vantor73 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setMotion;
using runtime::setTrigger;

// Every record here sets .poll to this, including event 15, which has no condition, and the events
// whose only condition is a destroyed one. In Vantor72, by contrast, only the three reached events
// set PollMode::Latched. Changing this constant changes all 16 events at once; to change a single
// event, give that record its own .poll.
constexpr PollMode kPoll = PollMode::Latched;
// All 16 records pass OncePerName as .lookups; Vantor72's records leave .lookups out and take
// EventSpec's default. No record here sets .limit or .soundDelay either, so both come from
// EventSpec's defaults, whereas Vantor72 writes .limit = 1 and .soundDelay = 0.0 on every record.
constexpr ResetLookups kOnce = ResetLookups::OncePerName;

} // namespace

// Receivers select program states in programs.h. Event 3's setMotion state 2 starts Convoy_1 on
// ConvoyPath at once, while Convoy_2 and Convoy_3 hover 2 s and 8 s first. Event 4's Sen2 state 2
// plays Ostrel13 after 40 s and then returns to state 1. Event 11's Sen4 state 2 starts a
// five-message chain, which event 13's state 1 stops by hiding Sen4. Event 16 sends Jolly1 home
// along JollyBack and has Sen2 play Ostrel9.
constexpr std::array<EventSpec, 16> kEvents = {{
    /* 1 */
    {.reaction = "AAA_threat_radius",
     .conditions = {reached("Ario1", 9000.0, "Jolly1"),
                    reached("F105_1", 10000.0, "Ario1"),
                    reached("Sandy_1", 7500.0, "AAA1"),
                    reached("Hut53", 8000.0, "F105_1")},
     .sound = "Ostrel1",
     .receivers = {setTrigger("Smoke_1", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 2 */
    {.reaction = "AAA_shoot",
     .conditions = {reached("AAA1", 1000.0, "Jolly1"),
                    reached("BLA", 700.0, "Jolly1")},
     .sound = "General_23",
     .receivers = {setTrigger("AAA1", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 3 */
    {.reaction = "Jolly_nears_Dpilot",
     .conditions = {reached("Dpilot", 6000.0, "Jolly1")},
     .sound = "Ostrel7",
     .receivers = {setTrigger("HutEX", 2), setMotion("Convoy_1", 2),
                   setMotion("Convoy_2", 2), setMotion("Convoy_3", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 4 */
    {.reaction = "Jolly_reached_Pilot",
     .conditions = {reached("Jolly1", 3000.0, "Dpilot"),
                    reached("Sen1", 500.0, "Jolly1")},
     .sound = "Ostrel8",
     .receivers = {setTrigger("Sen2", 2), setTrigger("AAA2", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 5 */
    {.reaction = "AAA_destroyed",
     .conditions = {destroyed("AAA1")},
     .sound = "General_16",
     .debrief = "AAA_Blown",
     .poll = kPoll,
     .lookups = kOnce},
    /* 6: "Sen2" blows itself up at state 5, which sets off event 7. */
    {.reaction = "Jolly_safe",
     .conditions = {reached("Sen2", 2000.0, "Jolly1")},
     .sound = "Ostrel12",
     .receivers = {setTrigger("Sen2", 5)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 7 */
    {.reaction = "End_mission",
     .conditions = {destroyed("Sen2")},
     .poll = kPoll,
     .lookups = kOnce},
    /* 8 */
    {.reaction = "Jolly_down",
     .conditions = {destroyed("Jolly1")},
     .sound = "Ostrel11",
     .debrief = "JollySplashed",
     .poll = kPoll,
     .lookups = kOnce},
    /* 9 */
    {.reaction = "Convoy_Nearing",
     .conditions = {reached("Convoy_1", 12000.0, "Dpilot")},
     .sound = "Ostrel10",
     .receivers = {setTrigger("Sen4", 8), setTrigger("Smoke_3", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 10 */
    {.reaction = "Convoy_reached",
     .conditions = {reached("Convoy_2", 1500.0, "Dpilot")},
     .debrief = "Convoy_reached_pilots",
     .receivers = {setTrigger("Sen1", 11)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 11 */
    {.reaction = "Nearing_ambush",
     .conditions = {reached("Artillery_1", 8000.0, "Jolly1"),
                    reached("Artillery_2", 8000.0, "Jolly1"),
                    reached("Hut_1", 6000.0, "Jolly1"),
                    reached("Hut_3", 7000.0, "Jolly1")},
     .sound = "Ostrel14",
     .receivers = {setTrigger("Hut_2", 2), setTrigger("Hut_6", 2),
                   setTrigger("Sen2", 6), setTrigger("Sen4", 2),
                   setTrigger("Smoke_2", 2), setTrigger("Smoker6", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 12 */
    {.reaction = "Convoy_panic",
     .conditions = {reached("Convoy_3", 9000.0, "Dpilot"),
                    reached("Sen5", 6000.0, "Convoy_1")},
     .sound = "Ostrel16",
     .poll = kPoll,
     .lookups = kOnce},
    /* 13 */
    {.reaction = "Ambush_des",
     .conditions = {destroyed("Artillery_1")},
     .sound = "General_46",
     .debrief = "Am_hitt",
     .receivers = {setTrigger("Sen4", 1)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 14 */
    {.reaction = "Mig1_dwn",
     .conditions = {destroyed("Mig17_1")},
     .sound = "General_15",
     .debrief = "Mig_hitt",
     .poll = kPoll,
     .lookups = kOnce},
    /* 15: only a host-sent fire record sets it off. */
    {.reaction = "Mig2_Dwn",
     .sound = "General_32",
     .poll = kPoll,
     .lookups = kOnce},
    /* 16 */
    {.reaction = "Convoy_des",
     .conditions = {destroyed("Convoy_1")},
     .sound = "General_38",
     .debrief = "Con_des",
     .receivers = {setMotion("Jolly1", 3), setTrigger("Sen2", 4)},
     .poll = kPoll,
     .lookups = kOnce},
}};

} // namespace vantor73
