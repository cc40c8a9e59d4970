// The Vantor52 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor52_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Buckeye",      "Chop1",         "Chop2",          "East_1_Gandish",  "East_1_Gandish2", "East_1_Gandish3",
    "East_1_Truck", "East_1_Truck2", "East_2_Gandish", "East_2_Gandish2", "East_2_Gandish3", "F15_1",
    "F15_2",        "F15_3",         "F15_4",          "MiG29_1North",    "MiG29_2North",    "RefuelTruck",
    "ScudEast_1",   "ScudEast_2",    "SensDesigEast2", "SensFirstLaunch", "SensSecLaunch"};

// Each entity's library behaviour ("" for none) and programs, as the text lists them.
struct TextCharacter {
  std::string entity;
  std::string library;
  bool trigger;
  bool motion;
};

inline const std::vector<TextCharacter> kTextCharacters = {
    {"Buckeye", "NavigateBehavior", false, false},
    {"Chop1", "MissionBehavior", true, true},
    {"Chop2", "MissionBehavior", true, true},
    {"East_1_Gandish", "Sam3MilesBehavior", false, false},
    {"East_1_Gandish2", "Sam3MilesBehavior", false, false},
    {"East_1_Gandish3", "Sam3MilesBehavior", false, false},
    {"East_1_Truck", "", false, false},
    {"East_1_Truck2", "", false, false},
    {"East_2_Gandish", "Sam3MilesBehavior", true, false},
    {"East_2_Gandish2", "Sam3MilesBehavior", true, false},
    {"East_2_Gandish3", "Sam3MilesBehavior", true, false},
    {"F15_1", "CASBehavior", false, false},
    {"F15_2", "CASBehavior", false, false},
    {"F15_3", "CASBehavior", false, false},
    {"F15_4", "CASBehavior", false, false},
    {"MiG29_1North", "AAPrimaryFirstBehavior", false, false},
    {"MiG29_2North", "AAPrimarywingcommBehavior", false, false},
    {"RefuelTruck", "", true, false},
    {"ScudEast_1", "MissionBehavior", true, true},
    {"ScudEast_2", "MissionBehavior", true, true},
    {"SensDesigEast2", "", true, false},
    {"SensFirstLaunch", "", true, false},
    {"SensSecLaunch", "", true, false},
};

inline const std::vector<std::string> kPassive = {"East_1_Truck", "East_1_Truck2"};

inline const std::vector<std::string> kSounds = {"Pomerak1",  "Pomerak2", "Pomerak3", "Pomerak4",  "Pomerak6",
                                                 "Pomerak7",  "Pomerak8", "Pomerak9", "Pomerak15", "Pomerak17",
                                                 "Pomerak20", "Yeeha",    "Wing7"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target.
struct TextCondition {
  char kind;
  std::string subject;
  double distance = 0.0;
  std::string object{};
};

// A row of the events table; every record it sends sets trigger 2 and motion 1.
struct TextEvent {
  const char* className;
  std::vector<TextCondition> conditions;
  const char* sound;
  const char* debrief;
  const char* reaction;
  std::vector<std::string> records;
};

// kTextEvents[k - 1] is event k; every limit is 1.
inline const std::vector<TextEvent> kTextEvents = {
    {"DesigEast2_4EventBehavior",
     {{'R', "SensDesigEast2", 100.0, "ScudEast_2"}},
     "Pomerak4",
     nullptr,
     "DesigEast2_4",
     {}},
    {"EastScudRefulingEventBehavior",
     {{'R', "RefuelTruck", 300.0, "ScudEast_1"}},
     nullptr,
     nullptr,
     "EastScudRefuling",
     {}},
    {"ScudWestLaunchEventBehavior", {}, nullptr, nullptr, "ScudWestLaunch", {}},
    {"SensFirstDestroyedEventBehavior", {{'D', "SensFirstLaunch"}}, "Pomerak2", nullptr, "SensFirstDestroyed", {}},
    {"SensSecLaunchDestEventBehavior",
     {{'D', "SensSecLaunch"}},
     "Pomerak20",
     "East scud launch",
     "SensSecLaunchDest",
     {}},
    {"ScudEastDestroyedEventBehavior", {{'D', "ScudEast_1"}}, "Pomerak6", nullptr, "ScudEastDestroyed", {}},
    {"ScudWestDestroyedEventBehavior", {}, "Pomerak7", nullptr, "ScudWestDestroyed", {}},
    {"SensWestDestroyedEventBehavior", {}, "Pomerak20", nullptr, "SensWestDestroyed", {}},
    {"ScudEast2DestroyedEventBehavior",
     {{'D', "ScudEast_2"}},
     "Pomerak15",
     nullptr,
     "ScudEast2Destroyed",
     {"Chop1", "Chop2"}},
    {"ChopDestroyedEventBehavior", {{'D', "Chop1"}}, "Pomerak9", nullptr, "ChopDestroyed", {}},
    {"ReachSens19_21EventBehavior", {}, nullptr, nullptr, "ReachSens19_21", {}},
    {"FoundScudSite_16EventBehavior", {}, nullptr, nullptr, "FoundScudSite_16", {}},
    {"Chop2DestroyedEventBehavior", {{'D', "Chop2"}}, "Yeeha", nullptr, "Chop2Destroyed", {}},
};

}  // namespace vantor52_test
