// The seven trigger programs of Vantor55. The AAA sites fire on their own
// timers; the other programs mostly wait for an event to set a later state.
#pragma once

#include "runtime/timed_program.h"

namespace vantor55 {

using runtime::act;
using runtime::displayText;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// Fire at the lead strike aircraft after the first wait, then every 30 s.
constexpr ProgramSpec aaaTrigger(const char *className, float firstWait) {
  return runtime::trigger(className, {entity("Buick_1")},
                          {
                              {1, {}, 2, firstWait},
                              {2, {launchAtTarget("Buick_1", 0)}, 2, 30},
                          });
}
inline constexpr ProgramSpec AAA3Trigger =
    aaaTrigger("AAA3TriggerBehavior", 180);
inline constexpr ProgramSpec AAA4Trigger =
    aaaTrigger("AAA4TriggerBehavior", 210);

// State 2 ("Incoming_Reds") plays the warning 20 s later and again 15 s after.
inline constexpr ProgramSpec Fac3Trigger =
    runtime::trigger("Fac3TriggerBehavior", {sound("Quessel17")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {}, 3, 20},
                         {3, {playMessage("Quessel17")}, 4, 15},
                         {4, {playMessage("Quessel17")}, kStateEnded, 0},
                     });

// The SA-6 launchers: combat on at the start, off when their radar falls
// (state 2), one shot at their strike aircraft when it comes close (state 3).
constexpr ProgramSpec sa6Trigger(const char *className, const char *corvette) {
  return runtime::trigger(
      className, {entity(corvette)},
      {
          {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
          {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
          {3, {launchAtTarget(corvette, 1)}, kStateEnded, 0},
      });
}
inline constexpr ProgramSpec SA6_L1Trigger =
    sa6Trigger("SA6_L1TriggerBehavior", "Corvette_1");
inline constexpr ProgramSpec SA6_L5Trigger =
    sa6Trigger("SA6_L5TriggerBehavior", "Corvette_2");

// State 2 ("Buick_IP") shows the switch.
inline constexpr ProgramSpec SA6_R2Trigger =
    runtime::trigger("SA6_R2TriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {displayText("Switch to Buick!")}, kStateEnded, 0},
                     });

// The opening message 5 s after the first tick; state 3 ("Reactor_hit")
// plays its message 5 s later, state 5 ("SA6_2des") at once.
inline constexpr ProgramSpec Sen1Trigger = runtime::trigger(
    "Sen1TriggerBehavior",
    {sound("Quessel1"), sound("Quessel14"), sound("Quessel17")},
    {
        {1, {}, 2, 5},
        {2, {playMessage("Quessel1")}, kStateEnded, 0},
        {3, {}, 4, 5},
        {4, {playMessage("Quessel14")}, kStateEnded, 0},
        {5, {playMessage("Quessel17")}, kStateEnded, 0},
    });

} // namespace vantor55
