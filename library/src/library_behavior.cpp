#include "library/library_behavior.h"

#include "runtime/step_sequence.h"

namespace library {

namespace {
// Longer than any chain one character's behaviours can form.
constexpr int kMaxChain = 64;
}  // namespace

LibraryBehavior::LibraryBehavior(GenericCharacter* owner, const char* className) : Behavior(owner) {
  name = className;
  owner->registerBehavior(this);
}

void LibraryBehavior::update() {
  if (suspended) return;
  if (delegate != nullptr) {
    delegate->update();
    return;
  }
  runtime::runStepSequence([this](std::int32_t n) { return step(n); });
  if (parent == nullptr || parent->getDelegate() == this) hostApi.Sim_Behavior_SetEndCycle(id());
}

std::int32_t LibraryBehavior::runInline(Behavior* x, std::int32_t next) {
  // Updated before the owner's first attach, a behaviour has no sub-behaviours yet.
  if (x == nullptr) return next;
  x->adoptParent(this);
  x->update();
  x->adoptParent(nullptr);
  return delegate != nullptr ? kStateEnded : next;
}

std::int32_t LibraryBehavior::handOver(Behavior* x) {
  Behavior* delegating = (parent != nullptr && parent->getDelegate() != this) ? parent : this;
  // A target that already forwards, down its delegates, to the delegating
  // behaviour stands above it: delegating to it would close the chain into a
  // circle. Control goes back up to it instead: the links from it down to
  // the delegating behaviour are dropped, and it runs its own list again.
  Behavior* chain[kMaxChain];
  int length = 0;
  for (Behavior* b = x; b != nullptr && length < kMaxChain; b = b->getDelegate()) {
    chain[length++] = b;
    if (b != delegating) continue;
    for (int i = length - 1; i > 0; --i) {
      if (chain[i]->getParent() == chain[i - 1]) chain[i]->returnToParent();
      chain[i - 1]->delegateTo(nullptr);
    }
    return kStateEnded;
  }
  delegating->delegateTo(x);
  return kStateEnded;
}

}  // namespace library
