// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, the counters, the chains of events fired by number, the limits,
// and suspension. Only the GlobalCharacter's calls and the Sim_Script_ calls
// of the program characters are read.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor66_test {
namespace {

// Prefixes a call with its trace time as "<time> <call>", the form the timelines are compared in.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
// The host call that reports a reaction, by its name.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// A sound played by the GlobalCharacter (entity 0): the resolved sound id, the delay in seconds,
// then 1.
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// The record the GlobalCharacter schedules to itself at delay 0 to run event number event:
// fired(13) is {-2,-2,0,13,4}, the same record the handleEvent lines below show.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// A states record sent to another entity at delay 0; unlike a fire record its first two slots
// carry the states, its fourth is -1 and its fifth is 7.
std::string record(std::string_view entity, int triggerState, int motionState) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(entity)), "0", "{" + arg(triggerState) + "," + arg(motionState) + ",0,-1,7}"});
}
// A Sim_Script_ call whose only argument is the entity's id, e.g. script("Texplode",
// "SensorMidPass").
std::string script(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function), {arg(idOf(entity))});
}

// Only the GlobalCharacter is present, so everything during "attach 0" is its reset: the call
// interval first, then for each event in number order its sound lookup, the ids it keeps, the
// observed targets, and one reached query per pair answering 0.
TEST(Vantor66EventsInHost, ResetLooksUpSoundReceiversAndPolledEntitiesThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.add("GlobalCharacter");
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const std::string fireRecord = "{-2,-2,0," + std::to_string(i + 1) + ",4}";
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    // Kept ids: receivers in record order, then the polled entities not kept already.
    std::vector<std::string> kept;
    // Receivers are added without removing repeats; only the polled names below are checked
    // against what is already kept.
    for (const TextRecords& records : event.records) {
      kept.insert(kept.end(), records.entities.begin(), records.entities.end());
    }
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      // Subject before object; a name already kept, or a pair naming one entity on both sides, is
      // looked up once.
      for (const std::string& name : {c.subject, c.object}) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
      }
    }
    for (const std::string& name : kept) expected.push_back(entityId(name));
    // Targets: looked up, handed to the host with the event's one record, not kept.
    for (const TextCondition& c : event.conditions) {
      if (c.kind == 'R') continue;
      expected.push_back(entityId(c.subject));
      const std::string id = arg(idOf(c.subject));
      expected.push_back(c.kind == 'D' ? callText("Sim_Actions_ObserveEventDestroyed", {"0", id, fireRecord})
                                       : callText("Sim_Actions_ObserveEventHit", {"0", id, "1", fireRecord}));
    }
    // The reached queries come after all lookups and observations of the same event.
    for (const TextCondition& c : event.conditions) {
      if (c.kind != 'R') continue;
      expected.push_back(callText("Sim_Behavior_IsEntityReached",
                                  {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))}) +
                         " = 0");
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired alone by number, and its handleEvent must make, in order: the fire record of
// the event it chains to (none when fires is 0), the sound, the debrief, the reaction, then one
// record per receiver.
TEST(Vantor66EventsInHost, EachReactionRunsItsActionsInTheFixedOrder) {
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    const int number = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(number));
    Scenario scenario;
    scenario.add("GlobalCharacter").fire(1.5, number);
    // The run ends at the fire time, so nothing after that one handleEvent enters the trace.
    const Trace trace = run(scenario, 1.5);
    std::vector<std::string> expected;
    if (event.fires != 0) expected.push_back(fired(event.fires));
    if (event.sound != nullptr) expected.push_back(sound(event.sound, event.delay));
    if (event.debrief != nullptr) expected.push_back(debrief(event.debrief));
    expected.push_back(reaction(event.reaction));
    for (const TextRecords& records : event.records) {
      for (const std::string& entity : records.entities) {
        expected.push_back(record(entity, records.triggerState, records.motionState));
      }
    }
    // Only the calls made inside that handleEvent are compared, so the reset calls do not count.
    EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0," + std::to_string(number) + ",4}"), expected);
  }
}

// Seven targets are observed for hits, all to event 12; the hits at 2.5 and 3.5 play Veleth1 and
// report the reaction just once, at 2.5.
TEST(Vantor66EventsInHost, HitObservationsCarryTheFlagOneAndTheFirstHitPlaysOnce) {
  Scenario scenario;
  scenario.add("GlobalCharacter").hit(2.5, "Jolly_2").hit(3.5, "Comanche_3");
  const Trace trace = run(scenario, 5);
  std::vector<std::string> expected;
  // Expected order: the Comanche targets, then Jolly_1 and Jolly_2.
  for (const std::string& target : join({range("Comanche_", 1, 5), {"Jolly_1", "Jolly_2"}})) {
    expected.push_back(callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf(target)), "1", "{-2,-2,0,12,4}"}));
  }
  EXPECT_EQ(trace.texts("Sim_Actions_ObserveEventHit("), expected);
  EXPECT_EQ(reactionTimeline(trace),
            (std::vector<std::string>{at(2.5, sound("Veleth1", 0)), at(2.5, reaction("Jolly is being fired on"))}));
}

// One counter: destructions at 1.5, 2.5, ... in list order; each pair in fires is a count k and
// the reaction expected at 0.5 + k.
struct CounterCase {
  const char* counter;  // the counting reaction
  int limit;
  std::vector<std::string> destroyed;              // one a second, from 1.5 s on
  std::vector<std::pair<int, const char*>> fires;  // the destruction that fires an event, and its reaction
};

TEST(Vantor66EventsInHost, CountersFireTheirEventOnceAtTheirThresholdAndOnlyThen) {
  const CounterCase cases[] = {
      // The eleventh and later tanks find mission variable 9 above 10.
      {"Counting Mid Red Choppers", 50, range("MidRedTank", 1, 20), {{10, "BlowSensMidRed"}}},
      // A thirteenth destruction is beyond the limit of 12.
      {"Counting Red Choppers",
       12,
       join({range("RedChop", 1, 3), range("SoutRedTank", 1, 9), {"RedChop1"}}),
       {{12, "Buick Towards the MidArea"}}},
      {"CountingNorth",
       10,
       join({range("NorthRedTank", 1, 8), range("NorthRedTank", 1, 3)}),
       {{2, "PlayGen56"}, {8, "AllNorthTanksDestroy"}}},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.counter);
    Scenario scenario;
    scenario.add("GlobalCharacter");
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), c.destroyed[i]);
    const Trace trace = run(scenario, 30);
    // The counter reacts once per destruction up to its limit, the k-th at 0.5 + k; Red Choppers
    // has 3 + 9 + 1 = 13 destructions and limit 12, so 12 reactions at 1.5 to 12.5.
    std::vector<double> counted;
    for (std::size_t k = 1; k <= std::min<std::size_t>(c.destroyed.size(), c.limit); ++k)
      counted.push_back(0.5 + static_cast<double>(k));
    EXPECT_EQ(trace.timesOf(reaction(c.counter)), counted);
    // Each chained reaction appears once; CountingNorth's eleven destructions fire PlayGen56 at
    // 2.5 and AllNorthTanksDestroy at 8.5.
    for (const auto& [k, name] : c.fires)
      EXPECT_EQ(trace.timesOf(reaction(name)), std::vector<double>{0.5 + k}) << name;
  }
}

// MidRedTank1 to 10 are destroyed at 2.5 to 11.5; only the tenth, at 11.5, makes the counter chain
// to event 2.
TEST(Vantor66EventsInHost, TheTenthMidRedTankShowsTheNorthernColumnAndStartsIt) {
  Scenario scenario;
  scenario.add("GlobalCharacter").addAll(range("NorthRedTank", 1, 8)).addAll({"SensorMidPass", "PlaySound"});
  for (int i = 1; i <= 10; ++i) scenario.destroy(1.5 + i, "MidRedTank" + std::to_string(i));
  const Trace trace = run(scenario, 12);
  // Steps first, so the fire record goes out before the counter's report.
  std::vector<std::string> expected = {at(11.5, fired(2)),
                                       at(11.5, reaction("Counting Mid Red Choppers")),
                                       at(11.5, sound("Veleth5", 3)),
                                       at(11.5, debrief("More Than Ten Red Tanks Destroyed")),
                                       at(11.5, reaction("BlowSensMidRed")),
                                       at(11.5, record("SensorMidPass", 2, kEnded))};
  // One record per northern tank, in range order, between the SensorMidPass and PlaySound records.
  for (const std::string& tank : range("NorthRedTank", 1, 8)) expected.push_back(at(11.5, record(tank, 2, 2)));
  expected.push_back(at(11.5, record("PlaySound", 5, kEnded)));
  const std::string generalSixtyOne = callText("Sim_Script_TplayMessage", {arg(soundIdOf("General_61"))});
  // The script calls follow all the GlobalCharacter's calls: the receivers act on their records
  // after it, in the order the records were sent.
  expected.push_back(at(11.5, script("Texplode", "SensorMidPass")));
  for (const std::string& tank : range("NorthRedTank", 1, 8)) expected.push_back(at(11.5, script("TvisibleOn", tank)));
  expected.push_back(at(11.5, generalSixtyOne));
  EXPECT_EQ(
      reactionTimeline(trace, 11.5, {"Sim_Script_Texplode(", "Sim_Script_TvisibleOn(", "Sim_Script_TplayMessage("}),
      expected);
}

// One bridge case: crossed tanks 1 to crossed have come near Sensor_NW, and the records address
// tanks crossed + 1 to 8.
struct BridgeCase {
  int crossed;  // northern tanks that came within 50 of Sensor_NW
  int event;    // the passed-count event, 0 for none
  const char* passed;
  int firstAddressed;  // the first tank that its records address
};

TEST(Vantor66EventsInHost, BridgeChainCountsCrossingsThenHoversTheTanksBehindInOrder) {
  const BridgeCase cases[] = {
      {0, 15, "NoTankPassed", 1},     {1, 16, "OneTankPassed", 2},    {2, 26, "TwoTankPassed", 3},
      {3, 25, "ThreeTanksPassed", 4}, {4, 11, "FourTanksPassed", 5},  {5, 10, "FiveTanksPassed", 6},
      {6, 24, "SixTanksPassed", 7},   {7, 23, "SevenTanksPassed", 8}, {8, 0, nullptr, 0},
  };
  for (const BridgeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.crossed) + " crossed");
    Scenario scenario;
    scenario.add("GlobalCharacter").addAll(range("NorthRedTank", 1, 8));
    // Tank i comes within 50 at 1.5 + i; the first, at 2.5, is seen at the tick at 3, when
    // PlayGeneral21 reacts.
    for (int i = 1; i <= c.crossed; ++i) scenario.near("NorthRedTank" + std::to_string(i), 50, "Sensor_NW", 1.5 + i);
    // Bridge1 at 20.5 runs the chain; Bridge2 at 21.5 adds nothing.
    scenario.destroy(20.5, "Bridge1").destroy(21.5, "Bridge2");
    const Trace trace = run(scenario, 23);

    EXPECT_EQ(trace.timesOf(reaction("RedTanksCrossedTheBridge")).size(), static_cast<std::size_t>(c.crossed));
    // Only the crossing that makes mission variable 8 exactly 1 fires event 20.
    EXPECT_EQ(trace.timesOf(reaction("PlayGeneral21")), c.crossed > 0 ? std::vector<double>{3} : std::vector<double>{});

    // Expected order at 20.5: the passed-count event's fire record, the bridge's debrief and
    // reaction, the passed reaction, its records, then the Mhover each record causes; e.g. 3
    // crossed gives event 25, ThreeTanksPassed and tanks 4 to 8.
    std::vector<std::string> expected;
    if (c.event != 0) expected.push_back(at(20.5, fired(c.event)));
    expected.push_back(at(20.5, debrief("Red Bridge Destroyed")));
    expected.push_back(at(20.5, reaction("BridgeIsDetroyed")));
    if (c.event != 0) {
      expected.push_back(at(20.5, reaction(c.passed)));
      for (int k = c.firstAddressed; k <= 8; ++k)
        expected.push_back(at(20.5, record("NorthRedTank" + std::to_string(k), kEnded, 1)));
      for (int k = c.firstAddressed; k <= 8; ++k)
        expected.push_back(at(20.5, script("Mhover", "NorthRedTank" + std::to_string(k))));
    }
    // The second bridge finds the limit reached.
    EXPECT_EQ(reactionTimeline(trace, 20.5, {"Sim_Script_Mhover("}), expected);
  }
}

// One tank is in reach from 2.5 + 2i to 3.5 + 2i, i = 0 to 11, so the ticks at 3, 5, ..., 25 each
// see a fresh return.
TEST(Vantor66EventsInHost, CrossingsCountATankThatLeavesAndReturnsUpToTheLimitOfTen) {
  Scenario scenario;
  scenario.add("GlobalCharacter");
  // In reach on odd seconds, out of it on even ones: twelve returns.
  for (int i = 0; i < 12; ++i) scenario.near("NorthRedTank1", 50, "Sensor_NW", 2.5 + 2 * i, 3.5 + 2 * i);
  scenario.destroy(30.5, "Bridge2");
  const Trace trace = run(scenario, 31);
  // Twelve returns but only ten reactions, at 3 to 21; PlayGeneral21 reacts only on the first.
  EXPECT_EQ(trace.timesOf(reaction("RedTanksCrossedTheBridge")),
            (std::vector<double>{3, 5, 7, 9, 11, 13, 15, 17, 19, 21}));
  EXPECT_EQ(trace.timesOf(reaction("PlayGeneral21")), std::vector<double>{3});
  // Mission variable 8 is 10: no passed-count event, the debrief all the same.
  EXPECT_EQ(reactionTimeline(trace, 30.5), (std::vector<std::string>{at(30.5, debrief("Red Bridge Destroyed")),
                                                                     at(30.5, reaction("BridgeIsDetroyed"))}));
}

// Buick1 reaches Sensor_MidArea5 at 5.5 and Buick2 at 8.5; only the tick at 6 reacts, and every
// effect is timed from it.
TEST(Vantor66EventsInHost, BuickInboundDropsTheColumnsShieldsAndBlowsUpTheRedTanksInTurn) {
  const std::vector<std::string> blue = {"MidBlueTank10", "MidBlueTank11", "MidBlueTank12", "MidBlueTank13",
                                         "MidBlueTank14", "MidBlueTank15", "MidBlueTank17", "MidBlueTank18",
                                         "MidBlueTank19", "MidBlueTank2",  "MidBlueTank4",  "MidBlueTank7",
                                         "MidBlueTank8",  "MidBlueTank9"};
  const std::pair<const char*, double> red[] = {{"MidRedTank21", 10}, {"MidRedTank22", 25}, {"MidRedTank23", 40},
                                                {"MidRedTank24", 50}, {"MidRedTank25", 55}, {"MidRedTank26", 70},
                                                {"MidRedTank27", 90}};
  Scenario scenario;
  scenario.add("GlobalCharacter").addAll(blue);
  for (const auto& [tank, delay] : red) scenario.add(tank);
  scenario.near("Sensor_MidArea5", 17000, "Buick1", 5.5).near("Sensor_MidArea5", 17000, "Buick2", 8.5);
  const Trace trace = run(scenario, 100);

  EXPECT_EQ(trace.timesOf(reaction("Buick IP Inbound")), std::vector<double>{6});
  // General_2 is played at 6 with no delay.
  EXPECT_EQ(trace.timesOf(sound("General_2", 0)), std::vector<double>{6});
  // The shields go off within the wait, so no blue tank ever launches, and
  // the motion program of MidBlueTank4 ends before its path.
  EXPECT_EQ(trace.count("Sim_Script_TlaunchAtTarget("), 0u);
  EXPECT_EQ(trace.count("Sim_Script_MtrackPath("), 0u);
  for (const std::string& tank : blue)
    EXPECT_EQ(trace.timesOf(script("TshieldOff", tank)), std::vector<double>{6}) << tank;
  // Each red tank explodes at 6 plus its delay, e.g. MidRedTank27 at 96, within the 100 s run.
  for (const auto& [tank, delay] : red) {
    EXPECT_EQ(trace.timesOf(script("Texplode", tank)), std::vector<double>{6 + delay}) << tank;
  }
}

// Jolly_1 falls at 2.5, Jolly_2 at 4.5 and Jolly_1 again at 6.5; the repeat at 6.5 adds nothing to
// the timeline.
TEST(Vantor66EventsInHost, JollyLossesCountToTwoAndEachBlowsUpTheMarker) {
  Scenario scenario;
  scenario.add("GlobalCharacter").add("SensorNevadaS");
  scenario.destroy(2.5, "Jolly_1").destroy(4.5, "Jolly_2").destroy(6.5, "Jolly_1");
  // Nevada2ShotDown has no condition; fired by hand it still reaches event 13, which is at its limit.
  scenario.fire(8.5, 28);
  const Trace trace = run(scenario, 12);
  // Each loss fires event 13 before its own debrief, reaction and record; event 13 reports at 2.5
  // and 4.5, and at 4.5 it also fires event 29 (Veleth3 with delay 2), while at 8.5 its fire
  // record is still sent but it reports nothing.
  const std::vector<std::string> expected = {
      at(2.5, fired(13)),
      at(2.5, debrief("Nevada1Was Shot Down")),
      at(2.5, reaction("Nevada1ShotDown")),
      at(2.5, record("SensorNevadaS", 2, kEnded)),
      at(2.5, reaction("JollyGreen was Shot Down")),
      at(2.5, script("Texplode", "SensorNevadaS")),
      at(4.5, fired(13)),
      at(4.5, debrief("Nevada1Was Shot Down")),
      at(4.5, reaction("Nevada1ShotDown")),
      at(4.5, record("SensorNevadaS", 2, kEnded)),
      at(4.5, fired(29)),
      at(4.5, reaction("JollyGreen was Shot Down")),
      at(4.5, script("Texplode", "SensorNevadaS")),
      at(4.5, sound("Veleth3", 2)),
      at(4.5, reaction("BothNevadaDown")),
      at(8.5, fired(13)),
      at(8.5, debrief("Nevada2Was Shot Down")),
      at(8.5, reaction("Nevada2ShotDown")),
      at(8.5, record("SensorNevadaS", 2, kEnded)),
      at(8.5, script("Texplode", "SensorNevadaS")),
  };
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_Texplode("}), expected);
}

// Event 7's pair is in reach from reset to 3.2, so the reset query answers reached and nothing
// reacts until the return at 5.5, seen at the tick at 6.
TEST(Vantor66EventsInHost, ReachedPairsFireOnTheEdgeOnlyAndTwoAtOnceReactOnceUnderALimitOfOne) {
  Scenario scenario;
  scenario.add("GlobalCharacter");
  // Event 7: already within reach at reset, so only the return reacts.
  scenario.near("SoutRedTank3", 3000, "Comanche_1", 0, 3.2).near("SoutRedTank3", 3000, "Comanche_1", 5.5);
  // Event 17: two of its pairs in the same tick.
  scenario.near("Sensor_MidArea2", 10000, "Buick2", 2.5).near("Sensor_MidArea3", 10000, "Buick3", 2.5);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf(reaction("Commanhe1 Is Shooting at Tanks")), std::vector<double>{6});
  EXPECT_EQ(trace.timesOf(reaction("Play10")), std::vector<double>{3});
  EXPECT_EQ(trace.timesOf(sound("Veleth10", 0)), std::vector<double>{3});
}

TEST(Vantor66EventsInHost, FireRecordsRunTheirEventWithinItsLimitAndOthersAreIgnored) {
  Scenario scenario;
  scenario.add("GlobalCharacter");
  // Fire records numbered 0, 35 and -1, and a states record sent to the GlobalCharacter, produce
  // nothing.
  for (int number : {0, 35, -1}) scenario.fire(1.5, number);
  scenario.setStates(1.5, "GlobalCharacter", 2, 2);
  // Events 1 and 5 react at 2.5; firing them again at 3.5 adds nothing.
  scenario.fire(2.5, 1).fire(2.5, 5).fire(3.5, 1).fire(3.5, 5);
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(reactionTimeline(trace), (std::vector<std::string>{
                                         at(2.5, sound("Veleth2", 0)),
                                         at(2.5, reaction("Austin Towards the Landing Area")),
                                         at(2.5, sound("Veleth5", 0)),
                                         at(2.5, reaction("Buick TowNorth Area")),
                                         at(2.5, record("NorthRedTank1", kEnded, 2)),
                                         at(2.5, record("NorthRedTank2", kEnded, 2)),
                                         at(2.5, record("NorthRedTank3", kEnded, 2)),
                                     }));
}

// Suspended from 1.5 to 5.5: the fire at 2.5, Bridge1 at 3.5 and the pair reached at 3.5 make
// nothing while suspended.
TEST(Vantor66EventsInHost, SuspendedGlobalCharacterIgnoresTicksAndRecordsAndReactsAgainAfterResume) {
  Scenario scenario;
  scenario.add("GlobalCharacter");
  scenario.suspend(1.5, "GlobalCharacter");
  scenario.fire(2.5, 1).destroy(3.5, "Bridge1");
  scenario.near("SoutRedTank3", 3000, "Comanche_1", 3.5);
  scenario.resume(5.5, "GlobalCharacter");
  scenario.fire(6.7, 1).destroy(7.7, "Bridge2");
  const Trace trace = run(scenario, 9);
  std::vector<std::string> noTankPassed;
  for (const std::string& tank : range("NorthRedTank", 1, 8)) noTankPassed.push_back(at(7.7, record(tank, kEnded, 1)));

  // No poll and no tick of its own from the suspension to the resume; the
  // resume's immediate tick only restarts the chain.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 1 || line.time >= 6.5) << line.time << " " << line.text;
  }
  // Its own tick record (delay 1) goes out at 0 and 1, stops during the suspension, restarts at
  // 5.5, then every second.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})),
            (std::vector<double>{0, 1, 5.5, 6.5, 7.5, 8.5}));
  // The pair reached during the suspension reacts at 6.5, the first poll after the resume; Bridge2
  // then runs the whole chain as the first bridge, with no tank crossed, so event 15 addresses all
  // eight tanks.
  std::vector<std::string> expected = {
      at(6.5, reaction("Commanhe1 Is Shooting at Tanks")),
      at(6.7, sound("Veleth2", 0)),
      at(6.7, reaction("Austin Towards the Landing Area")),
      at(7.7, fired(15)),
      at(7.7, debrief("Red Bridge Destroyed")),
      at(7.7, reaction("BridgeIsDetroyed")),
      at(7.7, reaction("NoTankPassed")),
  };
  expected.insert(expected.end(), noTankPassed.begin(), noTankPassed.end());
  EXPECT_EQ(reactionTimeline(trace), expected);
}

// The example run: crossings at 10, 15 and 20, ten Mid Red destructions at 40.5 to 49.5, the tenth
// firing BlowSensMidRed, then the bridge at 59.5 with three tanks passed.
TEST(Vantor66EventsInHost, ExampleScenarioRunsTheBridgeChainAndTheMidRedCounterToItsThreshold) {
  const Trace trace = runFile(vantor66(), VANTOR66_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  std::vector<std::string> expected = {at(10, reaction("RedTanksCrossedTheBridge")), at(10, reaction("PlayGeneral21")),
                                       at(15, reaction("RedTanksCrossedTheBridge")),
                                       at(20, reaction("RedTanksCrossedTheBridge"))};
  for (int i = 1; i <= 10; ++i) expected.push_back(at(39.5 + i, reaction("Counting Mid Red Choppers")));
  expected.push_back(at(49.5, reaction("BlowSensMidRed")));
  expected.push_back(at(59.5, reaction("BridgeIsDetroyed")));
  expected.push_back(at(59.5, reaction("ThreeTanksPassed")));
  // The count is checked first, so an extra or missing reaction is reported apart from the order
  // check.
  EXPECT_EQ(trace.texts("Sim_Behavior_SetReactionOccurred(").size(), expected.size());
  std::vector<std::string> seen;
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) seen.push_back(at(line.time, line.text));
  EXPECT_EQ(seen, expected);
  // The three tanks that crossed set off in turn; the bridge holds the other five before their waits run out.
  for (int k = 1; k <= 8; ++k) {
    const std::string tank = "NorthRedTank" + std::to_string(k);
    std::vector<double> paths;
    // The trailing ", " after the id keeps NorthRedTank1 from matching the calls of other tanks
    // whose id begins with the same digits.
    for (const Line& line : trace.filter({"Sim_Script_MtrackPath(" + arg(idOf(tank)) + ", "}))
      paths.push_back(line.time);
    // Tank k of the three that crossed starts its path at 49.5, 59 and 69; tanks 4 to 8 never
    // start one.
    const std::vector<double> expectedPaths[] = {{49.5}, {59}, {69}};
    EXPECT_EQ(paths, k <= 3 ? expectedPaths[k - 1] : std::vector<double>{}) << tank;
  }
}

}  // namespace
}  // namespace vantor66_test
