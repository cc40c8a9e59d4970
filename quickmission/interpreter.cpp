/*
 * Runs the quick-mission events. GlobalCharacter::attach asks the host for the event names, makes
 * one ScriptedEvent per name, gives it its position as index and loads it. Loading queries the
 * event's invoker, condition and action text, splits each into groups of four tokens and builds
 * elements through the factories of elements.cpp. While running, the tick chain and the timer
 * record poll every event, and fire records go to the event at their index. Each reaction runs the
 * actions until maxExecutions is reached, and terminate gives survival invokers a last check
 * before the events end.
 */
#include "interpreter.h"

#include <array>
#include <cstring>
#include <new>

#include "elements.h"
#include "runtime/host_api.h"
#include "script_text.h"

namespace vantor47 {

using runtime::CharacterEvent;
using runtime::hostApi;

namespace {

// The module's one buffer for the host's event text. It is cleared before
// every query, so that a host that claims more bytes than it wrote leaves
// empty strings rather than the last query's text.
std::array<char, kMaxEventTextBytes> textBuffer{};

using TextQuery = std::int32_t (*)(const char*, char*, std::int32_t);

// The tokens are copied out of the shared buffer before returning, so the next query's fill does
// not disturb them.
std::vector<std::string> queryText(TextQuery query, const char* name) {
  textBuffer.fill('\0');
  const std::int32_t count = query(name, textBuffer.data(), kMaxEventTextBytes);
  return splitTokens(textBuffer.data(), count);
}

// Calls add(key, p1, p2, p3) for every whole group of four tokens.
template <class Add>
void forEachGroup(const std::vector<std::string>& tokens, Add add) {
  // Trailing tokens short of a group are skipped. For example, with 10 tokens the groups start at
  // 0 and 4, and tokens 8 and 9 are dropped. Writing at + 4 <= size avoids size() - 4 wrapping
  // when there are fewer than four tokens.
  for (std::size_t at = 0; at + 4 <= tokens.size(); at += 4)
    add(tokens[at], tokens[at + 1], tokens[at + 2], tokens[at + 3]);
}

}  // namespace

// ScriptedEvent

ScriptedEvent::ScriptedEvent(GlobalCharacter* owner, std::string eventName)
    : Behavior(owner), eventName(std::move(eventName)) {}

ScriptedEvent::~ScriptedEvent() = default;

// The cast holds because the constructor only accepts a GlobalCharacter owner.
GlobalCharacter& ScriptedEvent::global() const { return *static_cast<GlobalCharacter*>(owner); }

std::int32_t ScriptedEvent::missionEntityId() const { return owner->getEntityId(); }

// The vectors are cleared first so that a reload does not stack elements onto the previous ones. A
// maxExecutions of 0 from the host means update never runs the actions.
void ScriptedEvent::reset() {
  executions = 0;
  maxExecutions = 0;
  invokers.clear();
  conditions.clear();
  actions.clear();
  const char* name = eventName.c_str();
  const std::vector<std::string> invokerTokens = queryText(hostApi.Sim_Conditions_GetEventInvokers, name);
  const std::vector<std::string> conditionTokens = queryText(hostApi.Sim_Conditions_GetEventConditions, name);
  const std::vector<std::string> actionTokens = queryText(hostApi.Sim_Conditions_GetEventActions, name);
  maxExecutions = hostApi.Sim_Conditions_GetEventMaxExecutions(name);
  forEachGroup(invokerTokens, [this](const auto& key, const auto& p1, const auto& p2, const auto& p3) {
    addInvoker(key, p1, p2, p3);
  });
  forEachGroup(conditionTokens, [this](const auto& key, const auto& p1, const auto& p2, const auto& p3) {
    addCondition(key, p1, p2, p3);
  });
  forEachGroup(actionTokens,
               [this](const auto& key, const auto& p1, const auto& p2, const auto& p3) { addAction(key, p1, p2, p3); });
}

void ScriptedEvent::update() {
  // Example: with maxExecutions 2, the first two reactions run the actions and the third returns
  // here. The count rises and the host is told before any action runs.
  if (suspended || executions >= maxExecutions) return;
  ++executions;
  hostApi.Sim_Behavior_SetReactionOccurred(eventName.c_str());
  for (auto& action : actions) action->execute();
}

void ScriptedEvent::terminate() {
  if (terminated) return;
  // Before the event ends, so that a survival check can still make it react.
  for (auto& invoker : invokers) invoker->finalCheck();
  Behavior::terminate();
}

// Conditions are ORed, and the first one to hold reacts and skips the invoker polls for that
// round. A time condition alone reacts on every poll while it holds, until maxExecutions stops it.
// When it holds alongside invokers or conditions, it only opens the rest.
void ScriptedEvent::poll() {
  if (timeCondition) {
    if (!timeCondition->evaluate()) return;
    if (invokers.empty() && conditions.empty()) {
      react();
      return;
    }
  }
  for (auto& condition : conditions) {
    if (condition->evaluate()) {
      react();
      return;
    }
  }
  for (auto& invoker : invokers) invoker->poll();
}

void ScriptedEvent::addInvoker(const std::string& key, const std::string& p1, const std::string& p2,
                               const std::string& p3) {
  // The invoker is stored before its init, and a failed init still leaves it in place.
  std::unique_ptr<Invoker> invoker = makeInvoker(lookupScriptName(key), *this);
  if (!invoker) return;
  invokers.push_back(std::move(invoker));
  invokers.back()->init(p1, p2, p3);
}

void ScriptedEvent::addCondition(const std::string& key, const std::string& p1, const std::string& p2,
                                 const std::string& p3) {
  const int code = lookupScriptName(key);
  std::unique_ptr<Condition> condition = makeCondition(code, *this);
  if (!condition) return;
  condition->init(p1, p2, p3);
  // A second time condition replaces the first.
  if (code == kConditionTime) {
    timeCondition = std::move(condition);
  } else {
    conditions.push_back(std::move(condition));
  }
}

void ScriptedEvent::addAction(const std::string& key, const std::string& p1, const std::string& p2,
                              const std::string& p3) {
  std::unique_ptr<Action> action = makeAction(lookupScriptName(key), *this);
  if (!action) return;
  actions.push_back(std::move(action));
  actions.back()->init(p1, p2, p3);
}

// GlobalCharacter

GlobalCharacter::GlobalCharacter() { name = "GlobalCharacter"; }

GlobalCharacter::~GlobalCharacter() = default;

void GlobalCharacter::attach(std::int32_t id) {
  bindEntity(id);
  const std::vector<std::string> names = queryText(hostApi.Sim_Conditions_GetEventNames, "");
  // Each event is loaded before the next is made: its index is in its records.
  for (const std::string& eventName : names) {
    events.push_back(std::make_unique<ScriptedEvent>(this, eventName));
    events.back()->setIndex(static_cast<std::int32_t>(events.size() - 1));
    events.back()->load();
  }
}

void GlobalCharacter::start() { startTickChain(); }

CharacterEvent* GlobalCharacter::timerRecord() {
  // Not the shared tick record (makeEvent(kEventTick)), which is the chain's.
  if (timerRecord_ == nullptr) {
    timerRecord_ = makeEvent(0);
    timerRecord_->type = runtime::kEventTick;
  }
  return timerRecord_;
}

void GlobalCharacter::pollEvents() {
  for (auto& event : events) event->poll();
}

void GlobalCharacter::handleEvent(CharacterEvent* record) {
  if (record == nullptr) return;
  // Checked before admitTick, so the timer record never enters the chain's admission and never
  // reschedules itself.
  if (record == timerRecord_) {
    if (!suspended && record->type == runtime::kEventTick) pollEvents();
    return;
  }
  // Admission comes before the suspended check. Rescheduling after polling keeps the chain running
  // for the next tick.
  if (record->type == runtime::kEventTick && !admitTick(record)) return;
  if (suspended) return;
  if (record->type == runtime::kEventTick) {
    pollEvents();
    scheduleTick(record);
  } else if (record->type == runtime::kEventFire) {
    const std::int32_t index = record->eventIndex;
    // A fire record with an index outside the events is ignored.
    if (index >= 0 && static_cast<std::size_t>(index) < events.size()) events[static_cast<std::size_t>(index)]->react();
  }
}

void GlobalCharacter::terminate() {
  if (terminated) return;
  GenericCharacter::terminate();
  // Each event's end runs its survival checks after the character itself has terminated.
  for (auto& event : events) event->end();
}

// An allocation failure is reported as null rather than thrown to the caller.
runtime::GenericCharacter* GlobalCharacter::createInstance() {
  try {
    return new GlobalCharacter();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace vantor47
