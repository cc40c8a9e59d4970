// The three trigger programs of Vantor26; the module has no motion program.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor26 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// The opening radio message, 2.0 s after the first tick.
inline constexpr ProgramSpec BMP1Trigger = runtime::trigger("BMP1TriggerBehavior", {sound("Skaldren3")},
                                                            {
                                                                {1, {}, 2, 2.0f},
                                                                {2, {playMessage("Skaldren3")}, kStateEnded, 0},
                                                            });

// An armed launcher holds its site's combat off for `hold` seconds from its
// first tick; 3, sent when the site's radar is destroyed, switches it off
// for good.
constexpr ProgramSpec heldLauncher(const char* className, float hold) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::DisableCombat)}, 2, hold},
                              {2, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                              {3, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
// Members in roster order: the SA-2 launcher, then the SA-3 launcher.
inline constexpr std::array<ProgramSpec, 2> kLauncherTriggers = {
    heldLauncher("SA2Launcher1TriggerBehavior", 60.0f),
    heldLauncher("SA3Launcher1TriggerBehavior", 45.0f),
};

}  // namespace vantor26
