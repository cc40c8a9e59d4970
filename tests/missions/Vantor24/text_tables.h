// The Vantor24 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor24_test {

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
inline const std::vector<std::string> kSensorOff = join({range("AAA", 1, 4), range("AA", 55, 58), range("ZSF", 1, 8)});
inline const std::vector<std::string> kCap = range("Austin_", 1, 4);
inline const std::vector<std::string> kNavigate = {"FControl", "Refuel", "f1111",  "f1112", "f1171",
                                                   "f1172",    "f117L1", "f117L2", "f41",   "f42"};
inline const std::vector<std::string> kWingman = {"Mig10", "Mig8", "mig12", "migw21", "mir2"};
inline const std::vector<std::string> kInterceptor = {"Mig7", "Mig9", "mig11", "mig22", "mir1"};
inline const std::vector<std::string> kSam3Miles = {"sa1l1"};
inline const std::vector<std::string> kSam10Miles = {"sa2l1", "sa3l1"};
inline const std::vector<std::string> kPassive =
    join({{"Trench_1", "Trench_10", "Trench_11"},
          range("Trench_", 2, 9),
          {"dipun1", "sa1", "sa1l2", "sa1l3", "sa2", "sa2l2", "sa2l3", "sa3", "sa3l2", "sa3l3"}});
inline const std::vector<std::string> kMessages = {"sen1"};

// The init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({range("AAA", 1, 4),
          kCap,
          {"FControl", "Mig10", "Mig7", "Mig8", "Mig9", "Refuel"},
          {"Trench_1", "Trench_10", "Trench_11"},
          range("Trench_", 2, 9),
          {"dipun1", "f1111", "f1112",  "f1171", "f1172", "f117L1", "f117L2", "f41",   "f42",   "mig11",
           "mig12",  "mig22", "migw21", "mir1",  "mir2",  "sa1",    "sa1l1",  "sa1l2", "sa1l3", "sa2",
           "sa2l1",  "sa2l2", "sa2l3",  "sa3",   "sa3l1", "sa3l2",  "sa3l3",  "sen1"},
          range("AA", 55, 58),
          range("ZSF", 1, 8)});

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds = {"Halvane1",  "Halvane18",  "Halvane6",   "Halvane9",  "HalVane15",
                                                 "HalVane16", "HalVane17",  "General_16", "General71", "General78",
                                                 "General70", "General_56", "General_31"};

}  // namespace vantor24_test
