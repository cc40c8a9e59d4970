// A scenario as the host uses it: its entities, name tables, answers and
// events, checked field by field when it is read.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "functions.h"
#include "runtime/character_event.h"
#include "simhost/host.h"

namespace simhost::detail {

// One leading argument that an answer matches; `any` for a null in "args".
struct ArgPattern {
  bool any = false;
  Kind kind = Kind::Int;
  std::int64_t i = 0;
  double d = 0.0;  // a float parameter's pattern is rounded to float, then widened
  std::string text;

  bool matches(const Arg& arg) const;
};

struct Answer {
  Fn call{};
  std::vector<ArgPattern> args;
  double from = 0.0;
  double until = 0.0;
  std::optional<double> value;
  std::int32_t error = 0;
  std::optional<std::string> text;

  bool matches(double now, std::span<const Arg> actual) const;
};

enum class EventKind : std::uint8_t { Destroy, Hit, Deliver, Suspend, Resume, Terminate };

struct ScenarioEvent {
  double at = 0.0;
  EventKind kind = EventKind::Destroy;
  std::int32_t entity = 0;
  runtime::CharacterEvent record;  // for Deliver
};

using NameTable = std::map<std::string, std::int32_t, std::less<>>;

struct Scenario {
  double until = 600.0;
  std::vector<Entity> entities;
  NameTable ids;  // entity names and the "ids" table together
  NameTable sounds;
  std::vector<Answer> answers;  // in file order: the last match wins
  std::vector<ScenarioEvent> events;
};

// Throws ScenarioError, whose text names the offending field.
Scenario parseScenario(std::string_view json);

}  // namespace simhost::detail
