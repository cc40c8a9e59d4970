// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in their fixed order, the two counters and
// the events they fire, the latched polls, ignored records, suspension and
// the shipped example.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor42_test {
namespace {

// Stamps a call with the time formatted by arg, so expected lines read "<time> <call>" and match
// the host's own times such as 1.5 or 5.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The PlaySound call a reaction makes: the sound's id as reset looked it up and the event's delay,
// with the leading 0 and trailing 1 the same in every reaction checked here.
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// A set-states record scheduled to the record's entity, with fields in the order {triggerState,
// motionState, command, eventIndex, type}: command 0, no event index (-1) and type 7.
std::string record(const TextRecord& r) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + "," + arg(r.motionState) + ",0,-1,7}"});
}
// The record a counter schedules to id 0, the GlobalCharacter: both states -2, event index k and
// type 4, the fire type.
std::string fireCall(int k) { return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + arg(k) + ",4}"}); }
// One polled distance test and the host's answer to it: the left test for a latch that is set, the
// reached test for one that is clear.
std::string test(const TextPair& p, bool leftTest, int answer) {
  return callText(leftTest ? "Sim_Behavior_IsEntityLeft" : "Sim_Behavior_IsEntityReached",
                  {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
         " = " + arg(answer);
}
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// The trace line for a fire record of event k reaching the GlobalCharacter; callsDuring uses it as
// the key for the calls made while that record is handled.
std::string fireRecord(int k) { return "handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}"; }
// The periodic tick record: no states, no command, no event index, type 1.
const std::string kTickRecord = "handleEvent 0 {-2,-2,0,-1,1}";

// Events are numbered from 1 and the table from 0, so event 1 is kTextEvents[0]; k must lie in 1
// through kTextEvents.size().
const TextEvent& textEvent(int k) { return kTextEvents[static_cast<std::size_t>(k - 1)]; }

// Event k's reaction without its step sequence: sound, debriefing event,
// reaction name, records.
std::vector<std::string> reactionCalls(int k) {
  const TextEvent& event = textEvent(k);
  std::vector<std::string> calls;
  // A null sound means the reaction makes no PlaySound call at all; the same holds for a null
  // debriefing text.
  if (event.sound != nullptr) calls.push_back(sound(event.sound, event.soundDelay));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  // The reaction name is always reported, after the sound and debriefing and before any records.
  calls.push_back(reaction(event.reaction));
  // Records follow in table order, one Schedule call each.
  for (const TextRecord& r : event.records) calls.push_back(record(r));
  return calls;
}
// Every call of one reaction happens during the single delivery that triggers it, so all of them
// share one time.
std::vector<std::string> reactionAt(double time, int k) {
  std::vector<std::string> timed;
  for (const std::string& call : reactionCalls(k)) timed.push_back(at(time, call));
  return timed;
}
void append(std::vector<std::string>& to, const std::vector<std::string>& calls) {
  to.insert(to.end(), calls.begin(), calls.end());
}

// Attach makes the calls below in this order: the interval query, then for each event its sound
// lookup and entity lookups, each destroyed target observed right after its own lookup, then the
// event's polled pairs.
TEST(Vantor42EventsInHost, ResetLooksUpTheTextsListsObservesEachTargetAfterItsLookUpThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Transport2", 25000.0, "SensorTransport", 0);  // one latch set at reset
  const Trace trace = run(scenario, 0.5);
  // The first call at attach asks the call interval of id 0, which the host answers with 1.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    for (const std::string& name : event.lookups) {
      expected.push_back(callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name)));
      if (std::find(event.destroyed.begin(), event.destroyed.end(), name) != event.destroyed.end()) {
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                    {"0", arg(idOf(name)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
      }
    }
    // Every latch starts clear, so each pair is asked the reached test; only event 6 (i == 5) with
    // Transport2 answers 1, since Transport2 is near SensorTransport from time 0. The bool becomes
    // the int answer 1 or 0.
    for (const TextPair& p : event.polled) expected.push_back(test(p, false, i == 5 && p.subject == "Transport2"));
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor42EventsInHost, EachReactionRunsItsActionsInTheFixedOrderOnce) {
  // Events 1 to 16, each in a fresh scenario so no reaction sees another's effects.
  for (int k = 1; k <= 16; ++k) {
    if (k == 13 || k == 14) continue;  // the counters, below
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    // The same record arrives twice, at 1.5 and at 2.5.
    scenario.addGlobal().fire(1.5, k).fire(2.5, k);
    const Trace trace = run(scenario, 3);
    // The first delivery makes exactly the table's calls, in order: sound, debriefing, reaction
    // name, records.
    EXPECT_EQ(trace.callsDuring(fireRecord(k)), reactionCalls(k));
    // The second delivery must make no call, so a reaction runs once however often its record
    // arrives.
    EXPECT_TRUE(trace.callsDuring(fireRecord(k), 2.5).empty());
  }
}

TEST(Vantor42EventsInHost, TheSteeringReactionsAndHitMiG2CallTheHostExactlyAsTheMissionSays) {
  const auto calls = [](int k) {
    Scenario scenario;
    scenario.addGlobal().fire(1.5, k);
    return run(scenario, 2).callsDuring(fireRecord(k));
  };
  // Event 4 is written out by hand rather than from the table, so the table is checked against the
  // mission: Canmoth11 at a 20 s delay, then SensorTurn1 given trigger state 3, then each truck
  // given motion state 2.
  std::vector<std::string> landed = {sound("Canmoth11", 20.0), debrief("Choppers Have Landed"),
                                     reaction("Choppers have landed"), record({"SensorTurn1", 3, kEnded})};
  for (const std::string& truck : range("Truck", 1, 8)) landed.push_back(record({truck, kEnded, 2}));
  EXPECT_EQ(calls(4), landed);
  // Event 5 has no sound, so its debriefing comes first.
  EXPECT_EQ(calls(5),
            (std::vector<std::string>{debrief("Transports Have Ran Away"), reaction("Trnsporters have ran away"),
                                      record({"SensorTurn2", 3, kEnded})}));
  // Event 1 has a sound with no delay and a single record, trigger state 5 for AutuAudioPlay.
  EXPECT_EQ(calls(1), (std::vector<std::string>{sound("Canmoth2", 0.0), reaction("Eye contact"),
                                                record({"AutuAudioPlay", 5, kEnded})}));
  // HitMiG2 has neither a debriefing nor records.
  EXPECT_EQ(calls(11), (std::vector<std::string>{sound("General71", 1.0), reaction("HitMiG2")}));
}

// What each delivery of a counter leads to: the counting reaction's own calls
// and those of the event it fires, as the host delivers them.
std::vector<std::string> counterTimeline(const Trace& trace) {
  std::vector<std::string> calls;
  for (const std::string& line : reactionTimeline(trace, 1)) calls.push_back(line);
  return calls;
}

TEST(Vantor42EventsInHost, DestroyedHelicoptersFireHitChopp1To3AtTheFirstThirdAndSixthAndNothingAfterTheSixth) {
  Scenario scenario;
  scenario.addGlobal();
  // Seven losses a second apart, Mi24_1 twice; the seventh, at 7.5, is the repeated Mi24_1.
  const std::vector<std::string> order = {"Mi24_4", "Mi24_1", "Mi24_6", "Mi24_2", "Mi24_5", "Mi24_3", "Mi24_1"};
  for (std::size_t i = 0; i < order.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), order[i]);
  const Trace trace = run(scenario, 10);
  // Delivery n: the fired event (if any), then the name; the fired record
  // arrives after the counting reaction.
  const std::map<int, int> fires = {{1, 7}, {3, 8}, {6, 9}};
  std::vector<std::string> expected;
  // Only six deliveries lead to calls. For example n = 3 at 3.5 gives fireCall(8), then
  // CountingChoppers, then event 8's whole reaction, all at 3.5.
  for (int n = 1; n <= 6; ++n) {
    const double time = 0.5 + n;
    const auto fired = fires.find(n);
    if (fired != fires.end()) expected.push_back(at(time, fireCall(fired->second)));
    expected.push_back(at(time, reaction("CountingChoppers")));
    if (fired != fires.end()) append(expected, reactionAt(time, fired->second));
  }
  EXPECT_EQ(counterTimeline(trace), expected);
  // The repeated Mi24_1 at 7.5 makes no call, because the count has stopped at six.
  EXPECT_TRUE(trace.callsDuring(fireRecord(13), 7.5).empty());
}

TEST(Vantor42EventsInHost, DestroyedTransportsFireTransportDes1And2AndAThirdDoesNothing) {
  Scenario scenario;
  scenario.addGlobal();
  // Transport2 is lost twice; its second loss, at 3.5, is the third transport loss.
  scenario.destroy(1.5, "Transport2").destroy(2.5, "Transport1").destroy(3.5, "Transport2");
  const Trace trace = run(scenario, 5);
  // The first transport loss fires event 15 and the second fires event 16.
  std::vector<std::string> expected = {at(1.5, fireCall(15)), at(1.5, reaction("CountingTrans"))};
  append(expected, reactionAt(1.5, 15));
  append(expected, {at(2.5, fireCall(16)), at(2.5, reaction("CountingTrans"))});
  append(expected, reactionAt(2.5, 16));
  EXPECT_EQ(counterTimeline(trace), expected);
  // The first call of event 15's reaction is General_13 with a 2 s delay, which ties the table to
  // the mission's sound.
  EXPECT_EQ(expected[2], at(1.5, sound("General_13", 2.0)));
  // The third loss, a repeated Transport2, makes no call.
  EXPECT_TRUE(trace.callsDuring(fireRecord(14), 3.5).empty());
}

TEST(Vantor42EventsInHost, AFireRecordWithIndex13CountsLikeADestructionAndTheCountStopsAtSix) {
  Scenario scenario;
  scenario.addGlobal();
  // A fire record 13 counts like a destruction: fire at 1.5, a real loss at 2.5, fire at 3.5, then
  // four more fires from 4.5 to 7.5, seven deliveries in all.
  scenario.fire(1.5, 13).destroy(2.5, "Mi24_2").fire(3.5, 13);
  for (int n = 0; n < 4; ++n) scenario.fire(4.5 + n, 13);
  const Trace trace = run(scenario, 10);
  // Only six of the seven are counted; nothing is counted at 7.5.
  EXPECT_EQ(trace.timesOf(reaction("CountingChoppers")), (std::vector<double>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5}));
  // The fired events follow the count, whatever delivered it: counts 1, 3 and 6 fall at 1.5, 3.5
  // and 6.5.
  EXPECT_EQ(trace.timesOf(reaction("HitChopp1")), std::vector<double>{1.5});
  EXPECT_EQ(trace.timesOf(reaction("HitChopp2")), std::vector<double>{3.5});
  EXPECT_EQ(trace.timesOf(reaction("HitChopp3")), std::vector<double>{6.5});
  // The text "ChopperDestroyed" is submitted once in the whole run.
  EXPECT_EQ(trace.count(debrief("ChopperDestroyed")), 1u);
}

TEST(Vantor42EventsInHost, EachPolledConditionIsAskedOnlyWhatItsLatchWaitsFor) {
  // F15_2 comes within 2500 of Mi24_3 at 2.5 and leaves at 4.5; F15_1 is
  // within reach of Mi24_1 from the start.
  const std::vector<TextPair>& pairs = kEyeContact;
  Scenario scenario;
  // AutuAudioPlay is present so the record event 1 sends it has a visible result.
  scenario.addGlobal().add("AutuAudioPlay");
  scenario.near("F15_1", 2500, "Mi24_1", 0).near("F15_2", 2500, "Mi24_3", 2.5, 4.5);
  const Trace trace = run(scenario, 10);
  // Event 1's tests (the only pairs at 2500) and the reaction's calls of one tick.
  const auto event1 = [&](double time) {
    std::vector<std::string> calls;
    for (const std::string& call : trace.callsDuring(kTickRecord, time)) {
      // Keeps only event 1's polls, the only ones at distance 2500, together with every action,
      // every reaction name and every Schedule call to an entity, whose text contains ", 0, {".
      // Polls of other events drop out.
      const bool kept = call.starts_with("Sim_Behavior_IsEntity")
                            ? call.find(", 2500, ") != std::string::npos
                            : call.starts_with("Sim_Actions_") || call.starts_with("Sim_Behavior_SetReaction") ||
                                  call.find(", 0, {") != std::string::npos;
      if (kept) calls.push_back(call);
    }
    return calls;
  };
  // Tick 1: the set latch is asked the left test only, the clear ones the reached test only.
  EXPECT_EQ(event1(1), (std::vector<std::string>{test(pairs[1], false, 0), test(pairs[2], false, 0),
                                                 test(pairs[3], false, 0), test(pairs[0], true, 0)}));
  // Tick 3: F15_2 reaches; the reaction, its latch set, and the left test of it on the same tick.
  std::vector<std::string> third = {test(pairs[1], false, 1)};
  append(third, reactionCalls(1));
  // The latch set a moment earlier is asked its left test in the same tick; it answers 0 because
  // F15_2 is still within reach.
  append(third, {test(pairs[2], false, 0), test(pairs[3], false, 0), test(pairs[0], true, 0), test(pairs[1], true, 0)});
  EXPECT_EQ(event1(3), third);
  // Tick 5: F15_2 has left, its latch clears; tick 6 asks it the reached test again.
  EXPECT_EQ(event1(5), (std::vector<std::string>{test(pairs[2], false, 0), test(pairs[3], false, 0),
                                                 test(pairs[0], true, 0), test(pairs[1], true, 1)}));
  // Once its latch has cleared at tick 5, the pair is asked the reached test again and answers 0.
  EXPECT_EQ(event1(6), (std::vector<std::string>{test(pairs[1], false, 0), test(pairs[2], false, 0),
                                                 test(pairs[3], false, 0), test(pairs[0], true, 0)}));
  // AutuAudioPlay got its one record: General_36 six seconds on.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf("General_36"))})), std::vector<double>{9});
}

TEST(Vantor42EventsInHost, TheFirstLandingBlowsUpSensorTurn1AndStartsAllEightTrucksOnce) {
  Scenario scenario;
  scenario.addGlobal().add("SensorTurn1").addAll(range("Truck", 1, 8));
  // Mi24_3 sets down first, the others after it.
  scenario.near("LandSensor3", 10, "Mi24_3", 4.5).near("LandSensor1", 10, "Mi24_1", 6.5);
  // Later landings add no second reaction, because event 4 runs only once.
  scenario.near("LandSensor6", 10, "Mi24_6", 6.5);
  const Trace trace = run(scenario, 100);
  std::vector<std::string> expected = reactionAt(5, 4);
  // SensorTurn1 acts on its record at once, so the explosion comes at 5, right after the
  // reaction's calls.
  expected.push_back(at(5, script("Texplode", "SensorTurn1")));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_Texplode"}), expected);
  for (int n = 1; n <= 8; ++n) {
    const std::string truck = "Truck" + std::to_string(n);
    // Each truck hovers on its first tick and again when the motion-2 record arrives at 5.
    EXPECT_EQ(trace.timesOf(script("Mhover", truck)), (std::vector<double>{1, 5})) << truck;
    // Truck n takes its path 10·n seconds after the landing: Truck1 at 15 and Truck8 at 85.
    EXPECT_EQ(trace.timesOf("Sim_Script_MtrackPath(" + arg(idOf(truck)) + ", \"Varnesk_5_" + std::to_string(n)),
              std::vector<double>{5.0 + 10 * n})
        << truck;
  }
  EXPECT_EQ(trace.count(script("TvisibleOff", "SensorTurn1")), 0u);  // blown up before its 10 s
}

TEST(Vantor42EventsInHost, ATransportWithinReachAtAttachReactsOnlyAfterLeavingAndComingBackOrTheOtherReaching) {
  Scenario scenario;
  scenario.addGlobal();
  // Transport1 is within reach from attach until 3.5 and again from 6.5 on.
  scenario.near("Transport1", 25000, "SensorTransport", 0, 3.5).near("Transport1", 25000, "SensorTransport", 6.5);
  const Trace trace = run(scenario, 10);
  // Being within reach at attach does not count; only the return at 6.5 makes event 6 react, on
  // the tick at 7.
  EXPECT_EQ(reactionTimeline(trace), reactionAt(7, 6));

  Scenario other;
  other.addGlobal();
  // Transport1 stays within reach the whole time, yet Transport2 reaching at 4.5 fires event 6 at
  // 5, because each pair has its own latch.
  other.near("Transport1", 25000, "SensorTransport", 0).near("Transport2", 25000, "SensorTransport", 4.5);
  EXPECT_EQ(reactionTimeline(run(other, 10)), reactionAt(5, 6));
}

TEST(Vantor42EventsInHost, TransportsReachingTheSensorBlowUpSensorTurn2) {
  Scenario scenario;
  scenario.addGlobal().add("SensorTurn2");
  // Transport2 reaches first, at 2.5; Transport1 reaching at 3.5 adds nothing, because event 5 has
  // already run.
  scenario.near("SensorTransport", 200, "Transport2", 2.5).near("SensorTransport", 200, "Transport1", 3.5);
  const Trace trace = run(scenario, 5);
  std::vector<std::string> expected = reactionAt(3, 5);
  expected.push_back(at(3, script("Texplode", "SensorTurn2")));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_Texplode"}), expected);
}

TEST(Vantor42EventsInHost, FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterDoesNothing) {
  Scenario scenario;
  scenario.addGlobal();
  // Indices 0, 17 and -1 lie outside events 1 to 16.
  for (int k : {0, 17, -1}) scenario.fire(1.5, k);
  // While suspended, the fire of event 10 and the loss of MiG29_1 at 3.5 leave nothing in the
  // timeline, not even after the resume.
  scenario.suspend(2.5, "GlobalCharacter").fire(3.5, 10).destroy(3.5, "MiG29_1");
  scenario.near("Truck2", 2000, "Mi24_2", 3.5);
  scenario.resume(5.5, "GlobalCharacter").fire(7.5, 12).fire(8.5, 12);
  const Trace trace = run(scenario, 9);
  for (int k : {0, 17, -1}) EXPECT_TRUE(trace.callsDuring(fireRecord(k)).empty()) << k;
  // No distance test is asked between the suspension at 2.5 and the resume at 5.5.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 2 || line.time >= 5.5) << line.time << " " << line.text;
  }
  // The resume's own tick finds the events still suspended; the next tick's
  // poll finds Truck2 within reach of Mi24_2.
  std::vector<std::string> expected = reactionAt(6.5, 2);
  // Of the two event-12 records, only the one at 7.5 reacts; the one at 8.5 finds the reaction
  // already run.
  append(expected, reactionAt(7.5, 12));
  EXPECT_EQ(reactionTimeline(trace), expected);
}

TEST(Vantor42EventsInHost, ExampleScenarioPlaysTheOpeningLandsAHelicopterStartsTheTrucksAndCountsSixLosses) {
  // The shipped example scenario, run from its file by the mission module.
  const Trace trace = runFile(vantor42(), VANTOR42_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> messages;
  for (const Line& line : trace.filter({"Sim_Script_TplayMessage("})) messages.push_back(at(line.time, line.text));
  const auto played = [](double time, const char* name) {
    return at(time, callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))}));
  };
  // Eye contact at 41 gives AutuAudioPlay state 5, so General_36 plays at 41 + 6 = 47, after the
  // four opening messages.
  EXPECT_EQ(messages, (std::vector<std::string>{played(3, "Canmoth1"), played(13, "Canmoth7"), played(17, "Canmoth12"),
                                                played(27, "Canmoth6"), played(47, "General_36")}));
  std::vector<std::string> reactions;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) {
    reactions.push_back(at(line.time, line.text));
  }
  // The four steering reactions come 20 s apart, from 41 to 101.
  std::vector<std::string> expected = {at(41, reaction("Eye contact")), at(61, reaction("Choppers are turning east")),
                                       at(81, reaction("Choppers are about to land")),
                                       at(101, reaction("Choppers have landed"))};
  const std::map<int, const char*> fired = {{1, "HitChopp1"}, {3, "HitChopp2"}, {6, "HitChopp3"}};
  for (int n = 1; n <= 6; ++n) {
    // The six losses come at 120.5 through 145.5; HitChopp1 to 3 follow CountingChoppers at the
    // same time, on the 1st, 3rd and 6th.
    const double time = 115.5 + 5 * n;
    expected.push_back(at(time, reaction("CountingChoppers")));
    if (fired.contains(n)) expected.push_back(at(time, reaction(fired.at(n))));
  }
  EXPECT_EQ(reactions, expected);
  // The landing at 101 blows up SensorTurn1 at that same time.
  EXPECT_EQ(trace.timesOf(script("Texplode", "SensorTurn1")), std::vector<double>{101});
  for (int n = 1; n <= 8; ++n) {
    const std::string truck = "Truck" + std::to_string(n);
    EXPECT_EQ(trace.timesOf(script("Mhover", truck)), (std::vector<double>{1, 101})) << truck;
    // Truck n drives 10·n seconds after the landing: Truck1 at 111 and Truck8 at 181.
    EXPECT_EQ(trace.timesOf("Sim_Script_MtrackPath(" + arg(idOf(truck))), std::vector<double>{101.0 + 10 * n}) << truck;
  }
}

}  // namespace
}  // namespace vantor42_test
