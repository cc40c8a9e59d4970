// The 16 trigger and 11 motion programs of Vantor34. Programs with the same
// table are one shape (a constexpr function) called once per member, so each
// keeps its own class-name string; the rest are written out one by one.
#pragma once

#include "runtime/timed_program.h"

namespace vantor34 {

using runtime::act;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;

// --- Fire orders at the rescue helicopters -------------------------------------

// Idle after the first tick; state 2 fires once at "Jolly1". Tank2 passes flag 0.
constexpr ProgramSpec fireAtJolly1(const char* className, std::int32_t flag = 1) {
  return runtime::trigger(className, {entity("Jolly1")},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget("Jolly1", flag)}, kStateEnded, 0},
                          });
}

inline constexpr ProgramSpec MI24_1Trigger = fireAtJolly1("MI24_1TriggerBehavior");
inline constexpr ProgramSpec MI24_2Trigger = fireAtJolly1("MI24_2TriggerBehavior");
inline constexpr ProgramSpec MI24_3Trigger = fireAtJolly1("MI24_3TriggerBehavior");
inline constexpr ProgramSpec Tank1Trigger = fireAtJolly1("Tank1TriggerBehavior");
inline constexpr ProgramSpec Tank2Trigger = fireAtJolly1("Tank2TriggerBehavior", 0);
inline constexpr ProgramSpec Tank5Trigger = fireAtJolly1("Tank5TriggerBehavior");
inline constexpr ProgramSpec Tank6Trigger = fireAtJolly1("Tank6TriggerBehavior");

// Weapons held from the first tick; state 2 fires at the second helicopter.
inline constexpr ProgramSpec MI24_4Trigger = runtime::trigger("MI24_4TriggerBehavior", {entity("Jolly2")},
                                                              {
                                                                  {1, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                                                                  {2, {launchAtTarget("Jolly2", 1)}, kStateEnded, 0},
                                                              });

// --- SAM launchers: combat on at the first tick, off by state 2 ----------------

inline constexpr ProgramSpec SA2_1L1Trigger = runtime::trigger("SA2_1L1TriggerBehavior", {},
                                                               {
                                                                   {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                                                                   {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                                                               });

// State 3, a shot at "Jolly1", has no event that sends it.
inline constexpr ProgramSpec SA_6L1Trigger = runtime::trigger("SA_6L1TriggerBehavior", {entity("Jolly1")},
                                                              {
                                                                  {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                                                                  {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                                                                  {3, {launchAtTarget("Jolly1", 1)}, kStateEnded, 0},
                                                              });

// --- Demolitions ----------------------------------------------------------------

inline constexpr ProgramSpec Jolly1Trigger = runtime::trigger("Jolly1TriggerBehavior", {},
                                                              {
                                                                  {1, {}, kStateEnded, 0},
                                                                  {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                              });

inline constexpr ProgramSpec Sen2Trigger = runtime::trigger("Sen2TriggerBehavior", {},
                                                            {
                                                                {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                                {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                            });

// --- Radio messages ---------------------------------------------------------------

// Bunker's three single calls; each record plays its own whatever ran before.
inline constexpr ProgramSpec BunkerTrigger =
    runtime::trigger("BunkerTriggerBehavior", {sound("Corvath4"), sound("Corvath5"), sound("Corvath3")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {playMessage("Corvath4")}, kStateEnded, 0},
                         {3, {playMessage("Corvath5")}, kStateEnded, 0},
                         {4, {playMessage("Corvath3")}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec Dipun9Trigger = runtime::trigger("Dipun9TriggerBehavior", {sound("Corvath1")},
                                                              {
                                                                  {1, {}, kStateEnded, 0},
                                                                  {2, {playMessage("Corvath1")}, kStateEnded, 0},
                                                              });

// "Corvath4" 40 s after state 2 arrives.
inline constexpr ProgramSpec Soldquart1Trigger = runtime::trigger("Soldquart1TriggerBehavior", {sound("Corvath4")},
                                                                  {
                                                                      {1, {}, kStateEnded, 0},
                                                                      {2, {}, 3, 40.0f},
                                                                      {3, {playMessage("Corvath4")}, kStateEnded, 0},
                                                                  });

// Hidden at the first tick. State 2 starts the series of four calls, which ends
// back in state 1 (hidden again); 7 is a single call, 8 blows the sensor up.
inline constexpr ProgramSpec Sensor1Trigger = runtime::trigger(
    "Sensor1TriggerBehavior",
    {sound("Corvath10"), sound("Corvath11"), sound("Corvath12"), sound("Corvath13"), sound("Corvath14")},
    {
        {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
        {2, {}, 3, 30.0f},
        {3, {playMessage("Corvath10")}, 4, 20.0f},
        {4, {playMessage("Corvath11")}, 5, 30.0f},
        {5, {playMessage("Corvath12")}, 6, 30.0f},
        {6, {playMessage("Corvath13")}, 1, 30.0f},
        {7, {playMessage("Corvath14")}, kStateEnded, 0},
        {8, {act(ProgramOp::Explode)}, kStateEnded, 0},
    });

// --- Rescue helicopters -------------------------------------------------------------

// Hover, fly in, then hover every 800 s until a record sends them home.
// Jolly2 alone has row 5 (hold for good).
inline constexpr ProgramSpec Jolly1Motion =
    runtime::motion("Jolly1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 10.0f},
                        {2, {trackPath("JollyPath", 1, 0.0f, 0.0f, 0, 560.0)}, 3, 560.0f},
                        {3, {act(ProgramOp::Hover)}, 3, 800.0f},
                        {4, {trackPath("JollyBack", 1, 0.0f, 0.0f, 0, 750.0)}, kStateEnded, 0},
                    });

inline constexpr ProgramSpec Jolly2Motion =
    runtime::motion("Jolly2MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 10.0f},
                        {2, {trackPath("Jolly2P", 1, 0.0f, 0.0f, 0, 560.0)}, 3, 560.0f},
                        {3, {act(ProgramOp::Hover)}, 3, 800.0f},
                        {4, {trackPath("Jolly2B", 1, 0.0f, 0.0f, 0, 750.0)}, kStateEnded, 0},
                        {5, {act(ProgramOp::Hover)}, kStateEnded, 0},
                    });

// --- Enemy helicopters ------------------------------------------------------------

// State 1 goes on to the second hover (3), not to the attack path: "EnChopper"
// comes only from a record.
constexpr ProgramSpec enemyChopper(const char* className, float wait) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 3, wait},
                             {2, {trackPath("EnChopper", 1, 0.0f, 0.0f, 0, 120.0)}, kStateEnded, 0},
                             {3, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}

inline constexpr ProgramSpec MI24_3Motion = enemyChopper("MI24_3MotionBehavior", 460.0f);
inline constexpr ProgramSpec MI24_4Motion = enemyChopper("MI24_4MotionBehavior", 464.0f);

// --- The vehicle column on "Tankpath1", one vehicle every 2 s ------------------------

constexpr ProgramSpec columnVehicle(const char* className, float wait) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, wait},
                             {2, {trackPath("Tankpath1", 1, 0.0f, 0.0f, 0, 380.0)}, kStateEnded, 0},
                             {3, {act(ProgramOp::Hover)}, kStateEnded, 0},
                         });
}

inline constexpr ProgramSpec Jeep2Motion = columnVehicle("Jeep2MotionBehavior", 470.0f);
inline constexpr ProgramSpec Tank5Motion = columnVehicle("Tank5MotionBehavior", 472.0f);
inline constexpr ProgramSpec Tank6Motion = columnVehicle("Tank6MotionBehavior", 474.0f);
inline constexpr ProgramSpec Tank7Motion = columnVehicle("Tank7MotionBehavior", 476.0f);
inline constexpr ProgramSpec Rio5Motion = columnVehicle("Rio5MotionBehavior", 478.0f);
inline constexpr ProgramSpec Rio6Motion = columnVehicle("Rio6MotionBehavior", 480.0f);
inline constexpr ProgramSpec Rio7Motion = columnVehicle("Rio7MotionBehavior", 482.0f);

}  // namespace vantor34
