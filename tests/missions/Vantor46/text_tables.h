// The Vantor46 roster, programs, events and sounds as the mission text lists
// them, kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor46_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Both ends are included, and nothing is padded: range("Fire2_", 1, 6) gives Fire2_1 to Fire2_6,
  // and a > b gives an empty list. Zero-padded names such as Tank01 are written out by hand.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Concatenates the lists in the order given, keeping any duplicates.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({range("AAA", 1, 4),
          range("AtmoTank", 1, 9),
          {"Austin1", "Austin2", "Buick1", "Buick2", "Corvette1", "Corvette2", "EastMig1", "EastMig2"},
          {"Fire1", "Fire1_1", "Fire1_2", "Fire1_3", "Fire2"},
          range("Fire2_", 1, 6),
          {"NorthtMig1", "NorthtMig2", "OilPump1"},
          range("OilPump1Bld", 1, 6),
          {"OilPump1_1", "OilPump1_2", "OilPump2"},
          range("OilPump2Bld", 1, 6),
          range("OilPump2_", 1, 4),
          {"PlaySound"},
          range("Sa6_1Dipun", 1, 5),
          range("Sa6_1Launcher", 1, 4),
          {"Sa6_1Radar", "Sa6_2Command"},
          range("Sa6_2Dipun", 1, 5),
          range("Sa6_2Launcher", 1, 4),
          {"Sa6_2Radar", "Sa6_3Launcher1", "Sa6_3Launcher2", "Sa6_3Radar", "Sa6_4Launcher1", "Sa6_4Launcher2",
           "Sa6_4Radar", "SensorOil2Done", "SensorSamHOT"},
          {"Tank01", "Tank02", "Tank03", "Tank04", "Tank05", "Tank06", "Tank07", "Tank08", "Tank09", "Tank10", "Tank11",
           "Tank12", "Tank13"}});

// The passive characters as the text lists them.
inline const std::vector<std::string> kPassive =
    join({{"OilPump1"},
          range("OilPump1Bld", 1, 6),
          {"OilPump1_1", "OilPump1_2", "OilPump2"},
          range("OilPump2Bld", 1, 6),
          range("OilPump2_", 1, 4),
          range("Sa6_1Dipun", 1, 5),
          range("Sa6_1Launcher", 2, 4),
          {"Sa6_1Radar", "Sa6_2Command"},
          range("Sa6_2Dipun", 1, 5),
          range("Sa6_2Launcher", 2, 4),
          {"Sa6_2Radar", "Sa6_3Launcher2", "Sa6_3Radar", "Sa6_4Launcher2", "Sa6_4Radar", "SensorSamHOT"},
          {"Tank01", "Tank02", "Tank03", "Tank04", "Tank05", "Tank06", "Tank07", "Tank08", "Tank09", "Tank10", "Tank11",
           "Tank12", "Tank13"}});

// Library characters by their behaviour's class name.
struct LibraryGroup {
  // Compared with the embedded library's getName() and used as the key for findBehavior.
  const char* behavior;
  std::vector<std::string> entities;
};
// Six groups holding 16 entities in all, the count tables_test checks.
inline const std::vector<LibraryGroup> kLibrary = {
    {"Sam3MilesBehavior", range("AAA", 1, 4)},
    {"AG_BlueBehavior", {"Austin1", "Austin2", "Buick1", "Buick2", "Corvette1", "Corvette2"}},
    {"WaitTillReactLeaderBehavior", {"EastMig1"}},
    {"WaitTillReactWingmanBehavior", {"EastMig2"}},
    {"NavigateBehavior", {"NorthtMig1", "NorthtMig2"}},
    {"Sam10MilesBehavior", {"Sa6_3Launcher1", "Sa6_4Launcher1"}},
};

// Trigger characters with their update-body group; the two launchers also
// run Sam10MilesBehavior.
struct TriggerMember {
  std::string entity;
  // The tests expect group A tanks to explode when state 2 arrives, and B tanks the named number
  // of seconds later. F1 and F2 fires call the sensor one or two ticks after the hide.
  const char* group;
};
// 22 members; the tests pick fires by the "Fire" prefix and read their group from here.
inline const std::vector<TriggerMember> kTrigger = {
    {"AtmoTank1", "A"},  {"AtmoTank2", "B5"},     {"AtmoTank3", "B13"}, {"AtmoTank4", "B20"}, {"AtmoTank5", "A"},
    {"AtmoTank6", "B5"}, {"AtmoTank7", "B13"},    {"AtmoTank8", "B20"}, {"AtmoTank9", "B30"}, {"Fire1", "F2"},
    {"Fire1_1", "F1"},   {"Fire1_2", "F1"},       {"Fire1_3", "F2"},    {"Fire2", "F2"},      {"Fire2_1", "F1"},
    {"Fire2_2", "F1"},   {"Fire2_3", "F2"},       {"Fire2_4", "F2"},    {"Fire2_5", "F2"},    {"Fire2_6", "F2"},
    {"PlaySound", "M"},  {"SensorOil2Done", "S"},
};
// Each has Sam10MilesBehavior as its library and also its own trigger program, so it belongs to
// neither list above.
inline const std::vector<std::string> kLibraryAndTrigger = {"Sa6_1Launcher1", "Sa6_2Launcher1"};

// These names are fed, in this order, to numbered(kSounds, 500) to give the sound ids.
inline const std::vector<std::string> kSounds = {"General69",  "General79",  "General80", "General_2", "General_3",
                                                 "General_62", "General_64", "Nollet10",  "Nollet11",  "Nollet2",
                                                 "Nollet3",    "Nollet4",    "Nollet6",   "Nollet7"};

// A reached pair: subject within distance of object.
struct TextPair {
  // subject and object both also appear among the event's lookups, e.g. Buick1 and AtmoTank1.
  std::string subject;
  double distance;
  std::string object;
};

// A look-up at reset: "sound:X" a sound, "observe:X" an observed target
// (looked up, then handed to the host), any other an entity kept.
struct TextEvent {
  // The reaction text with its spaces dropped, plus "EventBehavior": "Sa6_1 has been destroyed"
  // becomes "Sa6_1hasbeendestroyedEventBehavior".
  const char* className;
  const char* reaction;
  // Compared with getLimit(). The counting events' limits equal the pumps they observe: three for
  // CountingOil1 and five for CountingOil2.
  int limit;
  // Kept in the text's order, with any "sound:" entry first.
  std::vector<std::string> lookups;
  std::vector<TextPair> reached;
  const char* sound;
  double soundDouble;
  // Null for every event except Oil1isOUT and Oil2isOut.
  const char* debrief;
  // These match what the program tests exercise: PlaySound states 3 to 11 each play one message,
  // AtmoTank state 2 starts the explosion, and Fire state 3 stops the sensor calls.
  std::vector<std::pair<std::string, int>> records;  // trigger states; motion left at -2
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"Sa6_1hasbeendestroyedEventBehavior",
     "Sa6_1 has been destroyed",
     1,
     {"sound:General_64", "Sa6_1Launcher1", "observe:Sa6_1Radar", "observe:Sa6_2Command"},
     {},
     "General_64",
     1.0,
     nullptr,
     {{"Sa6_1Launcher1", 2}}},
    {"CountingSAMsEventBehavior", "CountingSAMs", 2, {}, {}, nullptr, 0, nullptr, {}},
    {"Sa6_2DestroyedEventBehavior",
     "Sa6_2Destroyed",
     1,
     {"sound:General_62", "Sa6_2Launcher1", "observe:Sa6_2Radar", "observe:Sa6_3Radar", "observe:Sa6_4Radar"},
     {},
     "General_62",
     1.0,
     nullptr,
     {{"Sa6_2Launcher1", 2}}},
    {"SAMclearEventBehavior",
     "SAMclear",
     1,
     {"sound:General69", "PlaySound"},
     {},
     "General69",
     2.0,
     nullptr,
     {{"PlaySound", 3}}},
    {"SamsHOTEventBehavior",
     "SamsHOT",
     1,
     {"sound:Nollet3", "SensorSamHOT", "Corvette1"},
     {{"SensorSamHOT", 4000.0, "Corvette1"}},
     nullptr,
     0,
     nullptr,
     {}},
    {"CountingOil1EventBehavior",
     "CountingOil1",
     3,
     {"observe:OilPump1", "observe:OilPump1_1", "observe:OilPump1_2"},
     {},
     nullptr,
     0,
     nullptr,
     {}},
    {"Oil1isOUTEventBehavior",
     "Oil1isOUT",
     1,
     {"sound:General80", "PlaySound", "Fire1", "Fire1_1", "Fire1_2", "Fire1_3"},
     {},
     "General80",
     2.0,
     "Oil1Destroyed",
     {{"PlaySound", 5}, {"Fire1", 3}, {"Fire1_1", 3}, {"Fire1_2", 3}, {"Fire1_3", 3}}},
    {"DestroyAtmoEventBehavior",
     "DestroyAtmo",
     1,
     {"sound:General_2", "AtmoTank1", "AtmoTank2", "AtmoTank3", "AtmoTank4", "PlaySound", "Buick1", "Buick2"},
     {{"Buick1", 18000.0, "AtmoTank1"}, {"Buick2", 18000.0, "AtmoTank2"}},
     "General_2",
     0.0,
     nullptr,
     {{"AtmoTank1", 2}, {"AtmoTank2", 2}, {"AtmoTank3", 2}, {"AtmoTank4", 2}, {"PlaySound", 9}}},
    {"DestroyAtmo2EventBehavior",
     "DestroyAtmo2",
     1,
     {"sound:General_3", "AtmoTank5", "AtmoTank6", "AtmoTank7", "AtmoTank8", "AtmoTank9", "PlaySound", "Corvette1",
      "Corvette2"},
     {{"Corvette1", 18000.0, "AtmoTank5"}, {"Corvette2", 18000.0, "AtmoTank7"}},
     "General_3",
     0.0,
     nullptr,
     {{"AtmoTank5", 2}, {"AtmoTank6", 2}, {"AtmoTank7", 2}, {"AtmoTank8", 2}, {"AtmoTank9", 2}, {"PlaySound", 11}}},
    {"CountingOil2EventBehavior",
     "CountingOil2",
     5,
     {"observe:OilPump2", "observe:OilPump2_1", "observe:OilPump2_2", "observe:OilPump2_3", "observe:OilPump2_4"},
     {},
     nullptr,
     0,
     nullptr,
     {}},
    {"Oil2isOutEventBehavior",
     "Oil2isOut",
     1,
     {"sound:General79", "Fire2", "Fire2_1", "Fire2_2", "Fire2_3", "PlaySound", "Fire2_4", "Fire2_5", "Fire2_6",
      "SensorOil2Done"},
     {},
     "General79",
     2.0,
     "Oil2Destroyed",
     {{"Fire2", 3},
      {"Fire2_1", 3},
      {"Fire2_2", 3},
      {"Fire2_3", 3},
      {"PlaySound", 7},
      {"Fire2_4", 3},
      {"Fire2_5", 3},
      {"Fire2_6", 3},
      {"SensorOil2Done", 2}}},
};

}  // namespace vantor46_test
