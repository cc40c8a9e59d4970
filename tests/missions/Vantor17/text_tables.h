// The Vantor17 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor17_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Both ends are included and numbers carry no padding, so range("Power", 3, 9) gives Power3 to
  // Power9; a greater than b gives an empty list.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  // Concatenates the lists in the order given and keeps any duplicate.
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The init order as the text numbers it, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = join({
    {"AAA1", "AAA2"},
    range("Austin_", 1, 4),
    range("Bfac", 2, 5),
    {"BlueFac1", "Bluefac6", "Bpricast1", "Bpricast2"},
    range("Buick_", 1, 4),
    range("Corvette_", 1, 4),
    {"DEf18", "Def17", "Def19", "Def20", "Def_10", "Def_11", "Def_12", "Def_13", "Def_14", "Def_9"},
    range("Dodge_", 1, 4),
    range("Fac", 1, 8),
    {"Fuel1", "Fuel2", "Gen2", "Gen4", "Gen5", "Gen6", "Generator", "Mig15", "Mig16", "Office1", "Office2", "Power1"},
    range("Power", 3, 9),
    {"Powerplant2", "Rio1",     "Rio10",   "Rio2",     "Rio3",    "Rio4",     "Rio6",  "Rio7",  "Rio8",   "Rio9",
     "Trench1",     "Trench2",  "Watch1",  "Watch2",   "Watch5",  "Watch6",   "bb21",  "bb22",  "bbr1",   "bbr2",
     "btarget1",    "btarget2", "interr2", "interr21", "mig23e3", "mig23e32", "mige1", "mige2", "mige21", "mige22"},
    range("redb", 1, 4),
    {"rtarget1", "rtarget2", "sen1", "Kestrow5", "Kestrow6"},
});

// The 53 classes with no library, trigger or motion program; order does not matter, since the
// tests only search this list, and Rio10 sits last among the Rios here.
inline const std::vector<std::string> kPassive = join({
    range("Bfac", 2, 5),
    {"BlueFac1", "Bluefac6", "Bpricast1", "Bpricast2"},
    range("Fac", 1, 8),
    {"Fuel1", "Fuel2", "Gen2", "Gen4", "Gen5", "Gen6", "Generator", "Office1", "Office2", "Power1"},
    range("Power", 3, 9),
    {"Powerplant2", "Rio1",    "Rio2",   "Rio3",   "Rio4",   "Rio6",   "Rio7",     "Rio8",     "Rio9",     "Rio10",
     "Trench1",     "Trench2", "Watch1", "Watch2", "Watch5", "Watch6", "btarget1", "btarget2", "rtarget1", "rtarget2"},
});

// Library characters by their behaviour's class name.
struct LibraryGroup {
  // Compared with the library's getName and passed to findBehavior.
  const char* behavior;
  std::vector<std::string> entities;
};
// Five groups holding 48 characters: 2, 20, 13, 5 and 8.
inline const std::vector<LibraryGroup> kLibrary = {
    {"Sam3MilesBehavior", {"AAA1", "AAA2"}},
    {"CAPBehavior", join({range("Austin_", 1, 4),
                          range("Buick_", 1, 4),
                          range("Corvette_", 1, 4),
                          range("Dodge_", 1, 4),
                          {"Def_9", "Def_11", "Def_13", "mig23e3"}})},
    {"AAWingBehavior",
     {"DEf18", "Def17", "Def19", "Def20", "Def_10", "Def_12", "Def_14", "Mig16", "interr21", "mig23e32", "mige2",
      "mige22", "Kestrow6"}},
    {"Interceptor1Behavior", {"Mig15", "interr2", "mige1", "mige21", "Kestrow5"}},
    {"b52Behavior", {"bb21", "bb22", "bbr1", "bbr2", "redb1", "redb2", "redb3", "redb4"}},
};

// In byte order, capitals before lower case and digits before underscore; every event's sound and
// sen1's Nuclear10 appear here, and simhost_run passes this order to numbered with a start of 500.
inline const std::vector<std::string> kSounds = {"General70", "General78", "General80",  "General_16", "General_17",
                                                 "General_2", "General_3", "General_32", "General_4",  "Nuclear10",
                                                 "Quessel10", "Quessel9",  "nuclear1",   "nuclear2",   "nuclear3",
                                                 "nuclear4",  "nuclear5",  "nuclear6",   "nuclear7",   "nuclear8"};

// A reached pair: subject within distance of object.
struct TextPair {
  // subject and object are entity names, which the events tests turn into ids through idOf.
  std::string subject;
  double distance;
  std::string object;
};

// destroyed and reached may both be empty, and for events 8, 17, 18 and 20 they are, so only a
// fire record reaches those events.
struct TextEvent {
  // The reaction with spaces and punctuation dropped and "EventBehavior" appended, underscores
  // kept: "B-52 down" gives "B52downEventBehavior" and "Buick_IP" gives "Buick_IPEventBehavior".
  const char* className;
  const char* reaction;
  // 2 for events 2, 3 and 4, and 1 for all others.
  int limit;
  // Each target is looked up and observed at reset, and each destruction uses one reaction of the
  // limit, as a reached pair does.
  std::vector<std::string> destroyed;
  // Polled every tick; a pair reacts on coming into reach, is then latched and tested for leaving,
  // and can react again after leaving while the limit allows.
  std::vector<TextPair> reached;
  // Never null in this table.
  const char* sound;
  // Set only for events 10 to 13.
  const char* debrief;
  // The entities reset looks up for the polled pairs, each once, subject before object.
  std::vector<std::string> lookups;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  // Shorthand for building a TextPair in the table below.
  const auto near = [](const char* subject, double distance, const char* object) {
    return TextPair{subject, distance, object};
  };
  // Each event's lookups walk its pairs subject then object and keep only first appearances: event
  // 1's pairs give Watch5, redb2, rtarget1, redb4, rtarget2, redb1 and redb3, with the repeats of
  // redb2, rtarget1 and rtarget2 dropped.
  return std::vector<TextEvent>{
      {"OneisgettingawayEventBehavior",
       "Oneisgettingaway!",
       1,
       {},
       {near("Watch5", 20000, "redb2"), near("redb2", 20000, "rtarget1"), near("redb4", 20000, "rtarget2"),
        near("rtarget1", 20000, "redb1"), near("rtarget2", 20000, "redb3")},
       "nuclear2",
       nullptr,
       {"Watch5", "redb2", "rtarget1", "redb4", "rtarget2", "redb1", "redb3"}},
      {"BuickbanditsEventBehavior",
       "Buick bandits!",
       2,
       {"redb2"},
       {near("Buick_1", 40000, "mig23e3"), near("Def_14", 55000, "Buick_1"), near("interr2", 60000, "Buick_1"),
        near("interr21", 60000, "bbr2")},
       "nuclear3",
       nullptr,
       {"Buick_1", "mig23e3", "Def_14", "interr2", "interr21", "bbr2"}},
      {"CorvettebanditsEventBehavior",
       "Corvette bandits!",
       2,
       {"mig23e32"},
       {near("Corvette_1", 40000, "mige21"), near("Def19", 55000, "Corvette_1"), near("Def_10", 55000, "Corvette_1"),
        near("Watch6", 60000, "redb1"), near("mige1", 55000, "Corvette_1"), near("redb1", 55000, "rtarget1")},
       "nuclear4",
       nullptr,
       {"Corvette_1", "mige21", "Def19", "Def_10", "Watch6", "redb1", "mige1", "rtarget1"}},
      {"DodgebanditsEventBehavior",
       "Dodge bandits!",
       2,
       {"Kestrow6"},
       {near("BlueFac1", 65000, "redb4"), near("DEf18", 60000, "Dodge_1"), near("Dodge_1", 40000, "interr21"),
        near("Mig15", 55000, "Dodge_1"), near("mige21", 55000, "Corvette_1"), near("redb3", 50000, "rtarget2")},
       "nuclear5",
       nullptr,
       {"BlueFac1", "redb4", "DEf18", "Dodge_1", "interr21", "Mig15", "mige21", "Corvette_1", "redb3", "rtarget2"}},
      {"SplashoneEventBehavior", "Splash one!", 1, {"interr21", "mige1", "mige21"}, {}, "General_16", nullptr, {}},
      {"B52downEventBehavior", "B-52 down", 1, {"redb1", "redb3"}, {}, "General_17", nullptr, {}},
      {"MigdownEventBehavior", "Mig down!", 1, {"mig23e3"}, {}, "General70", nullptr, {}},
      {"AustinsplashedtwoheaviesEventBehavior", "Austin splashed two heavies.", 1, {}, {}, "General78", nullptr, {}},
      {"Corvettesplashed2heaviesEventBehavior",
       "Corvette splashed 2 heavies.",
       1,
       {"redb4"},
       {},
       "General80",
       nullptr,
       {}},
      {"Redtarget1desEventBehavior", "Red target 1 des.", 1, {"rtarget1"}, {}, "nuclear8", "Blue factory hit", {}},
      {"Redtarget2desEventBehavior", "Red target 2 des.", 1, {"rtarget2"}, {}, "nuclear8", "Blue power plant hit.", {}},
      {"Bluetarget1desEventBehavior", "Blue target 1 des.", 1, {"btarget1"}, {}, "nuclear6", "Red fac des", {}},
      {"Bluetarget2desEventBehavior", "Blue target 2 des.", 1, {"btarget2"}, {}, "nuclear7", "Red power plant des", {}},
      {"Buick_IPEventBehavior",
       "Buick_IP",
       1,
       {},
       {near("Buick_2", 35000, "Power3")},
       "General_2",
       nullptr,
       {"Buick_2", "Power3"}},
      {"Corvette_IPEventBehavior",
       "Corvette_IP",
       1,
       {},
       {near("Corvette_2", 40000, "redb3")},
       "General_3",
       nullptr,
       {"Corvette_2", "redb3"}},
      {"Dodge_IPEventBehavior",
       "Dodge_IP",
       1,
       {},
       {near("Dodge_2", 40000, "btarget2")},
       "General_4",
       nullptr,
       {"Dodge_2", "btarget2"}},
      {"DEF1_DWNEventBehavior", "DEF1_DWN", 1, {}, {}, "General_32", nullptr, {}},
      {"Def2_dwnEventBehavior", "Def2_dwn", 1, {}, {}, "General70", nullptr, {}},
      {"Austin_banditsEventBehavior",
       "Austin_bandits",
       1,
       {},
       {near("Def_12", 55000, "Austin_1"), near("mig23e3", 50000, "Austin_1"), near("mig23e32", 55000, "Austin_1")},
       "nuclear1",
       nullptr,
       {"Def_12", "Austin_1", "mig23e3", "mig23e32"}},
      {"Def3_dwnEventBehavior", "Def3_dwn", 1, {}, {}, "General70", nullptr, {}},
      {"BfacdesEventBehavior", "Bfacdes", 1, {"bb21"}, {}, "Quessel10", nullptr, {}},
      {"BPPdesEventBehavior", "BPPdes", 1, {"bbr1"}, {}, "Quessel9", nullptr, {}},
  };
}();

}  // namespace vantor17_test
