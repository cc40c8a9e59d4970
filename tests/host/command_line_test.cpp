// The simhost program in process: its options, its exit statuses and
// messages, and a module loaded through its two exports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using simhost::testing::lines;

// Each test writes into a folder of its own, removed when the test ends.
class CommandLine : public ::testing::Test {
 protected:
  // mkdtemp fills in the six X's inside the string's own buffer, so pattern.data() must be
  // writable and the finished name is read back from pattern. If the ASSERT fails, gtest skips the
  // test body.
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "simhost-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    // Set only after mkdtemp has written a unique name, so folder_ always names a folder that
    // exists.
    folder_ = pattern;
  }
  void TearDown() override {
    // The error_code overload of remove_all reports failure into ignored instead of throwing, so a
    // folder that cannot be removed never fails the test from TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  // The temporary ofstream is closed at the end of this statement, so the content is flushed to
  // disk before the path is returned and handed to simhost. Binary mode writes the bytes
  // unchanged.
  std::string writeFile(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
  }
  // A file that cannot be opened reads as an empty string, because the iterator range over a
  // failed stream is empty.
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string folder_;
};

// This is the good scenario that replaces "{scenario}" and feeds the runs below. Entity 5,
// Bunker1, shows up in the traces as "Bunker1Character", and the run ends at 3 seconds.
const char* const kScenario = R"({"until": 3, "entities": [{"name": "Bunker1", "id": 5}]})";

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Calls runCommandLine in this process, with string streams in place of standard output and error.
// The args hold only what follows the program name: {} gives the usage error, and {"--help"} alone
// prints the usage.
Outcome simhostRun(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = simhost::runCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

// name becomes the gtest name of the case. message only has to appear somewhere in standard error,
// so a case can check part of a line or a whole line ending in "\n".
struct BadRun {
  const char* name;
  std::vector<std::string> args;  // "{scenario}" is replaced by a good scenario's path
  const char* message;
};

// By its name, so that a test's name is the same in every build.
void PrintTo(const BadRun& bad, std::ostream* os) { *os << bad.name; }

// Each parameter case gets the CommandLine fixture, and with it a temp folder of its own for
// scenario.json.
class BadRunTest : public CommandLine, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BadRunTest, ExitsWithStatus2AndSaysWhy) {
  const std::string scenario = writeFile("scenario.json", kScenario);
  std::vector<std::string> args = GetParam().args;
  // Only an argument equal to the whole placeholder is replaced. The other arguments, including
  // control bytes, reach simhost as written.
  for (std::string& arg : args) {
    if (arg == "{scenario}") arg = scenario;
  }
  const Outcome run = simhostRun(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, HasSubstr(GetParam().message));
  // Whatever bytes the arguments or the files hold, the messages are plain lines.
  const auto plain = [](char c) { return c == '\n' || (c >= 0x20 && c <= 0x7E); };
  // The ControlBytesInTheScenarioPath case shows how the bytes are made plain: 0x01, newline, ESC,
  // DEL and UTF-8 bytes in a path each appear as \xNN.
  EXPECT_TRUE(std::all_of(run.err.begin(), run.err.end(), plain)) << run.err;
  EXPECT_EQ(run.out, "");
}

// The last argument names each instantiated test after BadRun::name. Those names must stay unique
// and valid identifiers.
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
        // It opens, but reading it fails.
        BadRun{"ScenarioThatFailsToRead", {TESTMODULE_PATH, "/proc/self/mem"},
               "simhost: /proc/self/mem: cannot read the scenario: Input/output error\n"},
        BadRun{"ControlBytesInTheScenarioPath", {TESTMODULE_PATH, "no/such/\x01new\nline\x1b[31m\x7f\xc3\xa9.json"},
               "simhost: no/such/\\x01new\\x0Aline\\x1B[31m\\x7F\\xC3\\xA9.json: cannot read the scenario: "
               "No such file or directory\n"},
        // The module's first byte is 0x7F, which the JSON parser quotes.
        BadRun{"ModuleAndScenarioSwapped", {"{scenario}", TESTMODULE_PATH},
               "simhost: " TESTMODULE_PATH ": not valid JSON: parse error at line 1, column 1: "
               "syntax error while parsing value - invalid literal; last read: '\\x7F'\n"},
        BadRun{"UnwritableTrace", {"--trace", "no/such/folder/run.trace", TESTMODULE_PATH, "{scenario}"},
               "simhost: --trace: cannot write 'no/such/folder/run.trace': No such file or directory\n"},
        BadRun{"TraceIntoAFolder", {"--trace", ".", TESTMODULE_PATH, "{scenario}"},
               "simhost: --trace: cannot write '.': Is a directory\n"},
        BadRun{"ModuleNotLoadable", {"no/such/Module.so", "{scenario}"},
               "simhost: cannot load the module 'no/such/Module.so'"},
        BadRun{"EmptyModulePath", {"", "{scenario}"},
               "simhost: cannot load the module '': No such file or directory\n"},
        BadRun{"ModuleWithoutGetter", {FIXTURE_LACKS_GETTER, "{scenario}"},
               "' lacks the export 'getCharacterInterface'"}),
    [](const ::testing::TestParamInfo<BadRun>& info) { return info.param.name; });

// The message gives the JSON path of the missing field as entities[0].id.
TEST_F(CommandLine, ABadScenarioIsNamedWithItsField) {
  const std::string scenario = writeFile("scenario.json", R"({"entities": [{"name": "Bunker1"}]})");
  const Outcome run = simhostRun({TESTMODULE_PATH, scenario});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "simhost: " + scenario + ": entities[0].id: missing\n");
}

TEST_F(CommandLine, ANumberTooLargeForADoubleIsABadScenario) {
  // Each number is beyond the largest finite double (about 1.8e308). The message quotes the
  // literal exactly as it appears in the scenario.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"events": [{"at": -1e999, "hit": 5}]})", "events[0].at: -1e999 does not fit a double"},
      {R"({"entities": [{"name": "Bunker1", "id": 5, "callInterval": 1e309}]})",
       "entities[0].callInterval: 1e309 does not fit a double"},
      {R"({"answers": [{"call": "Sim_BConditions_Random", "value": 1e400}]})",
       "answers[0].value: 1e400 does not fit a double"},
  };
  for (const auto& [json, message] : cases) {
    // Every iteration rewrites the same scenario.json, and the ofstream truncates it, so no
    // earlier case's text remains.
    const std::string scenario = writeFile("scenario.json", json);
    const Outcome run = simhostRun({TESTMODULE_PATH, scenario});
    EXPECT_EQ(run.status, 2) << json;
    EXPECT_EQ(run.err, "simhost: " + scenario + ": " + message + "\n");
    EXPECT_EQ(run.out, "");
  }
}

// A refusal: exit status 2, no trace, and one line on standard error.
void expectRefused(const Outcome& run, const ::testing::Matcher<std::string>& line) {
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // An ASSERT failure here ends only this helper, not the calling test. Checking for exactly one
  // newline, and then matching the text without it, makes the matcher see the single line alone.
  ASSERT_THAT(run.err, EndsWith("\n"));
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_THAT(run.err.substr(0, run.err.size() - 1), line);
}

// While alive, this thread lacks the capabilities by which root reads any
// file, so that a file without read permission is unreadable to root too.
class WithoutReadOverride {
 public:
  WithoutReadOverride() {
    // A version-3 header makes capget fill two data structs, which cover 64 capability bits.
    // saved_ records whether the read worked, so the destructor restores only what was actually
    // read.
    saved_ = syscall(SYS_capget, &header_, data_) == 0;
    if (!saved_) return;
    __user_cap_data_struct lowered[2] = {data_[0], data_[1]};
    // Both capabilities have bit numbers below 32, so both sit in lowered[0]. Only the effective
    // set is cleared. The permitted set is left as it was, which lets the destructor's capset
    // raise them again.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header_, lowered);
  }
  ~WithoutReadOverride() {
    if (saved_) syscall(SYS_capset, &header_, data_);
  }
  WithoutReadOverride(const WithoutReadOverride&) = delete;
  WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

 private:
  // pid 0 in the header means the calling thread, so only this thread's capabilities change.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data_[2]{};
  bool saved_ = false;
};

TEST_F(CommandLine, AScenarioThatCannotBeReadIsRefusedWithTheSystemsReason) {
  const std::string missing = path("NoSuch.json");
  expectRefused(simhostRun({TESTMODULE_PATH, missing}),
                "simhost: " + missing + ": cannot read the scenario: " + std::strerror(ENOENT));

  const std::string locked = writeFile("locked.json", kScenario);
  // The order matters: permissions are removed first and capabilities lowered second. Then a probe
  // open decides whether the EACCES case can be shown at all. asOwner restores the capabilities
  // when the test body ends.
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  const WithoutReadOverride asOwner;
  if (std::ifstream(locked)) GTEST_SKIP() << "this user reads files without read permission";
  expectRefused(simhostRun({TESTMODULE_PATH, locked}),
                "simhost: " + locked + ": cannot read the scenario: " + std::strerror(EACCES));
}

TEST_F(CommandLine, AFolderIsNoScenario) {
  // A folder opens for reading on POSIX, and would read as empty JSON.
  for (const std::string& folder : {folder_, folder_ + "/"}) {
    // Both spellings are tried, with and without the trailing slash, and each must be refused in
    // the same way.
    expectRefused(simhostRun({TESTMODULE_PATH, folder}), "simhost: " + folder + ": is a folder, not a scenario");
  }
}

TEST_F(CommandLine, AModuleThatCannotBeLoadedIsRefusedWithTheLoadersReason) {
  const std::string scenario = writeFile("scenario.json", kScenario);
  const std::string missing = path("NoSuch.so");
  // Only the start and end of the loader's message are pinned down. Its middle is the loader's own
  // wording.
  expectRefused(simhostRun({missing, scenario}),
                AllOf(StartsWith("simhost: cannot load the module '" + missing + "': "),
                      EndsWith(std::string(": ") + std::strerror(ENOENT))));

  // Longer than an ELF header, so that the loader looks at it. Its reason
  // does not repeat the path the message names already.
  const std::string text = writeFile("notes.so", std::string(20, '-') + " not a module " + std::string(50, '-'));
  // The file is 20 + 14 + 50 = 84 bytes long.
  expectRefused(simhostRun({text, scenario}), "simhost: cannot load the module '" + text + "': invalid ELF header");
}

TEST_F(CommandLine, HelpPrintsTheUsage) {
  // --help counts as success: the usage goes to standard output and the status is 0.
  const Outcome run = simhostRun({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "usage: simhost [--until SECONDS] [--trace FILE] MODULE SCENARIO.json\n");
}

TEST_F(CommandLine, RunsTheModuleUntilTheScenarioEndsAndUnloadsIt) {
  const Outcome run = simhostRun({TESTMODULE_PATH, writeFile("scenario.json", kScenario)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Lines with "> " are the host calling into the module; the other lines are the module's calls
  // to host functions. A schedule at 0 with delay 1 gives the handleEvent at 1.000, and unload
  // comes at the scenario's until of 3.
  EXPECT_THAT(lines(run.out), ElementsAre("0.000 > init = 1", "0.000 > getCharacterInterface 5 \"Bunker1Character\" = 1",
                                          "0.000 > attach 5", "0.000 Sim_Conditions_GetCharacterCallInterval(5) = 1",
                                          "0.000 > start 5", "0.000 Sim_Behavior_Schedule(5, 1, {-2,-2,0,-1,1})",
                                          // A passive character lets its chain end at the first tick.
                                          "1.000 > handleEvent 5 {-2,-2,0,-1,1}", "3.000 > unload"));
}

TEST_F(CommandLine, UntilOverridesTheScenarioAndTraceReplacesTheFile) {
  // Far longer than the trace: nothing of it may stay.
  const std::string tracePath = writeFile("run.trace", std::string(100000, 'o') + "\n");
  const std::string scenario = writeFile("scenario.json", kScenario);
  // The trace file already holds 100001 bytes from writeFile. Equality with the run to standard
  // output shows the file is truncated and receives exactly that trace.
  const Outcome run = simhostRun({"--trace", tracePath, "--until", "0.5", TESTMODULE_PATH, scenario});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const Outcome toOutput = simhostRun({"--until", "0.5", TESTMODULE_PATH, scenario});
  EXPECT_EQ(lines(toOutput.out).back(), "0.500 > unload");
  EXPECT_EQ(readFile(tracePath), toOutput.out);
}

// Ended at once, as by a module that crashes, the host leaves its trace up to
// its last line: here the module kills it as the last of 2001 characters
// starts, after far more trace than a buffer's worth.
TEST_F(CommandLine, AHostEndedMidwayLeavesItsTraceUpToItsLastLine) {
  std::string scenario = R"({"entities": [)";
  std::string expected = "0.000 > init = 1\n";
  for (int id = 1; id <= 2001; ++id) {
    // Entity 2001 is named Ends, so its character is "EndsCharacter". Each entity adds three trace
    // lines, and the expected text includes entity 2001's start line. That line must therefore
    // reach the file before the call that kills the process.
    const std::string name = id == 2001 ? "Ends" : "E" + std::to_string(id), number = std::to_string(id);
    scenario += (id > 1 ? ", " : "") + (R"({"name": ")" + name + R"(", "id": )" + number + "}");
    expected += "0.000 > getCharacterInterface " + number + " \"" + name + "Character\" = 1\n0.000 > attach " + number +
                "\n0.000 > start " + number + "\n";
  }
  const std::string scenarioPath = writeFile("scenario.json", scenario + "]}");
  const std::string tracePath = path("run.trace");
  // Forking confines the SIGKILL to the child. The child uses _exit, so it never goes back into
  // the test runner after runCommandLine returns.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1) << std::strerror(errno);
  if (child == 0) {
    std::ostringstream out, err;
    ::_exit(simhost::runCommandLine({"--trace", tracePath, FIXTURE_ENDS_MIDWAY, scenarioPath}, out, err));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child that exits normally would mean the fixture never killed it. The trace would then not
  // show what a crash leaves behind.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;
  EXPECT_EQ(readFile(tracePath), expected);
}

// The engine stops a run that delivers more than 100000 items at one time;
// the program says why.
TEST_F(CommandLine, ARunStoppedByTheEngineExitsWithStatus3AndSaysWhy) {
  std::string events;
  // n runs from 0 through 100000, which gives 100001 destroy events at time 1: one more than the
  // 100000 the engine allows.
  for (int n = 0; n <= 100000; ++n) events += n > 0 ? R"(, {"at": 1, "destroy": 9})" : R"({"at": 1, "destroy": 9})";
  const Outcome run =
      simhostRun({TESTMODULE_PATH, writeFile("scenario.json", R"({"until": 2, "events": [)" + events + "]}")});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "simhost: run stopped at 1.000: more than 100000 deliveries at time 1.000: "
            "records rescheduled with delay 0 without end\n");
}

TEST_F(CommandLine, ACharacterTheModuleLacksIsWarnedOfAndSkipped) {
  // With until 0, nothing runs past the start. The missing character costs only a warning, so the
  // status stays 0, and the trace shows getCharacterInterface returning 0.
  const Outcome run = simhostRun(
      {TESTMODULE_PATH, writeFile("scenario.json", R"({"until": 0, "entities": [{"name": "Tank9", "id": 9}]})")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "simhost: warning: the module has no character \"Tank9Character\" (entity 9)\n");
  EXPECT_THAT(lines(run.out),
              ElementsAre("0.000 > init = 1", "0.000 > getCharacterInterface 9 \"Tank9Character\" = 0", "0.000 > unload"));
}

TEST_F(CommandLine, AFailedInitIsTracedAndExitsWithStatus1) {
  const Outcome run = simhostRun({FIXTURE_INIT_FAILS, writeFile("scenario.json", kScenario)});
  // A failed init gives status 1, not the 2 used for refusals, and the module is still unloaded,
  // as the trace's last line shows.
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("returned false"));
  EXPECT_THAT(lines(run.out), ElementsAre("0.000 > init = 0", "0.000 > unload"));
}

}  // namespace
