// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in their fixed order, the latched polls,
// the arrivals and losses that blow units up, ignored records, suspension and
// the shipped example.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor48_test {
namespace {

// The time is formatted by arg and joined to the call by one space, the form reactionTimeline and
// reactionAt produce.
std::string at(double time, const std::string& text) { return arg(time) + " " + text; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string record(const TextRecord& r) {
  // The entity's id comes first, then 0, then the record text with the trigger state in its first
  // slot. The same braced form appears in the fire and tick records below.
  return callText("Sim_Behavior_Schedule", {arg(idOf(r.entity)), "0", "{" + arg(r.triggerState) + ",-2,0,-1,7}"});
}
std::string test(const TextPair& p, bool leftTest, int answer) {
  // leftTest picks the "left" query over the "reached" one, and the host's answer is appended as "
  // = <answer>".
  return callText(leftTest ? "Sim_Behavior_IsEntityLeft" : "Sim_Behavior_IsEntityReached",
                  {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))}) +
         " = " + arg(answer);
}
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// This is the handleEvent line of entity 0, the GlobalCharacter, carrying event k in its fourth
// slot. callsDuring matches on it.
std::string fireRecord(int k) { return "handleEvent 0 {-2,-2,0," + std::to_string(k) + ",4}"; }
const std::string kTickRecord = "handleEvent 0 {-2,-2,0,-1,1}";

// Events are numbered from 1, so k must lie between 1 and kTextEvents.size().
const TextEvent& textEvent(int k) { return kTextEvents[static_cast<std::size_t>(k - 1)]; }

// Event k's reaction: sound, debriefing event, reaction name, records.
std::vector<std::string> reactionCalls(int k) {
  const TextEvent& event = textEvent(k);
  std::vector<std::string> calls;
  // Sound and debriefing are optional per event, but the reaction name is always set, and records
  // follow in table order.
  if (event.sound != nullptr) calls.push_back(sound(event.sound));
  if (event.debrief != nullptr) calls.push_back(debrief(event.debrief));
  calls.push_back(reaction(event.reaction));
  for (const TextRecord& r : event.records) calls.push_back(record(r));
  return calls;
}
std::vector<std::string> reactionAt(double time, int k) {
  std::vector<std::string> timed;
  // Every call of one reaction carries the same time.
  for (const std::string& call : reactionCalls(k)) timed.push_back(at(time, call));
  return timed;
}
void append(std::vector<std::string>& to, const std::vector<std::string>& calls) {
  to.insert(to.end(), calls.begin(), calls.end());
}

// Reset first asks the call interval. Then, event by event in table order, it looks up the sound
// id if there is one and each named entity. Right after a looked-up entity that is also in the
// event's destroyed list, it observes that entity with the event's own fire record, numbered i +
// 1. Finally it asks "reached" for each polled pair. Only event 4, at index 3, gets a true answer,
// because MI24_1 is placed within 30000 of Sen_1 at time 0.
TEST(Vantor48EventsInHost, ResetLooksUpTheTextsListsObservesEachTargetAfterItsLookUpThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("MI24_1", 30000.0, "Sen_1", 0);  // event 4's latch set at reset
  const Trace trace = run(scenario, 0.5);
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.sound != nullptr) {
      expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    }
    for (const std::string& name : event.lookups) {
      expected.push_back(callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name)));
      if (std::find(event.destroyed.begin(), event.destroyed.end(), name) != event.destroyed.end()) {
        expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                    {"0", arg(idOf(name)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
      }
    }
    // The comparison i == 3 turns into the host's 1 or 0 answer.
    for (const TextPair& p : event.polled) expected.push_back(test(p, false, i == 3));
  }
  // Only the calls made while entity 0 attaches are compared.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor48EventsInHost, EachReactionRunsItsActionsInTheFixedOrderOnce) {
  // Each of the 26 events is fired twice. The first fire must make exactly its reaction's calls,
  // and the fire at 2.5 must make none.
  for (int k = 1; k <= 26; ++k) {
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, k).fire(2.5, k);
    const Trace trace = run(scenario, 3);
    // Without a time, callsDuring takes the first matching record, the fire at 1.5.
    EXPECT_EQ(trace.callsDuring(fireRecord(k)), reactionCalls(k));
    EXPECT_TRUE(trace.callsDuring(fireRecord(k), 2.5).empty());
  }
}

// These expectations spell the reactions out literally rather than reading them from the table, so
// the table itself is checked against the mission. Event 25 has neither a sound nor a debriefing,
// and events 16 to 18 schedule no records.
TEST(Vantor48EventsInHost, TheLandingAndTheLossOfCruiseCallTheHostExactlyAsTheMissionSays) {
  const auto calls = [](int k) {
    Scenario scenario;
    scenario.addGlobal().fire(1.5, k);
    return run(scenario, 2).callsDuring(fireRecord(k));
  };
  // Event 1's record sets Sen_1's trigger state to 5, the state on which programs_test expects
  // Sen_1 to explode.
  EXPECT_EQ(calls(1), (std::vector<std::string>{sound("Kestrow2"), debrief("Helicopters_landed."),
                                                reaction("NorthCLanded"), record({"Sen_1", 5})}));
  EXPECT_EQ(calls(25), (std::vector<std::string>{reaction("CC1Kab"), record({"SenC1", 3})}));
  EXPECT_EQ(calls(17), (std::vector<std::string>{sound("General_17"), debrief("MI24_hit"), reaction("MI-24_des")}));
  EXPECT_EQ(calls(16), (std::vector<std::string>{sound("General_32"), debrief("MI-8_hit"), reaction("MI8_des")}));
  EXPECT_EQ(calls(18), (std::vector<std::string>{debrief("C1_hitt"), reaction("C1_des")}));
}

TEST(Vantor48EventsInHost, EachPolledConditionIsAskedOnlyWhatItsLatchWaitsFor) {
  // MI8_1 is within 2000 of Sen_1 from the start; MI24_4 comes within 3000
  // at 2.5 and leaves at 4.5.
  const std::vector<TextPair>& pairs = textEvent(1).polled;
  // Working from the expectations: a pair waiting to arrive is asked "reached", and a pair waiting
  // to leave is asked "left". Within a tick, waiting arrivals are asked first in pair order and
  // departures after. At tick 3, pairs[0] arrives: event 1's reaction runs at once, and pairs[0]
  // is then asked "left" in the same tick. pairs[1] was already within reach at reset, so it is
  // only ever asked "left". At tick 5, pairs[0] leaves without any reaction, and at tick 6 it is
  // asked "reached" again.
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("MI8_1", 2000, "Sen_1", 0).near("MI24_4", 3000, "Sen_1", 2.5, 4.5);
  const Trace trace = run(scenario, 6);
  const int sen = idOf("Sen_1");
  // Event 1's tests and the reaction's calls of one tick.
  const auto event1 = [&](double time) {
    std::vector<std::string> calls;
    for (const std::string& call : trace.callsDuring(kTickRecord, time)) {
      // Polls are kept only when they name one of event 1's pairs with Sen_1 as the object. Every
      // other call is kept, except schedule calls beginning "(0, 1,", which leaves the tests and
      // the reaction's calls.
      const bool polled = call.starts_with("Sim_Behavior_IsEntity");
      const bool ofEvent1 = std::any_of(pairs.begin(), pairs.end(), [&](const TextPair& p) {
        // callText joins arguments with ", ", so this is the argument list of a test on one of
        // event 1's pairs.
        return call.find("(" + arg(idOf(p.subject)) + ", " + arg(p.distance) + ", " + arg(sen) + ")") !=
               std::string::npos;
      });
      if (polled ? ofEvent1 : !call.starts_with("Sim_Behavior_Schedule(0, 1,")) calls.push_back(call);
    }
    return calls;
  };
  EXPECT_EQ(event1(1),
            (std::vector<std::string>{test(pairs[0], false, 0), test(pairs[2], false, 0), test(pairs[1], true, 0)}));
  std::vector<std::string> third = {test(pairs[0], false, 1)};
  append(third, reactionCalls(1));
  append(third, {test(pairs[2], false, 0), test(pairs[0], true, 0), test(pairs[1], true, 0)});
  EXPECT_EQ(event1(3), third);
  EXPECT_EQ(event1(5),
            (std::vector<std::string>{test(pairs[2], false, 0), test(pairs[0], true, 1), test(pairs[1], true, 0)}));
  EXPECT_EQ(event1(6),
            (std::vector<std::string>{test(pairs[0], false, 0), test(pairs[2], false, 0), test(pairs[1], true, 0)}));
}

// Event 1 reacts at tick 3. Its record sets Sen_1 to state 5, and since Sen_1 is in the scenario,
// it explodes in that same tick. The arrivals at 4.5 move their latches but call no further
// reaction.
TEST(Vantor48EventsInHost, MI24_4NearSen1BlowsItUpAndTheLaterArrivalsOnlySetLatches) {
  Scenario scenario;
  scenario.addGlobal().add("Sen_1");
  scenario.near("MI24_4", 3000, "Sen_1", 2.5).near("MI8_4", 3000, "Sen_1", 4.5).near("MI8_1", 2000, "Sen_1", 4.5);
  const Trace trace = run(scenario, 10);
  std::vector<std::string> expected = reactionAt(3, 1);
  expected.push_back(at(3, script("Texplode", "Sen_1")));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_Texplode"}), expected);
}

TEST(Vantor48EventsInHost, EventsOneAndSevenReactingInOneTickRunInIndexOrder) {
  Scenario scenario;
  scenario.addGlobal();
  // Both pairs arrive at 2.5 and are first polled at tick 3. The two reactions of that tick run by
  // event number, 1 before 7.
  scenario.near("MI24_4", 3000, "Sen_1", 2.5).near("Sen_1", 5000, "MI24_1", 2.5);
  const Trace trace = run(scenario, 4);
  std::vector<std::string> expected = reactionAt(3, 1);
  append(expected, reactionAt(3, 7));
  EXPECT_EQ(reactionTimeline(trace), expected);
}

TEST(Vantor48EventsInHost, MI24_1WithinReachAtAttachAnnouncesTheNorthOnlyAfterLeavingAndComingBack) {
  Scenario scenario;
  scenario.addGlobal();
  // MI24_1 is within reach at attach, so event 4's latch starts as reached. Only leaving at 3.5
  // and coming back at 6.5 produces an arrival, found at tick 7.
  scenario.near("MI24_1", 30000, "Sen_1", 0, 3.5).near("MI24_1", 30000, "Sen_1", 6.5);
  EXPECT_EQ(reactionTimeline(run(scenario, 10)), reactionAt(7, 4));
}

TEST(Vantor48EventsInHost, CruiseAtHQ1BlowsUpBothAtOnceAndSenC1TenSecondsLater) {
  Scenario scenario;
  scenario.addGlobal().addAll({"Cruise", "HQ1", "SenC1"});
  // Event 14 reacts at tick 3 and event 15 at tick 6. Event 15's records blow up Cruise and HQ1 in
  // that tick, while SenC1's blast waits ten ticks, until 16.
  scenario.near("Cruise", 40000, "Sen_1", 2.5).near("HQ1", 200, "Cruise", 5.5);
  const Trace trace = run(scenario, 30);
  std::vector<std::string> expected = reactionAt(3, 14);
  append(expected, reactionAt(6, 15));
  append(expected,
         {at(6, script("Texplode", "Cruise")), at(6, script("Texplode", "HQ1")), at(16, script("Texplode", "SenC1"))});
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_Texplode"}), expected);
  // Cruise's path is taken exactly once over the whole run.
  EXPECT_EQ(trace.count("Sim_Script_MtrackPath(" + arg(idOf("Cruise"))), 1u);
}

TEST(Vantor48EventsInHost, C2LostOnItsWayBlowsUpSenCC2AtOnceWhichReportsC2Destroyed) {
  Scenario scenario;
  scenario.addGlobal().add("SenCC2");
  // C2's loss reacts at the moment it is reported, 2.5, not on a tick. SenCC2 is blown up in the
  // same instant, and its own loss then reacts at 3.5.
  scenario.destroy(2.5, "C2").destroy(3.5, "SenCC2").destroy(4.5, "HQ2");  // the host answers each explosion
  const Trace trace = run(scenario, 6);
  std::vector<std::string> expected = reactionAt(2.5, 26);
  expected.push_back(at(2.5, script("Texplode", "SenCC2")));
  append(expected, reactionAt(3.5, 21));
  append(expected, reactionAt(4.5, 24));
  EXPECT_EQ(reactionTimeline(trace, 0, {"Sim_Script_Texplode"}), expected);
}

TEST(Vantor48EventsInHost, AnEventWithSeveralTargetsReactsToTheFirstLossOnly) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.destroy(1.5, "MI8_5").destroy(2.5, "Mig_1").destroy(3.5, "MI24_4");
  scenario.destroy(4.5, "MI8_3").destroy(5.5, "MI24_1");
  const Trace trace = run(scenario, 6);
  // Mig_1 and MI24_4 deliver event 8's record again and find the limit reached.
  std::vector<std::string> expected = reactionAt(1.5, 8);
  // Event 13 also reacts to its first loss only, MI8_3 at 4.5. MI24_1's later loss delivers the
  // record again but adds no reaction.
  append(expected, reactionAt(4.5, 13));
  EXPECT_EQ(reactionTimeline(trace), expected);
  // The counts prove that the later losses did deliver records: three for event 8 (MI8_5, Mig_1,
  // MI24_4) and two for event 13.
  EXPECT_EQ(trace.count("> handleEvent 0 {-2,-2,0,8,4}"), 3u);
  EXPECT_EQ(trace.count("> handleEvent 0 {-2,-2,0,13,4}"), 2u);
}

TEST(Vantor48EventsInHost, FireRecordsOutsideTheEventsAreIgnoredAndASuspendedGlobalCharacterDoesNothing) {
  Scenario scenario;
  scenario.addGlobal();
  // Event numbers 0, 27 and -1 fall outside 1 to 26, so their fires make no calls.
  for (int k : {0, 27, -1}) scenario.fire(1.5, k);
  // While suspended, the fire of event 12 and the loss of Mig_4 make no reaction. Event 12 is not
  // used up either: it still reacts at 7.5.
  scenario.suspend(2.5, "GlobalCharacter").fire(3.5, 12).destroy(3.5, "Mig_4");
  scenario.near("Buick_1", 30000, "HQ1", 3.5);
  scenario.resume(5.5, "GlobalCharacter").fire(7.5, 12).fire(8.5, 12);
  const Trace trace = run(scenario, 9);
  for (int k : {0, 27, -1}) EXPECT_TRUE(trace.callsDuring(fireRecord(k)).empty()) << k;
  // Polling stops after the tick at 2 and restarts with the tick at 5.5.
  for (const Line& line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 2 || line.time >= 5.5) << line.time << " " << line.text;
  }
  // The resume's own tick finds the events still suspended; the next tick's
  // poll finds Buick_1 within reach of HQ1.
  std::vector<std::string> expected = reactionAt(6.5, 22);
  // The fire at 8.5 finds event 12 already used.
  append(expected, reactionAt(7.5, 12));
  EXPECT_EQ(reactionTimeline(trace), expected);
}

TEST(Vantor48EventsInHost, ExampleScenarioFliesTheHelicoptersBlowsUpSen1AndCruiseWithHQ1AndThenSenC1) {
  const Trace trace = runFile(vantor48(), VANTOR48_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  // The helicopters tick every 2 s: each path one tick after its H.
  const struct {
    const char* entity;
    double time;
    const char* path;
  } paths[] = {{"MI24_1", 182, "NorthPath"}, {"MI24_2", 182, "EastPath"}, {"MI24_3", 182, "SouthPath"},
               {"MI24_4", 186, "NorthP2"},   {"MI24_5", 186, "EastP2"},   {"MI24_6", 186, "SouthP2"},
               {"MI8_1", 184, "NorthPath"},  {"MI8_2", 184, "EastPath"},  {"MI8_3", 184, "SouthPath"},
               {"MI8_4", 188, "NorthP2"},    {"MI8_5", 188, "EastP2"},    {"MI8_6", 188, "SouthP2"}};
  for (const auto& p : paths) {
    // Each helicopter hovers exactly once, at its first tick at 2.
    EXPECT_EQ(trace.timesOf(script("Mhover", p.entity)), std::vector<double>{2}) << p.entity;
    EXPECT_EQ(trace.timesOf("Sim_Script_MtrackPath(" + arg(idOf(p.entity)) + ", \"" + p.path + "\""),
              std::vector<double>{p.time})
        << p.entity;
  }
  std::vector<std::string> reactions;
  // Every reaction of the run is collected in trace order together with its time.
  for (const Line& line : trace.filter({"Sim_Behavior_SetReactionOccurred("})) {
    reactions.push_back(at(line.time, line.text));
  }
  EXPECT_EQ(reactions, (std::vector<std::string>{at(151, reaction("C_near")), at(191, reaction("North_nearing")),
                                                 at(196, reaction("Heli_Vnear")), at(201, reaction("NorthCLanded")),
                                                 at(206, reaction("C_reach")), at(206.5, reaction("HQ1_des")),
                                                 at(216.5, reaction("C1_des")), at(220.5, reaction("Mig2_dwn"))}));
  std::vector<std::string> blasts;
  // Sen_1 goes at 201, the same tick as NorthCLanded. Cruise and HQ1 go together at 206, and SenC1
  // goes ten seconds later.
  for (const Line& line : trace.filter({"Sim_Script_Texplode("})) blasts.push_back(at(line.time, line.text));
  EXPECT_EQ(blasts,
            (std::vector<std::string>{at(201, script("Texplode", "Sen_1")), at(206, script("Texplode", "Cruise")),
                                      at(206, script("Texplode", "HQ1")), at(216, script("Texplode", "SenC1"))}));
  // These are the same times programs_test expects for Sen_1 at a 1.0 s interval, 106 and 116.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf("Kestrow8"))})), std::vector<double>{106});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf("Kestrow1"))})), std::vector<double>{116});
}

}  // namespace
}  // namespace vantor48_test
