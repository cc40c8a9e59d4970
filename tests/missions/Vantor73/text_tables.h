// The Vantor73 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor73_test {

// The init order as the roster spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA1",        "AAA2",        "AAA3",     "AAA4",    "ARio2",    "Ario1",
    "Artillery_1", "Artillery_2", "B52Crash", "BLA",     "Convoy_1", "Convoy_2",
    "Convoy_3",    "Dpilot",      "F105_1",   "F105_2",  "Gun1",     "Gun2",
    "Gun3",        "Gun4",        "H7",       "H8",      "H9",       "Huey_4",
    "Huey_5",      "Huey_6",      "HutEX",    "Hut_1",   "Hut_2",    "Hut_3",
    "Hut_4",       "Hut_5",       "Hut_6",    "Jeep_1",  "Jeep_2",   "Jeep_3",
    "Jeep_4",      "Jolly1",      "Mig17_1",  "Sandy_1", "Sandy_2",  "Sen1",
    "Sen2",        "Sen3",        "Sen4",     "Tar1",    "Tar2",     "Tar3",
    "Tar4",        "Tar5",        "Tent50",   "Tent51",  "Tent52",   "Tent54",
    "Tent55",      "Tent56",      "Tent57",   "Truck_1", "UH_1",     "UH_2",
    "UH_3",        "WaterT_1",    "Zil1",     "Zil2",    "Hut52",    "Hut53",
    "Hut54",       "Smoke_1",     "Smoke_2",  "Smoke_3", "Sen5",     "Smoker6"};

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = {
    "Ario1",    "BLA",    "Dpilot", "Huey_5", "Huey_6", "Hut_1",  "Hut_3",
    "Hut_4",    "Hut_5",  "Jeep_1", "Jeep_2", "Jeep_3", "Jeep_4", "Tar3",
    "Tent50",   "Tent51", "Tent52", "Tent54", "Tent55", "Tent57", "Truck_1",
    "WaterT_1", "Hut52",  "Hut53",  "Hut54"};
// The patrol group, each embedding CAPBehavior and no program.
inline const std::vector<std::string> kCap = {"F105_1", "F105_2", "Mig17_1"};
// The escorts, each embedding NavigateBehavior and no program.
inline const std::vector<std::string> kNavigate = {"Sandy_1", "Sandy_2"};
// The sites with both Sam3MilesBehavior and a trigger program; "AAA1" has only the trigger program
// and sits in kTriggerOnly.
inline const std::vector<std::string> kSam3MilesAndTrigger = {"AAA2", "AAA3",
                                                              "AAA4"};
// The 28 entities with a trigger program and no library behaviour.
inline const std::vector<std::string> kTriggerOnly = {
    "AAA1",    "Artillery_1", "Artillery_2", "B52Crash", "Gun1", "Gun2",
    "Gun3",    "Gun4",        "H7",          "H8",       "H9",   "Huey_4",
    "HutEX",   "Hut_2",       "Hut_6",       "Sen1",     "Sen2", "Sen3",
    "Sen4",    "Tar1",        "Tar2",        "Tar4",     "Tar5", "Smoke_1",
    "Smoke_2", "Smoke_3",     "Sen5",        "Smoker6"};
// The 11 entities with a motion program and no library behaviour.
inline const std::vector<std::string> kMotionOnly = {
    "ARio2", "Convoy_1", "Convoy_2", "Convoy_3", "Jolly1", "Tent56",
    "UH_1",  "UH_2",     "UH_3",     "Zil1",     "Zil2"};

// Every sound name of the programs and events (the example's numbering).
inline const std::vector<std::string> kSounds = {
    "Ostrel10",   "Ostrel2",    "Ostrel3",    "Ostrel4",    "Ostrel5",
    "Ostrel6",    "Ostrel13",   "Ostrel9",    "Ostrel15",   "Ostrel18",
    "General_44", "General_19", "General72",  "General77",  "General73",
    "General75",  "General_45", "General_40", "General_42", "General_43",
    "General_35", "Ostrel1",    "General_23", "Ostrel7",    "Ostrel8",
    "General_16", "Ostrel12",   "Ostrel11",   "Ostrel14",   "Ostrel16",
    "General_46", "General_15", "General_32", "General_38"};

// One distance condition of an event: two entity names and the distance that joins them, as the
// text gives it.
struct TextPair {
  std::string subject;
  double distance;
  std::string object;
};

// A kEventSetStates record; the field not set stays -2.
struct TextRecord {
  std::string entity;
  int triggerState;
  int motionState;
};

// Sets only the trigger field; trig("Smoke_1", 2) gives {"Smoke_1", 2, -2}.
inline TextRecord trig(const char *entity, int state) {
  return {entity, state, -2};
}
// Sets only the motion field; mot("Jolly1", 3) gives {"Jolly1", -2, 3}.
inline TextRecord mot(const char *entity, int state) {
  return {entity, -2, state};
}

// The text's view of one global event; entry i of kTextEvents is checked against event i + 1 of
// GlobalCharacter.
struct TextEvent {
  const char *className;
  const char *sound;   // or null
  const char *debrief; // or null
  // The state records the event sends, in the text's order.
  std::vector<TextRecord> records;
  // A non-empty list means the event must have polled conditions.
  std::vector<TextPair> reached;
  // The entity whose destruction the event waits on.
  const char *destroyed; // or null
  // The entity look-ups of reset in order, as the text lists them (the
  // observed target last, right before its observation).
  std::vector<std::string> lookups;
};

// Sixteen events in the text's order. In lookups each entity appears once, where it is first
// named: records first, then each pair's subject and object, then the destroyed entity; for the
// first event the pairs add "Ario1", "Jolly1", "F105_1", "Sandy_1", "AAA1" and "Hut53" after
// "Smoke_1", and "Ario1" and "F105_1" are not named again. "Mig2_DwnEventBehavior" has no records,
// pairs, destroyed entity or lookups.
inline const std::vector<TextEvent> kTextEvents = {
    {"AAA_threat_radiusEventBehavior",
     "Ostrel1",
     nullptr,
     {trig("Smoke_1", 2)},
     {{"Ario1", 9000.0, "Jolly1"},
      {"F105_1", 10000.0, "Ario1"},
      {"Sandy_1", 7500.0, "AAA1"},
      {"Hut53", 8000.0, "F105_1"}},
     nullptr,
     {"Smoke_1", "Ario1", "Jolly1", "F105_1", "Sandy_1", "AAA1", "Hut53"}},
    {"AAA_shootEventBehavior",
     "General_23",
     nullptr,
     {trig("AAA1", 2)},
     {{"AAA1", 1000.0, "Jolly1"}, {"BLA", 700.0, "Jolly1"}},
     nullptr,
     {"AAA1", "Jolly1", "BLA"}},
    {"Jolly_nears_DpilotEventBehavior",
     "Ostrel7",
     nullptr,
     {trig("HutEX", 2), mot("Convoy_1", 2), mot("Convoy_2", 2),
      mot("Convoy_3", 2)},
     {{"Dpilot", 6000.0, "Jolly1"}},
     nullptr,
     {"HutEX", "Convoy_1", "Convoy_2", "Convoy_3", "Dpilot", "Jolly1"}},
    {"Jolly_reached_PilotEventBehavior",
     "Ostrel8",
     nullptr,
     {trig("Sen2", 2), trig("AAA2", 2)},
     {{"Jolly1", 3000.0, "Dpilot"}, {"Sen1", 500.0, "Jolly1"}},
     nullptr,
     {"Sen2", "AAA2", "Jolly1", "Dpilot", "Sen1"}},
    {"AAA_destroyedEventBehavior",
     "General_16",
     "AAA_Blown",
     {},
     {},
     "AAA1",
     {"AAA1"}},
    {"Jolly_safeEventBehavior",
     "Ostrel12",
     nullptr,
     {trig("Sen2", 5)},
     {{"Sen2", 2000.0, "Jolly1"}},
     nullptr,
     {"Sen2", "Jolly1"}},
    {"End_missionEventBehavior", nullptr, nullptr, {}, {}, "Sen2", {"Sen2"}},
    {"Jolly_downEventBehavior",
     "Ostrel11",
     "JollySplashed",
     {},
     {},
     "Jolly1",
     {"Jolly1"}},
    {"Convoy_NearingEventBehavior",
     "Ostrel10",
     nullptr,
     {trig("Sen4", 8), trig("Smoke_3", 2)},
     {{"Convoy_1", 12000.0, "Dpilot"}},
     nullptr,
     {"Sen4", "Smoke_3", "Convoy_1", "Dpilot"}},
    {"Convoy_reachedEventBehavior",
     nullptr,
     "Convoy_reached_pilots",
     {trig("Sen1", 11)},
     {{"Convoy_2", 1500.0, "Dpilot"}},
     nullptr,
     {"Sen1", "Convoy_2", "Dpilot"}},
    {"Nearing_ambushEventBehavior",
     "Ostrel14",
     nullptr,
     {trig("Hut_2", 2), trig("Hut_6", 2), trig("Sen2", 6), trig("Sen4", 2),
      trig("Smoke_2", 2), trig("Smoker6", 2)},
     {{"Artillery_1", 8000.0, "Jolly1"},
      {"Artillery_2", 8000.0, "Jolly1"},
      {"Hut_1", 6000.0, "Jolly1"},
      {"Hut_3", 7000.0, "Jolly1"}},
     nullptr,
     {"Hut_2", "Hut_6", "Sen2", "Sen4", "Smoke_2", "Smoker6", "Artillery_1",
      "Jolly1", "Artillery_2", "Hut_1", "Hut_3"}},
    {"Convoy_panicEventBehavior",
     "Ostrel16",
     nullptr,
     {},
     {{"Convoy_3", 9000.0, "Dpilot"}, {"Sen5", 6000.0, "Convoy_1"}},
     nullptr,
     {"Convoy_3", "Dpilot", "Sen5", "Convoy_1"}},
    {"Ambush_desEventBehavior",
     "General_46",
     "Am_hitt",
     {trig("Sen4", 1)},
     {},
     "Artillery_1",
     {"Sen4", "Artillery_1"}},
    {"Mig1_dwnEventBehavior",
     "General_15",
     "Mig_hitt",
     {},
     {},
     "Mig17_1",
     {"Mig17_1"}},
    {"Mig2_DwnEventBehavior", "General_32", nullptr, {}, {}, nullptr, {}},
    {"Convoy_desEventBehavior",
     "General_38",
     "Con_des",
     {mot("Jolly1", 3), trig("Sen2", 4)},
     {},
     "Convoy_1",
     {"Jolly1", "Sen2", "Convoy_1"}},
};

// The reaction name is the class name without "EventBehavior".
inline std::string reactionOf(const TextEvent &event) {
  // Cuts the 13-character suffix off the end: "AAA_shootEventBehavior" has 22 characters and keeps
  // the first 9, "AAA_shoot". Every class name here must end with that suffix.
  const std::string name = event.className;
  return name.substr(0, name.size() - std::string("EventBehavior").size());
}

} // namespace vantor73_test
