// The GlobalCharacter and its 23 events, run by the stand-in host: the
// look-ups of reset, the poll of every tick, each reaction's calls in order,
// the limit, out-of-range event numbers and the latches of reached pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor54_test {
namespace {

// Decimal text of the entity's id, as the trace prints it in call arguments.
std::string id(std::string_view entity) { return std::to_string(idOf(entity)); }
// Shortens std::to_string's six decimals. The trailing zeros go, then a bare point: 3000.0 becomes
// "3000.000000", then "3000.", then "3000", and 2.5 becomes "2.5".
std::string num(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// One distance test as the host is asked it: subject, distance and object, in argument order.
struct Pair {
  const char* subject;
  double distance;
  const char* object;
};
// A set-states record that a reaction sends to one entity; reactionCalls writes the two states as
// the record's first two fields.
struct Record {
  const char* entity;
  int triggerState;
  int motionState;
};

// One event's condition and reaction. Events 10, 13, 20 and 23 have neither pairs nor targets, so
// the tests start them by delivering a fire record.
struct EventText {
  std::vector<Pair> reached;
  std::vector<const char*> destroyed;
  const char* sound;
  const char* debrief;
  const char* reaction;
  std::vector<Record> records;
};

// The -2 that also fills the first two fields of every fire record and tick record.
constexpr int kEnded = -2;
// A null sound or debrief makes resetCalls and reactionCalls leave out the call for it.
constexpr const char* kNone = nullptr;

// The events as the mission text gives them: condition, then reaction.
// clang-format off
const std::vector<EventText> kEventTexts = {
    /*  1 */ {{{"Apache1", 3000, "radar"}}, {}, kNone, kNone, "Apachefire",
              {{"Apache1", 2, kEnded}, {"Apache2", 2, kEnded}, {"Apache3", 2, kEnded}, {"Apache4", 2, kEnded}}},
    /*  2 */ {{{"Buick_1", 15000, "TVStation"}}, {}, "Vantor547", kNone, "Buckeye_warns_of_AAA", {}},
    /*  3 */ {{}, {"F_Command_C"}, "Vantor543", "ITC_hitt", "Command_center_destroyed",
              {{"AAA9", 2, kEnded}, {"ITC11", 2, kEnded}}},
    /*  4 */ {{{"Apache2", 7000, "radar"}}, {}, "Vantor541", kNone, "Mohawk_IP_inbound", {}},
    /*  5 */ {{}, {"OilRefinery"}, "Vantor548", kNone, "Olds_destroyed_target", {}},
    /*  6 */ {{}, {"radar2"}, kNone, kNone, "Radar 1 destroyed.", {{"Apache2", kEnded, 3}}},
    /*  7 */ {{}, {"radar6"}, kNone, kNone, "Radar 6 destroyed.", {{"Apache4", kEnded, 3}}},
    /*  8 */ {{}, {"radar"}, "Vantor542", kNone, "Radar destroyed.", {{"Apache1", kEnded, 3}}},
    /*  9 */ {{}, {"radar3"}, kNone, kNone, "Radar3 destroyed.", {{"Apache3", kEnded, 3}}},
    /* 10 */ {{}, {}, "General_62", kNone, "SA6_3_destroyed", {{"SA6_3L1", 2, kEnded}}},
    /* 11 */ {{}, {"Pomerak1", "Pomerak2"}, "Vantor546", "Scud_hit", "Scud Site des.", {}},
    /* 12 */ {{}, {"Commcenter"}, "Vantor5410", kNone, "Stingray_hit_target", {}},
    /* 13 */ {{}, {}, "Vantor549", kNone, "Stingray_lasing", {}},
    /* 14 */ {{}, {"TVStation"}, "Vantor544", "TV_Hit", "TV station des",
              {{"HQ10", 2, kEnded}, {"HQ11", 2, kEnded}, {"TV14", 2, kEnded}, {"TV3", 3, kEnded}, {"S4", 6, kEnded}}},
    /* 15 */ {{}, {"controltower"}, "Vantor5411", kNone, "Tbird_hit_target", {}},
    /* 16 */ {{}, {"Pomerak4"}, "Vantor546", "ScudHQ_hitt", "ScudHQ_des", {}},
    /* 17 */ {{{"C1", 20, "Bldng4"}}, {}, kNone, kNone, "C1_reach", {{"C1", 2, kEnded}}},
    /* 18 */ {{{"Buick_2", 35000, "TVStation"}, {"TVStation", 25000, "Buick_1"}}, {}, "General_2", kNone, "Buick_IP",
              {}},
    /* 19 */ {{{"Austin_1", 25000, "F_Command_C"}}, {}, "General_1", kNone, "Austin_IP", {}},
    /* 20 */ {{}, {}, "General_3", kNone, "Corvette_IP", {}},
    /* 21 */ {{}, {"SA6_3"}, "General_62", "SA6_1des", "SA6_1Des", {{"SA6_1L1", 2, kEnded}}},
    /* 22 */ {{}, {"SA6_1"}, "General_62", "SA62_des", "SA6_2Des", {{"SA6_2L1", 2, kEnded}}},
    /* 23 */ {{}, {}, "General_63", kNone, "SA2_Des", {{"SA2L1", 2, kEnded}, {"SA2L2", 2, kEnded}}},
};
// clang-format on

std::string fireRecord(int number) { return "{-2,-2,0," + std::to_string(number) + ",4}"; }
// A fire record carries the event number in its fourth field and type 4; the tick record carries
// -1 there and type 1.
std::string tickRecord() { return "{-2,-2,0,-1,1}"; }

// Both poll tests take these same three arguments, with the distance shortened by num.
std::string pairCall(const char* function, const Pair& pair) {
  return callText(function, {id(pair.subject), num(pair.distance), id(pair.object)});
}

// What reset asks of the host: the sound, the receivers, the pairs' entities
// not kept yet, then each destroyed target with its observation, then the
// latch of every pair.
std::vector<std::string> resetCalls(int number, const EventText& event) {
  std::vector<std::string> calls;
  // The sound id is looked up first, and only for events that play a sound.
  if (event.sound != nullptr) {
    calls.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " +
                    std::to_string(soundIdOf(event.sound)));
  }
  // Holds the ids looked up so far for this event only, so a later event looks the same entity up
  // again.
  std::vector<std::string> kept;
  const auto lookUp = [&](const char* entity) {
    calls.push_back(callText("Sim_Behavior_GetEntityId", {str(entity)}) + " = " + id(entity));
  };
  // Every record's entity is looked up before any pair's entities.
  for (const Record& record : event.records) {
    lookUp(record.entity);
    kept.push_back(record.entity);
  }
  // A pair entity already kept is not looked up twice. Event 1 adds only "radar" after Apache1.
  // Event 18 looks up Buick_2, TVStation and Buick_1, skipping its second TVStation.
  for (const Pair& pair : event.reached) {
    for (const char* entity : {pair.subject, pair.object}) {
      if (std::find(kept.begin(), kept.end(), entity) != kept.end()) continue;
      lookUp(entity);
      kept.push_back(entity);
    }
  }
  // Destroyed targets skip the kept check. Each lookup is followed by an observation on entity 0
  // that carries this event's fire record, so event 11 observes both Pomerak1 and Pomerak2 with
  // fireRecord(11).
  for (const char* target : event.destroyed) {
    lookUp(target);
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", id(target), fireRecord(number)}));
  }
  // Reset ends with one reached test per pair, answered 0 in these runs; the later tests show that
  // a pair already true here does not fire until it has been left.
  for (const Pair& pair : event.reached) calls.push_back(pairCall("Sim_Behavior_IsEntityReached", pair) + " = 0");
  return calls;
}

// Calls come in this order: sound, debrief, reaction name, then one record per receiver at delay
// 0. Event 14 thus makes 2 + 1 + 5 = 8 calls, and event 17 makes 2.
std::vector<std::string> reactionCalls(const EventText& event) {
  std::vector<std::string> calls;
  if (event.sound != nullptr) {
    calls.push_back(callText("Sim_Actions_PlaySound", {"0", std::to_string(soundIdOf(event.sound)), "0", "1"}));
  }
  if (event.debrief != nullptr) calls.push_back(callText("Sim_Actions_SubmitDebriefEvent", {str(event.debrief)}));
  calls.push_back(callText("Sim_Behavior_SetReactionOccurred", {str(event.reaction)}));
  // The record's fields are trigger state, motion state, 0, -1 and type 7, the same set-states
  // type the program tests deliver.
  for (const Record& record : event.records) {
    calls.push_back(callText("Sim_Behavior_Schedule", {id(record.entity), "0",
                                                       "{" + std::to_string(record.triggerState) + "," +
                                                           std::to_string(record.motionState) + ",0,-1,7}"}));
  }
  return calls;
}

// The run stops at 0.5 s, before the first tick. Attach first asks for the call interval, answered
// 1, then runs each event's reset in index order.
TEST(Vantor54Events, ResetLooksUpKeptIdsThenObservesDestroyedTargets) {
  const Trace trace = run(Scenario().addGlobal(), 0.5);
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kEventTexts.size(); ++i) {
    const std::vector<std::string> calls = resetCalls(static_cast<int>(i + 1), kEventTexts[i]);
    expected.insert(expected.end(), calls.begin(), calls.end());
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// The one tick at 1 s asks, event by event, every pair's reached test and then every pair's left
// test, so event 18 gives reached, reached, left, left. Events without pairs ask nothing. The tick
// ends by scheduling the next tick on entity 0 with delay 1.
TEST(Vantor54Events, EveryTickPollsBothTestsOfEachPairInEventOrder) {
  const Trace trace = run(Scenario().addGlobal(), 1.5);
  std::vector<std::string> expected;
  for (const EventText& event : kEventTexts) {
    for (const Pair& pair : event.reached) expected.push_back(pairCall("Sim_Behavior_IsEntityReached", pair) + " = 0");
    for (const Pair& pair : event.reached) expected.push_back(pairCall("Sim_Behavior_IsEntityLeft", pair) + " = 0");
  }
  expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", tickRecord()}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + tickRecord()), expected);
}

TEST(Vantor54Events, EachReactionMakesItsCallsInTheFixedOrder) {
  Scenario scenario;
  scenario.addGlobal(1000);  // no ticks in the way
  // Type 4 with eventIndex k prints as fireRecord(k); event k arrives at k + 0.5 s, one per second
  // in index order.
  for (int k = 1; k <= 23; ++k) scenario.deliver(k + 0.5, 0, {{"type", 4}, {"eventIndex", k}});
  const Trace trace = run(scenario, 30);
  for (int k = 1; k <= 23; ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(k), k), reactionCalls(kEventTexts[k - 1]));
  }
}

TEST(Vantor54Events, RecordsOfAReactionReachTheirReceiversAndRunTheirPrograms) {
  // "TV station des": five receivers, three of them with fire programs that stop.
  Scenario scenario;
  // Destroying TVStation at 50.5 fires event 14, whose records go to these five entities.
  scenario.addGlobal().add("HQ10").add("HQ11").add("TV14").add("TV3").add("S4").destroy(50.5, "TVStation");
  const Trace trace = run(scenario, 300);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(14), 50.5), reactionCalls(kEventTexts[13]));
  // S4's state 6 plays General_3 inside the record's own handling.
  EXPECT_EQ(trace.callsDuring("handleEvent " + id("S4") + " {6,-2,0,-1,7}", 50.5),
            (std::vector<std::string>{callText("Sim_Script_TplayMessage", {std::to_string(soundIdOf("General_3"))})}));
  for (const char* site : {"HQ10", "HQ11", "TV14"}) {
    SCOPED_TRACE(site);
    // State 2 makes no call at once, and every launch of these sites comes before 50.5.
    EXPECT_EQ(trace.callsDuring("handleEvent " + id(site) + " {2,-2,0,-1,7}", 50.5), std::vector<std::string>{});
    EXPECT_LT(trace.timesOf("Sim_Script_TlaunchAtTarget(", idOf(site)).back(), 50.5);
  }
  // TV3's launches start at 200 s, and state 3 set at 50.5 keeps it from ever launching in the 300
  // s run.
  EXPECT_EQ(trace.count("Sim_Script_TlaunchAtTarget(", idOf("TV3")), 0u);
}

TEST(Vantor54Events, DestroyedTargetsFireTheirEventsAsWritten) {
  // Events 21 and 22 watch "SA6_3" and "SA6_1", whatever their names say.
  const std::pair<const char*, int> cases[] = {
      {"F_Command_C", 3}, {"OilRefinery", 5}, {"radar2", 6},      {"radar6", 7},     {"radar", 8},
      {"radar3", 9},      {"Pomerak1", 11},   {"Commcenter", 12}, {"TVStation", 14}, {"controltower", 15},
      {"Pomerak4", 16},   {"SA6_3", 21},      {"SA6_1", 22},
  };
  Scenario scenario;
  scenario.addGlobal(1000);
  // Targets fall at 1.5, 2.5, … 13.5 s, so Pomerak1, the seventh, fires event 11 at 7.5; Pomerak2
  // is never destroyed in this test.
  double at = 0.5;
  for (const auto& [target, number] : cases) scenario.destroy(at += 1.0, target);
  const Trace trace = run(scenario, 20);
  at = 0.5;
  for (const auto& [target, number] : cases) {
    SCOPED_TRACE(target);
    // Each event gets exactly one fire record, at its target's time, and exactly one reaction.
    EXPECT_EQ(trace.timesOf("> handleEvent 0 " + fireRecord(number)), (std::vector<double>{at += 1.0}));
    EXPECT_EQ(trace.count(callText("Sim_Behavior_SetReactionOccurred", {str(kEventTexts[number - 1].reaction)})), 1u);
  }
}

// Both Pomerak targets fire event 11, and event 13 is delivered twice; only the first fire record
// of each event reacts.
TEST(Vantor54Events, LimitOfOneHoldsOnASecondDelivery) {
  Scenario scenario;
  scenario.addGlobal(1000).destroy(5.5, "Pomerak1").destroy(6.5, "Pomerak2");
  scenario.deliver(7.5, 0, {{"type", 4}, {"eventIndex", 13}}).deliver(8.5, 0, {{"type", 4}, {"eventIndex", 13}});
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(11), 5.5), reactionCalls(kEventTexts[10]));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(11), 6.5), std::vector<std::string>{});
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(13), 7.5), reactionCalls(kEventTexts[12]));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(13), 8.5), std::vector<std::string>{});
}

TEST(Vantor54Events, EventNumbersOutsideOneToTwentyThreeAreIgnored) {
  Scenario scenario;
  scenario.addGlobal(1000);
  // These arrive at 1.5, 2.5, 3.5 and 4.5 s and make no call. fireRecord(-1) differs from the tick
  // record only in its type.
  const int numbers[] = {0, 24, -1, 1000};
  double at = 1.5;
  for (int number : numbers) scenario.deliver(at++, 0, {{"type", 4}, {"eventIndex", number}});
  const Trace trace = run(scenario, 10);
  at = 1.5;
  for (int number : numbers) {
    SCOPED_TRACE(number);
    EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(number), at++), std::vector<std::string>{});
  }
}

TEST(Vantor54Events, SuspendedGlobalCharacterIgnoresFireRecordsUntilResumed) {
  Scenario scenario;
  // The schedule goes into the scenario's json directly: suspend at 1.5, a fire record for event
  // 20 at 2.5, resume at 3.5, and the same record again at 4.5.
  scenario.addGlobal(1000).json["events"] = {
      {{"at", 1.5}, {"suspend", 0}},
      {{"at", 2.5}, {"deliver", {{"to", 0}, {"record", {{"type", 4}, {"eventIndex", 20}}}}}},
      {{"at", 3.5}, {"resume", 0}},
      {{"at", 4.5}, {"deliver", {{"to", 0}, {"record", {{"type", 4}, {"eventIndex", 20}}}}}},
  };
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(20), 2.5), std::vector<std::string>{});
  // The ignored record did not use up event 20's single reaction, so the second delivery gets the
  // full reaction.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(20), 4.5), reactionCalls(kEventTexts[19]));
}

// Event 1's reaction marker, timed by the distance tests that follow.
const std::string kApachefire = callText("Sim_Behavior_SetReactionOccurred", {str("Apachefire")});

TEST(Vantor54Events, ReachedPairFiresWhenItComesTrue) {
  // The pair holds from 4.5 s, so the next tick, at 5 s, fires event 1.
  const Trace trace = run(Scenario().addGlobal().reached("Apache1", 3000, "radar", 4.5), 10);
  EXPECT_EQ(trace.timesOf(kApachefire), (std::vector<double>{5}));
}

TEST(Vantor54Events, PairThatHoldsAtResetFiresOnlyAfterLeavingAndComingBack) {
  Scenario scenario;
  // The pair is reached from 0 to 9.5, so reset already sees it true and ticks 1 to 9 stay quiet.
  // It is left until 19.5 and then reached again, so the tick at 20 fires.
  scenario.addGlobal()
      .reached("Apache1", 3000, "radar", 0, 9.5)
      .left("Apache1", 3000, "radar", 9.5, 19.5)
      .reached("Apache1", 3000, "radar", 19.5);
  const Trace trace = run(scenario, 30);
  EXPECT_EQ(trace.timesOf(kApachefire), (std::vector<double>{20}));
}

TEST(Vantor54Events, TwoPairsTrueInOneTickReactOnce) {
  Scenario scenario;
  // Both of event 18's pairs turn true at 4.5, and the tick at 5 plays General_2 once and marks
  // Buick_IP once.
  scenario.addGlobal().reached("Buick_2", 35000, "TVStation", 4.5).reached("TVStation", 25000, "Buick_1", 4.5);
  const Trace trace = run(scenario, 10);
  const std::string sound = callText("Sim_Actions_PlaySound", {"0", std::to_string(soundIdOf("General_2")), "0", "1"});
  EXPECT_EQ(trace.timesOf(sound), (std::vector<double>{5}));
  EXPECT_EQ(trace.count(callText("Sim_Behavior_SetReactionOccurred", {str("Buick_IP")})), 1u);
}

}  // namespace
}  // namespace vantor54_test
