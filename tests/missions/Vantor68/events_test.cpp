// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched polls, the counters and their
// closing events, the mission failure, the fire indexes and what the
// records do to the characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor68_test {
namespace {

using Calls = std::vector<std::string>;

// Marks the named reaction as occurred; in reactionCalls it comes after the sound and debrief and
// before the records.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// Playing a named sound: 0, the sound's id, the delay, then 1.
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// The record that fires an event, e.g. event 14 gives "{-2,-2,0,14,4}".
std::string recordText(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Schedules that record to entity 0 with 0 as the second argument, where the Buick ticks pass 1;
// the record then arrives in entity 0's handleEvent, which fireOp names.
std::string fireRecord(int event) { return callText("Sim_Behavior_Schedule", {"0", "0", recordText(event)}); }
// A set-states record scheduled to an entity, e.g. trigger state 2 and motion state 3 give
// "{2,3,0,-1,7}".
std::string record(const TextRecord &r) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + "," + arg(r.motionState) + ",0,-1,7}"});
}
// Key for callsDuring: the calls made while entity 0 handles the event's fire record.
std::string fireOp(int event) { return "handleEvent 0 " + recordText(event); }
const std::string kFailed = callText("Sim_Script_TmissionFailed", {"0"});
// Call prefixes given to reactionTimeline in the tests whose expected timelines hold play-message
// or mission-failure steps.
const std::vector<std::string> kAlso = {"Sim_Script_TplayMessage(", "Sim_Script_TmissionFailed("};

// The calls of event k's reaction after its steps.
Calls reactionCalls(std::size_t k) {
  // k is one-based like the event numbers; a null sound or debrief drops its call, leaving the
  // order sound, debrief, reaction mark, records.
  const TextEvent &event = kTextEvents[k - 1];
  Calls calls;
  if (event.sound != nullptr) calls.push_back(sound(event.sound, event.soundDelay));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord &r : event.records) calls.push_back(record(r));
  return calls;
}

// Its steps' calls on a first run after the module is loaded.
Calls firstSteps(std::size_t k) {
  // Only events 6, 7, 16 and 17 to 19 have steps that make calls; every use puts them before the
  // reaction calls.
  switch (k) {
    case 6:
      return {fireRecord(14)};
    case 7:
      return {message("General_13")};
    case 16:
      return {kFailed};
    case 17:
    case 18:
    case 19:
      return {fireRecord(8)};
    default:
      return {};
  }
}

// Takes a by value so the caller's list stays unchanged and the joined copy can be returned.
Calls concat(Calls a, const Calls &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Prefixes each call with its time, the form the trace timelines use.
Calls atAll(double time, const Calls &calls) {
  Calls timed;
  for (const std::string &call : calls) timed.push_back(at(time, call));
  return timed;
}

// At attach the GlobalCharacter asks its call interval, then goes event by event: sound ids of its
// sound and messages, entity ids of the names it uses, an observe per destroyed target and one
// poll per reached pair.
TEST(Vantor68EventsInHost, ResetLooksUpEachNameOnceObservesAndArmsTheLatchesEventByEvent) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const auto entityId = [](const std::string &name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  const auto soundId = [](const std::string &name) {
    return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
  };
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    if (event.sound != nullptr) expected.push_back(soundId(event.sound));
    for (const std::string &m : event.messages) expected.push_back(soundId(m));
    // Ids are remembered per event only, so a name two events use is looked up once by each.
    std::vector<std::string> held;
    const auto lookUp = [&](const std::string &name) {
      if (std::find(held.begin(), held.end(), name) != held.end()) return;
      held.push_back(name);
      expected.push_back(entityId(name));
    };
    // Record entities come first, then each reached pair's subject and object; a destroyed target
    // is looked up just before its observe, so two targets give id A, observe A, id B, observe B.
    for (const TextRecord &r : event.records) lookUp(r.entity);
    for (const TextPair &p : event.reached) {
      lookUp(p.subject);
      lookUp(p.object);
    }
    for (const std::string &target : event.destroyed) {
      lookUp(target);
      expected.push_back(
          callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), recordText(static_cast<int>(i + 1))}));
    }
    // The polls follow all of the event's lookups and observes, and each answers 0 since nothing
    // is placed near.
    for (const TextPair &p : event.reached) {
      expected.push_back(
          callText("Sim_Behavior_IsEntityReached", {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
          " = 0");
    }
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each limit-one event fired at 1.5 runs its steps then its reaction; the second fire at 2.5 must
// add nothing.
TEST(Vantor68EventsInHost, EachEventOfLimitOneRunsItsStepsAndActionsInOrderOnce) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    // The other limits belong to counters, tested one by one further down.
    if (kTextEvents[k - 1].limit != 1) continue;  // the counters, below
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, static_cast<int>(k)).fire(2.5, static_cast<int>(k));
    const Trace trace = run(scenario, 3);
    EXPECT_EQ(trace.callsDuring(fireOp(static_cast<int>(k))), concat(firstSteps(k), reactionCalls(k)));
    EXPECT_TRUE(trace.callsDuring(fireOp(static_cast<int>(k)), 2.0).empty());
  }
}

// The pair alone comes within range at 2.5, and the GlobalCharacter's next poll at 3 runs the
// event's steps and reaction.
TEST(Vantor68EventsInHost, EveryReachedConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair &p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject + " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      EXPECT_EQ(reactionTimeline(run(scenario, 6), 0, kAlso), atAll(3, concat(firstSteps(k), reactionCalls(k))));
    }
  }
}

// Being in range at attach arms the latch as held, so the polls at 1, 2 and 3 do nothing; the pair
// is out at 4 and 5, back from 5.5, and the poll at 6 reacts once.
TEST(Vantor68EventsInHost, APairAlreadyWithinRangeAtAttachReactsOnlyAfterLeavingAndComingBack) {
  Scenario scenario;
  // Event 9 at 2000.0 for "Heli1" and "Austin2": held at attach, left at 3.2.
  scenario.addGlobal().near("Heli1", 2000, "Austin2", 0, 3.2).near("Heli1", 2000, "Austin2", 5.5);
  EXPECT_EQ(reactionTimeline(run(scenario, 8)), atAll(6, reactionCalls(9)));
}

// Transport2 at 2.5 is the first loss, with General_13; Transport1 at 3.5 is the second, which
// fires event 4; Transport2 again at 4.5 adds nothing.
TEST(Vantor68EventsInHost, TheTransportCounterPlaysGeneral13ThenSendsTheHelicoptersOff) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Heli1", "Heli2", "Heli3"});
  scenario.destroy(2.5, "Transport2").destroy(3.5, "Transport1").destroy(4.5, "Transport2");
  const Trace trace = run(scenario, 6);
  Calls expected = atAll(2.5, {message("General_13"), reaction("Counting IL76")});
  // The second: event 4 fired, then "General_32", and no "General_13".
  expected = concat(expected, atAll(3.5, {fireRecord(4), message("General_32"), reaction("Counting IL76")}));
  // Event 4's reaction follows the counter's own within the same time.
  expected = concat(expected, atAll(3.5, reactionCalls(4)));
  EXPECT_EQ(reactionTimeline(trace, 0, kAlso), expected);
  EXPECT_EQ(scriptsOf(trace, "Heli2"),
            (Calls{at(1, script("Mhover", "Heli2")), at(3.5, path("Heli2", "Path_3_2", 220))}));
}

// Camps 5, 3 and 4 run events 18, 19 and 17; each fires record 8 and a CountingCampTargets
// reaction follows at once, the third also firing event 5.
TEST(Vantor68EventsInHost, TheThirdCampTargetStartsTheConvoyAndTheRadio) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Convoy1", "Convoy4", "PlayAudioAuto"});
  scenario.destroy(20.5, "Camp5").destroy(21.5, "Camp3").destroy(22.5, "Camp4");
  const Trace trace = run(scenario, 40);
  const auto counted = [](double time, std::size_t k, bool last) {
    Calls calls = atAll(time, concat(firstSteps(k), reactionCalls(k)));
    calls = concat(calls, atAll(time, last ? Calls{fireRecord(5), reaction("CountingCampTargets")}
                                           : Calls{reaction("CountingCampTargets")}));
    return calls;
  };
  // Camp5 is event 18, Camp3 event 19, Camp4 event 17.
  Calls expected = concat(counted(20.5, 18, false), counted(21.5, 19, false));
  expected = concat(expected, counted(22.5, 17, true));
  expected = concat(expected, atAll(22.5, reactionCalls(5)));
  EXPECT_EQ(reactionTimeline(trace, 20), expected);
  // Each vehicle hovers again when event 5 runs at 22.5, then Convoy1 takes Path_6 at 24 and
  // Convoy4 Path_9 at 36.
  EXPECT_EQ(scriptsOf(trace, "Convoy1"),
            (Calls{at(1, script("Mhover", "Convoy1")), at(22.5, script("Mhover", "Convoy1")),
                   at(24, path("Convoy1", "Path_6", 350))}));
  EXPECT_EQ(scriptsOf(trace, "Convoy4"),
            (Calls{at(1, script("Mhover", "Convoy4")), at(22.5, script("Mhover", "Convoy4")),
                   at(36, path("Convoy4", "Path_9", 350))}));
  EXPECT_EQ(scriptsOf(trace, "PlayAudioAuto"), (Calls{at(6, message("Pallion1")), at(32, message("General_35"))}));
}

// Two losses leave the count at 2; in the second run the third is lost while the GlobalCharacter
// is suspended from 4.2 to 4.8 and is not counted after the resume, so event 5 never fires and
// Convoy2 only hovers.
TEST(Vantor68EventsInHost, TwoCampTargetsOrAThirdLostWhileSuspendedLeaveTheConvoyStill) {
  for (const bool suspendedThird : {false, true}) {
    SCOPED_TRACE(suspendedThird);
    Scenario scenario;
    scenario.addGlobal().add("Convoy2").destroy(2.5, "Camp4").destroy(3.5, "Camp5");
    if (suspendedThird) {
      // The record of the third reaches a suspended GlobalCharacter and is
      // lost.
      scenario.suspend(4.2, std::string(kGlobal)).destroy(4.5, "Camp3").resume(4.8, std::string(kGlobal));
    }
    const Trace trace = run(scenario, 30);
    EXPECT_EQ(trace.count(reaction("CountingCampTargets")), 2u);
    EXPECT_EQ(trace.count(fireRecord(5)), 0u);
    EXPECT_EQ(scriptsOf(trace, "Convoy2"), Calls{at(1, script("Mhover", "Convoy2"))});
  }
}

// Convoy3, Convoy1 and Convoy4 each count; Convoy2 at 5.5 is the fourth, which plays General_54
// and fires event 15; Convoy3's second loss at 6.5 adds nothing.
TEST(Vantor68EventsInHost, TheConvoyCounterReportsTheConvoyDownAtTheFourthVehicleOnly) {
  Scenario scenario;
  scenario.addGlobal();
  const char *order[] = {"Convoy3", "Convoy1", "Convoy4", "Convoy2", "Convoy3"};
  for (int i = 0; i < 5; ++i) scenario.destroy(2.5 + i, order[i]);
  Calls expected;
  for (int i = 0; i < 3; ++i) expected.push_back(at(2.5 + i, reaction("CountingConvoy")));
  expected = concat(expected, atAll(5.5, {message("General_54"), fireRecord(15), reaction("CountingConvoy")}));
  expected = concat(expected, atAll(5.5, reactionCalls(15)));
  EXPECT_EQ(reactionTimeline(run(scenario, 8), 0, kAlso), expected);
}

// Event 6 fires event 14, which counts one vehicle; Convoy2 and Convoy3 bring the count to 3,
// Convoy4 at 22.5 closes it, and Convoy1 at 23.5 adds nothing.
TEST(Vantor68EventsInHost, ConvoyIsHitFromOutsideCountsOneVehicleAndStopsTheOtherThree) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Convoy1", "Convoy2", "Convoy3", "Convoy4"});
  // The convoy starts at 10.5 (event 5 from outside); event 6 at 12.5.
  scenario.fire(10.5, 5).fire(12.5, 6).destroy(20.5, "Convoy2").destroy(21.5, "Convoy3").destroy(22.5, "Convoy4");
  scenario.destroy(23.5, "Convoy1");
  const Trace trace = run(scenario, 30);
  Calls expected = atAll(12.5, concat(firstSteps(6), reactionCalls(6)));
  expected.push_back(at(12.5, reaction("CountingConvoy")));
  expected.push_back(at(20.5, reaction("CountingConvoy")));
  expected.push_back(at(21.5, reaction("CountingConvoy")));
  expected = concat(expected, atAll(22.5, {message("General_54"), fireRecord(15), reaction("CountingConvoy")}));
  expected = concat(expected, atAll(22.5, reactionCalls(15)));
  EXPECT_EQ(reactionTimeline(trace, 12, kAlso), expected);
  // Convoy1 keeps going; the other three hover and never take their paths.
  EXPECT_EQ(scriptsOf(trace, "Convoy1"),
            (Calls{at(1, script("Mhover", "Convoy1")), at(10.5, script("Mhover", "Convoy1")),
                   at(12, path("Convoy1", "Path_6", 350))}));
  // Event 6 at 12.5 makes these three hover again and no path follows.
  for (const char *vehicle : {"Convoy2", "Convoy3", "Convoy4"}) {
    EXPECT_EQ(scriptsOf(trace, vehicle), (Calls{at(1, script("Mhover", vehicle)), at(10.5, script("Mhover", vehicle)),
                                                at(12.5, script("Mhover", vehicle))}))
        << vehicle;
  }
}

// Convoy3 is in range from 4.5 to 8.2 and again from 10.5, Convoy1 from 6.5; only the poll at 5
// fails the mission, and neither later arrival repeats it.
TEST(Vantor68EventsInHost, TheFirstVehicleAtTheCampFailsTheMissionOnce) {
  Scenario scenario;
  // "Convoy3" first, then "Convoy1"; "Convoy3" leaves and comes back.
  scenario.addGlobal().near("Convoy3", 500, "Sensor1", 4.5, 8.2).near("Convoy3", 500, "Sensor1", 10.5);
  scenario.near("Convoy1", 500, "Sensor1", 6.5);
  const Trace trace = run(scenario, 12);
  EXPECT_EQ(reactionTimeline(trace, 0, kAlso), atAll(5, concat({kFailed}, reactionCalls(16))));
  // Counting by prefix catches any mission-failure call in the whole trace.
  EXPECT_EQ(trace.count("Sim_Script_TmissionFailed("), 1u);
}

// Austin3 within 2000 of Sensor1 at 4.5 runs event 10 at 5; the Buick ticks at 4 and 5 show each
// aircraft's calls before and after it.
TEST(Vantor68EventsInHost, FindingTheBaseReleasesTheBuickFlightToStrikeOnItsNextTick) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Buick1", "Buick2"}).near("Austin3", 2000, "Sensor1", 4.5);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(reactionTimeline(trace), atAll(5, reactionCalls(10)));
  // The record each Buick tick reschedules to its own aircraft, matched against handleEvent at
  // exact times.
  const std::string tickRecord = "{-2,-2,0,-1,1}";
  const auto tickAt = [&](const char *aircraft, double time) {
    return trace.callsDuring("handleEvent " + arg(idOf(aircraft)) + " " + tickRecord, time);
  };
  const auto own = [](const char *aircraft) { return std::vector<std::string>{arg(idOf(aircraft))}; };
  const std::string player1 = callText("Sim_Conditions_IsControlledByPlayer", own("Buick1")) + " = 0";
  const std::string player2 = callText("Sim_Conditions_IsControlledByPlayer", own("Buick2")) + " = 0";
  // Every tick ends with SetEndCycle and this reschedule with 1, which is why the ticks recur each
  // second.
  const std::string next1 = callText("Sim_Behavior_Schedule", {arg(idOf("Buick1")), "1", tickRecord});
  const std::string next2 = callText("Sim_Behavior_Schedule", {arg(idOf("Buick2")), "1", tickRecord});
  // Waiting at 4: the leader on its route, the wingman asking for formation type 3.
  EXPECT_EQ(tickAt("Buick1", 4),
            (Calls{player1, callText("Sim_BConditions_FlightStageCondition", own("Buick1")) + " = 0",
                   callText("Sim_BActions_Navigate", own("Buick1")),
                   callText("Sim_Behavior_SetEndCycle", own("Buick1")), next1}));
  EXPECT_EQ(tickAt("Buick2", 4),
            (Calls{player2, callText("Sim_Actions_SetFormationType", {arg(idOf("Buick2")), "3", "0"}),
                   callText("Sim_Behavior_SetEndCycle", own("Buick2")), next2}));
  // The GlobalCharacter polls first at 5; both then hand over to the strike
  // lists (the leader before its player test, the wingman after it).
  EXPECT_EQ(tickAt("Buick1", 5), (Calls{callText("Sim_Behavior_SetEndCycle", own("Buick1")), next1}));
  EXPECT_EQ(tickAt("Buick2", 5), (Calls{player2, callText("Sim_Behavior_SetEndCycle", own("Buick2")), next2}));
}

// Camp2 within 3000 of Buick2 at 20.5 runs event 1 at 21; losing Sa6_2Radar runs event 13, then
// Sa6_1Radar event 12, at which Sa6_1Launcher1 disables combat.
TEST(Vantor68EventsInHost, TheFlightsNearTheCampAndTheRadarsDriveTheRadioAndTheLauncher) {
  Scenario scenario;
  scenario.addGlobal().addAll({"PlayAudioAuto", "Sa6_1Launcher1"});
  scenario.near("Camp2", 3000, "Buick2", 20.5).destroy(24.5, "Sa6_2Radar").destroy(25.5, "Sa6_1Radar");
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(scriptsOf(trace, "PlayAudioAuto"),
            (Calls{at(6, message("Pallion1")), at(31, message("Pallion5")), at(38, message("Pallion6"))}));
  EXPECT_EQ(scriptsOf(trace, "Sa6_1Launcher1"), Calls{at(25.5, script("TdisableCombat", "Sa6_1Launcher1"))});
  Calls expected = atAll(21, reactionCalls(1));
  expected = concat(expected, atAll(24.5, reactionCalls(13)));
  expected = concat(expected, atAll(25.5, reactionCalls(12)));
  EXPECT_EQ(reactionTimeline(trace, 20), expected);
}

// 0, 20 and -1 are outside the event numbers, and the GlobalCharacter takes no set-states record;
// none of these may make a call.
TEST(Vantor68EventsInHost, FireRecordsOutsideTheEventsAndSetStatesRecordsAreIgnored) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 20).fire(1.5, -1);
  scenario.setStates(1.5, std::string(kGlobal), 2, 2);
  const Trace trace = run(scenario, 3);
  for (int index : {0, 20, -1}) EXPECT_TRUE(trace.callsDuring(fireOp(index)).empty()) << index;
  // The set-states record as record() writes it for states 2 and 2.
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {2,2,0,-1,7}").empty());
}

}  // namespace
}  // namespace vantor68_test
