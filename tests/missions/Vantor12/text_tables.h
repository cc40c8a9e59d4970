// The Vantor12 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor12_test {

// "Prefix" a to b (then "suffix"), in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b, const std::string& suffix = "") {
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i) + suffix);
  return names;
}

inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Rows 1 to 35: the byte order of the entity names.
inline const std::vector<std::string> kSortedBlock =
    join({range("B_Dipun_", 1, 4),
          range("B_Launcher_", 1, 4),
          {"B_ZSU_1", "B_ZSU_2"},
          range("Chopper", 1, 4),
          {"F15E_1", "F15E_2", "F16_1", "F16_2", "Mi24_1", "Mi24_2"},
          range("Mig29_", 1, 4),
          {"SA10Target", "SeneorFirstMess", "Target1", "Target1_Dipun_1", "Target2", "Target2_Dipun_1", "Target3",
           "Target3_Dipun_1", "Target4", "Target4_Dipun_1", "Target_dipun"}});

// The init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({kSortedBlock, range("HQ", 1, 11), range("sensorTarget", 1, 4), {"Target4sensor"}});

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive =
    join({range("B_Dipun_", 1, 4),
          range("B_Launcher_", 1, 3),
          {"SA10Target", "Target1_Dipun_1", "Target2_Dipun_1", "Target3", "Target3_Dipun_1", "Target4",
           "Target4_Dipun_1", "Target_dipun"},
          range("HQ", 1, 11)});
inline const std::vector<std::string> kShortRangeSites = {"B_ZSU_1", "B_ZSU_2"};
inline const std::vector<std::string> kStrike = {"F15E_1", "F15E_2"};
inline const std::vector<std::string> kCloseSupport = {"F16_1", "F16_2"};
inline const std::vector<std::string> kFighterLeads = {"Mig29_1", "Mig29_3"};
inline const std::vector<std::string> kFighterWings = {"Mig29_2", "Mig29_4"};
inline const std::vector<std::string> kTriggerOnly =
    join({{"SeneorFirstMess", "Target1", "Target2"}, range("sensorTarget", 1, 4), {"Target4sensor"}});
inline const std::vector<std::string> kChoppers = range("Chopper", 1, 4);
inline const std::vector<std::string> kMi24s = {"Mi24_1", "Mi24_2"};

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds = join({range("Drusk", 1, 9), {"Drusk11", "General_66", "General_39"}});

}  // namespace vantor12_test
