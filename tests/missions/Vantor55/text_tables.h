// The Vantor55 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor55_test {

// The init order as the roster spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA1",       "AAA2",     "AAA3",     "AAA4",     "Ant1",     "Ant2",
    "Ant3",       "Austin_1", "Austin_2", "Austin_3", "Austin_4", "B2_1",
    "B2_2",       "Buick_1",  "Buick_2",  "Buick_3",  "Buick_4",  "Corvette_1",
    "Corvette_2", "Def1",     "Def2",     "EF1",      "EF2",      "EF3",
    "EF4",        "Fac",      "Fac1",     "Fac2",     "Fac3",     "Fac4",
    "Ford_1",     "Ford_2",   "Mig5",     "Mig6",     "Mig_1",    "Mig_2",
    "Mig_3",      "Mig_4",    "Kestrow1", "Kestrow2", "Kestrow3", "Kestrow4",
    "Kestrow5",   "Kestrow6", "SA6C1",    "SA6_2C",   "SA6_L1",   "SA6_L2",
    "SA6_L5",     "SA6_L6",   "SA6_L7",   "SA6_L8",   "SA6_R",    "SA6_R2",
    "Sen1",       "T1",       "Tent1",    "Tent2",    "Tent3",    "Trench10",
    "Trench11",   "Trench12", "Trench8",  "Trench9",  "Trench_1", "Trench_2",
    "Trench_3",   "Trench_4", "Trench_5", "Trench_6", "Trench_7", "Zil1",
    "Zil4"};

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = {
    "Ant1",     "Ant2",     "Ant3",     "EF1",      "EF2",      "EF3",
    "EF4",      "Fac",      "Fac1",     "Fac2",     "Fac4",     "SA6C1",
    "SA6_2C",   "SA6_L2",   "SA6_L6",   "SA6_L7",   "SA6_L8",   "SA6_R",
    "T1",       "Tent1",    "Tent2",    "Tent3",    "Trench10", "Trench11",
    "Trench12", "Trench8",  "Trench9",  "Trench_1", "Trench_2", "Trench_3",
    "Trench_4", "Trench_5", "Trench_6", "Trench_7", "Zil1",     "Zil4"};
// This list and the ones after it must be disjoint. Together with kPassive they must equal
// kInitOrder, and tables_test checks this. Each entity here embeds AG_BlueBehavior, and Buick_1 is
// the prototype used to show that each instance owns its own copy.
inline const std::vector<std::string> kAgBlue = {
    "Buick_1",    "Buick_2",  "Buick_3",  "Buick_4",  "Corvette_1",
    "Corvette_2", "Kestrow1", "Kestrow2", "Kestrow3", "Kestrow4"};
// The patrol group: all seven embed CAPBehavior.
inline const std::vector<std::string> kCap = {
    "Austin_1", "Austin_2", "Austin_3", "Austin_4", "Ford_1", "Ford_2", "Mig5"};
// The wingmen: all five embed AAWingBehavior.
inline const std::vector<std::string> kAaWing = {"Def2", "Mig6", "Mig_2",
                                                 "Mig_4", "Kestrow6"};
// These two embed Sam3MilesBehavior with no trigger program.
inline const std::vector<std::string> kSam3Miles = {"AAA1", "AAA2"};
// These embed the same Sam3MilesBehavior and also a trigger program. That is why tables_test
// expects 4 Sam3MilesBehavior in total, and why programs_test drives AAA3 and AAA4 on their own
// timers.
inline const std::vector<std::string> kSam3MilesAndTrigger = {"AAA3", "AAA4"};
// The interceptors: all four embed Interceptor1Behavior.
inline const std::vector<std::string> kInterceptor = {"Def1", "Mig_1", "Mig_3",
                                                      "Kestrow5"};
// Both embed b52Behavior.
inline const std::vector<std::string> kB52 = {"B2_1", "B2_2"};
// Each embeds SAM20milesBehavior and a trigger program, so a command sent to SA6_L1 stays pending.
inline const std::vector<std::string> kSam20MilesAndTrigger = {"SA6_L1",
                                                               "SA6_L5"};
// A trigger program and no library behaviour, so a command sent to Sen1 does not stay pending.
inline const std::vector<std::string> kTriggerOnly = {"Fac3", "SA6_R2", "Sen1"};

// Every sound name of the programs and events (the example's numbering).
inline const std::vector<std::string> kSounds = {
    "Quessel17", "Quessel1",  "Quessel14", "General_62", "Ezrun3",
    "General70", "General71", "Quessel10", "General_2",  "General_16",
    "Quessel4",  "Quessel20", "Quessel18", "General_3"};

// One distance condition of an event: a subject entity, a distance figure and an object entity. A
// row with any pairs must report polled conditions.
struct TextPair {
  std::string subject;
  double distance;
  std::string object;
};

// A kEventSetStates record; the motion field stays -2.
struct TextRecord {
  // triggerState is the state number the event sets on entity. Examples are Fac3 state 2, and Sen1
  // states 3 and 5, which programs_test checks for their calls.
  std::string entity;
  int triggerState;
};

// One event as the text lists it. className must match getName of the event at the same position,
// and reaction must match the module's reaction string. sound and debrief can be null: BuickINR
// and CINR have neither.
struct TextEvent {
  const char *className;
  const char *reaction;
  const char *sound;   // or null
  const char *debrief; // or null
  std::vector<TextRecord> records;
  std::vector<TextPair> reached;
  std::vector<std::string> destroyed;
};

// Nineteen rows in the module's event order. Row i is event i+1 of GlobalCharacter, and the count
// must equal vantor55::kEvents.size(). Some rows name two destroyed entities, and Mig6_dwn has no
// record, pair or destroyed entity at all.
inline const std::vector<TextEvent> kTextEvents = {
    {"SA6_desEventBehavior",
     "SA6_des",
     "General_62",
     "NSA6_des",
     {{"SA6_L1", 2}},
     {},
     {"SA6_R"}},
    {"SA6_2desEventBehavior",
     "SA6_2des",
     "General_62",
     "SS6_des",
     {{"SA6_L5", 2}, {"Sen1", 5}},
     {},
     {"SA6_R2"}},
    {"Reactor_hitEventBehavior",
     "Reactor_hit",
     "Ezrun3",
     "Nuke_Boom",
     {{"Sen1", 3}},
     {},
     {"Fac"}},
    {"Mig1_dwnEventBehavior",
     "Mig1_dwn",
     "General70",
     nullptr,
     {},
     {},
     {"Mig5", "Kestrow3"}},
    {"Mig2_dwnEventBehavior",
     "Mig2_dwn",
     "General71",
     nullptr,
     {},
     {},
     {"Mig_2", "Kestrow4"}},
    {"B2_downEventBehavior", "B2_down", "Quessel10", nullptr, {}, {}, {"B2_1"}},
    {"Buick_IPEventBehavior",
     "Buick_IP",
     "General_2",
     nullptr,
     {{"SA6_R2", 2}},
     {},
     {}},
    {"SUDestroyedEventBehavior",
     "SU-Destroyed",
     "General_16",
     "Su_hit",
     {},
     {},
     {"SA6_L1"}},
    {"Olds_MinuteEventBehavior",
     "Olds_Minute",
     "Quessel4",
     nullptr,
     {},
     {{"B2_1", 10000.0, "Fac"},
      {"B2_2", 12000.0, "Fac"},
      {"Ford_1", 12000.0, "Fac"}},
     {}},
    {"Olds_hitEventBehavior",
     "Olds_hit",
     "Quessel10",
     nullptr,
     {},
     {},
     {"B2_2"}},
    {"Incoming_RedsEventBehavior",
     "Incoming_Reds",
     "Quessel17",
     nullptr,
     {{"Fac3", 2}},
     {{"Kestrow1", 60000.0, "T1"}, {"Kestrow3", 50000.0, "T1"}},
     {}},
    {"Btar_hitEventBehavior",
     "Btar_hit",
     "Quessel20",
     "Erding_hit",
     {},
     {},
     {"T1"}},
    {"Red_nearingEventBehavior",
     "Red_nearing",
     "Quessel18",
     nullptr,
     {},
     {{"Kestrow2", 40000.0, "T1"}, {"T1", 20000.0, "Kestrow3"}},
     {}},
    {"mig3_dwnEventBehavior",
     "mig3_dwn",
     "General70",
     nullptr,
     {},
     {},
     {"Kestrow1", "Kestrow5"}},
    {"Mig4_dwnEventBehavior",
     "Mig4_dwn",
     "General71",
     nullptr,
     {},
     {},
     {"Kestrow2", "Kestrow6"}},
    {"Mig6_dwnEventBehavior", "Mig6_dwn", "General_2", nullptr, {}, {}, {}},
    {"BuickINREventBehavior",
     "BuickINR",
     nullptr,
     nullptr,
     {{"SA6_L5", 3}},
     {{"SA6_L5", 15000.0, "Corvette_2"}},
     {}},
    {"CorvetteIPEventBehavior",
     "CorvetteIP",
     "General_3",
     nullptr,
     {},
     {{"Fac", 30000.0, "Corvette_1"}},
     {}},
    {"CINREventBehavior",
     "CINR",
     nullptr,
     nullptr,
     {{"SA6_L1", 3}},
     {{"Corvette_1", 15000.0, "Fac"}},
     {}},
};

} // namespace vantor55_test
