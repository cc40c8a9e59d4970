// The Vantor02 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor02_test {

// The entity names in init order, GlobalCharacter excluded. The entity of
// SensorBeginingCharacter is "Sensor Begining", with a space.
inline const std::vector<std::string> kInitOrder = {
    "Drovanth",     "Emig_1",       "Emig_2",       "F15_1",        "F15_2",        "F15_3",
    "F15_4",        "Fuel",         "Mig29_First",  "Mig29_First2", "Mig29_Hiden",  "Mig29_Hiden2",
    "Mig29_Hiden3", "Mig29_Hiden4", "Mig29_Sec",    "Mig29_Sec2",   "Mig29_Sec3",   "Mig29_Sec4",
    "S1",           "S2",           "S3",           "S4",           "S5",           "S50",
    "S51",          "S52",          "S6",           "S7",           "S8",           "S9",
    "Sen4",         "Sens_FIrstMass", "Sensor Begining", "SensorTavik1Turn"};

inline const std::vector<std::string> kCap = {"Emig_1",       "Emig_2",       "F15_1",        "F15_2",
                                              "F15_3",        "F15_4",        "Mig29_Hiden",  "Mig29_Hiden2",
                                              "Mig29_Hiden3", "Mig29_Hiden4", "Mig29_Sec",    "Mig29_Sec2",
                                              "Mig29_Sec3",   "Mig29_Sec4"};
inline const std::vector<std::string> kNavigate = {"Drovanth", "Fuel"};
inline const std::vector<std::string> kPrimaryFirst = {"Mig29_First", "Mig29_First2"};
// The twelve sensors that the MiG events explode, in init order.
inline const std::vector<std::string> kSensors = {"S1",  "S2", "S3", "S4", "S5", "S50",
                                                  "S51", "S52", "S6", "S7", "S8", "S9"};
// Characters with a trigger program: Drovanth's behind its NavigateBehavior.
inline const std::vector<std::string> kTriggers = {
    "Drovanth", "S1",  "S2", "S3", "S4", "S5",   "S50",           "S51",           "S52",
    "S6",       "S7",  "S8", "S9", "Sen4", "Sens_FIrstMass", "Sensor Begining", "SensorTavik1Turn"};

inline const std::vector<std::string> kSounds = {
    "Tavik_1",  "Tavik_2",  "Tavik_3",    "Tavik_4",    "Tavik_8",    "Tavik_10",   "Tavik_11",   "Tavik_12",
    "Tavik_13", "Tavik_14", "Tavik_15",   "General_16", "General_17", "General_27", "General_32", "General_38",
    "General_61", "General70"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target, "H" a hit target.
struct TextCondition {
  char kind;
  std::string subject;
  double distance = 0.0;
  std::string object{};
};

// A row of the events table; every record it sends sets the trigger only.
struct TextEvent {
  const char* className;
  int limit;
  std::vector<TextCondition> conditions;
  const char* sound;
  const char* debrief;
  const char* reaction;
  std::vector<std::pair<std::string, int>> records;  // entity, trigger state
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  auto destroyed = [](const char* target) { return TextCondition{'D', target}; };
  std::vector<TextCondition> sensors;
  for (const std::string& sensor : kSensors) sensors.push_back({'D', sensor});
  std::vector<TextCondition> hidden;
  for (const char* mig : {"Mig29_Hiden", "Mig29_Hiden2", "Mig29_Hiden3", "Mig29_Hiden4"})
    hidden.push_back({'R', mig, 4000.0, "Drovanth"});
  return std::vector<TextEvent>{
      {"Tavik1TurnWest_8EventBehavior",
       1,
       {{'R', "SensorTavik1Turn", 7000.0, "Drovanth"}},
       "Tavik_8",
       nullptr,
       "Tavik1TurnWest_8",
       {}},
      {"Tavik1_HitEventBehavior",
       1,
       {{'H', "Drovanth"}, {'R', "Mig29_First2", 0.0, "Drovanth"}},
       "Tavik_10",
       nullptr,
       "Tavik1_Hit",
       {}},
      {"Tavik1_ShutDownEventBehavior", 1, {destroyed("Drovanth")}, nullptr, "Tavik1ShutDown", "Tavik1_ShutDown", {}},
      {"AllthemigsshutdownEventBehavior", 1, {}, "General_38", "Mig_dwn", "All the migs shut down", {}},
      {"BeginSensorExplodeEventBehavior",
       1,
       {destroyed("Sensor Begining")},
       nullptr,
       nullptr,
       "Begin - Sensor Explode",
       {{"Sensor Begining", 1}}},
      {"Mig29FirstShutdownEventBehavior",
       1,
       {destroyed("Mig29_First")},
       "General_16",
       nullptr,
       "Mig 29 First Shut down",
       {{"S1", 2}}},
      {"Mig29HiddenShutdownEventBehavior",
       1,
       {destroyed("Mig29_First2")},
       "General_17",
       nullptr,
       "Mig 29 Hidden Shut down",
       {{"S2", 2}}},
      {"Mig29SecShutdownEventBehavior",
       1,
       {destroyed("Mig29_Sec")},
       "Tavik_8",
       "Mig_dwn",
       "Mig 29 Sec Shut down",
       {{"S3", 2}}},
      {"Mig29ThirdShutdownEventBehavior",
       1,
       {destroyed("Mig29_Sec2")},
       "General70",
       nullptr,
       "Mig 29 ThirdShut down",
       {{"S4", 2}}},
      {"ReachM29Hidden_11_14EventBehavior", 1, hidden, "Tavik_10", nullptr, "ReachM29Hidden_11_14", {}},
      {"ReachM29Third_9EventBehavior", 1, {}, "Tavik_4", nullptr, "ReachM29Third_9", {}},
      {"TavikReachEventBehavior", 1, {}, nullptr, nullptr, "TavikReach", {{"Sen4", 2}}},
      {"CounterEventBehavior", 12, sensors, nullptr, nullptr, "Counter", {}},
      {"M6EventBehavior", 1, {destroyed("Mig29_Sec3")}, "General_16", nullptr, "M6", {{"S6", 2}}},
      {"M7EventBehavior", 1, {destroyed("Mig29_Hiden")}, "General_27", nullptr, "M7", {{"S7", 2}}},
      {"M8EventBehavior", 1, {destroyed("Mig29_Hiden4")}, "General_61", nullptr, "M8", {{"S8", 2}}},
      {"M9EventBehavior", 1, {destroyed("Mig29_Hiden3")}, nullptr, nullptr, "M9", {{"S9", 2}}},
      {"M50EventBehavior", 1, {destroyed("Mig29_Hiden2")}, nullptr, nullptr, "M50", {{"S50", 2}}},
      {"M51EventBehavior", 1, {destroyed("Emig_1")}, "General_32", nullptr, "M51", {{"S51", 2}}},
      {"M52EventBehavior", 1, {destroyed("Emig_2")}, nullptr, nullptr, "M52", {{"S52", 2}}},
      {"MMM5EventBehavior", 1, {destroyed("Mig29_Sec4")}, nullptr, nullptr, "MMM5", {{"S5", 2}}},
  };
}();

// Which fighter's destruction explodes which sensor, and the event that does it.
struct TextMig {
  const char* fighter;
  const char* sensor;
  int event;
};
inline const std::vector<TextMig> kMigSensors = {
    {"Mig29_First", "S1", 6},   {"Mig29_First2", "S2", 7}, {"Mig29_Sec", "S3", 8},     {"Mig29_Sec2", "S4", 9},
    {"Mig29_Sec4", "S5", 21},   {"Mig29_Sec3", "S6", 14},  {"Mig29_Hiden", "S7", 15},  {"Mig29_Hiden4", "S8", 16},
    {"Mig29_Hiden3", "S9", 17}, {"Mig29_Hiden2", "S50", 18}, {"Emig_1", "S51", 19},    {"Emig_2", "S52", 20}};

}  // namespace vantor02_test
