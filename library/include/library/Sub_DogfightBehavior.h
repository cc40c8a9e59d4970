#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_DogfightBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_DogfightBehavior";

  explicit Sub_DogfightBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* coPilot = nullptr;
  Behavior* wingCommands = nullptr;
};

}  // namespace library
