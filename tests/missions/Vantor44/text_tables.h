// The Vantor44 roster, conditions and sounds as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor44_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The roster's groups by what they embed.
inline const std::vector<std::string> kAaaSites = range("AAA", 1, 8);
inline const std::vector<std::string> kStrike =
    join({range("Austin", 1, 4), {"Buick1", "Buick2", "Corvette1", "Corvette2"}});
inline const std::vector<std::string> kFighters = join({range("MiG17_", 1, 6), range("MiG21_", 1, 6)});
inline const std::vector<std::string> kMessages = {"PlaySound"};
inline const std::vector<std::string> kLaunchers = {"Sa2_1Launcher1", "Sa2_2Launcher1", "Sa2_3Launcher1"};
inline const std::vector<std::string> kDipun =
    join({{"Dipun1", "Dipun10", "Dipun11", "Dipun12"}, range("Dipun", 2, 9)});
inline const std::vector<std::string> kSensors =
    join({{"Sensor1"}, range("Sensor", 10, 19), {"Sensor2", "Sensor20"}, range("Sensor", 3, 9)});
inline const std::vector<std::string> kPassive =
    join({kDipun,
          {"Sa2_1Launcher2", "Sa2_1Radar", "Sa2_2Launcher2", "Sa2_2Radar", "Sa2_3Launcher2", "Sa2_3Radar"},
          kSensors});

// The init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({kAaaSites,
          kStrike,
          kDipun,
          kFighters,
          {"PlaySound", "Sa2_1Launcher1", "Sa2_1Launcher2", "Sa2_1Radar", "Sa2_2Launcher1", "Sa2_2Launcher2",
           "Sa2_2Radar", "Sa2_3Launcher1", "Sa2_3Launcher2", "Sa2_3Radar"},
          kSensors});

// Event 1's conditions (within 3000.0): fighter, then Austin.
struct Pair {
  const char* subject;
  const char* object;
};
inline const std::vector<Pair> kEngagingPairs = {{"MiG17_1", "Austin1"}, {"MiG17_1", "Austin2"}, {"MiG21_1", "Austin1"},
                                                 {"MiG21_1", "Austin2"}, {"MiG21_2", "Austin3"}, {"MiG21_2", "Austin4"},
                                                 {"MiG21_3", "Austin1"}, {"MiG21_4", "Austin2"}};

// Event 5's conditions (15000.0) by sensor point, in poll order: two
// fighters that fail the mission by coming within range, one by leaving it.
struct SensorText {
  const char* sensor;
  const char* firstReached;
  const char* secondReached;
  const char* left;
};
inline const std::vector<SensorText> kSensorText = {
    {"Sensor1", "MiG17_2", "MiG21_1", "MiG17_1"},  {"Sensor10", "MiG17_2", "MiG21_1", "MiG17_1"},
    {"Sensor11", "MiG21_2", "MiG21_3", "MiG17_2"}, {"Sensor12", "MiG21_5", "MiG21_6", "MiG21_4"},
    {"Sensor13", "MiG17_2", "MiG21_1", "MiG17_1"}, {"Sensor14", "MiG21_3", "MiG21_5", "MiG21_2"},
    {"Sensor15", "MiG21_5", "MiG21_6", "MiG21_4"}, {"Sensor16", "MiG17_2", "MiG21_1", "MiG17_1"},
    {"Sensor17", "MiG21_2", "MiG21_3", "MiG21_6"}, {"Sensor18", "MiG21_5", "MiG21_6", "MiG21_4"},
    {"Sensor19", "MiG17_2", "MiG21_1", "MiG17_1"}, {"Sensor2", "MiG21_2", "MiG21_3", "MiG21_1"},
    {"Sensor20", "MiG21_2", "MiG21_3", "MiG17_1"}, {"Sensor3", "MiG21_5", "MiG21_6", "MiG21_4"},
    {"Sensor4", "MiG17_2", "MiG21_1", "MiG17_1"},  {"Sensor5", "MiG21_3", "MiG21_4", "MiG21_2"},
    {"Sensor6", "MiG21_4", "MiG21_6", "MiG21_5"},  {"Sensor7", "MiG17_2", "MiG21_1", "MiG17_1"},
    {"Sensor8", "MiG21_2", "MiG21_3", "MiG17_1"},  {"Sensor9", "MiG21_5", "MiG21_6", "MiG21_4"},
};

// Every sound name of the module's programs, events and fighters.
inline const std::vector<std::string> kSounds = {"Cordane1",   "General_24", "Cordane5",   "Cordane7",   "Cordane6",
                                                 "Cordane8",   "Cordane3",   "General_11", "General_13", "General_14",
                                                 "Cordane4",   "General_15", "General_17", "General_32", "General_34",
                                                 "General_39", "Cordane2"};

}  // namespace vantor44_test
