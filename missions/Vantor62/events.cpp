// The 21 events of the GlobalCharacter, in number order. They steer the
// sites and the message sources only; no event reads or sets a bomber's
// state, keeps a mission variable or decides the outcome. Every reaction's
// receivers are looked up first, then the polled entities not kept already;
// an entity that is only observed is looked up at its observation.
#include "vantor62.h"

namespace vantor62 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

}  // namespace

constexpr std::array<EventSpec, 21> kEvents = {{
    /* 1: the destruction of Target_B52_3 counts only if neither fighter came first */
    {.reaction = "BanditsBelowUs_1_2",
     .limit = 1,
     .conditions = {destroyed("Target_B52_3"), reached("MiG21_1", 3000.0, "F4_1"),
                    reached("MiG21_2", 3500.0, "F4_2")},
     .sound = "Trossa1",
     .soundDelay = 0.0,
     .receivers = {setTrigger("F4_2", 2)},
     .poll = PollMode::Latched},
    /* 2, 3, 10, 13 and 18 have no condition: only a fire record from outside runs them */
    {.reaction = "BogiesBehindRi5_9", .limit = 1, .sound = "Trossa9", .soundDelay = 0.0},
    {.reaction = "BogiesReachF49_13", .limit = 1, .sound = "Trossa13", .soundDelay = 0.0},
    /* 4 */
    {.reaction = "MorBandits_3",
     .limit = 1,
     .conditions = {reached("MiG21_3", 16000.0, "F4_1")},
     .sound = "Trossa3",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 5: Target_1Dip_2 is the second condition's subject */
    {.reaction = "Rhino1Bomb_10",
     .limit = 1,
     .conditions = {reached("B52_2", 3000.0, "Target_Buick_B"), reached("Target_1Dip_2", 2000.0, "B52_1")},
     .sound = "Trossa10",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 6 */
    {.reaction = "Rhino1Hit",
     .limit = 1,
     .conditions = {destroyed("B52_1")},
     .sound = "Trossa4",
     .soundDelay = 0.0,
     .debrief = "Rhino1_des"},
    /* 7: the sites are the subjects of the last four conditions */
    {.reaction = "Rhino1_10MToTar_6",
     .limit = 1,
     .conditions = {reached("B52_1", 18000.0, "Target_Buick_B"), reached("SA2_R", 20000.0, "B52_1"),
                    reached("Target_1Dip_1", 16000.0, "B52_1"), reached("Target_B52_3_2", 20000.0, "B52_2"),
                    reached("Target_B52_3_3", 20000.0, "B52_1")},
     .sound = "Trossa6",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Target_B52_3_3", 3), setTrigger("Target_B52_3_2", 2)},
     .poll = PollMode::Latched},
    /* 8 */
    {.reaction = "Rhino3Bomb_11",
     .limit = 1,
     .conditions = {reached("B52_4", 4000.0, "Target_3Dip_2"), reached("Target_3Dip_2", 2000.0, "B52_3")},
     .sound = "Trossa11",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 9 */
    {.reaction = "Rhino3_10MToTar_7",
     .limit = 1,
     .conditions = {reached("B52_3", 18000.0, "Target_3Dip_1"), reached("SA27_L1", 20000.0, "B52_3"),
                    reached("SA2_7", 20000.0, "B52_3"), reached("Target_3Dip_1", 16000.0, "B52_3")},
     .sound = "Trossa7",
     .soundDelay = 0.0,
     .receivers = {setTrigger("SA27_L1", 3), setTrigger("SA27_L2", 2), setTrigger("SA27_L3", 2)},
     .poll = PollMode::Latched},
    /* 10 */
    {.reaction = "ShootAtRhino1", .limit = 1},
    /* 11 and 12 react to each of the first three destructions among their fighters */
    {.reaction = "ShutDown1",
     .limit = 3,
     .conditions = {destroyed("MiG21_1"), destroyed("MiG21_5"), destroyed("MiG21_7")},
     .sound = "General_16",
     .soundDelay = 0.0},
    {.reaction = "ShutDown2",
     .limit = 3,
     .conditions = {destroyed("MiG21_2"), destroyed("MiG21_3"), destroyed("MiG21_4"), destroyed("MiG21_6"),
                    destroyed("MiG21_8")},
     .sound = "General_17",
     .soundDelay = 0.0},
    /* 13 */
    {.reaction = "TargetB_Des",
     .limit = 1,
     .sound = "General_17",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Target_B52_3_3", 1), setTrigger("Target_B52_5_3", 1)}},
    /* 14 */
    {.reaction = "Rhino1Shack",
     .limit = 1,
     .conditions = {destroyed("Target_Buick_B")},
     .sound = "Trossa10",
     .soundDelay = 0.0,
     .debrief = "Com_des",
     .receivers = {setTrigger("Sen5", 2)}},
    /* 15 */
    {.reaction = "Rhino12_f",
     .limit = 1,
     .conditions = {reached("Sen1", 4000.0, "B52_2")},
     .sound = "General_2",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 16: no sound */
    {.reaction = "Rhino34_f",
     .limit = 1,
     .conditions = {reached("Sen5", 4000.0, "B52_3")},
     .receivers = {setTrigger("Sen5", 4)},
     .poll = PollMode::Latched},
    /* 17: its debriefing text is not its reaction name */
    {.reaction = "SA2_des",
     .limit = 1,
     .conditions = {destroyed("SA2_R")},
     .sound = "General_63",
     .soundDelay = 0.0,
     .debrief = "SA2A_des",
     .receivers = {setTrigger("AAA1", 2), setTrigger("Target_B52_3_2", 1), setTrigger("Target_B52_3_3", 2)}},
    /* 18 */
    {.reaction = "SA24_des", .limit = 1, .sound = "General_63", .soundDelay = 0.0},
    /* 19 */
    {.reaction = "Rhino3Shack",
     .limit = 1,
     .conditions = {destroyed("Ctower")},
     .sound = "General_54",
     .soundDelay = 0.0,
     .debrief = "Gia_des",
     .receivers = {setTrigger("Sen5", 3)}},
    /* 20: its debriefing text is event 17's reaction name */
    {.reaction = "SA2_BDes",
     .limit = 1,
     .conditions = {destroyed("SA2_7")},
     .sound = "General_63",
     .soundDelay = 0.0,
     .debrief = "SA2_des",
     .receivers = {setTrigger("SA27_L1", 2), setTrigger("AAA8", 2), setTrigger("AAA9", 2), setTrigger("SA27_L2", 1),
                   setTrigger("SA27_L3", 1), setTrigger("AAA6", 3)}},
    /* 21: no sound */
    {.reaction = "Rhino3_boom", .limit = 1, .conditions = {destroyed("B52_3")}, .debrief = "Rhino3_des"},
}};

}  // namespace vantor62
