// The 24 events of the GlobalCharacter, in number order. No event fires
// another: each reacts to its own reached pairs, or to the host's record for
// its destroyed observation. Every reached pair polls latched: the reached
// test while its latch is clear, the left test while it is set.
//
// A record to a column tank always sets both of its programs; the field an
// event leaves at -2 ends that program.
#include "vantor65.h"

namespace vantor65 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setMotion;
using runtime::setStates;
using runtime::setTrigger;

} // namespace

// Limit is 1 on every event but event 2, whose limit is 3. The eight events whose only condition
// is destroyed (14 to 17 and 20 to 23) leave poll at its default, and every other event, event 6
// included, sets Latched. Several receivers get different values from different events. Sen4 takes
// 2 from event 8, 6 from event 20, 3 from event 21 and 9 from event 23. AAA1 takes 2 from event 2
// and 1 from event 21, and both events 18 and 23 set C130_2's motion to 2.
constexpr std::array<EventSpec, 24> kEvents = {{
    /* 1 */
    {.reaction = "Cargo_near_AAA1",
     .limit = 1,
     .conditions = {reached("C130_1", 10000.0, "AAA1")},
     .sound = "Kandor1",
     .receivers = {setTrigger("Bla1", 2), setTrigger("Bla2", 2),
                   setTrigger("ESmok1", 2)},
     .poll = PollMode::Latched},
    /* 2: AAA1 is both subject and object; the host's answer decides */
    {.reaction = "Cargo_in_range",
     .limit = 3,
     .conditions = {reached("AAA1", 6000.0, "AAA1")},
     .receivers = {setTrigger("AAA1", 2)},
     .poll = PollMode::Latched},
    /* 3 */
    {.reaction = "Art_warning",
     .limit = 1,
     .conditions = {reached("C130_2", 7000.0, "Artillery_1")},
     .sound = "Kandor2",
     .poll = PollMode::Latched},
    /* 4 */
    {.reaction = "Art_fire",
     .limit = 1,
     .conditions = {reached("Artillery_1", 1500.0, "C130_2"),
                    reached("SP_2", 3000.0, "C130_2")},
     .receivers = {setTrigger("Artillery_1", 2)},
     .poll = PollMode::Latched},
    /* 5 */
    {.reaction = "Tanks_nearing",
     .limit = 1,
     .conditions = {reached("Tank_3", 3500.0, "Build_1")},
     .sound = "Kandor3",
     .receivers = {setTrigger("Bla4", 2), setTrigger("bLA7", 2),
                   setTrigger("ESmok2", 2)},
     .poll = PollMode::Latched},
    /* 6: Build_1's observation looks it up anew, after the pairs' look-ups */
    {.reaction = "Tanks_arrived",
     .limit = 1,
     .conditions = {destroyed("Build_1"), reached("Build_1", 300.0, "Tank_1"),
                    reached("Tank_1", 500.0, "Build_1")},
     .receivers = {setTrigger("Tank_1", 2), setMotion("Tank_2", 1),
                   setMotion("Tank_3", 1)},
     .poll = PollMode::Latched},
    /* 7 */
    {.reaction = "Cargo1_land",
     .limit = 1,
     .conditions = {reached("Sen1", 200.0, "C130_1")},
     .sound = "Kandor4",
     .debrief = "Cargo1_sur",
     .poll = PollMode::Latched},
    /* 8 */
    {.reaction = "Cargo2_land",
     .limit = 1,
     .conditions = {reached("Sen2", 500.0, "C130_2")},
     .sound = "Kandor5",
     .debrief = "Cargo2_sur",
     .receivers = {setTrigger("Sen4", 2), setTrigger("Sen_3", 3)},
     .poll = PollMode::Latched},
    /* 9 */
    {.reaction = "Heli_near",
     .limit = 1,
     .conditions = {reached("Dallas", 7000.0, "AAA2")},
     .sound = "Kandor11",
     .receivers = {setTrigger("Bla3", 2), setTrigger("Bla8", 2),
                   setTrigger("ESmo3", 2)},
     .poll = PollMode::Latched},
    /* 10 */
    {.reaction = "B52_bomb",
     .limit = 1,
     .conditions = {reached("B52_1", 6000.0, "Charlie2")},
     .sound = "Kandor8",
     .poll = PollMode::Latched},
    /* 11: the second pair is Art_2 with itself */
    {.reaction = "A10_bomb",
     .limit = 1,
     .conditions = {reached("A1_1", 8000.0, "Art_5"),
                    reached("Art_2", 5000.0, "Art_2")},
     .sound = "Kandor9",
     .poll = PollMode::Latched},
    /* 12 */
    {.reaction = "Speed_up",
     .limit = 1,
     .conditions = {reached("HQ", 2000.0, "Tank_1"),
                    reached("Tank_2", 3000.0, "Build_1")},
     .sound = "Kandor10",
     .poll = PollMode::Latched},
    /* 13 */
    {.reaction = "Jolly_inr",
     .limit = 1,
     .conditions = {reached("AAA2", 1100.0, "Dallas")},
     .receivers = {setTrigger("AAA2", 2)},
     .poll = PollMode::Latched},
    /* 14 */
    {.reaction = "C1_down",
     .limit = 1,
     .conditions = {destroyed("C130_1")},
     .debrief = "Cargo1_shot"},
    /* 15 */
    {.reaction = "C2_down.",
     .limit = 1,
     .conditions = {destroyed("C130_2")},
     .debrief = "Cargo2_shot."},
    /* 16 */
    {.reaction = "Convoy_fired",
     .limit = 1,
     .conditions = {destroyed("HQ")},
     .debrief = "Convoy_reach"},
    /* 17 */
    {.reaction = "Jolly_hit.",
     .limit = 1,
     .conditions = {destroyed("Dallas")},
     .debrief = "Jolly_down."},
    /* 18 */
    {.reaction = "Jolly_land.",
     .limit = 1,
     .conditions = {reached("Build18", 500.0, "Dallas")},
     .sound = "Kandor7",
     .debrief = "Jolly_sur",
     .receivers = {setTrigger("Sen1", 10), setMotion("C130_2", 2)},
     .poll = PollMode::Latched},
    /* 19 */
    {.reaction = "Jolly_Sen3",
     .limit = 1,
     .conditions = {reached("Sen_3", 1100.0, "Dallas")},
     .receivers = {setTrigger("Sen_3", 2)},
     .poll = PollMode::Latched},
    /* 20: the column's lead destroyed; the other five tanks blow up and hold
       again */
    {.reaction = "Con_hit",
     .limit = 1,
     .conditions = {destroyed("Tank_1")},
     .sound = "Pelvin18",
     .debrief = "Convoy_hitt",
     .receivers = {setTrigger("Sen4", 6), setMotion("Dallas", 2),
                   setTrigger("Bla3", 2), setTrigger("Bla4", 1),
                   setTrigger("ESmok2", 1), setTrigger("bLA7", 1),
                   setTrigger("Bla8", 2), setTrigger("ESmo3", 2),
                   setTrigger("Smok55", 2), setStates("Tank_2", 2, 1),
                   setStates("Tank_3", 2, 1), setStates("Tank_4", 2, 1),
                   setStates("Tank_5", 2, 1), setStates("Tank_6", 2, 1)}},
    /* 21 */
    {.reaction = "AAA1_des",
     .limit = 1,
     .conditions = {destroyed("AAA1")},
     .sound = "General_46",
     .receivers = {setTrigger("Sen4", 3), setTrigger("AAA1", 1)}},
    /* 22 */
    {.reaction = "Art1_des",
     .limit = 1,
     .conditions = {destroyed("Artillery_1")},
     .sound = "General_60"},
    /* 23 */
    {.reaction = "AAA2_des",
     .limit = 1,
     .conditions = {destroyed("AAA2")},
     .sound = "General_24",
     .receivers = {setTrigger("Sen4", 9), setTrigger("Smoke1", 2),
                   setTrigger("Bla8", 1), setTrigger("ESmok4", 2),
                   setMotion("C130_2", 2), setTrigger("ESmo3", 1),
                   setTrigger("Smoke_2", 1)}},
    /* 24 */
    {.reaction = "Jolly_safe",
     .limit = 1,
     .conditions = {reached("Sen4", 1000.0, "Dallas")},
     .poll = PollMode::Latched},
}};

} // namespace vantor65
