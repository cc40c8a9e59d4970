// Take-off, holding, going home and the co-pilot on the character's ticks:
// when each gives control back, and what it commands in that pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chain_fixture.h"
#include "library/SubGoHomeBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Hold_positionBehavior.h"
#include "library/Sub_TakeofBehavior.h"
#include "library/library_behavior.h"
#include "runtime/character_event.h"

namespace {

using namespace librarytest;

const std::string kGoHome = "Sim_BActions_GoHome(7)";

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
  // clang-format off
  const Case cases[] = {
      {79, 2, {"Sim_Conditions_GetAGL(7) = 79", "Sim_BConditions_FlightStageCondition(7) = 2",
               "Sim_BActions_Takeoff(7)", kEnd}, false},
      {79, 3, {"Sim_Conditions_GetAGL(7) = 79", "Sim_BConditions_FlightStageCondition(7) = 3", kEnd}, false},
      {80, 2, {"Sim_Conditions_GetAGL(7) = 80", kEnd}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.agl) + " at stage " + std::to_string(c.stage));
    UnderRoot<library::Sub_TakeofBehavior> takeoff(
        {answer("Sim_Conditions_GetAGL", c.agl), answer("Sim_BConditions_FlightStageCondition", c.stage)});
    EXPECT_EQ(takeoff.run.tick(), c.calls);
    EXPECT_EQ(takeoff.inControl(), c.backAtRoot ? "root" : "Sub_TakeofBehavior");
  }
}

// The flight manager takes the command; its hand-over lands on the take-off,
// which ends its pass there.
TEST(Takeoff, APendingCommandGoesToTheFlightManagerFirst) {
  UnderRoot<library::Sub_TakeofBehavior> takeoff({answer("Sim_BConditions_FlightStageCondition", 2)});
  takeoff.run.host().runUntil(kFirst - 0.5);
  takeoff.run.take();
  runtime::CharacterEvent goHome;
  goHome.type = runtime::kEventCommand;
  goHome.command = 10;
  takeoff.run.host().deliver(librarytest::kId, &goHome);
  EXPECT_EQ(commands(takeoff.run.take()), (Calls{"> handleEvent 7 {-2,-2,10,-1,3}", kEnd}));
  EXPECT_FALSE(takeoff.run.character().hasPendingCommand());
  EXPECT_EQ(nameOf(takeoff.sub().getDelegate()), "SubGoHomeBehavior");
  EXPECT_EQ(commands(takeoff.run.tick()), (Calls{kGoHome, kEnd}));
}

// ---------------------------------------------------------------- holding

TEST(HoldPosition, OrbitsUntilAFighterOrTheLivePrimaryTargetComesClose) {
  const std::string threat = "Sim_Conditions_GetDistanceToClosestAirThreat";
  const std::string primary = "Sim_BConditions_DistanceToPrimaryTarget";
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    bool holds;
  };
  const Case cases[] = {
      {"nothing near", {}, true},
      {"fighter at 15000", {answer(threat, 15000)}, false},
      {"fighter at 15001", {answer(threat, 15001)}, true},
      {"fighter at 15000 with an error", {answer(threat, 15000, 1)}, true},
      {"primary target at 20000", {answer(primary, 20000)}, false},
      {"primary target at 20000, destroyed",
       {answer(primary, 20000), answer("Sim_BConditions_PrimaryTargetDestroyed", 1)},
       true},
      {"primary target at 20000.5", {answer(primary, 20000.5)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> answers = {answer(threat, 50000), answer(primary, 50000)};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    UnderRoot<library::Sub_Hold_positionBehavior> hold(answers);
    const Calls calls = hold.run.tick();
    // The flight manager runs inline first, on every pass.
    EXPECT_TRUE(contains(calls, R"(Sim_Actions_PlayFrase(7, "@", 0))"));
    EXPECT_EQ(contains(calls, "Sim_BActions_HoldPosition(7)"), c.holds);
    EXPECT_EQ(calls.back(), kEnd);
    EXPECT_EQ(hold.inControl(), c.holds ? "Sub_Hold_positionBehavior" : "root");
  }
}

// ------------------------------------------------------------- going home

TEST(GoHome, EndsOnTheWingmanCommandsThatCallItBackAndStillGoesHomeInThatPass) {
  for (const int command : {0, 1, 2, 3, 4, 5, 6, 7, 14}) {
    SCOPED_TRACE(command);
    UnderRoot<library::SubGoHomeBehavior> home({answer("Sim_BConditions_LastWingmanCommand", command)});
    const Calls calls = home.run.tick();
    const bool ends = command == 1 || (command >= 3 && command <= 6);
    Calls expected = {kGoHome, kEnd};
    if (ends) expected.insert(expected.begin(), "Sim_Actions_ResetWingmanCommand(7)");
    EXPECT_EQ(commands(calls), expected);
    EXPECT_EQ(home.inControl(), ends ? "root" : "SubGoHomeBehavior");
    // The last command is asked anew in each of the five steps.
    EXPECT_EQ(std::count(calls.begin(), calls.end(),
                         "Sim_BConditions_LastWingmanCommand(7) = " + std::to_string(command)),
              5);
  }
}

// --------------------------------------------------------------- co-pilot

TEST(CoPilot, GivesControlBackToTheRootAndEndsTheCycleItself) {
  UnderRoot<library::Sub_CoPilotBehavior> coPilot({});
  EXPECT_EQ(coPilot.run.tick(), (Calls{kEnd}));
  EXPECT_EQ(coPilot.inControl(), "root");
  EXPECT_EQ(commands(coPilot.run.tick()), (Calls{kRoot, kEnd}));
}

// While the player flies the aircraft, its list hands over to the co-pilot on
// one tick and runs again on the next; each tick ends its cycle once.
TEST(CoPilot, AlternatesWithTheAircraftsListWhileThePlayerFlies) {
  CharacterRun run(&runtime::makeBehavior<library::Sub_DogfightBehavior>,
                   {answer("Sim_Conditions_GetAGL", 100), answer("Sim_Conditions_IsControlledByPlayer", 1)});
  const Calls listPass = {"Sim_Conditions_GetAGL(7) = 100", "Sim_Conditions_IsControlledByPlayer(7) = 1",
                          kEnd};
  for (int time = 1; time <= 4; time += 2) {
    SCOPED_TRACE(time);
    EXPECT_EQ(run.tick(), listPass);
    EXPECT_EQ(run.tick(), (Calls{kEnd}));
  }
}

// A list that runs the co-pilot inline, as no list of the library does but
// the frame allows.
using CoPilotInline = InlineList<library::Sub_CoPilotBehavior>;

// The end of cycle is tested on the links as they stand after the steps: the
// co-pilot has given control back and has no parent, so it reports the end
// of cycle itself; the list that ran it reports its own as well.
TEST(CoPilot, RunInlineItReportsTheEndOfCycleItselfAndSoDoesItsRunner) {
  CharacterRun run(&runtime::makeBehavior<CoPilotInline>, {});
  EXPECT_EQ(run.tick(), (Calls{kList, kEnd, kListGoesOn, kEnd}));
  EXPECT_EQ(run.get<library::Sub_CoPilotBehavior>().getParent(), nullptr);
}

}  // namespace
