// The Vantor21 roster, sounds and events as the mission text lists them,
// kept apart from the module's own tables so that the tests check one
// against the other.
#pragma once

#include <string>
#include <vector>

namespace vantor21_test {

// The init order as the roster spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA1",     "Ant1",    "Austin_1", "Fence1", "Fence2", "Fence3", "Jolly1", "MI24_1", "MI24_2", "Sen3",   "Sensor1",
    "Sensor_2", "Smoke",   "Tank11",   "Tank22", "Tank33", "Tank55", "Tank56", "Tank57", "Tank58", "Tent1",  "Tent2",
    "Tent3",    "Tent4",   "Tent5",    "Tent50", "Tent51", "Tent6",  "Truck1", "Truck2", "Truck3", "Truck4", "Truck5",
    "Truck6",   "Ulvane1", "Zil1",     "Zil2",   "Zil3",   "Zil4",   "Zil5",   "boing",  "mig1",   "mig2",   "mig3"};

// The roster's groups by what they embed.
inline const std::vector<std::string> kPassive = {"Ant1",    "Fence1", "Fence2", "Fence3", "Tank11", "Tank33",
                                                  "Tank55",  "Tank56", "Tank57", "Tank58", "Tent1",  "Tent2",
                                                  "Tent3",   "Tent4",  "Tent5",  "Tent50", "Tent51", "Tent6",
                                                  "Ulvane1", "Zil1",   "Zil2",   "Zil3",   "Zil4",   "Zil5"};
// The single-member groups: AAA1 embeds only the Sam3Miles behaviour and Austin_1 only the CAP
// behaviour, with no trigger or motion program.
inline const std::vector<std::string> kSam3Only = {"AAA1"};
inline const std::vector<std::string> kCapOnly = {"Austin_1"};
// mig1 and mig3 fly Sub_Kidnap_2Behavior and mig2 Sub_Kidnap_1Behavior, as the pursuit tests drive
// them.
inline const std::vector<std::string> kKidnap2 = {"mig1", "mig3"};
inline const std::vector<std::string> kKidnap1 = {"mig2"};
// A trigger program only, with no library behaviour and no motion program.
inline const std::vector<std::string> kTriggerOnly = {"Sen3", "Sensor1", "Sensor_2", "Smoke"};
// A motion program only.
inline const std::vector<std::string> kMotionOnly = {"Jolly1", "Tank22"};
// TankBehavior plus a motion program; the trigger-and-motion lists below also carry a trigger
// program.
inline const std::vector<std::string> kTankAndMotion = {"Truck1", "Truck3", "Truck4"};
inline const std::vector<std::string> kTankTriggerAndMotion = {"MI24_1", "MI24_2", "Truck6", "boing"};
// The ten group lists together hold 44 names, each name of kInitOrder exactly once, which
// tables_test checks.
inline const std::vector<std::string> kSamTriggerAndMotion = {"Truck2", "Truck5"};

// Every sound name the module looks up (the example's numbering).
inline const std::vector<std::string> kSounds = {
    "General_35", "Pelvin12", "Pelvin1", "Pelvin22", "Pelvin23", "Pelvin4", "Pelvin5", "Pelvin6", "Pelvin7", "Pelvin15",
    "Pelvin16", "Pelvin10", "Pelvin3", "Pelvin9", "Pelvin11", "Pelvin20", "Pelvin17", "Pelvin2", "Pelvin21", "Pelvin8",
    "Pelvin14", "Pelvin19", "Pelvin18", "Pelvin24", "Pelvin25", "General_32",
    // Looked up by the dogfight's wingman commands, which the fighters create.
    "Wing12"};

// A polled distance condition of an event: subject, distance, object; an event with at least one
// of these is the one that has polled conditions.
struct TextPair {
  std::string subject;
  double distance;
  std::string object;
};

// A kEventSetStates record; the field not set stays -2.
struct TextRecord {
  // trig and mot below each fill exactly one of the two states.
  std::string entity;
  int triggerState;
  int motionState;
};

// An observation made at reset: destroyed (hit false) or hit.
struct TextObserved {
  // The same target may be observed twice, once destroyed and once hit, as mig2 is in the first
  // event and mig1 in "side mig down".
  std::string target;
  bool hit;
};

// One event of the GlobalCharacter, rows in event order so that row i is event i + 1; className
// and reaction are the texts the module's event table must carry.
struct TextEvent {
  const char* className;
  const char* reaction;
  // A name from kSounds.
  const char* sound;  // or null
  // Only the second event, "Boeing_landed.", has a non-zero value here, 5.0.
  double soundDelay;
  const char* debrief;  // or null
  // The kEventSetStates records of the reaction, in the order the text lists them.
  std::vector<TextRecord> records;
  // The pairs whose test is polled; empty for events that only observe targets or have no
  // condition.
  std::vector<TextPair> reached;
  // Observed targets never appear in stored: events whose only conditions are observations, such
  // as "Enemy_Chopper_Down", store no ids.
  std::vector<TextObserved> observed;
  // The ids the reset table stores, in its order.
  std::vector<std::string> stored;
};

// The unset state is -2 in both helpers, as the record comment above requires.
inline TextRecord trig(const char* entity, int state) { return {entity, state, -2}; }
inline TextRecord mot(const char* entity, int state) { return {entity, -2, state}; }
inline TextObserved lost(const char* target) { return {target, false}; }
inline TextObserved hitOf(const char* target) { return {target, true}; }

// 22 rows, as many as vantor21::kEvents and the GlobalCharacter's event count; in every row stored
// lists the record entities first, then each pair's subject and object, each id only at its first
// place, so "Sensor1" appears once in "Convoy_nearing!" although two pairs name it.
inline const std::vector<TextEvent> kTextEvents = {
    {"Rear_Mig_downEventBehavior",
     "Rear_Mig_down.",
     "Pelvin3",
     0.0,
     nullptr,
     {trig("Sensor1", 5)},
     {},
     {lost("mig2"), hitOf("mig2")},
     {"Sensor1"}},
    {"Boeing_landedEventBehavior",
     "Boeing_landed.",
     "Pelvin9",
     5.0,
     nullptr,
     {mot("MI24_1", 2), trig("Sensor_2", 6), mot("MI24_2", 2)},
     {{"Sensor1", 500.0, "boing"}},
     {},
     {"MI24_1", "Sensor_2", "MI24_2", "Sensor1", "boing"}},
    {"Enemy_choppers_nearingEventBehavior",
     "Enemy_choppers_nearing!",
     "Pelvin11",
     0.0,
     nullptr,
     {},
     {{"MI24_1", 15000.0, "boing"}},
     {},
     {"MI24_1", "boing"}},
    {"Convoy_nearingEventBehavior",
     "Convoy_nearing!",
     "Pelvin12",
     0.0,
     nullptr,
     {trig("Sen3", 2)},
     {{"Truck1", 8500.0, "Sensor1"}, {"Truck3", 15000.0, "Sensor1"}},
     {},
     {"Sen3", "Truck1", "Sensor1", "Truck3"}},
    {"Boeing_downEventBehavior",
     "Boeing_down.",
     "Pelvin20",
     0.0,
     "Boeing down!",
     {mot("Jolly1", 2), mot("Truck1", 2), mot("Truck2", 3), mot("Truck3", 3), mot("Truck4", 3), mot("Truck5", 3),
      mot("Truck6", 3), trig("Sensor1", 10)},
     {},
     {lost("boing")},
     {"Jolly1", "Truck1", "Truck2", "Truck3", "Truck4", "Truck5", "Truck6", "Sensor1"}},
    {"Jolly_Greens_safeEventBehavior",
     "Jolly_Greens_safe !",
     "Pelvin17",
     0.0,
     nullptr,
     {trig("Sensor_2", 4)},
     {{"Sensor_2", 500.0, "Jolly1"}},
     {},
     {"Sensor_2", "Jolly1"}},
    {"F22_1_reached_MIGSEventBehavior",
     "F22_1_reached_MIGS",
     "Pelvin2",
     0.0,
     nullptr,
     {},
     {{"Austin_1", 8500.0, "mig2"}},
     {},
     {"Austin_1", "mig2"}},
    {"Boing_hitEventBehavior",
     "Boing_hit.",
     "Pelvin21",
     0.0,
     nullptr,
     {trig("Sensor1", 6)},
     {},
     {hitOf("boing")},
     {"Sensor1"}},
    {"Boing_in_finalEventBehavior",
     "Boing_in_final",
     "Pelvin8",
     0.0,
     nullptr,
     {trig("Sensor1", 8)},
     {{"boing", 5500.0, "Sensor1"}},
     {},
     {"Sensor1", "boing"}},
    {"Jolly_sees_BoingEventBehavior",
     "Jolly_sees_Boing",
     "Pelvin14",
     0.0,
     nullptr,
     {trig("Sen3", 4), trig("Smoke", 3)},
     {{"Jolly1", 5000.0, "boing"}},
     {},
     {"Sen3", "Smoke", "Jolly1", "boing"}},
    {"Enemy_Chopper_DownEventBehavior",
     "Enemy_Chopper_Down",
     "Pelvin19",
     0.0,
     "Heli_dest",
     {},
     {},
     {lost("MI24_1")},
     {}},
    {"Convoy_HitEventBehavior",
     "Convoy_Hit",
     "Pelvin18",
     0.0,
     "Con_hitt",
     {mot("Jolly1", 3), trig("Sensor_2", 2)},
     {},
     {lost("Truck1"), lost("Truck4")},
     {"Jolly1", "Sensor_2"}},
    {"MidInterceptionEventBehavior",
     "MidInterception",
     "Pelvin24",
     0.0,
     nullptr,
     {},
     {{"mig3", 15000.0, "Austin_1"}},
     {},
     {"mig3", "Austin_1"}},
    {"Migs_attackingEventBehavior", "Migs_attacking", nullptr, 0.0, nullptr, {}, {}, {}, {}},
    {"MI24_reached_boingEventBehavior",
     "MI24_reached_boing",
     nullptr,
     0.0,
     nullptr,
     {trig("MI24_1", 2), trig("MI24_2", 2)},
     {{"MI24_2", 2000.0, "Jolly1"}},
     {},
     {"MI24_1", "MI24_2", "Jolly1"}},
    {"Convoy_reached_boingEventBehavior",
     "Convoy_reached_boing",
     "Pelvin25",
     0.0,
     "Con_took",
     {trig("Truck6", 2)},
     {{"Truck2", 300.0, "Sensor1"}},
     {},
     {"Truck6", "Truck2", "Sensor1"}},
    {"Mission_succesfulEventBehavior", "Mission_succesful", nullptr, 0.0, nullptr, {}, {}, {lost("Sensor_2")}, {}},
    {"Jolly_destroyedEventBehavior", "Jolly_destroyed", nullptr, 0.0, "Jolly_down", {}, {}, {lost("Jolly1")}, {}},
    {"sidemigdownEventBehavior",
     "side mig down",
     "General_32",
     0.0,
     nullptr,
     {},
     {},
     {lost("mig1"), hitOf("mig1"), lost("mig3")},
     {}},
    {"DiscoveredEventBehavior",
     "Discovered",
     nullptr,
     0.0,
     nullptr,
     {trig("boing", 2)},
     {{"Sen3", 2000.0, "mig2"}},
     {},
     {"boing", "Sen3", "mig2"}},
    {"MI2_dwnEventBehavior", "MI2_dwn", "General_32", 0.0, nullptr, {}, {}, {lost("MI24_2")}, {}},
    {"PL_desEventBehavior", "PL_des", nullptr, 0.0, "AUS_dwn", {}, {}, {lost("Austin_1")}, {}},
};

}  // namespace vantor21_test
