// The 48 trigger and 28 motion programs of Vantor66. Programs that differ only
// in names or values are one shape (a constexpr function) and a member table
// of calls to it; several shapes serve members in more than one area of the
// map, and each member table below lists one area's members.
#pragma once

#include "runtime/timed_program.h"

namespace vantor66 {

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

// --- Shapes -------------------------------------------------------------------

// Hover, then follow path P for T seconds after a wait of W.
constexpr ProgramSpec hoverThenPath(const char* className, float wait, const char* path, double pathTime) {
  // Each row reads state, actions, next state, then seconds before moving on. State 1 hovers and
  // passes to state 2 after wait seconds; state 2 starts the path and then ends. For Comanche_1
  // below, the hover lasts 3 s and the path 600 s. The middle path arguments are the same for
  // every caller.
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, wait},
                             {2, {trackPath(path, 1, 0, 0, 0, pathTime)}, kStateEnded, 0},
                         });
}

// Launch at the target after A seconds, then again every B + A seconds.
constexpr ProgramSpec launchLoop(const char* className, const char* target, float aim, float pause) {
  // States 1 and 2 hand control back and forth, so this program never ends on its own. For
  // MidBlueTank1 (30, 50), the first launch comes at 30 s and the next ones every 80 s after that.
  // The target is named both in the entity list and in the launch.
  return runtime::trigger(className, {entity(target)},
                          {
                              {1, {}, 2, aim},
                              {2, {launchAtTarget(target, 0)}, 1, pause},
                          });
}

// Hover, then turn toward the target after a wait of W.
constexpr ProgramSpec turnToTarget(const char* className, const char* target, float wait) {
  // The same two-state form as hoverThenPath, but the second state yaws toward the target once
  // instead of following a path.
  return runtime::motion(className, {entity(target)},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, wait},
                             {2, {yawToTarget(target)}, kStateEnded, 0},
                         });
}

// Shield on, one launch 20 s later; state 3 (only by a record) drops the shield.
constexpr ProgramSpec shieldAndLaunch(const char* className, const char* target, std::int32_t flag) {
  // Unlike launchLoop, state 2 ends after a single launch, so nothing repeats. The flag is passed
  // unchanged to launchAtTarget.
  return runtime::trigger(className, {entity(target)},
                          {
                              {1, {act(ProgramOp::ShieldOn)}, 2, 20},
                              {2, {launchAtTarget(target, flag)}, kStateEnded, 0},
                              {3, {act(ProgramOp::ShieldOff)}, kStateEnded, 0},
                          });
}

// Ends on the first tick; a record for state 2 blows the entity up D seconds later.
constexpr ProgramSpec delayedExplosion(const char* className, float delay) {
  // State 1 ends at once, so states 2 and 3 run only after a record selects state 2. The delay is
  // counted from that record, not from the first tick.
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {}, 3, delay},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// The eight northern red tanks: invisible from the first tick, shown by state 2.
constexpr ProgramSpec northernTankTrigger(const char* className) {
  // State 1 ends after hiding the entity, so nothing leads from it to state 2.
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                              {2, {act(ProgramOp::VisibleOn)}, kStateEnded, 0},
                          });
}

// Northern red tanks 2 to 8: hover; state 2 hovers and starts path P after W.
constexpr ProgramSpec northernTankMotion(const char* className, const char* path, float wait) {
  // The path time is the same 1300 s for every tank; only the wait differs. State 1 ends after its
  // hover, so the path starts only through state 2. For NorthRedTank3 (20), the path begins 20 s
  // after the record for state 2.
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {act(ProgramOp::Hover)}, 3, wait},
                             {3, {trackPath(path, 1, 0, 0, 0, 1300.0)}, kStateEnded, 0},
                         });
}

// Markers and smokers: idle from the first tick; a record for state 2 blows them up.
constexpr ProgramSpec blowUpOnRecord(const char* className) {
  // Unlike delayedExplosion, there is no waiting state between the record and the explosion.
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// The six area sensors: invisible from the first tick.
constexpr ProgramSpec sensorOff(const char* className) {
  // There is a single state and no state 2, unlike northernTankTrigger, so this program has no row
  // that shows the entity again.
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}

// --- Helicopters, Hammer1 and the middle blue column (AAA1 to MidBlueTank18) ---

inline constexpr ProgramSpec Comanche_1Motion = hoverThenPath("Comanche_1MotionBehavior", 3, "SouthBlueHeli1", 600.0);
inline constexpr ProgramSpec Comanche_2Motion = hoverThenPath("Comanche_2MotionBehavior", 3, "SouthBlueHeli3", 625.0);
// Hammer1 hovers 10 s, longer than the 3 to 5 s of the helicopters beside it. Its path name
// contains a space, kept as the mission has it.
inline constexpr ProgramSpec Hammer1Motion = hoverThenPath("Hammer1MotionBehavior", 10, "Hammer Path1", 500.0);
inline constexpr ProgramSpec Jolly_1Motion = hoverThenPath("Jolly_1MotionBehavior", 3, "SouthBlueHeli2", 640.0);
// Jolly_2 hovers 5 s instead of 3, but keeps the 640 s path time of Jolly_1.
inline constexpr ProgramSpec Jolly_2Motion = hoverThenPath("Jolly_2MotionBehavior", 5, "SouthBlueHeli4", 640.0);

// MidBlueTank1 aims its launches at its own entity, as the mission has it.
inline constexpr ProgramSpec MidBlueTank1Trigger = launchLoop("MidBlueTank1TriggerBehavior", "MidBlueTank1", 30, 50);
// With aim 15 and pause 20, launches fall at 15 s, 50 s, 85 s and so on.
inline constexpr ProgramSpec MidBlueTank16Trigger = launchLoop("MidBlueTank16TriggerBehavior", "MidRedTank19", 15, 20);

// MidRedTank1 is also the single launch target of MidBlueTank2.
inline constexpr ProgramSpec MidBlueTank1Motion = turnToTarget("MidBlueTank1MotionBehavior", "MidRedTank1", 5);
// The turn at 3 s comes before this tank's first launch at 15 s, and both use MidRedTank19.
inline constexpr ProgramSpec MidBlueTank16Motion = turnToTarget("MidBlueTank16MotionBehavior", "MidRedTank19", 3);

// Each of these tanks fires once at its own red tank 20 s after raising the shield. The shield
// stays on unless a record selects state 3.
inline constexpr ProgramSpec MidBlueTank10Trigger = shieldAndLaunch("MidBlueTank10TriggerBehavior", "MidRedTank7", 0);
// This is the only program in the file that passes flag 1 to its launch.
inline constexpr ProgramSpec MidBlueTank11Trigger = shieldAndLaunch("MidBlueTank11TriggerBehavior", "MidRedTank8", 1);
inline constexpr ProgramSpec MidBlueTank12Trigger = shieldAndLaunch("MidBlueTank12TriggerBehavior", "MidRedTank2", 0);
inline constexpr ProgramSpec MidBlueTank13Trigger = shieldAndLaunch("MidBlueTank13TriggerBehavior", "MidRedTank10", 0);
inline constexpr ProgramSpec MidBlueTank14Trigger = shieldAndLaunch("MidBlueTank14TriggerBehavior", "MidRedTank11", 0);
inline constexpr ProgramSpec MidBlueTank15Trigger = shieldAndLaunch("MidBlueTank15TriggerBehavior", "MidRedTank12", 0);
inline constexpr ProgramSpec MidBlueTank17Trigger = shieldAndLaunch("MidBlueTank17TriggerBehavior", "MidRedTank13", 0);
inline constexpr ProgramSpec MidBlueTank18Trigger = shieldAndLaunch("MidBlueTank18TriggerBehavior", "MidRedTank14", 0);

// --- Middle tank columns and the northern red tanks (MidBlueTank19 to NorthRedTank5)

inline constexpr ProgramSpec MidBlueTank19Trigger = shieldAndLaunch("MidBlueTank19TriggerBehavior", "MidRedTank15", 0);
inline constexpr ProgramSpec MidBlueTank2Trigger = shieldAndLaunch("MidBlueTank2TriggerBehavior", "MidRedTank1", 0);
inline constexpr ProgramSpec MidBlueTank4Trigger = shieldAndLaunch("MidBlueTank4TriggerBehavior", "MidRedTank3", 0);
inline constexpr ProgramSpec MidBlueTank7Trigger = shieldAndLaunch("MidBlueTank7TriggerBehavior", "MidRedTank4", 0);
inline constexpr ProgramSpec MidBlueTank8Trigger = shieldAndLaunch("MidBlueTank8TriggerBehavior", "MidRedTank5", 0);
inline constexpr ProgramSpec MidBlueTank9Trigger = shieldAndLaunch("MidBlueTank9TriggerBehavior", "MidRedTank6", 0);

// With aim 20 and pause 10, launches fall at 20 s, 50 s, 80 s and so on. MidRedTank14 is also the
// one-shot target of MidBlueTank18.
inline constexpr ProgramSpec MidBlueTank5Trigger = launchLoop("MidBlueTank5TriggerBehavior", "MidRedTank14", 20, 10);
// MidRedTank11 is also the one-shot target of MidBlueTank14.
inline constexpr ProgramSpec MidBlueTank6Trigger = launchLoop("MidBlueTank6TriggerBehavior", "MidRedTank11", 20, 10);

// The turn at 3 s puts the tank facing its target before its first launch at 20 s.
inline constexpr ProgramSpec MidBlueTank5Motion = turnToTarget("MidBlueTank5MotionBehavior", "MidRedTank14", 3);
inline constexpr ProgramSpec MidBlueTank6Motion = turnToTarget("MidBlueTank6MotionBehavior", "MidRedTank11", 3);

// The paths spell the colour "Blu"; the entities spell it in full.
inline constexpr ProgramSpec MidBlueTank3Motion = hoverThenPath("MidBlueTank3MotionBehavior", 10, "MidBluTank3", 300.0);
// MidBlueTank4 also has a shieldAndLaunch trigger. That trigger's launch is set 20 s after the
// shield, while this path is set 10 s after the hover.
inline constexpr ProgramSpec MidBlueTank4Motion = hoverThenPath("MidBlueTank4MotionBehavior", 10, "MidBluTank4", 300.0);

// The delays rise across MidRedTank21 to 27. If all seven get their state-2 record together, they
// blow up 10, 25, 40, 50, 55, 70 and 90 s later, one after another.
inline constexpr ProgramSpec MidRedTank21Trigger = delayedExplosion("MidRedTank21TriggerBehavior", 10);
inline constexpr ProgramSpec MidRedTank22Trigger = delayedExplosion("MidRedTank22TriggerBehavior", 25);
inline constexpr ProgramSpec MidRedTank23Trigger = delayedExplosion("MidRedTank23TriggerBehavior", 40);
inline constexpr ProgramSpec MidRedTank24Trigger = delayedExplosion("MidRedTank24TriggerBehavior", 50);
inline constexpr ProgramSpec MidRedTank25Trigger = delayedExplosion("MidRedTank25TriggerBehavior", 55);
inline constexpr ProgramSpec MidRedTank26Trigger = delayedExplosion("MidRedTank26TriggerBehavior", 70);
inline constexpr ProgramSpec MidRedTank27Trigger = delayedExplosion("MidRedTank27TriggerBehavior", 90);

// Each tank is hidden on its first tick and is shown only through state 2.
inline constexpr ProgramSpec NorthRedTank1Trigger = northernTankTrigger("NorthRedTank1TriggerBehavior");
inline constexpr ProgramSpec NorthRedTank2Trigger = northernTankTrigger("NorthRedTank2TriggerBehavior");
inline constexpr ProgramSpec NorthRedTank3Trigger = northernTankTrigger("NorthRedTank3TriggerBehavior");
inline constexpr ProgramSpec NorthRedTank4Trigger = northernTankTrigger("NorthRedTank4TriggerBehavior");
inline constexpr ProgramSpec NorthRedTank5Trigger = northernTankTrigger("NorthRedTank5TriggerBehavior");

// The first tank starts its path, "NorthRedTank" without a number, at once.
inline constexpr ProgramSpec NorthRedTank1Motion =
    runtime::motion("NorthRedTank1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {trackPath("NorthRedTank", 1, 0, 0, 0, 1300.0)}, kStateEnded, 0},
                    });

// The waits step by 10 s per tank, from 10 for tank 2 up to 70 for tank 8. Tanks that get their
// record together therefore set off in turn.
inline constexpr ProgramSpec NorthRedTank2Motion =
    northernTankMotion("NorthRedTank2MotionBehavior", "NorthRedTank2", 10);
inline constexpr ProgramSpec NorthRedTank3Motion =
    northernTankMotion("NorthRedTank3MotionBehavior", "NorthRedTank3", 20);
inline constexpr ProgramSpec NorthRedTank4Motion =
    northernTankMotion("NorthRedTank4MotionBehavior", "NorthRedTank4", 30);
inline constexpr ProgramSpec NorthRedTank5Motion =
    northernTankMotion("NorthRedTank5MotionBehavior", "NorthRedTank5", 40);

// --- Northern rear tanks, sounds, sensors, smoke, southern vehicles -----------
// (NorthRedTank6 to SoutBluVehicle6)

inline constexpr ProgramSpec NorthRedTank6Trigger = northernTankTrigger("NorthRedTank6TriggerBehavior");
inline constexpr ProgramSpec NorthRedTank7Trigger = northernTankTrigger("NorthRedTank7TriggerBehavior");
inline constexpr ProgramSpec NorthRedTank8Trigger = northernTankTrigger("NorthRedTank8TriggerBehavior");

// The rear tanks reuse the paths of the first three.
inline constexpr ProgramSpec NorthRedTank6Motion =
    northernTankMotion("NorthRedTank6MotionBehavior", "NorthRedTank", 50);
// Tank 7 takes NorthRedTank2's path 60 s after its record, 50 s later than tank 2 itself would.
inline constexpr ProgramSpec NorthRedTank7Motion =
    northernTankMotion("NorthRedTank7MotionBehavior", "NorthRedTank2", 60);
inline constexpr ProgramSpec NorthRedTank8Motion =
    northernTankMotion("NorthRedTank8MotionBehavior", "NorthRedTank3", 70);

// State 1 only hides the entity and ends. A record for state 2 plays General_40 15 s later and
// General_41 30 s after that, at 45 s. A record for state 5 plays General_61 at once. All three
// sounds are listed up front with the program's entities.
inline constexpr ProgramSpec PlaySoundTrigger =
    runtime::trigger("PlaySoundTriggerBehavior", {sound("General_40"), sound("General_41"), sound("General_61")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {}, 3, 15},
                         {3, {playMessage("General_40")}, 4, 30},
                         {4, {playMessage("General_41")}, kStateEnded, 0},
                         {5, {playMessage("General_61")}, kStateEnded, 0},
                     });

// This program needs no record: it waits 4 s from the first tick, then plays Veleth2 once.
inline constexpr ProgramSpec PlaySound2Trigger = runtime::trigger("PlaySound2TriggerBehavior", {sound("Veleth2")},
                                                                  {
                                                                      {1, {}, 2, 4},
                                                                      {2, {playMessage("Veleth2")}, kStateEnded, 0},
                                                                  });

// All three red helicopters hover 3 s. RedChop3's path is 50 s shorter than the other two.
inline constexpr ProgramSpec RedChop1Motion = hoverThenPath("RedChop1MotionBehavior", 3, "SouthRedHeli1", 700.0);
inline constexpr ProgramSpec RedChop2Motion = hoverThenPath("RedChop2MotionBehavior", 3, "SouthRedHeli2", 700.0);
inline constexpr ProgramSpec RedChop3Motion = hoverThenPath("RedChop3MotionBehavior", 3, "SouthRedHeli3", 650.0);
// The waits grow from 10 s to 32 s across the six vehicles, so vehicle 1 leaves first and vehicle
// 6 last. Their path times are 300, 320 or 280 s in pairs.
inline constexpr ProgramSpec SoutBluVehicle1Motion =
    hoverThenPath("SoutBluVehicle1MotionBehavior", 10, "SouthVehiclePath1", 300.0);
inline constexpr ProgramSpec SoutBluVehicle2Motion =
    hoverThenPath("SoutBluVehicle2MotionBehavior", 13, "SouthVehiclePath2", 300.0);
inline constexpr ProgramSpec SoutBluVehicle3Motion =
    hoverThenPath("SoutBluVehicle3MotionBehavior", 15, "SouthVehiclePath3", 320.0);
inline constexpr ProgramSpec SoutBluVehicle4Motion =
    hoverThenPath("SoutBluVehicle4MotionBehavior", 18, "SouthVehiclePath4", 320.0);
inline constexpr ProgramSpec SoutBluVehicle5Motion =
    hoverThenPath("SoutBluVehicle5MotionBehavior", 30, "SouthVehiclePath5", 280.0);
inline constexpr ProgramSpec SoutBluVehicle6Motion =
    hoverThenPath("SoutBluVehicle6MotionBehavior", 32, "SouthVehiclePath6", 280.0);

// Marker programs.
inline constexpr ProgramSpec SensorMidPassTrigger = blowUpOnRecord("SensorMidPassTriggerBehavior");
// These two sensors use the marker shape. Unlike the area sensors below, their program never hides
// them, and a state-2 record explodes them.
inline constexpr ProgramSpec SensorNevadaSTrigger = blowUpOnRecord("SensorNevadaSTriggerBehavior");

// Each area sensor hides itself on its first tick, and its program then ends.
inline constexpr ProgramSpec Sensor_MidArea1Trigger = sensorOff("Sensor_MidArea1TriggerBehavior");
inline constexpr ProgramSpec Sensor_MidArea2Trigger = sensorOff("Sensor_MidArea2TriggerBehavior");
inline constexpr ProgramSpec Sensor_MidArea3Trigger = sensorOff("Sensor_MidArea3TriggerBehavior");
inline constexpr ProgramSpec Sensor_MidArea4Trigger = sensorOff("Sensor_MidArea4TriggerBehavior");
inline constexpr ProgramSpec Sensor_MidArea5Trigger = sensorOff("Sensor_MidArea5TriggerBehavior");
inline constexpr ProgramSpec Sensor_NWTrigger = sensorOff("Sensor_NWTriggerBehavior");

// Smoker programs.
inline constexpr ProgramSpec Smoker1Trigger = blowUpOnRecord("Smoker1TriggerBehavior");
inline constexpr ProgramSpec Smoker2Trigger = blowUpOnRecord("Smoker2TriggerBehavior");
inline constexpr ProgramSpec Smoker3Trigger = blowUpOnRecord("Smoker3TriggerBehavior");
inline constexpr ProgramSpec Smoker4Trigger = blowUpOnRecord("Smoker4TriggerBehavior");
inline constexpr ProgramSpec Smoker5Trigger = blowUpOnRecord("Smoker5TriggerBehavior");

}  // namespace vantor66
