// Vantor36, the touchdown lesson: the roster, the opening and the sensors, and
// the events through the stand-in host (the instructor LandingBehavior has
// tests of its own in the library's).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor36.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// Ten entities in the text's order, numbered from 1, so "PlaySound" is 1, "Player" 2 and "Sensor7"
// 10, the ids the trace carries.
const std::vector<std::string> kInitOrder = {"PlaySound", "Player",  "Sensor",  "Sensor1", "Sensor2",
                                             "Sensor3",   "Sensor4", "Sensor5", "Sensor6", "Sensor7"};
// Fourteen sounds numbered from 500 in this order, so "Vantor3614" resolves to 501.
const std::vector<std::string> kSounds = {"Vantor3612", "Vantor3614", "Vantor3615", "Vantor3616", "Vantor3618",
                                          "Vantor3619", "Vantor3620", "Vantor3621", "Vantor3623", "Vantor3624",
                                          "Vantor3627", "Vantor3628", "Vantor3629", "Vantor3630"};

// Built on first use and shared by every test in this file.
const Module& vantor36() {
  static const Module module{VANTOR36_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor36()) {}
};
// Entity id as call text, e.g. "2" for Player.
std::string id(std::string_view entity) { return arg(vantor36().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The record text of the global character firing an event; the same text follows "handleEvent 0 "
// in the trace, which is how tests find the calls that event's handling made.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// A call the global character (id 0) makes to schedule the event after delay seconds; fires(9, 5)
// is the check loop rescheduling itself.
std::string fires(int event, double delay = 0) {
  return callText("Sim_Behavior_Schedule", {"0", arg(delay), fireRecord(event)});
}
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }

// Ten rows plus GlobalCharacter give 11 prototypes; only Player embeds a library and no trigger,
// while PlaySound and each sensor have a trigger program named after them.
TEST(Vantor36Roster, ElevenPrototypesInTheTextsOrderWhatEachEmbeds) {
  ASSERT_EQ(vantor36::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    const runtime::CharacterSpec& row = vantor36::kCharacters[i];
    EXPECT_EQ(row.className, kInitOrder[i] + "Character");
    // Built straight from the row, without the registry.
    runtime::MissionCharacter character(row);
    if (kInitOrder[i] == "Player") {
      ASSERT_NE(character.library(), nullptr);
      EXPECT_EQ(character.library()->getName(), "LandingBehavior");
      EXPECT_EQ(character.triggerProgram(), nullptr);
    } else {
      EXPECT_EQ(character.library(), nullptr);
      ASSERT_NE(character.triggerProgram(), nullptr);
      EXPECT_EQ(character.triggerProgram()->getName(), kInitOrder[i] + "TriggerBehavior");
    }
  }
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 11u);
}

// With every entity present, each of the eight sensors turns invisible at 1 s; sounds then play at
// 3, 15 and 25 s, and Sensor7 explodes at 3 s, just after the first sound in the trace.
TEST(Vantor36Programs, TheOpeningOnTicksThreeFifteenAndTwentyFiveAndTheSensorsHide) {
  Scenario scenario;
  scenario.addAll(kInitOrder);
  const Trace trace = run(scenario, 40);
  Calls scripts;
  for (const Line& line : trace.filter({"Sim_Script_"})) scripts.push_back(arg(line.time) + " " + line.text);
  Calls expected;
  for (const char* sensor : {"Sensor", "Sensor1", "Sensor2", "Sensor3", "Sensor4", "Sensor5", "Sensor6", "Sensor7"}) {
    expected.push_back("1 " + callText("Sim_Script_TvisibleOff", {id(sensor)}));
  }
  auto play = [](double t, std::string_view s) {
    return arg(t) + " " + callText("Sim_Script_TplayMessage", {arg(vantor36().soundId(s))});
  };
  expected.push_back(play(3, "Vantor3614"));
  expected.push_back("3 " + callText("Sim_Script_Texplode", {id("Sensor7")}));
  expected.push_back(play(15, "Vantor3615"));
  expected.push_back(play(25, "Vantor3616"));
  // Only the programs' calls are read: with every answer 0 the player's
  // instructor takes the aircraft for stopped and passes the mission.
  Calls programs;
  for (const std::string& s : scripts) {
    // Drops calls whose only argument is Player's id.
    if (s.find("(" + id("Player") + ")") == std::string::npos) programs.push_back(s);
  }
  EXPECT_EQ(programs, expected);
}

// Each event is fired alone at 1.5 s into a scenario holding only the global character, and the
// run stops at that time, so only that event's handling is read; event 9 schedules itself again 5
// s on before reacting.
TEST(Vantor36Events, EachReactionRunsItsActionsInTheTablesOrder) {
  const std::vector<Calls> reactions = {
      /* 1 */ {reaction("AddVar8Plus1")},
      /* 2 */ {reaction("TooLate")},
      /* 3 */
      {callText("Sim_Script_TdisplayText", {"0", str("YOU ARE TOWARDS THE WRONG RUNWAY !!!")}), reaction("WrongRunway")},
      /* 4 */ {reaction("TooFast")},
      /* 5 */ {debrief("LandDamage"), reaction("Land with damage")},
      /* 6 */ {debrief("Forgot lowering gears"), reaction("ForgotLandGear")},
      /* 7 */ {debrief("ForgotFlaps"), reaction("ForgotFlaps")},
      /* 8 */ {debrief("ForgotBrakes"), reaction("ForgotBrakes")},
      /* 9 */ {fires(9, 5), reaction("CheckingVars")},
  };
  for (std::size_t i = 0; i < reactions.size(); ++i) {
    const int event = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(event));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, event);
    EXPECT_EQ(run(scenario, 1.5).callsDuring("handleEvent 0 " + fireRecord(event)), reactions[i]);
  }
}

TEST(Vantor36Events, TheCheckLoopRunsEveryFiveSecondsAndFiresEachRecordedErrorOnEveryRun) {
  // The player stops with the gear up, flaps in and no brake at 11 s: every
  // later check fires events 6 to 8, each of which reacts once.
  Scenario scenario;
  // Sensor7's destruction at 3.5 s coincides with the first check, and each run reschedules itself
  // 5 s on: 3.5, 8.5, 13.5, 18.5, 23.5 within 25 s.
  scenario.addGlobal().add("Player").destroy(3.5, "Sensor7");
  scenario.json["answers"].push_back({{"call", "Sim_Conditions_GetAGL"}, {"value", 500}});
  // AGL reads 500 until 11 s and 5 from then on, so the check at 8.5 s fires nothing and the one
  // at 13.5 s fires all three errors.
  scenario.json["answers"].push_back({{"call", "Sim_Conditions_GetAGL"}, {"from", 11}, {"value", 5}});
  const Trace trace = run(scenario, 25);
  EXPECT_EQ(trace.timesOf(reaction("CheckingVars")), (std::vector<double>{3.5, 8.5, 13.5, 18.5, 23.5}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(9), 8.5), (Calls{fires(9, 5), reaction("CheckingVars")}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(9), 13.5),
            (Calls{fires(6), fires(7), fires(8), fires(9, 5), reaction("CheckingVars")}));
  // fires(6) appears three times, at 13.5, 18.5 and 23.5 s, against the single reaction checked
  // below.
  EXPECT_EQ(trace.count(fires(6)), 3u);
  EXPECT_EQ(trace.timesOf(reaction("ForgotLandGear")), std::vector<double>{13.5});
  EXPECT_EQ(trace.timesOf(reaction("ForgotFlaps")), std::vector<double>{13.5});
  EXPECT_EQ(trace.timesOf(reaction("ForgotBrakes")), std::vector<double>{13.5});
  EXPECT_EQ(trace.count(reaction("Land with damage")), 0u);
}

TEST(Vantor36Events, TheWrongRunwayTextShowsOnceForFourSensors) {
  Scenario scenario;
  scenario.addGlobal();
  // Sensor2 to Sensor5 are reached at 3.5, 4.5, 5.5 and 6.5 s, yet the text appears in the trace
  // only once, at 4 s.
  for (int i = 2; i <= 5; ++i) scenario.reached("Sensor" + std::to_string(i), 300, "Player", 1.5 + i);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf("Sim_Script_TdisplayText("), std::vector<double>{4});
}

TEST(Vantor36Events, TooLateReactsOnlyAfterThePlayerWasWithinAndWentOut) {
  // Left at the start: no reaction until the player has come within 2000.0 of
  // "Sensor1" (re-arming the latch) and then gone out again.
  Scenario scenario;
  scenario.addGlobal().left("Sensor", 700, "Player", 0).left("Sensor1", 2000, "Player", 0, 4.5);
  scenario.reached("Sensor1", 2000, "Player", 5, 6.5).left("Sensor1", 2000, "Player", 8.5);
  const Trace trace = run(scenario, 12);
  // The single reaction at 9 s follows the second time Player leaves Sensor1, at 8.5 s.
  EXPECT_EQ(trace.timesOf(reaction("TooLate")), std::vector<double>{9});
}

}  // namespace
