// The 11 programs of Vantor67: five helicopters, the messages, the SA-3
// launcher and the sensors that the events blow up. The states marked "set"
// are reached only through the events' kEventSetStates records.
#pragma once

#include "runtime/timed_program.h"

namespace vantor67 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// Hover at the first tick, then follow the path `wait` seconds later.
constexpr ProgramSpec helicopter(const char* className, const char* path, float wait) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, wait},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, 600.0)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec Mi8_1Motion = helicopter("Mi8_1MotionBehavior", "Mi8_15Path", 10.0f);
inline constexpr ProgramSpec Mi8_2Motion = helicopter("Mi8_2MotionBehavior", "Mi8_2Path", 10.0f);
inline constexpr ProgramSpec Mi8_3Motion = helicopter("Mi8_3MotionBehavior", "Mi8_3Path", 10.0f);
inline constexpr ProgramSpec Mi8_4Motion = helicopter("Mi8_4MotionBehavior", "Mi8_4Path", 10.0f);
inline constexpr ProgramSpec Mi8_5Motion = helicopter("Mi8_5MotionBehavior", "Mi8_15Path", 20.0f);

// The opening messages; state 6 (set, when the fighters are down) replaces
// what is left of them with "Marrowen12" 15 s later.
inline constexpr ProgramSpec PlaySoundTrigger = runtime::trigger(
    "PlaySoundTriggerBehavior",
    {sound("Marrowen01"), sound("Marrowen02"), sound("Marrowen03"), sound("Marrowen04"), sound("Marrowen12")},
    {
        {1, {}, 2, 2.0f},
        {2, {playMessage("Marrowen01")}, 3, 4.0f},
        {3, {playMessage("Marrowen02")}, 4, 9.0f},
        {4, {playMessage("Marrowen03")}, 5, 25.0f},
        {5, {playMessage("Marrowen04")}, kStateEnded, 0},
        {6, {}, 7, 15.0f},
        {7, {playMessage("Marrowen12")}, kStateEnded, 0},
    });

// Ends at once; state 2 (set, when its site's radar is destroyed) takes the
// launcher out of combat. Its site behaviour runs on regardless.
inline constexpr ProgramSpec Sa3_1Launcher2Trigger =
    runtime::trigger("Sa3_1Launcher2TriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                     });

// A stage's sensor: state 2 (set, when the stage is done) blows it up.
constexpr ProgramSpec stageSensor(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec SensorBandTrigger = stageSensor("SensorBandTriggerBehavior");
inline constexpr ProgramSpec SensorChopTrigger = stageSensor("SensorChopTriggerBehavior");
inline constexpr ProgramSpec SensorSAMTrigger = stageSensor("SensorSAMTriggerBehavior");

// Hidden at once; state 2 (set, at the tower's approach) blows it up 5 s later.
inline constexpr ProgramSpec SensorTowerTrigger =
    runtime::trigger("SensorTowerTriggerBehavior", {},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {}, 3, 5.0f},
                         {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

}  // namespace vantor67
