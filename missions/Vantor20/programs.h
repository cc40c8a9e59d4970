// The six trigger programs of Vantor20; the module has no motion program.
// Every state ends its program; the states marked "set" are reached only
// through kEventSetStates records.
#pragma once

#include "runtime/timed_program.h"

namespace vantor20 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// A SAM site beside its site behaviour: nothing at first; state 2 (set, when
// the target it guards is destroyed) takes it out of combat.
constexpr ProgramSpec standDownTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec A_Launch_1Trigger = standDownTrigger("A_Launch_1TriggerBehavior");
inline constexpr ProgramSpec B_Launch_4Trigger = standDownTrigger("B_Launch_4TriggerBehavior");
inline constexpr ProgramSpec SAM_2Trigger = standDownTrigger("SAM_2TriggerBehavior");

// The runway target hides itself at its first tick.
inline constexpr ProgramSpec Dodge_TargetTrigger =
    runtime::trigger("Dodge_TargetTriggerBehavior", {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});

// The runway's explosion object hides itself; state 2 (set, "RunwayDown")
// blows it up.
inline constexpr ProgramSpec RunwayEXPTrigger = runtime::trigger("RunwayEXPTriggerBehavior", {},
                                                                 {
                                                                     {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                                     {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                                 });

// The opening radio message; states 2 and 3 are sent by no event.
inline constexpr ProgramSpec sensorMassegeTrigger =
    runtime::trigger("sensorMassegeTriggerBehavior", {sound("Use1")},
                     {
                         {1, {playMessage("Use1")}, kStateEnded, 0},
                         {2, {}, kStateEnded, 0},
                         {3, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                     });

}  // namespace vantor20
