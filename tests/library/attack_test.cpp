// The wingman's ground attack, the TV-missile run and the laser designation
// on the character's ticks: which weapons a pass commands, the TV flag, and
// where control goes on a kill or a threat.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Lase_TargetBehavior.h"
#include "library/Sub_TVBehavior.h"
#include "library/Sub_WingAGAttackBehavior.h"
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

// ------------------------------------------------------- wingman attack

const char* const kGun = "Sim_BActions_Gun(7, 80, 0, 0)";
const char* const kStrafe = "Sim_Actions_Strafe(7)";
const char* const kLevel = "Sim_BActions_LevelRelease(7)";

// Answers under which the attack only strafes: no threat or missile near.
std::vector<Answer> attacking(std::vector<Answer> more) {
  std::vector<Answer> answers = {{"Sim_Conditions_GetDistanceToClosestAirThreat", "50000"},
                                 {"Sim_Conditions_GetDistanceToClosingMissile", "50000"},
                                 {"Sim_BConditions_TargetRange", "10000"}};
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

// The current target is of that type (and of no other).
Answer targetType(const char* type) { return {"Sim_Conditions_IsTargetType", "1", 0, 1e9, 0, '"' + std::string(type) + '"'}; }

struct LoadCase {
  const char* name;
  std::vector<Answer> answers;
  Calls weapons;  // before the gun
};

// Every weapon step acts when it holds, so one pass may change weapons
// several times; the gun comes last.
TEST(WingAttack, CommandsEveryWeaponOnBoardThatFitsTheTargetThenTheGun) {
  const char* const harm = "Sim_Actions_ChangeToHARM(7, 1, 1, 45)";
  const char* const maverick = "Sim_Actions_ChangeToMavrik(7, 1, 0, 45)";
  const char* const lgb = "Sim_Actions_ChangeToLGB(7, 1, 0, 30)";
  const Calls bombs = {"Sim_BActions_IronBomb(7, 2, 20, 45)", "Sim_BActions_DiveBomb(7)"};
  const LoadCase cases[] = {
      {"nothing but the gun", {}, {}},
      {"HARM against a radar SAM, then the Maverick too",
       {{"Sim_Conditions_GetNumberOfHARMMissiles", "2"},
        {"Sim_Conditions_GetNumberOfMavrikMissiles", "1"},
        targetType("RadarSam")},
       {harm, kLevel, maverick, kLevel}},
      {"HARM against anything else: no HARM, the Maverick step follows",
       {{"Sim_Conditions_GetNumberOfHARMMissiles", "2"}, {"Sim_Conditions_GetNumberOfMavrikMissiles", "1"}},
       {maverick, kLevel}},
      {"no Maverick against a building",
       {{"Sim_Conditions_GetNumberOfMavrikMissiles", "1"}, {"Sim_Conditions_GetNumberOfLGBBombs", "1"},
        targetType("Building")},
       {lgb, kLevel}},
      {"laser-guided bomb", {{"Sim_Conditions_GetNumberOfLGBBombs", "1"}}, {lgb, kLevel}},
      {"general-purpose bombs", {{"Sim_Conditions_GetNumberOfGPBombs", "4"}}, bombs},
      {"Maverick, laser bomb and bombs in one pass",
       {{"Sim_Conditions_GetNumberOfMavrikMissiles", "1"},
        {"Sim_Conditions_GetNumberOfLGBBombs", "1"},
        {"Sim_Conditions_GetNumberOfGPBombs", "1"}},
       {maverick, kLevel, lgb, kLevel, bombs[0], bombs[1]}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Flight<library::Sub_WingAGAttackBehavior> flight(attacking(c.answers));
    flight.runUntil(1);
    Calls expected = c.weapons;
    expected.insert(expected.end(), {kGun, kStrafe, kEndCycle});
    EXPECT_EQ(flight.commands(1), expected);
  }
}

TEST(WingAttack, HandsOverToTheTvRunBeforeAnyOtherWeapon) {
  Flight<library::Sub_WingAGAttackBehavior> flight(attacking({
      {"Sim_Conditions_GetNumberOfTVMissiles", "1"},
      {"Sim_Conditions_GetNumberOfHARMMissiles", "1"},
  }));
  flight.runUntil(1);
  EXPECT_EQ(flight.calls(1), (Calls{"Sim_Conditions_IsControlledByPlayer(7) = 0",
                                    "Sim_Conditions_IsLeaderControlledByPlayer(7) = 0",
                                    "Sim_Conditions_GetNumberOfTVMissiles(7) = 1", kEndCycle}));
  EXPECT_EQ(nameOf(flight.top().getDelegate()), "Sub_TVBehavior");
}

struct AttackEndCase {
  const char* name;
  std::vector<Answer> answers;
  Calls after;  // the commands after the gun
  bool backAtRoot;
};

TEST(WingAttack, LaunchesDefendsAndGivesControlBack) {
  const char* const launch = "Sim_BActions_LaunchWeapon(7)";
  const char* const chaff = "Sim_BActions_DropChaff(7)";
  const char* const flares = "Sim_BActions_DropFlares(7)";
  const char* const destroyed = R"(Sim_Actions_PlayFrase(7, "WINGMAN_TARGET_DESTROYED", 0))";
  const AttackEndCase cases[] = {
      {"in the zone at 20000",
       {{"Sim_BConditions_TargetInCurrentMissileDLZ", "1"}, {"Sim_BConditions_TargetRange", "20000"}},
       {launch},
       false},
      {"in the zone at 20000.5",
       {{"Sim_BConditions_TargetInCurrentMissileDLZ", "1"}, {"Sim_BConditions_TargetRange", "20000.5"}},
       {},
       false},
      {"air-to-air missile launched", {{"Sim_Conditions_IsAAMissileLaunched", "1"}}, {flares, chaff}, false},
      {"SAM within 12000: chaff and end, even on a kill",
       {{"Sim_Conditions_GetDistanceToClosingMissile", "12000"},
        {"Sim_Conditions_IsSAMLaunched", "1"},
        {"Sim_BConditions_TargetDestroyed", "1"}},
       {chaff},
       false},
      {"fighter within 2000: back to the root",
       {{"Sim_Conditions_GetDistanceToClosestAirThreat", "2000"}, {"Sim_BConditions_TargetDestroyed", "1"}},
       {flares},
       true},
      {"kill: back to the parent, then the phrase", {{"Sim_BConditions_TargetDestroyed", "1"}}, {destroyed}, true},
  };
  for (const AttackEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Flight<HandingRoot<library::Sub_WingAGAttackBehavior>> flight(attacking(c.answers));
    flight.runUntil(2);
    Calls expected = {kGun, kStrafe};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    expected.push_back(kEndCycle);
    EXPECT_EQ(flight.commands(2), expected);
    EXPECT_EQ(flight.top().getDelegate() == nullptr, c.backAtRoot);
  }
}

// ---------------------------------------------------------------- TV run

// The TV run's answers: the target alive and in range, not yet in the zone.
std::vector<Answer> tvRun(std::vector<Answer> more) {
  std::vector<Answer> answers = {{"Sim_BConditions_EntityAltitude", "3000"}};
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

struct ApproachCase {
  const char* altitude;
  const char* range;
  Calls commands;
};

TEST(TvRun, DivesOrFliesLevelByAltitudeAndRange) {
  const char* const dive = "Sim_BActions_DiveBomb(7)";
  const ApproachCase cases[] = {
      {"5000", "20000", {dive, kLevel}},  // both in one pass
      {"5000", "19999", {kLevel}},
      {"5000.5", "20000", {kLevel}},
      {"5000", "27000", {dive, kLevel}},
      {"5000", "27000.5", {dive}},
      {"5000", "55000", {dive}},
      {"5000", "55000.5", {}},
  };
  for (const ApproachCase& c : cases) {
    SCOPED_TRACE(std::string(c.altitude) + " at " + c.range);
    Flight<library::Sub_TVBehavior> flight(
        tvRun({{"Sim_BConditions_EntityAltitude", c.altitude}, {"Sim_BConditions_TargetRange", c.range}}));
    flight.runUntil(1);
    Calls expected = c.commands;
    expected.push_back(kEndCycle);
    EXPECT_EQ(flight.commands(1), expected);
  }
}

TEST(TvRun, LaunchesOnceThenOnlyNavigatesWhileTheTargetLives) {
  Flight<library::Sub_TVBehavior> flight(tvRun({
      {"Sim_BConditions_TargetRange", "15000"},
      {"Sim_BConditions_TargetInCurrentMissileDLZ", "1"},
      {"Sim_Conditions_GetNumberOfTVMissiles", "1"},
  }));
  flight.runUntil(3);
  EXPECT_EQ(flight.commands(1), (Calls{kLevel, "Sim_Actions_ChangeToTV(7, 1, 0, 60)",
                                       "Sim_BActions_LaunchWeapon(7)", "Sim_BActions_Navigate(7)", kEndCycle}));
  EXPECT_EQ(flight.variable(library::kCharVarTvAttack), 1.0f);
  for (const double time : {2.0, 3.0}) {
    SCOPED_TRACE(time);
    EXPECT_EQ(flight.commands(time), (Calls{"Sim_BActions_Navigate(7)", kEndCycle}));
  }
}

struct TvEndCase {
  const char* name;
  std::vector<Answer> answers;
  Calls commands;
  bool backAtRoot;
};

TEST(TvRun, ClearsTheFlagAndGivesControlBackOnAKillOrWhenDrawnAwayWithoutMissiles) {
  const TvEndCase cases[] = {
      {"kill", {{"Sim_BConditions_TargetDestroyed", "1"}},
       {R"(Sim_Actions_PlayFrase(7, "WINGMAN_TARGET_DESTROYED", 0))"}, true},
      {"no TV missile left at 27000", {{"Sim_BConditions_TargetRange", "27000"}}, {}, true},
      {"no TV missile left at 26999", {{"Sim_BConditions_TargetRange", "26999"}}, {"Sim_BActions_Navigate(7)"},
       false},
      {"a TV missile left at 27000",
       {{"Sim_BConditions_TargetRange", "27000"}, {"Sim_Conditions_GetNumberOfTVMissiles", "1"}},
       {"Sim_BActions_Navigate(7)"},
       false},
  };
  for (const TvEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Launched at 2 (in the zone only then); the case's answers hold from 3.
    std::vector<Answer> answers = tvRun({{"Sim_BConditions_TargetRange", "15000", 0, 2},
                                         {"Sim_BConditions_TargetInCurrentMissileDLZ", "1", 2, 2}});
    for (Answer a : c.answers) {
      a.from = 3;
      answers.push_back(a);
    }
    Flight<HandingRoot<library::Sub_TVBehavior>> flight(answers);
    flight.runUntil(3);
    ASSERT_EQ(flight.commands(2), (Calls{kLevel, "Sim_Actions_ChangeToTV(7, 1, 0, 60)", "Sim_BActions_LaunchWeapon(7)",
                                         "Sim_BActions_Navigate(7)", kEndCycle}));
    Calls expected = c.commands;
    expected.push_back(kEndCycle);
    EXPECT_EQ(flight.commands(3), expected);
    EXPECT_EQ(flight.variable(library::kCharVarTvAttack), c.backAtRoot ? 0.0f : 1.0f);
    EXPECT_EQ(flight.top().getDelegate() == nullptr, c.backAtRoot);
  }
}

// ------------------------------------------------------ laser designation

// The designation's answers: a ground target, no threat or missile near.
std::vector<Answer> designating(std::vector<Answer> more) {
  std::vector<Answer> answers = {{"Sim_Conditions_GetDistanceToClosestAirThreat", "50000"},
                                 {"Sim_Conditions_GetDistanceToClosingMissile", "50000"}};
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

const char* const kHold = "Sim_BActions_HoldPosition(7)";
const Calls kDesignationOn = {"Sim_Actions_PlaySound(7, 12, 0, 1)", "Sim_Actions_SetTargetDesignation(7, 1)",
                              R"(Sim_Actions_PlayFrase(7, "WINGMAN_DESIGNATING_NOW", 0))"};

TEST(Designation, ApproachesHoldsAndDesignatesByRange) {
  struct Case {
    const char* range;
    bool airTarget;
    Calls commands;
  };
  const Case cases[] = {
      {"18000", false, {"Sim_BActions_DiveBomb(7)"}},  // the approach step holds first: no hold
      {"18000.5", false, {"Sim_BActions_DiveBomb(7)"}},
      {"17999", false, {kHold, kDesignationOn[0], kDesignationOn[1], kDesignationOn[2]}},
      {"17999", true, {kHold}},  // no designation of an air target
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.range) + (c.airTarget ? " air" : " ground"));
    Flight<library::Sub_Lase_TargetBehavior> flight(designating(
        {{"Sim_BConditions_TargetRange", c.range}, {"Sim_BConditions_TargetIsAnAirTarget", c.airTarget ? "1" : "0"}}));
    flight.runUntil(1);
    Calls expected = c.commands;
    expected.push_back(kEndCycle);
    EXPECT_EQ(flight.commands(1), expected);
    EXPECT_EQ(flight.variable(library::kCharVarTvAttack), c.commands.size() > 1 ? 1.0f : 0.0f);
  }
}

TEST(Designation, DesignatesOnceAndReportsTheKill) {
  Flight<HandingRoot<library::Sub_Lase_TargetBehavior>> flight(designating({
      {"Sim_BConditions_TargetRange", "10000"},
      {"Sim_BConditions_TargetDestroyed", "1", 4, 4},
  }));
  flight.runUntil(5);
  Calls designate = {kHold};
  designate.insert(designate.end(), kDesignationOn.begin(), kDesignationOn.end());
  designate.push_back(kEndCycle);
  EXPECT_EQ(flight.commands(2), designate);
  EXPECT_EQ(flight.commands(3), (Calls{kHold, kEndCycle}));
  EXPECT_EQ(flight.commands(4), (Calls{kHold, "Sim_Actions_SetTargetDesignation(7, 0)",
                                       R"(Sim_Actions_PlayFrase(7, "WINGMAN_TARGET_DESTROYED", 1))", kEndCycle}));
  EXPECT_EQ(flight.variable(library::kCharVarTvAttack), 0.0f);
  EXPECT_EQ(flight.commands(5), (Calls{kRoot, kEndCycle}));
}

TEST(Designation, BreaksOffToTheDogfightForAFighterWithin9000) {
  for (const char* threat : {"9000", "9001"}) {
    SCOPED_TRACE(threat);
    Flight<library::Sub_Lase_TargetBehavior> flight(designating({
        {"Sim_BConditions_TargetRange", "10000"},
        {"Sim_Conditions_GetDistanceToClosestAirThreat", threat},
    }));
    flight.runUntil(1);
    Calls expected = {kHold};
    expected.insert(expected.end(), kDesignationOn.begin(), kDesignationOn.end());
    if (std::string(threat) == "9000") {
      // Locked, handed over, designation off and the tally, in that order.
      expected.insert(expected.end(),
                      {"Sim_Actions_LockOnAirThreat(7)", "Sim_Actions_SetTargetDesignation(7, 0)",
                       R"(Sim_Actions_PlayFrase(7, "TALLY_FROM_OTHER_PLANE_IN_PHRASE", 0))"});
    }
    expected.push_back(kEndCycle);
    EXPECT_EQ(flight.commands(1), expected);
    EXPECT_EQ(nameOf(flight.top().getDelegate()),
              std::string(threat) == "9000" ? "Sub_DogfightBehavior" : "none");
  }
}

TEST(Designation, DefendsAgainstAMissileWithin18000) {
  for (const char* missile : {"18000", "18001"}) {
    SCOPED_TRACE(missile);
    Flight<library::Sub_Lase_TargetBehavior> flight(designating({
        {"Sim_BConditions_TargetRange", "10000"},
        {"Sim_BConditions_TargetIsAnAirTarget", "1"},
        {"Sim_Conditions_GetDistanceToClosingMissile", missile},
    }));
    flight.runUntil(1);
    EXPECT_EQ(flight.commands(1),
              std::string(missile) == "18000"
                  ? (Calls{kHold, "Sim_BActions_DropChaff(7)", "Sim_BActions_DropFlares(7)", kEndCycle})
                  : (Calls{kHold, kEndCycle}));
  }
}

}  // namespace
