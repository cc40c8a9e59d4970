// The Vantor43 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor43_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string &prefix, int a, int b) {
  // Both ends are inclusive; a > b yields an empty list. Example: range("B2_", 1, 4) gives B2_1,
  // B2_2, B2_3, B2_4.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i)
    names.push_back(prefix + std::to_string(i));
  return names;
}

inline std::vector<std::string>
join(std::initializer_list<std::vector<std::string>> lists) {
  // Lists are appended in the given order and duplicates are kept.
  std::vector<std::string> all;
  for (const auto &list : lists)
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The init order as the text numbers it, GlobalCharacter excluded: 83 in
// byte order, then the eight appended ones.
inline const std::vector<std::string> kInByteOrder =
    join({range("AAA", 1, 3),
          {"Ant_1", "Ant_2", "Austin_1", "Austin_2"},
          range("B2_", 1, 4),
          range("Buick_", 1, 4),
          {"CCR", "CCR1", "CCR2", "Mig5", "Mig6", "Mig_1", "Mig_2", "Mig_5",
           "Mig_6", "Olds3", "Olds_1", "Olds_2", "Olds_4", "Radar1", "Radar2",
           "SA10_1", "SA10_2", "SA10_C1", "SA10_C2"},
          range("SA10_L", 1, 8),
          {"SA62_L1", "SA62_L2", "SA6_1", "SA6_2", "SA6_L1", "SA6_L2",
           "SA6_com", "Squart1", "Squart2", "Stingray_1", "Stingray_2"},
          range("Tent", 1, 6),
          range("Trench", 10, 17),
          range("Trench", 2, 9),
          {"Trench_1"},
          range("Watch", 1, 3),
          range("Zil", 1, 4)});
// Not in byte order: Mig10 follows Mig9, and the Xmig names follow the Mig names.
inline const std::vector<std::string> kAppended =
    join({range("Mig", 7, 10), range("Xmig", 1, 4)});
// Built from the two lists above, so it must stay defined after them for their values to be ready.
inline const std::vector<std::string> kInitOrder =
    join({kInByteOrder, kAppended});

// 22 named entries, Tent2 to Tent6, Trench_1, Trench2 to Trench17 (16, including Trench10 to
// Trench17), three Watch and four Zil make the 51 that tables_test expects. Tent1 is left out
// because it has a trigger program.
inline const std::vector<std::string> kPassive =
    join({{"Ant_1",   "Ant_2",   "CCR",     "CCR1",    "CCR2",    "Radar1",
           "Radar2",  "SA10_C1", "SA10_C2", "SA10_L2", "SA10_L3", "SA10_L4",
           "SA10_L6", "SA10_L7", "SA10_L8", "SA62_L2", "SA6_1",   "SA6_2",
           "SA6_L2",  "SA6_com", "Squart1", "Squart2"},
          range("Tent", 2, 6),
          {"Trench_1"},
          range("Trench", 2, 17),
          range("Watch", 1, 3),
          range("Zil", 1, 4)});

// Library characters by their behaviour's class name.
struct LibraryGroup {
  // Class name that the embedded library behaviour reports through getName.
  const char *behavior;
  std::vector<std::string> entities;
};
// Six groups with 33 members in all; none of them may also appear in kPassive or kWithPrograms.
inline const std::vector<LibraryGroup> kLibrary = {
    {"Sam3MilesBehavior", range("AAA", 1, 3)},
    {"AG_BlueBehavior", join({range("Austin_", 1, 2), range("Buick_", 1, 4),
                              range("Stingray_", 1, 2)})},
    {"b52Behavior", range("B2_", 1, 4)},
    {"Interceptor1Behavior", {"Mig5", "Mig6", "Mig_1"}},
    {"CAPBehavior",
     {"Mig_2", "Mig_5", "Mig_6", "Mig7", "Mig8", "Mig9", "Mig10", "Olds3",
      "Olds_1", "Olds_2", "Olds_4", "Xmig1", "Xmig3"}},
    {"AAWingBehavior", {"Xmig2", "Xmig4"}},
};

// The characters with a trigger program, and their library behaviour or null.
struct ProgramMember {
  std::string entity;
  // Expected class name of the embedded library behaviour, or null when the character must have
  // none.
  const char *library;
};
// The trigger program of each member is expected to be named entity + "TriggerBehavior".
inline const std::vector<ProgramMember> kWithPrograms = {
    {"SA10_1", nullptr},
    {"SA10_2", nullptr},
    {"Tent1", nullptr},
    {"SA10_L1", "SAM20milesBehavior"},
    {"SA10_L5", "SAM20milesBehavior"},
    {"SA62_L1", "SAM20milesBehavior"},
    {"SA6_L1", "SAM20milesBehavior"},
};

// Thirteen sound names, themselves in byte order.
inline const std::vector<std::string> kSounds = {
    "Blow1",      "General68",  "General70",  "General_1",  "General_16",
    "General_19", "General_2",  "General_26", "General_58", "General_6",
    "General_62", "General_66", "Quessel1"};

// A reached pair: subject within distance of object.
struct TextPair {
  std::string subject;
  // Range within which subject counts as having reached object.
  double distance;
  std::string object;
};

// A kEventSetStates record: entity and trigger state (the motion state stays
// -2).
struct TextRecord {
  std::string entity;
  int triggerState;
};

struct TextEvent {
  const char *className;
  const char *reaction;
  std::vector<TextPair> reached;
  std::vector<std::string> destroyed;
  const char *sound; // or null
  // Non-zero only for CCR_Des, at 5.0.
  double soundParameter;
  const char *debrief; // or null
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k; every event has limit 1.
inline const std::vector<TextEvent> kTextEvents = {
    {"SA6_desEventBehavior",
     "SA6_des",
     {},
     {"SA6_1"},
     "General_62",
     0.0,
     nullptr,
     {{"SA6_L1", 2}}},
    {"SA10_1_desEventBehavior",
     "SA10_1_des",
     {},
     {"SA10_1"},
     "General_66",
     0.0,
     "Sa101_boom",
     {{"SA10_L1", 2}}},
    {"SA10_2_desEventBehavior",
     "SA10_2_des",
     {},
     {"SA10_2"},
     "General_66",
     0.0,
     "SA102_booom",
     {{"SA10_L5", 2}, {"Tent1", 7}}},
    {"CCR_DesEventBehavior",
     "CCR_Des",
     {},
     {"CCR"},
     "Blow1",
     5.0,
     "CCR_Boom",
     {}},
    {"SA62_desEventBehavior",
     "SA62_des",
     {},
     {"SA6_2"},
     "General_62",
     0.0,
     "SA6_Boom",
     {{"SA62_L1", 2}}},
    {"L1_hitEventBehavior",
     "L1_hit",
     {},
     {"SA10_C1", "SA10_L1", "SA10_L2", "SA10_L3", "SA10_L4"},
     nullptr,
     0.0,
     nullptr,
     {{"SA10_1", 2}}},
    {"L2_hitEventBehavior",
     "L2_hit",
     {},
     {"SA10_C2", "SA10_L5", "SA10_L6", "SA10_L7", "SA10_L8"},
     nullptr,
     0.0,
     nullptr,
     {{"SA10_2", 2}}},
    {"Austin_IPEventBehavior",
     "Austin_IP",
     {{"Austin_1", 50000.0, "SA10_1"}},
     {},
     "General_1",
     0.0,
     nullptr,
     {}},
    {"Buick_IPEventBehavior",
     "Buick_IP",
     {{"Buick_1", 35000.0, "CCR"}},
     {},
     "General_2",
     0.0,
     nullptr,
     {}},
    {"Mig1_DwnEventBehavior",
     "Mig1_Dwn",
     {},
     {"Mig_5", "Xmig1", "Xmig3"},
     "General_16",
     0.0,
     nullptr,
     {}},
    {"Mig2_dwnEventBehavior",
     "Mig2_dwn",
     {},
     {"Mig_6", "Xmig2", "Xmig4"},
     "General70",
     0.0,
     nullptr,
     {}},
    {"Warn1EventBehavior",
     "Warn1",
     {{"Buick_2", 30000.0, "CCR"}},
     {},
     "General68",
     0.0,
     nullptr,
     {}},
    {"Warn2EventBehavior",
     "Warn2",
     {{"Buick_3", 20000.0, "CCR1"}},
     {},
     "General_19",
     0.0,
     nullptr,
     {}},
};

} // namespace vantor43_test
