// Runs the real Vantor54 module in the stand-in host on a scenario that a
// test writes, and reads back the trace.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vantor54_test {

// Entity ids the tests use: the position of the name in byte order, from 1.
// The GlobalCharacter is entity 0.
int idOf(std::string_view entity);
int soundIdOf(std::string_view sound);

class Scenario {
 public:
  Scenario();

  // An entity of the roster with its own character.
  Scenario& add(std::string_view entity, double callInterval = 1.0);
  Scenario& addGlobal(double callInterval = 1.0);
  // An entity handed to getCharacterInterface under another character name.
  Scenario& addAs(std::string_view character, int id);
  // Sim_Behavior_IsEntityReached (or Left) for that pair answers 1 from `from` until `until`.
  Scenario& reached(std::string_view subject, double distance, std::string_view object, double from,
                    double until = 1e9);
  Scenario& left(std::string_view subject, double distance, std::string_view object, double from, double until = 1e9);
  Scenario& destroy(double at, std::string_view entity);
  // A record delivered to an entity id: type and the fields given.
  Scenario& deliver(double at, int to, nlohmann::json record);
  Scenario& hostOp(double at, const char* op, std::string_view entity);

  nlohmann::json json;
};

struct Line {
  double time = 0.0;
  std::string text;  // the line after its time
  // For a call: the entity of the host operation it was made in; for a
  // host operation ("> ..."): the entity it is done to.
  int entity = -1;
};

constexpr int kAnyEntity = -1000;

class Trace {
 public:
  std::vector<Line> lines;
  int exitStatus = 0;

  // Times of the lines whose text begins with `prefix`, made while the host
  // was driving `entity` (any entity by default).
  std::vector<double> timesOf(std::string_view prefix, int entity = kAnyEntity) const;
  // The calls made while the host did the first operation that begins with
  // the words `op` at or after `from`: the lines after it up to the next
  // "> " line.
  std::vector<std::string> callsDuring(std::string_view op, double from = 0.0) const;
  std::size_t count(std::string_view prefix, int entity = kAnyEntity) const;
};

// Writes the scenario to a file, runs simhost on it up to `until` seconds.
Trace run(const Scenario& scenario, double until);

// A host function call as the trace spells it, e.g. call("Sim_Script_Texplode", 5).
std::string callText(std::string_view function, const std::vector<std::string>& args);
std::string str(std::string_view text);  // a quoted string argument

// Tick numbers -> times at a call interval.
std::vector<double> atTicks(const std::vector<int>& ticks, double interval);

}  // namespace vantor54_test
