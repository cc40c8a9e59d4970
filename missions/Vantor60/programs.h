// The four trigger programs of Vantor60. The message player and the launcher
// end on their first tick and wait for an event to set a later state; the
// runway sensors hide at once.
#pragma once

#include "runtime/timed_program.h"

namespace vantor60 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// State 2 (event 5), 3 (event 7) and 6 (event 3) each start one sequence; a
// later one cuts off the one under way.
inline constexpr ProgramSpec AutoAudioTrigger = runtime::trigger(
    "AutoAudioTriggerBehavior", {sound("Zennet10"), sound("Zennet4"), sound("Zennet11"), sound("Zennet6")},
    {
        {1, {}, kStateEnded, 0},
        {2, {playMessage("Zennet10")}, kStateEnded, 0},
        {3, {}, 4, 5},
        {4, {playMessage("Zennet4")}, 5, 4},
        {5, {playMessage("Zennet11")}, kStateEnded, 0},
        {6, {playMessage("Zennet6")}, kStateEnded, 0},
    });

// State 2 (event 4, the battery's command post or radar lost) stops combat;
// the launcher's Sam10MilesBehavior keeps running.
inline constexpr ProgramSpec Sa6_1Launcher1Trigger =
    runtime::trigger("Sa6_1Launcher1TriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                     });

constexpr ProgramSpec hiddenAtStart(const char *className) {
  return runtime::trigger(className, {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});
}
inline constexpr ProgramSpec SensorRunway1Trigger = hiddenAtStart("SensorRunway1TriggerBehavior");
inline constexpr ProgramSpec SensorRunway2Trigger = hiddenAtStart("SensorRunway2TriggerBehavior");

}  // namespace vantor60
