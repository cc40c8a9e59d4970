// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the latched reached conditions
// tick by tick, the chain from a fallen bridge to the stopped tanks, fire
// records by index and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor71_test {
namespace {

using Calls = std::vector<std::string>;

// Expected texts are compared with trace lines as whole strings, so every helper builds its call
// through callText, arg and str, giving the same formatting the trace uses.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// The first argument "0" and the last "1" are fixed here. Only the sound id, looked up by name,
// and the delay vary; an event without a delay is expected with delay 0.0.
std::string sound(std::string_view name, double delay = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// A state record scheduled to the entity with delay "0". Going by the records seen in the
// handleEvent lines, the braces hold the trigger state, motion state, command, event index and
// type, and type 7 is a state record.
std::string record(std::string_view entity, int triggerState, int motionState) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(entity)), "0", "{" + arg(triggerState) + "," + arg(motionState) + ",0,-1,7}"});
}
// A type 4 record with both states at -2 and command 0. Events are numbered from 1, so
// kTextEvents[i] owns the record with index i + 1.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// The trace writes a call's return value after " = ", so a lookup line carries the id that the
// host handed back.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// Reached and left queries take the same three arguments. Which one a tick asks depends on that
// condition's latch.
std::string reachedQuery(std::string_view subject, double distance, std::string_view object) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string leftQuery(std::string_view subject, double distance, std::string_view object) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string script(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function), {arg(idOf(entity))});
}
// The global character's periodic tick: entity 0, a type 1 record with no states and no event
// index.
std::string tick0() { return "handleEvent 0 {-2,-2,0,-1,1}"; }
// Collects every reaction call from the whole run, each prefixed with its time, so a test can also
// assert that no second reaction happened.
Calls reactions(const Trace& trace) {
  Calls found;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("}))
    found.push_back(at(line.time, line.text));
  return found;
}
// "<time> <line>" of the lines from `from` on that begin with one of the
// prefixes.
Calls timed(const Trace& trace, const std::vector<std::string>& prefixes, double from = 0.5) {
  Calls found;
  for (const Line& line : trace.filter(prefixes)) {
    // The default of 0.5 leaves out the calls made during attach at time 0, such as the reached
    // queries answered 0.
    if (line.time >= from) found.push_back(at(line.time, line.text));
  }
  return found;
}

// Rebuilds reset's calls from the text tables. First comes the call interval query. Then, for each
// event, its sound id, each distinct entity once, and one observation or reached query per
// condition, in the text's order.
TEST(Vantor71EventsInHost, ResetLooksUpTheSoundThenEachNameOnceThenObservesOrArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) expected.push_back(soundId(event.sound));
    std::vector<std::string> names;
    // The names list is rebuilt for every event. A name shared by two events is therefore looked
    // up once in each of them.
    auto keep = [&names](const std::string& name) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const TextRecord& r : event.records) keep(r.entity);
    for (const TextCondition& c : event.conditions) {
      keep(c.subject);
      // Only 'R' conditions have an object. 'D' and 'H' conditions watch their subject alone.
      if (c.kind == 'R') keep(c.object);
    }
    for (const std::string& name : names) expected.push_back(entityId(name));
    // The record the host returns when this event's observation fires. Every observation of one
    // event is handed this same record.
    const std::string own = fireRecord(static_cast<int>(i + 1));
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'D') {
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(c.subject)), own}));
      } else if (c.kind == 'H') {
        expected.push_back(callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf(c.subject)), "1", own}));
      } else {
        // Reach conditions are not observed. Reset asks each one once, and the answer 0 leaves its
        // latch clear.
        expected.push_back(reachedQuery(c.subject, c.distance, c.object) + " = 0");
      }
    }
  }
  const Calls calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);

  // Event 1 spelt out: each target looked up once, then its one record handed
  // to the three observations.
  const Calls event1 = {
      soundId("General_17"),
      entityId("Bridge4"),
      entityId("Bridge4Sensor"),
      callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf("Bridge4")), fireRecord(1)}),
      callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf("Bridge4Sensor")), fireRecord(1)}),
      callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf("Bridge4Sensor")), "1", fireRecord(1)}),
  };
  // Offset 1 skips the call interval query. Event 1's sound id, two lookups and three observations
  // fill calls[1] to calls[6].
  ASSERT_GE(calls.size(), 7u);
  EXPECT_EQ(Calls(calls.begin() + 1, calls.begin() + 7), event1);
  // Event 3: the tanks it stops, then the sensor it watches.
  const Calls event3 = {soundId("Ulvane5"),
                        entityId("Tank1"),
                        entityId("Tank2"),
                        entityId("Tank3"),
                        entityId("Tank4"),
                        entityId("Tank5"),
                        entityId("BridgeSensor"),
                        callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf("BridgeSensor")), fireRecord(3)})};
  // std::search needs event3 as one unbroken run. This checks the order within the event without
  // fixing where the event starts.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event3.begin(), event3.end()), calls.end());
  // Event 9: Bridge2 once for the three conditions.
  const Calls event9 = {soundId("Ulvane1"),
                        entityId("Tank3"),
                        entityId("Bridge2"),
                        entityId("Tank4"),
                        entityId("Tank5"),
                        reachedQuery("Tank3", 9000.0, "Bridge2") + " = 0",
                        reachedQuery("Tank4", 9000.0, "Bridge2") + " = 0",
                        reachedQuery("Tank5", 9000.0, "Bridge2") + " = 0"};
  // Names are kept in first-mention order. Tank3 is a subject, Bridge2 is the object of that same
  // condition, and only then comes Tank4, so Bridge2 is not looked up again for Tank4 and Tank5.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event9.begin(), event9.end()), calls.end());
}

// Each event is fired twice. The first handling must give sound, debrief, reaction and then
// records in that order, and the second must give nothing, because the limit is one reaction.
TEST(Vantor71EventsInHost, EachReactionRunsItsCallsInTheTextsOrderOnceUnderItsLimit) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number).fire(2.5, number);
    const Trace trace = run(scenario, 3);
    Calls expected;
    if (event.sound != nullptr) expected.push_back(sound(event.sound, event.soundDelay));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const TextRecord& r : event.records) expected.push_back(record(r.entity, r.triggerState, r.motionState));
    const std::string op = "handleEvent 0 " + fireRecord(number);
    EXPECT_EQ(trace.callsDuring(op), expected);
    // The later delivery of the same fire record must produce no calls at all.
    EXPECT_TRUE(trace.callsDuring(op, 2).empty());
  }
}

// The whole chain: Bridge2's destruction fires event 13, which sends BridgeSensor trigger state 2.
// The sensor explodes within that call. Its reported destruction fires event 3, which plays
// Ulvane5 with a 5 s delay and sends each tank motion state 3.
TEST(Vantor71EventsInHost, Bridge2FallingBlowsUpTheSensorWhoseDestructionStopsTheTanks) {
  Scenario scenario;
  scenario.addGlobal().add("BridgeSensor").addAll(kTanks);
  // The host reports the sensor destroyed after its explosion; Bridge2_2
  // falls later.
  scenario.destroy(5.5, "Bridge2").destroy(5.6, "BridgeSensor").destroy(8.5, "Bridge2_2");
  const Trace trace = run(scenario, 400);

  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(13)),
            (Calls{reaction("SensorExplode"), record("BridgeSensor", 2, kEnded)}));
  // The sensor's Texplode runs inside its own record handling, so it is timed at 5.5, the same
  // time as event 13.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("BridgeSensor")) + " {2,-2,0,-1,7}"),
            Calls{script("Texplode", "BridgeSensor")});
  Calls stop = {sound("Ulvane5", 5.0), reaction("Bridge2Down")};
  // Every tank gets the same record: trigger state kEnded and motion state 3, in kTanks order.
  for (const std::string& tank : kTanks) stop.push_back(record(tank, kEnded, 3));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(3)), stop);
  // Bridge2_2's record comes to an event that has reacted already.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 " + fireRecord(13)), (std::vector<double>{5.5, 8.5}));
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(13), 8).empty());

  // Each tank hovers on tick 1. They hover again at 5.6, when motion state 3 arrives from event 3.
  Calls effects = {at(1, script("Mhover", "Tank1")), at(1, script("Mhover", "Tank2")),
                   at(1, script("Mhover", "Tank3")), at(1, script("Mhover", "Tank4")),
                   at(1, script("Mhover", "Tank5")), at(5.5, script("Texplode", "BridgeSensor"))};
  for (const std::string& tank : kTanks) effects.push_back(at(5.6, script("Mhover", tank)));
  // Stopped for good: no path at 351 s.
  EXPECT_EQ(timed(trace, {"Sim_Script_"}), effects);
}

// Event 1's three observations share one record. The hit at 3.5 reacts, and the two later
// destruction records reach the event after its limit, so they add no sound and no reaction.
TEST(Vantor71EventsInHost, Bridge4SensorHitAndThenDestroyedPlaysGeneral_17OnceOnTheHit) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.hit(3.5, "Bridge4Sensor").destroy(6.5, "Bridge4Sensor").destroy(7.5, "Bridge4");
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf("> handleEvent 0 " + fireRecord(1)), (std::vector<double>{3.5, 6.5, 7.5}));
  EXPECT_EQ(timed(trace, {"Sim_Actions_PlaySound(", "Sim_Behavior_SetReactionOccurred("}),
            (Calls{at(3.5, sound("General_17")), at(3.5, reaction("Bridge4Down"))}));
}

TEST(Vantor71EventsInHost, FireRecordsOutsideOneToThirteenAreIgnoredAndIndexTenStartsTheTanksOver) {
  Scenario scenario;
  scenario.addGlobal().addAll(kTanks);
  // All four records arrive at 100.5. Only index 10 names an event; 0, -1 and 14 fall outside 1 to
  // 13.
  scenario.fire(100.5, 0).fire(100.5, -1).fire(100.5, 14).fire(100.5, 10);
  const Trace trace = run(scenario, 460);
  for (int index : {0, -1, 14}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(index)).empty()) << index;
  }
  Calls start = {reaction("TanksStartScript")};
  for (const std::string& tank : kTanks) start.push_back(record(tank, kEnded, 1));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(10)), start);
  // TanksStartScript is the only reaction of the whole run, so none of the three ignored indices
  // reacted.
  EXPECT_EQ(reactions(trace), Calls{at(100.5, reaction("TanksStartScript"))});
  // Each tank hovers again at once and sets off 350 s later instead of at 351
  // s.
  for (const TextDrive& d : kDrives) {
    SCOPED_TRACE(d.tank);
    EXPECT_EQ(trace.timesOf(script("Mhover", d.tank)), (std::vector<double>{1, 100.5}));
    // Motion state 1 restarts the 350-tick countdown from the next tick. With 1 s ticks, ticks 101
    // to 450 count it down, so the path starts at 450.
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_MtrackPath",
                                     {arg(idOf(d.tank)), str(d.path), "1", "0", "0", "0", arg(d.seconds)})),
              std::vector<double>{450});
  }
}

// With nothing near, the tick at 1 s asks each reach condition its reached query, in event order,
// and then reschedules itself.
TEST(Vantor71EventsInHost, ATickAsksEveryClearConditionOnlyItsReachedTestInEventOrderAndReschedules) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 1);
  Calls expected;
  for (const TextEvent& event : kTextEvents) {
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedQuery(c.subject, c.distance, c.object) + " = 0");
    }
  }
  // Entity 0 reschedules its tick record with a delay of 1, the interval that reset was given.
  expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  // Fourteen reached queries plus the reschedule; a count that changes means the condition tables
  // changed.
  EXPECT_EQ(expected.size(), 15u);
  EXPECT_EQ(trace.callsDuring(tick0()), expected);
}

// Austin_1 is within 8000 of Osa2 during 3–5 s and 8–9 s, both ends included. Reaching sets the
// latch, and only leaving clears it. After the clear, the next tick asks reached again.
TEST(Vantor71EventsInHost, AClearConditionIsAskedOnlyReachedAndASetOneOnlyLeftTickByTick) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Austin_1", 8000.0, "Osa2", 3, 5).near("Austin_1", 8000.0, "Osa2", 8, 9);
  const Trace trace = run(scenario, 11);
  const std::string reachedAsk = reachedQuery("Austin_1", 8000.0, "Osa2");
  const std::string leftAsk = leftQuery("Austin_1", 8000.0, "Osa2");
  EXPECT_EQ(timed(trace, {reachedAsk, leftAsk, "Sim_Actions_PlaySound(", "Sim_Behavior_SetReactionOccurred("}),
            (Calls{
                at(1, reachedAsk + " = 0"),
                at(2, reachedAsk + " = 0"),
                // Reached: the reaction, the latch, and the left test in the
                // same tick.
                at(3, reachedAsk + " = 1"),
                at(3, sound("Ulvane3")),
                at(3, reaction("ShipsAAA")),
                at(3, leftAsk + " = 0"),
                at(4, leftAsk + " = 0"),
                at(5, leftAsk + " = 0"),
                at(6, leftAsk + " = 1"),
                at(7, reachedAsk + " = 0"),
                // Reached again under the limit: only the latch.
                at(8, reachedAsk + " = 1"),
                at(8, leftAsk + " = 0"),
                at(9, leftAsk + " = 0"),
                at(10, leftAsk + " = 1"),
                at(11, reachedAsk + " = 0"),
            }));
}

// Held at attach, the condition is latched without reacting. Left is asked from 1 s and first
// answers 1 at 5 s. Reached is asked at 6 and 7 and answers 1 at 8, which reacts.
TEST(Vantor71EventsInHost, AConditionHeldAtAttachReactsOnlyAfterItWasLeftAndReachedAgain) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Tank3", 9000.0, "Bridge2", 0, 4).near("Tank3", 9000.0, "Bridge2", 8);
  const Trace trace = run(scenario, 12);
  const std::string reachedAsk = reachedQuery("Tank3", 9000.0, "Bridge2");
  const std::string leftAsk = leftQuery("Tank3", 9000.0, "Bridge2");
  EXPECT_EQ(trace.timesOf(reachedAsk + " = 1"), (std::vector<double>{0, 8}));
  EXPECT_EQ(trace.timesOf(leftAsk), (std::vector<double>{1, 2, 3, 4, 5, 8, 9, 10, 11, 12}));
  EXPECT_EQ(reactions(trace), Calls{at(8, reaction("TanksComing"))});
}

// The latch is per condition. Tank3's, set at attach, does not stop Tank5's condition from
// reacting for the same event at 6 s.
TEST(Vantor71EventsInHost, AnotherConditionOfTheEventStillReactsWhileOneIsLatchedAtAttach) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.reached("Tank3", 9000.0, "Bridge2", 0).reached("Tank5", 9000.0, "Bridge2", 6);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactions(trace), Calls{at(6, reaction("TanksComing"))});
  EXPECT_EQ(trace.timesOf(sound("Ulvane1")), std::vector<double>{6});
}

// Red_1 reaches Austin_1 at 3 s and reacts. Red_2 reaches Austin_2 at 6 s, under the spent limit,
// and only latches.
TEST(Vantor71EventsInHost, TwoConditionsOfOneEventReachedOneAfterTheOtherGiveOneReaction) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.reached("Red_1", 40000.0, "Austin_1", 3).reached("Red_2", 40000.0, "Austin_2", 6);
  const Trace trace = run(scenario, 9);
  EXPECT_EQ(timed(trace, {"Sim_Actions_PlaySound(", "Sim_Behavior_SetReactionOccurred("}),
            (Calls{at(3, sound("Ulvane6")), at(3, reaction("MiG's_closing"))}));
  // The second only sets its latch: from then on it is asked the left test.
  EXPECT_EQ(trace.timesOf(reachedQuery("Red_2", 40000.0, "Austin_2")), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(trace.timesOf(leftQuery("Red_2", 40000.0, "Austin_2")), (std::vector<double>{6, 7, 8, 9}));
}

// Suspended from 2.5 to 6.5, the character drops Bridge1's destruction record at 3.5 and fire 2 at
// 4.5. Austin_2 reaches Bridge4 at 3 s, but no reaction follows until after the resume.
TEST(Vantor71EventsInHost, ASuspendedGlobalCharacterDropsRecordsAndTicksUntilResumed) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.suspend(2.5, std::string(kGlobal)).destroy(3.5, "Bridge1").fire(4.5, 2).resume(6.5, std::string(kGlobal));
  scenario.reached("Austin_2", 38000.0, "Bridge4", 3);
  const Trace trace = run(scenario, 10);
  // The tick due at 3 s is dropped. resume runs one tick at once, before the
  // events are resumed, so it polls nothing; the next tick reacts.
  EXPECT_EQ(reactions(trace), Calls{at(7.5, reaction("Switch_toLaser"))});
  // The ticks at 1, 2 and 3 are still delivered. After the resume at 6.5 they come at 7.5, 8.5 and
  // 9.5, one interval apart.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 {-2,-2,0,-1,1}"), (std::vector<double>{1, 2, 3, 7.5, 8.5, 9.5}));
}

}  // namespace
}  // namespace vantor71_test
