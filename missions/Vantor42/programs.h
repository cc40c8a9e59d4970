// The eleven trigger and fourteen motion programs of Vantor42. The sensors,
// the helicopters and the trucks each share one body; only their timers and
// paths differ. States that only a record enters: "AutuAudioPlay" 5,
// "SensorTurn1"/"SensorTurn2" 3, the trucks 2.
#pragma once

#include "runtime/timed_program.h"

namespace vantor42 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// The opening messages 1, 2, 3, 7, 4; state 5 (the fighters' first contact)
// cuts them off and plays "General_36" 6 s later. The look-ups keep the
// mission's order, not the order the messages play in.
inline constexpr ProgramSpec AutuAudioPlayTrigger =
    runtime::trigger("AutuAudioPlayTriggerBehavior",
                     {sound("Canmoth1"), sound("Canmoth7"), sound("Canmoth6"), sound("General_36"), sound("Canmoth12")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 2},
                         {2, {playMessage("Canmoth1")}, 3, 10},
                         {3, {playMessage("Canmoth7")}, 7, 4},
                         {7, {playMessage("Canmoth12")}, 4, 10},
                         {4, {playMessage("Canmoth6")}, kStateEnded, 0},
                         {5, {}, 6, 6},
                         {6, {playMessage("General_36")}, kStateEnded, 0},
                     });

// The land sensors and "SensorTransport": hidden on their first tick.
constexpr ProgramSpec sensorTrigger(const char* className) {
  return runtime::trigger(className, {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});
}
inline constexpr ProgramSpec LandSensor1Trigger = sensorTrigger("LandSensor1TriggerBehavior");
inline constexpr ProgramSpec LandSensor2Trigger = sensorTrigger("LandSensor2TriggerBehavior");
inline constexpr ProgramSpec LandSensor3Trigger = sensorTrigger("LandSensor3TriggerBehavior");
inline constexpr ProgramSpec LandSensor4Trigger = sensorTrigger("LandSensor4TriggerBehavior");
inline constexpr ProgramSpec LandSensor5Trigger = sensorTrigger("LandSensor5TriggerBehavior");
inline constexpr ProgramSpec LandSensor6Trigger = sensorTrigger("LandSensor6TriggerBehavior");
inline constexpr ProgramSpec SensorTransportTrigger = sensorTrigger("SensorTransportTriggerBehavior");

// The turn sensors: hidden `wait` seconds after their first tick; the first
// two blow up on state 3, the third has no state 3.
constexpr ProgramSpec turnSensorTrigger(const char* className, float wait, bool explodes) {
  ProgramSpec table = runtime::trigger(className, {},
                                       {
                                           {1, {}, 2, wait},
                                           {2, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                       });
  if (explodes) table.states.push({3, {act(ProgramOp::Explode)}, kStateEnded, 0});
  return table;
}
inline constexpr ProgramSpec SensorTurn1Trigger = turnSensorTrigger("SensorTurn1TriggerBehavior", 10, true);
inline constexpr ProgramSpec SensorTurn2Trigger = turnSensorTrigger("SensorTurn2TriggerBehavior", 5, true);
inline constexpr ProgramSpec SensorTurn3Trigger = turnSensorTrigger("SensorTurn3TriggerBehavior", 5, false);

// The helicopters hover `hover` seconds, then take their path.
constexpr double kHelicopterPathValue = 730.0;
constexpr ProgramSpec helicopterMotion(const char* className, float hover, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, hover},
                             {2, {trackPath(path, 1, 0, 0, 0, kHelicopterPathValue)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec Mi24_1Motion = helicopterMotion("Mi24_1MotionBehavior", 3, "Varnesk_2");
inline constexpr ProgramSpec Mi24_2Motion = helicopterMotion("Mi24_2MotionBehavior", 8, "Varnesk_2_2");
inline constexpr ProgramSpec Mi24_3Motion = helicopterMotion("Mi24_3MotionBehavior", 13, "Varnesk_2_3");
inline constexpr ProgramSpec Mi24_4Motion = helicopterMotion("Mi24_4MotionBehavior", 18, "Varnesk_2_4");
inline constexpr ProgramSpec Mi24_5Motion = helicopterMotion("Mi24_5MotionBehavior", 23, "Varnesk_2_5");
inline constexpr ProgramSpec Mi24_6Motion = helicopterMotion("Mi24_6MotionBehavior", 28, "Varnesk_2_6");

// The trucks hover from their first tick until state 2 (the first landing),
// then hover again and take their path `hover` seconds later.
constexpr ProgramSpec truckMotion(const char* className, float hover, const char* path, double value) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {act(ProgramOp::Hover)}, 3, hover},
                             {3, {trackPath(path, 1, 0, 0, 0, value)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec Truck1Motion = truckMotion("Truck1MotionBehavior", 10, "Varnesk_5_1", 700.0);
inline constexpr ProgramSpec Truck2Motion = truckMotion("Truck2MotionBehavior", 20, "Varnesk_5_2", 700.0);
inline constexpr ProgramSpec Truck3Motion = truckMotion("Truck3MotionBehavior", 30, "Varnesk_5_3", 700.0);
inline constexpr ProgramSpec Truck4Motion = truckMotion("Truck4MotionBehavior", 40, "Varnesk_5_4", 700.0);
inline constexpr ProgramSpec Truck5Motion = truckMotion("Truck5MotionBehavior", 50, "Varnesk_5_5", 700.0);
inline constexpr ProgramSpec Truck6Motion = truckMotion("Truck6MotionBehavior", 60, "Varnesk_5_6", 720.0);
inline constexpr ProgramSpec Truck7Motion = truckMotion("Truck7MotionBehavior", 70, "Varnesk_5_7", 720.0);
inline constexpr ProgramSpec Truck8Motion = truckMotion("Truck8MotionBehavior", 80, "Varnesk_5_8", 720.0);

}  // namespace vantor42
