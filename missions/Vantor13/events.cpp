// The 21 events of the GlobalCharacter, in number order, and the step
// sequences of the three counters. A counter fires its closing event by a
// record, so the closing event reacts when the host delivers it, after the
// counter's own reaction.
#include "vantor13.h"

namespace vantor13 {

namespace {

using runtime::countAndFire;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

// Mission variables of this module: the counters' tallies. Nothing in the
// module resets them, so a second attach counts on from where they stand.
constexpr int kHelicoptersDestroyed = 1;
constexpr int kTanksDestroyed = 2;
constexpr int kArtilleryDestroyed = 3;

// Events 18, 19 and 21 count in their variable and fire their closing event
// in the run that brings the tally exactly to the number of units observed.
constexpr runtime::CountAndFire kCountTanks{kTanksDestroyed, 7.0f, 14};
constexpr runtime::CountAndFire kCountArtillery{kArtilleryDestroyed, 4.0f, 20};
constexpr runtime::CountAndFire kCountHelicopters{kHelicoptersDestroyed, 9.0f, 13};

}  // namespace

constexpr std::array<EventSpec, 21> kEvents = {{
    /* 1 */
    {.reaction = "Helicopters landed.",
     .limit = 1,
     .conditions = {reached("MI24_1", 3000.0, "Sensor1"), reached("MI24_2", 3000.0, "Sensor1"),
                    reached("MI24_4", 3000.0, "Sensor1"), reached("MI24_5", 3000.0, "Sensor1"),
                    reached("MI8_1", 3000.0, "Sensor1"), reached("MI8_3", 3000.0, "Sensor1")},
     .sound = "Brisko5",
     .soundDelay = 0.0,
     .debrief = "Helicopters arrived.",
     .poll = PollMode::Latched},
    /* 2: "Tank4" has no condition and is only a receiver */
    {.reaction = "Tanks reached firing positions.",
     .limit = 1,
     .conditions = {reached("Tank1", 1000.0, "Sensor2"), reached("Tank2", 5000.0, "Blu1"),
                    reached("Tank3", 1000.0, "Sensor4"), reached("Tank5", 1000.0, "Sensor5")},
     .sound = "Brisko6",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Tank1", 2), setTrigger("Tank2", 4), setTrigger("Tank3", 4), setTrigger("Tank4", 4),
                   setTrigger("Tank5", 4)},
     .poll = PollMode::Latched},
    /* 3: "Blu2" is observed before the latches are armed */
    {.reaction = "Artillery reached firing positions.",
     .limit = 1,
     .conditions = {destroyed("Blu2"), reached("Artillery1", 2000.0, "Sensor3"),
                    reached("Artillery3", 1000.0, "Sensor6"), reached("Artillery5", 2000.0, "Sensor3")},
     .sound = "Brisko7",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Artillery2", 2), setTrigger("Artillery3", 2)},
     .poll = PollMode::Latched},
    /* 4: the watchtower destroyed, reported as "Tanks arrived." */
    {.reaction = "Blue watchtower hit.",
     .limit = 1,
     .conditions = {destroyed("Bwatch1")},
     .debrief = "Tanks arrived."},
    /* 5: nothing in the module fires it; its class is named after another sound */
    {.reaction = "Blue 2 hit.", .limit = 1, .debrief = "Artillery arrived.", .className = "Brisko2hitEventBehavior"},
    /* 6: the watchtower is the first condition's subject, as the mission has it */
    {.reaction = "Tanks_are_nearing_firing_positions",
     .limit = 1,
     .conditions = {reached("Bwatch1", 9000.0, "Tank1"), reached("Tank6", 5000.0, "Bwatch1")},
     .sound = "Brisko2",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 7: "Sensor3" is the third condition's subject */
    {.reaction = "Artillery_is_nearing_firing_pos",
     .limit = 1,
     .conditions = {reached("Artillery2", 6000.0, "Sensor3"), reached("Artillery4", 3000.0, "Sensor3"),
                    reached("Sensor3", 25000.0, "Artillery1")},
     .sound = "Brisko3",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 8 */
    {.reaction = "MIG_Down!",
     .limit = 1,
     .conditions = {destroyed("Mig23_1"), destroyed("Mig29_4")},
     .sound = "General71",
     .soundDelay = 0.0},
    /* 9 */
    {.reaction = "Buick_tanks",
     .limit = 1,
     .conditions = {reached("Buick_1", 4000.0, "Tank1")},
     .sound = "General_9",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 10: "Sensor1" is the fourth condition's subject */
    {.reaction = "Heli_near",
     .limit = 1,
     .conditions = {reached("MI24_3", 5000.0, "Sensor1"), reached("MI8_2", 5000.0, "Sensor1"),
                    reached("MI8_4", 5000.0, "Sensor1"), reached("Sensor1", 3000.0, "MI8_1")},
     .sound = "Brisko4",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 11: nothing in the module fires it */
    {.reaction = "Last_des", .limit = 1, .sound = "General_32", .soundDelay = 0.0},
    /* 12 */
    {.reaction = "MIg2_dwn",
     .limit = 1,
     .conditions = {destroyed("Mig29_1"), destroyed("Mig29_3")},
     .sound = "General70",
     .soundDelay = 0.0},
    /* 13: fired by event 21 */
    {.reaction = "Heli_des", .limit = 1, .sound = "Brisko2", .soundDelay = 0.0, .debrief = "Heli_boom"},
    /* 14: fired by event 18; Tank6's stop state is 4, every other tank's 3 */
    {.reaction = "Tanks_des",
     .limit = 1,
     .sound = "Brisko3",
     .soundDelay = 0.0,
     .debrief = "Tank_boom",
     .receivers = {setTrigger("Tank1", 3), setTrigger("Tank10", 3), setTrigger("Tank2", 3), setTrigger("Tank3", 3),
                   setTrigger("Tank4", 3), setTrigger("Tank5", 3), setTrigger("Tank6", 4), setTrigger("Tank7", 3),
                   setTrigger("Tank8", 3), setTrigger("Tank9", 3)}},
    /* 15 */
    {.reaction = "SA61_des",
     .limit = 1,
     .conditions = {destroyed("SA6_1")},
     .sound = "General_62",
     .soundDelay = 0.0,
     .debrief = "SA6_boom",
     .receivers = {setTrigger("SA6_L1", 2)}},
    /* 16 */
    {.reaction = "SA6_2des",
     .limit = 1,
     .conditions = {destroyed("SA6_2")},
     .sound = "General_62",
     .soundDelay = 0.0,
     .debrief = "SA6_boom",
     .receivers = {setTrigger("SA6_2L1", 2)}},
    /* 17 */
    {.reaction = "Tanks_2",
     .limit = 1,
     .conditions = {reached("Tank7", 3000.0, "Bwatch1")},
     .sound = "Brisko6",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 18: "Tank7", "Tank8" and "Tank10" are not counted */
    {.reaction = "Counter",
     .limit = 7,
     .conditions = {destroyed("Tank1"), destroyed("Tank2"), destroyed("Tank3"), destroyed("Tank4"), destroyed("Tank5"),
                    destroyed("Tank6"), destroyed("Tank9")},
     .steps = &countAndFire<kCountTanks>},
    /* 19: "Artillery1" is not counted */
    {.reaction = "ArtCount",
     .limit = 4,
     .conditions = {destroyed("Artillery2"), destroyed("Artillery3"), destroyed("Artillery4"),
                    destroyed("Artillery5")},
     .steps = &countAndFire<kCountArtillery>},
    /* 20: fired by event 19 */
    {.reaction = "Art_gone", .limit = 1, .sound = "Brisko18", .soundDelay = 0.0, .debrief = "Art_boom"},
    /* 21 */
    {.reaction = "CountH",
     .limit = 9,
     .conditions = {destroyed("MI24_1"), destroyed("MI24_2"), destroyed("MI24_3"), destroyed("MI24_4"),
                    destroyed("MI24_5"), destroyed("MI8_1"), destroyed("MI8_2"), destroyed("MI8_3"),
                    destroyed("MI8_4")},
     .steps = &countAndFire<kCountHelicopters>},
}};

}  // namespace vantor13
