/*
 * Runs a refuelling lesson with two hook-ups. The stage is a mission variable, not a per-character
 * one, and it moves from 0 to 4 as the refuelling member connects near the tanker and then
 * disconnects. A sound plays on the first hook-up and on the second disconnection. reset loads
 * both sounds and the attack behaviour that takes over once the primary target is destroyed. Each
 * pass checks the steps in order, with a go-home check first and a close-formation order last.
 */
#include "library/Inst_Air_refuelBehavior.h"

#include "library/AttackAirTargetBehavior.h"

namespace library {

namespace {
constexpr int kStage = 1;  // 0 to 4: before, in and after each of the two hook-ups
float stage() { return GenericCharacter::getMissionVariable(kStage); }
void setStage(float value) { GenericCharacter::setMissionVariable(kStage, value); }
}  // namespace

void Inst_Air_refuelBehavior::reset() {
  findOrCreate<AttackAirTargetBehavior>(attackAirTarget);
  secondDisconnection_ = hostApi.Sim_Behavior_GetSoundId("Wembric7");
  firstHookUp_ = hostApi.Sim_Behavior_GetSoundId("Lathmire5");
}

std::int32_t Inst_Air_refuelBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:
      if (hostApi.Sim_BConditions_FlightStageCondition(id()) == 7 || hostApi.Sim_BConditions_WingmanOnGround(id()) == 1) {
        hostApi.Sim_BActions_GoHome(id());
      }
      return 2;
    case 2:  // the target is down: the player is next
      if (hostApi.Sim_BConditions_PrimaryTargetDestroyed(id()) == 1) {
        hostApi.Sim_Actions_LockOnPlayer(id());
        return handOver(attackAirTarget);
      }
      return 3;
    case 3:  // first disconnection, still near the tanker
      // The disconnection steps come before the hook-up steps. A stage set by a hook-up in step 5
      // or 6 is therefore only seen by the matching disconnection step on a later pass.
      if (stage() == 1.0f && tankerWithin(500) && memberRefuelling() == 0) setStage(2.0f);
      return 4;
    case 4:  // second disconnection, anywhere
      if (stage() == 3.0f && memberRefuelling() == 0) {
        sound(secondDisconnection_);
        setStage(4.0f);
      }
      return 5;
    case 5:  // first hook-up
      if (stage() == 0.0f && tankerWithin(70) && memberRefuelling() == 1) {
        sound(firstHookUp_);
        setStage(1.0f);
      }
      return 6;
    case 6:  // second hook-up
      if (stage() == 2.0f && tankerWithin(60) && memberRefuelling() == 1) setStage(3.0f);
      return 7;
    case 7:
      if (hostApi.Sim_BConditions_WingmanDistroyed(id()) == 0) hostApi.Sim_BActions_CloseFormation(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
