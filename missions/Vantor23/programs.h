// The ten trigger programs of Vantor23 on five bodies. The states marked
// "set" are reached only through the events' kEventSetStates records.
#pragma once

#include "runtime/timed_program.h"

namespace vantor23 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// An AAA object: its sensor goes off 20 s after the first tick and again
// every minute; state 3 (set, when its AAA site is destroyed) blows it up.
constexpr ProgramSpec aaaObjectTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, 20},
                              {2, {act(ProgramOp::SensorOff)}, 2, 60},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec AAA6Trigger = aaaObjectTrigger("AAA6TriggerBehavior");
inline constexpr ProgramSpec AAA7Trigger = aaaObjectTrigger("AAA7TriggerBehavior");
inline constexpr ProgramSpec AAA8Trigger = aaaObjectTrigger("AAA8TriggerBehavior");

// The timed messages; state 7 (set, when the runway is hit) cuts them short
// with the closing one.
inline constexpr ProgramSpec PlaySoundTrigger =
    runtime::trigger("PlaySoundTriggerBehavior",
                     {sound("Venmore1"), sound("Venmore4"), sound("Venmore7"), sound("Venmore8"), sound("Venmore9"),
                      sound("General_47")},
                     {
                         {1, {}, 2, 5},
                         {2, {playMessage("Venmore1")}, 3, 30},
                         {3, {playMessage("Venmore4")}, 4, 70},
                         {4, {playMessage("Venmore7")}, 5, 65},
                         {5, {playMessage("Venmore8")}, 6, 50},
                         {6, {playMessage("Venmore9")}, kStateEnded, 0},
                         {7, {}, 8, 2},
                         {8, {playMessage("General_47")}, kStateEnded, 0},
                     });

// The runway object ends at once; state 2 (set) blows it up.
inline constexpr ProgramSpec RunwayDumTrigger =
    runtime::trigger("RunwayDumTriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// A launcher ends at once; state 2 (set, when its site's radar is
// destroyed) takes it out of combat.
constexpr ProgramSpec launcherTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Sa_1Launcher1Trigger = launcherTrigger("Sa_1Launcher1TriggerBehavior");
inline constexpr ProgramSpec Sa_2Launcher1Trigger = launcherTrigger("Sa_2Launcher1TriggerBehavior");

// A hidden marker makes itself invisible on its first tick.
constexpr ProgramSpec hiddenObjectTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Sensor1Trigger = hiddenObjectTrigger("Sensor1TriggerBehavior");
inline constexpr ProgramSpec Sensor2Trigger = hiddenObjectTrigger("Sensor2TriggerBehavior");
inline constexpr ProgramSpec SensorTowerTrigger = hiddenObjectTrigger("SensorTowerTriggerBehavior");

}  // namespace vantor23
