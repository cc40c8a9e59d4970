// The one trigger program of Vantor63; the module has no motion program.
#pragma once

#include "runtime/timed_program.h"

namespace vantor63 {

using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramSpec;
using runtime::setDesignation;
using runtime::sound;

// The first target ends on its first tick. Trigger 2, sent when the lead
// F-15 closes on it, has it designated 40.0 s later, plays "MERTH4" after a
// further 400.0 s and removes the designation 1.0 s after that: the states
// run 2, 4, 3, 5.
inline constexpr ProgramSpec Korve_Target1Trigger = runtime::trigger("Korve_Target1TriggerBehavior", {sound("MERTH4")},
                                                                     {
                                                                         {1, {}, kStateEnded, 0},
                                                                         {2, {}, 4, 40.0f},
                                                                         {3, {playMessage("MERTH4")}, 5, 1.0f},
                                                                         {4, {setDesignation(1)}, 3, 400.0f},
                                                                         {5, {setDesignation(0)}, kStateEnded, 0},
                                                                     });

}  // namespace vantor63
