// The 7 trigger programs of Vantor43 in their four bodies. Every state past 1
// is entered only by a record from the events.
#pragma once

#include "runtime/timed_program.h"

namespace vantor43 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// --- SA10_1, SA10_2: nothing at the first tick, blown up by state 2 ----------

constexpr ProgramSpec selfDestruction(const char *className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec SA10_1Trigger =
    selfDestruction("SA10_1TriggerBehavior");
inline constexpr ProgramSpec SA10_2Trigger =
    selfDestruction("SA10_2TriggerBehavior");

// --- The active launchers: combat on at the first tick, off by state 2 -------

constexpr ProgramSpec combatSwitch(const char *className) {
  return runtime::trigger(
      className, {},
      {
          {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
          {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
      });
}

inline constexpr ProgramSpec SA10_L1Trigger =
    combatSwitch("SA10_L1TriggerBehavior");
inline constexpr ProgramSpec SA10_L5Trigger =
    combatSwitch("SA10_L5TriggerBehavior");
inline constexpr ProgramSpec SA62_L1Trigger =
    combatSwitch("SA62_L1TriggerBehavior");

// --- SA6_L1: never switches combat on, only off by state 2 -------------------

inline constexpr ProgramSpec SA6_L1Trigger =
    runtime::trigger("SA6_L1TriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                     });

// --- Tent1: five messages after 60, 80, 90, 100 and 115 s; state 7 plays a
// sixth at once and ends the chain
// ---------------------------------------------

inline constexpr ProgramSpec Tent1Trigger = runtime::trigger(
    "Tent1TriggerBehavior",
    {sound("Quessel1"), sound("General_6"), sound("General_26"),
     sound("General_58"), sound("General68"), sound("General_2")},
    {
        {1, {}, 2, 60},
        {2, {playMessage("Quessel1")}, 3, 20},
        {3, {playMessage("General_6")}, 4, 10},
        {4, {playMessage("General_26")}, 5, 10},
        {5, {playMessage("General_58")}, 6, 15},
        {6, {playMessage("General68")}, kStateEnded, 0},
        {7, {playMessage("General_2")}, kStateEnded, 0},
    });

} // namespace vantor43
