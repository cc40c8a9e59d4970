// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls in order, the three counters, the radar events and the
// latched polls of the two proximity events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor16_test {
namespace {

// Formats an entry the way reactionTimeline lists it: the time, a space, then the call text, as in
// "371.5 <call>".
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  // The sound is passed as the id soundIdOf gives for its name, between fixed arguments 0, 0 and
  // 1. The reset test expects the same id to be looked up once when the global attaches.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
std::string fired(int event) {
  // A fire record carries the event number in its fourth field and type 4. fireRecord below is the
  // same record as the global (id 0) receives it.
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
std::string trigger(std::string_view entity, int state) {
  // A trigger record goes to the entity's own id and carries the state in its first field, with
  // type 7. The radar test sees it arrive as handleEvent <launcher> {2,-2,0,-1,7}.
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
std::string script(const char* function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string test(const char* function, std::string_view subject, double distance, std::string_view object, int answer) {
  // The text ends with " = answer", so an expectation fixes both the question and the host's
  // reply. A reached test answering 0 and one answering 1 are different lines.
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
std::string reachedTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityReached", subject, distance, object, answer);
}
std::string leftTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return test("Sim_Behavior_IsEntityLeft", subject, distance, object, answer);
}
std::string entityId(const std::string& name) {
  // The lookup's answer is the id idOf gives for the name, so any later call using that id
  // matches.
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
// The label callsDuring uses to collect the calls made while the global handles event number
// event.
std::string fireRecord(int event) { return "handleEvent 0 {-2,-2,0," + std::to_string(event) + ",4}"; }
// The fixed reaction order is sound, debrief, the reaction itself, then state 2 sent to the
// receiver. Each optional part is left out when its table field is null; the reaction is always
// present.
std::vector<std::string> reactionOf(const TextEvent& event) {
  std::vector<std::string> calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  if (event.receiver != nullptr) calls.push_back(trigger(event.receiver, 2));
  return calls;
}

// The expected attach sequence starts with the call interval query, answered 1. Then, for each
// event in table order, comes its sound lookup and its id lookups. Next come its destroy
// observations, and last a reached test for each 'R' pair, which answers 0 because nothing is
// near.
TEST(Vantor16EventsInHost, ResetLooksUpEachLiteralOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // held is rebuilt for every event. A name is looked up once within one event, but again by
    // each later event that uses it.
    std::vector<std::string> held;
    auto hold = [&](const std::string& name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    if (event.receiver != nullptr) hold(event.receiver);
    // Event 3's third pair reuses the id of "Convoy3".
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      hold(c.subject);
      hold(c.object);
    }
    // One record, with the event's own index, for all of its observations.
    for (const TextCondition& c : event.conditions) {
      // 'D' conditions are not deduplicated: each gets its own id lookup before its observe call.
      if (c.kind != 'D') continue;
      expected.push_back(entityId(c.subject));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c.subject, c.distance, c.object, 0));
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor16EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    // Event numbers start at 1 while kTextEvents starts at 0, so record number n runs the table
    // entry n - 1.
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    EXPECT_EQ(trace.callsDuring(fireRecord(number)), reactionOf(kTextEvents[i]));
  }
}

TEST(Vantor16EventsInHost, OnlyTheLossThatBringsACounterToItsThresholdFiresTheClosingEvent) {
  for (const TextCounter& c : kCounters) {
    const int threshold = static_cast<int>(c.losses->size());
    // The test checks one loss short of the threshold, exactly the threshold, and one beyond it.
    // Only the middle and last cases expect the closing event.
    for (int losses : {threshold - 1, threshold, threshold + 1}) {
      SCOPED_TRACE(std::string(c.counted) + " after " + std::to_string(losses));
      Scenario scenario;
      scenario.addGlobal();
      // The report beyond the threshold is the first loss again, beyond the limit.
      for (int k = 0; k < losses; ++k) {
        // k % threshold wraps the extra report back to index 0. If a counter listed three losses,
        // four reports would arrive at 1.5, 2.5, 3.5 and 4.5, the last repeating the first.
        scenario.destroy(1.5 + k, (*c.losses)[static_cast<std::size_t>(k % threshold)]);
      }
      const Trace trace = run(scenario, 12);
      std::vector<std::string> expected;
      // Only min(losses, threshold) reports appear in the timeline, so the repeated loss adds
      // nothing.
      for (int k = 0; k < std::min(losses, threshold); ++k) {
        const double time = 1.5 + k;
        // On the threshold loss, the closing event's schedule is listed before the counting
        // reaction.
        if (k + 1 == threshold) expected.push_back(at(time, fired(c.closing)));
        expected.push_back(at(time, reaction(c.counted)));
        if (k + 1 == threshold) {
          // The closing event runs when the host delivers its record.
          expected.push_back(at(time, debrief(c.debrief)));
          expected.push_back(at(time, reaction(c.closed)));
          // Only the counter closing event 2 also sends state 2 to Blue_Win_Sensor.
          if (c.closing == 2) expected.push_back(at(time, trigger("Blue_Win_Sensor", 2)));
        }
      }
      EXPECT_EQ(reactionTimeline(trace), expected);
    }
  }
}

TEST(Vantor16EventsInHost, TheCountersKeepApartAndTheFifthVehicleBlowsUpTheBlueWinSensor) {
  Scenario scenario;
  scenario.addGlobal().add("Blue_Win_Sensor");
  // Three of each side's fighters and four vehicles: no counter reaches its threshold.
  for (int k = 0; k < 3; ++k) {
    scenario.destroy(1.5 + k, kBlueFighters[static_cast<std::size_t>(k)]);
    scenario.destroy(1.5 + k, kRedFighters[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k < 4; ++k) scenario.destroy(5.5 + k, kColumn[static_cast<std::size_t>(k)]);
  scenario.destroy(12.5, "Convoy5");
  const Trace trace = run(scenario, 14);
  EXPECT_EQ(trace.count(reaction("C Blue down")), 3u);
  EXPECT_EQ(trace.count(reaction("C red downed")), 3u);
  // The four vehicle losses count at 5.5 to 8.5 and the fifth at 12.5. The debrief follows only
  // that fifth loss.
  EXPECT_EQ(trace.timesOf(reaction("Count_Convoy")), (std::vector<double>{5.5, 6.5, 7.5, 8.5, 12.5}));
  EXPECT_EQ(trace.timesOf(debrief("Convoy destroyed")), std::vector<double>{12.5});
  // Three losses on each fighter side schedule neither record 9 nor record 11.
  EXPECT_EQ(trace.count(fired(9)) + trace.count(fired(11)), 0u);
  // The sensor explodes in the same tick as the fifth loss, because the trigger is delivered right
  // away.
  EXPECT_EQ(trace.timesOf(script("Sim_Script_Texplode", "Blue_Win_Sensor")), std::vector<double>{12.5});
}

TEST(Vantor16EventsInHost, ARadarsLossSwitchesItsLauncherOffOnceAndASecondReportChangesNothing) {
  struct Case {
    const char* radar;
    const char* launcher;
    int event;
  };
  for (const Case& c : {Case{"Red_SA3_Radar", "Red_SA3_Launcher1", 6}, Case{"Red_SA6_Radar", "Red_SA6_Launcher1", 7}}) {
    SCOPED_TRACE(c.radar);
    Scenario scenario;
    // The radar is reported destroyed twice, at 2.5 and again at 4.5.
    scenario.addGlobal().add(c.launcher).destroy(2.5, c.radar).destroy(4.5, c.radar);
    const Trace trace = run(scenario, 6);
    EXPECT_EQ(trace.callsDuring(fireRecord(c.event)), reactionOf(kTextEvents[static_cast<std::size_t>(c.event - 1)]));
    // The second report, at 4.5, runs none of the event's calls.
    EXPECT_TRUE(trace.callsDuring(fireRecord(c.event), 4.5).empty());
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf(c.launcher)) + " {2,-2,0,-1,7}"),
              std::vector<std::string>{script("Sim_Script_TdisableCombat", c.launcher)});
    // Combat is disabled once, at 2.5, although the radar was reported twice.
    EXPECT_EQ(trace.timesOf(script("Sim_Script_TdisableCombat", c.launcher)), std::vector<double>{2.5});
  }
}

TEST(Vantor16EventsInHost, BothWinSensorsCanFallAndTheRedOneReportsHomeWhateverIsLeftOfTheColumn) {
  Scenario scenario;
  scenario.addGlobal().add("Blue_Win_Sensor").add("Red_Win_Sensor");
  for (int k = 0; k < 5; ++k) scenario.destroy(10.5 + k, kColumn[static_cast<std::size_t>(k)]);
  // The host reports only the destructions its scenario names: each right after its explosion.
  scenario.destroy(14.75, "Blue_Win_Sensor").destroy(371.5, "Red_Win_Sensor");
  const Trace trace = run(scenario, 380);
  // Blue_Win_Sensor explodes at 14.5, on the fifth column loss, before its own destruction is
  // reported at 14.75.
  EXPECT_EQ(trace.timesOf(script("Sim_Script_Texplode", "Blue_Win_Sensor")), std::vector<double>{14.5});
  EXPECT_EQ(trace.timesOf(script("Sim_Script_Texplode", "Red_Win_Sensor")), std::vector<double>{371});
  // From 14.6 on, the only expected entries are the three at 371.5. These come from
  // Red_Win_Sensor's report after it explodes at 371.
  EXPECT_EQ(reactionTimeline(trace, 14.6),
            (std::vector<std::string>{at(371.5, sound("Kesmor8")), at(371.5, debrief("Convoy reach")),
                                      at(371.5, reaction("Convoy reached home"))}));
}

TEST(Vantor16EventsInHost, APollAsksTheReachedTestWhileClearAndTheLeftTestWhileLatched) {
  Scenario scenario;
  // Event 3's first pair within reach from the start; every other pair apart.
  scenario.addGlobal().near("Base_Antenna1", 5400.0, "Convoy1", 0.0, 2.5);
  const Trace trace = run(scenario, 3);
  const std::vector<std::string> clear = {reachedTest("Base_Radom", 5400.0, "Convoy3", 0),
                                          reachedTest("Convoy3", 5400.0, "Austin1", 0)};
  std::vector<std::string> event4;
  for (const TextCondition& c : kTextEvents[3].conditions)
    event4.push_back(reachedTest(c.subject, c.distance, c.object, 0));
  // Each poll ends by scheduling its own next tick record, the same record callsDuring matches.
  const std::string schedule = callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"});
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer == 0 ? "within" : "gone beyond");
    std::vector<std::string> expected = clear;
    // Clear pairs are asked first. The latched pair is asked the left test after them, answering 0
    // at tick 1 and 1 at tick 3.
    expected.push_back(leftTest("Base_Antenna1", 5400.0, "Convoy1", answer));
    expected.insert(expected.end(), event4.begin(), event4.end());
    expected.push_back(schedule);
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", answer == 0 ? 1 : 3), expected);
  }
  // Leaving only releases the latch, so event 3 never reacts here.
  EXPECT_EQ(trace.count(reaction("covoy_3_Miles")), 0u);
}

TEST(Vantor16EventsInHost, APairWithinReachAtAttachReactsOnlyOnceItHasLeftAndComeBack) {
  Scenario scenario;
  // The pair is within from 0 to 3.5 and again from 6.5. The latch is released after the pair
  // leaves, and the reaction comes on tick 7, the first tick after it returns.
  scenario.addGlobal().near("Base_jeep1", 1800.0, "Convoy4", 0.0, 3.5).near("Base_jeep1", 1800.0, "Convoy4", 6.5);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(7, sound("Kesmor3")), at(7, reaction("Convoy_1_Mile"))}));
}

TEST(Vantor16EventsInHost, TheThirdPairIsTheVehicleAndTheBlueFighterAndTwoPairsInOneTickReactOnce) {
  Scenario scenario;
  // Both pairs come within reach at 2.5, so the tick at 3 finds them together.
  scenario.addGlobal().near("Convoy3", 5400.0, "Austin1", 2.5).near("Base_Radom", 5400.0, "Convoy3", 2.5);
  // Later crossings of the first pair find the limit reached.
  scenario.near("Base_Antenna1", 5400.0, "Convoy1", 5.5, 6.5).near("Base_Antenna1", 5400.0, "Convoy1", 8.5);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 3),
            (std::vector<std::string>{
                reachedTest("Base_Antenna1", 5400.0, "Convoy1", 0), reachedTest("Base_Radom", 5400.0, "Convoy3", 1),
                sound("Kesmor1"), reaction("covoy_3_Miles"), reachedTest("Convoy3", 5400.0, "Austin1", 1),
                // Both latches set: each is asked the left test.
                leftTest("Base_Radom", 5400.0, "Convoy3", 0), leftTest("Convoy3", 5400.0, "Austin1", 0),
                reachedTest("Base_Antenna2", 1800.0, "Convoy2", 0), reachedTest("Base_jeep1", 1800.0, "Convoy4", 0),
                reachedTest("Base_jeep2", 1800.0, "Convoy5", 0),
                callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
  EXPECT_EQ(trace.count(reaction("covoy_3_Miles")), 1u);
  // The first pair reaches at 6 and again at 9, yet covoy_3_Miles ran only once.
  EXPECT_EQ(trace.timesOf(reachedTest("Base_Antenna1", 5400.0, "Convoy1", 1)), (std::vector<double>{6, 9}));
}

TEST(Vantor16EventsInHost, FireRecordsOutsideTheEventsChangeNothing) {
  Scenario scenario;
  // Numbers 0, -1 and 12 match no entry of the table.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 12);
  for (const char* entity : {"Base_truck", "Red_SA3_Launcher2", "Red_SA8", "Red_ZSU1", "Blue_Win_Sensor"}) {
    // None of these destructions is observed at attach, so none should produce a reaction.
    scenario.destroy(2.5, entity);
  }
  const Trace trace = run(scenario, 3);
  for (const char* record : {"{-2,-2,0,0,4}", "{-2,-2,0,-1,4}", "{-2,-2,0,12,4}"}) {
    EXPECT_TRUE(trace.callsDuring(std::string("handleEvent 0 ") + record).empty()) << record;
  }
  EXPECT_TRUE(reactionTimeline(trace).empty());
}

}  // namespace
}  // namespace vantor16_test
