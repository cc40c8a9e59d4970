// The 43 trigger and 9 motion programs of Vantor65. Programs that differ only
// in names and values are one shape (a constexpr function) and a member
// table of calls to it; the message programs stand alone.
#pragma once

#include "runtime/timed_program.h"

namespace vantor65 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// --- Shapes
// -------------------------------------------------------------------

// Every path call passes mode 1 and three zero words before its time.
constexpr runtime::ProgramAction followPath(const char *path, double seconds) {
  return trackPath(path, 1, 0, 0, 0, seconds);
}

// Fires at the target from the first tick on, every period, for good.
constexpr ProgramSpec periodicFire(const char *className, const char *target,
                                   float period) {
  return runtime::trigger(className, {entity(target)},
                          {{1, {launchAtTarget(target, 0)}, 1, period}});
}

// Ends at the first tick; state 2 fires once at the target with flag 1.
constexpr ProgramSpec fireOnCommand(const char *className, const char *target) {
  return runtime::trigger(className, {entity(target)},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget(target, 1)}, kStateEnded, 0},
                          });
}

// Ends at the first tick; state 2 blows the entity up at once.
constexpr ProgramSpec explodeOnCommand(const char *className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// Ends at the first tick; state 2 blows the entity up at once and again every
// 30.0 s until a record sets another state.
constexpr ProgramSpec explodeRepeatedly(const char *className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, 2, 30},
                          });
}

// Ends at the first tick; state 2 waits the delay, then state 3 blows the
// entity up (a record for state 3 skips the wait).
constexpr ProgramSpec explodeAfterCommand(const char *className, float delay) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {}, 3, delay},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// Blows the entity up the delay after its first tick, without any event.
constexpr ProgramSpec explodeAfterStart(const char *className, float delay) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, delay},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// The column: hold for its time from the first tick, then "TankPath".
constexpr ProgramSpec holdThenColumnPath(const char *className, float hold) {
  return runtime::motion(
      className, {},
      {
          {1, {act(ProgramOp::Hover)}, 2, hold},
          {2, {followPath("TankPath", 400.0)}, kStateEnded, 0},
      });
}

// --- Periodic fire
// ------------------------------------------------------------

inline constexpr ProgramSpec Art_2Trigger =
    periodicFire("Art_2TriggerBehavior", "Build_2", 20);
inline constexpr ProgramSpec Art_3Trigger =
    periodicFire("Art_3TriggerBehavior", "Build_2", 30);
inline constexpr ProgramSpec Art_4Trigger =
    periodicFire("Art_4TriggerBehavior", "Build_2", 35);
inline constexpr ProgramSpec Art_5Trigger =
    periodicFire("Art_5TriggerBehavior", "Build8", 40);
inline constexpr ProgramSpec Btank2Trigger =
    periodicFire("Btank2TriggerBehavior", "Charlie4", 24);
inline constexpr ProgramSpec Btank3Trigger =
    periodicFire("Btank3TriggerBehavior", "Charlie2", 26);
inline constexpr ProgramSpec Btank4Trigger =
    periodicFire("Btank4TriggerBehavior", "Charlie3", 50);
inline constexpr ProgramSpec Charlie1Trigger =
    periodicFire("Charlie1TriggerBehavior", "Build17", 28);
inline constexpr ProgramSpec Charlie11Trigger =
    periodicFire("Charlie11TriggerBehavior", "Build15", 40);
inline constexpr ProgramSpec Charlie4Trigger =
    periodicFire("Charlie4TriggerBehavior", "Build17", 40);
inline constexpr ProgramSpec Charlie5Trigger =
    periodicFire("Charlie5TriggerBehavior", "Build11", 5);
inline constexpr ProgramSpec Charlie7Trigger =
    periodicFire("Charlie7TriggerBehavior", "Build14", 16);
inline constexpr ProgramSpec Charlie8Trigger =
    periodicFire("Charlie8TriggerBehavior", "Build12", 50);

// --- Fire on command
// ----------------------------------------------------------

inline constexpr ProgramSpec AAA1Trigger =
    fireOnCommand("AAA1TriggerBehavior", "C130_1");
inline constexpr ProgramSpec AAA2Trigger =
    fireOnCommand("AAA2TriggerBehavior", "Dallas");
inline constexpr ProgramSpec Artillery_1Trigger =
    fireOnCommand("Artillery_1TriggerBehavior", "C130_2");
inline constexpr ProgramSpec Tank_1Trigger =
    fireOnCommand("Tank_1TriggerBehavior", "HQ");

// --- Explode on command
// -------------------------------------------------------

inline constexpr ProgramSpec Bla4Trigger =
    explodeOnCommand("Bla4TriggerBehavior");
inline constexpr ProgramSpec Smok55Trigger =
    explodeOnCommand("Smok55TriggerBehavior");
inline constexpr ProgramSpec Smoke1Trigger =
    explodeOnCommand("Smoke1TriggerBehavior");
inline constexpr ProgramSpec Tank_2Trigger =
    explodeOnCommand("Tank_2TriggerBehavior");
inline constexpr ProgramSpec Tank_3Trigger =
    explodeOnCommand("Tank_3TriggerBehavior");
inline constexpr ProgramSpec Tank_4Trigger =
    explodeOnCommand("Tank_4TriggerBehavior");
inline constexpr ProgramSpec Tank_5Trigger =
    explodeOnCommand("Tank_5TriggerBehavior");
inline constexpr ProgramSpec Tank_6Trigger =
    explodeOnCommand("Tank_6TriggerBehavior");

inline constexpr ProgramSpec Bla1Trigger =
    explodeRepeatedly("Bla1TriggerBehavior");
inline constexpr ProgramSpec Bla3Trigger =
    explodeRepeatedly("Bla3TriggerBehavior");

inline constexpr ProgramSpec Bla2Trigger =
    explodeAfterCommand("Bla2TriggerBehavior", 30);
inline constexpr ProgramSpec bLA7Trigger =
    explodeAfterCommand("bLA7TriggerBehavior", 30);
inline constexpr ProgramSpec Bla8Trigger =
    explodeAfterCommand("Bla8TriggerBehavior", 50);
inline constexpr ProgramSpec ESmo3Trigger =
    explodeAfterCommand("ESmo3TriggerBehavior", 90);
inline constexpr ProgramSpec ESmok1Trigger =
    explodeAfterCommand("ESmok1TriggerBehavior", 70);
inline constexpr ProgramSpec ESmok2Trigger =
    explodeAfterCommand("ESmok2TriggerBehavior", 70);
inline constexpr ProgramSpec ESmok4Trigger =
    explodeAfterCommand("ESmok4TriggerBehavior", 110);
inline constexpr ProgramSpec Smoke_2Trigger =
    explodeAfterCommand("Smoke_2TriggerBehavior", 60);

// --- Explode after a delay from the start
// -------------------------------------

inline constexpr ProgramSpec Jeep1Trigger =
    explodeAfterStart("Jeep1TriggerBehavior", 30);
inline constexpr ProgramSpec Jeep2Trigger =
    explodeAfterStart("Jeep2TriggerBehavior", 10);
inline constexpr ProgramSpec Jolly2Trigger =
    explodeAfterStart("Jolly2TriggerBehavior", 120);

// --- Hidden from the start
// ----------------------------------------------------

inline constexpr ProgramSpec SP_2Trigger =
    runtime::trigger("SP_2TriggerBehavior", {},
                     {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});

// --- Message programs
// ---------------------------------------------------------

// Plays from 20.0 s to 130.0 s after its first tick; state 10 blows it up.
inline constexpr ProgramSpec Sen1Trigger = runtime::trigger(
    "Sen1TriggerBehavior",
    {sound("General_40"), sound("General_41"), sound("General81"),
     sound("General_44"), sound("General_7"), sound("General_46"),
     sound("General_10")},
    {
        {1, {}, 2, 20},
        {2, {playMessage("General_40")}, 3, 20},
        {3, {playMessage("General_41")}, 4, 30},
        {4, {playMessage("General81")}, 5, 20},
        {5, {playMessage("General_44")}, 6, 10},
        {6, {playMessage("General_7")}, 7, 10},
        {7, {playMessage("General_46")}, 8, 10},
        {8, {playMessage("General_44")}, 9, 10},
        {9, {playMessage("General_10")}, kStateEnded, 0},
        {10, {act(ProgramOp::Explode)}, kStateEnded, 0},
    });

// Plays from 150.0 s to 360.0 s after its first tick.
inline constexpr ProgramSpec Sen2Trigger = runtime::trigger(
    "Sen2TriggerBehavior",
    {sound("General_33"), sound("General_43"), sound("General_44"),
     sound("General_42"), sound("General_61"), sound("General_7"),
     sound("General_15")},
    {
        {1, {}, 2, 150},
        {2, {playMessage("General_33")}, 3, 15},
        {3, {playMessage("General_43")}, 4, 15},
        {4, {playMessage("General_44")}, 5, 30},
        {5, {playMessage("General_42")}, 6, 20},
        {6, {playMessage("General_61")}, 7, 25},
        {7, {playMessage("General_7")}, 8, 25},
        {8, {playMessage("General_15")}, 9, 40},
        {9, {playMessage("General_44")}, 10, 40},
        {10, {playMessage("General_33")}, kStateEnded, 0},
    });

// Hidden at the first tick; the events start its three sequences at states
// 3, 6 and 9. The second plays "Kandor11" twice, as the mission has it.
inline constexpr ProgramSpec Sen4Trigger = runtime::trigger(
    "Sen4TriggerBehavior",
    {sound("Kandor3"), sound("Kandor10"), sound("Kandor11"), sound("Kandor2")},
    {
        {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
        {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
        {3, {}, 4, 10},
        {4, {playMessage("Kandor3")}, 5, 30},
        {5, {playMessage("Kandor10")}, kStateEnded, 0},
        {6, {}, 7, 40},
        {7, {playMessage("Kandor11")}, 8, 35},
        {8, {playMessage("Kandor11")}, kStateEnded, 0},
        {9, {}, 10, 30},
        {10, {playMessage("Kandor2")}, kStateEnded, 0},
    });

inline constexpr ProgramSpec Sen_3Trigger =
    runtime::trigger("Sen_3TriggerBehavior", {sound("General_38")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                         {3, {playMessage("General_38")}, kStateEnded, 0},
                     });

// --- Motion programs
// ----------------------------------------------------------

inline constexpr ProgramSpec C130_1Motion =
    runtime::motion("C130_1MotionBehavior", {},
                    {
                        {1, {followPath("CargoPath", 180.0)}, 2, 180},
                        {2, {act(ProgramOp::Hover)}, 3, 30},
                        {3, {followPath("Cargo1Back", 700.0)}, kStateEnded, 0},
                    });

inline constexpr ProgramSpec C130_2Motion =
    runtime::motion("C130_2MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 400},
                        {2, {followPath("CargoPath", 130.0)}, 3, 130},
                        {3, {act(ProgramOp::Hover)}, 4, 30},
                        {4, {followPath("Cargo1Back", 700.0)}, kStateEnded, 0},
                    });

// Holds until an event sets state 2.
inline constexpr ProgramSpec DallasMotion =
    runtime::motion("DallasMotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {followPath("DPath", 240.0)}, 3, 240},
                        {3, {act(ProgramOp::Hover)}, 4, 30},
                        {4, {followPath("JollyB", 500.0)}, kStateEnded, 0},
                    });

inline constexpr ProgramSpec Tank_1Motion =
    holdThenColumnPath("Tank_1MotionBehavior", 60);
inline constexpr ProgramSpec Tank_2Motion =
    holdThenColumnPath("Tank_2MotionBehavior", 62);
inline constexpr ProgramSpec Tank_3Motion =
    holdThenColumnPath("Tank_3MotionBehavior", 64);
inline constexpr ProgramSpec Tank_4Motion =
    holdThenColumnPath("Tank_4MotionBehavior", 66);
inline constexpr ProgramSpec Tank_5Motion =
    holdThenColumnPath("Tank_5MotionBehavior", 68);
inline constexpr ProgramSpec Tank_6Motion =
    holdThenColumnPath("Tank_6MotionBehavior", 70);

} // namespace vantor65
