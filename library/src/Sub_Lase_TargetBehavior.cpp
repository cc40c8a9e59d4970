/*
 * Has the wingman designate a ground target. It dives in from 18000 or more and holds position
 * once inside. It then switches designation on once, remembered through tvFlag, and plays Wing12.
 * A kill clears designation and flag and returns to the root. A fighter within 9000 hands over to
 * the dogfight, and a missile within 18000 brings chaff and flares.
 */
#include "library/Sub_Lase_TargetBehavior.h"

#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Lase_TargetBehavior::reset() {
  findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands);
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  wing12Sound = hostApi.Sim_Behavior_GetSoundId("Wing12");
}

std::int32_t Sub_Lase_TargetBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 2);
      return 2;
    case 2:  // approach
      // At exactly 18000 this step ends the pass with DiveBomb. Step 3's hold also accepts 18000,
      // so it only runs below that range.
      if (withNoError(range() >= 18000.0f)) {
        hostApi.Sim_BActions_DiveBomb(id());
        return kStateEnded;
      }
      return 3;
    case 3:  // close enough: orbit there
      if (withNoError(range() <= 18000.0f)) hostApi.Sim_BActions_HoldPosition(id());
      return 4;
    case 4:  // start designating a ground target
      // The tvFlag check keeps sound and phrase to one play per designation. Since step 2 ends
      // every pass from 18000 up, the 20000 limit means designation starts only below 18000.
      if (tvFlag() == 0.0f && hostApi.Sim_BConditions_TargetIsAnAirTarget(id()) == 0 &&
          withNoError(range() <= 20000.0f)) {
        sound(wing12Sound);
        hostApi.Sim_Actions_SetTargetDesignation(id(), 1);
        phrase("WINGMAN_DESIGNATING_NOW");
        setTvFlag(1.0f);
      }
      return 5;
    case 5:  // kill
      if (hostApi.Sim_BConditions_TargetDestroyed(id()) == 1) {
        giveBackToRoot();
        hostApi.Sim_Actions_SetTargetDesignation(id(), 0);
        setTvFlag(0.0f);
        phrase("WINGMAN_TARGET_DESTROYED", 1);
        return kStateEnded;
      }
      return 6;
    case 6:  // a fighter close by: break off to fight it (the flag stays set)
      // Because tvFlag stays 1 here, step 4 will not switch designation back on until step 5
      // clears the flag on a kill.
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosestAirThreat(id()) <= 9000)) {
        hostApi.Sim_Actions_LockOnAirThreat(id());
        handOver(dogfight);
        hostApi.Sim_Actions_SetTargetDesignation(id(), 0);
        phrase("TALLY_FROM_OTHER_PLANE_IN_PHRASE");
        return kStateEnded;
      }
      return 7;
    case 7:  // a missile closing in
      if (withNoError(hostApi.Sim_Conditions_GetDistanceToClosingMissile(id()) <= 18000)) {
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
