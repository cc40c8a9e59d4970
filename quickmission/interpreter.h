// The quick-mission event interpreter: the GlobalCharacter reads the mission's
// events from the host as text when it is attached and runs them for the rest
// of the flight. Each event is a ScriptedEvent with its invokers (what makes
// it react when it happens), conditions (tests that make it react as soon as
// one holds), an optional time condition that gates the rest, and the
// actions of its reaction.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/behavior.h"
#include "runtime/character.h"

namespace vantor47 {

class GlobalCharacter;
class ScriptedEvent;

// The three element families share their first operation: init with the
// group's three parameters (its result is read by nobody).
class Invoker {
 public:
  explicit Invoker(ScriptedEvent& event) : event_(event) {}
  virtual ~Invoker() = default;
  virtual bool init(const std::string& p1, const std::string& p2, const std::string& p3);
  virtual bool poll() { return false; }
  virtual bool finalCheck() { return false; }

 protected:
  ScriptedEvent& event_;
};

class Condition {
 public:
  explicit Condition(ScriptedEvent& event) : event_(event) {}
  virtual ~Condition() = default;
  virtual bool init(const std::string& p1, const std::string& p2, const std::string& p3) = 0;
  virtual bool evaluate() = 0;

 protected:
  ScriptedEvent& event_;
};

class Action {
 public:
  explicit Action(ScriptedEvent& event) : event_(event) {}
  virtual ~Action() = default;
  virtual bool init(const std::string& p1, const std::string& p2, const std::string& p3);
  virtual bool execute() = 0;

 protected:
  ScriptedEvent& event_;
};

class ScriptedEvent final : public runtime::Behavior {
 public:
  ScriptedEvent(GlobalCharacter* owner, std::string eventName);
  ~ScriptedEvent() override;

  void reset() override;      // load
  void update() override;     // react
  void terminate() override;  // end

  void load() { reset(); }
  void react() { update(); }
  void end() { terminate(); }
  void poll();

  void addInvoker(const std::string& key, const std::string& p1, const std::string& p2, const std::string& p3);
  void addCondition(const std::string& key, const std::string& p1, const std::string& p2, const std::string& p3);
  void addAction(const std::string& key, const std::string& p1, const std::string& p2, const std::string& p3);

  GlobalCharacter& global() const;
  // The entity id of the GlobalCharacter, which every element acts for.
  std::int32_t missionEntityId() const;

  const std::string& getEventName() const { return eventName; }
  std::int32_t getIndex() const { return index; }
  void setIndex(std::int32_t i) { index = i; }
  std::int32_t getExecutions() const { return executions; }
  std::int32_t getMaxExecutions() const { return maxExecutions; }
  std::size_t invokerCount() const { return invokers.size(); }
  std::size_t conditionCount() const { return conditions.size(); }
  std::size_t actionCount() const { return actions.size(); }

 private:
  std::string eventName;
  std::int32_t index = -1;
  std::int32_t maxExecutions = 0;
  std::int32_t executions = 0;
  std::unique_ptr<Condition> timeCondition;
  std::vector<std::unique_ptr<Invoker>> invokers;
  std::vector<std::unique_ptr<Condition>> conditions;
  std::vector<std::unique_ptr<Action>> actions;
};

class GlobalCharacter final : public runtime::GenericCharacter {
 public:
  GlobalCharacter();
  ~GlobalCharacter() override;

  void attach(std::int32_t id) override;
  void start() override;
  void handleEvent(runtime::CharacterEvent* record) override;
  void terminate() override;
  GenericCharacter* createInstance() override;

  std::size_t eventCount() const { return events.size(); }
  ScriptedEvent& event(std::size_t index) { return *events[index]; }

  // The tick record that timer invokers schedule. It is not the tick chain's
  // own record, so its delivery polls the events once without starting a
  // second chain.
  runtime::CharacterEvent* timerRecord();

 private:
  void pollEvents();

  std::vector<std::unique_ptr<ScriptedEvent>> events;
  runtime::CharacterEvent* timerRecord_ = nullptr;
};

}  // namespace vantor47
