// The Vantor39 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor39_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "F15E_1",    "F15E_2",  "F15E_3",    "F15E_4",    "F22_1",   "F22_2",   "F22_3",   "F22_4",    "Gandish_4",
    "Gandish_5", "MiG29_1", "MiG29_1_3", "MiG29_1_4", "MiG29_2", "MiG29_3", "MiG29_4", "MiG29_5",  "MiG29_5_3",
    "MiG29_5_4", "MiG29_6", "MiG29_7",   "MiG29_8",   "SS21_1",  "SS21_2",  "SS21_3",  "SensorDes"};

inline const std::vector<std::string> kStrike = {"F15E_1", "F15E_2", "F15E_3", "F15E_4"};
inline const std::vector<std::string> kLaunchers = {"SS21_1", "SS21_2", "SS21_3"};
inline const std::vector<std::string> kAirDefence = {"Gandish_4", "Gandish_5"};

// The movers that wait after motion 2 before they take "SS21_Path", with their waits.
struct TextWait {
  std::string entity;
  double wait;
};
inline const std::vector<TextWait> kWaits = {
    {"SS21_2", 80.0}, {"SS21_3", 120.0}, {"Gandish_4", 150.0}, {"Gandish_5", 170.0}};

inline const std::vector<std::string> kSounds = {"Sweep1", "Sweep2", "Sweep3",    "Sweep4",     "Sweep5",
                                                 "Sweep6", "Sweep7", "General79", "General_17", "General_16"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target.
struct TextCondition {
  char kind;
  std::string subject;
  double distance = 0.0;
  std::string object{};
};

// A row of the events table: its sound is played with soundDelay, and each
// receiver gets trigger or motion 2.
struct TextEvent {
  const char* className;
  int limit;
  std::vector<TextCondition> conditions;
  const char* sound;
  double soundDelay;
  const char* reaction;
  std::vector<std::string> triggered;
  std::vector<std::string> moved;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"SS21_1DesigEventBehavior",
     1,
     {{'R', "SS21_1", 4500.0, "SensorDes"}},
     "Sweep2",
     20.0,
     "SS21_1Desig",
     {"SS21_1"},
     {}},
    {"SS21_2DesigEventBehavior",
     1,
     {{'R', "SS21_2", 4500.0, "SensorDes"}},
     "Sweep3",
     20.0,
     "SS21_2Desig",
     {"SS21_2"},
     {}},
    {"SS21_3DesigEventBehavior",
     1,
     {{'R', "SS21_3", 4500.0, "SensorDes"}},
     "Sweep4",
     20.0,
     "SS21_3Desig",
     {"SS21_3"},
     {}},
    {"BanditsFromEast_1EventBehavior",
     1,
     {{'R', "MiG29_1", 55000.0, "F22_1"}, {'R', "MiG29_1_3", 55000.0, "F22_1"}, {'R', "MiG29_1_4", 55000.0, "F22_1"}},
     "Sweep1",
     0.0,
     "BanditsFromEast_1",
     {},
     {}},
    {"BanditsTowardBu_5EventBehavior", 1, {}, "Sweep5", 0.0, "BanditsTowardBu_5", {}, {}},
    {"PointArtilery_6EventBehavior", 1, {}, "Sweep6", 0.0, "PointArtilery_6", {}, {}},
    {"BeforeDesig_7EventBehavior",
     1,
     {{'R', "F15E_1", 30000.0, "SensorDes"},
      {'R', "F15E_2", 30000.0, "SensorDes"},
      {'R', "F15E_3", 30000.0, "SensorDes"},
      {'R', "F15E_4", 30000.0, "SensorDes"},
      {'R', "SensorDes", 30000.0, "F15E_1"}},
     "Sweep7",
     0.0,
     "BeforeDesig_7",
     {},
     {"SS21_1", "SS21_2", "SS21_3", "Gandish_4", "Gandish_5"}},
    {"ShutDown1EventBehavior", 3, {{'D', "MiG29_1"}, {'D', "SS21_1"}}, "General79", 0.0, "ShutDown1", {}, {}},
    {"ShutDown2EventBehavior",
     3,
     {{'D', "MiG29_1_3"}, {'D', "MiG29_3"}, {'D', "SS21_2"}},
     "General_17",
     0.0,
     "ShutDown2",
     {},
     {}},
    {"ShutDown3EventBehavior", 3, {{'D', "MiG29_5_3"}, {'D', "SS21_3"}}, "General_16", 0.0, "ShutDown3", {}, {}},
};

}  // namespace vantor39_test
