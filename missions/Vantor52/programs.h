// The 11 trigger and 4 motion programs of Vantor52. Programs that differ only
// in their names (or the helicopters' hover time) share one shape.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor52 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::setDesignation;
using runtime::sound;
using runtime::trackPath;
using runtime::yawToTarget;

// The helicopters stay hidden for 420.0 s; event 9's trigger 2 shows them at
// once ("Chop1" calls "Pomerak8" 5.0 s later).
inline constexpr ProgramSpec Chop1Trigger = runtime::trigger("Chop1TriggerBehavior", {sound("Pomerak8")},
                                                             {
                                                                 {1, {act(ProgramOp::VisibleOff)}, 2, 420.0f},
                                                                 {2, {act(ProgramOp::VisibleOn)}, 3, 5.0f},
                                                                 {3, {playMessage("Pomerak8")}, kStateEnded, 0},
                                                             });

inline constexpr ProgramSpec Chop2Trigger = runtime::trigger("Chop2TriggerBehavior", {},
                                                             {
                                                                 {1, {act(ProgramOp::VisibleOff)}, 2, 420.0f},
                                                                 {2, {act(ProgramOp::VisibleOn)}, kStateEnded, 0},
                                                             });

// Hover for `hover` seconds, then "ChopPath" twice, 800.0 s apart; event 9's
// motion 1 starts it again from the hover.
constexpr ProgramSpec chopFlight(const char* className, float hover) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, hover},
                             {2, {trackPath("ChopPath", 1, 0.0f, 0.0f, 0, 800.0)}, 3, 800.0f},
                             {3, {trackPath("ChopPath", 0, 0.0f, 0.0f, 0, 800.0)}, kStateEnded, 0},
                         });
}
// Members in roster order: "Chop1", then "Chop2".
inline constexpr std::array<ProgramSpec, 2> kChopMotions = {
    chopFlight("Chop1MotionBehavior", 20.0f),
    chopFlight("Chop2MotionBehavior", 30.0f),
};

// Hidden for the first 100.0 s.
constexpr ProgramSpec hiddenAtFirst(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, 2, 100.0f},
                              {2, {act(ProgramOp::VisibleOn)}, kStateEnded, 0},
                          });
}
// Members in roster order: the three East_2 sites, then "RefuelTruck".
inline constexpr std::array<ProgramSpec, 4> kHiddenAtFirst = {
    hiddenAtFirst("East_2_GandishTriggerBehavior"),
    hiddenAtFirst("East_2_Gandish2TriggerBehavior"),
    hiddenAtFirst("East_2_Gandish3TriggerBehavior"),
    hiddenAtFirst("RefuelTruckTriggerBehavior"),
};

// The first launcher launches 60.0 s after its first tick.
inline constexpr ProgramSpec ScudEast_1Trigger =
    runtime::trigger("ScudEast_1TriggerBehavior", {entity("SensFirstLaunch"), sound("Pomerak3")},
                     {
                         {1, {}, 2, 60.0f},
                         {2, {launchAtTarget("SensFirstLaunch", 1)}, 3, 50.0f},
                         {3, {setDesignation(1)}, 4, 2.0f},
                         {4, {playMessage("Pomerak3")}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec ScudEast_1Motion =
    runtime::motion("ScudEast_1MotionBehavior", {entity("East_1_Gandish")},
                    {
                        {1, {yawToTarget("East_1_Gandish")}, 2, 1.0f},
                        {2, {act(ProgramOp::Hover)}, 3, 70.0f},
                        {3, {trackPath("ScudEastPath1", 1, 0.0f, 0.0f, 0, 150.0)}, kStateEnded, 0},
                    });

// The second launcher shows itself after 140.0 s and launches 315.0 s after
// its first tick.
inline constexpr ProgramSpec ScudEast_2Trigger =
    runtime::trigger("ScudEast_2TriggerBehavior", {sound("Pomerak17"), sound("Pomerak4"), entity("SensSecLaunch")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 140.0f},
                         {2, {act(ProgramOp::VisibleOn)}, 3, 5.0f},
                         {3, {playMessage("Pomerak17")}, 4, 20.0f},
                         {4, {setDesignation(1)}, 5, 2.0f},
                         {5, {playMessage("Pomerak4")}, 6, 3.0f},
                         {6, {}, 7, 145.0f},
                         {7, {launchAtTarget("SensSecLaunch", 1)}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec ScudEast_2Motion =
    runtime::motion("ScudEast_2MotionBehavior", {entity("RefuelTruck")},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 210.0f},
                        {2, {trackPath("ScudEastPath2", 1, 0.0f, 0.0f, 0, 40.0)}, 3, 40.0f},
                        {3, {yawToTarget("RefuelTruck")}, kStateEnded, 0},
                    });

inline constexpr ProgramSpec SensFirstLaunchTrigger =
    runtime::trigger("SensFirstLaunchTriggerBehavior", {sound("Pomerak1")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 1.0f},
                         {2, {}, 3, 4.0f},
                         {3, {playMessage("Pomerak1")}, kStateEnded, 0},
                     });

// Invisible from the first tick on.
constexpr ProgramSpec invisible(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}
// Members in roster order: "SensDesigEast2", then "SensSecLaunch".
inline constexpr std::array<ProgramSpec, 2> kInvisible = {
    invisible("SensDesigEast2TriggerBehavior"),
    invisible("SensSecLaunchTriggerBehavior"),
};

}  // namespace vantor52
