// How host queries are answered: answers matched by leading arguments and
// time span, the last match winning, the error channel, and the answers that
// come from the scenario's own tables. Calls go through the runtime's host
// table, as a module's do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "runtime/character_event.h"
#include "runtime/host_api.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using runtime::hostApi;

class Answers : public ::testing::Test {
 protected:
  void load(const char* json) { host = std::make_unique<simhost::Host>(json, trace); }

  std::ostringstream trace;
  std::unique_ptr<simhost::Host> host;
};

TEST_F(Answers, MatchLeadingArgumentsAndTheLastMatchWins) {
  // Values 1 to 3 tell the entries apart (a boolean query answers 0 to 255).
  load(R"({"answers": [
    {"call": "Sim_Behavior_IsEntityReached", "args": [1], "value": 1},
    {"call": "Sim_Behavior_IsEntityReached", "args": [null, 500, 10], "value": 2},
    {"call": "Sim_Behavior_IsEntityReached", "args": [1, 500.5], "value": 3}
  ]})");
  struct Case {
    std::int32_t subject;
    double distance;
    std::int32_t object;
    int answer;
  };
  const Case cases[] = {
      {1, 2000.0, 10, 1},  // only the first entry
      {1, 500.0, 10, 2},   // the first two; the later wins
      {7, 500.0, 10, 2},   // null matches any subject
      {7, 500.0, 11, 0},   // no entry: 0
      {1, 500.5, 99, 3},   // a double argument matched exactly
      {1, 500.25, 10, 1},  // but not approximately
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hostApi.Sim_Behavior_IsEntityReached(c.subject, c.distance, c.object), c.answer)
        << c.subject << ", " << c.distance << ", " << c.object;
  }
}

TEST_F(Answers, MatchStringArguments) {
  load(R"({"answers": [{"call": "Sim_Conditions_IsCurrentWeaponType", "args": [3, "AIM-9"], "value": true}]})");
  EXPECT_EQ(hostApi.Sim_Conditions_IsCurrentWeaponType(3, "AIM-9"), 1);
  EXPECT_EQ(hostApi.Sim_Conditions_IsCurrentWeaponType(3, "AIM-9M"), 0);
  EXPECT_EQ(hostApi.Sim_Conditions_IsCurrentWeaponType(3, nullptr), 0);
}

TEST_F(Answers, HoldFromAndUntilInclusive) {
  load(R"({"answers": [
    {"call": "Sim_Conditions_GetAGL", "from": 2, "until": 4, "value": 150},
    {"call": "Sim_Conditions_GetAGL", "from": 4.5, "value": 90}
  ]})");
  const std::pair<double, int> cases[] = {{1.999, 0}, {2.0, 150}, {4.0, 150}, {4.25, 0}, {4.5, 90}, {100.0, 90}};
  for (const auto& [time, agl] : cases) {
    host->runUntil(time);
    EXPECT_EQ(hostApi.Sim_Conditions_GetAGL(5), agl) << "at " << time;
  }
}

TEST_F(Answers, ReportTheMatchedErrorUntilTheNextQuery) {
  load(R"({"answers": [
    {"call": "Sim_BConditions_TargetRange", "value": 5000, "error": 3, "until": 5},
    {"call": "Sim_Conditions_GetFormationSize", "value": 4}
  ]})");
  EXPECT_EQ(hostApi.Sim_Conditions_GetLastBehaviorApiError(), 0);
  EXPECT_EQ(hostApi.Sim_BConditions_TargetRange(1), 5000.0f);
  EXPECT_EQ(hostApi.Sim_Conditions_GetLastBehaviorApiError(), 3);
  // Asking again, or a call without a result, leaves it.
  EXPECT_EQ(hostApi.Sim_Conditions_GetLastBehaviorApiError(), 3);
  hostApi.Sim_Script_Sleep(1);
  EXPECT_EQ(hostApi.Sim_Conditions_GetLastBehaviorApiError(), 3);
  // A matching entry without "error" reports 0, and so does no match.
  EXPECT_EQ(hostApi.Sim_Conditions_GetFormationSize(1), 4);
  EXPECT_EQ(hostApi.Sim_Conditions_GetLastBehaviorApiError(), 0);
  EXPECT_EQ(hostApi.Sim_BConditions_TargetRange(1), 5000.0f);
  host->runUntil(6.0);
  EXPECT_EQ(hostApi.Sim_BConditions_TargetRange(1), 0.0f);
  EXPECT_EQ(hostApi.Sim_Conditions_GetLastBehaviorApiError(), 0);
}

TEST_F(Answers, ComeFromTheScenarioTablesUnlessAnAnswerOverrides) {
  load(R"({
    "entities": [{"name": "Sam1", "id": 4, "callInterval": 2.5}, {"name": "Heli1", "id": 3}],
    "ids": {"Bridge": 10},
    "sounds": {"BridgeCall": 101},
    "answers": [
      {"call": "Sim_Behavior_GetEntityId", "args": ["Decoy"], "value": 77},
      {"call": "Sim_Conditions_GetCharacterCallInterval", "args": [3], "value": 0.5},
      {"call": "Sim_Behavior_GetTime", "from": 10, "value": 99.5}
    ]
  })");
  EXPECT_EQ(hostApi.Sim_Behavior_GetEntityId("Sam1"), 4);
  EXPECT_EQ(hostApi.Sim_Behavior_GetEntityId("Bridge"), 10);
  EXPECT_EQ(hostApi.Sim_Behavior_GetEntityId("Decoy"), 77);
  EXPECT_EQ(hostApi.Sim_Behavior_GetEntityId("sam1"), -1);
  EXPECT_EQ(hostApi.Sim_Behavior_GetEntityId("BridgeCall"), -1);
  EXPECT_EQ(hostApi.Sim_Behavior_GetSoundId("BridgeCall"), 101);
  EXPECT_EQ(hostApi.Sim_Behavior_GetSoundId("Bridge"), -1);

  EXPECT_EQ(hostApi.Sim_Conditions_GetCharacterCallInterval(4), 2.5f);
  EXPECT_EQ(hostApi.Sim_Conditions_GetCharacterCallInterval(3), 0.5f);
  EXPECT_EQ(hostApi.Sim_Conditions_GetCharacterCallInterval(9), 0.0f);  // no such entity

  host->runUntil(2.5);
  EXPECT_EQ(hostApi.Sim_Behavior_GetTime(), 2.5f);
  host->runUntil(10.0);
  EXPECT_EQ(hostApi.Sim_Behavior_GetTime(), 99.5f);
}

TEST_F(Answers, FillTextBuffersTruncatedAndTerminated) {
  load(R"({"answers": [
    {"call": "Sim_Conditions_GetEventNames", "text": "Intro Strike Egress"},
    {"call": "Sim_Conditions_GetEventActions", "args": ["Strike"], "text": "Play Fail", "value": 2}
  ]})");
  char buffer[16];
  std::memset(buffer, 'X', sizeof buffer);
  // The whole text's length, whatever fits.
  EXPECT_EQ(hostApi.Sim_Conditions_GetEventNames("", buffer, 7), 19);
  EXPECT_STREQ(buffer, "Intro ");
  EXPECT_EQ(buffer[7], 'X');
  EXPECT_EQ(hostApi.Sim_Conditions_GetEventActions("Strike", buffer, 16), 2);
  EXPECT_STREQ(buffer, "Play Fail");
  // No match: an empty text.
  EXPECT_EQ(hostApi.Sim_Conditions_GetEventActions("Intro", buffer, 16), 0);
  EXPECT_STREQ(buffer, "");
  // No room: nothing is written.
  buffer[0] = 'X';
  EXPECT_EQ(hostApi.Sim_Conditions_GetEventNames("", buffer, 0), 19);
  EXPECT_EQ(buffer[0], 'X');

  // The trace shows what the caller got.
  EXPECT_THAT(simhost::testing::lines(trace.str()),
              ::testing::ElementsAre("0.000 Sim_Conditions_GetEventNames(\"\", \"Intro \", 7) = 19",
                                     "0.000 Sim_Conditions_GetEventActions(\"Strike\", \"Play Fail\", 16) = 2",
                                     "0.000 Sim_Conditions_GetEventActions(\"Intro\", \"\", 16) = 0",
                                     "0.000 Sim_Conditions_GetEventNames(\"\", \"\", 0) = 19"));
}

TEST(NoHost, CallsDoNothingAndAnswerZero) {
  // Between hosts, as before the first one: nothing to trace into.
  EXPECT_EQ(hostApi.Sim_Behavior_GetEntityId("Sam1"), 0);
  runtime::CharacterEvent record;
  hostApi.Sim_Behavior_Schedule(1, 0.0, &record);
  std::ostringstream trace;
  simhost::Host host("{}", trace);
  host.run();
  EXPECT_EQ(trace.str(), "");
}

}  // namespace
