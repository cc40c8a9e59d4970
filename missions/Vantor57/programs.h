// The 23 trigger and 6 motion programs of Vantor57. Programs that differ only
// in their names (or a path, a delay, a launch flag) share one shape and are
// one member table each.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor57 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// The first helicopter hovers, then sets off along its path 10.0 s later.
inline constexpr ProgramSpec Atmo4Motion =
    runtime::motion("Atmo4MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 10.0f},
                        {2, {trackPath("PathAppache", 1, 0.0f, 0.0f, 0, 1500.0)}, kStateEnded, 0},
                    });

// The five helicopters that wait: invisible and hovering from the first tick;
// trigger 2 and motion 2 (event 16) show them and send them along their paths.
constexpr ProgramSpec hiddenHelicopter(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                              {2, {act(ProgramOp::VisibleOn)}, kStateEnded, 0},
                          });
}
constexpr ProgramSpec waitingHelicopter(const char* className, const char* path) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {trackPath(path, 1, 0.0f, 0.0f, 0, 700.0)}, kStateEnded, 0},
                         });
}
// Members in roster order: Atmo5 to Atmo9.
inline constexpr std::array<ProgramSpec, 5> kHelicopterTriggers = {
    hiddenHelicopter("Atmo5TriggerBehavior"), hiddenHelicopter("Atmo6TriggerBehavior"),
    hiddenHelicopter("Atmo7TriggerBehavior"), hiddenHelicopter("Atmo8TriggerBehavior"),
    hiddenHelicopter("Atmo9TriggerBehavior"),
};
inline constexpr std::array<ProgramSpec, 5> kHelicopterMotions = {
    waitingHelicopter("Atmo5MotionBehavior", "Path5"), waitingHelicopter("Atmo6MotionBehavior", "Path6"),
    waitingHelicopter("Atmo7MotionBehavior", "Path7"), waitingHelicopter("Atmo8MotionBehavior", "Path8"),
    waitingHelicopter("Atmo9MotionBehavior", "Path9"),
};

// Blows itself up 5.0 s after its first tick; its destruction starts the
// module's check loop.
inline constexpr ProgramSpec Jeep1Trigger = runtime::trigger("Jeep1TriggerBehavior", {},
                                                             {
                                                                 {1, {}, 2, 5.0f},
                                                                 {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                             });

// The introduction by itself (states 1 to 5); states 6 and 9, sent by events
// 15 and 6, cut it short with a further message. State 8 is entered by nothing.
inline constexpr ProgramSpec PlaySoundTrigger = runtime::trigger(
    "PlaySoundTriggerBehavior",
    {sound("Quillan1"), sound("Quillan2"), sound("Quillan3"), sound("Quillan4"), sound("Quillan8"), sound("Quillan24")},
    {
        {1, {}, 2, 2.0f},
        {2, {playMessage("Quillan1")}, 3, 20.0f},
        {3, {playMessage("Quillan2")}, 4, 14.0f},
        {4, {playMessage("Quillan3")}, 5, 17.0f},
        {5, {playMessage("Quillan4")}, kStateEnded, 0},
        {6, {}, 7, 10.0f},
        {7, {playMessage("Quillan8")}, kStateEnded, 0},
        {8, {}, 9, 10.0f},
        {9, {playMessage("Quillan24")}, kStateEnded, 0},
    });

// The launching member of SAM sites 1 to 3: idle; trigger 2 launches at the
// lesson aircraft. Only the first site launches with flag 0.
constexpr ProgramSpec launcher(const char* className, std::int32_t flag) {
  return runtime::trigger(className, {entity("Austin1")},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget("Austin1", flag)}, kStateEnded, 0},
                          });
}
// Members in roster order: SAM1_2, SAM2_2, SAM3_2.
inline constexpr std::array<ProgramSpec, 3> kLaunchers = {
    launcher("SAM1_2TriggerBehavior", 0),
    launcher("SAM2_2TriggerBehavior", 1),
    launcher("SAM3_2TriggerBehavior", 1),
};

// Idle; trigger 2 blows it up at once.
constexpr ProgramSpec explodeOnRecord(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
inline constexpr ProgramSpec SensorEarlyEndTrigger = explodeOnRecord("SensorEarlyEndTriggerBehavior");

// The route sensors make themselves invisible on their first tick.
constexpr ProgramSpec invisibleSensor(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}
// Members in roster order: SensorEndRiver, SensorFun, SensorHilly, SensorOneMore.
inline constexpr std::array<ProgramSpec, 4> kRouteSensors = {
    invisibleSensor("SensorEndRiverTriggerBehavior"),
    invisibleSensor("SensorFunTriggerBehavior"),
    invisibleSensor("SensorHillyTriggerBehavior"),
    invisibleSensor("SensorOneMoreTriggerBehavior"),
};

// Invisible from the first tick; trigger 2 (the pass) blows it up 7.0 s later.
inline constexpr ProgramSpec SensorPassTrigger = runtime::trigger("SensorPassTriggerBehavior", {},
                                                                  {
                                                                      {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                                      {2, {}, 3, 7.0f},
                                                                      {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                                  });

// The tanks: idle; trigger 2 (event 17) blows each up after its own delay.
constexpr ProgramSpec delayedTank(const char* className, float delay) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {}, 3, delay},
                              {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
// Members in roster order: Tank1 (at once) to Tank7.
inline constexpr std::array<ProgramSpec, 7> kTanks = {
    explodeOnRecord("Tank1TriggerBehavior"),   delayedTank("Tank2TriggerBehavior", 1.0f),
    delayedTank("Tank3TriggerBehavior", 2.0f), delayedTank("Tank4TriggerBehavior", 4.0f),
    delayedTank("Tank5TriggerBehavior", 4.0f), delayedTank("Tank6TriggerBehavior", 6.0f),
    delayedTank("Tank7TriggerBehavior", 6.0f),
};

}  // namespace vantor57
