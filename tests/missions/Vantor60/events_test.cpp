// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched polls, the observed losses and hits,
// the kill counter, the fire indexes and what the records do to the
// characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor60_test {
namespace {

using Calls = std::vector<std::string>;

std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
std::string recordText(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
std::string fireRecord(int event) { return callText("Sim_Behavior_Schedule", {"0", "0", recordText(event)}); }
std::string setTrigger(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
std::string fireOp(int event) { return "handleEvent 0 " + recordText(event); }

// The calls of event k's reaction, its steps' fire records aside.
Calls reactionCalls(std::size_t k) {
  const TextEvent &event = kTextEvents[k - 1];
  Calls calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound, event.soundDelay));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const auto &[entity, state] : event.records) calls.push_back(setTrigger(entity, state));
  return calls;
}

Calls atAll(double time, const Calls &calls) {
  Calls timed;
  for (const std::string &call : calls) timed.push_back(at(time, call));
  return timed;
}

void append(Calls &calls, const Calls &more) { calls.insert(calls.end(), more.begin(), more.end()); }

TEST(Vantor60EventsInHost, ResetLooksUpObservesAndArmsTheLatchesEventByEvent) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const auto entityId = [](const std::string &name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    const int index = static_cast<int>(i + 1);
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    std::vector<std::string> held;
    const auto lookUpOnce = [&](const std::string &name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    for (const auto &record : event.records) lookUpOnce(record.first);
    for (const auto *pairs : {&event.reached, &event.left}) {
      for (const TextPair &p : *pairs) {
        lookUpOnce(p.subject);
        lookUpOnce(p.object);
      }
    }
    // Each observed target is looked up right before its observation, again
    // for a second observation of the same target; one record for them all.
    for (const TextObserved &o : event.observed) {
      expected.push_back(entityId(o.target));
      expected.push_back(
          o.hit ? callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf(o.target)), "1", recordText(index)})
                : callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(o.target)), recordText(index)}));
    }
    for (const TextPair &p : event.reached) {
      expected.push_back(
          callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
          " = 0");
    }
    for (const TextPair &p : event.left) {
      expected.push_back(
          callText("Sim_Behavior_IsEntityLeft", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) + " = 0");
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor60EventsInHost, EachFiredEventRunsItsActionsInOrderAndOnlyOnce) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    if (k == 11) continue;  // the counter, below
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, static_cast<int>(k)).fire(2.5, static_cast<int>(k));
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring(fireOp(static_cast<int>(k))), reactionCalls(k));
    EXPECT_TRUE(trace.callsDuring(fireOp(static_cast<int>(k)), 2.0).empty());
  }
}

TEST(Vantor60EventsInHost, EveryPolledConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair &p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject + " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(3, reactionCalls(k)));
    }
    for (const TextPair &p : kTextEvents[k - 1].left) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject + " beyond " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      scenario.addGlobal().left(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(3, reactionCalls(k)));
    }
  }
}

TEST(Vantor60EventsInHost, TheLatchedPollAsksEachConditionOnlyWhatItsLatchWaitsFor) {
  Scenario scenario;
  // Event 2: both Dodge aircraft reach on one tick: one reaction, both latched.
  scenario.addGlobal().near("NukePlant2", 30000, "Dodge1", 2.5, 4.2).near("NukePlant2", 30000, "Dodge2", 2.5);
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(reactionTimeline(trace), atAll(3, reactionCalls(2)));
  const std::string reachedDodge1 =
      callText("Sim_Behavior_IsEntityReached", {arg(idOf("NukePlant2")), "30000", arg(idOf("Dodge1"))});
  const std::string leftDodge1 =
      callText("Sim_Behavior_IsEntityLeft", {arg(idOf("NukePlant2")), "30000", arg(idOf("Dodge1"))});
  // Reached asked while clear (attach, ticks 1 to 3, and again after leaving at
  // 5); left asked while latched, from the reacting tick on.
  EXPECT_EQ(trace.timesOf(reachedDodge1), (std::vector<double>{0, 1, 2, 3, 6}));
  EXPECT_EQ(trace.timesOf(leftDodge1), (std::vector<double>{3, 4, 5}));
}

TEST(Vantor60EventsInHost, AnAustinAircraftAlreadyAwayFromTheRunwayAtAttachFiresOnlyAfterComingBackAndLeaving) {
  Scenario scenario;
  // Beyond 300.0 at attach (the left test holds), within it from 3.5 to 5.2.
  scenario.addGlobal().near("Austin3", 300, "SensorRunway2", 3.5, 5.2);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactionTimeline(trace), atAll(6, reactionCalls(6)));
  // The reached test re-arms it at 4; once it has reacted, it is asked again.
  EXPECT_EQ(trace.timesOf(
                callText("Sim_Behavior_IsEntityReached", {arg(idOf("Austin3")), "300", arg(idOf("SensorRunway2"))})),
            (std::vector<double>{1, 2, 3, 4, 7, 8}));
}

TEST(Vantor60EventsInHost, TheKillCounterFiresAMessageEventAtEachTallyAndNothingPastSixteen) {
  // Kill number against the event it fires.
  const std::map<int, int> fires = {{2, 13}, {3, 14}, {5, 15}, {7, 16}, {9, 17}, {11, 18}, {14, 19}, {16, 12}};
  Scenario scenario;
  scenario.addGlobal();
  for (std::size_t i = 0; i < kMiGs.size(); ++i) scenario.destroy(2.5 + static_cast<double>(i), kMiGs[i]);
  // A seventeenth record (a MiG destroyed again) finds the limit reached.
  scenario.destroy(20.5, kMiGs.front());
  const Trace trace = run(scenario, 22);
  Calls expected;
  for (int kill = 1; kill <= 16; ++kill) {
    const double time = 1.5 + kill;
    const auto fired = fires.find(kill);
    if (fired != fires.end()) expected.push_back(at(time, fireRecord(fired->second)));
    expected.push_back(at(time, reaction("CountingBog")));
    if (fired != fires.end()) append(expected, atAll(time, reactionCalls(static_cast<std::size_t>(fired->second))));
  }
  EXPECT_EQ(reactionTimeline(trace), expected);
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + recordText(11), 20.5).empty());
}

TEST(Vantor60EventsInHost, ObservedLossesAndHitsRunTheirEventsOnce) {
  struct Case {
    std::vector<std::pair<bool, std::string>> events;  // hit?, entity; at 2.5, 3.5, ...
    std::size_t event;
  };
  const Case cases[] = {
      {{{false, "Sa6_1Command"}, {false, "Sa6_1Radar"}}, 4},
      {{{false, "Sa6_1Radar"}, {false, "Sa6_1Command"}}, 4},
      {{{true, "NukePlant4"}, {false, "NukePlant4"}}, 8},
      {{{false, "NukePlant4"}, {true, "NukePlant4"}}, 8},
      {{{true, "NukePlant1"}, {true, "NukePlant1"}, {false, "NukePlant1"}}, 9},
      {{{false, "NukePlant2"}, {true, "NukePlant2"}}, 10},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.event) + " first " + c.events.front().second);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < c.events.size(); ++i) {
      const double time = 2.5 + static_cast<double>(i);
      if (c.events[i].first) {
        scenario.hit(time, c.events[i].second);
      } else {
        scenario.destroy(time, c.events[i].second);
      }
    }
    EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(2.5, reactionCalls(c.event)));
  }
}

TEST(Vantor60EventsInHost, TheThirdMiGPairClosingOnBuickReleasesTheWaitingPairsToPatrol) {
  Scenario scenario;
  scenario.addGlobal().addAll({"ThirdMiG1", "ThirdMiG2", "FourthMiG1", "FourthMiG2"});
  scenario.near("ThirdMiG2", 15000, "Buick2", 4.5).near("ThirdMiG1", 15000, "Buick1", 6.5);
  for (const char *wingman : {"ThirdMiG2", "FourthMiG2"}) {
    scenario.json["answers"].push_back(
        {{"call", "Sim_Conditions_GetMyFormationPosition"}, {"args", {idOf(wingman)}}, {"value", 2}});
  }
  const Trace trace = run(scenario, 8);
  // One reaction for the first pair met; the second finds the limit reached.
  EXPECT_EQ(reactionTimeline(trace), atAll(5, reactionCalls(1)));
  const std::string tickRecord = " {-2,-2,0,-1,1}";
  for (const char *leader : {"ThirdMiG1", "FourthMiG1"}) {
    SCOPED_TRACE(leader);
    // Waiting on the route until the tick at 5, which comes after the
    // GlobalCharacter's poll and hands over to the patrol list; that list
    // flies it from the next tick.
    EXPECT_EQ(trace.timesOf(callText("Sim_BActions_Navigate", {arg(idOf(leader))})), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(
        trace.callsDuring("handleEvent " + arg(idOf(leader)) + tickRecord, 5),
        (std::vector<std::string>{callText("Sim_Behavior_SetEndCycle", {arg(idOf(leader))}),
                                  callText("Sim_Behavior_Schedule", {arg(idOf(leader)), "1", tickRecord.substr(1)})}));
    const std::vector<double> threatAsked =
        trace.timesOf(callText("Sim_Conditions_GetDistanceToClosestAirThreat", {arg(idOf(leader))}));
    ASSERT_FALSE(threatAsked.empty());
    EXPECT_EQ(threatAsked.front(), 6);
  }
  for (const char *wingman : {"ThirdMiG2", "FourthMiG2"}) {
    SCOPED_TRACE(wingman);
    // Formation type 3 while waiting; once released the position is asked
    // and position 2 hands over to the patrol wingman's list.
    EXPECT_EQ(trace.timesOf(callText("Sim_Actions_SetFormationType", {arg(idOf(wingman)), "3", "0"})),
              (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(trace.timesOf(callText("Sim_Conditions_GetMyFormationPosition", {arg(idOf(wingman))})),
              std::vector<double>{5});
  }
}

TEST(Vantor60EventsInHost, TheReactionsRecordsDriveTheMessagePlayerAndTheLauncher) {
  Scenario scenario;
  scenario.addGlobal().addAll({"AutoAudio", "Sa6_1Launcher1"});
  // Event 7 starts the "Zennet4"/"Zennet11" sequence; event 3 cuts it off
  // before "Zennet11"; event 4 silences the launcher.
  scenario.near("NukePlant9", 25000, "Austin2", 10.5)
      .near("NukeChimney2", 5000, "Dodge2", 16.5)
      .destroy(20.5, "Sa6_1Radar");
  const Trace trace = run(scenario, 30);
  EXPECT_EQ(scriptsOf(trace, "AutoAudio"), (Calls{at(16, message("Zennet4")), at(17, message("Zennet6"))}));
  EXPECT_EQ(scriptsOf(trace, "Sa6_1Launcher1"), (Calls{at(20.5, script("TdisableCombat", "Sa6_1Launcher1"))}));
}

TEST(Vantor60EventsInHost, FireRecordsOutsideTheEventsOrWhileSuspendedDoNothing) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 20).fire(1.5, -1);
  // A MiG lost while the GlobalCharacter is suspended is not counted.
  scenario.suspend(2.2, std::string(kGlobal)).destroy(2.5, "SixMiG1").fire(2.7, 5);
  scenario.resume(3.2, std::string(kGlobal)).destroy(5.5, "SixMiG2").destroy(6.5, "SixMiG1");
  const Trace trace = run(scenario, 8);
  for (int index : {0, 20, -1}) EXPECT_TRUE(trace.callsDuring(fireOp(index)).empty()) << index;
  Calls expected = atAll(5.5, {reaction("CountingBog")});
  append(expected, atAll(6.5, {fireRecord(13), reaction("CountingBog")}));
  append(expected, atAll(6.5, reactionCalls(13)));
  EXPECT_EQ(reactionTimeline(trace), expected);
}

}  // namespace
}  // namespace vantor60_test
