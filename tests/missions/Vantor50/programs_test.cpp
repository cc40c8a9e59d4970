// The trigger programs through the stand-in host: the audio schedule at a
// call interval of 1 s and of 1.5 s, which divides few of its waits; the
// order of a library behaviour's calls and its program's on one tick; then
// the records that set the other programs' states, and suspension.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "simhost_run.h"

namespace vantor50_test {
namespace {

// A wait of T seconds runs out at the first tick at which the intervals
// counted since the previous action reach T; nothing carries over.
double waited(double wait, double interval) {
  return interval * std::max(1.0, std::ceil(wait / interval));
}

std::string message(std::string_view sound) {
  return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}

constexpr const char *kAudio = "AudioVantor501_3_4";

// The audio program's messages with the wait before each, from its first tick.
const std::vector<std::pair<const char *, double>> kSchedule = {
    {"Vantor501", 10},  {"Vantor5015", 20}, {"Vantor503", 15},
    {"Vantor507", 20},  {"Vantor5010", 30}, {"Vantor504", 25},
    {"General_20", 30}, {"General_21", 30}, {"General_22", 30}};

TEST(Vantor50Programs,
     TheAudioProgramHidesItsCharacterAndPlaysItsNineMessagesOnSchedule) {
  for (double interval : {1.0, 1.5}) {
    SCOPED_TRACE("call interval " + arg(interval));
    Scenario scenario;
    scenario.add(kAudio, interval);
    const Trace trace = run(scenario, 400);
    std::vector<std::string> expected = {
        at(interval, script("TvisibleOff", kAudio))};
    double time = interval;
    for (const auto &[sound, wait] : kSchedule) {
      time += waited(wait, interval);
      expected.push_back(at(time, message(sound)));
    }
    EXPECT_EQ(scriptsOf(trace, kAudio), expected);
  }
  // The text's own figures at 1 s: 10, 30, 45, 65, 95, 120, 150, 180 and 210 s
  // after the first tick.
  Scenario scenario;
  scenario.add(kAudio);
  std::vector<double> played;
  for (const Line &line :
       run(scenario, 400).filter({"Sim_Script_TplayMessage("}))
    played.push_back(line.time - 1);
  EXPECT_EQ(played,
            (std::vector<double>{10, 30, 45, 65, 95, 120, 150, 180, 210}));
}

TEST(Vantor50Programs,
     OnATickTheLibraryBehaviourRunsAndEndsItsCycleBeforeTheProgram) {
  Scenario scenario;
  scenario.add(kAudio);
  const Trace trace = run(scenario, 11);
  const std::string id = arg(idOf(kAudio));
  const std::vector<std::string> missionBehavior = {
      callText("Sim_BConditions_TargetIsHuman", {id}) + " = 0",
      callText("Sim_BActions_NextAirTarget", {id}),
      callText("Sim_BConditions_TargetIsHuman", {id}) + " = 0",
      callText("Sim_BConditions_TargetRange", {id}) + " = 0",
      callText("Sim_BConditions_TargetIsHuman", {id}) + " = 0",
      callText("Sim_BActions_StopCombat", {id}),
      callText("Sim_Behavior_SetEndCycle", {id})};
  const std::string tickOp = "handleEvent " + id + " {-2,-2,0,-1,1}";
  const std::string schedule =
      callText("Sim_Behavior_Schedule", {id, "1", "{-2,-2,0,-1,1}"});
  const auto withProgram = [&](const std::string &programCall) {
    std::vector<std::string> calls = missionBehavior;
    if (!programCall.empty())
      calls.push_back(programCall);
    calls.push_back(schedule);
    return calls;
  };
  EXPECT_EQ(trace.callsDuring(tickOp, 1),
            withProgram(script("TvisibleOff", kAudio)));
  EXPECT_EQ(trace.callsDuring(tickOp, 2), withProgram(""));
  EXPECT_EQ(trace.callsDuring(tickOp, 11), withProgram(message("Vantor501")));
}

TEST(Vantor50Programs, RecordsSetTheLauncherSensorAndTextPrograms) {
  struct Case {
    const char *label;
    const char *entity;
    std::vector<std::pair<double, int>> records; // time, trigger state
    std::vector<std::string> expected;
  };
  std::vector<Case> cases = {
      {"a second state-2 record explodes the sensor again",
       "SensorMiG05",
       {{3.5, 2}, {7.5, 2}},
       {at(3.5, script("Texplode", "SensorMiG05")),
        at(7.5, script("Texplode", "SensorMiG05"))}},
      {"-2 ends the program without an action; a later 2 still explodes",
       "SensorMiG16",
       {{3.5, kEnded}, {6.5, 2}},
       {at(6.5, script("Texplode", "SensorMiG16"))}},
      {"state 1 and a state outside the table do nothing",
       "SenObj2",
       {{3.5, 1}, {4.5, 3}, {8.5, 2}},
       {at(8.5, script("Texplode", "SenObj2"))}},
      {"a record before the first tick runs its state at once",
       "SensorPass",
       {{0.5, 2}},
       {at(0.5, script("Texplode", "SensorPass"))}},
      {"SensorFail explodes on state 2",
       "SensorFail",
       {{2.5, 2}},
       {at(2.5, script("Texplode", "SensorFail"))}},
      {"a launcher stops fighting on state 2, again on a second record",
       "Sa6_2Launcher1",
       {{2.5, 2}, {5.5, 2}},
       {at(2.5, script("TdisableCombat", "Sa6_2Launcher1")),
        at(5.5, script("TdisableCombat", "Sa6_2Launcher1"))}},
      {"Sa3_22 stops fighting on state 2",
       "Sa3_22",
       {{2.5, 2}},
       {at(2.5, script("TdisableCombat", "Sa3_22"))}},
      {"the text program shows nothing for state 1 or 18",
       "TextMessage",
       {{2.5, 1}, {3.5, 18}, {4.5, kEnded}},
       {}},
  };
  // TextMessage state n + 1 shows n crossings, one record per second.
  Case texts{"the text of each crossing count", "TextMessage", {}, {}};
  for (int n = 1; n <= 16; ++n) {
    const double time = 1.5 + n;
    texts.records.push_back({time, n + 1});
    const std::string shown =
        n == 1 ? "1 bandit crossed the border !"
               : std::to_string(n) + " bandits crossed the border !";
    texts.expected.push_back(at(time, text(shown)));
  }
  cases.push_back(texts);
  // The audio program set from outside skips ahead: state 5 plays at once,
  // and state 1's hiding never comes.
  cases.push_back(
      {"a record before its first tick moves the audio program on",
       kAudio,
       {{0.5, 5}},
       {at(0.5, message("Vantor507")), at(30, message("Vantor5010"))}});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto &[time, state] : c.records)
      scenario.setStates(time, c.entity, state, kEnded);
    std::vector<std::string> calls = scriptsOf(run(scenario, 40), c.entity);
    if (std::string(c.entity) == kAudio)
      calls.resize(std::min<std::size_t>(calls.size(), 2));
    EXPECT_EQ(calls, c.expected);
  }
}

TEST(Vantor50Programs,
     SuspendingTheAudioProgramPausesItsCountAndResumingContinuesIt) {
  Scenario scenario;
  scenario.add(kAudio);
  // Hidden at 1 s; 4 of its 10 s counted by the suspension at 5.5.
  scenario.deliver(5.5, kAudio, {{"type", runtime::kEventSuspend}});
  scenario.deliver(20.5, kAudio, {{"type", runtime::kEventResume}});
  const Trace trace = run(scenario, 50);
  EXPECT_EQ(scriptsOf(trace, kAudio),
            (std::vector<std::string>{at(1, script("TvisibleOff", kAudio)),
                                      at(26, message("Vantor501")),
                                      at(46, message("Vantor5015"))}));
  // The suspension reaches the program only: MissionBehavior ends its cycle on
  // every tick.
  EXPECT_EQ(
      trace.count(callText("Sim_Behavior_SetEndCycle", {arg(idOf(kAudio))})),
      50u);
}

} // namespace
} // namespace vantor50_test
