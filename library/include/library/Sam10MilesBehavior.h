/*
 * A SAM site behaviour with its own reset and per-update step; it keeps one other behaviour,
 * samAaaCommands, null until set.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sam10MilesBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sam10MilesBehavior";

  explicit Sam10MilesBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* samAaaCommands = nullptr;
};

}  // namespace library
