// The two trigger and seven motion programs of Vantor37. The missile boats'
// trigger programs idle from their first tick until an event sets a launching
// state, which launches at once and again every 10 s. The seven moving boats
// run one motion shape, each with its own path and path time.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor37 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::trackPath;

inline constexpr float kLaunchEvery = 10.0f;

inline constexpr ProgramSpec RedBoat1Trigger = runtime::trigger(
    "RedBoat1TriggerBehavior", {entity("Austin_1"), entity("Buick_1"), entity("Austin_2"), entity("Buick_2")},
    {
        {1, {}, kStateEnded, 0},
        {2, {launchAtTarget("Austin_1", 0)}, 2, kLaunchEvery},
        {3, {launchAtTarget("Buick_1", 0)}, 3, kLaunchEvery},
        {4, {launchAtTarget("Buick_1", 0)}, 4, kLaunchEvery},
        {5, {launchAtTarget("Austin_2", 1)}, 5, kLaunchEvery},
        {6, {launchAtTarget("Buick_2", 1)}, 6, kLaunchEvery},
    });

inline constexpr ProgramSpec RedBoat2Trigger =
    runtime::trigger("RedBoat2TriggerBehavior", {entity("Austin_1"), entity("Buick_1")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {launchAtTarget("Austin_1", 0)}, 2, kLaunchEvery},
                         {3, {launchAtTarget("Austin_1", 0)}, 3, kLaunchEvery},
                         {4, {launchAtTarget("Buick_1", 0)}, 4, kLaunchEvery},
                     });

// Hovers from the first tick, takes its path 120 s later and hovers again
// when the path time is up.
constexpr ProgramSpec boatMotion(const char* className, const char* path, float pathTime) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 120.0f},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, pathTime)}, 3, pathTime},
                             {3, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}

// The same without the final hover: the program ends as the path starts.
constexpr ProgramSpec boatMotionToPath(const char* className, const char* path, float pathTime) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 120.0f},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, pathTime)}, kStateEnded, 0},
                         });
}

// Members in roster order: RedBoat1 to RedBoat7.
inline constexpr std::array<ProgramSpec, 7> kBoatMotions = {
    boatMotion("RedBoat1MotionBehavior", "Boat1", 300.0f), boatMotion("RedBoat2MotionBehavior", "Boat2", 300.0f),
    boatMotion("RedBoat3MotionBehavior", "Boat3", 300.0f), boatMotion("RedBoat4MotionBehavior", "Boat4", 300.0f),
    boatMotion("RedBoat5MotionBehavior", "Boat5", 300.0f), boatMotionToPath("RedBoat6MotionBehavior", "Boat6", 300.0f),
    boatMotion("RedBoat7MotionBehavior", "Boat7", 350.0f),
};

}  // namespace vantor37
