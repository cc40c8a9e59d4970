// Combat air patrol: the dispatcher by formation position and the lists of
// the lead and the wingmen, one update at a time against scripted host
// answers. The flight manager, wingman commands, co-pilot, dogfight and SAM
// break are stand-ins, so that each list's own calls are what is tested.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/CAPBehavior.h"
#include "library/S_CAP_1Behavior.h"
#include "library/S_CAP_2Behavior.h"
#include "library/S_CAP_3Behavior.h"
#include "stand_in_fixture.h"

namespace {

using namespace librarytest;

// The lead's launch step fires at a height of exactly 50 but not at 49, while both wingman lists
// need 51 and do not fire at 50.
Answer height(double v) { return {"Sim_Conditions_GetAGL", v}; }

// Each expected command is built once with call(), so a case compares whole command lists string
// by string. Where arguments are given, they are part of the match, for example "1, 0, 40" for the
// radar missile step.
const std::string kLockThreat = call("Sim_Actions_LockOnAirThreat");
const std::string kLockPrimary = call("Sim_Actions_LockOnPrimaryTarget");
const std::string kNextAir = call("Sim_BActions_NextAirTarget");
const std::string kFlares = call("Sim_BActions_DropFlares");
const std::string kChaff = call("Sim_BActions_DropChaff");
const std::string kTurn90 = call("Sim_BActions__90Deg");
const std::string kDefensive = call("Sim_Actions_PlayFrase", "\"ENGAGING_DEFENSIVE\", 0");
const std::string kOffensive = call("Sim_Actions_PlayFrase", "\"ENGAGING_OFFENSIVE\", 0");
const std::string kSpotted = call("Sim_Actions_PlayFrase", "\"@\", 0");
const std::string kRadar = call("Sim_BActions_RadarMissile", "1, 0, 40");
const std::string kLaunch = call("Sim_BActions_LaunchWeapon");
const std::string kHimelman = call("Sim_BActions_Himelman");
const std::string kShandel = call("Sim_BActions_Shandel");
const std::string kHorizontal = call("Sim_BActions_Horizontal");
const std::string kSplitS = call("Sim_BActions_Split_s");
const std::string kSort = call("Sim_Actions_SortAirTargets");
const std::string kNavigate = call("Sim_BActions_Navigate");
const std::string kNextMissile = call("Sim_BActions_NextAAMissile", "0, 0, 15");
// Expected on a wingman pass when the formation variable is 0, -1 or 1. Formations 2, 3 and 4 send
// other formation types instead, and the next-missile command then disappears from the pass.
const std::string kWedge = call("Sim_Actions_SetFormationType", "3, 1");

// No threat, primary destroyed and far, a live air target at 20000 and 3000
// high, own height 100, no missile closing, stage 3.
const std::vector<Answer> kBaseline{threat(20000),  primaryDistance(30000), primaryDestroyed(1),
                                    range(20000),   airTarget(1),           height(100),
                                    altitude(3000), missile(30000),         stage(3)};

// One row of a list table. The answers are appended to kBaseline, and the cases rely on a later
// answer for the same query replacing the baseline one. For example, threat(9000) overrides
// threat(20000) and starts the dogfight.
struct ListCase {
  const char* name;
  std::vector<Answer> answers;  // on top of kBaseline
  // The full expected command list for a single update, always ending with kEnd.
  std::vector<std::string> commands;
  // The behavior expected to hold control after the update. An empty string means control stays
  // with the list itself.
  std::string delegate = "";
  const char* handsOver = nullptr;  // this stand-in, run inline, hands over to "Elsewhere"
};

// Runs one update of list B on a fresh aircraft and compares its commands and delegate. The
// expected commands and delegate are passed separately so that one row can also be checked against
// S_CAP_3's own commands.
template <class B>
void check(const ListCase& c, const std::vector<std::string>& commands, const std::string& delegate) {
  Scripted<B> aircraft(kBaseline + c.answers, kStandIns);
  // Makes the named behavior, when run inline, pass control to "Elsewhere". The case then proves
  // the list stops right after that behavior and that "Elsewhere" becomes the delegate.
  if (c.handsOver != nullptr) aircraft.unit.standIn(c.handsOver)->handOverTo = aircraft.unit.standIn("Elsewhere");
  EXPECT_EQ(aircraft.commands(), commands);
  EXPECT_EQ(aircraft.delegate(), delegate);
}

// ---------------------------------------------------------------- dispatcher

TEST(CAP, HandsOverByFormationPosition) {
  // One formation position, the number of position queries it costs, and the list it should
  // choose.
  struct Case {
    int position;
    int queries;  // the position is asked anew in each step
    std::string list;
  };
  // Position n in 1..4 costs n queries, since each position is checked in turn with a fresh query.
  // Position 4 flies the same list as 2. Values outside 1..4, here 0, 5 and -1, cost all four
  // queries and choose no list.
  const Case cases[] = {{1, 1, "S_CAP_1Behavior"},
                        {2, 2, "S_CAP_2Behavior"},
                        {3, 3, "S_CAP_3Behavior"},
                        {4, 4, "S_CAP_2Behavior"},
                        {0, 4, ""},
                        {5, 4, ""},
                        {-1, 4, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE("position " + std::to_string(c.position));
    // Only the position is scripted, and the expected calls are just the queries plus kEnd. So the
    // dispatcher asks nothing else while choosing.
    Scripted<library::CAPBehavior> cap({{"Sim_Conditions_GetMyFormationPosition", double(c.position)}}, kStandIns);
    std::vector<std::string> expected(c.queries,
                                      "Sim_Conditions_GetMyFormationPosition(7) = " + std::to_string(c.position));
    expected.push_back(kEnd);
    // update() is compared here rather than commands(), because the position queries themselves
    // are what is counted.
    EXPECT_EQ(cap.update(), expected);
    EXPECT_EQ(cap.delegate(), c.list);
  }
}

// The chosen list runs on the next update and gives control back to the
// dispatcher at its end, which dispatches again, position re-read, on the
// update after.
TEST(CAP, ListRunsEverySecondUpdateAndThePositionIsReadInBetween) {
  // Position 4 is answered first. The second, longer position answer must be the one read by
  // update 2, since the test expects the lead's list to be chosen then.
  Scripted<library::CAPBehavior> cap(
      kBaseline + std::vector<Answer>{{"Sim_Conditions_GetMyFormationPosition", 4},
                                      {"Sim_Conditions_GetMyFormationPosition", 1, 0, 2, 2}},
      kStandIns);
  // Update 0 only dispatches: no list commands are checked, only that S_CAP_2 now holds control.
  cap.update(0);
  EXPECT_EQ(cap.delegate(), "S_CAP_2Behavior");

  // Update 1 runs the wingman list once. It ends with an empty delegate, so control is back with
  // the dispatcher.
  EXPECT_EQ(cap.commands(1), (std::vector<std::string>{kRanPriorityMan, kWedge, kNextMissile, kEnd}));
  EXPECT_EQ(cap.delegate(), "");
  // Once it has handed back, the list no longer has a parent.
  EXPECT_EQ(cap.unit.findBehavior("S_CAP_2Behavior")->getParent(), nullptr);

  // Update 2 dispatches again with a fresh position read, now 1, so the lead's list runs on update
  // 3 with the lead's patrol commands.
  cap.update(2);
  EXPECT_EQ(cap.delegate(), "S_CAP_1Behavior");
  EXPECT_EQ(cap.commands(3), (std::vector<std::string>{kRanPriorityMan, kShandel, kNavigate, kNextMissile, kEnd}));
  EXPECT_EQ(cap.delegate(), "");
}

// ---------------------------------------------------------------- lead

TEST(S_CAP_1, Steps) {
  // The lead's commands when nothing in kBaseline triggers a step: the flight manager, Shandel,
  // navigation and the next missile.
  const std::vector<std::string> patrol{kRanPriorityMan, kShandel, kNavigate, kNextMissile, kEnd};
  // Boundaries per step: a threat at 9000 dogfights but 9001 does not. The primary lock needs
  // distance under 27000, the primary alive and target range over 10000. Range beyond 37000 picks
  // the next target and drops Shandel. An error reported on a query cancels the step that depends
  // on it, as in the 9000-with-error cases.
  const ListCase cases[] = {
      {"patrol", {}, patrol},
      {"the player flies: co-pilot", {yes("Sim_Conditions_IsControlledByPlayer")}, {kEnd}, kCoPilot},
      {"the flight manager hands over: the pass ends", {}, {kRanPriorityMan, kEnd}, "Elsewhere", kPriorityMan},
      {"threat at 9000: lock, dogfight, flares, phrase",
       {threat(9000)},
       {kRanPriorityMan, kLockThreat, kFlares, kDefensive, kEnd},
       kDogfight},
      {"threat at 9000 with an error: patrol", {threat(9000, 1)}, patrol},
      {"threat at 9001: patrol", {threat(9001)}, patrol},
      {"primary alive at 26999, target at 10000.5: back to the primary",
       {primaryDistance(26999), primaryDestroyed(0), range(10000.5)},
       {kRanPriorityMan, kLockPrimary, kShandel, kNavigate, kNextMissile, kEnd}},
      {"primary alive at 26999, target at 10000: kept",
       {primaryDistance(26999), primaryDestroyed(0), range(10000)},
       patrol},
      {"primary alive at 27000: not locked", {primaryDistance(27000), primaryDestroyed(0), range(10000.5)}, patrol},
      {"target destroyed: next",
       {yes("Sim_BConditions_TargetDestroyed")},
       {kRanPriorityMan, kNextAir, kShandel, kNavigate, kNextMissile, kEnd}},
      {"not an air target: next",
       {airTarget(0)},
       {kRanPriorityMan, kNextAir, kShandel, kNavigate, kNextMissile, kEnd}},
      {"target at 37000.5: next, no Shandel",
       {range(37000.5)},
       {kRanPriorityMan, kNextAir, kNavigate, kNextMissile, kEnd}},
      {"target at 37000.5 with an error: no next target",
       {range(37000.5, 1)},
       {kRanPriorityMan, kNavigate, kNextMissile, kEnd}},
      {"live air target at exactly 9000: dogfight", {range(9000)}, {kRanPriorityMan, kOffensive, kEnd}, kDogfight},
      {"live air target at 9000.5: on to the missile steps", {range(9000.5)}, patrol},
      {"target at 9000 with an error: no dogfight, no Shandel",
       {range(9000, 1)},
       {kRanPriorityMan, kNavigate, kNextMissile, kEnd}},
      {"a radar missile on board",
       {{"Sim_Conditions_GetNumberOfRadarMissiles", 1}},
       {kRanPriorityMan, kRadar, kShandel, kNavigate, kNextMissile, kEnd}},
      {"height exactly 50 in the zone: launch",
       {height(50), yes("Sim_BConditions_TargetInCurrentMissileDLZ")},
       {kRanPriorityMan, kLaunch, kShandel, kNavigate, kNextMissile, kEnd}},
      {"height 49 in the zone: no launch", {height(49), yes("Sim_BConditions_TargetInCurrentMissileDLZ")}, patrol},
      {"under a target 4500 high at 30000: Himelman and Shandel",
       {yes("Sim_BConditions_LowerThanTarget"), altitude(4500), range(30000)},
       {kRanPriorityMan, kHimelman, kShandel, kNavigate, kNextMissile, kEnd}},
      {"under a target 4000 high: no Himelman", {yes("Sim_BConditions_LowerThanTarget"), altitude(4000)}, patrol},
      {"SAM closing at 18000: break",
       {missile(18000), yes("Sim_Conditions_IsSAMLaunched")},
       {kRanPriorityMan, kShandel, kDefensive, kEnd},
       kBrakeSam},
      {"SAM closing at 18001: nothing", {missile(18001), yes("Sim_Conditions_IsSAMLaunched")}, patrol},
      {"missile closing at 18000: chaff, turn, flares",
       {missile(18000), yes("Sim_Conditions_IsAAMissileLaunched")},
       {kRanPriorityMan, kShandel, kChaff, kTurn90, kFlares, kNavigate, kNextMissile, kEnd}},
      {"holding: hold, and navigation still",
       {stage(8)},
       {kRanPriorityMan, kShandel, call("Sim_BActions_HoldPosition"), kNavigate, kNextMissile, kEnd}},
  };
  // Every case gets a fresh aircraft, so no answer or character variable leaks from one row to the
  // next.
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    check<library::S_CAP_1Behavior>(c, c.commands, c.delegate);
  }
}

// Step 4 with every condition holding: each query once, each error right
// after the comparison that holds.
TEST(S_CAP_1, PrimaryLockAsksInTheListsOrder) {
  // Every primary-lock condition holds: primary at 26999 and alive, with the current target at
  // 10000.5.
  Scripted<library::S_CAP_1Behavior> lead(
      kBaseline + std::vector<Answer>{primaryDistance(26999), primaryDestroyed(0), range(10000.5)}, kStandIns);
  const std::vector<std::string> calls = lead.update();
  // Takes the twelve calls at indices 2 through 13, from the first threat query after the flight
  // manager through step 5's range query.
  const std::vector<std::string> step3to5(calls.begin() + 2, calls.begin() + 14);
  // The flight manager's record sits at index 1, just before the slice.
  EXPECT_EQ(calls[1], kRanPriorityMan);
  // Trace: threat 20000 is not close, so no error is asked. Distance 26999 holds, then the error
  // is asked. The threat is asked again and holds, then the error is asked. The primary is alive
  // and range 10000.5 holds, then the error is asked before the lock. Step 5 then begins with
  // TargetDestroyed.
  EXPECT_EQ(step3to5, (std::vector<std::string>{
                          "Sim_Conditions_GetDistanceToClosestAirThreat(7) = 20000",
                          "Sim_BConditions_DistanceToPrimaryTarget(7) = 26999",
                          "Sim_Conditions_GetLastBehaviorApiError() = 0",
                          "Sim_Conditions_GetDistanceToClosestAirThreat(7) = 20000",
                          "Sim_Conditions_GetLastBehaviorApiError() = 0",
                          "Sim_BConditions_PrimaryTargetDestroyed(7) = 0",
                          "Sim_BConditions_TargetRange(7) = 10000.5",
                          "Sim_Conditions_GetLastBehaviorApiError() = 0",
                          kLockPrimary,
                          "Sim_BConditions_TargetDestroyed(7) = 0",
                          "Sim_BConditions_TargetIsAnAirTarget(7) = 1",
                          "Sim_BConditions_TargetRange(7) = 10000.5",
                      }));
}

// ---------------------------------------------------------------- wingmen

// The two wingman lists side by side: positions 2 and 4 fly S_CAP_2, position 3 S_CAP_3.
TEST(S_CAP_2And3, Steps) {
  // One row for both wingman lists: S_CAP_2's full case plus the commands S_CAP_3 should give for
  // the same answers.
  struct Case {
    ListCase two;
    std::vector<std::string> three;  // S_CAP_3's commands; the same delegate
  };
  // Wingman patrol: the formation order replaces the lead's Shandel and navigation.
  const std::vector<std::string> patrol{kRanPriorityMan, kWedge, kNextMissile, kEnd};
  // A near, live primary, added to the target-range rows so that the primary-lock step can come
  // into play.
  const Answer primaryNearAndAlive[] = {primaryDistance(20000), primaryDestroyed(0)};
  // Where the lists differ: position 2 says "@" and flies a split-S where 3 flies Shandel.
  // Position 2 sorts only with a member on its target, while 3 sorts whenever the leader is locked
  // and the target is beyond 9000. Position 2 adds the 90-degree turn against a missile. Both
  // launch at height 51 but not 50, and both take the next target beyond 27000.
  const Case cases[] = {
      {{"patrol", {}, patrol}, patrol},
      {{"the player flies: co-pilot", {yes("Sim_Conditions_IsControlledByPlayer")}, {kEnd}, kCoPilot},
       {kEnd}},
      {{"the player leads: wingman commands",
        {yes("Sim_Conditions_IsLeaderControlledByPlayer")},
        {kRanPriorityMan, ran(kWingCommands), kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, ran(kWingCommands), kWedge, kNextMissile, kEnd}},
      {{"the wingman commands hand over: the pass ends",
        {yes("Sim_Conditions_IsLeaderControlledByPlayer")},
        {kRanPriorityMan, ran(kWingCommands), kEnd},
        "Elsewhere",
        kWingCommands},
       {kRanPriorityMan, ran(kWingCommands), kEnd}},
      {{"threat at 9000", {threat(9000)}, {kRanPriorityMan, kLockThreat, kFlares, kDefensive, kEnd}, kDogfight},
       {kRanPriorityMan, kLockThreat, kFlares, kDefensive, kEnd}},
      {{"live air target at 8000: position 2 says \"@\" and locks no primary; both dogfight",
        {primaryNearAndAlive[0], primaryNearAndAlive[1], range(8000)},
        {kRanPriorityMan, kSpotted, kOffensive, kEnd},
        kDogfight},
       {kRanPriorityMan, kOffensive, kEnd}},
      {{"ground target at 8000: position 2 \"@\" and split-S, position 3 Shandel",
        {primaryNearAndAlive[0], primaryNearAndAlive[1], range(8000), airTarget(0)},
        {kRanPriorityMan, kSpotted, kNextAir, kSplitS, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kNextAir, kShandel, kWedge, kNextMissile, kEnd}},
      {{"target at 10000: \"@\" on 2, no lock on either",
        {primaryNearAndAlive[0], primaryNearAndAlive[1], range(10000), airTarget(0)},
        {kRanPriorityMan, kSpotted, kNextAir, kSplitS, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kNextAir, kShandel, kWedge, kNextMissile, kEnd}},
      {{"target at 10000.5, primary near: both lock the primary",
        {primaryNearAndAlive[0], primaryNearAndAlive[1], range(10000.5)},
        {kRanPriorityMan, kLockPrimary, kSplitS, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kLockPrimary, kShandel, kWedge, kNextMissile, kEnd}},
      {{"member on the target, leader locked, not the primary: both sort",
        {yes("Sim_Conditions_IsAnyMemberOnMyTarget"), yes("Sim_Conditions_IsLeaderLockedOnAirTarget")},
        {kRanPriorityMan, kSort, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kSort, kWedge, kNextMissile, kEnd}},
      {{"leader locked, no member on the target: only position 3 sorts",
        {yes("Sim_Conditions_IsLeaderLockedOnAirTarget")},
        patrol},
       {kRanPriorityMan, kSort, kWedge, kNextMissile, kEnd}},
      {{"member query with an error: only position 3 sorts",
        {{"Sim_Conditions_IsAnyMemberOnMyTarget", 1, 1}, yes("Sim_Conditions_IsLeaderLockedOnAirTarget")},
        patrol},
       {kRanPriorityMan, kSort, kWedge, kNextMissile, kEnd}},
      {{"on the primary target: neither sorts",
        {yes("Sim_Conditions_IsAnyMemberOnMyTarget"), yes("Sim_Conditions_IsLeaderLockedOnAirTarget"),
         yes("Sim_BConditions_PrimaryTarget")},
        patrol},
       patrol},
      {{"leader locked, target at 9000: position 3 sorts only beyond 9000",
        {yes("Sim_Conditions_IsLeaderLockedOnAirTarget"), range(9000), airTarget(0)},
        {kRanPriorityMan, kSpotted, kNextAir, kSplitS, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kNextAir, kShandel, kWedge, kNextMissile, kEnd}},
      {{"target at 27000.5: next", {range(27000.5)}, {kRanPriorityMan, kNextAir, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kNextAir, kWedge, kNextMissile, kEnd}},
      {{"target at 27000: kept", {range(27000)}, patrol}, patrol},
      {{"height exactly 50 in the zone: no launch",
        {height(50), yes("Sim_BConditions_TargetInCurrentMissileDLZ")},
        patrol},
       patrol},
      {{"height 51 in the zone: launch",
        {height(51), yes("Sim_BConditions_TargetInCurrentMissileDLZ")},
        {kRanPriorityMan, kLaunch, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kLaunch, kWedge, kNextMissile, kEnd}},
      {{"a radar missile on board",
        {{"Sim_Conditions_GetNumberOfRadarMissiles", 1}},
        {kRanPriorityMan, kRadar, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kRadar, kWedge, kNextMissile, kEnd}},
      {{"under a target 4500 high at 18500",
        {yes("Sim_BConditions_LowerThanTarget"), altitude(4500), range(18500)},
        {kRanPriorityMan, kHorizontal, kSplitS, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kHorizontal, kShandel, kWedge, kNextMissile, kEnd}},
      {{"under a target 4500 high at 18500.5: no manoeuvre",
        {yes("Sim_BConditions_LowerThanTarget"), altitude(4500), range(18500.5)},
        patrol},
       patrol},
      {{"SAM closing at 18000: break",
        {missile(18000), yes("Sim_Conditions_IsSAMLaunched")},
        {kRanPriorityMan, kDefensive, kEnd},
        kBrakeSam},
       {kRanPriorityMan, kDefensive, kEnd}},
      {{"missile closing at 18000: position 2 adds the turn",
        {missile(18000), yes("Sim_Conditions_IsAAMissileLaunched")},
        {kRanPriorityMan, kChaff, kFlares, kTurn90, kWedge, kNextMissile, kEnd}},
       {kRanPriorityMan, kChaff, kFlares, kWedge, kNextMissile, kEnd}},
      {{"missile closing at 18001: nothing", {missile(18001), yes("Sim_Conditions_IsAAMissileLaunched")}, patrol},
       patrol},
  };
  // Each row runs once per list, with nested traces naming the row and the list on failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.two.name);
    {
      SCOPED_TRACE("S_CAP_2Behavior");
      check<library::S_CAP_2Behavior>(c.two, c.two.commands, c.two.delegate);
    }
    {
      SCOPED_TRACE("S_CAP_3Behavior");
      // S_CAP_3 reuses the row's answers, hand-over wiring and delegate, but is compared against
      // its own commands.
      check<library::S_CAP_3Behavior>(c.two, c.three, c.two.delegate);
    }
  }
}

// The formation last ordered, re-applied as the host's type on every pass.
TEST(S_CAP_2And3, ReapplyTheOrderedFormation) {
  struct Case {
    float formation;
    std::vector<std::string> commands;  // between the flight manager and the end
  };
  // Formations 0, -1 and 1 give the wedge plus the next missile. Formations 2, 3 and 4 give types
  // 0, 2 and 1 with no next missile. The fractional values 1.5 and 2.5, and 5, give nothing
  // between the flight manager and the end.
  const Case cases[] = {
      {0.0f, {kWedge, kNextMissile}},  // never ordered
      {-1.0f, {kWedge, kNextMissile}},
      {1.0f, {kWedge, kNextMissile}},
      {1.5f, {}},
      {2.0f, {call("Sim_Actions_SetFormationType", "0, 1")}},
      {2.5f, {}},
      {3.0f, {call("Sim_Actions_SetFormationType", "2, 1")}},
      {4.0f, {call("Sim_Actions_SetFormationType", "1, 1")}},
      {5.0f, {}},
  };
  for (const Case& c : cases) {
    // number() formats the float for the trace, so a failing row names its formation value.
    SCOPED_TRACE("formation " + number(c.formation));
    std::vector<std::string> expected{kRanPriorityMan};
    expected.insert(expected.end(), c.commands.begin(), c.commands.end());
    expected.push_back(kEnd);
    Scripted<library::S_CAP_2Behavior> two(kBaseline, kStandIns);
    // Set before the first update, so the pass reads the ordered formation rather than the unset
    // value.
    two.unit.setCharacterVariable(library::kCharVarFormation, c.formation);
    EXPECT_EQ(two.commands(), expected);
    Scripted<library::S_CAP_3Behavior> three(kBaseline, kStandIns);
    three.unit.setCharacterVariable(library::kCharVarFormation, c.formation);
    EXPECT_EQ(three.commands(), expected);
  }
}

}  // namespace
