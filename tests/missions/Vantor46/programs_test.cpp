// The trigger programs through the stand-in host: tables of records and
// ticks against the Sim_Script_ calls they make, at a call interval of 1.0 s
// unless a case says otherwise (ticks then fall on whole seconds).
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor46_test {
namespace {

// "<time> <call>" of every Sim_Script_ call whose first argument is the
// entity's id, and every message played.
std::vector<std::string> scriptsOf(const Trace& trace, const std::string& entity) {
  // The id as decimal text, matched against the characters right after each call's opening
  // parenthesis.
  const std::string id = std::to_string(idOf(entity));
  std::vector<std::string> calls;
  // Only lines the trace filter picks for the Sim_Script_ prefix are examined. So calls from other
  // families, such as Sim_Behavior_, never show up in the result.
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    const std::size_t open = line.text.find('(');
    // The id must be followed by ',' or ')'. This keeps a call on id 12 from counting for id 1:
    // with id "1" and text "Sim_Script_Texplode(12)", the character after "1" is '2', so own is
    // false.
    const bool own = line.text.compare(open + 1, id.size(), id) == 0 &&
                     (line.text[open + 1 + id.size()] == ',' || line.text[open + 1 + id.size()] == ')');
    // Played messages are kept whatever the entity, since their argument is a sound id rather than
    // an entity id. The time goes through arg so it has the same form as the strings built by at
    // and played.
    if (own || line.text.starts_with("Sim_Script_TplayMessage(")) calls.push_back(arg(line.time) + " " + line.text);
  }
  return calls;
}

// Expected entry for a script call whose only argument is the entity's id, in the same "<time>
// <call>" form scriptsOf produces.
std::string at(double time, std::string_view function, std::string_view entity) {
  return arg(time) + " " + callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// Expected entry for a played message, keyed by the sound's id rather than an entity's.
std::string played(double time, std::string_view sound) {
  return arg(time) + " " + callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}

// One run of a single program: the entity is added alone at the given call interval, the records
// are delivered as set-states, the run stops at until, and scriptsOf must equal expected.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<std::pair<double, int>> records;  // set-states records: time, trigger state
  double until;
  std::vector<std::string> expected;
};

// Each case builds a fresh Scenario, so no record or program state carries from one case to the
// next. SCOPED_TRACE tags any failure with the case's label.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    for (const auto& [time, state] : c.records) scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

TEST(Vantor46Programs, MessageProgramPlaysItsFirstMessageAloneAndEachLaterOneARecordAway) {
  runCases({
      {"Nollet11 on the sixth tick, then nothing", "PlaySound", 1.0, {}, 40, {played(6, "Nollet11")}},
      {"at 2.0 s the countdown runs out on the fourth tick", "PlaySound", 2.0, {}, 40, {played(8, "Nollet11")}},
      {"at 3.0 s on the third", "PlaySound", 3.0, {}, 40, {played(9, "Nollet11")}},
      {"state 5 two ticks after state 3 replaces it",
       "PlaySound",
       1.0,
       {{10.5, 3}, {12.5, 5}},
       40,
       {played(6, "Nollet11"), played(19, "Nollet6")}},
      {"an ended program takes a record like a waiting one",
       "PlaySound",
       1.0,
       {{30.5, 3}},
       40,
       {played(6, "Nollet11"), played(37, "Nollet2")}},
      {"a record before the first message discards it", "PlaySound", 1.0, {{2.5, 7}}, 40, {played(10, "Nollet7")}},
      {"a state the table does not list leaves it idle for good", "PlaySound", 1.0, {{2.5, 13}}, 40, {}},
  });
}

// Running until 0 leaves only the attach calls. The program asks for its call interval first, then
// the six sounds.
TEST(Vantor46Programs, MessageProgramLooksUpItsSixSoundsAtAttachInStateOrder) {
  Scenario scenario;
  scenario.add("PlaySound");
  const Trace trace = run(scenario, 0);
  const int id = idOf("PlaySound");
  // The host answers 1 because the entity was added without an interval.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {arg(id)}) + " = 1"};
  // First the opening message, then the sounds for states 3, 5, 7, 9 and 11, in the order of the
  // Message table below.
  for (const char* name : {"Nollet11", "Nollet2", "Nollet6", "Nollet7", "Nollet10", "Nollet4"}) {
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name)));
  }
  EXPECT_EQ(trace.callsDuring("attach " + std::to_string(id)), expected);
}

// A record state, the sound it should play, and the seconds from the tick before the record to the
// play.
struct Message {
  int state;
  const char* sound;
  double wait;
};

// Each state is checked in its own scenario with the record at 10.5, so state 11's Nollet4 is
// expected at 10 + 15 = 25.
TEST(Vantor46Programs, EachRecordStatePlaysItsMessageAfterItsWait) {
  const Message messages[] = {
      {3, "Nollet2", 7}, {5, "Nollet6", 7}, {7, "Nollet7", 8}, {9, "Nollet10", 9}, {11, "Nollet4", 15},
  };
  for (const Message& m : messages) {
    SCOPED_TRACE(m.state);
    Scenario scenario;
    scenario.add("PlaySound").setStates(10.5, "PlaySound", m.state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, 40), "PlaySound"),
              (std::vector<std::string>{played(6, "Nollet11"), played(10 + m.wait, m.sound)}));
  }
}

// All nine tanks run in one scenario with state 2 at 3.5. Group A explodes at 3.5, and B tanks at
// 3 plus their delay, e.g. AtmoTank4 at 23 and AtmoTank9 at 33, inside the 40 s run.
TEST(Vantor46Programs, EveryAtmoTankHidesOnItsFirstTickAndBlowsUpByItsGroupsDelay) {
  const std::pair<const char*, double> tanks[] = {
      {"AtmoTank1", 0}, {"AtmoTank2", 5},  {"AtmoTank3", 13}, {"AtmoTank4", 20}, {"AtmoTank5", 0},
      {"AtmoTank6", 5}, {"AtmoTank7", 13}, {"AtmoTank8", 20}, {"AtmoTank9", 30},
  };
  Scenario scenario;
  for (const auto& [tank, delay] : tanks) scenario.add(tank).setStates(3.5, tank, 2, kEnded);
  const Trace trace = run(scenario, 40);
  for (const auto& [tank, delay] : tanks) {
    // Group A explodes while the record is handled; groups B on the tick their wait runs out.
    EXPECT_EQ(scriptsOf(trace, tank), (std::vector<std::string>{at(1, "TvisibleOff", tank),
                                                                at(delay == 0 ? 3.5 : 3 + delay, "Texplode", tank)}))
        << tank;
  }
}

// A second state 2 at 6.5 moves AtmoTank2's explosion from 8 to 6 + 5 = 11. At a 3.0 s interval,
// ticks fall at 3, 6, 9, so a record at 4.5 explodes on the second tick after, at 9. State 4 at
// 0.5 leaves no call at all, not even the hide.
TEST(Vantor46Programs, AtmoTankRecordsRestartTheWaitAndCanComeBeforeTheFirstTick) {
  runCases({
      {"group A before its first tick: never hidden",
       "AtmoTank1",
       1.0,
       {{0.5, 2}},
       10,
       {at(0.5, "Texplode", "AtmoTank1")}},
      {"group B30 before its first tick", "AtmoTank9", 1.0, {{0.5, 2}}, 40, {at(30, "Texplode", "AtmoTank9")}},
      {"a second state 2 within the wait restarts it",
       "AtmoTank2",
       1.0,
       {{3.5, 2}, {6.5, 2}},
       20,
       {at(1, "TvisibleOff", "AtmoTank2"), at(11, "Texplode", "AtmoTank2")}},
      {"at 3.0 s a wait of 5.0 s runs out on the second tick",
       "AtmoTank6",
       3.0,
       {{4.5, 2}},
       20,
       {at(3, "TvisibleOff", "AtmoTank6"), at(9, "Texplode", "AtmoTank6")}},
      {"state 3 is only entered from state 2: by a record it explodes at once",
       "AtmoTank3",
       1.0,
       {{3.5, 3}},
       20,
       {at(1, "TvisibleOff", "AtmoTank3"), at(3.5, "Texplode", "AtmoTank3")}},
      {"state 4 is not in the table", "AtmoTank4", 1.0, {{0.5, 4}}, 30, {}},
  });
}

// Every Fire member of kTrigger gets state 3 at 12.5, and all of them share one run.
TEST(Vantor46Programs, FiresHideThenCallTheirSensorEveryFourSecondsUntilStateThree) {
  Scenario scenario;
  for (const TriggerMember& m : kTrigger) {
    if (m.entity.starts_with("Fire")) scenario.add(m.entity).setStates(12.5, m.entity, 3, kEnded);
  }
  const Trace trace = run(scenario, 30);
  for (const TriggerMember& m : kTrigger) {
    if (!m.entity.starts_with("Fire")) continue;
    // The group is a const char*, so it is wrapped in std::string to compare text rather than
    // pointers. F2 calls its sensor two ticks after the hide, F1 one tick after.
    const double first = std::string(m.group) == "F2" ? 2 : 1;
    std::vector<std::string> expected = {at(1, "TvisibleOff", m.entity)};
    // F1 expects sensor calls at 2, 6, 10 and F2 at 3, 7, 11. Nothing is expected at or after
    // 12.5, where state 3 arrives.
    for (double t = 1 + first; t < 12.5; t += 4) expected.push_back(at(t, "TsensorOn", m.entity));
    EXPECT_EQ(scriptsOf(trace, m.entity), expected) << m.entity;
  }
}

// At 2.0 s, Fire2_2 hides at 2 and calls at 4, 8, 12. Fire2_6 calls at 3, then stops on state 3 at
// 4.5, so 7 is missing. State 2 at 20.5 calls at once and again at 24 and 28.
TEST(Vantor46Programs, FireSensorCallsCountDownByTheCallIntervalAndRestartOnStateTwo) {
  runCases({
      {"group F1 at 2.0 s",
       "Fire2_2",
       2.0,
       {},
       13,
       {at(2, "TvisibleOff", "Fire2_2"), at(4, "TsensorOn", "Fire2_2"), at(8, "TsensorOn", "Fire2_2"),
        at(12, "TsensorOn", "Fire2_2")}},
      {"state 2 after the end calls at once and every 4.0 s again",
       "Fire2_6",
       1.0,
       {{4.5, 3}, {20.5, 2}},
       29,
       {at(1, "TvisibleOff", "Fire2_6"), at(3, "TsensorOn", "Fire2_6"), at(20.5, "TsensorOn", "Fire2_6"),
        at(24, "TsensorOn", "Fire2_6"), at(28, "TsensorOn", "Fire2_6")}},
  });
}

// Launchers stop combat at the record's own time. SensorOil2Done with state 2 at 2.5 explodes at 9
// both at 1.0 s and at 3.0 s, where the ticks fall at 3, 6, 9.
TEST(Vantor46Programs, LaunchersStopTheirCombatOnStateTwoAndTheSensorBlowsUpSevenSecondsAfterIt) {
  runCases({
      {"Sa6_1Launcher1", "Sa6_1Launcher1", 1.0, {{4.5, 2}}, 10, {at(4.5, "TdisableCombat", "Sa6_1Launcher1")}},
      {"Sa6_2Launcher1", "Sa6_2Launcher1", 1.0, {{0.5, 2}}, 10, {at(0.5, "TdisableCombat", "Sa6_2Launcher1")}},
      {"SensorOil2Done", "SensorOil2Done", 1.0, {{2.5, 2}}, 20, {at(9, "Texplode", "SensorOil2Done")}},
      {"SensorOil2Done at 3.0 s", "SensorOil2Done", 3.0, {{2.5, 2}}, 20, {at(9, "Texplode", "SensorOil2Done")}},
  });
}

}  // namespace
}  // namespace vantor46_test
