// The two alert wrappers in process, one update at a time against the
// stand-in host: with a stand-in sub-behaviour where only the hand-over
// matters, with the real CAPBehavior where its own links give control back.
#include <gtest/gtest.h>

#include <algorithm>

#include "alert_release.h"
#include "library_fixture.h"
#include "runtime/character.h"
#include "stand_in_fixture.h"

namespace vantor22_test {
namespace {

using librarytest::Calls;
using librarytest::CharacterRun;
using librarytest::kEnd;
using librarytest::ran;
using librarytest::Scripted;
using runtime::GenericCharacter;
using vantor22::Scramble_BrainBehavior;
using vantor22::Scramble_NAVBehavior;

// Mission variables are module-wide: every test starts from their load value.
class Vantor22Wrappers : public ::testing::Test {
 protected:
  void SetUp() override { clearVariables(); }
  void TearDown() override { clearVariables(); }
  static void clearVariables() {
    for (int i = 1; i <= GenericCharacter::kMissionVariables; ++i) GenericCharacter::setMissionVariable(i, 0.0f);
  }
};

struct WaitCase {
  int variable;
  float value;
  bool releasesBrain;
  bool releasesNav;
};

TEST_F(Vantor22Wrappers, OnlyTheExactReleaseValueInItsOwnVariableHandsOver) {
  const WaitCase cases[] = {
      {1, 0.0f, false, false},       {1, 1.0f, true, false},         {1, 2.0f, false, false},
      {1, 1.0000001f, false, false}, {1, 0.99999994f, false, false}, {2, 1.0f, false, false},
      {2, 2.0f, false, true},        {2, 2.0000002f, false, false},  {3, 1.0f, false, false},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE("variable " + std::to_string(c.variable) + " at " + std::to_string(c.value));
    clearVariables();
    GenericCharacter::setMissionVariable(c.variable, c.value);
    // One stand-in host at a time. Waiting or handing over, the update only ends the cycle.
    {
      Scripted<Scramble_BrainBehavior> brain({}, {"CAPBehavior"});
      EXPECT_EQ(brain.update(1), Calls{kEnd});
      EXPECT_EQ(brain.delegate(), c.releasesBrain ? "CAPBehavior" : "");
      EXPECT_EQ(brain.update(2), (c.releasesBrain ? Calls{ran("CAPBehavior"), kEnd} : Calls{kEnd}));
    }
    {
      Scripted<Scramble_NAVBehavior> nav({}, {"NavigateBehavior"});
      EXPECT_EQ(nav.update(1), Calls{kEnd});
      EXPECT_EQ(nav.delegate(), c.releasesNav ? "NavigateBehavior" : "");
      EXPECT_EQ(nav.update(2), (c.releasesNav ? Calls{ran("NavigateBehavior"), kEnd} : Calls{kEnd}));
    }
  }
}

TEST_F(Vantor22Wrappers, SetBetweenTwoTicksTheNextHandsOverAndTheOneAfterRunsTheSubBehaviour) {
  Scripted<Scramble_NAVBehavior> nav({}, {"NavigateBehavior"});
  EXPECT_EQ(nav.update(1), Calls{kEnd});
  GenericCharacter::setMissionVariable(2, 2.0f);
  EXPECT_EQ(nav.update(2), Calls{kEnd});
  EXPECT_EQ(nav.delegate(), "NavigateBehavior");
  EXPECT_EQ(nav.unit.standIn("NavigateBehavior")->getParent(), &nav.unit.behavior);
  // Forwarded: the sub-behaviour ends the cycle itself, once.
  EXPECT_EQ(nav.update(3), (Calls{ran("NavigateBehavior"), kEnd}));
  // The variable is no longer read while the delegate stands.
  GenericCharacter::setMissionVariable(2, 0.0f);
  EXPECT_EQ(nav.update(4), (Calls{ran("NavigateBehavior"), kEnd}));
}

TEST_F(Vantor22Wrappers, AReleasedWrapperSuspendedDoesNothingAndAfterItsResumeSkipsOneUpdate) {
  GenericCharacter::setMissionVariable(1, 1.0f);
  Scripted<Scramble_BrainBehavior> brain({}, {"CAPBehavior"});
  EXPECT_EQ(brain.update(1), Calls{kEnd});
  EXPECT_EQ(brain.update(2), (Calls{ran("CAPBehavior"), kEnd}));
  brain.unit.behavior.suspend();
  EXPECT_EQ(brain.update(3), Calls{});
  brain.unit.behavior.resume();
  EXPECT_EQ(brain.delegate(), "");
  EXPECT_EQ(brain.update(4), Calls{kEnd});
  EXPECT_EQ(brain.delegate(), "CAPBehavior");
  EXPECT_EQ(brain.update(5), (Calls{ran("CAPBehavior"), kEnd}));
  // Terminated for good: a resume no longer lets it run.
  brain.unit.behavior.terminate();
  brain.unit.behavior.resume();
  EXPECT_EQ(brain.update(6), Calls{});
}

TEST_F(Vantor22Wrappers, WithNoResetYetTheReleaseValueDelegatesToNothingAndTheWrapperWaits) {
  runtime::CharacterSpec row{"TestCharacter", &runtime::makeBehavior<Scramble_NAVBehavior>};
  runtime::MissionCharacter character(row);  // never attached
  GenericCharacter::setMissionVariable(2, 2.0f);
  character.library()->update();
  EXPECT_EQ(character.library()->getDelegate(), nullptr);
}

TEST_F(Vantor22Wrappers, TwoResetsMakeOneSubBehaviourAndTheSecondNeitherReplacesNorResetsIt) {
  CharacterRun run(&runtime::makeBehavior<Scramble_BrainBehavior>, {});
  auto& wrapper = static_cast<Scramble_BrainBehavior&>(run.top());
  runtime::Behavior* cap = run.character().findBehavior("CAPBehavior");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(wrapper.subBehavior(), cap);
  EXPECT_EQ(run.character().findBehavior("Scramble_BrainBehavior"), &wrapper);
  run.take();
  run.host().attach(librarytest::kId, &run.character());
  // The second attach asks only the call interval: nothing is made or looked up again.
  EXPECT_EQ(run.take(), (Calls{"> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1"}));
  EXPECT_EQ(run.character().findBehavior("CAPBehavior"), cap);
  EXPECT_EQ(wrapper.subBehavior(), cap);
}

// A behaviour that runs the wrapper inline and then goes on.
class InlineRunner final : public library::LibraryBehavior {
 public:
  InlineRunner(GenericCharacter* owner, runtime::Behavior* wrapper)
      : LibraryBehavior(owner, "InlineRunner"), wrapper_(wrapper) {}
  void reset() override {}

 protected:
  std::int32_t step(std::int32_t n) override {
    if (n == 1) return runInline(wrapper_, 2);
    runtime::hostApi.Sim_Actions_LogMessage("runner goes on");
    return runtime::kStateEnded;
  }

 private:
  runtime::Behavior* wrapper_;
};

TEST_F(Vantor22Wrappers, RunInlineTheWrapperEndsNoCycleAndItsRunnerTakesTheSubBehaviour) {
  CharacterRun run(&runtime::makeBehavior<Scramble_BrainBehavior>, {});
  auto* runner = new InlineRunner(&run.character(), &run.top());  // the character's directory owns it
  run.take();
  runner->update();
  EXPECT_EQ(run.take(), (Calls{"Sim_Actions_LogMessage(\"runner goes on\")", kEnd}));
  GenericCharacter::setMissionVariable(1, 1.0f);
  runner->update();
  EXPECT_EQ(run.take(), Calls{kEnd});
  EXPECT_EQ(runner->getDelegate(), run.character().findBehavior("CAPBehavior"));
  EXPECT_EQ(run.top().getDelegate(), nullptr);
}

// With the real CAPBehavior, flight lead, no threat: each pass of its S_CAP
// list gives control back to the root, the wrapper, which reads its variable
// again.
TEST_F(Vantor22Wrappers, TheCombatAirPatrolGivesControlBackAndTheWrapperHandsOverAgainOrWaits) {
  CharacterRun run(&runtime::makeBehavior<Scramble_BrainBehavior>,
                   {librarytest::answer("Sim_Conditions_GetMyFormationPosition", 1),
                    librarytest::answer("Sim_Conditions_GetDistanceToClosestAirThreat", 1e6)});
  const std::string patrol = "Sim_BActions_Navigate(7)";
  auto has = [](const Calls& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  GenericCharacter::setMissionVariable(1, 1.0f);
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    EXPECT_EQ(run.tick(), Calls{kEnd});  // the wrapper hands over
    EXPECT_EQ(run.top().getDelegate(), &run.get<library::CAPBehavior>());
    const Calls dispatch = run.tick();  // CAPBehavior picks the lead's list
    EXPECT_EQ(dispatch, (Calls{"Sim_Conditions_GetMyFormationPosition(7) = 1", kEnd}));
    const Calls list = run.tick();  // the list's pass, which gives control back
    EXPECT_TRUE(has(list, patrol));
    EXPECT_EQ(std::count(list.begin(), list.end(), kEnd), 1);
    EXPECT_EQ(run.top().getDelegate(), nullptr);
  }
  // Given back with the variable at 0.0: the wrapper waits again.
  GenericCharacter::setMissionVariable(1, 0.0f);
  EXPECT_EQ(run.tick(), Calls{kEnd});
  EXPECT_EQ(run.tick(), Calls{kEnd});
  EXPECT_EQ(run.top().getDelegate(), nullptr);
}

}  // namespace
}  // namespace vantor22_test
