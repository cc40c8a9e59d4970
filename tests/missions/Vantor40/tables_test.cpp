// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor40.h"

namespace vantor40_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// A linear membership test over a roster list.
bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The 34 entities plus the GlobalCharacter make the 35 prototypes, and row i of kCharacters must
// be entity i with "Character" appended.
TEST(Vantor40Roster, InitOrderIsTheTextsAndInitFilesThirtyFivePrototypes) {
  ASSERT_EQ(kInitOrder.size(), 34u);
  ASSERT_EQ(vantor40::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor40::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_STREQ(vantor40::kCharacters.front().className, "Austin_1Character");
  EXPECT_STREQ(vantor40::kCharacters[33].className, "Red_SensorCharacter");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 35u);
  // The cast yields nullptr if the prototype under that name is not a GlobalCharacter; its 14
  // events match the 14 rows of kTextEvents.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 14u);
}

TEST(Vantor40Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int triggers = 0, passive = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
    ASSERT_NE(character, nullptr);
    // kCas, kCap and kArmedSites share no name, so the order of these checks does not change which
    // library is expected.
    const char* library = in(kCas, entity)          ? library::CASBehavior::kClassName
                          : in(kCap, entity)        ? library::CAPBehavior::kClassName
                          : in(kArmedSites, entity) ? library::Sam10MilesBehavior::kClassName
                                                    : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    // Armed sites carry both a library and a program, while program-only characters carry just the
    // program.
    const bool trigger = in(kArmedSites, entity) || in(kProgramOnly, entity);
    ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
    if (trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      ++triggers;
    }
    // No Vantor40 character has a motion program.
    EXPECT_EQ(character->motionProgram(), nullptr);
    const bool none = character->library() == nullptr && character->triggerProgram() == nullptr;
    EXPECT_EQ(none, in(kPassive, entity));
    passive += none ? 1 : 0;
  }
  // The 4 armed sites and 6 program-only characters give 10 programs, and 8 CAS, 8 CAP, 4 site
  // behaviours, 6 program-only and 8 passive characters make up the 34 entities.
  EXPECT_EQ(triggers, 10);
  EXPECT_EQ(passive, 8);
  const std::map<std::string, int> expected = {{"CASBehavior", 8}, {"CAPBehavior", 8}, {"Sam10MilesBehavior", 4}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor40Events, ClassNamesAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor40::kEvents.size());
  // Events are numbered from 1, so global.event(i + 1) is the row kTextEvents[i].
  GlobalCharacter global(vantor40::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor40::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // Events 3 to 6 are the only polled ones.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i >= 2 && i <= 5);
  }
}

}  // namespace
}  // namespace vantor40_test
