// The tank, the ten-mile SAM site and the helicopter, one update at a time
// against scripted host answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/ChopperBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/TankBehavior.h"
#include "stand_in_fixture.h"

namespace {

using namespace librarytest;
using library::LibraryBehavior;
using runtime::GenericCharacter;

// Reads the engaged character variable of the scripted unit as a float, so the update tests can
// compare it against 0, 1 or a foreign value such as 0.5 or 2.
template <class B>
float engagedFlag(const Scripted<B>& unit) {
  return unit.unit.getCharacterVariable(library::kCharVarEngaged);
}

// Runs T inline, as another list would, and ends its own pass.
template <class T>
class InlineRunner final : public LibraryBehavior {
 public:
  // The name passed here is only the label of this wrapper; the wrapped behaviour T is created in
  // reset.
  explicit InlineRunner(GenericCharacter* owner) : LibraryBehavior(owner, "InlineRunner") {}
  // step relies on reset having filled inner; until then inner is null.
  void reset() override { findOrCreate<T>(inner); }

 protected:
  // Step 1 runs T's whole list inline and asks to continue with kStateEnded, so this runner ends
  // the pass once T returns; the RunInline tests count that single end of cycle.
  std::int32_t step(std::int32_t n) override {
    return n == 1 ? runInline(inner, runtime::kStateEnded) : runtime::kStateEnded;
  }

 private:
  Behavior* inner = nullptr;
};

// ---------------------------------------------------------------- tank

struct EngagedCase {
  // Used as the SCOPED_TRACE label, so a failing expectation shows which case broke.
  const char* name;
  // Written to the engaged variable before the update; 0 means idle, 1 engaged, anything else
  // matches neither state.
  float flagBefore;
  // Scripted host replies for this single update.
  std::vector<Answer> answers;
  // The full host call sequence expected from one update, queries included, closed by kEnd.
  std::vector<std::string> calls;
  // Expected engaged value after the update.
  float flagAfter;
};

// From the cases: an idle tank starts only below 3000 (2999.9 starts, 3000 does not), an engaged
// one stops only at 4000 or more (3500 stays). The destroyed test is skipped in the update that
// starts combat, and a range read with an error changes neither state.
TEST(Tank, OneUpdateByFlagRangeAndTarget) {
  const EngagedCase cases[] = {
      {"idle, just inside 3000: start, no destroyed test",
       0.0f,
       {range(2999.9)},
       {"Sim_BActions_NextGroundTarget(7)", "Sim_BConditions_TargetRange(7) = 2999.9",
        "Sim_Conditions_GetLastBehaviorApiError() = 0", "Sim_BActions_StartCombat(7)", kEnd},
       1.0f},
      {"idle, exactly 3000: no start, destroyed test runs",
       0.0f,
       {range(3000)},
       {"Sim_BActions_NextGroundTarget(7)", "Sim_BConditions_TargetRange(7) = 3000",
        "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       0.0f},
      {"engaged, 3500 inside the band: no new target, no stop",
       1.0f,
       {range(3500)},
       {"Sim_BConditions_TargetRange(7) = 3500", "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       1.0f},
      {"engaged, exactly 4000: stop, then the destroyed test",
       1.0f,
       {range(4000)},
       {"Sim_BConditions_TargetRange(7) = 4000", "Sim_Conditions_GetLastBehaviorApiError() = 0",
        "Sim_BActions_StopCombat(7)", "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       0.0f},
      {"idle, target destroyed: stop is still issued",
       0.0f,
       {range(6000), targetDestroyed(1)},
       {"Sim_BActions_NextGroundTarget(7)", "Sim_BConditions_TargetRange(7) = 6000",
        "Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEnd},
       0.0f},
      {"engaged, target destroyed inside the band",
       1.0f,
       {range(3500), targetDestroyed(1)},
       {"Sim_BConditions_TargetRange(7) = 3500", "Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)",
        kEnd},
       0.0f},
      {"idle, range with an error: no start",
       0.0f,
       {range(100, 3)},
       {"Sim_BActions_NextGroundTarget(7)", "Sim_BConditions_TargetRange(7) = 100",
        "Sim_Conditions_GetLastBehaviorApiError() = 3", "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       0.0f},
      {"engaged, range with an error: no stop",
       1.0f,
       {range(9000, 3)},
       {"Sim_BConditions_TargetRange(7) = 9000", "Sim_Conditions_GetLastBehaviorApiError() = 3",
        "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       1.0f},
      {"flag of another user: neither state, only the destroyed test",
       0.5f,
       {range(100), targetDestroyed(1)},
       {"Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEnd},
       0.0f},
  };
  // Each case builds a fresh Scripted tank, so answers and the flag never leak from one case into
  // the next.
  for (const EngagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<library::TankBehavior> tank(c.answers);
    tank.unit.setCharacterVariable(library::kCharVarEngaged, c.flagBefore);
    EXPECT_EQ(tank.update(), c.calls);
    EXPECT_EQ(engagedFlag(tank), c.flagAfter);
  }
}

// One target closing in and moving off again, an update a second: combat
// starts under 3000 and stops only at 4000, whatever the path.
TEST(Tank, HysteresisOverSuccessiveUpdates) {
  // Traced against the thresholds: 5000, 3500 and 3000 stay idle; 2999.9 starts; 3500 and 3999.9
  // hold; 4000 stops; 3999.9 and 3000 stay idle; 2999 starts again.
  const double ranges[] = {5000, 3500, 3000, 2999.9, 3500, 3999.9, 4000, 3999.9, 3000, 2999};
  const bool engagedAfter[] = {false, false, false, true, true, true, false, false, false, true};
  std::vector<Answer> answers;
  // Each answer carries t twice, and the expectations require it to reply at update t only, so
  // update t sees ranges[t].
  for (int t = 0; t < 10; ++t) answers.push_back({"Sim_BConditions_TargetRange", ranges[t], 0, double(t), double(t)});
  Scripted<library::TankBehavior> tank(answers);
  bool engaged = false;
  for (int t = 0; t < 10; ++t) {
    SCOPED_TRACE("range " + number(ranges[t]));
    // commands(t) yields only the actions of update t, so the expected list is built from actions
    // alone.
    const std::vector<std::string> commands = tank.commands(t);
    std::vector<std::string> expected;
    // An idle tank picks a ground target in every update, before deciding whether to start.
    if (!engaged) expected.push_back("Sim_BActions_NextGroundTarget(7)");
    if (!engaged && engagedAfter[t]) expected.push_back("Sim_BActions_StartCombat(7)");
    if (engaged && !engagedAfter[t]) expected.push_back("Sim_BActions_StopCombat(7)");
    expected.push_back(kEnd);
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(engagedFlag(tank), engagedAfter[t] ? 1.0f : 0.0f);
    // Carries this update's state into the next expectation, which is what makes the hysteresis
    // visible.
    engaged = engagedAfter[t];
  }
}

// With 2999.9 the inner tank starts combat, yet the runner's single end of cycle must still be the
// last call.
TEST(Tank, RunInlineLeavesTheEndOfCycleToItsRunner) {
  Scripted<InlineRunner<library::TankBehavior>> runner({range(2999.9)});
  const std::vector<std::string> calls = runner.update();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Sim_BActions_StartCombat(7)"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kEnd), 1);
  EXPECT_EQ(calls.back(), kEnd);
}

// ---------------------------------------------------------------- helicopter

Answer controlledAircraft(double value) { return {"Sim_Conditions_IsTargetType", value}; }
// The exact query the helicopter issues; the cases append " = 0" or " = 1" to match the logged
// answer.
constexpr const char* kIsControlled = "Sim_Conditions_IsTargetType(7, \"ControlledAircraft\")";

// From the cases: an idle helicopter asks the target type, and for a controlled aircraft asks
// again and skips both target selection and range; otherwise it picks an air target, asks the type
// again, and starts at 4000 or less (4000.5 does not). Engaged, it never asks the type and stops
// at 5000 or more (4999 holds).
TEST(Chopper, OneUpdateByFlagRangeAndTargetType) {
  const std::string notControlled = std::string(kIsControlled) + " = 0";
  const std::string controlled = std::string(kIsControlled) + " = 1";
  const EngagedCase cases[] = {
      {"idle, a controlled aircraft at 1000: left alone, only the destroyed test",
       0.0f,
       {controlledAircraft(1), range(1000)},
       {controlled, controlled, "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       0.0f},
      {"idle, a controlled aircraft destroyed: stop and clear",
       0.0f,
       {controlledAircraft(1), range(1000), targetDestroyed(1)},
       {controlled, controlled, "Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEnd},
       0.0f},
      {"idle, another air target at exactly 4000: start",
       0.0f,
       {range(4000)},
       {notControlled, "Sim_BActions_NextAirTarget(7)", notControlled, "Sim_BConditions_TargetRange(7) = 4000",
        "Sim_Conditions_GetLastBehaviorApiError() = 0", "Sim_BActions_StartCombat(7)", kEnd},
       1.0f},
      {"idle, 4000.5: no start",
       0.0f,
       {range(4000.5)},
       {notControlled, "Sim_BActions_NextAirTarget(7)", notControlled, "Sim_BConditions_TargetRange(7) = 4000.5",
        "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       0.0f},
      {"engaged, 4999: nothing changes and the type is not asked",
       1.0f,
       {controlledAircraft(1), range(4999)},
       {"Sim_BConditions_TargetRange(7) = 4999", "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       1.0f},
      {"engaged, exactly 5000: stop, then the destroyed test",
       1.0f,
       {range(5000)},
       {"Sim_BConditions_TargetRange(7) = 5000", "Sim_Conditions_GetLastBehaviorApiError() = 0",
        "Sim_BActions_StopCombat(7)", "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       0.0f},
      {"idle, target destroyed: stop is still issued",
       0.0f,
       {range(8000), targetDestroyed(1)},
       {notControlled, "Sim_BActions_NextAirTarget(7)", notControlled, "Sim_BConditions_TargetRange(7) = 8000",
        "Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEnd},
       0.0f},
      {"idle, range with an error: no start",
       0.0f,
       {range(1000, 2)},
       {notControlled, "Sim_BActions_NextAirTarget(7)", notControlled, "Sim_BConditions_TargetRange(7) = 1000",
        "Sim_Conditions_GetLastBehaviorApiError() = 2", "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       0.0f},
      {"engaged, range with an error: no stop",
       1.0f,
       {range(9000, 2)},
       {"Sim_BConditions_TargetRange(7) = 9000", "Sim_Conditions_GetLastBehaviorApiError() = 2",
        "Sim_BConditions_TargetDestroyed(7) = 0", kEnd},
       1.0f},
      {"flag of another user: neither state, only the destroyed test",
       2.0f,
       {range(100), targetDestroyed(1)},
       {"Sim_BConditions_TargetDestroyed(7) = 1", "Sim_BActions_StopCombat(7)", kEnd},
       0.0f},
  };
  // As with the tank, a fresh unit per case with the flag set before the single update.
  for (const EngagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<library::ChopperBehavior> chopper(c.answers);
    chopper.unit.setCharacterVariable(library::kCharVarEngaged, c.flagBefore);
    EXPECT_EQ(chopper.update(), c.calls);
    EXPECT_EQ(engagedFlag(chopper), c.flagAfter);
  }
}

// An update a second; from t = 6 on the current target is a controlled
// aircraft: while engaged that changes nothing, once idle it is left alone.
TEST(Chopper, HysteresisOverSuccessiveUpdates) {
  // Traced: 6000 and 4000.5 stay idle; 4000 starts; 4999 and 4999.5 hold; 5000 stops; 4500 stays
  // idle; 3999 starts; 4999 holds (controlled, but engaged); 5000 stops; 100 stays idle because
  // the target is controlled.
  const double ranges[] = {6000, 4000.5, 4000, 4999, 4999.5, 5000, 4500, 3999, 4999, 5000, 100};
  const bool engagedAfter[] = {false, false, true, true, true, false, false, true, true, false, false};
  // The type answer of 1 is placed at 8 and 100, matching controlled = t >= 8 below, so every
  // earlier update sees a target that is not controlled.
  std::vector<Answer> answers{{"Sim_Conditions_IsTargetType", 1, 0, 8, 100}};
  for (int t = 0; t < 11; ++t) answers.push_back({"Sim_BConditions_TargetRange", ranges[t], 0, double(t), double(t)});
  Scripted<library::ChopperBehavior> chopper(answers);
  bool engaged = false;
  for (int t = 0; t < 11; ++t) {
    SCOPED_TRACE("t " + std::to_string(t) + ", range " + number(ranges[t]));
    const bool controlled = t >= 8;
    const std::vector<std::string> commands = chopper.commands(t);
    std::vector<std::string> expected;
    // Target selection is skipped both while engaged and while the idle helicopter holds a
    // controlled aircraft.
    if (!engaged && !controlled) expected.push_back("Sim_BActions_NextAirTarget(7)");
    if (!engaged && engagedAfter[t]) expected.push_back("Sim_BActions_StartCombat(7)");
    if (engaged && !engagedAfter[t]) expected.push_back("Sim_BActions_StopCombat(7)");
    expected.push_back(kEnd);
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(engagedFlag(chopper), engagedAfter[t] ? 1.0f : 0.0f);
    engaged = engagedAfter[t];
  }
}

// At exactly 4000 the inner helicopter starts combat; the end of cycle still comes once, from the
// runner.
TEST(Chopper, RunInlineLeavesTheEndOfCycleToItsRunner) {
  Scripted<InlineRunner<library::ChopperBehavior>> runner({range(4000)});
  const std::vector<std::string> calls = runner.update();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Sim_BActions_StartCombat(7)"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kEnd), 1);
  EXPECT_EQ(calls.back(), kEnd);
}

// ---------------------------------------------------------------- ten-mile site

constexpr const char* kCommands = "SUB_SAM_AAA_CommandsBehavior";
// The logged line expected when the commands behaviour gets a pass.
const std::string kCommandsRan = ran(kCommands);

struct SiteCase {
  const char* name;
  // Each case's answers are prefixed with airTarget(1) in the test below.
  std::vector<Answer> answers;  // on top of a current air target
  // Actions only, as returned by commands(), closed by kEnd.
  std::vector<std::string> commands;
};

// From the cases: at 120 the site picks a new target and does not start, at 121 it is high enough;
// a high target starts at 17000 or nearer, 17000.5 does nothing, and at 18000 or beyond it is
// replaced without a start. A target at 120 or below at 20000 or more also stops combat and picks
// again; a ground target is always replaced, and an error on a reading cancels the decision based
// on it.
TEST(Sam10Miles, TargetSelectionAndCombatByAltitudeAndRange) {
  const std::string next = call("Sim_BActions_NextAirTarget");
  const std::string start = call("Sim_BActions_StartCombat");
  const std::string stop = call("Sim_BActions_StopCombat");
  const SiteCase cases[] = {
      {"altitude 120: a new target; not high enough to start", {altitude(120), range(10000)}, {next, kEnd}},
      {"altitude 121, range exactly 17000: start", {altitude(121), range(17000)}, {start, kEnd}},
      {"altitude 121, range 17000.5: nothing", {altitude(121), range(17000.5)}, {kEnd}},
      {"altitude 121, range 18000: a new target first, no start", {altitude(121), range(18000)}, {next, kEnd}},
      {"a high target beyond 20000: a new target, combat left as it is",
       {altitude(5000), range(25000)},
       {next, kEnd}},
      {"altitude 100, range 20000: a new target, then stop and another",
       {altitude(100), range(20000)},
       {next, stop, next, kEnd}},
      {"altitude 100, range 19999: a new target, nothing stops", {altitude(100), range(19999)}, {next, kEnd}},
      {"a ground target: replaced", {airTarget(0), altitude(500), range(30000)}, {next, kEnd}},
      {"altitude with an error: neither low nor high", {altitude(100, 1), range(25000)}, {next, kEnd}},
      {"altitude with an error, target near: nothing", {altitude(100, 1), range(1000)}, {kEnd}},
      {"high target beyond the search range with an error: no new target",
       {altitude(500), range(25000, 1)},
       {kEnd}},
      {"high target, near, range with an error: no start", {altitude(500), range(1000, 1)}, {kEnd}},
      {"low target, far, range with an error: a new target by altitude, no stop",
       {altitude(100), range(25000, 1)},
       {next, kEnd}},
  };
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The commands behaviour is registered with the unit, so the site can find it when a command
    // is pending.
    Scripted<library::Sam10MilesBehavior> site(std::vector<Answer>{airTarget(1)} + c.answers, {kCommands});
    EXPECT_EQ(site.commands(), c.commands);
  }
}

// Each query written once is asked once, and the error only after a
// comparison that holds.
TEST(Sam10Miles, LowAndFarTargetAsksInTheListsOrder) {
  // Trace: the first altitude read passes its comparison, so the error is read and a new target
  // picked; the next read fails for 100 and goes straight on; the third passes, then range 20000
  // passes the far test, giving stop and a second new target.
  Scripted<library::Sam10MilesBehavior> site({airTarget(1), altitude(100), range(20000)}, {kCommands});
  EXPECT_EQ(site.update(), (std::vector<std::string>{
                               "Sim_BConditions_TargetAltitude(7) = 100",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0",
                               "Sim_BActions_NextAirTarget(7)",
                               "Sim_BConditions_TargetAltitude(7) = 100",
                               "Sim_BConditions_TargetAltitude(7) = 100",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0",
                               "Sim_BConditions_TargetRange(7) = 20000",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0",
                               "Sim_BActions_StopCombat(7)",
                               "Sim_BActions_NextAirTarget(7)",
                               kEnd,
                           }));
}

TEST(Sam10Miles, PendingCommandRunsTheCommandsFirst) {
  // Without a pending command the commands behaviour does not run and the site goes straight to
  // its start at 17000.
  Scripted<library::Sam10MilesBehavior> site({airTarget(1), altitude(121), range(17000)}, {kCommands});
  EXPECT_EQ(site.commands(), (std::vector<std::string>{"Sim_BActions_StartCombat(7)", kEnd}));

  site.unit.setPendingCommand(17);
  // With a command pending, the commands behaviour runs first, and the site's own list still
  // follows in the same pass.
  EXPECT_EQ(site.commands(), (std::vector<std::string>{kCommandsRan, "Sim_BActions_StartCombat(7)", kEnd}));
}

TEST(Sam10Miles, CommandsThatHandOverEndThePass) {
  Scripted<library::Sam10MilesBehavior> site({airTarget(1), altitude(121), range(17000)}, {kCommands, "Elsewhere"});
  // Makes the commands behaviour hand control over to "Elsewhere" when it runs.
  site.unit.standIn(kCommands)->handOverTo = site.unit.standIn("Elsewhere");
  site.unit.setPendingCommand(14);
  // The hand-over ends the site's pass at once: the start that 17000 would give never happens.
  EXPECT_EQ(site.update(), (std::vector<std::string>{kCommandsRan, kEnd}));
  // The site itself is left delegating to "Elsewhere".
  EXPECT_EQ(site.unit.behavior.getDelegate(), site.unit.standIn("Elsewhere"));
}

}  // namespace
