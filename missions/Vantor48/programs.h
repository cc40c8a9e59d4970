// The seven trigger and fourteen motion programs of Vantor48. The twelve
// helicopters share one body, as do the four units that blow up on state 2
// and the two sensors that blow up 10 s after state 2. States that only a
// record enters: "Sen_1" 5, "Cruise", "HQ1", "C2", "HQ2" 2, "SenC1" and
// "SenCC2" 2 and 3.
#pragma once

#include "runtime/timed_program.h"

namespace vantor48 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// The helicopters hover `hover` seconds, then fly their direction's path.
constexpr ProgramSpec helicopterMotion(const char* className, float hover, const char* path, double value) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, hover},
                             {2, {trackPath(path, 1, 0, 0, 0, value)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec MI24_1Motion = helicopterMotion("MI24_1MotionBehavior", 180, "NorthPath", 380.0);
inline constexpr ProgramSpec MI24_2Motion = helicopterMotion("MI24_2MotionBehavior", 180, "EastPath", 400.0);
inline constexpr ProgramSpec MI24_3Motion = helicopterMotion("MI24_3MotionBehavior", 180, "SouthPath", 440.0);
inline constexpr ProgramSpec MI24_4Motion = helicopterMotion("MI24_4MotionBehavior", 184, "NorthP2", 380.0);
inline constexpr ProgramSpec MI24_5Motion = helicopterMotion("MI24_5MotionBehavior", 184, "EastP2", 400.0);
inline constexpr ProgramSpec MI24_6Motion = helicopterMotion("MI24_6MotionBehavior", 184, "SouthP2", 440.0);
inline constexpr ProgramSpec MI8_1Motion = helicopterMotion("MI8_1MotionBehavior", 182, "NorthPath", 380.0);
inline constexpr ProgramSpec MI8_2Motion = helicopterMotion("MI8_2MotionBehavior", 182, "EastPath", 400.0);
inline constexpr ProgramSpec MI8_3Motion = helicopterMotion("MI8_3MotionBehavior", 182, "SouthPath", 440.0);
inline constexpr ProgramSpec MI8_4Motion = helicopterMotion("MI8_4MotionBehavior", 186, "NorthP2", 380.0);
inline constexpr ProgramSpec MI8_5Motion = helicopterMotion("MI8_5MotionBehavior", 186, "EastP2", 400.0);
inline constexpr ProgramSpec MI8_6Motion = helicopterMotion("MI8_6MotionBehavior", 186, "SouthP2", 440.0);

// "Cruise" and "C2" take their paths on their first tick.
inline constexpr ProgramSpec CruiseMotion =
    runtime::motion("CruiseMotionBehavior", {}, {{1, {trackPath("CPath", 1, 0, 0, 0, 700.0)}, kStateEnded, 0}});
inline constexpr ProgramSpec C2Motion =
    runtime::motion("C2MotionBehavior", {}, {{1, {trackPath("C2Path", 1, 0, 0, 0, 700.0)}, kStateEnded, 0}});

// Hidden at once; two messages 105 and 115 s on; blown up on state 5.
inline constexpr ProgramSpec Sen_1Trigger =
    runtime::trigger("Sen_1TriggerBehavior", {sound("Kestrow8"), sound("Kestrow1")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 5},
                         {2, {}, 3, 100},
                         {3, {playMessage("Kestrow8")}, 4, 10},
                         {4, {playMessage("Kestrow1")}, kStateEnded, 0},
                         {5, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// "Cruise", "HQ1", "C2", "HQ2": nothing until state 2 blows them up.
constexpr ProgramSpec arrivalTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec CruiseTrigger = arrivalTrigger("CruiseTriggerBehavior");
inline constexpr ProgramSpec HQ1Trigger = arrivalTrigger("HQ1TriggerBehavior");
inline constexpr ProgramSpec C2Trigger = arrivalTrigger("C2TriggerBehavior");
inline constexpr ProgramSpec HQ2Trigger = arrivalTrigger("HQ2TriggerBehavior");

// "SenC1", "SenCC2": hidden at once; blown up 10 s after state 2, at once on state 3.
constexpr ProgramSpec delayedBlastTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                              {2, {}, 3, 10},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec SenC1Trigger = delayedBlastTrigger("SenC1TriggerBehavior");
inline constexpr ProgramSpec SenCC2Trigger = delayedBlastTrigger("SenCC2TriggerBehavior");

}  // namespace vantor48
