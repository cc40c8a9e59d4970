#pragma once

#include "library/library_behavior.h"

namespace library {

// The close air-to-air attack on the current target, run inline by the zone
// patrol; gives control back when the target is down or a wingman command
// from 1 to 6 arrives.
class SubWingmanAttackAABehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "SubWingmanAttackAABehavior";

  explicit SubWingmanAttackAABehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
  // The player's last wingman command is `command`: acknowledged, and control
  // goes back to the top. The sequence goes on at `next` either way.
  std::int32_t acknowledge(std::int32_t command, std::int32_t next);

  std::int32_t wing7Sound = 0;
};

}  // namespace library
