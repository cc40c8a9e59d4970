// The Vantor59 roster, sounds and events as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor59_test {

// The 84 mission entities in init order; the GlobalCharacter follows them.
inline const std::vector<std::string> kInitOrder = {
    "Austin1",      "Austin2",      "Austin3",        "Austin4",     "Buick1",     "Buick2",       "Buick3",
    "Buick4",       "Building1",    "Building10",     "Building11",  "Building12", "Building13",   "Building14",
    "Building15",   "Building16",   "Building17",     "Building18",  "Building19", "Building2",    "Building20",
    "Building21",   "Building22",   "Building23",     "Building24",  "Building3",  "Building4",    "Building5",
    "Building6",    "Building7",    "Building8",      "Building9",   "Corvette1",  "Corvette2",    "Corvette3",
    "Corvette4",    "Dipun01",      "Dipun02",        "Dipun03",     "Dipun04",    "Dipun05",      "Dipun06",
    "Dipun07",      "Dipun08",      "Dipun09",        "Dipun10",     "Dipun11",    "Dipun12",      "Dodge1",
    "Dodge2",       "Dodge3",       "Dodge4",         "MiG29_1",     "MiG29_2",    "PlaySound",    "Roland1",
    "Roland2",      "Sa2_1_1",      "Sa2_1_2",        "Sa2_1_3",     "Sa2_1_4",    "Sa2_1_5",      "Sa2_2_1",
    "Sa2_2_2",      "Sa2_2_3",      "Sa2_2_4",        "Sa2_2_5",     "Sensor1",    "SensorAustin", "SensorBuick",
    "SensorBuild1", "SensorBuild2", "SensorCorvette", "SensorDodge", "Suhoi1",     "Suhoi2",       "Suhoi3",
    "Suhoi4",       "Tank1",        "Tank2",          "Tank3",       "Tank4",      "Tank5",        "Tank6"};

// The groups of the roster, by what their characters embed.
inline const std::vector<std::string> kAustin = {"Austin1", "Austin2", "Austin3", "Austin4"};
// Each Buick entity embeds the TacticalBuickBehavior library behaviour. All four count as active
// and keep receiving ticks in the host test.
inline const std::vector<std::string> kBuick = {"Buick1", "Buick2", "Buick3", "Buick4"};
// The four Corvette entities embed TacticalCorvetteBehavior.
inline const std::vector<std::string> kCorvette = {"Corvette1", "Corvette2", "Corvette3", "Corvette4"};
// The four Dodge entities embed TacticalDodgeBehavior.
inline const std::vector<std::string> kDodge = {"Dodge1", "Dodge2", "Dodge3", "Dodge4"};
// These embed WaitTillReactLeaderBehavior. Suhoi3 sits here while the other Suhoi entities fall in
// the wingman and patrol groups, so a Suhoi name says nothing of its group.
inline const std::vector<std::string> kWaitingLeaders = {"MiG29_1", "MiG29_2", "Suhoi3"};
// Suhoi4 alone embeds WaitTillReactWingmanBehavior.
inline const std::vector<std::string> kWaitingWingmen = {"Suhoi4"};
// Both embed CAPBehavior. A set-states record such as {2,2,...} reaches neither, since a library
// behaviour takes only commands.
inline const std::vector<std::string> kPatrol = {"Suhoi1", "Suhoi2"};
// Only two of the ten Sa2 entities embed Sam10MilesBehavior; the other eight are passive and get
// just the first tick.
inline const std::vector<std::string> kSam10Miles = {"Sa2_1_2", "Sa2_2_2"};
// Each trigger entity embeds a program named after it, such as SensorBuickTriggerBehavior, and no
// library. Its program acts only on the first field of a set-states record, as the roster test
// shows for SensorBuick.
inline const std::vector<std::string> kTriggers = {"PlaySound", "SensorAustin", "SensorBuick", "SensorCorvette",
                                                   "SensorDodge"};
// Each tank embeds a motion program named after it, such as Tank1MotionBehavior, which takes only
// the second field of a set-states record. Tank1 starts its path on {-2,2} and ignores {2,-2}.
inline const std::vector<std::string> kTanks = {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5", "Tank6"};

// Every sound name of the module, and those the library lists it runs look up.
inline const std::vector<std::string> kSounds = {
    "Ambrel22",    "General69",   "General80",   "General_17",  "General_32",  "General_39",  "General_56",
    "MultiForm01", "MultiForm02", "MultiForm03", "MultiForm04", "MultiForm06", "MultiForm07", "MultiForm08",
    "MultiForm09", "MultiForm10", "MultiForm11", "MultiForm12", "MultiForm14", "MultiForm15", "MultiForm16",
    "MultiForm17", "MultiForm18", "Wing12",      "Let's roll"};

// One event row as the mission text gives it. The tables test holds each field against the module:
// className against the event's getName, reaction against the kEvents reaction string, and limit
// against getLimit.
struct TextEvent {
  // Ends in "EventBehavior" in every row below.
  const char* className;
  const char* reaction;
  // Several counting events carry limits above 1, such as 6 for event 18. Each must equal the
  // module's getLimit exactly.
  int limit;
};

// The 23 events in index order.
inline const std::vector<TextEvent> kTextEvents = {
    /* 1 */ {"BuickisonhiswayEventBehavior", "Buick is on his way", 1},
    /* 2 */ {"Building1isdestroyedEventBehavior", "Building1 is destroyed", 1},
    /* 3 */ {"Building2isdestroyedEventBehavior", "Building2 is destroyed", 1},
    /* 4 */ {"DodgeisonhiswayEventBehavior", "Dodge is on his way", 1},
    /* 5 */ {"CountingBuildingsEventBehavior", "CountingBuildings", 2},
    /* 6 */ {"CountBuickBanEventBehavior", "CountBuickBan", 2},
    /* 7 */ {"GoToCorvetteEventBehavior", "GoToCorvette", 1},
    /* 8 */ {"Counting29EventBehavior", "Counting29", 2},
    /* 9 */ {"Counting35EventBehavior", "Counting35", 2},
    /* 10 */ {"MiGs29DownEventBehavior", "MiGs29Down", 1},
    /* 11 */ {"SU35DownEventBehavior", "SU35Down", 1},
    /* 12 */ {"CountingSA2EventBehavior", "CountingSA2", 2},
    /* 13 */ {"CountingRolandEventBehavior", "CountingRoland", 2},
    /* 14 */ {"SA2DownEventBehavior", "SA2Down", 1},
    /* 15 */ {"RolandDownEventBehavior", "RolandDown", 1},
    /* 16 */ {"SAMdestroyedEventBehavior", "SAMdestroyed", 2},
    /* 17 */ {"DodgeCloseToTankEventBehavior", "DodgeCloseToTank", 1},
    /* 18 */ {"CountingTanksEventBehavior", "CountingTanks", 6},
    /* 19 */ {"TanksDestroyedEventBehavior", "TanksDestroyed", 1},
    /* 20 */ {"CountingSensorsEventBehavior", "CountingSensors", 4},
    /* 21 */ {"AusTargDestroEventBehavior", "AusTargDestro", 2},
    /* 22 */ {"AusSUDestroEventBehavior", "AusSUDestro", 1},
    /* 23 */ {"CountingASUEventBehavior", "CountingASU", 2},
};

}  // namespace vantor59_test
