// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order, the latch of the approach report
// and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor24_test {
namespace {

using Calls = std::vector<std::string>;

// The trace text of a reaction being marked as occurred, found by its name.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// The sound's id comes from the test's own sound table, with the other arguments fixed at 0, 0 and
// 1.
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "0", "1"});
}
// The fourth field carries the event number and the last the record type 4, so for example
// fireRecord(6) is "{-2,-2,0,6,4}".
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// An id lookup together with the id the host answers, taken from the test's own id table.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// What reset hands the host for a destruction event: the target's id lookup, then a request to
// watch its destruction that fires this event's number.
Calls observed(int event, std::string_view target) {
  return {entityId(target), callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)})};
}
// Austin_1 within 25000 of mig11. The result is left off so that callers append the one they
// expect, or match the query on its own.
std::string reachedQuery() {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf("Austin_1")), "25000", arg(idOf("mig11"))});
}
std::string leftQuery() {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf("Austin_1")), "25000", arg(idOf("mig11"))});
}
// Prefixes every call with the same time through at(), for comparison against a timed trace.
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

// At attach the character first asks for its call interval (1), then walks the events in order.
// Event 1 looks up its sound and both entities and polls the approach once (0). Events 2 to 5 look
// up only a sound. Events 6 to 11 look up a sound and then register a destruction watch that fires
// their own number.
TEST(Vantor24Events, ResetLooksUpEachEventsSoundThenItsEntities) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {soundId("Halvane6"), entityId("Austin_1"), entityId("mig11"), reachedQuery() + " = 0"},
      {soundId("Halvane9")},
      {soundId("HalVane15")},
      {soundId("HalVane16")},
      {soundId("HalVane17")},
      {soundId("General_16")},
      observed(6, "mig11"),
      {soundId("General71")},
      observed(7, "mig12"),
      {soundId("General78")},
      observed(8, "mir1"),
      {soundId("General70")},
      observed(9, "mir2"),
      {soundId("General_56")},
      observed(10, "mig22"),
      {soundId("General_31")},
      observed(11, "migw21"),
  });
  // Only the calls made while entity 0 is attached are compared, in this exact order.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each case runs in a fresh scenario for 8 s, and its reaction timeline must equal the expected
// list exactly.
TEST(Vantor24Events, SingleReactions) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  // Each event's limit is 1, so the second destruction of mig11 adds nothing.
  const Case cases[] = {
      {"mig11 destroyed twice: one report", [](Scenario& s) { s.destroy(1.5, "mig11").destroy(2.5, "mig11"); },
       stamped(1.5, {sound("General_16"), debrief("Mig29_hit"), reaction("Mig1_down")})},
      {"the other five fighters",
       [](Scenario& s) {
         // mig12, mir1, mir2, mig22 and migw21 fire events 7 to 11 in turn. Only mir1 also submits
         // a debrief.
         s.destroy(1.5, "mig12").destroy(2.5, "mir1").destroy(3.5, "mir2").destroy(4.5, "mig22").destroy(5.5, "migw21");
       },
       joined({stamped(1.5, {sound("General71"), reaction("Mig2_down")}),
               stamped(2.5, {sound("General78"), debrief("F1_hit"), reaction("Mig3_down")}),
               stamped(3.5, {sound("General70"), reaction("Mig4_down")}),
               stamped(4.5, {sound("General_56"), reaction("Mig5_down")}),
               stamped(5.5, {sound("General_31"), reaction("Mig6_down")})})},
      {"fire records 2 to 5 react once each; 0, 12 and -1 are ignored",
       [](Scenario& s) {
         // Numbers 0, 12 and -1 fall outside events 1 to 11. Each of events 2 to 5 is fired twice
         // half a second apart (event 2 at 3.5 and 4.0, and so on), and only the first firing
         // reacts.
         s.fire(1.5, 0).fire(1.5, 12).fire(1.5, -1);
         for (int event = 2; event <= 5; ++event) s.fire(1.5 + event, event).fire(2.0 + event, event);
       },
       joined({stamped(3.5, {sound("Halvane9"), reaction("ninth")}),
               stamped(4.5, {sound("HalVane15"), reaction("ev15")}),
               stamped(5.5, {sound("HalVane16"), reaction("ev16")}),
               stamped(6.5, {sound("HalVane17"), reaction("ev17")})})},
      {"Austin_1 within 25000.0 of mig11 twice: one report",
       [](Scenario& s) { s.near("Austin_1", 25000.0, "mig11", 2.5, 3.5).near("Austin_1", 25000.0, "mig11", 5.5); },
       stamped(3, {sound("Halvane6"), reaction("sixth")})},
  };
  // Every case starts from a new scenario, so the limits reached in one case do not carry into the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    EXPECT_EQ(reactionTimeline(run(scenario, 8)), c.expected);
  }
}

// Austin_1 is already near at attach, so the approach is latched then and must first be seen
// leaving before it can react.
TEST(Vantor24Events, TheApproachLatchedAtAttachMustLeaveFirst) {
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Austin_1", 25000.0, "mig11", 0, 3.5).near("Austin_1", 25000.0, "mig11", 5.5);
  const Trace trace = run(scenario, 8.5);
  // Reached is polled at attach, and again at 5 and 6 once the left test has succeeded at 4; at 6
  // it succeeds.
  EXPECT_EQ(trace.timesOf(reachedQuery()), (std::vector<double>{0, 5, 6}));
  // Left is polled from tick 1 until it reports the separation at 4, after the nearness ends at
  // 3.5. It is polled again from 6, after the reaction.
  EXPECT_EQ(trace.timesOf(leftQuery()), (std::vector<double>{1, 2, 3, 4, 6, 7, 8}));
  // Only the second approach reacts, and only once.
  EXPECT_EQ(trace.timesOf(reaction("sixth")), std::vector<double>{6});
  // The tick that reacts: the reached test, the reaction, then the left test.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 6),
            (Calls{reachedQuery() + " = 1", sound("Halvane6"), reaction("sixth"), leftQuery() + " = 0",
                   callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; what reached it meanwhile is lost.
TEST(Vantor24Events, SuspendAndResumeOfTheGlobalCharacter) {
  // The approach starts at 3.2 and never ends. Event 2 fires and mig11 is destroyed while the
  // character is suspended between 2.5 and 4.5.
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Austin_1", 25000.0, "mig11", 3.2);
  scenario.suspend(2.5, kGlobal).fire(3.0, 2).destroy(3.5, "mig11").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 8);
  // The calls made during the resume itself, at 4.5.
  const Calls resumed = trace.callsDuring("resume 0", 4.5);
  // No approach test runs during the resume, because the events are still suspended.
  EXPECT_TRUE(std::none_of(resumed.begin(), resumed.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_IsEntity"); }));
  // The approach reacts only at 5.5, one interval after the resume.
  EXPECT_EQ(trace.timesOf(reaction("sixth")), std::vector<double>{5.5});
  // The fire record at 3.0 and the destruction at 3.5 arrived while suspended, and they never
  // react later.
  EXPECT_EQ(trace.count(reaction("ninth")), 0u);
  EXPECT_EQ(trace.count(reaction("Mig1_down")), 0u);
}

}  // namespace
}  // namespace vantor24_test
