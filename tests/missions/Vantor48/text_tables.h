// The Vantor48 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor48_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b, const std::string& suffix = "") {
  // Both ends are included and the suffix follows the number: range("MI24_", 1, 3) gives MI24_1,
  // MI24_2, MI24_3, and a above b gives an empty list.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i) + suffix);
  return names;
}

// Concatenates the lists in the order given, keeping any duplicates.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The twelve helicopters, MI24_1 to MI24_6 then MI8_1 to MI8_6, shared by the init order and
// members() so both spell them alike.
inline const std::vector<std::string> kHelicopters = join({range("MI24_", 1, 6), range("MI8_", 1, 6)});

// The init order as the text lists it, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({range("Austin_", 1, 4),
          range("Buick_", 1, 4),
          kHelicopters,
          range("Mig_", 1, 6),
          {"Sen_1", "Tanker_1", "Cruise", "HQ1", "C2", "HQ2", "Mig8", "Mig9", "Mig10", "Mig11", "SenC1", "SenCC2"}});

// What each character embeds, in member order: library behaviour (or null),
// trigger program, motion program.
struct Members {
  // The entity's name without the "Character" suffix its class name adds.
  std::string entity;
  // Class name of the library behaviour, or null for an entity that embeds none.
  const char* library;
  // Whether a trigger program is embedded; the tests expect it named entity + "TriggerBehavior".
  bool trigger;
  // Whether a motion program is embedded; the tests expect it named entity + "MotionBehavior".
  bool motion;
};

// Lists the entities grouped by what they embed, not in init order; the tests find each prototype
// by name, so order here does not matter, but each of the 38 must appear exactly once.
inline std::vector<Members> members() {
  std::vector<Members> all;
  // Appends one row per entity with the given library and neither program, writing into all by
  // reference.
  const auto libraryOnly = [&](const std::vector<std::string>& entities, const char* behavior) {
    for (const std::string& e : entities) all.push_back({e, behavior, false, false});
  };
  // Twelve CAP rows: the four Austin, the four Buick and four of the Mig names.
  libraryOnly(join({range("Austin_", 1, 4), range("Buick_", 1, 4), {"Mig_1", "Mig_5", "Mig8", "Mig10"}}),
              "CAPBehavior");
  libraryOnly({"Mig_2", "Mig_4", "Mig_6", "Mig9", "Mig11"}, "AAWingBehavior");
  libraryOnly({"Mig_3"}, "Interceptor1Behavior");
  libraryOnly({"Tanker_1"}, "NavigateBehavior");
  // Each helicopter pairs the tank behaviour with a motion program and no trigger.
  for (const std::string& e : kHelicopters) all.push_back({e, "TankBehavior", false, true});
  // Cruise and C2 are the only rows carrying all three members.
  for (const char* e : {"Cruise", "C2"}) all.push_back({e, "TankBehavior", true, true});
  // The five rows with a trigger program only and no library.
  for (const char* e : {"Sen_1", "HQ1", "HQ2", "SenC1", "SenCC2"}) all.push_back({e, nullptr, true, false});
  return all;
}

// Fifteen sound names in the text's order, which simhost_run.cpp passes to numbered with 500 to
// build the module's sound table.
inline const std::vector<std::string> kSounds = {"General70",  "General80",  "General71", "General_17", "General_2",
                                                 "General_26", "General_32", "Kestrow1",  "Kestrow2",   "Kestrow3",
                                                 "Kestrow4",   "Kestrow5",   "Kestrow6",  "Kestrow7",   "Kestrow8"};

// A polled condition: subject within distance of object.
struct TextPair {
  // Name of the entity whose distance is tested.
  std::string subject;
  // The distance the subject must come within, as the text gives it.
  double distance;
  // Name of the entity the distance is measured to.
  std::string object;
};

// A kEventSetStates record: entity and trigger state (the motion state stays -2).
struct TextRecord {
  // Entity whose states the record sets.
  std::string entity;
  // Trigger state the record sets, e.g. 5 for Sen_1 in the three landing events.
  int triggerState;
};

// One event as the text gives it; tables_test.cpp compares className and reaction with the module,
// the other fields list what the event polls, observes and issues.
struct TextEvent {
  // Expected name of the event's behaviour class.
  const char* className;
  // Name reported when the event reacts; it can differ from the class name, as "MI-24_des" does
  // from MI24_desEventBehavior.
  const char* reaction;
  // Conditions the event polls; the three landing events list more than one.
  std::vector<TextPair> polled;
  // Entities whose destruction the event watches; empty for the polled events.
  std::vector<std::string> destroyed;
  const char* sound;    // or null
  const char* debrief;  // or null
  // State records the reaction issues, in the listed order.
  std::vector<TextRecord> records;
  // The entities reset looks up after the sound, as the text lists them; the
  // destroyed targets are the observed ones, each handed to the host right
  // after its look-up.
  std::vector<std::string> lookups;
};

// kTextEvents[k - 1] is event k; every limit is 1.
inline const std::vector<TextEvent> kTextEvents = {
    {"NorthCLandedEventBehavior",
     "NorthCLanded",
     {{"MI24_4", 3000.0, "Sen_1"}, {"MI8_1", 2000.0, "Sen_1"}, {"MI8_4", 3000.0, "Sen_1"}},
     {},
     "Kestrow2",
     "Helicopters_landed.",
     {{"Sen_1", 5}},
     {"Sen_1", "MI24_4", "MI8_1", "MI8_4"}},
    {"EastCLandedEventBehavior",
     "EastCLanded",
     {{"MI24_5", 3500.0, "Sen_1"}, {"MI8_2", 3500.0, "Sen_1"}},
     {},
     "Kestrow2",
     "Helicopters_landed.",
     {{"Sen_1", 5}},
     {"Sen_1", "MI24_5", "MI8_2"}},
    {"SouthCLandedEventBehavior",
     "SouthCLanded",
     {{"MI24_6", 3500.0, "Sen_1"}, {"MI8_3", 3000.0, "Sen_1"}},
     {},
     "Kestrow2",
     "Helicopters_landed.",
     {{"Sen_1", 5}},
     {"Sen_1", "MI24_6", "MI8_3"}},
    {"North_nearingEventBehavior",
     "North_nearing",
     {{"MI24_1", 30000.0, "Sen_1"}},
     {},
     "Kestrow3",
     nullptr,
     {},
     {"MI24_1", "Sen_1"}},
    {"East_NearingEventBehavior",
     "East_Nearing",
     {{"MI24_2", 20000.0, "Sen_1"}},
     {},
     "Kestrow4",
     nullptr,
     {},
     {"MI24_2", "Sen_1"}},
    {"South_NearingEventBehavior",
     "South_Nearing",
     {{"MI24_3", 20000.0, "Sen_1"}},
     {},
     "Kestrow5",
     nullptr,
     {},
     {"MI24_3", "Sen_1"}},
    {"Heli_VnearEventBehavior",
     "Heli_Vnear",
     {{"Sen_1", 5000.0, "MI24_1"}},
     {},
     "Kestrow7",
     nullptr,
     {},
     {"Sen_1", "MI24_1"}},
    {"Mig1_dwnEventBehavior",
     "Mig1_dwn",
     {},
     {"MI24_4", "MI8_5", "Mig_1"},
     "General_32",
     nullptr,
     {},
     {"MI24_4", "MI8_5", "Mig_1"}},
    {"Mig2_dwnEventBehavior", "Mig2_dwn", {}, {"MI24_2", "Mig_3"}, "General70", nullptr, {}, {"MI24_2", "Mig_3"}},
    {"Mig3_dwnEventBehavior", "Mig3_dwn", {}, {"Mig_4"}, "General_26", nullptr, {}, {"Mig_4"}},
    {"Mig4_dwnEventBehavior", "Mig4_dwn", {}, {"MI24_3"}, "General80", nullptr, {}, {"MI24_3"}},
    {"Mig5_dwnEventBehavior", "Mig5_dwn", {}, {}, "General71", nullptr, {}, {}},
    {"Mig6_dwnEventBehavior", "Mig6_dwn", {}, {"MI24_1", "MI8_3"}, "General_32", "MI24_hit", {}, {"MI24_1", "MI8_3"}},
    {"C_nearEventBehavior", "C_near", {{"Cruise", 40000.0, "Sen_1"}}, {}, "Kestrow6", nullptr, {}, {"Cruise", "Sen_1"}},
    {"C_reachEventBehavior",
     "C_reach",
     {{"HQ1", 200.0, "Cruise"}},
     {},
     nullptr,
     nullptr,
     {{"Cruise", 2}, {"HQ1", 2}, {"SenC1", 2}},
     {"Cruise", "HQ1", "SenC1"}},
    {"MI8_desEventBehavior", "MI8_des", {}, {"MI8_1"}, "General_32", "MI-8_hit", {}, {"MI8_1"}},
    {"MI24_desEventBehavior", "MI-24_des", {}, {"MI24_5"}, "General_17", "MI24_hit", {}, {"MI24_5"}},
    {"C1_desEventBehavior", "C1_des", {}, {"SenC1"}, nullptr, "C1_hitt", {}, {"SenC1"}},
    {"C2_nearEventBehavior", "C2_near", {{"C2", 40000.0, "HQ2"}}, {}, "Kestrow6", nullptr, {}, {"C2", "HQ2"}},
    {"C2_ReachEventBehavior",
     "C2_Reach",
     {{"HQ2", 300.0, "C2"}},
     {},
     nullptr,
     nullptr,
     {{"C2", 2}, {"HQ2", 2}, {"SenCC2", 2}},
     {"C2", "HQ2", "SenCC2"}},
    {"C2_DesEventBehavior", "C2_Des", {}, {"SenCC2"}, nullptr, "C2_destroyed", {}, {"SenCC2"}},
    {"Buick_IPEventBehavior",
     "Buick_IP",
     {{"Buick_1", 30000.0, "HQ1"}},
     {},
     "General_2",
     nullptr,
     {},
     {"Buick_1", "HQ1"}},
    {"HQ1_desEventBehavior", "HQ1_des", {}, {"HQ1"}, nullptr, "SS1_hit", {}, {"HQ1"}},
    {"HQ2_boomEventBehavior", "HQ2_boom", {}, {"HQ2"}, nullptr, "C2_hit", {}, {"HQ2"}},
    {"CC1KabEventBehavior", "CC1Kab", {}, {"Cruise"}, nullptr, nullptr, {{"SenC1", 3}}, {"SenC1", "Cruise"}},
    {"CC2BabEventBehavior", "CC2Bab", {}, {"C2"}, nullptr, nullptr, {{"SenCC2", 3}}, {"SenCC2", "C2"}},
};

}  // namespace vantor48_test
