// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' names, limits and
// polled conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor67.h"

namespace vantor67_test {
namespace {

using runtime::CharacterRegistry;
using runtime::ConditionKind;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The module's class table must list the roster row by row as "<entity>Character" in kInitOrder's
// order, and that order must be sorted by std::string comparison, which goes by character code:
// "Mi8_1" precedes "MiG29_1" because '8' is below 'G'.
TEST(Vantor67Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  // Stops on a size mismatch, since the loop below indexes kCharacters by kInitOrder's positions.
  ASSERT_EQ(vantor67::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor67::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  EXPECT_EQ(kInitOrder.front(), "Austin1");
  // Index 29 is the last of the 30 roster names.
  EXPECT_EQ(kInitOrder[29], "Su35_2");  // 30th; the GlobalCharacter is 31st
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The 30 roster prototypes plus the GlobalCharacter make 31.
  EXPECT_EQ(registry.prototypeCount(), 31u);
  // The cast yields null when the prototype is missing or is not a GlobalCharacter, and the
  // assertion then stops before eventCount is called.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // The same 14 events are checked one by one against the text in the Vantor67Events tests.
  EXPECT_EQ(global->eventCount(), 14u);
}

// One expected row per roster group: size pins the length of the text list, and the two flags say
// whether a trigger or a motion program must be present.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

// The seven groups must partition the roster: 2+2+2+5+5+1+13 entities make 30, and each name may
// belong to only one group.
TEST(Vantor67Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"strike pair", &kStrike, 2, library::AG_BlueBehavior::kClassName, false, false},
      {"fighter leaders", &kLeaders, 2, library::WaitTillReactLeaderBehavior::kClassName, false, false},
      {"fighter wingmen", &kWingmen, 2, library::WaitTillReactWingmanBehavior::kClassName, false, false},
      {"helicopters", &kHelicopters, 5, nullptr, false, true},
      {"trigger programs", &kTriggers, 5, nullptr, true, false},
      {"SAM launcher", &kSamSite, 1, library::Sam10MilesBehavior::kClassName, true, false},
      {"passive", &kPassive, 13, nullptr, false, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert reports false when an earlier group already holds the name.
      EXPECT_TRUE(covered.insert(entity).second);
      // Null when the registry has no such class or it is not a MissionCharacter; the assertion
      // then skips the rest for this entity.
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      EXPECT_EQ(const_cast<MissionCharacter*>(character)->getName(), entity + "Character");
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // Looking the library behaviour up by its class name must return the very member that
        // library() exposes.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // Asserted rather than expected, so the name checks below never dereference a missing
      // program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      }
    }
  }
  // Only distinct names reach covered, so equal counts mean the groups hold as many names as the
  // init order.
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// Text row i is module event i+1: class name, limit and reaction name must agree, and exactly the
// events listed in kPolledEvents (5, 12, 13, 14) must have polled conditions, each with latched
// polling.
TEST(Vantor67Events, ClassNamesReactionNamesLimitsAndPolls) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
  };
  const TextEvent text[] = {
      {"Sam1isDestroyedEventBehavior", "Sam1 is Destroyed", 1},
      {"Sam2isDestroyedEventBehavior", "Sam2 is Destroyed", 1},
      {"CountingChoppersEventBehavior", "Counting Choppers", 10},
      {"MovingOntoMiGsEventBehavior", "Moving On to MiGs", 1},
      {"MissedRadarEventBehavior", "MissedRadar", 1},
      {"TipsAboutChoppersEventBehavior", "TipsAboutChoppers", 1},
      {"Next_ChoppersEventBehavior", "Next_Choppers", 1},
      {"PlayMarrowen07EventBehavior", "PlayMarrowen07", 1},
      {"PlayMarrowen05EventBehavior", "PlayMarrowen05", 1},
      {"CountingBogiesEventBehavior", "Counting Bogies", 4},
      {"GoingHomeEventBehavior", "Going Home", 1},
      {"Closethan200mEventBehavior", "Close than 200m", 1},
      {"FarThan200mEventBehavior", "Far Than 200m", 2},
      {"ChopperLeftEventBehavior", "ChopperLeft", 1},
  };
  // Stops on a count mismatch so that kEvents[i] stays in range.
  ASSERT_EQ(std::size(text), vantor67::kEvents.size());
  std::set<int> polled;
  for (const PolledEvent& e : kPolledEvents) polled.insert(e.number);
  // Built straight from the module's event table rather than taken from the registry.
  GlobalCharacter global(vantor67::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(vantor67::kEvents[i].reaction, text[i].reaction);
    const bool isPolled = polled.contains(static_cast<int>(i + 1));
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), isPolled);
    if (isPolled) {
      EXPECT_EQ(vantor67::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

// Each polled event's module conditions must match the text in count and order: reached maps to
// Reached, otherwise Left, with the same subject, object and distance.
TEST(Vantor67Events, PolledConditionsAreTheTextsInPollOrder) {
  for (const PolledEvent& e : kPolledEvents) {
    // Event numbers are one-based, so event 5 is kEvents[4].
    const auto& conditions = vantor67::kEvents[static_cast<std::size_t>(e.number - 1)].conditions;
    ASSERT_EQ(conditions.size(), e.conditions.size()) << "event " << e.number;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      SCOPED_TRACE("event " + std::to_string(e.number) + ", condition " + std::to_string(i + 1));
      EXPECT_EQ(conditions[i].kind, e.conditions[i].reached ? ConditionKind::Reached : ConditionKind::Left);
      EXPECT_STREQ(conditions[i].subject, e.conditions[i].subject);
      EXPECT_STREQ(conditions[i].object, e.conditions[i].object);
      // Exact comparison of doubles; the text's distances are whole numbers such as 10000.
      EXPECT_EQ(conditions[i].distance, e.conditions[i].distance);
    }
  }
}

}  // namespace
}  // namespace vantor67_test
