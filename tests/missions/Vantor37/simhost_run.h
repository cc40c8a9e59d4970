// How Vantor37's scenarios name things, over the shared module-test helper
// (module_run.h): the GlobalCharacter is entity 0, every other entity its
// position in the init order plus 1; sounds 500 on, in kSounds order.
#pragma once

#include <string>
#include <string_view>

#include "module_run.h"

namespace vantor37_test {

using namespace module_test;

const Module& vantor37();

inline int idOf(std::string_view entity) { return vantor37().entityId(entity); }
inline int soundIdOf(std::string_view sound) { return vantor37().soundId(sound); }

// A scenario of the real Vantor37 module; run(scenario, until) runs it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor37()) {}
  // The host answers `value` to that query of the entity from `from` until `until`.
  Scenario& answer(const char* call, std::string_view entity, nlohmann::json value, double from = 0,
                   double until = 1e9) {
    json["answers"].push_back(
        {{"call", call}, {"args", {idOf(entity)}}, {"from", from}, {"until", until}, {"value", value}});
    return *this;
  }
};

// "<time> <text>", the way the tests list calls with their times.
inline std::string at(double time, const std::string& text) { return arg(time) + " " + text; }

}  // namespace vantor37_test
