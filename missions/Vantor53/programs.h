// The nine trigger programs of Vantor53. Every program but the opening and
// "SensorToReach" ends at its first tick and waits for a set-states record.
#pragma once

#include "runtime/timed_program.h"

namespace vantor53 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// The narrator: state 2 plays the series "Plendis5" to "Plendis9", state 7
// "Plendis10" alone.
inline constexpr ProgramSpec AudioTimerTrigger = runtime::trigger(
    "AudioTimerTriggerBehavior",
    {sound("Plendis5"), sound("Plendis6"), sound("Plendis7"), sound("Plendis8"), sound("Plendis9"),
     sound("Plendis10")},
    {
        {1, {}, kStateEnded, 0},
        {2, {playMessage("Plendis5")}, 3, 8},
        {3, {playMessage("Plendis6")}, 4, 21},
        {4, {playMessage("Plendis7")}, 5, 10},
        {5, {playMessage("Plendis8")}, 6, 10},
        {6, {playMessage("Plendis9")}, kStateEnded, 0},
        {7, {playMessage("Plendis10")}, kStateEnded, 0},
    });

// The opening.
inline constexpr ProgramSpec dipun1Trigger =
    runtime::trigger("dipun1TriggerBehavior", {sound("Plendis1"), sound("Plendis2")},
                     {
                         {1, {playMessage("Plendis1")}, 2, 30},
                         {2, {playMessage("Plendis2")}, kStateEnded, 0},
                     });

// A site that stops fighting when state 2 is set.
constexpr ProgramSpec disablesCombat(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Roland4Trigger = disablesCombat("Roland4TriggerBehavior");
inline constexpr ProgramSpec SA3L1Trigger = disablesCombat("SA3L1TriggerBehavior");

inline constexpr ProgramSpec SensorToReachTrigger =
    runtime::trigger("SensorToReachTriggerBehavior", {},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 1},
                         {2, {act(ProgramOp::ShieldOn)}, kStateEnded, 0},
                     });

// A sensor that explodes `delay` seconds after state 2 is set, and at once on state 3.
constexpr ProgramSpec explodesLater(const char* className, float delay) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {}, 3, delay},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec SensorTofailTrigger = explodesLater("SensorTofailTriggerBehavior", 3);
inline constexpr ProgramSpec sensorwpt4Trigger = explodesLater("sensorwpt4TriggerBehavior", 10);

inline constexpr ProgramSpec sensortoEndTrigger =
    runtime::trigger("sensortoEndTriggerBehavior", {sound("Ambrel25")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {playMessage("Ambrel25")}, 3, 3},
                         {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec sensorwpt3Trigger =
    runtime::trigger("sensorwpt3TriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

}  // namespace vantor53
