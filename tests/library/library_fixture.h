// One mission character with a library behaviour, run tick by tick through
// the in-process stand-in host, and the host calls each tick made; with the
// helpers that write scenario answers and the host calls a trace shows.
#pragma once

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/behavior.h"
#include "runtime/mission_character.h"
#include "simhost/host.h"

namespace librarytest {

inline constexpr std::int32_t kId = 7;

using Calls = std::vector<std::string>;

// The end of the character's cycle, as the trace shows it.
inline const std::string kEnd = "Sim_Behavior_SetEndCycle(7)";

// The owner says that phrase: said("SORTED_MESSAGE").
inline std::string said(const std::string& phrase, int variant = 0) {
  return "Sim_Actions_PlayFrase(7, \"" + phrase + "\", " + std::to_string(variant) + ")";
}

// The class name of a behaviour, "none" for none.
inline std::string nameOf(const runtime::Behavior* behavior) {
  return behavior == nullptr ? "none" : behavior->getName();
}

// a, then b.
inline Calls operator+(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A scenario answer in JSON: `call` answers `value`, and reports `error` for
// that query when it is not 0. `extra` is further JSON fields, e.g.
// R"("args": [null, "Building"])" or R"("from": 2)".
inline std::string answer(std::string_view call, double value, std::int32_t error = 0, std::string_view extra = {}) {
  std::ostringstream json;
  json << std::setprecision(10) << R"({"call": ")" << call << R"(", "value": )" << value;
  if (error != 0) json << R"(, "error": )" << error;
  if (!extra.empty()) json << ", " << extra;
  json << '}';
  return json.str();
}

// The further JSON fields of an answer that holds from `from` until `until`
// (seconds, inclusive).
inline std::string during(int from, int until) {
  return R"("from": )" + std::to_string(from) + R"(, "until": )" + std::to_string(until);
}

// The current target is of that type, and of no other.
inline std::string targetType(const char* type) {
  return answer("Sim_Conditions_IsTargetType", 1, 0, std::string(R"("args": [null, ")") + type + "\"]");
}

// The lines that are host commands, without the queries (which have a result).
inline std::vector<std::string> commands(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line.find(" = ") == std::string::npos) out.push_back(line);
  }
  return out;
}

// `run` appears in `lines` as consecutive lines.
inline bool containsRun(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  if (run.size() > lines.size()) return false;
  for (std::size_t start = 0; start + run.size() <= lines.size(); ++start) {
    std::size_t i = 0;
    while (i < run.size() && lines[start + i] == run[i]) ++i;
    if (i == run.size()) return true;
  }
  return false;
}

class CharacterRun {
 public:
  // Attaches and starts the character as entity kId at time 0. `sounds` is
  // the scenario's sound table in JSON.
  CharacterRun(runtime::BehaviorFactory library, const std::vector<std::string>& answers,
               std::string_view sounds = "{}")
      : host_(scenario(answers, sounds), trace_), spec_{"TestCharacter", library}, character_(spec_) {
    host_.add(kId, &character_);
  }

  runtime::MissionCharacter& character() { return character_; }
  simhost::Host& host() { return host_; }
  runtime::Behavior& top() { return *character_.library(); }
  // The behaviour of that class in the character's directory.
  template <class B>
  runtime::Behavior& get() {
    return *character_.findBehavior(B::kClassName);
  }

  // The trace since the last take, without times and without the
  // character's own rescheduling of its tick: host calls, and the host's own
  // lines ("> attach 7").
  std::vector<std::string> take() {
    std::vector<std::string> lines;
    std::istringstream in(trace_.str().substr(consumed_));
    consumed_ = trace_.str().size();
    for (std::string line; std::getline(in, line);) {
      const std::size_t space = line.find(' ');
      std::string call = space == std::string::npos ? line : line.substr(space + 1);
      if (!call.starts_with("Sim_Behavior_Schedule(")) lines.push_back(std::move(call));
    }
    return lines;
  }

  // Runs the next tick (one per simulated second) and returns the host calls
  // the character made in it.
  std::vector<std::string> tick() {
    take();
    host_.runUntil(host_.now() + 1.0);
    std::vector<std::string> calls;
    for (std::string& line : take()) {
      if (!line.starts_with("> ")) calls.push_back(std::move(line));
    }
    return calls;
  }

 private:
  static std::string scenario(const std::vector<std::string>& answers, std::string_view sounds) {
    std::string json = R"({"entities": [{"name": "Test", "id": 7}], "sounds": )";
    json += sounds;
    json += R"(, "answers": [)";
    for (std::size_t i = 0; i < answers.size(); ++i) json += (i > 0 ? ", " : "") + answers[i];
    return json + "]}";
  }

  std::ostringstream trace_;
  simhost::Host host_;
  runtime::CharacterSpec spec_;
  runtime::MissionCharacter character_;
  std::size_t consumed_ = 0;
};

}  // namespace librarytest
