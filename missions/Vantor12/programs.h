// The fifteen trigger and six motion programs of Vantor12. The states marked
// "set" are reached only through the events' kEventSetStates records.
#pragma once

#include "runtime/timed_program.h"

namespace vantor12 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;
using runtime::yawToTarget;

// The long-range site ends at once; state 2 (set, when SA10Target is
// destroyed) takes it out of combat.
inline constexpr ProgramSpec B_Launcher_4Trigger =
    runtime::trigger("B_Launcher_4TriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                     });

// A helicopter fires at its target 65 s after its first tick, while it hovers.
constexpr ProgramSpec chopperTrigger(const char* className, const char* target) {
  return runtime::trigger(className, {entity(target)},
                          {
                              {1, {}, 2, 65},
                              {2, {launchAtTarget(target, 1)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Chopper1Trigger = chopperTrigger("Chopper1TriggerBehavior", "Target1");
inline constexpr ProgramSpec Chopper2Trigger = chopperTrigger("Chopper2TriggerBehavior", "Target2");
inline constexpr ProgramSpec Chopper3Trigger = chopperTrigger("Chopper3TriggerBehavior", "Target3");
inline constexpr ProgramSpec Chopper4Trigger = chopperTrigger("Chopper4TriggerBehavior", "Target4");

// In along the first path, hover, on along the second and home along the
// common path back. The second leg's time is both the path's and the wait's.
constexpr ProgramSpec chopperMotion(const char* className, const char* firstPath, const char* secondPath,
                                    float secondLeg) {
  return runtime::motion(className, {},
                         {
                             {1, {trackPath(firstPath, 1, 0, 0, 0, 50.0)}, 2, 50},
                             {2, {act(ProgramOp::Hover)}, 3, 40},
                             {3, {trackPath(secondPath, 1, 0, 0, 0, secondLeg)}, 4, secondLeg},
                             {4, {trackPath("CopperPathBack", 1, 0, 0, 0, 1200.0)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec Chopper1Motion =
    chopperMotion("Chopper1MotionBehavior", "Copper1_Path", "Copper1_Path2", 50.0f);
inline constexpr ProgramSpec Chopper2Motion =
    chopperMotion("Chopper2MotionBehavior", "Copper2_Path", "Copper2_Path2", 52.0f);
inline constexpr ProgramSpec Chopper3Motion =
    chopperMotion("Chopper3MotionBehavior", "Copper3_Path", "Copper3_Path2", 54.0f);

// Chopper4 turns towards its target for a second before it hovers.
inline constexpr ProgramSpec Chopper4Motion =
    runtime::motion("Chopper4MotionBehavior", {entity("Target4")},
                    {
                        {1, {trackPath("Copper4_Path", 1, 0, 0, 0, 50.0)}, 2, 50},
                        {2, {yawToTarget("Target4")}, 3, 1},
                        {3, {act(ProgramOp::Hover)}, 4, 40},
                        {4, {trackPath("Copper4_Path2", 1, 0, 0, 0, 56.0)}, 5, 56},
                        {5, {trackPath("CopperPathBack", 1, 0, 0, 0, 1200.0)}, kStateEnded, 0},
                    });

// An Mi24 ends at once; state 2 (set, when its helicopter comes close) fires
// at that helicopter.
constexpr ProgramSpec mi24Trigger(const char* className, const char* target) {
  return runtime::trigger(className, {entity(target)},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget(target, 1)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Mi24_1Trigger = mi24Trigger("Mi24_1TriggerBehavior", "Chopper4");
inline constexpr ProgramSpec Mi24_2Trigger = mi24Trigger("Mi24_2TriggerBehavior", "Chopper1");

// An Mi24 starts its path on its first tick and ends.
constexpr ProgramSpec mi24Motion(const char* className, const char* path, double seconds) {
  return runtime::motion(className, {}, {{1, {trackPath(path, 1, 0, 0, 0, seconds)}, kStateEnded, 0}});
}
inline constexpr ProgramSpec Mi24_1Motion = mi24Motion("Mi24_1MotionBehavior", "Mi241_Path", 700.0);
inline constexpr ProgramSpec Mi24_2Motion = mi24Motion("Mi24_2MotionBehavior", "Mi24_2_Path", 360.0);

// The opening radio messages, from an invisible sensor.
inline constexpr ProgramSpec SeneorFirstMessTrigger =
    runtime::trigger("SeneorFirstMessTriggerBehavior",
                     {sound("Drusk1"), sound("Drusk2"), sound("Drusk3"), sound("Drusk4"), sound("Drusk5"),
                      sound("Drusk6"), sound("Drusk7")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 34},
                         {2, {playMessage("Drusk1")}, 3, 1},
                         {3, {playMessage("Drusk2")}, 4, 1},
                         {4, {playMessage("Drusk3")}, 5, 1},
                         {5, {playMessage("Drusk4")}, 6, 2},
                         {6, {playMessage("Drusk5")}, 7, 8},
                         {7, {playMessage("Drusk6")}, 8, 4},
                         {8, {playMessage("Drusk7")}, kStateEnded, 0},
                     });

// Targets and markers end at once; state 2 (set) blows them up.
constexpr ProgramSpec explodeOnOrder(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Target1Trigger = explodeOnOrder("Target1TriggerBehavior");
inline constexpr ProgramSpec Target2Trigger = explodeOnOrder("Target2TriggerBehavior");
inline constexpr ProgramSpec sensorTarget1Trigger = explodeOnOrder("sensorTarget1TriggerBehavior");
inline constexpr ProgramSpec sensorTarget2Trigger = explodeOnOrder("sensorTarget2TriggerBehavior");
inline constexpr ProgramSpec sensorTarget3Trigger = explodeOnOrder("sensorTarget3TriggerBehavior");
inline constexpr ProgramSpec sensorTarget4Trigger = explodeOnOrder("sensorTarget4TriggerBehavior");
inline constexpr ProgramSpec Target4sensorTrigger = explodeOnOrder("Target4sensorTriggerBehavior");

}  // namespace vantor12
