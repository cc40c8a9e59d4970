// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched poll, the counters and the events
// they close, the observed losses, the fire indexes and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor13_test {
namespace {

// Each helper builds the text of one expected host call with callText, so that whole traces can be
// compared as strings.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// The sound argument is the id that soundIdOf gives for the name, between fixed arguments.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// One event fires another by scheduling a record on entity 0 whose fourth field is the index of
// the target event; the counter test expects fired(14) and similar calls.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// A record to a listed entity carries the trigger state in its first field and -1 where a fire
// record carries an event index.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
std::string launch(std::string_view entity, std::string_view target, int mode) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(entity)), arg(idOf(target)), arg(mode)});
}
// This is the trace label under which the record built by fired(event) is handled, so callsDuring
// can select one event's handling.
std::string fireOp(int event) { return "handleEvent 0 {-2,-2,0," + std::to_string(event) + ",4}"; }

// The calls of event k's reaction in their fixed order (a counter's step
// sequence makes none while its tally is below its target).
std::vector<std::string> reactionCalls(std::size_t k) {
  // kTextEvents is indexed from 0 while events are numbered from 1.
  const TextEvent& event = kTextEvents[k - 1];
  std::vector<std::string> calls;
  // The order is the sound, then the debrief, then the reaction name, then one Schedule per listed
  // record; a null sound or debrief adds no call.
  if (event.sound != nullptr) calls.push_back(sound(event.sound));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord& r : event.records) calls.push_back(record(r.entity, r.triggerState));
  return calls;
}

// Every call gets the same time, for reactions whose calls all happen during one record or tick.
std::vector<std::string> atAll(double time, const std::vector<std::string>& calls) {
  std::vector<std::string> timed;
  for (const std::string& call : calls) timed.push_back(at(time, call));
  return timed;
}

// During the GlobalCharacter's attach, the host must see the call-interval query answered 1, then,
// event by event in index order, the sound id lookup, the entity id lookups, an id lookup and a
// destruction observation for each observed target, and an IsEntityReached test for each polled
// pair.
TEST(Vantor13EventsInHost, ResetKeepsTheListedIdsThenObservesThenArmsTheLatchesEventByEvent) {
  Scenario scenario;
  scenario.addGlobal();
  // With an interval of 1 s, a run to 0.5 s ends before the first tick, so only the attach is
  // traced.
  const Trace trace = run(scenario, 0.5);
  const auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    for (const std::string& name : event.lookups) expected.push_back(entityId(name));
    // Each observed entity is looked up for its observation, not kept; one record serves them all.
    for (const std::string& target : event.destroyed) {
      // The observation's record is the event's own fire record with index i + 1, so a destruction
      // reaches the event the same way a fire() record does.
      expected.push_back(entityId(target));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(target)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    // The attach asks every reached pair once; with no entity near any other, every answer is 0
    // and no latch is set.
    for (const TextPair& p : event.reached) {
      expected.push_back(
          callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
          " = 0");
    }
  }
  // The vectors are compared whole, so an extra, missing or reordered call during attach fails.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired twice, at 1.5 s and 2.5 s, in a run to 3 s.
TEST(Vantor13EventsInHost, EachFiredEventRunsItsActionsInTheFixedOrder) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, static_cast<int>(k)).fire(2.5, static_cast<int>(k));
    const Trace trace = run(scenario, 3);
    // The first fire record must give exactly the reaction's calls, in the order that
    // reactionCalls builds.
    EXPECT_EQ(trace.callsDuring(fireOp(static_cast<int>(k))), reactionCalls(k));
    // A second record reacts only under a counter's limit.
    const std::vector<std::string> again = trace.callsDuring(fireOp(static_cast<int>(k)), 2.0);
    // An event with a limit above 1 repeats all its calls; a limit of 1 leaves the second record
    // with no host calls at all.
    EXPECT_EQ(again, kTextEvents[k - 1].limit > 1 ? reactionCalls(k) : std::vector<std::string>{});
  }
}

// Each polled pair is tried alone: the subject comes within reach at 2.5 s, and the event reacts
// at the next tick, 3 s.
TEST(Vantor13EventsInHost, EveryReachedConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair& p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject + " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(3, reactionCalls(k)));
    }
  }
}

// Buick_1 is within 4000 of Tank1 from 2.5 s to 4.2 s and again from 6.5 s, which gives the latch
// one full set-and-clear cycle and then a second arrival.
TEST(Vantor13EventsInHost, PollAsksTheReachedTestWhileTheLatchIsClearAndTheLeftTestWhileItIsSet) {
  Scenario scenario;
  scenario.addGlobal().near("Buick_1", 4000, "Tank1", 2.5, 4.2).near("Buick_1", 4000, "Tank1", 6.5);
  const Trace trace = run(scenario, 7);
  const std::vector<std::string> pair = {arg(idOf("Buick_1")), "4000", arg(idOf("Tank1"))};
  const auto test = [&](const char* function, int answer) { return callText(function, pair) + " = " + arg(answer); };
  std::vector<std::string> asked;
  // Only tests whose arguments begin with Buick_1's id and 4000 are kept, so the other events'
  // polled pairs do not enter the list.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    if (line.text.find("(" + pair[0] + ", 4000, ") != std::string::npos) asked.push_back(at(line.time, line.text));
  }
  const char* reached = "Sim_Behavior_IsEntityReached";
  const char* left = "Sim_Behavior_IsEntityLeft";
  // Trace: at 3 s the reached test answers 1; at 4 s Buick_1 is still near (it leaves at 4.2 s);
  // at 5 s the left test answers 1 and the latch clears; at 7 s the second arrival answers 1
  // again.
  EXPECT_EQ(asked, (std::vector<std::string>{
                       at(0, test(reached, 0)),  // armed at attach
                       at(1, test(reached, 0)),
                       at(2, test(reached, 0)),
                       at(3, test(reached, 1)),
                       at(3, test(left, 0)),  // reacts, latches, asks left at once
                       at(4, test(left, 0)),
                       at(5, test(left, 1)),  // gone: latch clear
                       at(6, test(reached, 0)),
                       at(7, test(reached, 1)),
                       at(7, test(left, 0)),
                   }));
  // The return at 7 s finds the limit of 1 reached.
  EXPECT_EQ(trace.timesOf(reaction("Buick_tanks")), std::vector<double>{3});
}

// A tick asks each polled condition one test in event and condition order:
// the reached test while its latch is clear, the left test while it is set.
TEST(Vantor13EventsInHost, EachTickAsksEveryConditionTheOneTestItsLatchWaitsFor) {
  // In the first pass no pair is within reach, so every tick asks IsEntityReached; in the second
  // every pair is within reach from 0 s, so the attach test answers 1 and arms each latch without
  // a reaction, and every tick asks IsEntityLeft.
  for (const bool allWithin : {false, true}) {
    SCOPED_TRACE(allWithin ? "every subject within reach at attach" : "no subject within reach");
    Scenario scenario;
    scenario.addGlobal();
    std::vector<std::string> expected;
    for (const TextEvent& event : kTextEvents) {
      for (const TextPair& p : event.reached) {
        const std::vector<std::string> args = {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))};
        // Time 0 puts each pair within reach before the attach asks its reached test.
        if (allWithin) scenario.reached(p.subject, p.distance, p.object, 0);
        expected.push_back(callText(allWithin ? "Sim_Behavior_IsEntityLeft" : "Sim_Behavior_IsEntityReached", args) +
                           " = 0");
      }
    }
    // The tick ends by scheduling the next tick record, the same record text that labels the
    // tick's span below.
    expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
    const Trace trace = run(scenario, 2);
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}"), expected);
    // The tick at 2 s asks exactly the same tests, since no pair changes state.
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 1.5), expected);
  }
}

// Tank1 starts within 1000 of Sensor2, leaves at 3.2 s and returns at 300.5 s; Tank5 and Tank3
// reach their sensors at 250.5 s, so event 2 reacts at the 251 s tick.
TEST(Vantor13EventsInHost, TanksReachingTheirPointsFireOnceAtTheWatchtowerAndStopTheirPeriodicFire) {
  Scenario scenario;
  scenario.addGlobal().addAll(range("Tank", 1, 5));
  // "Tank1" is within reach at attach: its latch is armed, and it only counts
  // once it has left and come back, after "Tank5" has run the event.
  scenario.near("Tank1", 1000, "Sensor2", 0, 3.2).near("Tank1", 1000, "Sensor2", 300.5);
  scenario.near("Tank5", 1000, "Sensor5", 250.5).near("Tank3", 1000, "Sensor4", 250.5);
  // Tank2's next periodic shot would fall at 241 + 30 = 271 s; the expected list has none up to
  // 400 s, so the event's records stop the periodic fire, and Tank1's return at 300.5 s runs
  // nothing more.
  const Trace trace = run(scenario, 400);
  // Tanks 2 to 5 fire at their defence positions at 241 s, before the event.
  std::vector<std::string> expected = {at(241, launch("Tank2", "Def4", 0)), at(241, launch("Tank3", "Def5", 0)),
                                       at(241, launch("Tank4", "Def1", 0)), at(241, launch("Tank5", "Def2", 0))};
  // The event's own calls come first, then each of Tank1 to Tank5 launches at Bwatch1 in mode 1 at
  // the same tick.
  for (const std::string& call : reactionCalls(2)) expected.push_back(at(251, call));
  for (const std::string& tank : range("Tank", 1, 5)) expected.push_back(at(251, launch(tank, "Bwatch1", 1)));
  // The function prefix adds launch calls to the reaction timeline, so stray shots would fail the
  // comparison.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TlaunchAtTarget("}), expected);
}

// One way of running the artillery event: the records it adds and the time at which the event
// should react.
struct ArtilleryCase {
  const char* label;
  std::function<void(Scenario&)> events;
  double reactsAt;
};

// Event 3 reacts on whichever comes first, Artillery3 or Artillery5 within reach of its sensor or
// Blu2 destroyed; the later one runs nothing, and the reaction makes Artillery2 and Artillery3
// launch at Blu2 in mode 1.
TEST(Vantor13EventsInHost, ArtilleryEventReactsOnceByItsConditionsOrByBlu2sDestruction) {
  const ArtilleryCase cases[] = {
      {"reached first", [](Scenario& s) { s.near("Artillery3", 1000, "Sensor6", 5.5).destroy(8.5, "Blu2"); }, 6},
      {"Blu2 destroyed first", [](Scenario& s) { s.destroy(2.5, "Blu2").near("Artillery5", 2000, "Sensor3", 5.5); },
       2.5},
  };
  for (const ArtilleryCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().addAll({"Artillery2", "Artillery3"});
    c.events(scenario);
    const Trace trace = run(scenario, 12);
    // In the second case the destruction reacts at its own time, 2.5 s, not at the next tick,
    // while the reached condition of the first case waits for the 6 s tick.
    std::vector<std::string> expected = atAll(c.reactsAt, reactionCalls(3));
    expected.push_back(at(c.reactsAt, launch("Artillery2", "Blu2", 1)));
    expected.push_back(at(c.reactsAt, launch("Artillery3", "Blu2", 1)));
    EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TlaunchAtTarget("}), expected);
  }
}

// One counter event, the units destroyed one per second, the units that count and the event that
// closes it.
struct CounterCase {
  const char* counter;
  int event;
  std::vector<std::string> destroyed;  // one a second from 1.5 s on
  std::vector<std::string> counted;    // those that count, in order
  int closing;                         // the event it fires at its target
};

// Counter counts 7 of the 11 tanks destroyed: 2.5, 3.5, 5.5, 6.5, 8.5, 9.5 and 10.5 s, so it
// closes event 14 at 10.5 s, while Tank7, Tank8 and Tank10 never count and Tank1's second loss at
// 11.5 s comes after the target.
TEST(Vantor13EventsInHost, CountersCountTheirUnitsOnceEachAndCloseAtTheirTarget) {
  const CounterCase cases[] = {
      {"Counter",
       18,
       {"Tank7", "Tank1", "Tank2", "Tank8", "Tank3", "Tank4", "Tank10", "Tank5", "Tank6", "Tank9", "Tank1"},
       {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5", "Tank6", "Tank9"},
       14},
      {"ArtCount",
       19,
       {"Artillery1", "Artillery2", "Artillery3", "Artillery4", "Artillery5", "Artillery2"},
       range("Artillery", 2, 5),
       20},
      {"CountH", 21, join({range("MI24_", 1, 5), range("MI8_", 1, 4), {"MI8_4"}}),
       join({range("MI24_", 1, 5), range("MI8_", 1, 4)}), 13},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.counter);
    Scenario scenario;
    scenario.addGlobal();
    std::vector<double> countedAt;
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) {
      const double time = 1.5 + static_cast<double>(i);
      scenario.destroy(time, c.destroyed[i]);
      const bool counts = std::find(c.counted.begin(), c.counted.end(), c.destroyed[i]) != c.counted.end();
      // The cap stops timing once all counted units are in, so a repeat such as Artillery2 at 6.5
      // s or MI8_4 at 10.5 s adds no time.
      if (counts && countedAt.size() < c.counted.size()) countedAt.push_back(time);
    }
    const Trace trace = run(scenario, 20);
    // The counter names its reaction once for each unit counted, at the time of that unit's loss.
    EXPECT_EQ(trace.timesOf(reaction(c.counter)), countedAt);
    // The last count fires the closing event before it names its own reaction;
    // the closing event reacts when its record is delivered, at the same time.
    const double last = countedAt.back();
    // During the last count, the counter fires the closing event and then names its own reaction,
    // with no other call in between.
    EXPECT_EQ(trace.callsDuring(fireOp(c.event), last),
              (std::vector<std::string>{fired(c.closing), reaction(c.counter)}));
    // The closing event's record then runs that event's full reaction.
    EXPECT_EQ(trace.callsDuring(fireOp(c.closing)), reactionCalls(static_cast<std::size_t>(c.closing)));
    // The closing reaction happens at the last count's time, for example 10.5 s for Counter and
    // event 14.
    EXPECT_EQ(trace.timesOf(reaction(kTextEvents[c.closing - 1].reaction)), std::vector<double>{last});
  }
}

// The seven counted tanks are destroyed at 20.5 s to 26.5 s, so the seventh, Tank9, makes Counter
// fire event 14 at 26.5 s.
TEST(Vantor13EventsInHost, SevenDestroyedTanksStopTheWholeColumn) {
  Scenario scenario;
  scenario.addGlobal().addAll(range("Tank", 1, 10));
  const std::vector<std::string> counted = {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5", "Tank6", "Tank9"};
  for (std::size_t i = 0; i < counted.size(); ++i) scenario.destroy(20.5 + static_cast<double>(i), counted[i]);
  const Trace trace = run(scenario, 30);
  // Fired(14) and the Counter reaction come first, as the counter test requires.
  std::vector<std::string> expected = {at(26.5, fired(14)), at(26.5, reaction("Counter"))};
  for (const std::string& call : reactionCalls(14)) expected.push_back(at(26.5, call));
  // Stop states: combat off for Tank1 to Tank5 and Tank10, nothing for Tank6 to Tank9.
  for (const char* tank : {"Tank1", "Tank10", "Tank2", "Tank3", "Tank4", "Tank5"})
    expected.push_back(at(26.5, script("TdisableCombat", tank)));
  // The timeline starts at 26.5 s and keeps every Sim_Script_ call, so any call for Tank6 to Tank9
  // would fail.
  EXPECT_EQ(reactionTimeline(trace, 26.5, {"Sim_Script_"}), expected);
}

// Only five losses run events: Mig23_1 runs event 8, Mig29_3 runs event 12, Bwatch1's destruction
// runs event 4, and SA6_1 and SA6_2 run events 15 and 16; the expected list holds nothing at 3.5,
// 5.5 or 6.5 s.
TEST(Vantor13EventsInHost, LossesOfFightersWatchtowerAndSitesReactOnceAndSwitchTheLaunchersOff) {
  Scenario scenario;
  scenario.addGlobal().addAll({"SA6_2L1", "SA6_L1"});
  scenario.destroy(2.5, "Mig23_1").destroy(3.5, "Mig29_4").destroy(4.5, "Mig29_3").destroy(5.5, "Mig29_1");
  // A hit on the watchtower is no destruction.
  scenario.hit(6.5, "Bwatch1").destroy(7.5, "Bwatch1").destroy(8.5, "SA6_1").destroy(9.5, "SA6_2");
  const Trace trace = run(scenario, 12);
  std::vector<std::string> expected;
  const std::pair<double, std::size_t> reactions[] = {{2.5, 8}, {4.5, 12}, {7.5, 4}, {8.5, 15}, {9.5, 16}};
  for (const auto& [time, event] : reactions) {
    for (const std::string& call : reactionCalls(event)) expected.push_back(at(time, call));
    // Event 15 switches combat off for SA6_L1 and event 16 for SA6_2L1, right after their reaction
    // calls.
    if (event == 15) expected.push_back(at(time, script("TdisableCombat", "SA6_L1")));
    if (event == 16) expected.push_back(at(time, script("TdisableCombat", "SA6_2L1")));
  }
  EXPECT_EQ(reactionTimeline(trace, 2, {"Sim_Script_"}), expected);
}

// Index 0, 22 (past the last event, 21) and -1 run nothing, nor do the state records and the other
// record at 1.5 s; events 5 and 11 react at 2.5 s, and their second records at 3.5 s add no calls.
TEST(Vantor13EventsInHost, OnlyFireRecordsWithAnIndexOfTheModuleRunAnEvent) {
  Scenario scenario;
  scenario.addGlobal();
  for (int index : {0, 22, -1}) scenario.fire(1.5, index);
  scenario.setStates(1.5, "GlobalCharacter", 2, 2).deliver(1.5, "GlobalCharacter", {{"type", 3}, {"command", 11}});
  scenario.fire(2.5, 5).fire(2.5, 11).fire(3.5, 5).fire(3.5, 11);
  const Trace trace = run(scenario, 4);
  std::vector<std::string> expected = atAll(2.5, reactionCalls(5));
  for (const std::string& call : reactionCalls(11)) expected.push_back(at(2.5, call));
  EXPECT_EQ(reactionTimeline(trace), expected);
  for (const Line& line : trace.lines) {
    // Every line at 1.5 s must begin with "> ", so none of those records makes a host call.
    if (line.time == 1.5 && !line.text.starts_with("> ")) ADD_FAILURE() << line.text;
  }
}

// The GlobalCharacter is suspended from 1.5 s to 5.5 s; the arrival, the two losses and the fire
// record in that span are all dropped.
TEST(Vantor13EventsInHost, SuspendedGlobalCharacterPollsNothingAndDropsItsRecords) {
  Scenario scenario;
  scenario.addGlobal().add("SA6_L1");
  scenario.suspend(1.5, "GlobalCharacter");
  scenario.near("Buick_1", 4000, "Tank1", 2.5).destroy(3.5, "SA6_1").destroy(3.5, "Tank1").fire(4.5, 5);
  scenario.resume(5.5, "GlobalCharacter");
  scenario.destroy(7.7, "SA6_1").fire(8.5, 5);
  const Trace trace = run(scenario, 9);

  // The resume's immediate tick restarts the chain and polls nothing.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    // Conditions are tested only at the ticks up to 1 s and from 6.5 s on.
    EXPECT_TRUE(line.time <= 1 || line.time >= 6.5) << line.time << " " << line.text;
  }
  // Tick records are scheduled at 0 and 1 s, then not again until the resume at 5.5 s, from which
  // they run every second.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})),
            (std::vector<double>{0, 1, 5.5, 6.5, 7.5, 8.5}));
  // Buick_1 is still within reach when polling resumes, so event 9 reacts at 6.5 s; SA6_1's second
  // loss at 7.7 s runs event 15, and the fire record at 8.5 s runs event 5.
  std::vector<std::string> expected = atAll(6.5, reactionCalls(9));
  for (const std::string& call : reactionCalls(15)) expected.push_back(at(7.7, call));
  expected.push_back(at(7.7, script("TdisableCombat", "SA6_L1")));
  for (const std::string& call : reactionCalls(5)) expected.push_back(at(8.5, call));
  // The tank destroyed meanwhile was never counted.
  EXPECT_EQ(reactionTimeline(trace, 1.5, {"Sim_Script_TdisableCombat("}), expected);
}

// The example scenario must end with status 0 and name the reactions in this order, including
// seven Counter reactions, one for each counted tank, before Tanks_des.
TEST(Vantor13EventsInHost, ExampleScenarioRunsTheAdvanceTheDefenceAndTheLosses) {
  const Trace trace = runFile(vantor13(), VANTOR13_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> reactions;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) reactions.push_back(line.text);
  const std::vector<std::string> expected = {
      reaction("Heli_near"),
      reaction("Helicopters landed."),
      reaction("Tanks reached firing positions."),
      reaction("Counter"),
      reaction("Counter"),
      reaction("Counter"),
      reaction("Counter"),
      reaction("Counter"),
      reaction("Counter"),
      reaction("Counter"),
      reaction("Tanks_des"),
      reaction("SA61_des"),
  };
  EXPECT_EQ(reactions, expected);
  // Five shots at the watchtower, then no more periodic fire from Tank2 to Tank5.
  EXPECT_EQ(trace.count("Sim_Script_TlaunchAtTarget(" + arg(idOf("Tank1")) + ", " + arg(idOf("Bwatch1")) + ", 1)"), 1u);
  const double tanksReached = trace.timesOf(reaction("Tanks reached firing positions.")).at(0);
  for (const char* tank : {"Tank2", "Tank3", "Tank4", "Tank5"}) {
    const std::vector<double> shots = trace.timesOf("Sim_Script_TlaunchAtTarget(" + arg(idOf(tank)) + ", ");
    ASSERT_FALSE(shots.empty()) << tank;
    // Each tank's last launch falls at the tick of the tanks-reached reaction, so no periodic shot
    // follows it.
    EXPECT_EQ(shots.back(), tanksReached) << tank;
  }
  // Def1 keeps its periodic fire.
  EXPECT_FALSE(trace.timesOf("Sim_Script_TlaunchAtTarget(" + arg(idOf("Def1")) + ", ").empty());
  // SA6_L1 loses combat at the exact times of the SA61_des reaction.
  EXPECT_EQ(trace.timesOf(script("TdisableCombat", "SA6_L1")), trace.timesOf(reaction("SA61_des")));
}

}  // namespace
}  // namespace vantor13_test
