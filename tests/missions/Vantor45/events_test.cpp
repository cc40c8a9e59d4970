// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in their fixed order, the convoy chain and
// its records, the latched poll, limits, and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor45_test {
namespace {

// Stamps an expected line with its time, in the form the timelines below compare.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// Every reaction's sound is played on entity 0, the GlobalCharacter, with the id that reset looked
// up.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// A record handed to one target entity, carrying its trigger and motion states from the text.
std::string record(const TextRecord& r) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + "," + arg(r.motionState) + ",0,-1,7}"});
}
// Expected trace line of one distance test together with the answer the host gave.
std::string reachedTest(const TextPair& p, int answer) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
         " = " + arg(answer);
}
std::string leftTest(const TextPair& p, int answer) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) + " = " +
         arg(answer);
}
std::string script(std::string_view function, std::vector<std::string> args) {
  return callText("Sim_Script_" + std::string(function), args);
}
// The GlobalCharacter's own rescheduling at the end of each tick; the poll test checks it as tick
// 4's last call.
const std::string kTick = callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"});

// Event k's reaction: sound, debriefing event, reaction name, records.
std::vector<std::string> reactionCalls(int k) {
  // k counts from 1, as the event numbers in the fire records do.
  const TextEvent& event = kTextEvents[k - 1];
  std::vector<std::string> calls = {sound(event.sound)};
  // Only events with a debriefing text submit one, between the sound and the reaction name.
  if (event.debrief != nullptr) calls.push_back(callText("Sim_Actions_SubmitDebriefEvent", {str(event.debrief)}));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord& r : event.records) calls.push_back(record(r));
  return calls;
}
std::vector<std::string> reactionAt(double time, int k) {
  std::vector<std::string> timed;
  for (const std::string& call : reactionCalls(k)) timed.push_back(at(time, call));
  return timed;
}

// Reset must ask the interval first, then for each event in text order its sound id, each
// looked-up name with an observer placed right after the lookup of any name in the destroyed list,
// whose record holds the event's number i + 1, and last a reached test for each pair, all answered
// 0 here.
TEST(Vantor45EventsInHost, ResetLooksUpTheTextsListsObservesEachTargetAfterItsLookUpThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    for (const std::string& name : event.lookups) {
      expected.push_back(callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name)));
      if (std::find(event.destroyed.begin(), event.destroyed.end(), name) != event.destroyed.end()) {
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                    {"0", arg(idOf(name)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
      }
    }
    for (const TextPair& p : event.reached) expected.push_back(reachedTest(p, 0));
  }
  // Compared as one whole list, so an extra, missing or reordered call at reset fails the test.
  const std::vector<std::string> reset = trace.callsDuring("attach 0");
  EXPECT_EQ(reset, expected);

  // Event 17 looks "Stor1" up once for both of its pairs.
  const auto from =
      std::find(reset.begin(), reset.end(),
                callText("Sim_Behavior_GetSoundId", {str("Ezrun15")}) + " = " + arg(soundIdOf("Ezrun15")));
  ASSERT_NE(from, reset.end());
  // Ezrun15's lookup starts event 17's part; the six calls after it are four name lookups and the
  // two pair tests, with Stor1 asked once though both pairs name it.
  const std::vector<std::string> event17(from + 1, from + 7);
  EXPECT_EQ(event17, (std::vector<std::string>{
                         callText("Sim_Behavior_GetEntityId", {str("Sen1")}) + " = " + arg(idOf("Sen1")),
                         callText("Sim_Behavior_GetEntityId", {str("Con4")}) + " = " + arg(idOf("Con4")),
                         callText("Sim_Behavior_GetEntityId", {str("Stor1")}) + " = " + arg(idOf("Stor1")),
                         callText("Sim_Behavior_GetEntityId", {str("Con1")}) + " = " + arg(idOf("Con1")),
                         reachedTest(kTextEvents[16].reached[0], 0), reachedTest(kTextEvents[16].reached[1], 0)}));
}

TEST(Vantor45EventsInHost, EachReactionRunsItsActionsInTheFixedOrderOnceOnly) {
  for (int k = 1; k <= static_cast<int>(kTextEvents.size()); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    // The second fire at 2.5 must leave nothing, while the first must give exactly the actions in
    // reactionCalls order.
    scenario.addGlobal().fire(1.5, k).fire(2.5, k);
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}"), reactionCalls(k));
    EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}", 2.5).empty());
  }
}

TEST(Vantor45EventsInHost, TheMissileDumpsSendTheConvoyOffOnItsGapsAndSen1PlaysBothMessages) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Con1", "Con2", "Con3", "Con4", "Sen1"});
  // Nuclearbuilding1 at 5.5 fires event 9: Con1 takes ConPath while the three others hover, then
  // Con2, Con3 and Con4 set off at 9, 13 and 17, four seconds apart, and Sen1's second message
  // comes at 10.
  scenario.destroy(5.5, "Nuclearbuilding1").destroy(6.5, "ARA2");
  const Trace trace = run(scenario, 20);
  const auto id = [](const char* e) { return arg(idOf(e)); };
  const std::string conPath = str("ConPath");
  std::vector<std::string> expected = reactionAt(5.5, 9);
  for (const std::string& call :
       {script("MtrackPath", {id("Con1"), conPath, "1", "0", "0", "0", "700"}), script("Mhover", {id("Con2")}),
        script("Mhover", {id("Con3")}), script("Mhover", {id("Con4")}),
        script("TplayMessage", {arg(soundIdOf("Ezrun14"))})}) {
    expected.push_back(at(5.5, call));
  }
  // "ARA2" at 6.5 finds the limit reached: no second set of records.
  expected.push_back(at(9, script("MtrackPath", {id("Con2"), conPath, "1", "0", "0", "0", "700"})));
  expected.push_back(at(10, script("TplayMessage", {arg(soundIdOf("General_35"))})));
  expected.push_back(at(13, script("MtrackPath", {id("Con3"), conPath, "1", "0", "0", "0", "700"})));
  expected.push_back(at(17, script("MtrackPath", {id("Con4"), conPath, "1", "0", "0", "0", "700"})));
  EXPECT_EQ(reactionTimeline(trace, 2, {"Sim_Script_"}), expected);
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0,9,4}", 6.5).empty());
}

TEST(Vantor45EventsInHost, TheConvoysArrivalBetweenFourAndEightSecondsStopsCon3AndCon4BeforeTheySetOff) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Con1", "Con2", "Con3", "Con4"});
  // Here ARA2 alone starts the chain at 2.5 and Con2 sets off at 6; Con1 reaching Stor1 at 8.5
  // makes all four hover on the 9 s tick, so Con3 and Con4 never get a MtrackPath, and the same
  // tick submits the Con_sur debrief.
  scenario.destroy(2.5, "ARA2");
  scenario.near("Con1", 500, "Stor1", 8.5);
  const Trace trace = run(scenario, 30);
  const auto id = [](const char* e) { return arg(idOf(e)); };
  std::vector<std::string> moves;
  // Only Sim_Script_M calls after 2 s are kept, leaving out anything issued before the chain
  // starts.
  for (const Line& line : trace.filter({"Sim_Script_M"})) {
    if (line.time > 2) moves.push_back(at(line.time, line.text));
  }
  EXPECT_EQ(moves, (std::vector<std::string>{
                       at(2.5, script("MtrackPath", {id("Con1"), str("ConPath"), "1", "0", "0", "0", "700"})),
                       at(2.5, script("Mhover", {id("Con2")})), at(2.5, script("Mhover", {id("Con3")})),
                       at(2.5, script("Mhover", {id("Con4")})),
                       at(6, script("MtrackPath", {id("Con2"), str("ConPath"), "1", "0", "0", "0", "700"})),
                       at(9, script("Mhover", {id("Con1")})), at(9, script("Mhover", {id("Con2")})),
                       at(9, script("Mhover", {id("Con3")})), at(9, script("Mhover", {id("Con4")}))}));
  EXPECT_EQ(trace.timesOf(callText("Sim_Actions_SubmitDebriefEvent", {str("Con_sur")})), std::vector<double>{9});
}

TEST(Vantor45EventsInHost, ConDiscReactsThroughWhicheverPairComesFirstAndOnlyOnce) {
  Scenario scenario;
  scenario.addGlobal().add("Sen1");
  // Stor1 within 7000 of Con1 at 3.5 meets event 17's first pair, and the reaction shows on the
  // next whole tick, at 4.
  scenario.near("Stor1", 7000, "Con1", 3.5).near("Con4", 6500, "Stor1", 6.5);
  const Trace trace = run(scenario, 25);
  std::vector<std::string> expected = reactionAt(4, 17);
  // Sen1's state 2: the two messages ten seconds on; Con4's pair at 6.5 s finds the limit reached.
  expected.push_back(at(14, script("TplayMessage", {arg(soundIdOf("Ezrun14"))})));
  expected.push_back(at(19, script("TplayMessage", {arg(soundIdOf("General_35"))})));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TplayMessage("}), expected);
}

TEST(Vantor45EventsInHost, DestroyedTargetsOfOneEventShareItsRecordAndReactOnce) {
  Scenario scenario;
  scenario.addGlobal().add("SA6launch1").add("SA6_2L1");
  // AAA1 and AAA2 both reach event 7, as the two handleEvent lines show, yet only the first runs a
  // reaction; SA6_1 and SA6_2 belong to events 10 and 22, and each of those reactions is followed
  // in the same step by TdisableCombat on its own launcher.
  scenario.destroy(2.5, "AAA1").destroy(3.5, "AAA2");
  scenario.destroy(4.5, "SA6_1").destroy(5.5, "SA6_2");
  const Trace trace = run(scenario, 6);
  std::vector<std::string> expected = reactionAt(2.5, 7);
  for (const std::string& call : reactionAt(4.5, 10)) expected.push_back(call);
  expected.push_back(at(4.5, script("TdisableCombat", {arg(idOf("SA6launch1"))})));
  for (const std::string& call : reactionAt(5.5, 22)) expected.push_back(call);
  expected.push_back(at(5.5, script("TdisableCombat", {arg(idOf("SA6_2L1"))})));
  EXPECT_EQ(reactionTimeline(trace, 2, {"Sim_Script_TdisableCombat("}), expected);
  EXPECT_EQ(trace.count("> handleEvent 0 {-2,-2,0,7,4}"), 2u);
}

TEST(Vantor45EventsInHost, PollsAskOnlyTheTestEachLatchWaitsForInTheOrderTheConditionsAreWritten) {
  const std::vector<TextPair>& formations = kTextEvents[0].reached;
  Scenario scenario;
  scenario.addGlobal();
  // Nesher_1 flies within 4000 of Buick_1 at reset; Selek_1 comes within reach at 2.5.
  scenario.near("Nesher_1", 4000, "Buick_1", 0, 3.5).near("Selek_1", 5000, "Austin_1", 1.5);
  const Trace trace = run(scenario, 5);
  const auto tickAt = [&](double time) { return trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", time); };
  // Event 1's part of each tick comes first.
  auto firstCalls = [&](double time, std::size_t n) {
    const std::vector<std::string> calls = tickAt(time);
    return std::vector<std::string>(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(n));
  };
  // On tick 1 formations[1] is asked only its left test, while formations[0] and formations[2] are
  // asked reached tests.
  EXPECT_EQ(firstCalls(1, 3), (std::vector<std::string>{reachedTest(formations[0], 0), reachedTest(formations[2], 0),
                                                        leftTest(formations[1], 0)}));
  // At 2 s formations[2]'s reached test answers 1, and event 1's reaction runs at that point,
  // before the two left tests that follow in the same tick.
  std::vector<std::string> second = {reachedTest(formations[0], 0), reachedTest(formations[2], 1)};
  for (const std::string& call : reactionCalls(1)) second.push_back(call);
  second.push_back(leftTest(formations[1], 0));
  second.push_back(leftTest(formations[2], 0));
  EXPECT_EQ(firstCalls(2, second.size()), second);
  // Nesher_1's pair has left by 4 s: its latch clears, and from then on it waits for the reached test again.
  EXPECT_EQ(firstCalls(4, 4),
            (std::vector<std::string>{reachedTest(formations[0], 0), leftTest(formations[1], 1),
                                      leftTest(formations[2], 0), reachedTest(kTextEvents[1].reached[0], 0)}));
  EXPECT_EQ(firstCalls(5, 3), (std::vector<std::string>{reachedTest(formations[0], 0), reachedTest(formations[1], 0),
                                                        leftTest(formations[2], 0)}));
  // Tick 4 ends with the GlobalCharacter rescheduling itself, and Close_Formations is reported
  // once although the latches go on being polled.
  EXPECT_EQ(tickAt(4).back(), kTick);
  EXPECT_EQ(trace.count(reaction("Close_Formations")), 1u);
}

TEST(Vantor45EventsInHost, FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterDoesNothing) {
  Scenario scenario;
  scenario.addGlobal();
  // Event numbers 0, 23 and -1 lie outside the table and must reach no reaction.
  for (int k : {0, 23, -1}) scenario.fire(1.5, k);
  // While suspended from 2.5 to 5.5 no distance test is asked and event 3's fire at 3.5 runs
  // nothing; the first tick after resume, 6.5, brings event 4's reaction, and event 3 reacts only
  // when fired again at 7.5.
  scenario.suspend(2.5, "GlobalCharacter").fire(3.5, 3).destroy(3.5, "Defender1");
  scenario.near("Keshet_1", 20000, "Keshet_2", 3.5);
  scenario.resume(5.5, "GlobalCharacter").fire(7.5, 3);
  const Trace trace = run(scenario, 9);
  for (int k : {0, 23, -1}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}").empty()) << k;
  }
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 2 || line.time >= 6.5) << line.time << " " << line.text;
  }
  std::vector<std::string> expected = reactionAt(6.5, 4);
  for (const std::string& call : reactionAt(7.5, 3)) expected.push_back(call);
  EXPECT_EQ(reactionTimeline(trace), expected);
}

TEST(Vantor45EventsInHost, ExampleScenarioSendsTheConvoyOffStopsItAtStor1AndStopsTheFirstLauncher) {
  // The example file runs as a whole, and it must exit with status 0 before any timeline is
  // checked.
  const Trace trace = runFile(vantor45(), VANTOR45_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> reactions;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("}))
    reactions.push_back(at(line.time, line.text));
  // Four reactions, each once, at these times and in this order; event 9's calls must also match
  // reactionCalls(9) exactly.
  EXPECT_EQ(reactions, (std::vector<std::string>{at(5.5, reaction("Nuclear_missile_dumps_destroyed")),
                                                 at(21, reaction("Con_disc")), at(25, reaction("Con_arrive")),
                                                 at(28.5, reaction("SAMs_Destroyed"))}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,9,4}"), reactionCalls(9));
  // The convoy on its gaps, then all four hover at Con1's arrival.
  for (const auto& [con, start] : {std::pair{"Con1", 5.5}, {"Con2", 9.0}, {"Con3", 13.0}, {"Con4", 17.0}}) {
    EXPECT_EQ(trace.timesOf("Sim_Script_MtrackPath(" + arg(idOf(con)) + ", "), std::vector<double>{start}) << con;
    EXPECT_EQ(trace.timesOf(script("Mhover", {arg(idOf(con))})).back(), 25) << con;
  }
  // Sen1's two messages after the missile dumps, and again ten seconds after Con_disc.
  const std::string first = script("TplayMessage", {arg(soundIdOf("Ezrun14"))});
  const std::string second = script("TplayMessage", {arg(soundIdOf("General_35"))});
  // Sen1's pair plays twice: 5.5 and 10 after the missile dumps, then 31 and 36 after Con_disc at
  // 21; TdisableCombat on SA6launch1 comes only with SAMs_Destroyed at 28.5.
  EXPECT_EQ(trace.timesOf(first), (std::vector<double>{5.5, 31}));
  EXPECT_EQ(trace.timesOf(second), (std::vector<double>{10, 36}));
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", {arg(idOf("SA6launch1"))})), std::vector<double>{28.5});
}

}  // namespace
}  // namespace vantor45_test
