// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the helicopter count and its
// closing event, the latches of the reached pairs, and the records that
// reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor19_test {
namespace {

using Calls = std::vector<std::string>;

// Drives Vantor19's GlobalCharacter through scripted destructions, firings, proximity and
// suspends, and compares the calls it makes with calls rebuilt by the helpers here. The helpers
// turn entity and sound names into the exact call text the trace records. fireRecord is the type-4
// record that carries an event number, trigger and motion are type-7 set-states records scheduled
// at delay 0, and observed and latches rebuild what reset does for each event. Most tests read
// only the reaction timeline, stamped with each call's time; others read the calls made while one
// record was handled, or when a distance query was asked.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The fourth field carries the event number: fireRecord(18) is {-2,-2,0,18,4}, the record that
// reaches event 18 whether it is fired by index or delivered on a destruction.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// The record is scheduled to character 0 with delay 0, so the fired event is handled in the same
// tick, as the 3.5 stamps in the counter tests show.
std::string fires(int event) { return callText("Sim_Behavior_Schedule", {"0", "0", fireRecord(event)}); }
// The state goes in the record's first field: trigger("Sen52", 2) schedules {2,-2,0,-1,7} to
// Sen52's id, while motion below puts the state in the second field.
std::string trigger(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
std::string motion(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{-2," + arg(state) + ",0,-1,7}"});
}
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// Each target costs an id lookup followed by a registration of the event's record for its
// destruction, in the targets' order.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
std::string query(const char* function, std::string_view first, double distance, std::string_view second) {
  return callText(function, {arg(idOf(first)), arg(distance), arg(idOf(second))});
}
std::string reachedQuery(std::string_view first, double distance, std::string_view second) {
  return query("Sim_Behavior_IsEntityReached", first, distance, second);
}
std::string leftQuery(std::string_view first, double distance, std::string_view second) {
  return query("Sim_Behavior_IsEntityLeft", first, distance, second);
}
Calls timeline(const Trace& trace) { return reactionTimeline(trace); }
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
// Event n's latch queries at reset, every pair clear.
Calls latches(int number) {
  Calls calls;
  for (const PolledEvent& e : kPolledEvents) {
    if (e.number != number) continue;
    for (const Pair& p : e.pairs) calls.push_back(reachedQuery(p.first, p.distance, p.second) + " = 0");
  }
  return calls;
}
Calls ids(std::initializer_list<const char*> names) {
  Calls calls;
  for (const char* name : names) calls.push_back(entityId(name));
  return calls;
}

TEST(Vantor19Events, ResetLooksUpReceiversThenPairEntitiesThenArmsLatchesOrObserves) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The run stops at 0.5, before the first tick, so only attach's calls are compared. Each event's
  // block opens with its sound lookup where it plays one (15, 16 and 17 have none), then its
  // receivers' ids, then either its pairs' entities and clear latches or its observed targets.
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      // 1
      {soundId("General_38")},
      ids({"Sen4", "Buick_1", "Sen1", "Buick_MidRunway_Sens", "Buick_2"}),
      latches(1),
      // 2 to 9
      {soundId("General70")},
      observed(2, {"M_1"}),
      {soundId("General_16")},
      observed(3, {"M_2"}),
      {soundId("General_32")},
      observed(4, {"MIG_1", "MIG_2", "Mig33", "Mig44", "XSU_4"}),
      {soundId("General71")},
      observed(5, {"SU_1"}),
      {soundId("General_17"), entityId("Sen52")},
      observed(6, {"Heli1"}),
      {soundId("General_32"), entityId("Sen53")},
      observed(7, {"Heli2"}),
      {soundId("General_16"), entityId("Sen54")},
      observed(8, {"Heli3"}),
      {soundId("General79")},
      observed(9, {"Mig11"}),
      // 10: Heli1 is named twice, looked up once
      {soundId("Supply1")},
      ids({"Sen1", "Heli1", "Buick_1", "Heli2", "Austin_1", "Heli3", "Sen24"}),
      latches(10),
      // 11: Sen1 is a receiver before it names a pair
      {soundId("General_2")},
      ids({"Heli1", "Heli2", "Heli3", "Sen1", "SEnX", "Austin_2", "Sen3", "Austin_MidRunway_Sens", "Austin_3", "Sen4",
           "Austin_4", "Austin_1"}),
      latches(11),
      {soundId("Supply6")},
      ids({"Austin_1", "Sen1", "Austin_MidRunway_Sens"}),
      latches(12),
      {soundId("Supply4")},
      ids({"Sen3", "Buick_1"}),
      latches(13),
      {soundId("Supply5")},
      observed(14, {"Mig22"}),
      observed(15, {"XSU_3"}),
      // 16: Sen9 is a receiver before it names a pair
      ids({"Sen9", "Sen7", "Heli1", "Sen8", "Heli2", "Heli3"}),
      latches(16),
      observed(17, {"Sen52", "Sen53", "Sen54"}),
  });
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor19Events, DestroyedTargetsReactOnceEach) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  // Each case runs on a fresh Scenario for 8 s, and only the reaction timeline is compared.
  const Case cases[] = {
      {"Heli1: sound, debrief, name, then Sen52 to state 2; a second destruction changes nothing",
       [](Scenario& s) { s.destroy(1.5, "Heli1").destroy(2.5, "Heli1"); },
       stamped(1.5, {sound("General_17"), debrief("Heli_dwn"), reaction("Heli1_dwn"), trigger("Sen52", 2)})},
      {"Heli2 and Heli3", [](Scenario& s) { s.destroy(1.5, "Heli3").destroy(2.5, "Heli2"); },
       joined({stamped(1.5, {sound("General_16"), reaction("Heli3_dwn"), trigger("Sen54", 2)}),
               stamped(2.5, {sound("General_32"), reaction("Heli2_dwn"), trigger("Sen53", 2)})})},
      {"event 4's one record for five targets reacts once",
       [](Scenario& s) { s.destroy(1.5, "Mig44").destroy(2.5, "MIG_1").destroy(3.5, "XSU_4"); },
       stamped(1.5, {sound("General_32"), reaction("Mig3_dwn")})},
      {"the fighters of events 2, 3, 5, 9, 14 and 15; only event 2 submits a debrief among them",
       [](Scenario& s) {
         // Each fighter belongs to its own event, so all six react; event 15's reaction plays no
         // sound.
         s.destroy(1.5, "M_1").destroy(2.5, "M_2").destroy(3.5, "SU_1").destroy(4.5, "Mig11");
         s.destroy(5.5, "Mig22").destroy(6.5, "XSU_3");
       },
       joined({stamped(1.5, {sound("General70"), debrief("Mig1_dwn"), reaction("Mig1_dwn")}),
               stamped(2.5, {sound("General_16"), reaction("Mig2_dwn")}),
               stamped(3.5, {sound("General71"), reaction("Mig4_dwn")}),
               stamped(4.5, {sound("General79"), reaction("Heli4_dwn")}),
               stamped(5.5, {sound("Supply5"), reaction("Austin_Mes")}),
               stamped(6.5, {debrief("SU_Dwn"), reaction("SU_Boom")})})},
      {"unobserved entities, indexes 0, -1 and 19, a set-states record to the GlobalCharacter",
       [](Scenario& s) {
         // Only Mig33 reacts, through event 4. SU_2 is observed by no event, indexes 0, -1 and 19
         // reach no event, and a set-states record to the GlobalCharacter makes no call.
         s.destroy(1.5, "SU_2").destroy(1.5, "Mig33").fire(2.5, 0).fire(2.5, -1).fire(2.5, 19);
         s.setStates(3.5, kGlobal, 2, 2);
       },
       stamped(1.5, {sound("General_32"), reaction("Mig3_dwn")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    EXPECT_EQ(timeline(run(scenario, 8)), c.expected);
  }
}

// The three helicopter sensors: the third schedules event 18 before it
// names "Counter"; a fourth delivery is beyond the limit.
TEST(Vantor19Events, TheThirdDestroyedSensorFiresChoppDesOnce) {
  Scenario scenario;
  scenario.addGlobal();
  // Counting: Sen53 is 1, Sen52 is 2, and Sen54 is 3 and fires event 18. The second Sen52
  // destruction at 4.5 adds no Counter reaction, and firing 18 again at 5.5 adds no second
  // Chopp_des.
  scenario.destroy(1.5, "Sen53").destroy(2.5, "Sen52").destroy(3.5, "Sen54").destroy(4.5, "Sen52");
  scenario.fire(5.5, 18);
  const Trace trace = run(scenario, 7);
  EXPECT_EQ(timeline(trace), joined({stamped(1.5, {reaction("Counter")}), stamped(2.5, {reaction("Counter")}),
                                     stamped(3.5, {fires(18), reaction("Counter")}),
                                     stamped(3.5, {debrief("Heli_des"), reaction("Chopp_des")})}));
  // The record scheduled at 3.5 is handled as a delivery of its own: the debrief and then the
  // reaction, nothing else.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(18)), (Calls{debrief("Heli_des"), reaction("Chopp_des")}));
}

// The count runs on whatever delivers event 17's record: fired by index it
// counts as a destruction does.
TEST(Vantor19Events, TheCounterCountsDeliveriesWhateverSendsThem) {
  Scenario scenario;
  scenario.addGlobal();
  // Index 17 fired twice around one destruction still reaches three, and the third delivery fires
  // 18.
  scenario.fire(1.5, 17).destroy(2.5, "Sen54").fire(3.5, 17);
  EXPECT_EQ(timeline(run(scenario, 5)),
            joined({stamped(1.5, {reaction("Counter")}), stamped(2.5, {reaction("Counter")}),
                    stamped(3.5, {fires(18), reaction("Counter")}),
                    stamped(3.5, {debrief("Heli_des"), reaction("Chopp_des")})}));
}

TEST(Vantor19Events, TheAustinFlightAtTheSensorsSendsFiveRecords) {
  Scenario scenario;
  scenario.addGlobal();
  // Both of event 11's pairs are reached at 2.5; the reaction comes at the 3 s tick, the first
  // poll after that.
  scenario.reached("Austin_3", 300, "Sen4", 2.5).reached("Sen1", 200, "Austin_1", 2.5);
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(timeline(trace),
            stamped(3, {sound("General_2"), reaction("Austin1_L"), motion("Heli1", 2), motion("Heli2", 2),
                        motion("Heli3", 2), trigger("Sen1", 3), trigger("SEnX", 2)}));
  // Both pairs latch on that tick: each asks the left test from then on.
  EXPECT_EQ(trace.timesOf(reachedQuery("Sen1", 200, "Austin_1")), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(trace.timesOf(leftQuery("Sen1", 200, "Austin_1")), (std::vector<double>{3, 4, 5}));
  EXPECT_EQ(trace.timesOf(leftQuery("Austin_3", 300, "Sen4")), (std::vector<double>{3, 4, 5}));
}

// Up to six reactions over pairs that re-arm when they have left; after
// the sixth, pairs still latch but nothing is played or sent.
TEST(Vantor19Events, HeliWarnReactsSixTimesThenNoMore) {
  Scenario scenario;
  scenario.addGlobal();
  // Reaches come at 2 (two pairs), 4, 5, 8, 10 and 12. Heli1's and Heli3's pairs come back after
  // leaving, and the seventh reach, Heli2's at 12, is past the limit of six.
  scenario.near("Heli1", 50000, "Buick_1", 2, 3).near("Heli1", 50000, "Buick_1", 5, 6);
  scenario.near("Heli2", 30000, "Austin_1", 2, 2).near("Sen24", 4000, "Heli1", 4, 9);
  scenario.near("Heli3", 20000, "Buick_1", 8, 8).near("Heli3", 20000, "Buick_1", 10, 10);
  scenario.near("Heli2", 30000, "Austin_1", 12, 12);
  const Trace trace = run(scenario, 14);
  const Calls warn = {sound("Supply1"), reaction("Heli_warn"), trigger("Sen1", 4)};
  // Both pairs reached at tick 2 react separately, so two warnings share one stamp.
  EXPECT_EQ(timeline(trace), joined({stamped(2, warn), stamped(2, warn), stamped(4, warn), stamped(5, warn),
                                     stamped(8, warn), stamped(10, warn)}));
  // The seventh reach, refused by the limit, still latches its pair.
  EXPECT_EQ(trace.timesOf(leftQuery("Heli2", 30000, "Austin_1")), (std::vector<double>{2, 3, 12, 13}));
}

TEST(Vantor19Events, APairWithinItsDistanceAtAttachReactsOnlyAfterLeavingAndComingBack) {
  Scenario scenario;
  scenario.addGlobal();
  // Near from attach until 2, the pair latches at reset with a 1, so nothing reacts; it leaves, is
  // reached again at 5, and event 12 reacts once.
  scenario.near("Austin_1", 5000, "Sen1", 0, 2).near("Austin_1", 5000, "Sen1", 5);
  const Trace trace = run(scenario, 7);
  EXPECT_EQ(trace.timesOf(reachedQuery("Austin_1", 5000, "Sen1") + " = 1"), (std::vector<double>{0, 5}));
  EXPECT_EQ(timeline(trace), stamped(5, {sound("Supply6"), reaction("AustinReach")}));
}

TEST(Vantor19Events, PairsReachedTogetherReactOnceUnderLimitOne) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  const Case cases[] = {
      {"the helicopters at Sen7, Sen8 and Sen9",
       [](Scenario& s) {
         // Under limit one, event 16's first two pairs reached together at 3 give one reaction,
         // and Sen7's pair at 5 gives none.
         s.reached("Sen8", 1500, "Heli2", 3).reached("Sen9", 1500, "Heli3", 3).reached("Sen7", 1500, "Heli1", 5);
       },
       stamped(3, {debrief("Heli_arrive"), reaction("Heli_land"), trigger("Sen9", 2)})},
      {"the Buick flight at the sensors",
       [](Scenario& s) {
         // Event 1's pairs reached at 2 react once; event 13's pair, reached at 4, then left and
         // reached again from 6, reacts only at 4.
         s.reached("Buick_2", 300, "Sen1", 2).reached("Buick_1", 300, "Buick_MidRunway_Sens", 2);
         s.near("Sen3", 100, "Buick_1", 4, 4).near("Sen3", 100, "Buick_1", 6);
       },
       joined({stamped(2, {sound("General_38"), reaction("Buick1_reach"), trigger("Sen4", 2)}),
               stamped(4, {sound("Supply4"), reaction("BuickReach")})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    const Trace trace = run(scenario, 8);
    EXPECT_EQ(timeline(trace), c.expected);
  }
}

// Heli1 shot down: its sensor blows up at once, and the destruction that the
// host scripts after it is counted.
TEST(Vantor19Events, AHelicopterDownBlowsUpItsSensorWhichTheCounterThenCounts) {
  Scenario scenario;
  scenario.addGlobal().add("Sen52");
  // Sen52 runs its own program here: it is hidden at its first tick, explodes at 3.5 on the
  // trigger state that event 6 sends it, and the host's destruction at 3.6 reaches event 17 and
  // counts.
  scenario.destroy(3.5, "Heli1").destroy(3.6, "Sen52");
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(scripts(trace), (Calls{at(1, callText("Sim_Script_TvisibleOff", {arg(idOf("Sen52"))})),
                                   at(3.5, callText("Sim_Script_Texplode", {arg(idOf("Sen52"))}))}));
  EXPECT_EQ(trace.timesOf(reaction("Counter")), std::vector<double>{3.6});
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost.
TEST(Vantor19Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.reached("Sen3", 100, "Buick_1", 3.2);
  // While suspended from 2.5 to 4.5, the event 2 record at 3.0 and the Sen52 destruction at 3.5
  // are lost, and the reach at 3.2 is seen only at the 5.5 tick.
  scenario.suspend(2.5, kGlobal).fire(3.0, 2).destroy(3.5, "Sen52").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 8);
  // The resume itself must ask no distance query.
  const Calls resumed = trace.callsDuring("resume 0", 4.5);
  EXPECT_TRUE(std::none_of(resumed.begin(), resumed.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_IsEntity"); }));
  EXPECT_EQ(timeline(trace), stamped(5.5, {sound("Supply4"), reaction("BuickReach")}));
}

}  // namespace
}  // namespace vantor19_test
