// The Vantor45 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor45_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Both ends are included, so range("Con", 1, 4) gives Con1 to Con4, and a above b gives an empty
  // list.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Appends the lists in the order given and keeps any repeats, so each table below keeps the order
// in which it is written.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = join({range("AAA", 1, 6),
                                                         {"ARA2", "Ant1", "Ant2"},
                                                         range("Austin_", 1, 4),
                                                         range("Buick_", 1, 4),
                                                         range("Con", 1, 4),
                                                         {"Def10", "Def9"},
                                                         range("Defender", 1, 8),
                                                         range("Fence", 1, 5),
                                                         {"FlightCont",
                                                          "Keshet_1",
                                                          "Keshet_2",
                                                          "MissileDumps",
                                                          "Nesher_1",
                                                          "Nesher_2",
                                                          "NuclearBuiding4",
                                                          "NuclearBuilding2",
                                                          "NuclearBuilding3",
                                                          "NuclearBuilding5",
                                                          "NuclearBuilding6",
                                                          "NuclearReactor",
                                                          "Nuclearbuilding1",
                                                          "Refueller",
                                                          "Rio_1",
                                                          "Rio_2",
                                                          "Rio_3",
                                                          "Rio_5",
                                                          "SA6_1",
                                                          "SA6_2",
                                                          "SA6_2L1",
                                                          "SA6_2L2"},
                                                         range("SA6launch", 1, 4),
                                                         {"Selek_1", "Selek_2", "Sen1", "Stor1"},
                                                         range("TrenchE", 1, 3),
                                                         range("Trench_", 1, 7),
                                                         {"Watch_1"}});

// The characters the roster test expects to tick only at 1 s. That test matches them against
// kInitOrder by exact string, so each entry must be spelled as there, NuclearBuiding4 and
// Nuclearbuilding1 included; kInitOrder holds 77 names, which with GlobalCharacter make the 78
// interface requests the roster test counts.
inline const std::vector<std::string> kPassive =
    join({{"ARA2", "Ant1", "Ant2"},
          range("Fence", 1, 5),
          {"MissileDumps", "NuclearBuiding4", "NuclearBuilding2", "NuclearBuilding3", "NuclearBuilding5",
           "NuclearBuilding6", "NuclearReactor", "Nuclearbuilding1", "Rio_2", "Rio_3", "Rio_5", "SA6_1", "SA6_2",
           "SA6_2L2", "SA6launch2", "SA6launch3", "SA6launch4", "Stor1"},
          range("TrenchE", 1, 3),
          range("Trench_", 1, 7),
          {"Watch_1"}});

// Library characters by their behaviour's class name.
struct LibraryGroup {
  const char* behavior;
  std::vector<std::string> entities;
};
// No character sits in two groups, nor in kPassive or kWithPrograms; the Defender numbers are
// split over three behaviours, and Def9 and Def10 join them by behaviour, not by name.
inline const std::vector<LibraryGroup> kLibrary = {
    {"Sam3MilesBehavior", range("AAA", 1, 6)},
    {"AG_BlueBehavior", join({range("Austin_", 1, 4),
                              range("Buick_", 1, 4),
                              {"Keshet_1", "Keshet_2", "Nesher_1", "Nesher_2", "Selek_1", "Selek_2"}})},
    {"CAPBehavior", {"Defender1", "Defender2", "Defender3", "Defender4", "Defender7"}},
    {"Interceptor1Behavior", {"Def9", "Defender5"}},
    {"AAWingBehavior", {"Def10", "Defender6", "Defender8"}},
    {"NavigateBehavior", {"FlightCont", "Refueller"}},
};

// The characters with programs: library behaviour (or null), trigger, motion.
struct ProgramMember {
  std::string entity;
  // Null for Rio_1 and Sen1, which run only their programs.
  const char* library;
  // Whether the character has a program driven by a record's trigger state, as the launchers and
  // Sen1 are in the programs test.
  bool trigger;
  // Whether it has a program driven by the motion state; Rio_1's starts its path on the first tick
  // with no record at all.
  bool motion;
};
// The rows agree with the events: the Con rows answer the motion states 2, 3 and 4 that events 9
// and 19 send them, the two launchers disable combat on the trigger state 2 of events 10 and 22,
// and Sen1 plays its messages on events 9 and 17.
inline const std::vector<ProgramMember> kWithPrograms = {
    {"Con1", "TankBehavior", true, true},
    {"Con2", "TankBehavior", true, true},
    {"Con3", "TankBehavior", true, true},
    {"Con4", "TankBehavior", true, true},
    {"Rio_1", nullptr, false, true},
    {"SA6_2L1", "SAM20milesBehavior", true, false},
    {"SA6launch1", "Sam10MilesBehavior", true, false},
    {"Sen1", nullptr, true, false},
};

// Kept in byte order, digits before the underscore, so General70 precedes General_1. The 23 names
// are the 21 different event sounds, General_62 serving both events 10 and 22, plus Ezrun14 and
// General_35, which only Sen1 plays.
inline const std::vector<std::string> kSounds = {
    "Corvath7",  "Ezrun1",     "Ezrun10",   "Ezrun12",    "Ezrun13",    "Ezrun14",    "Ezrun15",   "Ezrun16",
    "Ezrun17",   "Ezrun2",     "Ezrun3",    "Ezrun4",     "Ezrun8",     "Ezrun9",     "General70", "General71",
    "General_1", "General_16", "General_2", "General_31", "General_35", "General_54", "General_62"};

// A reached pair: subject within distance of object.
struct TextPair {
  std::string subject;
  // Threshold for the reached test, such as 500.0 for Con1 nearing Stor1 in event 19.
  double distance;
  std::string object;
};

// A kEventSetStates record: entity, trigger state, motion state.
struct TextRecord {
  std::string entity;
  // ended when the record sets only the motion state.
  int triggerState;
  int motionState;
};

struct TextEvent {
  const char* className;
  const char* reaction;
  // Pairs whose reach fires the event; empty for events fired by destruction, and event 3 has
  // neither pairs nor targets.
  std::vector<TextPair> reached;
  // Targets whose destruction fires the event.
  std::vector<std::string> destroyed;
  const char* sound;
  // Debriefing text, null for the events without one.
  const char* debrief;
  // States sent to program characters, in the order they are sent.
  std::vector<TextRecord> records;
  // What reset looks up after the sound, as the text lists it; the destroyed
  // targets are the observed ones, each handed to the host after its look-up.
  std::vector<std::string> lookups;
};

// kTextEvents[k - 1] is event k; every event has limit 1.
inline const std::vector<TextEvent> kTextEvents = [] {
  // ended marks the state a record leaves alone: motion() sets only the motion state and trigger()
  // only the trigger state.
  constexpr int ended = -2;
  const auto motion = [](const char* entity, int state) { return TextRecord{entity, ended, state}; };
  const auto trigger = [](const char* entity, int state) { return TextRecord{entity, state, ended}; };
  // Lookups name each entity once, at first use: record entities, then each pair's subject and
  // object, then destroyed targets. Event 17's pairs Con4 to Stor1 and Stor1 to Con1 give Con4,
  // Stor1, Con1 after Sen1, and event 19 gives Con1 to Con4 and then only Stor1.
  return std::vector<TextEvent>{
      {"Close_FormationsEventBehavior",
       "Close_Formations",
       {{"Keshet_2", 10000.0, "Buick_2"}, {"Nesher_1", 4000.0, "Buick_1"}, {"Selek_1", 5000.0, "Austin_1"}},
       {},
       "Ezrun13",
       nullptr,
       {},
       {"Keshet_2", "Buick_2", "Nesher_1", "Buick_1", "Selek_1", "Austin_1"}},
      {"Incoming_MIGsEventBehavior",
       "Incoming_MIGs",
       {{"Defender1", 40000.0, "Austin_1"}},
       {},
       "Ezrun12",
       nullptr,
       {},
       {"Defender1", "Austin_1"}},
      {"Keshet_DesignatingEventBehavior", "Keshet_Designating", {}, {}, "Ezrun10", nullptr, {}, {}},
      {"Keshet_IP_InboundEventBehavior",
       "Keshet_IP_Inbound",
       {{"Keshet_1", 20000.0, "Keshet_2"}},
       {},
       "Ezrun1",
       nullptr,
       {},
       {"Keshet_1", "Keshet_2"}},
      {"Keshet_Target_HitEventBehavior",
       "Keshet_Target_Hit",
       {},
       {"SA6launch1"},
       "Ezrun9",
       nullptr,
       {},
       {"SA6launch1"}},
      {"Nesher_IP_InboundEventBehavior",
       "Nesher_IP_Inbound",
       {{"Nesher_2", 20000.0, "AAA1"}},
       {},
       "Ezrun2",
       nullptr,
       {},
       {"Nesher_2", "AAA1"}},
      {"Nesher_target_hitEventBehavior",
       "Nesher_target_hit",
       {},
       {"AAA1", "AAA2"},
       "Ezrun8",
       nullptr,
       {},
       {"AAA1", "AAA2"}},
      {"Nuclear_Reactor_destroyedEventBehavior",
       "Nuclear_Reactor_destroyed",
       {},
       {"NuclearReactor"},
       "Ezrun3",
       "Nuke_reactor_destroyed",
       {},
       {"NuclearReactor"}},
      {"Nuclear_missile_dumps_destroyedEventBehavior",
       "Nuclear_missile_dumps_destroyed",
       {},
       {"ARA2", "Nuclearbuilding1"},
       "Ezrun4",
       "MissileDE_de",
       {motion("Con1", 2), motion("Con2", 2), motion("Con3", 2), motion("Con4", 2), trigger("Sen1", 3)},
       {"Con1", "Con2", "Con3", "Con4", "Sen1", "ARA2", "Nuclearbuilding1"}},
      {"SAMs_DestroyedEventBehavior",
       "SAMs_Destroyed",
       {},
       {"SA6_1"},
       "General_62",
       "SA6_des",
       {trigger("SA6launch1", 2)},
       {"SA6launch1", "SA6_1"}},
      {"Austin_IPEventBehavior",
       "Austin_IP",
       {{"Austin_1", 20000.0, "AAA1"}},
       {},
       "General_1",
       nullptr,
       {},
       {"Austin_1", "AAA1"}},
      {"Buick_IPEventBehavior",
       "Buick_IP",
       {{"Buick_1", 40000.0, "NuclearBuilding6"}},
       {},
       "General_2",
       nullptr,
       {},
       {"Buick_1", "NuclearBuilding6"}},
      {"Mig1_dwnEventBehavior", "Mig1_dwn", {}, {"Defender1"}, "General_31", nullptr, {}, {"Defender1"}},
      {"Mig2_dwnEventBehavior", "Mig2_dwn", {}, {"Defender3"}, "General70", nullptr, {}, {"Defender3"}},
      {"Mig3_dwnEventBehavior", "Mig3_dwn", {}, {"Defender5"}, "General_16", nullptr, {}, {"Defender5"}},
      {"Mig4_dwnEventBehavior", "Mig4_dwn", {}, {"Defender7"}, "General71", nullptr, {}, {"Defender7"}},
      {"Con_discEventBehavior",
       "Con_disc",
       {{"Con4", 6500.0, "Stor1"}, {"Stor1", 7000.0, "Con1"}},
       {},
       "Ezrun15",
       nullptr,
       {trigger("Sen1", 2)},
       {"Sen1", "Con4", "Stor1", "Con1"}},
      {"Con_nearEventBehavior", "Con_near", {{"Con2", 5000.0, "Stor1"}}, {}, "Ezrun16", nullptr, {}, {"Con2", "Stor1"}},
      {"Con_arriveEventBehavior",
       "Con_arrive",
       {{"Con1", 500.0, "Stor1"}},
       {},
       "Ezrun17",
       "Con_sur",
       {motion("Con1", 3), motion("Con2", 4), motion("Con3", 4), motion("Con4", 4)},
       {"Con1", "Con2", "Con3", "Con4", "Stor1"}},
      {"Con_boomEventBehavior", "Con_boom", {}, {"Con2"}, "Corvath7", "Con_des", {}, {"Con2"}},
      {"WMDump_desEventBehavior", "WMDump_des", {}, {"MissileDumps"}, "General_54", "WestMD_des", {}, {"MissileDumps"}},
      {"SA6_2desEventBehavior",
       "SA6_2des",
       {},
       {"SA6_2"},
       "General_62",
       "SA6_des",
       {trigger("SA6_2L1", 2)},
       {"SA6_2L1", "SA6_2"}},
  };
}();

}  // namespace vantor45_test
