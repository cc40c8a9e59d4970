// The element kinds of a quick-mission event, made by their type key's code.
#pragma once

#include <memory>

#include "interpreter.h"

namespace vantor47 {

// Codes of the type keys (lookupScriptName).
enum ElementCode : int {
  kInvokerDestroy = 0,
  kInvokerHit = 1,
  kInvokerReach = 2,
  kInvokerLeft = 3,
  kInvokerSurvived = 4,
  kInvokerTimer = 5,
  kConditionVariable = 6,
  kConditionRandom = 7,
  kConditionTime = 8,
  kActionSound = 9,
  kActionCommand = 10,
  kActionDebrief = 11,
  kActionVariable = 12,
  kActionPassMission = 13,
  kActionFailMission = 14,
};

// Operator codes of conditions (1 to 3) and variable actions (4 to 6).
enum OperatorCode : int {
  kLess = 1,
  kEqual = 2,
  kGreater = 3,
  kAdd = 4,
  kSubtract = 5,
  kAssign = 6,
};

// Null for a code that is not of the kind's group.
std::unique_ptr<Invoker> makeInvoker(int code, ScriptedEvent& event);
std::unique_ptr<Condition> makeCondition(int code, ScriptedEvent& event);
std::unique_ptr<Action> makeAction(int code, ScriptedEvent& event);

}  // namespace vantor47
