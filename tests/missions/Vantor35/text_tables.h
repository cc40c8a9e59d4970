// The Vantor35 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor35_test {

// Gives the class an entity's character is registered under: the name as spelled plus "Character",
// with case kept, so "city" maps to "cityCharacter" and "MiG23_1" to "MiG23_1Character"; the
// roster tests look each entity up this way.
inline std::string classOf(const std::string& entity) { return entity + "Character"; }

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {"A10_1West",
                                                    "A10_2West",
                                                    "A10_3West",
                                                    "A10_4West",
                                                    "AntenaNearTarget1",
                                                    "AntenaNearTarget2",
                                                    "AntenaNearTarget2_2",
                                                    "AntenaNearTarget2_3",
                                                    "BravoTarget_1",
                                                    "BravoTarget_2",
                                                    "BravoTarget_3",
                                                    "F16_1South",
                                                    "F16_2South",
                                                    "F16_3South",
                                                    "F16_4South",
                                                    "FuelTK_1",
                                                    "FuelTK_2",
                                                    "MiG23_1",
                                                    "MiG23_2",
                                                    "MiG23_3",
                                                    "MiG23_4",
                                                    "Pricast1_targetB",
                                                    "Pricast2_targetB",
                                                    "Pricast3_targetB",
                                                    "Pricast4_targetB",
                                                    "Ref_Boing",
                                                    "SA8_Launcher",
                                                    "SA_8Target2",
                                                    "Peldrin1",
                                                    "Peldrin2",
                                                    "SensAlphaInbound_5",
                                                    "SensForBravo16",
                                                    "SensForPeldrin22",
                                                    "SensorTargetPeldrin",
                                                    "Tank_1",
                                                    "Tank_1_1",
                                                    "Tank_2",
                                                    "Tank_2_2",
                                                    "Tank_3",
                                                    "Tank_3_3",
                                                    "Tank_4",
                                                    "Tank_4_4",
                                                    "Tank_5",
                                                    "Tank_5_5",
                                                    "Tank_6",
                                                    "Tank_6_6",
                                                    "Target1_north",
                                                    "Target2_South",
                                                    "city",
                                                    "city2",
                                                    "city3",
                                                    "city4",
                                                    "demo1",
                                                    "Sensor1",
                                                    "Sensor2",
                                                    "Smoker1",
                                                    "MiG23_5",
                                                    "MiG23_6"};

// The roster's groups by what each character embeds, as the text lists them.
struct Member {
  // Entity name exactly as kInitOrder spells it; classOf turns it into the class the roster test
  // looks up, and a name listed both here and in kPassive fails that test's once-only check.
  std::string entity;
  const char* library;  // class name of the library behaviour, or null
  // True when the character must have a trigger program, which the roster test also expects to be
  // named the entity plus "TriggerBehavior".
  bool trigger;
  // The same for the motion program, named the entity plus "MotionBehavior"; in this table only
  // Tank_1 and Tank_2 set both flags.
  bool motion;
};

// Holds the 39 characters that embed something, grouped by what they embed rather than in init
// order; with the 19 of kPassive they make up the 58 of kInitOrder, which the roster test checks
// by counting covered names and tallying six shapes (18 library only, 3 library and trigger, 6
// trigger, 2 trigger and motion, 10 motion, 19 passive). The lambda is invoked once, to initialise
// the inline variable.
inline const std::vector<Member> kMembers = [] {
  // Library class names shared by several rows; each string must match the embedded library's
  // getName() exactly, e.g. "AAPrimarywingBehavior" with its lower-case w. Ref_Boing's
  // "NavigateBehavior" is used once and written inline.
  const char* blue = "AG_BlueBehavior";
  const char* first = "AAPrimaryFirstBehavior";
  const char* wing = "AAPrimarywingBehavior";
  const char* cap = "CAPBehavior";
  const char* cas = "CASBehavior";
  const char* sam3 = "Sam3MilesBehavior";
  // Rows with a library and a trigger (SA8_Launcher, Target1_north, Target2_South) fall into the
  // single "library and trigger" shape; a library with a motion program would land there too,
  // since the shape only asks whether any program exists.
  return std::vector<Member>{
      {"A10_1West", blue, false, false},
      {"A10_2West", blue, false, false},
      {"A10_3West", blue, false, false},
      {"A10_4West", blue, false, false},
      {"F16_1South", blue, false, false},
      {"F16_2South", blue, false, false},
      {"F16_3South", blue, false, false},
      {"F16_4South", blue, false, false},
      {"MiG23_1", first, false, false},
      {"MiG23_3", first, false, false},
      {"MiG23_2", wing, false, false},
      {"MiG23_4", wing, false, false},
      {"MiG23_5", cap, false, false},
      {"MiG23_6", cap, false, false},
      {"Peldrin1", cas, false, false},
      {"Peldrin2", cas, false, false},
      {"Ref_Boing", "NavigateBehavior", false, false},
      {"SA_8Target2", sam3, false, false},
      {"SA8_Launcher", sam3, true, false},
      {"Target1_north", sam3, true, false},
      {"Target2_South", sam3, true, false},
      {"SensAlphaInbound_5", nullptr, true, false},
      {"SensForBravo16", nullptr, true, false},
      {"SensForPeldrin22", nullptr, true, false},
      {"Sensor1", nullptr, true, false},
      {"Sensor2", nullptr, true, false},
      {"Smoker1", nullptr, true, false},
      {"Tank_1", nullptr, true, true},
      {"Tank_2", nullptr, true, true},
      {"Tank_1_1", nullptr, false, true},
      {"Tank_2_2", nullptr, false, true},
      {"Tank_3", nullptr, false, true},
      {"Tank_3_3", nullptr, false, true},
      {"Tank_4", nullptr, false, true},
      {"Tank_4_4", nullptr, false, true},
      {"Tank_5", nullptr, false, true},
      {"Tank_5_5", nullptr, false, true},
      {"Tank_6", nullptr, false, true},
      {"Tank_6_6", nullptr, false, true},
  };
}();

// Characters that embed neither a library nor a program; each is checked with a null library and
// both program flags false, and together they make the 19 "passive" in the roster test's tally.
inline const std::vector<std::string> kPassive = {"AntenaNearTarget1",
                                                  "AntenaNearTarget2",
                                                  "AntenaNearTarget2_2",
                                                  "AntenaNearTarget2_3",
                                                  "BravoTarget_1",
                                                  "BravoTarget_2",
                                                  "BravoTarget_3",
                                                  "FuelTK_1",
                                                  "FuelTK_2",
                                                  "Pricast1_targetB",
                                                  "Pricast2_targetB",
                                                  "Pricast3_targetB",
                                                  "Pricast4_targetB",
                                                  "SensorTargetPeldrin",
                                                  "city",
                                                  "city2",
                                                  "city3",
                                                  "city4",
                                                  "demo1"};

// The characters with a trigger program.
inline const std::vector<std::string> kTriggerOwners = {
    "SA8_Launcher",  "SensAlphaInbound_5", "SensForBravo16", "SensForPeldrin22", "Tank_1", "Tank_2",
    "Target1_north", "Target2_South",      "Sensor1",        "Sensor2",          "Smoker1"};

// Every sound name the programs and events resolve.
inline const std::vector<std::string> kSounds = {"Peldrin1",  "Peldrin2",  "Peldrin3",   "Peldrin4",  "Peldrin6",
                                                 "Peldrin10", "Peldrin11", "Peldrin12",  "Peldrin13", "Peldrin14",
                                                 "Peldrin15", "Peldrin16", "Peldrin17",  "Peldrin19", "Peldrin22",
                                                 "Peldrin23", "Peldrin24", "General_38", "Ulvane4"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "L" a left pair (subject beyond distance from object),
// "D" a destroyed target.
struct TextCondition {
  // One of 'R', 'L' or 'D'; the events test treats an event as polling when any of its conditions
  // is not 'D', so a row of only destroyed targets, or with no conditions, must have no polled
  // conditions.
  char kind;
  // The entity measured for 'R' and 'L', or the target that must be destroyed for 'D'.
  std::string subject;
  // Distance threshold for 'R' and 'L', from 3000.0 to 40000.0 in this table; 'D' conditions leave
  // it 0.0.
  double distance = 0.0;
  // The entity measured against; empty for 'D'.
  std::string object;
};

// A kEventSetStates record: (triggerState, motionState).
struct TextRecord {
  // Entity whose states the event sets; simhost_run.h's record() turns the entity and its two
  // states into the Sim_Behavior_Schedule call the trace shows, addressed by the entity's id.
  std::string entity;
  // Trigger state to set: 2 or 3 in this table, e.g. 3 for the three sites in event 7 and 2 for
  // them in event 8.
  int triggerState;
  // Motion state to set; every record in kTextEvents gives -2, including the ones built by
  // sitesTo, which only replaces triggerState.
  int motionState;
};

// A row of the events table.
struct TextEvent {
  // Expected getName() of the event; in every row it is the reaction with its spaces removed plus
  // "EventBehavior", e.g. "sec mes_pointing 1" gives "secmes_pointing1EventBehavior".
  const char* className;
  // Compared with the module's kEvents reaction string exactly, spaces and case included.
  const char* reaction;
  // Compared with the event's getLimit(); 1 in most rows, the others being Destroyed1 and
  // Destroyed2 (4), Target_destroyed_4 (3), SensDestroyed and first destroyed_6 (2).
  int limit;
  // Empty for four events (SensDestroyed, SensPlayp, pointing 2, sec target destroyed), which
  // therefore must report no polled conditions.
  std::vector<TextCondition> conditions;
  // Each non-null name here is one of kSounds, e.g. "Peldrin19" for event 4.
  const char* sound;  // or null
  // States the event schedules, in the order listed; empty for events that only react or play a
  // sound.
  std::vector<TextRecord> records;
};

// kTextEvents[k - 1] is event k. Event 8 carries the further condition that
// measures A10_1West against itself, first.
inline const std::vector<TextEvent> kTextEvents = [] {
  // Short builders for the three condition kinds; d leaves distance at 0.0 and object empty, as
  // the 'D' kind uses neither.
  auto d = [](const char* target) { return TextCondition{'D', target, 0.0, {}}; };
  auto r = [](const char* subject, double distance, const char* object) {
    return TextCondition{'R', subject, distance, object};
  };
  // Builds the same fields as r with kind 'L'; only event 18 uses it, for Tank_1 and Tank_1_1
  // beyond 3000.0 of Peldrin1.
  auto l = [](const char* subject, double distance, const char* object) {
    return TextCondition{'L', subject, distance, object};
  };
  // The three sites with both a library and a trigger; events 7 and 8 each schedule a record to
  // every one of them, in this order, with motionState -2.
  const std::vector<TextRecord> sites = {{"SA8_Launcher", 0, -2}, {"Target1_north", 0, -2}, {"Target2_South", 0, -2}};
  // Copies sites and replaces only triggerState, so sitesTo(3) gives SA8_Launcher, Target1_north
  // and Target2_South each (3, -2) for event 7 and sitesTo(2) gives (2, -2) for event 8.
  auto sitesTo = [&](int state) {
    std::vector<TextRecord> records = sites;
    for (TextRecord& record : records) record.triggerState = state;
    return records;
  };
  // 22 rows, the count the roster test expects of GlobalCharacter's eventCount; event 4 lists only
  // destroyed targets and so must not poll, while event 18 mixes one reached pair with two left
  // pairs and so must.
  return std::vector<TextEvent>{
      {"AlphaInbound_5EventBehavior",
       "Alpha Inbound_5",
       1,
       {r("SensAlphaInbound_5", 5000.0, "A10_1West")},
       nullptr,
       {}},
      {"Begin_peldrin1_2EventBehavior",
       "Begin_peldrin1_2",
       1,
       {r("AntenaNearTarget2", 40000.0, "A10_1West"), r("Tank_2", 12000.0, "Tank_3"), r("Tank_2_2", 12000.0, "Tank_3")},
       nullptr,
       {}},
      {"BravoComes11_12EventBehavior", "BravoComes11_12", 1, {r("SensForBravo16", 13000.0, "F16_1South")}, nullptr, {}},
      {"BravoTargetDes_18EventBehavior",
       "BravoTargetDes_18",
       1,
       {d("BravoTarget_1"), d("BravoTarget_3")},
       "Peldrin19",
       {}},
      {"Destroyed1EventBehavior",
       "Destroyed1",
       4,
       {d("Tank_2"), d("Tank_2_2"), d("Tank_4"), d("Tank_4_4")},
       nullptr,
       {}},
      {"Destroyed2EventBehavior", "Destroyed2", 4, {d("Tank_3"), d("Tank_3_3")}, nullptr, {}},
      {"SA8andZSUEnableEventBehavior",
       "SA8andZSUEnable",
       1,
       {r("Target1_north", 3000.0, "A10_1West"), r("Target2_South", 3000.0, "A10_2West")},
       nullptr,
       sitesTo(3)},
      {"SA8andZSUdisableEventBehavior",
       "SA8andZSUdisable",
       1,
       {r("A10_1West", 10000.0, "A10_1West"), r("A10_3West", 10000.0, "A10_1West"),
        r("A10_4West", 10000.0, "A10_1West"), r("Tank_4", 10000.0, "Tank_3"), r("Tank_4_4", 10000.0, "Tank_3")},
       nullptr,
       sitesTo(2)},
      {"Peldrin13_14_15EventBehavior",
       "Peldrin13_14_15",
       1,
       {r("F16_1South", 5000.0, "Ref_Boing"), r("F16_3South", 5000.0, "Ref_Boing"),
        r("F16_4South", 5000.0, "Ref_Boing")},
       nullptr,
       {{"SensAlphaInbound_5", 2, -2}}},
      {"Peldrin1_leavingEventBehavior",
       "Peldrin1_leaving",
       1,
       {r("SensForPeldrin22", 5000.0, "Peldrin1")},
       "Peldrin22",
       {}},
      {"SensDestroyedEventBehavior", "SensDestroyed", 2, {}, "Peldrin6", {}},
      {"SensPlaypEventBehavior", "SensPlayp", 1, {}, nullptr, {{"SensForPeldrin22", 3, -2}}},
      {"Target_destroyed_3EventBehavior",
       "Target_destroyed_3",
       1,
       {d("Tank_1"), d("Tank_1_1"), d("Tank_5"), d("Tank_5_5"), d("demo1")},
       nullptr,
       {}},
      {"Target_destroyed_4EventBehavior",
       "Target_destroyed_4",
       3,
       {d("BravoTarget_2"), d("Tank_6"), d("Tank_6_6")},
       "General_38",
       {}},
      {"firstdestroyed_6EventBehavior", "first destroyed_6", 2, {d("Target1_north"), d("Target2_South")}, nullptr, {}},
      {"pointing2EventBehavior", "pointing 2", 1, {}, nullptr, {}},
      {"peldrin16_17EventBehavior",
       "peldrin16_17",
       1,
       {r("SensForBravo16", 10000.0, "F16_1South")},
       nullptr,
       {{"SensForBravo16", 2, -2}}},
      {"secmes_pointing1EventBehavior",
       "sec mes_pointing 1",
       1,
       {r("Tank_1", 35000.0, "A10_2West"), l("Tank_1", 3000.0, "Peldrin1"), l("Tank_1_1", 3000.0, "Peldrin1")},
       "Peldrin3",
       {{"Tank_2", 2, -2}}},
      {"sectargetdestroyedEventBehavior", "sec target destroyed", 1, {}, nullptr, {}},
      {"Smoke1EventBehavior",
       "Smoke1",
       1,
       {r("Smoker1", 20000.0, "A10_1West")},
       "Peldrin24",
       {{"Smoker1", 2, -2}, {"Sensor1", 2, -2}, {"Sensor2", 2, -2}}},
      {"PreSmoke1EventBehavior", "PreSmoke1", 1, {r("Sensor1", 30000.0, "A10_1West")}, "Peldrin23", {}},
      {"MiGsCommingEventBehavior", "MiGsComming", 1, {r("MiG23_3", 20000.0, "A10_1West")}, "Ulvane4", {}},
  };
}();

}  // namespace vantor35_test
