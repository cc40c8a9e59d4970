// The ten trigger programs of Vantor40, four shapes each with its member
// table. None looks up an id; each acts on its first tick and ends, and the
// later states are entered only by the records of the events.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor40 {

using runtime::act;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;

// The hangars: shielded for the whole mission.
constexpr ProgramSpec shieldedHangar(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::ShieldOn)}, kStateEnded, 0},
                          });
}
inline constexpr std::array<ProgramSpec, 2> kHangarTriggers = {
    shieldedHangar("Blue_HangarTriggerBehavior"),
    shieldedHangar("Red_HangarTriggerBehavior"),
};

// The planes: shield on at the first tick; the take-off events send 2
// (shield off), the restore events 1 (shield on again).
constexpr ProgramSpec shieldedPlane(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::ShieldOn)}, kStateEnded, 0},
                              {2, {act(ProgramOp::ShieldOff)}, kStateEnded, 0},
                          });
}
inline constexpr std::array<ProgramSpec, 2> kPlaneTriggers = {
    shieldedPlane("Blue_PlaneTriggerBehavior"),
    shieldedPlane("Red_PlaneTriggerBehavior"),
};

// The armed SA-6 characters: idle; 2, sent when a passive member of the site
// is destroyed, switches the site's combat off for good.
constexpr ProgramSpec armedSite(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
// Members in roster order.
inline constexpr std::array<ProgramSpec, 4> kSiteTriggers = {
    armedSite("Blue_SA6_L_1TriggerBehavior"),
    armedSite("Blue_SA6_R_L1TriggerBehavior"),
    armedSite("Red_SA6_L_1TriggerBehavior"),
    armedSite("Red_SA6_L_B1TriggerBehavior"),
};

// The sensors the shield events measure against: invisible from the first tick.
constexpr ProgramSpec invisibleSensor(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}
inline constexpr std::array<ProgramSpec, 2> kSensorTriggers = {
    invisibleSensor("Blue_SensorTriggerBehavior"),
    invisibleSensor("Red_SensorTriggerBehavior"),
};

}  // namespace vantor40
