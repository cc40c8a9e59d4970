// Vantor41, the night strike lesson: the roster, the narrator's branches and
// the transport, and the events through the stand-in host. The instructor
// NightBehavior has tests of its own in the library's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor41.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// The names are in byte order, with uppercase before lowercase, which is why "SecondTarget10" and
// "SecondTarget11" come before "SecondTarget2" and the lowercase sensors come last.
std::vector<std::string> initOrder() {
  std::vector<std::string> names = {"AudioPlayer", "C17",          "Dummy1",      "Dummy2",      "Dummy3",
                                    "F16_1",       "FirstTarget",  "FirstTarget2", "FirstTarget3", "GroundUnit1",
                                    "GroundUnit2", "MarkerForTakeof", "SecondTarget", "SecondTarget10", "SecondTarget11"};
  // SecondTarget2 to SecondTarget9 follow SecondTarget11, as byte order places them; the finished
  // list holds 27 names.
  for (int i = 2; i <= 9; ++i) names.push_back("SecondTarget" + std::to_string(i));
  for (const char* s : {"sensor2", "sensor3", "sensor4", "sensorLineUp"}) names.push_back(s);
  return names;
}
// 25 sound names, numbered from 500 by the module below.
std::vector<std::string> sounds() {
  std::vector<std::string> names;
  for (int i = 1; i <= 24; ++i) names.push_back("Dunmoral" + std::to_string(i));
  names.push_back("Rinsolt5");
  return names;
}

// Built once on first use; the roster is numbered from 1 in initOrder's order and the sounds from
// 500.
const Module& vantor41() {
  static const Module module{VANTOR41_MODULE, numbered(initOrder(), 1), numbered(sounds(), 500)};
  return module;
}
// Binds every scenario in this file to the Vantor41 module.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor41()) {}
};
std::string id(std::string_view entity) { return arg(vantor41().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// A fire record for the given event, in the shape that handleEvent 0 receives.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Formats a message the way messages() prints it, so expected lists compare with the trace line by
// line.
std::string playedAt(double time, std::string_view sound) {
  return arg(time) + " " + callText("Sim_Script_TplayMessage", {arg(vantor41().soundId(sound))});
}
Calls messages(const Trace& trace) {
  Calls calls;
  for (const Line& line : trace.filter({"Sim_Script_TplayMessage"})) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

// There are 27 rows against 28 prototypes because the GlobalCharacter has a prototype but no row;
// index 26 is the last row.
TEST(Vantor41Roster, TwentyEightPrototypesInByteOrderEighteenPassive) {
  const std::vector<std::string> names = initOrder();
  ASSERT_EQ(vantor41::kCharacters.size(), names.size());
  int passive = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(vantor41::kCharacters[i].className, names[i] + "Character");
    const runtime::CharacterSpec& row = vantor41::kCharacters[i];
    // A row counts as passive only when its library, trigger and motion are all null.
    passive += row.library == nullptr && row.trigger == nullptr && row.motion == nullptr;
  }
  EXPECT_EQ(passive, 18);
  EXPECT_STREQ(vantor41::kCharacters[26].className, "sensorLineUpCharacter");
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 28u);
}

// The state-0 case has no record and shows the opening alone, played at 6 and 16.
TEST(Vantor41Programs, TheOpeningAndEachBranchOfTheNarrator) {
  struct Case {
    int state;  // set at 30 s from the host; 0: none
    Calls expected;
  };
  // The record comes at 29.5 s, half a second before a tick: its state acts
  // at once, and a delay of d seconds runs out at the tick at 29 + d.
  const Case cases[] = {
      {0, {playedAt(6, "Dunmoral1"), playedAt(16, "Dunmoral2")}},
      {4, {playedAt(29.5, "Dunmoral5"), playedAt(48, "Dunmoral6"), playedAt(74, "Dunmoral7")}},
      {7, {playedAt(48, "Dunmoral13")}},
      {9, {playedAt(35, "Dunmoral15"), playedAt(46, "Dunmoral17")}},  // one tick, then 10 s
      {13, {playedAt(41, "Dunmoral19"), playedAt(56, "Dunmoral20")}},
      {16, {playedAt(49, "Dunmoral23")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    Scenario scenario;
    scenario.add("AudioPlayer");
    Calls expected = c.expected;
    // The record comes after both opening messages, so those two are put in front of each branch's
    // own.
    if (c.state != 0) {
      // A record for the narrator sets both programs: the motion state stays as it was (ended).
      scenario.setStates(29.5, "AudioPlayer", c.state, kEnded);
      expected.insert(expected.begin(), {playedAt(6, "Dunmoral1"), playedAt(16, "Dunmoral2")});
    }
    // Running for 90 s leaves room for the latest expected message, at 74.
    const Trace trace = run(scenario, 90);
    const Calls played = messages(trace);
    EXPECT_EQ(played, expected);
  }
}

// State 4 plays Dunmoral5 at 29.5. The motion-only record at 40.5 comes before Dunmoral6 would
// play at 48, so neither it nor Dunmoral7 plays, and motion state 2 starts the "end mission" path
// at once.
TEST(Vantor41Programs, AMotionOnlyRecordEndsABranchInProgress) {
  Scenario scenario;
  scenario.add("AudioPlayer").setStates(29.5, "AudioPlayer", 4, kEnded).setStates(40.5, "AudioPlayer", kEnded, 2);
  const Trace trace = run(scenario, 90);
  EXPECT_EQ(messages(trace), (Calls{playedAt(6, "Dunmoral1"), playedAt(16, "Dunmoral2"), playedAt(29.5, "Dunmoral5")}));
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_MtrackPath", {id("AudioPlayer"), str("end mission"), "1", "0", "0", "0", "60"})),
            std::vector<double>{40.5});
}

TEST(Vantor41Programs, TheTransportRestartedInStateOneTaxisAgainLater) {
  Scenario scenario;
  scenario.add("C17").setStates(100.5, "C17", kEnded, 1);
  const Trace trace = run(scenario, 180);
  auto path = [](std::string_view name, std::string_view time) {
    return callText("Sim_Script_MtrackPath", {id("C17"), str(name), "1", "0", "0", "0", std::string(time)});
  };
  // The path runs for 75 s: it starts at the first tick, at 1, so the taxi starts at 76, and the
  // motion record at 100.5 starts the path again at once.
  EXPECT_EQ(trace.timesOf(path("C17", "75")), (std::vector<double>{1, 100.5}));
  EXPECT_EQ(trace.timesOf(path("C17Taxi", "300")), (std::vector<double>{76, 175}));
}

// SecondTarget4 is reached at 2.5 and seen at the tick at 3; SecondTarget2 at 3.5 adds no
// reaction, so Second15NM reacts once.
TEST(Vantor41Events, TheSecondApproachReactsOnceForThreeSubjectsAndFriendDownThrice) {
  Scenario scenario;
  scenario.addGlobal().reached("SecondTarget4", 27000, "F16_1", 2.5).reached("SecondTarget2", 27000, "F16_1", 3.5);
  // Four fire records of event 6, from 5.5 to 8.5, give three FriendDown reactions; the fourth
  // gives none.
  for (int i = 0; i < 4; ++i) scenario.fire(5.5 + i, 6);
  // Records for events 0 and 13 reach the GlobalCharacter but make no calls.
  scenario.fire(9.75, 0).fire(9.75, 13);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf(reaction("Second15NM")), std::vector<double>{3});
  EXPECT_EQ(trace.count(reaction("FriendDown")), 3u);
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(0)).empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(13)).empty());
}

TEST(Vantor41Events, TheFirstKillReportsItsBranchAndSendsTheTransportAway) {
  Scenario scenario;
  scenario.addGlobal().destroy(2.5, "FirstTarget");
  // Losing FirstTarget delivers event 5's fire record. Its calls run sound, debrief and reaction,
  // then a record setting the narrator's trigger to 9 and one setting the transport's motion to 3.
  const Calls calls = run(scenario, 3).callsDuring("handleEvent 0 " + fireRecord(5));
  EXPECT_EQ(calls, (Calls{callText("Sim_Actions_PlaySound", {"0", arg(vantor41().soundId("Dunmoral14")), "2", "1"}),
                          callText("Sim_Actions_SubmitDebriefEvent", {str("HAlVane")}), reaction("FirstDestroyed"),
                          callText("Sim_Behavior_Schedule", {id("AudioPlayer"), "0", "{9,-2,0,-1,7}"}),
                          callText("Sim_Behavior_Schedule", {id("C17"), "0", "{-2,3,0,-1,7}"})}));
}

TEST(Vantor41Events, TakeOffOpensTheClimbPhaseOnceAndOnlyFromTheStart) {
  Scenario scenario;
  scenario.addGlobal().add("F16_1").fire(2.5, 10).fire(3.5, 10);
  // These are the answers the host gives to the two condition calls named here.
  scenario.json["answers"].push_back({{"call", "Sim_Conditions_GetAGL"}, {"value", 200}});
  scenario.json["answers"].push_back({{"call", "Sim_Conditions_IsGearDown"}, {"value", 1}});
  const Trace trace = run(scenario, 6);
  // The second fire record, at 3.5, makes no reaction; only the first fire of event 10 reacts.
  EXPECT_EQ(trace.timesOf(reaction("Takeof")), std::vector<double>{2.5});
  // The instructor's climb message follows at its next update.
  EXPECT_EQ(trace.timesOf("Sim_Actions_PlaySound(" + id("F16_1")), std::vector<double>{3});
}

}  // namespace
