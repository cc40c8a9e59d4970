// The Vantor51 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor51_test {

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

// The init order, GlobalCharacter excluded: the text's own order, which is
// not the byte order of the names.
inline const std::vector<std::string> kInitOrder = join({
    {"AAA1", "AAA2", "Amig1", "Amig2", "Ant1", "Ant2"},
    range("Art", 1, 4),
    range("Austin_", 1, 4),
    {"BigHangar1", "BigHangar2", "Blu2", "Brisko1"},
    range("Bomb", 1, 3),
    range("Buick_", 1, 4),
    {"CntTwr", "Dipun1", "Dipun2", "EscortMig1", "EscortMig2", "Escort_3", "Escort_4", "Hangar1", "Hangar4", "Hangar5",
     "Hanger2", "Hanger3", "PatriotL1", "PatriotL2", "PatriotRadar1", "RC_3", "RC_4", "Kestrow1", "Red10"},
    range("Kestrow", 2, 8),
    {"Red9", "RedAFB", "RedCol_1", "RedCol_2", "Redweasel_1", "Redweasel_2", "Rio11", "Rio22", "Rio7", "Sensor1",
     "Sensor2", "Sensor3", "Tank1", "Tank2", "Tent1", "Tent2"},
    range("Trench", 1, 3),
    {"SenSP"},
});

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = join({
    {"Ant1", "Ant2"},
    range("Art", 1, 4),
    {"BigHangar1", "BigHangar2", "Blu2", "CntTwr", "Dipun1", "Dipun2", "Hangar1", "Hangar4", "Hangar5", "Hanger2",
     "Hanger3", "PatriotL2", "PatriotRadar1", "RedAFB", "Tent1", "Tent2"},
    range("Trench", 1, 3),
});
inline const std::vector<std::string> kStrike =
    join({range("Kestrow", 1, 8), {"Red9", "Red10", "Redweasel_1", "Redweasel_2"}});
inline const std::vector<std::string> kCap =
    join({range("Austin_", 1, 4), range("Buick_", 1, 4), {"EscortMig1", "Escort_3"}});
inline const std::vector<std::string> kLevelBombers = {"RC_3", "RC_4", "RedCol_1", "RedCol_2"};
inline const std::vector<std::string> kWingmen = {"Amig2", "EscortMig2", "Escort_4"};
inline const std::vector<std::string> kAaaSites = {"AAA1", "AAA2"};
inline const std::vector<std::string> kInterceptors = {"Amig1"};
inline const std::vector<std::string> kSamSites = {"PatriotL1"};
inline const std::vector<std::string> kTriggers = {"Brisko1", "Bomb1",   "Bomb2",   "Bomb3",   "Rio11",
                                                   "Rio22",   "Sensor1", "Sensor2", "Sensor3", "SenSP"};
inline const std::vector<std::string> kMotions = {"Rio7", "Tank1", "Tank2"};

// Every sound name of the module's programs and events, and the one that the
// strike aircraft's library behaviour looks up.
inline const std::vector<std::string> kSounds = {
    "Vantor511",  "Vantor512",  "Vantor515", "Vantor517", "Vantor516",  "Vantor514", "Vantor5113", "Vantor5114",
    "Vantor5117", "Vantor518",  "Vantor519", "General_2", "Vantor5115", "Vantor513", "General70",  "Vantor5110",
    "Vantor5112", "Vantor5118", "General78", "General80", "General71",  "Let's roll"};

}  // namespace vantor51_test
