// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/AGLevelBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor51.h"

namespace vantor51_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Gives the 1-based place of an entity in kInitOrder, so "AAA1" at index 0 gives 1; a name not in
// the list gives kInitOrder.size() + 1, because find then returns end.
std::size_t placeOf(const std::string& entity) {
  return static_cast<std::size_t>(std::find(kInitOrder.begin(), kInitOrder.end(), entity) - kInitOrder.begin()) + 1;
}

// Row i of the module's table must name kInitOrder[i] plus "Character". The is_sorted check shows
// that the order is not the byte order of the names, and the spot checks pin places that sorting
// would move, such as Red10 right after Kestrow1. SenSP at 71 is the last of the 71 roster
// entries.
TEST(Vantor51Roster, InitOrderIsTheTextsOwnOrder) {
  ASSERT_EQ(vantor51::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor51::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_FALSE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  EXPECT_EQ(placeOf("AAA1"), 1u);
  EXPECT_LT(placeOf("RC_3"), placeOf("Kestrow1"));
  EXPECT_LT(placeOf("RC_4"), placeOf("Kestrow1"));
  EXPECT_EQ(placeOf("Red10"), placeOf("Kestrow1") + 1);
  EXPECT_EQ(placeOf("Kestrow2"), placeOf("Red10") + 1);
  EXPECT_EQ(placeOf("SenSP"), 71u);
}

// 72 is the 71 classes of kInitOrder plus the GlobalCharacter, whose prototype must carry the 12
// events.
TEST(Vantor51Roster, InitFilesSeventyTwoPrototypesTheGlobalCharacterLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 72u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 12u);
}

// One group of the roster: size is checked against the list so that a changed list in
// text_tables.h shows up; a null library means no library behaviour, and program selects which
// program slot must be filled.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  const char* program;  // "TriggerBehavior", "MotionBehavior" or null
};

// The group sizes add up to 71, and the covered set must reach kInitOrder.size() with no entity
// inserted twice, so the groups split the roster with no overlap and none left out.
TEST(Vantor51Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 25, nullptr, nullptr},
      {"strike aircraft", &kStrike, 12, library::AG_BlueBehavior::kClassName, nullptr},
      {"patrols", &kCap, 10, library::CAPBehavior::kClassName, nullptr},
      {"level bombers", &kLevelBombers, 4, library::AGLevelBehavior::kClassName, nullptr},
      {"wingmen", &kWingmen, 3, library::AAWingBehavior::kClassName, nullptr},
      {"AAA sites", &kAaaSites, 2, library::Sam3MilesBehavior::kClassName, nullptr},
      {"interceptor", &kInterceptors, 1, library::Interceptor1Behavior::kClassName, nullptr},
      {"SAM site", &kSamSites, 1, library::Sam10MilesBehavior::kClassName, nullptr},
      {"trigger programs", &kTriggers, 10, nullptr, "TriggerBehavior"},
      {"motion programs", &kMotions, 3, nullptr, "MotionBehavior"},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      // The prototype is looked up by entity plus "Character"; the cast gives null if it is
      // missing or not a MissionCharacter, and the ASSERT then ends this test.
      auto* character = dynamic_cast<MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      EXPECT_EQ(character->getName(), entity + "Character");
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The library behaviour must also be found by its class name, as the very object library()
        // returns.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // Any non-null program other than "TriggerBehavior" counts as motion, so a program group has
      // exactly one program slot filled and every other group has none.
      const bool trigger = group.program != nullptr && std::string(group.program) == "TriggerBehavior";
      const bool motion = group.program != nullptr && !trigger;
      ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, motion);
      if (trigger) {
        // A program's name is the entity's name plus the behaviour's, for example
        // "Bomb1TriggerBehavior".
        EXPECT_EQ(character->triggerProgram()->getName(), entity + group.program);
      }
      if (motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + group.program);
      }
    }
  }
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// The expected events, in the mission text's order; event numbers start at 1, so row i is event i
// + 1. Only Counter has a limit above 1, and only the polled events have their poll mode checked,
// which must be Latched.
TEST(Vantor51Events, ClassNamesReactionNamesLimitsAndPolls) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
    bool polled;
  };
  const TextEvent text[] = {
      {"Tower_is_hitEventBehavior", "Tower_is_hit", 1, false},
      {"Vantor50_hitEventBehavior", "Vantor50_hit", 1, false},
      {"MIG_downEventBehavior", "MIG_down", 1, false},
      {"Red_fighters_nearing_ColoradoEventBehavior", "Red_fighters_nearing_Colorado", 1, true},
      {"Brisko1_is_hitEventBehavior", "Brisko1_is_hit", 1, false},
      {"Red_fighter_downEventBehavior", "Red_fighter_down", 1, false},
      {"Mig2_dwnEventBehavior", "Mig2_dwn", 1, false},
      {"Mig3_dwnEventBehavior", "Mig3_dwn", 1, false},
      {"Mig4_dwnEventBehavior", "Mig4_dwn", 1, false},
      {"Hangar_hitEventBehavior", "Hangar_hit", 1, false},
      {"CounterEventBehavior", "Counter", 4, false},
      {"INREventBehavior", "INR", 1, true},
  };
  // Both arrays are indexed together below, so their sizes must match before the loop starts.
  ASSERT_EQ(std::size(text), vantor51::kEvents.size());
  GlobalCharacter global(vantor51::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(vantor51::kEvents[i].reaction, text[i].reaction);
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), text[i].polled);
    if (text[i].polled) {
      EXPECT_EQ(vantor51::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor51_test
