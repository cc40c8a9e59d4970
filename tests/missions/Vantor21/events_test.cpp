// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched poll, the observed losses and hits,
// the fire indexes, the alarm in mission variable 1 and what the records do
// to the characters.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor21_test {
namespace {

using Calls = std::vector<std::string>;

// The call by which an event reports its reaction, by name.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// The expected PlaySound call: the sound's id comes from the module's numbering through soundIdOf,
// and the leading "0" and trailing "1" are the fixed arguments the module passes.
std::string sound(std::string_view name, double delay = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// The text of the fire record for event n as it appears in the trace; recordText(3) is
// "{-2,-2,0,3,4}".
std::string recordText(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// The Schedule call a reaction makes for one of its records: the target entity's id, "0", then a
// record that carries the target's new trigger and motion states.
std::string record(const TextRecord& r) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + "," + arg(r.motionState) + ",0,-1,7}"});
}
// The trace operation in which the GlobalCharacter, entity 0, handles the fire record of an event;
// callsDuring selects the calls made inside it.
std::string fireOp(int event) { return "handleEvent 0 " + recordText(event); }

// The full expected output of event k (counted from 1), in order: its sound if it has one, its
// debrief if it has one, the reaction, then one Schedule per record in table order.
Calls reactionCalls(std::size_t k) {
  const TextEvent& event = kTextEvents[k - 1];
  Calls calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound, event.soundDelay));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord& r : event.records) calls.push_back(record(r));
  return calls;
}

// Stamps every call with the same time, so the list compares with reactionTimeline's "<time>
// <call>" entries.
Calls atAll(double time, const Calls& calls) {
  Calls timed;
  for (const std::string& call : calls) timed.push_back(at(time, call));
  return timed;
}

// a is taken by value, so the copy is extended and returned; this joins two timelines in order.
Calls operator+(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// At attach the GlobalCharacter first asks for its call interval, then handles the events in table
// order. For each event it looks up the sound, then the stored entity ids, then registers each
// observation, then polls each reached condition once.
TEST(Vantor21EventsInHost, ResetLooksUpTheTableThenObservesThenArmsTheLatchesEventByEvent) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  // The host answers 1, and the trace records the answer after " = ".
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    // Each observation is registered with the event's own fire record, so that the target's loss
    // or hit delivers that record back to entity 0.
    const std::string own = recordText(static_cast<int>(i + 1));
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    for (const std::string& name : event.stored) expected.push_back(entityId(name));
    // One record for every observation of the event, each target looked up again at its call.
    for (const TextObserved& o : event.observed) {
      expected.push_back(entityId(o.target));
      // Hit observations take an extra "1" argument that loss observations do not.
      expected.push_back(o.hit ? callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf(o.target)), "1", own})
                               : callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(o.target)), own}));
    }
    for (const TextPair& p : event.reached) {
      expected.push_back(
          callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
          " = 0");
    }
  }
  // Only calls inside the attach operation are compared, in their exact order; the run stops at
  // 0.5, before the first tick.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired twice, at 1.5 and at 2.5. The first delivery must make exactly the event's
// calls. The calls of that operation from 2.0 on, which belong to the second delivery, must be
// none.
TEST(Vantor21EventsInHost, EachFiredEventRunsItsActionsInOrderAndOnlyOnce) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, static_cast<int>(k)).fire(2.5, static_cast<int>(k));
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring(fireOp(static_cast<int>(k))), reactionCalls(k));
    EXPECT_TRUE(trace.callsDuring(fireOp(static_cast<int>(k)), 2.0).empty());
  }
}

// One scenario for each reached condition, with only that subject arriving at 2.5. Conditions are
// polled on the 1 s ticks, so the reaction appears at the tick at 3, not at 2.5.
TEST(Vantor21EventsInHost, EveryReachedConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair& p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject + " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6)), atAll(3, reactionCalls(k)));
    }
  }
}

// Several happenings can deliver the same event's record. Event 19, for example, follows a hit on
// mig1, the loss of mig1 and the loss of mig3, yet only the first delivery, at 2.5, reacts.
TEST(Vantor21EventsInHost, ObservedLossesAndHitsRunTheirEventsOnce) {
  struct Case {
    std::vector<std::pair<const char*, std::string>> happenings;  // "destroy" or "hit", entity; at 2.5, 3.5, ...
    std::size_t event;
  };
  const Case cases[] = {
      {{{"destroy", "mig2"}, {"hit", "mig2"}}, 1},
      {{{"hit", "mig2"}, {"destroy", "mig2"}}, 1},
      {{{"destroy", "boing"}}, 5},
      {{{"hit", "boing"}, {"hit", "boing"}}, 8},
      {{{"destroy", "MI24_1"}}, 11},
      {{{"destroy", "Truck4"}, {"destroy", "Truck1"}}, 12},
      {{{"destroy", "Sensor_2"}}, 17},
      {{{"destroy", "Jolly1"}}, 18},
      {{{"hit", "mig1"}, {"destroy", "mig1"}, {"destroy", "mig3"}}, 19},
      {{{"destroy", "mig3"}}, 19},
      {{{"destroy", "MI24_2"}}, 21},
      {{{"destroy", "Austin_1"}}, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("event " + std::to_string(c.event) + " first " + c.happenings.front().second);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < c.happenings.size(); ++i) {
      const double time = 2.5 + static_cast<double>(i);
      if (std::string_view(c.happenings[i].first) == "hit") {
        scenario.hit(time, c.happenings[i].second);
      } else {
        scenario.destroy(time, c.happenings[i].second);
      }
    }
    const Trace trace = run(scenario, 8);
    // Observed losses and hits come in as records, so the reaction is stamped at the delivery time
    // of 2.5 rather than at the next tick.
    EXPECT_EQ(reactionTimeline(trace), atAll(2.5, reactionCalls(c.event)));
    // The later deliveries of the same record make no call.
    if (c.happenings.size() > 1) {
      EXPECT_TRUE(trace.callsDuring(fireOp(static_cast<int>(c.event)), 3.0).empty());
    }
  }
}

// Event 4 has two reached conditions on Sensor1. Truck3 arrives at 2.5, so the event runs once at
// the tick at 3; Truck1's later arrival at 5.5 adds no second reaction.
TEST(Vantor21EventsInHost, TheConvoyNearingReactsOnWhicheverConditionComesFirst) {
  Scenario scenario;
  scenario.addGlobal().near("Truck3", 15000, "Sensor1", 2.5).near("Truck1", 8500, "Sensor1", 5.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactionTimeline(trace), atAll(3, reactionCalls(4)));
  // The second condition's reach only sets its latch: from then on it is asked the left test.
  const std::string truck1 =
      callText("Sim_Behavior_IsEntityReached", {arg(idOf("Truck1")), "8500", arg(idOf("Sensor1"))});
  // The reach test with these exact arguments appears at attach and at each tick up to 6, and not
  // at 7, after the arrival at 5.5 has latched it.
  EXPECT_EQ(trace.timesOf(truck1), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
}

// The first near holds from attach until 3.2, and no reaction follows. Event 2 runs only after the
// condition has been left and reached again at 5.5, at the tick at 6.
TEST(Vantor21EventsInHost, AConditionHeldAtAttachWaitsUntilItHasBeenLeft) {
  Scenario scenario;
  scenario.addGlobal().near("Sensor1", 500, "boing", 0, 3.2).near("Sensor1", 500, "boing", 5.5);
  EXPECT_EQ(reactionTimeline(run(scenario, 8)), atAll(6, reactionCalls(2)));
}

// 0 and -1 lie below the first event and 23 above the last; none of them makes any call or
// reaction.
TEST(Vantor21EventsInHost, FireRecordsOutsideTheEventsDoNothing) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 23).fire(1.5, -1);
  const Trace trace = run(scenario, 3);
  for (int index : {0, 23, -1}) EXPECT_TRUE(trace.callsDuring(fireOp(index)).empty()) << index;
  EXPECT_TRUE(reactionTimeline(trace).empty());
}

// The loss of boing runs event 5. Its records give Jolly1 and the trucks new motion states, and
// give Sensor1 a trigger state.
TEST(Vantor21EventsInHost, TheAirlinersLossStopsTheConvoyAndTheHelicopter) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Jolly1", "Truck1", "Truck2", "Truck3", "Truck4", "Truck5", "Truck6", "Sensor1"});
  scenario.destroy(15.5, "boing");
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(reactionTimeline(trace),
            atAll(15.5, {sound("Pelvin20"), debrief("Boeing down!"), reaction("Boeing_down."), record(mot("Jolly1", 2)),
                         record(mot("Truck1", 2)), record(mot("Truck2", 3)), record(mot("Truck3", 3)),
                         record(mot("Truck4", 3)), record(mot("Truck5", 3)), record(mot("Truck6", 3)),
                         record(trig("Sensor1", 10))}));
  EXPECT_EQ(scriptsOf(trace, "Jolly1"),
            (Calls{at(1, path("Jolly1", "Jolly path", 400)), at(15.5, script("Mhover", "Jolly1"))}));
  for (const char* truck : {"Truck1", "Truck2", "Truck3", "Truck4", "Truck6"}) {
    // Whatever else a truck did before 15.5, its last script is the hover that its new motion
    // state starts.
    EXPECT_EQ(scriptsOf(trace, truck).back(), at(15.5, script("Mhover", truck))) << truck;
  }
  // Truck5's launches stop with its trigger, which the motion-only record ends.
  EXPECT_EQ(scriptsOf(trace, "Truck5"),
            (Calls{at(1, launch("Truck5", "Austin_1", 0)), at(1, script("Mhover", "Truck5")),
                   at(6, path("Truck5", "Convoypath", 900)), at(11, launch("Truck5", "Austin_1", 0)),
                   at(15.5, script("Mhover", "Truck5"))}));
  // Sensor1's briefing is over by then; state 10 ends it without a call.
  EXPECT_EQ(scriptsOf(trace, "Sensor1").size(), 4u);
}

// Sensor_2 comes near Jolly1 at 4.5, so event 6 runs at the tick at 5. Event 6 puts Sensor_2 in
// trigger state 4, which sends its message 3 s later, at 8, and explodes it at 11. The loss at
// 11.5 then runs event 17.
TEST(Vantor21EventsInHost, TheRescueSafeBlowsUpItsMarkerWhoseLossIsTheSuccess) {
  Scenario scenario;
  scenario.addGlobal().add("Sensor_2").near("Sensor_2", 500, "Jolly1", 4.5);
  scenario.destroy(11.5, "Sensor_2");
  const Trace trace = run(scenario, 15);
  EXPECT_EQ(scriptsOf(trace, "Sensor_2"), (Calls{at(1, script("TvisibleOff", "Sensor_2")), at(8, message("Pelvin16")),
                                                 at(11, script("Texplode", "Sensor_2"))}));
  EXPECT_EQ(reactionTimeline(trace), atAll(5, reactionCalls(6)) + atAll(11.5, {reaction("Mission_succesful")}));
  // Event 17's whole output is its reaction: no sound, debrief or record.
  EXPECT_EQ(trace.callsDuring(fireOp(17)), Calls{reaction("Mission_succesful")});
}

// The alarm in mission variable 1, read back through "mig1", whose list
// engages its secondary target at 1.0 and its primary target at 2.0.
TEST(Vantor21EventsInHost, TheEventsSetTheAlarmOnlyWhileItIsClear) {
  // mig1's commands for each alarm value: "secondary" when the alarm reads 1.0, "primary" for 2.0,
  // "none" while it is clear.
  const Calls secondary = {callText("Sim_Actions_LockOnSecondaryTarget", {arg(idOf("mig1"))}),
                           callText("Sim_BActions__90Deg", {arg(idOf("mig1"))}),
                           callText("Sim_BActions_DropFlares", {arg(idOf("mig1"))})};
  const Calls primary = {callText("Sim_Actions_LockOnPrimaryTarget", {arg(idOf("mig1"))}),
                         callText("Sim_BActions_DropFlares", {arg(idOf("mig1"))})};
  const Calls none = {callText("Sim_BActions_Navigate", {arg(idOf("mig1"))})};
  struct Case {
    const char* label;
    std::vector<std::pair<const char*, std::string>> happenings;  // at 0.2, 0.4, ...
    Calls mig1;
  };
  const Case cases[] = {
      {"nothing", {}, none},
      {"rear fighter lost: 2.0", {{"destroy", "mig2"}}, primary},
      {"rear fighter hit: 2.0", {{"hit", "mig2"}}, primary},
      {"side fighter hit: 1.0", {{"hit", "mig1"}}, secondary},
      {"side fighter lost: 1.0", {{"destroy", "mig3"}}, secondary},
      {"1.0 stays at the rear fighter's loss", {{"hit", "mig1"}, {"destroy", "mig2"}}, secondary},
      {"2.0 stays at a side fighter's loss", {{"destroy", "mig2"}, {"destroy", "mig3"}}, primary},
      {"event 14 adds 1.0", {{"fire", "14"}}, secondary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().add("mig1");
    // The fighter's own alarm stays off: its secondary target is far away.
    scenario.json["answers"].push_back({{"call", "Sim_Conditions_GetSecondaryTargetDistance"}, {"value", 5000}});
    for (std::size_t i = 0; i < c.happenings.size(); ++i) {
      // Happenings fall at 0.2, 0.4 and so on, all before mig1's tick at 1, where its program
      // reads the alarm.
      const double time = 0.2 * static_cast<double>(i + 1);
      const std::string_view what = c.happenings[i].first;
      if (what == "hit") {
        scenario.hit(time, c.happenings[i].second);
      } else if (what == "fire") {
        scenario.fire(time, std::stoi(c.happenings[i].second));
      } else {
        scenario.destroy(time, c.happenings[i].second);
      }
    }
    const Trace trace = run(scenario, 1);
    Calls commands;
    for (const std::string& call : trace.callsDuring("handleEvent " + arg(idOf("mig1")) + " {-2,-2,0,-1,1}")) {
      // Queries, whose text carries " = " and an answer, and Sim_Behavior_ bookkeeping are
      // dropped, leaving only the commands mig1 sent.
      if (call.find(" = ") == std::string::npos && !call.starts_with("Sim_Behavior_")) commands.push_back(call);
    }
    EXPECT_EQ(commands, c.mig1);
  }
}

}  // namespace
}  // namespace vantor21_test
