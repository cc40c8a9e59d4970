// The Vantor40 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor40_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Austin_1",      "Austin_2",      "Austin_3",      "Austin_4",      "Blue_Hangar",   "Blue_Plane",
    "Blue_SA6_L_1",  "Blue_SA6_L_2",  "Blue_SA6_R_1",  "Blue_SA6_R_B1", "Blue_SA6_R_L1", "Blue_SA6_R_L2",
    "Blue_Sensor",   "Buick_1",       "Buick_2",       "Buick_3",       "Buick_4",       "Corvete_1",
    "Corvete_2",     "Corvete_3",     "Corvete_4",     "Dodge_1",       "Dodge_2",       "Dodge_3",
    "Dodge_4",       "Red_Hangar",    "Red_Plane",     "Red_SA6_L_1",   "Red_SA6_L_2",   "Red_SA6_L_B1",
    "Red_SA6_L_B2",  "Red_SA6_R_1",   "Red_SA6_R_B1",  "Red_Sensor"};

// The eight blue fighters in init order; pairs() and losses() keep this order, and both the polls
// and the loss test follow it.
inline const std::vector<std::string> kBlueFighters = {"Austin_1", "Austin_2", "Austin_3", "Austin_4",
                                                       "Buick_1",  "Buick_2",  "Buick_3",  "Buick_4"};
// The red fighters, the subjects of events 3 and 4 against Blue_Sensor and of the red loss
// counter.
inline const std::vector<std::string> kRedFighters = {"Corvete_1", "Corvete_2", "Corvete_3", "Corvete_4",
                                                      "Dodge_1",   "Dodge_2",   "Dodge_3",   "Dodge_4"};
// The fighters that embed the CAS library, in init order.
inline const std::vector<std::string> kCas = {"Austin_1",  "Austin_2",  "Austin_3",  "Austin_4",
                                              "Corvete_1", "Corvete_2", "Corvete_3", "Corvete_4"};
// The fighters that embed the CAP library, in init order.
inline const std::vector<std::string> kCap = {"Buick_1", "Buick_2", "Buick_3", "Buick_4",
                                              "Dodge_1", "Dodge_2", "Dodge_3", "Dodge_4"};
// The armed SA-6 characters: the site behaviour and a program.
inline const std::vector<std::string> kArmedSites = {"Blue_SA6_L_1", "Blue_SA6_R_L1", "Red_SA6_L_1", "Red_SA6_L_B1"};
// The characters that carry a trigger program and no library.
inline const std::vector<std::string> kProgramOnly = {"Blue_Hangar", "Blue_Plane", "Blue_Sensor",
                                                      "Red_Hangar",  "Red_Plane",  "Red_Sensor"};
// The SA-6 characters with neither a library nor a program; the host ticks them only once, at 1 s,
// and they make no call.
inline const std::vector<std::string> kPassive = {"Blue_SA6_L_2",  "Blue_SA6_R_1", "Blue_SA6_R_B1", "Blue_SA6_R_L2",
                                                  "Red_SA6_L_2",   "Red_SA6_L_B2", "Red_SA6_R_1",   "Red_SA6_R_B1"};

// Numbered from 500 in this order where the module is built, so a sound's id follows its position
// here.
inline const std::vector<std::string> kSounds = {"Sulvek1", "Sulvek2", "Sulvek7", "Sulvek8"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "L" a left pair (beyond it), "D" a destroyed target.
struct TextCondition {
  // Either 'R', 'L' or 'D'; only 'R' and 'L' pairs are polled, and 'D' subjects are observed
  // instead.
  char kind;
  std::string subject;
  // Used only by 'R' and 'L' rows; a 'D' row keeps 0.0.
  double distance = 0.0;
  // Empty for 'D' rows, which name only the destroyed subject.
  std::string object{};
};

// A row of the events table; every record it sends sets the trigger only.
struct TextEvent {
  // The name that the GlobalCharacter's event reports through getName.
  const char* className;
  // The number of reactions allowed before the event stops reacting: 1 for a one-off, 8 for a loss
  // counter and 60 for a shield event.
  int limit;
  // Empty for events 11 and 12, which react only when another event fires them.
  std::vector<TextCondition> conditions;
  // nullptr means no sound lookup at reset and no PlaySound call.
  const char* sound;
  // When set, it is submitted as a debrief event before the reaction.
  const char* debrief;
  // The name passed to Sim_Behavior_SetReactionOccurred.
  const char* reaction;
  // Sent in order after the reaction; each one sets that entity's trigger state, and the shield
  // events use 2 to take the shield off and 1 to restore it.
  std::vector<std::pair<std::string, int>> records;  // entity, trigger state
};

// Builds one condition per fighter, in the list's order, all against the same sensor and distance.
inline std::vector<TextCondition> pairs(char kind, const std::vector<std::string>& fighters, double distance,
                                        const char* sensor) {
  std::vector<TextCondition> conditions;
  for (const std::string& fighter : fighters) conditions.push_back({kind, fighter, distance, sensor});
  return conditions;
}

// Builds one 'D' condition per fighter, with the default distance and an empty object.
inline std::vector<TextCondition> losses(const std::vector<std::string>& fighters) {
  std::vector<TextCondition> conditions;
  for (const std::string& fighter : fighters) conditions.push_back({'D', fighter});
  return conditions;
}

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"DisableRedSA6EventBehavior",
     1,
     {{'D', "Red_SA6_R_1"}},
     "Sulvek2",
     nullptr,
     "Disable Red SA6",
     {{"Red_SA6_L_1", 2}}},
    {"DisableBlueSA6EventBehavior",
     1,
     {{'D', "Blue_SA6_R_1"}},
     "Sulvek1",
     nullptr,
     "Disable Blue SA6",
     {{"Blue_SA6_L_1", 2}}},
    {"BluePlaneTakeOffShieldEventBehavior",
     60,
     pairs('R', kRedFighters, 250.0, "Blue_Sensor"),
     "Sulvek8",
     nullptr,
     "Blue Plane Take Off Shield",
     {{"Blue_Plane", 2}}},
    {"BluePlaneRestoreShieldEventBehavior",
     60,
     pairs('L', kRedFighters, 400.0, "Blue_Sensor"),
     nullptr,
     nullptr,
     "Blue Plane Restore Shield",
     {{"Blue_Plane", 1}}},
    {"RedPlaneTakeShieldOffEventBehavior",
     60,
     pairs('R', kBlueFighters, 250.0, "Red_Sensor"),
     "Sulvek7",
     nullptr,
     "Red Plane Take Shield Off",
     {{"Red_Plane", 2}}},
    {"RedPlaneRestoreShieldEventBehavior",
     60,
     pairs('L', kBlueFighters, 400.0, "Red_Sensor"),
     nullptr,
     nullptr,
     "Red Plane Restore Shield",
     {{"Red_Plane", 1}}},
    {"DisableSecondBlueSA6EventBehavior",
     1,
     {{'D', "Blue_SA6_R_B1"}},
     "Sulvek1",
     nullptr,
     "Disable Second Blue SA6",
     {{"Blue_SA6_R_L1", 2}}},
    {"DisableSecondRedSA6EventBehavior",
     1,
     {{'D', "Red_SA6_R_B1"}},
     "Sulvek2",
     nullptr,
     "Disable Second Red SA6",
     {{"Red_SA6_L_B1", 2}}},
    {"CbluesdownEventBehavior", 8, losses(kBlueFighters), nullptr, nullptr, "C blues down", {}},
    {"CreddownEventBehavior", 8, losses(kRedFighters), nullptr, nullptr, "C red down", {}},
    {"AllredsdowndbrfEventBehavior", 1, {}, nullptr, "All reds down", "All reds down dbrf", {}},
    {"allbluesdwndbrfEventBehavior", 1, {}, nullptr, "All blues down", "all blues dwn dbrf", {}},
    {"BlueB2deadEventBehavior", 1, {{'D', "Blue_Plane"}}, nullptr, "Blue B2 Destroyed", "Blue B2 dead", {}},
    {"redb2deadEventBehavior", 1, {{'D', "Red_Plane"}}, nullptr, "Red B2 Destroyed", "red b2 dead", {}},
};

}  // namespace vantor40_test
