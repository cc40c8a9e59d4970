#include "library/LandingBehavior.h"

namespace library {

namespace {

constexpr const char* kSoundNames[] = {"Vantor3621", "Vantor3624", "Vantor3619", "Vantor3620",
                                       "Vantor3618", "Vantor3612", "Vantor3627", "Vantor3623",
                                       "Vantor3628", "Vantor3629", "Vantor3630"};

// The owner's character variables.
constexpr int kSlowUpdates = 1;
constexpr int kPassGiven = 2;
constexpr int kGearDownGiven = 3;
constexpr int kSlowApproachGiven = 4;
constexpr int kGearUpWarned = 5;
// Mission variables of the lesson.
constexpr int kTooFast = 1;
constexpr int kStoppedDamaged = 2;
constexpr int kStoppedGearUp = 3;
constexpr int kStoppedFlapsIn = 4;
constexpr int kStoppedNoBrake = 5;
constexpr int kSlowApproachMessage = 6;
constexpr int kFirstGate = 8;
constexpr int kTouchdownPhase = 9;
constexpr int kTooLate = 10;

float m(int index) { return GenericCharacter::getMissionVariable(index); }
void setM(int index, float value) { GenericCharacter::setMissionVariable(index, value); }

}  // namespace

void LandingBehavior::reset() {
  for (std::size_t i = 0; i < kSoundCount; ++i) sounds_[i] = hostApi.Sim_Behavior_GetSoundId(kSoundNames[i]);
}

std::int32_t LandingBehavior::step(std::int32_t n) {
  const auto c = [this](int index) { return owner->getCharacterVariable(index); };
  const auto setC = [this](int index, float value) { owner->setCharacterVariable(index, value); };
  switch (n) {
    case 1:  // one more slow update
      if (!(velocity() > 260.0f)) owner->addToCharacterVariable(kSlowUpdates, 1.0f);
      return 2;
    case 2:  // low and slow with the gear up
      if (!(altitude() > 1000.0f) && c(kGearUpWarned) == 0.0f && gearDown(0) && !(velocity() > 200.0f)) {
        play(kSayGearUpWarning, 0.0);
        setC(kGearUpWarned, 1.0f);
      }
      return 3;
    case 3:  // the third slow update in a row
      if (c(kSlowUpdates) == 3.0f && m(kSlowApproachMessage) == 0.0f && m(kStoppedGearUp) == 0.0f) {
        play(kSaySlowApproach, 0.0);
        setC(kSlowApproachGiven, 1.0f);
        setM(kSlowApproachMessage, 1.0f);
      }
      return 4;
    case 4:  // fast again before the slow-approach message: count anew
      if (c(kSlowApproachGiven) == 0.0f && velocity() > 260.0f) setC(kSlowUpdates, 0.0f);
      return 5;
    case 5:  // the gear first seen down
      if (c(kGearDownGiven) == 0.0f && gearDown(1)) {
        play(kSayGearDown1, 16.0);
        play(kSayGearDown2, 40.0);
        play(kSayGearDown3, 4.0);
        setC(kGearDownGiven, 1.0f);
      }
      return 6;
    case 6:  // the first undamaged stop passes
      if (damage() < 5.0f && agl() <= 10 && c(kPassGiven) == 0.0f && !(velocity() > 10.0f)) {
        play(kSayPassed, 1.0);
        setC(kPassGiven, 1.0f);
        hostApi.Sim_Script_TmissionPassed(id());
      }
      return 7;
    case 7:  // short final after the first gate
      if (agl() <= 150 && m(kFirstGate) == 1.0f && m(kTouchdownPhase) == 0.0f) {
        play(kSayShortFinal, 0.0);
        setM(kTouchdownPhase, 1.0f);
      }
      return 8;
    case 8:  // touchdown
      if (agl() <= 10 && m(kTouchdownPhase) == 1.0f) {
        play(kSayTouchdown, 2.0);
        setM(kTouchdownPhase, 2.0f);
      }
      return 9;
    case 9:  // came too late, still high, without the first gate
      if (agl() >= 100 && m(kTooLate) == 1.0f && m(kFirstGate) == 0.0f) {
        play(kSayTooLate, 0.0);
        play(kSayFailed, 4.0);
        setM(kTooLate, 2.0f);
        hostApi.Sim_Script_TmissionFailed(id());
      }
      return 10;
    case 10:  // came in too fast
      if (m(kTooFast) == 1.0f && velocity() > 200.0f) {
        play(kSayTooFast, 0.0);
        setM(kTooFast, 2.0f);
      }
      return 11;
    case 11:  // the first damaged stop fails
      if (!(damage() < 5.0f) && agl() <= 10 && m(kStoppedDamaged) == 0.0f && !(velocity() > 10.0f)) {
        play(kSayFailed, 2.0);
        setM(kStoppedDamaged, 1.0f);
        hostApi.Sim_Script_TmissionFailed(id());
      }
      return 12;
    case 12:  // stopped with the gear up
      if (agl() <= 10 && gearDown(0) && !(velocity() > 10.0f)) setM(kStoppedGearUp, 1.0f);
      return 13;
    case 13:  // stopped with the flaps in
      if (hostApi.Sim_Conditions_AreFlapsExtended(id()) == 0 && agl() <= 10 && !(velocity() > 10.0f)) {
        setM(kStoppedFlapsIn, 1.0f);
      }
      return 14;
    case 14:  // stopped without the speed brake
      if (agl() <= 10 && hostApi.Sim_Conditions_IsSpeedBrakeOn(id()) == 0 && !(velocity() > 10.0f)) {
        setM(kStoppedNoBrake, 1.0f);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
