// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor04.h"

namespace vantor04_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Row i of the module's roster must be the i-th text entity plus "Character", and the text order
// must be a plain std::string sort, that is, byte order: "AAA" precedes "AAA2", "Mig11" precedes
// "Mig5" because '1' < '5', and every capitalised name precedes "antmerkaz".
TEST(Vantor04Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(vantor04::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor04::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  EXPECT_EQ(kInitOrder.front(), "AAA");
  EXPECT_EQ(kInitOrder[1], "AAA2");
  EXPECT_EQ(kInitOrder[95], "vu1");  // 96th; the GlobalCharacter is 97th
}

// buildPrototypes registers one prototype per roster entity plus the GlobalCharacter, 96 + 1 = 97,
// and the GlobalCharacter carries the 14 events that the event test checks row by row.
TEST(Vantor04Roster, InitFilesNinetySevenPrototypes) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 97u);
  // The dynamic_cast gives null both when the name is missing and when the prototype has another
  // type; the ASSERT stops the test before eventCount is called on null.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 14u);
}

// One expected embedding: the entities of a group, how many the text lists, the library
// behaviour's class name or null, and whether each has a trigger program.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
};

// The group sizes add up to 54 + 12 + 8 + 7 + 7 + 5 + 3 = 96, the length of the init order; the
// covered set together with the check at the end shows that the groups split the roster with no
// entity in two groups.
TEST(Vantor04Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 54, nullptr, false},
      {"strike aircraft", &kStrike, 12, library::AG_BlueBehavior::kClassName, false},
      {"AAA sites", &kAaaSites, 8, library::Sam3MilesBehavior::kClassName, false},
      {"interceptors", &kInterceptors, 7, library::Interceptor1Behavior::kClassName, false},
      {"wingmen", &kWingmen, 7, library::AAWingBehavior::kClassName, false},
      {"hidden markers", &kHiders, 5, nullptr, true},
      {"SAM sites", &kSamSites, 3, library::Sam10MilesBehavior::kClassName, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert reports false when an earlier group already listed this entity.
      EXPECT_TRUE(covered.insert(entity).second);
      // Null here means the roster has no such prototype or it is not a MissionCharacter; the
      // ASSERT keeps the calls below from dereferencing it.
      auto* character = dynamic_cast<MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      EXPECT_EQ(character->getName(), entity + "Character");
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // Looking the behaviour up by class name must return the very object that library()
        // returns, not just one with the same name.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT rather than EXPECT, so the getName call below is reached only when a trigger
      // program exists; no character of any group has a motion program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      EXPECT_EQ(character->motionProgram(), nullptr);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
    }
  }
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// Each class name is the reaction name with its spaces removed plus "EventBehavior", e.g. "sa1
// des" gives "sa1desEventBehavior"; GlobalCharacter::event is indexed from 1 while kEvents is
// indexed from 0.
TEST(Vantor04Events, ClassNamesReactionNamesLimitsAndPolls) {
  const char* text[][2] = {
      {"sa1desEventBehavior", "sa1 des"},
      {"sa2desEventBehavior", "sa2 des"},
      {"sa3desEventBehavior", "sa3 des"},
      {"flakwarningEventBehavior", "flakwarning"},
      {"MigdownEventBehavior", "Migdown"},
      {"Control_tower_destroyedEventBehavior", "Control_tower_destroyed"},
      {"Helicopter_line_destroyedEventBehavior", "Helicopter_line_destroyed"},
      {"Fighter_line_destroyedEventBehavior", "Fighter_line_destroyed"},
      {"Runway_intersection_destroyedEventBehavior", "Runway_intersection_destroyed"},
      {"Mig2_downEventBehavior", "Mig2_down"},
      {"MIG3_downEventBehavior", "MIG3_down"},
      {"Austin_IPEventBehavior", "Austin_IP"},
      {"Buick_IPEventBehavior", "Buick_IP"},
      {"Corvette_IPEventBehavior", "Corvette_IP"},
  };
  ASSERT_EQ(std::size(text), vantor04::kEvents.size());
  // Built straight from kEvents, so the check covers the event table apart from the registry.
  GlobalCharacter global(vantor04::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), text[i][0]);
    EXPECT_STREQ(vantor04::kEvents[i].reaction, text[i][1]);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    EXPECT_EQ(vantor04::kEvents[i].steps, nullptr);
    // With i counted from 0, only the last three rows (Austin_IP, Buick_IP, Corvette_IP) poll, and
    // each of them must latch.
    const bool polled = i + 1 >= 12;
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polled);
    if (polled) {
      EXPECT_EQ(vantor04::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor04_test
