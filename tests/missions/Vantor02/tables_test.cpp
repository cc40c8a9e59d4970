// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/AAPrimaryFirstBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "runtime/module.h"
#include "runtime/registry.h"
#include "text_tables.h"
#include "vantor02.h"

namespace vantor02_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Normalises the entity name as the runtime does, then appends "Character", so "Sensor Begining"
// gives "SensorBeginingCharacter"; the copy taken by value leaves the caller's name untouched.
std::string className(std::string entity) {
  runtime::normaliseCharacterName(entity);
  return entity + "Character";
}

bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The text lists 34 entities, while the registry holds 35 prototypes because GlobalCharacter is
// built beside them, with one event per row of the 21-row events table.
TEST(Vantor02Roster, InitOrderIsTheTextsAndInitFilesThirtyFivePrototypes) {
  ASSERT_EQ(kInitOrder.size(), 34u);
  ASSERT_EQ(vantor02::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // Rows are reported from 1 to match the text's own numbering.
    EXPECT_EQ(vantor02::kCharacters[i].className, className(kInitOrder[i])) << "row " << i + 1;
  }
  // The two ends are checked literally, so an error in className that matches on both sides still
  // fails here.
  EXPECT_STREQ(vantor02::kCharacters.front().className, "DrovanthCharacter");
  EXPECT_STREQ(vantor02::kCharacters[33].className, "SensorTavik1TurnCharacter");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 35u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 21u);
}

TEST(Vantor02Roster, EachClassEmbedsWhatTheTextListsAndNoMotionProgram) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int triggers = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(className(entity)));
    ASSERT_NE(character, nullptr);
    // The three library lists share no entity, so the order of the tests does not matter; an
    // entity in none of them embeds no library.
    const char* library = in(kCap, entity)             ? library::CAPBehavior::kClassName
                          : in(kNavigate, entity)      ? library::NavigateBehavior::kClassName
                          : in(kPrimaryFirst, entity)  ? library::AAPrimaryFirstBehavior::kClassName
                                                       : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    // ASSERT stops this entity here unless the program's presence matches kTriggers, so getName
    // below is only called on a program that exists.
    ASSERT_EQ(character->triggerProgram() != nullptr, in(kTriggers, entity));
    if (character->triggerProgram() != nullptr) {
      std::string program = className(entity);
      // Swaps the trailing "Character" (nine letters) for "TriggerBehavior", e.g. "S1Character"
      // becomes "S1TriggerBehavior".
      program.replace(program.size() - 9, 9, "TriggerBehavior");
      EXPECT_EQ(character->triggerProgram()->getName(), program);
      ++triggers;
    }
    EXPECT_EQ(character->motionProgram(), nullptr);
    // No passive character in this module.
    EXPECT_TRUE(character->library() != nullptr || character->triggerProgram() != nullptr);
  }
  // 14 + 2 + 2 = 18 libraries and 17 programs cover all 34 entities once each, except Drovanth,
  // which has both: 18 + 17 - 1 = 34.
  EXPECT_EQ(triggers, 17);
  const std::map<std::string, int> expected = {
      {"CAPBehavior", 14}, {"NavigateBehavior", 2}, {"AAPrimaryFirstBehavior", 2}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor02Events, ClassNamesAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor02::kEvents.size());
  // Events are numbered from 1 in the global character, so kTextEvents[i] is checked against event
  // i + 1.
  GlobalCharacter global(vantor02::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor02::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // An event is expected to poll exactly when one of its conditions is a reached pair: event 1
    // does, event 3 (a destroyed target only) and event 4 (no conditions) do not.
    const bool polled = std::any_of(kTextEvents[i].conditions.begin(), kTextEvents[i].conditions.end(),
                                    [](const TextCondition& c) { return c.kind == 'R'; });
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polled);
  }
}

}  // namespace
}  // namespace vantor02_test
