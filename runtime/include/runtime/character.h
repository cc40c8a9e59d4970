// The object the host drives for one scripted entity, and the one base class
// behind every character of a module.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "runtime/character_event.h"

namespace runtime {

class Behavior;

// The host's view of a character: eight operations in this slot order.
class CharacterInterface {
 public:
  virtual void attach(std::int32_t entityId) = 0;
  virtual void start() = 0;
  virtual void handleEvent(CharacterEvent* record) = 0;
  virtual void suspend() = 0;
  virtual void resume() = 0;
  virtual void terminate() = 0;
  virtual std::int32_t getEntityId() = 0;
  virtual std::string getName() = 0;

 protected:
  // The host never destroys a character; the registry does, as a GenericCharacter.
  ~CharacterInterface() = default;
};

class GenericCharacter : public CharacterInterface {
 public:
  static constexpr int kCharacterVariables = 5;
  static constexpr int kMissionVariables = 10;

  GenericCharacter();
  GenericCharacter(const GenericCharacter&) = delete;
  GenericCharacter& operator=(const GenericCharacter&) = delete;

  void start() override;
  void suspend() override;
  void resume() override;
  void terminate() override;
  std::int32_t getEntityId() override { return entityId; }
  std::string getName() override { return name; }
  // A new object of the same class, constructed afresh; null when it cannot be allocated.
  virtual GenericCharacter* createInstance() = 0;
  virtual ~GenericCharacter();

  const std::string& className() const { return name; }
  float getCallInterval() const { return callInterval; }
  bool isSuspended() const { return suspended; }
  bool isStarted() const { return started; }
  bool isTerminated() const { return terminated; }

  void setPendingCommand(std::int32_t command) { pendingCommand = command; }
  std::int32_t getPendingCommand() const { return pendingCommand; }
  void clearPendingCommand() { pendingCommand = 0; }
  bool hasPendingCommand() const { return pendingCommand != 0; }

  float getCharacterVariable(int index) const;
  void setCharacterVariable(int index, float value);
  void addToCharacterVariable(int index, float delta);

  Behavior* findBehavior(const std::string& className) const;
  void registerBehavior(Behavior* behavior);

  static CharacterEvent* makeEvent(std::int32_t type) { return eventPool.makeEvent(type); }
  static int liveCharacterCount() { return liveCount; }

  // Module-wide, shared by every character of the module.
  static float getMissionVariable(int index);
  static void setMissionVariable(int index, float value);
  static void addToMissionVariable(int index, float delta);
  static void subtractFromMissionVariable(int index, float delta);

 protected:
  // attach's first two steps: the entity and its tick period, never below 1.0 s.
  void bindEntity(std::int32_t id);
  void clearCharacterVariables();
  // start's family body: the base start, then the first tick of the chain.
  void startTickChain();
  // Schedules the tick record (again) after one call interval.
  void scheduleTick(CharacterEvent* record);
  // Called for every tick record that reaches handleEvent, before anything
  // else: false when the tick must be dropped, so that the character keeps one
  // tick chain: while its own tick is outstanding, any other tick record (one
  // the host made itself) and all but the last of its own extra copies.
  bool admitTick(const CharacterEvent* record);
  // Destroys every behaviour filed in the directory except the embedded one.
  void destroyCreatedBehaviors(const Behavior* embedded);

  std::int32_t entityId = -1;
  float callInterval = 1.0f;
  CharacterEvent* pendingEvent = nullptr;
  bool suspended = true;
  bool started = false;
  bool terminated = false;
  std::string name = "Generic Character";
  std::int32_t pendingCommand = 0;
  float characterVariables[kCharacterVariables] = {};
  std::map<std::string, Behavior*> behaviors;

 private:
  // The record of the running chain and how many copies of it the host holds.
  const CharacterEvent* chainRecord_ = nullptr;
  int outstandingTicks_ = 0;
  bool deliveringPendingTick_ = false;

  static int liveCount;
  static float missionVariables[kMissionVariables];
};

}  // namespace runtime
