// The nine trigger and four motion programs of Vantor09. The states marked
// "set" are reached only through the events' kEventSetStates records.
#pragma once

#include "runtime/timed_program.h"

namespace vantor09 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// The two opening radio messages, from the first AAA site.
inline constexpr ProgramSpec AAA50_1Trigger =
    runtime::trigger("AAA50_1TriggerBehavior", {sound("Vantor091"), sound("Vantor092")},
                     {
                         {1, {}, 2, 5},
                         {2, {playMessage("Vantor091")}, 3, 20},
                         {3, {playMessage("Vantor092")}, kStateEnded, 0},
                     });

// A helicopter ends at once; state 2 (set, when one of them reaches Dome_3)
// fires at its AAA site, and after its own wait at Dome_3.
constexpr ProgramSpec mi24Trigger(const char* className, const char* site, std::int32_t flag, float wait) {
  return runtime::trigger(className, {entity(site), entity("Dome_3")},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget(site, flag)}, 3, wait},
                              {3, {launchAtTarget("Dome_3", 1)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec MI24_1Trigger = mi24Trigger("MI24_1TriggerBehavior", "AAA50_1", 1, 30.0f);
inline constexpr ProgramSpec MI24_2Trigger = mi24Trigger("MI24_2TriggerBehavior", "AAA50_1", 0, 32.0f);
inline constexpr ProgramSpec MI24_3Trigger = mi24Trigger("MI24_3TriggerBehavior", "AAA50_2", 1, 35.0f);
inline constexpr ProgramSpec MI24_4Trigger = mi24Trigger("MI24_4TriggerBehavior", "AAA50_2", 0, 36.0f);

// A helicopter hovers for five minutes, then flies its path.
constexpr ProgramSpec mi24Motion(const char* className, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 300},
                             {2, {trackPath(path, 1, 0, 0, 0, 180.0)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec MI24_1Motion = mi24Motion("MI24_1MotionBehavior", "MI24_Path1");
inline constexpr ProgramSpec MI24_2Motion = mi24Motion("MI24_2MotionBehavior", "MI24_Path2");
inline constexpr ProgramSpec MI24_3Motion = mi24Motion("MI24_3MotionBehavior", "MI24_Path3");
inline constexpr ProgramSpec MI24_4Motion = mi24Motion("MI24_4MotionBehavior", "MI24_Path4");

// A Patriot launcher ends at once; state 2 (set, when its attacker comes
// close) fires at that attacker.
constexpr ProgramSpec patriotTrigger(const char* className, const char* attacker) {
  return runtime::trigger(className, {entity(attacker)},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget(attacker, 1)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec PatriotL3Trigger = patriotTrigger("PatriotL3TriggerBehavior", "Wave1SU-35_4");
inline constexpr ProgramSpec PatriotL4Trigger = patriotTrigger("PatriotL4TriggerBehavior", "Wave3_Mig29_2");

// Ten minutes after it hides, the success sensor plays its message and blows
// itself up; state 4 (set, when an installation is lost) switches it off.
inline constexpr ProgramSpec SenSuccessTrigger = runtime::trigger("SenSuccessTriggerBehavior", {sound("General_38")},
                                                                  {
                                                                      {1, {act(ProgramOp::VisibleOff)}, 2, 600},
                                                                      {2, {playMessage("General_38")}, 3, 0},
                                                                      {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                                      {4, {act(ProgramOp::SensorOff)}, kStateEnded, 0},
                                                                  });

// Three minutes after it hides, the take-off sensor plays its two messages;
// state 4 (set, when Buick1_F15 comes close) switches it off.
inline constexpr ProgramSpec SenTakeoffTrigger =
    runtime::trigger("SenTakeoffTriggerBehavior", {sound("Vantor094"), sound("Vantor095")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 180},
                         {2, {playMessage("Vantor094")}, 3, 5},
                         {3, {playMessage("Vantor095")}, kStateEnded, 0},
                         {4, {act(ProgramOp::SensorOff)}, kStateEnded, 0},
                     });

}  // namespace vantor09
