// The wingman's ground attack, the TV-missile run and the laser designation
// on the character's ticks: which weapons a pass commands, the TV flag, and
// where control goes on a kill or a threat.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chain_fixture.h"
#include "library/Sub_Lase_TargetBehavior.h"
#include "library/Sub_TVBehavior.h"
#include "library/Sub_WingAGAttackBehavior.h"
#include "library/library_behavior.h"

namespace {

using namespace librarytest;

// Expected commands, spelled as the call trace records them, each addressed to character 7.
const std::string kGun = "Sim_BActions_Gun(7, 80, 0, 0)";
const std::string kStrafe = "Sim_Actions_Strafe(7)";
const std::string kLevel = "Sim_BActions_LevelRelease(7)";
const std::string kDive = "Sim_BActions_DiveBomb(7)";
const std::string kLaunch = "Sim_BActions_LaunchWeapon(7)";
const std::string kNavigate = "Sim_BActions_Navigate(7)";
const std::string kChaff = "Sim_BActions_DropChaff(7)";
const std::string kFlares = "Sim_BActions_DropFlares(7)";
const std::string kHold = "Sim_BActions_HoldPosition(7)";

// Reads the TV-attack character variable so a test can compare it exactly with 1.0f or 0.0f. The
// TV run and the laser designation both set it.
float tvFlag(CharacterRun& run) { return run.character().getCharacterVariable(library::kCharVarTvAttack); }

// ------------------------------------------------------- wingman attack

// Answers under which the attack only strafes: no threat or missile near.
std::vector<std::string> attacking(std::vector<std::string> more) {
  // At 50000 the air threat and the closing missile sit beyond every threshold these tests probe
  // (2000, 9000, 12000). Cases that need a nearer threat, a missile or another target range give
  // the same query again among the answers appended after these.
  std::vector<std::string> answers = {answer("Sim_Conditions_GetDistanceToClosestAirThreat", 50000),
                                      answer("Sim_Conditions_GetDistanceToClosingMissile", 50000),
                                      answer("Sim_BConditions_TargetRange", 10000)};
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

// Every weapon step acts when it holds, so one pass may change weapons
// several times; the gun comes last.
TEST(WingAttack, CommandsEveryWeaponOnBoardThatFitsTheTargetThenTheGun) {
  const std::string harm = "Sim_Actions_ChangeToHARM(7, 1, 1, 45)";
  const std::string maverick = "Sim_Actions_ChangeToMavrik(7, 1, 0, 45)";
  const std::string lgb = "Sim_Actions_ChangeToLGB(7, 1, 0, 30)";
  const std::string bomb = "Sim_BActions_IronBomb(7, 2, 20, 45)";
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    // Each weapon step's change command followed by its release, in pass order: a level release
    // after a guided weapon, a dive bomb after iron bombs.
    Calls weapons;  // before the gun
  };
  // A case answers only the stores it names. With none, the pass is just gun and strafe. For
  // example, two HARMs, one Maverick and a RadarSam target give HARM, level, Maverick, level, and
  // then the gun.
  const Case cases[] = {
      {"nothing but the gun", {}, {}},
      {"HARM against a radar SAM, then the Maverick too",
       {answer("Sim_Conditions_GetNumberOfHARMMissiles", 2),
        answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1), targetType("RadarSam")},
       {harm, kLevel, maverick, kLevel}},
      {"HARM against anything else: no HARM, the Maverick step follows",
       {answer("Sim_Conditions_GetNumberOfHARMMissiles", 2),
        answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1)},
       {maverick, kLevel}},
      {"no Maverick against a building",
       {answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1),
        answer("Sim_Conditions_GetNumberOfLGBBombs", 1), targetType("Building")},
       {lgb, kLevel}},
      {"general-purpose bombs", {answer("Sim_Conditions_GetNumberOfGPBombs", 4)}, {bomb, kDive}},
      {"Maverick, laser bomb and bombs in one pass",
       {answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1),
        answer("Sim_Conditions_GetNumberOfLGBBombs", 1), answer("Sim_Conditions_GetNumberOfGPBombs", 1)},
       {maverick, kLevel, lgb, kLevel, bomb, kDive}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run for every case, so nothing a pass sets carries into the next case.
    CharacterRun run(&runtime::makeBehavior<library::Sub_WingAGAttackBehavior>, attacking(c.answers));
    Calls expected = c.weapons;
    // Whatever weapons came first, every pass here ends with gun, strafe and the end of the cycle.
    expected.insert(expected.end(), {kGun, kStrafe, kEnd});
    EXPECT_EQ(commands(run.tick()), expected);
  }
}

// Both TV missiles and HARMs are answered, but the full unfiltered trace shows the pass ending
// right after the TV count, so no HARM step runs.
TEST(WingAttack, HandsOverToTheTvRunBeforeAnyOtherWeapon) {
  CharacterRun run(&runtime::makeBehavior<library::Sub_WingAGAttackBehavior>,
                   attacking({answer("Sim_Conditions_GetNumberOfTVMissiles", 1),
                              answer("Sim_Conditions_GetNumberOfHARMMissiles", 1)}));
  // The two player-control checks come first; once the TV count answers 1, nothing else is queried
  // before the end.
  EXPECT_EQ(run.tick(), (Calls{"Sim_Conditions_IsControlledByPlayer(7) = 0",
                               "Sim_Conditions_IsLeaderControlledByPlayer(7) = 0",
                               "Sim_Conditions_GetNumberOfTVMissiles(7) = 1", kEnd}));
  // The hand-over is seen as the top behaviour's delegate.
  EXPECT_EQ(nameOf(run.top().getDelegate()), "Sub_TVBehavior");
}

TEST(WingAttack, LaunchesDefendsAndGivesControlBack) {
  const std::string threat = "Sim_Conditions_GetDistanceToClosestAirThreat";
  const std::string destroyed = "Sim_BConditions_TargetDestroyed";
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    Calls after;            // the commands after the gun
    const char* inControl;  // after the pass
  };
  // A launch needs the target in the zone at a range of 20000 or less, so 20000.5 launches
  // nothing. A SAM within 12000 keeps control with the attack even on a kill. A fighter within
  // 2000 sends control to the root, and a plain kill sends it to the parent.
  const Case cases[] = {
      {"in the zone at 20000",
       {answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1), answer("Sim_BConditions_TargetRange", 20000)},
       {kLaunch},
       "Sub_WingAGAttackBehavior"},
      {"in the zone at 20000.5",
       {answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1),
        answer("Sim_BConditions_TargetRange", 20000.5)},
       {},
       "Sub_WingAGAttackBehavior"},
      {"air-to-air missile launched",
       {answer("Sim_Conditions_IsAAMissileLaunched", 1)},
       {kFlares, kChaff},
       "Sub_WingAGAttackBehavior"},
      {"SAM within 12000: chaff and end, even on a kill",
       {answer("Sim_Conditions_GetDistanceToClosingMissile", 12000),
        answer("Sim_Conditions_IsSAMLaunched", 1), answer(destroyed, 1)},
       {kChaff},
       "Sub_WingAGAttackBehavior"},
      {"fighter within 2000: back to the root",
       {answer(threat, 2000), answer(destroyed, 1)},
       {kFlares},
       "root"},
      {"kill: back to the parent, then the phrase",
       {answer(destroyed, 1)},
       {said("WINGMAN_TARGET_DESTROYED")},
       "middle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // UnderRoot places the behaviour below a chain, so inControl can report whether control
    // stayed, went to the parent ("middle") or went to the root.
    UnderRoot<library::Sub_WingAGAttackBehavior> attack(attacking(c.answers));
    // The gun and strafe always precede the defensive and launch commands within one pass.
    Calls expected = {kGun, kStrafe};
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    expected.push_back(kEnd);
    EXPECT_EQ(commands(attack.run.tick()), expected);
    EXPECT_EQ(attack.inControl(), c.inControl);
  }
}

// ---------------------------------------------------------------- TV run

TEST(TvRun, DivesOrFliesLevelByAltitudeAndRange) {
  // From the rows: a dive needs an altitude of at most 5000 and a range from 20000 to 55000. A
  // level release happens at any range up to 27000, 19999 included, and still at altitude 5000.5.
  struct Case {
    double altitude;
    double range;
    Calls commands;
  };
  // clang-format off
  const Case cases[] = {
      {5000, 20000, {kDive, kLevel}},  // both in one pass
      {5000, 19999, {kLevel}},
      {5000.5, 20000, {kLevel}},
      {5000, 27000, {kDive, kLevel}},
      {5000, 27000.5, {kDive}},
      {5000, 55000, {kDive}},
      {5000, 55000.5, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The altitude and range name the row, so a failure points at its boundary.
    SCOPED_TRACE(std::to_string(c.altitude) + " at " + std::to_string(c.range));
    CharacterRun run(&runtime::makeBehavior<library::Sub_TVBehavior>,
                     {answer("Sim_BConditions_EntityAltitude", c.altitude),
                      answer("Sim_BConditions_TargetRange", c.range)});
    Calls expected = c.commands;
    expected.push_back(kEnd);
    EXPECT_EQ(commands(run.tick()), expected);
  }
}

// The launching pass: level release, change to TV, launch, then navigate toward the target.
const Calls kTvLaunch = {kLevel, "Sim_Actions_ChangeToTV(7, 1, 0, 60)", kLaunch, kNavigate, kEnd};

// The first tick launches and sets the flag. On ticks 2 and 3 the target is still in the zone and
// a missile is still counted, yet the run only navigates.
TEST(TvRun, LaunchesOnceThenOnlyNavigatesWhileTheTargetLives) {
  // Low and within both the diving and the level band, in the zone throughout.
  CharacterRun run(
      &runtime::makeBehavior<library::Sub_TVBehavior>,
      {answer("Sim_BConditions_EntityAltitude", 3000), answer("Sim_BConditions_TargetRange", 25000),
       answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1),
       answer("Sim_Conditions_GetNumberOfTVMissiles", 1)});
  // At altitude 3000 and range 25000 both bands hold, so the dive comes before the launch
  // sequence.
  EXPECT_EQ(commands(run.tick()), Calls{kDive} + kTvLaunch);
  EXPECT_EQ(tvFlag(run), 1.0f);
  for (int time = 2; time <= 3; ++time) {
    SCOPED_TRACE(time);
    EXPECT_EQ(commands(run.tick()), (Calls{kNavigate, kEnd}));
  }
}

TEST(TvRun, ClearsTheFlagAndGivesControlBackOnAKillOrWhenDrawnAwayWithoutMissiles) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, double>> answers;  // after the launch
    Calls commands;
    bool backAtRoot;
  };
  // The run gives up only on a kill, or when no TV missile is left and the range is 27000 or more.
  // At 26999, or with a missile left, it keeps navigating.
  const Case cases[] = {
      {"kill", {{"Sim_BConditions_TargetDestroyed", 1}}, {said("WINGMAN_TARGET_DESTROYED")}, true},
      {"no TV missile left at 27000", {{"Sim_BConditions_TargetRange", 27000}}, {}, true},
      {"no TV missile left at 26999", {{"Sim_BConditions_TargetRange", 26999}}, {kNavigate}, false},
      {"a TV missile left at 27000",
       {{"Sim_BConditions_TargetRange", 27000}, {"Sim_Conditions_GetNumberOfTVMissiles", 1}},
       {kNavigate},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Launched on the first pass, the only one with the target in the zone.
    std::vector<std::string> answers = {
        answer("Sim_BConditions_EntityAltitude", 3000),
        answer("Sim_BConditions_TargetRange", 15000, 0, during(0, kFirst)),
        answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1, 0, during(kFirst, kFirst))};
    for (const auto& [call, value] : c.answers) {
      // The fourth argument is the timing field that during() produces, left open from kFirst + 1,
      // so each case's answers apply from the second pass on.
      answers.push_back(answer(call, value, 0, R"("from": )" + std::to_string(kFirst + 1)));
    }
    UnderRoot<library::Sub_TVBehavior> tv(answers);
    // ASSERT rather than EXPECT: the checks that follow assume the missile went on the first pass.
    ASSERT_EQ(commands(tv.run.tick()), kTvLaunch);
    Calls expected = c.commands;
    expected.push_back(kEnd);
    EXPECT_EQ(commands(tv.run.tick()), expected);
    // The flag is cleared in exactly the cases where control goes back to the root.
    EXPECT_EQ(tvFlag(tv.run), c.backAtRoot ? 0.0f : 1.0f);
    EXPECT_EQ(tv.inControl(), c.backAtRoot ? "root" : "Sub_TVBehavior");
  }
}

// ------------------------------------------------------ laser designation

// The designation's answers: no threat or missile near.
std::vector<std::string> designating(std::vector<std::string> more) {
  // There is no range default here; every designation test answers TargetRange itself.
  std::vector<std::string> answers = {answer("Sim_Conditions_GetDistanceToClosestAirThreat", 50000),
                                      answer("Sim_Conditions_GetDistanceToClosingMissile", 50000)};
  answers.insert(answers.end(), more.begin(), more.end());
  return answers;
}

// The third argument's value 12 for Wing12 reappears as the second argument of the PlaySound in
// kDesignationOn.
CharacterRun designationAlone(const std::vector<std::string>& answers) {
  return CharacterRun(&runtime::makeBehavior<library::Sub_Lase_TargetBehavior>, designating(answers),
                      R"({"Wing12": 12})");
}

// Turning designation on issues the sound, the designation flag set to 1 and the phrase, in that
// order.
const Calls kDesignationOn = {"Sim_Actions_PlaySound(7, 12, 0, 1)", "Sim_Actions_SetTargetDesignation(7, 1)",
                              said("WINGMAN_DESIGNATING_NOW")};

TEST(Designation, ApproachesHoldsAndDesignatesByRange) {
  struct Case {
    double range;
    bool airTarget;
    Calls commands;
  };
  // At 18000 and above, only the approach dive is commanded. Below that the behaviour holds, and
  // it designates a ground target only.
  const Case cases[] = {
      {18000, false, {kDive}},  // the approach step holds first: no hold
      {18000.5, false, {kDive}},
      {17999, false, Calls{kHold} + kDesignationOn},
      {17999, true, {kHold}},  // no designation of an air target
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.range) + (c.airTarget ? " air" : " ground"));
    CharacterRun run = designationAlone({answer("Sim_BConditions_TargetRange", c.range),
                                         answer("Sim_BConditions_TargetIsAnAirTarget", c.airTarget)});
    EXPECT_EQ(commands(run.tick()), c.commands + Calls{kEnd});
    // The flag is 1 exactly in the rows that turned designation on, which are the rows with more
    // than one command.
    EXPECT_EQ(tvFlag(run), c.commands.size() > 1 ? 1.0f : 0.0f);
  }
}

// The kill is answered only on the third pass.
TEST(Designation, DesignatesOnceAndReportsTheKill) {
  UnderRoot<library::Sub_Lase_TargetBehavior> lase(
      designating({answer("Sim_BConditions_TargetRange", 10000),
                   answer("Sim_BConditions_TargetDestroyed", 1, 0, during(kFirst + 2, kFirst + 2))}));
  EXPECT_EQ(commands(lase.run.tick()), Calls{kHold} + kDesignationOn + Calls{kEnd});
  // The second pass only holds: designation is not switched on again.
  EXPECT_EQ(commands(lase.run.tick()), (Calls{kHold, kEnd}));
  // On the kill, designation is switched off before the phrase, which is said with a second
  // argument of 1.
  EXPECT_EQ(commands(lase.run.tick()), (Calls{kHold, "Sim_Actions_SetTargetDesignation(7, 0)",
                                              said("WINGMAN_TARGET_DESTROYED", 1), kEnd}));
  EXPECT_EQ(tvFlag(lase.run), 0.0f);
  // The pass after the kill shows only the hand-back to the root.
  EXPECT_EQ(commands(lase.run.tick()), (Calls{kRoot, kEnd}));
}

TEST(Designation, BreaksOffToTheDogfightForAFighterWithin9000) {
  // 9000 breaks off and 9001 does not, so a threat at exactly 9000 counts as within range.
  for (const int threat : {9000, 9001}) {
    SCOPED_TRACE(threat);
    CharacterRun run = designationAlone({answer("Sim_BConditions_TargetRange", 10000),
                                         answer("Sim_Conditions_GetDistanceToClosestAirThreat", threat)});
    Calls expected = Calls{kHold} + kDesignationOn;
    if (threat == 9000) {
      // Locked, handed over, designation off and the tally, in that order.
      expected = expected + Calls{"Sim_Actions_LockOnAirThreat(7)", "Sim_Actions_SetTargetDesignation(7, 0)",
                                  said("TALLY_FROM_OTHER_PLANE_IN_PHRASE")};
    }
    EXPECT_EQ(commands(run.tick()), expected + Calls{kEnd});
    // "none" means the designation delegated to nothing.
    EXPECT_EQ(nameOf(run.top().getDelegate()), threat == 9000 ? "Sub_DogfightBehavior" : "none");
  }
}

TEST(Designation, DefendsAgainstAMissileWithin18000) {
  // With an air target nothing is designated, so only the hold precedes the chaff and flares. A
  // missile at exactly 18000 still triggers them.
  for (const int missile : {18000, 18001}) {
    SCOPED_TRACE(missile);
    CharacterRun run = designationAlone({answer("Sim_BConditions_TargetRange", 10000),
                                         answer("Sim_BConditions_TargetIsAnAirTarget", 1),
                                         answer("Sim_Conditions_GetDistanceToClosingMissile", missile)});
    EXPECT_EQ(commands(run.tick()),
              missile == 18000 ? (Calls{kHold, kChaff, kFlares, kEnd}) : (Calls{kHold, kEnd}));
  }
}

}  // namespace
