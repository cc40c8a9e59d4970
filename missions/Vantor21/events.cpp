// The 22 events of the GlobalCharacter in index order, each reacting once
// after an attach; none ends the mission. Each event looks up its sound, then
// its receivers and polled entities, then makes its observations (each target
// looked up at its call), then arms its latches; the reached conditions poll
// with a latch. Mission variable 1 is the alarm of the pursuing fighters.
#include "runtime/step_table.h"
#include "vantor21.h"

namespace vantor21 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::PollMode;
using runtime::reached;
using runtime::setMotion;
using runtime::setTrigger;
using runtime::StepTable;
using runtime::tableSteps;
using namespace runtime::steps;

constexpr PollMode kPoll = PollMode::Latched;

// Event 1: the rear fighter's loss turns the side fighters on their primary
// targets, unless the alarm is raised already.
constexpr StepTable kRearFighterLost = {ifEqual(1, kAlarm, 0.0f, {set(kAlarm, 2.0f)}, 2)};
// Event 14.
constexpr StepTable kMigsAttacking = {always(1, {add(kAlarm, 1.0f)}, 2)};
// Event 19: a side fighter's loss or hit raises the alarm, unless it is set already.
constexpr StepTable kSideFighterLost = {ifEqual(1, kAlarm, 0.0f, {set(kAlarm, 1.0f)}, kStateEnded)};

}  // namespace

constexpr std::array<EventSpec, 22> kEvents = {{
    /* 1 */
    {.reaction = "Rear_Mig_down.",
     .conditions = {destroyed("mig2"), hit("mig2", 1)},
     .sound = "Pelvin3",
     .receivers = {setTrigger("Sensor1", 5)},
     .steps = &tableSteps<kRearFighterLost>,
     .poll = kPoll},
    /* 2 */
    {.reaction = "Boeing_landed.",
     .conditions = {reached("Sensor1", 500.0, "boing")},
     .sound = "Pelvin9",
     .soundDelay = 5.0,
     .receivers = {setMotion("MI24_1", 2), setTrigger("Sensor_2", 6), setMotion("MI24_2", 2)},
     .poll = kPoll},
    /* 3 */
    {.reaction = "Enemy_choppers_nearing!",
     .conditions = {reached("MI24_1", 15000.0, "boing")},
     .sound = "Pelvin11",
     .poll = kPoll},
    /* 4 */
    {.reaction = "Convoy_nearing!",
     .conditions = {reached("Truck1", 8500.0, "Sensor1"), reached("Truck3", 15000.0, "Sensor1")},
     .sound = "Pelvin12",
     .receivers = {setTrigger("Sen3", 2)},
     .poll = kPoll},
    /* 5 */
    {.reaction = "Boeing_down.",
     .conditions = {destroyed("boing")},
     .sound = "Pelvin20",
     .debrief = "Boeing down!",
     .receivers = {setMotion("Jolly1", 2), setMotion("Truck1", 2), setMotion("Truck2", 3), setMotion("Truck3", 3),
                   setMotion("Truck4", 3), setMotion("Truck5", 3), setMotion("Truck6", 3), setTrigger("Sensor1", 10)},
     .poll = kPoll},
    /* 6 */
    {.reaction = "Jolly_Greens_safe !",
     .conditions = {reached("Sensor_2", 500.0, "Jolly1")},
     .sound = "Pelvin17",
     .receivers = {setTrigger("Sensor_2", 4)},
     .poll = kPoll},
    /* 7 */
    {.reaction = "F22_1_reached_MIGS",
     .conditions = {reached("Austin_1", 8500.0, "mig2")},
     .sound = "Pelvin2",
     .poll = kPoll},
    /* 8 */
    {.reaction = "Boing_hit.",
     .conditions = {hit("boing", 1)},
     .sound = "Pelvin21",
     .receivers = {setTrigger("Sensor1", 6)},
     .poll = kPoll},
    /* 9 */
    {.reaction = "Boing_in_final",
     .conditions = {reached("boing", 5500.0, "Sensor1")},
     .sound = "Pelvin8",
     .receivers = {setTrigger("Sensor1", 8)},
     .poll = kPoll},
    /* 10 */
    {.reaction = "Jolly_sees_Boing",
     .conditions = {reached("Jolly1", 5000.0, "boing")},
     .sound = "Pelvin14",
     .receivers = {setTrigger("Sen3", 4), setTrigger("Smoke", 3)},
     .poll = kPoll},
    /* 11 */
    {.reaction = "Enemy_Chopper_Down",
     .conditions = {destroyed("MI24_1")},
     .sound = "Pelvin19",
     .debrief = "Heli_dest",
     .poll = kPoll},
    /* 12 */
    {.reaction = "Convoy_Hit",
     .conditions = {destroyed("Truck1"), destroyed("Truck4")},
     .sound = "Pelvin18",
     .debrief = "Con_hitt",
     .receivers = {setMotion("Jolly1", 3), setTrigger("Sensor_2", 2)},
     .poll = kPoll},
    /* 13 */
    {.reaction = "MidInterception",
     .conditions = {reached("mig3", 15000.0, "Austin_1")},
     .sound = "Pelvin24",
     .poll = kPoll},
    /* 14: nothing in the module fires it. */
    {.reaction = "Migs_attacking", .steps = &tableSteps<kMigsAttacking>, .poll = kPoll},
    /* 15 */
    {.reaction = "MI24_reached_boing",
     .conditions = {reached("MI24_2", 2000.0, "Jolly1")},
     .receivers = {setTrigger("MI24_1", 2), setTrigger("MI24_2", 2)},
     .poll = kPoll},
    /* 16 */
    {.reaction = "Convoy_reached_boing",
     .conditions = {reached("Truck2", 300.0, "Sensor1")},
     .sound = "Pelvin25",
     .debrief = "Con_took",
     .receivers = {setTrigger("Truck6", 2)},
     .poll = kPoll},
    /* 17: "Sensor_2" blows itself up after event 6. */
    {.reaction = "Mission_succesful", .conditions = {destroyed("Sensor_2")}, .poll = kPoll},
    /* 18 */
    {.reaction = "Jolly_destroyed", .conditions = {destroyed("Jolly1")}, .debrief = "Jolly_down", .poll = kPoll},
    /* 19 */
    {.reaction = "side mig down",
     .conditions = {destroyed("mig1"), hit("mig1", 1), destroyed("mig3")},
     .sound = "General_32",
     .steps = &tableSteps<kSideFighterLost>,
     .poll = kPoll},
    /* 20: the airliner's program blows it up. */
    {.reaction = "Discovered",
     .conditions = {reached("Sen3", 2000.0, "mig2")},
     .receivers = {setTrigger("boing", 2)},
     .poll = kPoll},
    /* 21 */
    {.reaction = "MI2_dwn", .conditions = {destroyed("MI24_2")}, .sound = "General_32", .poll = kPoll},
    /* 22 */
    {.reaction = "PL_des", .conditions = {destroyed("Austin_1")}, .debrief = "AUS_dwn", .poll = kPoll},
}};

}  // namespace vantor21
