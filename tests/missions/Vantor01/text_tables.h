// The Vantor01 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor01_test {

inline std::string classOf(const std::string& entity) { return entity + "Character"; }

// The kinds of the roster, each as the text lists it.
inline const std::vector<std::string> kCap = {"Austin_1", "Austin_2", "Austin_3", "Austin_4", "Red_1",   "Red_1_2",
                                              "Red_1_3",  "Red_1_4",  "Red_2_1",  "Red_2_2",  "Red_2_3", "Red_2_4",
                                              "Red_3_1",  "Red_3_2",  "Red_4_1",  "Red_42",   "Red_4_3"};
inline const std::vector<std::string> kStrike = {"Buick_1", "Buick_2", "Buick_3", "Buick_4"};
inline const std::vector<std::string> kMediumRangeBoats = {"Osa1", "Osa2"};
inline const std::vector<std::string> kShortRangeBoats = {"Osa3", "Osa4", "Osa5", "Osa6"};
inline const std::vector<std::string> kMediumRangeSite = {"Osa7"};
inline const std::vector<std::string> kBoats = {"Osa1", "Osa2", "Osa3", "Osa4", "Osa5", "Osa6"};
inline const std::vector<std::string> kTankColumn = {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5"};
inline const std::vector<std::string> kTanks = {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5", "Tank6"};
inline const std::vector<std::string> kTrigger = {"Smoke", "Smoke2"};
inline const std::vector<std::string> kPassive = {"Post1", "Post2", "Post3", "Post4", "Post5",
                                                  "Post6", "Post7", "Post8", "Sensor"};

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Austin_1", "Austin_2", "Austin_3", "Austin_4", "Buick_1", "Buick_2", "Buick_3", "Buick_4", "Osa1",
    "Osa2",     "Osa3",     "Osa4",     "Osa5",     "Osa6",    "Osa7",    "Post1",   "Post2",   "Post3",
    "Post4",    "Post5",    "Post6",    "Post7",    "Post8",   "Red_1",   "Red_1_2", "Red_1_3", "Red_1_4",
    "Red_2_1",  "Red_2_2",  "Red_2_3",  "Red_2_4",  "Red_3_1", "Red_3_2", "Sensor",  "Smoke",   "Smoke2",
    "Tank1",    "Tank2",    "Tank3",    "Tank4",    "Tank5",   "Tank6",   "Red_4_1", "Red_42",  "Red_4_3"};

// Every sound name the events resolve.
inline const std::vector<std::string> kSounds = {"Poldra1", "General_24", "General_13", "General_17", "General_32",
                                                 "Poldra4", "Ulvane4",    "Poldra6",    "Poldra5",    "General_16"};

// The boats' paths and times, Osa1 to Osa6; each tank's path.
struct TextPath {
  const char* entity;
  const char* path;
  double seconds;
};
inline const std::vector<TextPath> kBoatPaths = {{"Osa1", "Path_forOsa1", 250.0}, {"Osa2", "Path_forOsa2", 220.0},
                                                 {"Osa3", "Path_forOsa3", 200.0}, {"Osa4", "Path_forOsa4", 250.0},
                                                 {"Osa5", "Path_forOsa5", 300.0}, {"Osa6", "Path_forOsa6", 350.0}};
inline const std::vector<TextPath> kTankPaths = {{"Tank1", "Path_forTank1", 170.0}, {"Tank2", "Path_forTank2", 170.0},
                                                 {"Tank3", "Path_forTank3", 170.0}, {"Tank4", "Path_forTank4", 170.0},
                                                 {"Tank5", "Path_forTank5", 170.0}, {"Tank6", "Path_forTank6", 170.0}};

// One condition of the events table: 'R' a reached pair (subject within
// distance of object), 'D' a destroyed target.
struct TextCondition {
  char kind;
  std::string subject;
  double distance = 0.0;
  std::string object;
};

// A kEventSetStates record with those states.
struct TextRecord {
  std::string entity;
  int triggerState;
  int motionState;
};

// A row of the events table.
struct TextEvent {
  const char* className;
  const char* reaction;
  std::vector<TextCondition> conditions;
  const char* sound;  // or null
  double soundDelay;
  const char* debrief;  // or null
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k; every limit is 1.
inline const std::vector<TextEvent> kTextEvents = [] {
  auto d = [](const char* target) { return TextCondition{'D', target, 0.0, {}}; };
  auto r = [](const char* subject, const char* object, double distance) {
    return TextCondition{'R', subject, distance, object};
  };
  std::vector<TextRecord> tanksOff;
  for (const char* tank : {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5", "Tank6"}) tanksOff.push_back({tank, -2, 2});
  return std::vector<TextEvent>{
      {"Ships_unpackingEventBehavior",
       "Ships_unpacking",
       {r("Osa1", "Buick_1", 25000.0), r("Osa2", "Buick_2", 25000.0)},
       "Poldra1",
       20.0,
       nullptr,
       tanksOff},
      {"Yehaa1EventBehavior", "Yehaa1", {d("Osa1")}, "General_24", 3.0, nullptr, {}},
      {"Yehaa2EventBehavior", "Yehaa2", {d("Tank1")}, "General_13", 3.0, nullptr, {}},
      {"Yehaa3EventBehavior", "Yehaa3", {d("Red_1_2")}, "General_17", 3.0, nullptr, {}},
      {"Yehaa4EventBehavior", "Yehaa4", {d("Red_1_4")}, "General_32", 3.0, nullptr, {}},
      {"ShipsAAAEventBehavior",
       "ShipsAAA",
       {r("Austin_1", "Osa1", 5000.0), r("Buick_1", "Osa1", 6000.0)},
       "Poldra4",
       0.0,
       nullptr,
       {}},
      {"Bandits_ClosingEventBehavior",
       "Bandits_Closing",
       {r("Red_2_1", "Buick_1", 35000.0)},
       "Ulvane4",
       0.0,
       nullptr,
       {}},
      {"PostDownEventBehavior",
       "PostDown",
       {r("Post1", "Tank1", 300.0), r("Post2", "Tank2", 300.0), r("Post3", "Tank3", 300.0)},
       nullptr,
       0.0,
       "PostDown",
       {}},
      {"OrangSmokeEventBehavior",
       "OrangSmoke",
       {r("Tank1", "Sensor", 500.0), r("Tank3", "Sensor", 500.0), r("Tank4", "Sensor", 500.0)},
       "Poldra6",
       0.0,
       nullptr,
       {{"Smoke", 2, -2}, {"Smoke2", 2, -2}}},
      {"TanksGoPostEventBehavior",
       "TanksGoPost",
       {r("Sensor", "Tank1", 1000.0), r("Tank2", "Sensor", 3000.0), r("Tank5", "Sensor", 3000.0),
        r("Tank6", "Sensor", 3000.0)},
       "Poldra5",
       0.0,
       nullptr,
       {}},
      {"Yehaa5EventBehavior", "Yehaa5", {d("Tank3")}, "General_16", 0.0, nullptr, {}},
  };
}();

}  // namespace vantor01_test
