// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's actions, the latched reached pairs, the limits,
// the destroyed observations, fire records by index and suspension. Only
// the GlobalCharacter's calls and those of the characters its records reach
// are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor65_test {
namespace {

// Builds the "<time> <text>" form that the timelines compare, using arg for the time so it is
// formatted the same way as the trace.
std::string at(double time, const std::string &text) {
  return arg(time) + " " + text;
}
std::string reaction(std::string_view name) {
  return callText("Sim_Behavior_SetReactionOccurred", {str(name)});
}
std::string debrief(std::string_view text) {
  return callText("Sim_Actions_SubmitDebriefEvent", {str(text)});
}
// Only the sound id varies between calls; the other three arguments are fixed literals copied from
// the expected host call.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound",
                  {"0", arg(soundIdOf(name)), "0", "1"});
}
// The braces hold the trigger state, then the motion state, then three fields that these tests
// never vary.
std::string record(std::string_view entity, int triggerState, int motionState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0",
                                            "{" + arg(triggerState) + "," +
                                                arg(motionState) + ",0,-1,7}"});
}
// A look-up line includes its answer after " = ", so a wrong id fails the comparison as well as a
// wrong name.
std::string entityId(const std::string &name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " +
         arg(idOf(name));
}
// The distance is formatted by arg, so 3000.0 has to print exactly as the host logs it.
std::string reachedQuery(std::string_view subject, double distance,
                         std::string_view object) {
  return callText("Sim_Behavior_IsEntityReached",
                  {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string leftQuery(std::string_view subject, double distance,
                      std::string_view object) {
  return callText("Sim_Behavior_IsEntityLeft",
                  {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string script(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function),
                  {arg(idOf(entity))});
}
// Collects every reaction-occurred call with its time, in trace order, so a test can check both
// how many reactions ran and when.
std::vector<std::string> reactions(const Trace &trace) {
  std::vector<std::string> found;
  for (const Line &line : trace.filter({"Sim_Behavior_SetReactionOccurred("}))
    found.push_back(at(line.time, line.text));
  return found;
}

TEST(
    Vantor65EventsInHost,
    ResetLooksUpSoundReceiversAndPairsOnceThenEachObservedTargetThenArmsTheLatches) {
  // With only the global character added, the attach trace holds nothing but the event set-up
  // calls.
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The interval query comes first, before any per-event work, and its answer is 1.
  std::vector<std::string> expected = {
      callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    // The event number i + 1 goes in the fourth field, so event 6 gets {-2,-2,0,6,4}.
    const std::string fireRecord = "{-2,-2,0," + std::to_string(i + 1) + ",4}";
    // A sound id is looked up only for events that have a sound, and it is looked up before any
    // entity.
    if (event.sound != nullptr) {
      expected.push_back(
          callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " +
          arg(soundIdOf(event.sound)));
    }
    // Record receivers are looked up first, then each new subject or object of an 'R' condition; a
    // name that is already kept is not looked up again.
    std::vector<std::string> kept;
    for (const TextRecord &r : event.records)
      kept.push_back(r.entity);
    for (const TextCondition &c : event.conditions) {
      if (c.kind != 'R')
        continue;
      // A self-pair such as AAA1 with AAA1 adds one name, because the object is found among the
      // names already kept.
      for (const std::string &name : {c.subject, c.object}) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end())
          kept.push_back(name);
      }
    }
    for (const std::string &name : kept)
      expected.push_back(entityId(name));
    // Each 'D' target is looked up again, even when it was already kept, and its observation call
    // follows that look-up directly.
    for (const TextCondition &c : event.conditions) {
      if (c.kind != 'D')
        continue;
      expected.push_back(entityId(c.subject));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), fireRecord}));
    }
    // Every reached pair is asked once at attach and answers 0; this arms the latch before the
    // first tick.
    for (const TextCondition &c : event.conditions) {
      if (c.kind == 'R')
        expected.push_back(reachedQuery(c.subject, c.distance, c.object) +
                           " = 0");
    }
  }
  // EXPECT_EQ checks order as well as content, so any reordering of look-ups fails here.
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);

  // Event 6 spelt out: Build_1 kept once for both pairs, and looked up anew for
  // its observation.
  const std::vector<std::string> event6 = {
      entityId("Tank_1"),
      entityId("Tank_2"),
      entityId("Tank_3"),
      entityId("Build_1"),
      entityId("Build_1"),
      callText("Sim_Actions_ObserveEventDestroyed",
               {"0", arg(idOf("Build_1")), "{-2,-2,0,6,4}"}),
      reachedQuery("Build_1", 300.0, "Tank_1") + " = 0",
      reachedQuery("Tank_1", 500.0, "Build_1") + " = 0",
  };
  // std::search needs event 6's calls to appear as one unbroken run, not just in the same relative
  // order.
  EXPECT_NE(
      std::search(calls.begin(), calls.end(), event6.begin(), event6.end()),
      calls.end());
  // Event 2's self-pair: AAA1 once, as receiver and as both ends of the pair.
  const std::vector<std::string> event2 = {
      entityId("AAA1"), reachedQuery("AAA1", 6000.0, "AAA1") + " = 0"};
  EXPECT_NE(
      std::search(calls.begin(), calls.end(), event2.begin(), event2.end()),
      calls.end());
}

TEST(Vantor65EventsInHost, EachReactionRunsItsActionsInTheTextsOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    // Each event is fired twice, at 1.5 and at 2.5, and the run ends at 3, so the second firing is
    // the only chance for a repeat.
    scenario.addGlobal().fire(1.5, number).fire(2.5, number);
    const Trace trace = run(scenario, 3);
    std::vector<std::string> expected;
    // Expected order is sound, then debrief, then the reaction, then one schedule per record, each
    // part only when the row has it.
    if (event.sound != nullptr)
      expected.push_back(sound(event.sound));
    if (event.debrief != nullptr)
      expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const TextRecord &r : event.records)
      expected.push_back(record(r.entity, r.triggerState, r.motionState));
    // Builds the same fire-record text that the reset check uses, so each firing is found by its
    // event number.
    const std::string op =
        "handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}";
    EXPECT_EQ(trace.callsDuring(op), expected);
    // A second record runs again only under event 2's limit of 3.
    EXPECT_EQ(trace.callsDuring(op, 2).empty(), event.limit == 1);
  }
}

TEST(Vantor65EventsInHost,
     FireRecordsOutsideOneToTwentyFourReachNoEventAndOneUsesUpEventOnesLimit) {
  Scenario scenario;
  // All three fire records arrive in the same tick; 0 and 25 are out of range, and 1 uses up event
  // one's only run.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 25).fire(1.5, 1);
  // Two windows in which the pair is near, from 4 to 6 and from 9 to 12; neither can cause a
  // reaction, because the limit is already spent.
  scenario.near("C130_1", 10000.0, "AAA1", 4, 6)
      .near("C130_1", 10000.0, "AAA1", 9, 12);
  const Trace trace = run(scenario, 14);
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0,0,4}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0,25,4}").empty());
  EXPECT_EQ(reactions(trace),
            std::vector<std::string>{at(1.5, reaction("Cargo_near_AAA1"))});
  // The latch still follows the pair: reached asked while clear, left while
  // set.
  EXPECT_EQ(trace.timesOf(reachedQuery("C130_1", 10000.0, "AAA1")),
            (std::vector<double>{0, 1, 2, 3, 4, 8, 9, 14}));
  EXPECT_EQ(trace.timesOf(leftQuery("C130_1", 10000.0, "AAA1")),
            (std::vector<double>{4, 5, 6, 7, 9, 10, 11, 12, 13}));
}

TEST(Vantor65EventsInHost,
     APairAlreadyWithinReachAtAttachReactsOnlyAfterItLeftAndCameBack) {
  Scenario scenario;
  scenario.addGlobal().add("Bla1").add("Bla2").add("ESmok1");
  // The pair is near from attach until 4 and near again from 7.5 on with no end. Since the attach
  // query arms the latch as clear, the first reaction comes on the tick at 8, after the gap.
  scenario.near("C130_1", 10000.0, "AAA1", 0, 4)
      .near("C130_1", 10000.0, "AAA1", 7.5);
  const Trace trace = run(scenario, 120);
  // All three receivers get trigger state 2 at 8, but their delays differ: Bla1 explodes at once
  // and every 30 s after (38, 68, 98), Bla2 first at 38, and ESmok1 at 78.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_Texplode("}),
            (std::vector<std::string>{
                at(8, sound("Kandor1")),
                at(8, reaction("Cargo_near_AAA1")),
                at(8, record("Bla1", 2, kEnded)),
                at(8, record("Bla2", 2, kEnded)),
                at(8, record("ESmok1", 2, kEnded)),
                at(8, script("Texplode", "Bla1")),
                at(38, script("Texplode", "Bla1")),
                at(38, script("Texplode", "Bla2")),
                at(68, script("Texplode", "Bla1")),
                at(78, script("Texplode", "ESmok1")),
                at(98, script("Texplode", "Bla1")),
            }));
}

TEST(Vantor65EventsInHost,
     EventTwoReactsUpToThreeTimesEachAfterAReportedLeave) {
  Scenario scenario;
  scenario.addGlobal().add("AAA1");
  // Four near windows of one second each, starting at 2, 5, 8 and 11; the one at 11 finds the
  // limit of three already used.
  for (double from : {2.0, 5.0, 8.0, 11.0})
    scenario.near("AAA1", 6000.0, "AAA1", from, from + 1);
  // Within reach from 14 s on without a leave: no fourth run either way.
  scenario.reached("AAA1", 6000.0, "AAA1", 14);
  const Trace trace = run(scenario, 20);
  EXPECT_EQ(trace.timesOf(reaction("Cargo_in_range")),
            (std::vector<double>{2, 5, 8}));
  EXPECT_EQ(
      trace.timesOf(callText("Sim_Script_TlaunchAtTarget",
                             {arg(idOf("AAA1")), arg(idOf("C130_1")), "1"})),
      (std::vector<double>{2, 5, 8}));
}

TEST(Vantor65EventsInHost, AReachedPairHeldWithoutALeaveReactsOnce) {
  Scenario scenario;
  scenario.addGlobal();
  // Without a leave the latch is never cleared, so the pair that stays reached from 2 on reacts
  // only once.
  scenario.reached("AAA1", 6000.0, "AAA1", 2);
  const Trace trace = run(scenario, 20);
  EXPECT_EQ(trace.timesOf(reaction("Cargo_in_range")), std::vector<double>{2});
}

// Pairs a label with a callback that schedules that condition at time t, so the loop below can
// vary which condition comes first.
struct First {
  const char *label;
  std::function<void(Scenario &, double)> happen;
};

TEST(Vantor65EventsInHost,
     EventSixReactsOnceOnWhicheverOfItsThreeConditionsComesFirst) {
  const std::vector<First> conditions = {
      {"Build_1 destroyed",
       [](Scenario &s, double t) { s.destroy(t - 0.5, "Build_1"); }},
      {"Build_1 within 300 of Tank_1",
       [](Scenario &s, double t) { s.reached("Build_1", 300.0, "Tank_1", t); }},
      {"Tank_1 within 500 of Build_1",
       [](Scenario &s, double t) { s.reached("Tank_1", 500.0, "Build_1", t); }},
  };
  for (std::size_t first = 0; first < conditions.size(); ++first) {
    SCOPED_TRACE(conditions[first].label);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t k = 0; k < conditions.size(); ++k) {
      // The chosen condition happens at 3.0 and the others at 6.0 plus their index, so each later
      // one arrives after event 6 has already used its single run.
      conditions[k].happen(scenario,
                           k == first ? 3.0 : 6.0 + static_cast<double>(k));
    }
    const Trace trace = run(scenario, 12);
    // The destroy callback fires half a second early, so when destruction comes first the reaction
    // lands at 2.5 rather than 3.0.
    const double when = first == 0 ? 2.5 : 3.0;
    EXPECT_EQ(
        reactionTimeline(trace),
        (std::vector<std::string>{at(when, reaction("Tanks_arrived")),
                                  at(when, record("Tank_1", 2, kEnded)),
                                  at(when, record("Tank_2", kEnded, 1)),
                                  at(when, record("Tank_3", kEnded, 1))}));
  }
}

TEST(Vantor65EventsInHost,
     EventSixsRecordsFireTank_1AtHQAndSendTank_2AndTank_3BackToTheirHold) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Tank_1", "Tank_2", "Tank_3"});
  scenario.destroy(20.5, "Build_1");
  // Build_1 destroyed at 20.5 fires event 6 within that call.
  const Trace trace = run(scenario, 100);
  const std::vector<std::string> expected = {
      at(20.5, callText("Sim_Script_TlaunchAtTarget",
                        {arg(idOf("Tank_1")), arg(idOf("HQ")), "1"})),
      at(20.5, script("Mhover", "Tank_2")),
      at(20.5, script("Mhover", "Tank_3")),
      at(82, callText("Sim_Script_MtrackPath",
                      {arg(idOf("Tank_2")), str("TankPath"), "1", "0", "0", "0",
                       "400"})),
      at(84, callText("Sim_Script_MtrackPath",
                      {arg(idOf("Tank_3")), str("TankPath"), "1", "0", "0", "0",
                       "400"})),
  };
  // Skipping calls at or before 2 s leaves out each tank's own start-up Mhover at tick 1.
  std::vector<std::string> calls;
  for (const Line &line : trace.filter({"Sim_Script_"})) {
    if (line.time > 2)
      calls.push_back(at(line.time, line.text));
  }
  // Tank_1's motion program is ended, so it never starts along "TankPath" at 61
  // s.
  EXPECT_EQ(calls, expected);
}

TEST(Vantor65EventsInHost,
     Tank_1DestroyedSendsTheFourteenRecordsInOrderAndTheColumnBlowsUp) {
  // Fourteen receivers, in the order their records are expected to be sent.
  const std::vector<std::string> receivers = {
      "Sen4",  "Dallas", "Bla3",   "Bla4",   "ESmok2", "bLA7",   "Bla8",
      "ESmo3", "Smok55", "Tank_2", "Tank_3", "Tank_4", "Tank_5", "Tank_6"};
  Scenario scenario;
  scenario.addGlobal().addAll(receivers);
  scenario.destroy(5.5, "Tank_1");
  const Trace trace = run(scenario, 6);
  std::vector<std::string> expected = {
      sound("Pelvin18"), debrief("Convoy_hitt"), reaction("Con_hit"),
      record("Sen4", 6, kEnded), record("Dallas", kEnded, 2)};
  for (const char *entity :
       {"Bla3", "Bla4", "ESmok2", "bLA7", "Bla8", "ESmo3", "Smok55"}) {
    // Bla4, ESmok2 and bLA7 receive trigger state 1; the other four get 2.
    const int state = std::string_view(entity) == "Bla4" ||
                              std::string_view(entity) == "ESmok2" ||
                              std::string_view(entity) == "bLA7"
                          ? 1
                          : 2;
    expected.push_back(record(entity, state, kEnded));
  }
  for (const char *tank : {"Tank_2", "Tank_3", "Tank_4", "Tank_5", "Tank_6"})
    expected.push_back(record(tank, 2, 1));
  // Tank_1's destruction shows up as fire record 20.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,20,4}"), expected);
  std::vector<std::string> effects;
  // Only effects within the destroy call at 5.5 are kept; later timed effects are outside this
  // check.
  for (const Line &line : trace.filter({"Sim_Script_"})) {
    if (line.time == 5.5)
      effects.push_back(line.text);
  }
  // Receivers set to trigger state 1 (Bla4, ESmok2, bLA7) and the ones that wait (Bla8, ESmo3) do
  // not act in this call, and each tank both explodes and holds.
  EXPECT_EQ(effects, (std::vector<std::string>{
                         callText("Sim_Script_MtrackPath",
                                  {arg(idOf("Dallas")), str("DPath"), "1", "0",
                                   "0", "0", "240"}),
                         script("Texplode", "Bla3"),
                         script("Texplode", "Smok55"),
                         script("Texplode", "Tank_2"),
                         script("Mhover", "Tank_2"),
                         script("Texplode", "Tank_3"),
                         script("Mhover", "Tank_3"),
                         script("Texplode", "Tank_4"),
                         script("Mhover", "Tank_4"),
                         script("Texplode", "Tank_5"),
                         script("Mhover", "Tank_5"),
                         script("Texplode", "Tank_6"),
                         script("Mhover", "Tank_6"),
                     }));
}

TEST(Vantor65EventsInHost,
     ATickAsksEachClearPairItsReachedTestInEventOrderAndReschedules) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 1);
  std::vector<std::string> expected;
  for (const TextEvent &event : kTextEvents) {
    for (const TextCondition &c : event.conditions) {
      if (c.kind == 'R')
        expected.push_back(reachedQuery(c.subject, c.distance, c.object) +
                           " = 0");
    }
  }
  // After polling, the tick schedules itself again using the same tick record that the handleEvent
  // op names.
  expected.push_back(
      callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  // Twenty reached pairs across all events, plus one reschedule.
  EXPECT_EQ(expected.size(), 21u);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}"), expected);
}

TEST(Vantor65EventsInHost,
     ASuspendedGlobalCharacterDropsRecordsAndTicksUntilResumed) {
  Scenario scenario;
  scenario.addGlobal();
  // While suspended, both the destruction at 3.5 and fire record 3 at 4.5 are dropped, so neither
  // can react after the resume.
  scenario.suspend(2.5, std::string(kGlobal))
      .destroy(3.5, "C130_1")
      .fire(4.5, 3)
      .resume(6.5, std::string(kGlobal));
  scenario.reached("C130_2", 7000.0, "Artillery_1", 3);
  const Trace trace = run(scenario, 10);
  // The tick of the resume polls nothing; the next tick reacts.
  EXPECT_EQ(reactions(trace),
            std::vector<std::string>{at(7.5, reaction("Art_warning"))});
  // No tick is handled between 3 and 7.5; after the resume at 6.5, ticks fall on the half-second.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 {-2,-2,0,-1,1}"),
            (std::vector<double>{1, 2, 3, 7.5, 8.5, 9.5}));
}

} // namespace
} // namespace vantor65_test
