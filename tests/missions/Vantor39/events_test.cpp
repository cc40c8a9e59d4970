// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls in order, the departure of the column, the designations,
// the destroyed entities of the shut-down events and the latched polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor39_test {
namespace {

// Checks the GlobalCharacter's event behaviour by running scenarios through the host and comparing
// traced call text with strings built from the text tables. The small builders turn an entity or
// sound name into the exact call text, using idOf and soundIdOf so that ids follow the module's
// numbering. reactionOf strings together the sound, the reaction and one record per receiver for
// an event. Each test builds a Scenario, runs it up to a time, and then reads the Trace in one of
// three ways: by the record being handled (callsDuring), by the times of a call (timesOf) or by
// counts.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The delay defaults to zero, which events 4 to 10 carry in the text table; events 1 to 3 pass 20.
std::string sound(std::string_view name, double delay = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// A receiver of a triggered event gets trigger state 2 with motion kEnded, and a moved receiver
// gets the reverse, as reactionOf below builds them.
std::string record(std::string_view entity, int triggerState, int motionState) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(entity)), "0", "{" + arg(triggerState) + "," + arg(motionState) + ",0,-1,7}"});
}
// Builds "call = answer", so the answer, 0 or 1, is part of the compared text and a test asked
// with the other answer does not match.
std::string test(const char* function, std::string_view subject, double distance, std::string_view object, int answer) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
std::string reachedTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityReached", subject, distance, object, answer);
}
std::string leftTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityLeft", subject, distance, object, answer);
}
// The look-up by name, with the entity's module id as its result.
std::string entityId(const std::string& name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string path(std::string_view entity) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str("SS21_Path"), "1", "0", "0", "0", "1000"});
}
std::string designation(std::string_view entity, int on) {
  return callText("Sim_Actions_SetDesignation", {arg(idOf(entity)), arg(on)});
}
// The record that fires event number event, as ObserveEventDestroyed registers it during attach;
// kTick is the periodic record that the GlobalCharacter reschedules for itself after each poll.
std::string fireRecord(int event) { return "handleEvent 0 {-2,-2,0," + std::to_string(event) + ",4}"; }
const std::string kTick = "handleEvent 0 {-2,-2,0,-1,1}";
// The order is fixed: the sound first, then the reaction, then trigger records, then motion
// records. For event 7 that is Sweep7 with delay 0, BeforeDesig_7 and five motion records, with no
// trigger records.
std::vector<std::string> reactionOf(const TextEvent& event) {
  std::vector<std::string> calls = {sound(event.sound, event.soundDelay), reaction(event.reaction)};
  for (const std::string& entity : event.triggered) calls.push_back(record(entity, 2, kEnded));
  for (const std::string& entity : event.moved) calls.push_back(record(entity, kEnded, 2));
  return calls;
}

TEST(Vantor39EventsInHost, ResetLooksUpEachLiteralOnceReceiversFirstThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The first call of attach asks the call interval, and the host answers 1, which is why ticks
  // come once a second.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  // For each event in turn: its sound look-up, then one look-up per distinct receiver or
  // reached-pair entity, then a look-up and an observation per destroyed target, and last one
  // reached test per pair.
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    std::vector<std::string> held;
    // held is rebuilt for each event, so duplicates are dropped within an event only. Event 1
    // holds SS21_1 as receiver, skips it again as the pair's subject, and adds SensorDes, which
    // makes two look-ups; event 7 looks up SS21_1 again.
    auto hold = [&](const std::string& name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    for (const std::string& entity : event.triggered) hold(entity);
    for (const std::string& entity : event.moved) hold(entity);
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      hold(c.subject);
      hold(c.object);
    }
    // Destroyed targets are not deduplicated, and each one is observed with its event's own fire
    // record, i + 1.
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'D') continue;
      expected.push_back(entityId(c.subject));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    // No pair is near in this scenario, so every first reached test during attach answers 0.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c.subject, c.distance, c.object, 0));
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
  // Event 7 as the text lists its look-ups: the five receivers, then "F15E_1", "SensorDes" and the other three.
  const std::vector<std::string> event7 = {"SS21_1", "SS21_2",    "SS21_3", "Gandish_4", "Gandish_5",
                                           "F15E_1", "SensorDes", "F15E_2", "F15E_3",    "F15E_4"};
  // Collects entity names from event 7's sound look-up onward. It stops after ten names, so
  // look-ups of later events are not taken.
  std::vector<std::string> seen;
  for (const std::string& line : trace.callsDuring("attach 0")) {
    if (line.starts_with("Sim_Behavior_GetSoundId(\"Sweep7\")")) seen.push_back("start");
    if (!seen.empty() && seen.size() <= event7.size() && line.starts_with("Sim_Behavior_GetEntityId(\"")) {
      // The offset 26 skips the call name, the opening parenthesis and the quote, so only the name
      // up to its closing quote is kept.
      seen.push_back(line.substr(26, line.find('"', 26) - 26));
    }
  }
  ASSERT_FALSE(seen.empty());
  // The first element is the "start" marker, which is dropped before comparing.
  EXPECT_EQ(std::vector<std::string>(seen.begin() + 1, seen.end()), event7);
}

// Each event is fired on its own at 1.5 through its fire record. The calls handled during that
// record must be exactly reactionOf, with nothing before or after them.
TEST(Vantor39EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    EXPECT_EQ(trace.callsDuring(fireRecord(number)), reactionOf(kTextEvents[i]));
  }
}

// F15E_3 comes within reach of SensorDes from 4.5, so the tick at 5 reacts, and every mover gets
// its motion record in that same second.
TEST(Vantor39EventsInHost, AStrikeAircraftNearTheMarkerSetsTheColumnOffOneAfterAnother) {
  Scenario scenario;
  scenario.addGlobal().addAll(kLaunchers).addAll(kAirDefence);
  scenario.near("F15E_3", 30000.0, "SensorDes", 4.5);
  const Trace trace = run(scenario, 200);
  EXPECT_EQ(trace.timesOf(reaction("BeforeDesig_7")), std::vector<double>{5});
  // The records reach the movers after their own ticks of 5.
  EXPECT_EQ(trace.timesOf(path("SS21_1")), std::vector<double>{5});
  // Each waiting mover hovers on its first tick and again at 5 when the record arrives. Its path
  // then comes exactly its wait after 5, so the departures are kWaits' own waits: 80, 120, 150 and
  // 170.
  std::vector<double> departures;
  for (const TextWait& w : kWaits) {
    SCOPED_TRACE(w.entity);
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_Mhover", {arg(idOf(w.entity))})), (std::vector<double>{1, 5}));
    const std::vector<double> leaves = trace.timesOf(path(w.entity));
    ASSERT_EQ(leaves.size(), 1u);
    departures.push_back(leaves.front() - 5);
  }
  EXPECT_EQ(departures, (std::vector<double>{80, 120, 150, 170}));
}

TEST(Vantor39EventsInHost, TheFifthConditionIsTheFirstPairReversedWithALatchOfItsOwn) {
  struct Case {
    const char* label;
    bool forward;  // "F15E_1" within 30000.0 of "SensorDes"
    bool reverse;  // "SensorDes" within 30000.0 of "F15E_1"
    std::vector<std::string> reachedPass;
  };
  const std::vector<std::string> others = {reachedTest("F15E_2", 30000.0, "SensorDes", 0),
                                           reachedTest("F15E_3", 30000.0, "SensorDes", 0),
                                           reachedTest("F15E_4", 30000.0, "SensorDes", 0)};
  const std::vector<std::string> reacting = reactionOf(kTextEvents[6]);
  auto concat = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  // In the first case only the fifth pair is reached; it reacts and is asked the left test at
  // once. In the second case the first pair reacts first, the others are still polled, the
  // reversed pair is still tested and answers 1, and then both latched pairs get the left test,
  // yet the reaction count stays 1.
  const Case cases[] = {
      {"reverse only", false, true,
       concat({{reachedTest("F15E_1", 30000.0, "SensorDes", 0)},
               others,
               {reachedTest("SensorDes", 30000.0, "F15E_1", 1)},
               reacting,
               {leftTest("SensorDes", 30000.0, "F15E_1", 0)}})},
      {"both in one tick", true, true,
       concat({{reachedTest("F15E_1", 30000.0, "SensorDes", 1)},
               reacting,
               others,
               {reachedTest("SensorDes", 30000.0, "F15E_1", 1)},
               {leftTest("F15E_1", 30000.0, "SensorDes", 0), leftTest("SensorDes", 30000.0, "F15E_1", 0)}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    if (c.forward) scenario.near("F15E_1", 30000.0, "SensorDes", 2.5);
    if (c.reverse) scenario.near("SensorDes", 30000.0, "F15E_1", 2.5);
    const Trace trace = run(scenario, 3);
    // The third tick, at 3, is the first after the pairs came within reach at 2.5.
    const std::vector<std::string> calls = trace.callsDuring(kTick, 3);
    // Event 7's part of the tick: from its first test to the reschedule.
    const auto from = std::find(calls.begin(), calls.end(), reachedTest("F15E_1", 30000.0, "SensorDes", c.forward));
    ASSERT_NE(from, calls.end());
    // The last call of the tick is the reschedule, which is left out of the comparison.
    EXPECT_EQ(std::vector<std::string>(from, calls.end() - 1), c.reachedPass);
    EXPECT_EQ(trace.count(reaction("BeforeDesig_7")), 1u);
  }
}

// SS21_2 is within reach from 9.5 to 30.5 and again from 40.5. The tick at 10 reacts, and the left
// test after 30.5 clears the latch, so the reached test runs again at 41.
TEST(Vantor39EventsInHost, ALauncherPassingTheMarkerIsDesignatedAtOnceForTwoHundredSeconds) {
  Scenario scenario;
  scenario.addGlobal().add("SS21_2");
  scenario.near("SS21_2", 4500.0, "SensorDes", 9.5, 30.5).near("SS21_2", 4500.0, "SensorDes", 40.5);
  const Trace trace = run(scenario, 300);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(10, sound("Sweep3", 20.0)), at(10, reaction("SS21_2Desig")),
                                      at(10, record("SS21_2", 2, kEnded))}));
  // The designation is switched on at 10 and off 200 s later, at 210.
  EXPECT_EQ(trace.timesOf(designation("SS21_2", 1)), std::vector<double>{10});
  EXPECT_EQ(trace.timesOf(designation("SS21_2", 0)), std::vector<double>{210});
  // The second pass finds the limit reached but still sets the latch.
  EXPECT_EQ(trace.timesOf(reachedTest("SS21_2", 4500.0, "SensorDes", 1)), (std::vector<double>{10, 41}));
}

TEST(Vantor39EventsInHost, ALauncherWithinReachAtAttachIsDesignatedOnlyOnceItHasLeftAndComeBack) {
  Scenario scenario;
  // Being within reach at attach sets the latch without a reaction. After 3.5 the left test clears
  // it, and the tick at 7 is the first to find the pair reached.
  scenario.addGlobal().near("SS21_1", 4500.0, "SensorDes", 0.0, 3.5).near("SS21_1", 4500.0, "SensorDes", 6.5);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf(reaction("SS21_1Desig")), std::vector<double>{7});
}

TEST(Vantor39EventsInHost, APollAsksTheReachedTestWhileClearAndTheLeftTestWhileLatched) {
  Scenario scenario;
  // Event 4's second pair within reach from the start; every other pair apart.
  scenario.addGlobal().near("MiG29_1_3", 55000.0, "F22_1", 0.0, 2.5);
  const Trace trace = run(scenario, 3);
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer == 0 ? "within" : "gone beyond");
    std::vector<std::string> expected;
    // Events 1 to 3 each have one pair, and events 5 and 6 have none. Events 8 to 10 hold only
    // destroyed targets, so they add nothing to a poll.
    for (std::size_t i : {0u, 1u, 2u}) {
      const TextCondition& c = kTextEvents[i].conditions[0];
      expected.push_back(reachedTest(c.subject, c.distance, c.object, 0));
    }
    expected.push_back(reachedTest("MiG29_1", 55000.0, "F22_1", 0));
    expected.push_back(reachedTest("MiG29_1_4", 55000.0, "F22_1", 0));
    expected.push_back(leftTest("MiG29_1_3", 55000.0, "F22_1", answer));
    for (const TextCondition& c : kTextEvents[6].conditions) {
      expected.push_back(reachedTest(c.subject, c.distance, c.object, 0));
    }
    // The tick ends by rescheduling the GlobalCharacter's own tick one interval later.
    expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
    EXPECT_EQ(trace.callsDuring(kTick, answer == 0 ? 1 : 3), expected);
  }
  // The latch came from attach, so event 4 never reacts here.
  EXPECT_EQ(trace.count(reaction("BanditsFromEast_1")), 0u);
}

TEST(Vantor39EventsInHost, EachDestroyedEntityOfTheShutDownEventsPlaysItsSoundOnce) {
  for (std::size_t i : {7u, 8u, 9u}) {
    const TextEvent& event = kTextEvents[i];
    SCOPED_TRACE(event.reaction);
    Scenario scenario;
    scenario.addGlobal();
    std::vector<std::string> expected;
    double time = 1.5;
    // Targets are destroyed one a second from 1.5, and each loss gives one sound and one reaction.
    for (const TextCondition& c : event.conditions) {
      scenario.destroy(time, c.subject);
      expected.push_back(at(time, sound(event.sound)));
      expected.push_back(at(time, reaction(event.reaction)));
      time += 1.0;
    }
    // A second report of the first entity: a third reaction where the event observes two, none after three.
    scenario.destroy(time, event.conditions[0].subject);
    // Every shut-down event has limit 3. ShutDown1 and ShutDown3 observe two targets, so the first
    // repeat at time gives their third reaction and the one at time + 1 gives none. ShutDown2 is
    // already at three reactions after its three targets, so both repeats give none.
    if (event.conditions.size() < 3) {
      expected.push_back(at(time, sound(event.sound)));
      expected.push_back(at(time, reaction(event.reaction)));
    }
    scenario.destroy(time + 1.0, event.conditions[0].subject);
    EXPECT_EQ(reactionTimeline(run(scenario, 10)), expected);
  }
}

TEST(Vantor39EventsInHost, FireRecordsOutsideTheEventsAndUnobservedLossesChangeNothing) {
  Scenario scenario;
  // Fire records 0, -1 and 11 fall outside events 1 to 10.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 11);
  // None of these entities is a destroyed target of events 8 to 10, so their losses are not
  // observed.
  for (const char* entity : {"MiG29_1_4", "MiG29_2", "MiG29_5", "F15E_1", "F22_1", "Gandish_4", "SensorDes"}) {
    scenario.destroy(2.5, entity);
  }
  const Trace trace = run(scenario, 3);
  for (const char* fire : {"{-2,-2,0,0,4}", "{-2,-2,0,-1,4}", "{-2,-2,0,11,4}"}) {
    EXPECT_TRUE(trace.callsDuring(std::string("handleEvent 0 ") + fire).empty()) << fire;
  }
  EXPECT_TRUE(reactionTimeline(trace).empty());
}

}  // namespace
}  // namespace vantor39_test
