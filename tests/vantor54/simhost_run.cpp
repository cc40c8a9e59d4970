/*
 * Builds simhost scenarios as JSON, writes each to a temporary file, runs the simhost executable
 * on the Vantor54 module through the shell and parses the trace it writes into timed lines. A
 * Scenario collects entities, query answers and timed events in its json. run copies that json,
 * adds the end time, writes it out and hands the path to runFile, which builds the command line
 * and reads the trace file back. While parsing, the entity of each host operation line ("> ...")
 * is carried onto the call lines after it, and Trace's queries filter on that entity. Names become
 * ids through idOf and soundIdOf, so an unknown name throws while the scenario is being built.
 */
#include "simhost_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "text_tables.h"

namespace vantor54_test {

namespace {

// Paths differ per process and per call: the pid keeps apart test binaries that run side by side,
// and the static counter keeps apart the files of one binary. For example, the third call in pid
// 4242 gives "<tempdir>vantor54_4242_3.json".
std::string tempPath(const char* suffix) {
  static int serial = 0;
  return ::testing::TempDir() + "vantor54_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + suffix;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Shared by reached and left, which differ only in the call name. Names are turned into ids here,
// so an unknown name throws std::invalid_argument before any row is added.
nlohmann::json pairAnswer(const char* call, std::string_view subject, double distance, std::string_view object,
                          double from, double until) {
  return {{"call", call},
          {"args", {idOf(subject), distance, idOf(object)}},
          {"from", from},
          {"until", until},
          {"value", 1}};
}

// Runs simhost on a scenario file and returns the trace it wrote.
std::string runFile(const std::string& scenarioPath, int* exitStatus) {
  const std::string tracePath = tempPath(".trace");
  // Each path is wrapped in single quotes so that spaces in temp or build paths reach simhost as
  // one argument.
  const std::string command = std::string("'") + SIMHOST_PATH + "' --trace '" + tracePath + "' '" + VANTOR54_MODULE +
                              "' '" + scenarioPath + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status. A normal exit gives its exit code, and a death by signal
  // gives -1.
  if (exitStatus != nullptr) *exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::string text = readFile(tracePath);
  // The trace file is removed once it has been read, so repeated runs do not leave files behind.
  std::remove(tracePath.c_str());
  return text;
}

}  // namespace

int idOf(std::string_view entity) {
  // The roster is read once and cached. Ids count from 1 in roster order because 0 is the
  // GlobalCharacter, so the third name gets 3.
  static const std::vector<std::string> all = allEntities();
  const auto found = std::find(all.begin(), all.end(), entity);
  if (found == all.end()) throw std::invalid_argument("not an entity of Vantor54: " + std::string(entity));
  return static_cast<int>(found - all.begin()) + 1;
}

int soundIdOf(std::string_view sound) {
  const auto found = std::find(kSounds.begin(), kSounds.end(), sound);
  if (found == kSounds.end()) throw std::invalid_argument("not a sound of Vantor54: " + std::string(sound));
  // Sound ids start at 500, so the second sound gets 501.
  return static_cast<int>(found - kSounds.begin()) + 500;
}

// All three arrays exist from the start, so a scenario with no entities, answers or events still
// gives simhost empty lists rather than missing keys.
Scenario::Scenario() {
  json["entities"] = nlohmann::json::array();
  json["answers"] = nlohmann::json::array();
  json["events"] = nlohmann::json::array();
  // Every name resolves, whether or not its character is in the scenario.
  for (const std::string& entity : allEntities()) json["ids"][entity] = idOf(entity);
  for (const std::string& sound : kSounds) json["sounds"][sound] = soundIdOf(sound);
}

Scenario& Scenario::add(std::string_view entity, double callInterval) {
  json["entities"].push_back({{"name", entity}, {"id", idOf(entity)}, {"callInterval", callInterval}});
  return *this;
}

// The GlobalCharacter is not in the roster. It runs as entity 0 and is named by its character
// field.
Scenario& Scenario::addGlobal(double callInterval) {
  json["entities"].push_back(
      {{"name", "Global"}, {"character", "GlobalCharacter"}, {"id", 0}, {"callInterval", callInterval}});
  return *this;
}

// Nothing is checked here: the character name and the id go to the host as given, and the entity
// is named "as<id>".
Scenario& Scenario::addAs(std::string_view character, int id) {
  json["entities"].push_back({{"name", "as" + std::to_string(id)}, {"character", character}, {"id", id}});
  return *this;
}

Scenario& Scenario::reached(std::string_view subject, double distance, std::string_view object, double from,
                            double until) {
  json["answers"].push_back(pairAnswer("Sim_Behavior_IsEntityReached", subject, distance, object, from, until));
  return *this;
}

Scenario& Scenario::left(std::string_view subject, double distance, std::string_view object, double from,
                         double until) {
  json["answers"].push_back(pairAnswer("Sim_Behavior_IsEntityLeft", subject, distance, object, from, until));
  return *this;
}

Scenario& Scenario::destroy(double at, std::string_view entity) {
  json["events"].push_back({{"at", at}, {"destroy", idOf(entity)}});
  return *this;
}

Scenario& Scenario::deliver(double at, int to, nlohmann::json record) {
  json["events"].push_back({{"at", at}, {"deliver", {{"to", to}, {"record", std::move(record)}}}});
  return *this;
}

// `op` becomes the event's key next to the resolved entity id.
Scenario& Scenario::hostOp(double at, const char* op, std::string_view entity) {
  json["events"].push_back({{"at", at}, {op, idOf(entity)}});
  return *this;
}

// This is a prefix match, so a call text without its closing parenthesis finds every call with
// those leading arguments. kAnyEntity skips the entity check.
std::vector<double> Trace::timesOf(std::string_view prefix, int entity) const {
  std::vector<double> times;
  for (const Line& line : lines) {
    if ((entity == kAnyEntity || line.entity == entity) && line.text.starts_with(prefix)) times.push_back(line.time);
  }
  return times;
}

std::size_t Trace::count(std::string_view prefix, int entity) const { return timesOf(prefix, entity).size(); }

std::vector<std::string> Trace::callsDuring(std::string_view op, double from) const {
  std::vector<std::string> calls;
  const std::string opLine = "> " + std::string(op);
  // Whole words only: "handleEvent 1" must not find "handleEvent 10".
  const auto isOp = [&](const Line& line) {
    return line.time >= from && (line.text == opLine || line.text.starts_with(opLine + " "));
  };
  auto it = std::find_if(lines.begin(), lines.end(), isOp);
  if (it == lines.end()) {
    // ADD_FAILURE marks the test failed but lets it go on, and the caller gets an empty list.
    ADD_FAILURE() << "no host operation \"" << opLine << "\" at or after " << from;
    return calls;
  }
  // The walk starts just after the operation and stops at the next "> " line, so only that
  // operation's calls are kept. An operation on the last line gives an empty list.
  for (++it; it != lines.end() && !it->text.starts_with("> "); ++it) calls.push_back(it->text);
  return calls;
}

Trace run(const Scenario& scenario, double until) {
  // Works on a copy, so the same Scenario can be run again with another end time.
  nlohmann::json json = scenario.json;
  json["until"] = until;
  const std::string scenarioPath = tempPath(".json");
  // The temporary ofstream is flushed and closed at the end of this statement, before simhost
  // reads the file.
  std::ofstream(scenarioPath) << json.dump(1);
  Trace trace;
  std::istringstream text(runFile(scenarioPath, &trace.exitStatus));
  std::remove(scenarioPath.c_str());
  // EXPECT rather than ASSERT: the trace is still parsed and returned, so a test also sees what
  // simhost wrote before it failed.
  EXPECT_EQ(trace.exitStatus, 0) << "simhost failed on " << json.dump();
  // `entity` carries over between lines. Each call line takes the id of the last host operation
  // above it, or -1 before any. For example, the lines after "> attach 3" get 3.
  int entity = -1;
  for (std::string line; std::getline(text, line);) {
    const std::size_t space = line.find(' ');
    // A line with no space has no time/text split and is skipped.
    if (space == std::string::npos) continue;
    Line parsed{std::stod(line.substr(0, space)), line.substr(space + 1), entity};
    if (parsed.text.starts_with("> ")) {
      // "> <operation> <entity id> ..."
      std::istringstream op(parsed.text.substr(2));
      std::string name;
      // When a host line's second word is not a number, the running entity resets to -1, so the
      // calls after it belong to no entity.
      if (op >> name >> entity)
        parsed.entity = entity;
      else
        entity = -1;
    }
    trace.lines.push_back(std::move(parsed));
  }
  return trace;
}

// Joins the arguments with ", " inside parentheses: callText("F", {"1", str("a")}) gives F(1,
// "a").
std::string callText(std::string_view function, const std::vector<std::string>& args) {
  std::string text(function);
  text += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += args[i];
  }
  return text + ')';
}

std::string str(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::vector<double> atTicks(const std::vector<int>& ticks, double interval) {
  std::vector<double> times;
  // Each tick is multiplied by the interval: ticks {1, 3} at 2.5 give {2.5, 7.5}.
  for (int tick : ticks) times.push_back(tick * interval);
  return times;
}

}  // namespace vantor54_test
