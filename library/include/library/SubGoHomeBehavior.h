#pragma once

#include "library/library_behavior.h"

namespace library {

class SubGoHomeBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "SubGoHomeBehavior";

  explicit SubGoHomeBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // The commands that end going home: acknowledged here and not carried out.
  std::int32_t endOnCommand(std::int32_t command, std::int32_t next);
};

}  // namespace library
