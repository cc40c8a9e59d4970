/*
 * Plays a scripted run of spoken lines as the player climbs, finds a ground target in map mode,
 * locks it and selects a bomb. Progress is kept in mission variable kLessonStage, and each case
 * needs the value the previous one set, so every group of lines plays once and in order.
 */
#include "library/TroskelBehavior.h"

namespace library {

namespace {
constexpr int kLessonStarted = 1;
constexpr int kLessonStage = 2;  // 1.0 opened, 2.0 ground map, 3.0 locked, 4.0 bomb
constexpr const char* kLines[] = {"Ambrel2", "Ambrel3", "Ambrel4", "Ambrel5",
                                  "Ambrel6", "Ambrel7", "Ambrel8", "Ambrel9"};
float stage() { return GenericCharacter::getMissionVariable(kLessonStage); }
void setStage(float value) { GenericCharacter::setMissionVariable(kLessonStage, value); }
}  // namespace

// Loads one sound id for each entry of kLines, so sounds_ must hold no more entries than its eight
// names.
void TroskelBehavior::reset() {
  for (std::size_t i = 0; i < sounds_.size(); ++i) sounds_[i] = hostApi.Sim_Behavior_GetSoundId(kLines[i]);
}

std::int32_t TroskelBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // high enough: the opening lines
      if (hostApi.Sim_Conditions_GetAGL(id()) >= 50 && GenericCharacter::getMissionVariable(kLessonStarted) == 0.0f) {
        play(0, 5.0);
        GenericCharacter::setMissionVariable(kLessonStarted, 1.0f);
        play(1, 40.0);
        setStage(1.0f);
      }
      // Cases do not end the pass after advancing, so one pass can move through several stages.
      // Reaching AGL 50 with a radar target already shown in map mode sets stage 1 and then stage
      // 2 at once.
      return 2;
    case 2:  // a target on the radar in ground-map mode
      if (stage() == 1.0f && hostApi.Sim_Conditions_IsAnyTargetInPlayerRadar(id()) == 1 &&
          hostApi.Sim_Conditions_IsMAPCurrentRadarMode(id()) == 1) {
        play(2, 3.0);
        setStage(2.0f);
      }
      return 3;
    case 3:  // locked
      if (stage() == 2.0f && hostApi.Sim_Conditions_IsPlayerRadarLocked(id()) == 1) {
        play(3, 3.0);
        play(4, 15.0);
        play(5, 35.0);
        setStage(3.0f);
      }
      return 4;
    case 4:  // a bomb selected
      if (stage() == 3.0f && hostApi.Sim_Conditions_IsCurrentWeaponType(id(), "Bomb") == 1) {
        play(6, 4.0);
        play(7, 18.0);
        setStage(4.0f);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
