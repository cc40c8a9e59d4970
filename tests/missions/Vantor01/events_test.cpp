// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the latched reached conditions
// tick by tick, the boats sending the tanks off, the smoke, fire records by
// index and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor01_test {
namespace {

using Calls = std::vector<std::string>;

// Each helper below renders one host call as the trace prints it, so the tests can compare whole
// call lists by string equality.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// The trailing "0" and "1" are fixed for every sound the events play; only the looked-up id and
// the delay vary, and the default delay of 0 is the at-once case the Tank3 kill report expects.
std::string sound(std::string_view name, double delay = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// The record's first two fields carry the trigger and motion states under test; the remaining
// fields are the same for every scheduled entity.
std::string record(std::string_view entity, int triggerState, int motionState) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(entity)), "0", "{" + arg(triggerState) + "," + arg(motionState) + ",0,-1,7}"});
}
// The record an event is tagged with, carrying the 1-based event number in its fourth field; for
// example fireRecord(3) gives "{-2,-2,0,3,4}". It names both the record reset hands to
// ObserveEventDestroyed and the handleEvent operation a fired event runs under.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Answered lookups appear in the trace as the call followed by " = " and the returned id.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// Both condition queries take subject, distance, object in that order; callers append " = 0" or "
// = 1" for an answered line, or leave it bare to match any answer.
std::string reachedQuery(std::string_view subject, double distance, std::string_view object) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string leftQuery(std::string_view subject, double distance, std::string_view object) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
// The host function name is built from its suffix, so script("Texplode", "Smoke") yields
// Sim_Script_Texplode with Smoke's id.
std::string script(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function), {arg(idOf(entity))});
}
std::string tankPath(const TextPath& p) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(p.entity)), str(p.path), "1", "0", "0", "0", arg(p.seconds)});
}
// Unlike timed, this keeps reactions from every time, attach included.
Calls reactions(const Trace& trace) {
  Calls found;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("}))
    found.push_back(at(line.time, line.text));
  return found;
}
// "<time> <line>" of the lines from `from` on that begin with one of the prefixes.
Calls timed(const Trace& trace, const std::vector<std::string>& prefixes, double from = 0.5) {
  Calls found;
  // With the default from of 0.5, lines logged at attach (time 0) are left out, so only tick and
  // event activity remains.
  for (const Line& line : trace.filter(prefixes)) {
    if (line.time >= from) found.push_back(at(line.time, line.text));
  }
  return found;
}

// Rebuilds from the text tables the exact call sequence reset should produce: the call-interval
// query, then per event its sound id, each entity name once, and one observe or reached query per
// condition.
TEST(Vantor01EventsInHost, ResetLooksUpTheSoundThenEachNameOnceThenObservesOrArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  // Event numbers are 1-based, so table index 0 is fire record 1.
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) expected.push_back(soundId(event.sound));
    std::vector<std::string> names;
    // The names list is rebuilt for each event, so duplicates are folded only within one event; an
    // entity shared by two events is looked up again for the second.
    auto keep = [&names](const std::string& name) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const TextRecord& r : event.records) keep(r.entity);
    for (const TextCondition& c : event.conditions) {
      keep(c.subject);
      // Only 'R' conditions name an object; 'D' conditions are looked up by subject alone.
      if (c.kind == 'R') keep(c.object);
    }
    for (const std::string& name : names) expected.push_back(entityId(name));
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'D') {
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                    {"0", arg(idOf(c.subject)), fireRecord(static_cast<int>(i + 1))}));
      } else {
        expected.push_back(reachedQuery(c.subject, c.distance, c.object) + " = 0");
      }
    }
  }
  const Calls calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);

  // Event 1 spelt out: its sound, the six tanks it sends off, then the pairs.
  Calls event1 = {soundId("Poldra1")};
  for (const std::string& tank : kTanks) event1.push_back(entityId(tank));
  for (const char* name : {"Osa1", "Buick_1", "Osa2", "Buick_2"}) event1.push_back(entityId(name));
  event1.push_back(reachedQuery("Osa1", 25000.0, "Buick_1") + " = 0");
  event1.push_back(reachedQuery("Osa2", 25000.0, "Buick_2") + " = 0");
  ASSERT_GE(calls.size(), 14u);
  EXPECT_EQ(Calls(calls.begin() + 1, calls.begin() + 14), event1);
  // Event 10: Sensor once for its four pairs, though it is the subject of one
  // and the object of the others.
  const Calls event10 = {soundId("Poldra5"),
                         entityId("Sensor"),
                         entityId("Tank1"),
                         entityId("Tank2"),
                         entityId("Tank5"),
                         entityId("Tank6"),
                         reachedQuery("Sensor", 1000.0, "Tank1") + " = 0",
                         reachedQuery("Tank2", 3000.0, "Sensor") + " = 0",
                         reachedQuery("Tank5", 3000.0, "Sensor") + " = 0",
                         reachedQuery("Tank6", 3000.0, "Sensor") + " = 0"};
  // Event 10's place depends on every event before it, so it is found as a contiguous run anywhere
  // in the reset calls.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event10.begin(), event10.end()), calls.end());
}

TEST(Vantor01EventsInHost, EachReactionRunsItsCallsInTheTextsOrderOnceUnderItsLimit) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    // Each event is fired twice, between the whole-second ticks, to show the second firing does
    // nothing.
    scenario.addGlobal().fire(1.5, number).fire(2.5, number);
    const Trace trace = run(scenario, 3);
    Calls expected;
    if (event.sound != nullptr) expected.push_back(sound(event.sound, event.soundDelay));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const TextRecord& r : event.records) expected.push_back(record(r.entity, r.triggerState, r.motionState));
    const std::string op = "handleEvent 0 " + fireRecord(number);
    EXPECT_EQ(trace.callsDuring(op), expected);
    // The second argument selects the second handling of the same record, which must produce no
    // calls.
    EXPECT_TRUE(trace.callsDuring(op, 2).empty());
  }
}

TEST(Vantor01EventsInHost, EitherBoatNearingItsStrikeFlightSendsAllSixTanksOffInThatCall) {
  struct Case {
    const char* boat;
    const char* flight;
  };
  for (const Case& c : {Case{"Osa1", "Buick_1"}, Case{"Osa2", "Buick_2"}}) {
    SCOPED_TRACE(c.boat);
    Scenario scenario;
    scenario.addGlobal().addAll(kTanks);
    // The first boat reaches its flight at 12 s, the second at 20 s; only the 12 s reaction and
    // its tank orders may appear.
    scenario.reached(c.boat, 25000.0, c.flight, 12);
    // The other boat comes near later: its latch only.
    scenario.reached(c.boat == std::string("Osa1") ? "Osa2" : "Osa1", 25000.0,
                     c.boat == std::string("Osa1") ? "Buick_2" : "Buick_1", 20);
    const Trace trace = run(scenario, 30);
    Calls expected = {at(12, sound("Poldra1", 20.0)), at(12, reaction("Ships_unpacking"))};
    for (const std::string& tank : kTanks) expected.push_back(at(12, record(tank, kEnded, 2)));
    for (const TextPath& p : kTankPaths) expected.push_back(at(12, tankPath(p)));
    EXPECT_EQ(reactionTimeline(trace, 0.5, {"Sim_Script_MtrackPath("}), expected);
  }
}

// Indices 0, -1 and 12 fall outside the event table and must leave their handleEvent empty, while
// index 1 runs event 1 directly even though no boat condition was met.
TEST(Vantor01EventsInHost, FireRecordsOutsideOneToElevenAreIgnoredAndIndexOneSendsTheTanksOffWithNoBoatNear) {
  Scenario scenario;
  scenario.addGlobal().addAll(kTanks);
  scenario.fire(5.5, 0).fire(5.5, -1).fire(5.5, 12).fire(5.5, 1);
  const Trace trace = run(scenario, 8);
  for (int index : {0, -1, 12}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(index)).empty()) << index;
  }
  EXPECT_EQ(reactions(trace), Calls{at(5.5, reaction("Ships_unpacking"))});
  Calls paths;
  for (const TextPath& p : kTankPaths) paths.push_back(at(5.5, tankPath(p)));
  EXPECT_EQ(timed(trace, {"Sim_Script_MtrackPath("}), paths);
}

TEST(Vantor01EventsInHost, ATankAtTheSensorExplodesBothSmokesOnceAndTheSecondConditionOnlySetsItsLatch) {
  Scenario scenario;
  scenario.addGlobal().add("Smoke").add("Smoke2");
  // Tank1 reaches the sensor at 100 s and reacts; Tank3 follows at 150 s after the limit is spent.
  scenario.reached("Tank1", 500.0, "Sensor", 100).reached("Tank3", 500.0, "Sensor", 150);
  const Trace trace = run(scenario, 800);
  EXPECT_EQ(reactionTimeline(trace, 0.5, {"Sim_Script_Texplode("}),
            (Calls{at(100, sound("Poldra6")), at(100, reaction("OrangSmoke")), at(100, record("Smoke", 2, kEnded)),
                   at(100, record("Smoke2", 2, kEnded)), at(100, script("Texplode", "Smoke")),
                   at(100, script("Texplode", "Smoke2"))}));
  // Tank3's latch is set at 150 s: from then on it is asked the left test.
  EXPECT_EQ(trace.timesOf(reachedQuery("Tank3", 500.0, "Sensor")).back(), 150);
  EXPECT_EQ(trace.timesOf(leftQuery("Tank3", 500.0, "Sensor")).front(), 150);
}

TEST(Vantor01EventsInHost, OrangSmokeAfterTheSevenHundredSecondsExplodesTheSmokeObjectsASecondTime) {
  Scenario scenario;
  scenario.addGlobal().add("Smoke").add("Smoke2");
  scenario.reached("Tank4", 500.0, "Sensor", 720);
  const Trace trace = run(scenario, 730);
  // The trace shows both smokes exploding at 701 s with no condition met, then again at 720 s when
  // Tank4 reaches the sensor.
  EXPECT_EQ(timed(trace, {"Sim_Script_Texplode("}),
            (Calls{at(701, script("Texplode", "Smoke")), at(701, script("Texplode", "Smoke2")),
                   at(720, script("Texplode", "Smoke")), at(720, script("Texplode", "Smoke2"))}));
}

TEST(Vantor01EventsInHost, TheKillReportsWaitThreeSecondsButTank3sPlaysAtOnce) {
  Scenario scenario;
  scenario.addGlobal();
  // Tank1 is destroyed twice, at 3.5 s and 7.5 s, to check that the second kill plays no sound.
  scenario.destroy(2.5, "Osa1").destroy(3.5, "Tank1").destroy(4.5, "Red_1_2").destroy(5.5, "Red_1_4");
  scenario.destroy(6.5, "Tank3").destroy(7.5, "Tank1");
  const Trace trace = run(scenario, 9);
  EXPECT_EQ(
      timed(trace, {"Sim_Actions_PlaySound("}),
      (Calls{at(2.5, sound("General_24", 3.0)), at(3.5, sound("General_13", 3.0)), at(4.5, sound("General_17", 3.0)),
             at(5.5, sound("General_32", 3.0)), at(6.5, sound("General_16", 0.0))}));
  // Both Tank1 kills run fire record 3, so the missing second sound comes from the event's limit,
  // not from a missing dispatch.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 " + fireRecord(3)), (std::vector<double>{3.5, 7.5}));
}

// On an idle tick every condition is still clear, so only reached queries are made, in table
// order, and the tick reschedules itself with the record it is then handled under.
TEST(Vantor01EventsInHost, ATickAsksEveryClearConditionOnlyItsReachedTestInEventOrderAndReschedules) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 1);
  Calls expected;
  for (const TextEvent& event : kTextEvents) {
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedQuery(c.subject, c.distance, c.object) + " = 0");
    }
  }
  expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  // Fifteen reached conditions across the table plus the one reschedule.
  EXPECT_EQ(expected.size(), 16u);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}"), expected);
}

TEST(Vantor01EventsInHost, AClearConditionIsAskedOnlyReachedAndASetOneOnlyLeftTickByTick) {
  Scenario scenario;
  scenario.addGlobal();
  // Red_2_1 is within range from 3 s to 4 s and again at 7 s; the timeline shows the latch
  // flipping between reached and left queries on these answers.
  scenario.near("Red_2_1", 35000.0, "Buick_1", 3, 4).near("Red_2_1", 35000.0, "Buick_1", 7, 7);
  const Trace trace = run(scenario, 9);
  const std::string reachedAsk = reachedQuery("Red_2_1", 35000.0, "Buick_1");
  const std::string leftAsk = leftQuery("Red_2_1", 35000.0, "Buick_1");
  EXPECT_EQ(timed(trace, {reachedAsk, leftAsk, "Sim_Actions_PlaySound(", "Sim_Behavior_SetReactionOccurred("}),
            (Calls{
                at(1, reachedAsk + " = 0"),
                at(2, reachedAsk + " = 0"),
                // Reached: the reaction, the latch, and the left test in the same tick.
                at(3, reachedAsk + " = 1"),
                at(3, sound("Ulvane4")),
                at(3, reaction("Bandits_Closing")),
                at(3, leftAsk + " = 0"),
                at(4, leftAsk + " = 0"),
                at(5, leftAsk + " = 1"),
                at(6, reachedAsk + " = 0"),
                // Reached again under the limit: only the latch.
                at(7, reachedAsk + " = 1"),
                at(7, leftAsk + " = 0"),
                at(8, leftAsk + " = 1"),
                at(9, reachedAsk + " = 0"),
            }));
}

TEST(Vantor01EventsInHost, AConditionHeldAtAttachReactsOnlyAfterItWasLeftAndReachedAgain) {
  Scenario scenario;
  scenario.addGlobal();
  // Post1 is already in range at attach and leaves after 4 s; the second window opens at 8 s with
  // no end.
  scenario.near("Post1", 300.0, "Tank1", 0, 4).near("Post1", 300.0, "Tank1", 8);
  const Trace trace = run(scenario, 12);
  const std::string reachedAsk = reachedQuery("Post1", 300.0, "Tank1");
  const std::string leftAsk = leftQuery("Post1", 300.0, "Tank1");
  // The attach-time hit at 0 s sets the latch without reacting; the left queries run from 1 s
  // until the 5 s answer clears it, and resume at 8 s after the second hit.
  EXPECT_EQ(trace.timesOf(reachedAsk + " = 1"), (std::vector<double>{0, 8}));
  EXPECT_EQ(trace.timesOf(leftAsk), (std::vector<double>{1, 2, 3, 4, 5, 8, 9, 10, 11, 12}));
  EXPECT_EQ(timed(trace, {"Sim_Actions_SubmitDebriefEvent(", "Sim_Behavior_SetReactionOccurred("}),
            (Calls{at(8, debrief("PostDown")), at(8, reaction("PostDown"))}));
}

TEST(Vantor01EventsInHost, ASuspendedGlobalCharacterDropsRecordsAndTicksUntilResumed) {
  Scenario scenario;
  scenario.addGlobal();
  // The Osa1 kill at 3.5 s and the fire of event 2 at 4.5 s both land while suspended and leave no
  // reaction.
  scenario.suspend(2.5, std::string(kGlobal)).destroy(3.5, "Osa1").fire(4.5, 2).resume(6.5, std::string(kGlobal));
  scenario.reached("Austin_1", 5000.0, "Osa1", 3);
  const Trace trace = run(scenario, 10);
  // The tick due at 3 s is dropped. resume runs one tick at once, before the
  // events are resumed, so it polls nothing; the next tick reacts.
  EXPECT_EQ(reactions(trace), Calls{at(7.5, reaction("ShipsAAA"))});
  // After the resume at 6.5 s the ticks fall on half seconds, one second apart, and the first of
  // them, at 7.5 s, is where ShipsAAA reacts.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 {-2,-2,0,-1,1}"), (std::vector<double>{1, 2, 3, 7.5, 8.5, 9.5}));
}

}  // namespace
}  // namespace vantor01_test
