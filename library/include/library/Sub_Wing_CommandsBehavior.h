#pragma once

#include "library/library_behavior.h"

namespace library {

class Sub_Wing_CommandsBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "Sub_Wing_CommandsBehavior";

  explicit Sub_Wing_CommandsBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  std::int32_t command() const;
  std::int32_t position() const;
  bool8 airTarget() const;
  // The first action of every step that acts: the host drops the command.
  void acknowledge() const;
  // Kept for the wingman lists, which re-apply it in their formation steps.
  void keepFormation(FormationCode code) const;

  Behavior* dogfight = nullptr;
  Behavior* wingAGAttack = nullptr;
  Behavior* bugOut = nullptr;
  Behavior* holdPosition = nullptr;
  Behavior* laseTarget = nullptr;
  Behavior* refuelCommand = nullptr;
};

}  // namespace library
