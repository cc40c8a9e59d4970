// How Vantor47's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, the mission's entities
// 1 on, sounds 300 on; and the events' text that the host hands the module.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "module_run.h"

namespace vantor47_test {

using namespace module_test;

const Module& vantor47();

inline int idOf(std::string_view entity) { return vantor47().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor47().soundId(sound); }

// Strings as the host stores them: each ended by a NUL, back to back.
std::string nulEnded(const std::vector<std::string>& tokens);

// Groups of four tokens: type key, p1, p2, p3.
using Groups = std::vector<std::vector<std::string>>;

struct EventText {
  std::string name;
  Groups invokers;
  Groups conditions;
  Groups actions;
  int maxExecutions = 1;
};

// A scenario of the real Vantor47 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor47()) {}

  // The events' names and their text, as the host answers the module's queries.
  Scenario& events(const std::vector<EventText>& events);
  // One buffer-filling query answered with raw text, and its count if given.
  Scenario& text(const char* call, const nlohmann::json& args, const std::string& text,
                 std::optional<int> count = std::nullopt);
  // The host answers `value` to that query with those leading arguments.
  Scenario& answer(const char* call, nlohmann::json args, nlohmann::json value, double from = 0, double until = 1e9);
};

// The common calls as the trace spells them.
std::string reaction(std::string_view event);
std::string debrief(std::string_view text);
std::string fireRecord(int index);

}  // namespace vantor47_test
