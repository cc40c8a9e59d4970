// The 11 trigger and 12 motion programs of Vantor35. Programs with the same
// table are one shape (a constexpr function) called once per member, so each
// keeps its own class-name string; the rest are written out one by one.
#pragma once

#include "runtime/timed_program.h"

namespace vantor35 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// --- The air-defence sites: combat off 5 s after the first tick ----------------

// State 3 (event 7) puts the site into combat, state 2 (event 8) out of it.
constexpr ProgramSpec airDefenceSite(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, 5.0f},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                              {3, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec SA8_LauncherTrigger = airDefenceSite("SA8_LauncherTriggerBehavior");
inline constexpr ProgramSpec Target1_northTrigger = airDefenceSite("Target1_northTriggerBehavior");
inline constexpr ProgramSpec Target2_SouthTrigger = airDefenceSite("Target2_SouthTriggerBehavior");

// --- The forward air controller's radio messages ---------------------------------

// Idle after the first tick until event 9 sets state 2: calls at 0, 10 and 18 s.
inline constexpr ProgramSpec SensAlphaInbound_5Trigger =
    runtime::trigger("SensAlphaInbound_5TriggerBehavior", {sound("Peldrin13"), sound("Peldrin14"), sound("Peldrin15")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {playMessage("Peldrin13")}, 3, 2.0f},
                         {3, {}, 4, 8.0f},
                         {4, {playMessage("Peldrin14")}, 5, 2.0f},
                         {5, {}, 6, 6.0f},
                         {6, {playMessage("Peldrin15")}, kStateEnded, 0},
                     });

// Idle until event 17 sets state 2: calls at 0 and 4 s.
inline constexpr ProgramSpec SensForBravo16Trigger =
    runtime::trigger("SensForBravo16TriggerBehavior", {sound("Peldrin16"), sound("Peldrin17")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {playMessage("Peldrin16")}, 3, 1.0f},
                         {3, {}, 4, 3.0f},
                         {4, {playMessage("Peldrin17")}, kStateEnded, 0},
                     });

// Idle until event 12 sets state 3: calls at 0, 10, 16 and 23 s. State 2,
// 5 s ahead of them, is set by nothing in the mission.
inline constexpr ProgramSpec SensForPeldrin22Trigger = runtime::trigger(
    "SensForPeldrin22TriggerBehavior", {sound("Peldrin10"), sound("Peldrin11"), sound("Peldrin12"), sound("Peldrin16")},
    {
        {1, {}, kStateEnded, 0},
        {2, {}, 3, 5.0f},
        {3, {playMessage("Peldrin10")}, 4, 10.0f},
        {4, {playMessage("Peldrin11")}, 5, 6.0f},
        {5, {playMessage("Peldrin12")}, 6, 7.0f},
        {6, {playMessage("Peldrin16")}, kStateEnded, 0},
    });

// Runs by itself: "Peldrin1" 10 s after the first tick, "Peldrin2" 6 s later.
inline constexpr ProgramSpec Tank_1Trigger =
    runtime::trigger("Tank_1TriggerBehavior", {sound("Peldrin1"), sound("Peldrin2")},
                     {
                         {1, {}, 2, 10.0f},
                         {2, {playMessage("Peldrin1")}, 3, 3.0f},
                         {3, {}, 4, 3.0f},
                         {4, {playMessage("Peldrin2")}, kStateEnded, 0},
                     });

// Idle until event 18 sets state 2: "Peldrin4" 35 s later.
inline constexpr ProgramSpec Tank_2Trigger = runtime::trigger("Tank_2TriggerBehavior", {sound("Peldrin4")},
                                                              {
                                                                  {1, {}, kStateEnded, 0},
                                                                  {2, {}, 3, 35.0f},
                                                                  {3, {playMessage("Peldrin4")}, kStateEnded, 0},
                                                              });

// --- The marking smoke: hidden from the first tick, blown up by event 20 --------

constexpr ProgramSpec smokeSensor(const char* className, float fuse) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                              {2, {act(ProgramOp::VisibleOff)}, 3, fuse},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec Sensor1Trigger = smokeSensor("Sensor1TriggerBehavior", 10.0f);
inline constexpr ProgramSpec Sensor2Trigger = smokeSensor("Sensor2TriggerBehavior", 25.0f);

inline constexpr ProgramSpec Smoker1Trigger = runtime::trigger("Smoker1TriggerBehavior", {},
                                                               {
                                                                   {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                                   {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                               });

// --- The six pairs of tanks ----------------------------------------------------------

// The first of a pair sets off along its path on its first tick.
constexpr ProgramSpec leadTank(const char* className, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {trackPath(path, 1, 0.0f, 0.0f, 0, 1500.0)}, kStateEnded, 0},
                         });
}

inline constexpr ProgramSpec Tank_1Motion = leadTank("Tank_1MotionBehavior", "Tank1 path");
inline constexpr ProgramSpec Tank_2Motion = leadTank("Tank_2MotionBehavior", "Tank2 path");
inline constexpr ProgramSpec Tank_3Motion = leadTank("Tank_3MotionBehavior", "Tank3 path");
inline constexpr ProgramSpec Tank_4Motion = leadTank("Tank_4MotionBehavior", "Tank4 path");
inline constexpr ProgramSpec Tank_5Motion = leadTank("Tank_5MotionBehavior", "Tank5 path");
inline constexpr ProgramSpec Tank_6Motion = leadTank("Tank_6MotionBehavior", "Tank6 path");

// The second hovers for its wait, then follows its partner's path.
constexpr ProgramSpec followingTank(const char* className, float hover, const char* path, double pathTime) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, hover},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, pathTime)}, kStateEnded, 0},
                         });
}

inline constexpr ProgramSpec Tank_1_1Motion = followingTank("Tank_1_1MotionBehavior", 30.0f, "Tank1 path", 1500.0);
inline constexpr ProgramSpec Tank_2_2Motion = followingTank("Tank_2_2MotionBehavior", 30.0f, "Tank2 path", 1500.0);
inline constexpr ProgramSpec Tank_3_3Motion = followingTank("Tank_3_3MotionBehavior", 20.0f, "Tank3 path", 1500.0);
inline constexpr ProgramSpec Tank_4_4Motion = followingTank("Tank_4_4MotionBehavior", 50.0f, "Tank4 path", 1600.0);
inline constexpr ProgramSpec Tank_5_5Motion = followingTank("Tank_5_5MotionBehavior", 60.0f, "Tank5 path", 1600.0);
inline constexpr ProgramSpec Tank_6_6Motion = followingTank("Tank_6_6MotionBehavior", 40.0f, "Tank6 path", 1700.0);

}  // namespace vantor35
