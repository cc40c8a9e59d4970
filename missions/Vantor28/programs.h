// The one trigger and twelve motion programs of Vantor28: the opening
// message, and one shape for the helicopters with its member table.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor28 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// The opening message, 2.0 s after the first AAA site's first tick.
inline constexpr ProgramSpec AAA501Trigger = runtime::trigger("AAA501TriggerBehavior", {sound("Skaldren4")},
                                                              {
                                                                  {1, {}, 2, 2.0f},
                                                                  {2, {playMessage("Skaldren4")}, kStateEnded, 0},
                                                              });

// A helicopter hovers for 2.0 s, flies its path for 1200.0 s and starts
// over, for as long as its character runs.
constexpr ProgramSpec helicopterPatrol(const char* className, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 2.0f},
                             {2, {trackPath(path, 1, 0, 0, 0, 1200.0)}, 1, 1200.0f},
                         });
}
// Members in roster order; six paths carry their helicopter's own name.
inline constexpr std::array<ProgramSpec, 12> kHelicopterMotions = {
    helicopterPatrol("Mi241MotionBehavior", "Mi2413"), helicopterPatrol("Mi242MotionBehavior", "Mi2424"),
    helicopterPatrol("Mi243MotionBehavior", "Mi243"),  helicopterPatrol("Mi245MotionBehavior", "Mi245"),
    helicopterPatrol("Mi81MotionBehavior", "Mi815"),   helicopterPatrol("Mi82MotionBehavior", "Mi826"),
    helicopterPatrol("Mi83MotionBehavior", "Mi837"),   helicopterPatrol("Mi84MotionBehavior", "Mi848"),
    helicopterPatrol("Mi85MotionBehavior", "Mi85"),    helicopterPatrol("Mi86MotionBehavior", "Mi86"),
    helicopterPatrol("Mi87MotionBehavior", "Mi87"),    helicopterPatrol("Mi89MotionBehavior", "Mi89"),
};

}  // namespace vantor28
