// The frame every library behaviour is built on: filing in the owner's
// directory, finding or creating sub-behaviours at reset, the update frame
// (suspension, forwarding, the step sequence, the end of cycle) and the small
// vocabulary its step lists are written in.
#pragma once

#include <cstdint>

#include "runtime/behavior.h"
#include "runtime/character.h"
#include "runtime/character_event.h"
#include "runtime/host_api.h"

namespace library {

using runtime::Behavior;
using runtime::GenericCharacter;
using runtime::hostApi;
using runtime::kStateEnded;

// Set in every module; the steps marked with it always act.
inline constexpr bool kBuildSwitch = true;

// The owner's character variables as the library uses them.
enum CharacterVariable : int {
  kCharVarFormation = 1,  // aircraft: the FormationCode last ordered
  kCharVarEngaged = 1,    // ground units and sites: 1.0 while in combat
  kCharVarWeaponCommitted = 2,
  kCharVarTvAttack = 4,
  kCharVarRefuelled = 5,
};

// The library's formation numbering, kept in kCharVarFormation.
enum FormationCode : int {
  kFormationWedge = 1,
  kFormationEchelon = 2,
  kFormationTrail = 3,
  kFormationLine = 4,
};

class LibraryBehavior : public Behavior {
 public:
  // The frame: suspended does nothing; a delegate gets the call; otherwise
  // the step list runs, and the end of cycle is reported unless this
  // behaviour is being run inline.
  void update() final;

 protected:
  LibraryBehavior(GenericCharacter* owner, const char* className);

  // Runs step n and returns the next step number; kStateEnded for a number
  // the list has no step for.
  virtual std::int32_t step(std::int32_t n) = 0;

  // At reset: the behaviour of class B in the owner's directory, or a new one,
  // filed and reset at once (filing before its reset ends the reference cycles).
  template <class B>
  void findOrCreate(Behavior*& reference) {
    if (Behavior* found = owner->findBehavior(B::kClassName)) {
      reference = found;
      return;
    }
    Behavior* made = new B(owner);
    reference = made;
    made->reset();
  }

  // The owner's entity id, asked anew for every host call.
  std::int32_t id() const { return owner->getEntityId(); }
  // A comparison on a query just made holds and the host reports no error
  // for it; the error is asked only when the comparison holds.
  static bool withNoError(bool comparison) {
    return comparison && hostApi.Sim_Conditions_GetLastBehaviorApiError() == 0;
  }
  // A comparison on a query just made holds, or the host reports an error for
  // that query (a failed query counts as true); the error is asked only when
  // the comparison fails.
  static bool orError(bool comparison) { return comparison || hostApi.Sim_Conditions_GetLastBehaviorApiError() != 0; }
  void phrase(const char* phraseName, std::int32_t variant = 0) const {
    hostApi.Sim_Actions_PlayFrase(id(), phraseName, variant);
  }
  void sound(std::int32_t soundId) const { hostApi.Sim_Actions_PlaySound(id(), soundId, 0.0, 1); }

  // Runs x inline; the sequence ends if x handed over to this behaviour,
  // otherwise it goes on at `next`.
  std::int32_t runInline(Behavior* x, std::int32_t next);
  // Hands control over to x (to the behaviour running this one inline, if
  // any); ends the step sequence.
  std::int32_t handOver(Behavior* x);
  // Gives control back to the parent, or to the root of the chain.
  void giveBackToParent() { returnToParent(); }
  void giveBackToRoot() { returnToRoot(); }
};

}  // namespace library
