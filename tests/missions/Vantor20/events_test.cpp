// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the limits of the loss and kill
// events, the latched reached conditions and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor20_test {
namespace {

using Calls = std::vector<std::string>;

// The expected trace text of marking a reaction as occurred, with the name passed as a quoted
// string.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The expected sound call: "0", the id looked up by name, the delay (0 unless given) and "1".
std::string sound(std::string_view name, double delay = 0.0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// A record for event n, fields -2, -2, 0, n and 4; for example, fireRecord(12) is
// "{-2,-2,0,12,4}". Observers carry it, and the tests match handleEvent lines by it.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// A Schedule call to the entity's id with "0" and a record whose first field is the trigger state
// and whose last is 7; for example, record("A_Launch_1", 2) is what events 2 and 20 schedule for
// their sites.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// A lookup call followed by " = " and the id it returned, the form the trace gives calls with
// results.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// For each target in order, its id lookup and then an observe call carrying the event's fire
// record; observed(12, three targets) gives six calls.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
std::string query(const char* function, std::string_view subject, double distance, std::string_view object) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
// The answer follows " = "; these tests use 0 for not reached and 1 for reached.
std::string reachedQuery(std::string_view subject, double distance, std::string_view object, int answer) {
  return query("Sim_Behavior_IsEntityReached", subject, distance, object) + " = " + arg(answer);
}
// What reset does for one reached condition: look up subject and object, then ask the reached test
// once, which answers 0 when nothing is near.
Calls polled(std::string_view subject, double distance, std::string_view object) {
  return {entityId(subject), entityId(object), reachedQuery(subject, distance, object, 0)};
}
// The GlobalCharacter, id 0, handling a tick record; tests select the calls made during it.
const std::string kTick = "handleEvent 0 {-2,-2,0,-1,1}";
// Schedules the next tick for id 0 with "1" and the tick record; it is the last call of a quiet
// tick.
const std::string kReschedule = callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"});
// Prefixes each call with its time through at(), the form stampedCalls and reactionTimeline give.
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

// Checks every call the GlobalCharacter makes during attach: the call-interval query (answered 1),
// then, event by event in order, the sound lookup, any receiver lookup, and the observe calls or
// reached-condition polls.
TEST(Vantor20Events, ResetLooksUpSoundAndReceiverThenObservesOrPollsEachEvent) {
  Scenario scenario;
  scenario.addGlobal();
  // Ending at 0.5 stops before the first tick at time 1, so only attach's calls are compared.
  const Trace trace = run(scenario, 0.5);
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {soundId("Use1")},
      polled("Austin_Target", 45000, "F16_1"),
      {soundId("General_66"), entityId("A_Launch_1")},
      observed(2, {"Austin_Target"}),
      {soundId("General_66"), entityId("B_Launch_4")},
      observed(3, {"Buick_Target"}),
      {soundId("Use2")},
      polled("Dodge_Target", 32000, "F15C_1"),
      {soundId("Use5")},
      polled("F15C_2", 6000, "RedMig29_1"),
      {soundId("Use4")},
      polled("F15C_1", 8000, "Dodge_Target"),
      {soundId("Use7")},
      polled("F15E_1", 4000, "Dodge_Target"),
      {soundId("Use3")},
      {soundId("General_17")},
      observed(10, {"RedMig29_2"}),
      polled("A_Launch_1", 5000, "A_Launch_2"),
      observed(12, {"F15C_1", "F15E_2", "F16_5"}),
      observed(13, {"F15C_2", "F16_1", "F16_6"}),
      observed(14, {"F15E_1", "F16_2"}),
      {soundId("General79")},
      observed(15, {"RedMig29_1"}),
      {soundId("General_39")},
      observed(16, {"RedMig29_5"}),
      {soundId("General_16")},
      {soundId("General_32")},
      observed(18, {"RedMig29_4"}),
      {soundId("General_64"), entityId("SAM_2")},
      observed(19, {"SAM_1"}),
      {soundId("General_61"), entityId("RunwayEXP")},
      observed(20, {"Dodge_Target"}),
  });
  // The whole sequence must match, so an extra, missing or reordered lookup fails.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each case builds a fresh scenario, runs it to 6 and compares the stamped sounds and reactions;
// for example, three losses against event 12, whose limit is 2, react at 1.5 and 2.5 only.
TEST(Vantor20Events, LimitsCountEveryLossOrRecordOfOneEvent) {
  struct Case {
    const char* label;
    // Schedules the losses and records of one case on its scenario.
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  const Case cases[] = {
      {"three losses against event 12's limit of 2",
       [](Scenario& s) { s.destroy(1.5, "F15C_1").destroy(2.5, "F15E_2").destroy(3.5, "F16_5"); },
       joined({stamped(1.5, {reaction("GotShutDown1")}), stamped(2.5, {reaction("GotShutDown1")})})},
      {"both losses of event 14", [](Scenario& s) { s.destroy(1.5, "F16_2").destroy(2.5, "F15E_1"); },
       joined({stamped(1.5, {reaction("GotShutDown3")}), stamped(2.5, {reaction("GotShutDown3")})})},
      {"event 13 by its losses and a record",
       [](Scenario& s) { s.destroy(1.5, "F16_6").fire(2.5, 13).destroy(3.5, "F15C_2"); },
       joined({stamped(1.5, {reaction("GotShutDown2")}), stamped(2.5, {reaction("GotShutDown2")})})},
      {"four index-17 records play General_16 three times",
       [](Scenario& s) { s.fire(1.5, 17).fire(2.5, 17).fire(3.5, 17).fire(4.5, 17); },
       joined({stamped(1.5, {sound("General_16"), reaction("ShutDown1")}),
               stamped(2.5, {sound("General_16"), reaction("ShutDown1")}),
               stamped(3.5, {sound("General_16"), reaction("ShutDown1")})})},
      {"one MiG destroyed three times: ShutDown3 twice",
       [](Scenario& s) { s.destroy(1.5, "RedMig29_1").destroy(2.5, "RedMig29_1").destroy(3.5, "RedMig29_1"); },
       joined({stamped(1.5, {sound("General79"), reaction("ShutDown3")}),
               stamped(2.5, {sound("General79"), reaction("ShutDown3")})})},
      {"ShutDown5 twice, ShutDown4 three times, ShutDown2 once",
       [](Scenario& s) {
         // At each time, the three MiGs are destroyed in one order, and reactions follow that
         // order rather than event order: events 16, 18 and 10, with limits of 2, 3 and 1 here,
         // react 2, 3 and 1 times.
         for (double t : {1.5, 2.5, 3.5, 4.5})
           s.destroy(t, "RedMig29_5").destroy(t, "RedMig29_4").destroy(t, "RedMig29_2");
       },
       joined({stamped(1.5, {sound("General_39"), reaction("ShutDown5"), sound("General_32"), reaction("ShutDown4"),
                             sound("General_17"), reaction("ShutDown2")}),
               stamped(2.5, {sound("General_39"), reaction("ShutDown5"), sound("General_32"), reaction("ShutDown4")}),
               stamped(3.5, {sound("General_32"), reaction("ShutDown4")})})},
  };
  // A fresh scenario per case keeps the counts from carrying over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    EXPECT_EQ(reactionTimeline(run(scenario, 6)), c.expected);
  }
}

// Each target's loss stands down the site that it names, once; the runway's
// loss blows up "RunwayEXP" as soon as the record is delivered.
TEST(Vantor20Events, DestroyedTargetsStandTheirSitesDown) {
  // The four site entities are added so that the records the events schedule reach their programs.
  Scenario scenario;
  scenario.addGlobal().addAll({"A_Launch_1", "B_Launch_4", "SAM_2", "RunwayEXP"});
  scenario.destroy(2.5, "Austin_Target").destroy(3.5, "Buick_Target").destroy(4.5, "SAM_1");
  // Events 2 and 20 are fired again at 6.5, after their losses have already reacted.
  scenario.destroy(5.5, "Dodge_Target").fire(6.5, 2).fire(6.5, 20);
  const Trace trace = run(scenario, 7);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(2)),
            (Calls{sound("General_66"), reaction("A_TargetDistroy"), record("A_Launch_1", 2)}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(3)),
            (Calls{sound("General_66"), reaction("B_TargetDistroy"), record("B_Launch_4", 2)}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(19)),
            (Calls{sound("General_64"), reaction("SA3_Down"), record("SAM_2", 2)}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(20)),
            (Calls{sound("General_61", 3.0), reaction("RunwayDown"), record("RunwayEXP", 2)}));
  // The second records of events 2 and 20 must call nothing.
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(2), 6).empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(20), 6).empty());
  // Only the sites' program calls, stamped: each comes at the very time of its target's loss.
  EXPECT_EQ(stampedCalls(trace, {"Sim_Script_TdisableCombat(", "Sim_Script_Texplode("}),
            (Calls{at(2.5, callText("Sim_Script_TdisableCombat", {arg(idOf("A_Launch_1"))})),
                   at(3.5, callText("Sim_Script_TdisableCombat", {arg(idOf("B_Launch_4"))})),
                   at(4.5, callText("Sim_Script_TdisableCombat", {arg(idOf("SAM_2"))})),
                   at(5.5, callText("Sim_Script_Texplode", {arg(idOf("RunwayEXP"))}))}));
}

// Events 7 and 9 have no conditions and react only to fire records. Event 9 fired twice reacts
// once. Records for events 0, 21 and -1 match no event.
TEST(Vantor20Events, EventsWithoutConditionsReactOnlyToRecordsFromOutside) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.fire(1.5, 7).fire(2.5, 9).fire(3.5, 9).fire(3.5, 0).fire(3.5, 21).fire(3.5, -1);
  // Records of types 3 and 7 carrying an event index fire no event; only fireRecord's form does.
  scenario.deliver(4.5, kGlobal, {{"type", 3}, {"command", 7}, {"eventIndex", 7}});
  scenario.deliver(4.5, kGlobal, {{"type", 7}, {"triggerState", 2}, {"eventIndex", 9}});
  // Event 7 reacts at 1.5 and event 9 once at 2.5; nothing else reacts.
  EXPECT_EQ(reactionTimeline(run(scenario, 6)), joined({stamped(1.5, {reaction("D2_10MilesToMigs_8")}),
                                                        stamped(2.5, {sound("Use3"), reaction("SAMsDestroyed_3")})}));
}

// One tick's polls while nothing is near: events 1, 4, 5, 6, 8 and 11, each
// asked the reached test only.
TEST(Vantor20Events, AQuietTickAsksEachReachedCondition) {
  Scenario scenario;
  scenario.addGlobal();
  // Running to 1.5 takes in the tick at time 1, which callsDuring(kTick, 1) selects.
  const Trace trace = run(scenario, 1.5);
  // Six reached queries, all answered 0, in event order, then the reschedule.
  EXPECT_EQ(trace.callsDuring(kTick, 1),
            (Calls{reachedQuery("Austin_Target", 45000, "F16_1", 0), reachedQuery("Dodge_Target", 32000, "F15C_1", 0),
                   reachedQuery("F15C_2", 6000, "RedMig29_1", 0), reachedQuery("F15C_1", 8000, "Dodge_Target", 0),
                   reachedQuery("F15E_1", 4000, "Dodge_Target", 0), reachedQuery("A_Launch_1", 5000, "A_Launch_2", 0),
                   kReschedule}));
}

// "Austin_Target" within 45000.0 of "F16_1" from 2.5 to 4.5 and again from
// 6.5: one reaction within the tick's poll, asked the left test at once;
// then the latch follows the host.
TEST(Vantor20Events, AReachedConditionReactsOnceAndItsLatchFollowsTheHost) {
  Scenario scenario;
  // near() makes the reached test answer 1 from 2.5 to 4.5, and again from 6.5 with no end.
  scenario.addGlobal().near("Austin_Target", 45000.0, "F16_1", 2.5, 4.5).near("Austin_Target", 45000.0, "F16_1", 6.5);
  const Trace trace = run(scenario, 8.5);
  // The tick at 3 is the first after 2.5.
  const Calls tick3 = trace.callsDuring(kTick, 3);
  // ASSERT first, so that slicing four calls off the front stays in range.
  ASSERT_GE(tick3.size(), 4u);
  EXPECT_EQ((Calls{tick3.begin(), tick3.begin() + 4}),
            (Calls{reachedQuery("Austin_Target", 45000, "F16_1", 1), sound("Use1"), reaction("A_ReachTarget_1"),
                   query("Sim_Behavior_IsEntityLeft", "Austin_Target", 45000, "F16_1") + " = 0"}));
  // Reached is asked at attach (0) and at ticks 1 to 3, answering 1 at 3. Left is then asked at 3,
  // 4 and 5 and reports apart at 5. Reached is asked again at 6 and answers 1 at 7, and left is
  // asked from 7 on.
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityReached", "Austin_Target", 45000, "F16_1")),
            (std::vector<double>{0, 1, 2, 3, 6, 7}));
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityLeft", "Austin_Target", 45000, "F16_1")),
            (std::vector<double>{3, 4, 5, 7, 8}));
  // The second approach, at 7, does not react again.
  EXPECT_EQ(trace.count(reaction("A_ReachTarget_1")), 1u);
}

// The two launchers of complex A within 5000.0 at attach: event 11 waits for
// them to be reported apart, then reacts when they close again.
TEST(Vantor20Events, LaunchersCloseAtAttachMustPartFirst) {
  Scenario scenario;
  // Near from attach (0) to 2.5, and again from 4.5.
  scenario.addGlobal().near("A_Launch_1", 5000.0, "A_Launch_2", 0, 2.5).near("A_Launch_1", 5000.0, "A_Launch_2", 4.5);
  const Trace trace = run(scenario, 6.5);
  const Calls reset = trace.callsDuring("attach 0");
  // At attach the reached test answers 1, yet no reaction follows.
  EXPECT_NE(std::find(reset.begin(), reset.end(), reachedQuery("A_Launch_1", 5000, "A_Launch_2", 1)), reset.end());
  // After attach, left is asked at 1, 2 and 3 and reports apart at 3. Reached is asked at 4, still
  // apart, and at 5, when it answers 1.
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityReached", "A_Launch_1", 5000, "A_Launch_2")),
            (std::vector<double>{0, 4, 5}));
  EXPECT_EQ(trace.timesOf(query("Sim_Behavior_IsEntityLeft", "A_Launch_1", 5000, "A_Launch_2")),
            (std::vector<double>{1, 2, 3, 5, 6}));
  // The only reaction comes at 5.
  EXPECT_EQ(reactionTimeline(trace), stamped(5, {reaction("Begin_VisibleOff")}));
}

// Several conditions reaching in one tick each react in event order.
TEST(Vantor20Events, ApproachesToTheRunwayInOneTick) {
  Scenario scenario;
  scenario.addGlobal();
  // All four conditions are near from 1.5, so the tick at 2 finds every one of them.
  scenario.near("Dodge_Target", 32000.0, "F15C_1", 1.5).near("F15C_1", 8000.0, "Dodge_Target", 1.5);
  scenario.near("F15E_1", 4000.0, "Dodge_Target", 1.5).near("F15C_2", 6000.0, "RedMig29_1", 1.5);
  // Reactions follow event order (4, 5, 6 and then 8), not the order the approaches were added in.
  EXPECT_EQ(reactionTimeline(run(scenario, 3.5)),
            stamped(2, {sound("Use2"), reaction("BogisTakingOff_2"), sound("Use5"), reaction("C2_ReachMig29_5"),
                        sound("Use4"), reaction("C_ReachTarget_4"), sound("Use7"), reaction("D_MigOnGround_7")}));
}

// While suspended the GlobalCharacter drops its records: a loss then is lost
// for good, and the immediate tick of its resume polls nothing.
TEST(Vantor20Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  // The Dodge_Target loss at 2.5 falls inside the suspension, so its record is dropped, and event
  // 20 reacts only to the record fired at 4.5.
  scenario.suspend(1.5, kGlobal).destroy(2.5, "Dodge_Target").resume(3.5, kGlobal).fire(4.5, 20);
  const Trace trace = run(scenario, 5);
  // The calls made while the resume record is handled must include no reached or left queries.
  const Calls resumed = trace.callsDuring("resume 0");
  EXPECT_TRUE(std::none_of(resumed.begin(), resumed.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_IsEntity"); }));
  // A dropped record spends no part of event 20's limit, so the fire at 4.5 still reacts.
  EXPECT_EQ(trace.timesOf(reaction("RunwayDown")), std::vector<double>{4.5});
}

}  // namespace
}  // namespace vantor20_test
