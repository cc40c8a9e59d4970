// The Vantor72 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor72_test {

// Appends the lists in argument order and keeps duplicates, so a name listed in two groups appears
// twice in the result.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Keeps the entity's case as it is. For example, "mig11" gives "mig11Character", which is why a
// lookup of "MIG11Character" finds nothing.
inline std::string classOf(const std::string& entity) { return entity + "Character"; }

// The groups of the roster, each as the text lists it.
inline const std::vector<std::string> kStrike = {"Austin_1",   "Austin_2",   "Austin_3",   "Austin_4",
                                                 "Buick_1",    "Buick_2",    "Buick_3",    "Buick_4",
                                                 "Corvette_1", "Corvette_2", "Corvette_3", "Corvette_4"};
// Mixed spellings such as mig11 and MIG1 are kept exactly as the text writes them. Changing their
// case would break the case-sensitive registry lookups.
inline const std::vector<std::string> kPatrol = {"Mig5", "Mig7",  "Mig9",  "Mig15",  "mig11",
                                                 "MIG1", "LF1_1", "LF1_2", "Olds_1", "Olds_2"};
// Eight wingmen, all embedding the same library behaviour.
inline const std::vector<std::string> kWingmen = {"Mig4", "Mig6", "Mig8", "Mig10", "Mig14", "Mig16", "mig12", "MIG2"};
inline const std::vector<std::string> kNavigate = {"Ford_1", "Ford_2", "fueltank", "AWACS"};
inline const std::vector<std::string> kInterceptors = {"Mig3", "Mig13"};
// The launchers are the only group with both a library behaviour and a trigger program.
inline const std::vector<std::string> kLaunchers = {"sa2l1", "sa3l1"};
// These ten have a trigger program but no library behaviour.
inline const std::vector<std::string> kTriggerOnly = {"sa2l3", "sen1",  "Sen2",  "Sen3", "Sen4",
                                                      "AAA2",  "AAA15", "AAA16", "vu1",  "bunker1"};
// 47 characters with no library behaviour and no program. The roster test expects each of them to
// tick once, at 1, while the others keep ticking.
inline const std::vector<std::string> kPassive = {
    "Trench_1", "Trench2",  "Trench3",   "Trench4",   "Trench5",  "Trench6", "Trench7", "Trench8",
    "Trench9",  "Trench10", "Trench11",  "Trench12",  "Trench13", "sa2",     "sa2l2",   "sa2l4",
    "sa3",      "sa3l2",    "sa3l3",     "sa3l4",     "Rio3",     "Rio11",   "rio1",    "rio2",
    "CTower",   "Ant1",     "F1_1",      "F1_2",      "Squad1",   "Squad2",  "heli1",   "heli2",
    "heli3",    "heli4",    "Iliushin1", "Iliushin2", "migg1",    "migg2",   "migg3",   "migg4",
    "bunker2",  "fuel1",    "fuel2",     "Fuel3",     "Fuel4",    "Fuel5",   "Fuel6"};

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Mig8",     "Mig7",       "Mig10",      "Mig9",    "fueltank", "AWACS",     "LF1_2",      "Mig6",       "Trench7",
    "sa2l3",    "Mig5",       "LF1_1",      "Trench6", "sa2l1",    "sa2",       "Trench3",    "sa2l4",      "Trench9",
    "sa2l2",    "Trench8",    "Mig4",       "AAA3",    "Trench2",  "Mig3",      "Sen3",       "AAA2",       "Trench_1",
    "sen1",     "Rio3",       "CTower",     "Ant1",    "F1_2",     "F1_1",      "mig12",      "mig11",      "rio2",
    "Squad2",   "Squad1",     "Rio11",      "heli3",   "AAA16",    "Iliushin2", "heli2",      "Iliushin1",  "heli1",
    "Sen4",     "heli4",      "bunker1",    "Ford_2",  "Trench11", "sa3l4",     "Trench10",   "AAA15",      "bunker2",
    "sa3l1",    "Ford_1",     "migg3",      "sa3",     "Trench5",  "migg4",     "Rio22",      "Trench12",   "Trench13",
    "sa3l2",    "sa3l3",      "migg1",      "migg2",   "rio1",     "vu1",       "Trench4",    "Fuel4",      "Sen2",
    "Fuel6",    "fuel2",      "Fuel3",      "Fuel5",   "fuel1",    "MIG1",      "MIG2",       "Austin_4",   "Austin_3",
    "Austin_1", "Austin_2",   "Buick_4",    "Buick_3", "Buick_1",  "Buick_2",   "Corvette_4", "Corvette_3", "Olds_1",
    "Olds_2",   "Corvette_1", "Corvette_2", "Mig13",   "Mig14",    "Mig16",     "Mig15"};

// Every sound name the programs and events resolve.
inline const std::vector<std::string> kSounds = {"General_19", "General_33", "General_7",  "General_54", "General_17",
                                                 "General_39", "Yssen1",     "General_23", "General_25", "General_10",
                                                 "General_20", "General_63", "General_64", "Yssen8",     "Yssen7",
                                                 "Yssen12",    "Yssen14",    "General_16", "General70",  "General71",
                                                 "General_32", "Dastrel8",   "General_2",  "General_3",  "General_1"};

// A kEventSetStates record with that triggerState (motionState -2).
struct TextRecord {
  // Entity the record is scheduled for, resolved through idOf by the tests.
  std::string entity;
  // State written into the record, for example 8 for sen1 in Corvette_IP.
  int triggerState;
};

// A row of the events table. A reached pair is subject within 30000.0 of object.
struct TextEvent {
  // Compared with the name of global.event(k), where k is the row's index plus 1.
  const char* className;
  // Compared as written with vantor72::kEvents' reaction, spaces and full stop included, as in
  // "Flak warning.".
  const char* reaction;
  // Each row's sound is one of the names in kSounds.
  const char* sound;
  // May list several entities; Mig1_dwn, for example, lists four.
  std::vector<std::string> destroyed;
  // Only the last three rows fill this, and so only those events are expected to poll.
  std::vector<std::string> reachedPair;  // {subject, object} or empty
  // Rows with a destroyed target that is a site or a transport carry a debrief text; the Mig rows
  // carry none.
  const char* debrief;                   // or null
  // Records the event sends, in table order; only the first two rows and Corvette_IP have any.
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k; every limit is 1.
inline const std::vector<TextEvent> kTextEvents = {
    {"sa2radardesEventBehavior", "sa-2 radar des", "General_63", {"sa2"}, {}, nullptr, {{"sa2l1", 2}}},
    {"sa3radardesEventBehavior", "sa3 radar des", "General_64", {"sa3"}, {}, nullptr, {{"sa3l1", 2}}},
    {"FlakwarningEventBehavior", "Flak warning.", "General_19", {}, {}, nullptr, {}},
    {"Fuel_dump_destroyedEventBehavior", "Fuel_dump_destroyed", "Yssen8", {"fuel1"}, {}, "Fuel_des", {}},
    {"Runway_hitEventBehavior", "Runway_hit", "Yssen7", {"sen1"}, {}, "Run_hit", {}},
    {"Helicopter_line_destroyedEventBehavior", "Helicopter_line_destroyed", "Yssen12", {"heli1"}, {}, "Helic_des", {}},
    {"Parked_migs_destroyedEventBehavior", "Parked_migs_destroyed", "Yssen12", {"migg1"}, {}, "LineB_des", {}},
    {"Transport_desEventBehavior", "Transport_des", "Yssen14", {"Iliushin2"}, {}, "Trans_des", {}},
    {"Mig1_dwnEventBehavior", "Mig1_dwn", "General_16", {"Mig7", "mig11", "Mig13", "Mig16"}, {}, nullptr, {}},
    {"Mig2_dwnEventBehavior", "Mig2_dwn", "General70", {"Mig10", "mig12"}, {}, nullptr, {}},
    {"Mig3_dwnEventBehavior", "Mig3_dwn", "General71", {"Mig3", "MIG2"}, {}, nullptr, {}},
    {"Mig4_dwnEventBehavior", "Mig4_dwn", "General_32", {"LF1_2", "Mig4"}, {}, nullptr, {}},
    {"Mig5_dwnEventBehavior", "Mig5_dwn", "General_17", {"Mig5", "MIG1", "Mig14", "Mig15"}, {}, nullptr, {}},
    {"Mig6_dwnEventBehavior", "Mig6_dwn", "General70", {"Mig8", "Mig6", "LF1_1"}, {}, nullptr, {}},
    {"CTower_hitEventBehavior", "CTower_hit", "Dastrel8", {"CTower"}, {}, "Ctower_hit", {}},
    {"Buick_IPEventBehavior", "Buick_IP", "General_2", {}, {"Buick_1", "bunker2"}, nullptr, {}},
    {"Corvette_IPEventBehavior",
     "Corvette_IP",
     "General_3",
     {},
     {"Corvette_1", "sa3l2"},
     nullptr,
     {{"sen1", 8}, {"bunker1", 2}}},
    {"Austin_IPEventBehavior", "Austin_IP", "General_1", {}, {"Austin_1", "sa2l4"}, nullptr, {}},
};

}  // namespace vantor72_test
