// Take-off, holding, going home and the co-pilot on the character's ticks:
// when each gives control back, and what it commands in that pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "library/SubGoHomeBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Hold_positionBehavior.h"
#include "library/Sub_TakeofBehavior.h"
#include "runtime/character_event.h"
#include "runtime/mission_character.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using library::LibraryBehavior;
using runtime::Behavior;
using runtime::GenericCharacter;
using runtime::hostApi;
using runtime::kStateEnded;

constexpr std::int32_t kId = 7;
constexpr const char* kEndCycle = "Sim_Behavior_SetEndCycle(7)";

// One scripted answer, valid from `from` to `until` (inclusive), so that a
// test can change it from one tick to the next; `error` is what the host
// reports for it when asked right after.
struct Answer {
  std::string call;
  std::string value;  // as JSON: a number or true/false
  double from = 0.0;
  double until = 1e9;
  int error = 0;
  std::string args = {};  // as JSON, the arguments after the entity id that it answers; empty: any
};

std::string number(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string scenario(const std::vector<Answer>& answers) {
  std::string json = R"({"answers": [)";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const Answer& a = answers[i];
    json += i == 0 ? "" : ", ";
    json += R"({"call": ")" + a.call + R"(", "value": )" + a.value + R"(, "from": )" + number(a.from) +
            R"(, "until": )" + number(a.until) + R"(, "error": )" + std::to_string(a.error);
    json += a.args.empty() ? "}" : R"(, "args": [null, )" + a.args + "]}";
  }
  return json + "]}";
}

// One aircraft whose top-level behaviour is Top, ticking once a second
// through the stand-in host.
template <class Top>
class Flight {
 public:
  explicit Flight(const std::vector<Answer>& answers) : host_(scenario(answers), trace_) {
    host_.add(kId, &character_);
  }

  void runUntil(double time) { host_.runUntil(time); }
  // A record for the character, at once, as the host delivers it.
  void deliver(runtime::CharacterEvent record) { host_.deliver(kId, &record); }
  // The host calls of the tick at `time`, without their time, the host's own
  // lines and the tick's rescheduling.
  std::vector<std::string> calls(double time) const {
    char buffer[32];
    std::string prefix(buffer, std::to_chars(buffer, buffer + sizeof buffer, time, std::chars_format::fixed, 3).ptr);
    prefix += ' ';
    std::vector<std::string> result;
    for (const std::string& line : simhost::testing::lines(trace_.str())) {
      if (!line.starts_with(prefix)) continue;
      const std::string call = line.substr(prefix.size());
      if (call.starts_with(">") || call.starts_with("Sim_Behavior_Schedule(")) continue;
      result.push_back(call);
    }
    return result;
  }
  // The commands among them: the calls that return nothing.
  std::vector<std::string> commands(double time) const {
    std::vector<std::string> result;
    for (const std::string& call : calls(time)) {
      if (call.find(" = ") == std::string::npos) result.push_back(call);
    }
    return result;
  }

  Top& top() { return *static_cast<Top*>(character_.library()); }
  template <class B>
  Behavior* find() const {
    return character_.findBehavior(B::kClassName);
  }
  float variable(int index) const { return character_.getCharacterVariable(index); }

 private:
  const runtime::CharacterSpec spec_{"TestCharacter", &runtime::makeBehavior<Top>};
  std::ostringstream trace_;
  simhost::Host host_;
  runtime::MissionCharacter character_{spec_};
};

std::string nameOf(const Behavior* behavior) { return behavior == nullptr ? "none" : behavior->getName(); }

// The top of a chain: on every update on which it has control it marks that
// in the trace and hands over to B.
template <class B>
class HandingRoot final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "HandingRoot";
  explicit HandingRoot(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override { findOrCreate<B>(sub); }

 protected:
  std::int32_t step(std::int32_t n) override {
    if (n != 1) return kStateEnded;
    hostApi.Sim_Actions_LogMessage("root");
    return handOver(sub);
  }

 private:
  Behavior* sub = nullptr;
};

const char* const kRoot = R"(Sim_Actions_LogMessage("root"))";
using Calls = std::vector<std::string>;

bool contains(const Calls& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// ---------------------------------------------------------------- take-off

TEST(Takeoff, TakesOffBelow80AtStage2AndGivesControlBackAt80) {
  struct Case {
    int agl;
    int stage;
    Calls calls;
    bool backAtRoot;
  };
  const Case cases[] = {
      {79, 2,
       {"Sim_Conditions_GetAGL(7) = 79", "Sim_BConditions_FlightStageCondition(7) = 2", "Sim_BActions_Takeoff(7)",
        kEndCycle},
       false},
      {79, 3, {"Sim_Conditions_GetAGL(7) = 79", "Sim_BConditions_FlightStageCondition(7) = 3", kEndCycle}, false},
      {80, 2, {"Sim_Conditions_GetAGL(7) = 80", kEndCycle}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.agl) + " at stage " + std::to_string(c.stage));
    Flight<HandingRoot<library::Sub_TakeofBehavior>> flight(
        {{"Sim_Conditions_GetAGL", std::to_string(c.agl)},
         {"Sim_BConditions_FlightStageCondition", std::to_string(c.stage)}});
    flight.runUntil(2);
    EXPECT_EQ(flight.calls(2), c.calls);
    EXPECT_EQ(flight.top().getDelegate() == nullptr, c.backAtRoot);
  }
}

// The flight manager takes the command; its hand-over lands on the take-off,
// which ends its pass there.
TEST(Takeoff, APendingCommandGoesToTheFlightManagerFirst) {
  Flight<HandingRoot<library::Sub_TakeofBehavior>> flight(std::vector<Answer>{{"Sim_BConditions_FlightStageCondition", "2"}});
  flight.runUntil(2.5);
  runtime::CharacterEvent command;
  command.type = runtime::kEventCommand;
  command.command = 10;  // go home
  flight.deliver(command);
  flight.runUntil(3);
  Behavior* takeoff = flight.find<library::Sub_TakeofBehavior>();
  EXPECT_EQ(flight.commands(2.5), (Calls{kEndCycle}));
  EXPECT_EQ(nameOf(takeoff->getDelegate()), "SubGoHomeBehavior");
  EXPECT_EQ(flight.commands(3), (Calls{"Sim_BActions_GoHome(7)", kEndCycle}));
}

// ---------------------------------------------------------------- holding

struct HoldCase {
  const char* name;
  std::vector<Answer> answers;
  bool holds;
};

TEST(HoldPosition, OrbitsUntilAFighterOrTheLivePrimaryTargetComesClose) {
  const HoldCase cases[] = {
      {"nothing near", {}, true},
      {"fighter at 15000", {{"Sim_Conditions_GetDistanceToClosestAirThreat", "15000"}}, false},
      {"fighter at 15001", {{"Sim_Conditions_GetDistanceToClosestAirThreat", "15001"}}, true},
      {"fighter at 15000 with an error", {{"Sim_Conditions_GetDistanceToClosestAirThreat", "15000", 0, 1e9, 1}},
       true},
      {"primary target at 20000", {{"Sim_BConditions_DistanceToPrimaryTarget", "20000"}}, false},
      {"primary target at 20000, destroyed",
       {{"Sim_BConditions_DistanceToPrimaryTarget", "20000"}, {"Sim_BConditions_PrimaryTargetDestroyed", "1"}},
       true},
      {"primary target at 20000.5", {{"Sim_BConditions_DistanceToPrimaryTarget", "20000.5"}}, true},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Answer> answers = {{"Sim_Conditions_GetDistanceToClosestAirThreat", "50000"},
                                   {"Sim_BConditions_DistanceToPrimaryTarget", "50000"}};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    Flight<HandingRoot<library::Sub_Hold_positionBehavior>> flight(answers);
    flight.runUntil(2);
    const Calls calls = flight.calls(2);
    // The flight manager runs inline first, on every pass.
    EXPECT_TRUE(contains(calls, "Sim_Conditions_IsControlledByPlayer(7) = 0"));
    EXPECT_EQ(contains(calls, "Sim_BActions_HoldPosition(7)"), c.holds);
    EXPECT_EQ(calls.back(), kEndCycle);
    EXPECT_EQ(flight.top().getDelegate() == nullptr, !c.holds);
  }
}

// ------------------------------------------------------------- going home

TEST(GoHome, EndsOnTheWingmanCommandsThatCallItBackAndStillGoesHomeInThatPass) {
  for (const int command : {0, 1, 2, 3, 4, 5, 6, 7, 14}) {
    SCOPED_TRACE(command);
    Flight<HandingRoot<library::SubGoHomeBehavior>> flight(
        {{"Sim_BConditions_LastWingmanCommand", std::to_string(command)}});
    flight.runUntil(2);
    const bool ends = command == 1 || (command >= 3 && command <= 6);
    Calls expected = {"Sim_BActions_GoHome(7)", kEndCycle};
    if (ends) expected.insert(expected.begin(), "Sim_Actions_ResetWingmanCommand(7)");
    EXPECT_EQ(flight.commands(2), expected);
    EXPECT_EQ(flight.top().getDelegate() == nullptr, ends);
    // The last command is asked anew in each of the five steps.
    const Calls calls = flight.calls(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(),
                         "Sim_BConditions_LastWingmanCommand(7) = " + std::to_string(command)),
              5);
  }
}

// --------------------------------------------------------------- co-pilot

TEST(CoPilot, GivesControlBackToTheRootAndEndsTheCycleItself) {
  Flight<HandingRoot<library::Sub_CoPilotBehavior>> flight(std::vector<Answer>{});
  flight.runUntil(3);
  EXPECT_EQ(flight.calls(2), (Calls{kEndCycle}));
  EXPECT_EQ(flight.commands(3), (Calls{kRoot, kEndCycle}));
}

// While the player flies the aircraft, its list hands over to the co-pilot on
// one tick and runs again on the next; each tick ends its cycle once.
TEST(CoPilot, AlternatesWithTheAircraftsListWhileThePlayerFlies) {
  Flight<library::Sub_DogfightBehavior> flight(
      {{"Sim_Conditions_GetAGL", "100"}, {"Sim_Conditions_IsControlledByPlayer", "1"}});
  flight.runUntil(4);
  const Calls listPass = {"Sim_Conditions_GetAGL(7) = 100", "Sim_Conditions_IsControlledByPlayer(7) = 1",
                          kEndCycle};
  EXPECT_EQ(flight.calls(1), listPass);
  EXPECT_EQ(flight.calls(2), (Calls{kEndCycle}));
  EXPECT_EQ(flight.calls(3), listPass);
  EXPECT_EQ(flight.calls(4), (Calls{kEndCycle}));
}

// A list that runs the co-pilot inline, as no list of the library does but
// the frame allows.
class CoPilotInline final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "CoPilotInline";
  explicit CoPilotInline(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override { findOrCreate<library::Sub_CoPilotBehavior>(coPilot); }

 protected:
  std::int32_t step(std::int32_t n) override {
    switch (n) {
      case 1:
        hostApi.Sim_Actions_LogMessage("list");
        return runInline(coPilot, 2);
      case 2:
        hostApi.Sim_Actions_LogMessage("list goes on");
        return kStateEnded;
      default:
        return kStateEnded;
    }
  }

 private:
  Behavior* coPilot = nullptr;
};

// The end of cycle is tested on the links as they stand after the steps: the
// co-pilot has given control back and has no parent, so it reports the end
// of cycle itself; the list that ran it reports its own as well.
TEST(CoPilot, RunInlineItReportsTheEndOfCycleItselfAndSoDoesItsRunner) {
  Flight<CoPilotInline> flight(std::vector<Answer>{});
  flight.runUntil(1);
  EXPECT_EQ(flight.calls(1), (Calls{R"(Sim_Actions_LogMessage("list"))", kEndCycle,
                                    R"(Sim_Actions_LogMessage("list goes on"))", kEndCycle}));
  EXPECT_EQ(flight.find<library::Sub_CoPilotBehavior>()->getParent(), nullptr);
}

}  // namespace
