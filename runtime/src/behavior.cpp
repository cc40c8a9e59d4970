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
  if (parent == nullptr) {
    delegate = nullptr;
    return;
  }
  parent->returnToRoot();
  parent->delegateTo(nullptr);
  parent = nullptr;
}

}  // namespace runtime
