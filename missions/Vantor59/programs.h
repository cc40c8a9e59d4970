// The five trigger and six motion programs of Vantor59. Each ends at its
// first tick (the tanks hover) and waits for the events to set a state.
#pragma once

#include "runtime/timed_program.h"

namespace vantor59 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// The radio messages: states 2, 5 and 7 are the entries the events set.
inline constexpr ProgramSpec PlaySoundTrigger =
    runtime::trigger("PlaySoundTriggerBehavior",
                     {sound("MultiForm04"), sound("MultiForm06"), sound("MultiForm09"), sound("MultiForm14")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {}, 3, 4},
                         {3, {playMessage("MultiForm04")}, 4, 4},
                         {4, {playMessage("MultiForm06")}, kStateEnded, 0},
                         {5, {}, 6, 8},
                         {6, {playMessage("MultiForm09")}, kStateEnded, 0},
                         {7, {}, 8, 9},
                         {8, {playMessage("MultiForm14")}, kStateEnded, 0},
                     });

// A flight's sensor, blown up by state 2 when its phase is over.
constexpr ProgramSpec sensorTrigger(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec SensorAustinTrigger = sensorTrigger("SensorAustinTriggerBehavior");
inline constexpr ProgramSpec SensorBuickTrigger = sensorTrigger("SensorBuickTriggerBehavior");
inline constexpr ProgramSpec SensorCorvetteTrigger = sensorTrigger("SensorCorvetteTriggerBehavior");
inline constexpr ProgramSpec SensorDodgeTrigger = sensorTrigger("SensorDodgeTriggerBehavior");

inline constexpr double kPathTime = 1200.0;

// The first tank takes the path as soon as state 2 is set.
inline constexpr ProgramSpec Tank1Motion =
    runtime::motion("Tank1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {trackPath("TankPath", 1, 0, 0, 0, kPathTime)}, kStateEnded, 0},
                    });

// The others hover after state 2 until their turn, `wait` seconds later.
constexpr ProgramSpec laterTankMotion(const char* className, float wait) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {act(ProgramOp::Hover)}, 3, wait},
                             {3, {trackPath("TankPath", 1, 0, 0, 0, kPathTime)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec Tank2Motion = laterTankMotion("Tank2MotionBehavior", 20);
inline constexpr ProgramSpec Tank3Motion = laterTankMotion("Tank3MotionBehavior", 40);
inline constexpr ProgramSpec Tank4Motion = laterTankMotion("Tank4MotionBehavior", 60);
inline constexpr ProgramSpec Tank5Motion = laterTankMotion("Tank5MotionBehavior", 80);
inline constexpr ProgramSpec Tank6Motion = laterTankMotion("Tank6MotionBehavior", 100);

}  // namespace vantor59
