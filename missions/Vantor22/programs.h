// The 9 trigger and 6 motion programs of Vantor22. The states marked "by a
// record" are entered only by a set-states record from the events (or from
// the state such a record entered). Each path state ends its program at
// once, though it passes the path's duration as the wait it sets.
#pragma once

#include "runtime/timed_program.h"

namespace vantor22 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// --- The commando team --------------------------------------------------------

// By a record: 2 turns it invisible; 3 fires at Guard2, and at Guard1 7.0 s later.
inline constexpr ProgramSpec CommandoTeamTrigger =
    runtime::trigger("CommandoTeamTriggerBehavior", {entity("Guard2"), entity("Guard1")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {3, {launchAtTarget("Guard2", 1)}, 4, 1},
                         {4, {}, 5, 6},
                         {5, {launchAtTarget("Guard1", 1)}, kStateEnded, 0},
                     });

// Hovers; by a record, 2 walks out and 4 walks back, each after a hover.
inline constexpr ProgramSpec CommandoTeamMotion =
    runtime::motion("CommandoTeamMotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {act(ProgramOp::Hover)}, 3, 5},
                        {3, {trackPath("CommandoPath", 1, 0, 0, 0, 20.0)}, kStateEnded, 20},
                        {4, {act(ProgramOp::Hover)}, 5, 15},
                        {5, {trackPath("CommandoBack", 1, 0, 0, 0, 20.0)}, kStateEnded, 20},
                    });

// --- The helicopters ----------------------------------------------------------

// Out at once after a hover; by a record, 3 flies it home.
inline constexpr ProgramSpec Smoky1_UH60Motion =
    runtime::motion("Smoky1_UH60MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 2},
                        {2, {trackPath("SmokyPathToTarget", 1, 0, 0, 0, 290.0)}, kStateEnded, 290},
                        {3, {act(ProgramOp::Hover)}, 4, 5},
                        {4, {trackPath("SmokyPathFrom", 1, 0, 0, 0, 1500.0)}, kStateEnded, 1500},
                    });

// Three radio messages from 200.0 s on, 3.0 s apart.
inline constexpr ProgramSpec MI24_1Trigger =
    runtime::trigger("MI24_1TriggerBehavior", {sound("Quillet5"), sound("Quillet6"), sound("Quillet7")},
                     {
                         {1, {}, 2, 200},
                         {2, {playMessage("Quillet5")}, 3, 3},
                         {3, {playMessage("Quillet6")}, 4, 3},
                         {4, {playMessage("Quillet7")}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec MI24_1Motion =
    runtime::motion("MI24_1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 200},
                        {2, {trackPath("MI24_1Path", 1, 0, 0, 0, 400.0)}, kStateEnded, 400},
                    });

inline constexpr ProgramSpec MI24_2Motion =
    runtime::motion("MI24_2MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 205},
                        {2, {trackPath("MI24_2Path", 1, 0, 0, 0, 405.0)}, kStateEnded, 405},
                    });

// --- The T-72 and the SA-10 launcher, which fire at Flanker1 on request ----------

// By a record: 2 fires at Flanker1.
inline constexpr ProgramSpec T72_1Trigger = runtime::trigger("T72_1TriggerBehavior", {entity("Flanker1")},
                                                             {
                                                                 {1, {}, kStateEnded, 0},
                                                                 {2, {launchAtTarget("Flanker1", 1)}, kStateEnded, 0},
                                                             });

inline constexpr ProgramSpec T72_1Motion =
    runtime::motion("T72_1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 450},
                        {2, {trackPath("T721Path", 1, 0, 0, 0, 180.0)}, kStateEnded, 180},
                    });

// By a record: 2 blows it up, 3 fires at Flanker1.
inline constexpr ProgramSpec SA10_Lanucher_1Trigger =
    runtime::trigger("SA10_Lanucher_1TriggerBehavior", {entity("Flanker1")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                         {3, {launchAtTarget("Flanker1", 1)}, kStateEnded, 0},
                     });

// --- The radar's message ---------------------------------------------------------

inline constexpr ProgramSpec EWR_Radome1Trigger = runtime::trigger("EWR_Radome1TriggerBehavior", {sound("Quillet3")},
                                                                   {
                                                                       {1, {}, 2, 120},
                                                                       {2, {playMessage("Quillet3")}, kStateEnded, 0},
                                                                   });

// --- The sensors -----------------------------------------------------------------

inline constexpr ProgramSpec SenChopperLandTrigger =
    runtime::trigger("SenChopperLandTriggerBehavior", {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});

// Invisible at once, its own explosion 260.0 s later; along a path named
// without the entity name's last letter.
inline constexpr ProgramSpec SenRadarDestTrigger = runtime::trigger("SenRadarDestTriggerBehavior", {},
                                                                    {
                                                                        {1, {act(ProgramOp::VisibleOff)}, 2, 260},
                                                                        {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                                    });

inline constexpr ProgramSpec SenRadarDestMotion = runtime::motion(
    "SenRadarDestMotionBehavior", {}, {{1, {trackPath("SenRadarDes", 1, 0, 0, 0, 160.0)}, kStateEnded, 160}});

// A message at 660.0 s; by a record, 3 plays a second one and blows it up 3.0 s later.
inline constexpr ProgramSpec SenSuccessTrigger =
    runtime::trigger("SenSuccessTriggerBehavior", {sound("Quillet15"), sound("Quillet25")},
                     {
                         {1, {}, 2, 660},
                         {2, {playMessage("Quillet15")}, kStateEnded, 0},
                         {3, {playMessage("Quillet25")}, 4, 3},
                         {4, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// Invisible at once; by a record, 2 plays a message and 3 blows it up.
inline constexpr ProgramSpec SenTeamNearPlaneTrigger =
    runtime::trigger("SenTeamNearPlaneTriggerBehavior", {sound("Quillet21")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {playMessage("Quillet21")}, kStateEnded, 0},
                         {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

}  // namespace vantor22
