// The 41 trigger and 5 motion programs of Vantor54. Programs that differ only
// in names or values are one shape (a constexpr function) and a member table
// of calls to it; the rest are written out one by one.
#pragma once

#include "runtime/timed_program.h"

namespace vantor54 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// --- Sensor-off programs of twelve AAA sites ---------------------------------

constexpr ProgramSpec sensorOff(const char* className, float delay, ProgramOp action) {
  // State 1 waits delay seconds. State 2 then applies the action and re-enters itself every 60 s,
  // so the action repeats for as long as the program runs. AAA2, for example, acts at 140 s, 200
  // s, 260 s and so on.
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, delay},
                              {2, {act(action)}, 2, 60},
                          });
}

// Delays range from 140 s (AAA2) to 420 s (AAA8), and each is the wait from the first tick to the
// first action.
inline constexpr ProgramSpec AAA2Trigger = sensorOff("AAA2TriggerBehavior", 140, ProgramOp::SensorOff);
inline constexpr ProgramSpec AAA3Trigger = sensorOff("AAA3TriggerBehavior", 240, ProgramOp::SensorOff);
inline constexpr ProgramSpec AAA5Trigger = sensorOff("AAA5TriggerBehavior", 360, ProgramOp::SensorOff);
inline constexpr ProgramSpec AAA55Trigger = sensorOff("AAA55TriggerBehavior", 360, ProgramOp::SensorOff);
inline constexpr ProgramSpec AAA56Trigger = sensorOff("AAA56TriggerBehavior", 300, ProgramOp::SensorOff);
inline constexpr ProgramSpec AAA57Trigger = sensorOff("AAA57TriggerBehavior", 300, ProgramOp::SensorOff);
// AAA58 passes ShieldOff where the other eleven sites pass SensorOff, so its repeating action is
// ShieldOff.
inline constexpr ProgramSpec AAA58Trigger = sensorOff("AAA58TriggerBehavior", 320, ProgramOp::ShieldOff);
inline constexpr ProgramSpec AAA59Trigger = sensorOff("AAA59TriggerBehavior", 320, ProgramOp::SensorOff);
inline constexpr ProgramSpec AAA6Trigger = sensorOff("AAA6TriggerBehavior", 400, ProgramOp::SensorOff);
// AAA60 acts earliest after AAA2, at 210 s; AAA55 and AAA5 share 360 s.
inline constexpr ProgramSpec AAA60Trigger = sensorOff("AAA60TriggerBehavior", 210, ProgramOp::SensorOff);
inline constexpr ProgramSpec AAA7Trigger = sensorOff("AAA7TriggerBehavior", 400, ProgramOp::SensorOff);
inline constexpr ProgramSpec AAA8Trigger = sensorOff("AAA8TriggerBehavior", 420, ProgramOp::SensorOff);

// --- AAA4: fires at Corvette_1 every 6 s from 400 s on -----------------------

inline constexpr ProgramSpec AAA4Trigger =
    runtime::trigger("AAA4TriggerBehavior", {entity("Corvette_1")},
                     {
                         {1, {}, 2, 400},
                         {2, {launchAtTarget("Corvette_1", 0)}, 2, 6},
                     });

// --- Launchers that fire from the first tick until state 2 ends them ---------

constexpr ProgramSpec fireFromFirstTick(const char* className, const char* target, float period) {
  // State 1 launches and re-enters itself every period seconds, starting at the first tick. Only a
  // record setting state 2 ends the loop, since state 2 does nothing and ends. The target appears
  // both in the entity list and in the launch.
  return runtime::trigger(className, {entity(target)},
                          {
                              {1, {launchAtTarget(target, 0)}, 1, period},
                              {2, {}, kStateEnded, 0},
                          });
}

// "Command_center_destroyed" (event 3) ends AAA9 and ITC11. ITC11 fires twice as often as AAA9,
// every 5 s against 10 s.
inline constexpr ProgramSpec AAA9Trigger = fireFromFirstTick("AAA9TriggerBehavior", "Austin_1", 10);
inline constexpr ProgramSpec ITC11Trigger = fireFromFirstTick("ITC11TriggerBehavior", "Austin_1", 5);
// "TV station des" (event 14) ends these three; TV14 fires every 5 s, and HQ10 and HQ11 every 10
// s.
inline constexpr ProgramSpec HQ10Trigger = fireFromFirstTick("HQ10TriggerBehavior", "Buick_1", 10);
inline constexpr ProgramSpec HQ11Trigger = fireFromFirstTick("HQ11TriggerBehavior", "Buick_1", 10);
inline constexpr ProgramSpec TV14Trigger = fireFromFirstTick("TV14TriggerBehavior", "Buick_1", 5);

// --- TV3: fires at Buick_1 every 6 s from 200 s on; state 3 ends it ----------

inline constexpr ProgramSpec TV3Trigger =
    runtime::trigger("TV3TriggerBehavior", {entity("Buick_1")},
                     {
                         {1, {}, 2, 200},
                         {2, {launchAtTarget("Buick_1", 0)}, 2, 6},
                         {3, {}, kStateEnded, 0},
                     });

// --- Timed demolitions --------------------------------------------------------

constexpr ProgramSpec demolition(const char* className, float delay) {
  // Explodes delay seconds after the first tick and then ends. No record is needed, because state
  // 1 moves on by its timer.
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, delay},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// In declaration order, the explosions fall at 60, 120, 240, 300, 320, 330 and 400 s.
inline constexpr ProgramSpec Bldng1Trigger = demolition("Bldng1TriggerBehavior", 60);
inline constexpr ProgramSpec Bldng2Trigger = demolition("Bldng2TriggerBehavior", 120);
inline constexpr ProgramSpec Bldng3Trigger = demolition("Bldng3TriggerBehavior", 240);
inline constexpr ProgramSpec Gen1Trigger = demolition("Gen1TriggerBehavior", 300);
inline constexpr ProgramSpec Gen2Trigger = demolition("Gen2TriggerBehavior", 320);
inline constexpr ProgramSpec Gen3Trigger = demolition("Gen3TriggerBehavior", 330);
inline constexpr ProgramSpec Gen4Trigger = demolition("Gen4TriggerBehavior", 400);

// --- Build1 and Build2: blow up on the first tick -----------------------------

constexpr ProgramSpec explodeAtOnce(const char* className) {
  // The only state acts at once and ends, so these buildings explode on the first tick with no
  // timer.
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec Build1Trigger = explodeAtOnce("Build1TriggerBehavior");
inline constexpr ProgramSpec Build2Trigger = explodeAtOnce("Build2TriggerBehavior");

// --- Launcher combat switches: on at the first tick, off by a reaction --------

constexpr ProgramSpec combatSwitch(const char* className) {
  // State 1 turns combat on and ends at the first tick. A record setting state 2 turns it off
  // again, and nothing in the program returns to state 1.
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}

// Events 23, 21, 22 and 10 set state 2 on SA2L1 and SA2L2, SA6_1L1, SA6_2L1 and SA6_3L1
// respectively.
inline constexpr ProgramSpec SA2L1Trigger = combatSwitch("SA2L1TriggerBehavior");
inline constexpr ProgramSpec SA2L2Trigger = combatSwitch("SA2L2TriggerBehavior");
inline constexpr ProgramSpec SA6_1L1Trigger = combatSwitch("SA6_1L1TriggerBehavior");
inline constexpr ProgramSpec SA6_2L1Trigger = combatSwitch("SA6_2L1TriggerBehavior");
inline constexpr ProgramSpec SA6_3L1Trigger = combatSwitch("SA6_3L1TriggerBehavior");

// --- Helicopter fire programs: idle until "Apachefire" sets state 2 -----------

constexpr ProgramSpec helicopterFire(const char* className, const char* radar) {
  // Idle until "Apachefire" (event 1) sets state 2 on all four helicopters. Each then launches
  // once at its own radar and ends.
  return runtime::trigger(className, {entity(radar)},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget(radar, 1)}, kStateEnded, 0},
                          });
}

// Each helicopter's radar here is the same radar whose loss moves that helicopter to its second
// path in events 6 to 9.
inline constexpr ProgramSpec Apache1Trigger = helicopterFire("Apache1TriggerBehavior", "radar");
inline constexpr ProgramSpec Apache2Trigger = helicopterFire("Apache2TriggerBehavior", "radar2");
inline constexpr ProgramSpec Apache3Trigger = helicopterFire("Apache3TriggerBehavior", "radar3");
inline constexpr ProgramSpec Apache4Trigger = helicopterFire("Apache4TriggerBehavior", "radar6");

// --- Helicopter motion programs: first path, hover, second path ---------------

constexpr ProgramSpec helicopterMotion(const char* className, const char* firstPath, float hover,
                                       const char* secondPath) {
  // Follows the first path, hovers from 60 s, then takes the second path once the hover ends;
  // Apache2, for example, hovers from 60 s to 93 s. Only the first two states are timed, and the
  // second leg ends the program without a timer. A motion record setting state 3 skips straight to
  // the second path.
  return runtime::motion(className, {},
                         {
                             {1, {trackPath(firstPath, 1, 0, 0, 0, 60.0)}, 2, 60},
                             {2, {act(ProgramOp::Hover)}, 3, hover},
                             {3, {trackPath(secondPath, 1, 0, 0, 0, 240.0)}, kStateEnded, 0},
                         });
}

// Hover lengths grow by 3 s per helicopter, from 30 to 39, so the second legs start at 90, 93, 96
// and 99 s.
inline constexpr ProgramSpec Apache1Motion = helicopterMotion("Apache1MotionBehavior", "Apachepath", 30, "Apachepathb");
inline constexpr ProgramSpec Apache2Motion = helicopterMotion("Apache2MotionBehavior", "Apathepath2", 33, "Apacheb2");
inline constexpr ProgramSpec Apache3Motion = helicopterMotion("Apache3MotionBehavior", "Apathepath3", 36, "Apacheb3");
// Apache4 pairs with "radar6" here, in its fire program and in event 7.
inline constexpr ProgramSpec Apache4Motion = helicopterMotion("Apache4MotionBehavior", "Apathepath4", 39, "Apacheb4");

// --- C1: follows "CP1" until "C1_reach" blows it up ---------------------------

inline constexpr ProgramSpec C1Trigger = runtime::trigger("C1TriggerBehavior", {},
                                                          {
                                                              {1, {}, kStateEnded, 0},
                                                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                          });

// Its only state tracks "CP1" and ends. The trigger program above explodes C1 once "C1_reach"
// (event 17) finds it within 20 of "Bldng4" and sets state 2.
inline constexpr ProgramSpec C1Motion = runtime::motion("C1MotionBehavior", {},
                                                        {
                                                            {1, {trackPath("CP1", 1, 0, 0, 0, 60.0)}, kStateEnded, 0},
                                                        });

// --- Radio-message sequences --------------------------------------------------

// States 2 to 5 are entered only by a record that sets one of them; within the
// module only "TV station des" reaches S4, with state 6.
inline constexpr ProgramSpec S4Trigger =
    runtime::trigger("S4TriggerBehavior",
                     {sound("General_7"), sound("General_10"), sound("General_19"), sound("General_17"),
                      sound("General_3")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {playMessage("General_7")}, 3, 10},
                         {3, {playMessage("General_10")}, 4, 15},
                         {4, {playMessage("General_19")}, 5, 10},
                         {5, {playMessage("General_17")}, kStateEnded, 0},
                         {6, {playMessage("General_3")}, kStateEnded, 0},
                     });

// Waits 180 s, then plays its seven messages in turn: General_10 at 180 s, General_7 at 195,
// General_33 at 215, General81 at 235, General_8 at 255, General_62 at 275 and General68 at 305,
// then ends. Each delay sits in the state that plays the earlier message.
inline constexpr ProgramSpec S5Trigger =
    runtime::trigger("S5TriggerBehavior",
                     {sound("General_10"), sound("General_7"), sound("General_33"), sound("General81"),
                      sound("General_8"), sound("General_62"), sound("General68")},
                     {
                         {1, {}, 2, 180},
                         {2, {playMessage("General_10")}, 3, 15},
                         {3, {playMessage("General_7")}, 4, 20},
                         {4, {playMessage("General_33")}, 5, 20},
                         {5, {playMessage("General81")}, 6, 20},
                         {6, {playMessage("General_8")}, 7, 20},
                         {7, {playMessage("General_62")}, 8, 30},
                         {8, {playMessage("General68")}, kStateEnded, 0},
                     });

// Waits 240 s, then plays eleven messages. The gaps sum to 155 s, so the last, General_39, plays
// at 395 s. General_19, General_7 and General_17 also appear in S4, and Vantor547 is event 2's
// sound.
inline constexpr ProgramSpec S6Trigger =
    runtime::trigger("S6TriggerBehavior",
                     {sound("Vantor5413"), sound("General_19"), sound("Vantor5414"), sound("General_5"),
                      sound("Vantor5415"), sound("General_7"), sound("General_17"), sound("Vantor547"),
                      sound("Vantor5416"), sound("General_54"), sound("General_39")},
                     {
                         {1, {}, 2, 240},
                         {2, {playMessage("Vantor5413")}, 3, 20},
                         {3, {playMessage("General_19")}, 4, 10},
                         {4, {playMessage("Vantor5414")}, 5, 15},
                         {5, {playMessage("General_5")}, 6, 20},
                         {6, {playMessage("Vantor5415")}, 7, 10},
                         {7, {playMessage("General_7")}, 8, 15},
                         {8, {playMessage("General_17")}, 9, 10},
                         {9, {playMessage("Vantor547")}, 10, 20},
                         {10, {playMessage("Vantor5416")}, 11, 15},
                         {11, {playMessage("General_54")}, 12, 20},
                         {12, {playMessage("General_39")}, kStateEnded, 0},
                     });

}  // namespace vantor54
