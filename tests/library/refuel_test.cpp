// Air refuelling on the character's ticks: the leader waiting for its
// formation, the members taking their turns, and the commanded wingman.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "chain_fixture.h"
#include "library/Sub_RefuelBehavior.h"
#include "library/Sub_Refuel_1Behavior.h"
#include "library/Sub_Refuel_2Behavior.h"
#include "library/Sub_Refuel_commandBehavior.h"
#include "library/library_behavior.h"

namespace {

using namespace librarytest;

// The refuel order as the trace shows it. The leader gives it only on its first tick. The members
// and the commanded wingman give it on each tick that they refuel.
const std::string kRefuel = "Sim_Actions_Refuel(7)";

// Reads the character variable kCharVarRefuelled. The cases expect 0 while any pass ends still
// waiting, and 1 once the formation is found done or a member gives control back.
float refuelled(CharacterRun& run) {
  return run.character().getCharacterVariable(library::kCharVarRefuelled);
}

// Scripted answers for the formation position and formation size queries, each pairing the query
// with the value it returns.
std::string position(int value) { return answer("Sim_Conditions_GetMyFormationPosition", value); }
std::string size(int value) { return answer("Sim_Conditions_GetFormationSize", value); }
// The nearest tanker as asked with that flag.
std::string tanker(int flag, int distance, int error = 0) {
  // The args list puts null first and the flag second, so the member cases can script the flag-1
  // and flag-0 distance queries apart. The error argument is what the error query reports after
  // the distance, as in the case with error 1.
  return answer("Sim_Conditions_GetNearestTankerDistance", distance, error,
                R"("args": [null, )" + std::to_string(flag) + "]");
}
// That formation member refuels (from..until when given).
std::string refuelling(int member, const std::string& when = "") {
  // For example, member 1 with no window gives "args": [null, 1]. The answer itself is always 1
  // with error 0, so only the member and the window vary.
  std::string extra = R"("args": [null, )" + std::to_string(member) + "]";
  if (!when.empty()) extra += ", " + when;
  return answer("Sim_Conditions_IsMemberRefueling", 1, 0, extra);
}

// ------------------------------------------------------------ the leader

TEST(Refuel, TheLeaderGoesToTheTankerAndWaitsUntilTheFormationIsDone) {
  // A formation of one, with the leader at position 1. Member 0 is scripted as refuelling from the
  // first tick to the one after it only, which is what makes the second tick still wait.
  UnderRoot<library::Sub_RefuelBehavior> leader(
      {position(1), size(1), refuelling(0, during(kFirst, kFirst + 1))});
  EXPECT_EQ(commands(leader.run.tick()), (Calls{kRefuel, kEnd}));
  // After its first tick the leader has delegated the wait to Sub_Refuel_1Behavior rather than
  // ordering the refuel again.
  EXPECT_EQ(nameOf(leader.sub().getDelegate()), "Sub_Refuel_1Behavior");
  EXPECT_EQ(commands(leader.run.tick()), (Calls{kEnd}));  // still refuelling
  EXPECT_EQ(refuelled(leader.run), 0.0f);
  EXPECT_EQ(commands(leader.run.tick()), (Calls{kEnd}));  // done: back to the root
  // The variable turns to 1 only on the tick that finds the formation done, and never while the
  // wait goes on.
  EXPECT_EQ(refuelled(leader.run), 1.0f);
  EXPECT_EQ(leader.inControl(), "root");
}

// Read from the table: for sizes one to four, done means that neither member 0 nor the member
// whose index equals the size is refuelling. For example, size 3 with member 2 refuelling is done,
// while size 3 with member 3 refuelling is not.
TEST(Refuel, TheLeaderIsDoneWhenItselfAndTheLastMemberAreNotRefuelling) {
  struct Case {
    int size;
    // Member indices scripted as refuelling. Members left out of the set get no scripted answer.
    std::set<int> refuelling;
    bool done;
  };
  // clang-format off
  const Case cases[] = {
      {1, {}, true}, {1, {0}, false},
      {2, {}, true}, {2, {2}, false}, {2, {0}, false}, {2, {1}, true},
      {3, {}, true}, {3, {3}, false}, {3, {2}, true},
      {4, {}, true}, {4, {4}, false}, {4, {0, 3}, false},
      {5, {}, false},  // larger formations are never done
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", " + std::to_string(c.refuelling.size()) +
                 " refuelling");
    std::vector<std::string> answers = {size(c.size)};
    for (const int member : c.refuelling) answers.push_back(refuelling(member));
    // The wait behaviour runs as the top behaviour here, with no leader above it. One tick decides
    // each case.
    CharacterRun run(&runtime::makeBehavior<library::Sub_Refuel_1Behavior>, answers);
    EXPECT_EQ(commands(run.tick()), (Calls{kEnd}));
    EXPECT_EQ(refuelled(run), c.done ? 1.0f : 0.0f);
  }
}

// ----------------------------------------------------------- the members

TEST(Refuel, MembersKeepCloseFormationThenRefuelInTurn) {
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    Calls commands;
    bool completionTested;  // the pass went on to the size tests
  };
  // The cases show the member rules. A flag-1 tanker at 7500 or beyond gives close formation and
  // ends the pass. An error on that query falls through to the turn test. Position 2 refuels only
  // with the flag-0 tanker within 7500 and member 1 refuelling. Positions 3 and 4 refuel and end
  // the pass only when the member just ahead of them is refuelling.
  const Case cases[] = {
      {"far from the tanker (flag 1)",
       {position(2), tanker(1, 7500), refuelling(1)},
       {"Sim_BActions_CloseFormation(7)"},
       false},
      {"far, with an error: the turn is tested",
       {position(2), tanker(1, 7500, 1), tanker(0, 7000), refuelling(1)},
       {kRefuel},
       true},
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> answers = c.answers;
    // Size 4 with member 4 refuelling: whenever a pass reaches the completion test, it finds the
    // formation not done. This is why refuelled stays 0 in every case.
    answers.push_back(size(4));
    answers.push_back(refuelling(4));  // the formation is not done
    CharacterRun run(&runtime::makeBehavior<library::Sub_RefuelBehavior>, answers);
    const Calls calls = run.tick();
    Calls expected = c.commands;
    expected.push_back(kEnd);
    EXPECT_EQ(commands(calls), expected);
    // The completion test is recognised by its exact trace line, the size query answering 4.
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "Sim_Conditions_GetFormationSize(7) = 4") != calls.end(),
              c.completionTested);
    EXPECT_EQ(refuelled(run), 0.0f);
  }
}

// A member run inline that gives control back has no parent any more, so it
// reports the end of cycle itself, and so does the dispatcher that ran it.
TEST(Refuel, AMemberDoneGivesControlBackToTheRoot) {
  for (const int members : {2, 3, 4}) {
    SCOPED_TRACE(members);
    // Position 2 with no refuelling or tanker answers scripted. Every size from 2 to 4 ends with
    // the member done and refuelled set.
    CharacterRun run(&runtime::makeBehavior<library::Sub_RefuelBehavior>, {position(2), size(members)});
    EXPECT_EQ(commands(run.tick()), (Calls{kEnd, kEnd}));
    EXPECT_EQ(refuelled(run), 1.0f);
    // Giving control back has detached the member from its parent.
    EXPECT_EQ(run.get<library::Sub_Refuel_2Behavior>().getParent(), nullptr);
  }
}

// -------------------------------------------------- the commanded wingman

TEST(RefuelCommand, NoTankerWithinReachDeclinesAndTheRestOfThePassRuns) {
  // Two ways of being out of reach: a flag-1 distance of 73601, one above the 73600 that still
  // refuels in the next test, or any distance reported with an error.
  for (const std::string& far : {tanker(1, 73601), tanker(1, 1000, 1)}) {
    SCOPED_TRACE(far);
    // The flag-0 tanker at 1000 does not prevent the decline. The pass then still plays the
    // completion phrase, and gives no refuel order.
    UnderRoot<library::Sub_Refuel_commandBehavior> wingman({far, tanker(0, 1000)});
    EXPECT_EQ(commands(wingman.run.tick()),
              (Calls{R"(Sim_Actions_PlayFrase(7, "WINGMAN_NO_CAN_DO", 2))",
                     R"(Sim_Actions_PlayFrase(7, "WINGMAN_REFUEL_COMPLETE", 2))", kEnd}));
    EXPECT_EQ(wingman.inControl(), "root");
  }
}

TEST(RefuelCommand, RefuelsUntilItIsNotRefuellingAnyMoreThenReports) {
  // A tanker at exactly 73600 is in reach. Member 0 refuelling over the first two ticks keeps the
  // wingman ordering the refuel until the third tick.
  UnderRoot<library::Sub_Refuel_commandBehavior> wingman(
      {tanker(1, 73600), refuelling(0, during(kFirst, kFirst + 1))});
  EXPECT_EQ(commands(wingman.run.tick()), (Calls{kRefuel, kEnd}));
  EXPECT_EQ(commands(wingman.run.tick()), (Calls{kRefuel, kEnd}));
  // On the third tick the refuel order is given once more, before the completion phrase. Control
  // then returns to the root.
  EXPECT_EQ(commands(wingman.run.tick()),
            (Calls{kRefuel, R"(Sim_Actions_PlayFrase(7, "WINGMAN_REFUEL_COMPLETE", 2))", kEnd}));
  EXPECT_EQ(wingman.inControl(), "root");
}

}  // namespace
