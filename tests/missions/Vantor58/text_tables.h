// The Vantor58 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor58_test {

// Class names are the entity name plus "Character", for example F111_1 gives F111_1Character; the
// host matches them case-sensitively, so NorthRadarCharacter does not answer where
// NorthRADARCharacter does.
inline std::string classOf(const std::string& entity) { return entity + "Character"; }

// The groups of the roster, each as the text lists it.
inline const std::vector<std::string> kStrike = {"F15E_1", "F15E_2", "F15E_3", "F15E_4"};
// Four F16s, each expected to embed CASBehavior; F16_1 is also the object of AustinIPInbound_4's
// reached test.
inline const std::vector<std::string> kCAS = {"F16_1", "F16_2", "F16_3", "F16_4"};
// Two level bombers with AGLevelBehavior; a second F111_1Character instance ticks on its own chain
// and owns its own behaviour.
inline const std::vector<std::string> kBombers = {"F111_1", "F111_2"};
// Two helicopters, each expected to embed ChopperBehavior.
inline const std::vector<std::string> kChoppers = {"PalaceChopper1", "PalaceChopper2"};
// Four fighters embedding CAPBehavior; the host also resolves the spaced class name "MiG29_1_South
// Character".
inline const std::vector<std::string> kMiGs = {"MiG29_1_South", "MiG29_2_South", "MiG29_3_South", "MiG29_4_South"};
// Five short-range sites with Sam3MilesBehavior; NorthLauncher4 is in no list here because it
// alone has both a library behaviour and a trigger program.
inline const std::vector<std::string> kSites = {"Bun_ZSU1", "Bun_ZSU2", "PalaceGundish1", "PalaceGundish2",
                                                "PalaceGundish3"};
// Characters whose only member is a trigger program: a state 2 record starts a wait, and a radio
// message plays once it runs out.
inline const std::vector<std::string> kTriggerOnly = {"Bun_Antenna1", "Bunker_Nth_Target"};
// 34 entities with neither a library behaviour nor a trigger; in the host they tick once at 1 and
// then stop, and they ignore stray set-states records.
inline const std::vector<std::string> kPassive = {
    "Bun_Antenna3",   "PalaceAnttena1",  "Bun_Antenna2",    "PalaceAnttena2",  "Bunker_Middle",  "Bunker_South",
    "Dipun1",         "Dipun2",          "Dipun3",          "Dipun4",          "Dipun5",         "NorthDipun1",
    "NorthDipun2",    "NorthDipun3",     "NorthDipun4",     "Palace_Dom1",     "Palace_Main1",   "Palace_Pasad1",
    "Palace_Pool1",   "PalacePricasst1", "PalacePricasst2", "PalacePricasst3", "NorthLauncher1", "NorthLauncher2",
    "NorthLauncher3", "NorthRADAR",      "SA3_Launch_1",    "SA3_Launch_2",    "SA3_Launch_3",   "SA3_Launch_4",
    "SA3_Launch_5",   "Target_1_F111",   "Target_1_F15E",   "Target_1_F16"};

// The init order as the text's table gives it, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {"Bun_Antenna1",
                                                    "Bun_Antenna3",
                                                    "PalaceAnttena1",
                                                    "Bun_Antenna2",
                                                    "PalaceAnttena2",
                                                    "Bunker_Middle",
                                                    "Bunker_Nth_Target",
                                                    "Bunker_South",
                                                    "Dipun1",
                                                    "Dipun2",
                                                    "Dipun3",
                                                    "Dipun4",
                                                    "Dipun5",
                                                    "NorthDipun1",
                                                    "NorthDipun2",
                                                    "NorthDipun3",
                                                    "NorthDipun4",
                                                    "F15E_1",
                                                    "F15E_2",
                                                    "F15E_3",
                                                    "F15E_4",
                                                    "F16_1",
                                                    "F16_2",
                                                    "F16_3",
                                                    "F16_4",
                                                    "F111_1",
                                                    "F111_2",
                                                    "PalaceChopper1",
                                                    "PalaceChopper2",
                                                    "MiG29_1_South",
                                                    "MiG29_2_South",
                                                    "MiG29_3_South",
                                                    "MiG29_4_South",
                                                    "Palace_Dom1",
                                                    "Palace_Main1",
                                                    "Palace_Pasad1",
                                                    "Palace_Pool1",
                                                    "PalacePricasst1",
                                                    "PalacePricasst2",
                                                    "PalacePricasst3",
                                                    "NorthLauncher1",
                                                    "NorthLauncher2",
                                                    "NorthLauncher3",
                                                    "NorthLauncher4",
                                                    "NorthRADAR",
                                                    "SA3_Launch_1",
                                                    "SA3_Launch_2",
                                                    "SA3_Launch_3",
                                                    "SA3_Launch_4",
                                                    "SA3_Launch_5",
                                                    "Target_1_F111",
                                                    "Bun_ZSU1",
                                                    "Bun_ZSU2",
                                                    "PalaceGundish1",
                                                    "PalaceGundish2",
                                                    "PalaceGundish3",
                                                    "Target_1_F15E",
                                                    "Target_1_F16"};

// Every sound name the module resolves: the events' and programs', then the
// library behaviours'.
inline const std::vector<std::string> kSounds = {"General_17", "General_63", "Tessaly1",  "Tessaly13", "Tessaly15",
                                                 "Tessaly16",  "Tessaly17",  "Tessaly18", "Tessaly2",  "Tessaly3",
                                                 "Tessaly6",   "Let's roll", "Wing12"};

// One condition of the events table: 'R' a reached test (subject within
// distance of object), 'L' a left test, 'D' a destroyed and 'H' a hit target.
struct TextCondition {
  // One of 'R', 'L', 'D' or 'H'; only 'R' and 'L' make an event poll.
  char kind;
  // For 'D' and 'H' this is the only entity named, the target.
  std::string subject;
  // Set only by R and L conditions; it stays 0 for D and H.
  double distance = 0.0;
  // Left empty for D and H conditions.
  std::string object;
};

// A row of the events table.
struct TextEvent {
  // Expected name of the event's behaviour class, the reaction plus "EventBehavior", for example
  // BunkerDestroy_17EventBehavior.
  const char* className;
  // Compared with the reaction string in the module's kEvents row.
  const char* reaction;
  // Compared with the event behaviour's getLimit(); the rows here use 1, 3 or 4.
  int limit;
  // Empty for AlphaTargetDest_8 and AustinEgressWest_6, so neither of them has a polled condition.
  std::vector<TextCondition> conditions;
  // A name from kSounds.
  const char* sound;     // or null
  const char* receiver;  // the receiver of the set-states record, or null
  // State carried by the receiver's record, or 0 when there is no receiver; BuickTargetDest_9
  // sends 2 to Bunker_Nth_Target, which starts its message wait, and NorthRadarDestroyed sends 3
  // to NorthLauncher4, which turns its combat off for good.
  int triggerState;
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = [] {
  // D and H builders take only a target, leaving distance at 0 and object empty.
  auto d = [](const char* target) { return TextCondition{'D', target, 0.0, {}}; };
  auto h = [](const char* target) { return TextCondition{'H', target, 0.0, {}}; };
  // R and L builders take subject, distance and object in that order, matching the fields of
  // TextCondition.
  auto r = [](const char* subject, double distance, const char* object) {
    return TextCondition{'R', subject, distance, object};
  };
  auto l = [](const char* subject, double distance, const char* object) {
    return TextCondition{'L', subject, distance, object};
  };
  // Eighteen rows in event order, matching the GlobalCharacter's 18 events; the enclosing lambda
  // runs once during static initialization, so the vector is built a single time.
  return std::vector<TextEvent>{
      {"AAA_AtTarget_3EventBehavior",
       "AAA_AtTarget_3",
       1,
       {l("SA3_Launch_2", 5000.0, "F111_1")},
       "Tessaly3",
       nullptr,
       0},
      {"AlphaTargetDest_8EventBehavior", "AlphaTargetDest_8", 1, {}, nullptr, nullptr, 0},
      {"Austin2Hit_13EventBehavior", "Austin2Hit_13", 1, {h("F16_2")}, "Tessaly13", nullptr, 0},
      {"AustinEgressWest_6EventBehavior", "AustinEgressWest_6", 1, {}, "Tessaly6", nullptr, 0},
      {"AustinIPInbound_4EventBehavior",
       "AustinIPInbound_4",
       1,
       {r("Target_1_F16", 20000.0, "F16_1")},
       nullptr,
       nullptr,
       0},
      {"BuickIPInbound_19EventBehavior",
       "BuickIPInbound_19",
       1,
       {r("Target_1_F15E", 20000.0, "F15E_1")},
       nullptr,
       nullptr,
       0},
      {"BuickTargetDest_9EventBehavior",
       "BuickTargetDest_9",
       1,
       {d("Palace_Dom1")},
       "General_17",
       "Bunker_Nth_Target",
       2},
      {"Bullseye1EventBehavior",
       "Bullseye1",
       3,
       {d("MiG29_1_South"), d("MiG29_3_South"), d("Bun_ZSU1"), d("Target_1_F15E")},
       nullptr,
       nullptr,
       0},
      {"Bullseye2EventBehavior",
       "Bullseye2",
       3,
       {d("Bunker_South"), d("MiG29_2_South"), d("Bun_ZSU2")},
       nullptr,
       nullptr,
       0},
      {"Bullseye3EventBehavior",
       "Bullseye3",
       3,
       {d("Bunker_Middle"), d("MiG29_4_South"), d("Target_1_F16")},
       nullptr,
       nullptr,
       0},
      {"BunkerDestroy_17EventBehavior", "BunkerDestroy_17", 1, {d("Bunker_Nth_Target")}, "Tessaly17", nullptr, 0},
      {"GotShutDown_1EventBehavior",
       "GotShutDown_1",
       4,
       {d("F15E_1"), d("F15E_3"), d("F15E_4"), d("F16_1"), d("F16_2"), d("F16_3"), d("F16_4"), d("F111_1")},
       nullptr,
       nullptr,
       0},
      {"GotShutDown_2EventBehavior", "GotShutDown_2", 3, {d("F15E_2"), d("F111_2")}, nullptr, nullptr, 0},
      {"MigsMigsMigs_11EventBehavior",
       "MigsMigsMigs_11",
       1,
       {r("F15E_1", 5000.0, "MiG29_1_South"), r("F15E_3", 5000.0, "MiG29_1_South"),
        r("F15E_4", 5000.0, "MiG29_1_South"), r("F16_1", 5000.0, "MiG29_1_South"), r("F16_2", 5000.0, "MiG29_3_South"),
        r("F16_3", 5000.0, "MiG29_1_South"), r("F16_4", 5000.0, "MiG29_1_South")},
       nullptr,
       nullptr,
       0},
      {"NorthRadarDestroyedEventBehavior",
       "NorthRadarDestroyed",
       1,
       {d("NorthRADAR")},
       "General_63",
       "NorthLauncher4",
       3},
      {"Snake10M_1EventBehavior", "Snake10M_1", 1, {r("Target_1_F111", 14000.0, "F111_1")}, "Tessaly1", nullptr, 0},
      {"SnakeEnter_18_EventBehavior",
       "SnakeEnter_18_",
       1,
       {r("SA3_Launch_3", 5000.0, "Bun_Antenna1")},
       "Tessaly18",
       nullptr,
       0},
      {"SnakeGoingIn_2EventBehavior",
       "SnakeGoingIn_2",
       1,
       {r("SA3_Launch_1", 5000.0, "F111_2")},
       "Tessaly2",
       nullptr,
       0},
  };
}();

}  // namespace vantor58_test
