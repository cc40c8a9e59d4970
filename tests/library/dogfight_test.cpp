// The dogfight, the SAM break and the bug-out on the character's ticks, and
// the hand-over from the laser designation back to the dogfight that runs
// it, which must not close the chain into a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chain_fixture.h"
#include "library/Sub_Brake_SAMBehavior.h"
#include "library/Sub_Bug_OutBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Lase_TargetBehavior.h"
#include "library/library_behavior.h"

namespace {

using namespace librarytest;
using runtime::Behavior;

// Expected command lines must match the recorded calls character for character, argument included.
// The chase ends most dogfight passes below, going home ends most bug-out passes, and chaff and
// flares recur in several countermeasure sequences.
const std::string kChase = "Sim_BActions_DogChase(7)";
const std::string kGoHome = "Sim_BActions_GoHome(7)";
const std::string kChaff = "Sim_BActions_DropChaff(7)";
const std::string kFlares = "Sim_BActions_DropFlares(7)";

// ---------------------------------------------------------------- dogfight

// Answers under which the dogfight only chases: high, no missiles, target far.
std::vector<std::string> fighting(std::vector<std::string> more) {
  // Answers are appended after this baseline, and a later answer for the same query wins: the
  // weapon cases pass their own TargetRange, and their results follow that range rather than the
  // 50000 here. At 50000 no weapon band holds, and AGL 100 stays above the 30 at which the
  // dogfight gives control back.
  std::vector<std::string> answers = {answer("Sim_Conditions_GetAGL", 100),
                                      answer("Sim_BConditions_TargetRange", 50000)};
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

// Runs the dogfight as the top behaviour with nothing above it, so these tests see only its own
// pass; UnderRoot is used where giving control back must be observed.
CharacterRun dogfightAlone(const std::vector<std::string>& answers) {
  return CharacterRun(&runtime::makeBehavior<library::Sub_DogfightBehavior>, fighting(answers));
}

// The cases fix the bands at their edges: heat from 1800 to 9000 inclusive, radar from 9000 to
// 27000 inclusive, and the gun below 1800. A missile needs a count of at least one, while the gun
// fires at 1000 with nothing on board. At 9000 both bands hold, and heat comes before radar in the
// pass.
TEST(Dogfight, PicksTheWeaponsByRangeInOnePass) {
  const std::string heat = "Sim_BActions_HeatMissile(7, 1, 0, 20)";
  const std::string radar = "Sim_BActions_RadarMissile(7, 1, 0, 40)";
  const std::string gun = "Sim_BActions_Gun(7, 80, 0, 0)";
  // One row per range: the heat and radar missile counts answered, and the weapon commands
  // expected before the chase.
  struct Case {
    double range;
    int heat;
    int radar;
    Calls weapons;
  };
  // clang-format off
  const Case cases[] = {
      {1800, 1, 1, {heat}},         // 1800 or more: heat; not less than 1800: no gun
      {1799.9, 1, 1, {gun}},
      {9000, 1, 1, {heat, radar}},  // both bands hold at 9000
      {9000.5, 1, 1, {radar}},
      {8999.5, 1, 1, {heat}},
      {27000, 1, 1, {radar}},
      {27000.5, 1, 1, {}},
      {9000, 0, 0, {}},             // nothing on board
      {1000, 0, 0, {gun}},          // the gun needs no count
  };
  // clang-format on
  for (const Case& c : cases) {
    // Labels a failure with the case's range and heat count, since all cases run inside one test.
    SCOPED_TRACE(std::to_string(c.range) + ", heat " + std::to_string(c.heat));
    // A fresh run per case, so no answer or chain state carries over from the previous range.
    CharacterRun run = dogfightAlone({answer("Sim_BConditions_TargetRange", c.range),
                                      answer("Sim_Conditions_GetNumberOfHeatMissiles", c.heat),
                                      answer("Sim_Conditions_GetNumberOfRadarMissiles", c.radar)});
    Calls expected = c.weapons;
    // Every case still ends with the chase and the end of cycle: the aspect is unanswered and
    // reads 0, so the tail is never cleared.
    expected.insert(expected.end(), {kChase, kEnd});
    EXPECT_EQ(commands(run.tick()), expected);
  }
}

// Each range written in a step is its own query; the error is asked right
// after a comparison that holds, and never after one that fails.
TEST(Dogfight, AsksEachRangeItNamesAndTheErrorOnlyWhenTheComparisonHolds) {
  // At 9000 both missile bands hold, so each of their two range comparisons holds and is followed
  // by an error query: four range lines, each trailed by noError. The single range line after the
  // radar missile fails at 9000 and has no error query after it.
  CharacterRun run = dogfightAlone({answer("Sim_BConditions_TargetRange", 9000),
                                    answer("Sim_Conditions_GetNumberOfHeatMissiles", 1),
                                    answer("Sim_Conditions_GetNumberOfRadarMissiles", 1)});
  const std::string range = "Sim_BConditions_TargetRange(7) = 9000";
  const std::string noError = "Sim_Conditions_GetLastBehaviorApiError() = 0";
  // The full trace, queries included, in the order the pass asks them: height first, then the
  // player checks and the tanks, ahead of any weapon query. Unanswered queries are recorded as 0.
  EXPECT_EQ(run.tick(), (Calls{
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
                            kChase,
                            kEnd,
                        }));
}

// An error on the range blocks every use of it: 1000, 5000 and 20000 sit in the gun, heat and
// radar bands, and aspect 170 at 1000 would otherwise clear the tail, yet each pass only chases.
TEST(Dogfight, RangeWithAnErrorFiresNothing) {
  for (const double range : {1000.0, 5000.0, 20000.0}) {
    SCOPED_TRACE(range);
    CharacterRun run = dogfightAlone({answer("Sim_BConditions_TargetRange", range, 1),
                                      answer("Sim_Conditions_GetNumberOfHeatMissiles", 1),
                                      answer("Sim_Conditions_GetNumberOfRadarMissiles", 1),
                                      answer("Sim_BConditions_TargetAspectAngle", 170)});
    EXPECT_EQ(commands(run.tick()), (Calls{kChase, kEnd}));
  }
}

// With tanks carried, a target in the launch zone, and both an air-to-air missile and a SAM
// launched, one pass does all of it in this order and still chases: tanks off, launch, then the
// countermeasures around the 90-degree break.
TEST(Dogfight, DefendsAgainstMissilesAndDropsTheTanks) {
  CharacterRun run = dogfightAlone(
      {answer("Sim_Conditions_AreFuelTanksCarried", 1), answer("Sim_Conditions_IsAAMissileLaunched", 1),
       answer("Sim_Conditions_IsSAMLaunched", 1), answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1)});
  EXPECT_EQ(commands(run.tick()),
            (Calls{"Sim_Actions_DropFuelTanks(7)", "Sim_BActions_LaunchWeapon(7)", kChaff, kFlares, kChaff,
                   "Sim_BActions__90Deg(7)", kFlares, kChase, kEnd}));
}

TEST(Dogfight, ClearsItsTailInsteadOfChasingWhenTheTargetSitsCloseBehind) {
  struct Case {
    double aspect;
    double range;
    bool tailClear;
  };
  // The bounds: aspect must exceed 160 (160.5 clears, 160 does not) and range must be at most 1800
  // (1800 clears, 1800.5 does not).
  for (const Case& c : {Case{160.5, 1800, true}, Case{160, 1800, false}, Case{170, 1800.5, false}}) {
    SCOPED_TRACE(std::to_string(c.aspect) + " at " + std::to_string(c.range));
    CharacterRun run = dogfightAlone({answer("Sim_BConditions_TargetAspectAngle", c.aspect),
                                      answer("Sim_BConditions_TargetRange", c.range)});
    const Calls done = commands(run.tick());
    // Guards the index below; the command just before the end of cycle shows whether the pass
    // cleared its tail or chased.
    ASSERT_GE(done.size(), 2u);
    EXPECT_EQ(done[done.size() - 2], c.tailClear ? "Sim_BActions_TailClear(7)" : kChase);
  }
}

TEST(Dogfight, GivesControlBackToItsParentWhenTooLow) {
  // UnderRoot has already spent ticks 1 and 2 on root and middle, so this tick is the dogfight's
  // first pass. AGL 30 gives control back and 31 does not, so the limit is 30 or less.
  UnderRoot<library::Sub_DogfightBehavior> low(fighting({answer("Sim_Conditions_GetAGL", 30)}));
  // The height is the first query of the pass, and a low answer ends the pass at once.
  EXPECT_EQ(low.run.tick(), (Calls{"Sim_Conditions_GetAGL(7) = 30", kEnd}));  // nothing else is asked
  // Control goes to the direct parent, not to the root.
  EXPECT_EQ(low.inControl(), "middle");
  // Middle's list runs on the next tick, logging its name and handing over again.
  EXPECT_EQ(commands(low.run.tick()), (Calls{kMiddle, kEnd}));

  UnderRoot<library::Sub_DogfightBehavior> high(fighting({answer("Sim_Conditions_GetAGL", 31)}));
  // At 31 the dogfight keeps control and chases on consecutive ticks.
  EXPECT_EQ(commands(high.run.tick()), (Calls{kChase, kEnd}));
  EXPECT_EQ(commands(high.run.tick()), (Calls{kChase, kEnd}));
}

TEST(Dogfight, GivesControlBackToTheRootOnAKill) {
  // The kill is answered only on B's first pass; that pass commands nothing, not even the chase,
  // and control passes over middle to land on the root.
  UnderRoot<library::Sub_DogfightBehavior> fight(
      fighting({answer("Sim_BConditions_TargetDestroyed", 1, 0, during(kFirst, kFirst))}));
  EXPECT_EQ(commands(fight.run.tick()), (Calls{kEnd}));
  EXPECT_EQ(fight.inControl(), "root");
  EXPECT_EQ(commands(fight.run.tick()), (Calls{kRoot, kEnd}));
}

TEST(Dogfight, HandsThePlayersAircraftToTheCoPilot) {
  UnderRoot<library::Sub_DogfightBehavior> fight(
      fighting({answer("Sim_Conditions_IsControlledByPlayer", 1)}));
  // The player check comes right after the height; a yes ends the pass with no further query and
  // leaves the co-pilot as the dogfight's delegate.
  EXPECT_EQ(fight.run.tick(),
            (Calls{"Sim_Conditions_GetAGL(7) = 100", "Sim_Conditions_IsControlledByPlayer(7) = 1", kEnd}));
  EXPECT_EQ(nameOf(fight.sub().getDelegate()), "Sub_CoPilotBehavior");
}

// ---------------------------------------------------------------- SAM break

TEST(BrakeSam, BreaksOnEveryPassWhileASamIsLaunchedThenGivesControlBack) {
  // The SAM reads as launched on ticks 3 and 4, B's first two passes, and each breaks with the
  // 90-degree turn, chaff and flares. On tick 5 the launch reads 0, so that pass only ends and
  // control goes to middle, whose list runs on tick 6.
  UnderRoot<library::Sub_Brake_SAMBehavior> sam(
      {answer("Sim_Conditions_IsSAMLaunched", 1, 0, during(kFirst, kFirst + 1))});
  const Calls breaking = {"Sim_BActions__90Deg(7)", kChaff, kFlares, kEnd};
  EXPECT_EQ(commands(sam.run.tick()), breaking);
  EXPECT_EQ(commands(sam.run.tick()), breaking);
  EXPECT_EQ(commands(sam.run.tick()), (Calls{kEnd}));  // no break; back to the parent
  EXPECT_EQ(commands(sam.run.tick()), (Calls{kMiddle, kEnd}));
}

// While the player leads, his wingman commands are asked before the break;
// the aircraft he flies himself goes to the co-pilot without breaking.
TEST(BrakeSam, ObeysThePlayerBeforeBreaking) {
  // Query prefixes; the recorded lines carry the argument and the answer after them.
  const std::string command = "Sim_BConditions_LastWingmanCommand(7)";
  const std::string launched = "Sim_Conditions_IsSAMLaunched(7)";
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    Calls asked;  // the first of each of the two queries, in the pass's order
    Calls commands;
    const char* inControl;
  };
  const Calls breaking = {"Sim_BActions__90Deg(7)", kChaff, kFlares, kEnd};
  // The last case also sets the leader flag, showing that flying the aircraft outranks leading: no
  // wingman command is read at all.
  const Case cases[] = {
      {"nobody is the player", {}, {launched}, breaking, "Sub_Brake_SAMBehavior"},
      {"the player leads",
       {answer("Sim_Conditions_IsLeaderControlledByPlayer", 1)},
       {command, launched},
       breaking,
       "Sub_Brake_SAMBehavior"},
      {"the player flies it",
       {answer("Sim_Conditions_IsControlledByPlayer", 1), answer("Sim_Conditions_IsLeaderControlledByPlayer", 1)},
       {},
       {kEnd},
       "Sub_CoPilotBehavior"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The SAM is launched in every case, so any missing break comes from the player checks alone.
    std::vector<std::string> answers = {answer("Sim_Conditions_IsSAMLaunched", 1)};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    UnderRoot<library::Sub_Brake_SAMBehavior> sam(answers);
    const Calls pass = sam.run.tick();
    Calls asked;
    // Keeps only the first appearance of each query, in trace order, so repeated queries don't
    // disturb the order being checked.
    for (const std::string& line : pass) {
      for (const std::string& query : {command, launched}) {
        if (line.starts_with(query) && std::find(asked.begin(), asked.end(), query) == asked.end()) {
          asked.push_back(query);
        }
      }
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(commands(pass), c.commands);
    // Shows whether the break kept control or the co-pilot took it.
    EXPECT_EQ(sam.inControl(), c.inControl);
  }
}

// ---------------------------------------------------------------- bug-out

TEST(BugOut, GoesHomeReactingToMissilesAndCloseFighters) {
  const std::string threat = "Sim_Conditions_GetDistanceToClosestAirThreat";
  const std::string missile = "Sim_Conditions_GetDistanceToClosingMissile";
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    Calls commands;
    const char* inControl;  // after the pass
  };
  // The limits are inclusive: a fighter at 2000 draws flares and hands control to the root, at
  // 2001 nothing; a SAM at 12000 gives way to the SAM break, at 12001 nothing. Gear down or an
  // error on the distance suppresses the fighter reaction, and an air-to-air missile at 12000
  // draws chaff and flares but keeps the bug-out in control.
  const Case cases[] = {
      {"nothing near", {}, {kGoHome, kEnd}, "Sub_Bug_OutBehavior"},
      // Control goes back to the root, and going home is still commanded in that pass.
      {"fighter at 2000, gear up", {answer(threat, 2000)}, {kFlares, kGoHome, kEnd}, "root"},
      {"fighter at 2000, gear down",
       {answer(threat, 2000), answer("Sim_Conditions_IsGearDown", 1)},
       {kGoHome, kEnd},
       "Sub_Bug_OutBehavior"},
      {"fighter at 2001", {answer(threat, 2001)}, {kGoHome, kEnd}, "Sub_Bug_OutBehavior"},
      {"fighter at 2000 with an error", {answer(threat, 2000, 1)}, {kGoHome, kEnd}, "Sub_Bug_OutBehavior"},
      {"SAM at 12000: the break takes over",
       {answer(missile, 12000), answer("Sim_Conditions_IsSAMLaunched", 1)},
       {kEnd},
       "Sub_Brake_SAMBehavior"},
      {"SAM at 12001",
       {answer(missile, 12001), answer("Sim_Conditions_IsSAMLaunched", 1)},
       {kGoHome, kEnd},
       "Sub_Bug_OutBehavior"},
      {"air-to-air missile at 12000",
       {answer(missile, 12000), answer("Sim_Conditions_IsAAMissileLaunched", 1)},
       {kChaff, kFlares, kGoHome, kEnd},
       "Sub_Bug_OutBehavior"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both distances default to 50000, far outside the 2000 and 12000 limits, so a case moves only
    // the one it answers.
    std::vector<std::string> answers = {answer(threat, 50000), answer(missile, 50000)};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    UnderRoot<library::Sub_Bug_OutBehavior> bugOut(answers);
    // Going home is commanded in every pass except the one where the SAM break takes over.
    EXPECT_EQ(commands(bugOut.run.tick()), c.commands);
    EXPECT_EQ(bugOut.inControl(), c.inControl);
  }
}

// ------------------------------------------- dogfight, designation, dogfight

// The dogfight runs the wingman commands, whose designation order lands on
// it; the designation then breaks off to the dogfight, which stands above it.
// Control goes back up to the dogfight instead of closing a circle, and the
// following ticks forward from the root to the dogfight and end there.
TEST(DogfightDesignationDogfight, EndsWithControlBackAtTheDogfight) {
  // The leader is the player, the formation position is 2, and a wingman command is answered only
  // on B's first pass. The target at 15000 lies in the radar band, but with no missile counts
  // answered nothing fires.
  UnderRoot<library::Sub_DogfightBehavior> fight(
      {answer("Sim_Conditions_GetAGL", 100), answer("Sim_Conditions_IsLeaderControlledByPlayer", 1),
       answer("Sim_Conditions_GetMyFormationPosition", 2),
       answer("Sim_BConditions_LastWingmanCommand", 15, 0, during(kFirst, kFirst)),
       answer("Sim_BConditions_TargetRange", 15000),
       answer("Sim_Conditions_GetDistanceToClosestAirThreat", 9000),
       answer("Sim_Conditions_GetDistanceToClosingMissile", 50000)});
  // Tick 3: the command is read and reset, and the position phrase carries the answered 2.
  EXPECT_EQ(commands(fight.run.tick()),
            (Calls{"Sim_Actions_ResetWingmanCommand(7)",
                   R"(Sim_Actions_PlayFrase(7, "FORMATION_POS_MESSAGE", 2))", kEnd}));
  // Tick 4: the designation's pass, from holding position and the sound through switching the
  // designation on and off, with its phrases; no chase yet.
  EXPECT_EQ(commands(fight.run.tick()),
            (Calls{"Sim_BActions_HoldPosition(7)", "Sim_Actions_PlaySound(7, 12, 0, 1)",
                   "Sim_Actions_SetTargetDesignation(7, 1)",
                   R"(Sim_Actions_PlayFrase(7, "WINGMAN_DESIGNATING_NOW", 0))",
                   "Sim_Actions_LockOnAirThreat(7)", "Sim_Actions_SetTargetDesignation(7, 0)",
                   R"(Sim_Actions_PlayFrase(7, "TALLY_FROM_OTHER_PLANE_IN_PHRASE", 0))", kEnd}));
  // Ticks 5 to 7: only the chase each time, so the dogfight is back in control and root and middle
  // add no commands.
  for (int time = kFirst + 2; time <= kFirst + 4; ++time) {
    SCOPED_TRACE(time);
    EXPECT_EQ(commands(fight.run.tick()), (Calls{kChase, kEnd}));
  }
  Behavior& dogfight = fight.sub();
  Behavior& designation = fight.run.get<library::Sub_Lase_TargetBehavior>();
  // Control rests with the dogfight at the end of the chain.
  EXPECT_EQ(fight.inControl(), "Sub_DogfightBehavior");
  // The dogfight keeps its place under middle, and the designation is detached with neither parent
  // nor delegate, so the chain has no loop.
  EXPECT_EQ(dogfight.getParent()->getName(), "middle");
  EXPECT_EQ(designation.getParent(), nullptr);
  EXPECT_EQ(designation.getDelegate(), nullptr);
  // The designation broke off; it did not end.
  EXPECT_EQ(fight.run.character().getCharacterVariable(library::kCharVarTvAttack), 1.0f);
}

}  // namespace
