// The GlobalCharacter's events through the stand-in host: reset, each
// reaction's calls, the repeated approaches of event 1, the destructions
// answered and those that are not, and the fire-only event.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor28_test {
namespace {

using Calls = std::vector<std::string>;

// The GlobalCharacter's periodic record, for entity 0; each such tick ends by scheduling this same
// record again.
const std::string kGlobalTick = "handleEvent 0 {-2,-2,0,-1,1}";

std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), "1", "1"});
}
// One condition check as the trace shows it, with the answer the host gave. For example,
// reachedTest(mi241(), 0) is Sim_Behavior_IsEntityReached(id of "Mi241", 3000.0 as arg renders it,
// id of "AAA501") = 0.
std::string test(const char* function, const TextCondition& c, int answer) {
  return callText(function, {arg(idOf(c.subject)), arg(c.distance), arg(idOf(c.object))}) + " = " + arg(answer);
}
std::string reachedTest(const TextCondition& c, int answer) { return test("Sim_Behavior_IsEntityReached", c, answer); }
std::string leftTest(const TextCondition& c, int answer) { return test("Sim_Behavior_IsEntityLeft", c, answer); }
// The sound call comes before the reaction record, the order every expected timeline in this file
// uses.
Calls reactionOf(const TextEvent& event) { return {sound(event.sound), reaction(event.reaction)}; }
Calls timed(double time, const Calls& calls) {
  Calls out;
  for (const std::string& call : calls) out.push_back(at(time, call));
  return out;
}
// Event 1's two reached pairs, both measured against "AAA501".
const TextCondition& mi241() { return kTextEvents[0].conditions[0]; }
const TextCondition& mi243() { return kTextEvents[0].conditions[1]; }

TEST(Vantor28EventsInHost, ResetLooksUpTheSoundThenEachWatchedEntityRightBeforeItsObservation) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  auto entityId = [](const std::string& name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  // Event 1: the sound, "Mi241", "AAA501", "Mi243" (the site once), then the two latches.
  Calls expected = {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1",
                    callText("Sim_Behavior_GetSoundId", {str("General_36")}) + " = " + arg(soundIdOf("General_36")),
                    entityId("Mi241"),
                    entityId("AAA501"),
                    entityId("Mi243"),
                    reachedTest(mi241(), 0),
                    reachedTest(mi243(), 0)};
  // Events 2 to 11 each look up their sound, then each target's id right before its observation.
  // The record carries the event number i + 1 in its fourth field, so kTextEvents[1] observes with
  // {-2,-2,0,2,4}. Event 9 has no targets and adds only its sound look-up.
  for (std::size_t i = 1; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(event.sound)}) + " = " + arg(soundIdOf(event.sound)));
    for (const TextCondition& c : event.conditions) {
      expected.push_back(entityId(c.subject));
      expected.push_back(callText("Sim_Actions_ObserveEventDestroyed",
                                  {"0", arg(idOf(c.subject)), "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
  }
  // Only the calls made while entity 0 is attached count here; later ticks are not part of this
  // list.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

TEST(Vantor28EventsInHost, EveryWatchedDestructionIsAnsweredBySoundAndAnUnwatchedOneByNothing) {
  for (std::size_t i = 1; i < kTextEvents.size(); ++i) {
    const TextEvent& event = kTextEvents[i];
    if (event.conditions.empty()) continue;  // event 9: fire records only
    SCOPED_TRACE(event.reaction);
    // Each watched entity in turn, then the first again: events 2 to 8 answer
    // every one, events 10 and 11 only the first.
    Scenario scenario;
    scenario.addGlobal();
    // Worked example: event 2 has three targets, destroyed at 1.5, 2.5 and 3.5, then "MerBoat1"
    // again at 4.5, which leaves time at 4.5.
    double time = 1.5;
    for (const TextCondition& c : event.conditions) scenario.destroy(time++, c.subject);
    scenario.destroy(time, event.conditions.front().subject);
    Calls expected;
    // The limit-1 events (10 and 11) answer only the first destruction, at 1.5. The others have a
    // limit of 10000 and answer each destruction, the repeated one included.
    const double last = event.limit == 1 ? 1.5 : time;
    for (double t = 1.5; t <= last; ++t) {
      for (const std::string& call : timed(t, reactionOf(event))) expected.push_back(call);
    }
    EXPECT_EQ(reactionTimeline(run(scenario, time + 1)), expected);
  }
  Scenario scenario;
  scenario.addGlobal();
  // All unwatched entities die in the same tick, and none of them may bring a sound or a reaction.
  for (const std::string& entity : kUnwatched) scenario.destroy(2.5, entity);
  EXPECT_TRUE(reactionTimeline(run(scenario, 3)).empty());
}

TEST(Vantor28EventsInHost, TheFireOnlyEventReactsToItsFirstFireRecordAndOthersAreIgnored) {
  Scenario scenario;
  // Event 9 reacts at 1.5 only. Its second fire record is past the limit of 1, and 0, -1 and 12
  // fall outside events 1 to 11.
  scenario.addGlobal().fire(1.5, 9).fire(2.5, 9).fire(3.5, 0).fire(3.5, -1).fire(3.5, 12);
  EXPECT_EQ(reactionTimeline(run(scenario, 4)), timed(1.5, reactionOf(kTextEvents[8])));
}

TEST(Vantor28EventsInHost, OneTickAsksBothHelicoptersTheReachedTestAndNothingElse) {
  Scenario scenario;
  scenario.addGlobal();
  // With nobody near, the tick makes just the two reached tests, in table order, and then
  // reschedules.
  EXPECT_EQ(run(scenario, 1).callsDuring(kGlobalTick, 1),
            (Calls{reachedTest(mi241(), 0), reachedTest(mi243(), 0),
                   callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
}

TEST(Vantor28EventsInHost, BothHelicoptersReachingInOneTickReactTwiceMi241First) {
  Scenario scenario;
  // Both pairs come within range at 2.5 and are seen at the tick at 3. Each pair's reaction
  // follows its own test; then both are tested for leaving and answer 0, since they are still
  // inside.
  scenario.addGlobal().near("Mi241", 3000.0, "AAA501", 2.5).near("Mi243", 5000.0, "AAA501", 2.5);
  const Trace trace = run(scenario, 4);
  Calls expected = {reachedTest(mi241(), 1)};
  for (const std::string& call : reactionOf(kTextEvents[0])) expected.push_back(call);
  expected.push_back(reachedTest(mi243(), 1));
  for (const std::string& call : reactionOf(kTextEvents[0])) expected.push_back(call);
  expected.push_back(leftTest(mi241(), 0));
  expected.push_back(leftTest(mi243(), 0));
  expected.push_back(callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"}));
  EXPECT_EQ(trace.callsDuring(kGlobalTick, 3), expected);
  EXPECT_EQ(trace.count(reaction("HostileChoppers")), 2u);
}

TEST(Vantor28EventsInHost, EveryNewApproachWarnsAgainAndAHelicopterWithinAtAttachWaitsToComeBack) {
  Scenario scenario;
  scenario.addGlobal();
  // "Mi241" closes three times; "Mi243" is within 5000.0 at attach, leaves at 6 and is back at 10.
  scenario.near("Mi241", 3000.0, "AAA501", 2.5, 4.5).near("Mi241", 3000.0, "AAA501", 6.5, 8.5);
  scenario.near("Mi241", 3000.0, "AAA501", 10.5, 12.5);
  // Worked timeline: Mi241 enters at 2.5, 6.5 and 10.5, is warned at 3, 7 and 11, and is found
  // gone at 5, 9 and 13. Mi243 is already within range at attach, so it is not warned then; it is
  // found gone at 6 and warned at 10 after coming back at 9.5.
  scenario.near("Mi243", 5000.0, "AAA501", 0, 5.5).near("Mi243", 5000.0, "AAA501", 9.5);
  const Trace trace = run(scenario, 14);
  EXPECT_EQ(trace.timesOf(reaction("HostileChoppers")), (std::vector<double>{3, 7, 10, 11}));
  EXPECT_EQ(trace.timesOf(leftTest(mi241(), 1)), (std::vector<double>{5, 9, 13}));
  EXPECT_EQ(trace.timesOf(leftTest(mi243(), 1)), std::vector<double>{6});
  // "Mi241" destroyed is event 3's, with its own look-up and record.
  Scenario destroyed;
  // Destroying "Mi241" is answered only by event 3, whose target list includes it; event 1's
  // reached test plays no part.
  destroyed.addGlobal().destroy(2.5, "Mi241");
  EXPECT_EQ(reactionTimeline(run(destroyed, 3)), timed(2.5, reactionOf(kTextEvents[2])));
}

}  // namespace
}  // namespace vantor28_test
