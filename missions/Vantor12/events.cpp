// The 15 events of the GlobalCharacter in number order (the byte order of
// their class names). Every polled condition is latched: reached is asked
// while its latch is clear, left while it is set.
#include "vantor12.h"

namespace vantor12 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

}  // namespace

constexpr std::array<EventSpec, 15> kEvents = {{
    /* 1 */
    {.reaction = "B15MilesToTarget_11",
     .conditions = {reached("F15E_1", 25000.0, "SA10Target"), reached("SA10Target", 25000.0, "F15E_1")},
     .sound = "Drusk11",
     .poll = PollMode::Latched},
    /* 2 */
    {.reaction = "B_TarSA10Des_12",
     .conditions = {destroyed("SA10Target")},
     .sound = "General_66",
     .receivers = {setTrigger("B_Launcher_4", 2), setTrigger("sensorTarget4", 2)}},
    /* 3 */ {.reaction = "C2_25Miles_14"},
    /* 4 */ {.reaction = "C_reachBogies_13"},
    /* 5 */
    {.reaction = "Chopper1Destroyed", .conditions = {destroyed("Chopper1")}, .debrief = "Apache 1 shut down "},
    /* 6 */
    {.reaction = "Chopper4Destroyed", .conditions = {destroyed("Chopper4")}, .debrief = "Apache 4 shut down"},
    /* 7 */
    {.reaction = "ChoppersClosing_9",
     .conditions = {reached("Chopper1", 7500.0, "Mi24_1"), reached("Chopper3", 7500.0, "Mi24_1")},
     .sound = "Drusk9",
     .poll = PollMode::Latched},
    /* 8 */ {.reaction = "HQDown", .conditions = {destroyed("HQ3")}, .sound = "General_39"},
    /* 9 */
    {.reaction = "Mi24_1launchChopp4",
     .conditions = {reached("Mi24_1", 1500.0, "Chopper4")},
     .receivers = {setTrigger("Mi24_1", 2)},
     .poll = PollMode::Latched},
    /* 10 */
    {.reaction = "Mi24_2launchChopp1",
     .conditions = {reached("Mi24_2", 2000.0, "Chopper1")},
     .receivers = {setTrigger("Mi24_2", 2)},
     .poll = PollMode::Latched},
    // Target1 and Target2 are observed by the events that blow them up, so
    // their explosion may count as one more of the three reactions.
    /* 11 */
    {.reaction = "Target1Destroyed",
     .limit = 3,
     .conditions = {destroyed("Mi24_1"), destroyed("Mig29_1"), destroyed("Target1")},
     .receivers = {setTrigger("sensorTarget1", 2), setTrigger("Target1", 2)}},
    /* 12 */
    {.reaction = "Target2Destroyed",
     .limit = 3,
     .conditions = {destroyed("Mi24_2"), destroyed("Mig29_2"), destroyed("Target2")},
     .receivers = {setTrigger("sensorTarget2", 2), setTrigger("Target2", 2)}},
    /* 13 */
    {.reaction = "Target3Destroyed",
     .limit = 3,
     .conditions = {destroyed("Mig29_3"), destroyed("Target3")},
     .receivers = {setTrigger("sensorTarget3", 2)}},
    /* 14 */
    {.reaction = "Target4Destroyed",
     .limit = 3,
     .conditions = {destroyed("Mig29_4"), destroyed("Target4")},
     .receivers = {setTrigger("Target4sensor", 2)}},
    /* 15 */
    {.reaction = "WestChopperClose_8",
     .conditions = {reached("Chopper2", 5000.0, "Mi24_2"), reached("Chopper4", 5000.0, "Mi24_2")},
     .sound = "Drusk8",
     .poll = PollMode::Latched},
}};

}  // namespace vantor12
