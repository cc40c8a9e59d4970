// The player's radio commands to his wingmen, as the host reports the last one
// through Sim_BConditions_LastWingmanCommand. 0, or any other value, is no
// command.
#pragma once

#include <cstdint>

namespace library {

enum WingmanCommand : std::int32_t {
  kWingmanDefendMe = 1,
  kWingmanGoHome = 2,
  kWingmanAttackTarget = 3,
  kWingmanPursueTarget = 4,
  kWingmanTacticalFormation = 5,
  kWingmanCloseFormation = 6,
  kWingmanFormEchelon = 7,
  kWingmanFormLine = 8,
  kWingmanFormTrail = 9,
  kWingmanFormWedge = 10,
  kWingmanSpreadModeOn = 11,
  kWingmanSpreadModeOff = 12,
  kWingmanDropTanks = 13,
  kWingmanOrbit = 14,
  kWingmanLaseTarget = 15,
  kWingmanRefuel = 16,
  kWingmanStatusReport = 17,
  kWingmanSortTargets = 18,
};

// The host numbers its formation types apart from the library's
// FormationCode, which is what kCharVarFormation keeps.
enum HostFormationType : std::int32_t {
  kHostFormationEchelon = 0,
  kHostFormationLine = 1,
  kHostFormationTrail = 2,
  kHostFormationWedge = 3,
};

}  // namespace library
