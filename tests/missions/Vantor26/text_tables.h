// The Vantor26 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor26_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "BMP1",         "BMP2",         "BMP3",         "BMP4",         "BMP5",     "BMP6",         "ContF15E1",
    "ContF15E2",    "IL761",        "IL762",        "Jeep1",        "Jeep2",    "Mig171",       "Mig172",
    "Mig211",       "Mig212",       "Mig231",       "Mig232",       "Mig23_C1", "Mig23_C2",     "Mig251",
    "Mig252",       "Mig291",       "Mig292",       "Mig29_C1",     "Mig29_C2", "Office1",      "Office2",
    "SA2Launcher1", "SA2Launcher2", "SA2Launcher3", "SA2Launcher4", "SA2Radar", "SA3Launcher1", "SA3Launcher2",
    "SA3Launcher3", "SA3Launcher4", "SA3Radar",     "T621",         "T622",     "T623",         "T624",
    "T625",         "T626",         "Zil1",         "Zil2"};

inline const std::vector<std::string> kCap = {"ContF15E1", "ContF15E2", "Mig171",   "Mig172",   "Mig211", "Mig212",
                                              "Mig231",    "Mig232",    "Mig23_C1", "Mig23_C2", "Mig251", "Mig252",
                                              "Mig291",    "Mig292",    "Mig29_C1", "Mig29_C2"};
inline const std::vector<std::string> kNavigate = {"IL761", "IL762"};
// The armed launchers: Sam10MilesBehavior and a trigger program.
inline const std::vector<std::string> kArmedLaunchers = {"SA2Launcher1", "SA3Launcher1"};

inline const std::vector<std::string> kSounds = {"Skaldren3",  "General_27", "General_31", "General_63",
                                                 "General_64", "General71",  "General78",  "General79",
                                                 "General_16", "General68",  "General70"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target.
struct TextCondition {
  char kind;
  std::string subject;
  double distance = 0.0;
  std::string object{};
};

// A row of the events table; the sound is played with soundDelay.
struct TextEvent {
  const char* className;
  int limit;
  std::vector<TextCondition> conditions;
  const char* sound;
  double soundDelay;
  const char* reaction;
  const char* launcher;  // receives trigger 3, or nullptr
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"BanditsBanditsEventBehavior",
     5,
     {{'R', "Mig171", 2500.0, "ContF15E1"}},
     "General_27",
     2.0,
     "BanditsBandits",
     nullptr},
    {"YeehaoneIraqiEventBehavior",
     100,
     {{'D', "Mig212"}, {'D', "Mig23_C1"}, {'D', "Mig252"}},
     "General_31",
     0.0,
     "Yeeha,oneIraqi",
     nullptr},
    {"SA2DestroyedEventBehavior", 1, {{'D', "SA2Radar"}}, "General_63", 2.0, "SA2Destroyed", "SA2Launcher1"},
    {"SA3DestroyedEventBehavior", 1, {{'D', "SA3Radar"}}, "General_64", 2.0, "SA3Destroyed", "SA3Launcher1"},
    {"SplashThatMigEventBehavior", 100, {{'D', "Mig172"}, {'D', "Mig251"}}, "General71", 1.0, "SplashThatMig", nullptr},
    {"BeutifulEventBehavior",
     100,
     {{'D', "BMP1"}, {'D', "IL761"}, {'D', "Mig231"}, {'D', "Mig292"}, {'D', "T623"}},
     "General78",
     1.0,
     "Beutiful",
     nullptr},
    {"FantasticEventBehavior", 100, {{'D', "Mig29_C1"}}, "General79", 1.0, "Fantastic", nullptr},
    {"GotHimEventBehavior",
     100,
     {{'D', "BMP6"}, {'D', "Mig171"}, {'D', "Mig232"}, {'D', "Mig23_C2"}, {'D', "Mig291"}, {'D', "Zil1"}},
     "General_16",
     1.0,
     "GotHim",
     nullptr},
    {"SAMAreaEventBehavior", 5, {{'R', "SA2Radar", 10000.0, "ContF15E1"}}, "General68", 2.0, "SAMArea", nullptr},
    {"SieraHotelEventBehavior", 10000, {{'D', "Mig211"}, {'D', "Mig29_C2"}}, "General70", 2.0, "SieraHotel", nullptr},
};

}  // namespace vantor26_test
