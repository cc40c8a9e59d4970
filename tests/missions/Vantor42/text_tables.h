// The Vantor42 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor42_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Both ends are included and numbers are not zero-padded, so range("Truck", 1, 3) gives Truck1,
  // Truck2, Truck3; a above b gives an empty list.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Concatenates the lists in argument order and keeps any duplicates.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = join({{"AutuAudioPlay"},
                                                         range("F15_", 1, 4),
                                                         range("LandSensor", 1, 6),
                                                         range("Mi24_", 1, 6),
                                                         {"MiG29_1", "MiG29_2", "SensorTransport"},
                                                         range("SensorTurn", 1, 3),
                                                         {"Suhoi_1", "Suhoi_2", "Transport1", "Transport2"},
                                                         range("Truck", 1, 8)});

// Library characters by their behaviour's class name.
struct LibraryGroup {
  // Compared with the library behaviour's getName() and passed to findBehavior.
  const char* behavior;
  std::vector<std::string> entities;
};
// Four CAS, four CAP and two Navigate entities: the ten library characters.
inline const std::vector<LibraryGroup> kLibrary = {
    {"CASBehavior", range("F15_", 1, 4)},
    {"CAPBehavior", {"MiG29_1", "MiG29_2", "Suhoi_1", "Suhoi_2"}},
    {"NavigateBehavior", {"Transport1", "Transport2"}},
};

// One audio trigger, six land sensors, one transport sensor and three turn sensors: eleven trigger
// characters.
inline const std::vector<std::string> kTriggers =
    join({{"AutuAudioPlay"}, range("LandSensor", 1, 6), {"SensorTransport"}, range("SensorTurn", 1, 3)});
// Six choppers and eight trucks: fourteen motion characters.
inline const std::vector<std::string> kMotions = join({range("Mi24_", 1, 6), range("Truck", 1, 8)});

// Kept in byte order like the init order, which puts digits before '_', so General80 precedes
// General_13 and Canmoth12 precedes Canmoth2. simhost_run hands this list to numbered with a start
// of 500.
inline const std::vector<std::string> kSounds = {"Canmoth1",   "Canmoth10", "Canmoth11", "Canmoth12",  "Canmoth2",
                                                 "Canmoth3",   "Canmoth6",  "Canmoth7",  "Canmoth8",   "General70",
                                                 "General71",  "General78", "General80", "General_13", "General_32",
                                                 "General_36", "General_56"};

// A polled condition: subject within distance of object.
struct TextPair {
  std::string subject;
  double distance;
  std::string object;
};

// A kEventSetStates record: entity, trigger state, motion state.
struct TextRecord {
  std::string entity;
  int triggerState;
  int motionState;
};

// One row per event, in event order. limit is 1 except for the two counting events, where it
// equals their destroyed count: 6 choppers and 2 transports.
struct TextEvent {
  const char* className;
  const char* reaction;
  int limit;
  std::vector<TextPair> polled;
  // The targets whose destruction the event waits for. For events 10, 12, 13 and 14, lookups lists
  // exactly these names.
  std::vector<std::string> destroyed;
  const char* sound;  // or null
  double soundDelay;
  const char* debrief;  // or null
  // The set-states records the reaction sends, in the order they are sent.
  std::vector<TextRecord> records;
  // The entities reset looks up after the sound, as the text lists them; the
  // destroyed targets are the observed ones, each handed to the host right
  // after its look-up.
  std::vector<std::string> lookups;
};

// Events 1 to 6: the pairs' entities after the receivers, each once.
inline std::vector<std::string> pairLookups(const std::vector<std::string>& receivers,
                                            const std::vector<TextPair>& pairs) {
  // Receivers come first, in the given order and never deduplicated. Each pair then adds its
  // subject and its object unless the name is already present, from a receiver or from an earlier
  // pair. For event 5, receiver SensorTurn2 and the pairs SensorTransport–Transport1 and
  // SensorTransport–Transport2 give SensorTurn2, SensorTransport, Transport1, Transport2.
  std::vector<std::string> names = receivers;
  auto add = [&](const std::string& name) {
    for (const std::string& n : names) {
      if (n == name) return;
    }
    names.push_back(name);
  };
  for (const TextPair& p : pairs) {
    add(p.subject);
    add(p.object);
  }
  return names;
}

// Pairs subjects[i] with objects[i] at one distance. objects must hold at least as many names as
// subjects, since only the size of subjects bounds the loop.
inline std::vector<TextPair> pairs(const std::vector<std::string>& subjects, double distance,
                                   const std::vector<std::string>& objects) {
  std::vector<TextPair> list;
  for (std::size_t i = 0; i < subjects.size(); ++i) list.push_back({subjects[i], distance, objects[i]});
  return list;
}

// Each of the four F15s watches one chopper: Mi24_1, Mi24_3, Mi24_5 and Mi24_6 in turn.
inline const std::vector<TextPair> kEyeContact =
    pairs(range("F15_", 1, 4), 2500.0, {"Mi24_1", "Mi24_3", "Mi24_5", "Mi24_6"});
// Truck i watches Mi24_i for i from 1 to 6; Truck7 and Truck8 appear in no pair.
inline const std::vector<TextPair> kAboutToLand = pairs(range("Truck", 1, 6), 2000.0, range("Mi24_", 1, 6));
// Each turn sensor watches two choppers: SensorTurn1 watches Mi24_1 and Mi24_2, SensorTurn2
// watches Mi24_3 and Mi24_4, and SensorTurn3 watches Mi24_5 and Mi24_6.
inline const std::vector<TextPair> kTurningEast =
    pairs({"SensorTurn1", "SensorTurn1", "SensorTurn2", "SensorTurn2", "SensorTurn3", "SensorTurn3"}, 700.0,
          range("Mi24_", 1, 6));
// LandSensor i against Mi24_i at 10.0, the shortest distance of all the pairs.
inline const std::vector<TextPair> kLanded = pairs(range("LandSensor", 1, 6), 10.0, range("Mi24_", 1, 6));
// Both transports against the one sensor at 200.0; kGettingAway below swaps subject and object and
// uses 25000.0.
inline const std::vector<TextPair> kRanAway =
    pairs({"SensorTransport", "SensorTransport"}, 200.0, {"Transport1", "Transport2"});
inline const std::vector<TextPair> kGettingAway =
    pairs({"Transport1", "Transport2"}, 25000.0, {"SensorTransport", "SensorTransport"});

// SensorTurn1 comes first with trigger state 3 and motion state -2. Truck1 to Truck8 follow, each
// with trigger state -2 and motion state 2, for nine records in all; event 4 uses them.
inline std::vector<TextRecord> landedRecords() {
  std::vector<TextRecord> records = {{"SensorTurn1", 3, -2}};
  for (const std::string& truck : range("Truck", 1, 8)) records.push_back({truck, -2, 2});
  return records;
}

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"EyecontactEventBehavior",
     "Eye contact",
     1,
     kEyeContact,
     {},
     "Canmoth2",
     0.0,
     nullptr,
     {{"AutuAudioPlay", 5, -2}},
     pairLookups({"AutuAudioPlay"}, kEyeContact)},
    {"ChoppersareabouttolandEventBehavior",
     "Choppers are about to land",
     1,
     kAboutToLand,
     {},
     "Canmoth8",
     0.0,
     nullptr,
     {},
     pairLookups({}, kAboutToLand)},
    {"ChoppersareturningeastEventBehavior",
     "Choppers are turning east",
     1,
     kTurningEast,
     {},
     "Canmoth3",
     0.0,
     nullptr,
     {},
     pairLookups({}, kTurningEast)},
    {"ChoppershavelandedEventBehavior",
     "Choppers have landed",
     1,
     kLanded,
     {},
     "Canmoth11",
     20.0,
     "Choppers Have Landed",
     landedRecords(),
     pairLookups(join({{"SensorTurn1"}, range("Truck", 1, 8)}), kLanded)},
    {"TrnsportershaveranawayEventBehavior",
     "Trnsporters have ran away",
     1,
     kRanAway,
     {},
     nullptr,
     0.0,
     "Transports Have Ran Away",
     {{"SensorTurn2", 3, -2}},
     pairLookups({"SensorTurn2"}, kRanAway)},
    {"TransGettingAwayEventBehavior",
     "TransGettingAway",
     1,
     kGettingAway,
     {},
     "Canmoth10",
     0.0,
     nullptr,
     {},
     pairLookups({}, kGettingAway)},
    {"HitChopp1EventBehavior", "HitChopp1", 1, {}, {}, "General_56", 1.0, nullptr, {}, {}},
    {"HitChopp2EventBehavior", "HitChopp2", 1, {}, {}, "General80", 1.0, nullptr, {}, {}},
    {"HitChopp3EventBehavior", "HitChopp3", 1, {}, {}, "General70", 1.0, "ChopperDestroyed", {}, {}},
    {"HitMiG1EventBehavior", "HitMiG1", 1, {}, {"MiG29_1"}, "General78", 1.0, nullptr, {}, {"MiG29_1"}},
    {"HitMiG2EventBehavior", "HitMiG2", 1, {}, {}, "General71", 1.0, nullptr, {}, {}},
    {"HitMiG3EventBehavior", "HitMiG3", 1, {}, {"Suhoi_1"}, "General_32", 1.0, nullptr, {}, {"Suhoi_1"}},
    {"CountingChoppersEventBehavior",
     "CountingChoppers",
     6,
     {},
     range("Mi24_", 1, 6),
     nullptr,
     0.0,
     nullptr,
     {},
     range("Mi24_", 1, 6)},
    {"CountingTransEventBehavior",
     "CountingTrans",
     2,
     {},
     {"Transport1", "Transport2"},
     nullptr,
     0.0,
     nullptr,
     {},
     {"Transport1", "Transport2"}},
    {"TransportDes1EventBehavior", "TransportDes1", 1, {}, {}, "General_13", 2.0, nullptr, {}, {}},
    {"TransportDes2EventBehavior", "TransportDes2", 1, {}, {}, "General_56", 2.0, "TransportsDestroyed", {}, {}},
};

}  // namespace vantor42_test
