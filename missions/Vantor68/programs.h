// The ten trigger and motion programs of Vantor68. Each acts in state 1 on
// its owner's first tick; the events' records bring the later states.
#pragma once

#include "runtime/timed_program.h"

namespace vantor68 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// Hover until the convoy starts (state 2, event 5): hover again, then the
// path after the vehicle's delay. State 1 again (event 6) stops it.
constexpr ProgramSpec convoyMotion(const char *className, const char *path, float delay) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {act(ProgramOp::Hover)}, 3, delay},
                             {3, {trackPath(path, 1, 0, 0, 0, 350.0)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec Convoy1Motion = convoyMotion("Convoy1MotionBehavior", "Path_6", 2.0f);
inline constexpr ProgramSpec Convoy2Motion = convoyMotion("Convoy2MotionBehavior", "Path_7", 6.0f);
inline constexpr ProgramSpec Convoy3Motion = convoyMotion("Convoy3MotionBehavior", "Path_8", 10.0f);
inline constexpr ProgramSpec Convoy4Motion = convoyMotion("Convoy4MotionBehavior", "Path_9", 14.0f);

// Hover until both transports are down (state 2, event 4), then fly off.
constexpr ProgramSpec heliMotion(const char *className, const char *path) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {trackPath(path, 1, 0, 0, 0, 220.0)}, kStateEnded, 0},
                         });
}
inline constexpr ProgramSpec Heli1Motion = heliMotion("Heli1MotionBehavior", "Path_3_1");
inline constexpr ProgramSpec Heli2Motion = heliMotion("Heli2MotionBehavior", "Path_3_2");
inline constexpr ProgramSpec Heli3Motion = heliMotion("Heli3MotionBehavior", "Path_3_3");

// The opening message; state 3 (event 1, a flight near the camp) and state 6
// (event 5, the convoy starts) each play their own; a later state cuts off
// the sequence under way.
inline constexpr ProgramSpec PlayAudioAutoTrigger = runtime::trigger(
    "PlayAudioAutoTriggerBehavior", {sound("Pallion1"), sound("Pallion5"), sound("Pallion6"), sound("General_35")},
    {
        {1, {}, 2, 5},
        {2, {playMessage("Pallion1")}, kStateEnded, 0},
        {3, {}, 4, 10},
        {4, {playMessage("Pallion5")}, 5, 7},
        {5, {playMessage("Pallion6")}, kStateEnded, 0},
        {6, {}, 7, 10},
        {7, {playMessage("General_35")}, kStateEnded, 0},
    });

// State 2 (event 12, the first site's radar lost) stops combat; the
// launcher's Sam10MilesBehavior keeps running.
inline constexpr ProgramSpec Sa6_1Launcher1Trigger =
    runtime::trigger("Sa6_1Launcher1TriggerBehavior", {},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                     });

// The camp marker turns invisible 10 s after its first tick.
inline constexpr ProgramSpec Sensor1Trigger = runtime::trigger("Sensor1TriggerBehavior", {},
                                                               {
                                                                   {1, {}, 2, 10},
                                                                   {2, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                               });

}  // namespace vantor68
