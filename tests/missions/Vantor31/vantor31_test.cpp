// Vantor31, the precision-strike lesson: the roster, the narrator and the
// vehicle column, and the events through the stand-in host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor31.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// The last name contains spaces. The roster test expects its class name with the spaces removed.
const std::vector<std::string> kInitOrder = {"AudioPlayer", "Building1", "Building2", "Player",  "Target1",
                                             "Target21",    "Target22",  "Target23",  "Target3", "second goal sensor"};
// Builds "Morlisk1" through "Morlisk19" without an extension. The list is passed to numbered with
// a start of 500.
std::vector<std::string> sounds() {
  std::vector<std::string> names;
  for (int i = 1; i <= 19; ++i) names.push_back("Morlisk" + std::to_string(i));
  return names;
}

// Function-local static, built on first use and shared by every scenario and lookup in this file.
const Module& vantor31() {
  static const Module module{VANTOR31_MODULE, numbered(kInitOrder, 1), numbered(sounds(), 500)};
  return module;
}
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor31()) {}
};
std::string id(std::string_view entity) { return arg(vantor31().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The record that names an event in its fourth field, e.g. event 7 gives "{-2,-2,0,7,4}".
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// The call a reaction makes to raise another event: a Schedule on entity 0 with delay 0 that
// carries that event's record.
std::string fires(int event) { return callText("Sim_Behavior_Schedule", {"0", "0", fireRecord(event)}); }
// Expected PlaySound call on entity 0. The delay defaults to 0, and reaction 7 is the only one
// here that passes 5.
std::string sound(std::string_view name, double delay = 0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(vantor31().soundId(name)), arg(delay), "1"});
}
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// Expected Schedule that sets an entity's state. The state goes in the record's first field and 7
// in its last, e.g. state 7 on AudioPlayer gives "{7,-2,0,-1,7}".
std::string setsTrigger(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {id(entity), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
std::string play(double time, std::string_view name) {
  return arg(time) + " " + callText("Sim_Script_TplayMessage", {arg(vantor31().soundId(name))});
}
// Keeps only the trace lines whose text starts with one of the prefixes, each written as "time
// text". Comparing the whole vector then checks order, timing and count at once.
Calls timed(const Trace& trace, const std::vector<std::string>& prefixes) {
  Calls calls;
  for (const Line& line : trace.filter(prefixes)) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

// Three rows have no library, trigger or motion. The sensor's class name drops the spaces of its
// entity name.
TEST(Vantor31Roster, ElevenPrototypesTheSensorWithoutItsBlanks) {
  ASSERT_EQ(vantor31::kCharacters.size(), kInitOrder.size());
  EXPECT_STREQ(vantor31::kCharacters[0].className, "AudioPlayerCharacter");
  EXPECT_STREQ(vantor31::kCharacters[9].className, "secondgoalsensorCharacter");
  int passive = 0;
  for (const runtime::CharacterSpec& row : vantor31::kCharacters) {
    // Each bool adds 0 or 1, so passive counts the rows with all three pointers null.
    passive += row.library == nullptr && row.trigger == nullptr && row.motion == nullptr;
  }
  EXPECT_EQ(passive, 3);
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 11u);
}

// Only Target21 sets off at 1; the other two hover until their turns at 21 and 41. At 41 the
// message is listed before the path, so the order of calls within one tick is checked too.
TEST(Vantor31Programs, TheOpeningAndTheColumnLeavingOneVehicleAtATime) {
  Scenario scenario;
  for (const char* e : {"AudioPlayer", "Target21", "Target22", "Target23"}) scenario.add(e);
  const Trace trace = run(scenario, 70);
  // Expected track call for one vehicle on the path "Target2", with the remaining arguments fixed.
  auto path = [](double t, std::string_view e) {
    return arg(t) + " " + callText("Sim_Script_MtrackPath", {id(e), str("Target2"), "1", "0", "0", "0", "1800"});
  };
  EXPECT_EQ(timed(trace, {"Sim_Script_"}),
            (Calls{path(1, "Target21"), "1 " + callText("Sim_Script_Mhover", {id("Target22")}),
                   "1 " + callText("Sim_Script_Mhover", {id("Target23")}), play(11, "Morlisk1"), path(21, "Target22"),
                   play(41, "Morlisk2"), path(41, "Target23"), play(58, "Morlisk3")}));
}

TEST(Vantor31Programs, EachBranchOfTheNarratorAndTheBuildingsMessages) {
  struct Case {
    const char* entity;
    int event;  // fired at 10 s; it sends the record
    Calls expected;
  };
  // AudioPlayer takes a different message for each of events 4, 1 and 8; event 8 plays two
  // messages 15 s apart. Only the sensor's case ends in an explosion instead of a message.
  const Case cases[] = {
      {"AudioPlayer", 4, {play(25, "Morlisk5")}},
      {"AudioPlayer", 1, {play(25, "Morlisk7")}},
      {"AudioPlayer", 8, {play(30, "Morlisk12"), play(45, "Morlisk13")}},
      {"Building1", 9, {play(10, "Morlisk14"), play(40, "Morlisk15"), play(56, "Morlisk16"), play(64, "Morlisk17")}},
      {"second goal sensor", 8, {"10 " + callText("Sim_Script_Texplode", {id("second goal sensor")})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " by event " + std::to_string(c.event));
    Scenario scenario;
    // A branch set at 10 s replaces the narrator's opening before its first message.
    scenario.addGlobal().add(c.entity).fire(10, c.event);
    EXPECT_EQ(timed(run(scenario, 70), {"Sim_Script_"}), c.expected);
  }
}

// Each row lists one reaction's calls in exact order, so an added, missing or reordered action
// fails. Reaction 2 raises event 7 instead of playing a sound.
TEST(Vantor31Events, EachReactionRunsItsActionsInTheTablesOrder) {
  const std::vector<Calls> reactions = {
      /* 1 */ {sound("Morlisk6"), debrief("FirstDown"), reaction("FirstTargetDown"), setsTrigger("AudioPlayer", 7)},
      /* 2 */ {fires(7), reaction("SecondtargetDown")},
      /* 3 */ {sound("Morlisk19"), debrief("TrhirdDown"), reaction("ThirdtargetDown")},
      /* 4 */ {sound("Morlisk4"), reaction("first7NM"), setsTrigger("AudioPlayer", 5)},
      /* 5 */ {sound("Morlisk8"), reaction("Second15NM")},
      /* 6 */ {sound("Morlisk9"), reaction("Second10NM")},
      /* 7 */ {sound("Morlisk10", 5), reaction("SecondTfirstone")},
      /* 8 */
      {sound("Morlisk11"), debrief("SecondDown"), reaction("SecondTsecondone"), setsTrigger("AudioPlayer", 9),
       setsTrigger("second goal sensor", 2)},
      /* 9 */ {reaction("fromthird40NM"), setsTrigger("Building1", 2)},
      /* 10 */ {sound("Morlisk18"), debrief("Buildingdown"), reaction("buildingdown")},
  };
  for (std::size_t i = 0; i < reactions.size(); ++i) {
    // Event numbers start at 1, matching the row markers in the table above.
    const int event = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(event));
    Scenario scenario;
    // The event is fired alone at 1.5, and its handling is compared call for call with its row.
    scenario.addGlobal().fire(1.5, event);
    EXPECT_EQ(run(scenario, 1.5).callsDuring("handleEvent 0 " + fireRecord(event)), reactions[i]);
  }
}

// The three orders are rotations, so each vehicle comes first once. Every kill reports
// SecondtargetDown. The first kill raises event 7 and the second raises event 8.
TEST(Vantor31Events, TheColumnsKillsInAnyOrderFireSevenThenEight) {
  const std::vector<std::vector<const char*>> orders = {
      {"Target21", "Target22", "Target23"}, {"Target23", "Target21", "Target22"}, {"Target22", "Target23", "Target21"}};
  for (const auto& order : orders) {
    SCOPED_TRACE(order[0]);
    Scenario scenario;
    scenario.addGlobal().destroy(2.5, order[0]).destroy(4.5, order[1]).destroy(6.5, order[2]);
    const Trace trace = run(scenario, 8);
    EXPECT_EQ(trace.timesOf(reaction("SecondtargetDown")), (std::vector<double>{2.5, 4.5, 6.5}));
    EXPECT_EQ(trace.timesOf(reaction("SecondTfirstone")), std::vector<double>{2.5});
    EXPECT_EQ(trace.timesOf(reaction("SecondTsecondone")), std::vector<double>{4.5});
    // The third kill's handling at 6.5 makes nothing but its own reaction call, so no further
    // event is raised.
    EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(2), 6.5), (Calls{reaction("SecondtargetDown")}));
  }
}

// Building1 is hit twice and Building2 once, but only the 2.5 hit may report. Event 9's two
// approaches come at 2.5 and 4.5, and only one report, at 3, is expected.
TEST(Vantor31Events, BothBuildingsHitAndBothConditionsOfEventNineReportOnce) {
  Scenario scenario;
  scenario.addGlobal().hit(2.5, "Building1").hit(3.5, "Building2").hit(4.5, "Building1");
  scenario.reached("AudioPlayer", 70000, "Player", 2.5).reached("Target3", 57000, "Player", 4.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(trace.timesOf(reaction("buildingdown")), std::vector<double>{2.5});
  EXPECT_EQ(trace.timesOf(reaction("fromthird40NM")), std::vector<double>{3});
}

}  // namespace
