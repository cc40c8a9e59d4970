// Vantor56, the strike on a randomly hidden launcher: the roster and the
// programs, the hangar pick and the other events through the stand-in host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/host_api.h"
#include "runtime/module.h"
#include "vantor56.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

const std::vector<std::string> kInitOrder = {
    "AAA1",   "AAA2",   "AAA3",    "AudioPlayer", "Ground", "Ground2", "House1", "House2", "House3", "House4",
    "House5", "Instructor", "Mission_End", "Mission_Start", "Player", "SA10L1", "SA10R", "SA6L11", "SA6L12", "SA6R1",
    "SA6_5",  "Shack1", "Shack2",  "Shack3",      "Shack4", "Spoted",  "Target", "ZSU_1"};
// Builds the ten sound names "Wembric1" through "Wembric10" in order; they are passed to numbered
// with 500 beside the entity names passed with 1.
std::vector<std::string> sounds() {
  std::vector<std::string> names;
  for (int i = 1; i <= 10; ++i) names.push_back("Wembric" + std::to_string(i));
  return names;
}
// The function-local static builds the Module once, on the first call, so every helper below reads
// entity and sound ids from that same instance.
const Module& vantor56() {
  static const Module module{VANTOR56_MODULE, numbered(kInitOrder, 1), numbered(sounds(), 500)};
  return module;
}
// Within this file this Scenario hides module_test::Scenario, so each test gets a scenario bound
// to the vantor56 module without naming it.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor56()) {}
};
// Returns the entity's id already turned into text by arg, so it can be spliced straight into
// expected call texts and record strings.
std::string id(std::string_view entity) { return arg(vantor56().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// Yields "<time> <call>", the same shape that timed produces, so expected messages compare
// directly with its output.
std::string played(double t, std::string_view sound) {
  return arg(t) + " " + callText("Sim_Script_TplayMessage", {arg(vantor56().soundId(sound))});
}
// Keeps the lines that trace.filter selects for the given prefixes, in trace order, each as
// "<time> <text>".
Calls timed(const Trace& trace, const std::vector<std::string>& prefixes) {
  Calls calls;
  for (const Line& line : trace.filter(prefixes)) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

TEST(Vantor56Roster, TwentyNinePrototypesElevenPassive) {
  // ASSERT rather than EXPECT: the loop indexes both lists with the same i, so a length mismatch
  // must stop the test before that loop runs.
  ASSERT_EQ(vantor56::kCharacters.size(), kInitOrder.size());
  int passive = 0;
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // kCharacters follows kInitOrder row for row, each class name being the entity name plus
    // "Character", e.g. "AAA1" gives "AAA1Character".
    EXPECT_EQ(vantor56::kCharacters[i].className, kInitOrder[i] + "Character");
    const runtime::CharacterSpec& row = vantor56::kCharacters[i];
    // A row counts as passive only when library, trigger and motion are all null; the bool adds 0
    // or 1 to the count.
    passive += row.library == nullptr && row.trigger == nullptr && row.motion == nullptr;
  }
  EXPECT_EQ(passive, 11);
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The registry holds 29 prototypes, one more than the 28 rows checked above.
  EXPECT_EQ(registry.prototypeCount(), 29u);
}

TEST(Vantor56Roster, AAA1TakesCommandsInItsSiteAndStatesInItsProgram) {
  Scenario scenario;
  // Type 3 with command 18 is delivered at 2.5; at 3.5 the program is set to state 2 with the
  // ended marker.
  scenario.add("AAA1").deliver(2.5, "AAA1", {{"type", 3}, {"command", 18}}).setStates(3.5, "AAA1", 2, kEnded);
  const Trace trace = run(scenario, 4);
  // The command runs the site's list once more; the record launches at the player.
  EXPECT_EQ(trace.count("> handleEvent " + id("AAA1") + " {-2,-2,18,-1,3}"), 1u);
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TlaunchAtTarget", {id("AAA1"), id("Player"), "0"})),
            std::vector<double>{3.5});
}

// The hangar pick draws afresh in each step, which a scenario cannot script
// (its answers change only with time): the event runs here in process, on a
// host table whose draws come from a list.
std::vector<float> draws;
// Holds the eventIndex of each fire-type record that the stubbed Schedule receives during one
// case.
std::vector<int> firedEvents;

TEST(Vantor56Events, TheHangarPickByTheDrawsOfEachStep) {
  struct Case {
    std::vector<float> draws;
    int fires;
  };
  // Each case lists the draws that one pick consumes and the event it must fire. One draw of 25.0
  // gives 7; 25.5 then 33.0 give 8; three draws give 9 or 10, depending on their values.
  const Case cases[] = {{{25.0f}, 7}, {{25.5f, 33.0f}, 8}, {{40.0f, 40.0f, 50.0f}, 9}, {{60.0f, 60.0f, 60.0f}, 10}};
  // The whole table is copied so that the end of the test can put the original host functions back
  // for the tests that follow.
  const runtime::HostApi saved = runtime::hostApi;
  // Each Random call pops the front draw. A case must therefore supply exactly as many draws as
  // the pick takes steps, which the empty check after the pick confirms.
  runtime::hostApi.Sim_BConditions_Random = [](std::int32_t) {
    const float next = draws.front();
    draws.erase(draws.begin());
    return next;
  };
  // Only fire-type records are logged, so any other record the character schedules never reaches
  // firedEvents.
  runtime::hostApi.Sim_Behavior_Schedule = [](std::int32_t, double, runtime::CharacterEvent* record) {
    if (record->type == runtime::kEventFire) firedEvents.push_back(record->eventIndex);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fires " + std::to_string(c.fires));
    // A fresh GlobalCharacter for each case, attached and started before any record arrives, so
    // the pick's limit from the previous case does not carry over.
    runtime::GlobalCharacter global(vantor56::kEvents);
    global.attach(0);
    global.start();
    draws = c.draws;
    firedEvents.clear();
    // The record has only its type and eventIndex set; event index 6 is the hangar pick.
    runtime::CharacterEvent pick;
    pick.type = runtime::kEventFire;
    pick.eventIndex = 6;
    global.handleEvent(&pick);
    EXPECT_EQ(firedEvents, std::vector<int>{c.fires});
    EXPECT_TRUE(draws.empty());  // one draw per step taken
    global.handleEvent(&pick);   // a second pick does nothing (limit 1)
    EXPECT_EQ(firedEvents.size(), 1u);
  }
  runtime::hostApi = saved;
}

TEST(Vantor56Events, EachHangarSendsTheLauncherAlongItsPath) {
  struct Case {
    int event;
    const char* path;
    const char* flag;
  };
  // Events 7 to 10 each send Target along one path, whose name is used exactly as written; the
  // flag is "0" only for "Han3".
  for (const Case& c : {Case{7, "han1", "1"}, Case{8, "Han2", "1"}, Case{9, "Han3", "0"}, Case{10, "Han4", "1"}}) {
    SCOPED_TRACE(c.path);
    Scenario scenario;
    scenario.addGlobal().add("Target").fire(2.5, c.event);
    // Target hovers on its first tick at 1 and starts its path at 2.5, within the handling of the
    // fire record.
    EXPECT_EQ(timed(run(scenario, 3), {"Sim_Script_"}),
              (Calls{"1 " + callText("Sim_Script_Mhover", {id("Target")}),
                     "2.5 " + callText("Sim_Script_MtrackPath", {id("Target"), str(c.path), c.flag, "0", "0", "0", "1"})}));
  }
}

TEST(Vantor56Programs, TheNarratorsBranchesAndTheirReplacement) {
  Scenario scenario;
  scenario.add("AudioPlayer").setStates(10.5, "AudioPlayer", 3, kEnded).setStates(30.5, "AudioPlayer", 5, kEnded);
  // Wembric1 plays at 6. Jumping to state 3 at 10.5 plays Wembric2 at once; jumping to state 5 at
  // 30.5 makes Wembric9, at 40, the next message.
  EXPECT_EQ(timed(run(scenario, 100), {"Sim_Script_TplayMessage"}),
            (Calls{played(6, "Wembric1"), played(10.5, "Wembric2"), played(40, "Wembric9")}));
}

TEST(Vantor56Programs, SpottedGroundUnitsLaunchAndStopTheirPatrol) {
  Scenario scenario;
  scenario.addGlobal().add("Ground").add("Ground2").reached("Ground", 1500, "Player", 4.5).reached("Ground2", 1500, "Player", 6.5);
  const Trace trace = run(scenario, 420);
  // Both units come within 1500.0 of the player, at 4.5 and at 6.5, yet the Spoted reaction
  // happens once.
  EXPECT_EQ(trace.count(reaction("Spoted")), 1u);
  // Ground launches on the first whole tick after it is reached at 4.5.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TlaunchAtTarget", {id("Ground"), id("Player"), "0"})), std::vector<double>{5});
  // The patrol started at the first tick, and not again after the record ended it.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_MtrackPath", {id("Ground"), str("Ground"), "1", "0", "0", "0", "400"})),
            std::vector<double>{1});
}

TEST(Vantor56Events, OnlyAFireRecordFailsTheMissionEvenAfterTheEndWaypoint) {
  Scenario scenario;
  scenario.addGlobal().reached("Mission_End", 9000, "Player", 2.5).fire(4.5, 5).fire(5.5, 5);
  const Trace trace = run(scenario, 6);
  // Reaching Mission_End at 2.5 gives only the MissionEnd reaction, at the next tick; it does not
  // fail the mission.
  EXPECT_EQ(trace.timesOf(reaction("MissionEnd")), std::vector<double>{3});
  // The first fire record of event 5, at 4.5, fails the mission, submits the debrief and then
  // reacts, in that order.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,5,4}"),
            (Calls{callText("Sim_Script_TmissionFailed", {"0"}), callText("Sim_Actions_SubmitDebriefEvent", {str("Player dead")}),
                   reaction("Player dead")}));
  // The second fire record, at 5.5, finds the event already used, so the failure is counted once.
  EXPECT_EQ(trace.count("Sim_Script_TmissionFailed("), 1u);
}

TEST(Vantor56Events, ResetOfTheStrikeEventLooksUpAAA1TwiceAsReceiverAndForItsObservation) {
  Scenario scenario;
  scenario.addGlobal();
  const Calls calls = run(scenario, 0.5).callsDuring("attach 0");
  auto lookUp = [](std::string_view e) { return callText("Sim_Behavior_GetEntityId", {str(e)}) + " = " + id(e); };
  // Event 1's reset in order: its sound; then AudioPlayer, AAA1 and AAA2 as receivers; then AAA1
  // looked up again right before its destroyed observation is registered; then Target and its own
  // observation. Both observations carry the same event-1 record.
  const Calls event1 = {callText("Sim_Behavior_GetSoundId", {str("Wembric6")}) + " = " + arg(vantor56().soundId("Wembric6")),
                        lookUp("AudioPlayer"), lookUp("AAA1"), lookUp("AAA2"), lookUp("AAA1"),
                        callText("Sim_Actions_ObserveEventDestroyed", {"0", id("AAA1"), "{-2,-2,0,1,4}"}), lookUp("Target"),
                        callText("Sim_Actions_ObserveEventDestroyed", {"0", id("Target"), "{-2,-2,0,1,4}"})};
  // Guarantees that the slice taken below lies inside calls; the slice starts one past the first
  // call made during attach.
  ASSERT_GE(calls.size(), event1.size() + 1);
  EXPECT_EQ(Calls(calls.begin() + 1, calls.begin() + 1 + static_cast<long>(event1.size())), event1);
}

}  // namespace
