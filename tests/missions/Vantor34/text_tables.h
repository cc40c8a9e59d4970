// The Vantor34 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor34_test {

// The class name every roster entity is expected to answer to, the entity plus "Character":
// "Jeep2" gives "Jeep2Character".
inline std::string classOf(const std::string& entity) { return entity + "Character"; }

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "AAA1",       "Ant1",       "Ant2",       "Austin_1", "Austin_2",      "Buick_1",   "Buick_2",   "Bunker",
    "Cntnr1",     "Dipun1",     "Dipun10",    "Dipun11",  "Dipun2",        "Dipun3",    "Dipun4",    "Dipun5",
    "Dipun6",     "Dipun7",     "Dipun8",     "Dipun9",   "FlightControl", "FuelTruck", "Jeep2",     "Jolly1",
    "Jolly2",     "MI24_1",     "MI24_2",     "MI24_3",   "MI24_4",        "MIG23_1",   "MIG23_2",   "MIG29_1",
    "MIG29_2",    "Pricast1",   "Pricast2",   "Pricast3", "Pricast4",      "Pricast5",  "Refueller", "Rio1",
    "Rio5",       "Rio6",       "Rio7",       "SA2_1",    "SA2_1L1",       "SA2_1L2",   "SA2_1L3",   "SA2_1L4",
    "SA_61",      "SA_6L1",     "SA_6L2",     "SA_6L3",   "SA_6L4",        "Sen2",      "Sensor1",   "Soldquart1",
    "Soldquart2", "Soldquart3", "Soldquart4", "Tank1",    "Tank2",         "Tank3",     "Tank4",     "Tank5",
    "Tank6",      "Tank7",      "Watch1",     "Watch2",   "Watch3",        "Ulvane1",   "Xmig1",     "Xmig2",
    "jeep1"};

// The roster's groups by what each character embeds, as the text lists them.
struct Member {
  // A name from kInitOrder; the list keeps that order.
  std::string entity;
  // Three members pair it with a program: SA2_1L1 and SA_6L1 with a trigger program, Rio7 with a
  // motion program.
  const char* library;  // class name of the library behaviour, or null
  // True for exactly the sixteen names of kTriggerOwners.
  bool trigger;
  // True for eleven members: the seven of kColumn, plus Jolly1, Jolly2, MI24_3 and MI24_4.
  bool motion;
};

// Built once by an immediately invoked lambda whose locals name the library behaviours shared by
// several rows.
inline const std::vector<Member> kMembers = [] {
  const char* sam3 = "Sam3MilesBehavior";
  const char* cap = "CAPBehavior";
  const char* wing = "AAWingBehavior";
  const char* blue = "AG_BlueBehavior";
  const char* nav = "NavigateBehavior";
  // Jolly1, MI24_3, MI24_4, Tank5 and Tank6 have both programs, the case in which a record that
  // sets one program ends the other.
  return std::vector<Member>{
      {"AAA1", sam3, false, false},
      {"Austin_1", cap, false, false},
      {"Austin_2", cap, false, false},
      {"Buick_1", blue, false, false},
      {"Buick_2", blue, false, false},
      {"Bunker", nullptr, true, false},
      {"Dipun9", nullptr, true, false},
      {"FlightControl", nav, false, false},
      {"Jeep2", nullptr, false, true},
      {"Jolly1", nullptr, true, true},
      {"Jolly2", nullptr, false, true},
      {"MI24_1", nullptr, true, false},
      {"MI24_2", nullptr, true, false},
      {"MI24_3", nullptr, true, true},
      {"MI24_4", nullptr, true, true},
      {"MIG23_1", cap, false, false},
      {"MIG23_2", wing, false, false},
      {"MIG29_1", cap, false, false},
      {"MIG29_2", wing, false, false},
      {"Refueller", nav, false, false},
      {"Rio5", nullptr, false, true},
      {"Rio6", nullptr, false, true},
      {"Rio7", sam3, false, true},
      {"SA2_1L1", "Sam10MilesBehavior", true, false},
      {"SA_6L1", "SAM20milesBehavior", true, false},
      {"Sen2", nullptr, true, false},
      {"Sensor1", nullptr, true, false},
      {"Soldquart1", nullptr, true, false},
      {"Tank1", nullptr, true, false},
      {"Tank2", nullptr, true, false},
      {"Tank5", nullptr, true, true},
      {"Tank6", nullptr, true, true},
      {"Tank7", nullptr, false, true},
      {"Xmig1", cap, false, false},
      {"Xmig2", wing, false, false},
  };
}();

// Members of kInitOrder outside kMembers; the roster test expects each to take one tick, at 1 s,
// and none after. The two lists split kInitOrder exactly: 38 names here and 35 there make its 73,
// with no name in both.
inline const std::vector<std::string> kPassive = {
    "Ant1",     "Ant2",     "Cntnr1",   "Dipun1", "Dipun10",    "Dipun11",    "Dipun2",     "Dipun3",
    "Dipun4",   "Dipun5",   "Dipun6",   "Dipun7", "Dipun8",     "FuelTruck",  "Pricast1",   "Pricast2",
    "Pricast3", "Pricast4", "Pricast5", "Rio1",   "SA2_1",      "SA2_1L2",    "SA2_1L3",    "SA2_1L4",
    "SA_61",    "SA_6L2",   "SA_6L3",   "SA_6L4", "Soldquart2", "Soldquart3", "Soldquart4", "Tank3",
    "Tank4",    "Watch1",   "Watch2",   "Watch3", "Ulvane1",    "jeep1"};

// The characters with a trigger program; the vehicle column in leaving order.
inline const std::vector<std::string> kTriggerOwners = {
    "Bunker", "Dipun9", "Jolly1",  "MI24_1",     "MI24_2", "MI24_3", "MI24_4", "SA2_1L1",
    "SA_6L1", "Sen2",   "Sensor1", "Soldquart1", "Tank1",  "Tank2",  "Tank5",  "Tank6"};
// Each vehicle leaves 2 s after the one before it, so its index fixes its time: with 1 s ticks
// Jeep2 leaves at 471 s and Rio7 at 483 s.
inline const std::vector<std::string> kColumn = {"Jeep2", "Tank5", "Tank6", "Tank7", "Rio5", "Rio6", "Rio7"};

// Every sound name the programs and events resolve.
inline const std::vector<std::string> kSounds = {
    "Corvath1",  "Corvath10", "Corvath11",  "Corvath12", "Corvath13",  "Corvath14",  "Corvath15",
    "Corvath2",  "Corvath3",  "Corvath4",   "Corvath5",  "Corvath6",   "Corvath9",   "General70",
    "General71", "General79", "General_17", "General_2", "General_32", "General_63", "General_66"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "L" a left pair (subject beyond distance from object),
// "D" a destroyed target.
struct TextCondition {
  // One of 'R', 'L' or 'D'; 'L' appears only in event 10, where Jolly1 must get beyond 19000 of
  // Bunker.
  char kind;
  // The destroyed target for 'D'; for 'R' and 'L', the entity whose distance is measured.
  std::string subject;
  // Stays 0.0 for 'D' conditions, which measure nothing.
  double distance = 0.0;
  // Empty for 'D'; otherwise the entity the distance is measured from.
  std::string object;
};

// A kEventSetStates record: (triggerState, motionState).
struct TextRecord {
  // The character whose programs the record reaches.
  std::string entity;
  // The trigger state sent, such as 8 for Sensor1 in event 10, the state the programs test shows
  // ending in Sensor1's explode call.
  int triggerState;
  // The motion state sent; event 12 gives 3 to all seven of kColumn and 5 to Jolly2, states the
  // programs test shows hovering at once and holding.
  int motionState;
};

// A row of the events table.
struct TextEvent {
  // In every row this is the reaction text with its spaces and punctuation removed and
  // "EventBehavior" appended; underscores stay.
  const char* className;
  // The reaction name; the reattach test looks for "All_Clear", event 22's, in SetReactionOccurred
  // calls.
  const char* reaction;
  // How many times the reaction may run: 1 in every row but Counter's, whose 5 matches its five
  // destroyed targets.
  int limit;
  // Empty only for events 11, 20, 21 and 22.
  std::vector<TextCondition> conditions;
  const char* sound;    // or null
  const char* debrief;  // or null
  // Event 12 holds nine records, the most of any row.
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  // A destroyed condition, with no distance and no object.
  auto d = [](const char* target) { return TextCondition{'D', target, 0.0, {}}; };
  auto r = [](const char* subject, double distance, const char* object) {
    return TextCondition{'R', subject, distance, object};
  };
  auto l = [](const char* subject, double distance, const char* object) {
    return TextCondition{'L', subject, distance, object};
  };
  // Row k - 1 is event k: All_Clear is event 22, the number the reattach test finds in its fire
  // records, and Counter, event 23, lists the five targets that test destroys.
  return std::vector<TextEvent>{
      {"Tank5reachesfiredistancefromJollysEventBehavior",
       "Tank 5 reaches fire distance from Jollys.",
       1,
       {r("Tank5", 6000.0, "Jolly1")},
       nullptr,
       nullptr,
       {{"Tank5", 2, -2}}},
      {"Tank6reachesfiringdisfromJollysEventBehavior",
       "Tank 6 reaches firing dis from Jollys.",
       1,
       {r("Tank6", 6000.0, "Jolly1")},
       nullptr,
       "Con_blew",
       {{"Tank6", 2, -2}, {"Jolly1", 2, -2}}},
      {"SA6destroyedEventBehavior",
       "SA6destroyed.",
       1,
       {d("SA_61")},
       "General_66",
       "SA10_Boom",
       {{"SA_6L1", 2, -2}, {"Dipun9", 2, -2}}},
      {"SA2destroyedEventBehavior",
       "SA2destroyed.",
       1,
       {d("SA2_1")},
       "General_63",
       nullptr,
       {{"SA2_1L1", 2, -2}, {"Sen2", 2, -2}}},
      {"IncomingconvoyEventBehavior",
       "Incoming convoy!",
       1,
       {r("Jeep2", 10000.0, "Jolly1")},
       "Corvath4",
       nullptr,
       {{"Soldquart1", 2, -2}}},
      {"Interceptorswave1EventBehavior",
       "Interceptors wave 1",
       1,
       {r("MIG23_1", 45000.0, "Bunker")},
       "Corvath3",
       nullptr,
       {}},
      {"Interceptorswave2EventBehavior",
       "Interceptors wave 2",
       1,
       {r("MIG29_1", 40000.0, "Bunker")},
       "Corvath3",
       nullptr,
       {}},
      {"EnemychoppersarrivingEventBehavior",
       "Enemy choppers arriving!",
       1,
       {r("MI24_4", 8000.0, "Bunker")},
       "Corvath5",
       nullptr,
       {}},
      {"EnemychoppersfiringEventBehavior",
       "Enemy choppers firing!",
       1,
       {r("MI24_3", 3500.0, "Jolly1")},
       nullptr,
       "INHE_R",
       {{"MI24_3", 2, -2}, {"MI24_4", 2, -2}}},
      {"MadeitEventBehavior",
       "Made it!",
       1,
       {l("Jolly1", 19000.0, "Bunker")},
       "Corvath15",
       nullptr,
       {{"Sensor1", 8, -2}}},
      {"BuickhasclearedareaEventBehavior", "Buick has cleared area", 1, {}, "Corvath2", nullptr, {}},
      {"Jolly_Green_DownEventBehavior",
       "Jolly_Green_Down",
       1,
       {d("Jolly1")},
       "Corvath6",
       "Jolly_Green_crashed",
       {{"Jeep2", -2, 3},
        {"Sensor1", 1, -2},
        {"Tank5", -2, 3},
        {"Tank6", -2, 3},
        {"Tank7", -2, 3},
        {"Jolly2", -2, 5},
        {"Rio5", -2, 3},
        {"Rio6", -2, 3},
        {"Rio7", -2, 3}}},
      {"Convoy_hitEventBehavior",
       "Convoy_hit",
       1,
       {d("Jeep2")},
       "General79",
       "Con_Boom",
       {{"MI24_3", -2, 2}, {"MI24_4", -2, 2}, {"Bunker", 3, -2}}},
      {"Enemy_Chopper_hitEventBehavior",
       "Enemy_Chopper_hit",
       1,
       {d("MI24_3")},
       "General70",
       "Attack_Boom",
       {{"Jolly1", -2, 4}, {"Jolly2", -2, 4}, {"Sensor1", 7, -2}, {"Bunker", 4, -2}}},
      {"Jolly_entering_campEventBehavior",
       "Jolly_entering_camp",
       1,
       {r("Jolly1", 2000.0, "Bunker")},
       "Corvath9",
       nullptr,
       {{"Sensor1", 2, -2}, {"Tank1", 2, -2}, {"Tank2", 2, -2}, {"MI24_1", 2, -2}, {"MI24_2", 2, -2}}},
      {"Bunker_hitEventBehavior", "Bunker_hit", 1, {d("Bunker")}, nullptr, nullptr, {}},
      {"Mig1_DWNEventBehavior", "Mig1_DWN", 1, {d("MIG23_1"), d("MIG29_2"), d("Xmig1")}, "General_17", "Agg_boom", {}},
      {"Mig2_dwnEventBehavior", "Mig2_dwn", 1, {d("MIG23_2"), d("MIG29_1"), d("Xmig2")}, "General71", nullptr, {}},
      {"Buick_IPEventBehavior", "Buick_IP", 1, {r("Buick_1", 30000.0, "Bunker")}, "General_2", nullptr, {}},
      {"Tank_desEventBehavior", "Tank_des", 1, {}, "General_17", "Tanks_Boom", {}},
      {"MI_DesEventBehavior", "MI_Des", 1, {}, "General_32", "Heli_Boom", {}},
      {"All_ClearEventBehavior", "All_Clear", 1, {}, "Corvath2", nullptr, {{"Bunker", 2, -2}}},
      {"CounterEventBehavior",
       "Counter",
       5,
       {d("MI24_1"), d("MI24_2"), d("Sen2"), d("Tank1"), d("Tank2")},
       nullptr,
       nullptr,
       {}},
      {"JINREventBehavior", "JINR", 1, {r("SA_61", 20000.0, "Buick_1")}, nullptr, "SA10_P", {{"Jolly1", 2, -2}}},
  };
}();

}  // namespace vantor34_test
