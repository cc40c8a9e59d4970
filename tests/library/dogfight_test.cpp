// The dogfight, the SAM break and the bug-out on the character's ticks, and
// the hand-over from the laser designation back to the dogfight that runs
// it, which must not close the chain into a circle.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_Bug_OutBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Lase_TargetBehavior.h"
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
  std::string json = R"({"sounds": {"Wing12": 12}, "answers": [)";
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

// ---------------------------------------------------------------- dogfight

// Answers under which the dogfight only chases: high, no missiles, target far.
std::vector<Answer> fighting(std::vector<Answer> more) {
  std::vector<Answer> answers = {{"Sim_Conditions_GetAGL", "100"}, {"Sim_BConditions_TargetRange", "50000"}};
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

struct WeaponCase {
  const char* range;
  int heat;
  int radar;
  Calls weapons;
};

TEST(Dogfight, PicksTheWeaponsByRangeInOnePass) {
  const char* const heat = "Sim_BActions_HeatMissile(7, 1, 0, 20)";
  const char* const radar = "Sim_BActions_RadarMissile(7, 1, 0, 40)";
  const char* const gun = "Sim_BActions_Gun(7, 80, 0, 0)";
  const WeaponCase cases[] = {
      {"1800", 1, 1, {heat}},  // 1800 or more: heat; not less than 1800: no gun
      {"1799.9", 1, 1, {gun}},
      {"9000", 1, 1, {heat, radar}},  // both bands hold at 9000
      {"9000.5", 1, 1, {radar}},
      {"8999.5", 1, 1, {heat}},
      {"27000", 1, 1, {radar}},
      {"27000.5", 1, 1, {}},
      {"9000", 0, 0, {}},   // nothing on board
      {"1000", 0, 0, {gun}},  // the gun needs no count
  };
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(std::string(c.range) + " heat " + std::to_string(c.heat));
    Flight<library::Sub_DogfightBehavior> flight(fighting({
        {"Sim_BConditions_TargetRange", c.range},
        {"Sim_Conditions_GetNumberOfHeatMissiles", std::to_string(c.heat)},
        {"Sim_Conditions_GetNumberOfRadarMissiles", std::to_string(c.radar)},
    }));
    flight.runUntil(1);
    Calls expected = c.weapons;
    expected.push_back("Sim_BActions_DogChase(7)");
    expected.push_back(kEndCycle);
    EXPECT_EQ(flight.commands(1), expected);
  }
}

// Each range written in a step is its own query; the error is asked right
// after a comparison that holds, and never after one that fails.
TEST(Dogfight, AsksEachRangeItNamesAndTheErrorOnlyWhenTheComparisonHolds) {
  Flight<library::Sub_DogfightBehavior> flight(fighting({
      {"Sim_BConditions_TargetRange", "9000"},
      {"Sim_Conditions_GetNumberOfHeatMissiles", "1"},
      {"Sim_Conditions_GetNumberOfRadarMissiles", "1"},
  }));
  flight.runUntil(1);
  const char* const range = "Sim_BConditions_TargetRange(7) = 9000";
  const char* const noError = "Sim_Conditions_GetLastBehaviorApiError() = 0";
  EXPECT_EQ(flight.calls(1), (Calls{
                                 "Sim_Conditions_GetAGL(7) = 100",
                                 "Sim_Conditions_IsControlledByPlayer(7) = 0",
                                 "Sim_Conditions_IsLeaderControlledByPlayer(7) = 0",
                                 "Sim_Conditions_AreFuelTanksCarried(7) = 0",
                                 "Sim_Conditions_GetNumberOfHeatMissiles(7) = 1",
                                 range,
                                 noError,
                                 range,
                                 noError,
                                 "Sim_BActions_HeatMissile(7, 1, 0, 20)",
                                 "Sim_Conditions_GetNumberOfRadarMissiles(7) = 1",
                                 range,
                                 noError,
                                 range,
                                 noError,
                                 "Sim_BActions_RadarMissile(7, 1, 0, 40)",
                                 range,
                                 "Sim_BConditions_TargetInCurrentMissileDLZ(7) = 0",
                                 "Sim_Conditions_IsAAMissileLaunched(7) = 0",
                                 "Sim_Conditions_IsSAMLaunched(7) = 0",
                                 "Sim_BConditions_TargetAspectAngle(7) = 0",
                                 "Sim_BConditions_TargetDestroyed(7) = 0",
                                 "Sim_BActions_DogChase(7)",
                                 kEndCycle,
                             }));
}

TEST(Dogfight, RangeWithAnErrorFiresNothing) {
  for (const char* range : {"1000", "5000", "20000"}) {
    SCOPED_TRACE(range);
    Flight<library::Sub_DogfightBehavior> flight(
        fighting({{"Sim_BConditions_TargetRange", range, 0, 1e9, 1},
                  {"Sim_Conditions_GetNumberOfHeatMissiles", "1"},
                  {"Sim_Conditions_GetNumberOfRadarMissiles", "1"},
                  {"Sim_BConditions_TargetAspectAngle", "170"}}));
    flight.runUntil(1);
    EXPECT_EQ(flight.commands(1), (Calls{"Sim_BActions_DogChase(7)", kEndCycle}));
  }
}

TEST(Dogfight, DefendsAgainstMissilesAndDropsTheTanks) {
  Flight<library::Sub_DogfightBehavior> flight(fighting({
      {"Sim_Conditions_AreFuelTanksCarried", "1"},
      {"Sim_Conditions_IsAAMissileLaunched", "1"},
      {"Sim_Conditions_IsSAMLaunched", "1"},
      {"Sim_BConditions_TargetInCurrentMissileDLZ", "1"},
  }));
  flight.runUntil(1);
  EXPECT_EQ(flight.commands(1),
            (Calls{"Sim_Actions_DropFuelTanks(7)", "Sim_BActions_LaunchWeapon(7)", "Sim_BActions_DropChaff(7)",
                   "Sim_BActions_DropFlares(7)", "Sim_BActions_DropChaff(7)", "Sim_BActions__90Deg(7)",
                   "Sim_BActions_DropFlares(7)", "Sim_BActions_DogChase(7)", kEndCycle}));
}

struct TailCase {
  const char* aspect;
  const char* range;
  bool tailClear;
};

TEST(Dogfight, ClearsItsTailInsteadOfChasingWhenTheTargetSitsCloseBehind) {
  const TailCase cases[] = {
      {"160.5", "1800", true},
      {"160", "1800", false},
      {"170", "1800.5", false},
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE(std::string(c.aspect) + " at " + c.range);
    Flight<library::Sub_DogfightBehavior> flight(
        fighting({{"Sim_BConditions_TargetAspectAngle", c.aspect}, {"Sim_BConditions_TargetRange", c.range}}));
    flight.runUntil(1);
    const Calls commands = flight.commands(1);
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[commands.size() - 2], c.tailClear ? "Sim_BActions_TailClear(7)" : "Sim_BActions_DogChase(7)");
  }
}

TEST(Dogfight, GivesControlBackToItsParentWhenTooLow) {
  for (const int agl : {30, 31}) {
    SCOPED_TRACE(agl);
    Flight<HandingRoot<library::Sub_DogfightBehavior>> flight(
        fighting({{"Sim_Conditions_GetAGL", std::to_string(agl)}}));
    flight.runUntil(3);
    if (agl == 30) {
      // Nothing else is asked; the root runs its own list on the next tick.
      EXPECT_EQ(flight.calls(2), (Calls{"Sim_Conditions_GetAGL(7) = 30", kEndCycle}));
      EXPECT_EQ(flight.commands(3), (Calls{kRoot, kEndCycle}));
    } else {
      EXPECT_EQ(flight.commands(2), (Calls{"Sim_BActions_DogChase(7)", kEndCycle}));
      EXPECT_EQ(flight.commands(3), (Calls{"Sim_BActions_DogChase(7)", kEndCycle}));
    }
  }
}

TEST(Dogfight, GivesControlBackToTheRootOnAKill) {
  Flight<HandingRoot<library::Sub_DogfightBehavior>> flight(
      fighting({{"Sim_BConditions_TargetDestroyed", "1", 2, 2}}));
  flight.runUntil(3);
  EXPECT_EQ(flight.commands(2), (Calls{kEndCycle}));
  EXPECT_EQ(flight.commands(3), (Calls{kRoot, kEndCycle}));
}

TEST(Dogfight, HandsThePlayersAircraftToTheCoPilot) {
  Flight<HandingRoot<library::Sub_DogfightBehavior>> flight(
      fighting({{"Sim_Conditions_IsControlledByPlayer", "1", 2, 2}}));
  flight.runUntil(2);
  EXPECT_EQ(flight.calls(2),
            (Calls{"Sim_Conditions_GetAGL(7) = 100", "Sim_Conditions_IsControlledByPlayer(7) = 1", kEndCycle}));
  EXPECT_EQ(nameOf(flight.find<library::Sub_DogfightBehavior>()->getDelegate()), "Sub_CoPilotBehavior");
}

// ---------------------------------------------------------------- SAM break

TEST(BrakeSam, BreaksOnEveryPassWhileASamIsLaunchedThenGivesControlBack) {
  Flight<HandingRoot<library::Sub_Brake_SAMBehavior>> flight({{"Sim_Conditions_IsSAMLaunched", "1", 2, 3}});
  flight.runUntil(5);
  const Calls breaking = {"Sim_BActions__90Deg(7)", "Sim_BActions_DropChaff(7)", "Sim_BActions_DropFlares(7)",
                          kEndCycle};
  EXPECT_EQ(flight.commands(2), breaking);
  EXPECT_EQ(flight.commands(3), breaking);
  EXPECT_EQ(flight.commands(4), (Calls{kEndCycle}));  // no break; back to the root
  EXPECT_EQ(flight.commands(5), (Calls{kRoot, kEndCycle}));
}

// ---------------------------------------------------------------- bug-out

// Answers under which the bug-out only goes home: no threat, no missile near.
std::vector<Answer> egress(std::vector<Answer> more) {
  std::vector<Answer> answers = {{"Sim_Conditions_GetDistanceToClosestAirThreat", "50000"},
                                 {"Sim_Conditions_GetDistanceToClosingMissile", "50000"}};
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

struct BugOutCase {
  const char* name;
  std::vector<Answer> answers;
  Calls commands;
  const char* delegate;  // of the bug-out, after the pass
  bool backAtRoot;
};

TEST(BugOut, GoesHomeReactingToMissilesAndCloseFighters) {
  const char* const goHome = "Sim_BActions_GoHome(7)";
  const BugOutCase cases[] = {
      {"nothing near", {}, {goHome, kEndCycle}, "none", false},
      // Control goes back to the root, and going home is still commanded in that pass.
      {"fighter at 2000, gear up",
       {{"Sim_Conditions_GetDistanceToClosestAirThreat", "2000"}},
       {"Sim_BActions_DropFlares(7)", goHome, kEndCycle},
       "none",
       true},
      {"fighter at 2000, gear down",
       {{"Sim_Conditions_GetDistanceToClosestAirThreat", "2000"}, {"Sim_Conditions_IsGearDown", "1"}},
       {goHome, kEndCycle},
       "none",
       false},
      {"fighter at 2001", {{"Sim_Conditions_GetDistanceToClosestAirThreat", "2001"}}, {goHome, kEndCycle}, "none",
       false},
      {"fighter at 2000 with an error",
       {{"Sim_Conditions_GetDistanceToClosestAirThreat", "2000", 0, 1e9, 1}},
       {goHome, kEndCycle},
       "none",
       false},
      {"SAM at 12000: the break takes over",
       {{"Sim_Conditions_GetDistanceToClosingMissile", "12000"}, {"Sim_Conditions_IsSAMLaunched", "1"}},
       {kEndCycle},
       "Sub_Brake_SAMBehavior",
       false},
      {"SAM at 12001",
       {{"Sim_Conditions_GetDistanceToClosingMissile", "12001"}, {"Sim_Conditions_IsSAMLaunched", "1"}},
       {goHome, kEndCycle},
       "none",
       false},
      {"air-to-air missile at 12000",
       {{"Sim_Conditions_GetDistanceToClosingMissile", "12000"}, {"Sim_Conditions_IsAAMissileLaunched", "1"}},
       {"Sim_BActions_DropChaff(7)", "Sim_BActions_DropFlares(7)", goHome, kEndCycle},
       "none",
       false},
  };
  for (const BugOutCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Answer> answers = egress(c.answers);
    Flight<HandingRoot<library::Sub_Bug_OutBehavior>> flight(answers);
    flight.runUntil(2);
    EXPECT_EQ(flight.commands(2), c.commands);
    EXPECT_EQ(nameOf(flight.find<library::Sub_Bug_OutBehavior>()->getDelegate()), c.delegate);
    EXPECT_EQ(flight.top().getDelegate() == nullptr, c.backAtRoot);
  }
}

// ------------------------------------------- dogfight, designation, dogfight

// The dogfight runs the wingman commands, whose designation order lands on
// it; the designation then breaks off to the dogfight, which stands above it.
// Control goes back up to the dogfight instead of closing a circle, and the
// following ticks forward from the root to the dogfight and end there.
TEST(DogfightDesignationDogfight, EndsWithControlBackAtTheDogfight) {
  Flight<HandingRoot<library::Sub_DogfightBehavior>> flight({
      {"Sim_Conditions_GetAGL", "100"},
      {"Sim_Conditions_IsLeaderControlledByPlayer", "1"},
      {"Sim_Conditions_GetMyFormationPosition", "2"},
      {"Sim_BConditions_LastWingmanCommand", "15", 2, 2},
      {"Sim_BConditions_TargetRange", "15000"},
      {"Sim_Conditions_GetDistanceToClosestAirThreat", "9000"},
      {"Sim_Conditions_GetDistanceToClosingMissile", "50000"},
  });
  flight.runUntil(6);
  Behavior* dogfight = flight.find<library::Sub_DogfightBehavior>();
  Behavior* designation = flight.find<library::Sub_Lase_TargetBehavior>();

  EXPECT_EQ(flight.commands(2), (Calls{"Sim_Actions_ResetWingmanCommand(7)",
                                       R"(Sim_Actions_PlayFrase(7, "FORMATION_POS_MESSAGE", 2))", kEndCycle}));
  EXPECT_EQ(flight.commands(3),
            (Calls{"Sim_BActions_HoldPosition(7)", "Sim_Actions_PlaySound(7, 12, 0, 1)",
                   "Sim_Actions_SetTargetDesignation(7, 1)",
                   R"(Sim_Actions_PlayFrase(7, "WINGMAN_DESIGNATING_NOW", 0))", "Sim_Actions_LockOnAirThreat(7)",
                   "Sim_Actions_SetTargetDesignation(7, 0)",
                   R"(Sim_Actions_PlayFrase(7, "TALLY_FROM_OTHER_PLANE_IN_PHRASE", 0))", kEndCycle}));
  for (const double time : {4.0, 5.0, 6.0}) {
    SCOPED_TRACE(time);
    EXPECT_EQ(flight.commands(time), (Calls{"Sim_BActions_DogChase(7)", kEndCycle}));
  }
  EXPECT_EQ(flight.top().getDelegate(), dogfight);
  EXPECT_EQ(dogfight->getDelegate(), nullptr);
  EXPECT_EQ(designation->getParent(), nullptr);
  EXPECT_EQ(designation->getDelegate(), nullptr);
  // The designation broke off; it did not end.
  EXPECT_EQ(flight.variable(library::kCharVarTvAttack), 1.0f);
}

}  // namespace
