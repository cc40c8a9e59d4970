// The two trigger and twelve motion programs of Vantor01, on three shapes:
// the smoke objects, the boats and the tanks, each one member table.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor01 {

using runtime::act;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::trackPath;

// Explodes 700 s after the first tick; state 2 ("OrangSmoke") explodes it at
// once, and again if it comes after the 700 s.
constexpr ProgramSpec explodeAfter700(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, 700.0f},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// Members in roster order: Smoke, Smoke2.
inline constexpr std::array<ProgramSpec, 2> kSmokeTriggers = {
    explodeAfter700("SmokeTriggerBehavior"),
    explodeAfter700("Smoke2TriggerBehavior"),
};

// Sets off along its path on the first tick, and that is all.
constexpr ProgramSpec setOffAtOnce(const char* className, const char* path, double seconds) {
  return runtime::motion(className, {},
                         {
                             {1, {trackPath(path, 1, 0.0f, 0.0f, 0, seconds)}, kStateEnded, 0},
                         });
}

// Members in roster order: Osa1 to Osa6.
inline constexpr std::array<ProgramSpec, 6> kBoatMotions = {
    setOffAtOnce("Osa1MotionBehavior", "Path_forOsa1", 250.0),
    setOffAtOnce("Osa2MotionBehavior", "Path_forOsa2", 220.0),
    setOffAtOnce("Osa3MotionBehavior", "Path_forOsa3", 200.0),
    setOffAtOnce("Osa4MotionBehavior", "Path_forOsa4", 250.0),
    setOffAtOnce("Osa5MotionBehavior", "Path_forOsa5", 300.0),
    setOffAtOnce("Osa6MotionBehavior", "Path_forOsa6", 350.0),
};

// Hovers on the first tick; state 2 ("Ships_unpacking") sends it along its
// path at once, state 1 makes it hover again.
constexpr ProgramSpec hoverUntilSent(const char* className, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, 170.0)}, kStateEnded, 0},
                         });
}

// Members in roster order: Tank1 to Tank6.
inline constexpr std::array<ProgramSpec, 6> kTankMotions = {
    hoverUntilSent("Tank1MotionBehavior", "Path_forTank1"), hoverUntilSent("Tank2MotionBehavior", "Path_forTank2"),
    hoverUntilSent("Tank3MotionBehavior", "Path_forTank3"), hoverUntilSent("Tank4MotionBehavior", "Path_forTank4"),
    hoverUntilSent("Tank5MotionBehavior", "Path_forTank5"), hoverUntilSent("Tank6MotionBehavior", "Path_forTank6"),
};

}  // namespace vantor01
