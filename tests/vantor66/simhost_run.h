// Runs the real Vantor66 module in the stand-in host program on a scenario
// that a test builds, and reads back the trace.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vantor66_test {

constexpr int kEnded = -2;  // a record field left at its default

// Ids the scenarios give: the GlobalCharacter is entity 0, every other entity
// its position in the init order plus 1; sounds 500 on, in kSounds order.
int idOf(std::string_view entity);
int soundIdOf(std::string_view sound);

class Scenario {
 public:
  // Every entity and sound name of the module answers with its id, whether
  // or not the scenario runs its character.
  Scenario();

  // Runs that entity's character ("GlobalCharacter" for the global one).
  Scenario& add(std::string_view entity, double callInterval = 1.0);
  Scenario& addAll(const std::vector<std::string>& entities);
  // Sim_Behavior_IsEntityReached (subject id, distance, object id) answers 1
  // from `from` to `until`, and Sim_Behavior_IsEntityLeft 1 outside that span.
  Scenario& near(std::string_view subject, double distance, std::string_view object, double from, double until = 1e9);
  Scenario& destroy(double at, std::string_view entity);
  Scenario& hit(double at, std::string_view entity);
  // A record delivered to the entity: its type and the fields given.
  Scenario& deliver(double at, std::string_view entity, nlohmann::json record);
  Scenario& setStates(double at, std::string_view entity, int triggerState, int motionState);
  // A kEventFire record with that number delivered to the GlobalCharacter.
  Scenario& fire(double at, int eventNumber);
  // "suspend", "resume" or "terminate" by the host.
  Scenario& hostOp(double at, const char* op, std::string_view entity);

  nlohmann::json json;
};

struct Line {
  double time = 0.0;
  std::string text;  // the line after its time
};

struct Trace {
  std::vector<Line> lines;
  int exitStatus = -1;

  // Lines whose text begins with one of the prefixes, in trace order.
  std::vector<Line> filter(const std::vector<std::string>& prefixes) const;
  // Times of the lines whose text is exactly `text`.
  std::vector<double> timesOf(std::string_view text) const;
  std::size_t count(std::string_view prefix) const;
  // The texts of the lines that begin with `prefix`, in order.
  std::vector<std::string> texts(std::string_view prefix) const;
};

// Writes the scenario to a file of this test's own, runs simhost on the real
// module up to `until` seconds and reads the trace.
Trace run(const Scenario& scenario, double until);
// simhost on a scenario file as it stands.
Trace runFile(const std::string& scenarioPath);

// A host call as the trace spells it: call("Sim_Script_Texplode", {5}).
std::string call(std::string_view function, const std::vector<std::string>& args);
std::string arg(int value);
std::string arg(double value);           // shortest form that reads back, as the trace writes it
std::string str(std::string_view text);  // a quoted string argument

// "<time> <call>" of the reactions' host calls from `from` on: reaction
// names, sounds, debriefs and the records scheduled with delay 0, plus the
// lines that begin with one of `alsoPrefixes`, in trace order.
std::vector<std::string> timeline(const Trace& trace, double from = 0.0,
                                  const std::vector<std::string>& alsoPrefixes = {});

}  // namespace vantor66_test
