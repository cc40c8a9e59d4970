// The Vantor23 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor23_test {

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

// The init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({range("AAA", 1, 8), range("Austin", 1, 4), {"Buick1", "Buick2"}, range("Corvette", 1, 4),
          {"Dipun1_1", "Dipun1_2", "Dipun1_3", "Dipun2_1", "Dipun2_2", "Dipun2_3"}, range("GroundMiG", 1, 8),
          {"MiG17_1", "MiG17_2", "MiG17_3", "MiG17_4", "MiG21_1", "MiG21_2", "PlaySound", "RunwayDum",
           "Sa_1Launcher1", "Sa_1Launcher2", "Sa_1Radar", "Sa_2Launcher1", "Sa_2Launcher2", "Sa_2Radar", "Sensor1",
           "Sensor2", "SensorTower"}});

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive =
    join({{"Dipun1_1", "Dipun1_2", "Dipun1_3", "Dipun2_1", "Dipun2_2", "Dipun2_3"}, range("GroundMiG", 1, 4),
          {"Sa_1Launcher2", "Sa_1Radar", "Sa_2Launcher2", "Sa_2Radar"}});
inline const std::vector<std::string> kCap =
    join({range("Austin", 1, 4), {"MiG17_1", "MiG17_2", "MiG17_3", "MiG17_4", "MiG21_1", "MiG21_2"}});
inline const std::vector<std::string> kAgBlue = join({{"Buick1", "Buick2"}, range("Corvette", 1, 4)});
inline const std::vector<std::string> kSam3Miles = range("AAA", 1, 5);
inline const std::vector<std::string> kCoPilot = range("GroundMiG", 5, 8);
inline const std::vector<std::string> kTriggerOnly = {"AAA6",    "AAA7",    "AAA8",    "PlaySound",  "RunwayDum",
                                                      "Sensor1", "Sensor2", "SensorTower"};
inline const std::vector<std::string> kLaunchers = {"Sa_1Launcher1", "Sa_2Launcher1"};

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds = {
    "Venmore1",  "Venmore4",  "Venmore5",  "Venmore6",   "Venmore7",   "Venmore8",  "Venmore9",  "General_47",
    "General_17", "General_39", "General_2", "General_56", "General80", "General79", "General_58", "General70",
    "General71"};

}  // namespace vantor23_test
