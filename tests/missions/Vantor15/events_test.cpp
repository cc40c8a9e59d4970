// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's actions, the counters and the events they fire,
// the observations, the latched reached pairs, limits and suspension. Only
// the GlobalCharacter's calls and the calls of the program characters that
// its records reach are read.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor15_test {
namespace {

// Prefixes a call with its time, giving the "time text" form that the timelines compare; at(2.5,
// x) is arg(2.5), a space, then x.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
// Expected text of the reaction-occurred call, with the name wrapped by str as a string argument.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// PlaySound call for the sound's host id with the given delay; the first and last arguments are
// the same in every expectation here.
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// Schedule call to entity 0 carrying the same record that handleEvent 0 receives for that event
// number, so an event that fires another shows up as this call.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// Schedule call to the entity's id, with the trigger state in the record's first slot and -2 in
// the second, as the TextRecord rows describe.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// Sim_Script_ call with the entity's id as its only argument, for example script("Texplode",
// "Fire01").
std::string script(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function), {arg(idOf(entity))});
}
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
// The look-up call together with its answer, which the host gives as idOf(name).
std::string entityId(const std::string& name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string designation(std::string_view entity) {
  return callText("Sim_Actions_SetDesignation", {arg(idOf(entity)), "1"});
}
// Only the reaction-occurred lines, each stamped with its time, in trace order.
std::vector<std::string> reactions(const Trace& trace) {
  std::vector<std::string> found;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("}))
    found.push_back(at(line.time, line.text));
  return found;
}

TEST(Vantor15EventsInHost, ResetLooksUpSoundReceiversAndPairsOnceThenEachObservedTargetThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // Reset's first call asks for entity 0's call interval; after that, each event adds its calls in
  // table order.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const std::string fireRecord = "{-2,-2,0," + std::to_string(i + 1) + ",4}";
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // Names looked up once: record entities first, then the subject and object of each reached
    // ('R') condition not yet listed, so a name appearing in both is asked for only once.
    std::vector<std::string> kept;
    for (const TextRecord& r : event.records) kept.push_back(r.entity);
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      for (const std::string& name : {c.subject, c.object}) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
      }
    }
    for (const std::string& name : kept) expected.push_back(entityId(name));
    // Observed conditions look up their subject again every time, even if an earlier condition
    // already did. They then observe it with the event's own fire record: 'D' by destruction, any
    // other kind by hit.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') continue;
      expected.push_back(entityId(c.subject));
      const std::string id = arg(idOf(c.subject));
      expected.push_back(c.kind == 'D' ? callText("Sim_Actions_ObserveEventDestroyed", {"0", id, fireRecord})
                                       : callText("Sim_Actions_ObserveEventHit", {"0", id, "1", fireRecord}));
    }
    // Reached conditions are queried last, once each; the answer 0 at attach is what arms their
    // latches.
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      expected.push_back(
          callText("Sim_Behavior_IsEntityReached", {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))}) +
          " = 0");
    }
  }
  // Every call logged while entity 0 attaches, in order; it must equal expected exactly.
  const std::vector<std::string> calls = trace.callsDuring("attach 0");
  EXPECT_EQ(calls, expected);

  // Event 19 spelt out: the receiver, then the sensor looked up anew for each of its two observations.
  const std::vector<std::string> event19 = {
      entityId("Sa_2 launcher_011"),
      entityId("Sa1Sensor"),
      callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf("Sa1Sensor")), "{-2,-2,0,19,4}"}),
      entityId("Sa1Sensor"),
      callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf("Sa1Sensor")), "1", "{-2,-2,0,19,4}"}),
      entityId("Sa_2 radar_01"),
      callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf("Sa_2 radar_01")), "1", "{-2,-2,0,19,4}"}),
  };
  // std::search looks for event 19's calls as one unbroken run inside the reset calls.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event19.begin(), event19.end()), calls.end());
}

TEST(Vantor15EventsInHost, EachReactionRunsItsActionsInTheTextsOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    // Each event runs in its own scenario, so no earlier firing has used up its limit or moved a
    // counter.
    Scenario scenario;
    scenario.addGlobal().fire(1.5, number);
    const Trace trace = run(scenario, 1.5);
    // Order within one reaction: the events it fires, the sound, the debrief, the reaction flag,
    // then the records.
    std::vector<std::string> expected;
    for (int f : event.fires) expected.push_back(fired(f));
    if (event.sound != nullptr) expected.push_back(sound(event.sound, event.delay));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const TextRecord& r : event.records) expected.push_back(record(r.entity, r.triggerState));
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}"), expected);
  }
}

// Seven destructions: each of the six fighters once, then the first one again.
struct FighterOrder {
  std::vector<std::string> destroyed;  // one a second from 1.5 s on, a seventh record after them
};

TEST(Vantor15EventsInHost, EachDestroyedFighterFiresTheAnnouncementOfItsCountWhicheverFighterItIs) {
  // The second order starts and ends with Bravo_2, which shows that the announcements follow the
  // count rather than the fighter.
  const FighterOrder orders[] = {
      {{"Alpha_1", "Alpha_2", "Alpha_3", "Alpha_4", "Bravo_1", "Bravo_2", "Alpha_1"}},
      {{"Bravo_2", "Alpha_3", "Bravo_1", "Alpha_1", "Alpha_4", "Alpha_2", "Bravo_2"}},
  };
  // The reactions the n-th destruction brings, after "MiG Destroyed".
  const std::vector<std::vector<std::string>> announced = {
      {sound("General_17", 0), reaction("Alp1_dest")},
      {},
      {sound("General_16", 0), reaction("alp2_dest")},
      {debrief("Mig_shot"), reaction("FourMiGsDown"), sound("General_34", 0), reaction("Brav_2")},
      {sound("General_16", 0), reaction("Brav_1")},
      {},
  };
  // The event fired at the n-th destruction, or 0 for none; the fourth destruction also fires
  // event 5 right after 12. Worked: the first destruction at 1.5 gives fired(1), "MiG Destroyed",
  // General_17 and Alp1_dest.
  const int fires[] = {1, 0, 26, 12, 4, 0};
  for (const FighterOrder& order : orders) {
    SCOPED_TRACE(order.destroyed[0]);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < order.destroyed.size(); ++i)
      scenario.destroy(1.5 + static_cast<double>(i), order.destroyed[i]);
    const Trace trace = run(scenario, 10);
    std::vector<std::string> expected;
    // Row n is stamped at 1.5 + n seconds, one destruction per second.
    for (std::size_t n = 0; n < announced.size(); ++n) {
      const double t = 1.5 + static_cast<double>(n);
      if (fires[n] != 0) expected.push_back(at(t, fired(fires[n])));
      if (fires[n] == 12) expected.push_back(at(t, fired(5)));
      expected.push_back(at(t, reaction("MiG Destroyed")));
      for (const std::string& call : announced[n]) expected.push_back(at(t, call));
    }
    // The seventh record finds the limit of 6 reached.
    EXPECT_EQ(reactionTimeline(trace), expected);
  }
}

// counter is the reaction that counts each destruction, and limit is how many times it reports.
// first and second are the events fired by the first two destructions.
struct PairCount {
  const char* counter;
  int limit;
  std::vector<std::string> destroyed;  // one a second from 1.5 s on
  int first;                           // the event that the first destruction fires
  int second;                          // and the second
};

TEST(Vantor15EventsInHost, BridgeSpansAndCountedRadarsAnnounceTheFirstAndTheSecondUpToTheirLimits) {
  const PairCount cases[] = {
      {"CountBridge", 2, {"Bridge_p_velmar_e", "Bridge_p_velmar_w", "Bridge_p_velmar_e"}, 17, 23},
      {"CountBridge", 2, {"Bridge_p_velmar_w", "Bridge_p_velmar_e", "Bridge_p_velmar_w"}, 17, 23},
      // The limit of 3 lets a third record count, announcing nothing; the fourth does nothing.
      {"CountingSAMs", 3, {"Sa_2 radar_02", "Sa_2 radar_01", "Sa_2 radar_02", "Sa_2 radar_01"}, 18, 24},
  };
  for (const PairCount& c : cases) {
    SCOPED_TRACE(std::string(c.counter) + " from " + c.destroyed[0]);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), c.destroyed[i]);
    const Trace trace = run(scenario, 10);
    std::vector<double> counted;
    // Worked: limit 2 gives {1.5, 2.5} and limit 3 gives {1.5, 2.5, 3.5}; later destructions
    // report nothing.
    for (int k = 0; k < c.limit; ++k) counted.push_back(1.5 + k);
    EXPECT_EQ(trace.timesOf(reaction(c.counter)), counted);
    EXPECT_EQ(trace.timesOf(fired(c.first)), std::vector<double>{1.5});
    EXPECT_EQ(trace.timesOf(fired(c.second)), std::vector<double>{2.5});
    // Exactly two self-scheduled fire records, so destructions after the second fire no event.
    EXPECT_EQ(trace.count("Sim_Behavior_Schedule(0, 0, "), 2u);
  }
}

TEST(Vantor15EventsInHost, BothSpansDownCallTheSecondSpanThenTheBridgeSensorsMessage) {
  Scenario scenario;
  // BridgeSens is added so the record sent to it has a receiver; its message appears at 5.
  scenario.addGlobal().add("BridgeSens");
  scenario.destroy(2.5, "Bridge_p_velmar_w").destroy(4.5, "Bridge_p_velmar_e");
  const Trace trace = run(scenario, 8);
  // The extra pattern lets the message call join the timeline.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TplayMessage("}), (std::vector<std::string>{
                                                                          at(2.5, fired(17)),
                                                                          at(2.5, reaction("CountBridge")),
                                                                          at(2.5, sound("General_61", 2)),
                                                                          at(2.5, reaction("OneBrdgDown")),
                                                                          at(4.5, fired(23)),
                                                                          at(4.5, reaction("CountBridge")),
                                                                          at(4.5, sound("Grodde13", 1)),
                                                                          at(4.5, reaction("TwoBrdgDown")),
                                                                          at(4.5, record("BridgeSens", 2)),
                                                                          at(5, message("General_38")),
                                                                      }));
}

TEST(Vantor15EventsInHost, BothCountedRadarsDownCallTheSamSensorsTwoMessagesAndTheThirdRadarOnlyStopsItsLauncher) {
  Scenario scenario;
  // Both program characters are added so the records sent to them are received.
  scenario.addGlobal().add("SamSensor").add("Sa_2 launcher_031");
  scenario.destroy(2.5, "Sa_2 radar_01").destroy(4.5, "Sa_2 radar_02").destroy(6.5, "Sa_2 radar_03");
  const Trace trace = run(scenario, 14);
  // Worked: radar_01 at 2.5 fires 18. radar_02 at 4.5 fires 24 and sends SamSensor state 3, whose
  // two messages follow at 7 and 10. radar_03 at 6.5 is not counted; it only brings Sa3_distroy
  // and a record that disables launcher_031's combat.
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TplayMessage(", "Sim_Script_TdisableCombat("}),
            (std::vector<std::string>{
                at(2.5, fired(18)),
                at(2.5, reaction("CountingSAMs")),
                at(2.5, sound("Grodde14", 0)),
                at(2.5, reaction("OneSamDown")),
                at(4.5, fired(24)),
                at(4.5, reaction("CountingSAMs")),
                at(4.5, reaction("TwoSamDown")),
                at(4.5, record("SamSensor", 3)),
                at(6.5, reaction("Sa3_distroy")),
                at(6.5, record("Sa_2 launcher_031", 2)),
                at(6.5, script("TdisableCombat", "Sa_2 launcher_031")),
                at(7, message("Grodde18")),
                at(10, message("Grodde21")),
            }));
}

TEST(Vantor15EventsInHost, ASiteReactsOnceToTheFirstOfItsHitsAndDestructions) {
  Scenario scenario;
  scenario.addGlobal().add("Sa_2 launcher_011");
  // Three records for one event within two seconds: Sa1Sensor hit, Sa1Sensor destroyed, radar_01
  // hit. Only the first reacts.
  scenario.hit(2.5, "Sa1Sensor").destroy(3.5, "Sa1Sensor").hit(4.5, "Sa_2 radar_01");
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_TdisableCombat("}),
            (std::vector<std::string>{at(2.5, reaction("Sa1_distroy")), at(2.5, record("Sa_2 launcher_011", 2)),
                                      at(2.5, script("TdisableCombat", "Sa_2 launcher_011"))}));
}

TEST(Vantor15EventsInHost, HitSitesBlowUpTheFiresTheirEventsPairThemWith) {
  const std::pair<const char*, const char*> pairs[] = {
      {"AAA21B", "Fire01"}, {"AAA31B", "Fire02"}, {"AAA01B", "Fire03"}, {"AAA11B", "Fire04"}};
  for (const auto& [site, fire] : pairs) {
    SCOPED_TRACE(site);
    Scenario scenario;
    scenario.addGlobal().addAll(kFires);
    // Two hits on the same site a second apart; only the first blows up its fire.
    scenario.hit(5.5, site).hit(6.5, site);
    const Trace trace = run(scenario, 8);
    std::vector<std::string> explosions;
    for (const Line& line : trace.filter({"Sim_Script_Texplode("})) explosions.push_back(at(line.time, line.text));
    EXPECT_EQ(explosions, std::vector<std::string>{at(5.5, script("Texplode", fire))});
  }
}

TEST(Vantor15EventsInHost, BravoOnesCallCountsEveryHitAndTheFifthFighterUpToTwenty) {
  Scenario scenario;
  scenario.addGlobal();
  // Nineteen hits, from 1.5 to 19.5, give nineteen Brav_1 reactions before any fighter falls.
  for (int i = 0; i < 19; ++i) scenario.hit(1.5 + i, "Bravo_1");
  // The fifth destroyed fighter fires event 4 for its twentieth run.
  for (const char* fighter : {"Alpha_1", "Alpha_2", "Alpha_3", "Alpha_4", "Bravo_2"}) scenario.destroy(30.5, fighter);
  // This hit comes after the twentieth Brav_1 at 30.5 and must add none.
  scenario.hit(31.5, "Bravo_1");
  const Trace trace = run(scenario, 33);
  std::vector<double> times;
  for (int i = 0; i < 19; ++i) times.push_back(1.5 + i);
  times.push_back(30.5);
  EXPECT_EQ(trace.timesOf(reaction("Brav_1")), times);
  // Worked: 20 from Brav_1 plus 1 from the third destruction's announcement makes 21.
  EXPECT_EQ(trace.timesOf(sound("General_16", 0)).size(), 21u);  // and "alp2_dest" once
}

// spans are proximity windows in seconds, with 1e9 meaning still near when the run ends at 10.
// reactsAt is the only time the designation may occur.
struct LatchCase {
  const char* label;
  std::vector<std::tuple<const char*, const char*, double, double>> spans;  // subject, object, from, until
  double reactsAt;
};

TEST(Vantor15EventsInHost, DesignationAwaitsAFreshApproachOfEitherPairAndReactsOnce) {
  // Ticks fall on whole seconds here. The west pair, in reach since attach, reacts on the 6 s tick
  // after returning at 5.5. The east pair, arriving at 2.5, reacts at 3 while the west pair never
  // left. With both pairs, the first fresh reach at 3 is the only reaction.
  const LatchCase cases[] = {
      // Within reach at attach: only the return after leaving counts.
      {"west pair returns",
       {{"BridgeDestSensW", "Corvette_1", 0, 3.2}, {"BridgeDestSensW", "Corvette_1", 5.5, 1e9}},
       6},
      {"east pair while the west stays",
       {{"BridgeDestSensW", "Corvette_1", 0, 1e9}, {"Corvette_2", "BridgeDestSensE", 2.5, 1e9}},
       3},
      {"both, east first",
       {{"Corvette_2", "BridgeDestSensE", 2.5, 3.2},
        {"BridgeDestSensW", "Corvette_1", 4.5, 1e9},
        {"Corvette_2", "BridgeDestSensE", 6.5, 1e9}},
       3},
  };
  for (const LatchCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().addAll({"Bridge_p_velmar_e", "Bridge_p_velmar_w"});
    // 19500 is the distance the latches query, as the tick test below shows.
    for (const auto& [subject, object, from, until] : c.spans) scenario.near(subject, 19500, object, from, until);
    const Trace trace = run(scenario, 10);
    // One sound, one reaction and one record to each span, whatever approaches follow.
    EXPECT_EQ(reactionTimeline(trace),
              (std::vector<std::string>{
                  at(c.reactsAt, sound("Grodde15", 0)), at(c.reactsAt, reaction("Designate_ford")),
                  at(c.reactsAt, record("Bridge_p_velmar_e", 2)), at(c.reactsAt, record("Bridge_p_velmar_w", 2))}));
  }
}

TEST(Vantor15EventsInHost, ATickAsksOnlyTheTestEachLatchWaitsFor) {
  Scenario scenario;
  scenario.addGlobal();
  // The west pair is in reach from attach on, with no end time given.
  scenario.near("BridgeDestSensW", 19500, "Corvette_1", 0);
  const Trace trace = run(scenario, 1);
  auto ask = [](const char* query, const char* subject, double distance, const char* object) {
    return callText(query, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = 0";
  };
  // Each tick, the east latch asks about a reach. The west latch, having seen its pair at attach,
  // asks about a leave. Then come the MiG pair and Buick's three pairs, and last the tick
  // schedules itself again on entity 0.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}"),
            (std::vector<std::string>{
                ask("Sim_Behavior_IsEntityReached", "Corvette_2", 19500, "BridgeDestSensE"),
                ask("Sim_Behavior_IsEntityLeft", "BridgeDestSensW", 19500, "Corvette_1"),
                ask("Sim_Behavior_IsEntityReached", "Alpha_1", 20000, "Austin_1"),
                ask("Sim_Behavior_IsEntityReached", "Buick_1", 15000, "Buick_sensor"),
                ask("Sim_Behavior_IsEntityReached", "Buick_2", 15000, "Buick_sensor"),
                ask("Sim_Behavior_IsEntityReached", "Buick_sensor", 15000, "Alpha_1"),
                callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}),
            }));
}

TEST(Vantor15EventsInHost, MigCallsNeedALeaveAndAFreshReachAndTheBuickCallAnyOneOfItsPairs) {
  Scenario scenario;
  scenario.addGlobal();
  // Event 15: in reach at 3, out at 5, back at 7; the third approach finds the limit of 2.
  scenario.near("Alpha_1", 20000, "Austin_1", 2.5, 4.2)
      .near("Alpha_1", 20000, "Austin_1", 6.5, 8.2)
      .near("Alpha_1", 20000, "Austin_1", 10.5);
  // Event 22: its second pair, then its third, under a limit of 1.
  scenario.near("Buick_2", 15000, "Buick_sensor", 3.5).near("Buick_sensor", 15000, "Alpha_1", 5.5);
  // Worked: the pair reached at 2.5 reacts on the 3 s tick, and Buick_2's reach at 3.5 reacts at
  // 4. Buick_sensor's reach at 5.5 finds event 22's limit of 1 already used.
  const Trace trace = run(scenario, 12);
  EXPECT_EQ(reactions(trace), (std::vector<std::string>{at(3, reaction("Migs2")), at(4, reaction("SamProbSound")),
                                                        at(7, reaction("Migs2"))}));
  EXPECT_EQ(trace.timesOf(sound("Grodde4", 0)), (std::vector<double>{3, 7}));
  EXPECT_EQ(trace.timesOf(sound("Grodde19", 0)), std::vector<double>{4});
}

TEST(Vantor15EventsInHost, FireRecordsOutsideTheEventsAndOtherRecordTypesAreIgnoredAndLimitsHold) {
  Scenario scenario;
  scenario.addGlobal();
  // 0, 31 and -1 lie outside the event numbers and must be dropped.
  for (int number : {0, 31, -1}) scenario.fire(1.5, number);
  // A set-states record and a command record to GlobalCharacter, neither of which may cause a
  // reaction.
  scenario.setStates(1.5, "GlobalCharacter", 2, 2).deliver(1.5, "GlobalCharacter", {{"type", 3}, {"command", 11}});
  // Events 6 and 16 are fired three times each, at 2.5, 3.5 and 4.5. Only the first two runs of
  // each appear, so the firings at 4.5 find their limits.
  for (int i = 0; i < 3; ++i) scenario.fire(2.5 + i, 6).fire(2.5 + i, 16);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(2.5, reaction("Bridge_destroy")),
                                         at(2.5, sound("Grodde5", 0)),
                                         at(2.5, reaction("Migs3")),
                                         at(3.5, reaction("Bridge_destroy")),
                                         at(3.5, sound("Grodde5", 0)),
                                         at(3.5, reaction("Migs3")),
                                     }));
}

TEST(Vantor15EventsInHost, ASuspendedGlobalCharacterLosesItsRecordsAndPollsNothing) {
  Scenario scenario;
  scenario.addGlobal();
  // Suspended from 1.5 to 4.5: the destruction and fire at 2.5 are lost, and the reach at 3.5 is
  // only seen once polling resumes.
  scenario.suspend(1.5, "GlobalCharacter");
  scenario.destroy(2.5, "Bridge_p_velmar_e").fire(2.5, 7);
  scenario.near("Alpha_1", 20000, "Austin_1", 3.5);
  scenario.resume(4.5, "GlobalCharacter");
  scenario.destroy(6.7, "Bridge_p_velmar_w");
  const Trace trace = run(scenario, 8);
  // No distance query may run between the 1 s tick and the 5.5 s tick, which is the first tick
  // after resume.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 1 || line.time >= 5.5) << line.time << " " << line.text;
  }
  // The lost destruction left mission variable 5 at 0: the second span counts as the first.
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(5.5, sound("Grodde4", 0)),
                                         at(5.5, reaction("Migs2")),
                                         at(6.7, fired(17)),
                                         at(6.7, reaction("CountBridge")),
                                         at(6.7, sound("General_61", 2)),
                                         at(6.7, reaction("OneBrdgDown")),
                                     }));
}

TEST(Vantor15EventsInHost, ExampleScenarioRunsTheDesignationTheSitesTheRadarsTheBridgeAndTheFighters) {
  // Runs the example scenario file against the Vantor15 module; a nonzero exit status stops the
  // test before the timeline is compared.
  const Trace trace = runFile(vantor15(), VANTOR15_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  const std::vector<std::string> expected = {
      // The Corvette flight within reach at 10 s; both spans designated 30 ticks later.
      at(10, reaction("Designate_ford")),
      at(15.5, reaction("AAA01Off")),
      at(15.5, script("Texplode", "Fire01")),
      at(20, message("Grodde4")),  // Austin_1's second tick, at its 10 s interval
      at(20.5, reaction("Sa1_distroy")),
      at(20.5, script("TdisableCombat", "Sa_2 launcher_011")),
      at(25.5, reaction("CountingSAMs")),
      at(25.5, reaction("OneSamDown")),
      at(30.5, reaction("CountingSAMs")),
      at(30.5, reaction("TwoSamDown")),
      at(33, message("Grodde18")),
      at(36, message("Grodde21")),
      at(40, designation("Bridge_p_velmar_e")),
      at(40, message("Grodde16")),
      at(44, message("Grodde17")),
      at(45, designation("Bridge_p_velmar_w")),
      at(50.5, reaction("CountBridge")),
      at(50.5, reaction("OneBrdgDown")),
      at(55.5, reaction("CountBridge")),
      at(55.5, reaction("TwoBrdgDown")),
      at(56, message("General_38")),
      at(60.5, reaction("MiG Destroyed")),
      at(60.5, reaction("Alp1_dest")),
      at(61.5, reaction("MiG Destroyed")),
      at(62.5, reaction("MiG Destroyed")),
      at(62.5, reaction("alp2_dest")),
      at(63.5, reaction("MiG Destroyed")),
      at(63.5, reaction("FourMiGsDown")),
      at(63.5, reaction("Brav_2")),
      at(64.5, reaction("MiG Destroyed")),
      at(64.5, reaction("Brav_1")),
      at(65.5, reaction("MiG Destroyed")),
  };
  std::vector<std::string> seen;
  // Five kinds of call, in trace order; all other calls are left out of the comparison.
  for (const Line& line :
       trace.filter({"Sim_Behavior_SetReactionOccurred(", "Sim_Script_TplayMessage(", "Sim_Actions_SetDesignation(",
                     "Sim_Script_Texplode(", "Sim_Script_TdisableCombat("})) {
    seen.push_back(at(line.time, line.text));
  }
  // Any extra, missing or reordered call among these fails the whole comparison.
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace vantor15_test
