// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction, the latched poll, the crossing chain, the
// counters and the outcome, the fire indexes and suspension.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor50_test {
namespace {

// Expected reached query of a pair: subject and object as ids, the distance between them.
std::string reachedTest(const TextPair &p) {
  return callText("Sim_Behavior_IsEntityReached",
                  {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))});
}
// The same query form asking whether the subject has left the distance again.
std::string leftTest(const TextPair &p) {
  return callText("Sim_Behavior_IsEntityLeft",
                  {arg(idOf(p.subject)), arg(p.distance), arg(idOf(p.object))});
}
// Expected script call playing a message by its sound id.
std::string playMessage(std::string_view name) {
  return callText("Sim_Script_TplayMessage", {arg(soundIdOf(name))});
}
// Expected mission-failed call, matched by its full text.
const std::string kMissionFailed = callText("Sim_Script_TmissionFailed", {"0"});
// The line marking delivery of the GlobalCharacter's periodic tick record.
const std::string kTick = "handleEvent 0 {-2,-2,0,-1,1}";

// The calls of event k's reaction in their fixed order (not for the counters).
std::vector<std::string> reactionCalls(std::size_t k) {
  // k counts from 1; the order is mission failed, the fire records, the sound, the debrief, the
  // reaction name, then the state records, each only when the text gives it.
  const TextEvent &event = kTextEvents[k - 1];
  std::vector<std::string> calls;
  if (event.failsMission)
    calls.push_back(kMissionFailed);
  // Fire records keep the text's list order.
  for (int fired : event.fires)
    calls.push_back(fireRecord(fired));
  if (event.sound != nullptr)
    calls.push_back(sound(event.sound, event.soundDelay));
  if (!event.debrief.empty())
    calls.push_back(debrief(event.debrief));
  calls.push_back(reactionName(event.reaction));
  for (const TextRecord &r : event.records)
    calls.push_back(record(r.entity, r.triggerState));
  return calls;
}

// Prefixes each call with its time, the form reactionTimeline returns.
std::vector<std::string> atAll(double time,
                               const std::vector<std::string> &calls) {
  std::vector<std::string> timed;
  for (const std::string &call : calls)
    timed.push_back(at(time, call));
  return timed;
}

// Concatenates times copies, e.g. 2 copies of a three-call reaction give six calls.
std::vector<std::string> repeated(const std::vector<std::string> &calls,
                                  int times) {
  std::vector<std::string> all;
  for (int i = 0; i < times; ++i)
    all.insert(all.end(), calls.begin(), calls.end());
  return all;
}

// The calls made while the GlobalCharacter handled each delivery of the
// fire record of `event`, delivery by delivery.
std::vector<std::vector<std::string>> deliveries(const Trace &trace,
                                                 int event) {
  // A "> " line marks a delivery, and the calls up to the next such line belong to it.
  std::vector<std::vector<std::string>> all;
  const std::string op = "> " + fireOp(event);
  for (auto it = trace.lines.begin(); it != trace.lines.end(); ++it) {
    if (it->text != op)
      continue;
    // emplace_back adds an entry even when the delivery makes no call, so an ignored delivery
    // shows up as an empty list.
    std::vector<std::string> &calls = all.emplace_back();
    // Stops at the trace's end or at the next delivery marker.
    for (auto call = it + 1;
         call != trace.lines.end() && !call->text.starts_with("> "); ++call) {
      calls.push_back(call->text);
    }
  }
  return all;
}

// Reset asks the call interval, then walks the events in index order: sound id, message ids,
// listed look-ups, each destroyed target looked up and observed under the event's record, then
// each reached test answered 0.
TEST(Vantor50EventsInHost,
     ResetLooksUpTheListedIdsThenObservesThenArmsTheLatchesEventByEvent) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // "Sa3_2" is no entity of the mission: the host's answer is kept as it is.
  const auto entityId = [](const std::string &name) {
    // The host answers -1 for that name, and the expectation keeps that answer.
    const std::string id = name == "Sa3_2" ? "-1" : arg(idOf(name));
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + id;
  };
  const auto soundId = [](const std::string &name) {
    return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " +
           arg(soundIdOf(name));
  };
  std::vector<std::string> expected = {
      callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"};
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    const TextEvent &event = kTextEvents[i];
    if (event.sound != nullptr)
      expected.push_back(soundId(event.sound));
    for (const std::string &name : event.messages)
      expected.push_back(soundId(name));
    for (const std::string &name : event.lookups)
      expected.push_back(entityId(name));
    // Each observed entity is looked up for its observation, not kept; one
    // record serves them all.
    for (const std::string &target : event.destroyed) {
      expected.push_back(entityId(target));
      expected.push_back(
          callText("Sim_Actions_ObserveEventDestroyed",
                   {"0", arg(idOf(target)),
                    "{-2,-2,0," + std::to_string(i + 1) + ",4}"}));
    }
    // Each reached test is asked once at reset and answered 0, which arms its latch without a
    // reaction.
    for (const TextPair &p : event.reached)
      expected.push_back(reachedTest(p) + " = 0");
  }
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each non-counter event is fired limit + 1 times one second apart from 1.5; the run lasts limit +
// 3 s so every record is delivered.
TEST(Vantor50EventsInHost,
     EachFiredEventRunsItsActionsInTheFixedOrderUpToItsLimit) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    if (isCounter(k))
      continue;
    SCOPED_TRACE("event " + std::to_string(k));
    const int limit = kTextEvents[k - 1].limit;
    Scenario scenario;
    scenario.addGlobal();
    for (int i = 0; i <= limit; ++i)
      scenario.fire(1.5 + i, static_cast<int>(k));
    const Trace trace = run(scenario, limit + 3);
    std::vector<std::string> all;
    for (const auto &calls : deliveries(trace, static_cast<int>(k)))
      all.insert(all.end(), calls.begin(), calls.end());
    // All deliveries together equal the reaction limit times over, so the delivery past the limit
    // makes no call.
    EXPECT_EQ(all, repeated(reactionCalls(k), limit));
  }
}

// The calls of the poll's reaction on the tick at `time`, without the tests.
std::vector<std::string> pollReactions(const Trace &trace, double time) {
  // Drops the distance tests and the tick's own reschedule, leaving only the reaction's calls.
  std::vector<std::string> calls;
  for (const std::string &call : trace.callsDuring(kTick, time)) {
    if (!call.starts_with("Sim_Behavior_IsEntity") &&
        !call.starts_with("Sim_Behavior_Schedule(0, 1, ")) {
      calls.push_back(call);
    }
  }
  return calls;
}

// With the condition true from 2.5, the tick at 3 runs the reaction and the tick at 4 runs
// nothing.
TEST(Vantor50EventsInHost, EveryReachedConditionAloneRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    for (const TextPair &p : kTextEvents[k - 1].reached) {
      SCOPED_TRACE("event " + std::to_string(k) + ": " + p.subject +
                   " within " + arg(p.distance) + " of " + p.object);
      Scenario scenario;
      scenario.addGlobal().near(p.subject, p.distance, p.object, 2.5);
      const Trace trace = run(scenario, 4);
      EXPECT_EQ(pollReactions(trace, 3), reactionCalls(k));
      EXPECT_TRUE(pollReactions(trace, 4).empty());
    }
  }
}

TEST(Vantor50EventsInHost, EveryDestroyedTargetRunsItsEvent) {
  for (std::size_t k = 1; k <= kTextEvents.size(); ++k) {
    const std::vector<std::string> &targets = kTextEvents[k - 1].destroyed;
    if (targets.empty() || isCounter(k))
      continue;
    SCOPED_TRACE("event " + std::to_string(k));
    Scenario scenario;
    // The first target is destroyed twice; only the report at 1.5 reacts.
    scenario.addGlobal()
        .destroy(1.5, targets.front())
        .destroy(2.5, targets.front());
    EXPECT_EQ(reactionTimeline(run(scenario, 4)), atAll(1.5, reactionCalls(k)));
  }
}

// Event 1 fired n times, n = 1 to 7: the events it fires each time, in
// order, and what the TextMessage character shows.
TEST(Vantor50EventsInHost,
     TheCrossingChainReportsEachCountAndFailsTheMissionAtTheSixth) {
  // Each row gives the crossing count n, the events fired at it and the text shown; crossing n is
  // fired at n + 0.5.
  struct Row {
    int crossing;
    std::vector<int> fires;
    const char *shown;
  };
  const std::vector<Row> rows = {
      {1, {8}, "1 bandit crossed the border !"},
      {2, {36, 16}, "2 bandits crossed the border !"},
      {3, {37, 17}, "3 bandits crossed the border !"},
      {4, {18}, "4 bandits crossed the border !"},
      {5, {19}, "5 bandits crossed the border !"},
      {6, {20, 24}, "6 bandits crossed the border !"},
      {7, {21}, "7 bandits crossed the border !"},
  };
  Scenario scenario;
  scenario.addGlobal().add("TextMessage");
  for (const Row &row : rows)
    scenario.fire(row.crossing + 0.5, 1);
  const Trace trace = run(scenario, 9);
  const auto runs = deliveries(trace, 1);
  // Seven deliveries of event 1, one per row.
  ASSERT_EQ(runs.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row &row = rows[i];
    SCOPED_TRACE("crossing " + std::to_string(row.crossing));
    std::vector<std::string> expected;
    // The fired events come before the reaction name, e.g. 36 then 16 at the second crossing.
    for (int fired : row.fires)
      expected.push_back(fireRecord(fired));
    expected.push_back(reactionName("Aircraft has Passed the Border"));
    EXPECT_EQ(runs[i], expected);
    EXPECT_EQ(trace.timesOf(text(row.shown)),
              std::vector<double>{row.crossing + 0.5});
  }
  // The mission fails at the sixth crossing only, before event 24's sound.
  EXPECT_EQ(trace.timesOf(kMissionFailed), std::vector<double>{6.5});
  // Event 24 runs its full reaction when the sixth crossing fires it.
  EXPECT_EQ(trace.callsDuring(fireOp(24)), reactionCalls(24));
  // The warnings of the second and third crossings come once each.
  EXPECT_EQ(trace.timesOf(sound("Vantor5013")), std::vector<double>{2.5});
  EXPECT_EQ(trace.timesOf(sound("Vantor5011")), std::vector<double>{3.5});
}

TEST(Vantor50EventsInHost,
     WithEverySensorGoneEachCrossingBeyondTheFifthFiresEvent78) {
  // Sixteen records of event 76 at 1.5 count every sensor gone; crossings follow at 3.5 to 9.5, so
  // the sixth and seventh, at 8.5 and 9.5, fire event 78.
  Scenario scenario;
  scenario.addGlobal();
  for (int i = 0; i < 16; ++i)
    scenario.fire(1.5, 76);
  for (int n = 1; n <= 7; ++n)
    scenario.fire(2.5 + n, 1);
  const Trace trace = run(scenario, 11);
  EXPECT_EQ(trace.timesOf(fireRecord(78)), (std::vector<double>{8.5, 9.5}));
  // Event 78 reacts to its first record only.
  EXPECT_EQ(trace.timesOf(reactionName("DestroySenObj2")),
            std::vector<double>{8.5});
  // From the 17th crossing to the 50th only the reaction name; the 51st does
  // nothing.
  Scenario many;
  many.addGlobal();
  // 51 crossings 0.01 s apart, all delivered within the first second.
  for (int n = 1; n <= 51; ++n)
    many.fire(0.5 + n * 0.01, 1);
  const Trace manyTrace = run(many, 2);
  const auto runs = deliveries(manyTrace, 1);
  ASSERT_EQ(runs.size(), 51u);
  // Runs 17 to 50 sit at indexes 16 to 49.
  for (std::size_t i = 16; i < 50; ++i) {
    EXPECT_EQ(runs[i], std::vector<std::string>{reactionName(
                           "Aircraft has Passed the Border")})
        << "run " << i + 1;
  }
  // The 51st crossing is delivered but makes no call.
  EXPECT_TRUE(runs[50].empty());
}

// Event 76 over its sixteen observed sensors and one record more, with the
// crossing count at 0, 2, 5 and 6.
TEST(Vantor50EventsInHost,
     TheSixteenthDestroyedSensorFiresThePassedEventOfTheCrossings) {
  // With 16 sensors destroyed from 1.5 to 16.5 and one more record at 20.5, event 76 has 17
  // deliveries; the sixteenth fires Passed event 29 + crossings, e.g. 31 for 2 crossings, and none
  // for 6.
  for (int crossings : {0, 2, 5, 6}) {
    SCOPED_TRACE(std::to_string(crossings) + " crossings");
    Scenario scenario;
    scenario.addGlobal();
    for (int n = 1; n <= crossings; ++n)
      scenario.fire(0.5, 1);
    for (std::size_t i = 0; i < kSensors.size(); ++i)
      scenario.destroy(1.5 + static_cast<double>(i), kSensors[i]);
    scenario.fire(20.5, 76);
    const Trace trace = run(scenario, 22);
    const auto runs = deliveries(trace, 76);
    // The extra record at 20.5 is the seventeenth delivery and runs nothing.
    ASSERT_EQ(runs.size(), 17u);
    for (std::size_t i = 0; i < 15; ++i)
      EXPECT_EQ(runs[i],
                std::vector<std::string>{reactionName("CountingSensors")});
    std::vector<std::string> last;
    if (crossings <= 5)
      last.push_back(fireRecord(29 + crossings));
    last.push_back(reactionName("CountingSensors"));
    EXPECT_EQ(runs[15], last);
    EXPECT_TRUE(runs[16].empty());
    if (crossings <= 5) {
      EXPECT_EQ(trace.callsDuring(fireOp(29 + crossings)),
                reactionCalls(static_cast<std::size_t>(29 + crossings)));
    }
    // The PlaneStay debrief comes only from the fired Passed event, so once or not at all.
    EXPECT_EQ(trace.count("Sim_Actions_SubmitDebriefEvent(\"PlaneStay"),
              crossings <= 5 ? 1u : 0u);
  }
}

// Event 7 fired at 1.5 to 21.5: each of the first 20 runs plays General_30, run 2 fires 27, run 4
// fires 28, run 6 adds General_32, and the 21st does nothing.
TEST(Vantor50EventsInHost,
     Event7PlaysItsMessagesAndFiresTheMiGReportsOverItsTwentyRuns) {
  Scenario scenario;
  scenario.addGlobal();
  for (int n = 1; n <= 21; ++n)
    scenario.fire(n + 0.5, 7);
  const Trace trace = run(scenario, 23);
  const auto runs = deliveries(trace, 7);
  ASSERT_EQ(runs.size(), 21u);
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE("run " + std::to_string(n));
    std::vector<std::string> expected = {playMessage("General_30")};
    if (n == 2)
      expected.push_back(fireRecord(27));
    if (n == 4)
      expected.push_back(fireRecord(28));
    if (n == 6)
      expected.push_back(playMessage("General_32"));
    expected.push_back(reactionName("CountDesBandits"));
    EXPECT_EQ(runs[static_cast<std::size_t>(n - 1)], expected);
  }
  EXPECT_TRUE(runs[20].empty());
  // Events 27 and 28 react on the runs that fire them, at 2.5 and 4.5.
  EXPECT_EQ(trace.timesOf(reactionName("MiG - Sierra Hotel")),
            std::vector<double>{2.5});
  EXPECT_EQ(trace.timesOf(reactionName("MiG - Watch them go down")),
            std::vector<double>{4.5});
}

TEST(Vantor50EventsInHost, Event6ChecksEveryFiveSecondsOnceFired) {
  struct Case {
    int crossings;
    int banditsCounted;
    int passed; // the Passed event it fires, or 0
  };
  // 3 crossings with 13 counted fire event 32 (29 + 3) and 0 with 16 fire 29, while 3 with 12 and
  // 6 with 10 fire none.
  for (const Case &c :
       {Case{3, 13, 32}, Case{0, 16, 29}, Case{6, 10, 0}, Case{3, 12, 0}}) {
    SCOPED_TRACE(std::to_string(c.crossings) + " crossed, " +
                 std::to_string(c.banditsCounted) + " counted");
    Scenario scenario;
    scenario.addGlobal();
    for (int n = 1; n <= c.crossings; ++n)
      scenario.fire(0.5, 1);
    for (int n = 1; n <= c.banditsCounted; ++n)
      scenario.fire(0.5, 7);
    // Fired once at 2.25, after the crossings and counts delivered at 0.5.
    scenario.fire(2.25, 6);
    const Trace trace = run(scenario, 18);
    const auto runs = deliveries(trace, 6);
    ASSERT_EQ(runs.size(), 4u);
    std::vector<std::string> expected;
    if (c.passed != 0)
      expected.push_back(fireRecord(c.passed));
    // Each run re-fires event 6 five seconds on, so within 18 s it runs at 2.25, 7.25, 12.25 and
    // 17.25.
    expected.push_back(fireRecord(6, 5.0));
    expected.push_back(reactionName("Check mission pass"));
    for (const auto &calls : runs)
      EXPECT_EQ(calls, expected);
    EXPECT_EQ(trace.timesOf("> " + fireOp(6)),
              (std::vector<double>{2.25, 7.25, 12.25, 17.25}));
    // The reaction name is "Passed" plus the index less 29, e.g. "Passed3" for event 32.
    if (c.passed != 0) {
      // Fired on every run, the Passed event reacts to the first record only.
      EXPECT_EQ(
          trace.timesOf(reactionName("Passed" + std::to_string(c.passed - 29))),
          std::vector<double>{2.25});
    }
  }
}

TEST(Vantor50EventsInHost,
     AnAircraftWithinRangeAtAttachCountsOnlyAfterLeavingAndComingBack) {
  Scenario scenario;
  // M_23_1 is within 10000 of Border2 from 0 to 2.2 and again from 4.5; being in range at attach,
  // it counts only on the tick at 5 after coming back.
  scenario.addGlobal()
      .near("M_23_1", 10000, "Border2", 0, 2.2)
      .near("M_23_1", 10000, "Border2", 4.5);
  const Trace trace = run(scenario, 7);
  EXPECT_EQ(trace.timesOf(reactionName("SensPass1")), std::vector<double>{5});
  EXPECT_EQ(trace.timesOf(reactionName("Aircraft has Passed the Border")),
            std::vector<double>{5});
  // Leaving again and coming back counts nothing more.
  Scenario twice;
  // Here it enters at 1.5, leaves at 3.2 and returns at 5.5: only the first entry, on the tick at
  // 2, counts.
  twice.addGlobal()
      .near("M_23_1", 10000, "Border2", 1.5, 3.2)
      .near("M_23_1", 10000, "Border2", 5.5);
  EXPECT_EQ(run(twice, 8).timesOf(reactionName("SensPass1")),
            std::vector<double>{2});
}

TEST(Vantor50EventsInHost, TwoAircraftReachingInOneTickReactInIndexOrder) {
  // Both aircraft reach Border2 at 2.5; the tick at 3 runs event 60 before event 75, though
  // MiG29_7 was added first.
  Scenario scenario;
  scenario.addGlobal()
      .near("MiG29_7", 10000, "Border2", 2.5)
      .near("M_23_1", 10000, "Border2", 2.5);
  const Trace trace = run(scenario, 4);
  // SensPass1 is event 60, SensPass9 (MiG29_7) event 75.
  std::vector<std::string> expected = reactionCalls(60);
  for (const std::string &call : reactionCalls(75))
    expected.push_back(call);
  EXPECT_EQ(pollReactions(trace, 3), expected);
  // Each fired its own event 1 record: two crossings.
  EXPECT_EQ(trace.timesOf(fireRecord(8)), std::vector<double>{3});
  EXPECT_EQ(trace.timesOf(fireRecord(16)), std::vector<double>{3});
}

TEST(Vantor50EventsInHost, Event3sSecondPairReachedInTheSameTickOnlyLatches) {
  // Event 3's pairs; the first two are reached together at 2.5.
  const std::vector<TextPair> &pairs = kTextEvents[2].reached;
  Scenario scenario;
  scenario.addGlobal().near(pairs[0].subject, pairs[0].distance,
                            pairs[0].object, 2.5);
  scenario.near(pairs[1].subject, pairs[1].distance, pairs[1].object, 2.5);
  const Trace trace = run(scenario, 4);
  EXPECT_EQ(reactionTimeline(trace), atAll(3, reactionCalls(3)));
  // At 3 s the first latches and reacts, the second latches; from then on
  // only the left test is asked of both, the reached test of the other
  // fourteen.
  std::vector<std::string> asked;
  for (const Line &line : trace.filter({"Sim_Behavior_IsEntity"})) {
    // Only the tests asked from the tick at 3 onward are collected.
    if (line.time < 3)
      continue;
    // Lines of other events' pairs are skipped.
    for (const TextPair &p : pairs) {
      if (line.text.starts_with(reachedTest(p) + " ") ||
          line.text.starts_with(leftTest(p) + " ")) {
        asked.push_back(at(line.time, line.text));
      }
    }
  }
  const auto answered = [](const std::string &test, int answer) {
    return test + " = " + arg(answer);
  };
  std::vector<std::string> expected;
  // At 3 both first pairs answer reached 1, the other fourteen 0, and both are then asked the left
  // test; at 4 only the fourteen reached tests and the two left tests remain.
  for (double t : {3.0, 4.0}) {
    if (t == 3.0) {
      expected.push_back(at(t, answered(reachedTest(pairs[0]), 1)));
      expected.push_back(at(t, answered(reachedTest(pairs[1]), 1)));
    }
    for (std::size_t i = 2; i < pairs.size(); ++i)
      expected.push_back(at(t, answered(reachedTest(pairs[i]), 0)));
    expected.push_back(at(t, answered(leftTest(pairs[0]), 0)));
    expected.push_back(at(t, answered(leftTest(pairs[1]), 0)));
  }
  EXPECT_EQ(asked, expected);
}

TEST(Vantor50EventsInHost, OnlyFireRecordsWithAnIndexOfTheModuleRunAnEvent) {
  Scenario scenario;
  scenario.addGlobal();
  // 0, 79 and -1 name no event, and the state records and command 11 at 1.5 are not acted on
  // either, while event 78 at 2.5 runs as usual.
  for (int index : {0, 79, -1})
    scenario.fire(1.5, index);
  scenario.setStates(1.5, "GlobalCharacter", 2, 2)
      .deliver(1.5, "GlobalCharacter", {{"type", 3}, {"command", 11}});
  scenario.fire(2.5, 78);
  const Trace trace = run(scenario, 4);
  EXPECT_EQ(reactionTimeline(trace), atAll(2.5, reactionCalls(78)));
  for (const Line &line : trace.lines) {
    // At 1.5 only delivery markers may appear, no call.
    if (line.time == 1.5 && !line.text.starts_with("> "))
      ADD_FAILURE() << line.text;
  }
}

TEST(Vantor50EventsInHost,
     ASuspendedGlobalCharacterDropsADestroyedSensorForGood) {
  Scenario scenario;
  scenario.addGlobal();
  // Suspended from 1.5, so the sensor destroyed at 2.5 and Mir_1 reaching Border2 at 2.7 find it
  // not running; it resumes at 3.5.
  scenario.suspend(1.5, "GlobalCharacter").destroy(2.5, "SensorMiG01");
  scenario.near("Mir_1", 18000, "Border2", 2.7);
  scenario.resume(3.5, "GlobalCharacter");
  // The other fifteen sensors are destroyed one a second from 6.5.
  for (std::size_t i = 1; i < kSensors.size(); ++i)
    scenario.destroy(5.5 + static_cast<double>(i), kSensors[i]);
  const Trace trace = run(scenario, 25);
  // The resume's immediate tick restarts the chain and polls nothing.
  for (const Line &line : trace.filter({"Sim_Behavior_IsEntity"})) {
    EXPECT_TRUE(line.time <= 1 || line.time >= 4.5)
        << line.time << " " << line.text;
  }
  // The tick chain is first scheduled at time 0.
  EXPECT_EQ(trace
                .timesOf(callText("Sim_Behavior_Schedule",
                                  {"0", "1", "{-2,-2,0,-1,1}"}))
                .front(),
            0);
  // Mir_1's reach is caught on the first poll after the resume, at 4.5.
  EXPECT_EQ(
      trace.timesOf(reactionName("Red Aircraft is about to cross the border")),
      std::vector<double>{4.5});
  // Fifteen sensors counted, so no Passed event.
  EXPECT_EQ(trace.count(reactionName("CountingSensors")), 15u);
  EXPECT_EQ(trace.count("Sim_Actions_SubmitDebriefEvent(\"PlaneStay"), 0u);
}

TEST(Vantor50EventsInHost, ExampleScenarioRunsTheInterception) {
  // Runs the example scenario file through the module and requires exit status 0.
  const Trace trace = runFile(vantor50(), VANTOR50_EXAMPLE);
  ASSERT_EQ(trace.exitStatus, 0);
  // The audio schedule from the first tick at 1 s.
  EXPECT_EQ(trace.timesOf("Sim_Script_TplayMessage("),
            (std::vector<double>{11, 31, 46, 66, 96, 121, 151, 181, 211}));
  // Two crossings, each through SensPass, event 1, Crossed and its text.
  EXPECT_EQ(trace.timesOf(reactionName("SensPass1")), std::vector<double>{20});
  EXPECT_EQ(trace.timesOf(reactionName("SensPass3")), std::vector<double>{40});
  EXPECT_EQ(trace.timesOf(reactionName("Aircraft has Passed the Border")),
            (std::vector<double>{20, 40}));
  EXPECT_EQ(trace.timesOf(text("1 bandit crossed the border !")),
            std::vector<double>{20});
  EXPECT_EQ(trace.timesOf(text("2 bandits crossed the border !")),
            std::vector<double>{40});
  EXPECT_EQ(trace.timesOf(
                reactionName("Red Aircraft is about to cross the border 2")),
            std::vector<double>{40});
  // Fourteen bandits shot down, each sensor blown up; all sixteen sensors
  // explode.
  EXPECT_EQ(trace.count("Sim_Behavior_SetReactionOccurred(\"SensDes"), 14u);
  // Sums the explode calls over all sixteen sensors.
  std::size_t exploded = 0;
  for (const std::string &sensor : kSensors)
    exploded += trace.count(script("Texplode", sensor));
  EXPECT_EQ(exploded, 16u);
  // The sixteenth destroyed sensor fires Passed2; SenObj2 then destroyed.
  EXPECT_EQ(trace.count(reactionName("CountingSensors")), 16u);
  EXPECT_EQ(trace.count(debrief("PlaneStay2")), 1u);
  EXPECT_EQ(trace.count(script("Texplode", "SenObj2")), 1u);
  EXPECT_EQ(trace.count(script("Texplode", "SensorPass")), 1u);
  EXPECT_EQ(trace.count(debrief("BanditsDestroyed")), 1u);
  // One SA-6 radar destroyed stops its first launcher.
  EXPECT_EQ(trace.count(reactionName("Sa6-1 is destroyed")), 1u);
  // The radar's destruction disables combat of Sa6_1Launcher1 once, and two crossings never fail
  // the mission.
  EXPECT_EQ(trace.count(script("TdisableCombat", "Sa6_1Launcher1")), 1u);
  EXPECT_EQ(trace.count(kMissionFailed), 0u);
}

} // namespace
} // namespace vantor50_test
