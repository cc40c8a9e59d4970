#pragma once

#include "library/library_behavior.h"

namespace library {

class Sam3MilesBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sam3MilesBehavior";

  explicit Sam3MilesBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // The current target as the site lists judge it, each one host call.
  float altitude() const { return hostApi.Sim_BConditions_TargetAltitude(id()); }
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
  bool8 airTarget() const { return hostApi.Sim_BConditions_TargetIsAnAirTarget(id()); }

  Behavior* samAaaCommands = nullptr;
};

}  // namespace library
