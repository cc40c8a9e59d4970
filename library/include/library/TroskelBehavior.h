#pragma once

#include <array>

#include "library/library_behavior.h"

namespace library {

// The instructor of the surface-attack lesson, on the player's own aircraft:
// talks the player through height, ground-map radar, target lock and bomb
// selection, one group of lines per stage, the stage kept in mission variable 2.
class TroskelBehavior final : public LibraryBehavior {
 public:
  static constexpr const char* kClassName = "TroskelBehavior";

  explicit TroskelBehavior(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override;

 protected:
  std::int32_t step(std::int32_t n) override;

 private:
  void play(std::size_t line, double delay) const { hostApi.Sim_Actions_PlaySound(id(), sounds_[line], delay, 1); }

  std::array<std::int32_t, 8> sounds_{};  // "Ambrel2" to "Ambrel9"
};

}  // namespace library
