// The Vantor70 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor70_test {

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

// The entity names in init order, GlobalCharacter excluded, as the events
// name them: the three Mi-24 helicopters with their hyphen.
inline const std::vector<std::string> kInitOrder =
    join({range("AAA", 1, 3),
          {"Arti_1", "Arti_2", "Austin_1", "Austin_2"},
          range("Buick_", 1, 4),
          range("Comanch_", 1, 4),
          {"Dipon", "EnemyHQ1", "EnemyHQ10"},
          range("EnemyHQ", 2, 9),
          range("Force_", 1, 6),
          {"Mi-24_1_1", "Mi-24_1_2", "Mi-24_1_3"},
          range("RedTank", 1, 6),
          range("Red_", 1, 5),
          {"SAM_1", "SAM_1_1", "SAM_1_2", "SAM_1_3", "SAM_1_4", "SAM_1_5", "Sensor", "Sensor2", "Sensor3"}});

// The class-name string of an entity: its name without the hyphen, then "Character".
inline std::string className(std::string entity) {
  std::erase(entity, '-');
  return entity + "Character";
}

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = {"Arti_1", "Arti_2",  "Dipon",   "EnemyHQ7", "EnemyHQ9",
                                                  "SAM_1",  "SAM_1_2", "SAM_1_3", "SAM_1_4",  "SAM_1_5",
                                                  "Sensor", "Sensor2", "Sensor3"};
inline const std::vector<std::string> kSam3Miles = {"AAA1", "AAA2", "AAA3", "EnemyHQ6", "EnemyHQ8", "RedTank6"};
inline const std::vector<std::string> kAgBlue = join({{"Austin_1", "Austin_2"}, range("Buick_", 1, 4)});
inline const std::vector<std::string> kTankOnly = join({{"EnemyHQ10"}, range("RedTank", 1, 5)});
inline const std::vector<std::string> kCap = range("Red_", 1, 5);
inline const std::vector<std::string> kTriggerOnly = range("EnemyHQ", 1, 5);
inline const std::vector<std::string> kComanch = range("Comanch_", 1, 4);
inline const std::vector<std::string> kForce = range("Force_", 1, 6);
inline const std::vector<std::string> kMi24 = {"Mi-24_1_1", "Mi-24_1_2", "Mi-24_1_3"};

// Every sound name of the module's events.
inline const std::vector<std::string> kSounds = {"Pro1",       "Pro2",       "Pro3",       "Pro4",       "Pro5",
                                                 "Pro6",       "Pro8",       "Pro9",       "Pro10",      "Ulvane4",
                                                 "General_13", "General_37", "General_32", "General_14", "General_66"};

}  // namespace vantor70_test
