// The generic mission character: a GenericCharacter with at most a library
// behaviour, a trigger program and a motion program, in this member order.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/behavior.h"
#include "runtime/character.h"
#include "runtime/timed_program.h"

namespace runtime {

using BehaviorFactory = Behavior* (*)(GenericCharacter* owner);

// The factory of a library behaviour class, for a character's table row.
template <class B>
Behavior* makeBehavior(GenericCharacter* owner) {
  // Returns a new heap object that the caller must own; its template argument must be
  // constructible from the owner pointer.
  return new B(owner);
}

// A null member means the character has no such part. The two program pointers hold the addresses
// of ProgramSpec objects, so those specs must outlive the row.
struct CharacterSpec {
  const char* className = nullptr;
  BehaviorFactory library = nullptr;
  const ProgramSpec* trigger = nullptr;
  const ProgramSpec* motion = nullptr;
};

// A roster row for each combination of members a mission character embeds.
namespace roster {
// Each helper fills all four fields and leaves absent members null; for example, triggerOnly("X",
// t) gives {"X", nullptr, &t, nullptr}.
constexpr CharacterSpec passive(const char* className) { return {className, nullptr, nullptr, nullptr}; }
constexpr CharacterSpec libraryOnly(const char* className, BehaviorFactory library) {
  return {className, library, nullptr, nullptr};
}
constexpr CharacterSpec triggerOnly(const char* className, const ProgramSpec& trigger) {
  return {className, nullptr, &trigger, nullptr};
}
constexpr CharacterSpec motionOnly(const char* className, const ProgramSpec& motion) {
  return {className, nullptr, nullptr, &motion};
}
constexpr CharacterSpec triggerAndMotion(const char* className, const ProgramSpec& trigger, const ProgramSpec& motion) {
  return {className, nullptr, &trigger, &motion};
}
constexpr CharacterSpec libraryAndTrigger(const char* className, BehaviorFactory library, const ProgramSpec& trigger) {
  return {className, library, &trigger, nullptr};
}
constexpr CharacterSpec libraryAndMotion(const char* className, BehaviorFactory library, const ProgramSpec& motion) {
  return {className, library, nullptr, &motion};
}
constexpr CharacterSpec libraryTriggerAndMotion(const char* className, BehaviorFactory library,
                                                const ProgramSpec& trigger, const ProgramSpec& motion) {
  return {className, library, &trigger, &motion};
}
}  // namespace roster

class MissionCharacter final : public GenericCharacter {
 public:
  explicit MissionCharacter(const CharacterSpec& table);
  ~MissionCharacter() override;

  void attach(std::int32_t id) override;
  void start() override;
  void handleEvent(CharacterEvent* record) override;
  void suspend() override;
  void resume() override;
  void terminate() override;
  GenericCharacter* createInstance() override;

  // These accessors return the owned objects without giving up ownership, and return null for any
  // member the character does not embed.
  Behavior* library() const { return library_.get(); }
  TimedProgram* triggerProgram() const { return trigger_.get(); }
  TimedProgram* motionProgram() const { return motion_.get(); }

 private:
  // Visits only the members that are present, in the order library, trigger, motion. f must accept
  // both Behavior& and TimedProgram&.
  template <class F>
  void forEachMember(F&& f) {
    if (library_) f(*library_);
    if (trigger_) f(*trigger_);
    if (motion_) f(*motion_);
  }

  // Held by reference, so the CharacterSpec passed to the constructor must stay alive for as long
  // as the character does.
  const CharacterSpec& table_;
  // Members are destroyed in reverse declaration order: the motion program first, then the trigger
  // program, then the library behaviour.
  std::unique_ptr<Behavior> library_;
  std::unique_ptr<TimedProgram> trigger_;
  std::unique_ptr<TimedProgram> motion_;
};

}  // namespace runtime
