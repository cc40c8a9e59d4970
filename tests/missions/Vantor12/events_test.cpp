// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order with what its records do, the
// latched polls call by call, and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor12_test {
namespace {

// Builds the exact text the trace shows for a reaction call, with the name quoted by str, so that
// expected lists compare string for string with what the host recorded.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name) {
  // The sound is addressed by the id that soundIdOf gives for the name. The same id is what the
  // reset's GetSoundId lookup answers in soundId below, so a play call matches only with the id
  // that the reset looked up.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The record fields, as the deliveries in these tests show, are trigger state, motion state,
// command, event index and type. This builds a type-4 record naming the event with both states at
// -2; for example, fireRecord(5) gives "{-2,-2,0,5,4}".
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
std::string record(std::string_view entity, int triggerState) {
  // This is the set-states record an event schedules for an entity: delay 0, type 7, the given
  // trigger state, and motion state -2. The timeline keeps only delay-0 records, so these are the
  // ones it shows.
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
std::string entityId(std::string_view name) {
  // The host's answer is appended after " = ", so the expected line pins both the lookup and the
  // id returned.
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// For each target, in the given order, the id lookup comes first and then the observe call
// carrying that event's fire record. A later destruction of the target therefore comes back to the
// global character as that event's type-4 record.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
std::string query(std::string_view function, std::string_view subject, double distance, std::string_view object,
                  int answer) {
  // The answer goes after " = " as the host's return value. A query line with answer 1 is
  // therefore a different string from the same query answered 0.
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
// Answer 0 is the default because the host reports a pair as reached only inside a window set by
// scenario.near.
std::string reachedQuery(std::string_view subject, double distance, std::string_view object, int answer = 0) {
  return query("Sim_Behavior_IsEntityReached", subject, distance, object, answer);
}
std::string leftQuery(std::string_view subject, double distance, std::string_view object, int answer = 0) {
  return query("Sim_Behavior_IsEntityLeft", subject, distance, object, answer);
}
// This is the type-1 tick record; both states are -2 and there is no event index.
const std::string kTick = "{-2,-2,0,-1,1}";
// This is the label the trace gives to the global character's (id 0) tick.
std::string globalTick() { return "handleEvent 0 " + kTick; }
// Delay 1 matches the call interval of 1 that the global character is given at attach, so each
// tick schedules the next one a second later.
std::string rescheduleGlobal() { return callText("Sim_Behavior_Schedule", {"0", "1", kTick}); }

// The reactions' timeline (records with delay 0), with what the programs do.
Calls timeline(const Trace& trace) { return reactionTimeline(trace, 0, {"Sim_Script_"}); }
// Each call is prefixed with the time through at, the form that timeline entries take.
Calls stamped(double time, const Calls& calls) {
  Calls out;
  for (const std::string& call : calls) out.push_back(at(time, call));
  return out;
}
// Parts are concatenated in the order given, so the expected calls keep the order the host must
// see.
Calls joined(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Reset walks the events in a fixed order. Each event looks up its sound and entity ids before it
// observes a destruction or asks its reached questions. The reached answers given here set the
// latches that the later poll starts from.
TEST(Vantor12Events, ResetLooksUpEachEventsIdsThenObservesThenLatches) {
  Scenario scenario;
  scenario.addGlobal();
  // Running to 0.5 stops before the first tick at 1, so only the attach's calls exist.
  const Trace trace = run(scenario, 0.5);
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {soundId("Drusk11"), entityId("F15E_1"), entityId("SA10Target"), reachedQuery("F15E_1", 25000, "SA10Target"),
       reachedQuery("SA10Target", 25000, "F15E_1")},
      {soundId("General_66"), entityId("B_Launcher_4"), entityId("sensorTarget4")},
      observed(2, {"SA10Target"}),
      observed(5, {"Chopper1"}),
      observed(6, {"Chopper4"}),
      {soundId("Drusk9"), entityId("Chopper1"), entityId("Mi24_1"), entityId("Chopper3"),
       reachedQuery("Chopper1", 7500, "Mi24_1"), reachedQuery("Chopper3", 7500, "Mi24_1")},
      {soundId("General_39")},
      observed(8, {"HQ3"}),
      {entityId("Mi24_1"), entityId("Chopper4"), reachedQuery("Mi24_1", 1500, "Chopper4")},
      {entityId("Mi24_2"), entityId("Chopper1"), reachedQuery("Mi24_2", 2000, "Chopper1")},
      {entityId("sensorTarget1"), entityId("Target1")},
      observed(11, {"Mi24_1", "Mig29_1", "Target1"}),
      {entityId("sensorTarget2"), entityId("Target2")},
      observed(12, {"Mi24_2", "Mig29_2", "Target2"}),
      {entityId("sensorTarget3")},
      observed(13, {"Mig29_3", "Target3"}),
      {entityId("Target4sensor")},
      observed(14, {"Mig29_4", "Target4"}),
      {soundId("Drusk8"), entityId("Chopper2"), entityId("Mi24_2"), entityId("Chopper4"),
       reachedQuery("Chopper2", 5000, "Mi24_2"), reachedQuery("Chopper4", 5000, "Mi24_2")},
  });
  // Only the calls made inside the attach are compared; the ticks are left out.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor12Events, TheSA10TargetSwitchesTheLongRangeSiteOffAndBlowsUpItsMarker) {
  Scenario scenario;
  // Both record targets are added so that their programs receive the scheduled records and their
  // script calls show up in the timeline. The second destruction at 2.5 must produce nothing.
  scenario.addGlobal().addAll({"B_Launcher_4", "sensorTarget4"}).destroy(1.5, "SA10Target").destroy(2.5, "SA10Target");
  EXPECT_EQ(timeline(run(scenario, 4)),
            stamped(1.5, {sound("General_66"), reaction("B_TarSA10Des_12"), record("B_Launcher_4", 2),
                          record("sensorTarget4", 2), script("TdisableCombat", "B_Launcher_4"),
                          script("Texplode", "sensorTarget4")}));
}

// Target1 is observed by the event that blows it up: the host's report of
// that explosion is the second reaction, the Mi24's loss the third.
TEST(Vantor12Events, TheFirstTargetGroupReactsThreeTimesAtMost) {
  Scenario scenario;
  scenario.addGlobal().addAll({"sensorTarget1", "Target1"});
  // Four destructions are spread over four ticks: Mig29_1, Target1, Mi24_1, then Target1 again.
  // Only the first three may react.
  scenario.destroy(1.5, "Mig29_1").destroy(2.5, "Target1").destroy(3.5, "Mi24_1").destroy(4.5, "Target1");
  const Calls each = {reaction("Target1Destroyed"), record("sensorTarget1", 2), record("Target1", 2),
                      script("Texplode", "sensorTarget1"), script("Texplode", "Target1")};
  // Nothing is stamped 4.5, so the fourth delivery reaches no reaction.
  EXPECT_EQ(timeline(run(scenario, 6)), joined({stamped(1.5, each), stamped(2.5, each), stamped(3.5, each)}));
}

TEST(Vantor12Events, SingleReactions) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  const Case cases[] = {
      {"Chopper1 destroyed twice: one debrief, its text ending in a blank",
       [](Scenario& s) { s.destroy(1.5, "Chopper1").destroy(2.5, "Chopper1"); },
       stamped(1.5, {debrief("Apache 1 shut down "), reaction("Chopper1Destroyed")})},
      {"Chopper4 destroyed", [](Scenario& s) { s.destroy(1.5, "Chopper4"); },
       stamped(1.5, {debrief("Apache 4 shut down"), reaction("Chopper4Destroyed")})},
      {"HQ3 destroyed, and the other HQs have no event",
       [](Scenario& s) { s.destroy(1.5, "HQ1").destroy(1.5, "HQ3").destroy(2.5, "HQ3").destroy(2.5, "HQ11"); },
       stamped(1.5, {sound("General_39"), reaction("HQDown")})},
      {"the second group", [](Scenario& s) { s.destroy(1.5, "Target2").destroy(2.5, "Mig29_2"); },
       joined({stamped(1.5, {reaction("Target2Destroyed"), record("sensorTarget2", 2), record("Target2", 2)}),
               stamped(2.5, {reaction("Target2Destroyed"), record("sensorTarget2", 2), record("Target2", 2)})})},
      {"the third group: Mig29_3, then Target3", [](Scenario& s) { s.destroy(1.5, "Mig29_3").destroy(2.5, "Target3"); },
       joined({stamped(1.5, {reaction("Target3Destroyed"), record("sensorTarget3", 2)}),
               stamped(2.5, {reaction("Target3Destroyed"), record("sensorTarget3", 2)})})},
      {"the fourth group, four deliveries",
       [](Scenario& s) {
         // Four deliveries reach the fourth group, and only the first three react.
         s.destroy(1.5, "Mig29_4").destroy(2.5, "Target4").destroy(3.5, "Target4").destroy(4.5, "Mig29_4");
       },
       joined({stamped(1.5, {reaction("Target4Destroyed"), record("Target4sensor", 2)}),
               stamped(2.5, {reaction("Target4Destroyed"), record("Target4sensor", 2)}),
               stamped(3.5, {reaction("Target4Destroyed"), record("Target4sensor", 2)})})},
      {"markers are observed by no event",
       [](Scenario& s) { s.destroy(1.5, "sensorTarget1").destroy(1.5, "Target4sensor").destroy(1.5, "Target_dipun"); },
       {}},
      {"fire records: 0, 16 and -1 are ignored, 3 and 4 only name themselves, once",
       [](Scenario& s) { s.fire(1.5, 0).fire(1.5, 16).fire(1.5, -1).fire(2.5, 3).fire(2.5, 4).fire(3.5, 3); },
       stamped(2.5, {reaction("C2_25Miles_14"), reaction("C_reachBogies_13")})},
      {"a polled event fired by index reacts without its condition", [](Scenario& s) { s.fire(1.5, 10).fire(2.5, 10); },
       stamped(1.5, {reaction("Mi24_2launchChopp1"), record("Mi24_2", 2)})},
  };
  // Each case gets a fresh scenario holding only the global character. Records scheduled to other
  // entities therefore run no script, which is why most cases expect no Sim_Script_ calls.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    EXPECT_EQ(timeline(run(scenario, 6)), c.expected);
  }
}

// Every tick asks each polled condition one question: reached while its
// latch is clear, left while it is set; each event its reached half first.
TEST(Vantor12Events, ThePollAsksReachedWhileClearAndLeftWhileSet) {
  Scenario scenario;
  scenario.addGlobal().add("Mi24_1");
  // The pair counts as reached from 2.5 to 4.5, so tick 3 sees it close, ticks 4 and 5 ask left,
  // and tick 5 finds it gone.
  scenario.near("Mi24_1", 1500.0, "Chopper4", 2.5, 4.5);
  const Trace trace = run(scenario, 6.5);
  // These are the polled events asked before event 9 and after it, each while its latch is clear.
  const Calls quiet1 = {reachedQuery("F15E_1", 25000, "SA10Target"), reachedQuery("SA10Target", 25000, "F15E_1"),
                        reachedQuery("Chopper1", 7500, "Mi24_1"), reachedQuery("Chopper3", 7500, "Mi24_1")};
  const Calls quiet2 = {reachedQuery("Mi24_2", 2000, "Chopper1"), reachedQuery("Chopper2", 5000, "Mi24_2"),
                        reachedQuery("Chopper4", 5000, "Mi24_2")};
  // A tick always ends with the reschedule, after every event has been polled.
  auto tickWith = [&](const Calls& event9) { return joined({quiet1, event9, quiet2, {rescheduleGlobal()}}); };
  // At 2 the window has not opened, so reached answers 0 and nothing reacts.
  EXPECT_EQ(trace.callsDuring(globalTick(), 2), tickWith({reachedQuery("Mi24_1", 1500, "Chopper4")}));
  // At 3 reached answers 1. The reaction and its record follow, and then left is asked within the
  // same tick.
  EXPECT_EQ(trace.callsDuring(globalTick(), 3),
            tickWith({reachedQuery("Mi24_1", 1500, "Chopper4", 1), reaction("Mi24_1launchChopp4"), record("Mi24_1", 2),
                      leftQuery("Mi24_1", 1500, "Chopper4")}));
  EXPECT_EQ(trace.callsDuring(globalTick(), 4), tickWith({leftQuery("Mi24_1", 1500, "Chopper4")}));
  // At 5 left answers 1, which clears the latch without a reaction. The tick at 6 then asks
  // reached again.
  EXPECT_EQ(trace.callsDuring(globalTick(), 5), tickWith({leftQuery("Mi24_1", 1500, "Chopper4", 1)}));
  EXPECT_EQ(trace.callsDuring(globalTick(), 6), tickWith({reachedQuery("Mi24_1", 1500, "Chopper4")}));
  // Mi24_1 fires at Chopper4 within the record's delivery.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Mi24_1")) + " {2,-2,0,-1,7}"),
            Calls{callText("Sim_Script_TlaunchAtTarget", {arg(idOf("Mi24_1")), arg(idOf("Chopper4")), "1"})});
}

// Close at attach, both latches start set: event 1 reacts only after a
// condition has been left and reached again.
TEST(Vantor12Events, ConditionsLatchedAtResetMustBeLeftFirst) {
  Scenario scenario;
  scenario.addGlobal();
  // Both directions are close from attach until 3.5, so the reset's reached answers set both
  // latches of event 1.
  scenario.near("F15E_1", 25000.0, "SA10Target", 0, 3.5).near("SA10Target", 25000.0, "F15E_1", 0, 3.5);
  // Only F15E_1 comes close again, from 5.5 on.
  scenario.near("F15E_1", 25000.0, "SA10Target", 5.5);
  const Trace trace = run(scenario, 8.5);
  EXPECT_EQ(trace.count(reachedQuery("F15E_1", 25000, "SA10Target", 1), 0), 2u);  // at reset and at 6
  EXPECT_EQ(
      trace.timesOf(callText("Sim_Behavior_IsEntityReached", {arg(idOf("F15E_1")), "25000", arg(idOf("SA10Target"))})),
      (std::vector<double>{0, 5, 6}));
  EXPECT_EQ(
      trace.timesOf(callText("Sim_Behavior_IsEntityLeft", {arg(idOf("F15E_1")), "25000", arg(idOf("SA10Target"))})),
      (std::vector<double>{1, 2, 3, 4, 6, 7, 8}));  // reached at 6, then asked left
  EXPECT_EQ(
      trace.timesOf(callText("Sim_Behavior_IsEntityLeft", {arg(idOf("SA10Target")), "25000", arg(idOf("F15E_1"))})),
      (std::vector<double>{1, 2, 3, 4}));
  // Being close at reset makes no sound, and the only reaction is at 6.
  EXPECT_EQ(trace.timesOf(sound("Drusk11")), std::vector<double>{6});
  EXPECT_EQ(trace.timesOf(reaction("B15MilesToTarget_11")), std::vector<double>{6});
}

TEST(Vantor12Events, BothConditionsOfEventSevenOnOneTickReactOnceAndSetBothLatches) {
  Scenario scenario;
  scenario.addGlobal();
  // Both conditions of event 7 come true together from 2.5.
  scenario.near("Chopper1", 7500.0, "Mi24_1", 2.5).near("Chopper3", 7500.0, "Mi24_1", 2.5);
  const Trace trace = run(scenario, 4.5);
  const Calls atThree = trace.callsDuring(globalTick(), 3);
  // The first reached answer reacts. The second condition is still asked; it answers 1 and only
  // sets its latch. Both then ask left in the same tick.
  const Calls expected = {reachedQuery("Chopper1", 7500, "Mi24_1", 1),
                          sound("Drusk9"),
                          reaction("ChoppersClosing_9"),
                          reachedQuery("Chopper3", 7500, "Mi24_1", 1),
                          leftQuery("Chopper1", 7500, "Mi24_1"),
                          leftQuery("Chopper3", 7500, "Mi24_1")};
  // Other events' queries come before event 7 in the tick, so the comparison starts where its
  // first query is found.
  const auto from = std::find(atThree.begin(), atThree.end(), expected.front());
  ASSERT_NE(from, atThree.end());
  EXPECT_EQ(Calls(from, from + static_cast<std::ptrdiff_t>(expected.size())), expected);
  const Calls atFour = trace.callsDuring(globalTick(), 4);
  // Each set latch asks left exactly once per tick.
  EXPECT_EQ(std::count(atFour.begin(), atFour.end(), leftQuery("Chopper1", 7500, "Mi24_1")), 1);
  EXPECT_EQ(std::count(atFour.begin(), atFour.end(), leftQuery("Chopper3", 7500, "Mi24_1")), 1);
  EXPECT_EQ(trace.count(reaction("ChoppersClosing_9")), 1u);
}

TEST(Vantor12Events, RecordsOfOtherTypesToTheGlobalCharacterAreIgnored) {
  Scenario scenario;
  scenario.addGlobal();
  // A set-states record, a type-5 and a type-6 record, and a type-3 command all go to the global
  // character at 1.5.
  scenario.setStates(1.5, kGlobal, 2, 2).deliver(1.5, kGlobal, {{"type", 5}}).deliver(1.5, kGlobal, {{"type", 6}});
  scenario.deliver(1.5, kGlobal, {{"type", 3}, {"command", 9}});
  const Trace trace = run(scenario, 2.5);
  // These are the labels under which the trace shows each delivery; none of them may make a host
  // call.
  for (const char* op : {"handleEvent 0 {2,2,0,-1,7}", "handleEvent 0 {-2,-2,0,-1,5}", "handleEvent 0 {-2,-2,0,-1,6}",
                         "handleEvent 0 {-2,-2,9,-1,3}"}) {
    EXPECT_TRUE(trace.callsDuring(op).empty()) << op;
  }
  // Ticks at 1 and 2 show that the type-5 record does not stop the global character's ticking.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 " + kTick), (std::vector<double>{1, 2}));
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost.
TEST(Vantor12Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  // The Chopper4 window opens at 3.2, while the character is suspended.
  scenario.near("Chopper4", 5000.0, "Mi24_2", 3.2);
  // An event fired by index at 3.0 and HQ3 destroyed at 3.5 both arrive during the suspension.
  scenario.suspend(2.5, kGlobal).fire(3.0, 3).destroy(3.5, "HQ3").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 8);
  const Calls resumed = trace.callsDuring("resume 0", 4.5);
  // The resume only reschedules: the events are polled on no tick here.
  EXPECT_EQ(resumed, Calls{rescheduleGlobal()});
  // The poll returns on the tick a second after the resume, so the ticks now fall on the half
  // second.
  EXPECT_EQ(trace.timesOf(reaction("WestChopperClose_8")), std::vector<double>{5.5});
  // Neither delivery made during the suspension ever reacts, even after the resume.
  EXPECT_EQ(trace.count(reaction("C2_25Miles_14")), 0u);
  EXPECT_EQ(trace.count(reaction("HQDown")), 0u);
}

}  // namespace
}  // namespace vantor12_test
