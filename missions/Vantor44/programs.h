// The four trigger programs of Vantor44: the radio messages, and the three
// SA-2 first launchers. The states marked "set" are reached only through the
// events' kEventSetStates records.
#pragma once

#include "runtime/timed_program.h"

namespace vantor44 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// The messages from the start; state 3 (set, at the first encounter) cuts
// them short with "General_24" ten seconds later.
inline constexpr ProgramSpec PlaySoundTrigger =
    runtime::trigger("PlaySoundTriggerBehavior",
                     {sound("Cordane1"), sound("General_24"), sound("Cordane5"), sound("Cordane7"), sound("Cordane6"),
                      sound("Cordane8")},
                     {
                         {1, {}, 2, 5},
                         {2, {playMessage("Cordane1")}, 5, 35},
                         {3, {}, 4, 10},
                         {4, {playMessage("General_24")}, kStateEnded, 0},
                         {5, {playMessage("Cordane5")}, 6, 30},
                         {6, {playMessage("Cordane7")}, 7, 20},
                         {7, {playMessage("Cordane6")}, 8, 50},
                         {8, {playMessage("Cordane8")}, kStateEnded, 0},
                     });

// A first launcher ends at once; state 2 (set, when its site's radar is
// destroyed) takes it out of combat. Its site behaviour runs on regardless.
constexpr ProgramSpec launcherTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Sa2_1Launcher1Trigger = launcherTrigger("Sa2_1Launcher1TriggerBehavior");
inline constexpr ProgramSpec Sa2_2Launcher1Trigger = launcherTrigger("Sa2_2Launcher1TriggerBehavior");
inline constexpr ProgramSpec Sa2_3Launcher1Trigger = launcherTrigger("Sa2_3Launcher1TriggerBehavior");

}  // namespace vantor44
