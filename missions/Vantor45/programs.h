// The 7 trigger and 5 motion programs of Vantor45. The convoy's programs and
// the two launchers' are shapes (constexpr functions) shared by their members.
// Every state past 1 is entered by a record from the events, or from a state
// that such a record entered.
#pragma once

#include "runtime/timed_program.h"

namespace vantor45 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// The paths run for these many seconds; their states end at once all the same.
constexpr double kConPathSeconds = 700.0;
constexpr double kRioPathSeconds = 180.0;

// --- The convoy Con1 to Con4 --------------------------------------------------

// Its trigger programs do nothing; they end on the first tick.
constexpr ProgramSpec conTrigger(const char* className) {
  return runtime::trigger(className, {}, {{1, {}, kStateEnded, 0}});
}

inline constexpr ProgramSpec Con1Trigger = conTrigger("Con1TriggerBehavior");
inline constexpr ProgramSpec Con2Trigger = conTrigger("Con2TriggerBehavior");
inline constexpr ProgramSpec Con3Trigger = conTrigger("Con3TriggerBehavior");
inline constexpr ProgramSpec Con4Trigger = conTrigger("Con4TriggerBehavior");

// Con1 hovers; state 2 sets off along the path at once, state 3 hovers again.
inline constexpr ProgramSpec Con1Motion =
    runtime::motion("Con1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {trackPath("ConPath", 1, 0, 0, 0, kConPathSeconds)}, kStateEnded, 0},
                        {3, {act(ProgramOp::Hover)}, kStateEnded, 0},
                    });

// Con2 to Con4 hover; state 2 hovers and sets off D seconds later, state 4 hovers again.
constexpr ProgramSpec delayedConMotion(const char* className, float delay) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {act(ProgramOp::Hover)}, 3, delay},
                             {3, {trackPath("ConPath", 1, 0, 0, 0, kConPathSeconds)}, kStateEnded, 0},
                             {4, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}

inline constexpr ProgramSpec Con2Motion = delayedConMotion("Con2MotionBehavior", 4);
inline constexpr ProgramSpec Con3Motion = delayedConMotion("Con3MotionBehavior", 8);
inline constexpr ProgramSpec Con4Motion = delayedConMotion("Con4MotionBehavior", 12);

// --- Rio_1 sets off along its path on its first tick --------------------------

inline constexpr ProgramSpec Rio_1Motion =
    runtime::motion("Rio_1MotionBehavior", {},
                    {
                        {1, {trackPath("RioPath", 1, 0, 0, 0, kRioPathSeconds)}, kStateEnded, 0},
                    });

// --- The SA-6 launchers: combat on at the first tick, off by state 2 ---------

constexpr ProgramSpec launcher(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec SA6_2L1Trigger = launcher("SA6_2L1TriggerBehavior");
inline constexpr ProgramSpec SA6launch1Trigger = launcher("SA6launch1TriggerBehavior");

// --- Sen1: two messages 5 s apart, at once by state 3 or 10 s after state 2 ---

inline constexpr ProgramSpec Sen1Trigger =
    runtime::trigger("Sen1TriggerBehavior", {sound("Ezrun14"), sound("General_35")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {}, 3, 10},
                         {3, {playMessage("Ezrun14")}, 4, 5},
                         {4, {playMessage("General_35")}, kStateEnded, 0},
                     });

}  // namespace vantor45
