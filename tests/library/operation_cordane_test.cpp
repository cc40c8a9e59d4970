// The sweep's enemy fighter: one decision cycle as scripted host answers
// against the host calls it makes, the once-per-mission warning in the shared
// mission variables, the hand-over to the close attack and where the cycle
// ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chain_fixture.h"
#include "library/AttackAirTargetBehavior.h"
#include "library/OperationCordaneBehavior.h"
#include "library_fixture.h"
#include "runtime/host_api.h"
#include "simhost/host.h"
#include "stand_in_fixture.h"

namespace {

using namespace librarytest;
using library::OperationCordaneBehavior;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The run's sound table: the fighter's reset looks up this name, and the 42 it gets is the first
// argument of kWarning.
constexpr const char* kSounds = R"({"Cordane2": 42})";
constexpr const char* kAttack = "AttackAirTargetBehavior";

// Each command of entity 7 as the host trace shows it; the warning carries the looked-up sound id.
const std::string kLockOn = call("Sim_Actions_LockOnAirThreat");
const std::string kRunAway = call("Sim_BActions_RunAway");
const std::string kWarning = call("Sim_Actions_PlaySound", "42, 2, 1");
const std::string kNextAir = call("Sim_BActions_NextAirTarget");
const std::string kNavigate = call("Sim_BActions_Navigate");

// The trace line of a threat query answered with v; ThreatScript writes the same form, so both
// compare equal.
std::string distanceIs(std::int32_t v) {
  return "Sim_Conditions_GetDistanceToClosestAirThreat(7) = " + std::to_string(v);
}
std::string errorIs(std::int32_t v) { return "Sim_Conditions_GetLastBehaviorApiError() = " + std::to_string(v); }
std::string lockIs(int v) { return "Sim_Conditions_IsPlayerRadarLocked(7) = " + std::to_string(v); }
// Matches a threat query whatever its answer, for counting how often the threat is asked.
bool asksTheThreat(const std::string& line) { return line.starts_with("Sim_Conditions_GetDistanceToClosestAirThreat"); }

// One answer of the closest-threat query, with the error the host reports for it.
struct Threat {
  // Distance answered to the closest-threat query; error is what the next error query reports for
  // it.
  std::int32_t distance = 0;
  std::int32_t error = 0;
};

// The two threat queries of one cycle need two answers at one time, which a
// scenario cannot give: this answers the query from a list, one answer per
// call (the last one repeating), and the first error query after it with that
// answer's error; every other error query goes to the host. Each scripted
// answer is noted in the trace as "> <call> = <answer>". The table entries are
// restored afterwards; one script at a time.
class ThreatScript {
 public:
  // Saves both host-table entries before replacing them, and keeps the saved error query in the
  // state so unscripted error queries still reach the host.
  ThreatScript(simhost::Host& host, std::vector<Threat> answers)
      : savedDistance_(runtime::hostApi.Sim_Conditions_GetDistanceToClosestAirThreat),
        savedError_(runtime::hostApi.Sim_Conditions_GetLastBehaviorApiError) {
    // Every new script starts from the first answer with no error pending, whatever an earlier
    // script left in the shared state.
    state() = {&host, std::move(answers), 0, false, 0, savedError_};
    runtime::hostApi.Sim_Conditions_GetDistanceToClosestAirThreat = &distance;
    runtime::hostApi.Sim_Conditions_GetLastBehaviorApiError = &error;
  }
  // Puts back exactly the entries saved at construction, so the host's own queries answer again
  // once the script goes out of scope.
  ~ThreatScript() {
    runtime::hostApi.Sim_Conditions_GetDistanceToClosestAirThreat = savedDistance_;
    runtime::hostApi.Sim_Conditions_GetLastBehaviorApiError = savedError_;
  }
  // Copying is deleted so the table is restored only once, by the one object that replaced it.
  ThreatScript(const ThreatScript&) = delete;
  ThreatScript& operator=(const ThreatScript&) = delete;

 private:
  using DistanceQuery = std::int32_t (*)(std::int32_t);
  using ErrorQuery = std::int32_t (*)();
  // host is where answers are noted; next indexes answers; errorPending and error carry one
  // answer's error to the following error query; hostError is the saved host query.
  struct State {
    simhost::Host* host = nullptr;
    std::vector<Threat> answers;
    std::size_t next = 0;
    bool errorPending = false;
    std::int32_t error = 0;
    ErrorQuery hostError = nullptr;
  };
  // A function-local static, because the plain function pointers put in the table cannot carry an
  // object; this is why only one script can be active.
  static State& state() {
    static State s;
    return s;
  }
  static std::int32_t distance(std::int32_t id) {
    State& s = state();
    // The index is clamped to the last answer. With answers {9000, 4000}, the first call gets
    // 9000, the second 4000, and every later call 4000 again.
    const Threat answer = s.answers[std::min(s.next++, s.answers.size() - 1)];
    // Arms the error: only the first error query after this call gets this answer's error; a
    // second threat query replaces it.
    s.errorPending = true;
    s.error = answer.error;
    s.host->note("Sim_Conditions_GetDistanceToClosestAirThreat(" + std::to_string(id) +
                 ") = " + std::to_string(answer.distance));
    return answer.distance;
  }
  static std::int32_t error() {
    State& s = state();
    // No scripted answer is waiting, so the query goes to the host's own function.
    if (!s.errorPending) return s.hostError();
    s.errorPending = false;
    s.host->note("Sim_Conditions_GetLastBehaviorApiError() = " + std::to_string(s.error));
    return s.error;
  }

  DistanceQuery savedDistance_;
  ErrorQuery savedError_;
};

// The lines of one tick (one simulated second), scripted answers shown like
// the host's own, without the host's operations and the tick's rescheduling.
Calls tickOf(CharacterRun& run) {
  // Drops whatever the run traced before, so only this tick's lines are returned.
  run.take();
  run.host().runUntil(run.host().now() + 1.0);
  Calls calls;
  for (const std::string& line : run.take()) {
    // Scripted answers are noted with a "> " prefix; it is cut off so they read like host lines.
    // Any other "> " line, such as host operations, is left out.
    if (line.starts_with("> Sim_")) {
      calls.push_back(line.substr(2));
    } else if (!line.starts_with("> ")) {
      calls.push_back(line);
    }
  }
  return calls;
}

// A fighter whose host answers the radar-lock query with lock; the threat queries come from a
// ThreatScript.
CharacterRun fighter(int lock) {
  return CharacterRun(&runtime::makeBehavior<OperationCordaneBehavior>,
                      {answer("Sim_Conditions_IsPlayerRadarLocked", lock)}, kSounds);
}

// The two flags are module-wide: every test starts and leaves them clear.
class OperationCordane : public testing::Test {
 protected:
  // The flags are mission variables, shared by every character, so each test clears them before
  // and after.
  void SetUp() override { setFlags(0.0f, 0.0f); }
  void TearDown() override { setFlags(0.0f, 0.0f); }
  static void setFlags(float escaped, float warned) {
    runtime::GenericCharacter::setMissionVariable(OperationCordaneBehavior::kEscaped, escaped);
    runtime::GenericCharacter::setMissionVariable(OperationCordaneBehavior::kWarned, warned);
  }
  static float escaped() { return runtime::GenericCharacter::getMissionVariable(OperationCordaneBehavior::kEscaped); }
  static float warned() { return runtime::GenericCharacter::getMissionVariable(OperationCordaneBehavior::kWarned); }
};

TEST_F(OperationCordane, FindsOrMakesItsAttackBehaviourAndLooksUpTheWarningAtReset) {
  CharacterRun run = fighter(0);
  // At reset the fighter asks its call interval and looks up the warning's sound id between attach
  // and start.
  EXPECT_THAT(run.take(), ElementsAre("> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1",
                                      R"(Sim_Behavior_GetSoundId("Cordane2") = 42)", "> start 7"));
  EXPECT_EQ(run.character().findBehavior("OperationCordaneBehavior"), &run.top());
  runtime::Behavior* attack = run.character().findBehavior(kAttack);
  ASSERT_NE(attack, nullptr);

  // A second attach finds the same attack behaviour and makes no other.
  run.character().attach(kId);
  EXPECT_EQ(run.character().findBehavior(kAttack), attack);
  // The second attach repeats only the interval query and the sound look-up.
  EXPECT_THAT(run.take(), ElementsAre("Sim_Conditions_GetCharacterCallInterval(7) = 1",
                                      R"(Sim_Behavior_GetSoundId("Cordane2") = 42)"));
}

// The rows show one cycle. A first answer of at least 14800 without error asks the lock; a lock of
// exactly 1 locks on and runs away, setting escaped. An escape not yet warned plays the warning
// and ends the cycle. Otherwise a second query at 4000 or less without error picks the next air
// target and hands over; anything else navigates.
TEST_F(OperationCordane, OneCycleByThreatDistanceErrorLockAndFlags) {
  struct Flags {
    // The two flags as the two OperationCordaneBehavior constants name them in the shared mission
    // variables.
    float escaped, warned;  // mission variables 10 and 5
  };
  // first and second answer the cycle's first and second threat query in turn. before and after
  // are the flags, and handsOver says the attack behaviour is the delegate afterwards.
  struct Case {
    const char* name;
    Threat first;
    int lock;
    Flags before;
    Threat second;
    Calls calls;
    Flags after;
    bool handsOver = false;
  };
  // clang-format off
  const Case cases[] = {
      {"locked at 14800: the first escape, warned", {14800, 0}, 1, {0, 0}, {14800, 0},
       {distanceIs(14800), errorIs(0), lockIs(1), kLockOn, kRunAway, kWarning, kEnd}, {1, 1}},
      {"at 14799 the lock is not asked", {14799, 0}, 1, {0, 0}, {5000, 0},
       {distanceIs(14799), distanceIs(5000), kNavigate, kEnd}, {0, 0}},
      {"an error on the first query skips the escape", {14800, 1}, 1, {0, 0}, {20000, 0},
       {distanceIs(14800), errorIs(1), distanceIs(20000), kNavigate, kEnd}, {0, 0}},
      {"not locked", {15000, 0}, 0, {0, 0}, {20000, 0},
       {distanceIs(15000), errorIs(0), lockIs(0), distanceIs(20000), kNavigate, kEnd}, {0, 0}},
      {"a lock answer of 2 is no lock", {15000, 0}, 2, {0, 0}, {20000, 0},
       {distanceIs(15000), errorIs(0), lockIs(2), distanceIs(20000), kNavigate, kEnd}, {0, 0}},
      {"a later escape runs and still navigates", {20000, 0}, 1, {1, 1}, {20000, 0},
       {distanceIs(20000), errorIs(0), lockIs(1), kLockOn, kRunAway, distanceIs(20000), kNavigate, kEnd}, {1, 1}},
      {"an escape not yet announced is announced by the next fighter", {9000, 0}, 0, {1, 0}, {9000, 0},
       {distanceIs(9000), kWarning, kEnd}, {1, 1}},
      {"close at 4000: next target and hand-over", {9000, 0}, 0, {0, 0}, {4000, 0},
       {distanceIs(9000), distanceIs(4000), errorIs(0), kNextAir, kEnd}, {0, 0}, true},
      {"close at 4000 with an error: navigate", {9000, 0}, 0, {0, 0}, {4000, 1},
       {distanceIs(9000), distanceIs(4000), errorIs(1), kNavigate, kEnd}, {0, 0}},
      {"at 4001: navigate", {9000, 0}, 0, {0, 0}, {4001, 0},
       {distanceIs(9000), distanceIs(4001), kNavigate, kEnd}, {0, 0}},
      {"a later escape with the threat then close: run, then attack", {14800, 0}, 1, {1, 1}, {3000, 0},
       {distanceIs(14800), errorIs(0), lockIs(1), kLockOn, kRunAway, distanceIs(3000), errorIs(0), kNextAir, kEnd},
       {1, 1}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The error query is asked only after a distance test has held, as at 14799 and 4001, which
    // leaves the scripted error unread.
    SCOPED_TRACE(c.name);
    CharacterRun run = fighter(c.lock);
    setFlags(c.before.escaped, c.before.warned);
    // Declared after the run, so it is destroyed first and the host table is restored while the
    // run still exists.
    ThreatScript threats(run.host(), {c.first, c.second});
    EXPECT_EQ(tickOf(run), c.calls);
    EXPECT_EQ(escaped(), c.after.escaped);
    EXPECT_EQ(warned(), c.after.warned);
    // nameOf gives "none" when there is no delegate, and the attack behaviour's name after a
    // hand-over.
    EXPECT_EQ(nameOf(run.top().getDelegate()), c.handsOver ? kAttack : "none");
  }
}

// The first tick escapes and warns, which sets both mission flags; the second tick answers 20000
// again but finds warned set.
TEST_F(OperationCordane, WarnsOnlyOnceForTheWholeMission) {
  {
    CharacterRun first = fighter(1);
    ThreatScript threats(first.host(), {{20000, 0}});
    EXPECT_THAT(tickOf(first), Contains(kWarning));
    // The clamped script answers 20000 for every query of this tick too.
    EXPECT_THAT(tickOf(first), Not(Contains(kWarning)));
  }
  // Another fighter of the same module escaping later plays nothing either.
  CharacterRun second = fighter(1);
  ThreatScript threats(second.host(), {{20000, 0}});
  EXPECT_EQ(tickOf(second),
            (Calls{distanceIs(20000), errorIs(0), lockIs(1), kLockOn, kRunAway, distanceIs(20000), kNavigate, kEnd}));
}

TEST_F(OperationCordane, WhileDelegatingOnlyTheAttackActsUntilItsTargetIsDestroyed) {
  // The destroyed answer starts at tick 4: ticks 2 and 3 answer 0, the fourth answers 1.
  CharacterRun run(&runtime::makeBehavior<OperationCordaneBehavior>,
                   {answer("Sim_Conditions_IsPlayerRadarLocked", 1),
                    answer("Sim_BConditions_TargetDestroyed", 1, 0, R"("from": 4)")},
                   kSounds);
  {
    // With answers 9000 and 4000, the first tick picks the next air target and hands over to the
    // attack.
    ThreatScript threats(run.host(), {{9000, 0}, {4000, 0}});
    EXPECT_THAT(tickOf(run), Contains(kNextAir));
  }
  // Far away and locked by the player: no escape while the attack has control.
  ThreatScript threats(run.host(), {{20000, 0}});
  // While the attack has control, each tick is the attack's list alone. It starts with its
  // line-of-sight query, flies straight and ends the cycle once, and the fighter asks neither the
  // threat nor the lock.
  for (int tick = 2; tick <= 3; ++tick) {
    SCOPED_TRACE(tick);
    const Calls calls = tickOf(run);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Sim_BConditions_LineOfSight(7) = 0");
    EXPECT_THAT(calls, Contains(call("Sim_BActions_Straight")));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kEnd), 1);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), asksTheThreat), 0);
    EXPECT_THAT(calls, Not(Contains(lockIs(1))));
  }
  EXPECT_EQ(escaped(), 0.0f);

  // The target destroyed: the attack gives control back in that cycle, and
  // the fighter's own list runs again from the next.
  const Calls giveBack = tickOf(run);
  EXPECT_THAT(giveBack, Contains("Sim_BConditions_TargetDestroyed(7) = 1"));
  EXPECT_EQ(nameOf(run.top().getDelegate()), "none");
  // Back on its own list with both flags still clear, the fighter makes its first escape and
  // warns, as in the first table row.
  EXPECT_EQ(tickOf(run), (Calls{distanceIs(20000), errorIs(0), lockIs(1), kLockOn, kRunAway, kWarning, kEnd}));
}

TEST_F(OperationCordane, ResumeDropsTheDelegationAndASuspendedBehaviourMakesNoCall) {
  CharacterRun run = fighter(0);
  ThreatScript threats(run.host(), {{4000, 0}});
  EXPECT_THAT(tickOf(run), Contains(kNextAir));
  ASSERT_EQ(nameOf(run.top().getDelegate()), kAttack);

  // A suspended fighter makes no host call, not even the end of cycle.
  run.top().suspend();
  EXPECT_THAT(tickOf(run), IsEmpty());
  run.top().resume();
  EXPECT_EQ(nameOf(run.top().getDelegate()), "none");
  // After resume the delegation is gone, so the fighter runs its own list: the one clamped answer
  // 4000 serves both queries and hands over again.
  EXPECT_EQ(tickOf(run), (Calls{distanceIs(4000), distanceIs(4000), errorIs(0), kNextAir, kEnd}));
}

TEST_F(OperationCordane, UsesAnAttackBehaviourFiledBeforeItsReset) {
  Scripted<OperationCordaneBehavior> unit({{"Sim_Conditions_IsPlayerRadarLocked", 0}}, {kAttack});
  ThreatScript threats(unit.host, {{4000, 0}});
  EXPECT_EQ(unit.commands(0.0), (Calls{kNextAir, kEnd}));
  EXPECT_EQ(unit.delegate(), kAttack);
  EXPECT_THAT(unit.update(1.0), ElementsAre(ran(kAttack), kEnd));
}

TEST_F(OperationCordane, RunInlineLeavesTheEndOfCycleToTheListAndMakesItHandOver) {
  // Run inline under a list, the fighter does not end the cycle itself; the list goes on and ends
  // it.
  CharacterRun list(&runtime::makeBehavior<InlineList<OperationCordaneBehavior>>,
                    {answer("Sim_Conditions_IsPlayerRadarLocked", 0)}, kSounds);
  {
    ThreatScript threats(list.host(), {{9000, 0}});
    EXPECT_EQ(tickOf(list), (Calls{kList, distanceIs(9000), distanceIs(9000), kNavigate, kListGoesOn, kEnd}));
  }
  ThreatScript threats(list.host(), {{4000, 0}});
  // When the fighter hands over inline, the list stops after it, and the delegate is set on the
  // list rather than on the fighter.
  EXPECT_EQ(tickOf(list), (Calls{kList, distanceIs(4000), distanceIs(4000), errorIs(0), kNextAir, kEnd}));
  EXPECT_EQ(nameOf(list.top().getDelegate()), kAttack);
  EXPECT_EQ(nameOf(list.get<OperationCordaneBehavior>().getDelegate()), "none");
}

TEST_F(OperationCordane, EndsTheCycleAsTheDelegateAtTheEndOfAChain) {
  // The chain puts the fighter at its end as a delegate, so the fighter's own end of cycle closes
  // it.
  UnderRoot<OperationCordaneBehavior> chain({answer("Sim_Conditions_IsPlayerRadarLocked", 0)});
  ThreatScript chainThreats(chain.run.host(), {{9000, 0}});
  EXPECT_EQ(tickOf(chain.run), (Calls{distanceIs(9000), distanceIs(9000), kNavigate, kEnd}));
}

}  // namespace
