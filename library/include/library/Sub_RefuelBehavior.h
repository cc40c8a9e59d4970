/*
 * A refuelling sub-behaviour with its own reset and step that keeps two other behaviours, refuel1
 * and refuel2, each null until set.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_RefuelBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_RefuelBehavior";

  explicit Sub_RefuelBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* refuel1 = nullptr;
  Behavior* refuel2 = nullptr;
};

}  // namespace library
