// The Vantor57 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantor57_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Atmo1",          "Atmo2",     "Atmo3",       "Atmo4",         "Atmo5",        "Atmo6",      "Atmo7",
    "Atmo8",          "Atmo9",     "Austin1",     "City1",         "Dipun1",       "Dipun2",     "Dipun3",
    "Dipun4",         "Dipun5",    "Dipun6",      "Ford1",         "Jeep1",        "Olds1",      "PlaySound",
    "SAM1_1",         "SAM1_2",    "SAM1_3",      "SAM2_1",        "SAM2_2",       "SAM2_3",     "SAM3_1",
    "SAM3_2",         "SAM3_3",    "SAM4_1",      "SAM4_2",        "SAM4_3",       "SAM5_1",     "SAM5_2",
    "SAM5_3",         "SAM6_1",    "SAM6_2",      "SAM6_3",        "SenFlyAround", "SensFlySAM", "SensorEarlyEnd",
    "SensorEndRiver", "SensorFun", "SensorHilly", "SensorOneMore", "SensorPass",   "Sign1",      "Sign2",
    "Sign3",          "Sign4",     "Sign5",       "Sign6",         "Tank1",        "Tank2",      "Tank3",
    "Tank4",          "Tank5",     "Tank6",       "Tank7"};

inline const std::vector<std::string> kPassive = {
    "Atmo1",  "Atmo2",        "Atmo3",      "City1",  "Dipun1", "Dipun2", "Dipun3", "Dipun4", "Dipun5",
    "Dipun6", "SAM1_1",       "SAM2_1",     "SAM3_1", "SAM4_1", "SAM4_2", "SAM5_1", "SAM5_2", "SAM6_1",
    "SAM6_2", "SenFlyAround", "SensFlySAM", "Sign1",  "Sign2",  "Sign3",  "Sign4",  "Sign5",  "Sign6"};
inline const std::vector<std::string> kSam10Miles = {"SAM1_3", "SAM2_3", "SAM3_3", "SAM4_3", "SAM5_3", "SAM6_3"};
inline const std::vector<std::string> kNavigate = {"Ford1", "Olds1"};
inline const std::vector<std::string> kHelicopters = {"Atmo5", "Atmo6", "Atmo7", "Atmo8", "Atmo9"};
inline const std::vector<std::string> kTanks = {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5", "Tank6", "Tank7"};
// Characters with a trigger program, and with a motion program.
inline const std::vector<std::string> kTriggers = {
    "Atmo5",  "Atmo6",  "Atmo7",          "Atmo8",          "Atmo9",     "Jeep1",       "PlaySound",     "SAM1_2",
    "SAM2_2", "SAM3_2", "SensorEarlyEnd", "SensorEndRiver", "SensorFun", "SensorHilly", "SensorOneMore", "SensorPass",
    "Tank1",  "Tank2",  "Tank3",          "Tank4",          "Tank5",     "Tank6",       "Tank7"};
inline const std::vector<std::string> kMotions = {"Atmo4", "Atmo5", "Atmo6", "Atmo7", "Atmo8", "Atmo9"};

inline const std::vector<std::string> kSounds = {
    // the instructor's, in its look-up order
    "Quillan5", "Plendis14", "Quillan21", "Quillan22", "Quillan6", "Quillan10", "Quillan12", "General_32",
    // the introduction's
    "Quillan1", "Quillan2", "Quillan3", "Quillan4", "Quillan8", "Quillan24",
    // the events'
    "Quillan15", "Quillan18", "Quillan7", "Quillan16", "Quillan17", "Quillan11", "Quillan9"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "L" a left pair (beyond), "D" a destroyed target.
struct TextCondition {
  char kind;
  std::string subject;
  double distance = 0.0;
  std::string object{};
};

// A set-states record: entity, trigger state, motion state (-2: not named).
struct TextRecord {
  std::string entity;
  int trigger;
  int motion = -2;
};

// A row of the events table. `steps` marks events 1 and 5, whose steps run first.
struct TextEvent {
  const char* className;
  int limit;
  std::vector<TextCondition> conditions;
  const char* sound;
  double soundValue;
  const char* debrief;
  const char* reaction;
  std::vector<TextRecord> records;
  std::vector<std::string> kept{};  // looked up and sent nothing
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  std::vector<TextRecord> helicopters, tanks;
  for (const std::string& h : kHelicopters) helicopters.push_back({h, 2, 2});
  for (const std::string& t : kTanks) tanks.push_back({t, 2});
  return std::vector<TextEvent>{
      {"CheckingAGL1EventBehavior", 1000000, {{'D', "Jeep1"}}, nullptr, 0.0, nullptr, "Checking AGL1", {}},
      {"Above1EventBehavior", 1, {}, "Quillan15", 1.0, nullptr, "Above1", {{"SAM1_2", 2}}},
      {"Above2EventBehavior", 1, {}, "Quillan18", 1.0, nullptr, "Above2", {}, {"SAM3_2"}},
      {"Above3EventBehavior", 1, {}, nullptr, 0.0, nullptr, "Above3", {}},
      {"FlyingTooHighEventBehavior",
       1,
       {},
       nullptr,
       0.0,
       "Flying Too High",
       "Flying Too High",
       {{"SAM2_2", 2}, {"SensorEarlyEnd", 2}}},
      {"GettingHillyEventBehavior",
       1,
       {{'R', "SensorHilly", 5000.0, "Austin1"}},
       "Quillan7",
       0.0,
       nullptr,
       "GettingHilly",
       {{"PlaySound", 9}}},
      {"ClosingColoradoEventBehavior", 1, {}, nullptr, 0.0, nullptr, "ClosingColorado", {}},
      {"SoMuchFunEventBehavior", 1, {}, "Quillan12", 0.0, nullptr, "So Much Fun", {}},
      {"OneMoreWaypointEventBehavior",
       1,
       {{'R', "SensorOneMore", 6000.0, "Austin1"}},
       "Quillan16",
       0.0,
       nullptr,
       "OneMoreWaypoint",
       {}},
      {"MissionPassEventBehavior",
       1,
       {{'R', "SensorPass", 4000.0, "Austin1"}},
       "Quillan17",
       0.0,
       "Flying OK",
       "Mission Pass",
       {{"SensorPass", 2}, {"SensorEarlyEnd", 2}}},
      {"Play23and24EventBehavior",
       1,
       {{'R', "SensorEndRiver", 2000.0, "Austin1"}, {'L', "SensorEndRiver", 4000.0, "Austin1"}},
       nullptr,
       0.0,
       nullptr,
       "Play23and24",
       {}},
      {"SurvivedEventBehavior", 1, {}, nullptr, 0.0, "Survived", "Survived", {}},
      {"NotSurvivedEventBehavior", 1, {{'D', "Austin1"}}, nullptr, 0.0, "Not survived", "Not Survived", {}},
      {"FlyAroundEventBehavior",
       1,
       {{'R', "SenFlyAround", 2500.0, "Austin1"}},
       "Quillan11",
       0.0,
       nullptr,
       "FlyAround",
       {}},
      {"SAMareaEventBehavior",
       1,
       {{'R', "SensFlySAM", 5000.0, "Austin1"}},
       "Quillan9",
       0.0,
       nullptr,
       "SAMarea",
       {{"PlaySound", 6}}},
      {"ChopperMoveEventBehavior",
       1,
       {{'R', "Austin1", 8500.0, "Atmo5"}},
       nullptr,
       0.0,
       nullptr,
       "ChopperMove",
       helicopters},
      {"BlowUpTanksEventBehavior", 1, {}, nullptr, 0.0, nullptr, "BlowUpTanks", tanks},
  };
}();

}  // namespace vantor57_test
