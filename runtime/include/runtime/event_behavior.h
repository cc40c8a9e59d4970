// The generic mission event and the GlobalCharacter whose members the events
// are. Each event is one constant EventSpec: conditions, limit and reaction.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/behavior.h"
#include "runtime/character.h"
#include "runtime/fixed_list.h"

namespace runtime {

enum class ConditionKind : std::uint8_t { Reached, Left, Destroyed, Hit };

struct Condition {
  ConditionKind kind = ConditionKind::Reached;
  const char* subject = nullptr;  // the target of destroyed and hit conditions
  const char* object = nullptr;
  double distance = 0.0;
  std::int32_t flag = 1;  // passed to Sim_Actions_ObserveEventHit
};
// "subject within distance of object".
constexpr Condition reached(const char* subject, double distance, const char* object) {
  return {ConditionKind::Reached, subject, object, distance};
}
constexpr Condition left(const char* subject, double distance, const char* object) {
  return {ConditionKind::Left, subject, object, distance};
}
constexpr Condition destroyed(const char* target) { return {ConditionKind::Destroyed, target}; }
constexpr Condition hit(const char* target, std::int32_t flag = 1) {
  return {ConditionKind::Hit, target, nullptr, 0.0, flag};
}

// A kEventSetStates record to one character; a state not given stays kStateEnded.
struct Receiver {
  const char* entity = nullptr;
  std::int32_t triggerState = kStateEnded;
  std::int32_t motionState = kStateEnded;
  double delay = 0.0;
};
constexpr Receiver setTrigger(const char* entity, std::int32_t state, double delay = 0.0) {
  return {entity, state, kStateEnded, delay};
}
constexpr Receiver setMotion(const char* entity, std::int32_t state, double delay = 0.0) {
  return {entity, kStateEnded, state, delay};
}
constexpr Receiver setStates(const char* entity, std::int32_t triggerState, std::int32_t motionState,
                             double delay = 0.0) {
  return {entity, triggerState, motionState, delay};
}

// How polled conditions are tested on a tick, in two halves (the reached
// test over every polled condition, then the left test over every one):
// BothTests asks each half of every condition; Latched asks each half only of
// the conditions whose latch waits for it (a reached condition: the reached
// test while clear, the left test while set; a left condition the reverse).
enum class PollMode : std::uint8_t { BothTests, Latched };

// Which ids an event looks up at reset, and when.
// PerUse: the receivers each, then the polled entities not kept already;
// each observed target is looked up right before its observation, in row order.
// OncePerName: every literal of the event once: the receivers, then the polled
// entities (subject before object, in row order); then the destroyed
// conditions and then the hit conditions, each in row order, the target looked
// up right before its observation unless the event holds that literal already.
// AllFirst: every literal of the event once, all looked up first: the
// receivers, the polled entities, then the observed targets in row order;
// then the observations with those ids.
// ConditionsFirst: every literal of the event once, all looked up first: the
// conditions' entities in row order (subject before object, observed targets
// in their rows), then the receivers and the kept entities; then the latches;
// then the observations with those ids.
enum class ResetLookups : std::uint8_t { PerUse, OncePerName, AllFirst, ConditionsFirst };

class Reaction;
// A reaction's step sequence: runs step n and returns the next step number,
// kStateEnded for a number with no step.
using ReactionStep = std::int32_t (*)(Reaction& reaction, std::int32_t step);

// Room for the largest events of any module: sixty polled conditions of one
// event, a reaction that sends records to twenty-one characters.
constexpr std::size_t kMaxEventConditions = 64;
constexpr std::size_t kMaxEventReceivers = 32;
constexpr std::size_t kMaxEventMessages = 8;
constexpr std::size_t kMaxEventKept = 4;

struct EventSpec {
  const char* reaction = nullptr;  // the reaction name reported to the host
  std::int32_t limit = 1;
  FixedList<Condition, kMaxEventConditions> conditions{};
  const char* sound = nullptr;
  double soundDelay = 0.0;
  const char* debrief = nullptr;
  FixedList<Receiver, kMaxEventReceivers> receivers{};
  // Entities looked up and kept at reset, right after the receivers, though
  // nothing of the event uses them.
  FixedList<const char*, kMaxEventKept> kept{};
  ReactionStep steps = nullptr;
  // Sounds the steps play with Sim_Script_TplayMessage, looked up at reset.
  FixedList<const char*, kMaxEventMessages> messages{};
  PollMode poll = PollMode::BothTests;
  ResetLookups lookups = ResetLookups::PerUse;
  // PerUse only: the observations are made after this many of the kept
  // look-ups (receivers, then polled entities) instead of after all of them;
  // -1 keeps them last.
  std::int8_t observeAfter = -1;
  // The event's class name where it is not the one eventClassName derives
  // from the reaction name.
  const char* className = nullptr;
};

// The reaction name with every character but ASCII letters, digits and '_'
// removed, followed by "EventBehavior".
std::string eventClassName(const char* reaction);

class EventBehavior;

// What a reaction's steps may do.
class Reaction {
 public:
  explicit Reaction(EventBehavior& event) : event_(event) {}

  float variable(int index) const;
  void setVariable(int index, float value);
  void addToVariable(int index, float delta);
  void subtractFromVariable(int index, float delta);
  // A new kEventFire record with that number, scheduled to entity 0.
  void fire(std::int32_t eventNumber, double delay = 0.0);
  float random();
  void missionPassed();
  void missionFailed();
  // Sim_Script_TplayMessage with the id of the event's message at that index.
  void playMessage(std::size_t message);
  // Sim_Script_TdisplayText with the GlobalCharacter's entity id.
  void displayText(const char* text);

 private:
  std::int32_t ownId() const;
  EventBehavior& event_;
};

// The counter's step list: 1. mission variable v += 1.0 -> 2.
// 2. if mission variable v == threshold: fire k -> 3; else end. 3. end.
// So only the reaction that brings the count exactly to the threshold fires.
struct CountAndFire {
  int variable;
  float threshold;
  std::int32_t fires;
};

template <CountAndFire c>
std::int32_t countAndFire(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(c.variable, 1.0f);
      return 2;
    case 2:
      if (r.variable(c.variable) != c.threshold) return kStateEnded;
      r.fire(c.fires);
      return 3;
    default:
      return kStateEnded;
  }
}

class EventBehavior final : public Behavior {
 public:
  EventBehavior(GenericCharacter* owner, const EventSpec& table, std::int32_t number);

  void reset() override;
  void update() override;
  // The GlobalCharacter's tick: tests the polled conditions.
  void poll();
  bool hasPolledConditions() const { return !polled_.empty(); }
  void pollReached();
  void pollLeft();

  const EventSpec& table() const { return table_; }
  std::int32_t number() const { return number_; }
  std::int32_t getCount() const { return count; }
  std::int32_t getLimit() const { return limit; }
  bool latch(std::size_t condition) const { return latches_[condition]; }
  std::int32_t messageId(std::size_t message) const { return messageIds_[message]; }

 private:
  struct Polled {
    std::uint8_t condition;  // index in table().conditions
    std::uint8_t subject;    // indexes in keptIds_
    std::uint8_t object;
  };

  bool reachedNow(const Polled& p) const;
  bool leftNow(const Polled& p) const;
  std::uint8_t keep(const char* name, bool reuse);

  const EventSpec& table_;
  std::int32_t number_;
  std::int32_t count = 0;
  std::int32_t limit;
  CharacterEvent* record_ = nullptr;
  std::int32_t soundId_ = 0;
  // Entity names kept at reset, in look-up order: receivers, the kept
  // entities, then the polled conditions' entities not kept already.
  std::vector<const char*> keptNames_;
  std::vector<std::int32_t> keptIds_;
  std::vector<std::uint8_t> receiverIds_;
  std::vector<Polled> polled_;
  // OncePerName: the observed conditions in observation order, each with its
  // kept id and whether its target is first looked up right before it is
  // observed; the kept ids before upFront_ are looked up ahead of them.
  struct Observed {
    std::uint8_t condition;
    std::uint8_t target;
    bool lookUp;
  };
  std::vector<Observed> observed_;
  std::size_t upFront_ = 0;
  std::array<bool, kMaxEventConditions> latches_{};
  std::array<std::int32_t, kMaxEventMessages> messageIds_{};
};

class GlobalCharacter final : public GenericCharacter {
 public:
  explicit GlobalCharacter(std::span<const EventSpec> events);

  void attach(std::int32_t id) override;
  void start() override;
  void handleEvent(CharacterEvent* record) override;
  void suspend() override;
  void resume() override;
  void terminate() override;
  GenericCharacter* createInstance() override;

  std::size_t eventCount() const { return events_.size(); }
  EventBehavior& event(std::size_t number) { return *events_[number - 1]; }

 private:
  std::span<const EventSpec> tables_;
  std::vector<std::unique_ptr<EventBehavior>> events_;
  // The events that poll on a tick, in index order: the others have nothing to ask.
  std::vector<EventBehavior*> polling_;
};

}  // namespace runtime
