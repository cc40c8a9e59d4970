// The Vantor65 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor65_test {

// Concatenates the lists in order, keeping duplicates; an empty list adds nothing.
inline std::vector<std::string>
join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto &list : lists)
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The class name of an entity's character, e.g. "Tank_3" gives "Tank_3Character"; case is kept, so
// "sp_2" and "SP_2" give different classes.
inline std::string classOf(const std::string &entity) {
  return entity + "Character";
}

// The kinds of the roster, each as the text lists it.
inline const std::vector<std::string> kTrigger = {
    "AAA1",        "AAA2",     "Art_2",    "Art_3",    "Art_4",     "Art_5",
    "Artillery_1", "Bla1",     "Bla2",     "Bla3",     "Bla4",      "Bla8",
    "Btank2",      "Btank3",   "Btank4",   "Charlie1", "Charlie11", "Charlie4",
    "Charlie5",    "Charlie7", "Charlie8", "ESmo3",    "ESmok1",    "ESmok2",
    "ESmok4",      "Jeep1",    "Jeep2",    "Jolly2",   "Sen1",      "Sen2",
    "Sen4",        "Sen_3",    "Smok55",   "Smoke1",   "Smoke_2",   "bLA7",
    "SP_2"};
// Entities with only a motion program.
inline const std::vector<std::string> kMotion = {"C130_1", "C130_2", "Dallas"};
// The column: each tank has both a trigger and a motion program.
inline const std::vector<std::string> kColumn = {"Tank_1", "Tank_2", "Tank_3",
                                                 "Tank_4", "Tank_5", "Tank_6"};
// The next four kinds embed a library behaviour and no program.
inline const std::vector<std::string> kStrike = {"A1_1", "A1_2"};
inline const std::vector<std::string> kSites = {"AAA3", "AAA4", "AAA5"};
inline const std::vector<std::string> kBombers = {"B52_1", "B52_2"};
inline const std::vector<std::string> kCloseSupport = {"F105_1", "F105_2"};
// Entities with neither program nor library behaviour; in the host run their tick chain stops
// after the first tick at 1 s.
inline const std::vector<std::string> kPassive = {
    "Build10",  "Build11", "Build12",   "Build13",  "Build14",  "Build15",
    "Build16",  "Build17", "Build18",   "Build19",  "Build20",  "Build3",
    "Build4",   "Build5",  "Build6",    "Build7",   "Build8",   "Build9",
    "Build_1",  "Build_2", "Charlie12", "Charlie2", "Charlie3", "Charlie6",
    "Charlie9", "Fence1",  "Fence2",    "Fence3",   "Fence4",   "HQ",
    "SenSp"};

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "A1_1",     "A1_2",     "AAA1",     "AAA2",      "AAA3",      "AAA4",
    "AAA5",     "Art_2",    "Art_3",    "Art_4",     "Art_5",     "Artillery_1",
    "B52_1",    "B52_2",    "Bla1",     "Bla2",      "Bla3",      "Bla4",
    "Bla8",     "Btank2",   "Btank3",   "Btank4",    "Build10",   "Build11",
    "Build12",  "Build13",  "Build14",  "Build15",   "Build16",   "Build17",
    "Build18",  "Build19",  "Build20",  "Build3",    "Build4",    "Build5",
    "Build6",   "Build7",   "Build8",   "Build9",    "Build_1",   "Build_2",
    "C130_1",   "C130_2",   "Charlie1", "Charlie11", "Charlie12", "Charlie2",
    "Charlie3", "Charlie4", "Charlie5", "Charlie6",  "Charlie7",  "Charlie8",
    "Charlie9", "Dallas",   "ESmo3",    "ESmok1",    "ESmok2",    "ESmok4",
    "F105_1",   "F105_2",   "Fence1",   "Fence2",    "Fence3",    "Fence4",
    "HQ",       "Jeep1",    "Jeep2",    "Jolly2",    "Sen1",      "Sen2",
    "Sen4",     "SenSp",    "Sen_3",    "Smok55",    "Smoke1",    "Smoke_2",
    "Tank_1",   "Tank_2",   "Tank_3",   "Tank_4",    "Tank_5",    "Tank_6",
    "bLA7",     "SP_2"};

// Every sound name the programs and events resolve.
inline const std::vector<std::string> kSounds = {
    "General_10", "General_15", "General_24", "General_33", "General_38",
    "General_40", "General_41", "General_42", "General_43", "General_44",
    "General_46", "General_60", "General_61", "General_7",  "General81",
    "Kandor1",    "Kandor10",   "Kandor11",   "Kandor2",    "Kandor3",
    "Kandor4",    "Kandor5",    "Kandor7",    "Kandor8",    "Kandor9",
    "Pelvin18"};

// One condition of the events table: 'R' a reached pair (subject within
// distance of object), 'D' a destroyed target.
struct TextCondition {
  // 'R' for a reached pair, 'D' for a destroyed target.
  char kind;
  std::string subject;
  // Used only by 'R'; 'D' leaves it 0.
  double distance = 0.0;
  // Used only by 'R'; 'D' leaves it empty.
  std::string object;
};

// A kEventSetStates record with those states.
struct TextRecord {
  // The receiver of the record.
  std::string entity;
  // The two states as the record carries them; -2 is written as e in the table below.
  int triggerState;
  int motionState;
};

// A row of the events table.
struct TextEvent {
  // Name of the event's behaviour class, the reaction with "EventBehavior" appended.
  const char *className;
  // The reaction name exactly as the text spells it, trailing dots included, e.g. "C2_down." and
  // "Jolly_hit.".
  const char *reaction;
  // Cargo_in_range has 3; every other row has 1.
  int limit;
  // An event whose list holds an 'R' condition is one that polls.
  std::vector<TextCondition> conditions;
  // A name from kSounds, e.g. "Kandor1" for event 1.
  const char *sound;   // or null
  // The debrief text, likewise kept with any trailing dot, e.g. "Cargo2_shot.".
  const char *debrief; // or null
  // One record per receiver, in the text's order; a receiver may appear in several events, e.g.
  // Sen4 in events 8, 20, 21 and 23.
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  // A destroyed-target condition: no distance and no object.
  auto d = [](const char *target) {
    return TextCondition{'D', target, 0.0, {}};
  };
  // A reached pair: subject within distance of object.
  auto r = [](const char *subject, double distance, const char *object) {
    return TextCondition{'R', subject, distance, object};
  };
  // The -2 state value, written e so the records stay short; {"Tank_2", e, 1} is trigger -2 and
  // motion 1.
  constexpr int e = -2;
  // 24 rows, matching the GlobalCharacter's 24 events; the conditions of one row may mix 'D' and
  // 'R', as Tanks_arrived does.
  return std::vector<TextEvent>{
      {"Cargo_near_AAA1EventBehavior",
       "Cargo_near_AAA1",
       1,
       {r("C130_1", 10000.0, "AAA1")},
       "Kandor1",
       nullptr,
       {{"Bla1", 2, e}, {"Bla2", 2, e}, {"ESmok1", 2, e}}},
      {"Cargo_in_rangeEventBehavior",
       "Cargo_in_range",
       3,
       {r("AAA1", 6000.0, "AAA1")},
       nullptr,
       nullptr,
       {{"AAA1", 2, e}}},
      {"Art_warningEventBehavior",
       "Art_warning",
       1,
       {r("C130_2", 7000.0, "Artillery_1")},
       "Kandor2",
       nullptr,
       {}},
      {"Art_fireEventBehavior",
       "Art_fire",
       1,
       {r("Artillery_1", 1500.0, "C130_2"), r("SP_2", 3000.0, "C130_2")},
       nullptr,
       nullptr,
       {{"Artillery_1", 2, e}}},
      {"Tanks_nearingEventBehavior",
       "Tanks_nearing",
       1,
       {r("Tank_3", 3500.0, "Build_1")},
       "Kandor3",
       nullptr,
       {{"Bla4", 2, e}, {"bLA7", 2, e}, {"ESmok2", 2, e}}},
      {"Tanks_arrivedEventBehavior",
       "Tanks_arrived",
       1,
       {d("Build_1"), r("Build_1", 300.0, "Tank_1"),
        r("Tank_1", 500.0, "Build_1")},
       nullptr,
       nullptr,
       {{"Tank_1", 2, e}, {"Tank_2", e, 1}, {"Tank_3", e, 1}}},
      {"Cargo1_landEventBehavior",
       "Cargo1_land",
       1,
       {r("Sen1", 200.0, "C130_1")},
       "Kandor4",
       "Cargo1_sur",
       {}},
      {"Cargo2_landEventBehavior",
       "Cargo2_land",
       1,
       {r("Sen2", 500.0, "C130_2")},
       "Kandor5",
       "Cargo2_sur",
       {{"Sen4", 2, e}, {"Sen_3", 3, e}}},
      {"Heli_nearEventBehavior",
       "Heli_near",
       1,
       {r("Dallas", 7000.0, "AAA2")},
       "Kandor11",
       nullptr,
       {{"Bla3", 2, e}, {"Bla8", 2, e}, {"ESmo3", 2, e}}},
      {"B52_bombEventBehavior",
       "B52_bomb",
       1,
       {r("B52_1", 6000.0, "Charlie2")},
       "Kandor8",
       nullptr,
       {}},
      {"A10_bombEventBehavior",
       "A10_bomb",
       1,
       {r("A1_1", 8000.0, "Art_5"), r("Art_2", 5000.0, "Art_2")},
       "Kandor9",
       nullptr,
       {}},
      {"Speed_upEventBehavior",
       "Speed_up",
       1,
       {r("HQ", 2000.0, "Tank_1"), r("Tank_2", 3000.0, "Build_1")},
       "Kandor10",
       nullptr,
       {}},
      {"Jolly_inrEventBehavior",
       "Jolly_inr",
       1,
       {r("AAA2", 1100.0, "Dallas")},
       nullptr,
       nullptr,
       {{"AAA2", 2, e}}},
      {"C1_downEventBehavior",
       "C1_down",
       1,
       {d("C130_1")},
       nullptr,
       "Cargo1_shot",
       {}},
      {"C2_downEventBehavior",
       "C2_down.",
       1,
       {d("C130_2")},
       nullptr,
       "Cargo2_shot.",
       {}},
      {"Convoy_firedEventBehavior",
       "Convoy_fired",
       1,
       {d("HQ")},
       nullptr,
       "Convoy_reach",
       {}},
      {"Jolly_hitEventBehavior",
       "Jolly_hit.",
       1,
       {d("Dallas")},
       nullptr,
       "Jolly_down.",
       {}},
      {"Jolly_landEventBehavior",
       "Jolly_land.",
       1,
       {r("Build18", 500.0, "Dallas")},
       "Kandor7",
       "Jolly_sur",
       {{"Sen1", 10, e}, {"C130_2", e, 2}}},
      {"Jolly_Sen3EventBehavior",
       "Jolly_Sen3",
       1,
       {r("Sen_3", 1100.0, "Dallas")},
       nullptr,
       nullptr,
       {{"Sen_3", 2, e}}},
      {"Con_hitEventBehavior",
       "Con_hit",
       1,
       {d("Tank_1")},
       "Pelvin18",
       "Convoy_hitt",
       {{"Sen4", 6, e},
        {"Dallas", e, 2},
        {"Bla3", 2, e},
        {"Bla4", 1, e},
        {"ESmok2", 1, e},
        {"bLA7", 1, e},
        {"Bla8", 2, e},
        {"ESmo3", 2, e},
        {"Smok55", 2, e},
        {"Tank_2", 2, 1},
        {"Tank_3", 2, 1},
        {"Tank_4", 2, 1},
        {"Tank_5", 2, 1},
        {"Tank_6", 2, 1}}},
      {"AAA1_desEventBehavior",
       "AAA1_des",
       1,
       {d("AAA1")},
       "General_46",
       nullptr,
       {{"Sen4", 3, e}, {"AAA1", 1, e}}},
      {"Art1_desEventBehavior",
       "Art1_des",
       1,
       {d("Artillery_1")},
       "General_60",
       nullptr,
       {}},
      {"AAA2_desEventBehavior",
       "AAA2_des",
       1,
       {d("AAA2")},
       "General_24",
       nullptr,
       {{"Sen4", 9, e},
        {"Smoke1", 2, e},
        {"Bla8", 1, e},
        {"ESmok4", 2, e},
        {"C130_2", e, 2},
        {"ESmo3", 1, e},
        {"Smoke_2", 1, e}}},
      {"Jolly_safeEventBehavior",
       "Jolly_safe",
       1,
       {r("Sen4", 1000.0, "Dallas")},
       nullptr,
       nullptr,
       {}},
  };
}();

} // namespace vantor65_test
