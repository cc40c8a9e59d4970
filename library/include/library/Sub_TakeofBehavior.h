/*
 * A take-off sub-behaviour with its own reset and step; it keeps priorityMan, another behaviour,
 * null until set.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_TakeofBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_TakeofBehavior";

  explicit Sub_TakeofBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* priorityMan = nullptr;
};

}  // namespace library
