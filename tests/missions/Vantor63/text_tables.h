// The Vantor63 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor63_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {"F15_1",
                                                    "F15_2",
                                                    "F15_3",
                                                    "F15_4",
                                                    "F22_1",
                                                    "F22_2",
                                                    "F22_3",
                                                    "F22_4",
                                                    "IL76_1",
                                                    "Mig29_First",
                                                    "Mig29_First2",
                                                    "Mig29_Sec",
                                                    "Mig29_Sec2",
                                                    "Mig29_Third",
                                                    "Mig29_Third2",
                                                    "Korve_Anttena1",
                                                    "Korve_Anttena2",
                                                    "Korve_Anttena3",
                                                    "Korve_Chope1",
                                                    "Korve_Chope2",
                                                    "Korve_Chope3",
                                                    "Korve_City1",
                                                    "Korve_City2",
                                                    "Korve_City3",
                                                    "Korve_City4",
                                                    "Korve_Dip_Target1",
                                                    "Korve_Dip_Target2",
                                                    "Korve_Gundish1",
                                                    "Korve_Gundish2",
                                                    "Korve_Target1",
                                                    "Korve_Target2",
                                                    "Su35GunsSec_1",
                                                    "Su35GunsSec_2",
                                                    "Su35Guns_1",
                                                    "Su35Guns_2",
                                                    "Su35Sec_1",
                                                    "Su35Sec_2",
                                                    "Su35_1",
                                                    "Su35_2"};

// The four library lists, kPassive and Korve_Target1 split kInitOrder without overlap: 4 + 18 + 1
// + 2 + 13 + 1 = 39. tables_test checks each class's embedded library against the first list
// naming it.
inline const std::vector<std::string> kCas = {"F15_1", "F15_2", "F15_3", "F15_4"};
inline const std::vector<std::string> kCap = {
    "F22_1",      "F22_2",      "F22_3",       "F22_4",        "Mig29_First",   "Mig29_First2",
    "Mig29_Sec",  "Mig29_Sec2", "Mig29_Third", "Mig29_Third2", "Su35GunsSec_1", "Su35GunsSec_2",
    "Su35Guns_1", "Su35Guns_2", "Su35Sec_1",   "Su35Sec_2",    "Su35_1",        "Su35_2"};
inline const std::vector<std::string> kNavigate = {"IL76_1"};
inline const std::vector<std::string> kSam3Miles = {"Korve_Gundish1", "Korve_Gundish2"};
// The classes that embed neither a library nor a trigger program. roster_test expects them to tick
// once and then stop.
inline const std::vector<std::string> kPassive = {
    "Korve_Anttena1",    "Korve_Anttena2",    "Korve_Anttena3", "Korve_Chope1", "Korve_Chope2",
    "Korve_Chope3",      "Korve_City1",       "Korve_City2",    "Korve_City3",  "Korve_City4",
    "Korve_Dip_Target1", "Korve_Dip_Target2", "Korve_Target2"};

// The list order fixes the sound ids, since simhost_run numbers these names from 500 in this
// order. Nine names are event sounds. MERTH4 is only the message of Korve_Target1's program.
inline const std::vector<std::string> kSounds = {"MERTH4", "MERTH1",     "General_54", "MERTH2",     "MERTH3",
                                                 "MERTH5", "General_32", "General_14", "General_61", "General_26"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target.
struct TextCondition {
  // 'R' marks a pair polled for reaching and leaving, and 'D' an entity observed for destruction.
  // The tests branch on these two values only.
  char kind;
  std::string subject;
  // distance and object are used only by 'R' rows. 'D' rows keep the defaults.
  double distance = 0.0;
  std::string object{};
};

// A row of the events table; every sound plays with 0.0.
struct TextEvent {
  // Compared with the name the GlobalCharacter gives the event of the same number.
  const char* className;
  // How many times the event may react. The loss-group test destroys enough entities to go one
  // past it.
  int limit;
  // Reached polls run in this order within a tick, which is the order the tick tests expect.
  std::vector<TextCondition> conditions;
  // With nullptr the reaction makes no sound call and no sound is looked up at attach.
  const char* sound;  // or nullptr
  const char* reaction;
  // When set, the reaction ends with the Korve_Target1 schedule, and tables_test expects the event
  // to have exactly one receiver.
  bool startsTarget;  // sends "Korve_Target1" trigger 2
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"BeginingEventBehavior", 1, {{'R', "Korve_Target1", 30000.0, "F15_1"}}, "MERTH1", "Begining", true},
    {"Tar1_DestroyedEventBehavior", 1, {{'D', "Korve_Target1"}}, "General_54", "Tar1_Destroyed", false},
    {"CloudsAboveTarget_2EventBehavior",
     1,
     {{'R', "Korve_Target2", 15000.0, "F15_1"}},
     "MERTH2",
     "CloudsAboveTarget_2",
     false},
    {"BogiesAriving_3EventBehavior",
     1,
     {{'R', "F15_1", 5000.0, "Korve_Target2"},
      {'R', "F15_3", 5000.0, "Korve_Target2"},
      {'R', "F15_4", 5000.0, "Korve_Target2"}},
     "MERTH3",
     "BogiesAriving_3",
     false},
    {"ItsSU35_5EventBehavior", 1, {{'R', "F15_2", 5000.0, "Su35_1"}}, "MERTH5", "ItsSU35_5", false},
    {"ShutDown1EventBehavior",
     3,
     {{'D', "Mig29_First"}, {'D', "Mig29_Third"}, {'D', "Su35Guns_1"}, {'D', "Su35_1"}},
     nullptr,
     "ShutDown1",
     false},
    {"ShutDown2EventBehavior",
     3,
     {{'D', "Mig29_First2"}, {'D', "Mig29_Third2"}, {'D', "Su35Guns_2"}, {'D', "Su35_2"}},
     "General_32",
     "ShutDown2",
     false},
    {"ShutDown3EventBehavior",
     3,
     {{'D', "Mig29_Sec"}, {'D', "Su35GunsSec_1"}, {'D', "Su35Sec_1"}},
     "General_14",
     "ShutDown3",
     false},
    {"ShutDown4EventBehavior",
     2,
     {{'D', "Mig29_Sec2"}, {'D', "Su35GunsSec_2"}, {'D', "Su35Sec_2"}},
     "General_61",
     "ShutDown4",
     false},
    {"Il76ShutDownEventBehavior", 1, {{'D', "IL76_1"}}, "General_26", "Il76ShutDown", false},
};

}  // namespace vantor63_test
