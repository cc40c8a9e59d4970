// The 6 trigger and 13 motion programs of Vantor70. A program given once for
// several classes is one shape and a member table, each member with its own
// class name (and path). The states marked "set" are reached only through
// the events' kEventSetStates records.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor70 {

using runtime::act;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::setDesignation;
using runtime::trackPath;

// The attack helicopters fly their path from the start and hover at its end.
constexpr ProgramSpec comanchMotion(const char* className, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {trackPath(path, 1, 0.0f, 0.0f, 0, 450.0)}, 2, 450},
                             {2, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}
// Members in roster order: Comanch_1 to Comanch_4.
inline constexpr std::array<ProgramSpec, 4> kComanchMotions = {
    comanchMotion("Comanch_1MotionBehavior", "Path_Comanch1"),
    comanchMotion("Comanch_2MotionBehavior", "Path_Comanch2"),
    comanchMotion("Comanch_3MotionBehavior", "Path_Comanch3"),
    comanchMotion("Comanch_4MotionBehavior", "Path_Comanch4"),
};

// The headquarters mark themselves at their first tick; state 1 again (set,
// "LaseTarget") marks them once more.
constexpr ProgramSpec headquartersTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {setDesignation(1)}, kStateEnded, 0},
                              {2, {}, kStateEnded, 0},
                          });
}
// Members in roster order: EnemyHQ1 to EnemyHQ4.
inline constexpr std::array<ProgramSpec, 4> kHeadquartersTriggers = {
    headquartersTrigger("EnemyHQ1TriggerBehavior"),
    headquartersTrigger("EnemyHQ2TriggerBehavior"),
    headquartersTrigger("EnemyHQ3TriggerBehavior"),
    headquartersTrigger("EnemyHQ4TriggerBehavior"),
};

// Marked for the first time only by state 2 (set, "LaseTarget").
inline constexpr ProgramSpec EnemyHQ5Trigger = runtime::trigger("EnemyHQ5TriggerBehavior", {},
                                                                {
                                                                    {1, {}, kStateEnded, 0},
                                                                    {2, {setDesignation(1)}, kStateEnded, 0},
                                                                });

// The ground force holds its position; state 2 (set, "Camp_Destroied")
// advances along its path and hovers when the path's time is up.
constexpr ProgramSpec forceMotion(const char* className, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, 400.0)}, 3, 400},
                             {3, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}
// Members in roster order: Force_1 to Force_6.
inline constexpr std::array<ProgramSpec, 6> kForceMotions = {
    forceMotion("Force_1MotionBehavior", "Path_Force1"), forceMotion("Force_2MotionBehavior", "Path_Force2"),
    forceMotion("Force_3MotionBehavior", "Path_Force3"), forceMotion("Force_4MotionBehavior", "Path_Force4"),
    forceMotion("Force_5MotionBehavior", "Path_Force5"), forceMotion("Force_6MotionBehavior", "Path_Force6"),
};

// The enemy helicopters hover for 20 s, then fly their path.
constexpr ProgramSpec mi24Motion(const char* className, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 20},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, 400.0)}, 3, 400},
                             {3, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}
// Members in roster order: Mi24_1_1 to Mi24_1_3.
inline constexpr std::array<ProgramSpec, 3> kMi24Motions = {
    mi24Motion("Mi24_1_1MotionBehavior", "Path_Mi1"),
    mi24Motion("Mi24_1_2MotionBehavior", "Path_Mi1_2"),
    mi24Motion("Mi24_1_3MotionBehavior", "Path_Mi1_3"),
};

// The long-range SAM site starts out of combat; state 1 again (set,
// "Sam_Down") takes it out once more.
inline constexpr ProgramSpec SAM_1_1Trigger = runtime::trigger("SAM_1_1TriggerBehavior", {},
                                                               {
                                                                   {1, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                                                                   {2, {}, kStateEnded, 0},
                                                               });

}  // namespace vantor70
