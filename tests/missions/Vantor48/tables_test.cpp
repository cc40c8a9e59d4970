// The module's tables against the mission text: the init order of the
// roster, what each class embeds in which member order, and the names and
// limits of the events.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor48.h"

namespace vantor48_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Each row's class name is the text's entity name plus "Character", so row 0 must read
// "Austin_1Character"; the size checks come first so the loop cannot index past either table.
TEST(Vantor48Roster, InitOrderIsTheMissionsOwn) {
  ASSERT_EQ(kInitOrder.size(), 38u);
  ASSERT_EQ(vantor48::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor48::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i;
  }
  // The spot checks pin the group edges: 4 Austin, 4 Buick, 12 helicopters and 6 Mig_ names fill
  // rows 0 to 25, so Sen_1 is row 26 and SenCC2, last of the final twelve, is row 37.
  EXPECT_EQ(kInitOrder[0], "Austin_1");
  EXPECT_EQ(kInitOrder[26], "Sen_1");
  EXPECT_EQ(kInitOrder[27], "Tanker_1");
  EXPECT_EQ(kInitOrder[28], "Cruise");
  EXPECT_EQ(kInitOrder[37], "SenCC2");
}

TEST(Vantor48Roster, InitFilesThirtyNinePrototypesWithTheGlobalCharactersTwentySixEventsLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 39 is the 38 roster characters plus the GlobalCharacter, which kInitOrder leaves out.
  EXPECT_EQ(registry.prototypeCount(), 39u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // One event per entry of kTextEvents, which lists 26.
  EXPECT_EQ(global->eventCount(), 26u);
}

TEST(Vantor48Roster, EachCharacterEmbedsWhatTheTextGivesItLibraryBehaviourFirst) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  int library = 0, libraryMotion = 0, trigger = 0, all = 0, triggers = 0, motions = 0;
  for (const Members& m : members()) {
    SCOPED_TRACE(m.entity);
    // insert yields false in second for a name seen before, so an entity listed twice by members()
    // fails here.
    EXPECT_TRUE(covered.insert(m.entity).second);
    const auto* c = dynamic_cast<MissionCharacter*>(registry.prototype(m.entity + "Character"));
    ASSERT_NE(c, nullptr);
    if (m.library != nullptr) {
      ASSERT_NE(c->library(), nullptr);
      EXPECT_EQ(c->library()->getName(), m.library);
      // Looking the library up by its own name must give back the very object library() returns.
      EXPECT_EQ(c->findBehavior(m.library), c->library());
    } else {
      EXPECT_EQ(c->library(), nullptr);
    }
    // Presence is compared with the flag both ways, and ASSERT stops the test before the name
    // checks below could dereference a null program.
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
    // An entity falls in at most one of these four shapes; 19 + 12 + 5 + 2 = 38 means each entity
    // lands in exactly one.
    if (m.library && !m.trigger && !m.motion) ++library;
    if (m.library && !m.trigger && m.motion) ++libraryMotion;
    if (!m.library && m.trigger && !m.motion) ++trigger;
    if (m.library && m.trigger && m.motion) ++all;
  }
  EXPECT_EQ(covered.size(), 38u);
  // 19 library-only rows are 12 CAP, 5 AAWing, 1 Interceptor1 and 1 Navigate; the 7 triggers are
  // the 5 trigger-only rows plus Cruise and C2, and the 14 motions are the 12 helicopters plus
  // those two.
  EXPECT_EQ(library, 19);
  EXPECT_EQ(libraryMotion, 12);
  EXPECT_EQ(trigger, 5);
  EXPECT_EQ(all, 2);
  EXPECT_EQ(triggers, 7);
  EXPECT_EQ(motions, 14);
}

TEST(Vantor48Events, ClassNamesAndLimitsAreTheTextsAndNoEventCountsOrFires) {
  ASSERT_EQ(kTextEvents.size(), vantor48::kEvents.size());
  // Built straight from the module's event table, without a registry.
  GlobalCharacter global(vantor48::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor48::kEvents[i].reaction, kTextEvents[i].reaction);
    // Events are numbered from 1, so kTextEvents[i] is event i + 1.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    EXPECT_EQ(vantor48::kEvents[i].steps, nullptr);
    EXPECT_EQ(vantor48::kEvents[i].poll, runtime::PollMode::Latched);
  }
}

}  // namespace
}  // namespace vantor48_test
