// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the bomber counter and the event
// it fires, the latched polls of events 4 and 12, and the records that reach
// no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor51_test {
namespace {

// The record the GlobalCharacter schedules for itself to poll; type field 1.
const std::string kTick = "{-2,-2,0,-1,1}";

std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// Unlike Vantor50's helper, the delay is always 0.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The bare record, used inside Schedule and Observe arguments and in "handleEvent 0 ..." operation
// strings.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// Event event's record scheduled at entity 0 with delay 0.
std::string fires(int event) { return callText("Sim_Behavior_Schedule", {"0", "0", fireRecord(event)}); }
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// The tick rescheduled one interval later; 1 is the interval the reset test reads back.
std::string reschedule() { return callText("Sim_Behavior_Schedule", {"0", "1", kTick}); }
std::string entityId(std::string_view name) {
  // A call with a result is traced as its text, " = " and the returned value.
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// For each target, in order, the id lookup followed by the observation whose record names event;
// targets are not batched.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
std::string query(std::string_view function, std::string_view subject, double distance, std::string_view object) {
  // Argument order is subject id, distance, object id, as the host receives them.
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string reachedQuery(std::string_view subject, double distance, std::string_view object) {
  return query("Sim_Behavior_IsEntityReached", subject, distance, object);
}
std::string leftQuery(std::string_view subject, double distance, std::string_view object) {
  return query("Sim_Behavior_IsEntityLeft", subject, distance, object);
}
Calls timeline(const Trace& trace) { return reactionTimeline(trace); }
// Prefixes each call with the time, the way timeline lines are written.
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

// Event 4's and event 12's conditions, as the host is asked them.
struct Pair {
  const char* subject;
  double distance;
  const char* object;
};
// kNearing holds event 4's two conditions and kInRange event 12's three, in the order they are
// asked each tick.
constexpr Pair kNearing[] = {{"RedCol_1", 60000.0, "Brisko1"}, {"RedCol_2", 55000.0, "Brisko1"}};
constexpr Pair kInRange[] = {{"Blu2", 7000.0, "RedCol_1"}, {"Brisko1", 7000.0, "RedCol_2"}, {"Rio7", 7000.0, "RC_3"}};
std::string reachedQuery(const Pair& p) { return reachedQuery(p.subject, p.distance, p.object); }
std::string leftQuery(const Pair& p) { return leftQuery(p.subject, p.distance, p.object); }

// Only the GlobalCharacter is added and the run stops at 0.5, before the first tick, so all calls
// come from attach.
TEST(Vantor51Events, ResetLooksUpEachEventsIdsThenObservesEachTargetAsItGoes) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // In event order: each event's sound id, then its entity ids in look-up order, then for events 4
  // and 12 every reached-condition asked once with result 0. Events 10 and 11 look up no sound.
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {soundId("Vantor5115")},
      observed(1, {"CntTwr"}),
      {soundId("Vantor513")},
      observed(2, {"Sensor1"}),
      {soundId("General70")},
      observed(3, {"Kestrow1"}),
      {soundId("Vantor5110"), entityId("Sensor3"), entityId("RedCol_1"), entityId("Brisko1"), entityId("RedCol_2"),
       reachedQuery(kNearing[0]) + " = 0", reachedQuery(kNearing[1]) + " = 0"},
      {soundId("Vantor5112")},
      observed(5, {"Brisko1"}),
      {soundId("Vantor5118"), entityId("SenSP")},
      {soundId("General78")},
      observed(7, {"Kestrow2", "Kestrow7"}),
      {soundId("General80")},
      observed(8, {"Kestrow3", "Kestrow5"}),
      {soundId("General71")},
      observed(9, {"Kestrow4", "Kestrow8"}),
      observed(10, {"BigHangar1"}),
      observed(11, {"RC_3", "RC_4", "RedCol_1", "RedCol_2"}),
      {entityId("Brisko1"), entityId("Blu2"), entityId("RedCol_1"), entityId("RedCol_2"), entityId("Rio7"),
       entityId("RC_3"), reachedQuery(kInRange[0]) + " = 0", reachedQuery(kInRange[1]) + " = 0",
       reachedQuery(kInRange[2]) + " = 0"},
  });
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor51Events, DestroyedReactions) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  // The second Kestrow1 destruction, the second MiG of a pair and BigHangar2 check that limit-1
  // events react once and that unobserved targets add nothing. Each reaction runs sound, then
  // debrief, then SetReactionOccurred.
  const Case cases[] = {
      {"tower", [](Scenario& s) { s.destroy(1.5, "CntTwr"); },
       stamped(1.5, {sound("Vantor5115"), debrief("C_hit"), reaction("Tower_is_hit")})},
      {"marker", [](Scenario& s) { s.destroy(1.5, "Sensor1"); },
       stamped(1.5, {sound("Vantor513"), debrief("Run_hit"), reaction("Vantor50_hit")})},
      {"first MiG", [](Scenario& s) { s.destroy(1.5, "Kestrow1").destroy(2.5, "Kestrow1"); },
       stamped(1.5, {sound("General70"), reaction("MIG_down")})},
      {"target", [](Scenario& s) { s.destroy(1.5, "Brisko1"); },
       stamped(1.5, {sound("Vantor5112"), debrief("Colorado_hit"), reaction("Brisko1_is_hit")})},
      {"Kestrow2, then Kestrow7: General78 once",
       [](Scenario& s) { s.destroy(1.5, "Kestrow2").destroy(2.5, "Kestrow7"); },
       stamped(1.5, {sound("General78"), reaction("Mig2_dwn")})},
      {"Kestrow5, then Kestrow3", [](Scenario& s) { s.destroy(1.5, "Kestrow5").destroy(2.5, "Kestrow3"); },
       stamped(1.5, {sound("General80"), reaction("Mig3_dwn")})},
      {"Kestrow8, then Kestrow4", [](Scenario& s) { s.destroy(1.5, "Kestrow8").destroy(2.5, "Kestrow4"); },
       stamped(1.5, {sound("General71"), reaction("Mig4_dwn")})},
      {"hangar", [](Scenario& s) { s.destroy(1.5, "BigHangar1").destroy(1.5, "BigHangar2"); },
       stamped(1.5, {debrief("Han_hit"), reaction("Hangar_hit")})},
      {"nothing observes the other strike aircraft",
       [](Scenario& s) { s.destroy(1.5, "Kestrow6").destroy(1.5, "Red9").destroy(1.5, "Red10"); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh scenario per case, so no latch or used limit carries over.
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    EXPECT_EQ(timeline(run(scenario, 4)), c.expected);
  }
}

// Each bomber down counts 1.0 in mission variable 1; only the fourth fires
// event 6, which reacts when the host delivers its record and blows up
// "SenSP". The shared record delivered a fifth time runs nothing.
TEST(Vantor51Events, FourBombersDownThroughTheCounter) {
  // The fifth destruction repeats the first bomber, so it delivers the shared record after the
  // counter has already fired.
  const std::vector<std::string> orders[] = {
      {"RC_3", "RC_4", "RedCol_1", "RedCol_2", "RC_3"},
      {"RedCol_2", "RC_3", "RedCol_1", "RC_4", "RedCol_2"},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front());
    Scenario scenario;
    scenario.addGlobal().add("SenSP");
    for (std::size_t i = 0; i < order.size(); ++i) scenario.destroy(1.5 + static_cast<double>(i), order[i]);
    const Trace trace = run(scenario, 8);
    // At 4.5 fires(6) comes before that tick's Counter reaction, and event 6's own calls follow
    // under the same time because the record was scheduled with delay 0.
    EXPECT_EQ(timeline(trace),
              joined({stamped(1.5, {reaction("Counter")}), stamped(2.5, {reaction("Counter")}),
                      stamped(3.5, {reaction("Counter")}),
                      stamped(4.5, {fires(6), reaction("Counter"), sound("Vantor5118"), debrief("ALLSU_D"),
                                    reaction("Red_fighter_down"), record("SenSP", 2)})}));
    // The fifth delivery of event 11's record at 5.5 produces no calls.
    EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(11), 5.5).empty());
    // Event 6 reacts in its own delivery, and its record explodes SenSP in the next.
    EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(6)),
              (Calls{sound("Vantor5118"), debrief("ALLSU_D"), reaction("Red_fighter_down"), record("SenSP", 2)}));
    // Event 6's record sets SenSP's trigger program to state 2, and that program alone makes the
    // explode call.
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("SenSP")) + " {2,-2,0,-1,7}"),
              Calls{callText("Sim_Script_Texplode", {arg(idOf("SenSP"))})});
  }
}

TEST(Vantor51Events, FireRecordsByIndex) {
  Scenario scenario;
  scenario.addGlobal();
  // Indices 0, 13 and -1 reach no event; event 6 reacts only at 2.5 because its second record
  // finds the limit used, and event 12 reacts at 4.5.
  scenario.fire(1.5, 0).fire(1.5, 13).fire(1.5, -1).fire(2.5, 6).fire(3.5, 6).fire(4.5, 12);
  // Records of other types do nothing at the GlobalCharacter.
  scenario.setStates(1.2, kGlobal, 2, 2);
  scenario.deliver(1.3, 0, {{"type", 5}})
      .deliver(1.4, 0, {{"type", 6}})
      .deliver(1.45, 0, {{"type", 3}, {"command", 9}});
  const Trace trace = run(scenario, 6);
  EXPECT_EQ(
      timeline(trace),
      joined({stamped(2.5, {sound("Vantor5118"), debrief("ALLSU_D"), reaction("Red_fighter_down"), record("SenSP", 2)}),
              stamped(4.5, {reaction("INR"), record("Brisko1", 2)})}));
  for (const char* op : {"handleEvent 0 {2,2,0,-1,7}", "handleEvent 0 {-2,-2,0,-1,5}", "handleEvent 0 {-2,-2,0,-1,6}",
                         "handleEvent 0 {-2,-2,9,-1,3}"}) {
    EXPECT_TRUE(trace.callsDuring(op).empty()) << op;
  }
  // The suspend record did not suspend: the tick chain goes on.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 " + kTick), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

// The two halves of event 4's poll: the reached test only while a latch is
// clear, the left test only while it is set, so a condition that reacts is
// asked both in that tick.
TEST(Vantor51Events, Event4PollsEachHalfOnlyWhileItsLatchWaitsForIt) {
  Scenario scenario;
  scenario.addGlobal();
  // RedCol_1 is within 60000 of Brisko1 from 2.5 to 3.5, so the tick at 3 sees it arrive and the
  // tick at 4 sees it leave.
  scenario.near("RedCol_1", 60000.0, "Brisko1", 2.5, 3.5);
  const Trace trace = run(scenario, 4.5);
  const Pair& a = kNearing[0];
  const Pair& b = kNearing[1];
  // Event 12's queries follow event 4's in each tick; only event 4's are read.
  auto event4 = [&](double time) {
    Calls calls = trace.callsDuring("handleEvent 0 " + kTick, time);
    // Truncated to four calls; in tick 2 the last two are event 12's first queries.
    calls.resize(std::min<std::size_t>(calls.size(), 4));
    return calls;
  };
  EXPECT_EQ(event4(2), (Calls{reachedQuery(a) + " = 0", reachedQuery(b) + " = 0", reachedQuery(kInRange[0]) + " = 0",
                              reachedQuery(kInRange[1]) + " = 0"}));
  // The reaction runs at once after the first true answer, before the second condition is asked.
  EXPECT_EQ(event4(3), (Calls{reachedQuery(a) + " = 1", sound("Vantor5110"), reaction("Red_fighters_nearing_Colorado"),
                              record("Sensor3", 5)}));
  const Calls tick3 = trace.callsDuring("handleEvent 0 " + kTick, 3);
  // Guards the indexing below; after the reaction, b's reached test and a's left test follow in
  // the same tick.
  ASSERT_GE(tick3.size(), 6u);
  EXPECT_EQ(tick3[4], reachedQuery(b) + " = 0");
  EXPECT_EQ(tick3[5], leftQuery(a) + " = 0");
  EXPECT_EQ(event4(4), (Calls{reachedQuery(b) + " = 0", leftQuery(a) + " = 1", reachedQuery(kInRange[0]) + " = 0",
                              reachedQuery(kInRange[1]) + " = 0"}));
}

TEST(Vantor51Events, ConditionsReachedAtResetAreLatched) {
  Scenario scenario;
  scenario.addGlobal();
  // RedCol_1 near from the start: it must leave and come back first.
  scenario.near("RedCol_1", 60000.0, "Brisko1", 0, 2.5).near("RedCol_1", 60000.0, "Brisko1", 4.5);
  const Trace trace = run(scenario, 6.5);
  // Reset latches without reacting; ticks 1 to 3 ask only the left test (true at 3), tick 4's
  // reached test is 0, and tick 5 reacts and also asks the left test.
  EXPECT_EQ(trace.timesOf(reachedQuery(kNearing[0])), (std::vector<double>{0, 4, 5}));
  EXPECT_EQ(trace.timesOf(leftQuery(kNearing[0])), (std::vector<double>{1, 2, 3, 5, 6}));
  EXPECT_EQ(trace.timesOf(reaction("Red_fighters_nearing_Colorado")), std::vector<double>{5});
}

TEST(Vantor51Events, TwoConditionsReachedInOneTickReactOnceAndSetBothLatches) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("RedCol_1", 60000.0, "Brisko1", 2.5).near("RedCol_2", 55000.0, "Brisko1", 2.5);
  const Trace trace = run(scenario, 4.5);
  // One reaction and one record at 3, though both conditions answered 1 in that tick.
  EXPECT_EQ(trace.timesOf(reaction("Red_fighters_nearing_Colorado")), std::vector<double>{3});
  EXPECT_EQ(trace.count(record("Sensor3", 5)), 1u);
  for (const Pair& p : kNearing) {
    SCOPED_TRACE(p.subject);
    // Both reached tests are asked at 3 and both latches set, so from 3 only the left tests are
    // asked.
    EXPECT_EQ(trace.timesOf(reachedQuery(p)), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(trace.timesOf(leftQuery(p)), (std::vector<double>{3, 4}));
  }
}

// Whichever of event 12's three bombers comes in range first blows up the
// target; its destruction, which the host reports, runs event 5.
TEST(Vantor51Events, ABomberInRangeBlowsUpTheTarget) {
  for (const Pair& p : kInRange) {
    SCOPED_TRACE(p.subject);
    Scenario scenario;
    scenario.addGlobal().add("Brisko1");
    // The others come in range at 3.5, after event 12 has already reacted at 3.
    scenario.near(p.subject, p.distance, p.object, 2.5);
    for (const Pair& other : kInRange) scenario.near(other.subject, other.distance, other.object, 3.5);
    scenario.destroy(4.5, "Brisko1");
    const Trace trace = run(scenario, 6);
    EXPECT_EQ(timeline(trace),
              joined({stamped(3, {reaction("INR"), record("Brisko1", 2)}),
                      stamped(4.5, {sound("Vantor5112"), debrief("Colorado_hit"), reaction("Brisko1_is_hit")})}));
    // The record for Brisko1 makes it explode at 3; its destruction at 4.5 runs event 5 through
    // the observation set up at attach.
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf("Brisko1"))})), std::vector<double>{3});
  }
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost.
TEST(Vantor51Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Rio7", 7000.0, "RC_3", 3.2);
  // Rio7 comes in range, event 6 is fired and CntTwr is destroyed, all while the GlobalCharacter
  // is suspended from 2.5 to 4.5.
  scenario.suspend(2.5, kGlobal).fire(3.0, 6).destroy(3.5, "CntTwr").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 7);
  const Calls resumed = trace.callsDuring("resume 0", 4.5);
  // Resume only reschedules the tick one interval later, so the next poll runs at 5.5.
  EXPECT_EQ(resumed, Calls{reschedule()});
  // No queries at 3 or 4 while suspended; the first tick after resume finds Rio7 in range and
  // reacts.
  EXPECT_EQ(trace.timesOf(reachedQuery(kInRange[2])), (std::vector<double>{0, 1, 2, 5.5}));
  EXPECT_EQ(trace.timesOf(reaction("INR")), std::vector<double>{5.5});
  // Event 6's record and the tower's destruction arrived during the suspension and never react.
  EXPECT_EQ(trace.count(reaction("Red_fighter_down")), 0u);
  EXPECT_EQ(trace.count(reaction("Tower_is_hit")), 0u);
}

}  // namespace
}  // namespace vantor51_test
