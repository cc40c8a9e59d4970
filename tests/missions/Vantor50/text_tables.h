// The Vantor50 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace vantor50_test {

// "Prefix" a to b, in number order; with `width` 2, "01" and so on.
inline std::vector<std::string> range(const std::string &prefix, int a, int b,
                                      std::size_t width = 1) {
  // Zeros are added on the left until the number has width digits, so range("SensorMiG", 1, 16, 2)
  // gives SensorMiG01 to SensorMiG16; wider numbers stay as they are, and a > b gives an empty
  // list.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) {
    std::string number = std::to_string(i);
    while (number.size() < width)
      number = "0" + number;
    names.push_back(prefix + number);
  }
  return names;
}

inline std::vector<std::string>
join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto &list : lists)
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The roster table's rows 1 to 99; the GlobalCharacter is the 100th.
inline const std::vector<std::string> kInitOrder = join({
    {"AudioVantor501_3_4"},
    range("Austin", 1, 4),
    {"Border1", "Border1_1", "Border1_1d", "Border1d", "Border2", "Border2_2",
     "Border2_2d", "Border2d", "Border3", "Border3_3", "Border3_3d", "Border3d",
     "Border4", "Border4_4", "Border4_4d", "Border4d"},
    {"BorderSign1", "BorderSign10", "BorderSign11", "BorderSign2",
     "BorderSign3", "BorderSign4", "BorderSign5", "BorderSign6", "BorderSign7",
     "BorderSign8", "BorderSign9"},
    {"Buckeye"},
    range("Buick", 1, 4),
    {"DummyPlane1", "DummyPlane2", "IL_76", "Iraqi_Boeing", "M_23_1", "M_23_2"},
    range("MiG29_", 1, 8),
    {"Mir_1", "Mir_2", "Sa3_11", "Sa3_22", "Sa3_33", "Sa3_44", "Sa3_55"},
    {"Sa6_1Launcher1", "Sa6_1Launcher2", "Sa6_1Radar", "Sa6_2Launcher1",
     "Sa6_2Launcher2", "Sa6_2Radar", "Sa6_3Launcher1", "Sa6_3Launcher2",
     "Sa6_3Radar", "Sa6_4Launcher1", "Sa6_4Launcher2", "Sa6_4Radar"},
    {"Sa8_1Laun1", "Sa8_1Laun2", "Sa8_2Laun1", "Sa8_2Laun2", "SenObj2",
     "SensorFail"},
    range("SensorMiG", 1, 16, 2),
    {"SensorPass", "Su22_1", "Su22_2", "Su25_1", "Su25_2", "Texaco",
     "TextMessage"},
});

// The groups of the roster by what they embed, each as the text lists it.
inline const std::vector<std::string> kPassive = join({
    {"Border1", "Border1_1", "Border1_1d", "Border1d", "Border2", "Border2_2",
     "Border2_2d", "Border2d", "Border3", "Border3_3", "Border3_3d", "Border3d",
     "Border4", "Border4_4", "Border4_4d", "Border4d"},
    {"BorderSign1", "BorderSign10", "BorderSign11", "BorderSign2",
     "BorderSign3", "BorderSign4", "BorderSign5", "BorderSign6", "BorderSign7",
     "BorderSign8", "BorderSign9"},
    {"Sa3_11", "Sa6_1Launcher2", "Sa6_1Radar", "Sa6_2Launcher2", "Sa6_2Radar",
     "Sa6_3Launcher2", "Sa6_3Radar", "Sa6_4Launcher2", "Sa6_4Radar"},
});
// Austin1 to 4 and Buick1 to 4, the 8 close air support aircraft.
inline const std::vector<std::string> kCas =
    join({range("Austin", 1, 4), range("Buick", 1, 4)});
// MiG29_5 to 8 navigate while MiG29_1 to 4 patrol as kCap, so the MiG range is split between two
// groups.
inline const std::vector<std::string> kNavigate = join(
    {{"Buckeye", "DummyPlane1", "DummyPlane2", "IL_76", "Iraqi_Boeing",
      "M_23_1", "M_23_2"},
     range("MiG29_", 5, 8),
     {"Mir_1", "Mir_2", "Su22_1", "Su22_2", "Su25_1", "Su25_2", "Texaco"}});
inline const std::vector<std::string> kCap = range("MiG29_", 1, 4);
inline const std::vector<std::string> kSam10Miles = {"Sa3_33", "Sa3_44",
                                                     "Sa3_55"};
inline const std::vector<std::string> kSam3Miles = {"Sa8_1Laun1", "Sa8_1Laun2",
                                                    "Sa8_2Laun1", "Sa8_2Laun2"};
// These three and kLaunchers carry a trigger program as well as a library behaviour.
inline const std::vector<std::string> kMissionAndTrigger = {
    "AudioVantor501_3_4", "SensorFail", "SensorPass"};
inline const std::vector<std::string> kLaunchers = {
    "Sa3_22", "Sa6_1Launcher1", "Sa6_2Launcher1", "Sa6_3Launcher1",
    "Sa6_4Launcher1"};
// Sixteen names in number order; kSensors[n - 1] pairs with kBandits[n - 1].
inline const std::vector<std::string> kSensors = range("SensorMiG", 1, 16, 2);
// 1 + 16 + 1 entities, the 18 the trigger-only group expects.
inline const std::vector<std::string> kTriggerOnly =
    join({{"SenObj2"}, kSensors, {"TextMessage"}});

// Bandit n is paired with sensor n.
inline const std::vector<std::string> kBandits =
    join({{"M_23_1", "M_23_2"},
          range("MiG29_", 1, 8),
          {"Mir_1", "Mir_2", "Su22_1", "Su22_2", "Su25_1", "Su25_2"}});

// Every sound name of the module's programs and events.
inline const std::vector<std::string> kSounds = {
    "Vantor501",  "Vantor5015", "Vantor503",  "Vantor507",  "Vantor5010",
    "Vantor504",  "General_20", "General_21", "General_22", "Vantor505",
    "Vantor502",  "Vantor506",  "General_30", "General_32", "Vantor508",
    "General_55", "Vantor5016", "Vantor5012", "Vantor5013", "Vantor5011"};

// A reached-condition: subject within distance of object.
struct TextPair {
  // The entity that must come within distance.
  std::string subject;
  double distance;
  std::string object;
};

// A kEventSetStates record that sets a trigger program (motionState stays -2).
struct TextRecord {
  std::string entity;
  // Written into the first field of the record; motionState stays -2.
  int triggerState;
};

// One event as its entry gives it.
struct TextEvent {
  std::string className;
  int limit;
  // Null when the event plays nothing; TextEvent e{} leaves it null.
  const char *sound; // or null
  // Value-initialised to 0.0 unless set, as event 4 sets it to 1.0.
  double soundDelay;
  std::vector<std::string>
      messages; // the steps' sounds, looked up after the event's sound
  // Each entity appears once, at the place it is first needed.
  std::vector<std::string> lookups;   // the kept entities, in look-up order
  std::vector<std::string> destroyed; // observed targets, in registration order
  std::vector<TextPair> reached;
  // Empty when the event submits no debrief.
  std::string debrief; // or empty
  std::string reaction;
  std::vector<TextRecord> records;
  // What the steps of the events without a count do before the rest of the
  // reaction: the events they fire with delay 0.0, or the mission failure.
  std::vector<int> fires;
  // Only event 24 sets it.
  bool failsMission = false;
};

// The numbers of the family members in index order: 1, 10 to 16, 2 to 9.
inline const std::vector<int> kTextOrder = {1, 10, 11, 12, 13, 14, 15, 16,
                                            2, 3,  4,  5,  6,  7,  8,  9};

// Builds the 78 entries in event order, so entry k - 1 is event k; each block below carries its
// event numbers.
inline std::vector<TextEvent> textEvents() {
  std::vector<TextEvent> events;
  // The class name keeps only letters, digits and '_' of the reaction, so "Sa6-4 is destroyed"
  // gives "Sa64isdestroyedEventBehavior". The cast avoids passing a negative char to isalnum.
  const auto simple = [](std::string reaction, int limit) {
    TextEvent e{};
    std::string cls;
    for (char c : reaction) {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
        cls += c;
    }
    e.className = cls + "EventBehavior";
    e.limit = limit;
    e.reaction = std::move(reaction);
    return e;
  };
  // The approach warnings, events 2 and 5: limit 1, a sound, and eight reached pairs, each border
  // point within 20000 of first and each 'd' point within 20000 of second.
  const auto flight = [&](const char *reaction, const char *sound,
                          const std::string &first, const std::string &second) {
    TextEvent e = simple(reaction, 1);
    e.sound = sound;
    // first comes right after Border1 and second right after Border1d, since that is where each is
    // first looked up.
    e.lookups = {"Border1",  first,     "Border1d", second,    "Border2",
                 "Border2d", "Border3", "Border3d", "Border4", "Border4d"};
    for (const char *n : {"1", "2", "3", "4"}) {
      e.reached.push_back({std::string("Border") + n, 20000, first});
      e.reached.push_back({std::string("Border") + n + "d", 20000, second});
    }
    return e;
  };
  // 1
  TextEvent e1 = simple("Aircraft has Passed the Border", 50);
  events.push_back(e1);
  // 2
  events.push_back(flight("Alpha is getting close to the border", "Vantor505",
                          "Austin1", "Austin2"));
  // 3
  TextEvent e3 = simple("Blue aircrafts is in the DMZ", 1);
  // SensorFail is looked up first because the event's record targets it, ahead of the sixteen
  // reached pairs.
  e3.lookups = {"SensorFail", "Border1_1", "Austin1",    "Buick1",
                "Border1_1d", "Austin2",   "Buick2",     "Border2_2",
                "Border2_2d", "Border3_3", "Border3_3d", "Border4_4",
                "Border4_4d"};
  for (const char *n : {"1", "2", "3", "4"}) {
    const std::string point = std::string("Border") + n + "_" + n;
    e3.reached.push_back({point, 20000, "Austin1"});
    e3.reached.push_back({point, 20000, "Buick1"});
    e3.reached.push_back({point + "d", 20000, "Austin2"});
    e3.reached.push_back({point + "d", 20000, "Buick2"});
  }
  e3.debrief = "EnterDMZ";
  // Sets SensorFail's trigger program to state 2.
  e3.records = {{"SensorFail", 2}};
  events.push_back(e3);
  // 4
  TextEvent e4 = simple("Bravo is entering the Sa-3 range", 1);
  e4.sound = "Vantor502";
  e4.soundDelay = 1.0;
  events.push_back(e4);
  // 5
  events.push_back(flight("Bravo is getting close to the border", "Vantor506",
                          "Buick1", "Buick2"));
  // 6, 7
  events.push_back(simple("Check mission pass", 99999999));
  TextEvent e7 = simple("CountDesBandits", 20);
  e7.messages = {"General_30", "General_32"};
  events.push_back(e7);
  // 8 to 23
  for (int n : kTextOrder) {
    TextEvent e = simple("Crossed" + std::to_string(n), 1);
    e.lookups = {"TextMessage"};
    e.records = {{"TextMessage", n + 1}};
    events.push_back(e);
  }
  // 24
  TextEvent e24 = simple("Five Bogies have crossed", 1);
  e24.sound = "Vantor508";
  e24.debrief = "PlanePassed";
  e24.failsMission = true;
  events.push_back(e24);
  // 25 to 28
  TextEvent e25 = simple("Il76Destoryed", 1);
  e25.destroyed = {"IL_76"};
  e25.debrief = "Il76Destroyed";
  events.push_back(e25);
  TextEvent e26 = simple("Iraqi Boeing Hit", 1);
  e26.sound = "General_55";
  e26.destroyed = {"Iraqi_Boeing"};
  e26.debrief = "CivilianIsHit";
  events.push_back(e26);
  // Event 27: limit 2 and nothing but its reaction.
  events.push_back(simple("MiG - Sierra Hotel", 2));
  TextEvent e28 = simple("MiG - Watch them go down", 10);
  e28.sound = "Vantor5016";
  events.push_back(e28);
  // 29 to 34
  for (int n = 0; n <= 5; ++n) {
    TextEvent e = simple("Passed" + std::to_string(n), 1);
    e.lookups = {"SensorPass", "SenObj2"};
    e.debrief = "PlaneStay" + std::to_string(n);
    e.records = {{"SensorPass", 2}, {"SenObj2", 2}};
    events.push_back(e);
  }
  // 35 to 37
  TextEvent e35 = simple("Red Aircraft is about to cross the border", 1);
  e35.sound = "Vantor5012";
  e35.lookups = {"Mir_1", "Border2", "Su22_1"};
  // 18000 here, against the 20000 of the approach warnings.
  e35.reached = {{"Mir_1", 18000, "Border2"}, {"Su22_1", 18000, "Border2"}};
  events.push_back(e35);
  // Event 36 only plays a sound: no look-ups, conditions or records.
  TextEvent e36 = simple("Red Aircraft is about to cross the border 2", 1);
  e36.sound = "Vantor5013";
  events.push_back(e36);
  TextEvent e37 = simple("Red Aircraft is about to cross the border 3", 1);
  e37.sound = "Vantor5011";
  e37.lookups = {"Su25_1", "Border2"};
  e37.reached = {{"Su25_1", 18000, "Border2"}};
  events.push_back(e37);
  // 38, 39
  TextEvent e38 = simple("Sa-3 Radar is Destroyed", 1);
  e38.lookups = {"Sa3_2"};
  events.push_back(e38);
  TextEvent e39 = simple("Sa-3 Radar2 is Destroyed", 1);
  e39.lookups = {"Sa3_22"};
  e39.destroyed = {"Sa3_11"};
  e39.records = {{"Sa3_22", 2}};
  events.push_back(e39);
  // 40 to 43
  for (int n = 1; n <= 4; ++n) {
    const std::string site = "Sa6_" + std::to_string(n);
    TextEvent e = simple("Sa6-" + std::to_string(n) + " is destroyed", 1);
    e.lookups = {site + "Launcher1"};
    e.destroyed = {site + "Radar"};
    e.records = {{site + "Launcher1", 2}};
    events.push_back(e);
  }
  // 44 to 59, 60 to 75
  for (const char *family : {"SensDes", "SensPass"}) {
    const bool pass = std::string(family) == "SensPass";
    for (int n : kTextOrder) {
      const std::string sensor = kSensors[static_cast<std::size_t>(n - 1)];
      const std::string bandit = kBandits[static_cast<std::size_t>(n - 1)];
      TextEvent e = simple(family + std::to_string(n), 1);
      e.records = {{sensor, 2}};
      if (pass) {
        e.lookups = {sensor, bandit, "Border2"};
        // A pass family member waits for its bandit within 10000 of Border2, then fires event 1
        // with delay 0.0.
        e.reached = {{bandit, 10000, "Border2"}};
        e.fires = {1};
      } else {
        e.lookups = {sensor};
        // A destroy family member observes its bandit's destruction instead.
        e.destroyed = {bandit};
      }
      events.push_back(e);
    }
  }
  // 76 to 78
  TextEvent e76 = simple("CountingSensors", 16);
  e76.destroyed = kSensors;
  events.push_back(e76);
  TextEvent e77 = simple("Objective2ok", 1);
  e77.destroyed = {"SenObj2"};
  e77.debrief = "BanditsDestroyed";
  events.push_back(e77);
  TextEvent e78 = simple("DestroySenObj2", 1);
  e78.lookups = {"SenObj2"};
  e78.records = {{"SenObj2", 2}};
  events.push_back(e78);
  return events;
}

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = textEvents();

// The events whose reaction runs a count over mission variables.
inline bool isCounter(std::size_t k) {
  // 1, 6, 7 and 76; tables_test adds 24 and 60 to 75 for the events with step sequences.
  return k == 1 || k == 6 || k == 7 || k == 76;
}

} // namespace vantor50_test
