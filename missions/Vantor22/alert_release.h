// The two wrappers that hold an aircraft on alert until the mission script
// releases it through a mission variable, and from then on hand its updates
// to an ordinary library behaviour. One code, two rows: which variable, which
// value, which behaviour.
#pragma once

#include <cstdint>

#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/library_behavior.h"

namespace vantor22 {

template <class Sub>
class AlertReleaseBehavior : public library::LibraryBehavior {
 public:
  // Finds the sub-behaviour in the owner's directory, or makes and resets a
  // new one; a found one is neither replaced nor reset.
  void reset() override { findOrCreate<Sub>(sub_); }

  runtime::Behavior* subBehavior() const { return sub_; }

 protected:
  AlertReleaseBehavior(runtime::GenericCharacter* owner, const char* className, int variable, float release)
      : LibraryBehavior(owner, className), variable_(variable), release_(release) {}

  // One step: at exactly the release value, hand over. The frame forwards to
  // the delegate while there is one, and ends the cycle unless run inline.
  std::int32_t step(std::int32_t n) override {
    if (n != 1) return runtime::kStateEnded;
    if (runtime::GenericCharacter::getMissionVariable(variable_) == release_) return handOver(sub_);
    return runtime::kStateEnded;
  }

 private:
  int variable_;
  float release_;
  runtime::Behavior* sub_ = nullptr;
};

// The alert MiG-29s: combat air patrol once mission variable 1 is 1.0.
class Scramble_BrainBehavior final : public AlertReleaseBehavior<library::CAPBehavior> {
 public:
  static constexpr const char* kClassName = "Scramble_BrainBehavior";
  explicit Scramble_BrainBehavior(runtime::GenericCharacter* owner)
      : AlertReleaseBehavior(owner, kClassName, 1, 1.0f) {}
};

// Flanker1: navigation once mission variable 2 is 2.0 (not 1.0).
class Scramble_NAVBehavior final : public AlertReleaseBehavior<library::NavigateBehavior> {
 public:
  static constexpr const char* kClassName = "Scramble_NAVBehavior";
  explicit Scramble_NAVBehavior(runtime::GenericCharacter* owner) : AlertReleaseBehavior(owner, kClassName, 2, 2.0f) {}
};

}  // namespace vantor22
