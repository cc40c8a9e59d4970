// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor26.h"

namespace vantor26_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// True when name appears anywhere in list.
bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The 46 names must match kCharacters row for row. The registry holds one more prototype, 47, and
// the one looked up as GlobalCharacter must carry the ten events.
TEST(Vantor26Roster, InitOrderIsTheTextsAndInitFilesFortySevenPrototypes) {
  ASSERT_EQ(kInitOrder.size(), 46u);
  ASSERT_EQ(vantor26::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor26::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_STREQ(vantor26::kCharacters.front().className, "BMP1Character");
  EXPECT_STREQ(vantor26::kCharacters[45].className, "Zil2Character");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 47u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // Ten events, the same count as the rows of kTextEvents.
  EXPECT_EQ(global->eventCount(), 10u);
}

TEST(Vantor26Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int triggers = 0, passive = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
    ASSERT_NE(character, nullptr);
    // A name's list decides its library, checked in this order: CAP, then navigate, then the armed
    // launchers. Any other entity must have no library.
    const char* library = in(kCap, entity)              ? library::CAPBehavior::kClassName
                          : in(kNavigate, entity)       ? library::NavigateBehavior::kClassName
                          : in(kArmedLaunchers, entity) ? library::Sam10MilesBehavior::kClassName
                                                        : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    const bool trigger = in(kArmedLaunchers, entity) || entity == "BMP1";
    // ASSERT_EQ checks both ways: the three entities must have a trigger program and every other
    // entity must have none.
    ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
    if (trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      ++triggers;
    }
    EXPECT_EQ(character->motionProgram(), nullptr);
    // Passive here means neither a library nor a trigger program. The expected 25 matches
    // roster_test's passive().
    passive += character->library() == nullptr && character->triggerProgram() == nullptr ? 1 : 0;
  }
  EXPECT_EQ(triggers, 3);
  EXPECT_EQ(passive, 25);
  // The counts come from kCap (16), kNavigate (2) and kArmedLaunchers (2).
  const std::map<std::string, int> expected = {{"CAPBehavior", 16}, {"NavigateBehavior", 2}, {"Sam10MilesBehavior", 2}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor26Events, ClassNamesLimitsAndSoundsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor26::kEvents.size());
  // Builds a global character from the module's events. global.event takes the 1-based event
  // number, while both tables are indexed from 0.
  GlobalCharacter global(vantor26::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor26::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    EXPECT_STREQ(vantor26::kEvents[i].sound, kTextEvents[i].sound);
    // The delays are compared with exact equality, so the module's values must match the text's
    // exactly.
    EXPECT_EQ(vantor26::kEvents[i].soundDelay, kTextEvents[i].soundDelay);
    // Events 1 and 9 are the only polled ones.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i == 0 || i == 8);
  }
}

}  // namespace
}  // namespace vantor26_test
