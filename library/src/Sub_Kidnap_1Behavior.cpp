#include "library/Sub_Kidnap_1Behavior.h"

namespace library {

std::int32_t Sub_Kidnap_1Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // its target is down: go for the player
      if (primaryDestroyed()) {
        hostApi.Sim_Actions_LockOnPlayer(id());
        handOver(dogfight);
        return kStateEnded;
      }
      return 2;
    case 2:  // a missile on its way: raise the alarm
      if (farMissileLaunched()) {
        raiseAlarm();
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 3;
    case 3:  // the secondary target close by: raise the alarm
      if (secondaryClose()) {
        raiseAlarm();
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 4;
    case 4:  // alarm: dogfight the primary target
      if (alarm() == kAlarmRaised) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        handOver(dogfight);
        hostApi.Sim_BActions_DropChaff(id());
        hostApi.Sim_BActions_DropFlares(id());
        return kStateEnded;
      }
      return 5;
    case 5:  // no alarm: chase the live primary target
      if (primaryAlive()) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        hostApi.Sim_BActions_DogChase(id());
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
