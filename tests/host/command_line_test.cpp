// The simhost program in process: its options, its exit statuses and
// messages, and a module loaded through its two exports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using simhost::testing::lines;

// A file in the test's temporary folder, named after the running test.
std::string writeFile(const std::string& suffix, const std::string& content) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name() + suffix;
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

const char* const kScenario = R"({"until": 3, "entities": [{"name": "Bunker1", "id": 5}]})";

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome simhostRun(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = simhost::runCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

struct BadRun {
  const char* name;
  std::vector<std::string> args;  // "{scenario}" is replaced by a good scenario's path
  const char* message;
};

class BadRunTest : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadRunTest, ExitsWithStatus2AndSaysWhy) {
  const std::string scenario = writeFile(".json", kScenario);
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "{scenario}") arg = scenario;
  }
  const Outcome run = simhostRun(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, HasSubstr(GetParam().message));
  EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadRunTest,
    ::testing::Values(
        BadRun{"NoArguments", {}, "simhost: expected MODULE and SCENARIO.json\nusage: simhost [--until SECONDS]"},
        BadRun{"OneArgument", {TESTMODULE_PATH}, "expected MODULE and SCENARIO.json"},
        BadRun{"ThreeArguments", {TESTMODULE_PATH, "{scenario}", "more"}, "too many arguments"},
        BadRun{"UnknownOption", {"--untill", "5", TESTMODULE_PATH, "{scenario}"}, "unknown option '--untill'"},
        BadRun{"UntilWithoutValue", {TESTMODULE_PATH, "{scenario}", "--until"}, "--until: missing its value"},
        BadRun{"UntilNotANumber", {"--until", "5s", TESTMODULE_PATH, "{scenario}"},
               "--until: expected seconds >= 0, got '5s'"},
        BadRun{"UntilNegative", {"--until", "-1", TESTMODULE_PATH, "{scenario}"},
               "--until: expected seconds >= 0, got '-1'"},
        BadRun{"TraceWithoutValue", {TESTMODULE_PATH, "{scenario}", "--trace"}, "--trace: missing its value"},
        BadRun{"UnreadableScenario", {TESTMODULE_PATH, "no/such/scenario.json"},
               "simhost: no/such/scenario.json: cannot read the scenario"},
        BadRun{"UnwritableTrace", {"--trace", "no/such/folder/run.trace", TESTMODULE_PATH, "{scenario}"},
               "simhost: --trace: cannot write 'no/such/folder/run.trace'"},
        BadRun{"ModuleNotLoadable", {"no/such/Module.so", "{scenario}"},
               "simhost: cannot load the module 'no/such/Module.so'"},
        BadRun{"ModuleWithoutGetter", {FIXTURE_LACKS_GETTER, "{scenario}"},
               "' lacks the export 'getCharacterInterface'"}),
    [](const ::testing::TestParamInfo<BadRun>& info) { return info.param.name; });

TEST(CommandLine, ABadScenarioIsNamedWithItsField) {
  const std::string scenario = writeFile(".json", R"({"entities": [{"name": "Bunker1"}]})");
  const Outcome run = simhostRun({TESTMODULE_PATH, scenario});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "simhost: " + scenario + ": entities[0].id: missing\n");
}

TEST(CommandLine, ANumberTooLargeForADoubleIsABadScenario) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"events": [{"at": -1e999, "hit": 5}]})", "events[0].at: -1e999 does not fit a double"},
      {R"({"entities": [{"name": "Bunker1", "id": 5, "callInterval": 1e309}]})",
       "entities[0].callInterval: 1e309 does not fit a double"},
      {R"({"answers": [{"call": "Sim_BConditions_Random", "value": 1e400}]})",
       "answers[0].value: 1e400 does not fit a double"},
  };
  for (const auto& [json, message] : cases) {
    const std::string scenario = writeFile(".json", json);
    const Outcome run = simhostRun({TESTMODULE_PATH, scenario});
    EXPECT_EQ(run.status, 2) << json;
    EXPECT_EQ(run.err, "simhost: " + scenario + ": " + message + "\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(CommandLine, HelpPrintsTheUsage) {
  const Outcome run = simhostRun({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "usage: simhost [--until SECONDS] [--trace FILE] MODULE SCENARIO.json\n");
}

TEST(CommandLine, RunsTheModuleUntilTheScenarioEndsAndUnloadsIt) {
  const Outcome run = simhostRun({TESTMODULE_PATH, writeFile(".json", kScenario)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(lines(run.out), ElementsAre("0.000 > init = 1", "0.000 > getCharacterInterface 5 \"Bunker1Character\" = 1",
                                          "0.000 > attach 5", "0.000 Sim_Conditions_GetCharacterCallInterval(5) = 1",
                                          "0.000 > start 5", "0.000 Sim_Behavior_Schedule(5, 1, {-2,-2,0,-1,1})",
                                          // A passive character lets its chain end at the first tick.
                                          "1.000 > handleEvent 5 {-2,-2,0,-1,1}", "3.000 > unload"));
}

TEST(CommandLine, UntilOverridesTheScenarioAndTraceWritesTheFile) {
  const std::string tracePath = writeFile(".trace", "old content");
  const Outcome run = simhostRun({"--trace", tracePath, "--until", "0.5", TESTMODULE_PATH, writeFile(".json", kScenario)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  std::ifstream in(tracePath, std::ios::binary);
  std::ostringstream written;
  written << in.rdbuf();
  EXPECT_THAT(lines(written.str()), ::testing::Contains("0.000 > init = 1"));
  EXPECT_EQ(lines(written.str()).back(), "0.500 > unload");
}

TEST(CommandLine, ACharacterTheModuleLacksIsWarnedOfAndSkipped) {
  const Outcome run = simhostRun(
      {TESTMODULE_PATH, writeFile(".json", R"({"until": 0, "entities": [{"name": "Tank9", "id": 9}]})")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "simhost: warning: the module has no character \"Tank9Character\" (entity 9)\n");
  EXPECT_THAT(lines(run.out),
              ElementsAre("0.000 > init = 1", "0.000 > getCharacterInterface 9 \"Tank9Character\" = 0", "0.000 > unload"));
}

TEST(CommandLine, AFailedInitIsTracedAndExitsWithStatus1) {
  const Outcome run = simhostRun({FIXTURE_INIT_FAILS, writeFile(".json", kScenario)});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("returned false"));
  EXPECT_THAT(lines(run.out), ElementsAre("0.000 > init = 0", "0.000 > unload"));
}

}  // namespace
