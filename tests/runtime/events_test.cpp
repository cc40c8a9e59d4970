/*
 * Tests the global character built from a table of event rows. Attach resolves each row's sound,
 * entity names and conditions through the host, start schedules the first tick, each delivered
 * tick polls the reached and left conditions, and a fire record picks one row by its 1-based index
 * and runs that row's reaction. RecordingHost logs every host call as a string, so most tests
 * compare exact call order. Listed entities get id 100 plus their position in host.entities, and
 * logged records read {trigger state, motion state, command, event index, type}.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_host.h"
#include "runtime/event_behavior.h"

namespace {

using namespace runtime;
using testing_host::RecordingHost;

// Each fire of the Count row runs step 1 and then step 2. The third fire brings mission variable 4
// to 3.0, and that is when row 1 fires.
std::int32_t countToThree(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(4, 1.0f);
      return 2;
    case 2:
      if (r.variable(4) >= 3.0f) r.fire(1);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Rows are events 1 to 4. Row 1 is observed through the host and has the default limit of one. Row
// 2 is polled each tick with a limit of 2. Row 3 reacts through its step function up to 10 times.
// Row 4 is polled in latched mode on a left condition.
const EventSpec kEvents[] = {
    {.reaction = "Radar 1 destroyed.",
     .conditions = {destroyed("radar2"), hit("radar3", 2)},
     .sound = "Vantor542",
     .debrief = "Radar_hit",
     .receivers = {setMotion("Apache2", 3), setTrigger("Apache3", 2)}},
    {.reaction = "C1_reach",
     .limit = 2,
     .conditions = {reached("C1", 20, "Bldng4"), reached("Bldng4", 30, "C1")},
     .receivers = {setTrigger("C1", 2)}},
    {.reaction = "Count", .limit = 10, .steps = &countToThree},
    {.reaction = "Gate", .conditions = {left("Truck", 500, "Gate")}, .poll = PollMode::Latched},
};

struct Fixture : ::testing::Test {
  RecordingHost host;
  GlobalCharacter global{kEvents};
  // The global character is attached as entity 0 and started, and only then is the log cleared, so
  // a test sees just the calls its own actions cause.
  void SetUp() override {
    host.entities = {"radar2", "radar3", "Apache2", "Apache3", "C1", "Bldng4", "Truck", "Gate"};
    global.attach(0);
    global.start();
    host.calls.clear();
  }
  // Delivers the record most recently handed to the host; right after SetUp this is the global
  // character's outstanding tick.
  void tick() { global.handleEvent(host.scheduled.back().record); }
  void fire(std::int32_t index) {
    CharacterEvent r;
    r.type = kEventFire;
    r.eventIndex = index;
    global.handleEvent(&r);
  }
};

// Only ASCII letters, digits and underscores survive, followed by EventBehavior. Non-ASCII bytes
// are dropped like punctuation, which leaves only the t in the last case.
TEST(EventClassName, KeepsLettersDigitsAndUnderscores) {
  EXPECT_EQ(eventClassName("Radar 1 destroyed."), "Radar1destroyedEventBehavior");
  EXPECT_EQ(eventClassName("Scud Site des."), "ScudSitedesEventBehavior");
  EXPECT_EQ(eventClassName("SA6_3_destroyed"), "SA6_3_destroyedEventBehavior");
  EXPECT_EQ(eventClassName("\xc3\xa9t\xc3\xa9!"), "tEventBehavior");
}

TEST(EventBehavior, ResetLooksUpKeptIdsThenObservesTargetsThenArmsLatches) {
  RecordingHost host;
  host.entities = {"radar2", "radar3", "Apache2", "Apache3", "C1", "Bldng4"};
  // Every reached test answers true at reset, so both of row 2's conditions start with their latch
  // set.
  host.reached = [](std::int32_t, double, std::int32_t) { return true; };
  GlobalCharacter global(kEvents);
  global.attach(0);
  // C1 is both row 2's receiver and a condition entity, yet it is looked up only once. Row 3 has
  // no names, so it adds no calls.
  const std::vector<std::string> expected = {
      "GetCharacterCallInterval(0)",
      // event 1: sound, receivers, then the observed targets with the event's record
      "GetSoundId(Vantor542)", "GetEntityId(Apache2)", "GetEntityId(Apache3)", "GetEntityId(radar2)",
      "ObserveEventDestroyed(0,100,{-2,-2,0,1,4})", "GetEntityId(radar3)", "ObserveEventHit(0,101,2,{-2,-2,0,1,4})",
      // event 2: the receiver C1, then polled entities not kept already
      "GetEntityId(C1)", "GetEntityId(Bldng4)", "IsEntityReached(104,105)", "IsEntityReached(105,104)",
      // event 4: a left condition arms with the left test
      "GetEntityId(Truck)", "GetEntityId(Gate)", "IsEntityLeft(106,107)"};
  EXPECT_EQ(host.calls, expected);
  EXPECT_TRUE(global.event(2).latch(0));
  EXPECT_TRUE(global.event(2).latch(1));
}

TEST(EventBehavior, AnEventAsLargeAsTheTablesAllowObservesEveryTargetAndSendsEveryRecord) {
  // A counter over many targets and a reaction to many characters: every
  // target shares the event's one record, every receiver gets its own.
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kMaxEventReceivers; ++i) names.push_back("Tank" + std::to_string(i + 1));
  EventSpec table{.reaction = "Column"};
  for (std::size_t i = 0; i < kMaxEventConditions; ++i) {
    table.conditions.push(destroyed(names[i % names.size()].c_str()));
  }
  for (const std::string& name : names) table.receivers.push(setTrigger(name.c_str(), 2));
  const EventSpec events[] = {table};

  RecordingHost host;
  host.entities = names;
  GlobalCharacter global(events);
  global.attach(0);
  EXPECT_EQ(host.countCalls("ObserveEventDestroyed(0,"), kMaxEventConditions);
  // The conditions go round the names: each target is observed as often.
  const std::size_t perTarget = kMaxEventConditions / kMaxEventReceivers;
  EXPECT_EQ(host.countCalls("ObserveEventDestroyed(0,100,{-2,-2,0,1,4})"), perTarget);
  EXPECT_EQ(host.countCalls("ObserveEventDestroyed(0,131,{-2,-2,0,1,4})"), perTarget);

  global.start();
  host.calls.clear();
  CharacterEvent fire;
  fire.type = kEventFire;
  fire.eventIndex = 1;
  global.handleEvent(&fire);
  ASSERT_EQ(host.countCalls("Schedule("), kMaxEventReceivers);
  // The row has no sound or debrief, so calls[0] is its SetReactionOccurred and the schedules
  // follow in row order.
  EXPECT_EQ(host.calls[1], "Schedule(100,0.000000,{2,-2,0,-1,7})");
  EXPECT_EQ(host.calls.back(), "Schedule(131,0.000000,{2,-2,0,-1,7})");
}

// The order is sound, debrief, reaction flag, then one set-states record per receiver. setMotion
// fills the motion field and setTrigger fills the trigger field.
TEST_F(Fixture, ReactionRunsItsActionsInOrder) {
  fire(1);
  const std::vector<std::string> expected = {"PlaySound(0,500,0.000000,1)", "SubmitDebriefEvent(Radar_hit)",
                                             "SetReactionOccurred(Radar 1 destroyed.)",
                                             "Schedule(102,0.000000,{-2,3,0,-1,7})",
                                             "Schedule(103,0.000000,{2,-2,0,-1,7})"};
  EXPECT_EQ(host.calls, expected);
  fire(1);  // limit 1
  EXPECT_EQ(host.calls.size(), expected.size());
}

TEST_F(Fixture, OutOfRangeFireIndexesAreIgnored) {
  // With four rows, 0, negative indexes and anything above 4 are dropped without a host call.
  for (std::int32_t index : {0, -1, 5, 24}) fire(index);
  EXPECT_TRUE(host.calls.empty());
}

// Only subject 104 (C1) ever reaches, so only row 2's first condition can fire. It reacts on each
// false-to-true edge and re-arms once the left test answers true. Ticks 2 and 5 react, and tick 7
// is refused by the limit.
TEST_F(Fixture, ReachedConditionFiresOnTheEdgeAndReArmsWhenLeft) {
  bool near = false;
  host.reached = [&](std::int32_t s, double, std::int32_t) { return near && s == 104; };
  host.left = [&](std::int32_t, double, std::int32_t) { return !near; };
  auto reactions = [&] { return host.countCalls("SetReactionOccurred(C1_reach)"); };
  tick();
  EXPECT_EQ(reactions(), 0u);
  near = true;
  tick();
  tick();  // still near: the latch holds it
  EXPECT_EQ(reactions(), 1u);
  near = false;
  tick();
  near = true;
  tick();
  EXPECT_EQ(reactions(), 2u);
  near = false;
  tick();
  near = true;
  tick();  // limit 2 reached
  EXPECT_EQ(reactions(), 2u);
}

// Row 2 is not in latched mode, so both conditions react in the same tick and use up the limit of
// 2 at once.
TEST_F(Fixture, TwoConditionsInOneTickReactOnceEachWhileBelowTheLimit) {
  host.reached = [](std::int32_t, double, std::int32_t) { return true; };
  tick();
  EXPECT_EQ(host.countCalls("SetReactionOccurred(C1_reach)"), 2u);  // limit 2
  EXPECT_TRUE(global.event(2).latch(0));
  EXPECT_TRUE(global.event(2).latch(1));
  EXPECT_EQ(global.event(2).getCount(), 2);
}

// Row 2 asks the reached test for every condition, then the left test for every condition. Row 4
// asks only the test its latch waits for.
TEST_F(Fixture, PollAsksBothTestsPerConditionOrOnlyTheOneTheLatchNeeds) {
  tick();
  // event 2 asks both tests for both of its conditions; event 4 only the left test it waits for
  const std::vector<std::string> polls = {"IsEntityReached(104,105)", "IsEntityReached(105,104)",
                                          "IsEntityLeft(104,105)", "IsEntityLeft(105,104)", "IsEntityLeft(106,107)"};
  std::vector<std::string> seen;
  for (const std::string& c : host.calls) {
    if (c.rfind("IsEntity", 0) == 0) seen.push_back(c);
  }
  EXPECT_EQ(seen, polls);
  host.calls.clear();
  host.left = [](std::int32_t, double, std::int32_t) { return true; };
  tick();
  EXPECT_EQ(host.countCalls("SetReactionOccurred(Gate)"), 1u);
  host.calls.clear();
  tick();  // latched: event 4 now waits for the reached test
  EXPECT_EQ(host.countCalls("IsEntityReached(106,107)"), 1u);
  EXPECT_EQ(host.countCalls("IsEntityLeft(106,107)"), 0u);
}

// Mission variables are shared module-wide and outlive the test, so variable 4 is zeroed before
// and after. Row 1 is fired by a record scheduled to entity 0, the global character itself.
TEST_F(Fixture, StepSequenceCountsInMissionVariablesAndFiresLater) {
  GenericCharacter::setMissionVariable(4, 0.0f);
  fire(3);
  fire(3);
  EXPECT_EQ(host.countCalls("Schedule(0"), 0u);
  fire(3);
  EXPECT_EQ(GenericCharacter::getMissionVariable(4), 3.0f);
  ASSERT_EQ(host.countCalls("Schedule(0,0.000000,{-2,-2,0,1,4})"), 1u);
  // The fired event reacts only when the record is delivered.
  EXPECT_EQ(host.countCalls("SetReactionOccurred(Radar 1 destroyed.)"), 0u);
  global.handleEvent(host.scheduled.back().record);
  EXPECT_EQ(host.countCalls("SetReactionOccurred(Radar 1 destroyed.)"), 1u);
  GenericCharacter::setMissionVariable(4, 0.0f);
}

// Suspension blocks both ways into the events: the fire record and the tick are each dropped.
TEST_F(Fixture, SuspendedGlobalIgnoresTicksAndFiresThenReactsAgain) {
  host.reached = [](std::int32_t, double, std::int32_t) { return true; };
  global.suspend();
  fire(1);
  tick();
  EXPECT_EQ(host.countCalls("SetReactionOccurred"), 0u);
  EXPECT_EQ(host.countCalls("IsEntity"), 0u);
  global.resume();  // its immediate tick polls nothing: the events resume after it
  EXPECT_EQ(host.countCalls("IsEntity"), 0u);
  fire(1);
  EXPECT_EQ(host.countCalls("SetReactionOccurred(Radar 1 destroyed.)"), 1u);
}

const EventSpec kAllFirst[] = {{.reaction = "AllFirst",
                                .conditions = {destroyed("B"), reached("S", 10, "A"), destroyed("X"), hit("A")},
                                .sound = "Snd",
                                .receivers = {setTrigger("A", 2)},
                                .lookups = ResetLookups::AllFirst}};

// A is resolved as receiver, then S is added by the polled condition, then B and X by the observed
// ones. The observations then use ids 102, 103 and 100.
TEST(AllFirstReset, LooksUpEveryLiteralOnceBeforeTheObservationsAndTheLatches) {
  RecordingHost host;
  host.entities = {"A", "S", "B", "X"};  // ids 100 to 103
  GlobalCharacter global(kAllFirst);
  global.attach(0);
  const std::vector<std::string> expected = {
      "GetCharacterCallInterval(0)", "GetSoundId(Snd)",
      // receivers, polled entities, observed targets, each name once
      "GetEntityId(A)", "GetEntityId(S)", "GetEntityId(B)", "GetEntityId(X)",
      // the observations in row order with those ids, then the latch
      "ObserveEventDestroyed(0,102,{-2,-2,0,1,4})", "ObserveEventDestroyed(0,103,{-2,-2,0,1,4})",
      "ObserveEventHit(0,100,1,{-2,-2,0,1,4})", "IsEntityReached(101,100)"};
  EXPECT_EQ(host.calls, expected);
}

const EventSpec kConditionsFirst[] = {{.reaction = "ConditionsFirst",
                                       .conditions = {reached("S", 10, "A"), reached("B", 20, "S")},
                                       .receivers = {setTrigger("X", 2), setTrigger("S", 3)},
                                       .lookups = ResetLookups::ConditionsFirst},
                                      {.reaction = "ObservedFirst",
                                       .conditions = {destroyed("B"), hit("A")},
                                       .receivers = {setTrigger("X", 2)},
                                       .lookups = ResetLookups::ConditionsFirst}};

// The second row looks up B, A and X again even though the first row already resolved them, so ids
// are resolved separately for each row.
TEST(ConditionsFirstReset, LooksUpTheConditionsEntitiesThenTheReceiversThenArmsThenObserves) {
  RecordingHost host;
  host.entities = {"A", "S", "B", "X"};  // ids 100 to 103
  GlobalCharacter global(kConditionsFirst);
  global.attach(0);
  const std::vector<std::string> expected = {
      "GetCharacterCallInterval(0)",
      // subject before object, in row order, each name once; then the receiver not looked up yet
      "GetEntityId(S)", "GetEntityId(A)", "GetEntityId(B)", "GetEntityId(X)",
      // then the latches
      "IsEntityReached(101,100)", "IsEntityReached(102,101)",
      // the second event: its observed targets, then its receiver
      "GetEntityId(B)", "GetEntityId(A)", "GetEntityId(X)",
      // then the observations in row order
      "ObserveEventDestroyed(0,102,{-2,-2,0,2,4})", "ObserveEventHit(0,100,1,{-2,-2,0,2,4})"};
  EXPECT_EQ(host.calls, expected);
  // The receivers' records go to the ids the conditions looked up.
  host.calls.clear();
  // Calling update directly runs the reaction without a fire record.
  global.event(1).update();
  EXPECT_EQ(host.countCalls("Schedule(103,"), 1u);
  EXPECT_EQ(host.countCalls("Schedule(101,"), 1u);
}

}  // namespace
