// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names and limits of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor46.h"

namespace vantor46_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// 97 entities, and row i of the module's class table must be entity i plus "Character".
TEST(Vantor46Roster, InitOrderIsTheTextsOrderAndThatIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(kInitOrder.size(), 97u);
  ASSERT_EQ(vantor46::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor46::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i;
  }
  // std::string compares by plain character codes: "OilPump1" before
  // "OilPump1Bld1" before "OilPump1_1", although "OilPump1Character" sorts after both.
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  // Iterators into the same vector, so comparing them compares positions.
  const auto at = [](const std::string& name) { return std::find(kInitOrder.begin(), kInitOrder.end(), name); };
  EXPECT_LT(at("OilPump1"), at("OilPump1Bld1"));
  EXPECT_LT(at("OilPump1Bld6"), at("OilPump1_1"));
}

// 98 prototypes are the 97 roster classes plus GlobalCharacter. Its 11 events match the 11 entries
// of kTextEvents.
TEST(Vantor46Roster, InitFilesNinetyEightPrototypesAndEachNameHandsOutANewCharacter) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 98u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 11u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;

  // Two separate strings with equal text, so the distinct pointers below come from instantiate
  // itself.
  std::string first = "Sa6_1Launcher1Character";
  std::string second = "Sa6_1Launcher1Character";
  runtime::CharacterInterface* a = registry.instantiate(first);
  runtime::CharacterInterface* b = registry.instantiate(second);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->getName(), "Sa6_1Launcher1Character");
}

TEST(Vantor46Roster, EachGroupEmbedsWhatTheTextListsAndOnlyLibraryBehavioursAreFiled) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  // Each group check goes through this lambda. insert returns false for an entity already seen,
  // which catches an entity listed in two groups.
  auto character = [&](const std::string& entity) {
    EXPECT_TRUE(covered.insert(entity).second) << entity << " is in two groups";
    return dynamic_cast<MissionCharacter*>(registry.prototype(entity + "Character"));
  };

  EXPECT_EQ(kPassive.size(), 57u);
  for (const std::string& entity : kPassive) {
    const MissionCharacter* c = character(entity);
    ASSERT_NE(c, nullptr) << entity;
    // A passive character embeds nothing: no library, no trigger program, no motion program.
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
      // A library behaviour is found by its name, while a trigger program is not, as checked
      // further down.
      EXPECT_EQ(c->findBehavior(group.behavior), c->library());
      EXPECT_EQ(c->triggerProgram(), nullptr);
      EXPECT_EQ(c->motionProgram(), nullptr);
      ++libraries;
    }
  }
  // 4 + 6 + 1 + 1 + 2 + 2 across the six kLibrary groups.
  EXPECT_EQ(libraries, 16u);

  EXPECT_EQ(kTrigger.size(), 22u);
  for (const TriggerMember& member : kTrigger) {
    SCOPED_TRACE(member.entity);
    const MissionCharacter* c = character(member.entity);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->library(), nullptr);
    ASSERT_NE(c->triggerProgram(), nullptr);
    EXPECT_EQ(c->triggerProgram()->getName(), member.entity + "TriggerBehavior");
    EXPECT_EQ(c->findBehavior(member.entity + "TriggerBehavior"), nullptr);
    EXPECT_EQ(c->motionProgram(), nullptr);
  }

  for (const std::string& entity : kLibraryAndTrigger) {
    SCOPED_TRACE(entity);
    const MissionCharacter* c = character(entity);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->library(), nullptr);
    EXPECT_EQ(c->library()->getName(), "Sam10MilesBehavior");
    ASSERT_NE(c->triggerProgram(), nullptr);
    EXPECT_EQ(c->triggerProgram()->getName(), entity + "TriggerBehavior");
    EXPECT_EQ(c->motionProgram(), nullptr);
  }
  // 57 passive, 16 library, 22 trigger and 2 library-and-trigger add up to 97, so every roster
  // entity is covered exactly once.
  EXPECT_EQ(covered.size(), 97u);
}

// event() is 1-based, so event i + 1 is checked against kTextEvents[i].
TEST(Vantor46Events, ClassNamesDerivedFromTheReactionsAreTheTextsAndLimitsMatch) {
  ASSERT_EQ(kTextEvents.size(), vantor46::kEvents.size());
  GlobalCharacter global(vantor46::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor46::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
  }
}

}  // namespace
}  // namespace vantor46_test
