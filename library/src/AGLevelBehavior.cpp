#include "library/AGLevelBehavior.h"

namespace library {

void AGLevelBehavior::reset() {}

std::int32_t AGLevelBehavior::step(std::int32_t n) {
  switch (n) {
    case 1:  // a draw of 25 or less, warned: flares (a draw that is not a number passes too)
      if (!(hostApi.Sim_BConditions_Random(id()) > 25.0f) && hostApi.Sim_BConditions_RwrWarning(id()) == 1) {
        hostApi.Sim_BActions_DropFlares(id());
      }
      return 2;
    case 2:  // the job is done
      if (primaryDestroyed() == 1) {
        hostApi.Sim_BActions_GoHome(id());
        return kStateEnded;
      }
      return 3;
    case 3:  // asked again
      if (primaryDestroyed() == 0) hostApi.Sim_BActions_FindBestTarget(id());
      return 4;
    case 4:
      hostApi.Sim_BActions_IronBomb(id(), 2, 20, 45);
      hostApi.Sim_BActions_LevelRelease(id());
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace library
