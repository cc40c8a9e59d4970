// The Vantor66 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor66_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Both ends are included, so range("AAA", 1, 6) yields AAA1 through AAA6, and a > b yields an
  // empty list; numbers are not zero-padded.
  std::vector<std::string> names;
  // Names come out in ascending number order, which is why the tables below list MidRedTank10 to
  // 19 through a separate range call instead of one 1 to 27 span.
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Concatenates the lists in argument order and keeps duplicates, so a name in two inputs appears
// twice.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  // Each list is copied onto the end, preserving the element order within it.
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The groups of the roster, each as the text lists it.
inline const std::vector<std::string> kPassive = join(
    {{"Antenna1"}, range("BlueTent", 1, 4), {"Bridge1", "Bridge2", "MidBlueArt1"}, range("MidBlueTank", 20, 25),
     {"MidRedArt1", "MidRedTank1", "MidRedTank10", "MidRedTank11", "MidRedTank12", "MidRedTank14", "MidRedTank15",
      "MidRedTank17", "MidRedTank19"},
     range("MidRedTank", 3, 9),
     {"SoutRedTank1", "SoutRedTank2", "SoutRedTank3", "SoutRedTank4", "SoutRedTank6", "SoutRedTank7",
      "SoutRedTank9"}});
// Seven names: AAA1 to AAA6, then Sa8_1.
inline const std::vector<std::string> kSam3Miles = join({range("AAA", 1, 6), {"Sa8_1"}});
// Eight names: Austin1 to Austin4, then Buick1 to Buick4.
inline const std::vector<std::string> kAgBlue = join({range("Austin", 1, 4), range("Buick", 1, 4)});
// Comanche_3 to Comanche_5 only; Comanche_1 and Comanche_2 belong to kChopperAndMotion.
inline const std::vector<std::string> kChopper = range("Comanche_", 3, 5);
inline const std::vector<std::string> kChopperAndMotion = {"Comanche_1", "Comanche_2", "RedChop1", "RedChop2",
                                                           "RedChop3"};
// With kPassive and kTriggerOnly this covers MidRedTank1 to MidRedTank27 once each: kPassive holds
// 1, 3 to 12, 14, 15, 17 and 19, this list holds 2, 13, 16, 18 and 20, and kTriggerOnly holds 21
// to 27.
inline const std::vector<std::string> kTank = join(
    {{"MidRedTank13", "MidRedTank16", "MidRedTank18", "MidRedTank2", "MidRedTank20"}, range("NorthBlueTank", 1, 5),
     {"SoutRedTank5", "SoutRedTank8"}});
inline const std::vector<std::string> kTankAndMotion = {"SoutBluVehicle1", "SoutBluVehicle2", "SoutBluVehicle4"};
// NorthRedTank1 to NorthRedTank8, eight names.
inline const std::vector<std::string> kTankTriggerAndMotion = range("NorthRedTank", 1, 8);
// MidBlueTank1 to MidBlueTank25 are split once each across four groups: 20 to 25 in kPassive,
// these thirteen here, 3 in kMotionOnly and 1, 4, 5, 6 and 16 in kTriggerAndMotion.
inline const std::vector<std::string> kTriggerOnly = join(
    {{"MidBlueTank10", "MidBlueTank11", "MidBlueTank12", "MidBlueTank13", "MidBlueTank14", "MidBlueTank15",
      "MidBlueTank17", "MidBlueTank18", "MidBlueTank19", "MidBlueTank2", "MidBlueTank7", "MidBlueTank8",
      "MidBlueTank9"},
     range("MidRedTank", 21, 27),
     {"PlaySound", "PlaySound2", "SensorMidPass", "SensorNevadaS"},
     range("Sensor_MidArea", 1, 5),
     {"Sensor_NW"},
     range("Smoker", 1, 5)});
// Seven names, listed in the text's order rather than sorted by number.
inline const std::vector<std::string> kMotionOnly = {"Hammer1",      "Jolly_1",         "Jolly_2",        "MidBlueTank3",
                                                     "SoutBluVehicle3", "SoutBluVehicle5", "SoutBluVehicle6"};
// The five MidBlueTank numbers not claimed by kPassive, kTriggerOnly or kMotionOnly.
inline const std::vector<std::string> kTriggerAndMotion = {"MidBlueTank1", "MidBlueTank16", "MidBlueTank4",
                                                           "MidBlueTank5", "MidBlueTank6"};

// The full init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = join(
    {range("AAA", 1, 6), {"Antenna1"}, range("Austin", 1, 4), range("BlueTent", 1, 4), {"Bridge1", "Bridge2"},
     range("Buick", 1, 4), range("Comanche_", 1, 5), {"Hammer1", "Jolly_1", "Jolly_2", "MidBlueArt1", "MidBlueTank1"},
     range("MidBlueTank", 10, 19), {"MidBlueTank2"}, range("MidBlueTank", 20, 25), range("MidBlueTank", 3, 9),
     {"MidRedArt1", "MidRedTank1"}, range("MidRedTank", 10, 19), {"MidRedTank2"}, range("MidRedTank", 20, 27),
     range("MidRedTank", 3, 9), range("NorthBlueTank", 1, 5), range("NorthRedTank", 1, 8),
     {"PlaySound", "PlaySound2"}, range("RedChop", 1, 3), {"Sa8_1", "SensorMidPass", "SensorNevadaS"},
     range("Sensor_MidArea", 1, 5), {"Sensor_NW"}, range("Smoker", 1, 5), range("SoutBluVehicle", 1, 6),
     range("SoutRedTank", 1, 9)});

// The events table: number - 1, class-name string, limit.
struct TextEvent {
  // The class-name string exactly as the text spells it, misspellings such as Commanhe1 included,
  // so a comparison against the module's table must match character for character.
  const char* className;
  // The limit as the text gives it, for example 50 for CountingMidRedChoppersEventBehavior and 1
  // for most entries.
  int limit;
};
// Position i holds event number i + 1, so BlowSensMidRedEventBehavior at index 1 is event 2, and
// the 34 entries cover events 1 to 34.
inline const std::vector<TextEvent> kTextEvents = {
    {"AustinTowardstheLandingAreaEventBehavior", 1},
    {"BlowSensMidRedEventBehavior", 1},
    {"BridgeIsDetroyedEventBehavior", 1},
    {"BuickIPInboundEventBehavior", 1},
    {"BuickTowNorthAreaEventBehavior", 1},
    {"BuickTowardstheMidAreaEventBehavior", 1},
    {"Commanhe1IsShootingatTanksEventBehavior", 1},
    {"CountingMidRedChoppersEventBehavior", 50},
    {"CountingRedChoppersEventBehavior", 12},
    {"FiveTanksPassedEventBehavior", 1},
    {"FourTanksPassedEventBehavior", 1},
    {"JollyisbeingfiredonEventBehavior", 1},
    {"JollyGreenwasShotDownEventBehavior", 2},
    {"MinutetoLandingEventBehavior", 1},
    {"NoTankPassedEventBehavior", 1},
    {"OneTankPassedEventBehavior", 1},
    {"Play10EventBehavior", 1},
    {"Play11EventBehavior", 1},
    {"Play9EventBehavior", 1},
    {"PlayGeneral21EventBehavior", 1},
    {"RedChoppersareshootingEventBehavior", 1},
    {"RedTanksCrossedTheBridgeEventBehavior", 10},
    {"SevenTanksPassedEventBehavior", 1},
    {"SixTanksPassedEventBehavior", 1},
    {"ThreeTanksPassedEventBehavior", 1},
    {"TwoTankPassedEventBehavior", 1},
    {"Nevada1ShotDownEventBehavior", 2},
    {"Nevada2ShotDownEventBehavior", 1},
    {"BothNevadaDownEventBehavior", 1},
    {"CountingNorthEventBehavior", 10},
    {"AllNorthTanksDestroyEventBehavior", 1},
    {"PlayGen56EventBehavior", 1},
    {"PlayVeleth6EventBehavior", 1},
    {"NorthBlueTankDesEventBehavior", 1},
};

// Every sound that the module looks up.
inline const std::vector<std::string> kSounds = {
    "General79", "General_2", "General_40", "General_41", "General_56", "General_61", "Veleth1", "Veleth10",
    "Veleth11",  "Veleth2",   "Veleth3",    "Veleth4",    "Veleth5",    "Veleth6",    "Veleth7", "Veleth8",
    "Veleth9"};

}  // namespace vantor66_test
