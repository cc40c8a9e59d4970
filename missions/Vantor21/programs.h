// The ten trigger and eleven motion programs of Vantor21: the convoy on its
// path, the helicopters, the airliner's approach and the radio messages of
// the marker entities.
#pragma once

#include "runtime/timed_program.h"

namespace vantor21 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// Out along its path, then a hover every 800 s until event 12 sends it back.
inline constexpr ProgramSpec Jolly1Motion =
    runtime::motion("Jolly1MotionBehavior", {},
                    {
                        {1, {trackPath("Jolly path", 1, 0, 0, 0, 400.0)}, 2, 400},
                        {2, {act(ProgramOp::Hover)}, 2, 800},
                        {3, {trackPath("Jolly_back", 1, 0, 0, 0, 700.0)}, kStateEnded, 0},
                    });

// State 2 fires at the rescue helicopter.
constexpr ProgramSpec launchAtJolly(const char* className) {
  // The entity list declares Jolly1, the target that state 2 launches at. State 1, the first
  // state, ends at once, so the program does nothing until a record sends state 2. Event 15 sends
  // it to both helicopters once its reached condition on MI24_2 and Jolly1 at 2000.0 holds. Event
  // 16 sends it to Truck6 once its condition on Truck2 and Sensor1 at 300.0 holds.
  return runtime::trigger(className, {entity("Jolly1")},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget("Jolly1", 1)}, kStateEnded, 0},
                          });
}
// Sent state 2 by event 15, together with MI24_2.
inline constexpr ProgramSpec MI24_1Trigger = launchAtJolly("MI24_1TriggerBehavior");
// Sent state 2 by event 15, together with MI24_1.
inline constexpr ProgramSpec MI24_2Trigger = launchAtJolly("MI24_2TriggerBehavior");
// Sent state 2 by event 16, the convoy reaching the landing site.
inline constexpr ProgramSpec Truck6Trigger = launchAtJolly("Truck6TriggerBehavior");

// Hover until the airliner lands (event 2).
inline constexpr ProgramSpec MI24_1Motion =
    runtime::motion("MI24_1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {trackPath("MIpath", 1, 0, 0, 0, 120.0)}, kStateEnded, 0},
                    });
// Event 2 sends state 2 to both helicopters. MI24_1 goes straight onto MIpath, but this one hovers
// for 4 s in state 2 before state 3 starts the same path, so the two leave one after the other.
inline constexpr ProgramSpec MI24_2Motion =
    runtime::motion("MI24_2MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {act(ProgramOp::Hover)}, 3, 4},
                        {3, {trackPath("MIpath", 1, 0, 0, 0, 120.0)}, kStateEnded, 0},
                    });

// Event 4 sends state 2, which waits 6 s and then plays General_35 through state 3. Event 10 sends
// state 4, which plays Pelvin12 at once. Each message played here is also in the program's sound
// list.
inline constexpr ProgramSpec Sen3Trigger =
    runtime::trigger("Sen3TriggerBehavior", {sound("General_35"), sound("Pelvin12")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {}, 3, 6},
                         {3, {playMessage("General_35")}, kStateEnded, 0},
                         {4, {playMessage("Pelvin12")}, kStateEnded, 0},
                     });

// The opening briefing from state 1; the events start the later series.
inline constexpr ProgramSpec Sensor1Trigger =
    runtime::trigger("Sensor1TriggerBehavior",
                     {sound("Pelvin1"), sound("Pelvin22"), sound("Pelvin23"), sound("Pelvin4"), sound("Pelvin5"),
                      sound("Pelvin6"), sound("Pelvin7")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 5},
                         {2, {playMessage("Pelvin1")}, 3, 3},
                         {3, {playMessage("Pelvin22")}, 4, 3},
                         {4, {playMessage("Pelvin23")}, kStateEnded, 0},
                         {5, {playMessage("Pelvin4")}, 6, 20},
                         {6, {playMessage("Pelvin5")}, 7, 10},
                         {7, {playMessage("Pelvin6")}, kStateEnded, 0},
                         {8, {}, 9, 10},
                         {9, {playMessage("Pelvin7")}, kStateEnded, 0},
                         {10, {}, kStateEnded, 0},
                     });

// State 7 goes back to state 1, which hides the marker again.
inline constexpr ProgramSpec Sensor_2Trigger =
    runtime::trigger("Sensor_2TriggerBehavior", {sound("Pelvin15"), sound("Pelvin16"), sound("Pelvin10")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {}, 3, 2},
                         {3, {playMessage("Pelvin15")}, kStateEnded, 0},
                         {4, {}, 5, 3},
                         {5, {playMessage("Pelvin16")}, 8, 3},
                         {6, {}, 7, 4},
                         {7, {playMessage("Pelvin10")}, 1, 1},
                         {8, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

// Event 10 sends state 3, which explodes the marker at once; state 2 reaches the same explosion
// through a 10 s wait.
inline constexpr ProgramSpec SmokeTrigger = runtime::trigger("SmokeTriggerBehavior", {},
                                                             {
                                                                 {1, {}, kStateEnded, 0},
                                                                 {2, {}, 3, 10},
                                                                 {3, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                             });

// A single state: from the start the tank follows T_Path, and then the program ends. No event
// sends it another state.
inline constexpr ProgramSpec Tank22Motion =
    runtime::motion("Tank22MotionBehavior", {}, {{1, {trackPath("T_Path", 1, 0, 0, 0, 240.0)}, kStateEnded, 0}});

// The convoy's head sets off at once; state 2 stops it (event 5).
inline constexpr ProgramSpec Truck1Motion =
    runtime::motion("Truck1MotionBehavior", {},
                    {
                        {1, {trackPath("Convoypath", 1, 194512.0f, 311348.0f, 0, 900.0)}, kStateEnded, 0},
                        {2, {act(ProgramOp::Hover)}, kStateEnded, 0},
                    });

// The entity list declares Austin_1, the target of the launch in state 2; state 1 ends at once.
inline constexpr ProgramSpec Truck2Trigger = runtime::trigger("Truck2TriggerBehavior", {entity("Austin_1")},
                                                              {
                                                                  {1, {}, kStateEnded, 0},
                                                                  {2, {launchAtTarget("Austin_1", 0)}, kStateEnded, 0},
                                                              });
// Fires at the patrol every 10 s until a record ends it.
inline constexpr ProgramSpec Truck5Trigger =
    runtime::trigger("Truck5TriggerBehavior", {entity("Austin_1")}, {{1, {launchAtTarget("Austin_1", 0)}, 1, 10}});

// The rest of the convoy: hover for a staggered wait, then the convoy path;
// state 3 stops the truck (event 5).
constexpr ProgramSpec convoyMotion(const char* className, float wait, float a, float b) {
  // The wait in state 1 staggers the trucks behind Truck1, which starts the path at once. The two
  // floats go in the same trackPath slots where Truck1 passes 194512 and 311348, and trucks 5 and
  // 6 pass 0 in both. Here state 2 starts the path and state 3 is the stop. That is why event 5
  // sends state 3 to Truck2 through Truck6 but state 2 to Truck1, whose own state 2 is its stop.
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, wait},
                             {2, {trackPath("Convoypath", 1, a, b, 0, 900.0)}, kStateEnded, 0},
                             {3, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}
// Waits 1 s, so it starts the path just after Truck1.
inline constexpr ProgramSpec Truck2Motion = convoyMotion("Truck2MotionBehavior", 1, 194575.0f, 311481.0f);
// Waits 2 s; event 4's condition watches this truck at 15000.0 from Sensor1.
inline constexpr ProgramSpec Truck3Motion = convoyMotion("Truck3MotionBehavior", 2, 194724.0f, 311493.0f);
// Waits 3 s; with Truck1, its loss meets event 12's conditions.
inline constexpr ProgramSpec Truck4Motion = convoyMotion("Truck4MotionBehavior", 3, 194788.0f, 311493.0f);
// Waits 5 s and passes 0 for both path floats, as Truck6 does.
inline constexpr ProgramSpec Truck5Motion = convoyMotion("Truck5MotionBehavior", 5, 0.0f, 0.0f);
// The last to start, after 6 s; its trigger fires at Jolly1 when event 16 sends state 2.
inline constexpr ProgramSpec Truck6Motion = convoyMotion("Truck6MotionBehavior", 6, 0.0f, 0.0f);

// State 2 (event 20) blows the airliner up.
inline constexpr ProgramSpec boingTrigger = runtime::trigger("boingTriggerBehavior", {},
                                                             {
                                                                 {1, {}, kStateEnded, 0},
                                                                 {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                             });

// The two legs of the approach.
inline constexpr ProgramSpec boingMotion =
    runtime::motion("boingMotionBehavior", {},
                    {
                        {1, {trackPath("PSpath", 1, 0, 0, 0, 155.0)}, 2, 155},
                        {2, {trackPath("BoingPath2", 1, 0, 0, 0, 120.0)}, kStateEnded, 0},
                    });

}  // namespace vantor21
