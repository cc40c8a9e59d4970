// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the count of destroyed fighters,
// the latches of the encounter and of the mission's failure, and the records
// that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor44_test {
namespace {

using Calls = std::vector<std::string>;

// Trace text of the call that marks the named reaction as occurred.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// The sound is played with the arguments 0, the sound's id, the delay and 1; the delay defaults to
// 0, and the counter test expects 3.0 for General_39.
std::string sound(std::string_view name, double delay = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
std::string message(std::string_view name) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))}); }
const std::string kFailed = callText("Sim_Script_TmissionFailed", {"0"});
// Record that the GlobalCharacter schedules to itself to fire event n.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Scheduled to entity 0 with a delay of 0, which is how one event triggers another.
std::string fires(int event) { return callText("Sim_Behavior_Schedule", {"0", "0", fireRecord(event)}); }
// The trigger state goes first and the motion state is -2, the layout kTextEvents' records
// describe.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// The lookup call followed by the answer the host gives, as the trace writes it.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// For each target in order, the id lookup comes just before the destruction watch, and the watch
// carries event's fire record.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
// The subject and object are passed by id, with the distance between them.
std::string query(const char* function, std::string_view subject, double distance, std::string_view object) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string reachedQuery(std::string_view subject, double distance, std::string_view object) {
  return query("Sim_Behavior_IsEntityReached", subject, distance, object);
}
std::string leftQuery(std::string_view subject, double distance, std::string_view object) {
  return query("Sim_Behavior_IsEntityLeft", subject, distance, object);
}
// The reactions' timeline (records with delay 0), with the messages and the failure.
Calls timeline(const Trace& trace) {
  // Keeps only reactions whose records have delay 0, and lets the message and failure script calls
  // through as well, so their order relative to the reactions is checked.
  return reactionTimeline(trace, 0, {"Sim_Script_TplayMessage(", "Sim_Script_TmissionFailed("});
}
Calls stamped(double time, const Calls& calls) {
  Calls out;
  // Prefixes each call with the time it must occur at.
  for (const std::string& call : calls) out.push_back(at(time, call));
  return out;
}
Calls joined(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Reset must hand the host, in event order, each event's id lookups and then its arming queries:
// event 1 (Engaging), events 2 to 4 (one sound each), event 5 (the sensors), events 6 to 8
// (launcher and radar), event 9 (the fighter counter) and event 10 (General_39).
TEST(Vantor44Events, ResetLooksUpEachEventsIdsThenObservesOrArmsItsLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  Calls engaging = {soundId("Cordane3"), entityId("PlaySound")};
  for (const char* name :
       {"MiG17_1", "Austin1", "Austin2", "MiG21_1", "MiG21_2", "Austin3", "Austin4", "MiG21_3", "MiG21_4"}) {
    engaging.push_back(entityId(name));
  }
  // At attach each reached query is answered 0, which leaves the pair armed and waiting.
  for (const Pair& p : kEngagingPairs) engaging.push_back(reachedQuery(p.subject, 3000, p.object) + " = 0");
  Calls ranAway = {soundId("Cordane4")};
  for (const char* name : {"Sensor1", "MiG17_2", "MiG21_1", "MiG17_1", "Sensor10", "Sensor11", "MiG21_2", "MiG21_3",
                           "Sensor12", "MiG21_5", "MiG21_6", "MiG21_4"}) {
    ranAway.push_back(entityId(name));
  }
  for (const std::string& sensor : join({range("Sensor", 13, 19), {"Sensor2", "Sensor20"}, range("Sensor", 3, 9)})) {
    ranAway.push_back(entityId(sensor));
  }
  // Each sensor row adds two reached queries and one left query, in that order.
  for (const SensorText& row : kSensorText) {
    ranAway.push_back(reachedQuery(row.sensor, 15000, row.firstReached) + " = 0");
    ranAway.push_back(reachedQuery(row.sensor, 15000, row.secondReached) + " = 0");
    ranAway.push_back(leftQuery(row.sensor, 15000, row.left) + " = 0");
  }
  Calls counting;
  for (const char* name :
       {"General_11", "General_13", "General_15", "General_17", "General_24", "General_32", "General_34"}) {
    counting.push_back(soundId(name));
  }
  // Event 9 watches every fighter in kFighters, and each watch carries event 9's fire record.
  const Calls observedFighters = observed(9, kFighters);
  counting.insert(counting.end(), observedFighters.begin(), observedFighters.end());
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      engaging,
      {soundId("General_11")},
      {soundId("General_13")},
      {soundId("General_14")},
      ranAway,
      {entityId("Sa2_1Launcher1")},
      observed(6, {"Sa2_1Radar"}),
      {entityId("Sa2_2Launcher1")},
      observed(7, {"Sa2_2Radar"}),
      {entityId("Sa2_3Launcher1")},
      observed(8, {"Sa2_3Radar"}),
      counting,
      {soundId("General_39")},
  });
  // Only the calls made while entity 0 attaches are compared, so later ticks do not disturb the
  // order.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor44Events, TwelveFightersThroughTheCounterAndAThirteenthDeliveryChangesNothing) {
  // Delivery n at n + 0.5: the message it plays, if any; the twelfth fires event 10.
  const std::vector<std::pair<int, const char*>> messages = {{1, "General_11"}, {2, "General_13"}, {3, "General_15"},
                                                             {4, "General_17"}, {6, "General_24"}, {8, "General_32"},
                                                             {10, "General_34"}};
  Scenario scenario;
  scenario.addGlobal();
  // Fighter i is destroyed at 1.5 + i, so the nth count falls at 0.5 + n: the twelfth falls at
  // 12.5.
  for (std::size_t i = 0; i < kFighters.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), kFighters[i]);
  scenario.destroy(13.5, "MiG17_1");
  const Trace trace = run(scenario, 16);
  Calls expected;
  for (int n = 1; n <= 12; ++n) {
    const double time = 0.5 + n;
    // Counts 5, 7, 9, 11 and 12 play no message; the twelfth count schedules event 10 before
    // reporting CountingMiGs.
    for (const auto& [count, name] : messages) {
      if (count == n) expected.push_back(at(time, message(name)));
    }
    if (n == 12) expected.push_back(at(time, fires(10)));
    expected.push_back(at(time, reaction("CountingMiGs")));
  }
  // Event 10 reacts at the same time, 12.5. Nothing follows, so the delivery at 13.5 must add no
  // call.
  const Calls twelveDown = stamped(12.5, {sound("General_39", 3.0), debrief("MiGsDestroyed"), reaction("TwelveDown")});
  expected.insert(expected.end(), twelveDown.begin(), twelveDown.end());
  EXPECT_EQ(timeline(trace), expected);
  // Event 10 reacts when its record is delivered, after the twelfth count.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(10)),
            (Calls{sound("General_39", 3.0), debrief("MiGsDestroyed"), reaction("TwelveDown")}));
}

TEST(Vantor44Events, TheFirstWatchedFighterFailsTheMissionBeforeItsSoundAndASecondOnlyLatches) {
  Scenario scenario;
  scenario.addGlobal();
  // Both fighters reach Sensor1 at 2.5, but the mission fails once, at the tick at 3, and the
  // failure call comes before the Cordane4 sound.
  scenario.reached("Sensor1", 15000, "MiG17_2", 2.5).reached("Sensor1", 15000, "MiG21_1", 2.5);
  scenario.left("Sensor9", 15000, "MiG21_4", 4.5);
  const Trace trace = run(scenario, 6.5);
  EXPECT_EQ(timeline(trace), stamped(3, {kFailed, sound("Cordane4"), debrief("MiGSurvived"), reaction("MiGsRanaway")}));
  // Both latches are set: from that tick on the two wait for the left test.
  EXPECT_EQ(trace.timesOf(reachedQuery("Sensor1", 15000, "MiG17_2")), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(trace.timesOf(reachedQuery("Sensor1", 15000, "MiG21_1")), (std::vector<double>{0, 1, 2, 3}));
  // After the latch at 3, MiG21_1 is queried with the left test instead of the reached test.
  EXPECT_EQ(trace.timesOf(leftQuery("Sensor1", 15000, "MiG21_1")), (std::vector<double>{3, 4, 5, 6}));
  // A left condition clear at attach reacts at the first tick at which it holds (the limit refuses it here).
  EXPECT_EQ(trace.timesOf(leftQuery("Sensor9", 15000, "MiG21_4") + " = 1"), (std::vector<double>{5}));
  // Once the left at 5 has been refused, the pair is tested for reach again, at 6.
  EXPECT_EQ(trace.timesOf(reachedQuery("Sensor9", 15000, "MiG21_4")), (std::vector<double>{6}));
}

TEST(Vantor44Events, ALeftConditionReactsAtTheFirstTickItHoldsUnlessItHeldAtAttach) {
  {
    Scenario scenario;
    scenario.addGlobal();
    scenario.left("Sensor6", 15000, "MiG21_5", 3.5);
    // Leaving at 3.5, the fighter was not away at attach, so the reaction comes at the next tick,
    // 4.
    EXPECT_EQ(timeline(run(scenario, 6)),
              stamped(4, {kFailed, sound("Cordane4"), debrief("MiGSurvived"), reaction("MiGsRanaway")}));
  }
  // Away at attach: the fighter must come within range once before its leaving counts.
  Scenario scenario;
  scenario.addGlobal();
  scenario.left("Sensor6", 15000, "MiG21_5", 0, 2.5).left("Sensor6", 15000, "MiG21_5", 4.5);
  scenario.reached("Sensor6", 15000, "MiG21_5", 3, 3);
  const Trace trace = run(scenario, 6.5);
  // Away at attach, the pair waits on reach from 1 to 3. Reach at 3 switches it to the left test
  // in the same tick, and the leaving from 4.5 reacts at 5, after which reach is tested again at
  // 6.
  EXPECT_EQ(trace.timesOf(leftQuery("Sensor6", 15000, "MiG21_5")), (std::vector<double>{0, 3, 4, 5}));
  EXPECT_EQ(trace.timesOf(reachedQuery("Sensor6", 15000, "MiG21_5")), (std::vector<double>{1, 2, 3, 6}));
  EXPECT_EQ(trace.timesOf(reaction("MiGsRanaway")), std::vector<double>{5});
}

TEST(Vantor44Events, SingleReactions) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  const Case cases[] = {
      {"the encounter, twice: one report and one record to PlaySound",
       [](Scenario& s) {
         // The first nearing lasts from 2.5 to 3.5; the later ones, at 4.5 and 5.5, must add
         // nothing because event 1's limit is one.
         s.near("MiG21_3", 3000, "Austin1", 2.5, 3.5).near("MiG21_4", 3000, "Austin2", 4.5);
         s.near("MiG21_3", 3000, "Austin1", 5.5);
       },
       stamped(3, {sound("Cordane3"), reaction("Engaging"), record("PlaySound", 3)})},
      {"each radar silences its first launcher",
       [](Scenario& s) { s.destroy(1.5, "Sa2_2Radar").destroy(2.5, "Sa2_1Radar").destroy(3.5, "Sa2_3Radar"); },
       joined({stamped(1.5, {reaction("Sa2_2Destroyed"), record("Sa2_2Launcher1", 2)}),
               stamped(2.5, {reaction("Sa2_1Destroyed"), record("Sa2_1Launcher1", 2)}),
               stamped(3.5, {reaction("Sa2_3Destroyed"), record("Sa2_3Launcher1", 2)})})},
      {"fire records 2 to 4 react once each; 0, 11 and -1 are ignored",
       [](Scenario& s) {
         // Only 1 to 10 are events; each second delivery, half a second later, is refused by the
         // limit of one.
         s.fire(1.5, 0).fire(1.5, 11).fire(1.5, -1);
         for (int event = 2; event <= 4; ++event) s.fire(1.5 + event, event).fire(2.0 + event, event);
       },
       joined({stamped(3.5, {sound("General_11"), reaction("One Charlie Down")}),
               stamped(4.5, {sound("General_13"), reaction("Down2")}),
               stamped(5.5, {sound("General_14"), reaction("Down3")})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    // Each case gets a fresh scenario, so limits used up in one case do not carry into the next.
    EXPECT_EQ(timeline(run(scenario, 8)), c.expected);
  }
}

TEST(Vantor44Events, TheEncounterCutsTheMessagesAndARadarDisablesItsLauncher) {
  Scenario scenario;
  scenario.addGlobal().add("PlaySound").add("Sa2_2Launcher1");
  scenario.near("MiG17_1", 3000, "Austin2", 20.5);
  scenario.destroy(30.5, "Sa2_2Radar");
  const Trace trace = run(scenario, 60);
  // Cordane1 at 6 is the only message before the encounter at 20.5, and combat for the launcher is
  // disabled at the moment its radar is destroyed.
  EXPECT_EQ(scripts(trace), (Calls{at(6, message("Cordane1")),
                                   at(30.5, callText("Sim_Script_TdisableCombat", {arg(idOf("Sa2_2Launcher1"))})),
                                   at(31, message("General_24"))}));
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost.
TEST(Vantor44Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.reached("Sensor3", 15000, "MiG21_6", 3.2);
  // While suspended, the GlobalCharacter misses the fire record for event 2 and the destruction of
  // MiG21_6; the reach at 3.2 still holds after the resume.
  scenario.suspend(2.5, kGlobal).fire(3.0, 2).destroy(3.5, "MiG21_6").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 8);
  const Calls resumed = trace.callsDuring("resume 0", 4.5);
  // The tick made at resume runs no reached or left query.
  EXPECT_TRUE(std::none_of(resumed.begin(), resumed.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_IsEntity"); }));
  // The failure comes at 5.5, one second after the resume, at the first tick that tests the
  // Sensor3 pair.
  EXPECT_EQ(trace.timesOf(kFailed), std::vector<double>{5.5});
  // Neither the fire record nor the destruction is replayed after the resume.
  EXPECT_EQ(trace.count(reaction("One Charlie Down")), 0u);
  EXPECT_EQ(trace.count(reaction("CountingMiGs")), 0u);
}

}  // namespace
}  // namespace vantor44_test
