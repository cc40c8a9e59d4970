// Reaction step sequences written as constant tables: exact tests of a
// mission variable, a failed test ending the sequence, and the four actions,
// run through a real event so that the reaction's order around them shows.
#include "runtime/step_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_host.h"
#include "runtime/event_behavior.h"

namespace {

using namespace runtime;
using namespace runtime::steps;
using testing_host::RecordingHost;

constexpr int kCount = 7;
constexpr int kRole = 3;

// Count, and at exactly 2.0 fire event 2; step 3 only stops.
constexpr StepTable kCounter = {
    always(1, {add(kCount, 1.0f)}, 2),
    ifEqual(2, kCount, 2.0f, {fire(2)}, 3),
    stop(3),
};
// While the role is not 2.0: play the second message and set the role; then step 5, which has no row.
constexpr StepTable kWarn = {
    ifNotEqual(1, kRole, 2.0f, {playMessage(1), set(kRole, 2.0f)}, 5),
};
// A test that fails ends the sequence: step 2 never runs.
constexpr StepTable kGate = {
    ifEqual(1, kRole, 1.0f, {}, 2),
    always(2, {fire(1)}, kStateEnded),
};
// A row that loops on itself stops at the 50 steps of a run.
constexpr StepTable kLoop = {always(1, {add(kCount, 1.0f)}, 1)};
// A message place past every event's messages plays nothing.
constexpr StepTable kStray = {always(1, {playMessage(static_cast<std::int32_t>(kMaxEventMessages))}, kStateEnded)};

const EventSpec kEvents[] = {
    {.reaction = "Count", .limit = 10, .sound = "Beep", .steps = &tableSteps<kCounter>},
    {.reaction = "Warn", .limit = 10, .steps = &tableSteps<kWarn>, .messages = {"First", "Second"}},
    {.reaction = "Gate", .limit = 10, .steps = &tableSteps<kGate>},
    {.reaction = "Loop", .limit = 1, .steps = &tableSteps<kLoop>},
    {.reaction = "Stray", .limit = 1, .steps = &tableSteps<kStray>, .messages = {"First"}},
};

struct StepTableTest : ::testing::Test {
  RecordingHost host;
  GlobalCharacter global{kEvents};
  void SetUp() override {
    GenericCharacter::setMissionVariable(kCount, 0.0f);
    GenericCharacter::setMissionVariable(kRole, 0.0f);
    global.attach(0);
    global.start();
    host.calls.clear();
  }
  void TearDown() override { SetUp(); }
  std::vector<std::string> fire(std::int32_t index) {
    host.calls.clear();
    CharacterEvent r;
    r.type = kEventFire;
    r.eventIndex = index;
    global.handleEvent(&r);
    return host.calls;
  }
};

TEST_F(StepTableTest, CounterFiresOnlyWhenTheVariableEqualsItsThresholdAndBeforeTheSound) {
  EXPECT_EQ(fire(1), (std::vector<std::string>{"PlaySound(0,500,0.000000,1)", "SetReactionOccurred(Count)"}));
  EXPECT_EQ(fire(1), (std::vector<std::string>{"Schedule(0,0.000000,{-2,-2,0,2,4})", "PlaySound(0,500,0.000000,1)",
                                               "SetReactionOccurred(Count)"}));
  // Past the threshold the equality fails again.
  EXPECT_EQ(fire(1), (std::vector<std::string>{"PlaySound(0,500,0.000000,1)", "SetReactionOccurred(Count)"}));
  EXPECT_EQ(GenericCharacter::getMissionVariable(kCount), 3.0f);
}

TEST_F(StepTableTest, NotEqualTestPlaysTheMessageByItsPlaceAndSetsTheVariable) {
  // Reset looked up "Beep", "First" and "Second" as 500, 501 and 502.
  EXPECT_EQ(fire(2), (std::vector<std::string>{"TplayMessage(502)", "SetReactionOccurred(Warn)"}));
  EXPECT_EQ(GenericCharacter::getMissionVariable(kRole), 2.0f);
  EXPECT_EQ(fire(2), (std::vector<std::string>{"SetReactionOccurred(Warn)"}));
}

struct GateCase {
  float role;
  bool fires;
};

TEST_F(StepTableTest, AFailedTestEndsTheSequenceButNotTheReaction) {
  const GateCase cases[] = {{0.0f, false}, {1.0f, true}, {0.999f, false}, {2.0f, false}};
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.role);
    GenericCharacter::setMissionVariable(kRole, c.role);
    std::vector<std::string> expected;
    if (c.fires) expected.push_back("Schedule(0,0.000000,{-2,-2,0,1,4})");
    expected.push_back("SetReactionOccurred(Gate)");
    EXPECT_EQ(fire(3), expected);
  }
}

TEST_F(StepTableTest, ARunTakesAtMostFiftySteps) {
  fire(4);
  EXPECT_EQ(GenericCharacter::getMissionVariable(kCount), 50.0f);
}

TEST_F(StepTableTest, AMessagePlaceBeyondTheMessagesPlaysNothing) {
  EXPECT_EQ(fire(5), (std::vector<std::string>{"SetReactionOccurred(Stray)"}));
}

}  // namespace
