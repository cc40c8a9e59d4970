// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls, the limits of 1 and 2, and the latched
// poll of the reached lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor17_test {
namespace {

std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The handleEvent label of a fire record for event k; reset hands the host this same value for
// each observed target, so a destruction and a fire reach the same event.
std::string fired(int k) { return "handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}"; }
// The logged reached test, with the ids of subject and object and the answer the host gave;
// leftTest below does the same for the left test.
std::string reachedTest(const TextPair& p, int answer) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
         " = " + arg(answer);
}
std::string leftTest(const TextPair& p, int answer) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) + " = " +
         arg(answer);
}

// Event k's reaction: its sound with 0.0, its debriefing event if any, its name.
std::vector<std::string> reactionCalls(int k) {
  // Every row of kTextEvents has a sound, so PlaySound always comes first and soundIdOf never sees
  // null.
  const TextEvent& event = kTextEvents[k - 1];
  std::vector<std::string> calls = {callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(event.sound)), "0", "1"})};
  if (event.debrief != nullptr) calls.push_back(callText("Sim_Actions_SubmitDebriefEvent", {str(event.debrief)}));
  calls.push_back(reaction(event.reaction));
  return calls;
}
std::vector<std::string> reactionAt(double time, int k) {
  std::vector<std::string> timed;
  for (const std::string& call : reactionCalls(k)) timed.push_back(at(time, call));
  return timed;
}
std::vector<std::string> reactionsAt(const std::vector<std::pair<double, int>>& list) {
  std::vector<std::string> all;
  for (const auto& [time, k] : list) {
    for (const std::string& call : reactionAt(time, k)) all.push_back(call);
  }
  return all;
}

// With no records, the GlobalCharacter's attach makes only these calls: the interval query, then
// for each event its sound, its pair lookups, each destroyed target's lookup and observation, and
// one reached test per pair answering 0.
TEST(Vantor17EventsInHost, ResetLooksUpEachNameOnceThenObservesEachTargetAfterItsLookUpThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  const auto lookUp = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    // Sounds and names are looked up again for each event that uses them, so nuclear8 is fetched
    // for event 10 and again for event 11; deduplication happens only within one event's lookups.
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    for (const std::string& name : event.lookups) expected.push_back(lookUp(name));
    for (const std::string& target : event.destroyed) {
      expected.push_back(lookUp(target));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(target)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    for (const TextPair& p : event.reached) expected.push_back(reachedTest(p, 0));
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
  // List B names "Buick_1" three times; it is looked up once.
  const std::vector<std::string> reset = trace.callsDuring("attach 0");
  EXPECT_EQ(std::count(reset.begin(), reset.end(), lookUp("Buick_1")), 1);
}

// Fires each event at 1.5, 2.5 and 3.5: the first fire runs the reaction, the second does so only
// for the limit-2 events 2 to 4, and the third never does.
TEST(Vantor17EventsInHost, EachReactionRunsUpToItsLimitAndThenNothing) {
  for (int k = 1; k <= static_cast<int>(kTextEvents.size()); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, k).fire(2.5, k).fire(3.5, k);
    const Trace trace = run(scenario, 4);
    const int limit = kTextEvents[k - 1].limit;
    EXPECT_EQ(trace.callsDuring(fired(k)), reactionCalls(k));
    EXPECT_EQ(trace.callsDuring(fired(k), 2.5), limit == 2 ? reactionCalls(k) : std::vector<std::string>{});
    EXPECT_TRUE(trace.callsDuring(fired(k), 3.5).empty());
  }
}

// mige1 reacts for event 5 and uses its limit of 1, so interr21 and mige21 then do nothing; in the
// same way redb3 reacts for event 6 and redb1 does not.
TEST(Vantor17EventsInHost, TheFirstOfSeveralDestroyedTargetsReactsAndTheOthersDoNothing) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.destroy(2.5, "mige1").destroy(3.5, "interr21").destroy(4.5, "mige21");
  scenario.destroy(5.5, "redb3").destroy(6.5, "redb1");
  // The four targets: each its own debriefing; 10 and 11 share "nuclear8".
  scenario.destroy(7.5, "rtarget1").destroy(7.5, "rtarget2").destroy(8.5, "btarget1").destroy(8.5, "btarget2");
  const Trace trace = run(scenario, 9);
  EXPECT_EQ(reactionTimeline(trace), reactionsAt({{2.5, 5}, {5.5, 6}, {7.5, 10}, {7.5, 11}, {8.5, 12}, {8.5, 13}}));
}

// redb2's destruction uses the first of event 2's two reactions at 1.5, and Def_14's pair, near
// from 2.5, uses the second on the tick at 3, so interr2's pair at 4 plays nothing.
TEST(Vantor17EventsInHost, ALimitTwoEventUsedUpByADestructionAndOnePairPlaysNoMoreThoughItsPairsStayLatched) {
  const std::vector<TextPair>& listB = kTextEvents[1].reached;
  Scenario scenario;
  scenario.addGlobal();
  scenario.destroy(1.5, "redb2");
  scenario.near("Def_14", 55000, "Buick_1", 2.5).near("interr2", 60000, "Buick_1", 3.5);
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(reactionTimeline(trace), reactionsAt({{1.5, 2}, {3, 2}}));
  // interr2's pair came within reach on tick 4 with the limit used up: latched all the same.
  const std::vector<std::string> tick5 = trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 5);
  // A latched pair is polled with a left test, which answers 0 while it is still in reach, and it
  // gets no further reached test.
  EXPECT_EQ(std::count(tick5.begin(), tick5.end(), leftTest(listB[1], 0)), 1);
  EXPECT_EQ(std::count(tick5.begin(), tick5.end(), leftTest(listB[2], 0)), 1);
  EXPECT_EQ(std::count(tick5.begin(), tick5.end(), reachedTest(listB[2], 1)), 0);
}

// Both pairs come into reach at 2.5 and react on the tick at 3, which uses up event 3's limit, so
// mig23e32's destruction at 4.5 plays nothing.
TEST(Vantor17EventsInHost, TwoPairsOfALimitTwoEventOnOneTickReactTwiceInListOrderAndUseItUp) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Watch6", 60000, "redb1", 2.5).near("Def19", 55000, "Corvette_1", 2.5);
  scenario.destroy(4.5, "mig23e32");
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(reactionTimeline(trace), reactionsAt({{3, 3}, {3, 3}}));
  // Def19's pair is the earlier in list C, so its reaction comes first: right after its reached test.
  const std::vector<std::string> tick3 = trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 3);
  const auto def19 = std::find(tick3.begin(), tick3.end(), reachedTest(kTextEvents[2].reached[1], 1));
  ASSERT_NE(def19, tick3.end());
  // The reaction's first call directly follows its own pair's test, so a pair reacts while the
  // list is being polled, not after it.
  EXPECT_EQ(*(def19 + 1), reactionCalls(3).front());
}

// Reactions at 2 and 6 use up event 4's limit of 2, so the third return, seen on the tick at 10,
// plays nothing.
TEST(Vantor17EventsInHost, APairThatLeavesAndComesBackReactsAgainWhileTheCountAllows) {
  Scenario scenario;
  scenario.addGlobal();
  // Mig15 within 55000 of Dodge_1 from 2 to 3, away, then within again from 6 and again from 10.
  scenario.near("Mig15", 55000, "Dodge_1", 1.5, 3.5).near("Mig15", 55000, "Dodge_1", 5.5, 7.5);
  scenario.near("Mig15", 55000, "Dodge_1", 9.5);
  const Trace trace = run(scenario, 12);
  EXPECT_EQ(reactionTimeline(trace), reactionsAt({{2, 4}, {6, 4}}));
}

// Within reach from 0, the pair gives no reaction at first; it leaves at 2.5 and reacts for event
// 14 only on its return, on the tick at 5.
TEST(Vantor17EventsInHost, APairWithinReachAtAttachReactsOnlyAfterLeavingAndComingBack) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Buick_2", 35000, "Power3", 0, 2.5).near("Buick_2", 35000, "Power3", 4.5);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(reactionTimeline(trace), reactionAt(5, 14));
}

// Events run from 1 to 22, so records for 0, 23 and -1 produce no calls; while the GlobalCharacter
// is suspended, the fire of event 8 and mig23e3's destruction are dropped and no pair is polled.
TEST(Vantor17EventsInHost, FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterDoesNothing) {
  Scenario scenario;
  scenario.addGlobal();
  for (int k : {0, 23, -1}) scenario.fire(1.5, k);
  scenario.suspend(2.5, "GlobalCharacter").fire(3.5, 8).destroy(3.5, "mig23e3");
  // After the resume, two fires of event 8 at one time give one reaction, its limit of 1 untouched
  // by the fire dropped while suspended.
  scenario.resume(5.5, "GlobalCharacter").fire(7.5, 8).fire(7.5, 8);
  const Trace trace = run(scenario, 9);
  for (int k : {0, 23, -1}) EXPECT_TRUE(trace.callsDuring(fired(k)).empty()) << k;
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 2 || line.time >= 5.5) << line.time << " " << line.text;
  }
  EXPECT_EQ(reactionTimeline(trace), reactionAt(7.5, 8));
}

// Runs the example file: event 2 reacts at 4 and at 8, event 1 at 6 and event 10 at 12.5 with its
// full reaction, and sen1 plays Nuclear10 once, at 4.
TEST(Vantor17EventsInHost, ExampleScenarioReachesListAsFirstPairReactsTwiceOnEventTwoAndPlaysSen1sMessage) {
  const Trace trace = runFile(vantor17(), VANTOR17_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> reactions;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) {
    reactions.push_back(at(line.time, line.text));
  }
  EXPECT_EQ(reactions,
            (std::vector<std::string>{at(4, reaction("Buick bandits!")), at(6, reaction("Oneisgettingaway!")),
                                      at(8, reaction("Buick bandits!")), at(12.5, reaction("Red target 1 des."))}));
  EXPECT_EQ(trace.callsDuring(fired(10)), reactionCalls(10));
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf("Nuclear10"))})), std::vector<double>{4});
}

}  // namespace
}  // namespace vantor17_test
