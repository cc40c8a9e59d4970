#include "library/LowLevelBehavior.h"

namespace library {

namespace {

using runtime::GenericCharacter;
using runtime::hostApi;
using runtime::kStateEnded;

constexpr const char* kSoundNames[] = {"Quillan5", "Plendis14", "Quillan21", "Quillan22",
                                       "Quillan6", "Quillan10", "Quillan12", "General_32"};

// The lesson's mission variables (9 is not used).
constexpr int kAirborne = 1;
constexpr int kLowCount = 2;
constexpr int kWaypointOneSaid = 3;
constexpr int kStage = 4;
constexpr int kClimbs = 5;
constexpr int kHigh = 6;
constexpr int kHighCount = 7;
constexpr int kHighTooLong = 8;
constexpr int kLowAtSecondary = 10;
// The owner's character variable: the low pass at the primary target was made.
constexpr int kLowPassMade = 1;

float m(int index) { return GenericCharacter::getMissionVariable(index); }
void setM(int index, float value) { GenericCharacter::setMissionVariable(index, value); }
void addM(int index, float delta) { GenericCharacter::addToMissionVariable(index, delta); }

}  // namespace

void LowLevelBehavior::reset() {
  for (std::size_t i = 0; i < kSoundCount; ++i) sounds_[i] = hostApi.Sim_Behavior_GetSoundId(kSoundNames[i]);
}

std::int32_t LowLevelBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a climb above 200 on the route, counted once until the next descent
      if (waypointWithin(1, 5) && agl() > 200 && m(kHigh) == 0.0f) {
        addM(kClimbs, 1.0f);
        setM(kHigh, 1.0f);
        setM(kLowCount, 0.0f);
      }
      return 2;
    case 2:  // below 200 once airborne
      if (agl() < 200 && m(kAirborne) == 1.0f) {
        setM(kHigh, 0.0f);
        addM(kLowCount, 1.0f);
        setM(kHighCount, 0.0f);
      }
      return 3;
    case 3:
      if (agl() >= 50 && m(kAirborne) == 0.0f) setM(kAirborne, 1.0f);
      return 4;
    case 4:
      if (waypoint() == 1 && m(kWaypointOneSaid) == 0.0f) {
        play(kSayWaypointOne, 15.0);
        setM(kWaypointOneSaid, 1.0f);
      }
      return 5;
    case 5:
      if (m(kLowCount) == 30.0f && m(kStage) == 0.0f) {
        play(kSayStageOne, 2.0);
        setM(kStage, 1.0f);
      }
      return 6;
    case 6:  // 200 counts as high here
      if (waypointWithin(1, 5) && agl() >= 200) addM(kHighCount, 1.0f);
      return 7;
    case 7:
      if (m(kHighCount) == 125.0f) setM(kHighTooLong, 1.0f);
      return 8;
    case 8:
      if (m(kHighCount) == 100.0f) {
        play(kSayTooHighWarning);
        setM(kHighTooLong, 0.0f);
      }
      return 9;
    case 9:  // on the first two legs the reminder repeats every 39 updates high
      if (waypointWithin(1, 2) && m(kHighCount) == 60.0f) {
        play(kSayTooHighReminder);
        setM(kHighCount, 21.0f);
      }
      return 10;
    case 10:
      if (m(kLowCount) == 80.0f && m(kStage) == 1.0f) {
        play(kSayStageTwo);
        setM(kStage, 2.0f);
      }
      return 11;
    case 11:
      if (m(kLowCount) == 130.0f && m(kStage) == 2.0f) {
        play(kSayStageThree);
        setM(kStage, 3.0f);
      }
      return 12;
    case 12:  // the low pass at the primary target, once per attach
      if (withNoError(hostApi.Sim_BConditions_DistanceToPrimaryTarget(id()) <= 2000.0f) && agl() <= 35 &&
          owner->getCharacterVariable(kLowPassMade) == 0.0f) {
        play(kSayLowPass);
        owner->setCharacterVariable(kLowPassMade, 1.0f);
      }
      return 13;
    case 13:  // low near the secondary target, once per module load
      if (agl() <= 100 && m(kLowAtSecondary) == 0.0f &&
          withNoError(hostApi.Sim_Conditions_GetSecondaryTargetDistance(id()) <= 1800)) {
        play(kSayLowAtSecondary, 3.0);
        setM(kLowAtSecondary, 1.0f);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
