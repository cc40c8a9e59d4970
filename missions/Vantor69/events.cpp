// The 21 events of the GlobalCharacter in index order. Each reacts once
// after an attach; none ends the mission. Every event looks each name up
// once at reset (sound, receivers, polled entities subject before object,
// each observed entity right before its observation), and the reached
// conditions poll with a latch.
#include "vantor69.h"

namespace vantor69 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setMotion;
using runtime::setTrigger;

// Every one of the 21 rows passes this as .poll, so editing it changes them all at once; the
// reached conditions depend on it, and rows whose conditions are only destroyed or hit, such as 7,
// 10 and 17, carry it as well. Event 16 has no conditions and still sets it.
constexpr PollMode kPoll = PollMode::Latched;
// Shared by all rows as .lookups. Names reused across events, such as "sen5" (events 1, 2, 4, 13,
// 16, 17) or "helo1" (events 2, 5, 11, 12, 14, 15), are looked up by each event on its own, and
// each event does so only once at reset.
constexpr ResetLookups kOnce = ResetLookups::OncePerName;

}  // namespace

// Receivers set states of the programs in programs.h, so the chains run across both files.
// Example: the rio truck hovers until event 2 sets its motion state 2; its loss fires event 4,
// which sends helo1 and helo2 to state 3 (30 s hover, then home), the enemy helicopters onto their
// paths and sen5 to state 7 (Brannock7 10 s later). Events 14 and 15 set the launchers' trigger
// state 2 to shoot at helo1. Events 13 and 16 set sen5 to 9, which explodes it and lets event 17
// report.
constexpr std::array<EventSpec, 21> kEvents = {{
    /* 1 */
    {.reaction = "Truck coming!",
     .conditions = {reached("rio", 7000.0, "fac")},
     .sound = "Brannock5",
     .receivers = {setTrigger("sen5", 2), setTrigger("fac", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 2 */
    {.reaction = "Slate_do_u_have_visual?",
     .conditions = {reached("helo1", 4000.0, "fac")},
     .sound = "Brannock4",
     .receivers = {setTrigger("sen5", 4), setMotion("rio", 2), setTrigger("Smoke", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 3 */
    {.reaction = "Buick_bandits2",
     .conditions = {reached("Buick_1", 30000.0, "m231"), reached("mig23", 50000.0, "Buick_1"),
                    reached("mirage1", 40000.0, "Buick_1")},
     .sound = "Brannock9",
     .poll = kPoll,
     .lookups = kOnce},
    /* 4 */
    {.reaction = "Truck des!",
     .conditions = {destroyed("rio")},
     .sound = "Brannock6",
     .debrief = "Rio_des",
     .receivers = {setMotion("helo1", 3), setMotion("helo2", 3), setMotion("enemyheli", 2), setMotion("enemyheli_2", 2),
                   setTrigger("sen5", 7)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 5 */
    {.reaction = "Buick_choppers!",
     .conditions = {reached("enemyheli", 35000.0, "helo1")},
     .sound = "Brannock10",
     .poll = kPoll,
     .lookups = kOnce},
    /* 6 */
    {.reaction = "AAA on road!",
     .conditions = {reached("helo2", 15000.0, "vu")},
     .sound = "Brannock3",
     .poll = kPoll,
     .lookups = kOnce},
    /* 7 */
    {.reaction = "AAA des2",
     .conditions = {destroyed("vu2")},
     .sound = "Brannock13",
     .debrief = "AAA_des",
     .poll = kPoll,
     .lookups = kOnce},
    /* 8 */
    {.reaction = "AAA des1", .conditions = {destroyed("vu")}, .sound = "Brannock12", .poll = kPoll, .lookups = kOnce},
    /* 9 */
    {.reaction = "Buick2_spike",
     .conditions = {reached("Buick_2", 30000.0, "m232"), reached("m232", 20000.0, "Buick_2"),
                    reached("mig23the2", 30000.0, "Buick_2"), reached("mirage2", 30000.0, "Austin_1")},
     .sound = "Brannock14",
     .poll = kPoll,
     .lookups = kOnce},
    /* 10 */
    {.reaction = "Buick2 hit",
     .conditions = {hit("Buick_2", 1)},
     .sound = "Brannock16",
     .poll = kPoll,
     .lookups = kOnce},
    /* 11 */
    {.reaction = "Thanks!",
     .conditions = {reached("sen4", 1000.0, "helo1")},
     .sound = "Brannock16",
     .receivers = {setTrigger("sen4", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 12 */
    {.reaction = "SAR chopper down",
     .conditions = {destroyed("helo1")},
     .debrief = "Helo didnt make it.",
     .poll = kPoll,
     .lookups = kOnce},
    /* 13 */
    {.reaction = "Rio_reached_pilot.",
     .conditions = {reached("fac", 1500.0, "rio")},
     .receivers = {setTrigger("sen5", 9)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 14 */
    {.reaction = "Enemy_Heli_Reached_Jolly",
     .conditions = {reached("enemyheli_2", 8000.0, "helo1")},
     .receivers = {setTrigger("enemyheli", 2), setTrigger("enemyheli_2", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 15 */
    {.reaction = "Jolly_reached_Vulcans",
     .conditions = {reached("vu", 2000.0, "helo1")},
     .receivers = {setTrigger("vu", 2), setTrigger("vu2", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 16: only a host-sent fire record sets it off. */
    {.reaction = "Rio_took_pilot", .receivers = {setTrigger("sen5", 9)}, .poll = kPoll, .lookups = kOnce},
    /* 17: "sen5" is blown up by its own program (events 13 and 16). */
    {.reaction = "Pilot_was_taken",
     .conditions = {destroyed("sen5")},
     .debrief = "Rio_arrived_pilot",
     .poll = kPoll,
     .lookups = kOnce},
    /* 18 */
    {.reaction = "MI24_splash",
     .conditions = {destroyed("enemyheli")},
     .sound = "General_32",
     .debrief = "MI24_dwn",
     .poll = kPoll,
     .lookups = kOnce},
    /* 19: one record observes both; the second loss finds the limit reached. */
    {.reaction = "Mig29_dwn",
     .conditions = {destroyed("m231"), destroyed("mig23")},
     .sound = "General_31",
     .debrief = "Mig_dwn",
     .poll = kPoll,
     .lookups = kOnce},
    /* 20 */
    {.reaction = "Mig2_dwn",
     .conditions = {destroyed("m232"), destroyed("mirage1")},
     .sound = "General_16",
     .debrief = "F1_dwn",
     .poll = kPoll,
     .lookups = kOnce},
    /* 21 */
    {.reaction = "Truck_close",
     .conditions = {reached("Sen6", 5000.0, "rio")},
     .sound = "Brannock5",
     .poll = kPoll,
     .lookups = kOnce},
}};

}  // namespace vantor69
