// The 4 trigger and 5 motion programs of Vantor16. None looks up an id. The
// five column vehicles run one motion shape with their member table, and the
// two armed launchers one trigger shape.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor16 {

using runtime::act;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::trackPath;

// Idle from the first tick; trigger 2, sent when the fifth column vehicle is
// destroyed, blows the sensor up.
inline constexpr ProgramSpec Blue_Win_SensorTrigger =
    runtime::trigger("Blue_Win_SensorTriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// The column counts as home: the sensor blows itself up 370.0 s after its
// first tick, whatever has happened to the column.
inline constexpr ProgramSpec Red_Win_SensorTrigger =
    runtime::trigger("Red_Win_SensorTriggerBehavior", {},
                     {
                         {1, {}, 2, 370.0f},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// Idle from the first tick; trigger 2, sent when the site's radar is
// destroyed, switches the launcher's combat off.
constexpr ProgramSpec launcherOff(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
// Members in roster order: the SA-3 launcher, then the SA-6 launcher.
inline constexpr std::array<ProgramSpec, 2> kLauncherTriggers = {
    launcherOff("Red_SA3_Launcher1TriggerBehavior"),
    launcherOff("Red_SA6_Launcher1TriggerBehavior"),
};

// A column vehicle hovers, waits `hover` seconds, drives to its start point,
// after `start` seconds takes the shared path for 300.0 s and then its end
// point.
constexpr ProgramSpec columnVehicle(const char* className, const char* startPath, const char* endPath, float hover,
                                    float start, float end) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, hover},
                             {2, {trackPath(startPath, 1, 0, 0, 0, start)}, 3, start},
                             {3, {trackPath("Convoy Path", 1, 0, 0, 0, 300.0)}, 4, 300.0f},
                             {4, {trackPath(endPath, 1, 0, 0, 0, end)}, kStateEnded, 0},
                         });
}
// Members in roster order: Convoy1 to Convoy5, leaving one after another.
inline constexpr std::array<ProgramSpec, 5> kColumnMotions = {
    columnVehicle("Convoy1MotionBehavior", "Start_1", "End_1", 1.0f, 8.0f, 10.0f),
    columnVehicle("Convoy2MotionBehavior", "Start_2", "End_2", 6.0f, 12.0f, 20.0f),
    columnVehicle("Convoy3MotionBehavior", "Start_3", "End_3", 12.0f, 16.0f, 20.0f),
    columnVehicle("Convoy4MotionBehavior", "Start_4", "End_4", 18.0f, 20.0f, 20.0f),
    columnVehicle("Convoy5MotionBehavior", "Start_5", "End_5", 24.0f, 24.0f, 20.0f),
};

}  // namespace vantor16
