// A reaction's step sequence as a constant table, for the reactions that only
// test a mission variable and then set or add to one, fire an event or play a
// message: each row a step number, its test, its actions and its successor.
// The table becomes an EventSpec's `steps` through tableSteps<table>, so the
// one interpreter below serves every such module.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/character_event.h"
#include "runtime/event_behavior.h"
#include "runtime/fixed_list.h"

namespace runtime {

// A row's test: none, or a mission variable compared exactly with a constant.
enum class StepTest : std::uint8_t { None, Equal, NotEqual };
enum class StepOp : std::uint8_t { SetVariable, AddToVariable, FireEvent, PlayMessage };

struct StepAction {
  StepOp op = StepOp::SetVariable;
  std::int32_t index = 0;  // the mission variable, the event number or the message's place in the event's messages
  float value = 0.0f;
};

struct StepRow {
  std::int32_t step = 0;
  StepTest test = StepTest::None;
  std::int32_t variable = 0;
  float constant = 0.0f;
  FixedList<StepAction, 2> actions{};
  std::int32_t next = kStateEnded;
};

constexpr std::size_t kMaxStepRows = 8;
using StepTable = FixedList<StepRow, kMaxStepRows>;

namespace steps {
using Actions = FixedList<StepAction, 2>;

constexpr StepAction set(std::int32_t variable, float value) { return {StepOp::SetVariable, variable, value}; }
constexpr StepAction add(std::int32_t variable, float delta) { return {StepOp::AddToVariable, variable, delta}; }
// A new kEventFire record with that number, to entity 0 with delay 0.0.
constexpr StepAction fire(std::int32_t event) { return {StepOp::FireEvent, event, 0.0f}; }
// Sim_Script_TplayMessage with the id of the event's message at that place.
constexpr StepAction playMessage(std::int32_t message) { return {StepOp::PlayMessage, message, 0.0f}; }

// Step n: its actions, then `next`.
constexpr StepRow always(std::int32_t n, Actions actions, std::int32_t next) {
  return {n, StepTest::None, 0, 0.0f, actions, next};
}
// Step n: when mission variable v equals c its actions and `next`; else the sequence stops.
constexpr StepRow ifEqual(std::int32_t n, std::int32_t v, float c, Actions actions, std::int32_t next) {
  return {n, StepTest::Equal, v, c, actions, next};
}
constexpr StepRow ifNotEqual(std::int32_t n, std::int32_t v, float c, Actions actions, std::int32_t next) {
  return {n, StepTest::NotEqual, v, c, actions, next};
}
// Step n does nothing and ends the sequence.
constexpr StepRow stop(std::int32_t n) { return {n, StepTest::None, 0, 0.0f, {}, kStateEnded}; }
}  // namespace steps

// Runs step n of the table and returns the next step number: kStateEnded for
// a number with no row and for a row whose test fails.
inline std::int32_t runStepRow(const StepTable& table, Reaction& reaction, std::int32_t n) {
  for (const StepRow& row : table) {
    if (row.step != n) continue;
    const float value = row.test == StepTest::None ? 0.0f : reaction.variable(row.variable);
    if (row.test == StepTest::Equal && !(value == row.constant)) return kStateEnded;
    if (row.test == StepTest::NotEqual && !(value != row.constant)) return kStateEnded;
    for (const StepAction& action : row.actions) {
      switch (action.op) {
        case StepOp::SetVariable:
          reaction.setVariable(action.index, action.value);
          break;
        case StepOp::AddToVariable:
          reaction.addToVariable(action.index, action.value);
          break;
        case StepOp::FireEvent:
          reaction.fire(action.index);
          break;
        case StepOp::PlayMessage:
          // A place beyond any event's messages plays nothing rather than read past them.
          if (action.index >= 0 && static_cast<std::size_t>(action.index) < kMaxEventMessages) {
            reaction.playMessage(static_cast<std::size_t>(action.index));
          }
          break;
      }
    }
    return row.next;
  }
  return kStateEnded;
}

// The EventSpec `steps` of a constant table: .steps = &tableSteps<kTable>.
template <const StepTable& table>
std::int32_t tableSteps(Reaction& reaction, std::int32_t n) {
  return runStepRow(table, reaction, n);
}

}  // namespace runtime
