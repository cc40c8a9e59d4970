// The one trigger and five motion programs of Vantor71. The five tanks run
// one shape and are one member table, each with its own path and drive time.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor71 {

using runtime::act;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::trackPath;

// Ends on the first tick; state 2 (sent when a bridge it stands for falls)
// blows the sensor up at once, and its destruction stops the tanks.
inline constexpr ProgramSpec BridgeSensorTrigger = runtime::trigger("BridgeSensorTriggerBehavior", {},
                                                                    {
                                                                        {1, {}, kStateEnded, 0},
                                                                        {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                                    });

// Hovers from the first tick, drives its path 350 s later and hovers again
// when the drive time is up. State 1 starts it over; state 3 stops it.
constexpr ProgramSpec hoverThenDrive(const char* className, const char* path, float drive) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 350.0f},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, drive)}, 3, drive},
                             {3, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}

// Members in roster order: Tank1 to Tank5.
inline constexpr std::array<ProgramSpec, 5> kTankMotions = {
    hoverThenDrive("Tank1MotionBehavior", "PathForTank1", 420.0f),
    hoverThenDrive("Tank2MotionBehavior", "PathForTank2", 425.0f),
    hoverThenDrive("Tank3MotionBehavior", "PathForTank3", 427.0f),
    hoverThenDrive("Tank4MotionBehavior", "PathForTank4", 430.0f),
    hoverThenDrive("Tank5MotionBehavior", "PathForTank5", 435.0f),
};

}  // namespace vantor71
