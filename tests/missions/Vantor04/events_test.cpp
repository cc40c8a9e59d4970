// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the sites steered end to end,
// the latched polls of events 12 to 14, and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor04_test {
namespace {

// The per-second tick record; reschedule puts it back on entity 0 with a delay of 1.
const std::string kTick = "{-2,-2,0,-1,1}";

std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Set-states record sent with no delay: the trigger state first, 7 last.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
std::string reschedule() { return callText("Sim_Behavior_Schedule", {"0", "1", kTick}); }
std::string entityId(std::string_view name) {
  // A name lookup together with its answer, as the trace lists it during reset.
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// For each target, its id lookup followed by a watch that sends entity 0 the fire record of
// `event` when the target is destroyed; the order of targets is kept.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}

// The reached conditions of events 12 to 14.
struct Pair {
  // Fields in the argument order of the reached and left queries: subject id, distance, object id.
  const char* subject;
  double distance;
  const char* object;
};
constexpr Pair kAustin{"Austin_1", 35000.0, "ctower"};
constexpr Pair kBuick{"Buick_1", 40000.0, "sen1"};
constexpr Pair kCorvette{"Corvette_1", 40000.0, "sam31l4"};
// Both queries share the argument list and differ only in the function named.
std::string query(std::string_view function, const Pair& p) {
  return callText(function, {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))});
}
std::string reachedQuery(const Pair& p) { return query("Sim_Behavior_IsEntityReached", p); }
std::string leftQuery(const Pair& p) { return query("Sim_Behavior_IsEntityLeft", p); }

// Prefixes every call with its time through at, so expected lists can match a reaction timeline.
Calls stamped(double time, const Calls& calls) {
  Calls out;
  for (const std::string& call : calls) out.push_back(at(time, call));
  return out;
}
Calls joined(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(Vantor04Events, ResetLooksUpTheSoundTheReceiverThenEachTargetAsItIsObserved) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The interval query comes first, answered 1. Events 1 to 3 look up a sound and the receiver of
  // their state record. Event 2 watches two targets, one of them its own receiver. Event 4 has a
  // sound and no targets. Events 12 to 14 each ask the reached test once, answered 0.
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {soundId("General_62"), entityId("l11")},
      observed(1, {"sa1"}),
      {soundId("General_63"), entityId("sam21l1")},
      observed(2, {"sa2", "sam21l1"}),
      {soundId("General_64"), entityId("sam31l1")},
      observed(3, {"sa3"}),
      {soundId("Dastrel10")},
      {soundId("General71")},
      observed(5, {"def1", "def2"}),
      {soundId("Dastrel8")},
      observed(6, {"ctower"}),
      {soundId("Dastrel5")},
      observed(7, {"heli2"}),
      {soundId("Dastrel6")},
      observed(8, {"planegrnd2"}),
      {soundId("Dastrel7")},
      observed(9, {"sen1"}),
      {soundId("General70")},
      observed(10, {"Mig5"}),
      {soundId("General_32")},
      observed(11, {"su1"}),
      {soundId("General_1"), entityId("Austin_1"), entityId("ctower"), reachedQuery(kAustin) + " = 0"},
      {soundId("General_2"), entityId("Buick_1"), entityId("sen1"), reachedQuery(kBuick) + " = 0"},
      {soundId("General_3"), entityId("Corvette_1"), entityId("sam31l4"), reachedQuery(kCorvette) + " = 0"},
  });
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor04Events, DestroyedReactions) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  // Each event reacts to its first trigger only: "sa1" twice reacts at 1.5 alone, and event 2
  // reacts to whichever of its two targets goes first. The last case destroys entities that no
  // watch covers.
  const Case cases[] = {
      {"sa1, twice", [](Scenario& s) { s.destroy(1.5, "sa1").destroy(2.5, "sa1"); },
       stamped(1.5, {sound("General_62"), debrief("SA6_des"), reaction("sa1 des"), record("l11", 2)})},
      {"sa2, then sam21l1", [](Scenario& s) { s.destroy(1.5, "sa2").destroy(2.5, "sam21l1"); },
       stamped(1.5, {sound("General_63"), reaction("sa2 des"), record("sam21l1", 2)})},
      {"sam21l1 before sa2", [](Scenario& s) { s.destroy(1.5, "sam21l1").destroy(2.5, "sa2"); },
       stamped(1.5, {sound("General_63"), reaction("sa2 des"), record("sam21l1", 2)})},
      {"sa3", [](Scenario& s) { s.destroy(1.5, "sa3"); },
       stamped(1.5, {sound("General_64"), reaction("sa3 des"), record("sam31l1", 2)})},
      {"def2, then def1", [](Scenario& s) { s.destroy(1.5, "def2").destroy(2.5, "def1"); },
       stamped(1.5, {sound("General71"), reaction("Migdown")})},
      {"control tower", [](Scenario& s) { s.destroy(1.5, "ctower"); },
       stamped(1.5, {sound("Dastrel8"), debrief("Control_hit"), reaction("Control_tower_destroyed")})},
      {"helicopter line", [](Scenario& s) { s.destroy(1.5, "heli2"); },
       stamped(1.5, {sound("Dastrel5"), debrief("FlightB_hit"), reaction("Helicopter_line_destroyed")})},
      {"fighter line", [](Scenario& s) { s.destroy(1.5, "planegrnd2"); },
       stamped(1.5, {sound("Dastrel6"), debrief("FlightA_Des"), reaction("Fighter_line_destroyed")})},
      {"runway intersection", [](Scenario& s) { s.destroy(1.5, "sen1"); },
       stamped(1.5, {sound("Dastrel7"), debrief("Runway_hit"), reaction("Runway_intersection_destroyed")})},
      {"Mig5", [](Scenario& s) { s.destroy(1.5, "Mig5"); }, stamped(1.5, {sound("General70"), reaction("Mig2_down")})},
      {"su1", [](Scenario& s) { s.destroy(1.5, "su1"); }, stamped(1.5, {sound("General_32"), reaction("MIG3_down")})},
      {"nothing observes the other fighters and sites",
       [](Scenario& s) { s.destroy(1.5, "Mig7").destroy(1.5, "su2").destroy(1.5, "l11").destroy(1.5, "heli1"); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    // Run to 4 s, past every destruction time used above.
    EXPECT_EQ(reactionTimeline(run(scenario, 4)), c.expected);
  }
}

// Each "sa" entity down takes its SAM site out of combat, in the record that
// the event sends; the site's behaviour goes on.
TEST(Vantor04Events, TheSitesAreSteeredEndToEnd) {
  Scenario scenario;
  scenario.addGlobal().addAll(kSamSites);
  scenario.destroy(1.5, "sa1").destroy(2.5, "sam21l1").destroy(3.5, "sa3");
  const Trace trace = run(scenario, 5);
  // The state-2 record that event 1 sends to l11 at 1.5 leads to a single disable-combat call and
  // nothing else.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("l11")) + " {2,-2,0,-1,7}", 1.5),
            Calls{callText("Sim_Script_TdisableCombat", {arg(idOf("l11"))})});
  // Event 2 observes "sam21l1" and tells that same site to disable combat.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("sam21l1")) + " {2,-2,0,-1,7}", 2.5),
            Calls{callText("Sim_Script_TdisableCombat", {arg(idOf("sam21l1"))})});
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("sam31l1")) + " {2,-2,0,-1,7}", 3.5),
            Calls{callText("Sim_Script_TdisableCombat", {arg(idOf("sam31l1"))})});
  // Every site still ends a cycle on each 1 s tick, 1 to 5, before and after being disabled.
  for (const std::string& site : kSamSites) {
    EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(idOf(site))})),
              (std::vector<double>{1, 2, 3, 4, 5}))
        << site;
  }
}

TEST(Vantor04Events, FireRecordsByIndex) {
  Scenario scenario;
  scenario.addGlobal();
  // Indexes 0, 15 and -1 reach no event. The second event 4, at 3.5, and the second event 1, at
  // 3.6, repeat nothing, as the expected timeline shows.
  scenario.fire(1.5, 0).fire(1.5, 15).fire(1.5, -1).fire(2.5, 4).fire(3.5, 4).fire(3.5, 1).fire(3.6, 1);
  scenario.setStates(1.2, kGlobal, 2, 2);
  // Command, suspend and resume records given to entity 0 before the fires; the loop below finds
  // that none of them, nor the state record, makes a call.
  scenario.deliver(1.3, 0, {{"type", 3}, {"command", 17}})
      .deliver(1.4, 0, {{"type", 5}})
      .deliver(1.45, 0, {{"type", 6}});
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(reactionTimeline(trace),
            joined({stamped(2.5, {sound("Dastrel10"), reaction("flakwarning")}),
                    stamped(3.5, {sound("General_62"), debrief("SA6_des"), reaction("sa1 des"), record("l11", 2)})}));
  for (const char* op : {"handleEvent 0 {2,2,0,-1,7}", "handleEvent 0 {-2,-2,17,-1,3}", "handleEvent 0 {-2,-2,0,-1,5}",
                         "handleEvent 0 {-2,-2,0,-1,6}"}) {
    EXPECT_TRUE(trace.callsDuring(op).empty()) << op;
  }
  // The tick chain runs every second throughout; the suspend and resume records at 1.4 and 1.45 do
  // not break it.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 " + kTick), (std::vector<double>{1, 2, 3, 4, 5}));
}

// Each of the three polls asks the reached test while its latch is clear and
// the left test while it is set: the tick that reacts asks both.
TEST(Vantor04Events, AnInitialPointReachedReactsOnceAndWaitsForTheLeftTest) {
  Scenario scenario;
  scenario.addGlobal();
  // Near 2.5 to 3.5 and again from 5.5. At 3 the reached test is true, so the poll reacts and
  // latches. After the latch clears, the 5 s reached test is false. At 6 it is true again and
  // latches with no second reaction, so the left test follows at 6 and 7.
  scenario.near("Austin_1", 35000.0, "ctower", 2.5, 3.5).near("Austin_1", 35000.0, "ctower", 5.5);
  const Trace trace = run(scenario, 7.5);
  EXPECT_EQ(
      trace.callsDuring("handleEvent 0 " + kTick, 3),
      (Calls{reachedQuery(kAustin) + " = 1", sound("General_1"), reaction("Austin_IP"), leftQuery(kAustin) + " = 0",
             reachedQuery(kBuick) + " = 0", reachedQuery(kCorvette) + " = 0", reschedule()}));
  EXPECT_EQ(trace.timesOf(reachedQuery(kAustin)), (std::vector<double>{0, 1, 2, 3, 5, 6}));
  EXPECT_EQ(trace.timesOf(leftQuery(kAustin)), (std::vector<double>{3, 4, 6, 7}));
  EXPECT_EQ(trace.timesOf(reaction("Austin_IP")), std::vector<double>{3});
}

TEST(Vantor04Events, AnInitialPointReachedAtResetIsLatched) {
  Scenario scenario;
  scenario.addGlobal();
  // True at reset (0 s), so the latch is set with no reaction and the left test runs at 1, 2 and
  // 3. Reached tests at 4 and 5 follow; the one at 5 reacts, because the entity is near again from
  // 4.5.
  scenario.near("Austin_1", 35000.0, "ctower", 0, 2.5).near("Austin_1", 35000.0, "ctower", 4.5);
  const Trace trace = run(scenario, 6.5);
  EXPECT_EQ(trace.timesOf(reachedQuery(kAustin)), (std::vector<double>{0, 4, 5}));
  EXPECT_EQ(trace.timesOf(leftQuery(kAustin)), (std::vector<double>{1, 2, 3, 5, 6}));
  EXPECT_EQ(trace.timesOf(reaction("Austin_IP")), std::vector<double>{5});
}

TEST(Vantor04Events, TwoInitialPointsReachedInOneTickReactInIndexOrder) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Buick_1", 40000.0, "sen1", 2.5).near("Corvette_1", 40000.0, "sam31l4", 2.5);
  const Trace trace = run(scenario, 3.5);
  // Event 13's full reach, reaction and left test finishes before event 14 is asked, and the tick
  // ends with reschedule.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + kTick, 3),
            (Calls{reachedQuery(kAustin) + " = 0", reachedQuery(kBuick) + " = 1", sound("General_2"),
                   reaction("Buick_IP"), leftQuery(kBuick) + " = 0", reachedQuery(kCorvette) + " = 1",
                   sound("General_3"), reaction("Corvette_IP"), leftQuery(kCorvette) + " = 0", reschedule()}));
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost.
TEST(Vantor04Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Corvette_1", 40000.0, "sam31l4", 3.2);
  // Between 2.5 and 4.5 the reached test is not asked, the fire of event 4 is dropped and so is
  // the tower's destruction. Corvette's reach at 3.2 is first read at 5.5.
  scenario.suspend(2.5, kGlobal).fire(3.0, 4).destroy(3.5, "ctower").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 7);
  EXPECT_EQ(trace.callsDuring("resume 0", 4.5), Calls{reschedule()});
  EXPECT_EQ(trace.timesOf(reachedQuery(kCorvette)), (std::vector<double>{0, 1, 2, 5.5}));
  EXPECT_EQ(trace.timesOf(reaction("Corvette_IP")), std::vector<double>{5.5});
  EXPECT_EQ(trace.count(reaction("flakwarning")), 0u);
  EXPECT_EQ(trace.count(reaction("Control_tower_destroyed")), 0u);
}

}  // namespace
}  // namespace vantor04_test
