// The thirteen programs of Vantor51: ten trigger and three motion programs.
// Programs that are the same state for state are one shape and one member
// table, so each member keeps its own class-name string. The states marked
// "set" are reached only through the events' kEventSetStates records.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor51 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// The raid's target ends on its first tick; state 2 (set, event "INR") blows
// it up.
inline constexpr ProgramSpec Brisko1Trigger = runtime::trigger("Brisko1TriggerBehavior", {},
                                                               {
                                                                   {1, {}, kStateEnded, 0},
                                                                   {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                               });

// A bomb hides on its first tick and blows up one second and then its own
// wait later.
constexpr ProgramSpec bombTrigger(const char* className, float wait) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, 2, 1.0f},
                              {2, {}, 3, wait},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// Members in roster order: Bomb1 to Bomb3.
inline constexpr std::array<ProgramSpec, 3> kBombTriggers = {
    bombTrigger("Bomb1TriggerBehavior", 15.0f),
    bombTrigger("Bomb2TriggerBehavior", 16.0f),
    bombTrigger("Bomb3TriggerBehavior", 17.0f),
};

inline constexpr ProgramSpec Rio11Trigger = runtime::trigger("Rio11TriggerBehavior", {},
                                                             {
                                                                 {1, {}, 2, 5.0f},
                                                                 {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                             });

inline constexpr ProgramSpec Rio22Trigger = runtime::trigger("Rio22TriggerBehavior", {},
                                                             {
                                                                 {1, {}, 2, 0.0f},
                                                                 {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                             });

// Hovers for 180 s, then follows its path for the given time.
constexpr ProgramSpec hoverThenPath(const char* className, const char* path, double seconds) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 180.0f},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, seconds)}, kStateEnded, 0},
                         });
}

// Members in roster order: Rio7, Tank1, Tank2.
inline constexpr std::array<ProgramSpec, 3> kPathMotions = {
    hoverThenPath("Rio7MotionBehavior", "RioPath", 600.0),
    hoverThenPath("Tank1MotionBehavior", "Tpath1", 400.0),
    hoverThenPath("Tank2MotionBehavior", "Tpath2", 600.0),
};

// The marker whose destruction event "Vantor50_hit" reports hides on its
// first tick.
inline constexpr ProgramSpec Sensor1Trigger = runtime::trigger("Sensor1TriggerBehavior", {},
                                                               {
                                                                   {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                               });

// The opening messages.
inline constexpr ProgramSpec Sensor2Trigger =
    runtime::trigger("Sensor2TriggerBehavior",
                     {sound("Vantor511"), sound("Vantor512"), sound("Vantor515"), sound("Vantor517"),
                      sound("Vantor516"), sound("Vantor514"), sound("Vantor5113")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 1.0f},
                         {2, {playMessage("Vantor511")}, 3, 1.0f},
                         {3, {playMessage("Vantor512")}, 4, 2.0f},
                         {4, {playMessage("Vantor515")}, 5, 6.0f},
                         {5, {playMessage("Vantor517")}, 6, 6.0f},
                         {6, {playMessage("Vantor516")}, 7, 6.0f},
                         {7, {playMessage("Vantor514")}, 8, 6.0f},
                         {8, {playMessage("Vantor5113")}, kStateEnded, 0},
                     });

// Two messages after the opening; states 5 to 8 (set, event
// "Red_fighters_nearing_Colorado") are the second series.
inline constexpr ProgramSpec Sensor3Trigger = runtime::trigger(
    "Sensor3TriggerBehavior",
    {sound("Vantor5114"), sound("Vantor5117"), sound("Vantor518"), sound("Vantor519"), sound("General_2")},
    {
        {1, {act(ProgramOp::VisibleOff)}, 2, 0.0f},
        {2, {}, 3, 20.0f},
        {3, {playMessage("Vantor5114")}, 4, 10.0f},
        {4, {playMessage("Vantor5117")}, kStateEnded, 0},
        {5, {}, 6, 6.0f},
        {6, {playMessage("Vantor518")}, 7, 3.0f},
        {7, {playMessage("Vantor519")}, 8, 3.0f},
        {8, {playMessage("General_2")}, kStateEnded, 0},
    });

// Hides on its first tick; state 2 (set, event "Red_fighter_down", once the
// fourth bomber is down) blows it up.
inline constexpr ProgramSpec SenSPTrigger = runtime::trigger("SenSPTriggerBehavior", {},
                                                             {
                                                                 {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                                 {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                             });

}  // namespace vantor51
