// The five trigger programs of Vantor64. Programs with the same table are one
// shape (a constexpr function) called once per member, so each keeps its own
// class-name string.
#pragma once

#include "runtime/timed_program.h"

namespace vantor64 {

using runtime::act;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;

// Fire1 and Fire2: the sensor goes off once, the wait after the first tick.
constexpr ProgramSpec sensorOffAfter(const char* className, float wait) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, wait},
                              {2, {act(ProgramOp::SensorOff)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec Fire1Trigger = sensorOffAfter("Fire1TriggerBehavior", 20.0f);
inline constexpr ProgramSpec Fire2Trigger = sensorOffAfter("Fire2TriggerBehavior", 30.0f);

// Ends on its first tick; only a record from outside the module brings state 2.
inline constexpr ProgramSpec Fire3Trigger = runtime::trigger("Fire3TriggerBehavior", {},
                                                             {
                                                                 {1, {}, kStateEnded, 0},
                                                                 {2, {act(ProgramOp::SensorOff)}, kStateEnded, 0},
                                                             });

// The long-range sites: state 2 (the group's SAM down) stops combat. The
// site's own SAM20milesBehavior keeps running.
constexpr ProgramSpec stopCombatOnStateTwo(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec SAM_1_2Trigger = stopCombatOnStateTwo("SAM_1_2TriggerBehavior");
inline constexpr ProgramSpec SAM_2_3Trigger = stopCombatOnStateTwo("SAM_2_3TriggerBehavior");

}  // namespace vantor64
