// The Vantor38 roster, programs, events and sounds as the mission text lists
// them, kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor38_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Austin_1", "Austin_2", "Buick_1", "Buick_2",     "Helicopter_1", "Helicopter_2", "Helicopter_3", "Red_1",
    "Red_1_2",  "Red_1_3",  "Red_1_4", "Red_2",       "Red_2_1",      "Red_3",        "Red_3_2",      "Red_3_3",
    "Red_3_4",  "Sensor",   "Sensor2", "Transport_1", "Transport_2",  "Transport_3"};

inline const std::vector<std::string> kCap = {"Austin_1", "Austin_2", "Buick_1", "Buick_2", "Red_2",
                                              "Red_2_1",  "Red_3",    "Red_3_2", "Red_3_3", "Red_3_4"};
inline const std::vector<std::string> kAgBlue = {"Red_1", "Red_1_2", "Red_1_3", "Red_1_4"};
inline const std::vector<std::string> kHelicopters = {"Helicopter_1", "Helicopter_2", "Helicopter_3"};
inline const std::vector<std::string> kTransports = {"Transport_1", "Transport_2", "Transport_3"};
inline const std::vector<std::string> kPassive = {"Sensor2"};

inline const std::vector<std::string> kSounds = {"Rudmere11",  "Rudmere5",   "Rudmere9",  "Rudmere2", "Rudmere3",
                                                 "Rudmere4",   "Rudmere6",   "Rudmere7",  "Rudmere8", "General_13",
                                                 "General_16", "General_37", "General_14"};

// A helicopter's two programs: its transport, its launch wait and its path.
struct TextHelicopter {
  const char* entity;
  const char* transport;
  double wait;
  const char* path;
};
inline const std::vector<TextHelicopter> kTextHelicopters = {
    {"Helicopter_1", "Transport_1", 375.0, "Path_ForHli1"},
    {"Helicopter_2", "Transport_2", 378.0, "Path_ForHli2"},
    {"Helicopter_3", "Transport_3", 380.0, "Path_ForHli3"},
};

// A transport's landing: approach path and seconds, parking path and seconds.
struct TextTransport {
  const char* entity;
  const char* approach;
  double approachSeconds;
  const char* parking;
  double parkingSeconds;
};
inline const std::vector<TextTransport> kTextTransports = {
    {"Transport_1", "Path_ForTransport1", 100.0, "Park_Tr1", 10.0},
    {"Transport_2", "Path_ForTransport2", 200.0, "Park_Tr2", 20.0},
    {"Transport_3", "Path_ForTransport", 300.0, "Park_Tr3", 30.0},
};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target, "H" a hit target.
struct TextCondition {
  char kind;
  std::string subject;
  double distance = 0.0;
  std::string object{};
};

// A row of the events table; every limit is 1 and every sound plays with 0.0.
struct TextEvent {
  const char* className;
  std::vector<TextCondition> conditions;
  const char* sound;
  const char* debrief;  // or nullptr
  const char* reaction;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"Destroyed_RunwayEventBehavior",
     {{'D', "Sensor"}, {'H', "Sensor"}},
     "Rudmere11",
     "Runway_destroyed",
     "Destroyed_Runway"},
    {"Transport1_DownEventBehavior", {{'D', "Transport_1"}}, "Rudmere5", "Trasport1_Dawn", "Transport1_Down"},
    {"Hli_CommingEventBehavior",
     {{'R', "Helicopter_1", 25000.0, "Sensor"},
      {'R', "Helicopter_2", 25000.0, "Sensor"},
      {'R', "Helicopter_3", 25000.0, "Sensor"}},
     "Rudmere9",
     nullptr,
     "Hli_Comming"},
    {"AG_ComingEventBehavior",
     {{'R', "Red_1", 40000.0, "Sensor2"},
      {'R', "Red_1_2", 40000.0, "Sensor"},
      {'R', "Red_1_3", 40000.0, "Sensor2"},
      {'R', "Red_1_4", 40000.0, "Sensor2"},
      {'R', "Sensor", 45000.0, "Red_1"},
      {'R', "Sensor2", 30000.0, "Red_1_2"}},
     "Rudmere2",
     nullptr,
     "AG_Coming"},
    {"Intrcepting_Tr2EventBehavior",
     {{'R', "Red_2", 30000.0, "Transport_2"}, {'R', "Red_2_1", 30000.0, "Transport_2"}},
     "Rudmere3",
     nullptr,
     "Intrcepting_Tr2"},
    {"Intercpting_Tr3EventBehavior",
     {{'R', "Red_3", 20000.0, "Transport_3"},
      {'R', "Red_3_2", 20000.0, "Transport_3"},
      {'R', "Red_3_3", 20000.0, "Transport_3"},
      {'R', "Red_3_4", 20000.0, "Transport_3"}},
     "Rudmere4",
     nullptr,
     "Intercpting_Tr3"},
    {"Tr1_LandedEventBehavior", {{'R', "Transport_1", 200.0, "Sensor2"}}, "Rudmere6", nullptr, "Tr1_Landed"},
    {"Tr2_landedEventBehavior", {{'R', "Transport_2", 200.0, "Sensor2"}}, "Rudmere7", nullptr, "Tr2_landed"},
    {"Tr3_LandedEventBehavior", {{'R', "Transport_3", 200.0, "Sensor2"}}, "Rudmere8", nullptr, "Tr3_Landed"},
    {"Yeha1EventBehavior", {{'D', "Red_1"}}, "General_13", nullptr, "Yeha1"},
    {"Yeha2EventBehavior", {{'D', "Red_2"}}, "General_16", nullptr, "Yeha2"},
    {"Yeha3EventBehavior", {{'D', "Red_3"}}, "General_37", nullptr, "Yeha3"},
    {"Yeha4EventBehavior", {{'D', "Helicopter_1"}}, "General_14", nullptr, "Yeha4"},
    {"Transport2DownEventBehavior", {{'D', "Transport_2"}}, "Rudmere5", "Transport2Down", "Transport2Down"},
    {"Transport3DownEventBehavior", {{'D', "Transport_3"}}, "Rudmere5", "Transport3Down", "Transport3Down"},
};

}  // namespace vantor38_test
