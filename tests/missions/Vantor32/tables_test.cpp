// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/AAPrimaryFirstBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor32.h"

namespace vantor32_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// True when name appears in list, found by a linear scan.
bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Checks the module's character table row by row against the text's init order. Each class name is
// the entity name plus "Character", so "F15_1" gives "F15_1Character".
TEST(Vantor32Roster, InitOrderIsTheTextsAndInitFilesTwentyThreePrototypes) {
  // Both size checks are fatal so that the indexed loop below never reads past either table.
  ASSERT_EQ(kInitOrder.size(), 22u);
  ASSERT_EQ(vantor32::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor32::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // The ends are also checked against literals, so a wrong order shared by both tables is still
  // caught at the first and last rows.
  EXPECT_STREQ(vantor32::kCharacters.front().className, "BuckeyeCharacter");
  EXPECT_STREQ(vantor32::kCharacters[21].className, "TankerCharacter");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The registry holds one prototype more than the 22 rows, and that extra one is looked up next
  // as GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 23u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // The GlobalCharacter carries the 15 rows of the text's events table.
  EXPECT_EQ(global->eventCount(), 15u);
}

// For each entity, the expected library comes from the text's four library lists, and a trigger
// program must exist exactly when the entity is in kTriggers.
TEST(Vantor32Roster, EachClassEmbedsWhatTheTextListsAndNoneIsPassive) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
    ASSERT_NE(character, nullptr);
    // The four lists share no name, so the order of this chain decides nothing. An entity in none
    // of them must have no library.
    const char* library = in(kCap, entity)              ? library::CAPBehavior::kClassName
                          : in(kCas, entity)            ? library::CASBehavior::kClassName
                          : in(kAAPrimaryFirst, entity) ? library::AAPrimaryFirstBehavior::kClassName
                          : in(kNavigate, entity)       ? library::NavigateBehavior::kClassName
                                                        : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    const bool trigger = in(kTriggers, entity);
    // This check is fatal because the next line dereferences the trigger program whenever one is
    // expected.
    ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
    if (trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
    }
    // No Vantor32 character has a motion program.
    EXPECT_EQ(character->motionProgram(), nullptr);
    // An entity with neither a library nor a trigger would be passive, and the text has none.
    // SensMassage, for one, has only its trigger.
    EXPECT_TRUE(character->library() != nullptr || trigger);
  }
  // These are the lengths of the text's lists: 11 + 4 + 3 + 2 = 20 library users. With the two
  // trigger-only sensors, that covers all 22 entities.
  const std::map<std::string, int> expected = {
      {"CAPBehavior", 11}, {"CASBehavior", 4}, {"AAPrimaryFirstBehavior", 3}, {"NavigateBehavior", 2}};
  EXPECT_EQ(libraries, expected);
}

// Builds a GlobalCharacter straight from the module's events and compares each event with the
// text's row.
TEST(Vantor32Events, ClassNamesAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor32::kEvents.size());
  GlobalCharacter global(vantor32::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor32::kEvents[i].reaction, kTextEvents[i].reaction);
    // event() is one-based, so row 0 of the text is event 1.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // Events 1 to 8 are the only polled ones.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i < 8);
  }
}

}  // namespace
}  // namespace vantor32_test
