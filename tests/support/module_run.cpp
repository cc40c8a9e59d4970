/*
 * Runs a module under the external simhost program and reads its trace back for tests. A Scenario
 * builds a JSON document with entities, scripted answers to the reached and left queries, and
 * timed events, turning names into ids through the Module's tables. run writes that document to a
 * temporary file and starts simhost through the shell with --until and --trace. It then parses the
 * trace into Lines of time and text. Lines starting with "> " mark host operations, and readLines
 * tags each later call with the entity id of the latest operation. The Trace queries rely on these
 * tags.
 */
#include "module_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace module_test {

namespace {

// The file name without its last extension, used in messages and temporary file names.
std::string moduleName(const Module& module) { return std::filesystem::path(module.path).stem().string(); }

// Throws with the module, kind and name, so a test naming an entity or sound the module lacks
// stops there instead of sending a wrong id.
int idIn(const Ids& ids, std::string_view name, const Module& module, const char* kind) {
  const auto found = ids.find(name);
  if (found == ids.end()) {
    throw std::invalid_argument(moduleName(module) + " has no " + kind + " \"" + std::string(name) + "\"");
  }
  return found->second;
}

// A file of this run's own, so that tests run side by side never share one.
std::string tempPath(const Module& module, const char* suffix) {
  // The process id keeps parallel test processes apart, and the serial keeps one process's files
  // apart.
  static int serial = 0;
  return ::testing::TempDir() + moduleName(module) + "_" + std::to_string(getpid()) + "_" + std::to_string(++serial) +
         suffix;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Single quotes make the shell pass a path with spaces as one argument.
std::string quoted(const std::string& path) { return "'" + path + "'"; }

// `call` with those leading arguments answers `value` from `from` until `until`.
nlohmann::json spanAnswer(const char* call, const nlohmann::json& args, double from, double until, int value) {
  return {{"call", call}, {"args", args}, {"from", from}, {"until", until}, {"value", value}};
}

// Each call is made for the entity of the last host operation before it.
std::vector<Line> readLines(const std::string& trace) {
  std::vector<Line> lines;
  std::istringstream in(trace);
  // Calls before the first operation line get entity -1.
  int entity = -1;
  for (std::string text; std::getline(in, text);) {
    const std::size_t space = text.find(' ');
    // A line with no space has no time and is skipped.
    if (space == std::string::npos) continue;
    // The text before the first space is the time. In "12.5 > handleEvent 3", the time is 12.5 and
    // the text is "> handleEvent 3".
    Line line{std::stod(text.substr(0, space)), text.substr(space + 1), entity};
    if (line.text.starts_with("> ")) {
      // "> <operation> <entity id> ..."; "> init = 1" and "> unload" have none.
      std::istringstream op(line.text.substr(2));
      std::string name;
      int id = 0;
      // If no integer follows the name, extraction fails and the entity becomes -1. For "> init =
      // 1", the "=" cannot be read as an int.
      entity = (op >> name >> id) ? id : -1;
      // The operation line carries its own entity, as well as the calls after it.
      line.entity = entity;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

Trace runSimhost(const Module& module, const std::string& scenarioPath, const std::string& options) {
  const std::string tracePath = tempPath(module, ".trace");
  const std::string errPath = tempPath(module, ".err");
  // stderr goes to a file, which is shown only when the run fails.
  const std::string command = quoted(SIMHOST_PATH) + options + " --trace " + quoted(tracePath) + " " +
                              quoted(module.path) + " " + quoted(scenarioPath) + " 2> " + quoted(errPath);
  const int status = std::system(command.c_str());
  Trace trace;
  // A run ended by a signal reports -1.
  trace.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The trace is read even after a failure, so a test can still look at a partial run.
  trace.lines = readLines(readFile(tracePath));
  if (trace.exitStatus != 0) {
    ADD_FAILURE() << "simhost exited with " << trace.exitStatus << " on " << scenarioPath << ":\n"
                  << readFile(errPath);
  }
  std::remove(tracePath.c_str());
  std::remove(errPath.c_str());
  return trace;
}

}  // namespace

// numbered({"A","B"}, 100) maps A to 100 and B to 101.
Ids numbered(const std::vector<std::string>& names, int first) {
  Ids ids;
  for (std::size_t i = 0; i < names.size(); ++i) ids.emplace(names[i], first + static_cast<int>(i));
  return ids;
}

int Module::entityId(std::string_view entity) const {
  // The global character is always id 0 and needs no row in the entities table.
  return entity == kGlobal ? 0 : idIn(entities, entity, *this, "entity");
}

int Module::soundId(std::string_view sound) const { return idIn(sounds, sound, *this, "sound"); }

// The ids and sounds keys appear only when their tables are not empty, because only the loops
// create them.
Scenario::Scenario(const Module& module) : module_(&module) {
  json = {{"entities", nlohmann::json::array()}, {"answers", nlohmann::json::array()},
          {"events", nlohmann::json::array()}};
  for (const auto& [entity, id] : module.entities) json["ids"][entity] = id;
  for (const auto& [sound, id] : module.sounds) json["sounds"][sound] = id;
}

Scenario& Scenario::add(std::string_view entity, double callInterval) {
  nlohmann::json row = {{"name", entity}, {"id", module_->entityId(entity)}, {"callInterval", callInterval}};
  // Only the global row names its character explicitly.
  if (entity == kGlobal) row["character"] = kGlobal;
  json["entities"].push_back(std::move(row));
  return *this;
}

Scenario& Scenario::addAll(const std::vector<std::string>& entities) {
  for (const std::string& entity : entities) add(entity);
  return *this;
}

Scenario& Scenario::addGlobal(double callInterval) { return add(kGlobal, callInterval); }

Scenario& Scenario::addAs(std::string_view character, int id) {
  // The id is given directly rather than looked up, and the row is named "as<id>".
  json["entities"].push_back({{"name", "as" + std::to_string(id)}, {"character", character}, {"id", id}});
  return *this;
}

nlohmann::json Scenario::pair(std::string_view subject, double distance, std::string_view object) const {
  return {module_->entityId(subject), distance, module_->entityId(object)};
}

Scenario& Scenario::reached(std::string_view subject, double distance, std::string_view object, double from,
                            double until) {
  const nlohmann::json args = pair(subject, distance, object);
  json["answers"].push_back(spanAnswer("Sim_Behavior_IsEntityReached", args, from, until, 1));
  return *this;
}

Scenario& Scenario::left(std::string_view subject, double distance, std::string_view object, double from,
                         double until) {
  const nlohmann::json args = pair(subject, distance, object);
  json["answers"].push_back(spanAnswer("Sim_Behavior_IsEntityLeft", args, from, until, 1));
  return *this;
}

Scenario& Scenario::near(std::string_view subject, double distance, std::string_view object, double from,
                         double until) {
  const nlohmann::json args = pair(subject, distance, object);
  auto& answers = json["answers"];
  // Left outside every span of the pair: a default ahead of all spans, as the last matching answer wins.
  const nlohmann::json outside = {{"call", "Sim_Behavior_IsEntityLeft"}, {"args", args}, {"value", 1}};
  // The default is inserted once per pair, checked by whole-JSON equality. near(S, 10, A, 5, 20)
  // gives three answers. Left is 1 by default, then left is 0 and reached is 1 from 5 to 20.
  if (std::find(answers.begin(), answers.end(), outside) == answers.end()) answers.insert(answers.begin(), outside);
  answers.push_back(spanAnswer("Sim_Behavior_IsEntityLeft", args, from, until, 0));
  answers.push_back(spanAnswer("Sim_Behavior_IsEntityReached", args, from, until, 1));
  return *this;
}

Scenario& Scenario::event(double at, const char* kind, nlohmann::json value) {
  // Each event is an object holding its time and one key named by its kind.
  json["events"].push_back({{"at", at}, {kind, std::move(value)}});
  return *this;
}

Scenario& Scenario::destroy(double at, std::string_view entity) {
  return event(at, "destroy", module_->entityId(entity));
}

Scenario& Scenario::hit(double at, std::string_view entity) { return event(at, "hit", module_->entityId(entity)); }

Scenario& Scenario::deliver(double at, std::string_view entity, nlohmann::json record) {
  return deliver(at, module_->entityId(entity), std::move(record));
}

Scenario& Scenario::deliver(double at, int entityId, nlohmann::json record) {
  return event(at, "deliver", {{"to", entityId}, {"record", std::move(record)}});
}

Scenario& Scenario::setStates(double at, std::string_view entity, int triggerState, int motionState) {
  return deliver(at, entity,
                 {{"type", runtime::kEventSetStates}, {"triggerState", triggerState}, {"motionState", motionState}});
}

Scenario& Scenario::fire(double at, int eventNumber) {
  // Fire records always go to the global character, id 0.
  return deliver(at, kGlobal, {{"type", runtime::kEventFire}, {"eventIndex", eventNumber}});
}

Scenario& Scenario::suspend(double at, std::string_view entity) {
  return event(at, "suspend", module_->entityId(entity));
}

Scenario& Scenario::resume(double at, std::string_view entity) {
  return event(at, "resume", module_->entityId(entity));
}

Scenario& Scenario::terminate(double at, std::string_view entity) {
  return event(at, "terminate", module_->entityId(entity));
}

// Keeps the lines matching any prefix, in trace order.
std::vector<Line> Trace::filter(const std::vector<std::string>& prefixes) const {
  std::vector<Line> kept;
  for (const Line& line : lines) {
    const auto begins = [&](const std::string& prefix) { return line.text.starts_with(prefix); };
    if (std::any_of(prefixes.begin(), prefixes.end(), begins)) kept.push_back(line);
  }
  return kept;
}

std::vector<double> Trace::timesOf(std::string_view prefix, int entity) const {
  std::vector<double> times;
  for (const Line& line : lines) {
    // kAnyEntity matches lines whatever their entity tag.
    if ((entity == kAnyEntity || line.entity == entity) && line.text.starts_with(prefix)) times.push_back(line.time);
  }
  return times;
}

std::size_t Trace::count(std::string_view prefix, int entity) const { return timesOf(prefix, entity).size(); }

std::vector<std::string> Trace::texts(std::string_view prefix) const {
  std::vector<std::string> found;
  for (const Line& line : lines) {
    if (line.text.starts_with(prefix)) found.push_back(line.text);
  }
  return found;
}

// Returns the calls between the first matching operation at or after `from` and the next operation
// line.
std::vector<std::string> Trace::callsDuring(std::string_view op, double from) const {
  std::vector<std::string> calls;
  const std::string opLine = "> " + std::string(op);
  // Whole words only: "handleEvent 1" must not find "handleEvent 10".
  const auto isOp = [&](const Line& line) {
    return line.time >= from && (line.text == opLine || line.text.starts_with(opLine + " "));
  };
  auto it = std::find_if(lines.begin(), lines.end(), isOp);
  if (it == lines.end()) {
    ADD_FAILURE() << "no host operation \"" << opLine << "\" at or after " << from;
    return calls;
  }
  for (++it; it != lines.end() && !it->text.starts_with("> "); ++it) calls.push_back(it->text);
  return calls;
}

Trace run(const Scenario& scenario, double until) {
  const std::string scenarioPath = tempPath(scenario.module(), ".json");
  // The document is written with an indent of one space. The stream is closed at the end of the
  // statement, before simhost reads the file.
  std::ofstream(scenarioPath) << scenario.json.dump(1);
  Trace trace = runSimhost(scenario.module(), scenarioPath, " --until " + arg(until));
  // A failed run's scenario stays for a look; the failure names it.
  if (trace.exitStatus == 0) std::remove(scenarioPath.c_str());
  return trace;
}

// Runs without --until, and the scenario file is the caller's, so it is never removed.
Trace runFile(const Module& module, const std::string& scenarioPath) { return runSimhost(module, scenarioPath, ""); }

std::string callText(std::string_view function, const std::vector<std::string>& args) {
  std::string text(function);
  text += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) text += ", ";
    text += args[i];
  }
  return text + ')';
}

std::string arg(int value) { return std::to_string(value); }

// to_chars gives the shortest text that reads back exactly, so 2.0 becomes "2" and 0.5 becomes
// "0.5".
std::string arg(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string str(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::vector<double> atTicks(const std::vector<int>& ticks, double interval) {
  std::vector<double> times;
  // atTicks({1, 5}, 2.5) gives {2.5, 12.5}.
  for (int tick : ticks) times.push_back(tick * interval);
  return times;
}

std::vector<std::string> reactionTimeline(const Trace& trace, double from,
                                          const std::vector<std::string>& alsoPrefixes) {
  std::vector<std::string> prefixes = {"Sim_Behavior_SetReactionOccurred(", "Sim_Actions_PlaySound(",
                                       "Sim_Actions_SubmitDebriefEvent(", "Sim_Behavior_Schedule("};
  prefixes.insert(prefixes.end(), alsoPrefixes.begin(), alsoPrefixes.end());
  std::vector<std::string> found;
  for (const Line& line : trace.filter(prefixes)) {
    if (line.time < from) continue;
    // Tick chains reschedule after their call interval; reactions schedule with delay 0.
    if (line.text.starts_with("Sim_Behavior_Schedule(") && line.text.find(", 0, {") == std::string::npos) continue;
    // Each entry starts with its time in arg's shortest form, so a call at 3.0 reads "3 Sim_...".
    found.push_back(arg(line.time) + " " + line.text);
  }
  return found;
}

}  // namespace module_test
