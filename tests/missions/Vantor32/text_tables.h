// The Vantor32 roster, events and sounds as the mission text lists them, kept
// apart from the module's own tables so that the tests check one against the
// other.
#pragma once

#include <string>
#include <vector>

namespace vantor32_test {

// The entity names in init order, GlobalCharacter excluded.
inline const std::vector<std::string> kInitOrder = {
    "Buckeye",     "F15_1",       "F15_2",       "F15_3",       "F15_4",       "F15_5_North",      "F15_6_North",
    "F15_7_North", "F15_8_North", "Mig23Guns_1", "Mig23Guns_2", "Mig23West_1", "Mig23West_2",      "Mig23east_1",
    "Mig23east_2", "Mig23east_3", "Mig23east_4", "Mig29East_5", "Mig29East_6", "SensBuckTurnWest", "SensMassage",
    "Tanker"};

// These 11 entities have a character that embeds CAPBehavior. This list and the three below share
// no name, and together with the two trigger-only sensors they cover every entity of kInitOrder.
inline const std::vector<std::string> kCap = {"F15_1",       "F15_2",       "F15_5_North", "F15_6_North",
                                              "Mig23Guns_2", "Mig23West_2", "Mig23east_1", "Mig23east_2",
                                              "Mig23east_3", "Mig23east_4", "Mig29East_6"};
// The four CASBehavior users, all of them F15s.
inline const std::vector<std::string> kCas = {"F15_3", "F15_4", "F15_7_North", "F15_8_North"};
// The three AAPrimaryFirstBehavior users.
inline const std::vector<std::string> kAAPrimaryFirst = {"Mig23Guns_1", "Mig23West_1", "Mig29East_5"};
// The two NavigateBehavior users.
inline const std::vector<std::string> kNavigate = {"Buckeye", "Tanker"};
// Each of these entities has a trigger program named after the entity plus "TriggerBehavior".
// Buckeye is the only one that also has a library, NavigateBehavior.
inline const std::vector<std::string> kTriggers = {"Buckeye", "SensBuckTurnWest", "SensMassage"};

// Sound names in the order handed to numbered() with a first value of 500. Every sound an event
// names is here, though Grevik1 and Grevik5 belong to no event.
inline const std::vector<std::string> kSounds = {"Grevik1", "Grevik2", "Grevik3",  "Grevik4",  "Grevik5",
                                                 "Grevik6", "Grevik9", "Grevik10", "Grevik11", "Grevik18"};

// One condition of the events table: "R" a reached pair (subject within
// distance of object), "D" a destroyed target, "H" a hit one.
struct TextCondition {
  // One of 'R', 'D' or 'H' in this table.
  char kind;
  // The entity that does the reaching, or the one destroyed or hit.
  std::string subject;
  // Only reached pairs set this. 'D' and 'H' rows keep the defaults, so they are written like
  // {'D', "Tanker"}.
  double distance = 0.0;
  // The entity being reached; empty for 'D' and 'H' rows.
  std::string object{};
};

// A row of the events table.
struct TextEvent {
  // The name the module's event must report, such as "ReachMigGuns_2EventBehavior".
  const char* className;
  // How many times the event may react: 1 for events 1 to 10, 3 for ShutDoun1 to ShutDoun4, and 2
  // for ShutDoun5.
  int limit;
  // Events 1 to 8 each have a single 'R' pair, while the rest have only 'D' and 'H' conditions.
  std::vector<TextCondition> conditions;
  // A sound name from kSounds, or nullptr for events 5, 9 and 11 to 15, which play none.
  const char* sound;
  // Debrief text, set only for events 9 and 10.
  const char* debrief;
  // Must match the reaction in the module's events table at the same row. In every row here it is
  // the class name without "EventBehavior".
  const char* reaction;
  // Only event 3 names a receiver, Buckeye.
  const char* warned;  // receives trigger 2, or nullptr
};

// kTextEvents[k - 1] is event k.
inline const std::vector<TextEvent> kTextEvents = {
    {"ReachMigGuns_2EventBehavior",
     1,
     {{'R', "Mig23Guns_2", 11000.0, "Buckeye"}},
     "Grevik2",
     nullptr,
     "ReachMigGuns_2",
     nullptr},
    {"ReachMigGuns_3EventBehavior",
     1,
     {{'R', "Buckeye", 4000.0, "Mig23Guns_1"}},
     "Grevik3",
     nullptr,
     "ReachMigGuns_3",
     nullptr},
    {"ReachMigGuns_4_5EventBehavior",
     1,
     {{'R', "Mig23Guns_1", 1800.0, "Buckeye"}},
     "Grevik4",
     nullptr,
     "ReachMigGuns_4_5",
     "Buckeye"},
    {"ReachAlpha4_6EventBehavior",
     1,
     {{'R', "Mig23West_1", 15000.0, "F15_2"}},
     "Grevik6",
     nullptr,
     "ReachAlpha4_6",
     nullptr},
    {"ReachAlpha2_7EventBehavior",
     1,
     {{'R', "Mig23West_2", 5000.0, "F15_2"}},
     nullptr,
     nullptr,
     "ReachAlpha2_7",
     nullptr},
    {"ReachMigEast_9EventBehavior",
     1,
     {{'R', "Mig23east_1", 34000.0, "Buckeye"}},
     "Grevik9",
     nullptr,
     "ReachMigEast_9",
     nullptr},
    {"SensBuckTurn_10EventBehavior",
     1,
     {{'R', "SensBuckTurnWest", 5000.0, "Buckeye"}},
     "Grevik10",
     nullptr,
     "SensBuckTurn_10",
     nullptr},
    {"ReachMigNorth_11EventBehavior",
     1,
     {{'R', "Mig29East_5", 28000.0, "Tanker"}},
     "Grevik11",
     nullptr,
     "ReachMigNorth_11",
     nullptr},
    {"ShellHit_17EventBehavior",
     1,
     {{'D', "Tanker"}, {'H', "Tanker"}},
     nullptr,
     "Tanker shutdown",
     "ShellHit_17",
     nullptr},
    {"BuckeyeHit_18EventBehavior",
     1,
     {{'D', "Buckeye"}, {'H', "Buckeye"}},
     "Grevik18",
     "Buckeye shutdown",
     "BuckeyeHit_18",
     nullptr},
    {"ShutDoun1EventBehavior", 3, {{'D', "Mig23West_1"}, {'D', "Mig23east_2"}}, nullptr, nullptr, "ShutDoun1", nullptr},
    {"ShutDoun2EventBehavior", 3, {{'D', "Mig23West_2"}, {'D', "Mig23east_3"}}, nullptr, nullptr, "ShutDoun2", nullptr},
    {"ShutDoun3EventBehavior", 3, {{'D', "Mig23east_1"}, {'D', "Mig23east_4"}}, nullptr, nullptr, "ShutDoun3", nullptr},
    {"ShutDoun4EventBehavior", 3, {{'D', "Mig23Guns_1"}, {'D', "Mig29East_5"}}, nullptr, nullptr, "ShutDoun4", nullptr},
    {"ShutDoun5EventBehavior", 2, {{'D', "Mig23Guns_2"}, {'D', "Mig29East_6"}}, nullptr, nullptr, "ShutDoun5", nullptr},
};

}  // namespace vantor32_test
