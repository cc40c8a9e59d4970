#include "library/Sub_Kidnap_2Behavior.h"

namespace library {

std::int32_t Sub_Kidnap_2Behavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // its target is down: go for the secondary one
      if (primaryDestroyed()) {
        hostApi.Sim_Actions_LockOnSecondaryTarget(id());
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
        hostApi.Sim_BActions_DropFlares(id());
        hostApi.Sim_BActions_DropChaff(id());
      }
      return 4;
    case 4:  // alarm: break and dogfight the secondary target
      if (alarm() == kAlarmRaised) {
        hostApi.Sim_Actions_LockOnSecondaryTarget(id());
        handOver(dogfight);
        hostApi.Sim_BActions__90Deg(id());
        hostApi.Sim_BActions_DropFlares(id());
        return kStateEnded;
      }
      return 5;
    case 5:  // the mission's rear fighter is lost: dogfight the primary target
      if (alarm() == kAlarmPrimary) {
        hostApi.Sim_Actions_LockOnPrimaryTarget(id());
        handOver(dogfight);
        hostApi.Sim_BActions_DropFlares(id());
        return kStateEnded;
      }
      return 6;
    case 6:
      if (kBuildSwitch) hostApi.Sim_BActions_Navigate(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
