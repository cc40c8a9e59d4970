/*
 * Builds simhost scenarios for the Vantor66 module as JSON, runs simhost on them through the
 * shell, and reads back the trace and, after a failed run, simhost's error output. Scenario
 * methods turn entity and sound names into ids and append entities, query answers and timed events
 * to its json. run writes that json to a file named after the current test and passes the end time
 * on the command line. runFile runs a scenario file as it stands. Trace queries pick lines by
 * their text, and timeline selects the reaction calls in a form tests can compare as plain
 * strings.
 */
#include "simhost_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "text_tables.h"

namespace vantor66_test {

namespace {

using nlohmann::json;

constexpr int kFirstSoundId = 500;

// Files of the running test, so that tests run side by side never share one.
std::string testFile(const char* suffix) {
  // Must be called from inside a running test. The name joins the suite and test names, and '/'
  // from parameterized names becomes '_' so it stays one path component: Suite/P.Case becomes
  // Suite_P.Case.
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return testing::TempDir() + "vantor66_" + name + suffix;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

Trace readTrace(const std::string& tracePath, const std::string& errPath, int status) {
  Trace trace;
  // A normal exit gives its exit code, and a death by signal gives -1.
  trace.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(tracePath);
  std::string text;
  while (std::getline(in, text)) {
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) continue;
    // strtod reads the leading time and stops at the space. The text after the space becomes the
    // line's text.
    trace.lines.push_back({std::strtod(text.c_str(), nullptr), text.substr(space + 1)});
  }
  // On a nonzero exit, the captured stderr is attached to the failure, and the trace read so far
  // is still returned.
  if (trace.exitStatus != 0) {
    std::ifstream err(errPath);
    std::stringstream messages;
    messages << err.rdbuf();
    ADD_FAILURE() << "simhost exited with " << trace.exitStatus << ":\n" << messages.str();
  }
  return trace;
}

Trace runSimhost(const std::string& scenarioPath, const std::string& extraArgs) {
  const std::string tracePath = testFile(".trace");
  const std::string errPath = testFile(".err");
  // extraArgs follows the simhost path directly, so it must start with a space, as run's " --until
  // ..." does. stderr goes to the .err file that is read back on failure.
  const std::string command = quoted(SIMHOST_PATH) + extraArgs + " --trace " + quoted(tracePath) + " " +
                              quoted(VANTOR66_MODULE) + " " + quoted(scenarioPath) + " 2> " + quoted(errPath);
  const int status = std::system(command.c_str());
  return readTrace(tracePath, errPath, status);
}

}  // namespace

int idOf(std::string_view entity) {
  // The GlobalCharacter is not in kInitOrder and is entity 0. The rest count from 1 in kInitOrder
  // order.
  if (entity == "GlobalCharacter") return 0;
  const auto found = std::find(kInitOrder.begin(), kInitOrder.end(), entity);
  // An unknown name fails the test, but execution continues with the id one past the last entity,
  // for example 11 for a roster of 10.
  EXPECT_NE(found, kInitOrder.end()) << "no entity " << entity;
  return static_cast<int>(found - kInitOrder.begin()) + 1;
}

int soundIdOf(std::string_view sound) {
  const auto found = std::find(kSounds.begin(), kSounds.end(), sound);
  EXPECT_NE(found, kSounds.end()) << "no sound " << sound;
  // The first sound gets kFirstSoundId, and each later sound follows by position.
  return static_cast<int>(found - kSounds.begin()) + kFirstSoundId;
}

Scenario::Scenario() {
  json = {{"entities", json::array()}, {"answers", json::array()}, {"events", json::array()}};
  // Every roster name and sound is listed under ids and sounds, whether or not the scenario runs
  // its character.
  for (const std::string& entity : kInitOrder) json["ids"][entity] = idOf(entity);
  for (const std::string& sound : kSounds) json["sounds"][sound] = soundIdOf(sound);
}

Scenario& Scenario::add(std::string_view entity, double callInterval) {
  nlohmann::json row = {{"name", entity}, {"id", idOf(entity)}, {"callInterval", callInterval}};
  // Only the GlobalCharacter row names its character, which is its own name.
  if (entity == "GlobalCharacter") row["character"] = "GlobalCharacter";
  json["entities"].push_back(row);
  return *this;
}

Scenario& Scenario::addAll(const std::vector<std::string>& entities) {
  // Each entity gets add's default call interval.
  for (const std::string& entity : entities) add(entity);
  return *this;
}

Scenario& Scenario::near(std::string_view subject, double distance, std::string_view object, double from,
                         double until) {
  const nlohmann::json args = {idOf(subject), distance, idOf(object)};
  auto& answers = json["answers"];
  // Left outside every span of the pair: a default ahead of all spans, as the last matching answer wins.
  const nlohmann::json outside = {{"call", "Sim_Behavior_IsEntityLeft"}, {"args", args}, {"value", 1}};
  // near(A, 100, B, 5, 9) leaves three rows for that pair: a Left=1 default at the front, a Left=0
  // span from 5 to 9 and a Reached=1 span from 5 to 9. A second near on the same pair adds two
  // more spans but no second default, because find sees the equal row already there.
  if (std::find(answers.begin(), answers.end(), outside) == answers.end()) answers.insert(answers.begin(), outside);
  answers.push_back(
      {{"call", "Sim_Behavior_IsEntityLeft"}, {"args", args}, {"from", from}, {"until", until}, {"value", 0}});
  answers.push_back(
      {{"call", "Sim_Behavior_IsEntityReached"}, {"args", args}, {"from", from}, {"until", until}, {"value", 1}});
  return *this;
}

Scenario& Scenario::destroy(double at, std::string_view entity) {
  json["events"].push_back({{"at", at}, {"destroy", idOf(entity)}});
  return *this;
}

Scenario& Scenario::hit(double at, std::string_view entity) {
  json["events"].push_back({{"at", at}, {"hit", idOf(entity)}});
  return *this;
}

Scenario& Scenario::deliver(double at, std::string_view entity, nlohmann::json record) {
  json["events"].push_back({{"at", at}, {"deliver", {{"to", idOf(entity)}, {"record", std::move(record)}}}});
  return *this;
}

Scenario& Scenario::setStates(double at, std::string_view entity, int triggerState, int motionState) {
  return deliver(at, entity, {{"type", 7}, {"triggerState", triggerState}, {"motionState", motionState}});
}

Scenario& Scenario::fire(double at, int eventNumber) {
  // Goes through deliver, which resolves "GlobalCharacter" to 0. The event number is passed as
  // given in eventIndex.
  return deliver(at, "GlobalCharacter", {{"type", 4}, {"eventIndex", eventNumber}});
}

Scenario& Scenario::hostOp(double at, const char* op, std::string_view entity) {
  json["events"].push_back({{"at", at}, {op, idOf(entity)}});
  return *this;
}

std::vector<Line> Trace::filter(const std::vector<std::string>& prefixes) const {
  std::vector<Line> kept;
  for (const Line& line : lines) {
    for (const std::string& prefix : prefixes) {
      // rfind(prefix, 0) == 0 tests for a prefix, and the break keeps a line once even when
      // several prefixes match.
      if (line.text.rfind(prefix, 0) == 0) {
        kept.push_back(line);
        break;
      }
    }
  }
  return kept;
}

std::vector<double> Trace::timesOf(std::string_view text) const {
  std::vector<double> times;
  for (const Line& line : lines) {
    // This is a whole-text match: a line counts only when its text equals `text`, whereas count
    // and texts match a prefix.
    if (line.text == text) times.push_back(line.time);
  }
  return times;
}

std::size_t Trace::count(std::string_view prefix) const {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const Line& line) { return line.text.rfind(prefix, 0) == 0; }));
}

std::vector<std::string> Trace::texts(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const Line& line : lines) {
    if (line.text.rfind(prefix, 0) == 0) found.push_back(line.text);
  }
  return found;
}

Trace run(const Scenario& scenario, double until) {
  const std::string scenarioPath = testFile(".json");
  // The scenario is written unchanged to a file named after the test, and the file is left in
  // place after the run.
  std::ofstream(scenarioPath) << scenario.json.dump(1);
  return runSimhost(scenarioPath, " --until " + arg(until));
}

// No --until is passed, so the run depends only on the file itself.
Trace runFile(const std::string& scenarioPath) { return runSimhost(scenarioPath, ""); }

std::string call(std::string_view function, const std::vector<std::string>& args) {
  std::string text(function);
  text += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += args[i];
  }
  return text + ')';
}

std::string arg(int value) { return std::to_string(value); }

std::string arg(double value) {
  char buffer[64];
  // to_chars without a format gives the shortest text that reads back as the same double: 2.5
  // gives "2.5" and 10.0 gives "10".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string str(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::vector<std::string> timeline(const Trace& trace, double from, const std::vector<std::string>& alsoPrefixes) {
  std::vector<std::string> prefixes = {"Sim_Behavior_SetReactionOccurred(", "Sim_Actions_PlaySound(",
                                       "Sim_Actions_SubmitDebriefEvent(", "Sim_Behavior_Schedule("};
  prefixes.insert(prefixes.end(), alsoPrefixes.begin(), alsoPrefixes.end());
  std::vector<std::string> found;
  for (const Line& line : trace.filter(prefixes)) {
    // Lines before `from` are skipped only after filtering the whole trace.
    if (line.time < from) continue;
    // Tick chains reschedule after their call interval; reactions schedule with delay 0.
    if (line.text.rfind("Sim_Behavior_Schedule(", 0) == 0 && line.text.find(", 0, {") == std::string::npos) continue;
    // Each entry is the time in arg's shortest form, a space and the call text, so an expected
    // timeline is a list of plain strings.
    found.push_back(arg(line.time) + " " + line.text);
  }
  return found;
}

}  // namespace vantor66_test
