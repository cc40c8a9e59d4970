// The 23 events of the GlobalCharacter in number order, and the step
// sequences of the eleven that count destructions in mission variables or
// gate a phase on two counts. The mission runs in four phases, one per
// flight of the player's; the event that closes a phase blows up that
// flight's sensor, and the fourth destroyed sensor passes the mission.
// Fired events react when the host delivers their record, never within the
// reaction that fired them.
#include "vantor59.h"

namespace vantor59 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setMotion;
using runtime::setTrigger;

// Event 5: the first destroyed building sensor fires event 2, the second
// events 3 and 21.
std::int32_t countBuildings(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kSensorBuildsDestroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kSensorBuildsDestroyed) == 1.0f) r.fire(2);
      return 3;
    case 3:
      if (r.variable(kSensorBuildsDestroyed) == 2.0f) {
        r.fire(3);
        r.fire(21);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 6: the Buick phase is over once both fighter pairs are down.
std::int32_t buickPhaseOver(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  if (r.variable(kMig29Destroyed) == 2.0f && r.variable(kSuhoi35Destroyed) == 2.0f) r.fire(7, 1.0);
  return kStateEnded;
}

// Events 8 and 9: count one fighter of a pair; the second one down is
// announced and fires event 6 and the pair's own debrief event.
template <int variable, std::int32_t debriefEvent>
std::int32_t countFighterPair(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(variable, 1.0f);
      return 2;
    case 2:
      if (r.variable(variable) == 2.0f) {
        r.playMessage(0);
        r.fire(6);
        r.fire(debriefEvent);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Events 12 and 13: count one site of a pair; the second one down fires the
// pair's debrief event and event 16.
template <int variable, std::int32_t debriefEvent>
std::int32_t countSitePair(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(variable, 1.0f);
      return 2;
    case 2:
      if (r.variable(variable) == 2.0f) {
        r.fire(debriefEvent);
        r.fire(16);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 16: the Corvette phase is over once both site pairs are down.
std::int32_t corvettePhaseOver(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  if (r.variable(kSa2Destroyed) == 2.0f && r.variable(kRolandsDestroyed) == 2.0f) {
    r.fire(4);
    r.playMessage(0);
  }
  return kStateEnded;
}

// Event 18: the convoy's losses are announced at two, five and six tanks;
// the sixth fires event 19.
std::int32_t countTanks(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kTanksDestroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kTanksDestroyed) == 2.0f) r.playMessage(0);
      return 3;
    case 3:
      if (r.variable(kTanksDestroyed) == 5.0f) r.playMessage(1);
      return 4;
    case 4:
      if (r.variable(kTanksDestroyed) == 6.0f) {
        r.playMessage(2);
        r.fire(19);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 20: the fourth destroyed sensor, whatever destroyed it, passes the mission.
std::int32_t countSensors(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kSensorsDestroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kSensorsDestroyed) == 4.0f) {
        r.playMessage(0);
        r.missionPassed();
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 21: the Austin phase is over once both building sensors and both
// Suhois are down: Buick is called in and the waiting fighters go on patrol.
std::int32_t austinPhaseOver(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  if (r.variable(kSensorBuildsDestroyed) == 2.0f && r.variable(kSuhoiDestroyed) == 2.0f) {
    r.fire(1);
    r.setVariable(kFighterRole, 1.0f);
  }
  return kStateEnded;
}

// Event 23: the second Suhoi down fires events 22 and 21.
std::int32_t countAustinSuhois(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kSuhoiDestroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kSuhoiDestroyed) == 2.0f) {
        r.fire(22);
        r.fire(21);
      }
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

constexpr double kTankRange = 10000.0;

}  // namespace

constexpr std::array<EventSpec, 23> kEvents = {{
    /* 1 */
    {.reaction = "Buick is on his way", .receivers = {setTrigger("PlaySound", 2), setTrigger("SensorAustin", 2)}},
    /* 2 */ {.reaction = "Building1 is destroyed", .sound = "General_17", .soundDelay = 2.0},
    /* 3 */ {.reaction = "Building2 is destroyed", .debrief = "BuildingsDestroyed"},
    /* 4 */
    {.reaction = "Dodge is on his way",
     .sound = "MultiForm12",
     .soundDelay = 5.0,
     .receivers = {setMotion("Tank1", 2), setMotion("Tank2", 2), setMotion("Tank3", 2), setMotion("Tank4", 2),
                   setMotion("Tank5", 2), setMotion("Tank6", 2), setTrigger("PlaySound", 7),
                   setTrigger("SensorCorvette", 2)}},
    /* 5 */
    {.reaction = "CountingBuildings",
     .limit = 2,
     .conditions = {destroyed("SensorBuild1"), destroyed("SensorBuild2")},
     .steps = &countBuildings},
    /* 6 */ {.reaction = "CountBuickBan", .limit = 2, .steps = &buickPhaseOver},
    /* 7 */
    {.reaction = "GoToCorvette",
     .sound = "MultiForm08",
     .soundDelay = 5.0,
     .receivers = {setTrigger("PlaySound", 5), setTrigger("SensorBuick", 2)}},
    /* 8 */
    {.reaction = "Counting29",
     .limit = 2,
     .conditions = {destroyed("MiG29_1"), destroyed("MiG29_2")},
     .steps = &countFighterPair<kMig29Destroyed, 10>,
     .messages = {"General_56"}},
    /* 9 */
    {.reaction = "Counting35",
     .limit = 2,
     .conditions = {destroyed("Suhoi3"), destroyed("Suhoi4")},
     .steps = &countFighterPair<kSuhoi35Destroyed, 11>,
     .messages = {"General_32"}},
    /* 10 */ {.reaction = "MiGs29Down", .debrief = "Buick29Destroyed"},
    /* 11 */ {.reaction = "SU35Down", .debrief = "Buick35Destroyed"},
    /* 12 */
    {.reaction = "CountingSA2",
     .limit = 2,
     .conditions = {destroyed("Sa2_1_1"), destroyed("Sa2_2_1")},
     .steps = &countSitePair<kSa2Destroyed, 14>},
    /* 13 */
    {.reaction = "CountingRoland",
     .limit = 2,
     .conditions = {destroyed("Roland1"), destroyed("Roland2")},
     .steps = &countSitePair<kRolandsDestroyed, 15>},
    /* 14 */ {.reaction = "SA2Down", .debrief = "SA2Destroyed"},
    /* 15 */ {.reaction = "RolandDown", .debrief = "RolandDestroyed"},
    /* 16 */ {.reaction = "SAMdestroyed", .limit = 2, .steps = &corvettePhaseOver, .messages = {"General69"}},
    /* 17 */
    {.reaction = "DodgeCloseToTank",
     .conditions = {reached("Tank1", kTankRange, "Dodge1"), reached("Tank1", kTankRange, "Dodge2"),
                    reached("Tank2", kTankRange, "Dodge3"), reached("Tank2", kTankRange, "Dodge4")},
     .sound = "MultiForm17",
     .poll = PollMode::Latched},
    /* 18 */
    {.reaction = "CountingTanks",
     .limit = 6,
     .conditions = {destroyed("Tank1"), destroyed("Tank2"), destroyed("Tank3"), destroyed("Tank4"), destroyed("Tank5"),
                    destroyed("Tank6")},
     .steps = &countTanks,
     .messages = {"General80", "Ambrel22", "General_39"}},
    /* 19 */
    {.reaction = "TanksDestroyed", .debrief = "ConvoyDestroyed", .receivers = {setTrigger("SensorDodge", 2)}},
    /* 20 */
    {.reaction = "CountingSensors",
     .limit = 4,
     .conditions = {destroyed("SensorAustin"), destroyed("SensorBuick"), destroyed("SensorCorvette"),
                    destroyed("SensorDodge")},
     .steps = &countSensors,
     .messages = {"MultiForm18"}},
    /* 21 */ {.reaction = "AusTargDestro", .limit = 2, .steps = &austinPhaseOver},
    /* 22 */ {.reaction = "AusSUDestro", .debrief = "AustinSUDestroyed"},
    /* 23 */
    {.reaction = "CountingASU",
     .limit = 2,
     .conditions = {destroyed("Suhoi1"), destroyed("Suhoi2")},
     .steps = &countAustinSuhois},
}};

}  // namespace vantor59
