// The tank, the ten-mile SAM site and the helicopter, one update at a time
// against scripted host answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "library/ChopperBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/TankBehavior.h"
#include "runtime/character.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using library::LibraryBehavior;
using runtime::GenericCharacter;

constexpr std::int32_t kId = 7;
constexpr const char* kEndCycle = "Sim_Behavior_SetEndCycle(7)";

// One scripted answer; from/until in seconds (inclusive), so that a test can
// change the answer from one update to the next. Later answers win.
struct Answer {
  std::string call;
  double value = 0.0;
  int error = 0;
  double from = 0.0;
  double until = 1e9;
};

std::string number(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string scenario(const std::vector<Answer>& answers) {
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
std::string call(const std::string& name, const std::string& further = "") {
  return name + "(7" + (further.empty() ? "" : ", " + further) + ")";
}

// Stands in for a sub-behaviour of another engineer's list: marks its run in
// the trace, then hands over where the test says.
class StandIn final : public LibraryBehavior {
 public:
  StandIn(GenericCharacter* owner, const std::string& className) : LibraryBehavior(owner, className.c_str()) {}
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

std::string ran(const std::string& className) { return "Sim_Actions_LogMessage(\"ran " + className + "\")"; }

// A character embedding one B; the stand-ins are filed before B's reset, so
// that B finds them in place of the real sub-behaviours.
template <class B>
class Unit final : public GenericCharacter {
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
  GenericCharacter* createInstance() override { return nullptr; }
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
    std::vector<std::string> result;
    for (const std::string& line : update(time)) {
      if (line.find(" = ") == std::string::npos) result.push_back(line);
    }
    return result;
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

std::vector<Answer> operator+(std::vector<Answer> a, const std::vector<Answer>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Answer range(double value, int error = 0) { return {"Sim_BConditions_TargetRange", value, error}; }
Answer destroyed(double value) { return {"Sim_BConditions_TargetDestroyed", value}; }

template <class B>
float engagedFlag(const Scripted<B>& unit) {
  return unit.unit.getCharacterVariable(library::kCharVarEngaged);
}

// Runs T inline, as another list would, and ends its own pass.
template <class T>
class InlineRunner final : public LibraryBehavior {
 public:
  explicit InlineRunner(GenericCharacter* owner) : LibraryBehavior(owner, "InlineRunner") {}
  void reset() override { findOrCreate<T>(inner); }

 protected:
  std::int32_t step(std::int32_t n) override {
    return n == 1 ? runInline(inner, runtime::kStateEnded) : runtime::kStateEnded;
  }

 private:
  Behavior* inner = nullptr;
};

// ---------------------------------------------------------------- tank

struct EngagedCase {
  const char* name;
  float flagBefore;
  std::vector<Answer> answers;
  std::vector<std::string> calls;
  float flagAfter;
};

TEST(Tank, OneUpdateByFlagRangeAndTarget) {
  const EngagedCase cases[] = {
      {"idle, just inside 3000: start, no destroyed test",
       0.0f,
       {range(2999.9)},
       {"Sim_BActions_NextGroundTarget(7)", "Sim_BConditions_TargetRange(7) = 2999.9",
        "Sim_Conditions_GetLastBehaviorApiError() = 0", "Sim_BActions_StartCombat(7)", kEndCycle},
       1.0f},
      {"idle, exactly 3000: no start, destroyed test runs",
       0.0f,
       {range(3000)},
       {"Sim_BActions_NextGroundTarget(7)", "Sim_BConditions_TargetRange(7) = 3000",
        "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       0.0f},
      {"engaged, 3500 inside the band: no new target, no stop",
       1.0f,
       {range(3500)},
       {"Sim_BConditions_TargetRange(7) = 3500", "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       1.0f},
      {"engaged, exactly 4000: stop, then the destroyed test",
       1.0f,
       {range(4000)},
       {"Sim_BConditions_TargetRange(7) = 4000", "Sim_Conditions_GetLastBehaviorApiError() = 0",
        "Sim_BActions_StopCombat(7)", "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       0.0f},
      {"idle, target destroyed: stop is still issued",
       0.0f,
       {range(6000), destroyed(1)},
       {"Sim_BActions_NextGroundTarget(7)", "Sim_BConditions_TargetRange(7) = 6000",
        "Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEndCycle},
       0.0f},
      {"engaged, target destroyed inside the band",
       1.0f,
       {range(3500), destroyed(1)},
       {"Sim_BConditions_TargetRange(7) = 3500", "Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)",
        kEndCycle},
       0.0f},
      {"idle, range with an error: no start",
       0.0f,
       {range(100, 3)},
       {"Sim_BActions_NextGroundTarget(7)", "Sim_BConditions_TargetRange(7) = 100",
        "Sim_Conditions_GetLastBehaviorApiError() = 3", "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       0.0f},
      {"engaged, range with an error: no stop",
       1.0f,
       {range(9000, 3)},
       {"Sim_BConditions_TargetRange(7) = 9000", "Sim_Conditions_GetLastBehaviorApiError() = 3",
        "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       1.0f},
      {"flag of another user: neither state, only the destroyed test",
       0.5f,
       {range(100), destroyed(1)},
       {"Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEndCycle},
       0.0f},
  };
  for (const EngagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<library::TankBehavior> tank(c.answers);
    tank.unit.setCharacterVariable(library::kCharVarEngaged, c.flagBefore);
    EXPECT_EQ(tank.update(), c.calls);
    EXPECT_EQ(engagedFlag(tank), c.flagAfter);
  }
}

// One target closing in and moving off again, an update a second: combat
// starts under 3000 and stops only at 4000, whatever the path.
TEST(Tank, HysteresisOverSuccessiveUpdates) {
  const double ranges[] = {5000, 3500, 3000, 2999.9, 3500, 3999.9, 4000, 3999.9, 3000, 2999};
  const bool engagedAfter[] = {false, false, false, true, true, true, false, false, false, true};
  std::vector<Answer> answers;
  for (int t = 0; t < 10; ++t) answers.push_back({"Sim_BConditions_TargetRange", ranges[t], 0, double(t), double(t)});
  Scripted<library::TankBehavior> tank(answers);
  bool engaged = false;
  for (int t = 0; t < 10; ++t) {
    SCOPED_TRACE("range " + number(ranges[t]));
    const std::vector<std::string> commands = tank.commands(t);
    std::vector<std::string> expected;
    if (!engaged) expected.push_back("Sim_BActions_NextGroundTarget(7)");
    if (!engaged && engagedAfter[t]) expected.push_back("Sim_BActions_StartCombat(7)");
    if (engaged && !engagedAfter[t]) expected.push_back("Sim_BActions_StopCombat(7)");
    expected.push_back(kEndCycle);
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(engagedFlag(tank), engagedAfter[t] ? 1.0f : 0.0f);
    engaged = engagedAfter[t];
  }
}

TEST(Tank, RunInlineLeavesTheEndOfCycleToItsRunner) {
  Scripted<InlineRunner<library::TankBehavior>> runner({range(2999.9)});
  const std::vector<std::string> calls = runner.update();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Sim_BActions_StartCombat(7)"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kEndCycle), 1);
  EXPECT_EQ(calls.back(), kEndCycle);
}

// ---------------------------------------------------------------- helicopter

Answer controlledAircraft(double value) { return {"Sim_Conditions_IsTargetType", value}; }
constexpr const char* kIsControlled = "Sim_Conditions_IsTargetType(7, \"ControlledAircraft\")";

TEST(Chopper, OneUpdateByFlagRangeAndTargetType) {
  const std::string notControlled = std::string(kIsControlled) + " = 0";
  const std::string controlled = std::string(kIsControlled) + " = 1";
  const EngagedCase cases[] = {
      {"idle, a controlled aircraft at 1000: left alone, only the destroyed test",
       0.0f,
       {controlledAircraft(1), range(1000)},
       {controlled, controlled, "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       0.0f},
      {"idle, a controlled aircraft destroyed: stop and clear",
       0.0f,
       {controlledAircraft(1), range(1000), destroyed(1)},
       {controlled, controlled, "Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEndCycle},
       0.0f},
      {"idle, another air target at exactly 4000: start",
       0.0f,
       {range(4000)},
       {notControlled, "Sim_BActions_NextAirTarget(7)", notControlled, "Sim_BConditions_TargetRange(7) = 4000",
        "Sim_Conditions_GetLastBehaviorApiError() = 0", "Sim_BActions_StartCombat(7)", kEndCycle},
       1.0f},
      {"idle, 4000.5: no start",
       0.0f,
       {range(4000.5)},
       {notControlled, "Sim_BActions_NextAirTarget(7)", notControlled, "Sim_BConditions_TargetRange(7) = 4000.5",
        "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       0.0f},
      {"engaged, 4999: nothing changes and the type is not asked",
       1.0f,
       {controlledAircraft(1), range(4999)},
       {"Sim_BConditions_TargetRange(7) = 4999", "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       1.0f},
      {"engaged, exactly 5000: stop, then the destroyed test",
       1.0f,
       {range(5000)},
       {"Sim_BConditions_TargetRange(7) = 5000", "Sim_Conditions_GetLastBehaviorApiError() = 0",
        "Sim_BActions_StopCombat(7)", "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       0.0f},
      {"idle, target destroyed: stop is still issued",
       0.0f,
       {range(8000), destroyed(1)},
       {notControlled, "Sim_BActions_NextAirTarget(7)", notControlled, "Sim_BConditions_TargetRange(7) = 8000",
        "Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEndCycle},
       0.0f},
      {"idle, range with an error: no start",
       0.0f,
       {range(1000, 2)},
       {notControlled, "Sim_BActions_NextAirTarget(7)", notControlled, "Sim_BConditions_TargetRange(7) = 1000",
        "Sim_Conditions_GetLastBehaviorApiError() = 2", "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       0.0f},
      {"engaged, range with an error: no stop",
       1.0f,
       {range(9000, 2)},
       {"Sim_BConditions_TargetRange(7) = 9000", "Sim_Conditions_GetLastBehaviorApiError() = 2",
        "Sim_BConditions_TargetDestroyed(7) = 0", kEndCycle},
       1.0f},
      {"flag of another user: neither state, only the destroyed test",
       2.0f,
       {range(100), destroyed(1)},
       {"Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEndCycle},
       0.0f},
  };
  for (const EngagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<library::ChopperBehavior> chopper(c.answers);
    chopper.unit.setCharacterVariable(library::kCharVarEngaged, c.flagBefore);
    EXPECT_EQ(chopper.update(), c.calls);
    EXPECT_EQ(engagedFlag(chopper), c.flagAfter);
  }
}

// An update a second; from t = 6 on the current target is a controlled
// aircraft: while engaged that changes nothing, once idle it is left alone.
TEST(Chopper, HysteresisOverSuccessiveUpdates) {
  const double ranges[] = {6000, 4000.5, 4000, 4999, 4999.5, 5000, 4500, 3999, 4999, 5000, 100};
  const bool engagedAfter[] = {false, false, true, true, true, false, false, true, true, false, false};
  std::vector<Answer> answers{{"Sim_Conditions_IsTargetType", 1, 0, 8, 100}};
  for (int t = 0; t < 11; ++t) answers.push_back({"Sim_BConditions_TargetRange", ranges[t], 0, double(t), double(t)});
  Scripted<library::ChopperBehavior> chopper(answers);
  bool engaged = false;
  for (int t = 0; t < 11; ++t) {
    SCOPED_TRACE("t " + std::to_string(t) + ", range " + number(ranges[t]));
    const bool controlled = t >= 8;
    const std::vector<std::string> commands = chopper.commands(t);
    std::vector<std::string> expected;
    if (!engaged && !controlled) expected.push_back("Sim_BActions_NextAirTarget(7)");
    if (!engaged && engagedAfter[t]) expected.push_back("Sim_BActions_StartCombat(7)");
    if (engaged && !engagedAfter[t]) expected.push_back("Sim_BActions_StopCombat(7)");
    expected.push_back(kEndCycle);
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(engagedFlag(chopper), engagedAfter[t] ? 1.0f : 0.0f);
    engaged = engagedAfter[t];
  }
}

TEST(Chopper, RunInlineLeavesTheEndOfCycleToItsRunner) {
  Scripted<InlineRunner<library::ChopperBehavior>> runner({range(4000)});
  const std::vector<std::string> calls = runner.update();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Sim_BActions_StartCombat(7)"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kEndCycle), 1);
  EXPECT_EQ(calls.back(), kEndCycle);
}

// ---------------------------------------------------------------- ten-mile site

constexpr const char* kCommands = "SUB_SAM_AAA_CommandsBehavior";
const std::string kCommandsRan = ran(kCommands);

Answer altitude(double value, int error = 0) { return {"Sim_BConditions_TargetAltitude", value, error}; }
Answer airTarget(double value) { return {"Sim_BConditions_TargetIsAnAirTarget", value}; }

struct SiteCase {
  const char* name;
  std::vector<Answer> answers;  // on top of a current air target
  std::vector<std::string> commands;
};

TEST(Sam10Miles, TargetSelectionAndCombatByAltitudeAndRange) {
  const std::string next = call("Sim_BActions_NextAirTarget");
  const std::string start = call("Sim_BActions_StartCombat");
  const std::string stop = call("Sim_BActions_StopCombat");
  const SiteCase cases[] = {
      {"altitude 120: a new target; not high enough to start", {altitude(120), range(10000)}, {next, kEndCycle}},
      {"altitude 121, range exactly 17000: start", {altitude(121), range(17000)}, {start, kEndCycle}},
      {"altitude 121, range 17000.5: nothing", {altitude(121), range(17000.5)}, {kEndCycle}},
      {"altitude 121, range 18000: a new target first, no start", {altitude(121), range(18000)}, {next, kEndCycle}},
      {"a high target beyond 20000: a new target, combat left as it is",
       {altitude(5000), range(25000)},
       {next, kEndCycle}},
      {"altitude 100, range 20000: a new target, then stop and another",
       {altitude(100), range(20000)},
       {next, stop, next, kEndCycle}},
      {"altitude 100, range 19999: a new target, nothing stops", {altitude(100), range(19999)}, {next, kEndCycle}},
      {"a ground target: replaced", {airTarget(0), altitude(500), range(30000)}, {next, kEndCycle}},
      {"altitude with an error: neither low nor high", {altitude(100, 1), range(25000)}, {next, kEndCycle}},
      {"altitude with an error, target near: nothing", {altitude(100, 1), range(1000)}, {kEndCycle}},
      {"high target beyond the search range with an error: no new target",
       {altitude(500), range(25000, 1)},
       {kEndCycle}},
      {"high target, near, range with an error: no start", {altitude(500), range(1000, 1)}, {kEndCycle}},
      {"low target, far, range with an error: a new target by altitude, no stop",
       {altitude(100), range(25000, 1)},
       {next, kEndCycle}},
  };
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<library::Sam10MilesBehavior> site(std::vector<Answer>{airTarget(1)} + c.answers, {kCommands});
    EXPECT_EQ(site.commands(), c.commands);
  }
}

// Each query written once is asked once, and the error only after a
// comparison that holds.
TEST(Sam10Miles, LowAndFarTargetAsksInTheListsOrder) {
  Scripted<library::Sam10MilesBehavior> site({airTarget(1), altitude(100), range(20000)}, {kCommands});
  EXPECT_EQ(site.update(), (std::vector<std::string>{
                               "Sim_BConditions_TargetAltitude(7) = 100",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0",
                               "Sim_BActions_NextAirTarget(7)",
                               "Sim_BConditions_TargetAltitude(7) = 100",
                               "Sim_BConditions_TargetAltitude(7) = 100",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0",
                               "Sim_BConditions_TargetRange(7) = 20000",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0",
                               "Sim_BActions_StopCombat(7)",
                               "Sim_BActions_NextAirTarget(7)",
                               kEndCycle,
                           }));
}

TEST(Sam10Miles, PendingCommandRunsTheCommandsFirst) {
  Scripted<library::Sam10MilesBehavior> site({airTarget(1), altitude(121), range(17000)}, {kCommands});
  EXPECT_EQ(site.commands(), (std::vector<std::string>{"Sim_BActions_StartCombat(7)", kEndCycle}));

  site.unit.setPendingCommand(17);
  EXPECT_EQ(site.commands(), (std::vector<std::string>{kCommandsRan, "Sim_BActions_StartCombat(7)", kEndCycle}));
}

TEST(Sam10Miles, CommandsThatHandOverEndThePass) {
  Scripted<library::Sam10MilesBehavior> site({airTarget(1), altitude(121), range(17000)}, {kCommands, "Elsewhere"});
  site.unit.standIn(kCommands)->handOverTo = site.unit.standIn("Elsewhere");
  site.unit.setPendingCommand(14);
  EXPECT_EQ(site.update(), (std::vector<std::string>{kCommandsRan, kEndCycle}));
  EXPECT_EQ(site.unit.behavior.getDelegate(), site.unit.standIn("Elsewhere"));
}

}  // namespace
