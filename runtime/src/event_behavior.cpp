/*
 * Turns each event table into an EventBehavior whose reaction runs when its conditions fire, and
 * gathers them all under one GlobalCharacter. The constructor settles, once, which entity names
 * are kept and which kept slot each receiver, polled condition and observed condition uses. reset
 * then resolves those names to host ids and registers Destroyed and Hit observations that send
 * back the behaviour's fire record. It also sets each polled condition's latch from the current
 * state. Reached and Left conditions are polled on every tick of the global character, and fire
 * records reach update by their one-based event number.
 */
#include "runtime/event_behavior.h"

#include <cstring>
#include <new>

#include "runtime/host_api.h"
#include "runtime/step_sequence.h"

namespace runtime {

namespace {
// Only Reached and Left are polled; every other kind goes to the observed list.
bool isPolled(ConditionKind kind) { return kind == ConditionKind::Reached || kind == ConditionKind::Left; }
bool isAsciiWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

// Example: the reaction "Gate (2)!" yields "Gate2EventBehavior", because characters other than
// ASCII letters, digits and underscore are dropped.
std::string eventClassName(const char* reaction) {
  std::string result;
  for (const char* c = reaction; *c != '\0'; ++c) {
    if (isAsciiWordCharacter(*c)) result += *c;
  }
  return result + "EventBehavior";
}

// Reaction

std::int32_t Reaction::ownId() const { return event_.getOwner()->getEntityId(); }
float Reaction::variable(int index) const { return GenericCharacter::getMissionVariable(index); }
void Reaction::setVariable(int index, float value) { GenericCharacter::setMissionVariable(index, value); }
void Reaction::addToVariable(int index, float delta) { GenericCharacter::addToMissionVariable(index, delta); }
void Reaction::subtractFromVariable(int index, float delta) {
  GenericCharacter::subtractFromMissionVariable(index, delta);
}

// The record goes to entity 0. makeEvent gives a new fire record on each call, so several fired
// events can be pending at once, each carrying its own eventIndex.
void Reaction::fire(std::int32_t eventNumber, double delay) {
  CharacterEvent* record = GenericCharacter::makeEvent(kEventFire);
  record->eventIndex = eventNumber;
  hostApi.Sim_Behavior_Schedule(0, delay, record);
}

float Reaction::random() { return hostApi.Sim_BConditions_Random(ownId()); }
void Reaction::missionPassed() { hostApi.Sim_Script_TmissionPassed(ownId()); }
void Reaction::missionFailed() { hostApi.Sim_Script_TmissionFailed(ownId()); }
void Reaction::playMessage(std::size_t message) { hostApi.Sim_Script_TplayMessage(event_.messageId(message)); }
void Reaction::displayText(const char* text) { hostApi.Sim_Script_TdisplayText(ownId(), text); }

// EventBehavior

EventBehavior::EventBehavior(GenericCharacter* owner, const EventSpec& table, std::int32_t number)
    : Behavior(owner), table_(table), number_(number), limit(table.limit) {
  // An explicit class name wins; otherwise the name is derived from the reaction text.
  name = table.className != nullptr ? std::string(table.className) : eventClassName(table.reaction);
  // ConditionsFirst keeps names in condition order, then receivers, then extra names, sharing a
  // slot with any equal name already kept. reset then looks up every kept name.
  if (table.lookups == ResetLookups::ConditionsFirst) {
    for (std::size_t i = 0; i < table.conditions.size(); ++i) {
      const Condition& condition = table.conditions[i];
      if (isPolled(condition.kind)) {
        const std::uint8_t subject = keep(condition.subject, true);
        const std::uint8_t object = keep(condition.object, true);
        polled_.push_back({static_cast<std::uint8_t>(i), subject, object});
      } else {
        observed_.push_back({static_cast<std::uint8_t>(i), keep(condition.subject, true), false});
      }
    }
    for (const Receiver& receiver : table.receivers) receiverIds_.push_back(keep(receiver.entity, true));
    for (const char* entityName : table.kept) keep(entityName, true);
    upFront_ = keptNames_.size();
    keptIds_.assign(keptNames_.size(), 0);
    return;
  }
  // Which kept id each receiver and polled entity uses is settled here, once:
  // receivers in record order, then polled entities not kept already; with
  // OncePerName a name is kept once throughout, observed targets included.
  const bool once = table.lookups == ResetLookups::OncePerName;
  const bool allFirst = table.lookups == ResetLookups::AllFirst;
  // Outside OncePerName and AllFirst, each receiver gets its own slot even if its name repeats.
  // For example, two receivers with the same name take slots 0 and 1.
  for (const Receiver& receiver : table.receivers) receiverIds_.push_back(keep(receiver.entity, once || allFirst));
  for (const char* entityName : table.kept) keep(entityName, once || allFirst);
  for (std::size_t i = 0; i < table.conditions.size(); ++i) {
    const Condition& condition = table.conditions[i];
    if (!isPolled(condition.kind)) continue;
    const std::uint8_t subject = keep(condition.subject, true);
    const std::uint8_t object = keep(condition.object, true);
    polled_.push_back({static_cast<std::uint8_t>(i), subject, object});
  }
  // AllFirst adds the observed conditions before upFront_ is taken, so their targets are looked up
  // with the rest. In the other modes except OncePerName, observed_ stays empty.
  if (allFirst) {
    for (std::size_t i = 0; i < table.conditions.size(); ++i) {
      if (isPolled(table.conditions[i].kind)) continue;
      observed_.push_back({static_cast<std::uint8_t>(i), keep(table.conditions[i].subject, true), false});
    }
  }
  upFront_ = keptNames_.size();
  // Destroyed observations are added before Hit ones. An observation is marked to look its target
  // up only if its name was new, so reset looks each name up once, at its first use.
  if (once) {
    for (const ConditionKind kind : {ConditionKind::Destroyed, ConditionKind::Hit}) {
      for (std::size_t i = 0; i < table.conditions.size(); ++i) {
        if (table.conditions[i].kind != kind) continue;
        const std::size_t before = keptNames_.size();
        const std::uint8_t target = keep(table.conditions[i].subject, true);
        observed_.push_back({static_cast<std::uint8_t>(i), target, keptNames_.size() > before});
      }
    }
  }
  keptIds_.assign(keptNames_.size(), 0);
}

// Names are compared by content, but the pointer itself is stored, so the table's strings must
// outlive the behaviour.
std::uint8_t EventBehavior::keep(const char* entityName, bool reuse) {
  if (reuse) {
    for (std::size_t i = 0; i < keptNames_.size(); ++i) {
      if (std::strcmp(keptNames_[i], entityName) == 0) return static_cast<std::uint8_t>(i);
    }
  }
  keptNames_.push_back(entityName);
  return static_cast<std::uint8_t>(keptNames_.size() - 1);
}

void EventBehavior::reset() {
  // Each reset makes a fresh fire record that carries this behaviour's number. The observations
  // registered below send that record back.
  record_ = GenericCharacter::makeEvent(kEventFire);
  record_->eventIndex = number_;
  count = 0;
  if (table_.sound != nullptr) soundId_ = hostApi.Sim_Behavior_GetSoundId(table_.sound);
  for (std::size_t i = 0; i < table_.messages.size(); ++i) {
    messageIds_[i] = hostApi.Sim_Behavior_GetSoundId(table_.messages[i]);
  }
  if (table_.lookups == ResetLookups::ConditionsFirst) {
    for (std::size_t i = 0; i < keptNames_.size(); ++i) keptIds_[i] = hostApi.Sim_Behavior_GetEntityId(keptNames_[i]);
    for (const Polled& p : polled_) {
      // Latches start at the current truth, so a condition that already holds at reset does not
      // fire until it changes and changes back.
      latches_[p.condition] = table_.conditions[p.condition].kind == ConditionKind::Reached ? reachedNow(p) : leftNow(p);
    }
    const std::int32_t own = owner->getEntityId();
    for (const Observed& o : observed_) {
      const Condition& condition = table_.conditions[o.condition];
      if (condition.kind == ConditionKind::Destroyed) {
        hostApi.Sim_Actions_ObserveEventDestroyed(own, keptIds_[o.target], record_);
      } else {
        hostApi.Sim_Actions_ObserveEventHit(own, keptIds_[o.target], condition.flag, record_);
      }
    }
    return;
  }
  // PerUse may make its observations partway through the kept look-ups.
  std::size_t split = upFront_;
  // Example: PerUse with observeAfter 2 and five up-front names looks up names 0 and 1, registers
  // the observations, then looks up names 2 to 4.
  if (table_.lookups == ResetLookups::PerUse && table_.observeAfter >= 0 &&
      static_cast<std::size_t>(table_.observeAfter) < upFront_) {
    split = static_cast<std::size_t>(table_.observeAfter);
  }
  for (std::size_t i = 0; i < split; ++i) keptIds_[i] = hostApi.Sim_Behavior_GetEntityId(keptNames_[i]);
  const std::int32_t own = owner->getEntityId();
  for (const Observed& o : observed_) {
    const Condition& condition = table_.conditions[o.condition];
    if (o.lookUp) keptIds_[o.target] = hostApi.Sim_Behavior_GetEntityId(keptNames_[o.target]);
    if (condition.kind == ConditionKind::Destroyed) {
      hostApi.Sim_Actions_ObserveEventDestroyed(own, keptIds_[o.target], record_);
    } else {
      hostApi.Sim_Actions_ObserveEventHit(own, keptIds_[o.target], condition.flag, record_);
    }
  }
  // PerUse observes every Destroyed and Hit condition straight from the table. It asks the host
  // for the subject's id each time instead of using a kept slot.
  if (table_.lookups == ResetLookups::PerUse) {
    for (const Condition& condition : table_.conditions) {
      if (condition.kind == ConditionKind::Destroyed) {
        hostApi.Sim_Actions_ObserveEventDestroyed(own, hostApi.Sim_Behavior_GetEntityId(condition.subject), record_);
      } else if (condition.kind == ConditionKind::Hit) {
        hostApi.Sim_Actions_ObserveEventHit(own, hostApi.Sim_Behavior_GetEntityId(condition.subject), condition.flag,
                                            record_);
      }
    }
  }
  for (std::size_t i = split; i < upFront_; ++i) keptIds_[i] = hostApi.Sim_Behavior_GetEntityId(keptNames_[i]);
  for (const Polled& p : polled_) {
    latches_[p.condition] =
        table_.conditions[p.condition].kind == ConditionKind::Reached ? reachedNow(p) : leftNow(p);
  }
}

bool EventBehavior::reachedNow(const Polled& p) const {
  return hostApi.Sim_Behavior_IsEntityReached(keptIds_[p.subject], table_.conditions[p.condition].distance,
                                              keptIds_[p.object]) != 0;
}

bool EventBehavior::leftNow(const Polled& p) const {
  return hostApi.Sim_Behavior_IsEntityLeft(keptIds_[p.subject], table_.conditions[p.condition].distance,
                                           keptIds_[p.object]) != 0;
}

// Reached is tested before Left. Within one tick, a Reached condition can fire and then re-arm if
// the host reports its entity both reached and left.
void EventBehavior::poll() {
  pollReached();
  pollLeft();
}

// A condition is asked a half's test unless the poll is Latched and its latch
// is not waiting for that test. The reached half re-arms a left condition and
// fires a reached one; the left half the reverse.
void EventBehavior::pollReached() {
  if (suspended) return;
  const bool latched = table_.poll == PollMode::Latched;
  for (const Polled& p : polled_) {
    bool& latch = latches_[p.condition];
    const bool firesOnReach = table_.conditions[p.condition].kind == ConditionKind::Reached;
    // Example, Latched with a Reached condition: a false latch means waiting to fire, so this half
    // tests it. A true latch means it has fired and waits to be left, so it is skipped here.
    if (latched && latch == firesOnReach) continue;
    if (!reachedNow(p)) continue;
    if (firesOnReach && !latch) {
      update();
      latch = true;
    } else if (!firesOnReach && latch) {
      latch = false;
    }
  }
}

void EventBehavior::pollLeft() {
  if (suspended) return;
  const bool latched = table_.poll == PollMode::Latched;
  for (const Polled& p : polled_) {
    bool& latch = latches_[p.condition];
    const bool firesOnReach = table_.conditions[p.condition].kind == ConditionKind::Reached;
    // Mirror of the reached half: a Latched Reached condition is tested here only while its latch
    // is true, and a Left condition only while its latch is false.
    if (latched && latch != firesOnReach) continue;
    if (!leftNow(p)) continue;
    if (firesOnReach && latch) {
      latch = false;
    } else if (!firesOnReach && !latch) {
      update();
      latch = true;
    }
  }
}

void EventBehavior::update() {
  // Each fire counts toward limit, so the reaction runs at most limit times until reset sets count
  // back to 0. A fire that arrives while suspended is dropped, not deferred.
  if (suspended || count >= limit) return;
  ++count;
  const std::int32_t own = owner->getEntityId();
  if (table_.steps != nullptr) {
    Reaction reaction(*this);
    // Steps run first; then the sound, the debrief and the receiver records follow in that order.
    runStepSequence([&](std::int32_t step) { return table_.steps(reaction, step); });
  }
  if (table_.sound != nullptr) hostApi.Sim_Actions_PlaySound(own, soundId_, table_.soundDelay, 1);
  if (table_.debrief != nullptr) hostApi.Sim_Actions_SubmitDebriefEvent(table_.debrief);
  hostApi.Sim_Behavior_SetReactionOccurred(table_.reaction);
  for (std::size_t i = 0; i < table_.receivers.size(); ++i) {
    const Receiver& receiver = table_.receivers[i];
    // Each receiver gets its own set-states record. The record is scheduled with the receiver's
    // delay to the entity in its kept slot, whose trigger and motion states it carries.
    CharacterEvent* record = GenericCharacter::makeEvent(kEventSetStates);
    record->triggerState = receiver.triggerState;
    record->motionState = receiver.motionState;
    hostApi.Sim_Behavior_Schedule(keptIds_[receiverIds_[i]], receiver.delay, record);
  }
}

// GlobalCharacter

GlobalCharacter::GlobalCharacter(std::span<const EventSpec> events) : tables_(events) {
  events_.reserve(events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Events are numbered from 1 in table order, matching the eventIndex that handleEvent maps
    // back with index - 1.
    events_.push_back(std::make_unique<EventBehavior>(this, events[i], static_cast<std::int32_t>(i + 1)));
    if (events_.back()->hasPolledConditions()) polling_.push_back(events_.back().get());
  }
  name = "GlobalCharacter";
}

void GlobalCharacter::attach(std::int32_t id) {
  bindEntity(id);
  // Every event resolves its names and registers its observations only once the character's entity
  // is bound.
  for (auto& event : events_) event->reset();
}

void GlobalCharacter::start() { startTickChain(); }

void GlobalCharacter::handleEvent(CharacterEvent* record) {
  if (record == nullptr) return;
  // A tick is counted off before the suspension check. A suspended character then drops it without
  // rescheduling, which ends the chain until resume delivers the pending record.
  if (record->type == kEventTick && !admitTick(record)) return;
  if (suspended) return;
  if (record->type == kEventTick) {
    for (EventBehavior* event : polling_) event->poll();
    scheduleTick(record);
  } else if (record->type == kEventFire) {
    const std::int32_t index = record->eventIndex;
    // Event numbers out of range, including 0, are ignored.
    if (index >= 1 && static_cast<std::size_t>(index) <= events_.size()) events_[index - 1]->update();
  }
}

void GlobalCharacter::suspend() {
  GenericCharacter::suspend();
  for (auto& event : events_) event->suspend();
}

void GlobalCharacter::resume() {
  GenericCharacter::resume();
  if (!suspended) {
    for (auto& event : events_) event->resume();
  }
}

void GlobalCharacter::terminate() {
  GenericCharacter::terminate();
  for (auto& event : events_) event->terminate();
}

GenericCharacter* GlobalCharacter::createInstance() {
  try {
    // Each instance shares the prototype's tables but builds its own behaviours.
    return new GlobalCharacter(tables_);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace runtime
