// The Vantor15 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other. Entities are named as the host names them: the six SA-2 entities
// that the events resolve carry their space ("Sa_2 radar_01").
#pragma once

#include <string>
#include <vector>

namespace vantor15_test {

// Appends the lists in argument order and keeps repeats, so join({{"a"}, {"a"}}) gives two "a";
// empty lists add nothing.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The class-name string of an entity: its name without spaces, then "Character".
inline std::string classOf(const std::string& entity) {
  // Only ' ' is dropped and every other character is kept in order.
  std::string name;
  for (char c : entity) {
    if (c != ' ') name += c;
  }
  // "Sa_2 launcher_011" and "Sa_2launcher_011" both give "Sa_2launcher_011Character", so both
  // spellings name one class; tables_test removes these 9 suffix characters again to get the stem.
  return name + "Character";
}

// The groups of the roster, each as the text lists it.
inline const std::vector<std::string> kSam3Miles = {"AAA01B", "AAA11B", "AAA21B", "AAA31B"};
// tables_test expects these six to embed CAPBehavior and no trigger program; they are also the six
// targets of the "MiG Destroyed" event, whose limit is 6.
inline const std::vector<std::string> kFighters = {"Alpha_1", "Alpha_2", "Alpha_3", "Alpha_4", "Bravo_1", "Bravo_2"};
// Expected to embed AG_BlueBehavior with no trigger program; Austin_1 embeds the same behaviour
// but sits in its own group because it also has a program.
inline const std::vector<std::string> kStrike = {"Buick_1", "Buick_2", "Corvette_1", "Corvette_2"};
// Expected to embed NavigateBehavior and nothing else.
inline const std::vector<std::string> kFord = {"Ford_1", "Ford_2"};
// Trigger-only classes; programs_test expects each of these to call Sim_Script_TvisibleOff on its
// first tick and nothing after it.
inline const std::vector<std::string> kHideSensors = {"BridgeDestSensE",  "BridgeDestSensE2", "BridgeDestSensW",
                                                      "BridgeDestSensW2", "Buick_sensor",     "Ford_sens",
                                                      "Sa1Sensor",        "Sa2Sensor",        "Sa3Sensor"};
// Trigger-only classes; each fire receives trigger state 3 from one of the four AAA…Off events at
// the end of kTextEvents, and programs_test shows state 3 making a fire call Sim_Script_Texplode
// at once.
inline const std::vector<std::string> kFires = {"Fire01", "Fire02", "Fire03", "Fire04"};
// 9 sensors + 4 fires + 4 more gives the 17 that tables_test counts as "trigger"; the order
// follows the arguments to join, not kInitOrder.
inline const std::vector<std::string> kTriggerOnly =
    join({kHideSensors, kFires, {"BridgeSens", "Bridge_p_velmar_e", "Bridge_p_velmar_w", "SamSensor"}});
// These three embed Sam10MilesBehavior and also carry a trigger program, giving three of the four
// "library and trigger" classes; the events' records aim at them with trigger state 2, and the
// other nine launchers, written without the space, are passive.
inline const std::vector<std::string> kLaunchers = {"Sa_2 launcher_011", "Sa_2 launcher_021", "Sa_2 launcher_031"};
// 37 entities with neither a library behaviour nor a trigger program; tables_test requires exactly
// 37 "passive" classes, and roster_test expects these to be ticked only once.
inline const std::vector<std::string> kPassive = {"AAA02",
                                                  "AAA03",
                                                  "AAA12",
                                                  "AAA13",
                                                  "AAA22",
                                                  "AAA32",
                                                  "Bridge_p_d1",
                                                  "Bridge_p_d3",
                                                  "Bridge_p_d4",
                                                  "Bridge_p_d5",
                                                  "Dipun_01",
                                                  "Dipun_02",
                                                  "Dipun_03",
                                                  "NorthBridge_1",
                                                  "NorthBridge_2",
                                                  "NorthBridge_3",
                                                  "NorthBridge_4",
                                                  "NorthBridge_5",
                                                  "NorthBridge_6",
                                                  "Sa_2launcher_012",
                                                  "Sa_2launcher_013",
                                                  "Sa_2launcher_014",
                                                  "Sa_2launcher_022",
                                                  "Sa_2launcher_023",
                                                  "Sa_2launcher_024",
                                                  "Sa_2launcher_032",
                                                  "Sa_2launcher_033",
                                                  "Sa_2launcher_034",
                                                  "Sa_2 radar_01",
                                                  "Sa_2 radar_02",
                                                  "Sa_2 radar_03",
                                                  "Track_02",
                                                  "Track_03",
                                                  "Track_05",
                                                  "Track_06",
                                                  "Track_07",
                                                  "Track_08"};

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {"AAA01B",
                                                    "AAA02",
                                                    "AAA03",
                                                    "AAA11B",
                                                    "AAA12",
                                                    "AAA13",
                                                    "AAA21B",
                                                    "AAA22",
                                                    "AAA31B",
                                                    "AAA32",
                                                    "Alpha_1",
                                                    "Alpha_2",
                                                    "Alpha_3",
                                                    "Alpha_4",
                                                    "Austin_1",
                                                    "Austin_2",
                                                    "Bravo_1",
                                                    "Bravo_2",
                                                    "BridgeDestSensE",
                                                    "BridgeDestSensE2",
                                                    "BridgeDestSensW",
                                                    "BridgeDestSensW2",
                                                    "BridgeSens",
                                                    "Bridge_p_d1",
                                                    "Bridge_p_d3",
                                                    "Bridge_p_d4",
                                                    "Bridge_p_d5",
                                                    "Bridge_p_velmar_e",
                                                    "Bridge_p_velmar_w",
                                                    "Buick_1",
                                                    "Buick_2",
                                                    "Buick_sensor",
                                                    "Corvette_1",
                                                    "Corvette_2",
                                                    "Dipun_01",
                                                    "Dipun_02",
                                                    "Dipun_03",
                                                    "Fire01",
                                                    "Fire02",
                                                    "Fire03",
                                                    "Fire04",
                                                    "Ford_1",
                                                    "Ford_2",
                                                    "Ford_sens",
                                                    "NorthBridge_1",
                                                    "NorthBridge_2",
                                                    "NorthBridge_3",
                                                    "NorthBridge_4",
                                                    "NorthBridge_5",
                                                    "NorthBridge_6",
                                                    "Sa1Sensor",
                                                    "Sa2Sensor",
                                                    "Sa3Sensor",
                                                    "Sa_2 launcher_011",
                                                    "Sa_2launcher_012",
                                                    "Sa_2launcher_013",
                                                    "Sa_2launcher_014",
                                                    "Sa_2 launcher_021",
                                                    "Sa_2launcher_022",
                                                    "Sa_2launcher_023",
                                                    "Sa_2launcher_024",
                                                    "Sa_2 launcher_031",
                                                    "Sa_2launcher_032",
                                                    "Sa_2launcher_033",
                                                    "Sa_2launcher_034",
                                                    "Sa_2 radar_01",
                                                    "Sa_2 radar_02",
                                                    "Sa_2 radar_03",
                                                    "SamSensor",
                                                    "Track_02",
                                                    "Track_03",
                                                    "Track_05",
                                                    "Track_06",
                                                    "Track_07",
                                                    "Track_08"};

// Every sound name the programs and events resolve.
inline const std::vector<std::string> kSounds = {"General_16", "General_17", "General_34", "General_38", "General_61",
                                                 "General68",  "General78",  "Grodde13",   "Grodde14",   "Grodde15",
                                                 "Grodde16",   "Grodde17",   "Grodde18",   "Grodde19",   "Grodde21",
                                                 "Grodde4",    "Grodde5"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target, "H" a hit target.
struct TextCondition {
  // 'R', 'D' or 'H'; tables_test expects an event to poll only when one of its conditions is 'R'.
  char kind;
  // For 'D' and 'H' the target entity; for 'R' the entity that must come within distance.
  std::string subject;
  // Nonzero only for 'R'; the d and h builders below leave it at 0.0.
  double distance = 0.0;
  // Empty for 'D' and 'H'.
  std::string object;
};

// A kEventSetStates record with that triggerState (motionState -2).
struct TextRecord {
  // The entity that receives the record, named as the host names it, with any space.
  std::string entity;
  // The program state the record asks for, for example 2 for the bridge spans and 3 for a fire.
  int triggerState;
};

// A row of the events table.
struct TextEvent {
  // The expected getName() of the event: the reaction with spaces removed plus "EventBehavior", so
  // "MiG Destroyed" gives "MiGDestroyedEventBehavior".
  const char* className;
  // Must equal vantor15::kEvents[k - 1].reaction character for character, spaces included.
  const char* reaction;
  // Compared with getLimit(); 1 for most rows, 2, 3, 6 or 20 for the others.
  int limit;
  // Empty for the events that list no conditions, such as "Alp1_dest"; such rows never count as
  // polling.
  std::vector<TextCondition> conditions;
  // A name from kSounds, resolved to a sound id.
  const char* sound;  // or null
  // 0 except in two rows: 2.0 for OneBrdgDown and 1.0 for TwoBrdgDown.
  double delay;
  // Only three rows carry one: "East_destr", "Mig_shot" and "West_destr".
  const char* debrief;  // or null
  // Empty when the event sends no records; Designate_ford is the only row with two.
  std::vector<TextRecord> records;
  // Read as event numbers k: CountBridge's 17 is OneBrdgDown (kTextEvents[16]), CountingSAMs' 18
  // is OneSamDown, and MiG Destroyed's 1 is Alp1_dest.
  std::vector<int> fires;  // what the step sequence fires on a first run with every mission variable at 0
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  // The helper lambdas exist only inside the lambda that is called once to build the table, and
  // they fix each condition's kind letter so that 'D' and 'H' rows never carry a distance or an
  // object.
  auto d = [](const char* target) { return TextCondition{'D', target, 0.0, {}}; };
  auto h = [](const char* target) { return TextCondition{'H', target, 0.0, {}}; };
  auto r = [](const char* subject, double distance, const char* object) {
    return TextCondition{'R', subject, distance, object};
  };
  // Row order is event numbering: tables_test compares this table with vantor15::kEvents by index,
  // and the 30 rows must equal the global character's eventCount(), so a row inserted in the
  // middle shifts every later event and breaks fires values such as 17 and 18.
  return std::vector<TextEvent>{
      {"Alp1_destEventBehavior", "Alp1_dest", 1, {}, "General_17", 0, nullptr, {}, {}},
      {"Alp_3destEventBehavior", "Alp_3dest", 1, {h("Alpha_3")}, "General78", 0, nullptr, {}, {}},
      {"Alp_4EventBehavior", "Alp_4", 20, {}, nullptr, 0, nullptr, {}, {}},
      {"Brav_1EventBehavior", "Brav_1", 20, {h("Bravo_1")}, "General_16", 0, nullptr, {}, {}},
      {"Brav_2EventBehavior", "Brav_2", 20, {}, "General_34", 0, nullptr, {}, {}},
      {"Bridge_destroyEventBehavior", "Bridge_destroy", 2, {}, nullptr, 0, nullptr, {}, {}},
      {"BuickApprchEventBehavior", "BuickApprch", 1, {}, "General68", 0, nullptr, {}, {}},
      {"CountBridgeEventBehavior",
       "CountBridge",
       2,
       {d("Bridge_p_velmar_e"), d("Bridge_p_velmar_w")},
       nullptr,
       0,
       nullptr,
       {},
       {17}},
      {"CountingSAMsEventBehavior",
       "CountingSAMs",
       3,
       {d("Sa_2 radar_01"), d("Sa_2 radar_02")},
       nullptr,
       0,
       nullptr,
       {},
       {18}},
      {"Designate_fordEventBehavior",
       "Designate_ford",
       1,
       {r("BridgeDestSensW", 19500.0, "Corvette_1"), r("Corvette_2", 19500.0, "BridgeDestSensE")},
       "Grodde15",
       0,
       nullptr,
       {{"Bridge_p_velmar_e", 2}, {"Bridge_p_velmar_w", 2}},
       {}},
      {"EastBrgDest_BRFEventBehavior",
       "EastBrgDest_BRF",
       1,
       {d("BridgeDestSensE"), d("BridgeDestSensE2")},
       nullptr,
       0,
       "East_destr",
       {},
       {}},
      {"FourMiGsDownEventBehavior", "FourMiGsDown", 1, {}, nullptr, 0, "Mig_shot", {}, {}},
      {"MiGDestroyedEventBehavior",
       "MiG Destroyed",
       6,
       {d("Alpha_1"), d("Alpha_2"), d("Alpha_3"), d("Alpha_4"), d("Bravo_1"), d("Bravo_2")},
       nullptr,
       0,
       nullptr,
       {},
       {1}},
      {"MigsEventBehavior", "Migs", 1, {}, "Grodde4", 0, nullptr, {}, {}},
      {"Migs2EventBehavior", "Migs2", 2, {r("Alpha_1", 20000.0, "Austin_1")}, "Grodde4", 0, nullptr, {}, {}},
      {"Migs3EventBehavior", "Migs3", 2, {}, "Grodde5", 0, nullptr, {}, {}},
      {"OneBrdgDownEventBehavior", "OneBrdgDown", 1, {}, "General_61", 2.0, nullptr, {}, {}},
      {"OneSamDownEventBehavior", "OneSamDown", 1, {}, "Grodde14", 0, nullptr, {}, {}},
      {"Sa1_distroyEventBehavior",
       "Sa1_distroy",
       1,
       {d("Sa1Sensor"), h("Sa1Sensor"), h("Sa_2 radar_01")},
       nullptr,
       0,
       nullptr,
       {{"Sa_2 launcher_011", 2}},
       {}},
      {"Sa2_destroyEventBehavior",
       "Sa2_destroy",
       1,
       {d("Sa2Sensor"), h("Sa2Sensor"), h("Sa_2 radar_02")},
       nullptr,
       0,
       nullptr,
       {{"Sa_2 launcher_021", 2}},
       {}},
      {"Sa3_distroyEventBehavior",
       "Sa3_distroy",
       1,
       {d("Sa3Sensor"), h("Sa3Sensor"), d("Sa_2 radar_03")},
       nullptr,
       0,
       nullptr,
       {{"Sa_2 launcher_031", 2}},
       {}},
      {"SamProbSoundEventBehavior",
       "SamProbSound",
       1,
       {r("Buick_1", 15000.0, "Buick_sensor"), r("Buick_2", 15000.0, "Buick_sensor"),
        r("Buick_sensor", 15000.0, "Alpha_1")},
       "Grodde19",
       0,
       nullptr,
       {},
       {}},
      {"TwoBrdgDownEventBehavior", "TwoBrdgDown", 1, {}, "Grodde13", 1.0, nullptr, {{"BridgeSens", 2}}, {}},
      {"TwoSamDownEventBehavior", "TwoSamDown", 1, {}, nullptr, 0, nullptr, {{"SamSensor", 3}}, {}},
      {"WestBrgDes_BRFEventBehavior",
       "WestBrgDes_BRF",
       1,
       {d("BridgeDestSensW"), d("BridgeDestSensW2")},
       nullptr,
       0,
       "West_destr",
       {},
       {}},
      {"alp2_destEventBehavior", "alp2_dest", 20, {}, "General_16", 0, nullptr, {}, {}},
      {"AAA01OffEventBehavior", "AAA01Off", 1, {h("AAA21B")}, nullptr, 0, nullptr, {{"Fire01", 3}}, {}},
      {"AAA02OffEventBehavior", "AAA02Off", 1, {h("AAA31B")}, nullptr, 0, nullptr, {{"Fire02", 3}}, {}},
      {"AAA3OffEventBehavior", "AAA3Off", 1, {h("AAA01B")}, nullptr, 0, nullptr, {{"Fire03", 3}}, {}},
      {"AAA4OffEventBehavior", "AAA4Off", 1, {h("AAA11B")}, nullptr, 0, nullptr, {{"Fire04", 3}}, {}},
  };
}();

}  // namespace vantor15_test
