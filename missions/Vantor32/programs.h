// The three trigger programs of Vantor32; the module has no motion program.
#pragma once

#include "runtime/timed_program.h"

namespace vantor32 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// The trainer's warning: ended from the first tick; 2, sent when a MiG-23
// comes within 1800.0 of it, plays "Grevik5" 8.0 s later.
inline constexpr ProgramSpec BuckeyeTrigger = runtime::trigger("BuckeyeTriggerBehavior", {sound("Grevik5")},
                                                               {
                                                                   {1, {}, kStateEnded, 0},
                                                                   {2, {}, 3, 8.0f},
                                                                   {3, {playMessage("Grevik5")}, kStateEnded, 0},
                                                               });

// The trainer's turn marker: invisible from the first tick.
inline constexpr ProgramSpec SensBuckTurnWestTrigger =
    runtime::trigger("SensBuckTurnWestTriggerBehavior", {},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                     });

// The opening radio message: invisible from the first tick, "Grevik1" 6.0 s later.
inline constexpr ProgramSpec SensMassageTrigger = runtime::trigger("SensMassageTriggerBehavior", {sound("Grevik1")},
                                                                   {
                                                                       {1, {act(ProgramOp::VisibleOff)}, 2, 1.0f},
                                                                       {2, {}, 3, 5.0f},
                                                                       {3, {playMessage("Grevik1")}, kStateEnded, 0},
                                                                   });

}  // namespace vantor32
