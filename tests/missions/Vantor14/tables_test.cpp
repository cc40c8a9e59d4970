// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names and limits of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor14.h"

namespace vantor14_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

TEST(Vantor14Roster, InitOrderIsByteOrderButForFence4AndTheLastTwoFighters) {
  // The size asserts stop the loop below from indexing past either table before it compares rows.
  ASSERT_EQ(kInitOrder.size(), 81u);
  ASSERT_EQ(vantor14::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // Row i of the module's kCharacters must be the text's name at row i with "Character"
    // appended.
    EXPECT_EQ(vantor14::kCharacters[i].className, kInitOrder[i] + "Character")
        << "row " << i;
  }
  EXPECT_EQ(kInitOrder.front(), "A10_1");
  EXPECT_EQ(kInitOrder.back(), "XSU_4");
  // Put the two exceptions back and the rest is in byte order: "Camp_10"
  // before "Camp_2", "CampTree5" before "Camp_1", "SA6Com" before "SA6_L2".
  std::vector<std::string> sorted = kInitOrder;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> mended = kInitOrder;
  const auto fence4 = std::find(mended.begin(), mended.end(), "Fence4");
  // Fence4 sits before Fence1 to Fence3, and rotating those four entries moves it behind Fence3.
  std::rotate(fence4, fence4 + 1, fence4 + 4);
  const auto xsu3 = std::find(mended.begin(), mended.end(), "XSU_3");
  // The list ends XSU_1, XSU_2, Zil1, Zil2, Zil3, XSU_3, XSU_4. Rotating from three entries before
  // XSU_3 to the end gives XSU_3, XSU_4, Zil1, Zil2, Zil3, which byte order wants because 'X'
  // sorts before 'Z'.
  std::rotate(xsu3 - 3, xsu3, mended.end());
  EXPECT_EQ(mended, sorted);
  // Confirms that the text's order is not plain byte order, so both moves above are needed.
  EXPECT_NE(kInitOrder, sorted);
}

TEST(Vantor14Roster,
     InitFilesEightyTwoPrototypesWithTheGlobalCharactersTwentyNineEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 82 prototypes: the 81 roster classes plus GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 82u);
  // dynamic_cast gives null if the name is missing or has another type, and the ASSERT stops
  // before eventCount is read.
  const auto *global = dynamic_cast<const GlobalCharacter *>(
      registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // 29 matches the number of rows in kTextEvents.
  EXPECT_EQ(global->eventCount(), 29u);
  for (const std::string &entity : kInitOrder)
    EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
}

TEST(Vantor14Roster, EachGroupEmbedsWhatTheTextListsInConstructionOrder) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  // Each lookup records the entity in covered, so a name in two groups fails. The cast gives null
  // for a missing prototype or for one that is not a MissionCharacter.
  auto character = [&](const std::string &entity) {
    EXPECT_TRUE(covered.insert(entity).second) << entity << " is in two groups";
    return dynamic_cast<MissionCharacter *>(
        registry.prototype(entity + "Character"));
  };

  EXPECT_EQ(kPassive.size(), 53u);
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
      // findBehavior, given the class name, must return the same object that library() holds, not
      // just an object with an equal name.
      EXPECT_EQ(c->findBehavior(group.behavior), c->library());
      EXPECT_TRUE(c->triggerProgram() == nullptr &&
                  c->motionProgram() == nullptr);
      ++libraries;
    }
  }
  EXPECT_EQ(libraries, 16u);

  int triggers = 0, motions = 0, withLibrary = 0;
  for (const ProgramMember &m : kWithPrograms) {
    SCOPED_TRACE(m.entity);
    const MissionCharacter *c = character(m.entity);
    ASSERT_NE(c, nullptr);
    if (m.library != nullptr) {
      ASSERT_NE(c->library(), nullptr);
      EXPECT_EQ(c->library()->getName(), m.library);
      EXPECT_EQ(c->findBehavior(m.library), c->library());
      ++withLibrary;
    } else {
      EXPECT_EQ(c->library(), nullptr);
    }
    // ASSERT rather than EXPECT, because the name checks below dereference the program pointers.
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
  EXPECT_EQ(triggers, 11);
  EXPECT_EQ(motions, 1);
  // Worked: the 16 library-group members plus SA3_L1 and Olds_1 give 18. The 53 passive, 16
  // library and 12 program members give the 81 distinct names checked next.
  EXPECT_EQ(libraries + static_cast<std::size_t>(withLibrary), 18u);
  EXPECT_EQ(covered.size(), 81u);
}

TEST(Vantor14Events, ClassNamesLimitsAndTheOneStepSequenceAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor14::kEvents.size());
  // Built directly from the module's event table. event() is 1-based, so row i is event i + 1.
  GlobalCharacter global(vantor14::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // STREQ compares character by character, so trailing spaces such as the one in
    // "NorthernJailTentDestroyed " must match too.
    EXPECT_STREQ(vantor14::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // Only event 17, Counter2, has a step sequence; every other row must have null steps.
    EXPECT_EQ(vantor14::kEvents[i].steps != nullptr, i + 1 == 17);
  }
}

} // namespace
} // namespace vantor14_test
