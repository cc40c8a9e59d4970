// The host itself: the clock, the queue of due records and scenario events,
// the characters by entity id, the observations, the answers and the trace.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "functions.h"
#include "scenario.h"
#include "simhost/host.h"

namespace simhost::detail {

class Engine {
 public:
  Engine(Scenario scenario, std::ostream& trace);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the exports route to: the latest of those alive.
  static Engine* current();

  // One host call from a module: answers it, acts on it and traces it.
  double call(Fn fn, std::span<const Arg> args);

  const Scenario& scenario() const { return scenario_; }
  double now() const { return now_; }

  void attach(std::int32_t id, runtime::CharacterInterface* character);
  void start(std::int32_t id);
  void addEntities(const CharacterSource& source);
  void runUntil(double time);

  void destroy(std::int32_t id) { deliverObserved(id, Observed::Destroyed, "destroy"); }
  void hit(std::int32_t id) { deliverObserved(id, Observed::Hit, "hit"); }
  void deliver(std::int32_t id, runtime::CharacterEvent* record);
  void suspend(std::int32_t id);
  void resume(std::int32_t id);
  void terminate(std::int32_t id);
  void note(std::string_view text);

  runtime::CharacterInterface* character(std::int32_t id) const;

 private:
  enum class Observed : std::uint8_t { Destroyed, Hit };
  struct Observation {
    Observed kind;
    std::int32_t observer;
    std::int32_t observed;
    runtime::CharacterEvent* record;
  };
  struct Due {
    double time;
    std::uint64_t order;
    const ScenarioEvent* event;  // null for a record
    std::int32_t entity;
    runtime::CharacterEvent* record;
  };
  struct Later {
    bool operator()(const Due& a, const Due& b) const {
      return a.time != b.time ? a.time > b.time : a.order > b.order;
    }
  };

  double answer(Fn fn, std::span<const Arg> args, std::string& filled, bool& bufferFilled);
  double defaultAnswer(Fn fn, std::span<const Arg> args) const;
  void act(Fn fn, std::span<const Arg> args);
  void queue(double time, const ScenarioEvent* event, std::int32_t entity, runtime::CharacterEvent* record);
  void runEvent(const ScenarioEvent& event);
  void deliverObserved(std::int32_t id, Observed kind, std::string_view operation);
  // "<time> > <operation> <id>[ <record>]", marked when no character has the id.
  runtime::CharacterInterface* operation(std::string_view name, std::int32_t id,
                                         const runtime::CharacterEvent* record = nullptr);
  void write(std::string& line);

  Scenario scenario_;
  std::ostream& trace_;
  double now_ = 0.0;
  std::int32_t lastError_ = 0;
  std::uint64_t queued_ = 0;
  std::priority_queue<Due, std::vector<Due>, Later> due_;
  std::map<std::int32_t, runtime::CharacterInterface*> characters_;
  std::vector<Observation> observations_;
  // Answers by function, in file order.
  std::vector<std::vector<const Answer*>> answers_;
};

}  // namespace simhost::detail
