// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched poll, the observed losses and hit, the
// fire indexes and what the records do to the characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor69_test {
namespace {

using Calls = std::vector<std::string>;

// Expected text of the call with which a reaction reports its name.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  // The sound is given by the id that soundIdOf assigns to the name; the three literal arguments
  // are expected as they stand.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The record delivered to the global for event n, with the event index in the fourth field. It
// appears both as the payload of each observation set up at reset and in the host line of a fire.
std::string recordText(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
std::string record(const TextRecord& r) {
  // The Schedule call a reaction makes for one record. An unset field passes through arg, so it
  // shows as -2.
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + "," + arg(r.motionState) + ",0,-1,7}"});
}
// The host line for the global (id 0) handling the fire record of event n. callsDuring on it
// yields the calls made while that record is handled.
std::string fireOp(int event) { return "handleEvent 0 " + recordText(event); }

// The calls one reaction makes, in order: sound, debrief, reaction name, then the records in list
// order. k is 1-based. For example, an event with a sound, no debrief and two records gives four
// calls.
Calls reactionCalls(std::size_t k) {
  const TextEvent& event = kTextEvents[k - 1];
  Calls calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord& r : event.records) calls.push_back(record(r));
  return calls;
}

// Stamps every call with the same time, because a reaction makes all its calls on one tick or
// delivery.
Calls atAll(double time, const Calls& calls) {
  Calls timed;
  for (const std::string& call : calls) timed.push_back(at(time, call));
  return timed;
}

// Reset must first ask for the call interval, then go event by event in index order. For each
// event it looks up the sound, then each entity name, then registers the observations and the hit.
// The reached queries come last, each answered 0.
TEST(Vantor69EventsInHost, ResetLooksUpEachNameOnceObservesAndArmsTheLatchesEventByEvent) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // The list of names already looked up is cleared for every event, so a name shared by two
    // events is looked up once in each.
    std::vector<std::string> held;
    const auto lookUp = [&](const std::string& name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    for (const TextRecord& r : event.records) lookUp(r.entity);
    for (const TextPair& p : event.reached) {
      lookUp(p.subject);
      lookUp(p.object);
    }
    // One record for every observation of the event, each target looked up right before it.
    for (const std::string& target : event.destroyed) {
      lookUp(target);
      expected.push_back(
          callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), recordText(static_cast<int>(i + 1))}));
    }
    // Only events with a hit target register a hit observation, and it comes after all of that
    // event's loss observations.
    if (event.hit != nullptr) {
      lookUp(event.hit);
      expected.push_back(callText("Sim_Actions_ObserveEventHit",
                                  {"0", arg(idOf(event.hit)), "1", recordText(static_cast<int>(i + 1))}));
    }
    // These attach-time queries all return 0, since nothing starts in range; a condition found
    // already met here would need to be left first.
    for (const TextPair& p : event.reached) {
      expected.push_back(
          callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
          " = 0");
    }
  }
  // The whole sequence is compared exactly, so an extra, missing or reordered call fails.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired twice. Only the first fire may react, and from 2.0 on, handling the second
// fire must make no calls at all.
TEST(Vantor69EventsInHost, EachFiredEventRunsItsActionsInOrderAndOnlyOnce) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, static_cast<int>(k)).fire(2.5, static_cast<int>(k));
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring(fireOp(static_cast<int>(k))), reactionCalls(k));
    EXPECT_TRUE(trace.callsDuring(fireOp(static_cast<int>(k)), 2.0).empty());
  }
}

// A condition met at 2.5 is found on the next tick, at 3, since reset reports an interval of 1.
TEST(Vantor69EventsInHost, EveryReachedConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair& p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject + " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(3, reactionCalls(k)));
    }
  }
}

// Losses react at the moment they are delivered, not on a tick, which is why every reaction below
// is stamped 2.5.
TEST(Vantor69EventsInHost, ObservedLossesAndTheHitRunTheirEventsOnce) {
  struct Case {
    std::vector<std::string> destroyed;  // at 2.5, 3.5, ...
    std::size_t event;
  };
  const Case cases[] = {
      {{"rio"}, 4},
      {{"vu2"}, 7},
      {{"vu"}, 8},
      {{"helo1"}, 12},
      {{"sen5"}, 17},
      {{"enemyheli"}, 18},
      {{"m231", "mig23"}, 19},
      {{"mig23", "m231"}, 19},
      {{"m232", "mirage1"}, 20},
      {{"mirage1", "m232"}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.event) + " first " + c.destroyed.front());
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) scenario.destroy(2.5 + static_cast<double>(i), c.destroyed[i]);
    // The second loss of a pair finds the limit reached.
    EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(2.5, reactionCalls(c.event)));
  }
  Scenario hit;
  // Two hits and a later loss of the same target give one reaction, at the first hit.
  hit.addGlobal().hit(2.5, "Buick_2").hit(3.5, "Buick_2").destroy(4.5, "Buick_2");
  EXPECT_EQ(reactionTimeline(run(hit, 6)), atAll(2.5, reactionCalls(10)));
}

// Event 3 reacts once, at 3. Event 9 reacts at 4 on its last condition alone, and its other
// conditions, met at 6.5, add nothing.
TEST(Vantor69EventsInHost, SeveralConditionsOfOneEventGiveOneReactionFromTheFirstMet) {
  Scenario scenario;
  // Event 3: its second and third conditions on the same tick, the first later.
  scenario.addGlobal()
      .near("mirage1", 40000, "Buick_1", 2.5)
      .near("mig23", 50000, "Buick_1", 2.5)
      .near("Buick_1", 30000, "m231", 5.5);
  // Event 9: the last condition alone, then all the others.
  scenario.near("mirage2", 30000, "Austin_1", 3.5)
      .near("Buick_2", 30000, "m232", 6.5)
      .near("m232", 20000, "Buick_2", 6.5)
      .near("mig23the2", 30000, "Buick_2", 6.5);
  const Trace trace = run(scenario, 9);
  Calls expected = atAll(3, reactionCalls(3));
  for (const std::string& call : atAll(4, reactionCalls(9))) expected.push_back(call);
  EXPECT_EQ(reactionTimeline(trace), expected);
  // Once met, a condition's latch is set and only the left test is asked of it.
  const std::string mig23 =
      callText("Sim_Behavior_IsEntityReached", {arg(idOf("mig23")), "50000", arg(idOf("Buick_1"))});
  // The condition is queried at attach and on ticks 1 to 3, and no longer once its event has
  // reacted at 3.
  EXPECT_EQ(trace.timesOf(mig23), (std::vector<double>{0, 1, 2, 3}));
}

// In range at attach and left at 3.2, the condition only counts when it is entered again at 5.5,
// so the reaction comes on tick 6.
TEST(Vantor69EventsInHost, AConditionHeldAtAttachWaitsUntilItHasBeenLeft) {
  Scenario scenario;
  scenario.addGlobal().near("helo1", 4000, "fac", 0, 3.2).near("helo1", 4000, "fac", 5.5);
  EXPECT_EQ(reactionTimeline(run(scenario, 8)), atAll(6, reactionCalls(2)));
}

// Both conditions are met on the tick at 3, and event 1's calls must come before event 13's.
TEST(Vantor69EventsInHost, EventsOfOneTickReactInIndexOrder) {
  Scenario scenario;
  scenario.addGlobal().near("fac", 1500, "rio", 2.5).near("rio", 7000, "fac", 2.5);
  Calls expected = atAll(3, reactionCalls(1));
  for (const std::string& call : atAll(3, reactionCalls(13))) expected.push_back(call);
  EXPECT_EQ(reactionTimeline(run(scenario, 5)), expected);
}

// Indexes 0, -1 and 22 fall outside the events, and a fire between the suspend at 2.2 and the
// resume at 3.2 is dropped rather than held.
TEST(Vantor69EventsInHost, FireRecordsOutsideTheEventsOrWhileSuspendedDoNothing) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 22).fire(1.5, -1);
  scenario.suspend(2.2, std::string(kGlobal)).fire(2.5, 16).resume(3.2, std::string(kGlobal)).fire(5.5, 12);
  const Trace trace = run(scenario, 8);
  for (int index : {0, 22, -1}) EXPECT_TRUE(trace.callsDuring(fireOp(index)).empty()) << index;
  // The dropped record of event 16 leaves it unspent for nothing later: only event 12 reacts.
  EXPECT_EQ(reactionTimeline(trace), atAll(5.5, reactionCalls(12)));
}

// Event 4's records act on delivery at 20.5: two helicopters hover and the enemy helicopters take
// their paths at once. The later path changes and the radio's message follow from the characters'
// own waits, counted on their ticks.
TEST(Vantor69EventsInHost, TheTrucksLossTurnsTheHelicoptersAndCallsTheRadio) {
  Scenario scenario;
  scenario.addGlobal().addAll({"helo1", "helo2", "enemyheli", "enemyheli_2", "sen5"}).destroy(20.5, "rio");
  const Trace trace = run(scenario, 60);
  EXPECT_EQ(reactionTimeline(trace), atAll(20.5, reactionCalls(4)));
  EXPECT_EQ(scriptsOf(trace, "helo1"),
            (Calls{at(1, path("helo1", "helopath", 360)), at(20.5, script("Mhover", "helo1")),
                   at(50, path("helo1", "heloback", 1500))}));
  EXPECT_EQ(scriptsOf(trace, "helo2"),
            (Calls{at(1, path("helo2", "helo2path", 360)), at(20.5, script("Mhover", "helo2")),
                   at(50, path("helo2", "Heloback_2", 1500))}));
  EXPECT_EQ(scriptsOf(trace, "enemyheli"),
            (Calls{at(1, script("Mhover", "enemyheli")), at(20.5, path("enemyheli", "enemyhelip", 240))}));
  EXPECT_EQ(scriptsOf(trace, "enemyheli_2"),
            (Calls{at(1, script("Mhover", "enemyheli_2")), at(20.5, path("enemyheli_2", "EnemyHeli2Path", 240))}));
  EXPECT_EQ(scriptsOf(trace, "sen5"), (Calls{at(1, script("TvisibleOff", "sen5")), at(30, message("Brannock7"))}));
}

// The truck coming within range at 4.5 fires event 13 on tick 5, and its record makes sen5 explode
// on that same tick. The loss of sen5 at 6.5 then reacts as event 17 on delivery.
TEST(Vantor69EventsInHost, TheTrucksArrivalBlowsUpThePilotsRadioWhoseLossIsReported) {
  Scenario scenario;
  scenario.addGlobal().add("sen5").near("fac", 1500, "rio", 4.5).destroy(6.5, "sen5");
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(scriptsOf(trace, "sen5"), (Calls{at(1, script("TvisibleOff", "sen5")), at(5, script("Texplode", "sen5"))}));
  Calls expected = atAll(5, reactionCalls(13));
  for (const std::string& call : atAll(6.5, reactionCalls(17))) expected.push_back(call);
  EXPECT_EQ(reactionTimeline(trace), expected);
}

}  // namespace
}  // namespace vantor69_test
