// The 11 trigger programs of Vantor14 in their seven bodies and the one motion
// program. States past 1 are entered only by the events' records (and, for
// Sen_MissionSuccess, by its own timers after such a record).
#pragma once

#include "runtime/timed_program.h"

namespace vantor14 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// --- AAA1, AAA2: a launch at their aircraft on every wait, all mission long
// ---

inline constexpr ProgramSpec AAA1Trigger =
    runtime::trigger("AAA1TriggerBehavior", {entity("A10_1")},
                     {{1, {launchAtTarget("A10_1", 0)}, 1, 7}});
inline constexpr ProgramSpec AAA2Trigger =
    runtime::trigger("AAA2TriggerBehavior", {entity("F16_1")},
                     {{1, {launchAtTarget("F16_1", 0)}, 1, 6}});

// --- Camp_ZSU_1, Camp_ZSU_2: one launch at the helicopter per state 2 -------

constexpr ProgramSpec campGun(const char *className) {
  return runtime::trigger(
      className, {entity("Olds_1")},
      {
          {1, {}, kStateEnded, 0},
          {2, {launchAtTarget("Olds_1", 0)}, kStateEnded, 0},
      });
}

inline constexpr ProgramSpec Camp_ZSU_1Trigger =
    campGun("Camp_ZSU_1TriggerBehavior");
inline constexpr ProgramSpec Camp_ZSU_2Trigger =
    campGun("Camp_ZSU_2TriggerBehavior");

// --- S1 to S4: the gun sites' markers blow themselves up on state 2 ----------

constexpr ProgramSpec marker(const char *className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec S1Trigger = marker("S1TriggerBehavior");
inline constexpr ProgramSpec S2Trigger = marker("S2TriggerBehavior");
inline constexpr ProgramSpec S3Trigger = marker("S3TriggerBehavior");
inline constexpr ProgramSpec S4Trigger = marker("S4TriggerBehavior");

// --- SA3_L1: combat on at the first tick, off by state 2 ---------------------

inline constexpr ProgramSpec SA3_L1Trigger =
    runtime::trigger("SA3_L1TriggerBehavior", {},
                     {
                         {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                         {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                     });

// --- SensorLand: invisible at once
// --------------------------------------------

inline constexpr ProgramSpec SensorLandTrigger =
    runtime::trigger("SensorLandTriggerBehavior", {},
                     {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});

// --- Sen_MissionSuccess: invisible at once; state 2 plays the closing message
// 10 s later and blows the entity up 5 s after that
// ----------------------------

inline constexpr ProgramSpec Sen_MissionSuccessTrigger =
    runtime::trigger("Sen_MissionSuccessTriggerBehavior", {sound("General_60")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {}, 3, 10},
                         {3, {playMessage("General_60")}, 4, 5},
                         {4, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// --- Olds_1: out along its path, a hover, back along the other ---------------

// Each path call passes the time its state then waits; the way back ends the
// program at once all the same.
constexpr double kOutboundSeconds = 360.0;
constexpr float kHoverSeconds = 150.0f;
constexpr double kHomewardSeconds = 1600.0;

inline constexpr ProgramSpec Olds_1Motion = runtime::motion(
    "Olds_1MotionBehavior", {},
    {
        {1,
         {trackPath("Olds_Path", 1, 0, 0, 0, kOutboundSeconds)},
         2,
         static_cast<float>(kOutboundSeconds)},
        {2, {act(ProgramOp::Hover)}, 3, kHoverSeconds},
        {3,
         {trackPath("Olds_PathBack", 1, 0, 0, 0, kHomewardSeconds)},
         kStateEnded,
         0},
    });

} // namespace vantor14
