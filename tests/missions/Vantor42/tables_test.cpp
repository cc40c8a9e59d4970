// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names and limits of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor42.h"

namespace vantor42_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// kCharacters must name the same 35 entities as the text, row for row, with "Character" appended.
// The text order must also equal its own std::sort result, which is plain byte order: "Mi24_6"
// comes before "MiG29_1" because '2' sorts below 'G'.
TEST(Vantor42Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(kInitOrder.size(), 35u);
  ASSERT_EQ(vantor42::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor42::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i;
  }
  EXPECT_EQ(kInitOrder.front(), "AutuAudioPlay");
  // Index 34 is the last of the 35 names.
  EXPECT_EQ(kInitOrder[34], "Truck8");
  std::vector<std::string> sorted = kInitOrder;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(kInitOrder, sorted);
}

// buildPrototypes must file one prototype per roster entity plus GlobalCharacter, so 35 + 1 = 36.
// The global prototype is found only if the dynamic_cast succeeds, and it must hold 16 events.
TEST(Vantor42Roster, InitFilesThirtySixPrototypesWithTheGlobalCharactersSixteenEventsLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 36u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 16u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
}

TEST(Vantor42Roster, EveryCharacterEmbedsExactlyTheOneBehaviourTheTextGivesIt) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  // Records each entity as it is visited, so that one listed in two groups fails. It then returns
  // the entity's prototype cast to MissionCharacter, which is null when the name is absent or the
  // prototype is of another type.
  auto character = [&](const std::string& entity) {
    EXPECT_TRUE(covered.insert(entity).second) << entity << " is in two groups";
    return dynamic_cast<MissionCharacter*>(registry.prototype(entity + "Character"));
  };

  std::size_t libraries = 0;
  for (const LibraryGroup& group : kLibrary) {
    for (const std::string& entity : group.entities) {
      SCOPED_TRACE(entity);
      const MissionCharacter* c = character(entity);
      ASSERT_NE(c, nullptr);
      ASSERT_NE(c->library(), nullptr);
      EXPECT_EQ(c->library()->getName(), group.behavior);
      // findBehavior with the library's own name must hand back the very object library() returns.
      EXPECT_EQ(c->findBehavior(group.behavior), c->library());
      // A library character carries neither a trigger nor a motion program; the next two loops
      // check the same exclusivity for the other two kinds.
      EXPECT_TRUE(c->triggerProgram() == nullptr && c->motionProgram() == nullptr);
      ++libraries;
    }
  }
  // Four CAS, four CAP and two Navigate entities make 10.
  EXPECT_EQ(libraries, 10u);
  for (const std::string& entity : kTriggers) {
    SCOPED_TRACE(entity);
    const MissionCharacter* c = character(entity);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->triggerProgram(), nullptr);
    EXPECT_EQ(c->triggerProgram()->getName(), entity + "TriggerBehavior");
    EXPECT_TRUE(c->library() == nullptr && c->motionProgram() == nullptr);
  }
  for (const std::string& entity : kMotions) {
    SCOPED_TRACE(entity);
    const MissionCharacter* c = character(entity);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->motionProgram(), nullptr);
    EXPECT_EQ(c->motionProgram()->getName(), entity + "MotionBehavior");
    EXPECT_TRUE(c->library() == nullptr && c->triggerProgram() == nullptr);
  }
  // 10 library, 11 trigger and 14 motion entities add up to 35. With no entity counted twice, the
  // groups cover exactly as many names as the init order holds.
  EXPECT_EQ(kTriggers.size(), 11u);
  EXPECT_EQ(kMotions.size(), 14u);
  EXPECT_EQ(covered.size(), 35u);
}

// Event numbers start at 1, so global.event(k) pairs with kEvents[k - 1] and kTextEvents[k - 1];
// the two table sizes must match before indexing.
TEST(Vantor42Events, ClassNamesLimitsAndTheTwoStepSequencesAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor42::kEvents.size());
  GlobalCharacter global(vantor42::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor42::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // Only events 13 and 14, CountingChoppers and CountingTrans, carry a steps sequence; every
    // other event must leave it null.
    EXPECT_EQ(vantor42::kEvents[i].steps != nullptr, i + 1 == 13 || i + 1 == 14);
    // Every event polls in latched mode.
    EXPECT_EQ(vantor42::kEvents[i].poll, runtime::PollMode::Latched);
  }
}

}  // namespace
}  // namespace vantor42_test
