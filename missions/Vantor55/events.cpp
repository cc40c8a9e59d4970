// The 19 events of the GlobalCharacter in index order. Each reacts once
// after an attach; none fires another, changes a mission variable or ends
// the mission. Every event looks each name up once at reset (sound,
// receivers, polled entities in order of first mention, each observed
// target right before its observation), and the reached conditions poll
// with a latch.
#include "vantor55.h"

namespace vantor55 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setTrigger;

constexpr PollMode kPoll = PollMode::Latched;
constexpr ResetLookups kOnce = ResetLookups::OncePerName;

} // namespace

constexpr std::array<EventSpec, 19> kEvents = {{
    /* 1 */
    {.reaction = "SA6_des",
     .conditions = {destroyed("SA6_R")},
     .sound = "General_62",
     .debrief = "NSA6_des",
     .receivers = {setTrigger("SA6_L1", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 2 */
    {.reaction = "SA6_2des",
     .conditions = {destroyed("SA6_R2")},
     .sound = "General_62",
     .debrief = "SS6_des",
     .receivers = {setTrigger("SA6_L5", 2), setTrigger("Sen1", 5)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 3 */
    {.reaction = "Reactor_hit",
     .conditions = {destroyed("Fac")},
     .sound = "Ezrun3",
     .debrief = "Nuke_Boom",
     .receivers = {setTrigger("Sen1", 3)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 4: one record observes both; the second loss finds the limit reached. */
    {.reaction = "Mig1_dwn",
     .conditions = {destroyed("Mig5"), destroyed("Kestrow3")},
     .sound = "General70",
     .poll = kPoll,
     .lookups = kOnce},
    /* 5 */
    {.reaction = "Mig2_dwn",
     .conditions = {destroyed("Mig_2"), destroyed("Kestrow4")},
     .sound = "General71",
     .poll = kPoll,
     .lookups = kOnce},
    /* 6 */
    {.reaction = "B2_down",
     .conditions = {destroyed("B2_1")},
     .sound = "Quessel10",
     .poll = kPoll,
     .lookups = kOnce},
    /* 7: only a host-sent fire record sets it off. */
    {.reaction = "Buick_IP",
     .sound = "General_2",
     .receivers = {setTrigger("SA6_R2", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 8 */
    {.reaction = "SU-Destroyed",
     .conditions = {destroyed("SA6_L1")},
     .sound = "General_16",
     .debrief = "Su_hit",
     .poll = kPoll,
     .lookups = kOnce},
    /* 9 */
    {.reaction = "Olds_Minute",
     .conditions = {reached("B2_1", 10000.0, "Fac"),
                    reached("B2_2", 12000.0, "Fac"),
                    reached("Ford_1", 12000.0, "Fac")},
     .sound = "Quessel4",
     .poll = kPoll,
     .lookups = kOnce},
    /* 10 */
    {.reaction = "Olds_hit",
     .conditions = {destroyed("B2_2")},
     .sound = "Quessel10",
     .poll = kPoll,
     .lookups = kOnce},
    /* 11 */
    {.reaction = "Incoming_Reds",
     .conditions = {reached("Kestrow1", 60000.0, "T1"),
                    reached("Kestrow3", 50000.0, "T1")},
     .sound = "Quessel17",
     .receivers = {setTrigger("Fac3", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 12 */
    {.reaction = "Btar_hit",
     .conditions = {destroyed("T1")},
     .sound = "Quessel20",
     .debrief = "Erding_hit",
     .poll = kPoll,
     .lookups = kOnce},
    /* 13: the second test has "T1" as its subject. */
    {.reaction = "Red_nearing",
     .conditions = {reached("Kestrow2", 40000.0, "T1"),
                    reached("T1", 20000.0, "Kestrow3")},
     .sound = "Quessel18",
     .poll = kPoll,
     .lookups = kOnce},
    /* 14 */
    {.reaction = "mig3_dwn",
     .conditions = {destroyed("Kestrow1"), destroyed("Kestrow5")},
     .sound = "General70",
     .poll = kPoll,
     .lookups = kOnce},
    /* 15 */
    {.reaction = "Mig4_dwn",
     .conditions = {destroyed("Kestrow2"), destroyed("Kestrow6")},
     .sound = "General71",
     .poll = kPoll,
     .lookups = kOnce},
    /* 16: only a host-sent fire record sets it off. */
    {.reaction = "Mig6_dwn",
     .sound = "General_2",
     .poll = kPoll,
     .lookups = kOnce},
    /* 17 */
    {.reaction = "BuickINR",
     .conditions = {reached("SA6_L5", 15000.0, "Corvette_2")},
     .receivers = {setTrigger("SA6_L5", 3)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 18 */
    {.reaction = "CorvetteIP",
     .conditions = {reached("Fac", 30000.0, "Corvette_1")},
     .sound = "General_3",
     .poll = kPoll,
     .lookups = kOnce},
    /* 19 */
    {.reaction = "CINR",
     .conditions = {reached("Corvette_1", 15000.0, "Fac")},
     .receivers = {setTrigger("SA6_L1", 3)},
     .poll = kPoll,
     .lookups = kOnce},
}};

} // namespace vantor55
