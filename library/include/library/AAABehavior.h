#pragma once

#include "library/library_behavior.h"

namespace library {

// An AAA site: obeys weapons free and weapons safe itself and leaves the other
// site commands and all target work to its Sam3MilesBehavior, run inline.
class AAABehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "AAABehavior";

  explicit AAABehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  Behavior* sam3Miles = nullptr;
};

}  // namespace library
