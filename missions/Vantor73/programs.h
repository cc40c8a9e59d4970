// The 31 trigger and 11 motion programs of Vantor73: the sites and guns that
// fire on their own timers, the demolitions, the paths, the smoke and the
// radio messages. Most chains past state 1 wait for an event's record.
#pragma once

#include "runtime/timed_program.h"

namespace vantor73 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// Fire

// State 2 ("AAA_shoot") fires at the rescue helicopter every 10 s.
inline constexpr ProgramSpec AAA1Trigger =
    runtime::trigger("AAA1TriggerBehavior", {entity("Jolly1")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {launchAtTarget("Jolly1", 1)}, 2, 10},
                     });

// State 2 ("Jolly_reached_Pilot") fires at the rescue helicopter every 5 s.
inline constexpr ProgramSpec AAA2Trigger =
    runtime::trigger("AAA2TriggerBehavior", {entity("Jolly1")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {launchAtTarget("Jolly1", 0)}, 2, 5},
                     });

// Fire at the target from the first tick, then every 10 s.
constexpr ProgramSpec everyTenSeconds(const char *className,
                                      const char *target) {
  return runtime::trigger(className, {entity(target)},
                          {{1, {launchAtTarget(target, 0)}, 1, 10}});
}
inline constexpr ProgramSpec AAA3Trigger =
    everyTenSeconds("AAA3TriggerBehavior", "F105_1");
inline constexpr ProgramSpec Gun1Trigger =
    everyTenSeconds("Gun1TriggerBehavior", "Tar3");
inline constexpr ProgramSpec Gun2Trigger =
    everyTenSeconds("Gun2TriggerBehavior", "Tar3");

// Fire at the target from the first tick, then every 6 s.
constexpr ProgramSpec everySixSeconds(const char *className,
                                      const char *target) {
  return runtime::trigger(className, {entity(target)},
                          {{1, {launchAtTarget(target, 0)}, 1, 6}});
}
inline constexpr ProgramSpec Artillery_2Trigger =
    everySixSeconds("Artillery_2TriggerBehavior", "Hut_6");
inline constexpr ProgramSpec Tar5Trigger =
    everySixSeconds("Tar5TriggerBehavior", "Gun3");

// From 500 s on, every 5 s.
inline constexpr ProgramSpec AAA4Trigger =
    runtime::trigger("AAA4TriggerBehavior", {entity("F105_1")},
                     {
                         {1, {}, 2, 500},
                         {2, {launchAtTarget("F105_1", 0)}, 2, 5},
                     });

inline constexpr ProgramSpec Artillery_1Trigger =
    runtime::trigger("Artillery_1TriggerBehavior", {entity("Hut_6")},
                     {{1, {launchAtTarget("Hut_6", 0)}, 1, 5}});

inline constexpr ProgramSpec Gun3Trigger =
    runtime::trigger("Gun3TriggerBehavior", {entity("Tar4")},
                     {{1, {launchAtTarget("Tar4", 1)}, 1, 10}});

inline constexpr ProgramSpec Gun4Trigger =
    runtime::trigger("Gun4TriggerBehavior", {entity("Tar5")},
                     {{1, {launchAtTarget("Tar5", 0)}, 1, 12}});

// Demolition

inline constexpr ProgramSpec B52CrashTrigger =
    runtime::trigger("B52CrashTriggerBehavior", {},
                     {{1, {act(ProgramOp::Explode)}, kStateEnded, 0}});

// Blown up 60 s after the first tick.
constexpr ProgramSpec blownUpAfterAMinute(const char *className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, 60},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec H7Trigger =
    blownUpAfterAMinute("H7TriggerBehavior");
inline constexpr ProgramSpec H8Trigger =
    blownUpAfterAMinute("H8TriggerBehavior");
inline constexpr ProgramSpec H9Trigger =
    blownUpAfterAMinute("H9TriggerBehavior");

// Hidden at the start; state 2 ("Jolly_nears_Dpilot") blows it up.
inline constexpr ProgramSpec HutEXTrigger =
    runtime::trigger("HutEXTriggerBehavior", {},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// State 2 ("Nearing_ambush") blows the hut up.
constexpr ProgramSpec ambushHut(const char *className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec Hut_2Trigger = ambushHut("Hut_2TriggerBehavior");
inline constexpr ProgramSpec Hut_6Trigger = ambushHut("Hut_6TriggerBehavior");

// Paths

inline constexpr ProgramSpec ARio2Motion = runtime::motion(
    "ARio2MotionBehavior", {},
    {{1, {trackPath("ZPath", 1, 0, 0, 0, 120.0)}, kStateEnded, 0}});

// The convoy holds still until state 2 ("Jolly_nears_Dpilot"); the lead
// vehicle sets off at once.
inline constexpr ProgramSpec Convoy_1Motion = runtime::motion(
    "Convoy_1MotionBehavior", {},
    {
        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
        {2, {trackPath("ConvoyPath", 1, 0, 0, 0, 400.0)}, kStateEnded, 0},
    });

// The following vehicles set off after their own wait.
constexpr ProgramSpec convoyFollower(const char *className, float wait) {
  return runtime::motion(
      className, {},
      {
          {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
          {2, {act(ProgramOp::Hover)}, 3, wait},
          {3, {trackPath("ConvoyPath", 1, 0, 0, 0, 400.0)}, kStateEnded, 0},
      });
}
inline constexpr ProgramSpec Convoy_2Motion =
    convoyFollower("Convoy_2MotionBehavior", 2);
inline constexpr ProgramSpec Convoy_3Motion =
    convoyFollower("Convoy_3MotionBehavior", 8);

// Out to the pilot, a hover from 300 s on (again every 800 s), and home
// along "JollyBack" at state 3 ("Convoy_des").
inline constexpr ProgramSpec Jolly1Motion = runtime::motion(
    "Jolly1MotionBehavior", {},
    {
        {1, {trackPath("JollyPath", 1, 0, 0, 0, 300.0)}, 2, 300},
        {2, {act(ProgramOp::Hover)}, 2, 800},
        {3, {trackPath("JollyBack", 1, 0, 0, 0, 500.0)}, kStateEnded, 0},
    });

// Messages

// No event sets its state 2.
inline constexpr ProgramSpec Huey_4Trigger =
    runtime::trigger("Huey_4TriggerBehavior", {sound("Ostrel10")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {}, 3, 40},
                         {3, {playMessage("Ostrel10")}, kStateEnded, 0},
                     });

// The opening chain from the first tick; state 11 ("Convoy_reached") blows it
// up.
inline constexpr ProgramSpec Sen1Trigger =
    runtime::trigger("Sen1TriggerBehavior",
                     {sound("Ostrel2"), sound("Ostrel3"), sound("Ostrel4"),
                      sound("Ostrel5"), sound("Ostrel6")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 0},
                         {2, {playMessage("Ostrel2")}, 3, 2},
                         {3, {}, 4, 2},
                         {4, {playMessage("Ostrel2")}, 5, 2},
                         {5, {}, 6, 0},
                         {6, {playMessage("Ostrel3")}, 7, 0},
                         {7, {}, 8, 0},
                         {8, {playMessage("Ostrel4")}, 9, 4},
                         {9, {playMessage("Ostrel5")}, 10, 4},
                         {10, {playMessage("Ostrel6")}, kStateEnded, 0},
                         {11, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// The downed pilot's radio: each event sets the head of one of its rows.
// State 3 goes back to state 1, which hides it again and ends.
inline constexpr ProgramSpec Sen2Trigger =
    runtime::trigger("Sen2TriggerBehavior",
                     {sound("Ostrel13"), sound("Ostrel9"), sound("Ostrel15")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {}, 3, 40},
                         {3, {playMessage("Ostrel13")}, 1, 800},
                         {4, {playMessage("Ostrel9")}, kStateEnded, 0},
                         {5, {act(ProgramOp::Explode)}, kStateEnded, 0},
                         {6, {}, 7, 15},
                         {7, {playMessage("Ostrel15")}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec Sen3Trigger = runtime::trigger(
    "Sen3TriggerBehavior",
    {sound("Ostrel18"), sound("General_44"), sound("General_19"),
     sound("General72"), sound("General77"), sound("General73"),
     sound("General75")},
    {
        {1, {}, 2, 2},
        {2, {playMessage("Ostrel18")}, 3, 3},
        {3, {playMessage("General_44")}, 4, 3},
        {4, {playMessage("General_19")}, 5, 120},
        {5, {playMessage("General72")}, 6, 15},
        {6, {playMessage("General77")}, 7, 20},
        {7, {playMessage("General73")}, 8, 10},
        {8, {playMessage("General_19")}, 9, 15},
        {9, {playMessage("General75")}, kStateEnded, 0},
    });

// Two chains, from state 2 ("Nearing_ambush") and state 8 ("Convoy_Nearing");
// state 1 ("Ambush_des") hides it again and stops either.
inline constexpr ProgramSpec Sen4Trigger = runtime::trigger(
    "Sen4TriggerBehavior",
    {sound("General_45"), sound("General_40"), sound("General_42"),
     sound("General_44"), sound("General_43"), sound("General_35"),
     sound("Ostrel10")},
    {
        {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
        {2, {}, 3, 7},
        {3, {playMessage("General_45")}, 4, 7},
        {4, {playMessage("General_40")}, 5, 6},
        {5, {playMessage("General_42")}, 6, 8},
        {6, {playMessage("General_44")}, 7, 10},
        {7, {playMessage("General_43")}, kStateEnded, 0},
        {8, {}, 9, 5},
        {9, {playMessage("General_35")}, 10, 20},
        {10, {playMessage("Ostrel10")}, kStateEnded, 0},
    });

// Targets

inline constexpr ProgramSpec Tar1Trigger =
    runtime::trigger("Tar1TriggerBehavior", {sound("General_35")},
                     {
                         {1, {}, 2, 2},
                         {2, {playMessage("General_35")}, 3, 3},
                         {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec Tar2Trigger =
    runtime::trigger("Tar2TriggerBehavior", {},
                     {
                         {1, {}, 2, 15},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec Tar4Trigger =
    runtime::trigger("Tar4TriggerBehavior", {},
                     {
                         {1, {}, 2, 18},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// Routes

inline constexpr ProgramSpec Tent56Motion = runtime::motion(
    "Tent56MotionBehavior", {},
    {{1, {trackPath("RioPath", 1, 0, 0, 0, 80.0)}, kStateEnded, 0}});

inline constexpr ProgramSpec UH_1Motion = runtime::motion(
    "UH_1MotionBehavior", {},
    {{1, {trackPath("HueyPath", 1, 0, 0, 0, 1200.0)}, kStateEnded, 0}});

inline constexpr ProgramSpec UH_2Motion = runtime::motion(
    "UH_2MotionBehavior", {},
    {
        {1, {act(ProgramOp::Hover)}, 2, 2},
        {2, {trackPath("HueyPath", 1, 0, 0, 0, 1200.0)}, kStateEnded, 0},
    });

inline constexpr ProgramSpec UH_3Motion = runtime::motion(
    "UH_3MotionBehavior", {},
    {
        {1, {act(ProgramOp::Hover)}, 2, 7},
        {2, {trackPath("HueyPath", 1, 0, 0, 0, 1200.0)}, kStateEnded, 0},
    });

inline constexpr ProgramSpec Zil1Motion = runtime::motion(
    "Zil1MotionBehavior", {},
    {
        {1, {act(ProgramOp::Hover)}, 2, 300},
        {2, {trackPath("ZP2", 1, 0, 0, 0, 500.0)}, kStateEnded, 0},
    });

inline constexpr ProgramSpec Zil2Motion = runtime::motion(
    "Zil2MotionBehavior", {},
    {
        {1, {act(ProgramOp::Hover)}, 2, 500},
        {2, {trackPath("ZP3", 1, 0, 0, 0, 300.0)}, kStateEnded, 0},
    });

// Smoke

// From state 2 on, blown up at once and again every 30 s.
constexpr ProgramSpec smokeTrigger(const char *className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, 2, 30},
                          });
}
inline constexpr ProgramSpec Smoke_1Trigger =
    smokeTrigger("Smoke_1TriggerBehavior");
inline constexpr ProgramSpec Smoke_2Trigger =
    smokeTrigger("Smoke_2TriggerBehavior");
inline constexpr ProgramSpec Smoke_3Trigger =
    smokeTrigger("Smoke_3TriggerBehavior");

inline constexpr ProgramSpec Sen5Trigger =
    runtime::trigger("Sen5TriggerBehavior", {},
                     {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});

// Hidden at the start; state 2 ("Nearing_ambush") blows it up 60 s later.
inline constexpr ProgramSpec Smoker6Trigger =
    runtime::trigger("Smoker6TriggerBehavior", {},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {}, 3, 60},
                         {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

} // namespace vantor73
