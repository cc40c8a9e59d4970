// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the three counters, the chains
// fired by index, the latches of event 12 and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor23_test {
namespace {

using Calls = std::vector<std::string>;

// Each helper renders one expected host call through callText, so expectations compare as plain
// strings against the trace.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// The arguments are 0, the looked-up sound id, the given delay, then 1. Delays differ per event,
// for example 1.0 for General70 but 0.0 for General71.
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
std::string message(std::string_view name) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))}); }
// fireRecord(16) is "{-2,-2,0,16,4}": both states -2, the fired event's number in the fourth field
// and 4 last. That last field sets it apart from record() (7) and from the polling record
// {-2,-2,0,-1,1}.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// A fired event is scheduled on entity 0 with delay 0, so it arrives as its own delivery and does
// not run inside the reaction that fires it.
std::string fires(int event) { return callText("Sim_Behavior_Schedule", {"0", "0", fireRecord(event)}); }
// A trigger-state record for another entity, carrying its id, delay 0, the state, motion -2 and
// event -1.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// In the trace a look-up shows its answer appended as " = id".
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// Follows reset's order, where each target is observed right after its look-up, so the calls
// alternate look-up and observe. With hit set the observe call is ObserveEventHit, which takes an
// extra 1 before the record. observed(3, four MiG17s) gives eight calls.
Calls observed(int event, const std::vector<std::string>& targets, bool hit = false) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(hit ? callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf(target)), "1", fireRecord(event)})
                        : callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
// Both fighters are polled against Sensor2 at 15000; the reached and left queries differ only in
// the function called.
std::string reachedQuery(std::string_view fighter) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(fighter)), "15000", arg(idOf("Sensor2"))});
}
std::string leftQuery(std::string_view fighter) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(fighter)), "15000", arg(idOf("Sensor2"))});
}
// The reactions' timeline (records with delay 0), with the messages.
Calls timeline(const Trace& trace) { return reactionTimeline(trace, 0, {"Sim_Script_TplayMessage("}); }
// Prefixes every call with the same time, so one tick's calls can be spliced into a timeline.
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

// Attaching runs reset. The call interval is asked first, then look-ups and observations follow
// with the observed event numbers rising from 1 to 21. Both MiG21 reached queries answer 0 because
// neither fighter is near at time 0.
TEST(Vantor23Events, ResetLooksUpEachEventsIdsThenObservesEachTargetAsItGoes) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {entityId("Sa_2Launcher1")}, observed(1, {"Sa_2Radar"}),
      {soundId("General_17"), entityId("Sa_1Launcher1")}, observed(2, {"Sa_1Radar"}),
      {soundId("General_39")}, observed(3, {"MiG17_1", "MiG17_2", "MiG17_3", "MiG17_4"}),
      {entityId("RunwayDum")}, observed(4, {"Sensor1"}, true),
      {soundId("Venmore5"), entityId("PlaySound")}, observed(5, {"Sensor1"}),
      {soundId("General_2")},
      {soundId("General_56")}, observed(9, {"SensorTower"}),
      observed(10, range("GroundMiG", 1, 8)),
      {soundId("Venmore6"), entityId("MiG21_1"), entityId("Sensor2"), entityId("MiG21_2"),
       reachedQuery("MiG21_1") + " = 0", reachedQuery("MiG21_2") + " = 0"},
      {soundId("General80")}, {soundId("General79")},
      {soundId("General_58")},
      observed(15, {"Austin2", "Austin3", "Austin4", "Buick1", "Corvette2", "Corvette3", "Corvette4"}, true),
      {soundId("General70")}, {soundId("General71")}, {soundId("General_2")},
      {entityId("AAA6")}, observed(19, {"AAA1"}),
      {entityId("AAA7")}, observed(20, {"AAA2"}),
      {entityId("AAA8")}, observed(21, {"AAA3"}),
  });
  // Only calls made while character 0 is attached are compared, so later ticks cannot leak into
  // this list.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Kills land at 1.5, 2.5, 3.5 and 4.5, and every kill counts. The first fires event 16 and the
// third event 17; the fourth also plays the General_39 message and fires 18; the second only
// counts.
TEST(Vantor23Events, FourMiG17KillsThroughTheCounter) {
  Scenario scenario;
  scenario.addGlobal();
  for (int i = 1; i <= 4; ++i) scenario.destroy(0.5 + i, "MiG17_" + std::to_string(i));
  const Trace trace = run(scenario, 10);
  const std::string counted = reaction("CountingFourMiG17");
  EXPECT_EQ(timeline(trace), joined({
                                 stamped(1.5, {fires(16), counted, sound("General70", 1.0), reaction("PlayGen70")}),
                                 stamped(2.5, {counted}),
                                 stamped(3.5, {fires(17), counted, sound("General71", 0.0), reaction("PlayGen71")}),
                                 stamped(4.5, {message("General_39"), fires(18), counted, sound("General_2", 5.0),
                                               reaction("PlayGen2")}),
                             }));
  // A fired event reacts when its record is delivered, not within the firing reaction.
  const Calls firing = trace.callsDuring("destroy " + arg(idOf("MiG17_1")));
  // The first kill's own handling holds no PlayGen70, while delivering record 16 holds exactly its
  // sound and reaction.
  EXPECT_EQ(std::count(firing.begin(), firing.end(), reaction("PlayGen70")), 0);
  const Calls fired = trace.callsDuring("handleEvent 0 " + fireRecord(16));
  EXPECT_EQ(fired, (Calls{sound("General70", 1.0), reaction("PlayGen70")}));
}

// Eight kills land at 1.5 through 8.5. General80 sounds on the second kill (2.5), General79 on the
// sixth (6.5) and the debrief is submitted on the eighth (8.5); the other kills only count.
TEST(Vantor23Events, EightParkedFightersThroughTheCounter) {
  Scenario scenario;
  scenario.addGlobal();
  for (int i = 1; i <= 8; ++i) scenario.destroy(0.5 + i, "GroundMiG" + std::to_string(i));
  const Trace trace = run(scenario, 12);
  Calls outcomes;
  // Only sound and debrief calls are kept, each stamped with its time.
  for (const Line& line : trace.filter({"Sim_Actions_PlaySound(", "Sim_Actions_SubmitDebriefEvent("})) {
    outcomes.push_back(at(line.time, line.text));
  }
  EXPECT_EQ(outcomes, (Calls{at(2.5, sound("General80", 1.0)), at(6.5, sound("General79", 1.0)),
                             at(8.5, debrief("ParkedMiGDestroyed"))}));
  EXPECT_EQ(trace.timesOf(reaction("CountingGroundMiGs")), (std::vector<double>{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}));
}

// Each radar fires event 7 and schedules state 2 for its own launcher, and only Sa_1Radar's
// reaction plays General_17. Whichever radar is second completes the count, firing event 8 and
// submitting the debrief.
TEST(Vantor23Events, TheSecondRadarInEitherOrderReportsTheSAMs) {
  const Calls sam2 = {fires(7), reaction("Sam2 Is Destroyed"), record("Sa_2Launcher1", 2)};
  const Calls sam1 = {fires(7), sound("General_17", 0.0), reaction("Sam1 Is Destroyed"), record("Sa_1Launcher1", 2)};
  const Calls firstCount = {reaction("CountingSAMs")};
  const Calls secondCount = {fires(8), reaction("CountingSAMs"), debrief("SAMsDestoryed"), reaction("SAMsDestroyed")};
  struct Case {
    const char* first;
    const char* second;
    Calls expected;
  };
  // Both orders expect the same counter pieces; only the radar pieces swap places.
  const Case cases[] = {
      {"Sa_2Radar", "Sa_1Radar", joined({stamped(1.5, sam2), stamped(1.5, firstCount), stamped(2.5, sam1),
                                         stamped(2.5, secondCount)})},
      {"Sa_1Radar", "Sa_2Radar", joined({stamped(1.5, sam1), stamped(1.5, firstCount), stamped(2.5, sam2),
                                         stamped(2.5, secondCount)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    Scenario scenario;
    scenario.addGlobal().destroy(1.5, c.first).destroy(2.5, c.second);
    EXPECT_EQ(timeline(run(scenario, 4)), c.expected);
  }
}

TEST(Vantor23Events, SingleReactions) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  // Mayday reacts to the first two hits and not the third. A second destruction of AAA1 at 4.5
  // adds nothing. Fire records 0, 22 and -1 produce nothing, and event 6 reacts only on its first
  // delivery. The states scheduled here (RunwayDum 2, PlaySound 7, AAA 3) are the ones
  // programs_test drives directly.
  const Case cases[] = {
      {"Mayday: three hits, two reactions",
       [](Scenario& s) { s.hit(1.5, "Austin2").hit(2.5, "Corvette4").hit(3.5, "Buick1"); },
       joined({stamped(1.5, {sound("General_58", 1.0), reaction("Mayday")}),
               stamped(2.5, {sound("General_58", 1.0), reaction("Mayday")})})},
      {"Sensor1 hit, then destroyed",
       [](Scenario& s) { s.hit(1.5, "Sensor1").destroy(2.5, "Sensor1"); },
       joined({stamped(1.5, {reaction("Runway Is Hit"), record("RunwayDum", 2)}),
               stamped(2.5, {sound("Venmore5", 9.0), debrief("RunwayHit"), reaction("ContactWithGroundMiG"),
                             record("PlaySound", 7)})})},
      {"tower", [](Scenario& s) { s.destroy(1.5, "SensorTower"); },
       stamped(1.5, {sound("General_56", 1.0), debrief("TowerDestroyed"), reaction("TowerDestroyed")})},
      {"AAA sites blow up their objects",
       [](Scenario& s) { s.destroy(1.5, "AAA1").destroy(2.5, "AAA2").destroy(3.5, "AAA3").destroy(4.5, "AAA1"); },
       joined({stamped(1.5, {reaction("AAA1Destroyed"), record("AAA6", 3)}),
               stamped(2.5, {reaction("AAA2Destroyed"), record("AAA7", 3)}),
               stamped(3.5, {reaction("AAA3Destroyed"), record("AAA8", 3)})})},
      {"fire records: 0, 22 and -1 are ignored, 6 reacts once",
       [](Scenario& s) { s.fire(1.5, 0).fire(1.5, 22).fire(1.5, -1).fire(2.5, 6).fire(3.5, 6); },
       stamped(2.5, {sound("General_2", 0.0), reaction("Buick On His Way")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    EXPECT_EQ(timeline(run(scenario, 6)), c.expected);
  }
}

// Both fighters reach Sensor2 at 2.5, so the poll at 3 finds both. It gives one sound and one
// MiGsFromNorth; the second reached answer adds no reaction. Both left queries follow at once
// because both latches are now set, and the poll reschedules itself with delay 1.
TEST(Vantor23Events, BothFightersInOneTickReactOnceAndSetBothLatches) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("MiG21_1", 15000.0, "Sensor2", 2.5).near("MiG21_2", 15000.0, "Sensor2", 2.5);
  const Trace trace = run(scenario, 4.5);
  // The third argument selects the delivery at time 3.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 3),
            (Calls{reachedQuery("MiG21_1") + " = 1", sound("Venmore6", 0.0), reaction("MiGsFromNorth"),
                   reachedQuery("MiG21_2") + " = 1", leftQuery("MiG21_1") + " = 0", leftQuery("MiG21_2") + " = 0",
                   callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
  // Both latches wait for the fighters to leave.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 4),
            (Calls{leftQuery("MiG21_1") + " = 0", leftQuery("MiG21_2") + " = 0",
                   callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
}

// MiG21_1 is near from 0 to 3.5 and again from 5.5. The query at attach finds it reached and
// latches without reacting, so ticks 1 to 4 ask only whether it left, which it has by 4. Tick 5
// asks reached and gets no. Tick 6 gets yes, reacts, and asks left in the same tick.
TEST(Vantor23Events, AFighterLatchedAtAttachMustLeaveFirst) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("MiG21_1", 15000.0, "Sensor2", 0, 3.5).near("MiG21_1", 15000.0, "Sensor2", 5.5);
  const Trace trace = run(scenario, 8.5);
  EXPECT_EQ(trace.timesOf(reachedQuery("MiG21_1")), (std::vector<double>{0, 5, 6}));
  EXPECT_EQ(trace.timesOf(leftQuery("MiG21_1")), (std::vector<double>{1, 2, 3, 4, 6, 7, 8}));
  EXPECT_EQ(trace.timesOf(reaction("MiGsFromNorth")), std::vector<double>{6});
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost.
TEST(Vantor23Events, SuspendAndResumeOfTheGlobalCharacter) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("MiG21_2", 15000.0, "Sensor2", 3.2);
  // Suspended from 2.5 to 4.5, the character receives event 6 at 3.0 and the tower's destruction
  // at 3.5 meanwhile, and neither ever reacts. MiG21_2 comes near at 3.2, during the suspension.
  scenario.suspend(2.5, kGlobal).fire(3.0, 6).destroy(3.5, "SensorTower").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 8);
  // The tick run as part of the resume at 4.5 asks the host nothing about entities.
  const Calls resumed = trace.callsDuring("resume 0", 4.5);
  EXPECT_TRUE(std::none_of(resumed.begin(), resumed.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_IsEntity"); }));
  const std::vector<double> reactions = trace.timesOf(reaction("MiGsFromNorth"));
  ASSERT_EQ(reactions.size(), 1u);
  // Polled at 1 and 2, then first on the tick after the resume, which reacts.
  const std::vector<double> polls = trace.timesOf(reachedQuery("MiG21_2"));
  // The first poll after the suspend comes after 4.5, and the single reaction falls at that same
  // time.
  const auto afterResume = std::find_if(polls.begin(), polls.end(), [](double t) { return t > 2.5; });
  ASSERT_NE(afterResume, polls.end());
  EXPECT_GT(*afterResume, 4.5);
  EXPECT_EQ(reactions[0], *afterResume);
  EXPECT_EQ(trace.count(reaction("Buick On His Way")), 0u);
  EXPECT_EQ(trace.count(reaction("TowerDestroyed")), 0u);
}

}  // namespace
}  // namespace vantor23_test
