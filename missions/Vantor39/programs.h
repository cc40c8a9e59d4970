// The 3 trigger and 5 motion programs of Vantor39. None looks up an id. The
// launchers' designation is one trigger shape, and the four movers that wait
// before taking the path one motion shape with their waits.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor39 {

using runtime::act;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::setDesignation;
using runtime::trackPath;

// Idle from the first tick; trigger 2, sent as the launcher passes the
// marker, designates it for 200.0 s.
constexpr ProgramSpec designation(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {setDesignation(1)}, 3, 200.0f},
                              {3, {setDesignation(0)}, kStateEnded, 0},
                          });
}
// Members in roster order: SS21_1 to SS21_3.
inline constexpr std::array<ProgramSpec, 3> kLauncherTriggers = {
    designation("SS21_1TriggerBehavior"),
    designation("SS21_2TriggerBehavior"),
    designation("SS21_3TriggerBehavior"),
};

// The first launcher holds position until motion 2 sends it along the path at once.
inline constexpr ProgramSpec SS21_1Motion =
    runtime::motion("SS21_1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {trackPath("SS21_Path", 1, 0, 0, 0, 1000.0)}, kStateEnded, 0},
                    });

// The others hold position; motion 2 makes them hover again and take the
// path `wait` seconds later, so the column leaves one after another.
constexpr ProgramSpec waitingMover(const char* className, float wait) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {act(ProgramOp::Hover)}, 3, wait},
                             {3, {trackPath("SS21_Path", 1, 0, 0, 0, 1000.0)}, kStateEnded, 0},
                         });
}
inline constexpr std::array<ProgramSpec, 4> kWaitingMotions = {
    waitingMover("SS21_2MotionBehavior", 80.0f),
    waitingMover("SS21_3MotionBehavior", 120.0f),
    waitingMover("Gandish_4MotionBehavior", 150.0f),
    waitingMover("Gandish_5MotionBehavior", 170.0f),
};

}  // namespace vantor39
