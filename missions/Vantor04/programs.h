// The eight trigger programs of Vantor04; the module has no motion program.
// Programs that are the same state for state are one shape and one member
// table, so each member keeps its own class-name string.
#pragma once

#include <array>

#include "runtime/timed_program.h"

namespace vantor04 {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;

// A marker that makes itself invisible on its first tick and ends.
constexpr ProgramSpec hideOnFirstTick(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}

// Members in roster order: Sen3, Sen4, Sen5, antmerkaz.
inline constexpr std::array<ProgramSpec, 4> kHiders = {
    hideOnFirstTick("Sen3TriggerBehavior"),
    hideOnFirstTick("Sen4TriggerBehavior"),
    hideOnFirstTick("Sen5TriggerBehavior"),
    hideOnFirstTick("antmerkazTriggerBehavior"),
};

// Beside a medium-range SAM site's own behaviour: combat on at the first
// tick; state 2 (set, when the site's "sa" entity is destroyed) turns it off.
constexpr ProgramSpec siteSwitch(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}

// Members in roster order: l11, sam21l1, sam31l1.
inline constexpr std::array<ProgramSpec, 3> kSiteSwitches = {
    siteSwitch("l11TriggerBehavior"),
    siteSwitch("sam21l1TriggerBehavior"),
    siteSwitch("sam31l1TriggerBehavior"),
};

// The runway intersection hides on its first tick and plays the flak warning
// 120 s later.
inline constexpr ProgramSpec sen1Trigger = runtime::trigger("sen1TriggerBehavior", {sound("Dastrel10")},
                                                            {
                                                                {1, {act(ProgramOp::VisibleOff)}, 2, 120.0f},
                                                                {2, {playMessage("Dastrel10")}, kStateEnded, 0},
                                                            });

}  // namespace vantor04
