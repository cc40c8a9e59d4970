// The Vantor09 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
// Entities go by their host names: the wave-1 aircraft keep their hyphen
// ("Wave1SU-35_1"), which the module drops from its class names.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor09_test {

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

// The class name of an entity: its name without hyphens, then "Character".
inline std::string classOf(std::string entity) {
  std::erase(entity, '-');
  return entity + "Character";
}

// The init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = join({
    {"AAA50_1", "AAA50_2", "AWACSE3", "Antenna_1", "Antenna_2", "Austin1_F22", "Austin2_F22", "Buick1_F15",
     "Buick2_F15"},
    range("Building_", 1, 4),
    {"Castle_1", "Castle_2", "Dome_1", "Dome_2", "Dome_3", "Fam_Qtr_1"},
    range("MI24_", 1, 4),
    {"P14_1", "P40_1", "PatriotCom", "PatriotL1", "PatriotL2", "PatriotL3", "PatriotL4", "PatriotRadar", "Radome_1",
     "Radome_2", "SenSuccess", "SenTakeoff"},
    range("Wave1SU-35_", 1, 4),
    {"Wave2_SU27_2", "Wave2_SU27_1", "Wave2_TU22_1", "Wave3_Mig29_1", "Wave3_Mig29_2", "Wave3_SU24_1", "Wave3_SU24_2"},
});

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive =
    join({{"Antenna_1", "Antenna_2"},
          range("Building_", 1, 4),
          {"Castle_1", "Castle_2", "Dome_1", "Dome_2", "Dome_3", "Fam_Qtr_1", "P14_1", "P40_1", "PatriotCom",
           "PatriotL1", "PatriotL2", "PatriotRadar", "Radome_1", "Radome_2"}});
inline const std::vector<std::string> kStrike =
    join({{"Austin2_F22"}, range("Wave1SU-35_", 1, 4), {"Wave3_Mig29_1", "Wave3_Mig29_2"}});
inline const std::vector<std::string> kCap = {"Austin1_F22", "Buick1_F15", "Buick2_F15", "Wave2_SU27_2",
                                              "Wave2_SU27_1"};
inline const std::vector<std::string> kBombers = {"Wave2_TU22_1", "Wave3_SU24_1", "Wave3_SU24_2"};
inline const std::vector<std::string> kTriggerOnly = {"PatriotL3", "PatriotL4", "SenSuccess", "SenTakeoff"};
inline const std::vector<std::string> kHelicopters = range("MI24_", 1, 4);

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds =
    join({range("Vantor09", 1, 11), {"General_38", "General_26", "General_37", "General79"}});

}  // namespace vantor09_test
