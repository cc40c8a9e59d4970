// The pursuing fighters through the stand-in host: "mig1" flies
// Sub_Kidnap_2Behavior, "mig2" Sub_Kidnap_1Behavior. One decision cycle as
// scripted answers against every call it makes, the alarm in mission
// variable 1 set by the events or by the fighter itself, and the hand-over
// to the dogfight and back.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor21_test {
namespace {

using Calls = std::vector<std::string>;

std::string tickOp(std::string_view fighter) { return "handleEvent " + arg(idOf(fighter)) + " {-2,-2,0,-1,1}"; }

// A query of the fighter and its answer, or one of its commands, as the trace shows them.
std::string asked(std::string_view query, std::string_view fighter, int answer) {
  return callText(query, {arg(idOf(fighter))}) + " = " + arg(answer);
}
std::string error(int answer) { return "Sim_Conditions_GetLastBehaviorApiError() = " + arg(answer); }
std::string command(std::string_view action, std::string_view fighter) {
  return callText(action, {arg(idOf(fighter))});
}

// The answers of one cycle. A field left at -1 is not answered (the host says 0).
struct Answers {
  int primary = 0;
  int missile = 8000;
  int missileError = 0;
  int launched = -1;
  int secondary = 5000;
  int secondaryError = 0;
};

// How the alarm stands at the fighter's first tick: left clear, or set before
// it by an event (a hit on "mig1" gives 1.0, a hit on "mig2" 2.0).
enum class Alarm { clear, one, two };

void answer(Scenario& scenario, const char* call, int value, int error = 0) {
  scenario.json["answers"].push_back({{"call", call}, {"value", value}, {"error", error}});
}

Scenario pursuit(const Answers& a, Alarm alarm) {
  Scenario scenario;
  scenario.addGlobal().add("mig1").add("mig2");
  answer(scenario, "Sim_BConditions_PrimaryTargetDestroyed", a.primary);
  answer(scenario, "Sim_Conditions_GetDistanceToClosingMissile", a.missile, a.missileError);
  if (a.launched >= 0) answer(scenario, "Sim_Conditions_IsAAMissileLaunched", a.launched);
  answer(scenario, "Sim_Conditions_GetSecondaryTargetDistance", a.secondary, a.secondaryError);
  if (alarm == Alarm::one) scenario.hit(0.5, "mig1");
  if (alarm == Alarm::two) scenario.hit(0.5, "mig2");
  return scenario;
}

// One call of a cycle: a query with its answer ("" is the error query), or a
// command (kDo).
constexpr int kDo = -1000;
using Step = std::pair<const char*, int>;
constexpr Step missile(int v) { return {"Sim_Conditions_GetDistanceToClosingMissile", v}; }
constexpr Step launched(int v) { return {"Sim_Conditions_IsAAMissileLaunched", v}; }
constexpr Step secondary(int v) { return {"Sim_Conditions_GetSecondaryTargetDistance", v}; }
constexpr Step primary(int v) { return {"Sim_BConditions_PrimaryTargetDestroyed", v}; }
constexpr Step errorIs(int v) { return {"", v}; }
constexpr Step chaff{"Sim_BActions_DropChaff", kDo};
constexpr Step flares{"Sim_BActions_DropFlares", kDo};
constexpr Step lockSecondary{"Sim_Actions_LockOnSecondaryTarget", kDo};
constexpr Step lockPrimary{"Sim_Actions_LockOnPrimaryTarget", kDo};
constexpr Step lockPlayer{"Sim_Actions_LockOnPlayer", kDo};
constexpr Step breakTurn{"Sim_BActions__90Deg", kDo};
constexpr Step navigate{"Sim_BActions_Navigate", kDo};
constexpr Step dogChase{"Sim_BActions_DogChase", kDo};

TEST(Vantor21PursuitInHost, OneDecisionCycleByTheAnswersAndTheAlarm) {
  struct Case {
    const char* label;
    const char* fighter;
    Alarm alarm;
    Answers answers;
    std::vector<Step> calls;  // every call of the cycle before its end
    bool handsOver;
  };
  const Case cases[] = {
      {"Kidnap_2 far missile launched: alarm, break and dogfight",
       "mig1",
       Alarm::clear,
       {.missile = 8001, .launched = 1},
       {primary(0), missile(8001), errorIs(0), launched(1), chaff, flares, secondary(5000), lockSecondary, breakTurn,
        flares},
       true},
      {"Kidnap_2 secondary at 1850: flares before chaff",
       "mig1",
       Alarm::clear,
       {.secondary = 1850},
       {primary(0), missile(8000), secondary(1850), errorIs(0), flares, chaff, lockSecondary, breakTurn, flares},
       true},
      {"Kidnap_2 secondary at 1851: navigate",
       "mig1",
       Alarm::clear,
       {.secondary = 1851},
       {primary(0), missile(8000), secondary(1851), navigate},
       false},
      {"Kidnap_2 alarm 2.0: dogfight the primary target",
       "mig1",
       Alarm::two,
       {},
       {primary(0), missile(8000), secondary(5000), lockPrimary, flares},
       true},
      {"Kidnap_2 alarm 1.0 from an event",
       "mig1",
       Alarm::one,
       {},
       {primary(0), missile(8000), secondary(5000), lockSecondary, breakTurn, flares},
       true},
      {"Kidnap_2 primary destroyed", "mig1", Alarm::clear, {.primary = 1}, {primary(1), lockSecondary}, true},
      {"Kidnap_2 primary destroyed at 2.0", "mig1", Alarm::two, {.primary = 1}, {primary(1), lockSecondary}, true},
      {"Kidnap_2 missile error: the launch is not asked",
       "mig1",
       Alarm::clear,
       {.missile = 8001, .missileError = 3, .launched = 1},
       {primary(0), missile(8001), errorIs(3), secondary(5000), navigate},
       false},
      {"Kidnap_2 launched 2 is not a launch",
       "mig1",
       Alarm::clear,
       {.missile = 9000, .launched = 2},
       {primary(0), missile(9000), errorIs(0), launched(2), secondary(5000), navigate},
       false},
      {"Kidnap_2 secondary error: step 3 skipped",
       "mig1",
       Alarm::clear,
       {.secondary = 1000, .secondaryError = 1},
       {primary(0), missile(8000), secondary(1000), errorIs(1), navigate},
       false},
      {"Kidnap_1 no alarm: chase the primary target",
       "mig2",
       Alarm::clear,
       {},
       {primary(0), missile(8000), secondary(5000), primary(0), lockPrimary, dogChase},
       false},
      {"Kidnap_1 alarm 2.0: no case for it, chase",
       "mig2",
       Alarm::two,
       {},
       {primary(0), missile(8000), secondary(5000), primary(0), lockPrimary, dogChase},
       false},
      {"Kidnap_1 alarm 1.0: dogfight the primary target",
       "mig2",
       Alarm::one,
       {},
       {primary(0), missile(8000), secondary(5000), lockPrimary, chaff, flares},
       true},
      {"Kidnap_1 primary destroyed: the player", "mig2", Alarm::clear, {.primary = 1}, {primary(1), lockPlayer}, true},
      {"Kidnap_1 far missile launched: its own alarm",
       "mig2",
       Alarm::clear,
       {.missile = 8001, .launched = 1},
       {primary(0), missile(8001), errorIs(0), launched(1), chaff, flares, secondary(5000), lockPrimary, chaff, flares},
       true},
      {"Kidnap_1 secondary at 1850: chaff before flares",
       "mig2",
       Alarm::clear,
       {.secondary = 1850},
       {primary(0), missile(8000), secondary(1850), errorIs(0), chaff, flares, lockPrimary, chaff, flares},
       true},
      {"Kidnap_1 secondary error: step 3 skipped",
       "mig2",
       Alarm::clear,
       {.secondary = 1000, .secondaryError = 1},
       {primary(0), missile(8000), secondary(1000), errorIs(1), primary(0), lockPrimary, dogChase},
       false},
      // 2 is neither destroyed nor alive: no hand-over in step 1, no chase in step 5.
      {"Kidnap_1 primary answer 2",
       "mig2",
       Alarm::clear,
       {.primary = 2},
       {primary(2), missile(8000), secondary(5000), primary(2)},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Trace trace = run(pursuit(c.answers, c.alarm), 2);
    Calls expected;
    for (const auto& [name, value] : c.calls) {
      if (value == kDo) {
        expected.push_back(command(name, c.fighter));
      } else {
        expected.push_back(std::string_view(name).empty() ? error(value) : asked(name, c.fighter, value));
      }
    }
    expected.push_back(command("Sim_Behavior_SetEndCycle", c.fighter));
    expected.push_back(callText("Sim_Behavior_Schedule", {arg(idOf(c.fighter)), "1", "{-2,-2,0,-1,1}"}));
    EXPECT_EQ(trace.callsDuring(tickOp(c.fighter)), expected);
    // After a hand-over the dogfight runs the next cycle: its first query is the height.
    const Calls next = trace.callsDuring(tickOp(c.fighter), 1.5);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front(), c.handsOver
                                ? asked("Sim_Conditions_GetAGL", c.fighter, 0)
                                : asked("Sim_BConditions_PrimaryTargetDestroyed", c.fighter, c.answers.primary));
  }
}

TEST(Vantor21PursuitInHost, ControlGivenBackWithTheAlarmRaisedIsHandedOverAgain) {
  for (const char* fighter : {"mig1", "mig2"}) {
    SCOPED_TRACE(fighter);
    // At 0 above the ground the dogfight gives control back at once.
    const Trace trace = run(pursuit({}, Alarm::one), 5);
    const Calls first = trace.callsDuring(tickOp(fighter), 1);
    EXPECT_EQ(trace.callsDuring(tickOp(fighter), 2),
              (Calls{asked("Sim_Conditions_GetAGL", fighter, 0), command("Sim_Behavior_SetEndCycle", fighter),
                     callText("Sim_Behavior_Schedule", {arg(idOf(fighter)), "1", "{-2,-2,0,-1,1}"})}));
    EXPECT_EQ(trace.callsDuring(tickOp(fighter), 3), first);
    EXPECT_EQ(trace.callsDuring(tickOp(fighter), 4).front(), asked("Sim_Conditions_GetAGL", fighter, 0));
  }
}

TEST(Vantor21PursuitInHost, ResumeDropsTheDelegation) {
  Scenario scenario = pursuit({}, Alarm::one);
  // High enough that the dogfight keeps control.
  answer(scenario, "Sim_Conditions_GetAGL", 500);
  scenario.suspend(2.5, "mig1").resume(3.5, "mig1");
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(trace.callsDuring(tickOp("mig1"), 2).front(), asked("Sim_Conditions_GetAGL", "mig1", 500));
  // The resume's own tick finds the behaviour still suspended; the next runs the list.
  EXPECT_EQ(trace.callsDuring(tickOp("mig1"), 4).front(), asked("Sim_BConditions_PrimaryTargetDestroyed", "mig1", 0));
}

TEST(Vantor21PursuitInHost, EachFighterFilesOneDogfightAtAttach) {
  Scenario scenario;
  scenario.addAll({"mig1", "mig2", "mig3"});
  const Trace trace = run(scenario, 0);
  // The dogfight's wingman commands look up their sound once per fighter.
  for (const char* fighter : {"mig1", "mig2", "mig3"}) {
    EXPECT_EQ(trace.callsDuring("attach " + arg(idOf(fighter))),
              (Calls{callText("Sim_Conditions_GetCharacterCallInterval", {arg(idOf(fighter))}) + " = 1",
                     callText("Sim_Behavior_GetSoundId", {str("Wing12")}) + " = " + arg(soundIdOf("Wing12"))}))
        << fighter;
  }
}

}  // namespace
}  // namespace vantor21_test
