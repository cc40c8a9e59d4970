// The Vantor14 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor14_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string &prefix, int a, int b) {
  // Both ends are inclusive and numbers get no padding: range("Camp_", 2, 9) gives Camp_2 to
  // Camp_9, eight names. If a is greater than b, the list is empty.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i)
    names.push_back(prefix + std::to_string(i));
  return names;
}

// Concatenates the lists in the order given, keeping duplicates and never sorting, so each table
// below keeps exactly the text's order.
inline std::vector<std::string>
join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto &list : lists)
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({{"A10_1", "A10_2", "AAA1", "AAA2"},
          range("Boat", 1, 3),
          {"CampAnttena_2", "CampAnttena_3", "CampTent_1", "CampTent_2"},
          range("CampTree", 1, 5),
          {"Camp_1", "Camp_10"},
          range("Camp_", 2, 9),
          range("Camp_ZSU_", 1, 4),
          {"F16_1", "F16_2"},
          range("Fac", 1, 5),
          {"Fence4", "Fence1", "Fence2", "Fence3", "Fuel1", "HQ", "Mboat",
           "Olds_1", "RadarWest_1"},
          range("S", 1, 4),
          {"SA3_L1", "SA6Ant", "SA6Com", "SA6_L2", "SA6_L3", "SA6_L4", "Sen1",
           "Sen_MissionSuccess", "SensorLand"},
          range("Su35_", 1, 4),
          {"T5", "T6", "T7", "Target_1"},
          range("Trench", 1, 4),
          {"W2", "Watch_1", "Water", "XSU_1", "XSU_2"},
          range("Zil", 1, 3),
          {"XSU_3", "XSU_4"}});

// The 53 characters expected to embed no library, trigger program or motion program. They keep
// kInitOrder's relative order, and the roster test expects each of them to tick only once.
inline const std::vector<std::string> kPassive = join(
    {{"Boat1", "CampAnttena_2", "CampAnttena_3", "CampTent_1", "CampTent_2"},
     range("CampTree", 1, 5),
     {"Camp_1", "Camp_10"},
     range("Camp_", 2, 9),
     range("Fac", 1, 5),
     {"Fence4", "Fence1", "Fence2", "Fence3", "Fuel1", "HQ", "Mboat",
      "RadarWest_1", "SA6Ant", "SA6Com", "SA6_L2", "SA6_L3", "SA6_L4", "Sen1",
      "T5", "T6", "T7", "Target_1"},
     range("Trench", 1, 4),
     {"W2", "Watch_1", "Water"},
     range("Zil", 1, 3)});

// Library characters by their behaviour's class name.
struct LibraryGroup {
  // Class name of the embedded library behaviour. The tests compare it with getName() and also
  // pass it to findBehavior.
  const char *behavior;
  // Every member embeds this library and neither program, and no name may appear in two groups.
  std::vector<std::string> entities;
};
// Sixteen members: 2 CAS, 4 Sam3Miles and 10 CAP. The CAP group joins F16_1 and F16_2, Su35_1 to
// Su35_4, and XSU_1 to XSU_4.
inline const std::vector<LibraryGroup> kLibrary = {
    {"CASBehavior", {"A10_1", "A10_2"}},
    {"Sam3MilesBehavior", {"Boat2", "Boat3", "Camp_ZSU_3", "Camp_ZSU_4"}},
    {"CAPBehavior",
     join({{"F16_1", "F16_2"}, range("Su35_", 1, 4), range("XSU_", 1, 4)})},
};

// The characters with programs: library behaviour (or null), trigger, motion.
struct ProgramMember {
  // The name before "Character". The expected programs are this name plus "TriggerBehavior" or
  // plus "MotionBehavior".
  std::string entity;
  // Null means the character must have no library at all.
  const char *library;
  bool trigger;
  // Whether the motion program must exist; Olds_1 is the only row that sets it.
  bool motion;
};
// Twelve rows: eleven with a trigger program and one with a motion program. Two of them, SA3_L1
// and Olds_1, also have a library.
inline const std::vector<ProgramMember> kWithPrograms = {
    {"AAA1", nullptr, true, false},
    {"AAA2", nullptr, true, false},
    {"Camp_ZSU_1", nullptr, true, false},
    {"Camp_ZSU_2", nullptr, true, false},
    {"S1", nullptr, true, false},
    {"S2", nullptr, true, false},
    {"S3", nullptr, true, false},
    {"S4", nullptr, true, false},
    {"Sen_MissionSuccess", nullptr, true, false},
    {"SensorLand", nullptr, true, false},
    {"SA3_L1", "SAM20milesBehavior", true, false},
    {"Olds_1", "MissionBehavior", false, true},
};

// Eighteen names in byte order: "General80" comes before "General_12" because '8' sorts below '_'.
// vantor14() builds the module with numbered(kSounds, 500).
inline const std::vector<std::string> kSounds = {
    "General80",  "General_12", "General_16", "General_17", "General_32",
    "General_39", "General_54", "General_55", "General_56", "General_60",
    "General_61", "General_62", "Harvo1",     "Harvo2",     "Harvo3",
    "Harvo5",     "Harvo6",     "Harvo7"};

// A polled condition: subject within (reached) or beyond (left) distance of
// object.
struct TextPair {
  // True for pairs made by beyond and false for those made by within.
  bool left;
  std::string subject;
  // Taken as the text gives it, for example 8000.0 between CampTent_1 and Olds_1 in event 1.
  double distance;
  std::string object;
};

// A kEventSetStates record: entity and trigger state (the motion state stays
// -2).
struct TextRecord {
  std::string entity;
  // Every record in kTextEvents sets 2.
  int triggerState;
};

// In these rows, lookups start with the record entities, then add the pair names not yet listed,
// and end with the destroyed targets. For example, MissionEnd gives Sen_MissionSuccess, Olds_1,
// XSU_4.
struct TextEvent {
  const char *className;
  // Compared character by character with the module's reaction, trailing spaces included.
  const char *reaction;
  // 1 for most rows, 3 for ShutDown1 to ShutDown3, and 4 for Counter2.
  int limit;
  std::vector<TextPair> polled;
  std::vector<std::string> destroyed;
  // Every sound named in these rows appears in kSounds.
  const char *sound;   // or null
  const char *debrief; // or null
  // Set-states records the reaction sends. SA6_des sends one to SA3_L1, and OldsINR sends one each
  // to Camp_ZSU_1 and Camp_ZSU_2.
  std::vector<TextRecord> records;
  // The entities reset looks up after the sound, as the text lists them; the
  // destroyed targets are the observed ones, each handed to the host right
  // after its look-up.
  std::vector<std::string> lookups;
};

// Builds a reached pair; the argument order follows the fields after left.
inline TextPair within(const char *subject, double distance,
                       const char *object) {
  // Brace order is left, subject, distance, object, matching the field order.
  return {false, subject, distance, object};
}
// Builds a left pair, the only kind with left set to true. OldsLeaving_3 uses one for SensorLand.
inline TextPair beyond(const char *subject, double distance,
                       const char *object) {
  return {true, subject, distance, object};
}

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"Olds1MToLand_1EventBehavior",
     "Olds1MToLand_1",
     1,
     {within("CampTent_1", 8000.0, "Olds_1"),
      within("CampTree3", 8000.0, "Olds_1")},
     {},
     "Harvo1",
     nullptr,
     {},
     {"CampTent_1", "Olds_1", "CampTree3"}},
    {"OldsLand_2EventBehavior",
     "OldsLand_2",
     1,
     {within("CampTent_2", 700.0, "Olds_1"),
      within("CampTree4", 700.0, "Olds_1"),
      within("SensorLand", 200.0, "Olds_1")},
     {},
     "Harvo2",
     nullptr,
     {},
     {"CampTent_2", "Olds_1", "CampTree4", "SensorLand"}},
    {"OldsLeaving_3EventBehavior",
     "OldsLeaving_3",
     1,
     {within("Olds_1", 9000.0, "Sen1"), beyond("SensorLand", 100.0, "Olds_1")},
     {},
     "Harvo3",
     nullptr,
     {},
     {"Olds_1", "Sen1", "SensorLand"}},
    {"O_BeingIntercept_4EventBehavior",
     "O_BeingIntercept_4",
     1,
     {},
     {},
     "Harvo5",
     nullptr,
     {},
     {}},
    {"OldsShutDown_6EventBehavior",
     "OldsShutDown_6",
     1,
     {},
     {"Olds_1"},
     "Harvo6",
     "ChopperDown",
     {},
     {"Olds_1"}},
    {"ChoppersOnGround_7EventBehavior",
     "ChoppersOnGround_7",
     1,
     {},
     {},
     "Harvo7",
     nullptr,
     {},
     {}},
    {"NorthernJailTentDestroyedEventBehavior",
     "NorthernJailTentDestroyed ",
     1,
     {},
     {"CampTent_1"},
     "General_55",
     "NorthernJailTentDestroyed ",
     {},
     {"CampTent_1"}},
    {"SouthernJailTentDestroyedEventBehavior",
     "SouthernJailTentDestroyed ",
     1,
     {},
     {"CampTent_2"},
     "General_55",
     "SouthernJailTentDestroyed ",
     {},
     {"CampTent_2"}},
    {"ShutDown1EventBehavior",
     "ShutDown1",
     3,
     {},
     {"Su35_1", "Su35_4", "XSU_1"},
     "General_17",
     nullptr,
     {},
     {"Su35_1", "Su35_4", "XSU_1"}},
    {"ShutDown2EventBehavior",
     "ShutDown2",
     3,
     {},
     {"Su35_3"},
     "General_32",
     nullptr,
     {},
     {"Su35_3"}},
    {"ShutDown3EventBehavior",
     "ShutDown3",
     3,
     {},
     {"Su35_2"},
     "General_16",
     nullptr,
     {},
     {"Su35_2"}},
    {"SA6_desEventBehavior",
     "SA6_des",
     1,
     {},
     {"RadarWest_1"},
     "General_62",
     nullptr,
     {{"SA3_L1", 2}},
     {"SA3_L1", "RadarWest_1"}},
    {"OldsINREventBehavior",
     "OldsINR",
     1,
     {within("Camp_ZSU_1", 2000.0, "Olds_1"),
      within("Camp_ZSU_2", 2000.0, "Olds_1")},
     {},
     nullptr,
     nullptr,
     {{"Camp_ZSU_1", 2}, {"Camp_ZSU_2", 2}},
     {"Camp_ZSU_1", "Camp_ZSU_2", "Olds_1"}},
    {"B1_desEventBehavior",
     "B1_des",
     1,
     {},
     {"Boat2", "HQ"},
     "General_12",
     "B1_des",
     {},
     {"Boat2", "HQ"}},
    {"B2_desEventBehavior",
     "B2_des",
     1,
     {},
     {"Boat3", "W2"},
     "General_17",
     "B2_hit",
     {},
     {"Boat3", "W2"}},
    {"Merch_desEventBehavior",
     "Merch_des",
     1,
     {},
     {"Boat1"},
     "General_12",
     "MerchKaboom",
     {},
     {"Boat1"}},
    {"Counter2EventBehavior",
     "Counter2",
     4,
     {},
     {"S1", "S2", "S3", "S4"},
     nullptr,
     nullptr,
     {},
     {"S1", "S2", "S3", "S4"}},
    {"ZSU_HITEventBehavior",
     "ZSU_HIT",
     1,
     {},
     {},
     "Harvo7",
     "ZSU1_des",
     {},
     {}},
    {"Watch_DESEventBehavior",
     "Watch_DES",
     1,
     {},
     {"Watch_1"},
     "General_39",
     "Watch_hit",
     {},
     {"Watch_1"}},
    {"MissionEndEventBehavior",
     "MissionEnd",
     1,
     {within("Sen_MissionSuccess", 3000.0, "Olds_1")},
     {"XSU_4"},
     "General_39",
     nullptr,
     {{"Sen_MissionSuccess", 2}},
     {"Sen_MissionSuccess", "Olds_1", "XSU_4"}},
    {"Fuel_desEventBehavior",
     "Fuel_des",
     1,
     {},
     {"Fuel1"},
     "General_17",
     nullptr,
     {},
     {"Fuel1"}},
    {"Build1_desEventBehavior",
     "Build1_des",
     1,
     {},
     {"Fac2"},
     "General_56",
     nullptr,
     {},
     {"Fac2"}},
    {"Build2_desEventBehavior",
     "Build2_des",
     1,
     {},
     {"Camp_10"},
     "General80",
     nullptr,
     {},
     {"Camp_10"}},
    {"Build3_desEventBehavior",
     "Build3_des",
     1,
     {},
     {"Fac3"},
     "General_54",
     nullptr,
     {},
     {"Fac3"}},
    {"Build4_desEventBehavior",
     "Build4_des",
     1,
     {},
     {"Camp_3", "Fac1", "Fac5"},
     "General_32",
     nullptr,
     {},
     {"Camp_3", "Fac1", "Fac5"}},
    {"Z1_dwnEventBehavior",
     "Z1_dwn",
     1,
     {},
     {"Camp_ZSU_1"},
     "General_17",
     nullptr,
     {{"S1", 2}},
     {"S1", "Camp_ZSU_1"}},
    {"Z2_dwnEventBehavior",
     "Z2_dwn",
     1,
     {},
     {"Camp_ZSU_2"},
     "General_54",
     nullptr,
     {{"S2", 2}},
     {"S2", "Camp_ZSU_2"}},
    {"Z3DwnEventBehavior",
     "Z3Dwn",
     1,
     {},
     {"Camp_ZSU_3"},
     "General_32",
     nullptr,
     {{"S3", 2}},
     {"S3", "Camp_ZSU_3"}},
    {"Z4DwNNEventBehavior",
     "Z4DwNN",
     1,
     {},
     {"Camp_ZSU_4"},
     "General_61",
     nullptr,
     {{"S4", 2}},
     {"S4", "Camp_ZSU_4"}},
};

} // namespace vantor14_test
