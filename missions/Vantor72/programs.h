// The twelve trigger programs and the one motion program of Vantor72.
// Programs with the same table are one shape (a constexpr function) called
// once per member, so each keeps its own class-name string and its own ids.
#pragma once

#include "runtime/timed_program.h"

namespace vantor72 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// --- Radio messages ---------------------------------------------------------

// A timed series that starts 360 s after the first tick.
inline constexpr ProgramSpec sa2l3Trigger =
    runtime::trigger("sa2l3TriggerBehavior",
                     {sound("General_19"), sound("General_33"), sound("General_7"), sound("General_54"),
                      sound("General_17"), sound("General_39")},
                     {
                         {1, {}, 2, 360.0f},
                         {2, {playMessage("General_19")}, 3, 10.0f},
                         {3, {playMessage("General_33")}, 4, 20.0f},
                         {4, {playMessage("General_7")}, 5, 20.0f},
                         {5, {playMessage("General_54")}, 6, 15.0f},
                         {6, {playMessage("General_17")}, 7, 15.0f},
                         {7, {playMessage("General_19")}, 8, 20.0f},
                         {8, {playMessage("General_39")}, kStateEnded, 0},
                     });

// States 8 to 10 are the second sequence, entered only when the Corvette
// flight reaches its initial point.
inline constexpr ProgramSpec sen1Trigger = runtime::trigger(
    "sen1TriggerBehavior",
    {sound("Yssen1"), sound("General_23"), sound("General_25"), sound("General_19"), sound("General_10")},
    {
        {1, {}, 2, 3.0f},
        {2, {playMessage("Yssen1")}, 3, 2.0f},
        {3, {act(ProgramOp::VisibleOff)}, 4, 2.0f},
        {4, {playMessage("General_23")}, 5, 60.0f},
        {5, {playMessage("General_25")}, 6, 20.0f},
        {6, {playMessage("General_19")}, 7, 360.0f},
        {7, {playMessage("General_19")}, kStateEnded, 0},
        {8, {}, 9, 10.0f},
        {9, {playMessage("General_10")}, 10, 60.0f},
        {10, {playMessage("General_19")}, kStateEnded, 0},
    });

// Single messages by state; only state 2 is ever set by an event.
inline constexpr ProgramSpec bunker1Trigger = runtime::trigger(
    "bunker1TriggerBehavior", {sound("General_10"), sound("General_19"), sound("General_33"), sound("General_20")},
    {
        {1, {}, kStateEnded, 0},
        {2, {playMessage("General_10")}, kStateEnded, 0},
        {3, {playMessage("General_19")}, kStateEnded, 0},
        {4, {playMessage("General_33")}, kStateEnded, 0},
        {5, {playMessage("General_20")}, kStateEnded, 0},
        {6, {playMessage("General_19")}, kStateEnded, 0},
    });

// --- SAM launchers: combat on at the first tick, off when the radar is down --

constexpr ProgramSpec launcherSwitch(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec sa2l1Trigger = launcherSwitch("sa2l1TriggerBehavior");
inline constexpr ProgramSpec sa3l1Trigger = launcherSwitch("sa3l1TriggerBehavior");

// --- Sensors that hide on their first tick -----------------------------------

constexpr ProgramSpec hideOnFirstTick(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec Sen2Trigger = hideOnFirstTick("Sen2TriggerBehavior");
inline constexpr ProgramSpec Sen3Trigger = hideOnFirstTick("Sen3TriggerBehavior");
inline constexpr ProgramSpec Sen4Trigger = hideOnFirstTick("Sen4TriggerBehavior");

// --- Anti-aircraft sites that keep firing at Corvette_1 ----------------------

constexpr ProgramSpec fireAtCorvette(const char* className, float firstWait, float repeatWait) {
  return runtime::trigger(className, {entity("Corvette_1")},
                          {
                              {1, {}, 2, firstWait},
                              {2, {launchAtTarget("Corvette_1", 0)}, 2, repeatWait},
                          });
}

inline constexpr ProgramSpec AAA2Trigger = fireAtCorvette("AAA2TriggerBehavior", 360.0f, 30.0f);
inline constexpr ProgramSpec AAA15Trigger = fireAtCorvette("AAA15TriggerBehavior", 600.0f, 20.0f);
inline constexpr ProgramSpec AAA16Trigger = fireAtCorvette("AAA16TriggerBehavior", 600.0f, 16.0f);
inline constexpr ProgramSpec vu1Trigger = fireAtCorvette("vu1TriggerBehavior", 360.0f, 12.0f);

// --- Motion ------------------------------------------------------------------

inline constexpr ProgramSpec Rio22Motion =
    runtime::motion("Rio22MotionBehavior", {},
                    {
                        {1, {trackPath("RioPath", 1, 0.0f, 0.0f, 0, 700.0)}, kStateEnded, 0},
                    });

}  // namespace vantor72
