// The Vantor62 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor62_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Both ends are included and numbers are not padded, so range("T", 44, 48) gives T44 to T48. If
  // a > b, the list is empty.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Lists are joined in the order given and duplicates are kept, so row order in the tables comes
// straight from the listing.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Rows 1 to 111, sorted by the bytes of the names.
inline const std::vector<std::string> kSortedPart =
    join({range("AAA", 1, 9),
          range("B52_", 1, 4),
          {"Buid_2", "Build_1", "Comm1", "Ctower"},
          range("F4_", 1, 8),
          {"Ford_1", "Ford_2", "Fuel2"},
          range("MiG21_", 1, 8),
          {"Mig17_1", "Mig17_2", "Off4", "Off5", "Office1", "Olds_1", "Olds_2", "SA27_L1", "SA27_L2", "SA27_L3",
           "SA27_L4", "SA2_7", "SA2_R", "Sen1", "Sen4", "Sen5"},
          range("T", 44, 48),
          range("Target_1Dip_", 1, 4),
          range("Target_3Dip_", 1, 4),
          range("Target_5Dip_", 1, 4),
          {"Target_B52_1", "Target_B52_1_1", "Target_B52_1_2", "Target_B52_1_3", "Target_B52_1_4", "Target_B52_3",
           "Target_B52_3_1", "Target_B52_3_2", "Target_B52_3_3", "Target_B52_3_4", "Target_B52_5", "Target_B52_5_1",
           "Target_B52_5_2", "Target_B52_5_3", "Target_B52_5_4", "Target_Buick", "Target_Buick2", "Target_Buick2_2",
           "Target_Buick2_3", "Target_Buick2_4", "Target_Buick2_5", "Target_Buick2_6", "Target_Buick_B",
           "Target_Buick_B2", "Target_Buick_B3", "Target_Buick_C", "Target_Buick_C2", "Target_Buick_C3",
           "Target_Buick_Dip", "Trench1", "Trench4", "Trench_2", "Trench_3", "Trench_4", "Z19", "Z6", "Z7", "Z8",
           "Zil1", "Zil2", "Zil4", "Zil5"}});

// Rows 112 to 134, in the mission's own order.
inline const std::vector<std::string> kUnsortedPart = join(
    {{"Ford_3", "Ford_4", "SA2S", "Sa2S_L1", "SA2S_L2", "SA2S_L3", "SA2S_L4"},
     range("T", 62, 66),
     {"AAA55", "AAA56", "AAA66", "AAA67", "B3T", "Mig17_3", "Mig17_4", "Mig21_E", "Mig21_F", "Mig21", "Mig2ES"}});

// Row r of the roster is kInitOrder[r - 1]. Its place in this list, plus 1, is the entity id the
// helpers use. It reads both parts during static initialisation, so it must stay below them.
inline const std::vector<std::string> kInitOrder = join({kSortedPart, kUnsortedPart});

// The groups of the roster by what they embed, each as the text lists it.
inline const std::vector<std::string> kPassive =
    join({{"Buid_2", "Build_1", "Comm1", "Ctower", "Fuel2", "Off4", "Off5", "SA27_L4", "SA2_7", "SA2_R"},
          range("T", 44, 48),
          range("Target_1Dip_", 1, 4),
          range("Target_3Dip_", 1, 4),
          range("Target_5Dip_", 1, 4),
          {"Target_B52_1", "Target_B52_1_1", "Target_B52_1_2", "Target_B52_1_4", "Target_B52_3_1", "Target_B52_3_4",
           "Target_B52_5_2", "Target_B52_5_4", "Target_Buick"},
          range("Target_Buick2_", 3, 6),
          {"Target_Buick_B", "Target_Buick_B2", "Target_Buick_B3", "Target_Buick_C", "Target_Buick_C2",
           "Target_Buick_C3", "Target_Buick_Dip", "Trench1", "Trench4", "Trench_2", "Trench_3", "Trench_4", "Z19",
           "Zil1", "Zil2", "SA2S", "SA2S_L3", "SA2S_L4"},
          range("T", 62, 66),
          {"B3T"}});
// Six bombers: B52_1 to B52_4, then Olds_1 and Olds_2.
inline const std::vector<std::string> kB52 = join({range("B52_", 1, 4), {"Olds_1", "Olds_2"}});
// F4_2 is left out here and listed on its own in kAgBlueAndTrigger, because it also carries a
// trigger program.
inline const std::vector<std::string> kAgBlue = join({{"F4_1"}, range("F4_", 3, 8)});
inline const std::vector<std::string> kNavigate = range("Ford_", 1, 4);
// Eight MiG21_ flights and seven others make the 15 patrol fighters; Mig17_2 is the wingman
// instead.
inline const std::vector<std::string> kCap = join(
    {range("MiG21_", 1, 8), {"Mig17_1", "Mig17_3", "Mig17_4", "Mig21_E", "Mig21_F", "Mig21", "Mig2ES"}});
inline const std::vector<std::string> kAaWing = {"Mig17_2"};
// Nine short-range sites, mixing AAA batteries with two Target_Buick2 entities.
inline const std::vector<std::string> kSam3Miles = {"AAA2",  "AAA3",  "AAA7",  "Target_Buick2", "Target_Buick2_2",
                                                    "AAA55", "AAA56", "AAA66", "AAA67"};
// The seven long-range sites that also run trigger programs, such as Target_B52_3_3, whose records
// are traced in the programs test.
inline const std::vector<std::string> kSam20MilesAndTrigger = {
    "SA27_L1", "Target_B52_1_3", "Target_B52_3_3", "Target_B52_5_1", "Target_B52_5_3", "Sa2S_L1", "SA2S_L2"};
inline const std::vector<std::string> kAgBlueAndTrigger = {"F4_2"};
// Twenty characters with only a trigger program, including the message sources Sen1, Sen4 and
// Sen5.
inline const std::vector<std::string> kTriggerOnly = {
    "AAA1",         "AAA4",           "AAA5",         "AAA6",    "AAA8", "AAA9", "Office1",
    "SA27_L2",      "SA27_L3",        "Sen1",         "Sen4",    "Sen5", "Target_B52_3",
    "Target_B52_3_2", "Target_B52_5", "Z6",           "Z7",      "Z8",   "Zil4", "Zil5"};

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds = {
    "Trossa1",    "Trossa2",    "Trossa3",    "Trossa4",    "Trossa6",    "Trossa7",    "Trossa9",
    "Trossa10",   "Trossa11",   "Trossa13",   "General_16", "General_17", "General_2",  "General_63",
    "General_54", "General72",  "General_27", "General_19", "General73",  "General68",  "General_58",
    "General74",  "General_33", "General76",  "General_51", "General77",  "General_22", "General_10",
    "General75"};

// A reached-condition: subject within distance of object.
struct TextPair {
  // For example, {"MiG21_1", 3000, "F4_1"} in event 1 pairs MiG21_1 with F4_1 at a distance of
  // 3000.
  std::string subject;
  double distance;
  std::string object;
};

// A kEventSetStates record that sets a trigger program (motionState stays -2).
struct TextRecord {
  std::string entity;
  // The state number counts the program's steps from 1.
  int triggerState;
};

// One event as its entry gives it.
struct TextEvent {
  // The class name the module's event must report.
  const char* className;
  // 1 for most events; 3 for the two ShutDown events, which each watch several destroyed MiG21
  // flights.
  int limit;
  // Null for ShootAtRhino1, Rhino34_f and Rhino3_boom.
  const char* sound;                   // or null
  std::vector<std::string> lookups;    // the kept entities, in look-up order
  // An event can observe a target it never looks up. For example, Rhino1Shack observes
  // Target_Buick_B, while its only lookup is Sen5.
  std::vector<std::string> destroyed;  // observed targets, in registration order
  std::vector<TextPair> reached;
  // Null in most events; set in Rhino1Hit, Rhino1Shack, SA2_des, Rhino3Shack, SA2_BDes and
  // Rhino3_boom, which each also list a destroyed target.
  const char* debrief;  // or null
  // Must equal the module's reaction name for the same event.
  const char* reaction;
  // Sen5 gets 2 from Rhino1Shack, 3 from Rhino3Shack and 4 from Rhino34_f, the states whose
  // effects the records test traces on Sen5.
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"BanditsBelowUs_1_2EventBehavior", 1, "Trossa1", {"F4_2", "MiG21_1", "F4_1", "MiG21_2"}, {"Target_B52_3"},
     {{"MiG21_1", 3000, "F4_1"}, {"MiG21_2", 3500, "F4_2"}}, nullptr, "BanditsBelowUs_1_2", {{"F4_2", 2}}},
    {"BogiesBehindRi5_9EventBehavior", 1, "Trossa9", {}, {}, {}, nullptr, "BogiesBehindRi5_9", {}},
    {"BogiesReachF49_13EventBehavior", 1, "Trossa13", {}, {}, {}, nullptr, "BogiesReachF49_13", {}},
    {"MorBandits_3EventBehavior", 1, "Trossa3", {"MiG21_3", "F4_1"}, {}, {{"MiG21_3", 16000, "F4_1"}}, nullptr,
     "MorBandits_3", {}},
    {"Rhino1Bomb_10EventBehavior", 1, "Trossa10", {"B52_2", "Target_Buick_B", "Target_1Dip_2", "B52_1"}, {},
     {{"B52_2", 3000, "Target_Buick_B"}, {"Target_1Dip_2", 2000, "B52_1"}}, nullptr, "Rhino1Bomb_10", {}},
    {"Rhino1HitEventBehavior", 1, "Trossa4", {}, {"B52_1"}, {}, "Rhino1_des", "Rhino1Hit", {}},
    {"Rhino1_10MToTar_6EventBehavior",
     1,
     "Trossa6",
     {"Target_B52_3_3", "Target_B52_3_2", "B52_1", "Target_Buick_B", "SA2_R", "Target_1Dip_1", "B52_2"},
     {},
     {{"B52_1", 18000, "Target_Buick_B"},
      {"SA2_R", 20000, "B52_1"},
      {"Target_1Dip_1", 16000, "B52_1"},
      {"Target_B52_3_2", 20000, "B52_2"},
      {"Target_B52_3_3", 20000, "B52_1"}},
     nullptr,
     "Rhino1_10MToTar_6",
     {{"Target_B52_3_3", 3}, {"Target_B52_3_2", 2}}},
    {"Rhino3Bomb_11EventBehavior", 1, "Trossa11", {"B52_4", "Target_3Dip_2", "B52_3"}, {},
     {{"B52_4", 4000, "Target_3Dip_2"}, {"Target_3Dip_2", 2000, "B52_3"}}, nullptr, "Rhino3Bomb_11", {}},
    {"Rhino3_10MToTar_7EventBehavior",
     1,
     "Trossa7",
     {"SA27_L1", "SA27_L2", "SA27_L3", "B52_3", "Target_3Dip_1", "SA2_7"},
     {},
     {{"B52_3", 18000, "Target_3Dip_1"},
      {"SA27_L1", 20000, "B52_3"},
      {"SA2_7", 20000, "B52_3"},
      {"Target_3Dip_1", 16000, "B52_3"}},
     nullptr,
     "Rhino3_10MToTar_7",
     {{"SA27_L1", 3}, {"SA27_L2", 2}, {"SA27_L3", 2}}},
    {"ShootAtRhino1EventBehavior", 1, nullptr, {}, {}, {}, nullptr, "ShootAtRhino1", {}},
    {"ShutDown1EventBehavior", 3, "General_16", {}, {"MiG21_1", "MiG21_5", "MiG21_7"}, {}, nullptr, "ShutDown1", {}},
    {"ShutDown2EventBehavior", 3, "General_17", {}, {"MiG21_2", "MiG21_3", "MiG21_4", "MiG21_6", "MiG21_8"}, {},
     nullptr, "ShutDown2", {}},
    {"TargetB_DesEventBehavior", 1, "General_17", {"Target_B52_3_3", "Target_B52_5_3"}, {}, {}, nullptr,
     "TargetB_Des", {{"Target_B52_3_3", 1}, {"Target_B52_5_3", 1}}},
    {"Rhino1ShackEventBehavior", 1, "Trossa10", {"Sen5"}, {"Target_Buick_B"}, {}, "Com_des", "Rhino1Shack",
     {{"Sen5", 2}}},
    {"Rhino12_fEventBehavior", 1, "General_2", {"Sen1", "B52_2"}, {}, {{"Sen1", 4000, "B52_2"}}, nullptr,
     "Rhino12_f", {}},
    {"Rhino34_fEventBehavior", 1, nullptr, {"Sen5", "B52_3"}, {}, {{"Sen5", 4000, "B52_3"}}, nullptr, "Rhino34_f",
     {{"Sen5", 4}}},
    {"SA2_desEventBehavior", 1, "General_63", {"AAA1", "Target_B52_3_2", "Target_B52_3_3"}, {"SA2_R"}, {},
     "SA2A_des", "SA2_des", {{"AAA1", 2}, {"Target_B52_3_2", 1}, {"Target_B52_3_3", 2}}},
    {"SA24_desEventBehavior", 1, "General_63", {}, {}, {}, nullptr, "SA24_des", {}},
    {"Rhino3ShackEventBehavior", 1, "General_54", {"Sen5"}, {"Ctower"}, {}, "Gia_des", "Rhino3Shack", {{"Sen5", 3}}},
    {"SA2_BDesEventBehavior",
     1,
     "General_63",
     {"SA27_L1", "AAA8", "AAA9", "SA27_L2", "SA27_L3", "AAA6"},
     {"SA2_7"},
     {},
     "SA2_des",
     "SA2_BDes",
     {{"SA27_L1", 2}, {"AAA8", 2}, {"AAA9", 2}, {"SA27_L2", 1}, {"SA27_L3", 1}, {"AAA6", 3}}},
    {"Rhino3_boomEventBehavior", 1, nullptr, {}, {"B52_3"}, {}, "Rhino3_des", "Rhino3_boom", {}},
};

}  // namespace vantor62_test
