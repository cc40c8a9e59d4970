// The frame of the surface and SAM units that a quick mission commands by
// formation: they obey the site commands through the owner's
// SUB_SAM_AAA_CommandsBehavior, run inline while a command is pending, and
// keep their combat state in the engaged flag. Their step lists are written
// in the forms below, each the same host calls wherever a list names it.
#pragma once

#include <cstdint>
#include <span>

#include "library/library_behavior.h"

namespace library {

class CommandedUnitBehavior : public LibraryBehavior {
 public:
  // The owner's command list, found or made (and then reset) here only.
  void reset() override;

 protected:
  CommandedUnitBehavior(GenericCharacter* owner, const char* className) : LibraryBehavior(owner, className) {}

  // Commands: with a pending command the command list runs inline; the list
  // ends if that left this behaviour with a delegate, else goes on at `next`.
  std::int32_t obeyCommands(std::int32_t next) {
    if (!owner->hasPendingCommand()) return next;
    return runInline(commands, next);
  }
  // Path: the path the host gave the unit, named by the host (a null name).
  void followPath() const { hostApi.Sim_Script_MtrackPath(id(), nullptr, 0, 0.0f, 0.0f, 0, -1.0); }
  // Type test: each type asked in order until one holds; none: the next ground target.
  void keepTargetOfType(std::span<const char* const> types) const;
  // Start: combat, and the flag set.
  void startCombat() const {
    hostApi.Sim_BActions_StartCombat(id());
    setEngaged(1.0f);
  }
  // Stop, for ground targets and for air targets.
  void stopAndNextGroundTarget() const {
    hostApi.Sim_BActions_StopCombat(id());
    setEngaged(0.0f);
    hostApi.Sim_BActions_NextGroundTarget(id());
  }
  void stopAndNextAirTarget() const {
    hostApi.Sim_BActions_StopCombat(id());
    setEngaged(0.0f);
    hostApi.Sim_BActions_NextAirTarget(id());
  }

  // The terms of the lists, each one host call made where a step names it.
  float range() const { return hostApi.Sim_BConditions_TargetRange(id()); }
  float altitude() const { return hostApi.Sim_BConditions_TargetAltitude(id()); }
  float primaryDistance() const { return hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()); }
  bool targetDestroyed() const { return hostApi.Sim_BConditions_TargetDestroyed(id()) == 1; }
  float engaged() const { return owner->getCharacterVariable(kCharVarEngaged); }
  void setEngaged(float value) const { owner->setCharacterVariable(kCharVarEngaged, value); }

 private:
  // The owner's, shared with any other behaviour of it; never ours to destroy.
  Behavior* commands = nullptr;
};

}  // namespace library
