#pragma once

#include "library/library_behavior.h"

namespace library {

// A level bomber: flares now and then when warned, home once the primary
// target is down, else the best target and iron bombs in level release.
class AGLevelBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "AGLevelBehavior";

  explicit AGLevelBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  bool8 primaryDestroyed() const { return hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()); }
};

}  // namespace library
