/*
 * Decides when a formation has finished refuelling. For a formation of size s from 1 to 4,
 * memberRefuelling(0) must read 0, and beyond size 1 memberRefuelling(s) must too; then
 * markRefuelled and giveBackToRoot are called. A formation of three, for example, checks members 0
 * and 3, and sizes of five or more match no case.
 */
#include "library/Sub_Refuel_1Behavior.h"

namespace library {

void Sub_Refuel_1Behavior::reset() {}

std::int32_t Sub_Refuel_1Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a formation of one
      if (size() == 1 && memberRefuelling(0) == 0) {
        giveBackToRoot();
        markRefuelled();
        return kStateEnded;
      }
      return 2;
    case 2:  // of two
      if (size() == 2 && memberRefuelling(2) == 0 && memberRefuelling(0) == 0) {
        markRefuelled();
        giveBackToRoot();
        return kStateEnded;
      }
      return 3;
    case 3:  // of three
      if (size() == 3 && memberRefuelling(0) == 0 && memberRefuelling(3) == 0) {
        markRefuelled();
        giveBackToRoot();
        return kStateEnded;
      }
      return 4;
    case 4:  // of four; larger formations are never marked done
      if (size() == 4 && memberRefuelling(0) == 0 && memberRefuelling(4) == 0) {
        markRefuelled();
        giveBackToRoot();
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
