// The Vantor66 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor66_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Builds prefix+a through prefix+b inclusive, with plain numbers and no padding; for example
  // range("BlueTent", 1, 4) gives BlueTent1, BlueTent2, BlueTent3 and BlueTent4. When a > b it
  // returns an empty list. The names come out in number order, so kInitOrder, which follows the
  // text's own order, needs separate pieces such as MidBlueTank1, then range 10 to 19, then
  // MidBlueTank2.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Appends the lists one after another in argument order. Duplicates are kept, so a name given
// twice appears twice.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The groups of the roster, each as the text lists it.
inline const std::vector<std::string> kPassive = join(
    {{"Antenna1"},
     range("BlueTent", 1, 4),
     {"Bridge1", "Bridge2", "MidBlueArt1"},
     range("MidBlueTank", 20, 25),
     {"MidRedArt1", "MidRedTank1", "MidRedTank10", "MidRedTank11", "MidRedTank12", "MidRedTank14", "MidRedTank15",
      "MidRedTank17", "MidRedTank19"},
     range("MidRedTank", 3, 9),
     {"SoutRedTank1", "SoutRedTank2", "SoutRedTank3", "SoutRedTank4", "SoutRedTank6", "SoutRedTank7", "SoutRedTank9"}});
// Seven names: AAA1 to AAA6, then Sa8_1.
inline const std::vector<std::string> kSam3Miles = join({range("AAA", 1, 6), {"Sa8_1"}});
// Eight names: Austin1 to Austin4, then Buick1 to Buick4.
inline const std::vector<std::string> kAgBlue = join({range("Austin", 1, 4), range("Buick", 1, 4)});
// Only Comanche_3 to Comanche_5. Comanche_1 and Comanche_2 are listed in kChopperAndMotion
// instead.
inline const std::vector<std::string> kChopper = range("Comanche_", 3, 5);
// Five names: the first two Comanches and RedChop1 to RedChop3.
inline const std::vector<std::string> kChopperAndMotion = {"Comanche_1", "Comanche_2", "RedChop1", "RedChop2",
                                                           "RedChop3"};
// Twelve names: five MidRedTanks, NorthBlueTank1 to NorthBlueTank5, and SoutRedTank5 and
// SoutRedTank8. The remaining SoutRedTanks are in kPassive.
inline const std::vector<std::string> kTank =
    join({{"MidRedTank13", "MidRedTank16", "MidRedTank18", "MidRedTank2", "MidRedTank20"},
          range("NorthBlueTank", 1, 5),
          {"SoutRedTank5", "SoutRedTank8"}});
// SoutBluVehicle 1, 2 and 4. Vehicles 3, 5 and 6 appear in kMotionOnly.
inline const std::vector<std::string> kTankAndMotion = {"SoutBluVehicle1", "SoutBluVehicle2", "SoutBluVehicle4"};
// The same eight NorthRedTanks that kTextEvents calls north.
inline const std::vector<std::string> kTankTriggerAndMotion = range("NorthRedTank", 1, 8);
// Thirty-five names: 13 + 7 + 4 + 5 + 1 + 5. The MidBlueTanks missing here are split across other
// groups: 1, 4, 5, 6 and 16 are in kTriggerAndMotion, 3 is in kMotionOnly, and 20 to 25 are in
// kPassive.
inline const std::vector<std::string> kTriggerOnly =
    join({{"MidBlueTank10", "MidBlueTank11", "MidBlueTank12", "MidBlueTank13", "MidBlueTank14", "MidBlueTank15",
           "MidBlueTank17", "MidBlueTank18", "MidBlueTank19", "MidBlueTank2", "MidBlueTank7", "MidBlueTank8",
           "MidBlueTank9"},
          range("MidRedTank", 21, 27),
          {"PlaySound", "PlaySound2", "SensorMidPass", "SensorNevadaS"},
          range("Sensor_MidArea", 1, 5),
          {"Sensor_NW"},
          range("Smoker", 1, 5)});
// Seven names with a motion program and no trigger program.
inline const std::vector<std::string> kMotionOnly = {
    "Hammer1", "Jolly_1", "Jolly_2", "MidBlueTank3", "SoutBluVehicle3", "SoutBluVehicle5", "SoutBluVehicle6"};
// Five MidBlueTanks that appear with both a trigger and a motion program.
inline const std::vector<std::string> kTriggerAndMotion = {"MidBlueTank1", "MidBlueTank16", "MidBlueTank4",
                                                           "MidBlueTank5", "MidBlueTank6"};

// The full init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({range("AAA", 1, 6),
          {"Antenna1"},
          range("Austin", 1, 4),
          range("BlueTent", 1, 4),
          {"Bridge1", "Bridge2"},
          range("Buick", 1, 4),
          range("Comanche_", 1, 5),
          {"Hammer1", "Jolly_1", "Jolly_2", "MidBlueArt1", "MidBlueTank1"},
          range("MidBlueTank", 10, 19),
          {"MidBlueTank2"},
          range("MidBlueTank", 20, 25),
          range("MidBlueTank", 3, 9),
          {"MidRedArt1", "MidRedTank1"},
          range("MidRedTank", 10, 19),
          {"MidRedTank2"},
          range("MidRedTank", 20, 27),
          range("MidRedTank", 3, 9),
          range("NorthBlueTank", 1, 5),
          range("NorthRedTank", 1, 8),
          {"PlaySound", "PlaySound2"},
          range("RedChop", 1, 3),
          {"Sa8_1", "SensorMidPass", "SensorNevadaS"},
          range("Sensor_MidArea", 1, 5),
          {"Sensor_NW"},
          range("Smoker", 1, 5),
          range("SoutBluVehicle", 1, 6),
          range("SoutRedTank", 1, 9)});

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target, "H" a hit target.
struct TextCondition {
  // One of 'R', 'D' or 'H', as the pair, destroyedAll and hitAll helpers below set it.
  char kind;
  std::string subject;
  // Only 'R' conditions carry a distance. 'D' and 'H' conditions are built with 0.0.
  double distance = 0.0;
  // Empty for 'D' and 'H' conditions, which name only the subject.
  std::string object;
};

// Produces one 'D' condition per target, in the order given. An empty target list yields no
// conditions.
inline std::vector<TextCondition> destroyedAll(const std::vector<std::string>& targets) {
  std::vector<TextCondition> conditions;
  for (const std::string& target : targets) conditions.push_back({'D', target, 0.0, {}});
  return conditions;
}
// Works like destroyedAll, but with kind 'H'.
inline std::vector<TextCondition> hitAll(const std::vector<std::string>& targets) {
  std::vector<TextCondition> conditions;
  for (const std::string& target : targets) conditions.push_back({'H', target, 0.0, {}});
  return conditions;
}

// kEventSetStates records with the same states to each of the entities.
struct TextRecords {
  // Every name here gets the same triggerState and motionState. One row can hold several of these
  // groups, each with its own pair of states.
  std::vector<std::string> entities;
  // Rows write the constant ended (-2) here when the text gives a record only a motion state, for
  // example the TanksPassed rows.
  int triggerState;
  int motionState;
};

// A row of the events table and of the reactions table.
struct TextEvent {
  // The behavior class name, exactly as the text spells it.
  const char* className;
  // The count the text gives for the row. Most rows give 1; the others give 2, 10, 12 or 50.
  int limit;
  // Empty when the text lists no condition for the row. For example, AustinTowardstheLandingArea
  // has only a sound and a reaction.
  std::vector<TextCondition> conditions;
  // Only three values other than 0 appear: BridgeIsDetroyed fires 15, RedTanksCrossedTheBridge
  // fires 20, and both Nevada rows fire 13.
  int fires;  // what the step sequence fires with every mission variable at 0, or 0
  // nullptr when the row plays no sound. Every non-null name in the table is also listed in
  // kSounds.
  const char* sound;
  // The sound's delay. It is 0 except in BlowSensMidRed (3), BuickTowardstheMidArea (4),
  // BothNevadaDown (2), AllNorthTanksDestroy (1) and PlayGen56 (2).
  double delay;
  // nullptr when the row submits no debrief text.
  const char* debrief;
  // The reaction name the row records. Every row has one, and it may differ from the class name,
  // as in "Austin Towards the Landing Area".
  const char* reaction;
  // Groups of records, kept in the text's order. BlowSensMidRed, for example, has three groups.
  std::vector<TextRecords> records;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  // A local name for -2, so a record's unused state field reads as in the text. {{"PlaySound"}, 5,
  // ended} sets trigger state 5 and leaves -2 as the motion state.
  constexpr int ended = -2;
  // Shared by BlowSensMidRed's records, which set trigger and motion state 2 on all eight tanks,
  // and by CountingNorth's destroyed conditions.
  const std::vector<std::string> north = range("NorthRedTank", 1, 8);
  // Gives NorthRedTank first through NorthRedTank8. Each "N tanks passed" row uses tanksFrom(N +
  // 1) with motion state 1. TwoTankPassed takes tanksFrom(3), which is six tanks (3 to 8).
  // NoTankPassed takes all eight, and SevenTanksPassed takes NorthRedTank8 alone.
  auto tanksFrom = [](int first) { return range("NorthRedTank", first, 8); };
  // Builds a reached condition: subject within distance of object. For example, pair("Smoker1",
  // 6000, "Jolly_1").
  auto pair = [](const char* subject, double distance, const char* object) {
    return TextCondition{'R', subject, distance, object};
  };
  // Thirty-four rows, in event-number order: event 1 is AustinTowardstheLandingArea and event 34
  // is NorthBlueTankDes. After TwoTankPassed (event 26), the order stops being alphabetical, so a
  // new row must go at the position its number demands. Moving a row renumbers every row after it.
  return std::vector<TextEvent>{
      {"AustinTowardstheLandingAreaEventBehavior",
       1,
       {},
       0,
       "Veleth2",
       0,
       nullptr,
       "Austin Towards the Landing Area",
       {}},
      {"BlowSensMidRedEventBehavior",
       1,
       {},
       0,
       "Veleth5",
       3,
       "More Than Ten Red Tanks Destroyed",
       "BlowSensMidRed",
       {{{"SensorMidPass"}, 2, ended}, {north, 2, 2}, {{"PlaySound"}, 5, ended}}},
      {"BridgeIsDetroyedEventBehavior",
       1,
       destroyedAll({"Bridge1", "Bridge2"}),
       15,
       nullptr,
       0,
       "Red Bridge Destroyed",
       "BridgeIsDetroyed",
       {}},
      {"BuickIPInboundEventBehavior",
       1,
       {pair("Sensor_MidArea5", 17000, "Buick1"), pair("Sensor_MidArea5", 17000, "Buick2")},
       0,
       "General_2",
       0,
       nullptr,
       "Buick IP Inbound",
       {{range("MidRedTank", 21, 27), 2, ended},
        {{"MidBlueTank10", "MidBlueTank11", "MidBlueTank12", "MidBlueTank13", "MidBlueTank14", "MidBlueTank15",
          "MidBlueTank17", "MidBlueTank18", "MidBlueTank19", "MidBlueTank2", "MidBlueTank4", "MidBlueTank7",
          "MidBlueTank8", "MidBlueTank9"},
         3,
         ended}}},
      {"BuickTowNorthAreaEventBehavior",
       1,
       {},
       0,
       "Veleth5",
       0,
       nullptr,
       "Buick TowNorth Area",
       {{range("NorthRedTank", 1, 3), ended, 2}}},
      {"BuickTowardstheMidAreaEventBehavior",
       1,
       {},
       0,
       "Veleth4",
       4,
       nullptr,
       "Buick Towards the MidArea",
       {{{"PlaySound"}, 2, ended}}},
      {"Commanhe1IsShootingatTanksEventBehavior",
       1,
       {pair("SoutRedTank3", 3000, "Comanche_1")},
       0,
       nullptr,
       0,
       nullptr,
       "Commanhe1 Is Shooting at Tanks",
       {}},
      {"CountingMidRedChoppersEventBehavior",
       50,
       destroyedAll(join(
           {{"MidRedTank1"}, range("MidRedTank", 10, 19), {"MidRedTank2", "MidRedTank20"}, range("MidRedTank", 3, 9)})),
       0,
       nullptr,
       0,
       nullptr,
       "Counting Mid Red Choppers",
       {}},
      {"CountingRedChoppersEventBehavior",
       12,
       destroyedAll(join({range("RedChop", 1, 3), range("SoutRedTank", 1, 9)})),
       0,
       nullptr,
       0,
       nullptr,
       "Counting Red Choppers",
       {}},
      {"FiveTanksPassedEventBehavior", 1, {}, 0, nullptr, 0, nullptr, "FiveTanksPassed", {{tanksFrom(6), ended, 1}}},
      {"FourTanksPassedEventBehavior", 1, {}, 0, nullptr, 0, nullptr, "FourTanksPassed", {{tanksFrom(5), ended, 1}}},
      {"JollyisbeingfiredonEventBehavior",
       1,
       hitAll(join({range("Comanche_", 1, 5), {"Jolly_1", "Jolly_2"}})),
       0,
       "Veleth1",
       0,
       nullptr,
       "Jolly is being fired on",
       {}},
      {"JollyGreenwasShotDownEventBehavior", 2, {}, 0, nullptr, 0, nullptr, "JollyGreen was Shot Down", {}},
      {"MinutetoLandingEventBehavior",
       1,
       {pair("Smoker1", 6000, "Jolly_1"), pair("Smoker2", 6000, "Jolly_2")},
       0,
       "Veleth7",
       0,
       nullptr,
       "Minute to Landing",
       {{range("Smoker", 1, 5), 2, ended}}},
      {"NoTankPassedEventBehavior", 1, {}, 0, nullptr, 0, nullptr, "NoTankPassed", {{tanksFrom(1), ended, 1}}},
      {"OneTankPassedEventBehavior", 1, {}, 0, nullptr, 0, nullptr, "OneTankPassed", {{tanksFrom(2), ended, 1}}},
      {"Play10EventBehavior",
       1,
       {pair("Sensor_MidArea2", 10000, "Buick1"), pair("Sensor_MidArea2", 10000, "Buick2"),
        pair("Sensor_MidArea3", 10000, "Buick3"), pair("Sensor_MidArea3", 10000, "Buick4")},
       0,
       "Veleth10",
       0,
       nullptr,
       "Play10",
       {}},
      {"Play11EventBehavior",
       1,
       {pair("SoutRedTank4", 10000, "Austin1"), pair("SoutRedTank4", 4000, "Austin2"),
        pair("SoutRedTank5", 10000, "Austin3"), pair("SoutRedTank5", 4000, "Austin4")},
       0,
       "Veleth11",
       0,
       nullptr,
       "Play11",
       {}},
      {"Play9EventBehavior",
       1,
       {pair("Sensor_MidArea1", 3000, "Buick3"), pair("Sensor_MidArea1", 3000, "Buick4"),
        pair("Sensor_MidArea4", 3000, "Buick1"), pair("Sensor_MidArea4", 3000, "Buick2")},
       0,
       "Veleth9",
       0,
       nullptr,
       "Play9",
       {}},
      {"PlayGeneral21EventBehavior", 1, {}, 0, "Veleth8", 0, nullptr, "PlayGeneral21", {}},
      {"RedChoppersareshootingEventBehavior",
       1,
       {pair("RedChop1", 1000, "Jolly_1"), pair("RedChop1", 1000, "Comanche_1"), pair("RedChop2", 1000, "Jolly_1"),
        pair("RedChop2", 1000, "Comanche_1"), pair("RedChop3", 1000, "Jolly_1"), pair("RedChop3", 1000, "Comanche_1")},
       0,
       nullptr,
       0,
       nullptr,
       "Red Choppers are shooting",
       {}},
      {"RedTanksCrossedTheBridgeEventBehavior",
       10,
       {pair("NorthRedTank1", 50, "Sensor_NW"), pair("NorthRedTank2", 50, "Sensor_NW"),
        pair("NorthRedTank3", 50, "Sensor_NW"), pair("NorthRedTank4", 50, "Sensor_NW"),
        pair("NorthRedTank5", 50, "Sensor_NW"), pair("NorthRedTank6", 50, "Sensor_NW"),
        pair("NorthRedTank7", 50, "Sensor_NW"), pair("NorthRedTank8", 50, "Sensor_NW")},
       20,
       nullptr,
       0,
       "Red Tanks Crossed The Bridge",
       "RedTanksCrossedTheBridge",
       {}},
      {"SevenTanksPassedEventBehavior", 1, {}, 0, nullptr, 0, nullptr, "SevenTanksPassed", {{tanksFrom(8), ended, 1}}},
      {"SixTanksPassedEventBehavior", 1, {}, 0, nullptr, 0, nullptr, "SixTanksPassed", {{tanksFrom(7), ended, 1}}},
      {"ThreeTanksPassedEventBehavior", 1, {}, 0, nullptr, 0, nullptr, "ThreeTanksPassed", {{tanksFrom(4), ended, 1}}},
      {"TwoTankPassedEventBehavior", 1, {}, 0, nullptr, 0, nullptr, "TwoTankPassed", {{tanksFrom(3), ended, 1}}},
      {"Nevada1ShotDownEventBehavior",
       2,
       destroyedAll({"Jolly_1", "Jolly_2"}),
       13,
       nullptr,
       0,
       "Nevada1Was Shot Down",
       "Nevada1ShotDown",
       {{{"SensorNevadaS"}, 2, ended}}},
      {"Nevada2ShotDownEventBehavior",
       1,
       {},
       13,
       nullptr,
       0,
       "Nevada2Was Shot Down",
       "Nevada2ShotDown",
       {{{"SensorNevadaS"}, 2, ended}}},
      {"BothNevadaDownEventBehavior", 1, {}, 0, "Veleth3", 2, nullptr, "BothNevadaDown", {}},
      {"CountingNorthEventBehavior", 10, destroyedAll(north), 0, nullptr, 0, nullptr, "CountingNorth", {}},
      {"AllNorthTanksDestroyEventBehavior",
       1,
       {},
       0,
       "General79",
       1,
       "NorthTanksDestroyed",
       "AllNorthTanksDestroy",
       {}},
      {"PlayGen56EventBehavior", 1, {}, 0, "General_56", 2, nullptr, "PlayGen56", {}},
      {"PlayVeleth6EventBehavior",
       1,
       {pair("Austin1", 2000, "Jolly_1"), pair("Austin2", 2000, "Jolly_2"), pair("Austin4", 2000, "Jolly_1")},
       0,
       "Veleth6",
       0,
       nullptr,
       "PlayVeleth6",
       {}},
      {"NorthBlueTankDesEventBehavior",
       1,
       destroyedAll(range("NorthBlueTank", 1, 5)),
       0,
       "General_40",
       0,
       "NorthBlueDestroyed",
       "NorthBlueTankDes",
       {}},
  };
}();

// Every sound that the module looks up.
inline const std::vector<std::string> kSounds = {
    "General79", "General_2", "General_40", "General_41", "General_56", "General_61", "Veleth1", "Veleth10", "Veleth11",
    "Veleth2",   "Veleth3",   "Veleth4",    "Veleth5",    "Veleth6",    "Veleth7",    "Veleth8", "Veleth9"};

}  // namespace vantor66_test
