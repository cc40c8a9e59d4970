/*
 * Makes event records that the pool owns until freeEvents releases them all. Tick, suspend and
 * resume records are made once and shared by every later request; any other type gets a fresh
 * record.
 */
#include "runtime/character_event.h"

namespace runtime {

namespace {
int sharedSlot(std::int32_t type) {
  switch (type) {
    case kEventTick:
      return 0;
    case kEventSuspend:
      return 1;
    case kEventResume:
      return 2;
    default:
      return -1;
  }
}
}  // namespace

CharacterEvent* EventPool::makeEvent(std::int32_t type) {
  const int slot = sharedSlot(type);
  if (slot >= 0 && shared_[slot] != nullptr) return shared_[slot];
  auto record = std::make_unique<CharacterEvent>();
  record->type = type;
  records_.push_back(std::move(record));
  CharacterEvent* made = records_.back().get();
  if (slot >= 0) shared_[slot] = made;
  return made;
}

void EventPool::freeEvents() {
  records_.clear();
  shared_[0] = shared_[1] = shared_[2] = nullptr;
}

}  // namespace runtime
