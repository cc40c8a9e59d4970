// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in their fixed order, the counters in
// mission variables and the events they fire, the latched poll, and
// suspension. Every run starts with the mission variables at 0.0.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor46_test {
namespace {

std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// Expected PlaySound call: 0 for the GlobalCharacter, the sound's id, the event's sound value and
// 1.
std::string sound(std::string_view name, double value) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(value), "1"});
}
std::string message(std::string_view name) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))}); }
// Expected call by which one reaction fires another: a Schedule on character 0 with no delay of
// the same record the tests deliver as handleEvent 0 {-2,-2,0,k,4} to fire event k.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// Expected set-states record sent to a program character, with the trigger state first and -2 in
// the motion state's place.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// Expected reached test with its answer; the reset test expects 0 for every pair, its scenario
// setting up no nears.
std::string reachedTest(const TextPair& p, int answer) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
         " = " + arg(answer);
}
// The left test a latch asks once its pair has been reached, with its answer.
std::string leftTest(const TextPair& p, int answer) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) + " = " +
         arg(answer);
}
// The GlobalCharacter rescheduling itself one second on; it closes the calls of each of its ticks.
const std::string kTick = callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"});

// The reaction of event k with every mission variable at 0.0, in its fixed
// order: steps, sound, debriefing event, reaction name, records.
std::vector<std::string> reactionCalls(int k) {
  const std::map<int, std::string> steps = {{1, fired(2)}, {3, fired(2)}, {5, message("Nollet3")}};
  const TextEvent& event = kTextEvents[k - 1];
  std::vector<std::string> calls;
  if (steps.contains(k)) calls.push_back(steps.at(k));
  // A null sound or debrief leaves its call out altogether.
  if (event.sound != nullptr) calls.push_back(sound(event.sound, event.soundDouble));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const auto& [entity, state] : event.records) calls.push_back(record(entity, state));
  return calls;
}
std::vector<std::string> reactionAt(double time, int k) {
  std::vector<std::string> timed;
  for (const std::string& call : reactionCalls(k)) timed.push_back(at(time, call));
  return timed;
}
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The run stops at 0.5 s, before the first tick at 1 s, so the attach calls are all that reset
// does. Events go in number order: a sound: lookup asks the sound id, a plain name its entity id,
// and an observe: name its entity id followed at once by the request to deliver that event's fire
// record on its destruction; each event's pairs are then tested once.
TEST(Vantor46EventsInHost, ResetLooksUpSoundsReceiversAndPairsOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    // Events are numbered from 1, so entry i fires event i + 1.
    const std::string fireRecord = "{-2,-2,0," + std::to_string(i + 1) + ",4}";
    for (const std::string& lookup : kTextEvents[i].lookups) {
      if (lookup.starts_with("sound:")) {
        const std::string name = lookup.substr(6);
        expected.push_back(callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name)));
        continue;
      }
      const bool observed = lookup.starts_with("observe:");
      const std::string name = observed ? lookup.substr(8) : lookup;
      expected.push_back(callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name)));
      if (observed) {
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(name)), fireRecord}));
      }
    }
    for (const TextPair& p : kTextEvents[i].reached) expected.push_back(reachedTest(p, 0));
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired alone at 1.5 s and the run stops there, so the delivery's calls are exactly
// reactionCalls with every variable still at 0.0.
TEST(Vantor46EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (int k = 1; k <= static_cast<int>(kTextEvents.size()); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, k);
    const Trace trace = run(scenario, 1.5);
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}"), reactionCalls(k));
  }
}

// Sa6_2Command's destruction at 3.5 s delivers event 1's record again; with event 1's limit used
// it makes no call, not even the reaction name, and CountingSAMs, reached through the event 2 that
// event 1 fires, is named only at 2.5.
TEST(Vantor46EventsInHost, TheFirstSiteOneTargetReactsAndTheSecondDeliveryMakesNoCallAtAll) {
  Scenario scenario;
  scenario.addGlobal().destroy(2.5, "Sa6_1Radar").destroy(3.5, "Sa6_2Command");
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,1,4}", 2.5),
            (std::vector<std::string>{fired(2), sound("General_64", 1.0), reaction("Sa6_1 has been destroyed"),
                                      record("Sa6_1Launcher1", 2)}));
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0,1,4}", 3.5).empty());
  EXPECT_EQ(trace.timesOf(reaction("CountingSAMs")), std::vector<double>{2.5});
}

struct CounterCase {
  const char* label;
  std::vector<std::string> destroyed;  // one a second from 2.5 s on
  std::vector<int> fires;              // fire records from the host afterwards, one a second
  std::vector<std::string> expected;
};

TEST(Vantor46EventsInHost, CountersFireTheirEventOnceWhenTheyReachTheirThresholdAndNeverPastTheirLimit) {
  auto counted = [](double time, const char* name) { return at(time, reaction(name)); };
  // In the oil field 1 row the pumps fall at 2.5, 3.5, 4.5 and 5.5 and the fire of event 6 at 6.5;
  // the third pump, at 4.5, fires event 7 ahead of its own count's reaction name, event 7 reacts
  // at that same time, and the repeat pump and the fire add nothing. In the SA-6 row Sa6_4Radar at
  // 3.5 completes the count, so event 3's CountingSAMs fires event 4.
  const std::vector<CounterCase> cases = {
      {"SA-6 sites: a second part of a counted site, then events 2 and 4 fired beyond their limits",
       {"Sa6_1Radar", "Sa6_4Radar", "Sa6_2Command", "Sa6_2Radar"},
       {2, 4},
       concat({reactionAt(2.5, 1),
               {counted(2.5, "CountingSAMs")},
               reactionAt(3.5, 3),
               {at(3.5, fired(4)), counted(3.5, "CountingSAMs")},
               reactionAt(3.5, 4)})},
      {"oil field 1: the third pump fires event 7; a pump destroyed again is past the limit of 3",
       {"OilPump1_2", "OilPump1", "OilPump1_1", "OilPump1"},
       {6},
       concat({{counted(2.5, "CountingOil1"), counted(3.5, "CountingOil1"), at(4.5, fired(7)),
                counted(4.5, "CountingOil1")},
               reactionAt(4.5, 7)})},
      {"oil field 2: the fifth pump fires event 11",
       {"OilPump2_4", "OilPump2_3", "OilPump2_2", "OilPump2_1", "OilPump2", "OilPump2_2"},
       {10, 11},
       concat({{counted(2.5, "CountingOil2"), counted(3.5, "CountingOil2"), counted(4.5, "CountingOil2"),
                counted(5.5, "CountingOil2"), at(6.5, fired(11)), counted(6.5, "CountingOil2")},
               reactionAt(6.5, 11)})},
      {"two pumps of field 1 only count",
       {"OilPump1", "OilPump1_1"},
       {},
       {counted(2.5, "CountingOil1"), counted(3.5, "CountingOil1")}},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    // Destructions take one second each from 2.5 s and the fires follow on the same clock, the run
    // ending a second after the last; the SA-6 row fires event 2 at 6.5 and event 4 at 7.5 and
    // runs to 8.5.
    double time = 2.5;
    for (const std::string& target : c.destroyed) scenario.destroy(time++, target);
    for (int k : c.fires) scenario.fire(time++, k);
    EXPECT_EQ(reactionTimeline(run(scenario, time + 1)), c.expected);
  }
}

struct SamsHotCase {
  std::vector<std::string> destroyed;
  bool plays;
};

// Each destroyed radar raises variable 10, as the row comments show; the near from 6.5 s is first
// seen by the tick at 7, and only at 2.0 is the message left out while the SamsHOT name stays.
TEST(Vantor46EventsInHost, SamsHotPlaysItsMessageOnlyWhileVariableTenIsNotTwo) {
  const SamsHotCase cases[] = {
      {{}, true},
      {{"Sa6_2Radar"}, true},                 // variable 10 at 1.0
      {{"Sa6_1Radar", "Sa6_3Radar"}, false},  // at 2.0: the reaction name only
  };
  for (const SamsHotCase& c : cases) {
    // Rows are told apart by how many targets they destroy.
    SCOPED_TRACE(c.destroyed.size());
    Scenario scenario;
    scenario.addGlobal();
    double time = 1.5;
    for (const std::string& target : c.destroyed) scenario.destroy(time++, target);
    scenario.near("SensorSamHOT", 4000, "Corvette1", 6.5);
    const Trace trace = run(scenario, 8);
    std::vector<std::string> expected;
    if (c.plays) expected.push_back(at(7, message("Nollet3")));
    expected.push_back(at(7, reaction("SamsHOT")));
    EXPECT_EQ(reactionTimeline(trace, 7, {"Sim_Script_TplayMessage("}), expected);
  }
}

// Event 5 is SamsHOT with one pair, event 8 holds the Buick pairs and event 9 the Corvette pairs.
// Buick1, in reach at reset, is first asked whether it has left; it leaves at 2.5, the tick at 3
// sees it, and from then on it is asked for reach, which at 6 fires event 8. Corvette1's reach at
// 3 fires event 9 in the middle of the poll and its left test follows in that same tick.
// Corvette2's reach at 8 finds event 9 past its limit, yet its latch still turns to the left test.
TEST(Vantor46EventsInHost, PollsAskOnlyTheTestEachLatchWaitsForAndSetTheLatchEvenPastTheLimit) {
  const TextPair samsHot = kTextEvents[4].reached[0];
  const TextPair buick1 = kTextEvents[7].reached[0], buick2 = kTextEvents[7].reached[1];
  const TextPair corvette1 = kTextEvents[8].reached[0], corvette2 = kTextEvents[8].reached[1];
  Scenario scenario;
  scenario.addGlobal();
  // Buick1 is within reach at reset, leaves, and comes back at 5.5.
  scenario.near("Buick1", 18000, "AtmoTank1", 0, 2.5).near("Buick1", 18000, "AtmoTank1", 5.5);
  scenario.near("Corvette1", 18000, "AtmoTank5", 2.5);
  // After event 9 has reacted: the latch is set all the same.
  scenario.near("Corvette2", 18000, "AtmoTank7", 7.5);
  const Trace trace = run(scenario, 9);

  // Reset itself asks Buick1's reached test once and gets 1, which is why the first tick asks its
  // left test.
  const std::vector<std::string> reset = trace.callsDuring("attach 0");
  EXPECT_EQ(std::count(reset.begin(), reset.end(), reachedTest(buick1, 1)), 1);
  // Calls made during the GlobalCharacter's tick at the given time.
  const auto tickAt = [&](double time) { return trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", time); };
  EXPECT_EQ(tickAt(1), (std::vector<std::string>{reachedTest(samsHot, 0), reachedTest(buick2, 0), leftTest(buick1, 0),
                                                 reachedTest(corvette1, 0), reachedTest(corvette2, 0), kTick}));
  EXPECT_EQ(tickAt(3),
            concat({{reachedTest(samsHot, 0), reachedTest(buick2, 0), leftTest(buick1, 1), reachedTest(corvette1, 1)},
                    reactionCalls(9),
                    {reachedTest(corvette2, 0), leftTest(corvette1, 0), kTick}}));
  EXPECT_EQ(tickAt(4),
            (std::vector<std::string>{reachedTest(samsHot, 0), reachedTest(buick1, 0), reachedTest(buick2, 0),
                                      reachedTest(corvette2, 0), leftTest(corvette1, 0), kTick}));
  EXPECT_EQ(tickAt(6), concat({{reachedTest(samsHot, 0), reachedTest(buick1, 1)},
                               reactionCalls(8),
                               {reachedTest(buick2, 0), leftTest(buick1, 0), reachedTest(corvette2, 0),
                                leftTest(corvette1, 0), kTick}}));
  EXPECT_EQ(tickAt(8), (std::vector<std::string>{reachedTest(samsHot, 0), reachedTest(buick2, 0), leftTest(buick1, 0),
                                                 reachedTest(corvette2, 1), leftTest(corvette1, 0),
                                                 leftTest(corvette2, 0), kTick}));
}

// The set-states and command records delivered to the GlobalCharacter at 1.5 s call nothing, and
// of the fire records only event 11's, at 2.5 s, reacts.
TEST(Vantor46EventsInHost, FireRecordsOutsideTheEventsAndOtherRecordTypesAreIgnored) {
  Scenario scenario;
  scenario.addGlobal();
  for (int k : {0, 12, -1}) scenario.fire(1.5, k);
  scenario.setStates(1.5, "GlobalCharacter", 2, 2).deliver(1.5, "GlobalCharacter", {{"type", 3}, {"command", 11}});
  scenario.fire(2.5, 11);
  const Trace trace = run(scenario, 3);
  for (int k : {0, 12, -1}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}").empty()) << k;
  }
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {2,2,0,-1,7}").empty());
  EXPECT_EQ(reactionTimeline(trace), reactionAt(2.5, 11));
}

// Suspended at 1.5 s, the GlobalCharacter skips its ticks until the resume at 5.5 reschedules at
// once, and the one-second rhythm runs on from there; the Schedule at 0 comes from reset. The
// destruction at 2.5 and the fire at 3.5 come to nothing later, OilPump1 counts only on its second
// destruction at 7.7, and the near from 3.5 is still there to be polled at 6.5.
TEST(Vantor46EventsInHost, SuspendedGlobalCharacterNeitherPollsNorReactsAndTakesUpAgainAfterResume) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.suspend(1.5, "GlobalCharacter");
  scenario.destroy(2.5, "OilPump1").fire(3.5, 4);
  scenario.near("SensorSamHOT", 4000, "Corvette1", 3.5);
  scenario.resume(5.5, "GlobalCharacter");
  scenario.destroy(7.7, "OilPump1");
  const Trace trace = run(scenario, 9);
  // The resume's immediate tick finds the events still suspended; they poll from the next one.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 1 || line.time >= 6.5) << line.time << " " << line.text;
  }
  EXPECT_EQ(trace.timesOf(kTick), (std::vector<double>{0, 1, 5.5, 6.5, 7.5, 8.5}));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TplayMessage("}),
            (std::vector<std::string>{at(6.5, message("Nollet3")), at(6.5, reaction("SamsHOT")),
                                      at(7.7, reaction("CountingOil1"))}));
}

TEST(Vantor46EventsInHost, ExampleScenarioKnocksOutBothSitesEmptiesOilFieldOneAndBlowsUpTankFarmTwo) {
  const Trace trace = runFile(vantor46(), VANTOR46_EXAMPLE);
  // Stops the test at once if the example run did not exit with 0, so nothing below is checked
  // against it.
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> reactions;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("}))
    reactions.push_back(at(line.time, line.text));
  EXPECT_EQ(reactions, (std::vector<std::string>{at(5.5, reaction("Sa6_1 has been destroyed")),
                                                 at(5.5, reaction("CountingSAMs")), at(8.5, reaction("Sa6_2Destroyed")),
                                                 at(8.5, reaction("CountingSAMs")), at(8.5, reaction("SAMclear")),
                                                 at(12.5, reaction("CountingOil1")), at(14.5, reaction("CountingOil1")),
                                                 at(16.5, reaction("CountingOil1")), at(16.5, reaction("Oil1isOUT")),
                                                 at(23, reaction("SamsHOT")), at(25, reaction("DestroyAtmo2"))}));
  // Event 7's five records, and the end of the Fire1 sensor calls that they bring.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,7,4}"), reactionCalls(7));
  // Each Fire1 sensor must have been switched on at least once, the last time before event 7
  // reacts at 16.5, while Fire2 goes on to 59.
  for (const char* fire : {"Fire1", "Fire1_1", "Fire1_2", "Fire1_3"}) {
    const std::vector<double> calls = trace.timesOf(callText("Sim_Script_TsensorOn", {arg(idOf(fire))}));
    ASSERT_FALSE(calls.empty()) << fire;
    EXPECT_LT(calls.back(), 16.5) << fire;
  }
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TsensorOn", {arg(idOf("Fire2"))})).back(), 59);
  // The messages: "Nollet11" on its own, "Nollet2" after event 4, "Nollet6" after event 7,
  // "Nollet4" after event 9; "Nollet3" never, both sites being out.
  std::vector<std::string> messages;
  for (const Line& line : trace.filter({"Sim_Script_TplayMessage("})) messages.push_back(at(line.time, line.text));
  EXPECT_EQ(messages, (std::vector<std::string>{at(6, message("Nollet11")), at(15, message("Nollet2")),
                                                at(23, message("Nollet6")), at(40, message("Nollet4"))}));
  // Tank farm 2 on its delays; tank farm 1 stays.
  const std::pair<const char*, double> farm2[] = {
      {"AtmoTank5", 25}, {"AtmoTank6", 30}, {"AtmoTank7", 38}, {"AtmoTank8", 45}, {"AtmoTank9", 55}};
  // Each tank of farm 2 explodes once, at its own time from 25 to 55, and the total of five shows
  // that no tank of farm 1 explodes.
  for (const auto& [tank, time] : farm2) {
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf(tank))})), std::vector<double>{time}) << tank;
  }
  EXPECT_EQ(trace.count("Sim_Script_Texplode("), 5u);
  // The EastMig pair waits on its tick at 20 s and leaves the wait on its tick at 30 s.
  const std::string leader = arg(idOf("EastMig1")), wingman = arg(idOf("EastMig2"));
  // Tick lines of the two EastMig characters, so single calls of a given tick can be picked out by
  // position.
  const std::string leaderTick = "handleEvent " + leader + " {-2,-2,0,-1,1}";
  const std::string wingmanTick = "handleEvent " + wingman + " {-2,-2,0,-1,1}";
  // The third call of the leader's tick at 20 is Navigate; at 30 the tick only ends its cycle and
  // asks for its next tick 10 s on.
  EXPECT_EQ(trace.callsDuring(leaderTick, 20)[2], callText("Sim_BActions_Navigate", {leader}));
  EXPECT_EQ(trace.callsDuring(leaderTick, 30),
            (std::vector<std::string>{callText("Sim_Behavior_SetEndCycle", {leader}),
                                      callText("Sim_Behavior_Schedule", {leader, "10", "{-2,-2,0,-1,1}"})}));
  // The wingman's second call at 20 sets formation type 3; at 30 it asks its formation position,
  // answered 2, and then ends its cycle.
  EXPECT_EQ(trace.callsDuring(wingmanTick, 20)[1], callText("Sim_Actions_SetFormationType", {wingman, "3", "0"}));
  EXPECT_EQ(trace.callsDuring(wingmanTick, 30)[1],
            callText("Sim_Conditions_GetMyFormationPosition", {wingman}) + " = 2");
  EXPECT_EQ(trace.callsDuring(wingmanTick, 30)[2], callText("Sim_Behavior_SetEndCycle", {wingman}));
}

}  // namespace
}  // namespace vantor46_test
