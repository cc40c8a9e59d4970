// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names and limits of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor22.h"

namespace vantor22_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// std::string compares char by char, so is_sorted checks the byte order of the names, and the
// class names must follow kInitOrder row for row.
TEST(Vantor22Roster, InitOrderIsTheTextsOrderAndThatIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(kInitOrder.size(), 51u);
  ASSERT_EQ(vantor22::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor22::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i;
  }
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  EXPECT_EQ(kInitOrder.front(), "AddSU35_1");
  EXPECT_EQ(kInitOrder.back(), "T72_4");
}

// 52 is the 51 mission classes plus GlobalCharacter, whose 23 events are counted separately.
TEST(Vantor22Roster, InitFilesFiftyTwoPrototypesWithTheGlobalCharactersTwentyThreeEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 52u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 23u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
}

TEST(Vantor22Roster, EachGroupEmbedsWhatTheTextListsInConstructionOrder) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  // Each entity goes into covered, so one listed in two groups fails at insert, and the final size
  // of 51 shows the groups leave none out: 23 passive, 17 with a library, and the remaining 11
  // with programs.
  auto character = [&](const std::string& entity) {
    EXPECT_TRUE(covered.insert(entity).second) << entity << " is in two groups";
    return dynamic_cast<MissionCharacter*>(registry.prototype(entity + "Character"));
  };

  EXPECT_EQ(kPassive.size(), 23u);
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
      // findBehavior by the library's name must return the very pointer that library() gives.
      EXPECT_EQ(c->findBehavior(group.behavior), c->library());
      EXPECT_TRUE(c->triggerProgram() == nullptr && c->motionProgram() == nullptr);
      ++libraries;
    }
  }
  EXPECT_EQ(libraries, 17u);

  int triggers = 0, motions = 0;
  for (const ProgramMember& m : kWithPrograms) {
    SCOPED_TRACE(m.entity);
    const MissionCharacter* c = character(m.entity);
    ASSERT_NE(c, nullptr);
    if (m.library != nullptr) {
      ASSERT_NE(c->library(), nullptr);
      EXPECT_EQ(c->library()->getName(), m.library);
    } else {
      EXPECT_EQ(c->library(), nullptr);
    }
    // ASSERT rather than EXPECT, so getName below is never reached through a null program.
    ASSERT_EQ(c->triggerProgram() != nullptr, m.trigger);
    ASSERT_EQ(c->motionProgram() != nullptr, m.motion);
    if (m.trigger) {
      EXPECT_EQ(c->triggerProgram()->getName(), m.entity + "TriggerBehavior");
    }
    if (m.motion) {
      EXPECT_EQ(c->motionProgram()->getName(), m.entity + "MotionBehavior");
    }
    triggers += m.trigger ? 1 : 0;
    motions += m.motion ? 1 : 0;
  }
  // 9 trigger and 6 motion programs among the 11 members make 15, so at least four members carry
  // both.
  EXPECT_EQ(triggers, 9);
  EXPECT_EQ(motions, 6);
  EXPECT_EQ(covered.size(), 51u);
}

TEST(Vantor22Events, ClassNamesDerivedFromTheReactionsAreTheTextsAndEveryLimitIsOne) {
  ASSERT_EQ(kTextEvents.size(), vantor22::kEvents.size());
  GlobalCharacter global(vantor22::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor22::kEvents[i].reaction, kTextEvents[i].reaction);
    // Events are numbered from 1 in global.event, hence i + 1 against the 0-based tables.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
  }
}

}  // namespace
}  // namespace vantor22_test
