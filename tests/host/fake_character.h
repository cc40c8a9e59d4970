// A character that records what the host asks of it, for tests of the host's
// own operations; its handleEvent runs whatever the test gives it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/character.h"

namespace hosttest {

class FakeCharacter final : public runtime::CharacterInterface {
 public:
  std::vector<std::string> calls;
  std::function<void(runtime::CharacterEvent*)> onEvent;

  void attach(std::int32_t id) override {
    id_ = id;
    calls.push_back("attach " + std::to_string(id));
  }
  void start() override { calls.push_back("start"); }
  void handleEvent(runtime::CharacterEvent* record) override {
    calls.push_back("handleEvent " + std::to_string(record != nullptr ? record->eventIndex : -99));
    if (onEvent) onEvent(record);
  }
  void suspend() override { calls.push_back("suspend"); }
  void resume() override { calls.push_back("resume"); }
  void terminate() override { calls.push_back("terminate"); }
  std::int32_t getEntityId() override { return id_; }
  std::string getName() override { return "FakeCharacter"; }

 private:
  std::int32_t id_ = -1;
};

// A record told apart from others by its eventIndex.
inline runtime::CharacterEvent record(std::int32_t mark, std::int32_t type = runtime::kEventFire) {
  runtime::CharacterEvent r;
  r.eventIndex = mark;
  r.type = type;
  return r;
}

}  // namespace hosttest
