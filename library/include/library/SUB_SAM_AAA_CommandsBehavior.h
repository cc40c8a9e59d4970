/*
 * Site command list for SAM and AAA units; commanded units run it inline through obeyCommands
 * while their owner has a pending command.
 */
#pragma once

#include "library/library_behavior.h"

namespace library {

class SUB_SAM_AAA_CommandsBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "SUB_SAM_AAA_CommandsBehavior";

  explicit SUB_SAM_AAA_CommandsBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;
};

}  // namespace library
