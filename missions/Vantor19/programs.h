// The 15 programs of Vantor19 on seven bodies: the three helicopters, Sen1's
// and Sen2's messages, the sensors that only hide and those that hide and can
// be blown up. The states marked "set" are reached only through the events'
// kEventSetStates records.
#pragma once

#include "runtime/timed_program.h"

namespace vantor19 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// Hover, then "HeliPath" after 400 s and its own path 600 s after that.
inline constexpr ProgramSpec Heli1Motion =
    runtime::motion("Heli1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 400.0f},
                        {2, {trackPath("HeliPath", 1, 0.0f, 0.0f, 0, 600.0)}, 3, 600.0f},
                        {3, {trackPath("H1P", 1, 0.0f, 0.0f, 0, 10.0)}, kStateEnded, 0},
                    });

// As Heli1, but hovering once more after 400 s and taking "HeliPath" `lag`
// seconds later, so that the three do not leave together.
constexpr ProgramSpec followingHeli(const char* className, float lag, const char* ownPath) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 400.0f},
                             {2, {act(ProgramOp::Hover)}, 3, lag},
                             {3, {trackPath("HeliPath", 1, 0.0f, 0.0f, 0, 600.0)}, 4, 600.0f},
                             {4, {trackPath(ownPath, 1, 0.0f, 0.0f, 0, 10.0)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec Heli2Motion = followingHeli("Heli2MotionBehavior", 2.0f, "H2P");
inline constexpr ProgramSpec Heli3Motion = followingHeli("Heli3MotionBehavior", 4.0f, "H3P");

// Hidden at once; states 3 and 4 (set) play a message, state 2 blows it up.
inline constexpr ProgramSpec Sen1Trigger =
    runtime::trigger("Sen1TriggerBehavior", {sound("Supply1"), sound("General_36")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                         {3, {playMessage("Supply1")}, kStateEnded, 0},
                         {4, {playMessage("General_36")}, kStateEnded, 0},
                     });

// One message 10 s after the first tick.
inline constexpr ProgramSpec Sen2Trigger = runtime::trigger("Sen2TriggerBehavior", {sound("Supply5")},
                                                            {
                                                                {1, {}, 2, 10.0f},
                                                                {2, {playMessage("Supply5")}, kStateEnded, 0},
                                                            });

// A sensor hidden at its first tick; nothing after.
constexpr ProgramSpec hiddenSensor(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Sen3Trigger = hiddenSensor("Sen3TriggerBehavior");
inline constexpr ProgramSpec Sen6Trigger = hiddenSensor("Sen6TriggerBehavior");
inline constexpr ProgramSpec Austin_MidRunway_SensTrigger = hiddenSensor("Austin_MidRunway_SensTriggerBehavior");
inline constexpr ProgramSpec Buick_MidRunway_SensTrigger = hiddenSensor("Buick_MidRunway_SensTriggerBehavior");

// A hidden sensor that state 2 (set) blows up.
constexpr ProgramSpec explodingSensor(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Sen52Trigger = explodingSensor("Sen52TriggerBehavior");
inline constexpr ProgramSpec Sen53Trigger = explodingSensor("Sen53TriggerBehavior");
inline constexpr ProgramSpec Sen54Trigger = explodingSensor("Sen54TriggerBehavior");
inline constexpr ProgramSpec Sen4Trigger = explodingSensor("Sen4TriggerBehavior");
inline constexpr ProgramSpec SEnXTrigger = explodingSensor("SEnXTriggerBehavior");
inline constexpr ProgramSpec Sen9Trigger = explodingSensor("Sen9TriggerBehavior");

}  // namespace vantor19
