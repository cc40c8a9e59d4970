// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names and limits of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor17.h"

namespace vantor17_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The module's character table follows the text row by row; the first 100 names are in std::string
// order, that is byte order with capitals before lower case and digits before underscore, with
// sen1 at index 99 and the two Kestrows after it.
TEST(Vantor17Roster, InitOrderIsByteOrderUpToSen1ThenTheTwoKestrowsLast) {
  ASSERT_EQ(kInitOrder.size(), 102u);
  ASSERT_EQ(vantor17::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor17::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i;
  }
  // "DEf18" before "Def17", "Def20" before "Def_10", "Rio1" before "Rio10" before "Rio2".
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.begin() + 100));
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  EXPECT_EQ(kInitOrder[99], "sen1");
  EXPECT_EQ(kInitOrder[100], "Kestrow5");
  EXPECT_EQ(kInitOrder[101], "Kestrow6");
}

// The 103 prototypes are the 102 roster classes plus GlobalCharacter, whose 22 events match the
// rows of kTextEvents.
TEST(Vantor17Roster, InitFilesOneHundredAndThreePrototypesWithTheGlobalCharactersTwentyTwoEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 103u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 22u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
}

// The covered set fails any entity that two groups claim, and the final count of 102 shows that
// the 53 passive classes, the 48 library classes and sen1 together cover the roster.
TEST(Vantor17Roster, EachGroupEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  // insert's second member is false on a repeat; dynamic_cast gives null for a missing or foreign
  // prototype, which the ASSERT at each use catches.
  auto character = [&](const std::string& entity) {
    EXPECT_TRUE(covered.insert(entity).second) << entity << " is in two groups";
    return dynamic_cast<MissionCharacter*>(registry.prototype(entity + "Character"));
  };
  EXPECT_EQ(kPassive.size(), 53u);
  for (const std::string& entity : kPassive) {
    const MissionCharacter* c = character(entity);
    ASSERT_NE(c, nullptr) << entity;
    EXPECT_TRUE(c->library() == nullptr && c->triggerProgram() == nullptr && c->motionProgram() == nullptr) << entity;
  }
  std::size_t libraries = 0;
  for (const LibraryGroup& group : kLibrary) {
    for (const std::string& entity : group.entities) {
      SCOPED_TRACE(entity);
      const MissionCharacter* c = character(entity);
      ASSERT_NE(c, nullptr);
      ASSERT_NE(c->library(), nullptr);
      EXPECT_EQ(c->library()->getName(), group.behavior);
      // findBehavior, called with the class name, must return the very object that library()
      // returns.
      EXPECT_EQ(c->findBehavior(group.behavior), c->library());
      EXPECT_TRUE(c->triggerProgram() == nullptr && c->motionProgram() == nullptr);
      ++libraries;
    }
  }
  // 2 + 20 + 13 + 5 + 8 across the five groups.
  EXPECT_EQ(libraries, 48u);
  const MissionCharacter* sen1 = character("sen1");
  ASSERT_NE(sen1, nullptr);
  EXPECT_EQ(sen1->library(), nullptr);
  ASSERT_NE(sen1->triggerProgram(), nullptr);
  EXPECT_EQ(sen1->triggerProgram()->getName(), "sen1TriggerBehavior");
  EXPECT_EQ(sen1->motionProgram(), nullptr);
  EXPECT_EQ(covered.size(), 102u);
}

// Each event's class name and limit, as the GlobalCharacter reports them, must match the text,
// with event k at row k - 1.
TEST(Vantor17Events, ClassNamesDerivedFromTheReactionsAreTheTextsWithTheirLimits) {
  ASSERT_EQ(kTextEvents.size(), vantor17::kEvents.size());
  GlobalCharacter global(vantor17::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor17::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
  }
}

}  // namespace
}  // namespace vantor17_test
