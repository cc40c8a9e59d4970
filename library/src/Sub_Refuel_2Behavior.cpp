#include "library/Sub_Refuel_2Behavior.h"

#include "library/Sub_Wing_CommandsBehavior.h"

namespace library {

void Sub_Refuel_2Behavior::reset() { findOrCreate<Sub_Wing_CommandsBehavior>(wingCommands); }

std::int32_t Sub_Refuel_2Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // the player leads: his commands first
      if (hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) return runInline(wingCommands, 2);
      return 2;
    case 2:  // the tanker is still far: keep close formation
      if (withNoError(tankerDistance(1) >= 7500)) {
        hostApi.Sim_BActions_CloseFormation(id());
        return kStateEnded;
      }
      return 3;
    case 3:  // position 2 joins the tanker after member 1
      if (position() == 2 && withNoError(tankerDistance(0) <= 7500) && memberRefuelling(1) == 1 &&
          memberRefuelling(0) == 0) {
        hostApi.Sim_Actions_Refuel(id());
      }
      return 4;
    case 4:  // third in turn
      if (position() == 3 && memberRefuelling(2) == 1 && memberRefuelling(0) == 0) {
        hostApi.Sim_Actions_Refuel(id());
        return kStateEnded;
      }
      return 5;
    case 5:  // fourth in turn
      if (position() == 4 && memberRefuelling(3) == 1 && memberRefuelling(0) == 0) {
        hostApi.Sim_Actions_Refuel(id());
        return kStateEnded;
      }
      return 6;
    case 6:  // drawn away from the tanker while the player leads
      if (withNoError(tankerDistance(1) >= 10000) &&
          hostApi.Sim_Conditions_IsLeaderControlledByPlayer(id()) == 1) {
        finish();
        return kStateEnded;
      }
      return 7;
    case 7:  // the last member of a pair is done
      if (size() == 2 && memberRefuelling(2) == 0) {
        finish();
        return kStateEnded;
      }
      return 8;
    case 8:  // the last of three
      if (size() == 3 && memberRefuelling(3) == 0) {
        finish();
        return kStateEnded;
      }
      return 9;
    case 9:  // the last of four
      if (size() == 4 && memberRefuelling(4) == 0) finish();
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
