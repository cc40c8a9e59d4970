/*
 * Holds the state every character builds on: a count of live characters, mission variables shared
 * by all characters, per-character variables, a map of named behaviours and the periodic tick
 * chain. startTickChain starts the character and hands the host a tick record. Each arriving tick
 * must pass admitTick before a subclass acts on it, and scheduleTick sends it back. Variable
 * indices are one-based; an index out of range reads as 0 and is not written.
 */
#include "runtime/character.h"

#include <cmath>

#include "runtime/behavior.h"
#include "runtime/host_api.h"

namespace runtime {

int GenericCharacter::liveCount = 0;
float GenericCharacter::missionVariables[kMissionVariables] = {};

GenericCharacter::GenericCharacter() { ++liveCount; }

GenericCharacter::~GenericCharacter() {
  // When the last live character is destroyed, the shared event pool is emptied, so every record
  // made by makeEvent is released at that point.
  if (--liveCount == 0) eventPool.freeEvents();
}

void GenericCharacter::start() {
  if (started || terminated) return;
  started = true;
  suspended = false;
  pendingCommand = 0;
}

void GenericCharacter::suspend() { suspended = true; }

void GenericCharacter::resume() {
  if (!suspended || terminated) return;
  suspended = false;
  pendingCommand = 0;
  // The chain's record is delivered straight away, flagged so that admitTick lets it through
  // without counting it as a returned host copy.
  if (pendingEvent != nullptr) {
    deliveringPendingTick_ = true;
    handleEvent(pendingEvent);
    deliveringPendingTick_ = false;
  }
}

void GenericCharacter::terminate() {
  terminated = true;
  suspended = true;
}

float GenericCharacter::getCharacterVariable(int index) const {
  return index >= 1 && index <= kCharacterVariables ? characterVariables[index - 1] : 0.0f;
}

void GenericCharacter::setCharacterVariable(int index, float value) {
  if (index >= 1 && index <= kCharacterVariables) characterVariables[index - 1] = value;
}

void GenericCharacter::addToCharacterVariable(int index, float delta) {
  // The sum is taken in double and rounded to float once.
  setCharacterVariable(index, static_cast<float>(double{getCharacterVariable(index)} + double{delta}));
}

Behavior* GenericCharacter::findBehavior(const std::string& className) const {
  auto found = behaviors.find(className);
  return found == behaviors.end() ? nullptr : found->second;
}

void GenericCharacter::registerBehavior(Behavior* behavior) { behaviors.emplace(behavior->getName(), behavior); }

float GenericCharacter::getMissionVariable(int index) {
  return index >= 1 && index <= kMissionVariables ? missionVariables[index - 1] : 0.0f;
}

void GenericCharacter::setMissionVariable(int index, float value) {
  if (index >= 1 && index <= kMissionVariables) missionVariables[index - 1] = value;
}

void GenericCharacter::addToMissionVariable(int index, float delta) {
  setMissionVariable(index, static_cast<float>(double{getMissionVariable(index)} + double{delta}));
}

void GenericCharacter::subtractFromMissionVariable(int index, float delta) {
  setMissionVariable(index, static_cast<float>(double{getMissionVariable(index)} - double{delta}));
}

void GenericCharacter::bindEntity(std::int32_t id) {
  entityId = id;
  const float interval = hostApi.Sim_Conditions_GetCharacterCallInterval(id);
  // A NaN interval, or one below 1, becomes 1.0; for example, 0.25 is stored as 1.0.
  callInterval = std::isnan(interval) || interval < 1.0f ? 1.0f : interval;
}

void GenericCharacter::clearCharacterVariables() {
  for (float& variable : characterVariables) variable = 0.0f;
}

void GenericCharacter::startTickChain() {
  GenericCharacter::start();
  // start refuses a terminated or already started character, so a second call schedules no second
  // chain.
  if (!started) return;
  pendingEvent = makeEvent(kEventTick);
  scheduleTick(pendingEvent);
}

void GenericCharacter::scheduleTick(CharacterEvent* record) {
  // Copies of an earlier chain's record still with the host are dropped on arrival.
  if (record != chainRecord_) {
    chainRecord_ = record;
    outstandingTicks_ = 0;
  }
  ++outstandingTicks_;
  hostApi.Sim_Behavior_Schedule(entityId, double{callInterval}, record);
}

bool GenericCharacter::admitTick(const CharacterEvent* record) {
  // resume's immediate tick was never scheduled with the host.
  if (deliveringPendingTick_) return true;
  if (outstandingTicks_ == 0) return true;
  if (record != chainRecord_) return false;
  // Example: after resume's immediate tick is rescheduled, two copies are with the host. The first
  // to arrive drops the count to 1 and is refused; the second reaches 0 and is admitted. Only one
  // tick is acted on.
  return --outstandingTicks_ == 0;
}

void GenericCharacter::destroyCreatedBehaviors(const Behavior* embedded) {
  for (auto& [key, behavior] : behaviors) {
    // The passed behaviour is left undeleted; MissionCharacter passes the library that its own
    // smart pointer owns.
    if (behavior != embedded) delete behavior;
  }
  behaviors.clear();
}

}  // namespace runtime
