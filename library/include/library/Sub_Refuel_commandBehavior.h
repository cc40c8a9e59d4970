#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_Refuel_commandBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Refuel_commandBehavior";

  explicit Sub_Refuel_commandBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* wingCommands = nullptr;
};

}  // namespace library
