// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the counters over their
// destructions, the gates between the phases, the latches of event 17, the
// mission pass and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor59_test {
namespace {

using Calls = std::vector<std::string>;

// Prefixes a call with its time and a space, the form in which timeline() entries and the expected
// lists are written, e.g. "2.5 " followed by the call.
std::string at(double time, const std::string& call) { return arg(time) + " " + call; }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// A sound on entity 0, by its looked-up id and a delay in seconds; the first and last arguments
// are fixed here, so only the name and the delay tell two sounds apart.
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// A radio message by sound id, unlike sound(): the counters announce with this, and timeline()
// keeps it.
std::string message(std::string_view name) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))}); }
// The text of a fire record whose fourth field is the event number; handled() and observed() use
// the same text, so a destruction and a fire record reach the same event.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Schedules a fire record on entity 0; the delay defaults to 0, the only delay timeline() keeps,
// so a delayed send such as fires(7, 1) is checked with timesOf instead.
std::string fires(int event, double delay = 0) {
  return callText("Sim_Behavior_Schedule", {"0", arg(delay), fireRecord(event)});
}
// Schedules a record on another entity, its first two fields being the trigger and motion states
// that entity's timed programs take up; e.g. event 4 sends (kEnded, 2) to each tank.
std::string record(std::string_view entity, int triggerState, int motionState) {
  return callText("Sim_Behavior_Schedule",
                  {arg(idOf(entity)), "0", "{" + arg(triggerState) + "," + arg(motionState) + ",0,-1,7}"});
}
// The trace label of entity 0 handling a fire record, so callsDuring(handled(n)) gives exactly
// event n's reaction.
std::string handled(int event) { return "handleEvent 0 " + fireRecord(event); }
const std::string kPassed = callText("Sim_Script_TmissionPassed", {"0"});
// The reactions' timeline (records with delay 0 only), with the messages and the pass.
Calls timeline(const Trace& trace) {
  // Adds the message and pass calls to what reactionTimeline keeps, so an announcement shows up in
  // order among the flags and sends of the same second.
  return reactionTimeline(trace, 0, {"Sim_Script_TplayMessage(", "Sim_Script_TmissionPassed("});
}

// A lookup as traced: the call, then " = " and the result, using the id the scenario gave that
// name; soundId below has the same form.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// Reset's calls for one counter, target by target: the id lookup, then a request that the target's
// destruction deliver fireRecord(event).
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
// One proximity query of event 17, with the range argument 10000; the answer defaults to 0, which
// is what the host gives unless scenario.near covers that time.
std::string reached(std::string_view tank, std::string_view dodge, int answer = 0) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(tank)), "10000", arg(idOf(dodge))}) + " = " + arg(answer);
}
// The query for a pair whose latch waits for it to leave, with the same arguments as reached().
std::string left(std::string_view tank, std::string_view dodge, int answer = 0) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(tank)), "10000", arg(idOf(dodge))}) + " = " + arg(answer);
}

TEST(Vantor59Events, ResetLooksUpSoundsThenReceiversThenPolledEntitiesAndObservesEachTargetAsItGoes) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // Reset starts with the call interval, answered 1, which gives the one-second ticks the other
  // tests count.
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  auto add = [&expected](const Calls& calls) { expected.insert(expected.end(), calls.begin(), calls.end()); };
  // A trailing number names the event whose setup the group belongs to. Unnumbered groups continue
  // the one above, e.g. the six tank lookups and the Corvette sensor after event 4, or the MiG
  // observations after event 8.
  add({entityId("PlaySound"), entityId("SensorAustin")});  // 1
  add({soundId("General_17")});                            // 2
  add({soundId("MultiForm12")});                           // 4
  for (const std::string& tank : kTanks) add({entityId(tank)});
  add({entityId("PlaySound"), entityId("SensorCorvette")});
  add(observed(5, {"SensorBuild1", "SensorBuild2"}));                             // 5
  add({soundId("MultiForm08"), entityId("PlaySound"), entityId("SensorBuick")});  // 7
  add({soundId("General_56")});                                                   // 8
  add(observed(8, {"MiG29_1", "MiG29_2"}));
  add({soundId("General_32")});  // 9
  add(observed(9, {"Suhoi3", "Suhoi4"}));
  add(observed(12, {"Sa2_1_1", "Sa2_2_1"}));                                               // 12
  add(observed(13, {"Roland1", "Roland2"}));                                               // 13
  add({soundId("General69")});                                                             // 16
  // Event 17 asks every pair once at reset. All four answer 0 here, so each latch starts waiting
  // for an approach; a pair already near would wait to leave instead.
  add({soundId("MultiForm17"), entityId("Tank1"), entityId("Dodge1"), entityId("Dodge2"),  // 17
       entityId("Tank2"), entityId("Dodge3"), entityId("Dodge4"), reached("Tank1", "Dodge1"),
       reached("Tank1", "Dodge2"), reached("Tank2", "Dodge3"), reached("Tank2", "Dodge4")});
  add({soundId("General80"), soundId("Ambrel22"), soundId("General_39")});  // 18
  add(observed(18, kTanks));
  add({entityId("SensorDodge")});  // 19
  add({soundId("MultiForm18")});   // 20
  add(observed(20, {"SensorAustin", "SensorBuick", "SensorCorvette", "SensorDodge"}));
  add(observed(23, {"Suhoi1", "Suhoi2"}));  // 23
  // The whole attach is compared, so any added, dropped or reordered lookup fails the test.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event fired alone, with every count at 0.0: the counters count one
// and the gates find their counts short, so only the plain rows act.
TEST(Vantor59Events, EachReactionAloneRunsItsRowInOrder) {
  // Row i is event i + 1's reaction. Among the counters (5, 8, 9, 12, 13, 18, 20, 23), only 5 acts
  // on a first count, firing event 2 for the first building. The gates 6, 16 and 21 show just
  // their flag.
  const std::vector<Calls> reactions = {
      /* 1 */ {reaction("Buick is on his way"), record("PlaySound", 2, kEnded), record("SensorAustin", 2, kEnded)},
      /* 2 */ {sound("General_17", 2), reaction("Building1 is destroyed")},
      /* 3 */ {debrief("BuildingsDestroyed"), reaction("Building2 is destroyed")},
      /* 4 */
      {sound("MultiForm12", 5), reaction("Dodge is on his way"), record("Tank1", kEnded, 2), record("Tank2", kEnded, 2),
       record("Tank3", kEnded, 2), record("Tank4", kEnded, 2), record("Tank5", kEnded, 2), record("Tank6", kEnded, 2),
       record("PlaySound", 7, kEnded), record("SensorCorvette", 2, kEnded)},
      /* 5: the first building sensor */ {fires(2), reaction("CountingBuildings")},
      /* 6 */ {reaction("CountBuickBan")},
      /* 7 */
      {sound("MultiForm08", 5), reaction("GoToCorvette"), record("PlaySound", 5, kEnded),
       record("SensorBuick", 2, kEnded)},
      /* 8 */ {reaction("Counting29")},
      /* 9 */ {reaction("Counting35")},
      /* 10 */ {debrief("Buick29Destroyed"), reaction("MiGs29Down")},
      /* 11 */ {debrief("Buick35Destroyed"), reaction("SU35Down")},
      /* 12 */ {reaction("CountingSA2")},
      /* 13 */ {reaction("CountingRoland")},
      /* 14 */ {debrief("SA2Destroyed"), reaction("SA2Down")},
      /* 15 */ {debrief("RolandDestroyed"), reaction("RolandDown")},
      /* 16 */ {reaction("SAMdestroyed")},
      /* 17 */ {sound("MultiForm17", 0), reaction("DodgeCloseToTank")},
      /* 18 */ {reaction("CountingTanks")},
      /* 19 */ {debrief("ConvoyDestroyed"), reaction("TanksDestroyed"), record("SensorDodge", 2, kEnded)},
      /* 20 */ {reaction("CountingSensors")},
      /* 21 */ {reaction("AusTargDestro")},
      /* 22 */ {debrief("AustinSUDestroyed"), reaction("AusSUDestro")},
      /* 23 */ {reaction("CountingASU")},
  };
  for (std::size_t i = 0; i < reactions.size(); ++i) {
    const int event = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(event));
    // Each event gets a fresh scenario, so no count or latch carries over from an earlier row.
    Scenario scenario;
    scenario.addGlobal().fire(1.5, event);
    // The run ends at the fire time and still includes the handling of that record.
    EXPECT_EQ(run(scenario, 1.5).callsDuring(handled(event)), reactions[i]);
  }
}

// One counter case: destruction times come from the index (1.5, 2.5, 3.5), and timeline lists
// everything timeline() must return for the whole run, in order.
struct CounterCase {
  const char* label;
  std::vector<std::string> destroyed;  // one a second from 1.5 s on
  Calls timeline;
};

// The two-target counters: the second destruction, whichever target it is,
// completes the count; one more reaches the limit and does nothing.
TEST(Vantor59Events, TwoTargetCountersActAtTheSecondDestructionOnly) {
  // Order at the completing second, e.g. buildings at 2.5: the counter's sends (fires(3),
  // fires(21)) come first, then its own flag, then the fired events' reactions in the order they
  // were sent. The third destruction at 3.5 leaves no entry. In the fighter cases event 6 runs but
  // only flags, because the other pair is still up.
  const CounterCase cases[] = {
      {"building sensors, second first",
       {"SensorBuild2", "SensorBuild1", "SensorBuild2"},
       {at(1.5, fires(2)), at(1.5, reaction("CountingBuildings")), at(1.5, sound("General_17", 2)),
        at(1.5, reaction("Building1 is destroyed")), at(2.5, fires(3)), at(2.5, fires(21)),
        at(2.5, reaction("CountingBuildings")), at(2.5, debrief("BuildingsDestroyed")),
        at(2.5, reaction("Building2 is destroyed")), at(2.5, reaction("AusTargDestro"))}},
      {"MiG-29s",
       {"MiG29_2", "MiG29_1", "MiG29_1"},
       {at(1.5, reaction("Counting29")), at(2.5, message("General_56")), at(2.5, fires(6)), at(2.5, fires(10)),
        at(2.5, reaction("Counting29")), at(2.5, reaction("CountBuickBan")), at(2.5, debrief("Buick29Destroyed")),
        at(2.5, reaction("MiGs29Down"))}},
      {"Buick's Suhois",
       {"Suhoi3", "Suhoi4", "Suhoi4"},
       {at(1.5, reaction("Counting35")), at(2.5, message("General_32")), at(2.5, fires(6)), at(2.5, fires(11)),
        at(2.5, reaction("Counting35")), at(2.5, reaction("CountBuickBan")), at(2.5, debrief("Buick35Destroyed")),
        at(2.5, reaction("SU35Down"))}},
      {"SA-2 sites",
       {"Sa2_1_1", "Sa2_2_1", "Sa2_1_1"},
       {at(1.5, reaction("CountingSA2")), at(2.5, fires(14)), at(2.5, fires(16)), at(2.5, reaction("CountingSA2")),
        at(2.5, debrief("SA2Destroyed")), at(2.5, reaction("SA2Down")), at(2.5, reaction("SAMdestroyed"))}},
      {"Rolands",
       {"Roland2", "Roland1", "Roland2"},
       {at(1.5, reaction("CountingRoland")), at(2.5, fires(15)), at(2.5, fires(16)),
        at(2.5, reaction("CountingRoland")), at(2.5, debrief("RolandDestroyed")), at(2.5, reaction("RolandDown")),
        at(2.5, reaction("SAMdestroyed"))}},
      {"Austin's Suhois",
       {"Suhoi1", "Suhoi2", "Suhoi1"},
       {at(1.5, reaction("CountingASU")), at(2.5, fires(22)), at(2.5, fires(21)), at(2.5, reaction("CountingASU")),
        at(2.5, debrief("AustinSUDestroyed")), at(2.5, reaction("AusSUDestro")), at(2.5, reaction("AusTargDestro"))}},
  };
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    // The i-th target is destroyed at 1.5 + i seconds; the run to 5 covers the third.
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), c.destroyed[i]);
    EXPECT_EQ(timeline(run(scenario, 5)), c.timeline);
  }
}

TEST(Vantor59Events, TheConvoyIsAnnouncedAtTheSecondFifthAndSixthTank) {
  Scenario scenario;
  scenario.addGlobal();
  const std::vector<std::string> order = {"Tank4", "Tank1", "Tank6", "Tank2", "Tank5", "Tank3", "Tank1"};
  // Tank1 falls twice, so the sixth distinct tank is Tank3 at 6.5, which brings General_39 and
  // fires event 19. The repeat at 7.5 counts past the limit and adds no entry.
  for (std::size_t i = 0; i < order.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), order[i]);
  const std::string counted = reaction("CountingTanks");
  EXPECT_EQ(timeline(run(scenario, 10)),
            (Calls{at(1.5, counted), at(2.5, message("General80")), at(2.5, counted), at(3.5, counted),
                   at(4.5, counted), at(5.5, message("Ambrel22")), at(5.5, counted), at(6.5, message("General_39")),
                   at(6.5, fires(19)), at(6.5, counted), at(6.5, debrief("ConvoyDestroyed")),
                   at(6.5, reaction("TanksDestroyed")), at(6.5, record("SensorDodge", 2, kEnded))}));
}

// The fourth sensor passes the mission, whatever the order and whether the
// count came from a destruction or a fire record for event 20; a fifth does nothing.
TEST(Vantor59Events, TheFourthSensorPassesTheMissionOnce) {
  Scenario scenario;
  scenario.addGlobal();
  // The fire record at 2.5 counts like a destruction, so SensorCorvette at 4.5 is the fourth count
  // and SensorBuick at 5.5 the fifth.
  scenario.destroy(1.5, "SensorDodge").fire(2.5, 20).destroy(3.5, "SensorAustin").destroy(4.5, "SensorCorvette");
  scenario.destroy(5.5, "SensorBuick");
  const std::string counted = reaction("CountingSensors");
  // At 4.5 the message and the pass come before the counting flag, the same order the other
  // counters show for their sends.
  EXPECT_EQ(timeline(run(scenario, 7)), (Calls{at(1.5, counted), at(2.5, counted), at(3.5, counted),
                                               at(4.5, message("MultiForm18")), at(4.5, kPassed), at(4.5, counted)}));
}

TEST(Vantor59Events, FireRecordsOutsideOneToTwentyThreeReachNoEvent) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 24).fire(1.5, -1);
  const Trace trace = run(scenario, 2);
  // Each record's handling makes no call.
  for (int index : {0, 24, -1}) EXPECT_TRUE(trace.callsDuring(handled(index)).empty()) << index;
}

// The Austin phase ends when both counts are complete: the run of event 21
// that finds them so calls Buick in and turns the waiting fighters to patrol.
TEST(Vantor59Phases, AustinsPhaseOpensBuicksAndSendsTheWaitingFightersOnPatrol) {
  Scenario scenario;
  // MiG29_1 is added as its own entity, so its ticks appear in the trace.
  scenario.addGlobal().add("MiG29_1");
  // The buildings complete at 2.5 while one Suhoi is still up, so that run of event 21 only flags;
  // the Suhois complete at 4.5.
  scenario.destroy(1.5, "SensorBuild1").destroy(2.5, "SensorBuild2").destroy(3.5, "Suhoi2").destroy(4.5, "Suhoi1");
  const Trace trace = run(scenario, 5.5);
  const Calls after = timeline(trace);
  const Calls expectedFrom45 = {at(4.5, fires(22)),
                                at(4.5, fires(21)),
                                at(4.5, reaction("CountingASU")),
                                at(4.5, debrief("AustinSUDestroyed")),
                                at(4.5, reaction("AusSUDestro")),
                                at(4.5, fires(1)),
                                at(4.5, reaction("AusTargDestro")),
                                at(4.5, reaction("Buick is on his way")),
                                at(4.5, record("PlaySound", 2, kEnded)),
                                at(4.5, record("SensorAustin", 2, kEnded))};
  // Only the tail from 4.5 is compared. Event 21's second run fires event 1, whose reaction sends
  // the Buick records in the same second.
  EXPECT_EQ(Calls(after.end() - static_cast<long>(expectedFrom45.size()), after.end()), expectedFrom45);
  EXPECT_EQ(std::count(after.begin(), after.end(), at(2.5, reaction("AusTargDestro"))), 1);
  // The waiting leader navigated until then; on its next tick it hands over.
  const std::string mig = arg(idOf("MiG29_1"));
  // At tick 4 the leader still navigates and reschedules a second later. At tick 5, after the
  // phase opened at 4.5, it asks nothing; it only ends its cycle and reschedules.
  EXPECT_EQ(trace.callsDuring("handleEvent " + mig + " {-2,-2,0,-1,1}", 4),
            (Calls{"Sim_Conditions_IsControlledByPlayer(" + mig + ") = 0",
                   "Sim_BConditions_FlightStageCondition(" + mig + ") = 0", "Sim_BActions_Navigate(" + mig + ")",
                   "Sim_Behavior_SetEndCycle(" + mig + ")", "Sim_Behavior_Schedule(" + mig + ", 1, {-2,-2,0,-1,1})"}));
  EXPECT_EQ(trace.callsDuring("handleEvent " + mig + " {-2,-2,0,-1,1}", 5),
            (Calls{"Sim_Behavior_SetEndCycle(" + mig + ")", "Sim_Behavior_Schedule(" + mig + ", 1, {-2,-2,0,-1,1})"}));
}

// Both counts complete before either record for event 21 arrives: both runs
// act, and event 1 reacts once.
TEST(Vantor59Phases, BothRunsOfTheAustinGateActWhenTheCountsCompleteFirst) {
  Scenario scenario;
  scenario.addGlobal();
  // All four fall in the same second, so both counts are complete before either record for event
  // 21 is handled.
  for (const char* target : {"SensorBuild1", "SensorBuild2", "Suhoi1", "Suhoi2"}) scenario.destroy(1.5, target);
  const Trace trace = run(scenario, 2);
  // Event 1 is fired twice and AusTargDestro is flagged twice, yet Buick's reaction appears once:
  // the second record for event 1 runs no row.
  EXPECT_EQ(trace.count(fires(1)), 2u);
  EXPECT_EQ(trace.count(reaction("AusTargDestro")), 2u);
  EXPECT_EQ(trace.count(reaction("Buick is on his way")), 1u);
}

// Event 6 acts on the run that finds both fighter pairs down, and fires event
// 7 a second later; a fire record that arrives early uses up one of its runs.
TEST(Vantor59Phases, TheBuickGateFiresTheCorvettePhaseAfterOneSecondUnlessARunWasUsedUp) {
  for (const bool early : {false, true}) {
    SCOPED_TRACE(early ? "an early record for event 6" : "the four fighters");
    Scenario scenario;
    scenario.addGlobal();
    // The early record at 1.0 runs event 6 while no pair is down, and it counts as one of event
    // 6's runs.
    if (early) scenario.fire(1.0, 6);
    scenario.destroy(1.5, "MiG29_1").destroy(2.5, "MiG29_2").destroy(3.5, "Suhoi4").destroy(4.5, "Suhoi3");
    const Trace trace = run(scenario, 7);
    // Without the early record, event 6 runs at 2.5 (MiGs down) and at 4.5 (Suhois down, acting).
    // With it, the runs are at 1 and 2.5, so the completing Suhoi at 4.5 finds no run left.
    EXPECT_EQ(trace.timesOf(reaction("CountBuickBan")),
              (early ? std::vector<double>{1, 2.5} : std::vector<double>{2.5, 4.5}));
    if (early) {
      EXPECT_EQ(trace.count(fires(7, 1)), 0u);
      EXPECT_EQ(trace.count(reaction("GoToCorvette")), 0u);
    } else {
      // Event 7 is sent at 4.5 with a delay of 1, so GoToCorvette follows at 5.5.
      EXPECT_EQ(trace.timesOf(fires(7, 1)), std::vector<double>{4.5});
      EXPECT_EQ(trace.timesOf(reaction("GoToCorvette")), std::vector<double>{5.5});
      EXPECT_EQ(trace.callsDuring(handled(7), 5.5),
                (Calls{sound("MultiForm08", 5), reaction("GoToCorvette"), record("PlaySound", 5, kEnded),
                       record("SensorBuick", 2, kEnded)}));
    }
  }
}

// Event 16 acts on the run that finds both site pairs down: the Dodge phase
// opens with the tanks, the radio message and the Corvette sensor.
TEST(Vantor59Phases, TheCorvetteGateOpensTheDodgePhase) {
  Scenario scenario;
  scenario.addGlobal();
  // The Rolands complete at 3.5 with one SA-2 site still up, so event 16 runs there and only
  // flags; Sa2_1_1 at 4.5 completes the other pair.
  scenario.destroy(1.5, "Roland1").destroy(2.5, "Sa2_2_1").destroy(3.5, "Roland2").destroy(4.5, "Sa2_1_1");
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(trace.timesOf(reaction("SAMdestroyed")), (std::vector<double>{3.5, 4.5}));
  // The acting run fires event 4, whose reaction opens the Dodge phase in the same second.
  EXPECT_EQ(trace.callsDuring(handled(16), 4.5), (Calls{fires(4), message("General69"), reaction("SAMdestroyed")}));
  EXPECT_EQ(trace.timesOf(reaction("Dodge is on his way")), std::vector<double>{4.5});
}

// A pair within range at attach reacts only after it has left and come back;
// the sound plays once at most. Each half asks only the pairs whose latch
// waits for it.
TEST(Vantor59Events, DodgeCloseToTankReactsOnceOnAFreshApproach) {
  Scenario scenario;
  scenario.addGlobal();
  // Tank1 and Dodge1 are near from attach to 3.5 and again from 5.5; Tank2 and Dodge4 come near at
  // 7.5.
  scenario.near("Tank1", 10000, "Dodge1", 0, 3.5).near("Tank1", 10000, "Dodge1", 5.5);
  scenario.near("Tank2", 10000, "Dodge4", 7.5);
  const Trace trace = run(scenario, 9);
  const std::string tick = "handleEvent 0 {-2,-2,0,-1,1}";
  const std::string reschedule = callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"});
  // These pairs wait for an approach and answer 0; every tick asks them in pair order.
  const Calls others = {reached("Tank1", "Dodge2"), reached("Tank2", "Dodge3"), reached("Tank2", "Dodge4")};
  auto with = [](Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // At tick 1, the pair that was near at attach is asked only whether it has left, and it answers
  // 0.
  EXPECT_EQ(trace.callsDuring(tick, 1), with(others, {left("Tank1", "Dodge1"), reschedule}));
  // At tick 4 it has left, so its latch turns to waiting for an approach.
  EXPECT_EQ(trace.callsDuring(tick, 4), with(others, {left("Tank1", "Dodge1", 1), reschedule}));
  EXPECT_EQ(trace.callsDuring(tick, 5), with({reached("Tank1", "Dodge1")}, with(others, {reschedule})));
  // At tick 6 the approach plays the sound and flags the reaction, and the same tick then asks
  // whether the pair has left.
  EXPECT_EQ(trace.callsDuring(tick, 6),
            with({reached("Tank1", "Dodge1", 1), sound("MultiForm17", 0), reaction("DodgeCloseToTank")},
                 with(others, {left("Tank1", "Dodge1"), reschedule})));
  // At tick 8, Tank2 and Dodge4 approach, but since the sound has already played, no sound or flag
  // follows; both latched pairs are asked in the leaving half.
  EXPECT_EQ(trace.callsDuring(tick, 8),
            (Calls{reached("Tank1", "Dodge2"), reached("Tank2", "Dodge3"), reached("Tank2", "Dodge4", 1),
                   left("Tank1", "Dodge1"), left("Tank2", "Dodge4"), reschedule}));
  EXPECT_EQ(trace.count(sound("MultiForm17", 0)), 1u);
}

TEST(Vantor59Events, WhileTheGlobalCharacterIsSuspendedDestructionsAreLost) {
  Scenario scenario;
  // Tank1's destruction at 1.5 falls inside the suspension from 1.2 to 2.2 and is not counted.
  scenario.addGlobal().suspend(1.2, "GlobalCharacter").destroy(1.5, "Tank1").resume(2.2, "GlobalCharacter");
  scenario.destroy(2.5, "Tank2").destroy(3.5, "Tank3");
  const Trace trace = run(scenario, 4);
  // Tank2 is the first that counts, so Tank3 is the second and is announced.
  EXPECT_EQ(trace.timesOf(reaction("CountingTanks")), (std::vector<double>{2.5, 3.5}));
  EXPECT_EQ(trace.timesOf(message("General80")), std::vector<double>{3.5});
}

}  // namespace
}  // namespace vantor59_test
