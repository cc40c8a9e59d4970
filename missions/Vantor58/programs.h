// The three trigger programs of Vantor58.
#pragma once

#include "runtime/timed_program.h"

namespace vantor58 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// A radio message that state 2 plays after the wait; state 1 ends the
// program on the first tick.
constexpr ProgramSpec messageOnStateTwo(const char* className, const char* message, float wait) {
  return runtime::trigger(className, {sound(message)},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {}, 3, wait},
                              {3, {playMessage(message)}, kStateEnded, 0},
                          });
}

// Nothing in the module sets its state 2.
inline constexpr ProgramSpec Bun_Antenna1Trigger = messageOnStateTwo("Bun_Antenna1TriggerBehavior", "Tessaly15", 5.0f);
// State 2 comes with the destruction of "Palace_Dom1".
inline constexpr ProgramSpec Bunker_Nth_TargetTrigger =
    messageOnStateTwo("Bunker_Nth_TargetTriggerBehavior", "Tessaly16", 10.0f);

// The launcher is silent for its first 35 s; state 3 (its radar down)
// silences it for good.
inline constexpr ProgramSpec NorthLauncher4Trigger =
    runtime::trigger("NorthLauncher4TriggerBehavior", {},
                     {
                         {1, {act(ProgramOp::DisableCombat)}, 2, 35.0f},
                         {2, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                         {3, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                     });

}  // namespace vantor58
