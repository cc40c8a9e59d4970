// The 17 trigger programs of Vantor24 on two bodies: sixteen sites that
// switch their sensors off at the first tick, and the two opening messages.
#pragma once

#include "runtime/timed_program.h"

namespace vantor24 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// A site whose sensors go off at its first tick; nothing after.
constexpr ProgramSpec sensorOffTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::SensorOff)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec AAA1Trigger = sensorOffTrigger("AAA1TriggerBehavior");
inline constexpr ProgramSpec AAA2Trigger = sensorOffTrigger("AAA2TriggerBehavior");
inline constexpr ProgramSpec AAA3Trigger = sensorOffTrigger("AAA3TriggerBehavior");
inline constexpr ProgramSpec AAA4Trigger = sensorOffTrigger("AAA4TriggerBehavior");
inline constexpr ProgramSpec AA55Trigger = sensorOffTrigger("AA55TriggerBehavior");
inline constexpr ProgramSpec AA56Trigger = sensorOffTrigger("AA56TriggerBehavior");
inline constexpr ProgramSpec AA57Trigger = sensorOffTrigger("AA57TriggerBehavior");
inline constexpr ProgramSpec AA58Trigger = sensorOffTrigger("AA58TriggerBehavior");
inline constexpr ProgramSpec ZSF1Trigger = sensorOffTrigger("ZSF1TriggerBehavior");
inline constexpr ProgramSpec ZSF2Trigger = sensorOffTrigger("ZSF2TriggerBehavior");
inline constexpr ProgramSpec ZSF3Trigger = sensorOffTrigger("ZSF3TriggerBehavior");
inline constexpr ProgramSpec ZSF4Trigger = sensorOffTrigger("ZSF4TriggerBehavior");
inline constexpr ProgramSpec ZSF5Trigger = sensorOffTrigger("ZSF5TriggerBehavior");
inline constexpr ProgramSpec ZSF6Trigger = sensorOffTrigger("ZSF6TriggerBehavior");
inline constexpr ProgramSpec ZSF7Trigger = sensorOffTrigger("ZSF7TriggerBehavior");
inline constexpr ProgramSpec ZSF8Trigger = sensorOffTrigger("ZSF8TriggerBehavior");

// Two messages, 6 s and then 2 s after the first tick's wait.
inline constexpr ProgramSpec sen1Trigger =
    runtime::trigger("sen1TriggerBehavior", {sound("Halvane1"), sound("Halvane18")},
                     {
                         {1, {}, 2, 6},
                         {2, {playMessage("Halvane1")}, 3, 0},
                         {3, {}, 4, 2},
                         {4, {playMessage("Halvane18")}, kStateEnded, 0},
                     });

}  // namespace vantor24
