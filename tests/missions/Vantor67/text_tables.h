// The Vantor67 roster, conditions and sounds as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor67_test {

// The init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Austin1",    "Austin2",        "Dipun1_1",       "Dipun2_1",     "Dipun2_2",       "Dipun2_3",
    "Dipun2_4",   "Dipun2_5",       "Mi8_1",          "Mi8_2",        "Mi8_3",          "Mi8_4",
    "Mi8_5",      "MiG29_1",        "MiG29_2",        "PlaySound",    "Sa3_1Launcher1", "Sa3_1Launcher2",
    "Sa3_1Radar", "Sa3_2Launcher1", "Sa3_2Launcher2", "Sa3_2Radar",   "SensorBand",     "SensorChop",
    "SensorSAM",  "SensorTower",    "SensorTower2",   "SensorTower3", "Su35_1",         "Su35_2"};

// The roster's groups by what they embed.
inline const std::vector<std::string> kStrike = {"Austin1", "Austin2"};
inline const std::vector<std::string> kLeaders = {"MiG29_1", "Su35_1"};
inline const std::vector<std::string> kWingmen = {"MiG29_2", "Su35_2"};
inline const std::vector<std::string> kHelicopters = {"Mi8_1", "Mi8_2", "Mi8_3", "Mi8_4", "Mi8_5"};
inline const std::vector<std::string> kTriggers = {"PlaySound", "SensorBand", "SensorChop", "SensorSAM", "SensorTower"};
inline const std::vector<std::string> kSamSite = {"Sa3_1Launcher2"};
inline const std::vector<std::string> kPassive = {
    "Dipun1_1",   "Dipun2_1",       "Dipun2_2",       "Dipun2_3",   "Dipun2_4",     "Dipun2_5",    "Sa3_1Launcher1",
    "Sa3_1Radar", "Sa3_2Launcher1", "Sa3_2Launcher2", "Sa3_2Radar", "SensorTower2", "SensorTower3"};
inline const std::vector<std::string> kFighters = {"MiG29_1", "MiG29_2", "Su35_1", "Su35_2"};

// A polled condition (subject, distance, object), reached or left.
struct Polled {
  bool reached;
  const char* subject;
  double distance;
  const char* object;
};
struct PolledEvent {
  int number;
  std::vector<Polled> conditions;
};
inline const std::vector<PolledEvent> kPolledEvents = {
    {5,
     {{false, "Austin1", 10000, "Sa3_1Radar"},
      {false, "Sa3_1Radar", 5000, "Austin1"},
      {false, "Sa3_2Radar", 15000, "Austin1"}}},
    {12, {{true, "SensorTower", 200, "Austin1"}}},
    {13,
     {{false, "SensorTower", 300, "Austin1"},
      {false, "SensorTower2", 800, "Austin1"},
      {false, "SensorTower3", 2000, "Austin1"}}},
    {14,
     {{false, "Mi8_1", 10000, "Austin1"},
      {false, "Mi8_2", 10000, "Austin1"},
      {false, "Mi8_3", 10000, "Austin1"},
      {false, "Mi8_4", 10000, "Austin1"},
      {false, "Mi8_5", 10000, "Austin1"}}},
};

// Every sound name of the module's programs, events and library behaviours.
inline const std::vector<std::string> kSounds = {"Marrowen01", "Marrowen02", "Marrowen03", "Marrowen04", "Marrowen12",
                                                 "General_17", "Marrowen10", "Marrowen06", "Marrowen09", "Marrowen08",
                                                 "Marrowen07", "Marrowen05", "General79",  "Marrowen11", "Marrowen13",
                                                 "Marrowen14", "Marrowen15", "Wing12",     "Let's roll"};

}  // namespace vantor67_test
