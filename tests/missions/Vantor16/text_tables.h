// The Vantor16 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor16_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {"Austin1",
                                                    "Austin2",
                                                    "Base_Antenna1",
                                                    "Base_Antenna2",
                                                    "Base_Radom",
                                                    "Base_jeep1",
                                                    "Base_jeep2",
                                                    "Base_office1",
                                                    "Base_office2",
                                                    "Base_office3",
                                                    "Base_office4",
                                                    "Base_truck",
                                                    "Base_truck2",
                                                    "Base_watchtower",
                                                    "Blue_Win_Sensor",
                                                    "Buick1",
                                                    "Buick2",
                                                    "Convoy1",
                                                    "Convoy2",
                                                    "Convoy3",
                                                    "Convoy4",
                                                    "Convoy5",
                                                    "Corvette1",
                                                    "Corvette2",
                                                    "Dodge1",
                                                    "Dodge2",
                                                    "Red_SA3_Launcher1",
                                                    "Red_SA3_Launcher2",
                                                    "Red_SA3_Launcher3",
                                                    "Red_SA3_Launcher4",
                                                    "Red_SA3_Radar",
                                                    "Red_SA6_Launcher1",
                                                    "Red_SA6_Launcher2",
                                                    "Red_SA6_Radar",
                                                    "Red_SA8",
                                                    "Red_Win_Sensor",
                                                    "Red_ZSU1",
                                                    "Red_ZSU2"};

// The eight fighters in these two lists carry CAPBehavior; the blue four are also the losses
// counted by event 8, and the red four those counted by event 10.
inline const std::vector<std::string> kBlueFighters = {"Austin1", "Austin2", "Buick1", "Buick2"};
inline const std::vector<std::string> kRedFighters = {"Corvette1", "Corvette2", "Dodge1", "Dodge2"};
// The column carries TankBehavior and a motion program each, and its five destructions are the
// conditions of event 1.
inline const std::vector<std::string> kColumn = {"Convoy1", "Convoy2", "Convoy3", "Convoy4", "Convoy5"};
// The win sensors have a trigger program and no library; Red_Win_Sensor's destruction is event 5's
// condition, and Blue_Win_Sensor is event 2's receiver.
inline const std::vector<std::string> kWinSensors = {"Blue_Win_Sensor", "Red_Win_Sensor"};
// The armed launchers: a SAM behaviour and a trigger program each.
inline const std::vector<std::string> kArmedLaunchers = {"Red_SA3_Launcher1", "Red_SA6_Launcher1"};
// The guns carry AAABehavior and nothing else.
inline const std::vector<std::string> kGuns = {"Red_ZSU1", "Red_ZSU2"};

// The column's program values: start path, end path, H, S, E.
struct TextColumnVehicle {
  std::string entity;
  const char* start;
  const char* end;
  double hover;
  double toStart;
  double toEnd;
};
// One row per kColumn entry, in the same order; hover rises 1, 6, 12, 18, 24 and toStart rises
// from 8 to 24 in steps of 4, while toEnd is 10 for Convoy1 and 20 for the rest.
inline const std::vector<TextColumnVehicle> kColumnPrograms = {
    {"Convoy1", "Start_1", "End_1", 1.0, 8.0, 10.0},   {"Convoy2", "Start_2", "End_2", 6.0, 12.0, 20.0},
    {"Convoy3", "Start_3", "End_3", 12.0, 16.0, 20.0}, {"Convoy4", "Start_4", "End_4", 18.0, 20.0, 20.0},
    {"Convoy5", "Start_5", "End_5", 24.0, 24.0, 20.0},
};

// Listed in the order in which events 3 to 7 first play them; simhost_run passes this order to
// numbered with a start of 500.
inline const std::vector<std::string> kSounds = {"Kesmor1", "Kesmor3", "Kesmor8", "Kesmor7", "Kesmor6"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target.
struct TextCondition {
  // Only 'R' and 'D' occur in the table.
  char kind;
  std::string subject;
  // Used only by 'R'; a 'D' row such as {'D', "Convoy1"} leaves distance at 0.0 and object empty.
  double distance = 0.0;
  std::string object{};
};

// A row of the events table.
struct TextEvent {
  // The name the GlobalCharacter's event must report.
  const char* className;
  // The counters' limits equal their target counts, 5 for the column and 4 for each fighter group;
  // every other event has 1.
  int limit;
  // Empty for events 2, 9 and 11, the closing events of kCounters.
  std::vector<TextCondition> conditions;
  // Only events 3 to 7 play a sound.
  const char* sound;    // or nullptr
  // Set for events 2, 5, 6, 7, 9 and 11.
  const char* debrief;  // or nullptr
  const char* reaction;
  // Set only for events 2, 6 and 7, each naming a character that has a trigger program.
  const char* receiver;  // receives trigger 2, or nullptr
};

// kTextEvents[k - 1] is event k. The counters' steps are checked on their own.
inline const std::vector<TextEvent> kTextEvents = {
    {"Count_ConvoyEventBehavior",
     5,
     {{'D', "Convoy1"}, {'D', "Convoy2"}, {'D', "Convoy3"}, {'D', "Convoy4"}, {'D', "Convoy5"}},
     nullptr,
     nullptr,
     "Count_Convoy",
     nullptr},
    {"Exlode_Blue_Win_SensorEventBehavior",
     1,
     {},
     nullptr,
     "Convoy destroyed",
     "Exlode_Blue_Win_Sensor",
     "Blue_Win_Sensor"},
    {"covoy_3_MilesEventBehavior",
     1,
     {{'R', "Base_Antenna1", 5400.0, "Convoy1"},
      {'R', "Base_Radom", 5400.0, "Convoy3"},
      {'R', "Convoy3", 5400.0, "Austin1"}},
     "Kesmor1",
     nullptr,
     "covoy_3_Miles",
     nullptr},
    {"Convoy_1_MileEventBehavior",
     1,
     {{'R', "Base_Antenna2", 1800.0, "Convoy2"},
      {'R', "Base_jeep1", 1800.0, "Convoy4"},
      {'R', "Base_jeep2", 1800.0, "Convoy5"}},
     "Kesmor3",
     nullptr,
     "Convoy_1_Mile",
     nullptr},
    {"ConvoyreachedhomeEventBehavior",
     1,
     {{'D', "Red_Win_Sensor"}},
     "Kesmor8",
     "Convoy reach",
     "Convoy reached home",
     nullptr},
    {"DisabeRedSA3Launcher1EventBehavior",
     1,
     {{'D', "Red_SA3_Radar"}},
     "Kesmor7",
     "SA3 Destroyed",
     "Disabe Red SA3 Launcher1",
     "Red_SA3_Launcher1"},
    {"DisableredSA6Launcher1EventBehavior",
     1,
     {{'D', "Red_SA6_Radar"}},
     "Kesmor6",
     "SA6 Eliminitaed",
     "Disable red SA6 Launcher1",
     "Red_SA6_Launcher1"},
    {"CBluedownEventBehavior",
     4,
     {{'D', "Austin1"}, {'D', "Austin2"}, {'D', "Buick1"}, {'D', "Buick2"}},
     nullptr,
     nullptr,
     "C Blue down",
     nullptr},
    {"reactbluesdownedEventBehavior", 1, {}, nullptr, "All blues down", "react blues downed", nullptr},
    {"CreddownedEventBehavior",
     4,
     {{'D', "Corvette1"}, {'D', "Corvette2"}, {'D', "Dodge1"}, {'D', "Dodge2"}},
     nullptr,
     nullptr,
     "C red downed",
     nullptr},
    {"reactreddownedEventBehavior", 1, {}, nullptr, "All reds down", "react red downed", nullptr},
};

// The three counters: mission variable, the events that count and that close.
struct TextCounter {
  // The group whose destructions the counter counts; its size equals the counting event's limit,
  // 5, 4 and 4.
  const std::vector<std::string>* losses;
  int variable;
  // One-based event numbers: the counters are 1, 8 and 10, each closed by the event after it.
  int counter;
  const char* counted;  // the counter's reaction
  int closing;
  const char* debrief;  // the closing event's debrief
  const char* closed;   // the closing event's reaction
};
// Every string here repeats a row of kTextEvents; row 1, for example, takes event 1's reaction and
// event 2's debrief and reaction.
inline const std::vector<TextCounter> kCounters = {
    {&kColumn, 3, 1, "Count_Convoy", 2, "Convoy destroyed", "Exlode_Blue_Win_Sensor"},
    {&kBlueFighters, 1, 8, "C Blue down", 9, "All blues down", "react blues downed"},
    {&kRedFighters, 2, 10, "C red downed", 11, "All reds down", "react red downed"},
};

}  // namespace vantor16_test
