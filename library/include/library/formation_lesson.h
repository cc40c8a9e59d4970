// The family of the formation lesson: four classes, one per flight of the
// lesson mission, that brief the player flight by flight and count the lesson
// stage in mission variable 2. They share this frame and differ in a table:
// the stage the flight's briefing sets, its sounds, its wrong-formation text
// and where two of the list's steps go on.
#pragma once

#include <array>
#include <cstdint>

#include "library/library_behavior.h"
#include "runtime/fixed_list.h"

namespace library {

struct LessonSound {
  const char* name = nullptr;
  double delay = 0.0;  // seconds after the briefing
};

inline constexpr std::size_t kMaxLessonSounds = 3;

struct FormationLesson {
  float stage = 0.0f;  // this flight's stage; its briefing runs at the one before
  runtime::FixedList<LessonSound, kMaxLessonSounds> sounds{};
  const char* wrongFormationText = nullptr;
  // Where the list goes on after the briefing and after the leader's hold.
  std::int32_t afterBriefing = 2;
  std::int32_t afterHold = 4;
};

class FormationLessonBehavior : public LibraryBehavior {
 public:
  // The lesson stage, module-wide; only this family reads or writes it.
  static constexpr int kStageVariable = 2;

 protected:
  FormationLessonBehavior(GenericCharacter* owner, const char* className, const FormationLesson& lesson)
      : LibraryBehavior(owner, className), lesson(lesson) {}

  // The sub-behaviour first (found, or made and reset), then the sounds.
  template <class Sub>
  void resetLesson() {
    findOrCreate<Sub>(sub);
    for (std::size_t i = 0; i < lesson.sounds.size(); ++i) {
      soundIds[i] = hostApi.Sim_Behavior_GetSoundId(lesson.sounds[i].name);
    }
  }

  // The step list of every flight after the first.
  std::int32_t laterFlightStep(std::int32_t n);

  // Each query is one host call, made when its test is reached.
  static float stage() { return GenericCharacter::getMissionVariable(kStageVariable); }
  bool playerFlies() const { return hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 1; }
  bool playerDoesNotFly() const { return hostApi.Sim_Conditions_IsControlledByPlayer(id()) == 0; }
  bool playerLeads() const { return hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1; }
  std::int32_t position() const { return hostApi.Sim_Conditions_GetMyFormationPosition(id()); }
  bool holding() const { return hostApi.Sim_BConditions_FlightStageCondition(id()) == kHoldingStage; }

  // The flight's sounds, each with its delay, and the stage raised to this flight's.
  void brief();
  void holdPosition() const { hostApi.Sim_BActions_HoldPosition(id()); }
  void keepWedge() const { hostApi.Sim_Actions_SetFormationType(id(), kHostWedge, 0); }
  void navigate() const { hostApi.Sim_BActions_Navigate(id()); }

  Behavior* sub = nullptr;
  std::array<std::int32_t, kMaxLessonSounds> soundIds{};
  const FormationLesson& lesson;

 private:
  static constexpr std::int32_t kHoldingStage = 8;
  static constexpr std::int32_t kHostWedge = 3;
};

}  // namespace library
