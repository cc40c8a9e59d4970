// The stand-in host in process: a scenario, the characters it drives, a
// clock of simulated time and the trace of every host call. The exported
// Sim_* functions of the program route to the current Host. host/README.md
// gives the scenario and trace formats.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {
class CharacterInterface;
struct CharacterEvent;
}  // namespace runtime

namespace simhost {

namespace detail {
class Engine;
}

// Bad scenario input; what() names the field, as in "entities[1].id: missing".
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One entry of the scenario's "entities".
struct Entity {
  std::string name;
  std::string character;  // the name handed to getCharacterInterface
  std::int32_t id = 0;
  float callInterval = 1.0f;
};

// What getCharacterInterface does: a character for the name (which it may
// change in place), or null.
using CharacterSource = std::function<runtime::CharacterInterface*(std::string& name)>;

class Host {
 public:
  // Reads the scenario (throws ScenarioError) and queues its events. The new
  // host becomes current: the exported functions trace into `trace` and
  // answer from this scenario until the host is destroyed.
  Host(std::string_view scenarioJson, std::ostream& trace);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  const std::vector<Entity>& entities() const;
  // The scenario's "until": where run() stops.
  double until() const;
  double now() const;

  // "> attach <id>" and attach(id); the character is filed under that id.
  void attach(std::int32_t entityId, runtime::CharacterInterface* character);
  // "> start <id>" and start() on the character filed under that id.
  void start(std::int32_t entityId);
  // attach, then start.
  void add(std::int32_t entityId, runtime::CharacterInterface* character);
  // For each scenario entity in order: its character from `source`
  // ("> getCharacterInterface <id> "<name>" = 1" or "= 0"), then add.
  void addEntities(const CharacterSource& source);

  // Runs the records and scenario events due up to and including `time`,
  // in order of time and, at equal times, in the order they were queued;
  // then the clock reads `time`. An earlier time than now runs nothing.
  void runUntil(double time);
  void run() { runUntil(until()); }

  // The scenario events, at once, at the current time.
  void destroy(std::int32_t entityId);
  void hit(std::int32_t entityId);
  void deliver(std::int32_t entityId, runtime::CharacterEvent* record);
  void suspend(std::int32_t entityId);
  void resume(std::int32_t entityId);
  void terminate(std::int32_t entityId);

  // A host line of one's own: "<time> > <text>".
  void note(std::string_view text);

  // The character filed under that id, or null.
  runtime::CharacterInterface* character(std::int32_t entityId) const;

 private:
  std::unique_ptr<detail::Engine> engine_;
};

// The simhost program: simhost [--until SECONDS] [--trace FILE] MODULE SCENARIO.json.
// Writes the trace to `out` unless --trace names a file, messages to `err`,
// and returns the exit status (0; 1 when init returns false; 2 for bad input,
// a module that cannot be loaded or lacks an export).
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace simhost
