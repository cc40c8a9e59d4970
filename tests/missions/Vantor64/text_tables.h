// The Vantor64 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor64_test {

// Concatenates the lists in argument order and keeps duplicates, so the roster can be rebuilt from
// its groups and compared with kInitOrder; an empty initializer list gives an empty vector.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Only appends "Character", so "AAA_1" becomes "AAA_1Character"; nothing checks that the entity is
// on the roster.
inline std::string classOf(const std::string& entity) { return entity + "Character"; }

// The groups of the roster, each as the text lists it.
inline const std::vector<std::string> kSam3Miles = {"AAA_1", "AAA_2", "AAA_3", "AAA_4", "AAA_5", "AAA_6", "SensorMiGs"};
// AAA_1 to AAA_6 sit in kSam3Miles together with SensorMiGs, so a full AAA list needs both that
// group and this one.
inline const std::vector<std::string> kAAA = {"AAA_7", "AAA_8"};
// Buick_1 and Corvette_2 are not here; they belong to kCAP.
inline const std::vector<std::string> kAGBlue = {"Austin_1", "Austin_2", "Austin_3",   "Austin_4",   "Buick_2",
                                                 "Buick_3",  "Buick_4",  "Corvette_1", "Corvette_3", "Corvette_4"};
// Six of the ten Red names are here; the other four are in kDMZ, and no Red name is in both
// groups.
inline const std::vector<std::string> kCAP = {"Buick_1", "Corvette_2", "Red_1",   "Red_1_3",
                                              "Red_2",   "Red_2_2",    "Red_2_3", "Red_3"};
// Together with kCAP this covers Red_1 to Red_3_2 exactly as they appear in kInitOrder.
inline const std::vector<std::string> kDMZ = {"Red_1_2", "Red_1_4", "Red_2_4", "Red_3_2"};
// These two are also the receivers of events 14 and 15 in kTextEvents.
inline const std::vector<std::string> kSam20Miles = {"SAM_1_2", "SAM_2_3"};  // each with its trigger program
// In kInitOrder, Fire1 and Fire2 come between Dipon and Red_1, while Fire3 comes last, after
// TargetSensor9.
inline const std::vector<std::string> kTriggerOnly = {"Fire1", "Fire2", "Fire3"};
// The TargetSensor names sort as strings, so TargetSensor10 comes before TargetSensor2. The eight
// groups hold 7+2+10+8+4+2+3+31 = 67 names, the same count as kInitOrder, and each init name falls
// in exactly one group.
inline const std::vector<std::string> kPassive = {
    "Dipon",          "SAM_1",          "SAM_1_3",        "SAM_1_4",        "SAM_1_5",        "SAM_2",
    "SAM_2_1",        "SAM_2_2",        "SAM_2_4",        "Sensor2",        "Sensor3",        "Sensor4",
    "Sensor5",        "TargetSensor",   "TargetSensor1",  "TargetSensor10", "TargetSensor11", "TargetSensor12",
    "TargetSensor13", "TargetSensor14", "TargetSensor15", "TargetSensor16", "TargetSensor17", "TargetSensor2",
    "TargetSensor3",  "TargetSensor4",  "TargetSensor5",  "TargetSensor6",  "TargetSensor7",  "TargetSensor8",
    "TargetSensor9"};

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA_1",          "AAA_2",          "AAA_3",          "AAA_4",          "AAA_5",          "AAA_6",
    "AAA_7",          "AAA_8",          "Austin_1",       "Austin_2",       "Austin_3",       "Austin_4",
    "Buick_1",        "Buick_2",        "Buick_3",        "Buick_4",        "Corvette_1",     "Corvette_2",
    "Corvette_3",     "Corvette_4",     "Dipon",          "Fire1",          "Fire2",          "Red_1",
    "Red_1_2",        "Red_1_3",        "Red_1_4",        "Red_2",          "Red_2_2",        "Red_2_3",
    "Red_2_4",        "Red_3",          "Red_3_2",        "SAM_1",          "SAM_1_2",        "SAM_1_3",
    "SAM_1_4",        "SAM_1_5",        "SAM_2",          "SAM_2_1",        "SAM_2_2",        "SAM_2_3",
    "SAM_2_4",        "Sensor2",        "Sensor3",        "Sensor4",        "Sensor5",        "SensorMiGs",
    "TargetSensor",   "TargetSensor1",  "TargetSensor10", "TargetSensor11", "TargetSensor12", "TargetSensor13",
    "TargetSensor14", "TargetSensor15", "TargetSensor16", "TargetSensor17", "TargetSensor2",  "TargetSensor3",
    "TargetSensor4",  "TargetSensor5",  "TargetSensor6",  "TargetSensor7",  "TargetSensor8",  "TargetSensor9",
    "Fire3"};

// Every sound name the module resolves: the events' and programs', then the
// library behaviours'.
inline const std::vector<std::string> kSounds = {
    "General72",  "General75", "General76", "General77", "General_13", "General_15", "General_24", "General_61",
    "General_63", "Kelvra1",   "Kelvra2",   "Kelvra3",   "Kelvra4",    "Wing7",      "Let's roll", "Wing12"};

// One condition of the events table: 'R' reached (subject within distance of
// object), 'L' left (subject beyond distance of object), 'D' destroyed.
struct TextCondition {
  // One of 'R', 'L' or 'D', as set by the builders inside kTextEvents.
  char kind;
  // For a 'D' condition, this is the target whose destruction is watched.
  std::string subject;
  // Stays 0.0 for 'D' conditions; for 'R' and 'L' it holds the text's distance, such as 3000.0 or
  // 25000.0.
  double distance = 0.0;
  // Empty for 'D' conditions, since only the subject matters there.
  std::string object;
};

// A row of the events table.
struct TextEvent {
  // The class name does not always match the reaction: event 9's class is
  // MiGsrunningEventBehavior, but its reaction is "MiG'srunning".
  const char* className;
  const char* reaction;
  // Event 2 has a limit of 2; every other row has 1.
  int limit;
  // Kept in the text's order; test code that builds expected call sequences walks them in this
  // order.
  std::vector<TextCondition> conditions;
  const char* sound;  // or null
  // Nonzero only for event 5 (10.0) and event 9 (3.0).
  double delay;
  // Set only for event 3, whose debrief reads "Entering_DMZ" while its reaction is spelt
  // "Emtering_DMZ".
  const char* debrief;   // or null
  // Set only for events 14 and 15, which name SAM_1_2 and SAM_2_3.
  const char* receiver;  // the character sent trigger state 2, or null
  // The look-up after which reset observes its destroyed target; null: after all of them.
  const char* observesAfter;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  // Builds a 'D' condition with distance 0.0 and an empty object, so only the target is filled in.
  auto d = [](const char* target) { return TextCondition{'D', target, 0.0, {}}; };
  // Builds a reached pair, where subject and object are both entity names.
  auto r = [](const char* subject, double distance, const char* object) {
    return TextCondition{'R', subject, distance, object};
  };
  // Only events 11 and 12 use 'L' conditions.
  auto l = [](const char* subject, double distance, const char* object) {
    return TextCondition{'L', subject, distance, object};
  };
  // Rows use positional aggregate initialisation, so every row must list className, reaction,
  // limit, conditions, sound, delay, debrief, receiver and observesAfter in that order. Only event
  // 9 sets observesAfter ("Red_3"), and it is the only row that mixes a 'D' condition with 'R'
  // ones.
  return std::vector<TextEvent>{
      {"Swich_BrainEventBehavior",
       "Swich_Brain",
       1,
       {r("Red_1", 3000.0, "Sensor2"), r("Red_1_2", 3000.0, "Sensor2"), r("Red_1_3", 3000.0, "Sensor2"),
        r("Red_2", 3000.0, "Sensor2"), r("Red_2_2", 3000.0, "Sensor2"), r("Red_3", 3000.0, "Sensor2")},
       nullptr,
       0,
       nullptr,
       nullptr,
       nullptr},
      {"Closing_DMZEventBehavior",
       "Closing_DMZ",
       2,
       {r("AAA_1", 12000.0, "Sensor3"), r("Austin_1", 25000.0, "Sensor3"), r("Austin_2", 25000.0, "Sensor3"),
        r("Austin_3", 26000.0, "Sensor3"), r("Austin_4", 20000.0, "Sensor3"), r("Buick_1", 25000.0, "Sensor3"),
        r("Buick_2", 25000.0, "Sensor3"), r("Buick_3", 20000.0, "Sensor3"), r("Buick_4", 25000.0, "Sensor3"),
        r("Corvette_1", 25000.0, "Sensor3"), r("Corvette_2", 25000.0, "Sensor3"), r("Corvette_3", 25000.0, "Sensor3")},
       "Kelvra3",
       0,
       nullptr,
       nullptr,
       nullptr},
      {"Emtering_DMZEventBehavior",
       "Emtering_DMZ",
       1,
       {r("Sensor3", 6000.0, "Austin_1"), r("Sensor4", 6000.0, "Buick_1"), r("Sensor5", 6000.0, "Corvette_1")},
       "Kelvra4",
       0,
       "Entering_DMZ",
       nullptr,
       nullptr},
      {"Target_DestroiedEventBehavior",
       "Target_Destroied",
       1,
       {d("TargetSensor6")},
       "General_61",
       0,
       nullptr,
       nullptr,
       nullptr},
      {"TargetInSighetEventBehavior",
       "TargetInSighet",
       1,
       {r("TargetSensor", 20000.0, "Austin_1")},
       "Kelvra1",
       10.0,
       nullptr,
       nullptr,
       nullptr},
      {"Yeha1EventBehavior", "Yeha1", 1, {d("Red_1_3")}, "General_24", 0, nullptr, nullptr, nullptr},
      {"Yeha2EventBehavior", "Yeha2", 1, {d("Red_2")}, "General_15", 0, nullptr, nullptr, nullptr},
      {"Yeha3EventBehavior", "Yeha3", 1, {d("Red_3")}, "General_13", 0, nullptr, nullptr, nullptr},
      {"MiGsrunningEventBehavior",
       "MiG'srunning",
       1,
       {d("Red_1_4"), r("Corvette_4", 8000.0, "Red_3"), r("Red_2_3", 8000.0, "Austin_1"),
        r("Red_2_4", 8000.0, "Buick_1"), r("Red_3_2", 8000.0, "Austin_1"), r("SAM_1", 6000.0, "Buick_1"),
        r("SAM_2", 6000.0, "Buick_1"), r("SensorMiGs", 8000.0, "Red_2")},
       "Kelvra2",
       3.0,
       nullptr,
       nullptr,
       "Red_3"},
      {"Disco1EventBehavior", "Disco1", 1, {r("AAA_5", 4000.0, "Austin_1")}, "General72", 0, nullptr, nullptr, nullptr},
      {"Disco2EventBehavior",
       "Disco2",
       1,
       {r("AAA_6", 9000.0, "Buick_1"), l("TargetSensor8", 25000.0, "Buick_1")},
       "General75",
       0,
       nullptr,
       nullptr,
       nullptr},
      {"Disco3EventBehavior",
       "Disco3",
       1,
       {l("TargetSensor11", 15000.0, "Buick_1")},
       "General76",
       0,
       nullptr,
       nullptr,
       nullptr},
      {"Disco4EventBehavior", "Disco4", 1, {r("AAA_4", 25000.0, "Buick_1")}, "General77", 0, nullptr, nullptr, nullptr},
      {"SAM1DistroyedEventBehavior", "SAM1Distroyed", 1, {d("SAM_1")}, "General_63", 0, nullptr, "SAM_1_2", nullptr},
      {"SAM2DestroyedEventBehavior", "SAM2Destroyed", 1, {d("SAM_2")}, "General_63", 0, nullptr, "SAM_2_3", nullptr},
  };
}();

}  // namespace vantor64_test
