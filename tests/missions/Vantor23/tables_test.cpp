// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor23.h"

namespace vantor23_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Compares the module's class table with the text's roster row by row, then checks that the text's
// order is the byte order of the names, with the "Character" suffix left off.
TEST(Vantor23Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  // Asserted rather than expected, so the loop below never indexes past the end of kCharacters.
  ASSERT_EQ(vantor23::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // The row in the message counts from one, so the first row is reported as row 1.
    EXPECT_EQ(vantor23::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // std::string's operator< compares char values, so for example "Sensor2" comes before
  // "SensorTower" because '2' sorts below 'T'.
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  // Spot checks on the sorted order: AAA1 to AAA8 fill indices 0 to 7, so Austin1 lands at 8.
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  EXPECT_EQ(kInitOrder[4], "AAA5");
  EXPECT_EQ(kInitOrder[5], "AAA6");
  EXPECT_EQ(kInitOrder[8], "Austin1");
  EXPECT_EQ(kInitOrder[47], "Sensor2");
  // Index 48 is the last, so the roster has 49 entries.
  EXPECT_EQ(kInitOrder[48], "SensorTower");  // 49th; the GlobalCharacter is 50th
}

// The prototype count is the 49 roster classes plus the GlobalCharacter, and the 21 events match
// the rows of the event test below.
TEST(Vantor23Roster, InitFilesFiftyPrototypes) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 50u);
  // dynamic_cast yields null both when no prototype has that name and when it is not a
  // GlobalCharacter, so the ASSERT covers both cases.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 21u);
}

// One row per roster group: the text's list, its expected length, the library behaviour's class
// name, and whether a trigger program is expected.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
};

// The group sizes add up to 49 (14+10+6+5+4+8+2). With the duplicate check and the final count,
// this means each roster name falls in exactly one group.
TEST(Vantor23Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 14, nullptr, false},
      {"fighters", &kCap, 10, library::CAPBehavior::kClassName, false},
      {"strike aircraft", &kAgBlue, 6, library::AG_BlueBehavior::kClassName, false},
      {"AAA sites", &kSam3Miles, 5, library::Sam3MilesBehavior::kClassName, false},
      {"parked fighters with a co-pilot", &kCoPilot, 4, library::Sub_CoPilotBehavior::kClassName, false},
      {"trigger only", &kTriggerOnly, 8, nullptr, true},
      {"launchers", &kLaunchers, 2, library::Sam10MilesBehavior::kClassName, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    // Catches a text list that changed length without its row being updated.
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert reports false when the name already sits in an earlier group.
      EXPECT_TRUE(covered.insert(entity).second);
      // Null when the registry has no such class or it is not a MissionCharacter, which the ASSERT
      // then reports.
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      // The prototype's own name must be the class name under which it was filed.
      EXPECT_EQ(const_cast<MissionCharacter*>(character)->getName(), entity + "Character");
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The library behaviour must also be findable under its class name, and the lookup must
        // return the same object as library().
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        // Groups without a library behaviour, the passive ones and the trigger-only ones, must
        // embed none.
        EXPECT_EQ(character->library(), nullptr);
      }
      // Asserted so that the trigger program is never dereferenced when it is absent.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      // No class in any group carries a motion program.
      EXPECT_EQ(character->motionProgram(), nullptr);
      if (group.trigger) {
        // The trigger program is named after the entity, yet findBehavior must not return it under
        // that name.
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
    }
  }
  // Together with the per-group sizes and the duplicate check, this ties the groups to the whole
  // roster.
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// Checks each event's class name, reaction text and limit. Only event 12 polls conditions, and it
// does so latched.
TEST(Vantor23Events, ClassNamesReactionNamesAndLimitsAreTheTexts) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
  };
  // Listed in event order, so row i belongs to event i + 1.
  const TextEvent text[] = {
      {"Sam2IsDestroyedEventBehavior", "Sam2 Is Destroyed", 1},
      {"Sam1IsDestroyedEventBehavior", "Sam1 Is Destroyed", 1},
      {"CountingFourMiG17EventBehavior", "CountingFourMiG17", 10},
      {"RunwayIsHitEventBehavior", "Runway Is Hit", 1},
      {"ContactWithGroundMiGEventBehavior", "ContactWithGroundMiG", 1},
      {"BuickOnHisWayEventBehavior", "Buick On His Way", 1},
      {"CountingSAMsEventBehavior", "CountingSAMs", 2},
      {"SAMsDestroyedEventBehavior", "SAMsDestroyed", 1},
      {"TowerDestroyedEventBehavior", "TowerDestroyed", 1},
      {"CountingGroundMiGsEventBehavior", "CountingGroundMiGs", 8},
      {"GroundMiGsDestroyedEventBehavior", "GroundMiGsDestroyed", 1},
      {"MiGsFromNorthEventBehavior", "MiGsFromNorth", 1},
      {"PlayGen80EventBehavior", "PlayGen80", 1},
      {"PlayGen79EventBehavior", "PlayGen79", 1},
      {"MaydayEventBehavior", "Mayday", 2},
      {"PlayGen70EventBehavior", "PlayGen70", 1},
      {"PlayGen71EventBehavior", "PlayGen71", 1},
      {"PlayGen2EventBehavior", "PlayGen2", 1},
      {"AAA1DestroyedEventBehavior", "AAA1Destroyed", 1},
      {"AAA2DestroyedEventBehavior", "AAA2Destroyed", 1},
      {"AAA3DestroyedEventBehavior", "AAA3Destroyed", 1},
  };
  // Asserted so that kEvents[i] and global.event(i + 1) stay in range.
  ASSERT_EQ(std::size(text), vantor23::kEvents.size());
  // The GlobalCharacter is built directly from the module's table, without the registry.
  GlobalCharacter global(vantor23::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // event() is indexed from one, while text and kEvents are indexed from zero.
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(vantor23::kEvents[i].reaction, text[i].reaction);
    // True only for i + 1 == 12, the MiGsFromNorth event; every other event has no polled
    // conditions.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i + 1 == 12);
  }
  // kEvents is zero-based, so index 11 is the same event 12.
  EXPECT_EQ(vantor23::kEvents[11].poll, runtime::PollMode::Latched);
}

}  // namespace
}  // namespace vantor23_test
