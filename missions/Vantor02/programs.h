// The 17 trigger programs of Vantor02; the module has no motion program.
// The twelve sensors that the MiG events explode share one shape and are
// one member table.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor02 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// Ends on the first tick and does nothing; no event addresses it.
inline constexpr ProgramSpec DrovanthTrigger = runtime::trigger("DrovanthTriggerBehavior", {},
                                                                {
                                                                    {1, {}, kStateEnded, 0},
                                                                });

// Idle from the first tick; trigger 2, sent when the sensor's MiG is
// destroyed, blows the sensor up, and the counter event observes that.
constexpr ProgramSpec explodeOnRecord(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// Members in roster order: S1 to S5, S50 to S52, S6 to S9.
inline constexpr std::array<ProgramSpec, 12> kSensorTriggers = {
    explodeOnRecord("S1TriggerBehavior"),  explodeOnRecord("S2TriggerBehavior"),
    explodeOnRecord("S3TriggerBehavior"),  explodeOnRecord("S4TriggerBehavior"),
    explodeOnRecord("S5TriggerBehavior"),  explodeOnRecord("S50TriggerBehavior"),
    explodeOnRecord("S51TriggerBehavior"), explodeOnRecord("S52TriggerBehavior"),
    explodeOnRecord("S6TriggerBehavior"),  explodeOnRecord("S7TriggerBehavior"),
    explodeOnRecord("S8TriggerBehavior"),  explodeOnRecord("S9TriggerBehavior"),
};

// Invisible from the first tick; trigger 2 (event 12, after the twelfth
// counted explosion) plays the three closing messages and explodes it.
inline constexpr ProgramSpec Sen4Trigger =
    runtime::trigger("Sen4TriggerBehavior", {sound("Tavik_11"), sound("Tavik_13"), sound("Tavik_12")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {playMessage("Tavik_11")}, 3, 5.0f},
                         {3, {playMessage("Tavik_13")}, 4, 5.0f},
                         {4, {playMessage("Tavik_12")}, 5, 2.0f},
                         {5, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// The opening messages, by itself: the first 45.0 s after the first tick,
// the last 175.0 s after it; "Tavik_2" and "Tavik_14" are played twice.
inline constexpr ProgramSpec Sens_FIrstMassTrigger =
    runtime::trigger("Sens_FIrstMassTriggerBehavior",
                     {sound("Tavik_1"), sound("Tavik_2"), sound("Tavik_3"), sound("Tavik_4"), sound("Tavik_15"),
                      sound("Tavik_14")},
                     {
                         {1, {}, 2, 45.0f},
                         {2, {playMessage("Tavik_1")}, 3, 5.0f},
                         {3, {playMessage("Tavik_2")}, 4, 5.0f},
                         {4, {playMessage("Tavik_3")}, 5, 5.0f},
                         {5, {playMessage("Tavik_4")}, 6, 5.0f},
                         {6, {playMessage("Tavik_15")}, 7, 20.0f},
                         {7, {playMessage("Tavik_2")}, 8, 80.0f},
                         {8, {playMessage("Tavik_14")}, 9, 10.0f},
                         {9, {playMessage("Tavik_14")}, kStateEnded, 0},
                     });

// The two markers make themselves invisible on their first tick; event 5
// sets the one of "Sensor Begining" to state 1 again, which repeats that.
constexpr ProgramSpec invisibleMarker(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}

inline constexpr std::array<ProgramSpec, 2> kMarkerTriggers = {
    invisibleMarker("SensorBeginingTriggerBehavior"),
    invisibleMarker("SensorTavik1TurnTriggerBehavior"),
};

}  // namespace vantor02
