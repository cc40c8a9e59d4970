// The 4 trigger and 6 motion programs of Vantor38: one shape each for the
// helicopters' launch, their flight, and the transports' landing, each with
// its member table, and the runway marker's own program.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor38 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::trackPath;
using runtime::yawToTarget;

// A helicopter launches at its transport `wait` seconds after its first
// tick. The timer written beside the end is never read.
constexpr ProgramSpec helicopterLaunch(const char* className, const char* transport, float wait, float endTimer) {
  return runtime::trigger(className, {entity(transport)},
                          {
                              {1, {}, 2, wait},
                              {2, {launchAtTarget(transport, 1)}, kStateEnded, endTimer},
                          });
}
// Members in roster order: Helicopter_1 to Helicopter_3.
inline constexpr std::array<ProgramSpec, 3> kHelicopterTriggers = {
    helicopterLaunch("Helicopter_1TriggerBehavior", "Transport_1", 375.0f, 0.0f),
    helicopterLaunch("Helicopter_2TriggerBehavior", "Transport_2", 378.0f, 5.0f),
    helicopterLaunch("Helicopter_3TriggerBehavior", "Transport_3", 380.0f, 5.0f),
};

// A helicopter hovers, flies its path, turns towards its transport and
// hovers again.
constexpr ProgramSpec helicopterFlight(const char* className, const char* path, const char* transport) {
  return runtime::motion(className, {entity(transport)},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, 170.0f},
                             {2, {trackPath(path, 1, 0, 0, 0, 200.0)}, 3, 200.0f},
                             {3, {yawToTarget(transport)}, 4, 1.0f},
                             {4, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}
inline constexpr std::array<ProgramSpec, 3> kHelicopterMotions = {
    helicopterFlight("Helicopter_1MotionBehavior", "Path_ForHli1", "Transport_1"),
    helicopterFlight("Helicopter_2MotionBehavior", "Path_ForHli2", "Transport_2"),
    helicopterFlight("Helicopter_3MotionBehavior", "Path_ForHli3", "Transport_3"),
};

// The runway marker is invisible from its first tick.
inline constexpr ProgramSpec SensorTrigger = runtime::trigger("SensorTriggerBehavior", {},
                                                              {
                                                                  {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                              });

// A transport flies its approach, taxis and parks; each path's seconds are
// also the wait before the next one.
constexpr ProgramSpec transportLanding(const char* className, const char* approach, float approachSeconds,
                                       const char* parking, float parkingSeconds) {
  return runtime::motion(className, {},
                         {
                             {1, {trackPath(approach, 1, 0, 0, 0, approachSeconds)}, 2, approachSeconds},
                             {2, {trackPath("Taxi", 1, 0, 0, 0, 70.0)}, 3, 70.0f},
                             {3, {trackPath(parking, 1, 0, 0, 0, parkingSeconds)}, 4, parkingSeconds},
                             {4, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}
// The third approach path has no digit.
inline constexpr std::array<ProgramSpec, 3> kTransportMotions = {
    transportLanding("Transport_1MotionBehavior", "Path_ForTransport1", 100.0f, "Park_Tr1", 10.0f),
    transportLanding("Transport_2MotionBehavior", "Path_ForTransport2", 200.0f, "Park_Tr2", 20.0f),
    transportLanding("Transport_3MotionBehavior", "Path_ForTransport", 300.0f, "Park_Tr3", 30.0f),
};

}  // namespace vantor38
