// The Vantor13 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor13_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Returns an empty list when a is greater than b; numbers get no padding, so range("Tank", 9,
  // 10) gives "Tank9", "Tank10".
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Concatenates the lists in the order given and keeps duplicates, so join({range("MI24_", 1, 2),
// {"MI8_1"}}) gives "MI24_1", "MI24_2", "MI8_1".
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The full init order as the roster spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({range("AAA", 3, 6),
          range("Artillery", 1, 5),
          range("Austin_", 1, 4),
          {"Blu1", "Blu2"},
          range("Buick_", 1, 4),
          {"Bwatch1"},
          range("Corvette_", 1, 4),
          range("Def", 1, 5),
          range("MI24_", 1, 5),
          range("MI8_", 1, 4),
          {"Mig11", "Mig23_1", "Mig23_2", "Mig29_1", "Mig29_2", "Mig29_3", "Mig29_4", "Mig5", "Mig6", "Mig7", "Mig8",
           "Mig9", "RioA", "RioB", "RioC", "RioD", "SA6_1", "SA6_2", "SA6_2L1", "SA6_L1", "SA8_1", "SA8_2", "Sa6_L2"},
          range("Sensor", 1, 6),
          {"Stingray_1", "Stingray_2", "Tank1", "Tank10"},
          range("Tank", 2, 9),
          {"TankK1", "Tbird_1", "Tbird_2", "Trench1", "Trench2"}});

// The groups of the roster by what they embed, each as the text lists it.
inline const std::vector<std::string> kPassive = {"Blu1",   "Blu2",    "Bwatch1", "SA6_1",
                                                  "SA6_2",  "Sa6_L2",  "Trench1", "Trench2"};
// Patrol fighters: the four Austin_ flights and eleven named aircraft, 15 in all, the size
// tables_test expects for this group.
inline const std::vector<std::string> kCap = join({range("Austin_", 1, 4),
                                                   {"Mig11", "Mig29_1", "Mig29_3", "Mig5", "Mig7", "Mig8", "Mig9",
                                                    "Stingray_1", "Stingray_2", "Tbird_1", "Tbird_2"}});
// Strike flights: Buick_1 to Buick_4, then Corvette_1 to Corvette_4, 8 names.
inline const std::vector<std::string> kAgBlue = join({range("Buick_", 1, 4), range("Corvette_", 1, 4)});
// Wingman fighters, four names; Mig23_1 is absent here and stands alone in kInterceptor.
inline const std::vector<std::string> kAaWing = {"Mig23_2", "Mig29_2", "Mig29_4", "Mig6"};
inline const std::vector<std::string> kInterceptor = {"Mig23_1"};
// AAA3 to AAA6 with SA8_1 and SA8_2: six entities that tables_test expects to carry the three-mile
// site behaviour together with a motion program.
inline const std::vector<std::string> kSam3MilesAndMotion = join({range("AAA", 3, 6), {"SA8_1", "SA8_2"}});
// The two SA-6 launchers, expected to carry the ten-mile site behaviour together with a trigger
// program.
inline const std::vector<std::string> kSam10MilesAndTrigger = {"SA6_2L1", "SA6_L1"};
// Def1 to Def5 and Sensor1 to Sensor6, 11 entities with a trigger program and nothing else.
inline const std::vector<std::string> kTriggerOnly = join({range("Def", 1, 5), range("Sensor", 1, 6)});
// 16 entities with a motion program and nothing else: two artillery pieces, all five MI24_ and
// four MI8_ helicopters, the four Rio units and TankK1.
inline const std::vector<std::string> kMotionOnly =
    join({{"Artillery1", "Artillery4"}, range("MI24_", 1, 5), range("MI8_", 1, 4), {"RioA", "RioB", "RioC", "RioD",
                                                                                    "TankK1"}});
// Artillery2, 3 and 5 and all ten tanks carry both programs, 13 entities that count toward both
// the 26 trigger and the 35 motion programs.
inline const std::vector<std::string> kTriggerAndMotion =
    join({{"Artillery2", "Artillery3", "Artillery5"}, range("Tank", 1, 10)});

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds = {
    "Brisko1",    "Brisko9",    "Brisko11",   "Brisko2",   "Brisko3",    "General_22", "General_10", "General_19",
    "General68",  "General_5",  "General_33", "General70", "General_35", "General_3",  "Brisko5",    "Brisko6",
    "Brisko7",    "Brisko4",    "General71",  "General_9", "General_32", "General_62", "Brisko18"};

// A reached-condition: subject within distance of object.
struct TextPair {
  // Entity that must come within distance of object for the condition to hold.
  std::string subject;
  // The threshold as the entry gives it, such as 3000 for each helicopter against Sensor1 in event
  // 1.
  double distance;
  std::string object;
};

// A kEventSetStates record that sets a trigger program (motionState stays -2).
struct TextRecord {
  // Entity whose trigger program receives the record.
  std::string entity;
  // The state set; event 14, for example, sets 3 for every tank except Tank6, which gets 4.
  int triggerState;
};

// One event as its entry gives it.
struct TextEvent {
  // Name the GlobalCharacter must report for this event through getName.
  const char* className;
  // The value getLimit must return: 1 for most entries, while each counter's limit equals the
  // length of its destroyed list, 7 for Counter, 4 for ArtCount and 9 for CountH.
  int limit;
  // A name from kSounds; events 15 and 16, for example, share "General_62".
  const char* sound;                   // or null
  // Checked case by case, every entity named by this entry's reached or records also appears here.
  std::vector<std::string> lookups;    // the kept entities, in look-up order
  // Counter's seven tanks leave out Tank7, Tank8 and Tank10, so in the reattach tests destroying
  // one of those three adds nothing to its tally.
  std::vector<std::string> destroyed;  // observed targets, in registration order
  // tables_test expects an event to poll on a tick exactly when this list is not empty.
  std::vector<TextPair> reached;
  const char* debrief;  // or null
  // Compared by content with the reaction in the module's own event table.
  const char* reaction;
  // Empty for the events that send no record; events 2, 3, 14, 15 and 16 send some.
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"HelicopterslandedEventBehavior",
     1,
     "Brisko5",
     {"MI24_1", "Sensor1", "MI24_2", "MI24_4", "MI24_5", "MI8_1", "MI8_3"},
     {},
     {{"MI24_1", 3000, "Sensor1"},
      {"MI24_2", 3000, "Sensor1"},
      {"MI24_4", 3000, "Sensor1"},
      {"MI24_5", 3000, "Sensor1"},
      {"MI8_1", 3000, "Sensor1"},
      {"MI8_3", 3000, "Sensor1"}},
     "Helicopters arrived.",
     "Helicopters landed.",
     {}},
    {"TanksreachedfiringpositionsEventBehavior",
     1,
     "Brisko6",
     {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5", "Sensor2", "Blu1", "Sensor4", "Sensor5"},
     {},
     {{"Tank1", 1000, "Sensor2"}, {"Tank2", 5000, "Blu1"}, {"Tank3", 1000, "Sensor4"}, {"Tank5", 1000, "Sensor5"}},
     nullptr,
     "Tanks reached firing positions.",
     {{"Tank1", 2}, {"Tank2", 4}, {"Tank3", 4}, {"Tank4", 4}, {"Tank5", 4}}},
    {"ArtilleryreachedfiringpositionsEventBehavior",
     1,
     "Brisko7",
     {"Artillery2", "Artillery3", "Artillery1", "Sensor3", "Sensor6", "Artillery5"},
     {"Blu2"},
     {{"Artillery1", 2000, "Sensor3"}, {"Artillery3", 1000, "Sensor6"}, {"Artillery5", 2000, "Sensor3"}},
     nullptr,
     "Artillery reached firing positions.",
     {{"Artillery2", 2}, {"Artillery3", 2}}},
    {"BluewatchtowerhitEventBehavior", 1, nullptr, {}, {"Bwatch1"}, {}, "Tanks arrived.", "Blue watchtower hit.", {}},
    {"Brisko2hitEventBehavior", 1, nullptr, {}, {}, {}, "Artillery arrived.", "Blue 2 hit.", {}},
    {"Tanks_are_nearing_firing_positionsEventBehavior",
     1,
     "Brisko2",
     {"Bwatch1", "Tank1", "Tank6"},
     {},
     {{"Bwatch1", 9000, "Tank1"}, {"Tank6", 5000, "Bwatch1"}},
     nullptr,
     "Tanks_are_nearing_firing_positions",
     {}},
    {"Artillery_is_nearing_firing_posEventBehavior",
     1,
     "Brisko3",
     {"Artillery2", "Sensor3", "Artillery4", "Artillery1"},
     {},
     {{"Artillery2", 6000, "Sensor3"}, {"Artillery4", 3000, "Sensor3"}, {"Sensor3", 25000, "Artillery1"}},
     nullptr,
     "Artillery_is_nearing_firing_pos",
     {}},
    {"MIG_DownEventBehavior", 1, "General71", {}, {"Mig23_1", "Mig29_4"}, {}, nullptr, "MIG_Down!", {}},
    {"Buick_tanksEventBehavior",
     1,
     "General_9",
     {"Buick_1", "Tank1"},
     {},
     {{"Buick_1", 4000, "Tank1"}},
     nullptr,
     "Buick_tanks",
     {}},
    {"Heli_nearEventBehavior",
     1,
     "Brisko4",
     {"MI24_3", "Sensor1", "MI8_2", "MI8_4", "MI8_1"},
     {},
     {{"MI24_3", 5000, "Sensor1"}, {"MI8_2", 5000, "Sensor1"}, {"MI8_4", 5000, "Sensor1"}, {"Sensor1", 3000, "MI8_1"}},
     nullptr,
     "Heli_near",
     {}},
    {"Last_desEventBehavior", 1, "General_32", {}, {}, {}, nullptr, "Last_des", {}},
    {"MIg2_dwnEventBehavior", 1, "General70", {}, {"Mig29_1", "Mig29_3"}, {}, nullptr, "MIg2_dwn", {}},
    {"Heli_desEventBehavior", 1, "Brisko2", {}, {}, {}, "Heli_boom", "Heli_des", {}},
    {"Tanks_desEventBehavior",
     1,
     "Brisko3",
     {"Tank1", "Tank10", "Tank2", "Tank3", "Tank4", "Tank5", "Tank6", "Tank7", "Tank8", "Tank9"},
     {},
     {},
     "Tank_boom",
     "Tanks_des",
     {{"Tank1", 3},
      {"Tank10", 3},
      {"Tank2", 3},
      {"Tank3", 3},
      {"Tank4", 3},
      {"Tank5", 3},
      {"Tank6", 4},
      {"Tank7", 3},
      {"Tank8", 3},
      {"Tank9", 3}}},
    {"SA61_desEventBehavior", 1, "General_62", {"SA6_L1"}, {"SA6_1"}, {}, "SA6_boom", "SA61_des", {{"SA6_L1", 2}}},
    {"SA6_2desEventBehavior", 1, "General_62", {"SA6_2L1"}, {"SA6_2"}, {}, "SA6_boom", "SA6_2des", {{"SA6_2L1", 2}}},
    {"Tanks_2EventBehavior",
     1,
     "Brisko6",
     {"Tank7", "Bwatch1"},
     {},
     {{"Tank7", 3000, "Bwatch1"}},
     nullptr,
     "Tanks_2",
     {}},
    {"CounterEventBehavior",
     7,
     nullptr,
     {},
     {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5", "Tank6", "Tank9"},
     {},
     nullptr,
     "Counter",
     {}},
    {"ArtCountEventBehavior",
     4,
     nullptr,
     {},
     {"Artillery2", "Artillery3", "Artillery4", "Artillery5"},
     {},
     nullptr,
     "ArtCount",
     {}},
    {"Art_goneEventBehavior", 1, "Brisko18", {}, {}, {}, "Art_boom", "Art_gone", {}},
    {"CountHEventBehavior",
     9,
     nullptr,
     {},
     join({range("MI24_", 1, 5), range("MI8_", 1, 4)}),
     {},
     nullptr,
     "CountH",
     {}},
};

}  // namespace vantor13_test
