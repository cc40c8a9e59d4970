/*
 * Carries out the last wingman command read from the host, testing it against one command per case
 * in a fixed order. A matching case calls acknowledge first, then changes behaviour, formation or
 * stores, usually speaks a reply, and ends the pass. Attack, pursue and orbit are split by
 * formation position: cases 2 to 5 and 14 serve every position but kSilentPosition and speak,
 * while cases 19 to 23 serve that position alone with no reply. A command that no case matches
 * runs through to case 23 and is left unacknowledged.
 */
#include "library/Sub_Wing_CommandsBehavior.h"

#include "library/Sub_Bug_OutBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Hold_positionBehavior.h"
#include "library/Sub_Lase_TargetBehavior.h"
#include "library/Sub_Refuel_commandBehavior.h"
#include "library/Sub_WingAGAttackBehavior.h"
#include "library/wingman_command.h"

namespace library {

namespace {
// The fourth aircraft of a formation carries out its orders without answering.
constexpr std::int32_t kSilentPosition = 4;
}  // namespace

// Finds or creates the six sub-behaviours that the cases pass to handOver, so step depends on them
// existing.
void Sub_Wing_CommandsBehavior::reset() {
  findOrCreate<Sub_DogfightBehavior>(dogfight);
  findOrCreate<Sub_WingAGAttackBehavior>(wingAGAttack);
  findOrCreate<Sub_Bug_OutBehavior>(bugOut);
  findOrCreate<Sub_Hold_positionBehavior>(holdPosition);
  findOrCreate<Sub_Lase_TargetBehavior>(laseTarget);
  findOrCreate<Sub_Refuel_commandBehavior>(refuelCommand);
}

// Queries the host on every call, so each case sees the command as it stands at that moment.
std::int32_t Sub_Wing_CommandsBehavior::command() const {
  return hostApi.Sim_BConditions_LastWingmanCommand(id());
}
std::int32_t Sub_Wing_CommandsBehavior::position() const {
  return hostApi.Sim_Conditions_GetMyFormationPosition(id());
}
bool8 Sub_Wing_CommandsBehavior::airTarget() const {
  return hostApi.Sim_BConditions_TargetIsAnAirTarget(id());
}
// Resets the host's wingman command. Every matching case calls it before acting and then ends the
// pass, so command() is not read again after the reset in that pass.
void Sub_Wing_CommandsBehavior::acknowledge() const { hostApi.Sim_Actions_ResetWingmanCommand(id()); }
// Stores the formation code as a float in the owner's character variable, next to the formation
// type that cases 6 to 9 set on the host.
void Sub_Wing_CommandsBehavior::keepFormation(FormationCode code) const {
  owner->setCharacterVariable(kCharVarFormation, static_cast<float>(code));
}

// Each case returns the next case number or kStateEnded. Cases that only act or speak without
// handing over, such as 18, still end the pass.
std::int32_t Sub_Wing_CommandsBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // sort the air targets
      if (command() == kWingmanSortTargets) {
        acknowledge();
        hostApi.Sim_Actions_SortAirTargets(id());
        giveBackToParent();
        phrase("SORTED_MESSAGE");
        return kStateEnded;
      }
      return 2;
    case 2:  // attack an air target
      // Position 4 never matches here. A command to attack an air target from position 4, for
      // example, skips cases 2 to 5 and is taken by case 19 without the engaging phrase.
      if (position() != kSilentPosition && command() == kWingmanAttackTarget && airTarget() == 1) {
        acknowledge();
        handOver(dogfight);
        phrase("ENGAGING_MESSAGE");
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
        return kStateEnded;
      }
      return 3;
    case 3:  // attack a ground target
      // airTarget() separates cases 2 and 3: a value of 1 goes to the dogfight behaviour with an
      // air-to-air missile selected, and 0 goes to wingAGAttack.
      if (position() != kSilentPosition && command() == kWingmanAttackTarget && airTarget() == 0) {
        acknowledge();
        handOver(wingAGAttack);
        phrase("ATTACKING_MESSAGE");
        return kStateEnded;
      }
      return 4;
    case 4:  // pursue an air target
      if (position() != kSilentPosition && command() == kWingmanPursueTarget && airTarget() == 1) {
        acknowledge();
        handOver(dogfight);
        phrase("PURSUING_MESSAGE");
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
        return kStateEnded;
      }
      return 5;
    case 5:  // pursue a ground target
      if (position() != kSilentPosition && command() == kWingmanPursueTarget && airTarget() == 0) {
        acknowledge();
        handOver(wingAGAttack);
        phrase("FORMATION_POS_MESSAGE");
        return kStateEnded;
      }
      return 6;
    case 6:  // echelon
      if (command() == kWingmanFormEchelon) {
        acknowledge();
        // Echelon and wedge set the host formation type before storing the code. Trail and line
        // store the code and call giveBackToRoot first, then set the host type.
        hostApi.Sim_Actions_SetFormationType(id(), kHostFormationEchelon, 1);
        keepFormation(kFormationEchelon);
        giveBackToRoot();
        phrase("FORMATION_ECHELON");
        return kStateEnded;
      }
      return 7;
    case 7:  // wedge
      if (command() == kWingmanFormWedge) {
        acknowledge();
        hostApi.Sim_Actions_SetFormationType(id(), kHostFormationWedge, 1);
        keepFormation(kFormationWedge);
        giveBackToRoot();
        phrase("FORMATION_WEDGE");
        return kStateEnded;
      }
      return 8;
    case 8:  // trail
      if (command() == kWingmanFormTrail) {
        acknowledge();
        keepFormation(kFormationTrail);
        giveBackToRoot();
        hostApi.Sim_Actions_SetFormationType(id(), kHostFormationTrail, 1);
        phrase("FORMATION_TRAIL");
        return kStateEnded;
      }
      return 9;
    case 9:  // line
      if (command() == kWingmanFormLine) {
        acknowledge();
        keepFormation(kFormationLine);
        giveBackToRoot();
        hostApi.Sim_Actions_SetFormationType(id(), kHostFormationLine, 1);
        phrase("WINGMAN_REPLY_LINE");
        return kStateEnded;
      }
      return 10;
    case 10:  // defend the leader
      if (command() == kWingmanDefendMe) {
        acknowledge();
        handOver(dogfight);
        phrase("DEFENDING_YOU_MESSAGE");
        return kStateEnded;
      }
      return 11;
    case 11:  // spread the formation
      if (command() == kWingmanSpreadModeOn) {
        acknowledge();
        hostApi.Sim_Actions_SetFormationSpreadDistanceMode(id(), 1);
        giveBackToRoot();
        phrase("FORMATION_POS_MESSAGE");
        return kStateEnded;
      }
      return 12;
    case 12:  // close the spread
      if (command() == kWingmanSpreadModeOff) {
        acknowledge();
        hostApi.Sim_Actions_SetFormationSpreadDistanceMode(id(), 0);
        giveBackToRoot();
        phrase("FORMATION_POS_MESSAGE");
        return kStateEnded;
      }
      return 13;
    case 13:  // egress home
      if (command() == kWingmanGoHome) {
        acknowledge();
        handOver(bugOut);
        phrase("GOING_HOME_MESSAGE");
        return kStateEnded;
      }
      return 14;
    case 14:  // orbit
      if (position() != kSilentPosition && command() == kWingmanOrbit) {
        acknowledge();
        handOver(holdPosition);
        phrase("STARTING_ORBIT_MESSAGE");
        return kStateEnded;
      }
      return 15;
    case 15:  // designate the target
      if (command() == kWingmanLaseTarget) {
        acknowledge();
        handOver(laseTarget);
        phrase("FORMATION_POS_MESSAGE", 2);
        return kStateEnded;
      }
      return 16;
    case 16:  // drop the tanks, only while they are carried
      // With no fuel tanks carried, the drop command matches nothing and stays unacknowledged,
      // because no later case tests kWingmanDropTanks.
      if (hostApi.Sim_Conditions_AreFuelTanksCarried(id()) == 1 && command() == kWingmanDropTanks) {
        acknowledge();
        hostApi.Sim_Actions_DropFuelTanks(id());
        // Dropping tanks returns to the parent rather than the root, as sorting targets does in
        // case 1.
        giveBackToParent();
        phrase("THROW_TANKS_MESSAGE");
        return kStateEnded;
      }
      return 17;
    case 17:  // refuel
      if (command() == kWingmanRefuel) {
        acknowledge();
        // The refuel command goes to refuelCommand, which checks the nearest tanker distance
        // against 73600 and speaks once memberRefuelling(0) reads 0.
        handOver(refuelCommand);
        phrase("WINGMAN_REPLY_REFUEL", 1);
        return kStateEnded;
      }
      return 18;
    case 18:  // status report
      // A status report only speaks: nothing is handed over and no root or parent call is made.
      if (command() == kWingmanStatusReport) {
        acknowledge();
        phrase("STATUS_REPORT_MESSAGE");
        return kStateEnded;
      }
      return 19;
    case 19:  // attack an air target, silently
      if (position() == kSilentPosition && command() == kWingmanAttackTarget && airTarget() == 1) {
        acknowledge();
        handOver(dogfight);
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
        return kStateEnded;
      }
      return 20;
    case 20:  // attack a ground target, silently
      if (position() == kSilentPosition && command() == kWingmanAttackTarget && airTarget() == 0) {
        acknowledge();
        handOver(wingAGAttack);
        return kStateEnded;
      }
      return 21;
    case 21:  // pursue an air target, silently
      if (position() == kSilentPosition && command() == kWingmanPursueTarget && airTarget() == 1) {
        acknowledge();
        handOver(dogfight);
        hostApi.Sim_BActions_NextAAMissile(id(), 0, 0, 15);
        return kStateEnded;
      }
      return 22;
    case 22:  // pursue a ground target, silently
      if (position() == kSilentPosition && command() == kWingmanPursueTarget && airTarget() == 0) {
        acknowledge();
        handOver(wingAGAttack);
        return kStateEnded;
      }
      return 23;
    case 23:  // orbit, silently
      if (position() == kSilentPosition && command() == kWingmanOrbit) {
        acknowledge();
        handOver(holdPosition);
      }
      // Case 23 is the last, so the pass ends here whether it matched or not.
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
