// Close air support: the dispatcher by formation position and the lists of
// the lead and the wingmen, one update at a time against scripted host
// answers. The flight manager, wingman commands, co-pilot, dogfight and SAM
// break are stand-ins, so that each list's own calls are what is tested.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/CASBehavior.h"
#include "library/S_CAS1Behavior.h"
#include "library/S_CAS2Behavior.h"
#include "stand_in_fixture.h"

namespace {

using namespace librarytest;

// Helpers for the secondary target and weapon-count queries. secondaryAlive also takes an error,
// so that a failed alive query can be scripted.
Answer secondaryDistance(double v) { return {"Sim_Conditions_GetSecondaryTargetDistance", v}; }
Answer secondaryAlive(double v, int error = 0) { return {"Sim_Conditions_IsSecondaryTargetAlive", v, error}; }
Answer harms(double v) { return {"Sim_Conditions_GetNumberOfHARMMissiles", v}; }
Answer mavericks(double v) { return {"Sim_Conditions_GetNumberOfMavrikMissiles", v}; }
Answer lgbs(double v) { return {"Sim_Conditions_GetNumberOfLGBBombs", v}; }
Answer gpBombs(double v) { return {"Sim_Conditions_GetNumberOfGPBombs", v}; }
// Marks the target type. With it, the Maverick step is skipped and the laser-guided bomb is used
// instead.
const Answer kBuilding{"Sim_Conditions_IsTargetType", 1};
const Answer kInZone{"Sim_BConditions_TargetInCurrentMissileDLZ", 1};

const std::string kLockThreat = call("Sim_Actions_LockOnAirThreat");
const std::string kLockPrimary = call("Sim_Actions_LockOnPrimaryTarget");
const std::string kLockSecondary = call("Sim_Actions_LockOnSecondaryTarget");
const std::string kNextGround = call("Sim_BActions_NextGroundTarget");
const std::string kDefensive = call("Sim_Actions_PlayFrase", "\"ENGAGING_DEFENSIVE\", 0");
// Closes every patrol pass of both lists. The lead also expects it as the first command of its
// anti-radar step.
const std::string kNextAGMissile = call("Sim_BActions_NextAGMissile", "0, 0, 0");
const std::string kLevelRelease = call("Sim_BActions_LevelRelease");
const std::string kDiveBomb = call("Sim_BActions_DiveBomb");
// Only the wingman's anti-radar step expects this. The lead's uses kNextAGMissile followed by a
// level release.
const std::string kHarm = call("Sim_Actions_ChangeToHARM", "1, 1, 45");
const std::string kMaverick = call("Sim_Actions_ChangeToMavrik", "1, 0, 45");
const std::string kLgb = call("Sim_Actions_ChangeToLGB", "1, 0, 30");
const std::string kIronBomb = call("Sim_BActions_IronBomb", "2, 20, 45");
const std::string kGun = call("Sim_BActions_Gun", "80, 0, 0");
const std::string kStrafe = call("Sim_Actions_Strafe");
const std::string kLaunch = call("Sim_BActions_LaunchWeapon");
const std::string kChaff = call("Sim_BActions_DropChaff");
const std::string kFlares = call("Sim_BActions_DropFlares");
const std::string kNavigate = call("Sim_BActions_Navigate");
const std::string kWedge = call("Sim_Actions_SetFormationType", "3, 1");

// No threat, primary alive but far, secondary far, the current target at
// 20000, stage 3, nothing on board, no missile closing.
const std::vector<Answer> kBaseline{
    threat(20000), range(20000),  primaryDistance(30000), primaryDestroyed(0), secondaryDistance(30000),
    stage(3),      missile(30000)};

// One list case. As in the patrol tests, answers overlay kBaseline, and the weapon flag is set
// before the update and checked after it.
struct ListCase {
  const char* name;
  std::vector<Answer> answers;  // on top of kBaseline
  std::vector<std::string> commands;
  float flagBefore = 0.0f;  // the weapon flag, character variable 2
  // The flag expected after the update. Equal to flagBefore means the pass left it alone; 1 after
  // 0 means a weapon step committed.
  float flagAfter = 0.0f;
  std::string delegate = "";
  const char* handsOver = nullptr;  // this stand-in, run inline, hands over to "Elsewhere"
};

// Each case uses a fresh aircraft. The flag is set before the single update and read back after
// it, alongside the commands and the delegate.
template <class B>
void runCases(const std::vector<ListCase>& cases) {
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<B> aircraft(kBaseline + c.answers, kStandIns);
    if (c.handsOver != nullptr) aircraft.unit.standIn(c.handsOver)->handOverTo = aircraft.unit.standIn("Elsewhere");
    // Set first, because the Maverick, guns and launch steps read the flag during the pass.
    aircraft.unit.setCharacterVariable(library::kCharVarWeaponCommitted, c.flagBefore);
    EXPECT_EQ(aircraft.commands(), c.commands);
    EXPECT_EQ(aircraft.unit.getCharacterVariable(library::kCharVarWeaponCommitted), c.flagAfter);
    EXPECT_EQ(aircraft.delegate(), c.delegate);
  }
}

// ---------------------------------------------------------------- dispatcher

TEST(CAS, HandsOverTheLeadAndEveryWingman) {
  struct Case {
    int position;
    int queries;  // the position is asked anew in each step
    std::string list;
  };
  // Position 1 costs one query and chooses the lead. Every other value costs two. Positions 2, 3
  // and 7 all fly S_CAS2, while 0 and -1 choose nothing.
  const Case cases[] = {{1, 1, "S_CAS1Behavior"},
                        {2, 2, "S_CAS2Behavior"},
                        {3, 2, "S_CAS2Behavior"},
                        {7, 2, "S_CAS2Behavior"},
                        {0, 2, ""},
                        {-1, 2, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    // Only the position is scripted, and the expected calls are the queries plus kEnd.
    Scripted<library::CASBehavior> cas({{"Sim_Conditions_GetMyFormationPosition", double(c.position)}}, kStandIns);
    std::vector<std::string> expected(c.queries,
                                      "Sim_Conditions_GetMyFormationPosition(7) = " + std::to_string(c.position));
    expected.push_back(kEnd);
    EXPECT_EQ(cas.update(), expected);
    EXPECT_EQ(cas.delegate(), c.list);
  }
}

// The chosen list runs on the next update and gives control back to the
// dispatcher at its end.
TEST(CAS, ListRunsOnTheNextUpdateAndGivesControlBack) {
  Scripted<library::CASBehavior> cas(kBaseline + std::vector<Answer>{{"Sim_Conditions_GetMyFormationPosition", 1}},
                                     kStandIns);
  cas.update(0);
  EXPECT_EQ(cas.delegate(), "S_CAS1Behavior");
  // Update 1 runs the lead's patrol and hands control back, leaving no delegate.
  EXPECT_EQ(cas.commands(1), (std::vector<std::string>{kRanPriorityMan, kNavigate, kNextAGMissile, kEnd}));
  EXPECT_EQ(cas.delegate(), "");
  // Update 2 dispatches again to the same lead list, since the position still reads 1.
  cas.update(2);
  EXPECT_EQ(cas.delegate(), "S_CAS1Behavior");
}

// ---------------------------------------------------------------- lead

TEST(S_CAS1, Steps) {
  // Lead patrol: flight manager, navigation, next air-to-ground missile, end.
  const std::vector<std::string> patrol{kRanPriorityMan, kNavigate, kNextAGMissile, kEnd};
  // A list's commands: the flight manager, those given, then navigation and the end.
  auto pass = [](std::vector<std::string> middle) {
    middle.insert(middle.begin(), kRanPriorityMan);
    middle.insert(middle.end(), {kNavigate, kNextAGMissile, kEnd});
    return middle;
  };
  // Dogfight needs a threat at 5500 or nearer, no threat error, and target range at least 5000. At
  // 4999 the guns fire instead. Primary lock reaches 27000 inclusive. The secondary is tried only
  // with the primary destroyed, at 27000 or nearer, and alive with no error. Weapon steps reach
  // 22500 for the anti-radar missile and 18500 for the others, setting the flag to 1. Launch and a
  // destroyed target clear it.
  runCases<library::S_CAS1Behavior>({
      {"patrol", {}, patrol},
      {"the player flies: co-pilot", {yes("Sim_Conditions_IsControlledByPlayer")}, {kEnd}, 0, 0, kCoPilot},
      {"the flight manager hands over: the pass ends",
       {},
       {kRanPriorityMan, kEnd},
       0,
       0,
       "Elsewhere",
       kPriorityMan},
      {"threat at 5500, 4999 from the target: no dogfight, guns", {threat(5500), range(4999)}, pass({kGun, kStrafe})},
      {"threat at 5500, 5000 from the target: dogfight",
       {threat(5500), range(5000)},
       {kRanPriorityMan, kLockThreat, kDefensive, kEnd},
       0,
       0,
       kDogfight},
      {"threat at 5501: no dogfight", {threat(5501), range(5000)}, pass({kGun, kStrafe})},
      {"threat with an error: no dogfight", {threat(5500, 1), range(5000)}, pass({kGun, kStrafe})},
      {"primary alive at 27000: locked", {primaryDistance(27000)}, pass({kLockPrimary})},
      {"primary alive at 27000.5: not locked", {primaryDistance(27000.5)}, patrol},
      {"primary destroyed, live secondary at 27000: locked",
       {primaryDestroyed(1), secondaryDistance(27000), secondaryAlive(1)},
       pass({kLockSecondary})},
      {"secondary at 27001: not locked", {primaryDestroyed(1), secondaryDistance(27001), secondaryAlive(1)}, patrol},
      {"secondary alive with an error: not locked",
       {primaryDestroyed(1), secondaryDistance(27000), secondaryAlive(1, 1)},
       patrol},
      {"primary alive: no secondary", {primaryDistance(30000), secondaryDistance(27000), secondaryAlive(1)}, patrol},
      {"stage 5, target at 26999: next ground target", {stage(5), range(26999)}, pass({kNextGround})},
      {"stage 5, target at 27000: kept", {stage(5), range(27000)}, patrol},
      {"stage 5, range with an error: next ground target", {stage(5), range(30000, 1)}, pass({kNextGround})},
      {"stage 3, range with an error: kept", {range(30000, 1)}, patrol},
      {"target destroyed: next, flag cleared", {yes("Sim_BConditions_TargetDestroyed")}, pass({kNextGround}), 1, 0},
      {"anti-radar missile at 22500: next missile, level release",
       {harms(1), range(22500)},
       pass({kNextAGMissile, kLevelRelease}),
       0,
       1},
      {"anti-radar missile at 22500.5: nothing", {harms(1), range(22500.5)}, patrol},
      {"Maverick at 18500", {mavericks(1), range(18500)}, pass({kMaverick, kLevelRelease}), 0, 1},
      {"Maverick with a weapon committed: none", {mavericks(1), range(18500)}, patrol, 1, 1},
      {"Maverick against a building: none, the bombs still",
       {mavericks(1), lgbs(1), range(18500), kBuilding},
       pass({kLgb, kDiveBomb}),
       0,
       1},
      {"general-purpose bombs at 18500", {gpBombs(1), range(18500)}, pass({kIronBomb, kDiveBomb}), 0, 1},
      {"bombs at 18500.5: nothing", {lgbs(1), gpBombs(1), range(18500.5)}, patrol},
      {"everything on board at 15000: every weapon step in one pass",
       {harms(1), mavericks(1), lgbs(1), gpBombs(1), range(15000)},
       pass({kNextAGMissile, kLevelRelease, kLgb, kDiveBomb, kIronBomb, kDiveBomb}),
       0,
       1},
      {"nothing committed at 12000: guns, flag left", {range(12000)}, pass({kGun, kStrafe})},
      {"a weapon committed at 12000: no guns", {range(12000)}, patrol, 1, 1},
      {"bombs in the launch zone: launch clears the flag",
       {gpBombs(1), range(15000), kInZone},
       pass({kIronBomb, kDiveBomb, kLaunch}),
       0,
       0},
      {"launch zone at 27000.5: no launch", {range(27000.5), kInZone}, patrol, 1, 1},
      {"SAM closing at 18500: break",
       {missile(18500), yes("Sim_Conditions_IsSAMLaunched")},
       {kRanPriorityMan, kDefensive, kEnd},
       0,
       0,
       kBrakeSam},
      {"SAM closing at 18501: nothing", {missile(18501), yes("Sim_Conditions_IsSAMLaunched")}, patrol},
      {"missile closing at 10000: chaff and flares",
       {missile(10000), yes("Sim_Conditions_IsAAMissileLaunched")},
       pass({kChaff, kFlares})},
      {"missile closing at 10001: nothing", {missile(10001), yes("Sim_Conditions_IsAAMissileLaunched")}, patrol},
  });
}

// Step 6 counts a failed range query as near: the error is asked when the
// comparison fails, and not when it holds.
TEST(S_CAS1, StageFiveCountsARangeErrorAsNear) {
  // A scripted range answer and the calls expected right after the stage query.
  struct Case {
    Answer range;
    std::vector<std::string> calls;
  };
  // Range 26999 holds, so the next ground target follows with no error query. At 30000 the
  // comparison fails and the error is asked: an error of 4 still picks the next target, while 0
  // keeps the current one.
  const Case cases[] = {
      {range(26999), {"Sim_BConditions_TargetRange(7) = 26999", kNextGround}},
      {range(30000, 4),
       {"Sim_BConditions_TargetRange(7) = 30000", "Sim_Conditions_GetLastBehaviorApiError() = 4", kNextGround}},
      {range(30000), {"Sim_BConditions_TargetRange(7) = 30000", "Sim_Conditions_GetLastBehaviorApiError() = 0"}},
  };
  for (const Case& c : cases) {
    // The first expected call, the range query, names the row on failure.
    SCOPED_TRACE(c.calls.front());
    Scripted<library::S_CAS1Behavior> lead(kBaseline + std::vector<Answer>{stage(5), c.range}, kStandIns);
    const std::vector<std::string> calls = lead.update();
    // Anchors the comparison on the stage query, so earlier steps can change without breaking this
    // test.
    const auto stageQuery = std::find(calls.begin(), calls.end(), "Sim_BConditions_FlightStageCondition(7) = 5");
    ASSERT_NE(stageQuery, calls.end());
    // The cast turns the unsigned size into a signed offset for the iterator arithmetic.
    EXPECT_EQ(std::vector<std::string>(stageQuery + 1, stageQuery + 1 + static_cast<long>(c.calls.size())), c.calls);
    // The next call must be step 7's TargetDestroyed query, proving nothing extra slips in after
    // the compared calls.
    EXPECT_EQ(*(stageQuery + 1 + static_cast<long>(c.calls.size())), "Sim_BConditions_TargetDestroyed(7) = 0");
  }
}

// ---------------------------------------------------------------- wingmen

TEST(S_CAS2, Steps) {
  // Wingman patrol: the formation order takes the place of the lead's navigation.
  const std::vector<std::string> patrol{kRanPriorityMan, kWedge, kNextAGMissile, kEnd};
  // A list's commands: the flight manager, those given, then the formation and the end.
  auto pass = [](std::vector<std::string> middle) {
    middle.insert(middle.begin(), kRanPriorityMan);
    middle.insert(middle.end(), {kWedge, kNextAGMissile, kEnd});
    return middle;
  };
  // Reused by the lock rows to show that a successful lock skips the stage and target-destroyed
  // steps entirely.
  const Answer destroyed = yes("Sim_BConditions_TargetDestroyed");
  // Unlike the lead: a threat at 5500 dogfights whatever the target range. Primary and secondary
  // locks reach only 22000. The anti-radar missile at 20000 goes straight on to launch despite
  // bombs on board. Maverick ignores the committed flag. Guns need no air-to-ground weapon left
  // and set the flag. A SAM at 19000 runs the break inline, then chaff, flares and the phrase.
  runCases<library::S_CAS2Behavior>({
      {"patrol", {}, patrol},
      {"the player flies: co-pilot", {yes("Sim_Conditions_IsControlledByPlayer")}, {kEnd}, 0, 0, kCoPilot},
      {"the player leads: wingman commands",
       {yes("Sim_Conditions_IsLeaderControlledByPlayer")},
       pass({ran(kWingCommands)})},
      {"the wingman commands hand over: the pass ends",
       {yes("Sim_Conditions_IsLeaderControlledByPlayer")},
       {kRanPriorityMan, ran(kWingCommands), kEnd},
       0,
       0,
       "Elsewhere",
       kWingCommands},
      {"threat at 5500 whatever the target range: dogfight",
       {threat(5500), range(1000)},
       {kRanPriorityMan, kLockThreat, kDefensive, kEnd},
       0,
       0,
       kDogfight},
      {"threat at 5501: no dogfight", {threat(5501)}, patrol},
      {"primary alive at 22000: locked, the target steps skipped",
       {primaryDistance(22000), stage(5), destroyed},
       pass({kLockPrimary})},
      {"primary alive at 22000.5: not locked", {primaryDistance(22000.5)}, patrol},
      {"primary destroyed, live secondary at 22000: locked, the target steps skipped",
       {primaryDestroyed(1), secondaryDistance(22000), secondaryAlive(1), stage(5), destroyed},
       pass({kLockSecondary})},
      {"live secondary at 27000: not locked",
       {primaryDestroyed(1), secondaryDistance(27000), secondaryAlive(1)},
       patrol},
      {"stage 5, target at 21999: next ground target", {stage(5), range(21999)}, pass({kNextGround})},
      {"stage 5, target at 22000: kept", {stage(5), range(22000)}, patrol},
      {"stage 5, range with an error: next ground target", {stage(5), range(30000, 1)}, pass({kNextGround})},
      {"target destroyed: next, flag cleared", {destroyed}, pass({kNextGround}), 1, 0},
      {"anti-radar missile at 20000: straight to the launch zone",
       {harms(1), gpBombs(1), range(20000), kInZone},
       pass({kHarm, kLevelRelease, kLaunch}),
       0,
       1},
      {"anti-radar missile at 20000.5: nothing", {harms(1), range(20000.5)}, patrol},
      {"Maverick at 18500, even with a weapon committed",
       {mavericks(1), lgbs(1), range(18500)},
       pass({kMaverick, kLevelRelease}),
       1,
       1},
      {"Maverick against a building: the laser-guided bomb",
       {mavericks(1), lgbs(1), range(18500), kBuilding},
       pass({kLgb, kDiveBomb}),
       0,
       1},
      {"general-purpose bombs", {gpBombs(1), range(18500)}, pass({kIronBomb, kDiveBomb}), 0, 1},
      {"nothing committed or left at 12000: guns, flag set", {range(12000)}, pass({kGun, kStrafe}), 0, 1},
      {"a ground weapon left at 12000: no guns", {range(12000), {"Sim_Conditions_GetNumberOfAGWeapons", 1}}, patrol},
      {"a weapon committed at 12000: no guns", {range(12000)}, patrol, 1, 1},
      {"SAM closing at 19000: break inline, then chaff, flares and phrase",
       {missile(19000), yes("Sim_Conditions_IsSAMLaunched")},
       pass({ran(kBrakeSam), kChaff, kFlares, kDefensive})},
      {"SAM closing at 19000, the break hands over: nothing more",
       {missile(19000), yes("Sim_Conditions_IsSAMLaunched")},
       {kRanPriorityMan, ran(kBrakeSam), kEnd},
       0,
       0,
       "Elsewhere",
       kBrakeSam},
      {"SAM closing at 19001: nothing", {missile(19001), yes("Sim_Conditions_IsSAMLaunched")}, patrol},
      {"air-to-air missile closing: no countermeasures step",
       {missile(5000), yes("Sim_Conditions_IsAAMissileLaunched")},
       patrol},
  });
}

// The formation last ordered, re-applied as the host's type on every pass.
TEST(S_CAS2, ReappliesTheOrderedFormation) {
  // The formation value, with the commands expected between the flight manager and the end.
  struct Case {
    float formation;
    std::vector<std::string> commands;  // between the flight manager and the end
  };
  // Formations 0 and 1 give the wedge plus the next missile. Formations 2, 3 and 4 give types 0, 2
  // and 1 with no next missile. 2.5 gives nothing.
  const Case cases[] = {
      {0.0f, {kWedge, kNextAGMissile}},  // never ordered
      {1.0f, {kWedge, kNextAGMissile}},
      {2.0f, {call("Sim_Actions_SetFormationType", "0, 1")}},
      {2.5f, {}},
      {3.0f, {call("Sim_Actions_SetFormationType", "2, 1")}},
      {4.0f, {call("Sim_Actions_SetFormationType", "1, 1")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("formation " + number(c.formation));
    std::vector<std::string> expected{kRanPriorityMan};
    expected.insert(expected.end(), c.commands.begin(), c.commands.end());
    expected.push_back(kEnd);
    Scripted<library::S_CAS2Behavior> wingman(kBaseline, kStandIns);
    // Set before the update, so the wingman's single pass re-applies this formation.
    wingman.unit.setCharacterVariable(library::kCharVarFormation, c.formation);
    EXPECT_EQ(wingman.commands(), expected);
  }
}

}  // namespace
