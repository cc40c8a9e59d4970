// The Vantor19 roster, pairs and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace vantor19_test {

// Appends the lists in argument order into one vector and keeps duplicates; no lists give an empty
// vector.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {"Austin_1",
                                                    "Austin_2",
                                                    "Austin_3",
                                                    "Austin_4",
                                                    "Buick_1",
                                                    "Buick_2",
                                                    "Ford_1",
                                                    "Ford_2",
                                                    "Heli1",
                                                    "Heli2",
                                                    "Heli3",
                                                    "MIG_1",
                                                    "MIG_2",
                                                    "M_1",
                                                    "M_2",
                                                    "Mig11",
                                                    "Mig22",
                                                    "Mig33",
                                                    "Mig44",
                                                    "Rtank1",
                                                    "Rtank2",
                                                    "Rtank3",
                                                    "Rtank4",
                                                    "SU_1",
                                                    "SU_2",
                                                    "Sen1",
                                                    "Shell",
                                                    "Tank1",
                                                    "Tank2",
                                                    "Tank3",
                                                    "Tank4",
                                                    "Sen2",
                                                    "Radar",
                                                    "Sen3",
                                                    "Sen6",
                                                    "XSU_3",
                                                    "XSU_4",
                                                    "XMig",
                                                    "Xmig_2",
                                                    "Sen7",
                                                    "Sen8",
                                                    "Sen24",
                                                    "Sen52",
                                                    "Sen53",
                                                    "Sen54",
                                                    "Austin_MidRunway_Sens",
                                                    "Buick_MidRunway_Sens",
                                                    "Sen4",
                                                    "SEnX",
                                                    "Sen9"};

// The roster's groups by what they embed.
inline const std::vector<std::string> kCap = {"Austin_1", "Austin_2", "Austin_3", "Austin_4", "Buick_1", "Buick_2",
                                              "Ford_1",   "Ford_2",   "SU_1",     "SU_2",     "XSU_3",   "XMig"};
// The roster test expects the sizes 12, 6, 4, 2, 3, 12 and 11 for kCap, kWingmen, kInterceptors,
// kNavigating, kHelicopters, kTriggers and kPassive.
inline const std::vector<std::string> kWingmen = {"MIG_2", "M_2", "Mig22", "Mig44", "XSU_4", "Xmig_2"};
// Each member must embed Interceptor1Behavior and have no program.
inline const std::vector<std::string> kInterceptors = {"MIG_1", "M_1", "Mig11", "Mig33"};
// Each member must embed NavigateBehavior.
inline const std::vector<std::string> kNavigating = {"Shell", "Radar"};
// The only group whose members must have a motion program, named entity + "MotionBehavior".
inline const std::vector<std::string> kHelicopters = {"Heli1", "Heli2", "Heli3"};
// kHiders and kExploding are no groups of their own in the roster test; they count only through
// kTriggers, so each member must have a trigger program named entity + "TriggerBehavior".
inline const std::vector<std::string> kHiders = {"Sen3", "Sen6", "Austin_MidRunway_Sens", "Buick_MidRunway_Sens"};
// Six names; with kHiders' four and the two written in kTriggers, these make up its 12.
inline const std::vector<std::string> kExploding = {"Sen52", "Sen53", "Sen54", "Sen4", "SEnX", "Sen9"};
// Order: Sen1, Sen2, then kHiders, then kExploding; 2 + 4 + 6 = 12 entries. It is defined after
// both lists in the same header, so both are initialized before join reads them.
inline const std::vector<std::string> kTriggers = join({{"Sen1", "Sen2"}, kHiders, kExploding});
// Eleven names that must embed no library behaviour and have neither program.
inline const std::vector<std::string> kPassive = {"Rtank1", "Rtank2", "Rtank3", "Rtank4", "Tank1", "Tank2",
                                                  "Tank3",  "Tank4",  "Sen7",   "Sen8",   "Sen24"};

// A reached pair: first entity within the distance of the second.
struct Pair {
  // Compared with the condition's subject.
  const char* first;
  // Compared with the condition's object.
  const char* second;
  // Compared exactly with the condition's distance.
  double distance;
};
// One polled event of the text: its number and its pairs, in the order the event polls them.
struct PolledEvent {
  // 1-based: the events test reads kEvents[number - 1].
  int number;
  // Order matters: pair i is checked against condition i.
  std::vector<Pair> pairs;
};
// Six events, 1, 10, 11, 12, 13 and 16; the events test requires exactly these to have polled
// conditions and Latched polling.
inline const std::vector<PolledEvent> kPolledEvents = {
    {1,
     {{"Buick_1", "Sen1", 300},
      {"Buick_1", "Buick_MidRunway_Sens", 300},
      {"Buick_2", "Sen1", 300},
      {"Buick_2", "Buick_MidRunway_Sens", 300}}},
    {10,
     {{"Heli1", "Buick_1", 50000},
      {"Heli2", "Austin_1", 30000},
      {"Heli3", "Buick_1", 20000},
      {"Sen24", "Heli1", 4000}}},
    {11,
     {{"Austin_2", "Sen3", 300},
      {"Austin_2", "Austin_MidRunway_Sens", 300},
      {"Austin_3", "Sen4", 300},
      {"Austin_3", "Austin_MidRunway_Sens", 300},
      {"Austin_4", "Sen3", 200},
      {"Sen1", "Austin_1", 200}}},
    {12, {{"Austin_1", "Sen1", 5000}, {"Austin_1", "Austin_MidRunway_Sens", 300}}},
    {13, {{"Sen3", "Buick_1", 100}}},
    {16, {{"Sen7", "Heli1", 1500}, {"Sen8", "Heli2", 1500}, {"Sen9", "Heli3", 1500}}},
};

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds = {"Supply1",    "General_36", "Supply5",   "General_38", "General70",
                                                 "General_16", "General_32", "General71", "General_17", "General79",
                                                 "General_2",  "Supply6",    "Supply4"};

}  // namespace vantor19_test
