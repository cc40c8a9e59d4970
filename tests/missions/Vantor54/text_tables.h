// The Vantor54 roster and sounds as the mission text lists them, kept apart
// from the module's own tables so that the tests check one against the other.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace vantor54_test {

// Entity names of each group of the roster, each list as the text gives it.
inline const std::vector<std::string> kPassive = {
    "Ant11",    "Ant12",     "Base1",     "Base2",     "BldH1",         "BldH2",       "BldH3",     "BldH4",
    "BldS1",    "BldS2",     "BldY1",     "BldY2",     "BldY3",         "BldY4",       "Bldng4",    "Commcenter",
    "Electric2", "Electric3", "ElectricPlant", "F_Command_C", "HQ1",      "HQ4",         "HQ5",       "ITC1",
    "ITC10",    "ITC12",     "ITC13",     "ITC14",     "ITC15",         "ITC16",       "ITC2",      "ITC3",
    "ITC5",     "ITC6",      "ITC7",      "ITC8",      "ITC9",          "Oil1",        "Oil2",      "Oil3",
    "Oil4",     "OilRefinery", "Pomerak1", "Pomerak10", "Pomerak11",    "Pomerak12",   "Pomerak13", "Pomerak14",
    "Pomerak15", "Pomerak16", "Pomerak17", "Pomerak18", "Pomerak19",    "Pomerak2",    "Pomerak3",  "Pomerak4",
    "Pomerak5", "Pomerak6",  "Pomerak7",  "Pomerak8",  "Pomerak9",      "S1",          "S2",        "S3",
    "S8",       "SA2",       "SA2L3",     "SA2L4",     "SA3",           "SA64_L2",     "SA6_1",     "SA6_1L2",
    "SA6_1L3",  "SA6_1L4",   "SA6_2",     "SA6_2L2",   "SA6_3",         "SA6_3L2",     "SA6_4",     "TV1",
    "TV10",     "TV11",      "TV12",      "TV13",      "TV4",           "TV5",         "TV6",       "TV8",
    "TV9",      "TVStation", "Tent1",     "Tent2",     "Tent3",         "Tent4",       "Trench1",   "Trench2",
    "Trench21", "Trench22",  "Trench23",  "Trench24",  "Trench25",      "Trench3",     "Trench4",   "Trench5",
    "Trench6",  "Trench7",   "Zil4",      "Zil5",      "controltower",  "dipun1",      "radar",     "radar2",
    "radar3",   "radar4",    "radar5",    "radar6"};
// 26 strike flights, all using the AG_Blue library.
inline const std::vector<std::string> kAgBlue = {
    "Austin_1", "Austin_2", "Buick_1", "Buick_2", "Corvette_1", "Corvette_2", "F111_1",  "F111_2",  "F111_3",
    "F111_4",   "F4_1Non",  "F4_2Non", "Ford_3",  "Ford_4",     "Hawk_1",     "Hawk_2",  "Hawk_3",  "Hawk_4",
    "Sky_1",    "Sky_2",    "York_1",  "York_2",  "York_3",     "York_4",     "bomber_1", "bomber_2"};
// These groups embed one library each and no program, except where a list name adds a trigger or
// motion.
inline const std::vector<std::string> kNavigate = {"Flightcontrol", "Refueller"};
inline const std::vector<std::string> kSam3Miles = {"ITC4", "S7"};
inline const std::vector<std::string> kSam20Miles = {"SA3_L1", "SA3_L2", "SA64_L1"};
inline const std::vector<std::string> kSam3MilesAndTrigger = {"HQ10", "HQ11"};
inline const std::vector<std::string> kSam20MilesAndTrigger = {"SA2L1", "SA2L2", "SA6_1L1", "SA6_2L1", "SA6_3L1"};
// 29 entities with only a trigger program and no library.
inline const std::vector<std::string> kTriggerOnly = {
    "AAA2",  "AAA3",   "AAA4",   "AAA5",   "AAA55", "AAA56", "AAA57", "AAA58", "AAA59", "AAA6",
    "AAA60", "AAA7",   "AAA8",   "AAA9",   "Bldng1", "Bldng2", "Bldng3", "Build1", "Build2", "Gen1",
    "Gen2",  "Gen3",   "Gen4",   "ITC11",  "S4",    "S5",    "S6",    "TV14",  "TV3"};
// Each path follower carries both a trigger and a motion program.
inline const std::vector<std::string> kTriggerAndMotion = {"Apache1", "Apache2", "Apache3", "Apache4", "C1"};

// Every entity, in ascending byte order of the name.
inline std::vector<std::string> allEntities() {
  // Concatenates all nine groups, 116 passive and 74 others, 190 names in all. A name listed in
  // two groups would appear twice.
  std::vector<std::string> all;
  for (const auto* group : {&kPassive, &kAgBlue, &kNavigate, &kSam3Miles, &kSam20Miles, &kSam3MilesAndTrigger,
                            &kSam20MilesAndTrigger, &kTriggerOnly, &kTriggerAndMotion}) {
    all.insert(all.end(), group->begin(), group->end());
  }
  // Byte order puts upper case before '_' and '_' before lower case, so "Zil5" comes before
  // "bomber_1" and "F4_1Non" before "F_Command_C". Entity ids follow this order from 1.
  std::sort(all.begin(), all.end());  // std::string compares as unsigned bytes
  return all;
}

// Every sound name the programs and events look up.
inline const std::vector<std::string> kSounds = {
    "General_1",  "General_2",  "General_3",  "General_5",  "General_7",  "General_8",  "General_10",
    "General_17", "General_19", "General_33", "General_39", "General_54", "General_62", "General_63",
    "General68",  "General81",  "Vantor541",  "Vantor542",  "Vantor543",  "Vantor544",  "Vantor546",
    "Vantor547",  "Vantor548",  "Vantor549",  "Vantor5410", "Vantor5411", "Vantor5413", "Vantor5414",
    "Vantor5415", "Vantor5416"};

}  // namespace vantor54_test
