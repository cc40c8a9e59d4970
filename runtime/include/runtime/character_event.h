// The record that travels between the host and a character, and the pool
// that owns every record the module makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace runtime {

// Layout shared with the host: five little-endian 32-bit fields, 20 bytes.
struct CharacterEvent {
  std::int32_t triggerState = -2;
  std::int32_t motionState = -2;
  std::int32_t command = 0;
  std::int32_t eventIndex = -1;
  std::int32_t type = 0;
};
static_assert(sizeof(CharacterEvent) == 20, "the host reads the record as five 32-bit fields");

enum EventType : std::int32_t {
  kEventTick = 1,
  kEventCommand = 3,
  kEventFire = 4,
  kEventSuspend = 5,
  kEventResume = 6,
  kEventSetStates = 7,
};

// The state value that ends a trigger or motion program, and a step list.
constexpr std::int32_t kStateEnded = -2;

// Every record the module makes lives here until the last character is
// destroyed: the host keeps pointers to them and never frees one.
class EventPool {
 public:
  // Types 1, 5 and 6 share one record each; every other type gets a new one.
  CharacterEvent* makeEvent(std::int32_t type);
  void freeEvents();
  std::size_t size() const { return records_.size(); }

 private:
  std::vector<std::unique_ptr<CharacterEvent>> records_;
  CharacterEvent* shared_[3] = {nullptr, nullptr, nullptr};
};

extern EventPool eventPool;

}  // namespace runtime
