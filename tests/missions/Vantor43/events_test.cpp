// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in their fixed order, the chains through
// the SA-10 batteries, the latched poll, limits, and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor43_test {
namespace {

// Prefixes a call with its time, the form in which reactionAt and the example test list timed
// calls.
std::string at(double time, const std::string &text) {
  return arg(time) + " " + text;
}
// The call that marks a reaction as occurred, by its text name.
std::string reaction(std::string_view name) {
  return callText("Sim_Behavior_SetReactionOccurred", {str(name)});
}
// PlaySound takes "0", the sound's id, the parameter and "1"; reactionCalls always passes the
// event's own soundParameter.
std::string sound(std::string_view name, double parameter = 0.0) {
  return callText("Sim_Actions_PlaySound",
                  {"0", arg(soundIdOf(name)), arg(parameter), "1"});
}
// The Schedule call a set-states record makes: the entity's id, "0", and a record whose first
// field is the record's trigger state.
std::string record(const TextRecord &r) {
  return callText(
      "Sim_Behavior_Schedule",
      {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + ",-2,0,-1,7}"});
}
// The look-up as the trace shows it: the call, followed by the id that idOf gives for the name.
std::string lookUp(const std::string &entity) {
  return callText("Sim_Behavior_GetEntityId", {str(entity)}) + " = " +
         arg(idOf(entity));
}
// The record handed to the host carries the event number in its fourth field. It is the same
// record that fireRecord(event) shows when the host delivers it back on the target's destruction.
std::string observe(const std::string &entity, int event) {
  return callText("Sim_Actions_ObserveEventDestroyed",
                  {"0", arg(idOf(entity)), "{-2,-2,0," + arg(event) + ",4}"});
}
// A reach test with the answer it got; reset expects 0 for every pair.
std::string reachedTest(const TextPair &p, int answer) {
  return callText(
             "Sim_Behavior_IsEntityReached",
             {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
         " = " + arg(answer);
}
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// The trace line under which the calls made while handling event k's record are grouped. k is
// written as given, so 0 and -1 also give records.
std::string fireRecord(int k) {
  return "handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}";
}

// Event k's reaction: sound, debriefing event, reaction name, records.
std::vector<std::string> reactionCalls(int k) {
  const TextEvent &event = kTextEvents[static_cast<std::size_t>(k - 1)];
  std::vector<std::string> calls;
  if (event.sound != nullptr)
    calls.push_back(sound(event.sound, event.soundParameter));
  if (event.debrief != nullptr)
    calls.push_back(
        callText("Sim_Actions_SubmitDebriefEvent", {str(event.debrief)}));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord &r : event.records)
    calls.push_back(record(r));
  return calls;
}
// reactionCalls(k) with each call prefixed by the time, ready to compare with reactionTimeline.
std::vector<std::string> reactionAt(double time, int k) {
  std::vector<std::string> timed;
  for (const std::string &call : reactionCalls(k))
    timed.push_back(at(time, call));
  return timed;
}

// Runs only the GlobalCharacter for 0.5 s, which ends before its first tick at 1 s, so every call
// comes from reset.
TEST(
    Vantor43EventsInHost,
    ResetLooksUpSoundReceiversAndPairsThenObservesEachTargetRightAfterItsLookUp) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // After asking its call interval, answered 1, reset goes event by event. It fetches the sound
  // id, looks up each record's entity and both entities of every pair (repeats kept), and looks up
  // each destroyed target directly followed by its observe call. It ends with a 0 reach test per
  // pair.
  std::vector<std::string> expected = {
      callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(
          callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " +
          arg(soundIdOf(event.sound)));
    }
    for (const TextRecord &r : event.records)
      expected.push_back(lookUp(r.entity));
    for (const TextPair &p : event.reached) {
      expected.push_back(lookUp(p.subject));
      expected.push_back(lookUp(p.object));
    }
    for (const std::string &target : event.destroyed) {
      expected.push_back(lookUp(target));
      expected.push_back(observe(target, static_cast<int>(i + 1)));
    }
    for (const TextPair &p : event.reached)
      expected.push_back(reachedTest(p, 0));
  }
  const std::vector<std::string> reset = trace.callsDuring("attach 0");
  EXPECT_EQ(reset, expected);

  // Event 6 as the text spells it out: "SA10_1", then the five parts, each
  // observed right after its look-up with the event's one record.
  auto from = std::find(reset.begin(), reset.end(), lookUp("SA10_C1"));
  ASSERT_NE(from, reset.end());
  --from;
  const std::string record6 = "{-2,-2,0,6,4}";
  const std::vector<std::string> event6(from, from + 11);
  EXPECT_EQ(event6, (std::vector<std::string>{
                        lookUp("SA10_1"),
                        lookUp("SA10_C1"),
                        callText("Sim_Actions_ObserveEventDestroyed",
                                 {"0", arg(idOf("SA10_C1")), record6}),
                        lookUp("SA10_L1"),
                        callText("Sim_Actions_ObserveEventDestroyed",
                                 {"0", arg(idOf("SA10_L1")), record6}),
                        lookUp("SA10_L2"),
                        callText("Sim_Actions_ObserveEventDestroyed",
                                 {"0", arg(idOf("SA10_L2")), record6}),
                        lookUp("SA10_L3"),
                        callText("Sim_Actions_ObserveEventDestroyed",
                                 {"0", arg(idOf("SA10_L3")), record6}),
                        lookUp("SA10_L4"),
                        callText("Sim_Actions_ObserveEventDestroyed",
                                 {"0", arg(idOf("SA10_L4")), record6}),
                    }));
}

// Each event is fired twice in its own scenario, at 1.5 s and 2.5 s. The first delivery must yield
// exactly reactionCalls(k); the second, at 2.5 s, must make no call at all.
TEST(Vantor43EventsInHost, EachReactionRunsItsActionsInTheFixedOrderOnceOnly) {
  for (int k = 1; k <= static_cast<int>(kTextEvents.size()); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, k).fire(2.5, k);
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring(fireRecord(k)), reactionCalls(k));
    EXPECT_TRUE(trace.callsDuring(fireRecord(k), 2.5).empty());
  }
  // CCR_Des alone passes 5.0 with its sound.
  EXPECT_EQ(reactionCalls(4).front(),
            callText("Sim_Actions_PlaySound",
                     {"0", arg(soundIdOf("Blow1")), "5", "1"}));
}

// SA10_L3's loss at 2.5 s gives event 6 and, in the same tick, SA10_1's explosion. The host's
// destruction of SA10_1 at 3.5 s then gives event 2, and SA10_L1's combat is disabled after that
// reaction.
TEST(Vantor43EventsInHost,
     ALauncherLostBlowsItsBatteryUpWhoseDestructionStopsTheActiveLauncher) {
  Scenario scenario;
  scenario.addGlobal().addAll({"SA10_1", "SA10_L1"});
  scenario.destroy(2.5, "SA10_L3");
  scenario.destroy(3.5, "SA10_1"); // the host's answer to the explosion
  scenario.destroy(4.5, "SA10_C1").destroy(4.5, "SA10_L4");
  const Trace trace = run(scenario, 6);
  std::vector<std::string> expected = reactionAt(2.5, 6);
  expected.push_back(at(2.5, script("Texplode", "SA10_1")));
  for (const std::string &call : reactionAt(3.5, 2))
    expected.push_back(call);
  expected.push_back(at(3.5, script("TdisableCombat", "SA10_L1")));
  EXPECT_EQ(reactionTimeline(trace, 2, {"Sim_Script_"}), expected);
  // Later losses of the battery's parts find event 6 spent.
  EXPECT_TRUE(trace.callsDuring(fireRecord(6), 4.5).empty());
  // Event 6's record arrives three times: for SA10_L3 at 2.5 s, and for SA10_C1 and SA10_L4 at 4.5
  // s. Only the first arrival produces calls.
  EXPECT_EQ(trace.count("> handleEvent 0 {-2,-2,0,6,4}"), 3u);
}

// The same chain on the second battery. SA10_C2's loss gives event 7 and SA10_2's explosion;
// SA10_2's loss then gives event 3, followed by SA10_L5's disabling, all at 3.5 s.
TEST(Vantor43EventsInHost,
     TheSecondBatteryLeadsToEventThreeAndTent1sLastMessage) {
  Scenario scenario;
  scenario.addGlobal().addAll({"SA10_2", "SA10_L5", "Tent1"});
  scenario.destroy(2.5, "SA10_C2").destroy(3.5, "SA10_2");
  const Trace trace = run(scenario, 5);
  std::vector<std::string> expected = reactionAt(2.5, 7);
  expected.push_back(at(2.5, script("Texplode", "SA10_2")));
  for (const std::string &call : reactionAt(3.5, 3))
    expected.push_back(call);
  expected.push_back(at(3.5, script("TdisableCombat", "SA10_L5")));
  // Tent1's General_2 follows the launcher's disabling in the same tick.
  expected.push_back(at(
      3.5, callText("Sim_Script_TplayMessage", {arg(soundIdOf("General_2"))})));
  EXPECT_EQ(reactionTimeline(trace, 2, {"Sim_Script_"}), expected);
}

TEST(Vantor43EventsInHost, EachSiteFeedsOnlyItsOwnEvent) {
  Scenario scenario;
  scenario.addGlobal().addAll({"SA10_1", "SA10_L1", "SA6_L1", "SA62_L1"});
  // SA10_1 itself, then SA10_L1 after it: event 2 at once, then event 6 and
  // a blast of the battery already gone; event 2 is spent.
  scenario.destroy(2.5, "SA10_1").destroy(3.5, "SA10_L1");
  // SA6_1's loss gives event 1 and disables SA6_L1. SA6_2's loss gives event 5 and disables
  // SA62_L1, so neither site touches the other's launcher.
  scenario.destroy(4.5, "SA6_1").destroy(5.5, "SA6_2");
  const Trace trace = run(scenario, 7);
  std::vector<std::string> expected = reactionAt(2.5, 2);
  expected.push_back(at(2.5, script("TdisableCombat", "SA10_L1")));
  for (const std::string &call : reactionAt(3.5, 6))
    expected.push_back(call);
  expected.push_back(at(3.5, script("Texplode", "SA10_1")));
  for (const std::string &call : reactionAt(4.5, 1))
    expected.push_back(call);
  expected.push_back(at(4.5, script("TdisableCombat", "SA6_L1")));
  for (const std::string &call : reactionAt(5.5, 5))
    expected.push_back(call);
  expected.push_back(at(5.5, script("TdisableCombat", "SA62_L1")));
  EXPECT_EQ(reactionTimeline(trace, 2, {"Sim_Script_"}), expected);
}

TEST(Vantor43EventsInHost, FighterSetsReactOnceForTheFirstOfThemShotDown) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.destroy(1.5, "Mig_5")
      .destroy(2.5, "Xmig3")
      .destroy(3.5, "Xmig4")
      .destroy(4.5, "Mig_6");
  const Trace trace = run(scenario, 5);
  std::vector<std::string> expected = reactionAt(1.5, 10);
  for (const std::string &call : reactionAt(3.5, 11))
    expected.push_back(call);
  EXPECT_EQ(reactionTimeline(trace), expected);
}

// Positions are checked on whole-second ticks. Buick_1 arrives at 1.5, so event 9 reacts at 2, and
// its return at 5.5 adds nothing. Austin_1 is in reach at attach and must leave first, so event 8
// reacts only on the tick at 7, after its return at 6.5. Buick_3 at 8.5 gives event 13 at 9.
TEST(Vantor43EventsInHost,
     ApproachesPlayOnceAndNotForAPairAlreadyWithinReachAtAttach) {
  Scenario scenario;
  scenario.addGlobal();
  // Austin_1 is within reach at attach, leaves at 3.5 and comes back at 6.5.
  scenario.near("Austin_1", 50000, "SA10_1", 0, 3.5)
      .near("Austin_1", 50000, "SA10_1", 6.5);
  // Buick_1 comes, leaves and comes back: once only.
  scenario.near("Buick_1", 35000, "CCR", 1.5, 3.5)
      .near("Buick_1", 35000, "CCR", 5.5);
  scenario.near("Buick_3", 20000, "CCR1", 8.5);
  const Trace trace = run(scenario, 12);
  std::vector<std::string> expected = reactionAt(2, 9);
  for (const std::string &call : reactionAt(7, 8))
    expected.push_back(call);
  for (const std::string &call : reactionAt(9, 13))
    expected.push_back(call);
  EXPECT_EQ(reactionTimeline(trace), expected);

  // The first tick asks only what each latch waits for, in event order.
  const TextPair &austin = kTextEvents[7].reached[0];
  const TextPair &buick = kTextEvents[8].reached[0];
  // On the first tick, event 8 asks whether Austin_1 has left, since Austin_1 began in reach;
  // events 9, 12 and 13 each ask for a reach. The tick ends by scheduling the same tick record
  // again.
  EXPECT_EQ(
      trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}"),
      (std::vector<std::string>{
          callText("Sim_Behavior_IsEntityLeft",
                   {arg(idOf("Austin_1")), arg(austin.distance),
                    arg(idOf("SA10_1"))}) +
              " = 0",
          reachedTest(buick, 0), reachedTest(kTextEvents[11].reached[0], 0),
          reachedTest(kTextEvents[12].reached[0], 0),
          callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
}

TEST(
    Vantor43EventsInHost,
    FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterDoesNothing) {
  Scenario scenario;
  scenario.addGlobal();
  // 0, 14 and -1 are numbers outside the events, so these records must be dropped without a call.
  for (int k : {0, 14, -1})
    scenario.fire(1.5, k);
  // While suspended from 2.5 s to 5.5 s, the GlobalCharacter ignores the fire of event 4 and
  // SA6_1's loss, and polls nothing. After the resume, Buick_2 gives event 12 and the fire at 7.5
  // s gives event 4; SA6_1's loss never produces event 1.
  scenario.suspend(2.5, "GlobalCharacter").fire(3.5, 4).destroy(3.5, "SA6_1");
  scenario.near("Buick_2", 30000, "CCR", 3.5);
  scenario.resume(5.5, "GlobalCharacter").fire(7.5, 4);
  const Trace trace = run(scenario, 9);
  for (int k : {0, 14, -1})
    EXPECT_TRUE(trace.callsDuring(fireRecord(k)).empty()) << k;
  // No reach or leave test may fall strictly between 2 s and 5.5 s.
  for (const Line &line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 2 || line.time >= 5.5)
        << line.time << " " << line.text;
  }
  // The resume's own tick finds the events still suspended: Buick_2, within
  // reach since 3.5 s, plays Warn1's sound on the tick after.
  std::vector<std::string> expected = reactionAt(6.5, 12);
  for (const std::string &call : reactionAt(7.5, 4))
    expected.push_back(call);
  EXPECT_EQ(reactionTimeline(trace), expected);
}

// Runs the example scenario file and checks the reaction names and times, the launcher and battery
// script calls, and Tent1's messages. SA10_1 explodes at 5.5 s with L1_hit, and SA10_L1 is
// disabled at 6.5 s with SA10_1_des, one tick apart as in the chain test above.
TEST(Vantor43EventsInHost,
     ExampleScenarioRunsBothBatteryChainsTheSa6SiteAndTent1sMessages) {
  const Trace trace = runFile(vantor43(), VANTOR43_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> reactions;
  for (const Line &line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) {
    reactions.push_back(at(line.time, line.text));
  }
  EXPECT_EQ(
      reactions,
      (std::vector<std::string>{
          at(5.5, reaction("L1_hit")), at(6.5, reaction("SA10_1_des")),
          at(21, reaction("Austin_IP")), at(40.5, reaction("SA6_des")),
          at(120.5, reaction("L2_hit")), at(121.5, reaction("SA10_2_des"))}));
  EXPECT_EQ(trace.timesOf(script("Texplode", "SA10_1")),
            std::vector<double>{5.5});
  EXPECT_EQ(trace.timesOf(script("Texplode", "SA10_2")),
            std::vector<double>{120.5});
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", "SA10_L1")),
            std::vector<double>{6.5});
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", "SA6_L1")),
            std::vector<double>{40.5});
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", "SA10_L5")),
            std::vector<double>{121.5});
  std::vector<std::string> messages;
  for (const Line &line : trace.filter({"Sim_Script_TplayMessage("}))
    messages.push_back(at(line.time, line.text));
  const auto message = [](double time, const char *name) {
    return at(time,
              callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))}));
  };
  // Tent1's first five messages fall on the same ticks, 61 to 116, as its chain at a 1 s interval
  // in the program tests. General_2 comes with SA10_2's loss at 121.5 s.
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                message(61, "Quessel1"), message(81, "General_6"),
                message(91, "General_26"), message(101, "General_58"),
                message(116, "General68"), message(121.5, "General_2")}));
}

} // namespace
} // namespace vantor43_test
