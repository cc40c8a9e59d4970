// Air refuelling on the character's ticks: the leader waiting for its
// formation, the members taking their turns, and the commanded wingman.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "library/Sub_RefuelBehavior.h"
#include "library/Sub_Refuel_1Behavior.h"
#include "library/Sub_Refuel_2Behavior.h"
#include "library/Sub_Refuel_commandBehavior.h"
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

Answer position(int value) { return {"Sim_Conditions_GetMyFormationPosition", std::to_string(value)}; }
Answer size(int value) { return {"Sim_Conditions_GetFormationSize", std::to_string(value)}; }
Answer tanker(int flag, int distance, int error = 0) {
  return {"Sim_Conditions_GetNearestTankerDistance", std::to_string(distance), 0, 1e9, error, std::to_string(flag)};
}
Answer refuelling(int member, double from = 0, double until = 1e9) {
  return {"Sim_Conditions_IsMemberRefueling", "1", from, until, 0, std::to_string(member)};
}

const char* const kRefuel = "Sim_Actions_Refuel(7)";

// ------------------------------------------------------------ the leader

TEST(Refuel, TheLeaderGoesToTheTankerAndWaitsUntilTheFormationIsDone) {
  Flight<HandingRoot<library::Sub_RefuelBehavior>> flight({position(1), size(1), refuelling(0, 2, 3)});
  flight.runUntil(3);
  Behavior* refuel = flight.find<library::Sub_RefuelBehavior>();
  EXPECT_EQ(flight.commands(2), (Calls{kRefuel, kEndCycle}));
  EXPECT_EQ(flight.commands(3), (Calls{kEndCycle}));  // still refuelling
  EXPECT_EQ(nameOf(refuel->getDelegate()), "Sub_Refuel_1Behavior");
  EXPECT_EQ(flight.variable(library::kCharVarRefuelled), 0.0f);
  flight.runUntil(5);
  EXPECT_EQ(flight.commands(4), (Calls{kEndCycle}));  // done: back to the root
  EXPECT_EQ(flight.variable(library::kCharVarRefuelled), 1.0f);
  EXPECT_EQ(flight.commands(5), (Calls{kRoot, kEndCycle}));
}

TEST(Refuel, TheLeaderIsDoneWhenItselfAndTheLastMemberAreNotRefuelling) {
  struct Case {
    int size;
    std::set<int> refuelling;
    bool done;
  };
  const Case cases[] = {
      {1, {}, true},      {1, {0}, false},    {2, {}, true},  {2, {2}, false}, {2, {0}, false},
      {2, {1}, true},     {3, {}, true},      {3, {3}, false}, {3, {2}, true}, {4, {}, true},
      {4, {4}, false},    {4, {0, 3}, false}, {5, {}, false},  // larger formations are never done
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", " + std::to_string(c.refuelling.size()) + " refuelling");
    std::vector<Answer> answers = {size(c.size)};
    for (const int member : c.refuelling) answers.push_back(refuelling(member));
    Flight<library::Sub_Refuel_1Behavior> flight(answers);
    flight.runUntil(1);
    EXPECT_EQ(flight.commands(1), (Calls{kEndCycle}));
    EXPECT_EQ(flight.variable(library::kCharVarRefuelled), c.done ? 1.0f : 0.0f);
  }
}

// ----------------------------------------------------------- the members

struct MemberCase {
  const char* name;
  std::vector<Answer> answers;
  Calls commands;
  bool completionTested;  // the pass went on to the size tests
};

TEST(Refuel, MembersKeepCloseFormationThenRefuelInTurn) {
  const MemberCase cases[] = {
      {"far from the tanker (flag 1)", {position(2), tanker(1, 7500), refuelling(1)}, {"Sim_BActions_CloseFormation(7)"},
       false},
      {"far, with an error: the turn is tested", {position(2), tanker(1, 7500, 1), tanker(0, 7000), refuelling(1)},
       {kRefuel}, true},
      {"second, near (flag 0), the first on the boom: refuel, and the pass goes on",
       {position(2), tanker(1, 7499), tanker(0, 7500), refuelling(1)},
       {kRefuel},
       true},
      {"second, but the tanker at 7501 (flag 0)", {position(2), tanker(0, 7501), refuelling(1)}, {}, true},
      {"second, already refuelling", {position(2), refuelling(1), refuelling(0)}, {}, true},
      {"second, the first not on the boom", {position(2)}, {}, true},
      {"third after the second: refuel and end", {position(3), refuelling(2)}, {kRefuel}, false},
      {"fourth after the third: refuel and end", {position(4), refuelling(3)}, {kRefuel}, false},
      {"fourth after the second: wait", {position(4), refuelling(2)}, {}, true},
  };
  for (const MemberCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Answer> answers = c.answers;
    answers.push_back(size(4));
    answers.push_back(refuelling(4));  // the formation is not done
    Flight<library::Sub_RefuelBehavior> flight(answers);
    flight.runUntil(1);
    Calls expected = c.commands;
    expected.push_back(kEndCycle);
    EXPECT_EQ(flight.commands(1), expected);
    const Calls calls = flight.calls(1);
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "Sim_Conditions_GetFormationSize(7) = 4") != calls.end(),
              c.completionTested);
    EXPECT_EQ(flight.variable(library::kCharVarRefuelled), 0.0f);
  }
}

// A member run inline that gives control back has no parent any more, so it
// reports the end of cycle itself, and so does the dispatcher that ran it.
TEST(Refuel, AMemberDoneGivesControlBackToTheRoot) {
  struct Case {
    int size;
    int last;
  };
  for (const Case c : {Case{2, 2}, Case{3, 3}, Case{4, 4}}) {
    SCOPED_TRACE(c.size);
    Flight<library::Sub_RefuelBehavior> flight({position(2), size(c.size)});
    flight.runUntil(1);
    EXPECT_EQ(flight.commands(1), (Calls{kEndCycle, kEndCycle}));
    EXPECT_EQ(flight.variable(library::kCharVarRefuelled), 1.0f);
    EXPECT_EQ(flight.find<library::Sub_Refuel_2Behavior>()->getParent(), nullptr);
  }
}

// -------------------------------------------------- the commanded wingman

TEST(RefuelCommand, NoTankerWithinReachDeclinesAndTheRestOfThePassRuns) {
  for (const Answer& far : {tanker(1, 73601), tanker(1, 1000, 1)}) {
    SCOPED_TRACE(far.value);
    Flight<HandingRoot<library::Sub_Refuel_commandBehavior>> flight({far, tanker(0, 1000)});
    flight.runUntil(3);
    EXPECT_EQ(flight.commands(2), (Calls{R"(Sim_Actions_PlayFrase(7, "WINGMAN_NO_CAN_DO", 2))",
                                         R"(Sim_Actions_PlayFrase(7, "WINGMAN_REFUEL_COMPLETE", 2))", kEndCycle}));
    EXPECT_EQ(flight.commands(3), (Calls{kRoot, kEndCycle}));
  }
}

TEST(RefuelCommand, RefuelsUntilItIsNotRefuellingAnyMoreThenReports) {
  Flight<HandingRoot<library::Sub_Refuel_commandBehavior>> flight({tanker(1, 73600), refuelling(0, 2, 3)});
  flight.runUntil(5);
  EXPECT_EQ(flight.commands(2), (Calls{kRefuel, kEndCycle}));
  EXPECT_EQ(flight.commands(3), (Calls{kRefuel, kEndCycle}));
  EXPECT_EQ(flight.commands(4),
            (Calls{kRefuel, R"(Sim_Actions_PlayFrase(7, "WINGMAN_REFUEL_COMPLETE", 2))", kEndCycle}));
  EXPECT_EQ(flight.commands(5), (Calls{kRoot, kEndCycle}));
}

}  // namespace
