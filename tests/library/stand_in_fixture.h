// A unit whose one library behaviour the test updates itself, against
// scripted host answers that may change from one update to the next, with
// stand-ins filed in the unit's directory before the behaviour's reset, so
// that it finds them in place of the real sub-behaviours.
#pragma once

#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "library/library_behavior.h"
#include "library_fixture.h"
#include "runtime/character.h"
#include "runtime/character_event.h"
#include "runtime/host_api.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace librarytest {

// One scripted answer; from/until in seconds (inclusive), so that a test can
// change the answer from one update to the next. Later answers win.
struct Answer {
  std::string call;
  double value = 0.0;
  int error = 0;
  double from = 0.0;
  double until = 1e9;
};

// The shortest text that reads back as `value`.
inline std::string number(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The scenario of those answers in JSON.
inline std::string scenario(const std::vector<Answer>& answers) {
  std::string json = "{\"answers\": [";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const Answer& a = answers[i];
    json += i == 0 ? "" : ", ";
    json += "{\"call\": \"" + a.call + "\", \"value\": " + number(a.value) + ", \"error\": " + std::to_string(a.error);
    json += ", \"from\": " + number(a.from) + ", \"until\": " + number(a.until) + "}";
  }
  return json + "]}";
}

// A command of the owner as the trace shows it: call("Sim_BActions_Gun", "80, 0, 0").
inline std::string call(const std::string& name, const std::string& further = "") {
  return name + "(7" + (further.empty() ? "" : ", " + further) + ")";
}

// Stands in for a sub-behaviour of another engineer's list: marks its run in
// the trace, then hands over where the test says.
class StandIn final : public library::LibraryBehavior {
 public:
  StandIn(runtime::GenericCharacter* owner, const std::string& className) : LibraryBehavior(owner, className.c_str()) {}
  void reset() override {}
  Behavior* handOverTo = nullptr;

 protected:
  std::int32_t step(std::int32_t n) override {
    if (n != 1) return runtime::kStateEnded;
    runtime::hostApi.Sim_Actions_LogMessage(("ran " + getName()).c_str());
    if (handOverTo != nullptr) return handOver(handOverTo);
    return runtime::kStateEnded;
  }
};

// The trace line of a stand-in's run.
inline std::string ran(const std::string& className) { return "Sim_Actions_LogMessage(\"ran " + className + "\")"; }

// A character embedding one B; the stand-ins are filed before B's reset, so
// that B finds them in place of the real sub-behaviours.
template <class B>
class Unit final : public runtime::GenericCharacter {
 public:
  explicit Unit(std::vector<std::string> standIns) : standIns_(std::move(standIns)) {}
  ~Unit() override { destroyCreatedBehaviors(&behavior); }
  void attach(std::int32_t id) override {
    bindEntity(id);
    clearCharacterVariables();
    for (const std::string& name : standIns_) new StandIn(this, name);
    behavior.reset();
  }
  void handleEvent(runtime::CharacterEvent*) override {}
  runtime::GenericCharacter* createInstance() override { return nullptr; }
  StandIn* standIn(const std::string& name) const { return static_cast<StandIn*>(findBehavior(name)); }

  B behavior{this};

 private:
  std::vector<std::string> standIns_;
};

// A host with scripted answers and one unit, entity 7, whose behaviour the
// test updates itself.
template <class B>
class Scripted {
 public:
  explicit Scripted(const std::vector<Answer>& answers, std::vector<std::string> standIns = {})
      : host(scenario(answers), trace), unit(std::move(standIns)) {
    host.attach(kId, &unit);
  }

  // One update at `time`: the host calls it made, without their times.
  std::vector<std::string> update(double time = 0.0) {
    host.runUntil(time);
    const std::size_t start = trace.str().size();
    unit.behavior.update();
    std::vector<std::string> calls;
    for (const std::string& line : simhost::testing::lines(trace.str().substr(start))) {
      calls.push_back(line.substr(line.find(' ') + 1));
    }
    return calls;
  }
  // The commands of one update: the calls that return nothing.
  std::vector<std::string> commands(double time = 0.0) {
    return librarytest::commands(update(time));
  }
  // The class name of the behaviour's delegate, "" for none.
  std::string delegate() const {
    const runtime::Behavior* d = unit.behavior.getDelegate();
    return d == nullptr ? "" : d->getName();
  }

  std::ostringstream trace;
  simhost::Host host;
  Unit<B> unit;
};

// a, then b: answers of b win over those of a.
inline std::vector<Answer> operator+(std::vector<Answer> a, const std::vector<Answer>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Answers to the queries that more than one list asks.
inline Answer threat(double v, int error = 0) { return {"Sim_Conditions_GetDistanceToClosestAirThreat", v, error}; }
inline Answer missile(double v) { return {"Sim_Conditions_GetDistanceToClosingMissile", v}; }
inline Answer primaryDistance(double v) { return {"Sim_BConditions_DistanceToPrimaryTarget", v}; }
inline Answer primaryDestroyed(double v) { return {"Sim_BConditions_PrimaryTargetDestroyed", v}; }
inline Answer range(double v, int error = 0) { return {"Sim_BConditions_TargetRange", v, error}; }
inline Answer altitude(double v, int error = 0) { return {"Sim_BConditions_TargetAltitude", v, error}; }
inline Answer airTarget(double v) { return {"Sim_BConditions_TargetIsAnAirTarget", v}; }
inline Answer targetDestroyed(double v) { return {"Sim_BConditions_TargetDestroyed", v}; }
inline Answer stage(double v) { return {"Sim_BConditions_FlightStageCondition", v}; }
inline Answer yes(const char* query) { return {query, 1}; }

// The stand-ins of the sub-behaviours that the lists of the lead and the
// wingmen run, and "Elsewhere" for a stand-in to hand over to.
inline constexpr const char* kCoPilot = "Sub_CoPilotBehavior";
inline constexpr const char* kPriorityMan = "Sub_PriorityManBehavior";
inline constexpr const char* kWingCommands = "Sub_Wing_CommandsBehavior";
inline constexpr const char* kDogfight = "Sub_DogfightBehavior";
inline constexpr const char* kBrakeSam = "Sub_Brake_SAMBehavior";
inline const std::vector<std::string> kStandIns{kCoPilot,  kPriorityMan, kWingCommands,
                                                kDogfight, kBrakeSam,    "Elsewhere"};
inline const std::string kRanPriorityMan = ran(kPriorityMan);

}  // namespace librarytest
