// The 26 trigger programs of Vantor50. Only the audio program runs on its
// own; the other 25 end at their first tick and act once each time an event
// sets them to a state. Programs that differ only in their class name are
// one shape (a constexpr function) called once per class.
#pragma once

#include "runtime/timed_program.h"

namespace vantor50 {

using runtime::act;
using runtime::displayText;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// --- Shapes
// -------------------------------------------------------------------

// A SAM launcher that stops fighting when its radar's event sets state 2.
constexpr ProgramSpec launcherStop(const char *className) {
  return runtime::trigger(
      className, {},
      {
          {1, {}, kStateEnded, 0},
          {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
      });
}

// A sensor or mission object that blows itself up on state 2, again on
// every such record.
constexpr ProgramSpec explodeOnRecord(const char *className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// --- The audio schedule
// -----------------------------------------------------------

// Hidden at the first tick; then the nine messages 10, 30, 45, 65, 95, 120,
// 150, 180 and 210 s later. No event changes its course.
inline constexpr ProgramSpec AudioVantor501_3_4Trigger = runtime::trigger(
    "AudioVantor501_3_4TriggerBehavior",
    {sound("Vantor501"), sound("Vantor5015"), sound("Vantor503"),
     sound("Vantor507"), sound("Vantor5010"), sound("Vantor504"),
     sound("General_20"), sound("General_21"), sound("General_22")},
    {
        {1, {act(ProgramOp::VisibleOff)}, 2, 10},
        {2, {playMessage("Vantor501")}, 3, 20},
        {3, {playMessage("Vantor5015")}, 4, 15},
        {4, {playMessage("Vantor503")}, 5, 20},
        {5, {playMessage("Vantor507")}, 6, 30},
        {6, {playMessage("Vantor5010")}, 7, 25},
        {7, {playMessage("Vantor504")}, 8, 30},
        {8, {playMessage("General_20")}, 9, 30},
        {9, {playMessage("General_21")}, 10, 30},
        {10, {playMessage("General_22")}, kStateEnded, 0},
    });

// --- SAM launchers
// ------------------------------------------------------------------

inline constexpr ProgramSpec Sa3_22Trigger =
    launcherStop("Sa3_22TriggerBehavior");
inline constexpr ProgramSpec Sa6_1Launcher1Trigger =
    launcherStop("Sa6_1Launcher1TriggerBehavior");
inline constexpr ProgramSpec Sa6_2Launcher1Trigger =
    launcherStop("Sa6_2Launcher1TriggerBehavior");
inline constexpr ProgramSpec Sa6_3Launcher1Trigger =
    launcherStop("Sa6_3Launcher1TriggerBehavior");
inline constexpr ProgramSpec Sa6_4Launcher1Trigger =
    launcherStop("Sa6_4Launcher1TriggerBehavior");

// --- Sensors and mission objects
// -------------------------------------------------------

inline constexpr ProgramSpec SenObj2Trigger =
    explodeOnRecord("SenObj2TriggerBehavior");
inline constexpr ProgramSpec SensorFailTrigger =
    explodeOnRecord("SensorFailTriggerBehavior");
inline constexpr ProgramSpec SensorPassTrigger =
    explodeOnRecord("SensorPassTriggerBehavior");
inline constexpr ProgramSpec SensorMiG01Trigger =
    explodeOnRecord("SensorMiG01TriggerBehavior");
inline constexpr ProgramSpec SensorMiG02Trigger =
    explodeOnRecord("SensorMiG02TriggerBehavior");
inline constexpr ProgramSpec SensorMiG03Trigger =
    explodeOnRecord("SensorMiG03TriggerBehavior");
inline constexpr ProgramSpec SensorMiG04Trigger =
    explodeOnRecord("SensorMiG04TriggerBehavior");
inline constexpr ProgramSpec SensorMiG05Trigger =
    explodeOnRecord("SensorMiG05TriggerBehavior");
inline constexpr ProgramSpec SensorMiG06Trigger =
    explodeOnRecord("SensorMiG06TriggerBehavior");
inline constexpr ProgramSpec SensorMiG07Trigger =
    explodeOnRecord("SensorMiG07TriggerBehavior");
inline constexpr ProgramSpec SensorMiG08Trigger =
    explodeOnRecord("SensorMiG08TriggerBehavior");
inline constexpr ProgramSpec SensorMiG09Trigger =
    explodeOnRecord("SensorMiG09TriggerBehavior");
inline constexpr ProgramSpec SensorMiG10Trigger =
    explodeOnRecord("SensorMiG10TriggerBehavior");
inline constexpr ProgramSpec SensorMiG11Trigger =
    explodeOnRecord("SensorMiG11TriggerBehavior");
inline constexpr ProgramSpec SensorMiG12Trigger =
    explodeOnRecord("SensorMiG12TriggerBehavior");
inline constexpr ProgramSpec SensorMiG13Trigger =
    explodeOnRecord("SensorMiG13TriggerBehavior");
inline constexpr ProgramSpec SensorMiG14Trigger =
    explodeOnRecord("SensorMiG14TriggerBehavior");
inline constexpr ProgramSpec SensorMiG15Trigger =
    explodeOnRecord("SensorMiG15TriggerBehavior");
inline constexpr ProgramSpec SensorMiG16Trigger =
    explodeOnRecord("SensorMiG16TriggerBehavior");

// --- The crossing count on screen
// -------------------------------------------------------

// State n + 1 shows n crossings; the crossing report of n sets it.
inline constexpr ProgramSpec TextMessageTrigger = runtime::trigger(
    "TextMessageTriggerBehavior", {},
    {
        {1, {}, kStateEnded, 0},
        {2, {displayText("1 bandit crossed the border !")}, kStateEnded, 0},
        {3, {displayText("2 bandits crossed the border !")}, kStateEnded, 0},
        {4, {displayText("3 bandits crossed the border !")}, kStateEnded, 0},
        {5, {displayText("4 bandits crossed the border !")}, kStateEnded, 0},
        {6, {displayText("5 bandits crossed the border !")}, kStateEnded, 0},
        {7, {displayText("6 bandits crossed the border !")}, kStateEnded, 0},
        {8, {displayText("7 bandits crossed the border !")}, kStateEnded, 0},
        {9, {displayText("8 bandits crossed the border !")}, kStateEnded, 0},
        {10, {displayText("9 bandits crossed the border !")}, kStateEnded, 0},
        {11, {displayText("10 bandits crossed the border !")}, kStateEnded, 0},
        {12, {displayText("11 bandits crossed the border !")}, kStateEnded, 0},
        {13, {displayText("12 bandits crossed the border !")}, kStateEnded, 0},
        {14, {displayText("13 bandits crossed the border !")}, kStateEnded, 0},
        {15, {displayText("14 bandits crossed the border !")}, kStateEnded, 0},
        {16, {displayText("15 bandits crossed the border !")}, kStateEnded, 0},
        {17, {displayText("16 bandits crossed the border !")}, kStateEnded, 0},
    });

} // namespace vantor50
