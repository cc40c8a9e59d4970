// The 28 trigger programs of Vantor62. Programs that differ only in names
// and values are one shape (a constexpr function) called once per class;
// the few that stand alone are written out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/timed_program.h"

namespace vantor62 {

using runtime::act;
using runtime::entity;
using runtime::FixedList;
using runtime::kMaxProgramLookups;
using runtime::kMaxProgramStates;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::Lookup;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::ProgramState;
using runtime::sound;

// --- Shapes -------------------------------------------------------------------

// Fires at an escort with mode 0 every 20 s from the first tick; state 2 stops it.
constexpr ProgramSpec fireEvery20(const char* className, const char* target) {
  return runtime::trigger(className, {entity(target)},
                          {
                              {1, {launchAtTarget(target, 0)}, 1, 20},
                              {2, {}, kStateEnded, 0},
                          });
}

// Fires at F4_5 every 60 s from the first tick, and never stops.
constexpr ProgramSpec fireEvery60(const char* className) {
  return runtime::trigger(className, {entity("F4_5")}, {{1, {launchAtTarget("F4_5", 0)}, 1, 60}});
}

// Switches its sensor off every 60 s from the first tick, and never stops.
constexpr ProgramSpec sensorOffEvery60(const char* className) {
  return runtime::trigger(className, {}, {{1, {act(ProgramOp::SensorOff)}, 1, 60}});
}

// Ends at the first tick; a record for state 2 fires once at the bomber with mode 1.
constexpr ProgramSpec fireOnceOnRecord(const char* className, const char* bomber) {
  return runtime::trigger(className, {entity(bomber)},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget(bomber, 1)}, kStateEnded, 0},
                          });
}

// Combat switched at the first tick; the other switch only on a record for state 2.
constexpr ProgramSpec combatAtStart(const char* className, bool on) {
  const ProgramOp first = on ? ProgramOp::EnableCombat : ProgramOp::DisableCombat;
  const ProgramOp second = on ? ProgramOp::DisableCombat : ProgramOp::EnableCombat;
  return runtime::trigger(className, {},
                          {
                              {1, {act(first)}, kStateEnded, 0},
                              {2, {act(second)}, kStateEnded, 0},
                          });
}

// Blows itself up T seconds after its first tick.
constexpr ProgramSpec explodeAfter(const char* className, float seconds) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, 2, seconds},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}

// A message source: hidden at the first tick, then its messages, each with
// the wait that comes before the next one. Its sounds are looked up in the
// order they are first played.
struct Message {
  const char* sound;
  float waitAfter;
};

constexpr ProgramSpec hideThenMessages(const char* className, float firstWait,
                                       FixedList<Message, kMaxProgramStates - 1> messages) {
  FixedList<Lookup, kMaxProgramLookups> sounds;
  FixedList<ProgramState, kMaxProgramStates> states;
  states.push({1, {act(ProgramOp::VisibleOff)}, 2, firstWait});
  for (std::size_t i = 0; i < messages.size(); ++i) {
    bool known = false;
    for (const Lookup& s : sounds) known = known || std::string_view(s.name) == messages[i].sound;
    if (!known) sounds.push(sound(messages[i].sound));
    const auto state = static_cast<std::int32_t>(i + 2);
    const bool last = i + 1 == messages.size();
    states.push({state, {playMessage(messages[i].sound)}, last ? kStateEnded : state + 1, messages[i].waitAfter});
  }
  return runtime::trigger(className, sounds, states);
}

// --- Sites that fire at the escorts ---------------------------------------------

inline constexpr ProgramSpec AAA1Trigger = fireEvery20("AAA1TriggerBehavior", "F4_1");
inline constexpr ProgramSpec AAA8Trigger = fireEvery20("AAA8TriggerBehavior", "F4_5");
inline constexpr ProgramSpec AAA9Trigger = fireEvery20("AAA9TriggerBehavior", "F4_6");

inline constexpr ProgramSpec Sa2S_L1Trigger = fireEvery60("Sa2S_L1TriggerBehavior");
inline constexpr ProgramSpec SA2S_L2Trigger = fireEvery60("SA2S_L2TriggerBehavior");

inline constexpr ProgramSpec AAA6Trigger = runtime::trigger("AAA6TriggerBehavior", {entity("F4_5")},
                                                            {
                                                                {1, {}, 2, 300},
                                                                {2, {launchAtTarget("F4_5", 0)}, 2, 15},
                                                                {3, {}, kStateEnded, 0},
                                                            });

// The first launch 60 s after the first tick, then one every 120 s.
inline constexpr ProgramSpec Target_B52_5_1Trigger =
    runtime::trigger("Target_B52_5_1TriggerBehavior", {entity("F4_1")},
                     {
                         {1, {}, 2, 60},
                         {2, {launchAtTarget("F4_1", 0)}, 1, 60},
                     });

inline constexpr ProgramSpec AAA4Trigger = sensorOffEvery60("AAA4TriggerBehavior");
inline constexpr ProgramSpec AAA5Trigger = sensorOffEvery60("AAA5TriggerBehavior");

// --- F4_2: one message seven seconds after the record -----------------------------

inline constexpr ProgramSpec F4_2Trigger = runtime::trigger("F4_2TriggerBehavior", {sound("Trossa2")},
                                                            {
                                                                {1, {}, kStateEnded, 0},
                                                                {2, {}, 3, 7},
                                                                {3, {playMessage("Trossa2")}, kStateEnded, 0},
                                                            });

// --- Sites that fire at the bombers on an event -------------------------------------

inline constexpr ProgramSpec SA27_L1Trigger =
    runtime::trigger("SA27_L1TriggerBehavior", {entity("B52_3"), entity("B52_4")},
                     {
                         {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                         {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                         {3, {launchAtTarget("B52_3", 1)}, 4, 10},
                         {4, {launchAtTarget("B52_4", 1)}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec SA27_L2Trigger = fireOnceOnRecord("SA27_L2TriggerBehavior", "B52_3");
inline constexpr ProgramSpec SA27_L3Trigger = fireOnceOnRecord("SA27_L3TriggerBehavior", "B52_4");

// Until a record sets state 1, which ends it, state 2 fires at B52_2 every 30 s.
inline constexpr ProgramSpec Target_B52_3_2Trigger =
    runtime::trigger("Target_B52_3_2TriggerBehavior", {entity("B52_2")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {launchAtTarget("B52_2", 1)}, 2, 30},
                     });

inline constexpr ProgramSpec Target_B52_3_3Trigger =
    runtime::trigger("Target_B52_3_3TriggerBehavior", {entity("B52_1"), entity("B52_2")},
                     {
                         {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                         {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                         {3, {launchAtTarget("B52_1", 1)}, 4, 10},
                         {4, {launchAtTarget("B52_1", 1)}, 5, 10},
                         {5, {launchAtTarget("B52_2", 1)}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec Target_B52_1_3Trigger = combatAtStart("Target_B52_1_3TriggerBehavior", true);
inline constexpr ProgramSpec Target_B52_5_3Trigger = combatAtStart("Target_B52_5_3TriggerBehavior", true);
inline constexpr ProgramSpec Target_B52_3Trigger = combatAtStart("Target_B52_3TriggerBehavior", false);
inline constexpr ProgramSpec Target_B52_5Trigger = combatAtStart("Target_B52_5TriggerBehavior", false);

// --- Objects that blow themselves up ------------------------------------------------

inline constexpr ProgramSpec Office1Trigger = explodeAfter("Office1TriggerBehavior", 20);
inline constexpr ProgramSpec Z6Trigger = explodeAfter("Z6TriggerBehavior", 20);
inline constexpr ProgramSpec Z7Trigger = explodeAfter("Z7TriggerBehavior", 40);
inline constexpr ProgramSpec Z8Trigger = explodeAfter("Z8TriggerBehavior", 60);
inline constexpr ProgramSpec Zil5Trigger = explodeAfter("Zil5TriggerBehavior", 10);
inline constexpr ProgramSpec Zil4Trigger =
    runtime::trigger("Zil4TriggerBehavior", {}, {{1, {act(ProgramOp::Explode)}, kStateEnded, 0}});

// --- Message sources ------------------------------------------------------------------

// "General74" and "General77" play twice, and are looked up once.
inline constexpr ProgramSpec Sen1Trigger = hideThenMessages("Sen1TriggerBehavior", 10,
                                                            {{"General72", 10},
                                                             {"General_27", 6},
                                                             {"General_19", 7},
                                                             {"General73", 5},
                                                             {"General68", 10},
                                                             {"General_58", 8},
                                                             {"General74", 8},
                                                             {"General_33", 12},
                                                             {"General76", 8},
                                                             {"General74", 7},
                                                             {"General_51", 8},
                                                             {"General77", 10},
                                                             {"General_22", 8},
                                                             {"General77", 0}});

inline constexpr ProgramSpec Sen4Trigger = hideThenMessages("Sen4TriggerBehavior", 360,
                                                            {{"General_10", 10},
                                                             {"General76", 7},
                                                             {"General75", 8},
                                                             {"General_51", 9},
                                                             {"General_58", 12},
                                                             {"General68", 9},
                                                             {"General73", 12},
                                                             {"General_27", 9},
                                                             {"General73", 0}});

// Hidden at the first tick; its events make it play "General_54" (state 2),
// blow up 120 s later (state 3) or blow up at once (state 4). State 2 plays
// even after it has blown up, as the mission has it.
inline constexpr ProgramSpec Sen5Trigger = runtime::trigger("Sen5TriggerBehavior", {sound("General_54")},
                                                            {
                                                                {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                                {2, {playMessage("General_54")}, kStateEnded, 0},
                                                                {3, {}, 4, 120},
                                                                {4, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                            });

}  // namespace vantor62
