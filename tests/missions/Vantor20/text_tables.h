// The Vantor20 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor20_test {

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
    join({range("A_Launch_", 1, 5),
          range("A_TAR_Dipun", 1, 5),
          {"A_Target_Building", "Austin_Target"},
          range("B_Launch_", 1, 4),
          range("B_TAR_Dipun", 1, 4),
          {"B_Target_Building", "Buick_Target", "Dodge_Target"},
          {"F15C_1", "F15C_2", "F15E_1", "F15E_2", "F16_1", "F16_2", "F16_5", "F16_6"},
          range("RedMig29_", 1, 8),
          {"RunwayEXP"},
          range("RunwayGundish", 1, 5),
          {"SAM_1", "SAM_1Dipon", "SAM_2", "SAM_2Dipon", "SAM_3", "SAM_3Dipon", "SAM_4", "SAM_4Dipon", "SAM_5",
           "SAM_5Dipon", "sensorMassege"}});

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive =
    join({range("A_Launch_", 2, 5),
          range("A_TAR_Dipun", 1, 5),
          {"A_Target_Building", "Austin_Target"},
          range("B_Launch_", 1, 3),
          range("B_TAR_Dipun", 1, 4),
          {"B_Target_Building", "Buick_Target"},
          {"RedMig29_7", "RedMig29_8", "SAM_1", "SAM_1Dipon", "SAM_2Dipon", "SAM_3", "SAM_3Dipon", "SAM_4",
           "SAM_4Dipon", "SAM_5", "SAM_5Dipon"}});
inline const std::vector<std::string> kCap = join({{"F15C_1", "F15C_2"}, range("RedMig29_", 1, 6)});
inline const std::vector<std::string> kAgBlue = {"F15E_1", "F15E_2", "F16_1", "F16_2", "F16_5", "F16_6"};
inline const std::vector<std::string> kSam3Miles = range("RunwayGundish", 1, 5);
inline const std::vector<std::string> kTriggerOnly = {"Dodge_Target", "RunwayEXP", "sensorMassege"};
inline const std::vector<std::string> kSam20Miles = {"A_Launch_1", "B_Launch_4"};

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds = {"Use1",       "Use2",       "Use3",       "Use4",      "Use5",
                                                 "Use7",       "General_66", "General_17", "General79", "General_39",
                                                 "General_16", "General_32", "General_64", "General_61"};

}  // namespace vantor20_test
