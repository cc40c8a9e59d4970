// The 20 events of the GlobalCharacter in number order. No event fires
// another; the reached conditions poll latched.
#include "vantor20.h"

namespace vantor20 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

}  // namespace

// Events 2, 3 and 19 send state 2 to the site triggers of A_Launch_1, B_Launch_4 and SAM_2 once
// Austin_Target, Buick_Target or SAM_1 is destroyed, and in programs.h that state takes the site
// out of combat. Event 20 sends state 2 to RunwayEXP when Dodge_Target is destroyed, so the
// explosion object that hid itself at its first tick goes off, with a soundDelay of 3.0 on its
// message. Fields a row leaves out take EventSpec's defaults, so the rows without .poll do not
// latch. Keep each row at its position, since kEvents[k - 1] is event k.
constexpr std::array<EventSpec, 20> kEvents = {{
    /* 1 */
    {.reaction = "A_ReachTarget_1",
     .conditions = {reached("Austin_Target", 45000.0, "F16_1")},
     .sound = "Use1",
     .poll = PollMode::Latched},
    /* 2 */
    {.reaction = "A_TargetDistroy",
     .conditions = {destroyed("Austin_Target")},
     .sound = "General_66",
     .receivers = {setTrigger("A_Launch_1", 2)}},
    /* 3 */
    {.reaction = "B_TargetDistroy",
     .conditions = {destroyed("Buick_Target")},
     .sound = "General_66",
     .receivers = {setTrigger("B_Launch_4", 2)}},
    /* 4 */
    {.reaction = "BogisTakingOff_2",
     .conditions = {reached("Dodge_Target", 32000.0, "F15C_1")},
     .sound = "Use2",
     .poll = PollMode::Latched},
    /* 5 */
    {.reaction = "C2_ReachMig29_5",
     .conditions = {reached("F15C_2", 6000.0, "RedMig29_1")},
     .sound = "Use5",
     .poll = PollMode::Latched},
    /* 6 */
    {.reaction = "C_ReachTarget_4",
     .conditions = {reached("F15C_1", 8000.0, "Dodge_Target")},
     .sound = "Use4",
     .poll = PollMode::Latched},
    /* 7 */ {.reaction = "D2_10MilesToMigs_8"},
    /* 8 */
    {.reaction = "D_MigOnGround_7",
     .conditions = {reached("F15E_1", 4000.0, "Dodge_Target")},
     .sound = "Use7",
     .poll = PollMode::Latched},
    /* 9 */ {.reaction = "SAMsDestroyed_3", .sound = "Use3"},
    /* 10 */ {.reaction = "ShutDown2", .conditions = {destroyed("RedMig29_2")}, .sound = "General_17"},
    /* 11 */
    {.reaction = "Begin_VisibleOff",
     .conditions = {reached("A_Launch_1", 5000.0, "A_Launch_2")},
     .poll = PollMode::Latched},
    /* 12 */
    {.reaction = "GotShutDown1",
     .limit = 2,
     .conditions = {destroyed("F15C_1"), destroyed("F15E_2"), destroyed("F16_5")}},
    /* 13 */
    {.reaction = "GotShutDown2",
     .limit = 2,
     .conditions = {destroyed("F15C_2"), destroyed("F16_1"), destroyed("F16_6")}},
    /* 14 */ {.reaction = "GotShutDown3", .limit = 2, .conditions = {destroyed("F15E_1"), destroyed("F16_2")}},
    /* 15 */ {.reaction = "ShutDown3", .limit = 2, .conditions = {destroyed("RedMig29_1")}, .sound = "General79"},
    /* 16 */ {.reaction = "ShutDown5", .limit = 2, .conditions = {destroyed("RedMig29_5")}, .sound = "General_39"},
    /* 17 */ {.reaction = "ShutDown1", .limit = 3, .sound = "General_16"},
    /* 18 */ {.reaction = "ShutDown4", .limit = 3, .conditions = {destroyed("RedMig29_4")}, .sound = "General_32"},
    /* 19 */
    {.reaction = "SA3_Down",
     .conditions = {destroyed("SAM_1")},
     .sound = "General_64",
     .receivers = {setTrigger("SAM_2", 2)}},
    /* 20 */
    {.reaction = "RunwayDown",
     .conditions = {destroyed("Dodge_Target")},
     .sound = "General_61",
     .soundDelay = 3.0,
     .receivers = {setTrigger("RunwayEXP", 2)}},
}};

}  // namespace vantor20
