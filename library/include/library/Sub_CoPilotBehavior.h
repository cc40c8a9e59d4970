/*
 * A sub-behaviour with only its own reset and per-update step; this header gives it no state of
 * its own.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_CoPilotBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_CoPilotBehavior";

  explicit Sub_CoPilotBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
