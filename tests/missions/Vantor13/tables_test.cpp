// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor13.h"

namespace vantor13_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Both tables must list the 84 roster entities in the same order, because elsewhere in these tests
// an entity's id is its position in kInitOrder plus one; each class name is the entity name with
// "Character" appended.
TEST(Vantor13Roster, InitOrderIsTheTextsOrderAndThatIsTheByteOrderOfTheEntityNames) {
  // ASSERT ends the test here, so the indexed loop below never reads past either table.
  ASSERT_EQ(kInitOrder.size(), 84u);
  ASSERT_EQ(vantor13::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // Rows are reported counted from 1, so row 1 is AAA3.
    EXPECT_EQ(vantor13::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // Plain byte order: "Tank1" < "Tank10" < "Tank2", "MI8_4" < "Mig11",
  // "SA6_2L1" < "SA6_L1", "SA8_2" < "Sa6_L2", "Tank9" < "TankK1".
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  // The spot checks pin down what byte order implies: "Tank1" and "Tank10" sit at 69 and 70 ahead
  // of "Tank2", and digits sort before letters, so "TankK1" at 79 follows "Tank9" at 78.
  EXPECT_EQ(kInitOrder.front(), "AAA3");
  EXPECT_EQ(kInitOrder[69], "Tank1");
  EXPECT_EQ(kInitOrder[79], "TankK1");
  EXPECT_EQ(kInitOrder[83], "Trench2");
}

// The 85 prototypes are the 84 roster classes plus the GlobalCharacter; the loop checks that each
// roster class is filed under its entity name plus "Character".
TEST(Vantor13Roster, InitFilesEightyFiveDistinctPrototypes) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 85u);
  // dynamic_cast yields null if the prototype filed under that name is no GlobalCharacter, and the
  // ASSERT then stops the test before eventCount is read.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // 21 is the length of kTextEvents, one per event entry.
  EXPECT_EQ(global->eventCount(), 21u);
  for (const std::string& entity : kInitOrder) {
    EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
  }
}

// One expected group: the list it checks, that list's length, and which embedded parts every
// member must have.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

TEST(Vantor13Roster, EachGroupEmbedsWhatTheTextLists) {
  // The sizes add up to 84; trigger programs come from the SA-6 launchers (2), trigger only (11)
  // and trigger and motion (13), 26 in all, and motion programs from AAA and SA-8 (6), motion only
  // (16) and trigger and motion (13), 35 in all.
  const Group groups[] = {
      {"passive", &kPassive, 8, nullptr, false, false},
      {"patrol fighters", &kCap, 15, library::CAPBehavior::kClassName, false, false},
      {"strike flights", &kAgBlue, 8, library::AG_BlueBehavior::kClassName, false, false},
      {"wingman fighters", &kAaWing, 4, library::AAWingBehavior::kClassName, false, false},
      {"interceptor", &kInterceptor, 1, library::Interceptor1Behavior::kClassName, false, false},
      {"AAA and SA-8 units", &kSam3MilesAndMotion, 6, library::Sam3MilesBehavior::kClassName, false, true},
      {"SA-6 launchers", &kSam10MilesAndTrigger, 2, library::Sam10MilesBehavior::kClassName, true, false},
      {"trigger only", &kTriggerOnly, 11, nullptr, true, false},
      {"motion only", &kMotionOnly, 16, nullptr, false, true},
      {"trigger and motion", &kTriggerAndMotion, 13, nullptr, true, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  int triggers = 0;
  int motions = 0;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false on a repeat, so an entity listed in two groups fails here.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        // ASSERT rather than EXPECT, so getName is never called through a null library behaviour.
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The library behaviour files itself; the programs are not filed.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // These are ASSERTs so that a missing program ends the iteration before its getName is
      // called below.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
        // A program is reached only through triggerProgram or motionProgram; a look-up by its name
        // must find nothing.
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
        ++triggers;
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
        EXPECT_EQ(character->findBehavior(entity + "MotionBehavior"), nullptr);
        ++motions;
      }
    }
  }
  // With no repeats, 84 names means the groups together name as many entities as the init order
  // holds.
  EXPECT_EQ(covered.size(), 84u);
  EXPECT_EQ(triggers, 26);
  EXPECT_EQ(motions, 35);
}

TEST(Vantor13Events, ClassNamesAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor13::kEvents.size());
  GlobalCharacter global(vantor13::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // The GlobalCharacter numbers its events from 1, so kTextEvents[i] is checked against event i
    // + 1.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // STREQ compares the reaction texts by content, not by pointer.
    EXPECT_STREQ(vantor13::kEvents[i].reaction, kTextEvents[i].reaction);
    // Exactly the events with reached-conditions poll on a tick.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), !kTextEvents[i].reached.empty());
  }
}

}  // namespace
}  // namespace vantor13_test
