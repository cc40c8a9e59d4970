/*
 * Declares a library behaviour named "CAPBehavior" for an owner character, overriding reset and
 * step and holding three sub-behaviour pointers, all null at construction.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class CAPBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "CAPBehavior";

  explicit CAPBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* cap1 = nullptr;
  Behavior* cap2 = nullptr;
  Behavior* cap3 = nullptr;
};

}  // namespace library
