// The Vantor22 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor22_test {

// "Prefix" a to b, in number order.
inline std::vector<std::string> range(const std::string& prefix, int a, int b) {
  // Both ends are inclusive and the numbers are not padded, so range("T72_", 1, 4) gives T72_1,
  // T72_2, T72_3, T72_4. With a above b the loop never runs and the result is empty.
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

// Concatenates the lists in the order given, each keeping its own order. Nothing is sorted or
// deduplicated, so the result's order is exactly the order the braces spell out.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The init order as the text spells it out, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder =
    join({range("AddSU35_", 1, 4),
          {"AlertMiG29_1", "AlertMiG29_2", "AlertSU35_1", "AlertSU35_2", "Austin1_F117", "BigBird", "Buick1_F15C",
           "Buick2_F15C", "CommandoTeam", "Corvette1_F15E", "Corvette2_F15E", "Dodge1_A10", "Dodge2_A10"},
          range("EWR_Antenna_", 1, 5),
          {"EWR_Building_1", "EWR_Building_2", "EWR_Radome1", "Flanker1", "Guard1", "Guard2", "MI24_1", "MI24_2",
           "SA10_Antenna_1", "SA10_Command_1", "SA10_Command_2"},
          range("SA10_Lanucher_", 1, 4),
          {"SA10_Radar_1", "SA10_Tent_1", "SA10_Tent_2", "SA10_Truck_1", "SA10_Truck_2", "SenChopperLand",
           "SenRadarDest", "SenSuccess", "SenTeamNearPlane", "Smoky1_UH60"},
          range("T72_", 1, 4)});

// These are the entities with neither a program nor a library behaviour, 5 + 7 + 3 + 5 + 3 = 23
// names. SA10_Lanucher_ and T72_ start at 2 here because SA10_Lanucher_1 and T72_1 are listed in
// kWithPrograms instead.
inline const std::vector<std::string> kPassive = join(
    {range("EWR_Antenna_", 1, 5),
     {"EWR_Building_1", "EWR_Building_2", "Guard1", "Guard2", "SA10_Antenna_1", "SA10_Command_1", "SA10_Command_2"},
     range("SA10_Lanucher_", 2, 4),
     {"SA10_Radar_1", "SA10_Tent_1", "SA10_Tent_2", "SA10_Truck_1", "SA10_Truck_2"},
     range("T72_", 2, 4)});

// Library characters by their behaviour's class name.
struct LibraryGroup {
  // Points at a string literal, so it lives as long as the program.
  const char* behavior;
  // Each entity is named in exactly one group.
  std::vector<std::string> entities;
};
// Six groups holding 6 + 6 + 2 + 1 + 1 + 1 = 17 entities. With the 23 passive names and the 11 in
// kWithPrograms that makes 51, the length of kInitOrder (4 + 13 + 5 + 11 + 4 + 10 + 4). No name
// appears in two of the three lists.
inline const std::vector<LibraryGroup> kLibrary = {
    {"CAPBehavior", {"AddSU35_1", "AddSU35_2", "AddSU35_3", "AddSU35_4", "AlertSU35_2", "Buick1_F15C"}},
    {"AG_BlueBehavior",
     {"Austin1_F117", "Buick2_F15C", "Corvette1_F15E", "Corvette2_F15E", "Dodge1_A10", "Dodge2_A10"}},
    {"Scramble_BrainBehavior", {"AlertMiG29_1", "AlertMiG29_2"}},
    {"AAPrimaryFirstBehavior", {"AlertSU35_1"}},
    {"NavigateBehavior", {"BigBird"}},
    {"Scramble_NAVBehavior", {"Flanker1"}},
};

// The characters with programs: library behaviour (or null), trigger, motion.
struct ProgramMember {
  // A name that also appears in kInitOrder.
  std::string entity;
  // Null for eight of the eleven entries. Only SA10_Lanucher_1 and the two MI24s name a library
  // behaviour.
  const char* library;
  // False only for Smoky1_UH60 and MI24_2.
  bool trigger;
  // True for six entries, from Smoky1_UH60 through MI24_1, excluding SA10_Lanucher_1.
  bool motion;
};
// The two MI24s share ChopperBehavior and differ only in the trigger flag, so a check that keyed
// on the library name alone could not tell them apart.
inline const std::vector<ProgramMember> kWithPrograms = {
    {"EWR_Radome1", nullptr, true, false},
    {"SenChopperLand", nullptr, true, false},
    {"SenSuccess", nullptr, true, false},
    {"SenTeamNearPlane", nullptr, true, false},
    {"Smoky1_UH60", nullptr, false, true},
    {"CommandoTeam", nullptr, true, true},
    {"SenRadarDest", nullptr, true, true},
    {"T72_1", nullptr, true, true},
    {"SA10_Lanucher_1", "SAM20milesBehavior", true, false},
    {"MI24_2", "ChopperBehavior", false, true},
    {"MI24_1", "ChopperBehavior", true, true},
};

// Twenty sound names whose numbers are not contiguous: 10, 14, 16, 22 and 24 are absent, so the
// list cannot be built with range(). Every sound named in kTextEvents is among them.
inline const std::vector<std::string> kSounds = {"Quillet1",  "Quillet2",  "Quillet3",  "Quillet4",  "Quillet5",
                                                 "Quillet6",  "Quillet7",  "Quillet8",  "Quillet9",  "Quillet11",
                                                 "Quillet12", "Quillet13", "Quillet15", "Quillet17", "Quillet18",
                                                 "Quillet19", "Quillet20", "Quillet21", "Quillet23", "Quillet25"};

// A reached pair: subject within distance of object.
struct TextPair {
  // The entity whose distance is measured, written first by near().
  std::string subject;
  // The threshold as the text gives it, ranging from 5.0 for TeamNearPlane up to 40000.0 for
  // FlankerSafe.
  double distance;
  std::string object;
};

// A kEventSetStates record: entity, trigger state, motion state.
struct TextRecord {
  // Each record sets only one of the two states; the helpers in kTextEvents fill the other with
  // -2.
  std::string entity;
  int triggerState;
  int motionState;
};

// Null strings and empty lists mean the event has nothing of that kind.
struct TextEvent {
  const char* className;
  const char* reaction;
  std::vector<TextPair> reached;
  std::vector<std::string> destroyed;
  // Null when the event plays no sound; 13 of the 23 events name one.
  const char* sound;
  // Non-zero only in TeamNearPlane (35.0) and SmokyFlankers (12.0), both of which also name a
  // sound.
  double soundDouble;
  // Null unless the event submits a debrief; seven events carry one.
  const char* debrief;
  // Ten events carry records, eleven in all; TeamBackInSmoky is the only one with two.
  std::vector<TextRecord> records;
  // What reset looks up after the sound, as the text lists it; the destroyed
  // targets are the observed ones, each handed to the host after its look-up.
  std::vector<std::string> lookups;
};

// kTextEvents[k - 1] is event k; every event has limit 1.
inline const std::vector<TextEvent> kTextEvents = [] {
  // The lambda is invoked once to build the table, and ended fills whichever state a record does
  // not set.
  constexpr int ended = -2;
  // motion("CommandoTeam", 2) gives {CommandoTeam, -2, 2}, leaving the trigger state ended and
  // setting the motion state to 2.
  const auto motion = [](const char* entity, int state) { return TextRecord{entity, ended, state}; };
  // trigger("SA10_Lanucher_1", 3) gives {SA10_Lanucher_1, 3, -2}.
  const auto trigger = [](const char* entity, int state) { return TextRecord{entity, state, ended}; };
  // The arguments follow the text's order of subject, distance, object, so near("Guard2", 400.0,
  // "CommandoTeam") reads as Guard2 within 400 of CommandoTeam.
  const auto near = [](const char* subject, double distance, const char* object) {
    return TextPair{subject, distance, object};
  };
  // There are 23 events, so kTextEvents[7] is event 8, SA10Destroyed. In every entry the lookups
  // name each entity once, in order of first appearance across the records, then each pair's
  // subject and object, then the destroyed targets. For Choppers1Mile that gives MI24_1,
  // Smoky1_UH60, MI24_2 without repeating Smoky1_UH60. RadarDestroyed, Austin10Miles,
  // FlankKillByPlaneDeb and SmokeySurvived carry no pair, target, record or look-up.
  return std::vector<TextEvent>{
      {"SmokyLandEventBehavior",
       "SmokyLand",
       {near("Smoky1_UH60", 10.0, "SenChopperLand")},
       {},
       nullptr,
       0.0,
       nullptr,
       {motion("CommandoTeam", 2)},
       {"CommandoTeam", "Smoky1_UH60", "SenChopperLand"}},
      {"TeamBackInSmokyEventBehavior",
       "TeamBackInSmoky",
       {near("CommandoTeam", 30.0, "SenChopperLand")},
       {},
       "Quillet17",
       0.0,
       nullptr,
       {trigger("CommandoTeam", 2), motion("Smoky1_UH60", 3)},
       {"CommandoTeam", "Smoky1_UH60", "SenChopperLand"}},
      {"TeamKillGuardEventBehavior",
       "TeamKillGuard",
       {near("Guard2", 400.0, "CommandoTeam")},
       {},
       nullptr,
       0.0,
       nullptr,
       {trigger("CommandoTeam", 3)},
       {"CommandoTeam", "Guard2"}},
      {"TeamNearPlaneEventBehavior",
       "TeamNearPlane",
       {near("SenTeamNearPlane", 5.0, "CommandoTeam")},
       {},
       "Quillet18",
       35.0,
       nullptr,
       {motion("CommandoTeam", 4)},
       {"CommandoTeam", "SenTeamNearPlane"}},
      {"RadarDestroyedEventBehavior", "RadarDestroyed", {}, {}, "Quillet2", 0.0, "EWR_Destroyed", {}, {}},
      {"RadarNotDestEventBehavior",
       "RadarNotDest",
       {near("SenRadarDest", 100.0, "EWR_Radome1")},
       {},
       "Quillet4",
       0.0,
       "EWR_Survived",
       {},
       {"SenRadarDest", "EWR_Radome1"}},
      {"Mig29TakeoffEventBehavior", "Mig29Takeoff", {}, {"SenRadarDest"}, nullptr, 0.0, nullptr, {}, {"SenRadarDest"}},
      {"SA10DestroyedEventBehavior",
       "SA10Destroyed",
       {},
       {"SA10_Radar_1"},
       "Quillet13",
       0.0,
       nullptr,
       {trigger("SA10_Lanucher_1", 2)},
       {"SA10_Lanucher_1", "SA10_Radar_1"}},
      {"T72KillFlankEventBehavior",
       "T72KillFlank",
       {near("T72_1", 500.0, "Flanker1")},
       {},
       nullptr,
       0.0,
       "FlankKillByT72",
       {trigger("T72_1", 2)},
       {"T72_1", "Flanker1"}},
      {"Austin10MilesEventBehavior", "Austin10Miles", {}, {}, "Quillet1", 0.0, nullptr, {}, {}},
      {"Choppers1MileEventBehavior",
       "Choppers1Mile",
       {near("MI24_1", 2000.0, "Smoky1_UH60"), near("MI24_2", 2000.0, "Smoky1_UH60")},
       {},
       "Quillet8",
       0.0,
       nullptr,
       {},
       {"MI24_1", "Smoky1_UH60", "MI24_2"}},
      {"SmokyHitEventBehavior",
       "SmokyHit",
       {},
       {"Smoky1_UH60"},
       "Quillet9",
       0.0,
       "SmokyDownByChopper",
       {},
       {"Smoky1_UH60"}},
      {"Corvette10MilesEventBehavior",
       "Corvette10Miles",
       {near("SA10_Command_1", 18000.0, "Corvette1_F15E")},
       {},
       "Quillet12",
       0.0,
       nullptr,
       {},
       {"SA10_Command_1", "Corvette1_F15E"}},
      {"T72NearFlankEventBehavior",
       "T72NearFlank",
       {near("Flanker1", 2700.0, "T72_1")},
       {},
       "Quillet19",
       0.0,
       nullptr,
       {},
       {"Flanker1", "T72_1"}},
      {"FlankDestroyedEventBehavior",
       "FlankDestroyed",
       {},
       {"Flanker1"},
       "Quillet20",
       0.0,
       nullptr,
       {trigger("SenTeamNearPlane", 3)},
       {"SenTeamNearPlane", "Flanker1"}},
      {"T72DestroyedEventBehavior",
       "T72Destroyed",
       {},
       {"T72_1"},
       nullptr,
       0.0,
       nullptr,
       {trigger("SenTeamNearPlane", 2)},
       {"SenTeamNearPlane", "T72_1"}},
      {"FlankerBanditsEventBehavior",
       "FlankerBandits",
       {near("AddSU35_1", 10000.0, "Flanker1"), near("AddSU35_2", 10000.0, "Flanker1"),
        near("AddSU35_3", 10000.0, "Flanker1"), near("AddSU35_4", 10000.0, "Flanker1"),
        near("AlertSU35_1", 10000.0, "Flanker1")},
       {},
       "Quillet23",
       0.0,
       nullptr,
       {},
       {"AddSU35_1", "Flanker1", "AddSU35_2", "AddSU35_3", "AddSU35_4", "AlertSU35_1"}},
      {"FlankerSafeEventBehavior",
       "FlankerSafe",
       {near("SenSuccess", 40000.0, "Flanker1")},
       {},
       nullptr,
       0.0,
       nullptr,
       {trigger("SenSuccess", 3)},
       {"SenSuccess", "Flanker1"}},
      {"SmokyFlankersEventBehavior",
       "SmokyFlankers",
       {near("AlertMiG29_1", 1000.0, "Smoky1_UH60")},
       {},
       "Quillet11",
       12.0,
       nullptr,
       {},
       {"AlertMiG29_1", "Smoky1_UH60"}},
      {"SA10KillFlankEventBehavior",
       "SA10KillFlank",
       {near("SA10_Radar_1", 18000.0, "Flanker1")},
       {},
       nullptr,
       0.0,
       "FlankKillBySA10",
       {trigger("SA10_Lanucher_1", 3)},
       {"SA10_Lanucher_1", "SA10_Radar_1", "Flanker1"}},
      {"FlankKillByPlaneDebEventBehavior", "FlankKillByPlaneDeb", {}, {}, nullptr, 0.0, "FlankKillByPlane", {}, {}},
      {"ActivateRadarDestroyedEventBehavior",
       "ActivateRadarDestroyed",
       {},
       {"EWR_Radome1"},
       nullptr,
       0.0,
       nullptr,
       {},
       {"EWR_Radome1"}},
      {"SmokeySurvivedEventBehavior", "SmokeySurvived", {}, {}, nullptr, 0.0, "SmokyReachWendrake", {}, {}},
  };
}();

}  // namespace vantor22_test
