// The 21 trigger programs of Vantor15. Programs with the same table are one
// shape (a constexpr function) called once per member, so each keeps its own
// class-name string; the rest are written out one by one.
#pragma once

#include "runtime/timed_program.h"

namespace vantor15 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::setDesignation;
using runtime::sound;

// --- Sensors that hide on their first tick ------------------------------------

constexpr ProgramSpec hideOnFirstTick(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec BridgeDestSensETrigger = hideOnFirstTick("BridgeDestSensETriggerBehavior");
inline constexpr ProgramSpec BridgeDestSensE2Trigger = hideOnFirstTick("BridgeDestSensE2TriggerBehavior");
inline constexpr ProgramSpec BridgeDestSensWTrigger = hideOnFirstTick("BridgeDestSensWTriggerBehavior");
inline constexpr ProgramSpec BridgeDestSensW2Trigger = hideOnFirstTick("BridgeDestSensW2TriggerBehavior");
inline constexpr ProgramSpec Buick_sensorTrigger = hideOnFirstTick("Buick_sensorTriggerBehavior");
inline constexpr ProgramSpec Ford_sensTrigger = hideOnFirstTick("Ford_sensTriggerBehavior");
inline constexpr ProgramSpec Sa1SensorTrigger = hideOnFirstTick("Sa1SensorTriggerBehavior");
inline constexpr ProgramSpec Sa2SensorTrigger = hideOnFirstTick("Sa2SensorTriggerBehavior");
inline constexpr ProgramSpec Sa3SensorTrigger = hideOnFirstTick("Sa3SensorTriggerBehavior");

// --- Radio messages and the bridge spans ---------------------------------------

// "Grodde4" on Austin_1's second tick.
inline constexpr ProgramSpec Austin_1Trigger = runtime::trigger("Austin_1TriggerBehavior", {sound("Grodde4")},
                                                                {
                                                                    {1, {}, 2, 0},
                                                                    {2, {playMessage("Grodde4")}, kStateEnded, 0},
                                                                });

// Hidden at once; state 2 (the second span down) plays "General_38" 1 s later.
inline constexpr ProgramSpec BridgeSensTrigger = runtime::trigger("BridgeSensTriggerBehavior", {sound("General_38")},
                                                                  {
                                                                      {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                                      {2, {}, 3, 1.0f},
                                                                      {3, {playMessage("General_38")}, kStateEnded, 0},
                                                                  });

// State 2 (the Corvette flight near) designates the span 30 s later.
inline constexpr ProgramSpec Bridge_p_velmar_eTrigger = runtime::trigger("Bridge_p_velmar_eTriggerBehavior", {},
                                                                         {
                                                                             {1, {}, kStateEnded, 0},
                                                                             {2, {}, 3, 30.0f},
                                                                             {3, {setDesignation(1)}, kStateEnded, 0},
                                                                         });

// The west span calls the designation in by radio first.
inline constexpr ProgramSpec Bridge_p_velmar_wTrigger =
    runtime::trigger("Bridge_p_velmar_wTriggerBehavior", {sound("Grodde16"), sound("Grodde17")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {}, 3, 30.0f},
                         {3, {playMessage("Grodde16")}, 4, 4.0f},
                         {4, {playMessage("Grodde17")}, 5, 0},
                         {5, {setDesignation(1)}, kStateEnded, 0},
                     });

// --- Fires: hidden, sensor kept off, blown up by state 3 -----------------------

constexpr ProgramSpec fire(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, 2, 2.0f},
                              {2, {act(ProgramOp::SensorOff)}, 2, 40.0f},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec Fire01Trigger = fire("Fire01TriggerBehavior");
inline constexpr ProgramSpec Fire02Trigger = fire("Fire02TriggerBehavior");
inline constexpr ProgramSpec Fire03Trigger = fire("Fire03TriggerBehavior");
inline constexpr ProgramSpec Fire04Trigger = fire("Fire04TriggerBehavior");

// --- SA-2 launchers: the site's own behaviour runs it; state 2 stops its combat

constexpr ProgramSpec launcherSwitch(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec Sa_2launcher_011Trigger = launcherSwitch("Sa_2launcher_011TriggerBehavior");
inline constexpr ProgramSpec Sa_2launcher_021Trigger = launcherSwitch("Sa_2launcher_021TriggerBehavior");
inline constexpr ProgramSpec Sa_2launcher_031Trigger = launcherSwitch("Sa_2launcher_031TriggerBehavior");

// --- SamSensor: hidden; state 3 (both counted radars down) plays two calls ------

// State 2 has a row that only ends the program; no event sends it.
inline constexpr ProgramSpec SamSensorTrigger =
    runtime::trigger("SamSensorTriggerBehavior", {sound("Grodde18"), sound("Grodde21")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {}, kStateEnded, 0},
                         {3, {}, 4, 3.0f},
                         {4, {playMessage("Grodde18")}, 5, 3.0f},
                         {5, {playMessage("Grodde21")}, kStateEnded, 0},
                     });

}  // namespace vantor15
