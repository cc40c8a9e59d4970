// The Vantor71 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor71_test {

// Maps a roster name to its class name, e.g. "AAA1" to "AAA1Character".
inline std::string classOf(const std::string& entity) { return entity + "Character"; }

// The kinds of the roster, each as the text lists it.
inline const std::vector<std::string> kSam3Miles = {"AAA1", "AAA2", "AAA3", "Osa1", "Osa2", "Osa3"};
// The only medium-range site.
inline const std::vector<std::string> kSam10Miles = {"AAA4"};
inline const std::vector<std::string> kStrike = {"Austin_1",   "Austin_2",   "Corvette_1",
                                                 "Corvette_2", "Corvette_3", "Corvette_4"};
// Red_7 and Red_8 are members of this kind although the init order puts them after the tanks.
inline const std::vector<std::string> kCap = {"Buick_1", "Buick_2", "Buick_3", "Buick_4", "Red_1", "Red_2",
                                              "Red_3",   "Red_4",   "Red_5",   "Red_6",   "Red_7", "Red_8"};
inline const std::vector<std::string> kTanks = {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5"};
// The only entity expected to carry a trigger program.
inline const std::vector<std::string> kTrigger = {"BridgeSensor"};
// Seventeen entities that embed no library behaviour and carry no program.
inline const std::vector<std::string> kPassive = {
    "Bridge1", "Bridge2", "Bridge2_2", "Bridge3", "Bridge4", "Bridge4Sensor", "House1", "House10", "House11",
    "House2",  "House3",  "House4",    "House5",  "House6",  "House7",        "House8", "House9"};

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA1",      "AAA2",       "AAA3",       "AAA4",          "Austin_1",     "Austin_2", "Bridge1", "Bridge2",
    "Bridge2_2", "Bridge3",    "Bridge4",    "Bridge4Sensor", "BridgeSensor", "Buick_1",  "Buick_2", "Buick_3",
    "Buick_4",   "Corvette_1", "Corvette_2", "Corvette_3",    "Corvette_4",   "House1",   "House10", "House11",
    "House2",    "House3",     "House4",     "House5",        "House6",       "House7",   "House8",  "House9",
    "Osa1",      "Osa2",       "Osa3",       "Red_1",         "Red_2",        "Red_3",    "Red_4",   "Red_5",
    "Red_6",     "Tank1",      "Tank2",      "Tank3",         "Tank4",        "Tank5",    "Red_7",   "Red_8"};

// Every sound name the events resolve.
inline const std::vector<std::string> kSounds = {"General_17", "General_38", "Ulvane5", "General_39", "Ulvane6",
                                                 "Ulvane2",    "Ulvane3",    "Ulvane1", "Kelvra1",    "Ulvane7"};

// The tanks' paths and drive times, Tank1 to Tank5.
struct TextDrive {
  const char* tank;
  const char* path;
  // Drive time of the tank along its path, in seconds.
  double seconds;
};
// One row per tank, in the order Tank1 to Tank5.
inline const std::vector<TextDrive> kDrives = {{"Tank1", "PathForTank1", 420.0},
                                               {"Tank2", "PathForTank2", 425.0},
                                               {"Tank3", "PathForTank3", 427.0},
                                               {"Tank4", "PathForTank4", 430.0},
                                               {"Tank5", "PathForTank5", 435.0}};

// One condition of the events table: 'R' a reached pair (subject within
// distance of object), 'D' a destroyed target, 'H' a hit target.
struct TextCondition {
  // One of 'R', 'D' or 'H'.
  char kind;
  std::string subject;
  // Used only by 'R' conditions; 'D' and 'H' leave it at 0.
  double distance = 0.0;
  // Empty for 'D' and 'H' conditions, which name only their target.
  std::string object;
};

// A kEventSetStates record with those states.
struct TextRecord {
  // The entity whose states the record sets.
  std::string entity;
  int triggerState;
  // The motion state the record sets; tanks(n) puts n here and -2 in the trigger field.
  int motionState;
};

// A row of the events table.
struct TextEvent {
  // The event's class name, which need not be spelled like the reaction, e.g.
  // "MiGs_closingEventBehavior" for "MiG's_closing".
  const char* className;
  // The name passed when the reaction is marked as occurred.
  const char* reaction;
  std::vector<TextCondition> conditions;
  // Null for events that play no sound, such as TanksStartScript.
  const char* sound;  // or null
  // Delay paired with the sound, e.g. 10.0 for Bridge3Down and 5.0 for Bridge2Down; 0 elsewhere.
  double soundDelay;
  // Only TankCrossBridg has a debrief text, "Tanks_Cross".
  const char* debrief;  // or null
  // State records the reaction sends, in the order the text lists them.
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k; every limit is 1.
inline const std::vector<TextEvent> kTextEvents = [] {
  // d and h build conditions with no distance and an empty object.
  auto d = [](const char* target) { return TextCondition{'D', target, 0.0, {}}; };
  auto h = [](const char* target) { return TextCondition{'H', target, 0.0, {}}; };
  // Takes the subject, then the object, then the distance, and reorders them into the struct's
  // field order, so r("Tank1", "BridgeSensor", 100.0) has subject Tank1 within 100 of
  // BridgeSensor.
  auto r = [](const char* subject, const char* object, double distance) {
    return TextCondition{'R', subject, distance, object};
  };
  // Builds one record per tank, Tank1 to Tank5, each with trigger state -2 and the given motion
  // state.
  auto tanks = [](int motionState) {
    std::vector<TextRecord> records;
    for (const char* tank : {"Tank1", "Tank2", "Tank3", "Tank4", "Tank5"}) records.push_back({tank, -2, motionState});
    return records;
  };
  // Thirteen rows, the same count the roster test expects of the GlobalCharacter prototype.
  return std::vector<TextEvent>{
      {"Bridge4DownEventBehavior",
       "Bridge4Down",
       {d("Bridge4"), d("Bridge4Sensor"), h("Bridge4Sensor")},
       "General_17",
       0.0,
       nullptr,
       {}},
      {"Bridge3DownEventBehavior", "Bridge3Down", {d("Bridge3")}, "General_38", 10.0, nullptr, {}},
      {"Bridge2DownEventBehavior", "Bridge2Down", {d("BridgeSensor")}, "Ulvane5", 5.0, nullptr, tanks(3)},
      {"Bridge1DownEventBehavior", "Bridge1Down", {d("Bridge1")}, "General_39", 0.0, nullptr, {}},
      {"TankCrossBridgEventBehavior",
       "TankCrossBridg",
       {r("BridgeSensor", "Tank2", 300.0), r("Tank1", "BridgeSensor", 100.0)},
       nullptr,
       0.0,
       "Tanks_Cross",
       {}},
      {"MiGs_closingEventBehavior",
       "MiG's_closing",
       {r("Red_1", "Austin_1", 40000.0), r("Red_2", "Austin_2", 40000.0), r("Red_3", "Corvette_1", 40000.0)},
       "Ulvane6",
       0.0,
       nullptr,
       {}},
      {"TankClosingEventBehavior",
       "TankClosing",
       {r("Bridge2", "Tank1", 4000.0), r("Tank2", "Bridge2", 3000.0)},
       "Ulvane2",
       0.0,
       nullptr,
       {}},
      {"ShipsAAAEventBehavior", "ShipsAAA", {r("Austin_1", "Osa2", 8000.0)}, "Ulvane3", 0.0, nullptr, {}},
      {"TanksComingEventBehavior",
       "TanksComing",
       {r("Tank3", "Bridge2", 9000.0), r("Tank4", "Bridge2", 9000.0), r("Tank5", "Bridge2", 9000.0)},
       "Ulvane1",
       0.0,
       nullptr,
       {}},
      {"TanksStartScriptEventBehavior",
       "TanksStartScript",
       {r("Bridge4", "Bridge4Sensor", 3000.0)},
       nullptr,
       0.0,
       nullptr,
       tanks(1)},
      {"ApproachingTargetEventBehavior",
       "ApproachingTarget",
       {r("Bridge4Sensor", "Austin_1", 30000.0)},
       "Kelvra1",
       0.0,
       nullptr,
       {}},
      {"Switch_toLaserEventBehavior",
       "Switch_toLaser",
       {r("Austin_2", "Bridge4", 38000.0)},
       "Ulvane7",
       0.0,
       nullptr,
       {}},
      {"SensorExplodeEventBehavior",
       "SensorExplode",
       {d("Bridge2"), d("Bridge2_2")},
       nullptr,
       0.0,
       nullptr,
       {{"BridgeSensor", 2, -2}}},
  };
}();

}  // namespace vantor71_test
