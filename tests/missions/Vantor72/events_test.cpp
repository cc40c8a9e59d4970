// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's actions, shared records under a limit of 1, the
// latched initial-point pairs, fire records and suspension, and the example.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor72_test {
namespace {

// The distance passed to every reached and left query that ask builds.
constexpr double kRange = 30000.0;

// Prefixes a call with its time in the form the reaction timeline uses, e.g. "2.5 <call>".
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  // The sound is played with 0, its sound id, 0 and 1, so the expected text depends only on the
  // sound's id.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
std::string record(std::string_view entity, int triggerState) {
  // Only the trigger field of the record varies; the rest is always "-2,0,-1,7", so motion states
  // in the text are not checked here.
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
std::string script(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function), {arg(idOf(entity))});
}
std::string message(std::string_view name) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))}); }
std::string entityId(const std::string& name) {
  // A look-up as the trace shows it, with the id the host returns appended after " = ".
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string ask(const char* query, const std::string& subject, const std::string& object, int answer) {
  // Queries subject id, kRange and object id, with the host's answer appended, e.g. 0 for not yet
  // reached.
  return callText(query, {arg(idOf(subject)), arg(kRange), arg(idOf(object))}) + " = " + arg(answer);
}

// The reaction's calls as the text lists them.
std::vector<std::string> actionsOf(const TextEvent& event) {
  std::vector<std::string> calls = {sound(event.sound)};
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord& r : event.records) calls.push_back(record(r.entity, r.triggerState));
  return calls;
}

// During the attach of entity 0, the call interval is asked first and answered 1; then, per event
// in table order, come the sound id, the record entities' ids and the reached pair's ids. Each
// destroyed target's id is looked up and observed right after, and a final reached query answered
// 0 arms the latch.
TEST(Vantor72EventsInHost, ResetLooksUpSoundThenEntitiesThenObservesEachTargetAsLookedUpThenArmsTheLatch) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    for (const TextRecord& r : event.records) expected.push_back(entityId(r.entity));
    for (const std::string& name : event.reachedPair) expected.push_back(entityId(name));
    for (const std::string& target : event.destroyed) {
      expected.push_back(entityId(target));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(target)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    if (!event.reachedPair.empty()) {
      expected.push_back(ask("Sim_Behavior_IsEntityReached", event.reachedPair[0], event.reachedPair[1], 0));
    }
  }
  // Only the calls made while the attach of entity 0 was handled.
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);

  // Event 17 spelt out.
  const std::vector<std::string> event17 = {
      callText("Sim_Behavior_GetSoundId", {str("General_3")}) + " = " + arg(soundIdOf("General_3")),
      entityId("sen1"),
      entityId("bunker1"),
      entityId("Corvette_1"),
      entityId("sa3l2"),
      ask("Sim_Behavior_IsEntityReached", "Corvette_1", "sa3l2", 0),
  };
  // std::search looks for event 17's calls as one contiguous run within the attach calls.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event17.begin(), event17.end()), calls.end());
}

// Each event is fired twice, a second apart: the first delivery must produce exactly the text's
// actions, and the second must produce none under the limit of 1.
TEST(Vantor72EventsInHost, EachReactionRunsItsActionsInTheTextsOrderOnce) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    // Both deliveries carry the same event number, so the second tests the limit and not a
    // different event.
    scenario.addGlobal().fire(1.5, number).fire(2.5, number);
    const Trace trace = run(scenario, 3);
    const std::string fire = "handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}";
    EXPECT_EQ(trace.callsDuring(fire), actionsOf(kTextEvents[i]));
    EXPECT_TRUE(trace.callsDuring(fire, 2.0).empty());
  }
}

// Every destroyed target of an event shares the event's single reaction; after the first
// destruction reacts at 1.5, the later ones and a repeat of the first must add nothing.
TEST(Vantor72EventsInHost, TheFirstOfAnEventsDestroyedTargetsReactsAndTheRestFindTheLimit) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.destroyed.empty()) continue;
    SCOPED_TRACE(event.reaction);
    // Last listed first, so that every target but one comes after the reaction.
    std::vector<std::string> order(event.destroyed.rbegin(), event.destroyed.rend());
    Scenario scenario;
    scenario.addGlobal();
    // With targets A and B this destroys B at 1.5 and A at 2.5, and the next line destroys B again
    // at 3.5.
    for (std::size_t k = 0; k < order.size(); ++k) scenario.destroy(1.5 + static_cast<double>(k), order[k]);
    scenario.destroy(1.5 + static_cast<double>(order.size()), order.front());
    const Trace trace = run(scenario, 8);
    std::vector<std::string> expected;
    for (const std::string& call : actionsOf(event)) expected.push_back(at(1.5, call));
    EXPECT_EQ(reactionTimeline(trace), expected);
  }
}

// Mig7 and Mig16 trigger the same event, so only Mig7's destruction at 2.5 plays General_16 and
// marks Mig1_dwn.
TEST(Vantor72EventsInHost, Mig7ThenMig16PlayGeneral16Once) {
  Scenario scenario;
  scenario.addGlobal().destroy(2.5, "Mig7").destroy(3.5, "Mig16");
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(2.5, sound("General_16")), at(2.5, reaction("Mig1_dwn"))}));
}

// A radar's destruction sends its launcher trigger state 2, which disables the launcher's combat
// in the same instant, while the launcher's end cycle still runs on every tick.
TEST(Vantor72EventsInHost, RadarsDownTakeTheirLaunchersOutOfCombatAtOnceWhileTheSiteBehavioursRunOn) {
  Scenario scenario;
  scenario.addGlobal().addAll({"sa2l1", "sa3l1"});
  scenario.destroy(2.5, "sa2").destroy(4.5, "sa3");
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(reactionTimeline(trace, 2, {"Sim_Script_"}),
            (std::vector<std::string>{at(2.5, sound("General_63")), at(2.5, reaction("sa-2 radar des")),
                                      at(2.5, record("sa2l1", 2)), at(2.5, script("TdisableCombat", "sa2l1")),
                                      at(4.5, sound("General_64")), at(4.5, reaction("sa3 radar des")),
                                      at(4.5, record("sa3l1", 2)), at(4.5, script("TdisableCombat", "sa3l1"))}));
  for (const char* launcher : {"sa2l1", "sa3l1"}) {
    // Combat is enabled only once, on the launcher's first tick at 1.
    EXPECT_EQ(trace.timesOf(script("TenableCombat", launcher)), std::vector<double>{1}) << launcher;
    EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(idOf(launcher))})),
              atTicks({1, 2, 3, 4, 5, 6}, 1.0))
        << launcher;
  }
}

// Each tick asks one query per reached pair: reached while its latch is clear, left while it is
// set; it then reschedules itself one second on.
TEST(Vantor72EventsInHost, ATickAsksOnlyTheTestEachLatchWaitsForAndAReachLeavesAtOnceIfItCan) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Corvette_1", kRange, "sa3l2", 0);
  scenario.near("Buick_1", kRange, "bunker2", 1.5);
  const Trace trace = run(scenario, 3);
  // Corvette_1 was within reach at attach: its latch is set, so only the left test is asked.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}"),
            (std::vector<std::string>{
                ask("Sim_Behavior_IsEntityReached", "Buick_1", "bunker2", 0),
                ask("Sim_Behavior_IsEntityLeft", "Corvette_1", "sa3l2", 0),
                ask("Sim_Behavior_IsEntityReached", "Austin_1", "sa2l4", 0),
                callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}),
            }));
  // Buick_1 comes within reach at 1.5, so the next tick reacts and, in the same tick, asks whether
  // it has left yet.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 1.5),
            (std::vector<std::string>{
                ask("Sim_Behavior_IsEntityReached", "Buick_1", "bunker2", 1),
                sound("General_2"),
                reaction("Buick_IP"),
                ask("Sim_Behavior_IsEntityLeft", "Buick_1", "bunker2", 0),
                ask("Sim_Behavior_IsEntityLeft", "Corvette_1", "sa3l2", 0),
                ask("Sim_Behavior_IsEntityReached", "Austin_1", "sa2l4", 0),
                callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}),
            }));
}

// Corvette_1 is within reach from 0 to 3.2, again from 5.5 to 7.2, and again from 9.5. Only the
// tick at 6, after a fresh approach, reacts; the approach from 9.5 finds the limit of 1 reached.
TEST(Vantor72EventsInHost, CorvetteWithinReachAtAttachReactsOnlyOnAFreshApproachAndStartsSen1AndBunker1) {
  Scenario scenario;
  scenario.addGlobal().addAll({"sen1", "bunker1"});
  scenario.near("Corvette_1", kRange, "sa3l2", 0, 3.2).near("Corvette_1", kRange, "sa3l2", 5.5, 7.2);
  scenario.near("Corvette_1", kRange, "sa3l2", 9.5);
  const Trace trace = run(scenario, 20);
  // sen1's first message at 4 comes from its own program; the reaction at 6 sets sen1 to 8 and
  // bunker1 to 2, and General_10 then plays from bunker1 at 6 and from sen1 ten seconds later.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TplayMessage("}),
            (std::vector<std::string>{
                at(4, message("Yssen1")),  // sen1's first sequence, under way
                at(6, sound("General_3")), at(6, reaction("Corvette_IP")), at(6, record("sen1", 8)),
                at(6, record("bunker1", 2)), at(6, message("General_10")),  // bunker1's state 2, at once
                at(16, message("General_10")),                              // sen1's state 9, 10 s on
            }));
}

// Fire records numbered 0, 19 and -1, a state record and a delivery of type 3 with command 11 all
// produce nothing; only the first fire of event 3 reacts.
TEST(Vantor72EventsInHost, FireRecordsOutsideTheEventsAndOtherRecordTypesAreIgnored) {
  Scenario scenario;
  scenario.addGlobal();
  for (int number : {0, 19, -1}) scenario.fire(1.5, number);
  scenario.setStates(1.5, "GlobalCharacter", 2, 2).deliver(1.5, "GlobalCharacter", {{"type", 3}, {"command", 11}});
  scenario.fire(2.5, 3).fire(3.5, 3);
  const Trace trace = run(scenario, 4);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(2.5, sound("General_19")), at(2.5, reaction("Flak warning."))}));
}

TEST(Vantor72EventsInHost, ASuspendedGlobalCharacterDropsItsTicksAndRecords) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.suspend(1.5, "GlobalCharacter");
  // Both the destruction and the fire at 2.5 arrive while the GlobalCharacter is suspended and are
  // dropped.
  scenario.destroy(2.5, "fuel1").fire(2.5, 3);
  scenario.near("Buick_1", kRange, "bunker2", 3.5);
  scenario.resume(4.5, "GlobalCharacter");
  // The lost destruction counted nothing: the next one reacts.
  scenario.destroy(6.7, "fuel1");
  const Trace trace = run(scenario, 8);
  // No reach or left query may come between the tick at 1 and the first tick after the resume, at
  // 5.5.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 1 || line.time >= 5.5) << line.time << " " << line.text;
  }
  // The tick that arrives while suspended is dropped and not rescheduled; the
  // resume's own tick only reschedules, its events not yet resumed.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 {-2,-2,0,-1,1}"), (std::vector<double>{1, 2, 5.5, 6.5, 7.5}));
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 1.5).empty());
  EXPECT_EQ(trace.callsDuring("resume 0"),
            std::vector<std::string>{callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})});
  // Buick_1, within reach since 3.5, reacts only at the tick at 5.5, and fuel1's second
  // destruction reacts at once at 6.7.
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(5.5, sound("General_2")),
                                         at(5.5, reaction("Buick_IP")),
                                         at(6.7, sound("Yssen8")),
                                         at(6.7, debrief("Fuel_des")),
                                         at(6.7, reaction("Fuel_dump_destroyed")),
                                     }));
}

// Runs the example scenario file on the Vantor72 module and checks its main chain by exact time
// and call.
TEST(Vantor72EventsInHost, ExampleScenarioRunsTheMissionsMainChain) {
  const Trace trace = runFile(vantor72(), VANTOR72_EXAMPLE);
  // A failed run stops the test before its trace is searched.
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> seen;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred(", "Sim_Script_TplayMessage(",
                                        "Sim_Script_TdisableCombat(", "Sim_Script_TlaunchAtTarget("})) {
    seen.push_back(at(line.time, line.text));
  }
  // True only when the call occurred at exactly that time.
  auto has = [&](double time, const std::string& call) {
    return std::find(seen.begin(), seen.end(), at(time, call)) != seen.end();
  };
  EXPECT_TRUE(has(20.5, reaction("sa-2 radar des")));
  EXPECT_TRUE(has(20.5, script("TdisableCombat", "sa2l1")));
  EXPECT_TRUE(has(30, reaction("Corvette_IP")));
  EXPECT_TRUE(has(30, message("General_10")));
  EXPECT_TRUE(has(40, message("General_10")));
  EXPECT_TRUE(has(50.5, reaction("Fuel_dump_destroyed")));
  EXPECT_TRUE(has(60.5, reaction("CTower_hit")));
  EXPECT_TRUE(has(70.5, reaction("Mig1_dwn")));
  // Mig16 at 71.5 finds the limit reached.
  EXPECT_EQ(trace.timesOf(sound("General_16")), std::vector<double>{70.5});
  // Mig1_dwn is marked once in the whole run.
  EXPECT_EQ(trace.count(reaction("Mig1_dwn")), 1u);
  // At 361 sa2l3 plays General_19, and AAA2 and vu1 first fire at Corvette_1, as the program tests
  // expect at an interval of 1.0.
  EXPECT_TRUE(has(361, message("General_19")));
  EXPECT_TRUE(has(361, callText("Sim_Script_TlaunchAtTarget", {arg(idOf("AAA2")), arg(idOf("Corvette_1")), "0"})));
  EXPECT_TRUE(has(361, callText("Sim_Script_TlaunchAtTarget", {arg(idOf("vu1")), arg(idOf("Corvette_1")), "0"})));
}

}  // namespace
}  // namespace vantor72_test
