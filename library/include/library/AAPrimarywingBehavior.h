/*
 * Declares a library behaviour named "AAPrimarywingBehavior" for an owner character, overriding
 * reset and step and holding one sub-behaviour pointer, null at construction.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class AAPrimarywingBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "AAPrimarywingBehavior";

  explicit AAPrimarywingBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* attackAirTarget = nullptr;
};

}  // namespace library
