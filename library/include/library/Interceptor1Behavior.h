/*
 * Declares a library behaviour named "Interceptor1Behavior" for an owner character, overriding
 * reset and step and holding one sub-behaviour pointer, null at construction.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class Interceptor1Behavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Interceptor1Behavior";

  explicit Interceptor1Behavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* attackAirTarget = nullptr;
};

}  // namespace library
