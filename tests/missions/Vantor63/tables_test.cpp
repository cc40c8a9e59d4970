// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names, limits and actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor63.h"

namespace vantor63_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Linear search, enough for tables of at most 39 names.
bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The module's character table must match the text row for row, each name with "Character"
// appended. The 40 prototypes are the 39 roster classes plus GlobalCharacter, which holds the 10
// events.
TEST(Vantor63Roster, InitOrderIsTheTextsAndInitFilesFortyPrototypes) {
  ASSERT_EQ(kInitOrder.size(), 39u);
  ASSERT_EQ(vantor63::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor63::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_STREQ(vantor63::kCharacters.front().className, "F15_1Character");
  EXPECT_STREQ(vantor63::kCharacters[38].className, "Su35_2Character");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 40u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 10u);
}

TEST(Vantor63Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int passive = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
    ASSERT_NE(character, nullptr);
    // The lists are checked in this order and none shares a name, so each entity gets at most one
    // library class name.
    const char* library = in(kCas, entity)         ? library::CASBehavior::kClassName
                          : in(kCap, entity)       ? library::CAPBehavior::kClassName
                          : in(kNavigate, entity)  ? library::NavigateBehavior::kClassName
                          : in(kSam3Miles, entity) ? library::Sam3MilesBehavior::kClassName
                                                   : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    // Korve_Target1 is in no library list and is the only class with a trigger program. No class
    // has a motion program.
    const bool trigger = entity == "Korve_Target1";
    ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
    if (trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), "Korve_Target1TriggerBehavior");
    }
    EXPECT_EQ(character->motionProgram(), nullptr);
    // Every class with neither a library nor a trigger program must be listed as passive. With 25
    // library classes and Korve_Target1, the 13 counted cover the 39 rows.
    if (character->library() == nullptr && !trigger) {
      EXPECT_TRUE(in(kPassive, entity));
      ++passive;
    }
  }
  EXPECT_EQ(passive, 13);
  const std::map<std::string, int> expected = {
      {"CASBehavior", 4}, {"CAPBehavior", 18}, {"NavigateBehavior", 1}, {"Sam3MilesBehavior", 2}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor63Events, ClassNamesLimitsAndActionsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor63::kEvents.size());
  GlobalCharacter global(vantor63::kEvents);
  // GlobalCharacter numbers its events from 1, so table row i is event i + 1.
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    const runtime::EventSpec& event = vantor63::kEvents[i];
    EXPECT_STREQ(event.reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    if (kTextEvents[i].sound == nullptr) {
      EXPECT_EQ(event.sound, nullptr);
    } else {
      EXPECT_STREQ(event.sound, kTextEvents[i].sound);
    }
    EXPECT_EQ(event.soundDelay, 0.0);
    EXPECT_EQ(event.debrief, nullptr);
    EXPECT_EQ(event.steps, nullptr);
    EXPECT_EQ(event.receivers.size(), kTextEvents[i].startsTarget ? 1u : 0u);
    // Only events 1, 3, 4 and 5 hold reached pairs, so only they poll. The loss groups and
    // Tar1_Destroyed rely on observed destructions instead.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i == 0 || (i >= 2 && i <= 4));
  }
}

}  // namespace
}  // namespace vantor63_test
