// The air-to-air pursuit behaviours in the in-process stand-in host, where
// the module's scenarios cannot reach: two answers to one query in one cycle,
// a dogfight behaviour filed before the reset, a second attach, both lists on
// one character, and a list run inline by a parent. (Their decision cycles
// by the answers and the alarm are tested through the Vantor21 module.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "chain_fixture.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Kidnap_1Behavior.h"
#include "library/Sub_Kidnap_2Behavior.h"
#include "library_fixture.h"
#include "runtime/host_api.h"
#include "runtime/mission_character.h"
#include "simhost/host.h"

namespace {

using namespace librarytest;
using library::Sub_DogfightBehavior;
using library::Sub_Kidnap_1Behavior;
using library::Sub_Kidnap_2Behavior;

constexpr const char* kSounds = R"({"Wing12": 12})";
const std::string kAgl = "Sim_Conditions_GetAGL(7) = 0";

// Mission variable 1 is module-wide: every test starts and leaves it clear.
class KidnapPursuit : public testing::Test {
 protected:
  void SetUp() override { runtime::GenericCharacter::setMissionVariable(1, 0.0f); }
  void TearDown() override { runtime::GenericCharacter::setMissionVariable(1, 0.0f); }
};

// Answers the primary-target query from a list, one answer per call, each
// noted in the trace like a host answer; the table entry is restored after.
class PrimaryScript {
 public:
  PrimaryScript(simhost::Host& host, std::vector<int> answers)
      : saved_(runtime::hostApi.Sim_BConditions_PrimaryTargetDestroyed) {
    state() = {&host, std::move(answers), 0};
    runtime::hostApi.Sim_BConditions_PrimaryTargetDestroyed = &query;
  }
  ~PrimaryScript() { runtime::hostApi.Sim_BConditions_PrimaryTargetDestroyed = saved_; }
  PrimaryScript(const PrimaryScript&) = delete;
  PrimaryScript& operator=(const PrimaryScript&) = delete;

 private:
  using Query = decltype(runtime::hostApi.Sim_BConditions_PrimaryTargetDestroyed);
  struct State {
    simhost::Host* host = nullptr;
    std::vector<int> answers;
    std::size_t next = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  static std::uint8_t query(std::int32_t id) {
    State& s = state();
    const int answer = s.answers[std::min(s.next++, s.answers.size() - 1)];
    s.host->note("Sim_BConditions_PrimaryTargetDestroyed(" + std::to_string(id) + ") = " + std::to_string(answer));
    return static_cast<std::uint8_t>(answer);
  }
  Query saved_;
};

// The calls of one tick with the scripted answers shown like the host's own.
Calls tickOf(CharacterRun& run) {
  run.take();
  run.host().runUntil(run.host().now() + 1.0);
  Calls calls;
  for (const std::string& line : run.take()) {
    if (line.starts_with("> Sim_")) {
      calls.push_back(line.substr(2));
    } else if (!line.starts_with("> ")) {
      calls.push_back(line);
    }
  }
  return calls;
}

const std::vector<std::string> kQuiet = {answer("Sim_Conditions_GetSecondaryTargetDistance", 5000)};

TEST_F(KidnapPursuit, ThePrimaryTargetLostWithinTheCycleStopsTheChase) {
  CharacterRun run(&runtime::makeBehavior<Sub_Kidnap_1Behavior>, kQuiet, kSounds);
  // Alive at step 1, destroyed by step 5: neither the player nor the chase.
  PrimaryScript script(run.host(), {0, 1});
  EXPECT_EQ(tickOf(run),
            (Calls{"Sim_BConditions_PrimaryTargetDestroyed(7) = 0", "Sim_Conditions_GetDistanceToClosingMissile(7) = 0",
                   "Sim_Conditions_GetSecondaryTargetDistance(7) = 5000",
                   "Sim_BConditions_PrimaryTargetDestroyed(7) = 1", kEnd}));
  EXPECT_EQ(run.top().getDelegate(), nullptr);
}

TEST_F(KidnapPursuit, AFiledDogfightIsTakenAsItIsAndASecondAttachCreatesNothing) {
  // Counts its resets; runs nothing of the real dogfight.
  class Filed final : public library::LibraryBehavior {
   public:
    explicit Filed(runtime::GenericCharacter* owner) : LibraryBehavior(owner, Sub_DogfightBehavior::kClassName) {}
    void reset() override { ++resets; }
    int resets = 0;

   protected:
    std::int32_t step(std::int32_t n) override {
      if (n == 1) runtime::hostApi.Sim_Actions_LogMessage("filed dogfight");
      return runtime::kStateEnded;
    }
  };
  for (const runtime::BehaviorFactory factory :
       {&runtime::makeBehavior<Sub_Kidnap_1Behavior>, &runtime::makeBehavior<Sub_Kidnap_2Behavior>}) {
    std::ostringstream trace;
    simhost::Host host(R"({"answers": [{"call": "Sim_BConditions_PrimaryTargetDestroyed", "value": 1}]})", trace);
    const runtime::CharacterSpec row{"FighterCharacter", factory};
    runtime::MissionCharacter fighter(row);
    auto* filed = new Filed(&fighter);
    host.add(kId, &fighter);
    fighter.attach(kId);
    EXPECT_EQ(filed->resets, 0);
    EXPECT_EQ(fighter.findBehavior(Sub_DogfightBehavior::kClassName), filed);
    EXPECT_EQ(fighter.findBehavior(library::Sub_CoPilotBehavior::kClassName), nullptr);
    host.runUntil(2.0);
    EXPECT_EQ(fighter.library()->getDelegate(), filed);
    EXPECT_NE(trace.str().find("2.000 Sim_Actions_LogMessage(\"filed dogfight\")"), std::string::npos);
  }
}

TEST_F(KidnapPursuit, ASecondAttachKeepsTheDogfightItMade) {
  CharacterRun run(&runtime::makeBehavior<Sub_Kidnap_2Behavior>, {answer("Sim_BConditions_PrimaryTargetDestroyed", 1)},
                   kSounds);
  runtime::Behavior* dogfight = &run.get<Sub_DogfightBehavior>();
  runtime::Behavior* coPilot = &run.get<library::Sub_CoPilotBehavior>();
  run.character().attach(kId);
  EXPECT_EQ(&run.get<Sub_DogfightBehavior>(), dogfight);
  EXPECT_EQ(&run.get<library::Sub_CoPilotBehavior>(), coPilot);
  EXPECT_EQ(tickOf(run),
            (Calls{"Sim_BConditions_PrimaryTargetDestroyed(7) = 1", "Sim_Actions_LockOnSecondaryTarget(7)", kEnd}));
  EXPECT_EQ(run.top().getDelegate(), dogfight);
}

TEST_F(KidnapPursuit, BothListsOnOneCharacterShareOneDogfight) {
  CharacterRun run(&runtime::makeBehavior<Sub_Kidnap_1Behavior>, {answer("Sim_BConditions_PrimaryTargetDestroyed", 1)},
                   kSounds);
  runtime::Behavior* dogfight = &run.get<Sub_DogfightBehavior>();
  auto* second = new Sub_Kidnap_2Behavior(&run.character());  // filed: the character destroys it
  second->reset();
  EXPECT_EQ(&run.get<Sub_DogfightBehavior>(), dogfight);
  run.take();
  second->update();
  EXPECT_EQ(second->getDelegate(), dogfight);
}

// Run inline, a list hands its parent over to the dogfight and leaves the
// end of the cycle to the parent; the rest of the hand-over step still runs.
TEST_F(KidnapPursuit, RunInlineTheParentIsHandedOverAndEndsTheCycle) {
  struct Case {
    runtime::BehaviorFactory list;
    Calls afterTheQueries;
  };
  const Case cases[] = {
      {&runtime::makeBehavior<InlineList<Sub_Kidnap_2Behavior>>,
       {"Sim_BActions_DropFlares(7)", "Sim_BActions_DropChaff(7)", "Sim_Actions_LockOnSecondaryTarget(7)",
        "Sim_BActions__90Deg(7)", "Sim_BActions_DropFlares(7)"}},
      {&runtime::makeBehavior<InlineList<Sub_Kidnap_1Behavior>>,
       {"Sim_BActions_DropChaff(7)", "Sim_BActions_DropFlares(7)", "Sim_Actions_LockOnPrimaryTarget(7)",
        "Sim_BActions_DropChaff(7)", "Sim_BActions_DropFlares(7)"}},
  };
  for (const Case& c : cases) {
    runtime::GenericCharacter::setMissionVariable(1, 0.0f);
    CharacterRun run(c.list, {answer("Sim_Conditions_GetSecondaryTargetDistance", 1000)}, kSounds);
    const Calls queries = {
        kList, "Sim_BConditions_PrimaryTargetDestroyed(7) = 0", "Sim_Conditions_GetDistanceToClosingMissile(7) = 0",
        "Sim_Conditions_GetSecondaryTargetDistance(7) = 1000", "Sim_Conditions_GetLastBehaviorApiError() = 0"};
    EXPECT_EQ(tickOf(run), queries + c.afterTheQueries + Calls{kEnd});
    EXPECT_EQ(nameOf(run.top().getDelegate()), Sub_DogfightBehavior::kClassName);
    EXPECT_EQ(runtime::GenericCharacter::getMissionVariable(1), 1.0f);
    EXPECT_EQ(tickOf(run).front(), kAgl);
  }
}

TEST_F(KidnapPursuit, ASuspendedListDoesNothing) {
  CharacterRun run(&runtime::makeBehavior<Sub_Kidnap_2Behavior>, kQuiet, kSounds);
  run.top().suspend();
  EXPECT_EQ(tickOf(run), Calls{});
  run.top().resume();
  EXPECT_EQ(tickOf(run).back(), kEnd);
}

}  // namespace
