// The Vantor28 roster, programs, events and sounds as the mission text lists
// them, kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor28_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA501",   "AAA502",   "ContF15C1", "ContF15C2", "HutVC1",   "HutVC2",   "HutVC3",   "HutVC4",   "MerBoat1",
    "MerBoat2", "MerBoat3", "Mi241",     "Mi242",     "Mi243",    "Mi245",    "Mi81",     "Mi82",     "Mi83",
    "Mi84",     "Mi85",     "Mi86",      "Mi87",      "Mi89",     "Mig171",   "Mig172",   "Mig211",   "Mig212",
    "Mig213",   "Mig214",   "Mirage1",   "Mirage2",   "OsaBoat1", "OsaBoat2", "OsaBoat3", "OsaBoat4", "SU221",
    "SU222",    "SU271",    "SU272",     "T551",      "T552",     "T553",     "T554",     "T555",     "T556"};

inline const std::vector<std::string> kAaa = {"AAA501", "AAA502"};
inline const std::vector<std::string> kCap = {"ContF15C1", "ContF15C2", "Mig171", "Mig172",  "Mig211",
                                              "Mig212",    "Mig213",    "Mig214", "Mirage1", "Mirage2",
                                              "SU221",     "SU222",     "SU271",  "SU272"};
inline const std::vector<std::string> kPassive = {
    "HutVC1",   "HutVC2",   "HutVC3", "HutVC4", "MerBoat1", "MerBoat2", "MerBoat3", "OsaBoat1", "OsaBoat2",
    "OsaBoat3", "OsaBoat4", "T551",   "T552",   "T553",     "T554",     "T555",     "T556"};
// The entities no event watches.
inline const std::vector<std::string> kUnwatched = {"ContF15C1", "ContF15C2", "HutVC1", "HutVC2", "HutVC3", "HutVC4",
                                                    "MerBoat2",  "Mi82",      "Mi84",   "Mi86",   "Mi89",   "Mirage2",
                                                    "OsaBoat2",  "OsaBoat4",  "T552",   "T554",   "T555"};

// Each helicopter and the path its motion program flies.
struct TextHelicopter {
  const char* entity;
  const char* path;
};
inline const std::vector<TextHelicopter> kTextHelicopters = {
    {"Mi241", "Mi2413"}, {"Mi242", "Mi2424"}, {"Mi243", "Mi243"}, {"Mi245", "Mi245"},
    {"Mi81", "Mi815"},   {"Mi82", "Mi826"},   {"Mi83", "Mi837"},  {"Mi84", "Mi848"},
    {"Mi85", "Mi85"},    {"Mi86", "Mi86"},    {"Mi87", "Mi87"},   {"Mi89", "Mi89"},
};

inline const std::vector<std::string> kSounds = {"Skaldren4",  "General_36", "General_34", "General_24",
                                                 "General80",  "General_56", "General_54", "General_11",
                                                 "General_15", "General_13", "General78",  "General71"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target.
struct TextCondition {
  char kind;
  std::string subject;
  double distance = 0.0;
  std::string object{};
};

// A row of the events table; every sound plays with 1.0.
struct TextEvent {
  const char* className;
  int limit;
  std::vector<TextCondition> conditions;
  const char* sound;
  const char* reaction;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"HostileChoppersEventBehavior",
     10000,
     {{'R', "Mi241", 3000.0, "AAA501"}, {'R', "Mi243", 5000.0, "AAA501"}},
     "General_36",
     "HostileChoppers"},
    {"CharlyShipEventBehavior",
     10000,
     {{'D', "MerBoat1"}, {'D', "MerBoat3"}, {'D', "OsaBoat3"}},
     "General_34",
     "CharlyShip"},
    {"OskevalEventBehavior",
     10000,
     {{'D', "Mi241"}, {'D', "Mi83"}, {'D', "Mig212"}, {'D', "Mig213"}, {'D', "Mig214"}, {'D', "SU272"}},
     "General_24",
     "Oskeval"},
    {"HolyCowEventBehavior", 10000, {{'D', "Mi242"}, {'D', "Mi87"}, {'D', "SU271"}}, "General80", "HolyCow"},
    {"UncleSamEventBehavior", 10000, {{'D', "Mi243"}, {'D', "Mirage1"}, {'D', "T556"}}, "General_56", "UncleSam"},
    {"TargetDestroyedEventBehavior",
     10000,
     {{'D', "AAA501"}, {'D', "AAA502"}, {'D', "OsaBoat1"}, {'D', "T551"}},
     "General_54",
     "TargetDestroyed"},
    {"YeehaCharlyEventBehavior", 10000, {{'D', "Mi245"}, {'D', "Mig172"}, {'D', "SU221"}}, "General_11", "YeehaCharly"},
    {"RicePaddyEventBehavior", 10000, {{'D', "Mi85"}, {'D', "SU222"}}, "General_15", "RicePaddy"},
    {"AustinTwoDownEventBehavior", 1, {}, "General_13", "AustinTwoDown"},
    {"BeautifulEventBehavior", 1, {{'D', "Mi81"}, {'D', "Mig211"}, {'D', "T553"}}, "General78", "Beautiful"},
    {"SplashMigEventBehavior", 1, {{'D', "Mig171"}}, "General71", "SplashMig"},
};

}  // namespace vantor28_test
