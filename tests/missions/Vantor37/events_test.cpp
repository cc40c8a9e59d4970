// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the latched poll call by call,
// the launch orders as the missile boats carry them out, the civilian ship
// report, fire records by index and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor37_test {
namespace {

using Calls = std::vector<std::string>;

// Expected text of the call that reports a reaction by name. Events with sounds send it after the
// sound; launch events send it before their records.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// A sound call carries "0", the sound's id from 500 on, the delay and "1". The delay defaults to
// 0.0, which is what most sound events in the text use.
std::string sound(std::string_view name, double delay = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// Expected Schedule call that hands a boat a record whose first field is the trigger state the
// event asks for. For example, record("RedBoat1", 2) puts 2 in front of "-2,0,-1,7".
std::string record(std::string_view boat, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(boat)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// The event's number sits in the fourth field of this record. The same record is registered with
// ObserveEventDestroyed and later arrives in handleEvent, so handled() and the reset expectations
// share it.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// A look-up line ends with " = " and the id the host answered. Entities other than the
// GlobalCharacter answer with their init position plus 1.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// The answer defaults to 0, so reset expectations and clear-condition polls read as "not reached".
std::string reachedQuery(const TextCondition& c, int answer = 0) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))}) +
         " = " + arg(answer);
}
std::string leftQuery(const TextCondition& c, int answer = 0) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))}) + " = " +
         arg(answer);
}
std::string launch(std::string_view boat, std::string_view target, int flag) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(boat)), arg(idOf(target)), arg(flag)});
}
// The GlobalCharacter's periodic tick record ends in kind 1. Each tick reschedules this same
// record for entity 0.
const std::string kGlobalTick = "handleEvent 0 {-2,-2,0,-1,1}";
// The handleEvent line for a fired event, keyed by the record that fireRecord builds.
std::string handled(int event) { return "handleEvent 0 " + fireRecord(event); }

// "<time> <line>" of the lines that begin with one of the prefixes.
Calls timed(const Trace& trace, const std::vector<std::string>& prefixes) {
  // Keeps trace order and prefixes each line with its time, so tests can compare when calls
  // happened as well as what they were.
  Calls found;
  for (const Line& line : trace.filter(prefixes)) found.push_back(at(line.time, line.text));
  return found;
}
// Events are numbered from 1 and conditions from 0. For example, condition(6, 1) is RedBoat8
// within 10000 of Buick_1.
const TextCondition& condition(int event, std::size_t k) { return kTextEvents[event - 1].conditions[k]; }

TEST(Vantor37Events, ResetLooksUpTheSoundThenTheConditionsThenTheReceiversThenArmsOrObserves) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // Reset first asks the call interval, which the host answers with 1.
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  // Builds the expected reset calls event by event in table order. For each event the order is
  // sound, then entities, then reached queries, then observers.
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    // Only events that have a sound look one up, and they do it before any entity.
    if (!event.sound.empty()) expected.push_back(soundId(event.sound));
    // Names are deduplicated in first-seen order, so each entity is looked up once per event even
    // when it is both subject and receiver.
    std::vector<std::string> names;
    auto keep = [&names](const std::string& name) {
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const TextCondition& c : event.conditions) {
      keep(c.subject);
      // Only reached conditions have an object; a destroyed condition contributes only its
      // subject.
      if (c.kind == 'R') keep(c.object);
    }
    for (const TextReceiver& r : event.receivers) keep(r.boat);
    for (const std::string& name : names) expected.push_back(entityId(name));
    // At attach, every reached condition is asked once and answered with the default 0.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedQuery(c));
    }
    // Each destroyed condition registers an observer on its subject, carrying the fire record
    // numbered i + 1.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'D') {
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                    {"0", arg(idOf(c.subject)), fireRecord(static_cast<int>(i + 1))}));
      }
    }
  }
  const Calls calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);
  // Two events spelt out: event 1's receivers are its subjects, looked up once;
  // event 6's receivers come after its conditions' entities.
  const Calls event1 = {entityId("RedBoat1"), entityId("Austin_1"), entityId("RedBoat2"), reachedQuery(condition(1, 0)),
                        reachedQuery(condition(1, 1))};
  // Event 1's five calls follow the interval query, so at least six calls are needed before
  // slicing [1, 6).
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(Calls(calls.begin() + 1, calls.begin() + 6), event1);
  // Buick_1 is object to both of event 6's conditions but is looked up once. The receivers
  // RedBoat2 and RedBoat1 then follow in the event's receiver order.
  const Calls event6 = {entityId("RedBoat5"),         entityId("Buick_1"),  entityId("RedBoat8"),
                        entityId("RedBoat2"),         entityId("RedBoat1"), reachedQuery(condition(6, 0)),
                        reachedQuery(condition(6, 1))};
  // Event 6's position is not pinned down, only that its calls appear contiguously.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event6.begin(), event6.end()), calls.end());
}

TEST(Vantor37Events, EachReactionRunsItsCallsInTheTextsOrderUnderItsLimit) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    // Each event is fired twice, at 1.5 and 2.5, to check that its limit takes effect on the
    // repeat.
    scenario.addGlobal().fire(1.5, number).fire(2.5, number);
    const Trace trace = run(scenario, 3);
    Calls expected;
    // Events without receivers are the sound events, and events with receivers are the launch
    // events. No entry in the table has both.
    if (event.receivers.empty()) {
      // Sound events: the sound, the debrief, then the report.
      expected.push_back(sound(event.sound, event.delay));
      // Only event 2, the civilian ship report, submits a debrief.
      if (number == 2) expected.push_back(debrief("Sivilian_Ship_Down"));
      expected.push_back(reaction(event.reaction));
    } else {
      // Launch events: the report, then the records in the summary's order.
      expected.push_back(reaction(event.reaction));
      for (const TextReceiver& r : event.receivers) expected.push_back(record(r.boat, r.triggerState));
    }
    EXPECT_EQ(trace.callsDuring(handled(number)), expected);
    // On the second firing, limit-1 events make no calls and limit-100 events repeat the same
    // list.
    EXPECT_EQ(trace.callsDuring(handled(number), 2), event.limit == 1 ? Calls{} : expected);
  }
}

TEST(Vantor37Events, SpeltOutEvent6ReportsThenSendsRedBoat2ThenRedBoat1State4) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 6);
  EXPECT_EQ(run(scenario, 2).callsDuring(handled(6)),
            (Calls{reaction("LaunchAtBuick2"), record("RedBoat2", 4), record("RedBoat1", 4)}));
}

// Both conditions become true between the ticks at 4 and 5, so the tick at 5 finds both reached.
TEST(Vantor37Events, BothConditionsOfEvent1InOneTickReactTwiceAndTheBoatsLaunchTwice) {
  Scenario scenario;
  scenario.addGlobal()
      .add("RedBoat1")
      .add("RedBoat2")
      .near("RedBoat1", 10000, "Austin_1", 4.5)
      .near("RedBoat2", 9000, "Austin_1", 4.5);
  const Trace trace = run(scenario, 6);
  const Calls tick = trace.callsDuring(kGlobalTick, 5);
  // Each reached condition reacts on its own, so the reaction and both records appear twice in the
  // same tick.
  const Calls expected = {reachedQuery(condition(1, 0), 1), reaction("StertShoting1"), record("RedBoat1", 2),
                          record("RedBoat2", 2), reachedQuery(condition(1, 1), 1), reaction("StertShoting1"),
                          record("RedBoat1", 2), record("RedBoat2", 2),
                          // the left half asks the conditions that have just reacted
                          leftQuery(condition(1, 0)), leftQuery(condition(1, 1))};
  ASSERT_GE(tick.size(), expected.size());
  EXPECT_EQ(Calls(tick.begin(), tick.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
  // Every record is carried out in the tick it arrives in, so all four launches come at 5.
  EXPECT_EQ(timed(trace, {"Sim_Script_TlaunchAtTarget"}),
            (Calls{at(5, launch("RedBoat1", "Austin_1", 0)), at(5, launch("RedBoat2", "Austin_1", 0)),
                   at(5, launch("RedBoat1", "Austin_1", 0)), at(5, launch("RedBoat2", "Austin_1", 0))}));
}

// Event 7 gives both boats trigger state 3, but the state means different targets per boat:
// Austin_1 for RedBoat2 and Buick_1 for RedBoat1.
TEST(Vantor37Events, Event7SendsRedBoat2ToAustin_1AndRedBoat1ToBuick_1) {
  Scenario scenario;
  scenario.addGlobal().add("RedBoat1").add("RedBoat2").fire(10.5, 7);
  const Trace trace = run(scenario, 12);
  EXPECT_EQ(timed(trace, {"Sim_Script_TlaunchAtTarget"}),
            (Calls{at(10.5, launch("RedBoat2", "Austin_1", 0)), at(10.5, launch("RedBoat1", "Buick_1", 0))}));
}

TEST(Vantor37Events, TheFirstCivilianShipDownIsReportedOnceAndRed_7AfterRedBoat7ChangesNothing) {
  Scenario scenario;
  // RedBoat3 and RedBoat4 are both event 2 subjects; RedBoat7 and Red_7 are both event 10
  // subjects. Both events have limit 1, so only the first loss of each pair reacts.
  scenario.addGlobal().destroy(5, "RedBoat3").destroy(6, "RedBoat4").destroy(7, "RedBoat7").destroy(8, "Red_7");
  const Trace trace = run(scenario, 9);
  EXPECT_EQ(
      timed(trace, {"Sim_Actions_PlaySound", "Sim_Actions_SubmitDebriefEvent", "Sim_Behavior_SetReactionOccurred"}),
      (Calls{at(5, sound("Gorvash3")), at(5, debrief("Sivilian_Ship_Down")), at(5, reaction("Sivil_ShipDown")),
             at(7, sound("General79")), at(7, reaction("Yeha3"))}));
  // After the first report, later firings of event 2 make no calls; the same holds for event 10
  // after 7.5.
  EXPECT_TRUE(trace.callsDuring(handled(2), 5.5).empty());
  EXPECT_TRUE(trace.callsDuring(handled(10), 7.5).empty());
}

// kBoats lists exactly event 2's six destroyed subjects.
TEST(Vantor37Events, EveryArmedBoatsLossIsACivilianShipDown) {
  for (const std::string& boat : kBoats) {
    SCOPED_TRACE(boat);
    Scenario scenario;
    scenario.addGlobal().destroy(5, boat);
    EXPECT_EQ(run(scenario, 6).callsDuring(handled(2)),
              (Calls{sound("Gorvash3"), debrief("Sivilian_Ship_Down"), reaction("Sivil_ShipDown")}));
  }
}

TEST(Vantor37Events, EachTickAsksAClearConditionOnlyReachedAndASetOneOnlyLeft) {
  Scenario scenario;
  // RedBoat1 is already within 10000 of Austin_1 at attach: event 1's first condition starts set.
  scenario.addGlobal().near("RedBoat1", 10000, "Austin_1", 0, 10).near("RedBoat1", 10000, "Austin_1", 20);
  const Trace trace = run(scenario, 21);
  Calls tick;
  // The expected first tick: every reached condition that is clear is asked "reached". Event 1's
  // first condition starts set, so it is instead asked "left", after that event's reached queries.
  for (int event = 1; event <= 16; ++event) {
    const TextEvent& text = kTextEvents[event - 1];
    for (std::size_t k = 0; k < text.conditions.size(); ++k) {
      if (text.conditions[k].kind == 'R' && !(event == 1 && k == 0)) tick.push_back(reachedQuery(condition(event, k)));
    }
    if (event == 1) tick.push_back(leftQuery(condition(1, 0)));
  }
  // The tick ends by rescheduling the tick record for entity 0 one interval later.
  tick.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  EXPECT_EQ(trace.callsDuring(kGlobalTick, 1), tick);
  // Left at 11 clears the latch; reached again at 20, it reacts.
  EXPECT_EQ(timed(trace, {"Sim_Behavior_SetReactionOccurred"}), (Calls{at(20, reaction("StertShoting1"))}));
  // The nearness ends at 10, so the first tick to see it left is at 11. The left query is answered
  // 1 only once, because the cleared condition goes back to asking "reached".
  EXPECT_EQ(trace.count(leftQuery(condition(1, 0), 1)), 1u);
  EXPECT_EQ(trace.timesOf(leftQuery(condition(1, 0), 1)), std::vector<double>{11});
}

// Event 5 has limit 100, so when Buick_1 comes back within range at 15.5 it reacts again.
TEST(Vantor37Events, AReReachedLimit100EventRestartsTheLaunchCycle) {
  Scenario scenario;
  scenario.addGlobal()
      .add("RedBoat1")
      .near("Buick_1", 10000, "RedBoat3", 4.5, 6.5)
      .near("Buick_1", 10000, "RedBoat3", 15.5);
  const Trace trace = run(scenario, 27);
  EXPECT_EQ(timed(trace, {"Sim_Behavior_SetReactionOccurred"}),
            (Calls{at(5, reaction("LaunchAtBuick")), at(16, reaction("LaunchAtBuick"))}));
  // The record at 5 launches at once and again 10 s later, at 15. The new record at 16 restarts
  // the cycle, giving 16 and 26.
  EXPECT_EQ(trace.timesOf(launch("RedBoat1", "Buick_1", 0)), (std::vector<double>{5, 15, 16, 26}));
}

// Only indices 1 to 16 name events, so 0, 17 and -1 produce no calls.
TEST(Vantor37Events, FireRecordsOutsideOneToSixteenAreIgnored) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 17).fire(1.5, -1);
  const Trace trace = run(scenario, 2);
  for (int index : {0, 17, -1}) {
    SCOPED_TRACE(index);
    EXPECT_TRUE(trace.callsDuring(handled(index)).empty());
  }
}

// The nearness starts at 3, after the suspend at 2.5, so only a tick after the resume can see it.
TEST(Vantor37Events, ASuspendedGlobalCharacterStopsPollingUntilItIsResumed) {
  Scenario scenario;
  scenario.addGlobal()
      .near("RedBoat2", 9000, "Austin_1", 3)
      .suspend(2.5, std::string(kGlobal))
      .resume(5.5, std::string(kGlobal));
  const Trace trace = run(scenario, 8);
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    // No IsEntity poll falls between the suspend and 6; polling resumes one interval after the
    // resume at 5.5.
    EXPECT_FALSE(line.time > 2.5 && line.time < 6) << at(line.time, line.text);
  }
  // The first tick after the resume, at 6.5, finds RedBoat2 near and reacts.
  EXPECT_EQ(timed(trace, {"Sim_Behavior_SetReactionOccurred"}), (Calls{at(6.5, reaction("StertShoting1"))}));
}

}  // namespace
}  // namespace vantor37_test
