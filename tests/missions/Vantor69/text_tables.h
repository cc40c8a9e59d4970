// The Vantor69 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor69_test {

// The init order as the roster spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Austin_1",  "Austin_2", "Awacsp", "Buick_1",   "Buick_2",   "Buick_3",     "Buick_4", "Mir3",   "Mir4",
    "Refueller", "Sen6",     "Sky_1",  "Sky_2",     "Sky_3",     "Sky_4",       "Smoke",   "Tank11", "Tank22",
    "Tank33",    "Tank44",   "Tank55", "Tank66",    "Tank77",    "Tent1",       "Tent2",   "Tent3",  "Tent4",
    "Tent5",     "Zil1",     "Zil2",   "Zil6",      "enemyheli", "enemyheli_2", "fac",     "helo1",  "helo2",
    "m231",      "m232",     "mig23",  "mig23the2", "mirage1",   "mirage2",     "rio",     "rio1",   "rio2",
    "sen1",      "sen4",     "sen5",   "vu",        "vu2",       "watch"};

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = {"Tank11", "Tank22", "Tent1", "Tent2", "Tent3", "Tent4",
                                                  "Tent5",  "Zil1",   "Zil2",  "rio1",  "rio2",  "watch"};
// These lists, together with kPassive, must split kInitOrder so that each entity is in exactly one
// list. Each list keeps kInitOrder's order. Following the Group table in tables_test.cpp, this
// group embeds CAPBehavior and neither program.
inline const std::vector<std::string> kCap = {"Austin_1", "Austin_2", "Buick_1", "Buick_2", "Buick_3",
                                              "Buick_4",  "Mir3",     "m231",    "mig23",   "mirage1"};
// Each member embeds AAWingBehavior and neither program.
inline const std::vector<std::string> kAaWing = {"Mir4", "m232", "mig23the2", "mirage2"};
// Each member embeds AG_BlueBehavior and neither program.
inline const std::vector<std::string> kAgBlue = {"Sky_1", "Sky_2", "Sky_3", "Sky_4"};
// Each member embeds NavigateBehavior and neither program.
inline const std::vector<std::string> kNavigate = {"Awacsp", "Refueller"};
// Each member has a trigger program and no library behaviour.
inline const std::vector<std::string> kTriggerOnly = {"Sen6",   "Smoke", "Tank33", "Tank44", "Tank55", "Tank66",
                                                      "Tank77", "fac",   "sen1",   "sen4",   "sen5"};
// Each member has a motion program and no library behaviour.
inline const std::vector<std::string> kMotionOnly = {"helo1", "helo2"};
// Each member has Sam3MilesBehavior plus a trigger program; in the programs test, vu launches with
// flag 1 and vu2 with flag 0.
inline const std::vector<std::string> kSamAndTrigger = {"vu", "vu2"};
// Each member has TankBehavior plus a motion program.
inline const std::vector<std::string> kTankAndMotion = {"Zil6", "rio"};
// Each member has TankBehavior and both programs, so a set-states record can reach both at once,
// trigger first.
inline const std::vector<std::string> kTankTriggerAndMotion = {"enemyheli", "enemyheli_2"};

// Every sound name of the programs and events (the example's numbering).
inline const std::vector<std::string> kSounds = {"Brannock1",  "Brannock19", "Brannock20", "Brannock18", "Brannock30",
                                                 "Brannock31", "Brannock32", "Brannock5",  "Brannock8",  "Brannock21",
                                                 "Brannock22", "Brannock33", "Brannock7",  "Brannock4",  "Brannock9",
                                                 "Brannock6",  "Brannock10", "Brannock3",  "Brannock13", "Brannock12",
                                                 "Brannock14", "Brannock16", "General_32", "General_31", "General_16"};

// One reached pair of an event, held as subject, distance and object. An event counts as having
// polled conditions exactly when its list of these is non-empty, and tables_test checks this
// against the module.
struct TextPair {
  std::string subject;
  double distance;
  std::string object;
};

// A kEventSetStates record; the field not set stays -2.
struct TextRecord {
  std::string entity;
  // When a program receives a record, a -2 here ends it. The roster test shows this: enemyheli's
  // trigger, sent kEnded with motion state 2, never fires.
  int triggerState;
  int motionState;
};

// One event as the text gives it. The row at index i is event i + 1 in the module. The class name,
// reaction and reached list are compared there, and the other fields record what the text says the
// event sounds, submits, sends and watches.
struct TextEvent {
  const char* className;
  const char* reaction;
  const char* sound;    // or null
  const char* debrief;  // or null
  // The set-states records the event sends, in the order the text gives them.
  std::vector<TextRecord> records;
  std::vector<TextPair> reached;
  std::vector<std::string> destroyed;
  const char* hit;  // or null
};

// Each helper builds a record that sets one field and leaves the other at -2. For example,
// trig("sen5", 2) gives {"sen5", 2, -2} and mot("rio", 2) gives {"rio", -2, 2}.
inline TextRecord trig(const char* entity, int state) { return {entity, state, -2}; }
inline TextRecord mot(const char* entity, int state) { return {entity, -2, state}; }

// Twenty-one rows, matching vantor69::kEvents in size. A sound name may appear in more than one
// row: Brannock5 and Brannock16 each appear twice. Rows 13 and 16 both send trig("sen5", 9), the
// state that the programs test's "sen5 state 9" case shows making sen5 explode on delivery.
inline const std::vector<TextEvent> kTextEvents = {
    {"TruckcomingEventBehavior",
     "Truck coming!",
     "Brannock5",
     nullptr,
     {trig("sen5", 2), trig("fac", 2)},
     {{"rio", 7000.0, "fac"}},
     {},
     nullptr},
    {"Slate_do_u_have_visualEventBehavior",
     "Slate_do_u_have_visual?",
     "Brannock4",
     nullptr,
     {trig("sen5", 4), mot("rio", 2), trig("Smoke", 2)},
     {{"helo1", 4000.0, "fac"}},
     {},
     nullptr},
    {"Buick_bandits2EventBehavior",
     "Buick_bandits2",
     "Brannock9",
     nullptr,
     {},
     {{"Buick_1", 30000.0, "m231"}, {"mig23", 50000.0, "Buick_1"}, {"mirage1", 40000.0, "Buick_1"}},
     {},
     nullptr},
    {"TruckdesEventBehavior",
     "Truck des!",
     "Brannock6",
     "Rio_des",
     {mot("helo1", 3), mot("helo2", 3), mot("enemyheli", 2), mot("enemyheli_2", 2), trig("sen5", 7)},
     {},
     {"rio"},
     nullptr},
    {"Buick_choppersEventBehavior",
     "Buick_choppers!",
     "Brannock10",
     nullptr,
     {},
     {{"enemyheli", 35000.0, "helo1"}},
     {},
     nullptr},
    {"AAAonroadEventBehavior", "AAA on road!", "Brannock3", nullptr, {}, {{"helo2", 15000.0, "vu"}}, {}, nullptr},
    {"AAAdes2EventBehavior", "AAA des2", "Brannock13", "AAA_des", {}, {}, {"vu2"}, nullptr},
    {"AAAdes1EventBehavior", "AAA des1", "Brannock12", nullptr, {}, {}, {"vu"}, nullptr},
    {"Buick2_spikeEventBehavior",
     "Buick2_spike",
     "Brannock14",
     nullptr,
     {},
     {{"Buick_2", 30000.0, "m232"},
      {"m232", 20000.0, "Buick_2"},
      {"mig23the2", 30000.0, "Buick_2"},
      {"mirage2", 30000.0, "Austin_1"}},
     {},
     nullptr},
    {"Buick2hitEventBehavior", "Buick2 hit", "Brannock16", nullptr, {}, {}, {}, "Buick_2"},
    {"ThanksEventBehavior",
     "Thanks!",
     "Brannock16",
     nullptr,
     {trig("sen4", 2)},
     {{"sen4", 1000.0, "helo1"}},
     {},
     nullptr},
    {"SARchopperdownEventBehavior", "SAR chopper down", nullptr, "Helo didnt make it.", {}, {}, {"helo1"}, nullptr},
    {"Rio_reached_pilotEventBehavior",
     "Rio_reached_pilot.",
     nullptr,
     nullptr,
     {trig("sen5", 9)},
     {{"fac", 1500.0, "rio"}},
     {},
     nullptr},
    {"Enemy_Heli_Reached_JollyEventBehavior",
     "Enemy_Heli_Reached_Jolly",
     nullptr,
     nullptr,
     {trig("enemyheli", 2), trig("enemyheli_2", 2)},
     {{"enemyheli_2", 8000.0, "helo1"}},
     {},
     nullptr},
    {"Jolly_reached_VulcansEventBehavior",
     "Jolly_reached_Vulcans",
     nullptr,
     nullptr,
     {trig("vu", 2), trig("vu2", 2)},
     {{"vu", 2000.0, "helo1"}},
     {},
     nullptr},
    {"Rio_took_pilotEventBehavior", "Rio_took_pilot", nullptr, nullptr, {trig("sen5", 9)}, {}, {}, nullptr},
    {"Pilot_was_takenEventBehavior", "Pilot_was_taken", nullptr, "Rio_arrived_pilot", {}, {}, {"sen5"}, nullptr},
    {"MI24_splashEventBehavior", "MI24_splash", "General_32", "MI24_dwn", {}, {}, {"enemyheli"}, nullptr},
    {"Mig29_dwnEventBehavior", "Mig29_dwn", "General_31", "Mig_dwn", {}, {}, {"m231", "mig23"}, nullptr},
    {"Mig2_dwnEventBehavior", "Mig2_dwn", "General_16", "F1_dwn", {}, {}, {"m232", "mirage1"}, nullptr},
    {"Truck_closeEventBehavior", "Truck_close", "Brannock5", nullptr, {}, {{"Sen6", 5000.0, "rio"}}, {}, nullptr},
};

}  // namespace vantor69_test
