// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's actions, the latched polls, the observations,
// limits and suspension, and the zone mode that event 1 shares with the
// DMZBehavior fighters.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor64_test {
namespace {

// Prefixes a call with its time, giving the "<time> <call>" shape that reactions() and
// reactionTimeline lines are compared in.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// The expected PlaySound call is "0", the id soundIdOf gives the named sound, the delay in
// seconds, then "1". For example, sound("Kelvra1", 10) is what event 5 plays.
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// The Schedule call that hands an entity a record whose first field is the trigger state.
// Reactions send state 2 to their receiver this way.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
// A name look-up together with the id that is answered, since the trace records both.
std::string entityId(const std::string& name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
// An observation request for a destroyed entity. It carries the event number in the record's
// fourth field, the same field the fire records use in handleEvent.
std::string observe(const std::string& target, int event) {
  return callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), "{-2,-2,0," + arg(event) + ",4}"});
}
// A reached or left query with its answer. The default 0 is the unmet answer expected at attach.
std::string test(const char* query, const std::string& subject, double distance, const std::string& object,
                 int answer = 0) {
  return callText(query, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
// Keeps only the reaction calls, each with its time, so sounds and records don't affect the
// comparison.
std::vector<std::string> reactions(const Trace& trace) {
  std::vector<std::string> found;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("}))
    found.push_back(at(line.time, line.text));
  return found;
}

// Rebuilds the whole attach sequence from kTextEvents in table order. For each event it expects
// the sound look-up, then the look-ups of the receiver and of every subject and object of the
// non-'D' conditions, then one reached or left test per such condition.
TEST(Vantor64EventsInHost, ResetLooksUpSoundReceiverAndEntitiesOnceObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The call interval is asked first, before any event's look-ups.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // Each 'D' condition contributes a look-up and an observation of its subject. These are held
    // back until their place among the other look-ups is known.
    std::vector<std::string> observations;
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'D') continue;
      observations.push_back(entityId(c.subject));
      observations.push_back(observe(c.subject, number));
    }
    // The receiver comes first, then names in order of first appearance. Duplicates are dropped
    // only within one event, so a later event looks the same entity up again.
    std::vector<std::string> kept;
    if (event.receiver != nullptr) kept.push_back(event.receiver);
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'D') continue;
      for (const std::string& name : {c.subject, c.object}) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
      }
    }
    bool observed = false;
    for (const std::string& name : kept) {
      expected.push_back(entityId(name));
      // Where the text names an entity to observe after, the observations follow that entity's
      // look-up. Event 9 puts them after "Red_3", as checked below.
      if (event.observesAfter != nullptr && name == event.observesAfter) {
        expected.insert(expected.end(), observations.begin(), observations.end());
        observed = true;
      }
    }
    // Otherwise the observations follow all of the event's look-ups.
    if (!observed) expected.insert(expected.end(), observations.begin(), observations.end());
    // Tests are asked in condition order and expected to answer 0, since this scenario places no
    // entity near another.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') expected.push_back(test("Sim_Behavior_IsEntityReached", c.subject, c.distance, c.object));
      if (c.kind == 'L') expected.push_back(test("Sim_Behavior_IsEntityLeft", c.subject, c.distance, c.object));
    }
  }
  // The attach calls must equal this list exactly, not merely contain it.
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);

  // Event 9 spelt out: "Red_1_4" is observed between the look-ups of "Red_3" and "Red_2_3".
  const std::vector<std::string> event9 = {
      callText("Sim_Behavior_GetSoundId", {str("Kelvra2")}) + " = " + arg(soundIdOf("Kelvra2")),
      entityId("Corvette_4"),
      entityId("Red_3"),
      entityId("Red_1_4"),
      observe("Red_1_4", 9),
      entityId("Red_2_3"),
      entityId("Austin_1"),
  };
  // std::search requires the calls to be consecutive, which pins the observation between two
  // look-ups.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event9.begin(), event9.end()), calls.end());
  // Events 14 and 15: sound, receiver, then the watched site right before its observation.
  const std::vector<std::string> event14 = {
      callText("Sim_Behavior_GetSoundId", {str("General_63")}) + " = " + arg(soundIdOf("General_63")),
      entityId("SAM_1_2"), entityId("SAM_1"), observe("SAM_1", 14)};
  EXPECT_NE(std::search(calls.begin(), calls.end(), event14.begin(), event14.end()), calls.end());
}

// Each event is fired alone, in its own scenario, by a record at 1.5 carrying its number. Its
// calls must come in the order sound, debrief, reaction, then the record to the receiver, with any
// absent part skipped.
TEST(Vantor64EventsInHost, EachReactionRunsItsActionsInTheTextsOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    std::vector<std::string> expected;
    if (event.sound != nullptr) expected.push_back(sound(event.sound, event.delay));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    if (event.receiver != nullptr) expected.push_back(record(event.receiver, 2));
    // The fire record arrives with the event number in its fourth field and type 4, the shape
    // observe() asks for.
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}"), expected);
  }
}

// The four DMZBehavior fighters, in the order the scenarios add them.
std::vector<double> span(double first, double last) {
  std::vector<double> times;
  for (double t = first; t <= last; t += 1.0) times.push_back(t);
  return times;
}

// Red_1 reaching Sensor2 at 2.5 triggers event 1 on the GlobalCharacter's tick at 3, and zone
// fighters go home until the mode switch at 6. After the switch they fly waypoints, navigate and
// drop flares instead.
TEST(Vantor64EventsInHost, SwichBrainSendsEveryZoneFighterHomeUntilAThreatenedOneSwitchesTheModeForGood) {
  Scenario scenario;
  scenario.addGlobal().addAll(kDMZ);
  scenario.near("Red_1", 3000, "Sensor2", 2.5);
  // Red_2_4 is threatened at its tick 6 and warned: the mode becomes 2.0 for every fighter.
  scenario.answer("Sim_Conditions_GetDistanceToClosestAirThreat", "Red_2_4", 8000, 5.5, 6.5)
      .answer("Sim_BConditions_RwrWarning", "Red_2_4", 1, 5.5, 6.5);
  // A second enemy at the sensor finds event 1 at its limit: the mode stays 2.0.
  scenario.near("Red_2", 3000, "Sensor2", 7.5);
  const Trace trace = run(scenario, 10);

  // There is exactly one Swich_Brain: Red_2's approach at 7.5 adds no second reaction.
  EXPECT_EQ(reactions(trace), std::vector<std::string>{at(3, reaction("Swich_Brain"))});
  // The tick at 3 begins with the reached test of event 1, now answering 1.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 3).front(),
            test("Sim_Behavior_IsEntityReached", "Red_1", 3000, "Sensor2", 1));
  // Event 1 plays no sound.
  EXPECT_EQ(trace.count("Sim_Actions_PlaySound("), 0u);
  // The GlobalCharacter ticks first at each time: its reaction reaches the fighters' ticks at 3.
  for (const std::string& fighter : kDMZ) {
    SCOPED_TRACE(fighter);
    // Red_3_2 is the one fighter whose tick at 6 already finds the new mode. Its GoHome calls stop
    // at 5 and its orders start at 6. The other three, Red_2_4 included, still go home at 6 and
    // start their orders at 7.
    const bool before = fighter != "Red_3_2";  // ticks at 6 before Red_2_4 switches the mode
    EXPECT_EQ(trace.timesOf(own("Sim_BActions_GoHome", fighter)), span(3, before ? 6 : 5));
    for (const char* order : {"Sim_BActions_Waypoint", "Sim_BActions_Navigate", "Sim_BActions_DropFlares"}) {
      EXPECT_EQ(trace.timesOf(own(order, fighter)), span(before ? 7 : 6, 10)) << order;
    }
  }
  // The switching cycle ends at the threat step: home, then the end of cycle.
  const std::vector<std::string> switching =
      trace.callsDuring("handleEvent " + arg(idOf("Red_2_4")) + " {-2,-2,0,-1,1}", 6);
  EXPECT_EQ(switching, (std::vector<std::string>{
                           own("Sim_BActions_GoHome", "Red_2_4"),
                           callText("Sim_Conditions_GetDistanceToClosestAirThreat", {arg(idOf("Red_2_4"))}) + " = 8000",
                           "Sim_Conditions_GetLastBehaviorApiError() = 0",
                           callText("Sim_BConditions_RwrWarning", {arg(idOf("Red_2_4"))}) + " = 1",
                           own("Sim_Behavior_SetEndCycle", "Red_2_4"),
                           callText("Sim_Behavior_Schedule", {arg(idOf("Red_2_4")), "1", "{-2,-2,0,-1,1}"}),
                       }));
}

// Each span keeps a subject within the distance of Sensor3 from one time until another; an until
// of 1e9 lasts past the 10 s run. reactsAt lists the expected times of Closing_DMZ.
struct ClosingCase {
  const char* label;
  std::vector<std::tuple<const char*, double, double, double>> spans;  // subject, distance, from, until
  std::vector<double> reactsAt;
};

TEST(Vantor64EventsInHost, ClosingTheZoneReactsTwiceAtMostAlsoTwiceOnOneTick) {
  const ClosingCase cases[] = {
      {"two on one tick, a third later",
       {{"AAA_1", 12000, 2.5, 1e9}, {"Buick_4", 25000, 2.5, 1e9}, {"Corvette_3", 25000, 5.5, 1e9}},
       {3, 3}},
      // A condition counts again once its subject has left.
      {"one aircraft twice",
       {{"Austin_3", 26000, 2.5, 3.2}, {"Austin_3", 26000, 5.5, 1e9}, {"Austin_4", 20000, 7.5, 1e9}},
       {3, 6}},
  };
  for (const ClosingCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    for (const auto& [subject, distance, from, until] : c.spans)
      scenario.near(subject, distance, "Sensor3", from, until);
    const Trace trace = run(scenario, 10);
    std::vector<std::string> expected;
    for (double t : c.reactsAt) {
      expected.push_back(at(t, sound("Kelvra3", 0)));
      expected.push_back(at(t, reaction("Closing_DMZ")));
    }
    EXPECT_EQ(reactionTimeline(trace), expected);
  }
}

struct EitherCase {
  const char* label;
  // Chooses which of Disco2's two conditions holds first.
  bool reachedFirst;  // AAA_6 comes within 9000.0 of Buick_1 at 2.5, and TargetSensor8 leaves at 4.5; or the reverse
};

// Whichever condition holds at 2.5 reacts on the tick at 3. The other one, holding from 4.5, adds
// no second Disco2 before 8.
TEST(Vantor64EventsInHost, Disco2ReactsToWhicheverOfItsTwoConditionsComesFirst) {
  for (const EitherCase& c : {EitherCase{"reached first", true}, EitherCase{"left first", false}}) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    scenario.near("AAA_6", 9000, "Buick_1", c.reachedFirst ? 2.5 : 4.5);
    scenario.left("TargetSensor8", 25000, "Buick_1", c.reachedFirst ? 4.5 : 2.5);
    const Trace trace = run(scenario, 8);
    EXPECT_EQ(reactionTimeline(trace),
              (std::vector<std::string>{at(3, sound("General75", 0)), at(3, reaction("Disco2"))}));
  }
}

// A condition already true at attach is not counted and must first turn false. So event 12 reacts
// only at 6, after TargetSensor11 has come in and gone out again, and event 5 reacts only at 5,
// after its marker has been away.
TEST(Vantor64EventsInHost, ConditionsThatHoldAtAttachWaitForTheirOppositeFirst) {
  Scenario scenario;
  scenario.addGlobal();
  // Event 12's left condition holds from the start; the subject comes within reach at 4 and leaves again at 6.
  scenario.near("TargetSensor11", 15000, "Buick_1", 3.5, 5.2);
  // Event 5's reached condition holds at attach; the marker is out of reach at 3 and back at 5.
  scenario.near("TargetSensor", 20000, "Austin_1", 0, 2.2).near("TargetSensor", 20000, "Austin_1", 4.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(5, sound("Kelvra1", 10)),
                                         at(5, reaction("TargetInSighet")),
                                         at(6, sound("General76", 0)),
                                         at(6, reaction("Disco3")),
                                     }));
}

TEST(Vantor64EventsInHost, ATickAsksOnlyTheTestEachLatchWaitsForEventByEventInTableOrder) {
  Scenario scenario;
  scenario.addGlobal();
  // At attach: event 11's left condition and event 12's hold (latches set); event 13's reached condition too.
  scenario.left("TargetSensor8", 25000, "Buick_1", 0).left("TargetSensor11", 15000, "Buick_1", 0);
  scenario.reached("AAA_4", 25000, "Buick_1", 0);
  const Trace trace = run(scenario, 1);
  // These are the GlobalCharacter's calls on its tick at 1, which end by scheduling its next tick.
  const std::vector<std::string> calls = trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}");
  // From event 10 on. Event 11: the reached test of its clear reached condition, then the reached test
  // that would re-arm its set left condition; its left half asks nothing. Event 12: only the re-arming
  // reached test. Event 13: only the left test that would clear its set latch.
  const std::vector<std::string> from10 = {
      test("Sim_Behavior_IsEntityReached", "AAA_5", 4000, "Austin_1"),
      test("Sim_Behavior_IsEntityReached", "AAA_6", 9000, "Buick_1"),
      test("Sim_Behavior_IsEntityReached", "TargetSensor8", 25000, "Buick_1"),
      test("Sim_Behavior_IsEntityReached", "TargetSensor11", 15000, "Buick_1"),
      test("Sim_Behavior_IsEntityLeft", "AAA_4", 25000, "Buick_1"),
      callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}),
  };
  ASSERT_GE(calls.size(), from10.size());
  // Compares the final calls: events 10 to 13 and the reschedule.
  EXPECT_EQ(std::vector<std::string>(calls.end() - static_cast<std::ptrdiff_t>(from10.size()), calls.end()), from10);
  // The earlier events ask 6 + 12 + 3 + 1 + 7 = 29 tests, plus the 6 listed calls, so the tick at
  // 1 has 35 calls in all. Events 4, 6, 7, 8, 14 and 15 ask no test on this tick.
  EXPECT_EQ(calls.size(), 6u + 12u + 3u + 1u + 7u + from10.size());  // events 1, 2, 3, 5 and 9 ask their reached tests
}

TEST(Vantor64EventsInHost, MigsRunningReactsToItsDestructionReportOnlyIfNoEncounterCameFirst) {
  {
    Scenario scenario;
    scenario.addGlobal().destroy(2.5, "Red_1_4").near("SensorMiGs", 8000, "Red_2", 3.5);
    const Trace trace = run(scenario, 5);
    EXPECT_EQ(reactionTimeline(trace),
              (std::vector<std::string>{at(2.5, sound("Kelvra2", 3)), at(2.5, reaction("MiG'srunning"))}));
  }
  {
    Scenario scenario;
    scenario.addGlobal().near("Red_2_3", 8000, "Austin_1", 1.5).destroy(3.5, "Red_1_4");
    const Trace trace = run(scenario, 5);
    EXPECT_EQ(reactionTimeline(trace),
              (std::vector<std::string>{at(2, sound("Kelvra2", 3)), at(2, reaction("MiG'srunning"))}));
  }
}

// Destruction records react at their own time, not on the next tick. The site reactions send state
// 2 to the long-range launcher, whose program disables combat at that same time. SAM_1's second
// destruction at 5.5 reacts no more.
TEST(Vantor64EventsInHost, DestroyedEnemiesAndSitesPlayTheirCallsAndTheSitesStopTheirLongRangeLauncher) {
  Scenario scenario;
  scenario.addGlobal().addAll(kSam20Miles);
  scenario.destroy(2.5, "Red_2").destroy(3.5, "SAM_1").destroy(4.5, "SAM_2").destroy(5.5, "SAM_1");
  scenario.destroy(6.5, "TargetSensor6");
  const Trace trace = run(scenario, 7);
  // The extra prefix brings the TdisableCombat calls into the timeline.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TdisableCombat("}),
            (std::vector<std::string>{
                at(2.5, sound("General_15", 0)),
                at(2.5, reaction("Yeha2")),
                at(3.5, sound("General_63", 0)),
                at(3.5, reaction("SAM1Distroyed")),
                at(3.5, record("SAM_1_2", 2)),
                at(3.5, own("Sim_Script_TdisableCombat", "SAM_1_2")),
                at(4.5, sound("General_63", 0)),
                at(4.5, reaction("SAM2Destroyed")),
                at(4.5, record("SAM_2_3", 2)),
                at(4.5, own("Sim_Script_TdisableCombat", "SAM_2_3")),
                at(6.5, sound("General_61", 0)),
                at(6.5, reaction("Target_Destroied")),
            }));
}

TEST(Vantor64EventsInHost, FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterLosesItsRecords) {
  Scenario scenario;
  scenario.addGlobal();
  for (int number : {0, 16, -1}) scenario.fire(1.5, number);
  scenario.suspend(2.5, "GlobalCharacter").destroy(3.5, "Red_3").fire(3.5, 4);
  scenario.near("AAA_5", 4000, "Austin_1", 3.2);
  scenario.resume(5.5, "GlobalCharacter").destroy(7.5, "Red_3");
  const Trace trace = run(scenario, 8);
  // The prefix matches both IsEntityReached and IsEntityLeft, so no distance is polled during the
  // suspension.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 2 || line.time >= 5.5) << line.time << " " << line.text;
  }
  // The resume's immediate tick polls events that are still suspended and
  // restarts the chain; its next tick reacts.
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(6.5, sound("General72", 0)),
                                         at(6.5, reaction("Disco1")),
                                         at(7.5, sound("General_13", 0)),
                                         at(7.5, reaction("Yeha3")),
                                     }));
}

// Runs the example file through the module, which must exit with status 0. The test then checks
// its reactions and script calls in time order.
TEST(Vantor64EventsInHost, ExampleScenarioRunsTheZoneModesTheSitesAndTheTargetCall) {
  const Trace trace = runFile(vantor64(), VANTOR64_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_"}), (std::vector<std::string>{
                                                             at(13, reaction("Swich_Brain")),
                                                             at(21, own("Sim_Script_TsensorOff", "Fire1")),
                                                             at(30.5, sound("General_63", 0)),
                                                             at(30.5, reaction("SAM1Distroyed")),
                                                             at(30.5, record("SAM_1_2", 2)),
                                                             at(30.5, own("Sim_Script_TdisableCombat", "SAM_1_2")),
                                                             at(31, own("Sim_Script_TsensorOff", "Fire2")),
                                                             at(35.5, own("Sim_Script_TenableCombat", "AAA_7")),
                                                             at(41, sound("Kelvra1", 10)),
                                                             at(41, reaction("TargetInSighet")),
                                                         }));
  // The zone fighters tick every 5 s; "Red_1_4" switches the mode at 25, after
  // "Red_1_2" and before the other two have ticked.
  for (const std::string& fighter : kDMZ) {
    SCOPED_TRACE(fighter);
    // These two go home at 25 as well and drop flares from 30. The two that tick after the switch
    // drop flares from 25.
    const bool before = fighter == "Red_1_2" || fighter == "Red_1_4";
    EXPECT_EQ(trace.timesOf(own("Sim_BActions_GoHome", fighter)),
              (before ? std::vector<double>{15, 20, 25} : std::vector<double>{15, 20}));
    EXPECT_EQ(trace.timesOf(own("Sim_BActions_DropFlares", fighter)),
              (before ? std::vector<double>{30, 35, 40, 45} : std::vector<double>{25, 30, 35, 40, 45}));
  }
}

}  // namespace
}  // namespace vantor64_test
