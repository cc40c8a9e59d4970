// The Vantor37 roster, programs and sounds as the mission text lists them,
// kept apart from the module's own tables so that the tests check one against
// the other.
#pragma once

#include <string>
#include <vector>

namespace vantor37_test {

// The 36 mission entities in init order; the GlobalCharacter follows them.
inline const std::vector<std::string> kInitOrder = {
    "AAA1",     "AAA2",     "Austin_1", "Austin_2", "Austin_3", "Austin_4", "Buick_1",  "Buick_2",  "Buick_3",
    "Buick_4",  "RedBoat1", "RedBoat2", "RedBoat3", "RedBoat4", "RedBoat5", "RedBoat6", "RedBoat7", "RedBoat8",
    "RedBoat9", "Red_1",    "Red_2",    "Red_3",    "Red_4",    "Red_5",    "Red_6",    "Red_7",    "Red_8",
    "Hut1",     "Hut2",     "Hut3",     "Hut4",     "Hut5",     "Hut6",     "Hut7",     "Dipon1",   "Dipon2"};

// The library behaviour of each entity that has one.
inline const std::vector<std::string> kCap = {"Austin_1", "Austin_3", "Red_1", "Red_2", "Red_3",
                                              "Red_4",    "Red_5",    "Red_6", "Red_7", "Red_8"};
// These lists together cover 27 entities, and no entity appears in two of them.
inline const std::vector<std::string> kAgBlue = {"Austin_2", "Austin_4", "Buick_1", "Buick_2", "Buick_3", "Buick_4"};
inline const std::vector<std::string> kSam3Miles = {"AAA1", "AAA2", "RedBoat7"};
inline const std::vector<std::string> kBoats = {"RedBoat3", "RedBoat4", "RedBoat5", "RedBoat6", "RedBoat8", "RedBoat9"};
// The two missile boats are also the only entities with a trigger program.
inline const std::vector<std::string> kSam10Miles = {"RedBoat1", "RedBoat2"};

// The boats with a motion program, their paths and path times.
struct TextPath {
  // The moving boat's entity name; its motion program is named after it.
  std::string boat;
  std::string path;
  // Seconds the boat follows its path before the final hover, if it has one.
  double seconds;
  // False only for RedBoat6, whose program then has two states instead of three.
  bool finalHover;
};
// RedBoat7's 350 s does not divide evenly into 3 s ticks, so its final hover lands a tick later
// than the others.
inline const std::vector<TextPath> kPaths = {{"RedBoat1", "Boat1", 300.0, true}, {"RedBoat2", "Boat2", 300.0, true},
                                             {"RedBoat3", "Boat3", 300.0, true}, {"RedBoat4", "Boat4", 300.0, true},
                                             {"RedBoat5", "Boat5", 300.0, true}, {"RedBoat6", "Boat6", 300.0, false},
                                             {"RedBoat7", "Boat7", 350.0, true}};

// Every sound name the events resolve.
inline const std::vector<std::string> kSounds = {"Gorvash1",   "Gorvash2",  "Gorvash3",  "Gorvash4", "General_16",
                                                 "General_34", "General79", "General80", "Ulvane4"};

// One condition of an event as the text writes it: 'R' a reached condition
// (subject within distance of object), 'D' a destroyed one (subject).
struct TextCondition {
  // Either 'R' or 'D'; the module's conditions are compared by mapping 'R' to Reached and anything
  // else to Destroyed.
  char kind;
  std::string subject;
  // Defaults leave distance and object empty for destroyed conditions, which have only a subject.
  double distance = 0.0;
  std::string object = {};
};
// One boat an event sends a record to.
struct TextReceiver {
  std::string boat;
  // The trigger state the record sets, which selects the launch target; state 3, for example,
  // means Buick_1 for RedBoat1 but Austin_1 for RedBoat2.
  int triggerState;
};
struct TextEvent {
  std::string className;
  std::string reaction;
  // 1 lets the event react once; 100 lets it react again on later firings and re-reaches.
  int limit;
  std::vector<TextCondition> conditions;
  // Sound events have a sound and no receivers; launch events have receivers and an empty sound.
  std::string sound;  // "" for none
  // Delay passed with the sound call, nonzero only for events 8 and 9.
  double delay;
  std::vector<TextReceiver> receivers;
};

// The event number is the row's position plus 1, so the first row is event 1 and the fire record
// index matches it.
inline const std::vector<TextEvent> kTextEvents = {
    {"StertShoting1EventBehavior",
     "StertShoting1",
     100,
     {{'R', "RedBoat1", 10000.0, "Austin_1"}, {'R', "RedBoat2", 9000.0, "Austin_1"}},
     "",
     0.0,
     {{"RedBoat1", 2}, {"RedBoat2", 2}}},
    {"Sivil_ShipDownEventBehavior",
     "Sivil_ShipDown",
     1,
     {{'D', "RedBoat3"}, {'D', "RedBoat4"}, {'D', "RedBoat5"}, {'D', "RedBoat6"}, {'D', "RedBoat8"}, {'D', "RedBoat9"}},
     "Gorvash3",
     0.0,
     {}},
    {"lots_of_ShipsEventBehavior",
     "lots_of_Ships",
     1,
     {{'R', "Austin_1", 16000.0, "RedBoat1"},
      {'R', "Austin_3", 13000.0, "RedBoat1"},
      {'R', "Austin_4", 12000.0, "RedBoat1"}},
     "Gorvash1",
     0.0,
     {}},
    {"Dont_Hit_sivilEventBehavior", "Dont_Hit_sivil", 1, {{'R', "AAA1", 18000.0, "Austin_1"}}, "Gorvash2", 0.0, {}},
    {"LaunchAtBuickEventBehavior",
     "LaunchAtBuick",
     100,
     {{'R', "Buick_1", 10000.0, "RedBoat3"}},
     "",
     0.0,
     {{"RedBoat1", 3}}},
    {"LaunchAtBuick2EventBehavior",
     "LaunchAtBuick2",
     1,
     {{'R', "RedBoat5", 8000.0, "Buick_1"}, {'R', "RedBoat8", 10000.0, "Buick_1"}},
     "",
     0.0,
     {{"RedBoat2", 4}, {"RedBoat1", 4}}},
    {"LaunchatAustin2EventBehavior",
     "LaunchatAustin2",
     1,
     {{'R', "RedBoat7", 7000.0, "Austin_1"}},
     "",
     0.0,
     {{"RedBoat2", 3}, {"RedBoat1", 3}}},
    {"Yeha1EventBehavior", "Yeha1", 1, {{'D', "Red_1"}}, "General_16", 3.0, {}},
    {"Yeha2EventBehavior", "Yeha2", 1, {{'D', "Red_5"}}, "General80", 2.0, {}},
    {"Yeha3EventBehavior", "Yeha3", 1, {{'D', "RedBoat7"}, {'D', "Red_7"}}, "General79", 0.0, {}},
    {"LaunchAtBuick3EventBehavior",
     "LaunchAtBuick3",
     100,
     {{'R', "RedBoat6", 6000.0, "Buick_1"}},
     "",
     0.0,
     {{"RedBoat2", 4}, {"RedBoat1", 3}}},
    {"LancAtBuick2_1EventBehavior",
     "LancAtBuick2_1",
     1,
     {{'R', "RedBoat3", 7000.0, "Buick_2"}},
     "",
     0.0,
     {{"RedBoat1", 6}}},
    {"WichOneFireEventBehavior",
     "WichOneFire",
     1,
     {{'R', "Austin_2", 10000.0, "RedBoat1"},
      {'R', "RedBoat4", 12000.0, "Austin_1"},
      {'R', "RedBoat9", 12000.0, "Austin_2"}},
     "Gorvash4",
     0.0,
     {}},
    {"YehaBoat1EventBehavior", "YehaBoat1", 1, {{'D', "RedBoat1"}}, "General_34", 0.0, {}},
    {"YehaBoat2EventBehavior", "YehaBoat2", 1, {{'D', "RedBoat2"}}, "General79", 0.0, {}},
    {"MiGsComingEventBehavior",
     "MiG'sComing",
     1,
     {{'R', "Red_5", 20000.0, "Austin_1"}, {'R', "Red_6", 20000.0, "Austin_1"}},
     "Ulvane4",
     0.0,
     {}},
};

}  // namespace vantor37_test
