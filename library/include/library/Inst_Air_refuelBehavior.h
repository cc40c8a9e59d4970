#pragma once

#include "library/library_behavior.h"

namespace library {

// The instructor of the air-refuelling lesson: flies the instructor, turns it
// on the player once its primary target is reported destroyed, and moves the
// lesson's stage in mission variable 1 through two hook-ups of formation
// member 1 at the tanker and two disconnections.
class Inst_Air_refuelBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Inst_Air_refuelBehavior";

  explicit Inst_Air_refuelBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  // Member 1's nearest tanker is at most `bound` away, and the host reports no error.
  bool tankerWithin(std::int32_t bound) const {
    return withNoError(hostApi.Sim_Conditions_GetNearestTankerDistance(id(), 1) <= bound);
  }
  // The host's answer is a byte: 1 is refuelling, 0 is not, anything else neither.
  bool8 memberRefuelling() const { return hostApi.Sim_Conditions_IsMemberRefueling(id(), 1); }

  Behavior* attackAirTarget = nullptr;
  std::int32_t secondDisconnection_ = 0;  // "Wembric7"
  std::int32_t firstHookUp_ = 0;          // "Lathmire5"
};

}  // namespace library
