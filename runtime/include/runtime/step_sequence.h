// The shape of every library update and of the long mission reactions:
// numbered steps, restarted at step 1 on every run, at most kMaxSteps steps
// per run; kStateEnded, or a number with no step, ends the run.
#pragma once

#include <cstdint>

#include "runtime/character_event.h"

namespace runtime {

constexpr int kMaxSteps = 50;

// step(n) runs step n and returns the next step number; a number for which
// the list has no step must return kStateEnded.
template <class Step>
void runStepSequence(Step&& step) {
  std::int32_t next = 1;
  for (int taken = 0; taken < kMaxSteps && next != kStateEnded; ++taken) next = step(next);
}

}  // namespace runtime
