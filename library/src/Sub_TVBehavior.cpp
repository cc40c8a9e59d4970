#include "library/Sub_TVBehavior.h"

#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_TVBehavior::reset() { findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands); }

std::int32_t Sub_TVBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 2);
      return 2;
    case 2:  // low and in the diving band (the altitude has no error check)
      if (hostApi.Sim_BConditions_EntityAltitude(id()) <= 5000.0f && tvFlag() == 0.0f &&
          withNoError(range() <= 55000.0f) && withNoError(range() >= 20000.0f)) {
        hostApi.Sim_BActions_DiveBomb(id());
      }
      return 3;
    case 3:  // level approach
      if (tvFlag() == 0.0f && withNoError(range() <= 27000.0f)) hostApi.Sim_BActions_LevelRelease(id());
      return 4;
    case 4:  // launch
      if (tvFlag() == 0.0f && hostApi.Sim_BConditions_TargetInCurrentMissileDLZ(id()) == 1) {
        setTvFlag(1.0f);
        hostApi.Sim_Actions_ChangeToTV(id(), 1, 0, 60);
        hostApi.Sim_BActions_LaunchWeapon(id());
      }
      return 5;
    case 5:  // kill
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        setTvFlag(0.0f);
        giveBackToRoot();
        phrase("WINGMAN_TARGET_DESTROYED");
        return kStateEnded;
      }
      return 6;
    case 6:  // out of TV missiles and drawn away from the target
      if (tvFlag() == 1.0f && hostApi.Sim_Conditions_GetNumberOfTVMissiles(id()) == 0 &&
          withNoError(range() >= 27000.0f)) {
        setTvFlag(0.0f);
        giveBackToRoot();
        return kStateEnded;
      }
      return 7;
    case 7:  // launched: fly on while the missile flies
      if (tvFlag() == 1.0f) hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
