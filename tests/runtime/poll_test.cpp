// The latched two-half poll: each half asks only the conditions whose latch
// waits for its test, and the reaction runs in the half that the condition
// fires in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording_host.h"
#include "runtime/event_behavior.h"

namespace {

using namespace runtime;
using testing_host::RecordingHost;

// The host's answers on one tick: 'r' reached, 'l' left, 'b' both, '-' neither.
// What one tick asked: "R" the reached test, "L" the left test, in call order.
struct PollCase {
  const char* name;
  ConditionKind kind;
  bool trueAtReset;  // the answer of the condition's own test at reset
  std::vector<char> answers;
  std::vector<std::string> asked;
  std::string reacted;  // 'x' on the ticks whose reaction runs (limit 2)
};

// By its name, so that a test's name is the same in every build.
void PrintTo(const PollCase& c, std::ostream* os) { *os << c.name; }

const PollCase kCases[] = {
    // A reached condition fires in the reached half and is asked the left
    // test on that same tick; the third reach is refused by the limit but
    // still latches, so the next tick asks only the left test.
    {"ReachedClearAtReset", ConditionKind::Reached, false,
     {'-', 'r', 'r', 'l', 'b', 'r', 'r', 'l'},
     {"R", "RL", "L", "L", "RL", "RL", "L", "L"},
     ".x..x..."},
    {"ReachedSetAtReset", ConditionKind::Reached, true, {'r', 'l', 'r'}, {"L", "L", "RL"}, "..x"},
    // A left condition is the mirror image: it fires in the left half and
    // re-arms in the reached half.
    {"LeftClearAtReset", ConditionKind::Left, false, {'-', 'l', 'l', 'r', 'l'}, {"L", "L", "R", "RL", "L"}, ".x..x"},
    {"LeftSetAtReset", ConditionKind::Left, true, {'l', 'r', 'l'}, {"R", "RL", "L"}, "..x"},
};

class Poll : public ::testing::TestWithParam<PollCase> {};

TEST_P(Poll, AsksOnlyWhatTheLatchWaitsForAndReactsInItsHalf) {
  const PollCase& c = GetParam();
  const Condition condition{c.kind, "Truck", "Gate", 500.0};
  const EventSpec events[] = {
      {.reaction = "Gate", .limit = 2, .conditions = {condition}, .poll = PollMode::Latched}};
  RecordingHost host;
  host.entities = {"Truck", "Gate"};
  char answer = c.trueAtReset ? 'b' : '-';
  host.reached = [&](std::int32_t, double, std::int32_t) { return answer == 'r' || answer == 'b'; };
  host.left = [&](std::int32_t, double, std::int32_t) { return answer == 'l' || answer == 'b'; };
  GlobalCharacter global(events);
  global.attach(0);
  global.start();
  EXPECT_EQ(global.event(1).latch(0), c.trueAtReset);
  for (std::size_t t = 0; t < c.answers.size(); ++t) {
    answer = c.answers[t];
    host.calls.clear();
    global.handleEvent(host.scheduled.back().record);
    std::string asked;
    for (const std::string& call : host.calls) {
      if (call == "IsEntityReached(100,101)") asked += 'R';
      if (call == "IsEntityLeft(100,101)") asked += 'L';
    }
    EXPECT_EQ(asked, c.asked[t]) << "tick " << t + 1;
    const bool reacted = host.countCalls("SetReactionOccurred(Gate)") == 1;
    EXPECT_EQ(reacted, t < c.reacted.size() && c.reacted[t] == 'x') << "tick " << t + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Latched, Poll, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PollCase>& info) { return std::string(info.param.name); });

const EventSpec kTwoGates[] = {{.reaction = "Gates",
                                .conditions = {reached("Truck", 500, "Gate1"), reached("Truck", 500, "Gate2")},
                                .poll = PollMode::Latched}};

TEST(LatchedPoll, TwoConditionsReachedInOneTickReactOnceUnderLimitOneAndBothLatch) {
  RecordingHost host;
  host.entities = {"Truck", "Gate1", "Gate2"};
  GlobalCharacter global(kTwoGates);
  global.attach(0);
  global.start();
  host.reached = [](std::int32_t, double, std::int32_t) { return true; };
  host.calls.clear();
  global.handleEvent(host.scheduled.back().record);
  EXPECT_EQ(host.countCalls("SetReactionOccurred(Gates)"), 1u);
  EXPECT_TRUE(global.event(1).latch(0));
  EXPECT_TRUE(global.event(1).latch(1));
  const std::vector<std::string> queries = {"IsEntityReached(100,101)", "IsEntityReached(100,102)",
                                            "IsEntityLeft(100,101)", "IsEntityLeft(100,102)"};
  std::vector<std::string> seen;
  for (const std::string& call : host.calls) {
    if (call.rfind("IsEntity", 0) == 0) seen.push_back(call);
  }
  EXPECT_EQ(seen, queries);
}

TEST(LatchedPoll, SuspendedEventAsksNothing) {
  RecordingHost host;
  host.entities = {"Truck", "Gate1", "Gate2"};
  GlobalCharacter global(kTwoGates);
  global.attach(0);
  global.start();
  global.event(1).suspend();
  host.reached = [](std::int32_t, double, std::int32_t) { return true; };
  host.calls.clear();
  global.handleEvent(host.scheduled.back().record);
  EXPECT_EQ(host.countCalls("IsEntity"), 0u);
  EXPECT_EQ(host.countCalls("SetReactionOccurred"), 0u);
}

}  // namespace
