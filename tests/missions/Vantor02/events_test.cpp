// The GlobalCharacter's events through the stand-in host: what reset looks
// up and hands the host, each reaction's calls in order, the sensor counter,
// the latched polls and the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor02_test {
namespace {

// Prefixes a call with its time, the way the expected timelines list calls.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  // Plays a sound from the global entity by the id the module's numbering gives it; the other
  // three arguments are the same for every sound.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The record the global entity schedules to itself to fire an event: type 4 with the event number
// in the fourth field, so fired(12) carries {-2,-2,0,12,4}.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// The state record a reaction sends to an entity: trigger state first, motion left at -2, type 7.
std::string trigger(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
// A reached query together with the answer the host gave, as the trace prints it; leftTest is its
// counterpart, asked once a pair has latched.
std::string reachedTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " +
         arg(answer);
}
std::string leftTest(std::string_view subject, double distance, std::string_view object, int answer) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " +
         arg(answer);
}
// The global entity's next tick, scheduled at the end of each tick handler with 1 where fire and
// state records have 0.
std::string tickRecord() { return callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}); }
const std::string kGlobalTick = "handleEvent 0 {-2,-2,0,-1,1}";

TEST(Vantor02EventsInHost, ResetLooksUpEachLiteralOnceThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  // Running to 0.5 s leaves only attach, before the first tick at 1 s.
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    // Event k's destroyed and hit observers are armed with the record that fires event k, so
    // kTextEvents[0] uses {-2,-2,0,1,4}.
    const std::string fireRecord = "{-2,-2,0," + std::to_string(i + 1) + ",4}";
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // The sound, the receivers, the polled entities (subject before object);
    // then destroyed and then hit targets, each looked up unless held already.
    std::vector<std::string> held;
    // held is rebuilt for each event, so only a name repeated within one event skips its lookup.
    auto hold = [&](const std::string& name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    for (const auto& [entity, state] : event.records) hold(entity);
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      hold(c.subject);
      hold(c.object);
    }
    // Destroyed observers come before hit observers, whatever order the conditions are listed in.
    // Each one follows its target's lookup when that lookup is new.
    for (const char kind : {'D', 'H'}) {
      for (const TextCondition& c : event.conditions) {
        if (c.kind != kind) continue;
        hold(c.subject);
        const std::string id = arg(idOf(c.subject));
        expected.push_back(kind == 'D' ? callText("Sim_Actions_ObserveEventDestroyed", {"0", id, fireRecord})
                                       : callText("Sim_Actions_ObserveEventHit", {"0", id, "1", fireRecord}));
      }
    }
    // Last, each polled pair's reached test is asked once and answered 0, since no pair is near at
    // attach.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(reachedTest(c.subject, c.distance, c.object, 0));
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);

  // The two events that name a literal twice look it up once.
  EXPECT_EQ(trace.count(callText("Sim_Behavior_GetEntityId", {str("Sensor Begining")})), 1u);
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  // Locates event 2's hit observer for Drovanth among the attach calls.
  const auto hitAt = std::find(calls.begin(), calls.end(),
                               callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf("Drovanth")), "1", "{-2,-2,0,2,4}"}));
  ASSERT_NE(hitAt, calls.end());
  EXPECT_EQ(*(hitAt - 1), entityId("Drovanth"));  // kept for the polled pair, not looked up for the hit
  // The two lookups just before the observer are the polled pair's, subject then object. This
  // shows the hit target reuses the id already held.
  EXPECT_EQ(*(hitAt - 2), entityId("Mig29_First2"));
}

TEST(Vantor02EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    // Event number's fire record is delivered at 1.5 s and the run ends there, so only that
    // handler's calls are compared.
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    std::vector<std::string> expected;
    // The fixed order is sound, then debrief, then reaction, then the state records in table
    // order.
    if (event.sound != nullptr) expected.push_back(sound(event.sound));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const auto& [entity, state] : event.records) expected.push_back(trigger(entity, state));
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}"), expected);
  }
}

TEST(Vantor02EventsInHost, TheSecondMigDownPlaysItsSoundAndExplodesItsSensorWhichIsCounted) {
  Scenario scenario;
  // S2 is added so that its program answers the state record with its explosion.
  scenario.addGlobal().addAll({"Mig29_First2", "S2"});
  // The host reports only scripted destructions: the explosion's follows it.
  scenario.destroy(2.5, "Mig29_First2").destroy(2.5, "Mig29_First2").destroy(2.6, "S2");
  const Trace trace = run(scenario, 4);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,7,4}"),
            (std::vector<std::string>{sound("General_17"), reaction("Mig 29 Hidden Shut down"), trigger("S2", 2)}));
  // The second delivery finds the limit of 1 reached.
  EXPECT_EQ(trace.count("> handleEvent 0 {-2,-2,0,7,4}"), 2u);
  // The second delivery plays nothing.
  EXPECT_EQ(trace.count(sound("General_17")), 1u);
  // S2's trigger state 2 makes its program explode at once.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("S2")) + " {2,-2,0,-1,7}"),
            std::vector<std::string>{callText("Sim_Script_Texplode", {arg(idOf("S2"))})});
  // S2's reported destruction at 2.6 fires event 13, whose only call is the Counter reaction.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,13,4}"), std::vector<std::string>{reaction("Counter")});
  EXPECT_EQ(trace.timesOf(reaction("Counter")), std::vector<double>{2.6});
}

TEST(Vantor02EventsInHost, OnlyTheTwelfthCountedExplosionFiresEvent12AndSen4sClosingMessages) {
  struct Case {
    int explosions;
    int counted;
    bool fires;
  };
  // A thirteenth report (the first sensor again) is beyond the limit of 12.
  const Case cases[] = {{11, 11, false}, {12, 12, true}, {13, 12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.explosions);
    Scenario scenario;
    scenario.addGlobal().add("Sen4");
    // Explosion k is reported at 1.5 + k s, cycling through the twelve sensors. The twelfth lands
    // at 12.5, and a thirteenth repeats the first sensor at 13.5.
    for (int k = 0; k < c.explosions; ++k) scenario.destroy(1.5 + k, kSensors[static_cast<std::size_t>(k) % 12]);
    const Trace trace = run(scenario, 40);
    std::vector<double> counted;
    for (int k = 0; k < c.counted; ++k) counted.push_back(1.5 + k);
    EXPECT_EQ(trace.timesOf(reaction("Counter")), counted);
    const std::vector<double> twelfth = c.fires ? std::vector<double>{12.5} : std::vector<double>{};
    EXPECT_EQ(trace.timesOf(fired(12)), twelfth);
    EXPECT_EQ(trace.timesOf(reaction("TavikReach")), twelfth);
    EXPECT_EQ(trace.timesOf(trigger("Sen4", 2)), twelfth);
    // Sen4, once sent state 2, makes three message calls, and it makes none unless event 12 fires.
    EXPECT_EQ(trace.count("Sim_Script_TplayMessage("), c.fires ? 3u : 0u);
  }
  // The fired record is delivered by the host after the reaction that fired it.
  Scenario scenario;
  scenario.addGlobal();
  // All twelve reports arrive at the same time, 1.5 s.
  for (int k = 0; k < 12; ++k) scenario.destroy(1.5, kSensors[static_cast<std::size_t>(k)]);
  const Trace trace = run(scenario, 2);
  std::vector<std::string> expected(11, reaction("Counter"));
  // The twelfth counter handler schedules fire record 12 before setting its own Counter reaction;
  // the host then delivers event 12, whose reaction and Sen4 record follow.
  expected.insert(expected.end(), {fired(12), reaction("Counter"), reaction("TavikReach"), trigger("Sen4", 2)});
  std::vector<std::string> actual;
  // "Sim_Behavior_Schedule(0, 0, " picks the global's fire records but not its tick record, whose
  // second argument is 1.
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred(", "Sim_Behavior_Schedule(0, 0, ",
                                        "Sim_Behavior_Schedule(" + arg(idOf("Sen4")) + ", "})) {
    actual.push_back(line.text);
  }
  EXPECT_EQ(actual, expected);
}

TEST(Vantor02EventsInHost, EachTickAsksOnlyTheTestThatALatchWaitsFor) {
  // The six subjects polled against Drovanth, in event order with their distances; the last four
  // are the one event that reacts only for its first subject.
  const std::vector<std::pair<std::string, double>> subjects = {
      {"SensorTavik1Turn", 7000.0}, {"Mig29_First2", 0.0}, {"Mig29_Hiden", 4000.0},
      {"Mig29_Hiden2", 4000.0},     {"Mig29_Hiden3", 4000.0}, {"Mig29_Hiden4", 4000.0}};
  struct Case {
    const char* label;
    double within;  // every pair within its distance from then on
    std::vector<std::string> expected;
  };
  // All clear asks each reached test, and all latched asks each left test, both answered 0 and
  // followed by the tick record.
  std::vector<std::string> clear, latched;
  for (const auto& [subject, distance] : subjects) {
    clear.push_back(reachedTest(subject, distance, "Drovanth", 0));
    latched.push_back(leftTest(subject, distance, "Drovanth", 0));
  }
  clear.push_back(tickRecord());
  latched.push_back(tickRecord());
  // All pairs come within at 0.5: each event runs its reached half, then its
  // left half, which asks the left test of the latch that the first half set.
  // Event 10 reacts for its first subject only; every latch is set.
  const std::vector<std::string> reacting = {
      reachedTest("SensorTavik1Turn", 7000.0, "Drovanth", 1), sound("Tavik_8"), reaction("Tavik1TurnWest_8"),
      leftTest("SensorTavik1Turn", 7000.0, "Drovanth", 0),
      reachedTest("Mig29_First2", 0.0, "Drovanth", 1), sound("Tavik_10"), reaction("Tavik1_Hit"),
      leftTest("Mig29_First2", 0.0, "Drovanth", 0),
      reachedTest("Mig29_Hiden", 4000.0, "Drovanth", 1), sound("Tavik_10"), reaction("ReachM29Hidden_11_14"),
      reachedTest("Mig29_Hiden2", 4000.0, "Drovanth", 1), reachedTest("Mig29_Hiden3", 4000.0, "Drovanth", 1),
      reachedTest("Mig29_Hiden4", 4000.0, "Drovanth", 1), leftTest("Mig29_Hiden", 4000.0, "Drovanth", 0),
      leftTest("Mig29_Hiden2", 4000.0, "Drovanth", 0), leftTest("Mig29_Hiden3", 4000.0, "Drovanth", 0),
      leftTest("Mig29_Hiden4", 4000.0, "Drovanth", 0), tickRecord()};
  // 1e9 keeps every pair beyond for the whole run. 0.0 puts them within at attach, so reset's
  // reached test latches them. 0.5 puts them within just before the first tick.
  const Case cases[] = {
      {"clear latches", 1e9, clear},
      {"latched at attach", 0.0, latched},
      {"reacting on this tick", 0.5, reacting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    for (const auto& [subject, distance] : subjects) scenario.near(subject, distance, "Drovanth", c.within);
    const Trace trace = run(scenario, 1);
    // Only the tick at 1 s is compared.
    EXPECT_EQ(trace.callsDuring(kGlobalTick, 1), c.expected);
  }
}

TEST(Vantor02EventsInHost, APairWithinAtAttachReactsOnlyAfterItWasSeenBeyondAndWithinAgain) {
  struct Case {
    const char* label;
    std::vector<std::pair<double, double>> within;  // spans of "Drovanth" within 7000.0 of the marker
    std::vector<double> reactions;
  };
  // Within at attach until 5.5: attach latches the pair, tick 6 sees it left, and tick 9, the
  // first after 8.5, sees it within again and reacts. Coming within at 3.5 reacts at tick 4, and
  // the return at 8.5 finds the limit of 1 used up.
  const Case cases[] = {
      {"within at attach", {{0.0, 5.5}, {8.5, 1e9}}, {9}},
      {"coming within later", {{3.5, 5.5}, {8.5, 1e9}}, {4}},  // limit 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    for (const auto& [from, until] : c.within) scenario.near("SensorTavik1Turn", 7000.0, "Drovanth", from, until);
    const Trace trace = run(scenario, 15);
    EXPECT_EQ(trace.timesOf(reaction("Tavik1TurnWest_8")), c.reactions);
  }
}

TEST(Vantor02EventsInHost, TwoHiddenMigsWithinInOneTickReactOnceAndBothLatch) {
  Scenario scenario;
  // Hiden2 and Hiden4 come within at 2.5 and Hiden at 5.5, so the ticks at 3, 4 and 6 are
  // compared.
  scenario.addGlobal()
      .near("Mig29_Hiden2", 4000.0, "Drovanth", 2.5)
      .near("Mig29_Hiden4", 4000.0, "Drovanth", 2.5)
      .near("Mig29_Hiden", 4000.0, "Drovanth", 5.5);
  const Trace trace = run(scenario, 6);
  const std::string h1 = "Mig29_Hiden", h2 = "Mig29_Hiden2", h3 = "Mig29_Hiden3", h4 = "Mig29_Hiden4";
  // The two events before the hidden MiGs' are polled first on every tick and stay clear
  // throughout.
  const std::vector<std::string> head = {reachedTest("SensorTavik1Turn", 7000.0, "Drovanth", 0),
                                         reachedTest("Mig29_First2", 0.0, "Drovanth", 0)};
  // Wraps a tick's hidden-MiG calls with those two tests before them and the tick record after
  // them.
  auto withHead = [&](std::vector<std::string> tail) {
    tail.insert(tail.begin(), head.begin(), head.end());
    tail.push_back(tickRecord());
    return tail;
  };
  // At 3 s the reached half still goes through all four pairs after Hiden2 reacts. Hiden4's answer
  // of 1 latches it without a second reaction, and the left half then asks both latched pairs.
  EXPECT_EQ(trace.callsDuring(kGlobalTick, 3),
            withHead({reachedTest(h1, 4000.0, "Drovanth", 0), reachedTest(h2, 4000.0, "Drovanth", 1),
                      sound("Tavik_10"), reaction("ReachM29Hidden_11_14"), reachedTest(h3, 4000.0, "Drovanth", 0),
                      reachedTest(h4, 4000.0, "Drovanth", 1), leftTest(h2, 4000.0, "Drovanth", 0),
                      leftTest(h4, 4000.0, "Drovanth", 0)}));
  // At 4 s the clear pairs, Hiden and Hiden3, get reached tests and the latched ones get left
  // tests, all answered 0.
  EXPECT_EQ(trace.callsDuring(kGlobalTick, 4),
            withHead({reachedTest(h1, 4000.0, "Drovanth", 0), reachedTest(h3, 4000.0, "Drovanth", 0),
                      leftTest(h2, 4000.0, "Drovanth", 0), leftTest(h4, 4000.0, "Drovanth", 0)}));
  // A third MiG later: the limit of 1 holds, its latch is set all the same.
  EXPECT_EQ(trace.callsDuring(kGlobalTick, 6),
            withHead({reachedTest(h1, 4000.0, "Drovanth", 1), reachedTest(h3, 4000.0, "Drovanth", 0),
                      leftTest(h1, 4000.0, "Drovanth", 0), leftTest(h2, 4000.0, "Drovanth", 0),
                      leftTest(h4, 4000.0, "Drovanth", 0)}));
  EXPECT_EQ(trace.count(reaction("ReachM29Hidden_11_14")), 1u);
}

TEST(Vantor02EventsInHost, TheHitEventReactsOnceToWhicheverConditionComesFirst) {
  struct Case {
    const char* label;
    double hit;
    double reached;
    double reaction;
  };
  // A hit is handled when it is delivered, so a hit at 2.5 reacts at 2.5, while a pair within from
  // 2.5 is first seen at the tick at 3 s. Either way, the later condition at 4.5 finds the limit
  // reached.
  const Case cases[] = {{"hit first", 2.5, 4.5, 2.5}, {"reached first", 4.5, 2.5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().hit(c.hit, "Drovanth").near("Mig29_First2", 0.0, "Drovanth", c.reached);
    const Trace trace = run(scenario, 8);
    EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{at(c.reaction, sound("Tavik_10")),
                                                                 at(c.reaction, reaction("Tavik1_Hit"))}));
  }
}

TEST(Vantor02EventsInHost, TheDestroyedMarkerIsMadeInvisibleAgainAndTheAircraftsLossIsReported) {
  Scenario scenario;
  // The marker's own program is added so that its visibility calls show in the trace.
  scenario.addGlobal().add("Sensor Begining").destroy(3.5, "Sensor Begining").destroy(5.5, "Drovanth");
  const Trace trace = run(scenario, 7);
  // The marker's destruction at 3.5 reacts and sends it state 1; Drovanth's destruction at 5.5
  // submits the debrief before setting its reaction.
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{at(3.5, reaction("Begin - Sensor Explode")),
                                                               at(3.5, trigger("Sensor Begining", 1)),
                                                               at(5.5, debrief("Tavik1ShutDown")),
                                                               at(5.5, reaction("Tavik1_ShutDown"))}));
  // The marker turns invisible on its first tick at 1 s and again when state 1 arrives at 3.5.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TvisibleOff", {arg(idOf("Sensor Begining"))})),
            (std::vector<double>{1, 3.5}));
}

TEST(Vantor02EventsInHost, FireRecordsOutsideTheEventsAndRepeatedOnesOfLimitOneEventsDoNothing) {
  Scenario scenario;
  // Event numbers 0, -1 and 22 fall outside the events. Event 4 is fired at 2.5 and again at 3.5,
  // and event 11 at 3.5.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, -1).fire(1.5, 22).fire(2.5, 4).fire(3.5, 4).fire(3.5, 11);
  const Trace trace = run(scenario, 4);
  // Each out-of-range record is delivered but yields no call.
  for (const char* record : {"{-2,-2,0,0,4}", "{-2,-2,0,-1,4}", "{-2,-2,0,22,4}"}) {
    EXPECT_TRUE(trace.callsDuring(std::string("handleEvent 0 ") + record).empty()) << record;
  }
  // Events 4 and 11 react to records from outside the module: 4 only once.
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(2.5, sound("General_38")), at(2.5, debrief("Mig_dwn")),
                                      at(2.5, reaction("All the migs shut down")), at(3.5, sound("Tavik_4")),
                                      at(3.5, reaction("ReachM29Third_9"))}));
}

}  // namespace
}  // namespace vantor02_test
