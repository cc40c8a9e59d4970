// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names and limits of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor43.h"

namespace vantor43_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

TEST(Vantor43Roster,
     InitOrderIsByteOrderForEightyThreeThenTheEightAppendedFighters) {
  // 83 sorted names plus the 8 appended fighters give the 91 roster entries, and the module's
  // character table must list them row for row.
  ASSERT_EQ(kInByteOrder.size(), 83u);
  ASSERT_EQ(kInitOrder.size(), 91u);
  ASSERT_EQ(vantor43::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor43::kCharacters[i].className, kInitOrder[i] + "Character")
        << "row " << i;
  }
  // "Mig5" before "Mig_1", "Trench17" before "Trench2" before "Trench_1",
  // "SA62_L1" before "SA6_1".
  EXPECT_TRUE(std::is_sorted(kInByteOrder.begin(), kInByteOrder.end()));
  EXPECT_EQ(kInByteOrder.front(), "AAA1");
  EXPECT_EQ(kInByteOrder.back(), "Zil4");
  EXPECT_EQ(kAppended,
            (std::vector<std::string>{"Mig7", "Mig8", "Mig9", "Mig10", "Xmig1",
                                      "Xmig2", "Xmig3", "Xmig4"}));
}

TEST(Vantor43Roster,
     InitFilesNinetyTwoPrototypesWithTheGlobalCharactersThirteenEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 92 prototypes are the 91 roster classes plus GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 92u);
  // dynamic_cast gives null both for a missing prototype and for one of another type, so the
  // assert catches either.
  const auto *global = dynamic_cast<const GlobalCharacter *>(
      registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // 13 is the length of kTextEvents.
  EXPECT_EQ(global->eventCount(), 13u);
  for (const std::string &entity : kInitOrder)
    EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
}

TEST(Vantor43Roster, EachGroupEmbedsWhatTheTextListsInConstructionOrder) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  // Every lookup goes through this lambda, which records the entity in covered; a false insert
  // means the tables put the entity in two groups. It returns null if the prototype is missing or
  // is not a MissionCharacter.
  auto character = [&](const std::string &entity) {
    EXPECT_TRUE(covered.insert(entity).second) << entity << " is in two groups";
    return dynamic_cast<MissionCharacter *>(
        registry.prototype(entity + "Character"));
  };

  // Passive characters embed neither a library behaviour nor a trigger program nor a motion
  // program.
  EXPECT_EQ(kPassive.size(), 51u);
  for (const std::string &entity : kPassive) {
    const MissionCharacter *c = character(entity);
    ASSERT_NE(c, nullptr) << entity;
    EXPECT_TRUE(c->library() == nullptr && c->triggerProgram() == nullptr &&
                c->motionProgram() == nullptr)
        << entity;
  }

  std::size_t libraries = 0;
  for (const LibraryGroup &group : kLibrary) {
    for (const std::string &entity : group.entities) {
      SCOPED_TRACE(entity);
      const MissionCharacter *c = character(entity);
      ASSERT_NE(c, nullptr);
      ASSERT_NE(c->library(), nullptr);
      EXPECT_EQ(c->library()->getName(), group.behavior);
      // findBehavior by the library's class name must return the embedded library object itself,
      // not just one with the same name.
      EXPECT_EQ(c->findBehavior(group.behavior), c->library());
      EXPECT_TRUE(c->triggerProgram() == nullptr &&
                  c->motionProgram() == nullptr);
      ++libraries;
    }
  }
  // 3 + 8 + 4 + 3 + 13 + 2 members across the six library groups.
  EXPECT_EQ(libraries, 33u);

  int withLibrary = 0;
  // Program members need a trigger program named after the entity; four of the seven also embed
  // SAM20milesBehavior.
  for (const ProgramMember &m : kWithPrograms) {
    SCOPED_TRACE(m.entity);
    const MissionCharacter *c = character(m.entity);
    ASSERT_NE(c, nullptr);
    if (m.library != nullptr) {
      ASSERT_NE(c->library(), nullptr);
      EXPECT_EQ(c->library()->getName(), m.library);
      ++withLibrary;
    } else {
      EXPECT_EQ(c->library(), nullptr);
    }
    ASSERT_NE(c->triggerProgram(), nullptr);
    EXPECT_EQ(c->triggerProgram()->getName(), m.entity + "TriggerBehavior");
    EXPECT_EQ(c->motionProgram(), nullptr);
  }
  EXPECT_EQ(withLibrary, 4);
  // 51 passive + 33 library + 7 program members = 91, so every roster entity falls into exactly
  // one group.
  EXPECT_EQ(covered.size(), 91u);
}

TEST(Vantor43Events,
     ClassNamesDerivedFromTheReactionsAreTheTextsAndEveryLimitIsOne) {
  ASSERT_EQ(kTextEvents.size(), vantor43::kEvents.size());
  // The GlobalCharacter is built straight from the module's event table; event(k) is indexed from
  // 1, hence i + 1.
  GlobalCharacter global(vantor43::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // EXPECT_STREQ compares the text, not the pointers.
    EXPECT_STREQ(vantor43::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    // None of the module's events carries steps.
    EXPECT_EQ(vantor43::kEvents[i].steps, nullptr);
  }
}

} // namespace
} // namespace vantor43_test
