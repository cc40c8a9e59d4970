// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched poll, the observed losses, the fire
// indexes and what the records do to the characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor55_test {
namespace {

using Calls = std::vector<std::string>;

// The expected host call marking a reaction by name.
std::string reaction(std::string_view name) {
  return callText("Sim_Behavior_SetReactionOccurred", {str(name)});
}
// The expected debriefing call for a text.
std::string debrief(std::string_view text) {
  return callText("Sim_Actions_SubmitDebriefEvent", {str(text)});
}
// The expected sound call, carrying the id the module numbered for the name.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound",
                  {"0", arg(soundIdOf(name)), "0", "1"});
}
// An event record for the GlobalCharacter: type 4 with the event index in the fourth field, e.g.
// recordText(3) is "{-2,-2,0,3,4}".
std::string recordText(int event) {
  return "{-2,-2,0," + std::to_string(event) + ",4}";
}
// A type-7 record scheduled to the target entity with the table's trigger state in the first
// field, e.g. SA6_L5 with state 2 gives "{2,-2,0,-1,7}".
std::string record(const TextRecord &r) {
  return callText(
      "Sim_Behavior_Schedule",
      {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + ",-2,0,-1,7}"});
}
// The host operation of entity 0 receiving the record of event `event`.
std::string fireOp(int event) { return "handleEvent 0 " + recordText(event); }

// k counts from 1. Calls come in a fixed order: sound, debriefing, reaction, then each record in
// table order, with a missing sound or debriefing left out.
Calls reactionCalls(std::size_t k) {
  const TextEvent &event = kTextEvents[k - 1];
  Calls calls;
  if (event.sound != nullptr)
    calls.push_back(sound(event.sound));
  if (event.debrief != nullptr)
    calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord &r : event.records)
    calls.push_back(record(r));
  return calls;
}

// Stamps every call with one time, as the reaction timeline lists them.
Calls atAll(double time, const Calls &calls) {
  Calls timed;
  for (const std::string &call : calls)
    timed.push_back(at(time, call));
  return timed;
}

// a is taken by value, so the caller's list is left unchanged.
Calls concat(Calls a, const Calls &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Reset asks for the call interval first. Then, event by event, it looks up the sound, each entity
// it needs, the observation of each destroyed target, and the first reached test of each pair,
// which answers 0.
TEST(Vantor55EventsInHost,
     ResetLooksUpEachNameOnceObservesAndArmsTheLatchesEventByEvent) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const auto entityId = [](const std::string &name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " +
           arg(idOf(name));
  };
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) +
                    " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(
          callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " +
          arg(soundIdOf(event.sound)));
    }
    // held is cleared per event, so a name is looked up once within an event but again by every
    // later event that names it.
    std::vector<std::string> held;
    const auto lookUp = [&](const std::string &name) {
      if (std::find(held.begin(), held.end(), name) != held.end())
        return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    for (const TextRecord &r : event.records)
      lookUp(r.entity);
    for (const TextPair &p : event.reached) {
      lookUp(p.subject);
      lookUp(p.object);
    }
    // One record for every observation of the event, each target looked up
    // right before it.
    for (const std::string &target : event.destroyed) {
      // A target already looked up for a record or pair is not looked up again before its
      // observation.
      lookUp(target);
      // The observation's record carries the event's 1-based index, i + 1.
      expected.push_back(callText(
          "Sim_Actions_ObserveEventDestroyed",
          {"0", arg(idOf(target)), recordText(static_cast<int>(i + 1))}));
    }
    for (const TextPair &p : event.reached) {
      expected.push_back(callText("Sim_Behavior_IsEntityReached",
                                  {arg(idOf(p.subject)), arg(p.distance),
                                   arg(idOf(p.object))}) +
                         " = 0");
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired twice, 1 s apart. Only one set of its actions may show, in the order
// reactionCalls gives.
TEST(Vantor55EventsInHost, EachFiredEventRunsItsActionsInOrderAndOnlyOnce) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal()
        .fire(1.5, static_cast<int>(k))
        .fire(2.5, static_cast<int>(k));
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring(fireOp(static_cast<int>(k))), reactionCalls(k));
    EXPECT_TRUE(trace.callsDuring(fireOp(static_cast<int>(k)), 2.0).empty());
  }
}

// The loss of SA6_R2 at 10.5 s sets off event 2 at once, and its records reach the launcher and
// the radio in the same second.
TEST(Vantor55EventsInHost,
     TheSecondRadarsLossSilencesItsLauncherAndCallsTheRadio) {
  Scenario scenario;
  scenario.addGlobal()
      .addAll({"SA6_L5", "Sen1", "SA6_R2"})
      .destroy(10.5, "SA6_R2");
  const Trace trace = run(scenario, 12);
  // Sound, debriefing, reaction, then the two records in the table's order.
  EXPECT_EQ(
      trace.callsDuring(fireOp(2), 10.5),
      (Calls{sound("General_62"), debrief("SS6_des"), reaction("SA6_2des"),
             callText("Sim_Behavior_Schedule",
                      {arg(idOf("SA6_L5")), "0", "{2,-2,0,-1,7}"}),
             callText("Sim_Behavior_Schedule",
                      {arg(idOf("Sen1")), "0", "{5,-2,0,-1,7}"})}));
  // The launcher was enabled at 1 s and is disabled at the loss time.
  EXPECT_EQ(scriptsOf(trace, "SA6_L5"),
            (Calls{at(1, script("TenableCombat", "SA6_L5")),
                   at(10.5, script("TdisableCombat", "SA6_L5"))}));
  // Sen1 first spoke at 6 s; the record with trigger state 5 makes it speak again at 10.5 s.
  EXPECT_EQ(scriptsOf(trace, "Sen1"), (Calls{at(6, message("Quessel1")),
                                             at(10.5, message("Quessel17"))}));
  // The passive radar plays nothing; only the event's record was handed over.
  EXPECT_TRUE(scriptsOf(trace, "SA6_R2").empty());
}

// Each case destroys one target, or a pair in both orders (Fac twice in one case). The event must
// react once, at the first loss.
TEST(Vantor55EventsInHost,
     EveryObservedLossRunsItsEventOnceWhicheverOfAPairFallsFirst) {
  struct Case {
    std::vector<std::string> destroyed; // at 2.5, 3.5, ...
    std::size_t event;
  };
  const Case cases[] = {
      {{"SA6_R"}, 1},
      {{"SA6_R2"}, 2},
      {{"Fac", "Fac"}, 3},
      {{"Mig5", "Kestrow3"}, 4},
      {{"Kestrow3", "Mig5"}, 4},
      {{"Mig_2", "Kestrow4"}, 5},
      {{"Kestrow4", "Mig_2"}, 5},
      {{"B2_1"}, 6},
      {{"SA6_L1"}, 8},
      {{"B2_2"}, 10},
      {{"T1"}, 12},
      {{"Kestrow1", "Kestrow5"}, 14},
      {{"Kestrow5", "Kestrow1"}, 14},
      {{"Kestrow2", "Kestrow6"}, 15},
      {{"Kestrow6", "Kestrow2"}, 15},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.event) + " first " +
                 c.destroyed.front());
    Scenario scenario;
    scenario.addGlobal();
    // Losses fall 1 s apart: 2.5 s, then 3.5 s.
    for (std::size_t i = 0; i < c.destroyed.size(); ++i)
      scenario.destroy(2.5 + static_cast<double>(i), c.destroyed[i]);
    const Trace trace = run(scenario, 6);
    EXPECT_EQ(reactionTimeline(trace), atAll(2.5, reactionCalls(c.event)));
    // The later loss still brings the event's record, which finds the limit
    // reached.
    if (c.destroyed.size() > 1) {
      // Both losses hand the GlobalCharacter the event's record, yet the timeline above shows only
      // one reaction.
      EXPECT_EQ(trace.count("> handleEvent 0 " +
                            recordText(static_cast<int>(c.event))),
                2u);
    }
  }
}

TEST(Vantor55EventsInHost, EveryReachedConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair &p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject +
                   " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      // A condition met at 2.5 s is seen at the next tick, 3 s, where the reaction runs.
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(3, reactionCalls(k)));
    }
  }
}

// Each tick asks a clear latch the reached test and a set one the left test,
// the reached half over all of an event's tests before the left half.
TEST(Vantor55EventsInHost, OneTickAsksEachTestOnlyWhatItsLatchWaitsFor) {
  Scenario scenario;
  scenario.addGlobal().near("Kestrow1", 60000, "T1", 2.5);
  const Trace trace = run(scenario, 3);
  // Builds one poll line with its answer, e.g. the reached test of Kestrow1 within 60000 of T1
  // answering 1.
  const auto q = [](const char *call, const char *subject, double distance,
                    const char *object, int answer) {
    return callText(call,
                    {arg(idOf(subject)), arg(distance), arg(idOf(object))}) +
           " = " + arg(answer);
  };
  const char *kReached = "Sim_Behavior_IsEntityReached";
  const char *kLeft = "Sim_Behavior_IsEntityLeft";
  const Calls polls = {
      q(kReached, "B2_1", 10000, "Fac", 0),
      q(kReached, "B2_2", 12000, "Fac", 0),
      q(kReached, "Ford_1", 12000, "Fac", 0),
      q(kReached, "Kestrow1", 60000, "T1", 1),
  };
  // Kestrow1's test answers 1, so its event reacts at once, before the remaining tests of the tick
  // are asked.
  Calls tick3 = polls;
  tick3.push_back(sound("Quessel17"));
  tick3.push_back(reaction("Incoming_Reds"));
  tick3.push_back(callText("Sim_Behavior_Schedule",
                           {arg(idOf("Fac3")), "0", "{2,-2,0,-1,7}"}));
  // The first group ends the event that just reacted: its other reached test, then the left test
  // of the latch just set. The second group is the later events' reached tests.
  for (const Calls &rest :
       {Calls{q(kReached, "Kestrow3", 50000, "T1", 0),
              q(kLeft, "Kestrow1", 60000, "T1", 0)},
        Calls{q(kReached, "Kestrow2", 40000, "T1", 0),
              q(kReached, "T1", 20000, "Kestrow3", 0),
              q(kReached, "SA6_L5", 15000, "Corvette_2", 0),
              q(kReached, "Fac", 30000, "Corvette_1", 0),
              q(kReached, "Corvette_1", 15000, "Fac", 0)}}) {
    tick3.insert(tick3.end(), rest.begin(), rest.end());
  }
  // The tick schedules its successor last, after every poll and reaction.
  tick3.push_back(
      callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 3), tick3);
}

TEST(Vantor55EventsInHost,
     AConditionHeldAtAttachWaitsUntilItHasBeenLeftWhileTheOthersStillReact) {
  {
    // B2_2 is within range from 0 s to 3.2 s, so it is already held at attach. Its latch waits for
    // the left test after 3.2 s, and only the return at 5.5 s reacts, at 6 s.
    Scenario scenario;
    scenario.addGlobal()
        .near("B2_2", 12000, "Fac", 0, 3.2)
        .near("B2_2", 12000, "Fac", 5.5);
    EXPECT_EQ(reactionTimeline(run(scenario, 8)), atAll(6, reactionCalls(9)));
  }
  for (const TextPair &first :
       {TextPair{"B2_1", 10000, "Fac"}, TextPair{"Ford_1", 12000, "Fac"}}) {
    SCOPED_TRACE(first.subject);
    Scenario scenario;
    // While B2_2 is still held from attach, a second test of event 9 met at 2.5 s still reacts at
    // the 3 s tick.
    scenario.addGlobal()
        .near("B2_2", 12000, "Fac", 0)
        .near(first.subject, first.distance, first.object, 2.5);
    EXPECT_EQ(reactionTimeline(run(scenario, 8)), atAll(3, reactionCalls(9)));
  }
}

// Both tests of event 13 are met before the 3 s tick, and the event reacts only once.
TEST(Vantor55EventsInHost, TwoTestsOfOneEventMetOnOneTickReactOnce) {
  Scenario scenario;
  scenario.addGlobal()
      .near("T1", 20000, "Kestrow3", 2.5)
      .near("Kestrow2", 40000, "T1", 2.5);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(reactionTimeline(trace), atAll(3, reactionCalls(13)));
  // Both latched: only the left tests are asked of them afterwards.
  EXPECT_EQ(trace.timesOf(
                callText("Sim_Behavior_IsEntityReached",
                         {arg(idOf("T1")), "20000", arg(idOf("Kestrow3"))})),
            (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(trace.timesOf(
                callText("Sim_Behavior_IsEntityLeft",
                         {arg(idOf("T1")), "20000", arg(idOf("Kestrow3"))})),
            (std::vector<double>{3, 4, 5, 6}));
}

// Each approach reacts at the next whole-second tick (11, 21 and 31 s), while the loss of Fac at
// 40.5 s reacts at the loss time itself.
TEST(Vantor55EventsInHost, TheApproachesDriveTheLaunchersAndTheMessages) {
  Scenario scenario;
  scenario.addGlobal().addAll({"SA6_L1", "SA6_L5", "Fac3", "Sen1"});
  scenario.near("Corvette_1", 15000, "Fac", 10.5)
      .near("SA6_L5", 15000, "Corvette_2", 20.5)
      .near("Kestrow3", 50000, "T1", 30.5)
      .destroy(40.5, "Fac");
  const Trace trace = run(scenario, 90);
  EXPECT_EQ(reactionTimeline(trace),
            concat(concat(concat(atAll(11, reactionCalls(19)),
                                 atAll(21, reactionCalls(17))),
                          atAll(31, reactionCalls(11))),
                   atAll(40.5, reactionCalls(3))));
  // SA6_L1 launches at Corvette_1 on the tick of event 19's reaction.
  EXPECT_EQ(scriptsOf(trace, "SA6_L1"),
            (Calls{at(1, script("TenableCombat", "SA6_L1")),
                   at(11, callText("Sim_Script_TlaunchAtTarget",
                                   {arg(idOf("SA6_L1")),
                                    arg(idOf("Corvette_1")), "1"}))}));
  EXPECT_EQ(scriptsOf(trace, "SA6_L5"),
            (Calls{at(1, script("TenableCombat", "SA6_L5")),
                   at(21, callText("Sim_Script_TlaunchAtTarget",
                                   {arg(idOf("SA6_L5")),
                                    arg(idOf("Corvette_2")), "1"}))}));
  // Fac3's messages come 15 s apart, at 51 s and 66 s.
  EXPECT_EQ(scriptsOf(trace, "Fac3"), (Calls{at(51, message("Quessel17")),
                                             at(66, message("Quessel17"))}));
  EXPECT_EQ(scriptsOf(trace, "Sen1"),
            (Calls{at(6, message("Quessel1")), at(45, message("Quessel14"))}));
}

// Indexes 0, 20 and -1 are fired from outside, along with event 7 while the GlobalCharacter is
// suspended from 2.2 to 3.2 s. Only event 16, fired after the resume, reacts.
TEST(Vantor55EventsInHost, OutsideIndexesAndRecordsWhileSuspendedDoNothing) {
  Scenario scenario;
  scenario.addGlobal()
      .addAll({"SA6_R2"})
      .fire(1.5, 0)
      .fire(1.5, 20)
      .fire(1.5, -1);
  scenario.suspend(2.2, std::string(kGlobal))
      .fire(2.5, 7)
      .resume(3.2, std::string(kGlobal))
      .fire(5.5, 16);
  const Trace trace = run(scenario, 8);
  for (int index : {0, 20, -1})
    EXPECT_TRUE(trace.callsDuring(fireOp(index)).empty()) << index;
  // The dropped record of event 7 is not kept for later: "SA6_R2" shows
  // nothing.
  EXPECT_EQ(reactionTimeline(trace), atAll(5.5, reactionCalls(16)));
  EXPECT_TRUE(scriptsOf(trace, "SA6_R2").empty());
}

// Corvette_1 arrives at 4.0 s while the GlobalCharacter is suspended. The resume at 4.5 s only
// schedules a tick, so the approach is seen at 5.5 s, one second after the resume.
TEST(Vantor55EventsInHost, AResumedGlobalCharactersImmediateTickPollsNothing) {
  Scenario scenario;
  scenario.addGlobal()
      .suspend(2.2, std::string(kGlobal))
      .resume(4.5, std::string(kGlobal));
  scenario.near("Corvette_1", 15000, "Fac", 4.0);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(
      trace.callsDuring("resume 0"),
      (Calls{callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
  EXPECT_EQ(reactionTimeline(trace), atAll(5.5, reactionCalls(19)));
}

// Event 7 fired from outside at 4.5 s reacts at once, and SA6_R2 shows its text in the same
// second.
TEST(Vantor55EventsInHost,
     TheLauncherSiteEventSetsOffOnlyAnOutsideRecordShowsTheSwitch) {
  Scenario scenario;
  scenario.addGlobal().add("SA6_R2").fire(4.5, 7);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(reactionTimeline(trace), atAll(4.5, reactionCalls(7)));
  EXPECT_EQ(
      scriptsOf(trace, "SA6_R2"),
      Calls{at(4.5, callText("Sim_Script_TdisplayText",
                             {arg(idOf("SA6_R2")), str("Switch to Buick!")}))});
}

} // namespace
} // namespace vantor55_test
