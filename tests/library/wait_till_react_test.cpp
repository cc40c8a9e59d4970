// The behaviours that keep a leader or a wingman waiting for the role that
// mission variable 1 gives its flight: one update by the variable, player
// control and flight stage or formation position; hand-overs and the patrol
// lists run inline; aircraft of one module sharing the variable; and the
// reset graph. The aircraft are mission characters in the in-process
// stand-in host; the patrol and strike lists are stand-ins unless a test
// says it runs the real ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "library/library_behavior.h"
#include "library_fixture.h"
#include "runtime/mission_character.h"
#include "simhost/host.h"

namespace {

using librarytest::answer;
using librarytest::Calls;
using librarytest::nameOf;
using runtime::Behavior;
using runtime::GenericCharacter;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCap1 = "S_CAP_1Behavior";
constexpr const char* kCap2 = "S_CAP_2Behavior";
constexpr const char* kCap3 = "S_CAP_3Behavior";
constexpr const char* kAgBlue1 = "Sub_AG_Blue_1Behavior";
constexpr const char* kAgBlue2 = "Sub_AG_Blue_2Behavior";
constexpr const char* kElsewhere = "Elsewhere";
const std::vector<std::string> kAllStandIns{kCap1, kCap2, kCap3, kAgBlue1, kAgBlue2, kElsewhere};
const std::vector<std::string> kRealLists{};

// Stands in for a patrol or strike list: marks its run in the trace and counts
// its resets; then keeps control, gives it back to the root or hands over to
// `target`, as the test says.
class List final : public library::LibraryBehavior {
 public:
  enum class Then { keep, giveBack, handOver };
  List(GenericCharacter* owner, const std::string& className) : LibraryBehavior(owner, className.c_str()) {}
  void reset() override { ++resets; }

  int resets = 0;
  Then then = Then::keep;
  Behavior* target = nullptr;

 protected:
  std::int32_t step(std::int32_t n) override {
    if (n != 1) return runtime::kStateEnded;
    runtime::hostApi.Sim_Actions_LogMessage(("ran " + getName()).c_str());
    if (then == Then::giveBack) giveBackToRoot();
    if (then == Then::handOver) return handOver(target);
    return runtime::kStateEnded;
  }
};

// The host calls as the trace shows them, for the aircraft with that id.
std::string ran(const std::string& list) { return "Sim_Actions_LogMessage(\"ran " + list + "\")"; }
std::string player(int id, int answer) {
  return "Sim_Conditions_IsControlledByPlayer(" + std::to_string(id) + ") = " + std::to_string(answer);
}
std::string stage(int id, int answer) {
  return "Sim_BConditions_FlightStageCondition(" + std::to_string(id) + ") = " + std::to_string(answer);
}
std::string position(int id, int answer) {
  return "Sim_Conditions_GetMyFormationPosition(" + std::to_string(id) + ") = " + std::to_string(answer);
}
std::string pass(int id) { return "Sim_Actions_PassControlToPlayer(" + std::to_string(id) + ", 0)"; }
std::string hold(int id) { return "Sim_BActions_HoldPosition(" + std::to_string(id) + ")"; }
std::string navigate(int id) { return "Sim_BActions_Navigate(" + std::to_string(id) + ")"; }
std::string wedge(int id) { return "Sim_Actions_SetFormationType(" + std::to_string(id) + ", 3, 0)"; }
std::string end(int id) { return "Sim_Behavior_SetEndCycle(" + std::to_string(id) + ")"; }

// Scenario answers for the aircraft with that id, or for any with kAny.
constexpr int kAny = -1;
std::string answerFor(int id, const char* query, double value) {
  return answer(query, value, 0, id == kAny ? "" : "\"args\": [" + std::to_string(id) + "]");
}
std::string playerAnswer(int value, int id = kAny) {
  return answerFor(id, "Sim_Conditions_IsControlledByPlayer", value);
}
std::string stageAnswer(int value, int id = kAny) {
  return answerFor(id, "Sim_BConditions_FlightStageCondition", value);
}
std::string positionAnswer(int value, int id = kAny) {
  return answerFor(id, "Sim_Conditions_GetMyFormationPosition", value);
}

enum class Role { leader, wingman };
struct Aircraft {
  int id;
  Role role;
};

constexpr runtime::CharacterSpec kLeader =
    runtime::roster::libraryOnly("LeaderCharacter", &runtime::makeBehavior<library::WaitTillReactLeaderBehavior>);
constexpr runtime::CharacterSpec kWingman =
    runtime::roster::libraryOnly("WingmanCharacter", &runtime::makeBehavior<library::WaitTillReactWingmanBehavior>);

// Aircraft of one module, attached and started at time 0 in the order given,
// each on a tick of one second. The behaviours named in `filed` are filed in
// every aircraft's directory before its attach, as List stand-ins that the
// waiting behaviour then finds in place of the real lists; with kRealLists it
// creates the real ones.
class Module {
 public:
  explicit Module(const std::vector<Aircraft>& aircraft, const std::vector<std::string>& answers = {},
                  const std::vector<std::string>& filed = kAllStandIns)
      : host_(scenario(aircraft, answers), trace_) {
    for (const Aircraft& a : aircraft) {
      auto character = std::make_unique<runtime::MissionCharacter>(a.role == Role::leader ? kLeader : kWingman);
      for (const std::string& name : filed) new List(character.get(), name);
      characters_.emplace_back(a.id, std::move(character));
    }
    for (auto& [id, character] : characters_) host_.add(id, character.get());
  }

  simhost::Host& host() { return host_; }
  runtime::MissionCharacter& character(int id) {
    for (auto& [filedId, character] : characters_) {
      if (filedId == id) return *character;
    }
    throw std::invalid_argument("no aircraft " + std::to_string(id));
  }
  Behavior& top(int id) { return *character(id).library(); }
  List& list(int id, const char* className) { return static_cast<List&>(*character(id).findBehavior(className)); }
  std::string delegate(int id) { return nameOf(top(id).getDelegate()); }

  // The trace since the last take, without times and without the ticks'
  // rescheduling: host calls and the host's own lines ("> attach 7").
  Calls take() {
    Calls lines;
    std::istringstream in(trace_.str().substr(consumed_));
    consumed_ = trace_.str().size();
    for (std::string line; std::getline(in, line);) {
      std::string call = line.substr(line.find(' ') + 1);
      if (!call.starts_with("Sim_Behavior_Schedule(")) lines.push_back(std::move(call));
    }
    return lines;
  }
  // The host calls of the next second: every aircraft's tick, in order.
  Calls tick() {
    take();
    host_.runUntil(host_.now() + 1.0);
    Calls calls;
    for (std::string& line : take()) {
      if (!line.starts_with("> ")) calls.push_back(std::move(line));
    }
    return calls;
  }

 private:
  static std::string scenario(const std::vector<Aircraft>& aircraft, const std::vector<std::string>& answers) {
    std::string json = R"({"entities": [)";
    for (std::size_t i = 0; i < aircraft.size(); ++i) {
      const std::string id = std::to_string(aircraft[i].id);
      json += (i > 0 ? ", " : "") + std::string(R"({"name": "Aircraft)") + id + R"(", "id": )" + id + "}";
    }
    json += R"(], "sounds": {"Wing12": 12, "Let's roll": 21}, "answers": [)";
    for (std::size_t i = 0; i < answers.size(); ++i) json += (i > 0 ? ", " : "") + answers[i];
    return json + "]}";
  }

  std::ostringstream trace_;
  simhost::Host host_;  // declared before the characters: destroyed after them
  std::vector<std::pair<int, std::unique_ptr<runtime::MissionCharacter>>> characters_;
  std::size_t consumed_ = 0;
};

// Mission variable 1 is module-wide, so every test starts it at 0.0, as a
// module's load does, and leaves it there.
class WaitTillReact : public testing::Test {
 protected:
  void SetUp() override { setRole(0.0f); }
  void TearDown() override { setRole(0.0f); }
  static float role() { return GenericCharacter::getMissionVariable(1); }
  static void setRole(float value) { GenericCharacter::setMissionVariable(1, value); }
};

constexpr int kId = librarytest::kId;
const float kJustAbovePatrol = std::nextafter(1.0f, 2.0f);

// ---------------------------------------------------------------- one update

// The calls of the one aircraft kId.
const std::string kMine = player(kId, 1);
const std::string kNotMine = player(kId, 0);
const std::string kPass = pass(kId);
const std::string kHold = hold(kId);
const std::string kNavigate = navigate(kId);
const std::string kWedge = wedge(kId);
const std::string kEnd = end(kId);
std::string stageIs(int answer) { return stage(kId, answer); }
std::string at(int answer) { return position(kId, answer); }

struct UpdateCase {
  const char* name;
  float role;
  int player;           // what Sim_Conditions_IsControlledByPlayer answers
  int stageOrPosition;  // what the flight stage or the formation position answers
  Calls calls;
  std::string delegate;
  float roleAfter;
};

TEST_F(WaitTillReact, LeaderOneUpdate) {
  // clang-format off
  const UpdateCase cases[] = {
      {"waiting at stage 8: hold", 0.0f, 0, 8, {kNotMine, stageIs(8), kHold, kEnd}, "none", 0.0f},
      {"waiting at stage 7: navigate", 0.0f, 0, 7, {kNotMine, stageIs(7), kNavigate, kEnd}, "none", 0.0f},
      {"waiting at stage 9: navigate", 0.0f, 0, 9, {kNotMine, stageIs(9), kNavigate, kEnd}, "none", 0.0f},
      {"waiting, player-flown: his, and strike for all", 0.0f, 1, 8, {kMine, kPass, kEnd}, "none", 2.0f},
      {"waiting, the player test answers 2: not his", 0.0f, 2, 8,
       {player(kId, 2), stageIs(8), kHold, kEnd}, "none", 0.0f},
      {"patrol: hands over, asks nothing", 1.0f, 0, 8, {kEnd}, kCap1, 1.0f},
      {"patrol, player-flown: hands over, no player test", 1.0f, 1, 7, {kEnd}, kCap1, 1.0f},
      {"1.5 waits", 1.5f, 0, 8, {kNotMine, stageIs(8), kHold, kEnd}, "none", 1.5f},
      {"1.5, player-flown", 1.5f, 1, 7, {kMine, kPass, kEnd}, "none", 2.0f},
      {"just above 1.0 waits", kJustAbovePatrol, 0, 7, {kNotMine, stageIs(7), kNavigate, kEnd}, "none",
       kJustAbovePatrol},
      {"strike: hands over, asks nothing", 2.0f, 0, 8, {kEnd}, kAgBlue1, 2.0f},
      {"strike, player-flown: hands over", 2.0f, 1, 7, {kEnd}, kAgBlue1, 2.0f},
  };
  // clang-format on
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Module module({{kId, Role::leader}}, {playerAnswer(c.player), stageAnswer(c.stageOrPosition)});
    setRole(c.role);
    EXPECT_EQ(module.tick(), c.calls);
    EXPECT_EQ(module.delegate(kId), c.delegate);
    EXPECT_EQ(role(), c.roleAfter);
  }
}

TEST_F(WaitTillReact, WingmanOneUpdate) {
  // clang-format off
  const UpdateCase cases[] = {
      {"waiting: formation, no position asked", 0.0f, 0, 2, {kNotMine, kWedge, kEnd}, "none", 0.0f},
      {"waiting, player-flown: his, and strike for all", 0.0f, 1, 2, {kMine, kPass, kEnd}, "none", 2.0f},
      {"patrol at 1: no list", 1.0f, 0, 1, {kNotMine, at(1), at(1), at(1), kWedge, kEnd}, "none", 1.0f},
      {"patrol at 2: hands over", 1.0f, 0, 2, {kNotMine, at(2), kEnd}, kCap2, 1.0f},
      {"patrol at 3: its list inline, then formation", 1.0f, 0, 3,
       {kNotMine, at(3), at(3), ran(kCap3), at(3), kWedge, kEnd}, "none", 1.0f},
      {"patrol at 4: the position-2 list inline, then formation", 1.0f, 0, 4,
       {kNotMine, at(4), at(4), at(4), ran(kCap2), kWedge, kEnd}, "none", 1.0f},
      {"patrol at 5: no list", 1.0f, 0, 5, {kNotMine, at(5), at(5), at(5), kWedge, kEnd}, "none", 1.0f},
      {"patrol at 0: no list", 1.0f, 0, 0, {kNotMine, at(0), at(0), at(0), kWedge, kEnd}, "none", 1.0f},
      {"patrol, player-flown: his before any list", 1.0f, 1, 2, {kMine, kPass, kEnd}, "none", 2.0f},
      {"1.5 at 3 waits, no position asked", 1.5f, 0, 3, {kNotMine, kWedge, kEnd}, "none", 1.5f},
      {"just above 1.0 at 2 waits", kJustAbovePatrol, 0, 2, {kNotMine, kWedge, kEnd}, "none", kJustAbovePatrol},
      {"strike: hands over, no position asked", 2.0f, 0, 3, {kNotMine, kEnd}, kAgBlue2, 2.0f},
      {"strike, player-flown: his, no hand-over", 2.0f, 1, 1, {kMine, kPass, kEnd}, "none", 2.0f},
  };
  // clang-format on
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Module module({{kId, Role::wingman}}, {playerAnswer(c.player), positionAnswer(c.stageOrPosition)});
    setRole(c.role);
    EXPECT_EQ(module.tick(), c.calls);
    EXPECT_EQ(module.delegate(kId), c.delegate);
    EXPECT_EQ(role(), c.roleAfter);
  }
}

// ---------------------------------------------------------------- hand-overs

TEST_F(WaitTillReact, LeaderForwardsToItsListUntilControlComesBack) {
  Module module({{kId, Role::leader}}, {stageAnswer(7)});
  List& patrol = module.list(kId, kCap1);
  EXPECT_EQ(module.tick(), (Calls{kNotMine, stageIs(7), kNavigate, kEnd}));

  // The mission script gives the flight its patrol.
  setRole(1.0f);
  EXPECT_EQ(module.tick(), Calls{kEnd});
  EXPECT_EQ(module.delegate(kId), kCap1);
  EXPECT_EQ(patrol.getParent(), &module.top(kId));

  // Only the list runs, and it reports the cycle itself.
  EXPECT_EQ(module.tick(), (Calls{ran(kCap1), kEnd}));
  EXPECT_EQ(module.tick(), (Calls{ran(kCap1), kEnd}));

  patrol.then = List::Then::giveBack;
  EXPECT_EQ(module.tick(), (Calls{ran(kCap1), kEnd}));
  EXPECT_EQ(module.delegate(kId), "none");

  // The steps run again: the role is unchanged, so it hands over again.
  patrol.then = List::Then::keep;
  EXPECT_EQ(module.tick(), Calls{kEnd});
  EXPECT_EQ(module.delegate(kId), kCap1);
}

TEST_F(WaitTillReact, SuspendedWithADelegateNothingAndResumeDropsTheDelegation) {
  for (const Role r : {Role::leader, Role::wingman}) {
    const char* const list = r == Role::leader ? kCap1 : kCap2;
    SCOPED_TRACE(list);
    Module module({{kId, r}}, {positionAnswer(2)});
    setRole(1.0f);
    module.tick();
    ASSERT_EQ(module.delegate(kId), list);

    module.top(kId).suspend();
    EXPECT_THAT(module.tick(), IsEmpty());
    EXPECT_THAT(module.tick(), IsEmpty());

    // Resumed, it runs its own steps again and hands over anew, instead of
    // forwarding to the list.
    module.top(kId).resume();
    EXPECT_EQ(module.delegate(kId), "none");
    const Calls resumed = module.tick();
    EXPECT_FALSE(resumed.empty());
    EXPECT_EQ(resumed.back(), kEnd);
    EXPECT_THAT(resumed, testing::Not(testing::Contains(ran(list))));
    EXPECT_EQ(module.delegate(kId), list);
    EXPECT_EQ(module.tick(), (Calls{ran(list), kEnd}));
  }
}

// Positions 3 and 4 run their list inline: formation follows in the same
// update unless the list handed over; a list that gives control back ends
// the cycle itself, and the wingman then ends it too.
TEST_F(WaitTillReact, WingmanListRunInline) {
  struct Case {
    int at;
    const char* list;
    List::Then then;
    Calls calls;
    std::string delegate;
  };
  const Calls upTo3{kNotMine, at(3), at(3), ran(kCap3)};
  const Calls upTo4{kNotMine, at(4), at(4), at(4), ran(kCap2)};
  using librarytest::operator+;
  const Case cases[] = {
      {3, kCap3, List::Then::keep, upTo3 + Calls{at(3), kWedge, kEnd}, "none"},
      {3, kCap3, List::Then::handOver, upTo3 + Calls{kEnd}, kElsewhere},
      {3, kCap3, List::Then::giveBack, upTo3 + Calls{kEnd, at(3), kWedge, kEnd}, "none"},
      {4, kCap2, List::Then::keep, upTo4 + Calls{kWedge, kEnd}, "none"},
      {4, kCap2, List::Then::handOver, upTo4 + Calls{kEnd}, kElsewhere},
      {4, kCap2, List::Then::giveBack, upTo4 + Calls{kEnd, kWedge, kEnd}, "none"},
  };
  for (const Case& c : cases) {
    const char* const then[] = {"keeps control", "hands over", "gives control back"};
    SCOPED_TRACE(std::string(c.list) + " at position " + std::to_string(c.at) + " " + then[int(c.then)]);
    Module module({{kId, Role::wingman}}, {positionAnswer(c.at)});
    List& list = module.list(kId, c.list);
    list.then = c.then;
    list.target = &module.list(kId, kElsewhere);
    setRole(1.0f);

    // The same on every update while nothing was handed over.
    for (int update = 0; update < 2; ++update) {
      EXPECT_EQ(module.tick(), c.calls);
      EXPECT_EQ(module.delegate(kId), c.delegate);
      if (c.then == List::Then::handOver) break;
    }
    EXPECT_EQ(list.getParent(), c.then == List::Then::giveBack ? nullptr : &module.top(kId));
    if (c.then == List::Then::handOver) {
      EXPECT_EQ(module.tick(), (Calls{ran(kElsewhere), kEnd}));
    }
  }
}

// With the real patrol lists: one that runs to its end gives control back to
// the root and reports the cycle itself, so the update has two reports; one
// that meets a threat hands the wingman to its dogfight.
TEST_F(WaitTillReact, WingmanRunsTheRealPatrolListsInline) {
  struct Case {
    int at;
    bool threat;
  };
  for (const Case c : {Case{3, false}, Case{4, false}, Case{3, true}, Case{4, true}}) {
    SCOPED_TRACE("position " + std::to_string(c.at) + (c.threat ? ", threat at 9000" : ""));
    std::vector<std::string> answers{
        positionAnswer(c.at), answer("Sim_Conditions_GetDistanceToClosestAirThreat", 20000),
        answer("Sim_BConditions_TargetRange", 20000), answer("Sim_Conditions_GetDistanceToClosingMissile", 30000)};
    if (c.threat) answers.push_back(answer("Sim_Conditions_GetDistanceToClosestAirThreat", 9000));
    Module module({{kId, Role::wingman}}, answers, kRealLists);
    setRole(1.0f);
    const Calls calls = librarytest::commands(module.tick());
    ASSERT_GE(calls.size(), 3u);
    const long reports = std::count(calls.begin(), calls.end(), kEnd);
    if (c.threat) {
      EXPECT_EQ(reports, 1);
      EXPECT_EQ(calls.back(), kEnd);
      EXPECT_THAT(calls, testing::Not(testing::Contains(kWedge)));
      EXPECT_EQ(module.delegate(kId), "Sub_DogfightBehavior");
    } else {
      EXPECT_EQ(reports, 2);
      EXPECT_THAT(Calls(calls.end() - 3, calls.end()), ElementsAre(kEnd, kWedge, kEnd));
      EXPECT_EQ(module.delegate(kId), "none");
      EXPECT_EQ(module.character(kId).findBehavior(c.at == 3 ? kCap3 : kCap2)->getParent(), nullptr);
    }
  }
}

// The real combat-air-patrol list, run to its end, gives control back on
// every pass: the leader hands over on one update and the list flies the next.
TEST_F(WaitTillReact, LeaderAndTheRealPatrolListTakeTurns) {
  Module module(
      {{kId, Role::leader}},
      {answer("Sim_Conditions_GetDistanceToClosestAirThreat", 20000), answer("Sim_BConditions_TargetRange", 20000),
       answer("Sim_Conditions_GetDistanceToClosingMissile", 30000)},
      kRealLists);
  setRole(1.0f);
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_EQ(module.tick(), Calls{kEnd});
    EXPECT_EQ(module.delegate(kId), kCap1);
    const Calls flown = module.tick();
    EXPECT_EQ(flown.front(), kNotMine);  // the list's own first step
    EXPECT_EQ(std::count(flown.begin(), flown.end(), kEnd), 1);
    EXPECT_EQ(module.delegate(kId), "none");
  }
}

// The real strike list, as the leader's delegate, hands over to its co-pilot
// below itself: the chain is leader, list, co-pilot, and the leader keeps
// forwarding to the list.
TEST_F(WaitTillReact, RealStrikeListHandsOverBelowItself) {
  Module module({{kId, Role::leader}}, {playerAnswer(1)}, kRealLists);
  setRole(2.0f);
  EXPECT_EQ(module.tick(), Calls{kEnd});
  EXPECT_EQ(module.tick(), (Calls{kMine, kEnd}));
  Behavior* strike = module.top(kId).getDelegate();
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->getName(), kAgBlue1);
  EXPECT_EQ(nameOf(strike->getDelegate()), "Sub_CoPilotBehavior");
  EXPECT_EQ(strike->getDelegate()->getParent(), strike);
}

// ---------------------------------------------------------------- one module

// A player-flown wingman turns every waiting aircraft of the module to the
// strike role, in the same second for those that tick after it; it writes
// 2.0 again on every update and is never handed a list.
TEST_F(WaitTillReact, OnePlayerFlownWingmanPutsTheModuleOnStrike) {
  constexpr int leader = 1, flown = 2, wingman = 3;
  Module module({{leader, Role::leader}, {flown, Role::wingman}, {wingman, Role::wingman}},
                {stageAnswer(8, leader), playerAnswer(1, flown), positionAnswer(3, wingman)});

  EXPECT_EQ(module.tick(), (Calls{player(leader, 0), stage(leader, 8), hold(leader), end(leader),  //
                                  player(flown, 1), pass(flown), end(flown),                       //
                                  player(wingman, 0), end(wingman)}));
  EXPECT_EQ(role(), 2.0f);
  EXPECT_EQ(module.delegate(wingman), kAgBlue2);

  EXPECT_EQ(module.tick(), (Calls{end(leader),                                //
                                  player(flown, 1), pass(flown), end(flown),  //
                                  ran(kAgBlue2), end(wingman)}));
  EXPECT_EQ(module.delegate(leader), kAgBlue1);

  // The player-flown wingman writes over the script's patrol at once.
  setRole(1.0f);
  EXPECT_EQ(module.tick(), (Calls{ran(kAgBlue1), end(leader),                 //
                                  player(flown, 1), pass(flown), end(flown),  //
                                  ran(kAgBlue2), end(wingman)}));
  EXPECT_EQ(role(), 2.0f);
  EXPECT_EQ(module.delegate(flown), "none");
}

// ---------------------------------------------------------------- reset graph

std::vector<std::string> soundLookUps(const Calls& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line.starts_with("Sim_Behavior_GetSoundId(")) out.push_back(line);
  }
  return out;
}

const std::string kWing12 = "Sim_Behavior_GetSoundId(\"Wing12\") = 12";
const std::string kLetsRoll = "Sim_Behavior_GetSoundId(\"Let's roll\") = 21";

TEST_F(WaitTillReact, FirstAttachCreatesAndResetsTheListsAndASecondNone) {
  struct Case {
    Role role;
    std::vector<std::string> made;
    std::vector<std::string> notMade;
    std::vector<std::string> sounds;  // looked up by the new lists' resets
  };
  const Case cases[] = {
      {Role::leader, {kCap1, kAgBlue1, "Sub_PriorityManBehavior"}, {kCap2, kCap3, kAgBlue2}, {kWing12, kLetsRoll}},
      {Role::wingman, {kCap2, kCap3, kAgBlue2, "Sub_PriorityManBehavior"}, {kCap1, kAgBlue1}, {kWing12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role == Role::leader ? "leader" : "wingman");
    Module module({{kId, c.role}}, {}, kRealLists);
    EXPECT_EQ(soundLookUps(module.take()), c.sounds);
    const char* const self = c.role == Role::leader ? "WaitTillReactLeaderBehavior" : "WaitTillReactWingmanBehavior";
    EXPECT_EQ(module.character(kId).findBehavior(self), &module.top(kId));
    std::vector<Behavior*> made;
    for (const std::string& name : c.made) {
      made.push_back(module.character(kId).findBehavior(name));
      EXPECT_NE(made.back(), nullptr) << name;
    }
    for (const std::string& name : c.notMade) EXPECT_EQ(module.character(kId).findBehavior(name), nullptr) << name;

    // A second attach finds them all: nothing is created, reset or looked up.
    module.host().attach(kId, nullptr);
    const Calls again = module.take();
    ASSERT_FALSE(again.empty());
    EXPECT_THAT(soundLookUps(again), IsEmpty());
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(module.character(kId).findBehavior(c.made[i]), made[i]);
  }
}

// A list another behaviour of the character filed first is taken as it is:
// never reset, at the first attach or any later one, and the one handed over to.
TEST_F(WaitTillReact, ListFiledBeforehandIsReusedUnreset) {
  struct Case {
    Role role;
    const char* filed;
    int at;
    std::vector<std::string> sounds;  // of the lists still made
  };
  const Case cases[] = {{Role::leader, kCap1, 1, {kWing12, kLetsRoll}}, {Role::wingman, kCap2, 2, {kWing12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filed);
    Module module({{kId, c.role}}, {positionAnswer(c.at)}, {c.filed});
    List& filed = module.list(kId, c.filed);
    EXPECT_EQ(soundLookUps(module.take()), c.sounds);
    EXPECT_EQ(filed.resets, 0);
    module.host().attach(kId, nullptr);
    EXPECT_EQ(filed.resets, 0);

    setRole(1.0f);
    module.tick();
    EXPECT_EQ(module.top(kId).getDelegate(), &filed);
    EXPECT_EQ(module.tick(), (Calls{ran(c.filed), kEnd}));
  }
}

}  // namespace
