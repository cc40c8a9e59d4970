// The 24 trigger programs of Vantor46 in their ten groups. A group is one
// shape (a constexpr function); its members differ only in their class names
// and, for the AtmoTank and Fire groups, in one wait. Every state past 1 of
// groups A to S is entered only by a record from the events.
#pragma once

#include "runtime/timed_program.h"

namespace vantor46 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// --- AtmoTank: hidden on the first tick; state 2 blows it up ------------------

// Group A: at once.
constexpr ProgramSpec atmoTankAtOnce(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// Groups B5, B13, B20 and B30: after d seconds.
constexpr ProgramSpec atmoTankAfter(const char* className, float delay) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                              {2, {}, 3, delay},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec AtmoTank1Trigger = atmoTankAtOnce("AtmoTank1TriggerBehavior");
inline constexpr ProgramSpec AtmoTank2Trigger = atmoTankAfter("AtmoTank2TriggerBehavior", 5);
inline constexpr ProgramSpec AtmoTank3Trigger = atmoTankAfter("AtmoTank3TriggerBehavior", 13);
inline constexpr ProgramSpec AtmoTank4Trigger = atmoTankAfter("AtmoTank4TriggerBehavior", 20);
inline constexpr ProgramSpec AtmoTank5Trigger = atmoTankAtOnce("AtmoTank5TriggerBehavior");
inline constexpr ProgramSpec AtmoTank6Trigger = atmoTankAfter("AtmoTank6TriggerBehavior", 5);
inline constexpr ProgramSpec AtmoTank7Trigger = atmoTankAfter("AtmoTank7TriggerBehavior", 13);
inline constexpr ProgramSpec AtmoTank8Trigger = atmoTankAfter("AtmoTank8TriggerBehavior", 20);
inline constexpr ProgramSpec AtmoTank9Trigger = atmoTankAfter("AtmoTank9TriggerBehavior", 30);

// --- Fire: hidden, then the sensor call after f seconds and every 4 s; state 3 ends it

constexpr ProgramSpec fireSensor(const char* className, float first) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, 2, first},
                              {2, {act(ProgramOp::SensorOn)}, 2, 4},
                              {3, {}, kStateEnded, 0},
                          });
}

// Group F2.
inline constexpr ProgramSpec Fire1Trigger = fireSensor("Fire1TriggerBehavior", 2);
inline constexpr ProgramSpec Fire1_3Trigger = fireSensor("Fire1_3TriggerBehavior", 2);
inline constexpr ProgramSpec Fire2Trigger = fireSensor("Fire2TriggerBehavior", 2);
inline constexpr ProgramSpec Fire2_3Trigger = fireSensor("Fire2_3TriggerBehavior", 2);
inline constexpr ProgramSpec Fire2_4Trigger = fireSensor("Fire2_4TriggerBehavior", 2);
inline constexpr ProgramSpec Fire2_5Trigger = fireSensor("Fire2_5TriggerBehavior", 2);
inline constexpr ProgramSpec Fire2_6Trigger = fireSensor("Fire2_6TriggerBehavior", 2);
// Group F1.
inline constexpr ProgramSpec Fire1_1Trigger = fireSensor("Fire1_1TriggerBehavior", 1);
inline constexpr ProgramSpec Fire1_2Trigger = fireSensor("Fire1_2TriggerBehavior", 1);
inline constexpr ProgramSpec Fire2_1Trigger = fireSensor("Fire2_1TriggerBehavior", 1);
inline constexpr ProgramSpec Fire2_2Trigger = fireSensor("Fire2_2TriggerBehavior", 1);

// --- Group L: the first launchers of sites 1 and 2; state 2 stops their combat

constexpr ProgramSpec launcher(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec Sa6_1Launcher1Trigger = launcher("Sa6_1Launcher1TriggerBehavior");
inline constexpr ProgramSpec Sa6_2Launcher1Trigger = launcher("Sa6_2Launcher1TriggerBehavior");

// --- Group S: state 2 blows the sensor entity up 7 s later --------------------

inline constexpr ProgramSpec SensorOil2DoneTrigger =
    runtime::trigger("SensorOil2DoneTriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {}, 3, 7},
                         {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// --- Group M: the radio messages; the first on its own, each later one a record away

inline constexpr ProgramSpec PlaySoundTrigger = runtime::trigger(
    "PlaySoundTriggerBehavior",
    {sound("Nollet11"), sound("Nollet2"), sound("Nollet6"), sound("Nollet7"), sound("Nollet10"), sound("Nollet4")},
    {
        {1, {}, 2, 5},
        {2, {playMessage("Nollet11")}, kStateEnded, 0},
        {3, {}, 4, 7},
        {4, {playMessage("Nollet2")}, kStateEnded, 0},
        {5, {}, 6, 7},
        {6, {playMessage("Nollet6")}, kStateEnded, 0},
        {7, {}, 8, 8},
        {8, {playMessage("Nollet7")}, kStateEnded, 0},
        {9, {}, 10, 9},
        {10, {playMessage("Nollet10")}, kStateEnded, 0},
        {11, {}, 12, 15},
        {12, {playMessage("Nollet4")}, kStateEnded, 0},
    });

}  // namespace vantor46
