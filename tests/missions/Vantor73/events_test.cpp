// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched poll, the observed losses, the fire
// indexes and what the records do to the characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor73_test {
namespace {

using Calls = std::vector<std::string>;

// Expected text of the reaction call for the given reaction name.
std::string reaction(std::string_view name) {
  return callText("Sim_Behavior_SetReactionOccurred", {str(name)});
}
std::string debrief(std::string_view text) {
  return callText("Sim_Actions_SubmitDebriefEvent", {str(text)});
}
// Expected play-sound call. Only the sound's id varies; the other three arguments are fixed as
// written.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound",
                  {"0", arg(soundIdOf(name)), "0", "1"});
}
// Record text for event `event`: it differs from the tick record {-2,-2,0,-1,1} only in the event
// index in the fourth field and in its last field.
std::string recordText(int event) {
  return "{-2,-2,0," + std::to_string(event) + ",4}";
}
// Expected schedule call that an event makes for a TextRecord. The record carries the row's
// trigger and motion states and ends in 7.
std::string record(const TextRecord &r) {
  return callText(
      "Sim_Behavior_Schedule",
      {arg(idOf(r.entity)), "0",
       "{" + arg(r.triggerState) + "," + arg(r.motionState) + ",0,-1,7}"});
}
// Key for callsDuring: the GlobalCharacter, id 0, handling the fire record of `event`.
std::string fireOp(int event) { return "handleEvent 0 " + recordText(event); }
std::string tickOp() { return "handleEvent 0 {-2,-2,0,-1,1}"; }
std::string launch(std::string_view entity, std::string_view target, int flag) {
  return callText("Sim_Script_TlaunchAtTarget",
                  {arg(idOf(entity)), arg(idOf(target)), arg(flag)});
}

// Expected calls of event k, with k counting from 1. The order is sound, then debrief, then the
// reaction, then each record in table order; a null sound or debrief is left out.
Calls reactionCalls(std::size_t k) {
  const TextEvent &event = kTextEvents[k - 1];
  Calls calls;
  if (event.sound != nullptr)
    calls.push_back(sound(event.sound));
  if (event.debrief != nullptr)
    calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(reactionOf(event)));
  for (const TextRecord &r : event.records)
    calls.push_back(record(r));
  return calls;
}

// Stamps every call with the same time, in the form reactionTimeline returns.
Calls atAll(double time, const Calls &calls) {
  Calls timed;
  for (const std::string &call : calls)
    timed.push_back(at(time, call));
  return timed;
}

// Takes `a` by value so that the copy is extended and returned. Nesting calls joins timelines in
// time order.
Calls concat(Calls a, const Calls &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Vantor73EventsInHost,
     ResetMakesTheLookUpsTheTextListsObservesAndArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // Attach must make exactly this list in this order. The call-interval query comes first; then,
  // event by event in table order, come the sound lookup, the entity lookups, the observe of the
  // destroyed target and one reached poll per pair, each answering 0 at this point.
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) +
                    " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(
          callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " +
          arg(soundIdOf(event.sound)));
    }
    for (const std::string &name : event.lookups) {
      expected.push_back(callText("Sim_Behavior_GetEntityId", {str(name)}) +
                         " = " + arg(idOf(name)));
    }
    // The observe carries the same record text as a fire of event i + 1, which lets a loss and a
    // fire reach the same handling.
    if (event.destroyed != nullptr) {
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(event.destroyed)),
                                   recordText(static_cast<int>(i + 1))}));
    }
    for (const TextPair &p : event.reached) {
      expected.push_back(callText("Sim_Behavior_IsEntityReached",
                                  {arg(idOf(p.subject)), arg(p.distance),
                                   arg(idOf(p.object))}) +
                         " = 0");
    }
  }
  // The whole list is compared, so an extra, missing or reordered call fails.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired twice. With a limit of 1, only the first fire produces calls, and those
// calls must be exactly reactionCalls(k).
TEST(Vantor73EventsInHost, EachFiredEventRunsItsActionsInOrderAndOnlyOnce) {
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

TEST(Vantor73EventsInHost, EveryReachedConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair &p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject +
                   " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      // The pair is met at 2.5, but the reaction shows at 3, the next whole-second tick, because
      // conditions are polled on ticks.
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(3, reactionCalls(k)));
    }
  }
}

// A loss reacts at 2.5 itself, not at the next tick, since it arrives as an observed record.
TEST(Vantor73EventsInHost, EveryObservedLossRunsItsEventOnce) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    if (kTextEvents[k - 1].destroyed == nullptr)
      continue;
    const std::string target = kTextEvents[k - 1].destroyed;
    SCOPED_TRACE("event " + std::to_string(k) + ": " + target);
    Scenario scenario;
    // A second loss and a fire record with the index find the limit reached.
    scenario.addGlobal()
        .destroy(2.5, target)
        .destroy(3.5, target)
        .fire(4.5, static_cast<int>(k));
    const Trace trace = run(scenario, 6);
    EXPECT_EQ(reactionTimeline(trace), atAll(2.5, reactionCalls(k)));
    // Three records reach the handler, two losses and one fire, yet the timeline shows only the
    // first loss reacting.
    EXPECT_EQ(trace.count("> handleEvent 0 " + recordText(static_cast<int>(k))),
              3u);
  }
}

TEST(Vantor73EventsInHost, AConditionHeldAtAttachWaitsUntilItHasBeenLeft) {
  Scenario scenario;
  scenario.addGlobal()
      .near("Dpilot", 6000, "Jolly1", 0, 3.2)
      .near("Dpilot", 6000, "Jolly1", 5.5);
  const Trace trace = run(scenario, 8);
  // The left test clears at 4, so reached is asked at 5 and met at 6. At 6 the event then runs
  // both halves, which is why 6 appears in both lists below.
  EXPECT_EQ(reactionTimeline(trace), atAll(6, reactionCalls(3)));
  // Latched at attach, the condition is asked the left test until it clears.
  const std::string args =
      arg(idOf("Dpilot")) + ", 6000, " + arg(idOf("Jolly1"));
  EXPECT_EQ(trace.timesOf("Sim_Behavior_IsEntityLeft(" + args + ")"),
            (std::vector<double>{1, 2, 3, 4, 6, 7, 8}));
  EXPECT_EQ(trace.timesOf("Sim_Behavior_IsEntityReached(" + args + ")"),
            (std::vector<double>{0, 5, 6}));
}

TEST(Vantor73EventsInHost,
     TwoConditionsMetOnOneTickGiveOneReactionAndBothLatch) {
  Scenario scenario;
  scenario.addGlobal()
      .near("Ario1", 9000, "Jolly1", 2.5)
      .near("Sandy_1", 7500, "AAA1", 2.5);
  const Trace trace = run(scenario, 5);
  // Event 1 reacts once at 3, even though both of its conditions were met on that tick.
  EXPECT_EQ(reactionTimeline(trace), atAll(3, reactionCalls(1)));
  const std::string q = "Sim_Behavior_Is";
  Calls polls;
  // Only this tick's polls of the two pairs are kept; the other calls of the tick are filtered
  // out.
  for (const std::string &call : trace.callsDuring(tickOp(), 3))
    if (call.find(arg(idOf("Ario1")) + ", 9000") != std::string::npos ||
        call.find(arg(idOf("Sandy_1")) + ", 7500") != std::string::npos)
      polls.push_back(call);
  const std::string ario =
      arg(idOf("Ario1")) + ", 9000, " + arg(idOf("Jolly1"));
  const std::string sandy =
      arg(idOf("Sandy_1")) + ", 7500, " + arg(idOf("AAA1"));
  // The reached half over the event's conditions, then the left half.
  EXPECT_EQ(polls, (Calls{"Sim_Behavior_IsEntityReached(" + ario + ") = 1",
                          "Sim_Behavior_IsEntityReached(" + sandy + ") = 1",
                          "Sim_Behavior_IsEntityLeft(" + ario + ") = 0",
                          "Sim_Behavior_IsEntityLeft(" + sandy + ") = 0"}));
}

TEST(Vantor73EventsInHost,
     OutsideIndexesAndRecordsWhileSuspendedOrTerminatedDoNothing) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 17).fire(1.5, -1);
  scenario.suspend(2.2, std::string(kGlobal))
      .fire(2.5, 15)
      .resume(3.2, std::string(kGlobal))
      .fire(5.5, 12);
  scenario.terminate(6.7, std::string(kGlobal))
      .fire(6.9, 2)
      .near("Dpilot", 6000, "Jolly1", 6.8);
  const Trace trace = run(scenario, 10);
  // Indexes 0, 17 and -1 lie outside the events numbered 1 to 16, so they run nothing. Fires while
  // suspended or after terminate are dropped as well.
  for (int index : {0, 17, -1})
    EXPECT_TRUE(trace.callsDuring(fireOp(index)).empty()) << index;
  // The dropped record of event 15 is not kept for later.
  EXPECT_EQ(reactionTimeline(trace), atAll(5.5, reactionCalls(12)));
  // The resume's tick chain runs at 4.2, 5.2, 6.2; after terminate its next
  // tick does nothing and is not renewed.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 {-2,-2,0,-1,1}").back(), 7.2);
  // The near at 6.8 comes after terminate, so the tick at 7.2 polls nothing.
  EXPECT_TRUE(trace.callsDuring(tickOp(), 6.8).empty());
}

TEST(Vantor73EventsInHost, AResumedGlobalCharactersImmediateTickPollsNothing) {
  Scenario scenario;
  scenario.addGlobal()
      .suspend(2.2, std::string(kGlobal))
      .resume(4.5, std::string(kGlobal));
  scenario.near("Convoy_2", 1500, "Dpilot", 4.0);
  const Trace trace = run(scenario, 6);
  // Resuming only schedules a tick. The condition met at 4.0, while suspended, reacts at 5.5, one
  // second after resume, not at 4.5.
  EXPECT_EQ(
      trace.callsDuring("resume 0"),
      (Calls{callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
  EXPECT_EQ(reactionTimeline(trace), atAll(5.5, reactionCalls(10)));
}

TEST(Vantor73EventsInHost,
     TheHelicoptersApproachBlowsUpTheHutAndStartsTheConvoy) {
  Scenario scenario;
  scenario.addGlobal()
      .addAll({"HutEX", "Convoy_1", "Convoy_2", "Convoy_3"})
      .near("Dpilot", 6000, "Jolly1", 10.5);
  const Trace trace = run(scenario, 25);
  // The reaction at 11 hides nothing new; it explodes HutEX and sets Convoy_1 on its path at once.
  // Convoy_2 and Convoy_3 start later, at 13 and 19.
  EXPECT_EQ(reactionTimeline(trace), atAll(11, reactionCalls(3)));
  EXPECT_EQ(scriptsOf(trace, "HutEX"),
            (Calls{at(1, script("TvisibleOff", "HutEX")),
                   at(11, script("Texplode", "HutEX"))}));
  EXPECT_EQ(scriptsOf(trace, "Convoy_1"),
            (Calls{at(1, script("Mhover", "Convoy_1")),
                   at(11, path("Convoy_1", "ConvoyPath", 400))}));
  // The records come after the followers' own ticks of that second.
  EXPECT_EQ(scriptsOf(trace, "Convoy_2"),
            (Calls{at(1, script("Mhover", "Convoy_2")),
                   at(11, script("Mhover", "Convoy_2")),
                   at(13, path("Convoy_2", "ConvoyPath", 400))}));
  EXPECT_EQ(scriptsOf(trace, "Convoy_3"),
            (Calls{at(1, script("Mhover", "Convoy_3")),
                   at(11, script("Mhover", "Convoy_3")),
                   at(19, path("Convoy_3", "ConvoyPath", 400))}));
}

TEST(Vantor73EventsInHost, ThePickUpCallsTheRadioAndStartsTheSecondSite) {
  Scenario scenario;
  scenario.addGlobal()
      .addAll({"Sen2", "AAA2"})
      .near("Jolly1", 3000, "Dpilot", 10.5);
  const Trace trace = run(scenario, 62);
  // Event 4 at 11 starts AAA2 launching at Jolly1 every 5 seconds, eleven times up to 61. It also
  // brings Sen2's message 40 seconds later.
  EXPECT_EQ(reactionTimeline(trace), atAll(11, reactionCalls(4)));
  EXPECT_EQ(scriptsOf(trace, "Sen2"),
            (Calls{at(1, script("TvisibleOff", "Sen2")),
                   at(51, message("Ostrel13"))}));
  EXPECT_EQ(trace.timesOf(launch("AAA2", "Jolly1", 0)),
            (std::vector<double>{11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61}));
}

TEST(Vantor73EventsInHost,
     TheConvoysLossSendsTheHelicopterHomeAndTheSafeHelicopterEndsTheMission) {
  Scenario scenario;
  scenario.addGlobal()
      .addAll({"Jolly1", "Sen2"})
      .destroy(20.5, "Convoy_1")
      .near("Sen2", 2000, "Jolly1", 30.5);
  // The host reports the speaker's blow-up as its loss.
  scenario.destroy(31.5, "Sen2");
  const Trace trace = run(scenario, 35);
  // The convoy loss reacts at 20.5 on arrival. Sen2 reached at 30.5 reacts at the tick at 31 and
  // blows Sen2 up. The loss the host reports at 31.5 then runs event 7.
  EXPECT_EQ(reactionTimeline(trace),
            concat(concat(atAll(20.5, reactionCalls(16)),
                          atAll(31, reactionCalls(6))),
                   atAll(31.5, reactionCalls(7))));
  EXPECT_EQ(scriptsOf(trace, "Jolly1"),
            (Calls{at(1, path("Jolly1", "JollyPath", 300)),
                   at(20.5, path("Jolly1", "JollyBack", 500))}));
  EXPECT_EQ(
      scriptsOf(trace, "Sen2"),
      (Calls{at(1, script("TvisibleOff", "Sen2")), at(20.5, message("Ostrel9")),
             at(31, script("Texplode", "Sen2"))}));
}

TEST(Vantor73EventsInHost, TheAmbushSetsSixProgramsAndItsLossSilencesTheRadio) {
  Scenario scenario;
  scenario.addGlobal().addAll(
      {"Hut_2", "Hut_6", "Sen2", "Sen4", "Smoke_2", "Smoker6"});
  scenario.near("Hut_3", 7000, "Jolly1", 10.5).destroy(20.5, "Artillery_1");
  const Trace trace = run(scenario, 80);
  // Event 11 comes from the reached pair at 11, and event 13 from Artillery_1's loss at 20.5.
  EXPECT_EQ(reactionTimeline(trace), concat(atAll(11, reactionCalls(11)),
                                            atAll(20.5, reactionCalls(13))));
  EXPECT_EQ(scriptsOf(trace, "Hut_2"),
            Calls{at(11, script("Texplode", "Hut_2"))});
  EXPECT_EQ(scriptsOf(trace, "Hut_6"),
            Calls{at(11, script("Texplode", "Hut_6"))});
  EXPECT_EQ(scriptsOf(trace, "Sen2"),
            (Calls{at(1, script("TvisibleOff", "Sen2")),
                   at(26, message("Ostrel15"))}));
  // The chain from state 2 is cut off after its first message.
  EXPECT_EQ(scriptsOf(trace, "Sen4"),
            (Calls{at(1, script("TvisibleOff", "Sen4")),
                   at(18, message("General_45")),
                   at(20.5, script("TvisibleOff", "Sen4"))}));
  // Smoke_2 explodes every 30 seconds from 11 to 71, while Smoker6 explodes only at 71.
  EXPECT_EQ(scriptsOf(trace, "Smoke_2"),
            (Calls{at(11, script("Texplode", "Smoke_2")),
                   at(41, script("Texplode", "Smoke_2")),
                   at(71, script("Texplode", "Smoke_2"))}));
  EXPECT_EQ(scriptsOf(trace, "Smoker6"),
            (Calls{at(1, script("TvisibleOff", "Smoker6")),
                   at(71, script("Texplode", "Smoker6"))}));
}

} // namespace
} // namespace vantor73_test
