/*
 * A hold-position sub-behaviour with its own reset and step; it keeps wingCommands and
 * priorityMan, two other behaviours, each null until set.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_Hold_positionBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Hold_positionBehavior";

  explicit Sub_Hold_positionBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* wingCommands = nullptr;
  Behavior* priorityMan = nullptr;
};

}  // namespace library
