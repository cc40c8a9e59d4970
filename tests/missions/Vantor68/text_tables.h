// The Vantor68 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantor68_test {

// The init order as the roster numbers it, GlobalCharacter (64) excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA1",       "AAA2",           "Austin1",        "Austin2",      "Austin3",        "Austin4",
    "Buick1",     "Buick2",         "Buick3",         "Buick4",       "Camp1",          "Camp10",
    "Camp11",     "Camp12",         "Camp13",         "Camp14",       "Camp15",         "Camp16",
    "Camp17",     "Camp18",         "Camp19",         "Camp2",        "Camp20",         "Camp21",
    "Camp3",      "Camp4",          "Camp5",          "Camp6",        "Camp7",          "Camp8",
    "Camp9",      "Convoy1",        "Convoy2",        "Convoy3",      "Convoy4",        "Dipun1",
    "Dipun2",     "Dipun3",         "Dipun4",         "Dipun5",       "Dipun6",         "Heli1",
    "Heli2",      "Heli3",          "MiG23_1",        "MiG23_2",      "MiG29_1",        "MiG29_2",
    "MiG29_3",    "MiG29_4",        "PlayAudioAuto",  "Sa6_1Command", "Sa6_1Launcher1", "Sa6_1Launcher2",
    "Sa6_1Radar", "Sa6_2Launcher1", "Sa6_2Launcher2", "Sa6_2Radar",   "Sa8_1",          "Sa8_2",
    "Sensor1",    "Transport1",     "Transport2"};

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = {
    "Camp1",          "Camp10",     "Camp11",         "Camp12",         "Camp13",    "Camp14", "Camp15",
    "Camp16",         "Camp17",     "Camp18",         "Camp19",         "Camp2",     "Camp20", "Camp21",
    "Camp3",          "Camp4",      "Camp5",          "Camp6",          "Camp7",     "Camp8",  "Camp9",
    "Dipun1",         "Dipun2",     "Dipun3",         "Dipun4",         "Dipun5",    "Dipun6", "Sa6_1Command",
    "Sa6_1Launcher2", "Sa6_1Radar", "Sa6_2Launcher1", "Sa6_2Launcher2", "Sa6_2Radar"};
// Together with kPassive, these ten lists must be disjoint and must cover kInitOrder exactly, as
// tables_test checks. Moving an entity therefore means taking it out of its old list as well.
inline const std::vector<std::string> kAgBlue = {"Austin1", "Austin2", "Austin3", "Austin4", "MiG23_1", "MiG23_2"};
inline const std::vector<std::string> kCap = {"MiG29_1", "MiG29_2", "MiG29_3", "MiG29_4"};
inline const std::vector<std::string> kSam3Miles = {"AAA1", "AAA2", "Sa8_1", "Sa8_2"};
inline const std::vector<std::string> kWaitLeader = {"Buick1"};
inline const std::vector<std::string> kWaitWingman = {"Buick2", "Buick3", "Buick4"};
inline const std::vector<std::string> kNavigate = {"Transport1", "Transport2"};
// Entities that have a trigger program and neither a library behaviour nor a motion program.
inline const std::vector<std::string> kTriggerOnly = {"PlayAudioAuto", "Sensor1"};
// Entities that have a motion program only. programs_test expects each of them to run Mhover
// exactly once, on its first tick, when nothing else reaches it.
inline const std::vector<std::string> kMotionOnly = {"Convoy1", "Convoy2", "Convoy3", "Convoy4",
                                                     "Heli1",   "Heli2",   "Heli3"};
// The only entity whose class embeds both a library behaviour and a trigger program; the other Sa6
// members are passive.
inline const std::vector<std::string> kSamAndTrigger = {"Sa6_1Launcher1"};

// Every sound name of the programs and events (the example's numbering),
// and the two that the embedded strike behaviours look up.
inline const std::vector<std::string> kSounds = {"Pallion1",   "Pallion5",   "Pallion6",   "General_35", "Pallion4",
                                                 "Pallion2",   "Pallion7",   "General_32", "General_13", "Pallion3",
                                                 "General_54", "Let's roll", "Wing12"};

// A distance condition of an event: subject within distance of object. Any event with at least one
// pair must report polled conditions in tables_test.
struct TextPair {
  std::string subject;
  double distance;
  std::string object;
};

// A kEventSetStates record; the field not set stays -2.
struct TextRecord {
  // Entity name; the tests turn it into the host id through idOf.
  std::string entity;
  int triggerState;
  int motionState;
};

// One row per event. The row's index plus one is the event number that tables_test compares with
// the module's events.
struct TextEvent {
  const char *className;
  const char *reaction;
  // Compared with the event's getLimit. The counting events carry limits above 1, for example 4
  // for the event that lists four convoy losses.
  int limit;
  const char *sound;  // or null
  double soundDelay;
  // Empty for events that send no step messages.
  std::vector<std::string> messages;  // the steps' messages, in step order
  const char *debrief;                // or null
  // The kEventSetStates records the reaction sends, in list order.
  std::vector<TextRecord> records;
  std::vector<TextPair> reached;
  // Entities whose loss the event observes.
  std::vector<std::string> destroyed;
};

// trig sets only the trigger field and mot only the motion field. Each program reads one field, so
// trig("PlayAudioAuto", 3) reaches the radio, while a motion-only character ignores a trig record.
inline TextRecord trig(const char *entity, int state) { return {entity, state, -2}; }
inline TextRecord mot(const char *entity, int state) { return {entity, -2, state}; }

// Row order fixes event numbering: the first row is event 1. tables_test requires as many rows as
// vantor68::kEvents, 19 here.
inline const std::vector<TextEvent> kTextEvents = {
    {"AustinorBuickisneartheCampEventBehavior",
     "Austin or Buick is near the Camp",
     1,
     "Pallion4",
     0.0,
     {},
     nullptr,
     {trig("PlayAudioAuto", 3)},
     {{"Camp1", 3000.0, "Austin1"},
      {"Camp1", 3000.0, "Austin2"},
      {"Camp2", 3000.0, "Buick1"},
      {"Camp2", 3000.0, "Buick2"}},
     {}},
    {"CampIsHitEventBehavior", "CampIsHit", 1, nullptr, 0.0, {}, "CampIsHit", {}, {}, {}},
    {"CampSurvivedEventBehavior", "CampSurvived", 1, nullptr, 0.0, {}, "CampSurvived", {}, {}, {}},
    {"ChoppersAreMovingEventBehavior",
     "Choppers Are Moving",
     1,
     "Pallion2",
     4.0,
     {},
     "TransportsAreDown",
     {mot("Heli1", 2), mot("Heli2", 2), mot("Heli3", 2)},
     {},
     {}},
    {"ConvoyStartsMovingEventBehavior",
     "Convoy Starts Moving",
     1,
     "Pallion7",
     4.0,
     {},
     nullptr,
     {mot("Convoy1", 2), mot("Convoy2", 2), mot("Convoy3", 2), mot("Convoy4", 2), trig("PlayAudioAuto", 6)},
     {},
     {}},
    {"ConvoyishitEventBehavior",
     "Convoy is hit",
     1,
     nullptr,
     0.0,
     {},
     nullptr,
     {mot("Convoy2", 1), mot("Convoy3", 1), mot("Convoy4", 1)},
     {},
     {}},
    {"CountingIL76EventBehavior",
     "Counting IL76",
     2,
     nullptr,
     0.0,
     {"General_32", "General_13"},
     nullptr,
     {},
     {},
     {"Transport1", "Transport2"}},
    {"CountingCampTargetsEventBehavior", "CountingCampTargets", 3, nullptr, 0.0, {}, nullptr, {}, {}, {}},
    {"EyeContactWithChoppersEventBehavior",
     "Eye Contact With Choppers",
     1,
     "Pallion3",
     0.0,
     {},
     nullptr,
     {},
     {{"Heli1", 3500.0, "Austin1"},
      {"Heli1", 2000.0, "Austin2"},
      {"Heli2", 3500.0, "Austin2"},
      {"Heli3", 3500.0, "Austin1"}},
     {}},
    {"FindingTheBaseEventBehavior",
     "Finding The Base",
     1,
     nullptr,
     0.0,
     {},
     nullptr,
     {},
     {{"Austin1", 2000.0, "Sensor1"},
      {"Austin2", 2000.0, "Sensor1"},
      {"Austin3", 2000.0, "Sensor1"},
      {"Austin4", 2000.0, "Sensor1"}},
     {}},
    {"TransportsSurvivedEventBehavior", "TransportsSurvived", 1, nullptr, 0.0, {}, "TransportsSurvived", {}, {}, {}},
    {"Sa6_1ishitEventBehavior",
     "Sa6_1 is hit",
     1,
     nullptr,
     0.0,
     {},
     "Sa6_1Destroyed",
     {trig("Sa6_1Launcher1", 2)},
     {},
     {"Sa6_1Radar"}},
    {"Sa6_2IshitEventBehavior", "Sa6_2 Is hit", 1, nullptr, 0.0, {}, "Sa6_2Destroyed", {}, {}, {"Sa6_2Radar"}},
    {"CountingConvoyEventBehavior",
     "CountingConvoy",
     4,
     nullptr,
     0.0,
     {"General_54"},
     nullptr,
     {},
     {},
     {"Convoy1", "Convoy2", "Convoy3", "Convoy4"}},
    {"ConvoyDownEventBehavior", "ConvoyDown", 1, nullptr, 0.0, {}, "Convoy is hit", {}, {}, {}},
    {"ConvoyReachCampEventBehavior",
     "ConvoyReachCamp",
     1,
     nullptr,
     0.0,
     {},
     "ConvoySurvived",
     {},
     {{"Convoy1", 500.0, "Sensor1"},
      {"Convoy2", 500.0, "Sensor1"},
      {"Convoy3", 500.0, "Sensor1"},
      {"Convoy4", 500.0, "Sensor1"}},
     {}},
    {"HQIsHitEventBehavior", "HQIsHit", 1, nullptr, 0.0, {}, "HQIsHit", {}, {}, {"Camp4"}},
    {"SoldierBldHitEventBehavior", "SoldierBldHit", 1, nullptr, 0.0, {}, "SoldiersBldDestroyed", {}, {}, {"Camp5"}},
    {"CommDestroyedEventBehavior", "CommDestroyed", 1, nullptr, 0.0, {}, "ComDestroyed", {}, {}, {"Camp3"}},
};

}  // namespace vantor68_test
