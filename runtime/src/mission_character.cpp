/*
 * Runs a character from its table: an optional library behaviour plus optional trigger and motion
 * timed programs, all driven by the tick chain. attach binds the entity, resets the members and
 * clears the character variables. Each admitted tick updates the members and reschedules itself.
 * Command records go to the library; suspend, resume and set-states records go to whichever
 * programs exist.
 */
#include "runtime/mission_character.h"

#include <new>

#include "runtime/host_api.h"

namespace runtime {

MissionCharacter::MissionCharacter(const CharacterSpec& table) : table_(table) {
  // The library is built by the table's factory and owned here. The destructor passes it to
  // destroyCreatedBehaviors so that it is not deleted twice.
  if (table.library != nullptr) library_.reset(table.library(this));
  if (table.trigger != nullptr) trigger_ = std::make_unique<TimedProgram>(this, *table.trigger);
  if (table.motion != nullptr) motion_ = std::make_unique<TimedProgram>(this, *table.motion);
  name = table.className;
}

MissionCharacter::~MissionCharacter() { destroyCreatedBehaviors(library_.get()); }

void MissionCharacter::attach(std::int32_t id) {
  bindEntity(id);
  forEachMember([](Behavior& member) { member.reset(); });
  clearCharacterVariables();
}

void MissionCharacter::start() { startTickChain(); }

void MissionCharacter::handleEvent(CharacterEvent* record) {
  if (record == nullptr) return;
  if (record->type == kEventTick && !admitTick(record)) return;
  if (suspended) return;
  switch (record->type) {
    case kEventTick:
      // A character without members lets its chain end with the first tick.
      if (!library_ && !trigger_ && !motion_) return;
      forEachMember([](Behavior& member) { member.update(); });
      scheduleTick(record);
      break;
    case kEventCommand:
      if (!library_) return;
      // The command is stored before the library runs, so the library's update can read it.
      setPendingCommand(record->command);
      library_->update();
      break;
    case kEventSuspend:
      if (trigger_) trigger_->suspend();
      if (motion_) motion_->suspend();
      break;
    case kEventResume:
      if (trigger_) trigger_->resume();
      if (motion_) motion_->resume();
      break;
    case kEventSetStates:
      if (trigger_) trigger_->setState(record->triggerState);
      if (motion_) motion_->setState(record->motionState);
      break;
    default:
      break;
  }
}

void MissionCharacter::suspend() {
  GenericCharacter::suspend();
  forEachMember([](Behavior& member) { member.suspend(); });
}

void MissionCharacter::resume() {
  GenericCharacter::resume();
  if (!suspended) forEachMember([](Behavior& member) { member.resume(); });
}

void MissionCharacter::terminate() {
  GenericCharacter::terminate();
  forEachMember([](Behavior& member) { member.terminate(); });
}

GenericCharacter* MissionCharacter::createInstance() {
  try {
    return new MissionCharacter(table_);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace runtime
