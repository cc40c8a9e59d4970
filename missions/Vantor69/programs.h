// The fifteen trigger and six motion programs of Vantor69. Most act once at
// their first tick and then wait for an event to set a later state.
#pragma once

#include "runtime/timed_program.h"

namespace vantor69 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// "Sen6" is a marker only: hidden at the start.
inline constexpr ProgramSpec Sen6Trigger =
    runtime::trigger("Sen6TriggerBehavior", {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});

// State 2 (event 2) lights the smoke 20 s later.
inline constexpr ProgramSpec SmokeTrigger = runtime::trigger("SmokeTriggerBehavior", {},
                                                             {
                                                                 {1, {}, kStateEnded, 0},
                                                                 {2, {}, 3, 20},
                                                                 {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                             });

// The wrecks of the scene: blown up on the first tick.
constexpr ProgramSpec tankTrigger(const char* className) {
  // A single state that explodes the entity on its first tick and ends; nothing in the events file
  // addresses these tanks.
  return runtime::trigger(className, {}, {{1, {act(ProgramOp::Explode)}, kStateEnded, 0}});
}
// Tank33 to Tank77 differ only in class name, so these programs act only at their first tick.
inline constexpr ProgramSpec Tank33Trigger = tankTrigger("Tank33TriggerBehavior");
inline constexpr ProgramSpec Tank44Trigger = tankTrigger("Tank44TriggerBehavior");
inline constexpr ProgramSpec Tank55Trigger = tankTrigger("Tank55TriggerBehavior");
inline constexpr ProgramSpec Tank66Trigger = tankTrigger("Tank66TriggerBehavior");
inline constexpr ProgramSpec Tank77Trigger = tankTrigger("Tank77TriggerBehavior");

// State 2 fires at the rescue helicopter.
constexpr ProgramSpec launchTrigger(const char* className, std::int32_t flag) {
  // Lists helo1 as a looked-up entity so state 2 can launch at it; state 1 ends at once, leaving
  // the program idle until an event record sets state 2. The flag is passed through to
  // launchAtTarget unchanged.
  return runtime::trigger(className, {entity("helo1")},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget("helo1", flag)}, kStateEnded, 0},
                          });
}
// Event 14 sets this and enemyheli_2's state 2 when enemyheli_2 comes within 8000.0 of helo1.
inline constexpr ProgramSpec enemyheliTrigger = launchTrigger("enemyheliTriggerBehavior", 1);
inline constexpr ProgramSpec enemyheli_2Trigger = launchTrigger("enemyheli_2TriggerBehavior", 1);
// Event 15 sets vu and vu2 to state 2 at 2000.0 from helo1; vu2 alone passes flag 0.
inline constexpr ProgramSpec vuTrigger = launchTrigger("vuTriggerBehavior", 1);
inline constexpr ProgramSpec vu2Trigger = launchTrigger("vu2TriggerBehavior", 0);

// Idle until event 1 sets state 2; then it waits 30 s before Brannock5, so a record at time t
// plays the message at t + 30 s.
inline constexpr ProgramSpec facTrigger = runtime::trigger("facTriggerBehavior", {sound("Brannock5")},
                                                           {
                                                               {1, {}, kStateEnded, 0},
                                                               {2, {}, 3, 30},
                                                               {3, {playMessage("Brannock5")}, kStateEnded, 0},
                                                           });

// The radio briefing: a message every 2 s, with a tick between most of them.
inline constexpr ProgramSpec sen1Trigger =
    runtime::trigger("sen1TriggerBehavior",
                     {sound("Brannock1"), sound("Brannock19"), sound("Brannock20"), sound("Brannock18"),
                      sound("Brannock30"), sound("Brannock31"), sound("Brannock32")},
                     {
                         {1, {}, 2, 2},
                         {2, {playMessage("Brannock1")}, 3, 0},
                         {3, {}, 4, 2},
                         {4, {playMessage("Brannock1")}, 5, 0},
                         {5, {}, 6, 2},
                         {6, {playMessage("Brannock19")}, 7, 0},
                         {7, {}, 8, 2},
                         {8, {playMessage("Brannock20")}, 9, 0},
                         {9, {}, 10, 2},
                         {10, {playMessage("Brannock18")}, 11, 2},
                         {11, {playMessage("Brannock30")}, 12, 0},
                         {12, {}, 13, 2},
                         {13, {playMessage("Brannock31")}, 14, 0},
                         {14, {}, 15, 2},
                         {15, {playMessage("Brannock32")}, kStateEnded, 0},
                     });

// Event 11 sets state 2 when sen4 and helo1 are within 1000.0; Brannock8 follows 5 s later and the
// explosion 2 s after that, 7 s after the record.
inline constexpr ProgramSpec sen4Trigger = runtime::trigger("sen4TriggerBehavior", {sound("Brannock8")},
                                                            {
                                                                {1, {}, kStateEnded, 0},
                                                                {2, {}, 3, 5},
                                                                {3, {playMessage("Brannock8")}, 4, 2},
                                                                {4, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                            });

// The downed pilot's radio; each event sets the head of one of its chains.
inline constexpr ProgramSpec sen5Trigger = runtime::trigger(
    "sen5TriggerBehavior", {sound("Brannock21"), sound("Brannock22"), sound("Brannock33"), sound("Brannock7")},
    {
        {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
        {2, {}, 3, 10},
        {3, {playMessage("Brannock21")}, kStateEnded, 0},
        {4, {}, 5, 4},
        {5, {playMessage("Brannock22")}, 6, 2},
        {6, {playMessage("Brannock33")}, kStateEnded, 0},
        {7, {}, 8, 10},
        {8, {playMessage("Brannock7")}, kStateEnded, 0},
        {9, {act(ProgramOp::Explode)}, kStateEnded, 0},
    });

// Its only state starts ZilPath on the first tick and ends; no event addresses Zil6, so it never
// changes course.
inline constexpr ProgramSpec Zil6Motion =
    runtime::motion("Zil6MotionBehavior", {}, {{1, {trackPath("ZilPath", 1, 0, 0, 0, 360.0)}, kStateEnded, 0}});

// Hover until event 4 sends them along their path.
constexpr ProgramSpec enemyHeliMotion(const char* className, const char* path) {
  // Only the motion half: the launches come from the separate trigger programs of the same
  // entities, set by event 14.
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {trackPath(path, 1, 0, 0, 0, 240.0)}, kStateEnded, 0},
                         });
}
// The two helicopters use different path names; event 18 reports enemyheli's loss.
inline constexpr ProgramSpec enemyheliMotion = enemyHeliMotion("enemyheliMotionBehavior", "enemyhelip");
inline constexpr ProgramSpec enemyheli_2Motion = enemyHeliMotion("enemyheli_2MotionBehavior", "EnemyHeli2Path");

// Out to the pilot and hover there; state 3 (event 4) turns home 30 s later.
constexpr ProgramSpec rescueHeloMotion(const char* className, const char* outbound, const char* back) {
  // State 1 leaves on the outbound path and, after 360 s, drops to state 2, which hovers and ends.
  // State 3 is reached only through event 4's record: 30 s of hovering, then the way back.
  return runtime::motion(className, {},
                         {
                             {1, {trackPath(outbound, 1, 0, 0, 0, 360.0)}, 2, 360},
                             {2, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {3, {act(ProgramOp::Hover)}, 4, 30},
                             {4, {trackPath(back, 1, 0, 0, 0, 1500.0)}, kStateEnded, 0},
                         });
}
// helo1 is the entity most events watch (2, 5, 11, 12, 14, 15) and the launchers' target; its
// destruction sets off event 12, which only adds a debrief.
inline constexpr ProgramSpec helo1Motion = rescueHeloMotion("helo1MotionBehavior", "helopath", "heloback");
// helo2 appears only in events 4 and 6.
inline constexpr ProgramSpec helo2Motion = rescueHeloMotion("helo2MotionBehavior", "helo2path", "Heloback_2");

// Hovers until event 2 (helo1 within 4000.0 of fac) sets state 2 on riopath; rio then drives
// events 13 and 21 by reaching fac or Sen6, and event 4 by being destroyed.
inline constexpr ProgramSpec rioMotion =
    runtime::motion("rioMotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {trackPath("riopath", 1, 0, 0, 0, 320.0)}, kStateEnded, 0},
                    });

}  // namespace vantor69
