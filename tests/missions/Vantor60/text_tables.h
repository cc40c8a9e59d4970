// The Vantor60 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor60_test {

// The init order as the roster spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA1",           "AAA2",           "AAA3",        "Austin1",     "Austin2",        "Austin3",
    "Austin4",        "AutoAudio",      "B2_1",        "B2_2",        "Buick1",         "Buick2",
    "Buick3",         "Buick4",         "Corvette1",   "Corvette2",   "Corvette3",      "Corvette4",
    "Dodge1",         "Dodge2",         "EighthMiG1",  "EighthMiG2",  "FifthMiG1",      "FifthMiG2",
    "FirstMiG1",      "FirstMiG2",      "FourthMiG1",  "FourthMiG2",  "NukeChimney1",   "NukeChimney2",
    "NukePlant1",     "NukePlant10",    "NukePlant11", "NukePlant12", "NukePlant13",    "NukePlant14",
    "NukePlant15",    "NukePlant16",    "NukePlant2",  "NukePlant3",  "NukePlant4",     "NukePlant5",
    "NukePlant6",     "NukePlant7",     "NukePlant8",  "NukePlant9",  "Sa6_1Command",   "Sa6_1Dipun1",
    "Sa6_1Dipun2",    "Sa6_1Dipun3",    "Sa6_1Dipun4", "Sa6_1Dipun5", "Sa6_1Launcher1", "Sa6_1Launcher2",
    "Sa6_1Launcher3", "Sa6_1Launcher4", "Sa6_1Radar",  "SecondMiG1",  "SecondMiG2",     "SensorNuke",
    "SensorRunway1",  "SensorRunway2",  "SevethMiG1",  "SevethMiG2",  "SixMiG1",        "SixMiG2",
    "ThirdMiG1",      "ThirdMiG2"};

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = {
    "NukeChimney1",   "NukeChimney2",   "NukePlant1",     "NukePlant10", "NukePlant11", "NukePlant12",
    "NukePlant13",    "NukePlant14",    "NukePlant15",    "NukePlant16", "NukePlant2",  "NukePlant3",
    "NukePlant4",     "NukePlant5",     "NukePlant6",     "NukePlant7",  "NukePlant8",  "NukePlant9",
    "Sa6_1Command",   "Sa6_1Dipun1",    "Sa6_1Dipun2",    "Sa6_1Dipun3", "Sa6_1Dipun4", "Sa6_1Dipun5",
    "Sa6_1Launcher2", "Sa6_1Launcher3", "Sa6_1Launcher4", "Sa6_1Radar",  "SensorNuke"};
// The strike group; tables_test expects each member to embed AG_BlueBehavior and no trigger
// program.
inline const std::vector<std::string> kAgBlue = {"Austin2",   "Austin3",   "Austin4",   "B2_1",   "B2_2",
                                                 "Buick1",    "Buick2",    "Buick3",    "Buick4", "Corvette1",
                                                 "Corvette2", "Corvette3", "Corvette4", "Dodge1", "Dodge2"};
// The patrol group, each embedding CAPBehavior; Austin1 sits here and not with the other Austins.
inline const std::vector<std::string> kCap = {"Austin1",    "EighthMiG1", "EighthMiG2", "FifthMiG1",  "FifthMiG2",
                                              "FirstMiG1",  "FirstMiG2",  "SecondMiG1", "SecondMiG2", "SevethMiG1",
                                              "SevethMiG2", "SixMiG1",    "SixMiG2"};
// The AAA group embeds SAM_PLAYER_5Behavior; AAA4 is not on the roster at all.
inline const std::vector<std::string> kSamPlayer = {"AAA1", "AAA2", "AAA3"};
// The leaders and the wingmen of the Third and Fourth MiG flights embed two different waiting
// behaviours, so the pairs are split across these two lists.
inline const std::vector<std::string> kWaitLeader = {"FourthMiG1", "ThirdMiG1"};
inline const std::vector<std::string> kWaitWingman = {"FourthMiG2", "ThirdMiG2"};
// These three have a trigger program and no library behaviour.
inline const std::vector<std::string> kTriggerOnly = {"AutoAudio", "SensorRunway1", "SensorRunway2"};
// The only entity with both a library behaviour (Sam10MilesBehavior) and a trigger program.
inline const std::vector<std::string> kSamAndTrigger = {"Sa6_1Launcher1"};

// The sixteen MiGs in the order event 11 observes them.
inline const std::vector<std::string> kMiGs = {
    "EighthMiG1", "EighthMiG2", "FifthMiG1",  "FifthMiG2",  "FirstMiG1", "FirstMiG2", "FourthMiG1", "FourthMiG2",
    "SecondMiG1", "SecondMiG2", "SevethMiG1", "SevethMiG2", "SixMiG1",   "SixMiG2",   "ThirdMiG1",  "ThirdMiG2"};

// Every sound name of the programs and events (the example's numbering),
// and the two that the embedded strike behaviours look up.
inline const std::vector<std::string> kSounds = {
    "Zennet10",   "Zennet4",   "Zennet11",  "Zennet6",   "Zennet5",   "Zennet7",    "Zennet9",
    "Zennet1",    "Zennet2",   "Zennet3",   "Ezrun3",    "Zennet12",  "General_11", "General_17",
    "General_32", "General70", "General71", "General78", "General79", "Let's roll", "Wing12"};

// A distance condition: subject within (reached) or beyond (left) distance of object. The events
// test passes the three fields in this order to Sim_Behavior_IsEntityReached and
// Sim_Behavior_IsEntityLeft.
struct TextPair {
  std::string subject;
  double distance;
  std::string object;
};

// An observation made at reset.
struct TextObserved {
  std::string target;
  bool hit;
};

// One event as the text gives it. limit caps how often it reacts, the reaction name goes to
// Sim_Behavior_SetReactionOccurred, and tables_test checks that reached or left pairs make the
// event polled.
struct TextEvent {
  const char *className;
  const char *reaction;
  int limit;
  const char *sound;  // or null
  // 0.0 whenever sound is null; Closing to the Nuke, for example, plays Zennet7 after 10.0.
  double soundDelay;
  const char *debrief;                               // or null
  // Each record goes to the named entity with this trigger state; Sam is destroyed, for example,
  // sends state 2 to Sa6_1Launcher1.
  std::vector<std::pair<std::string, int>> records;  // receiver and trigger state
  std::vector<TextPair> reached;
  std::vector<TextPair> left;
  std::vector<TextObserved> observed;
};

// Event 7's reached list. NukePlant1 pairs with Austin3 and Austin4, and each of the fourteen
// plants below pairs with Austin1 and Austin2, giving 2 + 14 × 2 = 30 pairs, all at 25000.0.
// NukePlant2 is not among them.
inline std::vector<TextPair> plantPairs() {
  std::vector<TextPair> pairs = {{"NukePlant1", 25000.0, "Austin3"}, {"NukePlant1", 25000.0, "Austin4"}};
  for (const char *plant :
       {"NukePlant10", "NukePlant11", "NukePlant12", "NukePlant13", "NukePlant14", "NukePlant15", "NukePlant16",
        "NukePlant3", "NukePlant4", "NukePlant5", "NukePlant6", "NukePlant7", "NukePlant8", "NukePlant9"}) {
    pairs.push_back({plant, 25000.0, "Austin1"});
    pairs.push_back({plant, 25000.0, "Austin2"});
  }
  return pairs;
}

// One observation per MiG, with hit false, in kMiGs order. CountingBog's limit of 16 matches these
// 16 targets, so every loss can react.
inline std::vector<TextObserved> migLosses() {
  std::vector<TextObserved> observed;
  for (const std::string &mig : kMiGs) observed.push_back({mig, false});
  return observed;
}

// Row k - 1 is event k, and the tests index it by event number, so reordering rows renumbers the
// events.
inline const std::vector<TextEvent> kTextEvents = {
    {"ThirdandFourthMiGsInterceptingEventBehavior",
     "Third and Fourth MiGs Intercepting",
     1,
     nullptr,
     0.0,
     nullptr,
     {},
     {{"ThirdMiG1", 15000.0, "Buick1"},
      {"ThirdMiG1", 15000.0, "Buick2"},
      {"ThirdMiG2", 15000.0, "Buick1"},
      {"ThirdMiG2", 15000.0, "Buick2"}},
     {},
     {}},
    {"ReminderForDodgeEventBehavior",
     "Reminder For Dodge",
     1,
     "Zennet5",
     0.0,
     nullptr,
     {},
     {{"NukePlant2", 30000.0, "Dodge1"}, {"NukePlant2", 30000.0, "Dodge2"}},
     {},
     {}},
    {"ClosingtotheNukeEventBehavior",
     "Closing to the Nuke",
     1,
     "Zennet7",
     10.0,
     nullptr,
     {{"AutoAudio", 6}},
     {{"NukeChimney1", 5000.0, "Dodge1"}, {"NukeChimney2", 5000.0, "Dodge2"}},
     {},
     {}},
    {"SamisdestroyedEventBehavior",
     "Sam is destroyed",
     1,
     "Zennet9",
     7.0,
     "SA6 destroyed",
     {{"Sa6_1Launcher1", 2}},
     {},
     {},
     {{"Sa6_1Command", false}, {"Sa6_1Radar", false}}},
    {"Play1and10EventBehavior", "Play1and10", 1, "Zennet1", 0.0, nullptr, {{"AutoAudio", 2}}, {}, {}, {}},
    {"Play2EventBehavior",
     "Play2",
     1,
     "Zennet2",
     15.0,
     nullptr,
     {},
     {},
     {{"Austin2", 300.0, "SensorRunway2"},
      {"Austin3", 300.0, "SensorRunway2"},
      {"Austin4", 300.0, "SensorRunway2"},
      {"SensorRunway2", 300.0, "Austin1"}},
     {}},
    {"Play3and4EventBehavior", "Play3and4", 1, "Zennet3", 0.0, nullptr, {{"AutoAudio", 3}}, plantPairs(), {}, {}},
    {"HitCoreEventBehavior",
     "HitCore",
     1,
     nullptr,
     0.0,
     "Reactor is hit",
     {},
     {},
     {},
     {{"NukePlant4", false}, {"NukePlant4", true}}},
    {"HitHumanEventBehavior",
     "HitHuman",
     1,
     nullptr,
     0.0,
     "HumanHit",
     {},
     {},
     {},
     {{"NukePlant1", false}, {"NukePlant1", true}}},
    {"HitRightEventBehavior", "HitRight", 1, "Ezrun3", 2.0, "Hit The Control", {}, {}, {}, {{"NukePlant2", false}}},
    {"CountingBogEventBehavior", "CountingBog", 16, nullptr, 0.0, nullptr, {}, {}, {}, migLosses()},
    {"DodgeCanProcEventBehavior", "DodgeCanProc", 1, "Zennet12", 4.0, nullptr, {}, {}, {}, {}},
    {"PlayGen11EventBehavior", "PlayGen11", 1, "General_11", 2.0, nullptr, {}, {}, {}, {}},
    {"PlayGen17EventBehavior", "PlayGen17", 1, "General_17", 2.0, nullptr, {}, {}, {}, {}},
    {"PlayGen32EventBehavior", "PlayGen32", 1, "General_32", 2.0, nullptr, {}, {}, {}, {}},
    {"PlayGen70EventBehavior", "PlayGen70", 1, "General70", 2.0, nullptr, {}, {}, {}, {}},
    {"PlayGen71EventBehavior", "PlayGen71", 1, "General71", 2.0, nullptr, {}, {}, {}, {}},
    {"PlayGen78EventBehavior", "PlayGen78", 1, "General78", 2.0, nullptr, {}, {}, {}, {}},
    {"PlayGen79EventBehavior", "PlayGen79", 1, "General79", 2.0, nullptr, {}, {}, {}, {}},
};

}  // namespace vantor60_test
