#include "runtime/behavior.h"

namespace runtime {

void Behavior::suspend() { suspended = true; }

void Behavior::resume() {
  if (!terminated) suspended = false;
  returnToRoot();
}

void Behavior::terminate() {
  terminated = true;
  suspended = true;
}

void Behavior::delegateTo(Behavior* target) {
  if (target == this) {
    delegate = nullptr;
    return;
  }
  delegate = target;
  if (target != nullptr) target->adoptParent(this);
}

void Behavior::adoptParent(Behavior* candidate) {
  if (parent == nullptr) parent = candidate;
}

void Behavior::returnToParent() {
  if (parent == nullptr) return;
  parent->delegateTo(nullptr);
  parent = nullptr;
}

void Behavior::returnToRoot() {
  // The chain of parents, this behaviour first. Walked without recursion and
  // stopped at a repeat, so that parent links that happen to loop cannot
  // overflow the stack.
  constexpr int kMaxChain = 64;
  Behavior* chain[kMaxChain];
  int length = 0;
  for (Behavior* b = this; b != nullptr && length < kMaxChain; b = b->parent) {
    bool seen = false;
    for (int i = 0; i < length && !seen; ++i) seen = chain[i] == b;
    if (seen) break;
    chain[length++] = b;
  }
  // From the top down: the top drops its delegate; below it, each parent
  // drops its delegate and each child its parent.
  chain[length - 1]->delegate = nullptr;
  for (int i = length - 2; i >= 0; --i) {
    chain[i + 1]->delegateTo(nullptr);
    chain[i]->parent = nullptr;
  }
}

}  // namespace runtime
