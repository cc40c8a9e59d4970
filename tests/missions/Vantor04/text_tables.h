// The Vantor04 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor04_test {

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

// The init order as the text lists it, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = join({
    {"AAA"},
    range("AAA", 2, 6),
    range("Austin_", 1, 4),
    range("Buick_", 1, 4),
    range("Corvette_", 1, 4),
    {"Fuel1", "Fuel2", "Gund2", "Heli6", "Heli7", "Mig11", "Mig12", "Mig13", "Mig14", "Mig5", "Mig6", "Mig7", "Mig8",
     "PlaneG5", "PlaneG7", "Sen3", "Sen4", "Sen5"},
    range("Squad", 1, 4),
    range("Trench", 13, 17),
    {"Trench_1", "Trench_10", "Trench_11", "Trench_12"},
    range("Trench_", 2, 9),
    {"antmerkaz", "base",       "build3",     "ctower",     "def1", "def2", "foe1", "foe2",
     "heli1",     "heli2",      "heli3",      "heli5",      "l11",  "l12",  "l13",  "l14",
     "planegnd1", "planegrnd2", "planegrnd3", "planegrnd4", "sa1",  "sa2",  "sa3"},
    {"sam21l1", "sam21l2", "sam21l3", "sam21l4", "sam31l1", "sam31l2", "sam31l3", "sam31l4"},
    {"sen1", "sen2", "squadant1", "squadjeep", "squadrio", "su1", "su2", "vu1"},
});

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = join({
    {"Fuel1", "Fuel2", "Heli6", "Heli7", "PlaneG5", "PlaneG7"},
    range("Squad", 1, 4),
    range("Trench", 13, 17),
    range("Trench_", 1, 12),
    {"base",    "build3",    "ctower",     "heli1",      "heli2",      "heli3", "heli5",     "l12",       "l13",
     "l14",     "planegnd1", "planegrnd2", "planegrnd3", "planegrnd4", "sa1",   "sa2",       "sa3",       "sam21l2",
     "sam21l3", "sam21l4",   "sam31l2",    "sam31l3",    "sam31l4",    "sen2",  "squadant1", "squadjeep", "squadrio"},
});
inline const std::vector<std::string> kStrike =
    join({range("Austin_", 1, 4), range("Buick_", 1, 4), range("Corvette_", 1, 4)});
inline const std::vector<std::string> kAaaSites = join({{"AAA"}, range("AAA", 2, 6), {"Gund2", "vu1"}});
inline const std::vector<std::string> kInterceptors = {"Mig11", "Mig13", "Mig5", "Mig7", "def1", "foe1", "su1"};
inline const std::vector<std::string> kWingmen = {"Mig12", "Mig14", "Mig6", "Mig8", "def2", "foe2", "su2"};
inline const std::vector<std::string> kHiders = {"Sen3", "Sen4", "Sen5", "antmerkaz", "sen1"};
inline const std::vector<std::string> kSamSites = {"l11", "sam21l1", "sam31l1"};

// Every sound name of the module's programs and events, and the one that the
// strike aircraft's library behaviour looks up.
inline const std::vector<std::string> kSounds = {"General_62", "General_63", "General_64", "Dastrel10", "General71",
                                                 "Dastrel8",   "Dastrel5",   "Dastrel6",   "Dastrel7",  "General70",
                                                 "General_32", "General_1",  "General_2",  "General_3", "Let's roll"};

}  // namespace vantor04_test
