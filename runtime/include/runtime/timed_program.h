// The generic trigger and motion program: a state number, a countdown, and
// for each state the actions to run when the countdown runs out, the next
// state and the next timer. Each program is one constant ProgramSpec.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/behavior.h"
#include "runtime/character_event.h"
#include "runtime/fixed_list.h"

namespace runtime {

enum class ProgramKind : std::uint8_t { Trigger, Motion };
enum class LookupKind : std::uint8_t { Entity, Sound };

// A literal name that a program resolves through the host at reset.
struct Lookup {
  LookupKind kind = LookupKind::Entity;
  const char* name = nullptr;
};
constexpr Lookup entity(const char* name) { return {LookupKind::Entity, name}; }
constexpr Lookup sound(const char* name) { return {LookupKind::Sound, name}; }

enum class ProgramOp : std::uint8_t {
  None,
  // Host calls that take the owner's entity id only.
  SensorOn,
  SensorOff,
  ShieldOn,
  ShieldOff,
  VisibleOn,
  VisibleOff,
  EnableCombat,
  DisableCombat,
  Explode,
  MissionPassed,
  MissionFailed,
  Hover,
  DisableATC,
  // Host calls with more arguments; see the constructors below.
  LaunchAtTarget,
  YawToTarget,
  PlayMessage,
  TrackPath,
  DisplayText,
  FireEvent,
  SetDesignation,
};

struct ProgramAction {
  ProgramOp op = ProgramOp::None;
  std::int8_t ref = -1;        // index of the looked-up id the action passes
  std::int32_t value = 0;      // launch flag, path mode or event number
  const char* text = nullptr;  // looked-up name, path name or text shown
  float a = 0.0f;
  float b = 0.0f;
  std::int32_t c = 0;
  double seconds = 0.0;
};

// op(own entity id), for the actions that take nothing else.
constexpr ProgramAction act(ProgramOp op) { return {op}; }
// Sim_Script_TlaunchAtTarget(own, id of target, flag).
constexpr ProgramAction launchAtTarget(const char* target, std::int32_t flag) {
  return {ProgramOp::LaunchAtTarget, -1, flag, target};
}
// Sim_Script_MyawToTarget(own, id of target).
constexpr ProgramAction yawToTarget(const char* target) { return {ProgramOp::YawToTarget, -1, 0, target}; }
// Sim_Script_TplayMessage(id of sound).
constexpr ProgramAction playMessage(const char* soundName) {
  return {ProgramOp::PlayMessage, -1, 0, soundName};
}
// Sim_Script_MtrackPath(own, path, mode, a, b, c, seconds).
constexpr ProgramAction trackPath(const char* path, std::int32_t mode, float a, float b, std::int32_t c,
                                  double seconds) {
  return {ProgramOp::TrackPath, -1, mode, path, a, b, c, seconds};
}
// Sim_Script_TdisplayText(own, text).
constexpr ProgramAction displayText(const char* text) { return {ProgramOp::DisplayText, -1, 0, text}; }
// A new kEventFire record with that event number, scheduled to entity 0 with delay 0.0.
constexpr ProgramAction fireEvent(std::int32_t number) { return {ProgramOp::FireEvent, -1, number}; }
// Sim_Actions_SetDesignation(own, on).
constexpr ProgramAction setDesignation(std::int32_t on) { return {ProgramOp::SetDesignation, -1, on}; }

constexpr std::size_t kMaxProgramLookups = 16;
// Room for the longest program of any module: a narrator of seventeen states.
constexpr std::size_t kMaxProgramStates = 24;

// One row: when the timer runs out in `state`, run `actions`, go to `next`
// and set the timer to `timer` seconds (unused when next is kStateEnded).
struct ProgramState {
  std::int32_t state = 0;
  FixedList<ProgramAction, 2> actions{};
  std::int32_t next = kStateEnded;
  float timer = 0.0f;
};

struct ProgramSpec {
  const char* className = nullptr;
  ProgramKind kind = ProgramKind::Trigger;
  FixedList<Lookup, kMaxProgramLookups> lookups{};
  FixedList<ProgramState, kMaxProgramStates> states{};
};

namespace detail {
constexpr LookupKind lookupKindOf(ProgramOp op) {
  return op == ProgramOp::PlayMessage ? LookupKind::Sound : LookupKind::Entity;
}
constexpr bool usesLookup(ProgramOp op) {
  return op == ProgramOp::LaunchAtTarget || op == ProgramOp::YawToTarget || op == ProgramOp::PlayMessage;
}
constexpr ProgramSpec resolve(ProgramSpec table) {
  for (ProgramState& row : table.states) {
    for (ProgramAction& action : row.actions) {
      if (!usesLookup(action.op)) continue;
      for (std::size_t i = 0; i < table.lookups.size(); ++i) {
        const Lookup& lookup = table.lookups[i];
        if (lookup.kind == lookupKindOf(action.op) && std::string_view(lookup.name) == action.text) {
          action.ref = static_cast<std::int8_t>(i);
          break;
        }
      }
      // In a constant table this fails the build: the name is not looked up.
      if (action.ref < 0) throw std::logic_error("program action names a name it does not look up");
    }
  }
  return table;
}
}  // namespace detail

// The two program families. Actions name their looked-up ids by name; the
// table is resolved to indexes when it is built, so no tick compares a string.
constexpr ProgramSpec trigger(const char* className, FixedList<Lookup, kMaxProgramLookups> lookups,
                              FixedList<ProgramState, kMaxProgramStates> states) {
  return detail::resolve({className, ProgramKind::Trigger, lookups, states});
}
constexpr ProgramSpec motion(const char* className, FixedList<Lookup, kMaxProgramLookups> lookups,
                             FixedList<ProgramState, kMaxProgramStates> states) {
  return detail::resolve({className, ProgramKind::Motion, lookups, states});
}

class TimedProgram final : public Behavior {
 public:
  TimedProgram(GenericCharacter* owner, const ProgramSpec& table);

  void reset() override;
  void update() override;
  void suspend() override;
  void resume() override;

  // Enters state s with the timer at 0 and runs it at once.
  void setState(std::int32_t s);

  std::int32_t getState() const { return state; }
  float getTimer() const { return timer; }
  std::int32_t lookedUpId(std::size_t index) const { return ids[index]; }

 private:
  void run(const ProgramAction& action);

  const ProgramSpec& table;
  std::int32_t state = 1;
  float timer = 0.0f;
  std::array<std::int32_t, kMaxProgramLookups> ids{};
};

}  // namespace runtime
