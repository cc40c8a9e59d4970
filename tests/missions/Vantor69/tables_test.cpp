// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor69.h"

namespace vantor69_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Both tables list the same classes in the same order: row i of kCharacters must be named by
// kInitOrder[i] with "Character" appended.
TEST(Vantor69Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  // Asserted rather than expected, so that a length mismatch stops the test before the loop uses
  // kInitOrder's indexes on kCharacters.
  ASSERT_EQ(vantor69::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // The message counts rows from 1, so a mismatch at index 0 is reported as "row 1".
    EXPECT_EQ(vantor69::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // Capitals before small letters: "Zil6" < "enemyheli", "Sen6" < "sen1".
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  // The two checks fix both ends of the order: kInitOrder holds 51 names without GlobalCharacter,
  // so index 50 is the last one.
  EXPECT_EQ(kInitOrder.front(), "Austin_1");
  EXPECT_EQ(kInitOrder[50], "watch");
}

// The 51 roster classes plus GlobalCharacter make the 52 prototypes. The global one must carry 21
// events, one for each row of kTextEvents.
TEST(Vantor69Roster, InitFilesFiftyTwoPrototypesGlobalLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 52u);
  // dynamic_cast yields null if nothing is filed under the name or the prototype is not a
  // GlobalCharacter, and the ASSERT then stops the test before eventCount is called.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 21u);
}

// One group of the roster: the text list it covers, that list's expected length, and what each
// member must embed. The member must have a library behaviour with the given class name (null for
// none), plus a trigger program, a motion program, or both, as the flags say.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  // The length is checked on its own, so a name moved between two lists still shows up.
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

// The sizes add up to 12+10+4+4+2+11+2+2+2+2 = 51, the length of kInitOrder.
TEST(Vantor69Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 12, nullptr, false, false},
      {"patrol", &kCap, 10, library::CAPBehavior::kClassName, false, false},
      {"wingmen", &kAaWing, 4, library::AAWingBehavior::kClassName, false, false},
      {"strike", &kAgBlue, 4, library::AG_BlueBehavior::kClassName, false, false},
      {"support", &kNavigate, 2, library::NavigateBehavior::kClassName, false, false},
      {"trigger only", &kTriggerOnly, 11, nullptr, true, false},
      {"motion only", &kMotionOnly, 2, nullptr, false, true},
      {"AAA vehicles", &kSamAndTrigger, 2, library::Sam3MilesBehavior::kClassName, true, false},
      {"vehicles", &kTankAndMotion, 2, library::TankBehavior::kClassName, false, true},
      {"enemy helicopters", &kTankTriggerAndMotion, 2, library::TankBehavior::kClassName, true, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false for a name already seen, so an entity that is listed in two groups
      // fails here.
      EXPECT_TRUE(covered.insert(entity).second);
      // Null when no prototype has this name or it is not a MissionCharacter; the ASSERT below
      // stops the member before any dereference.
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // Looking up the library class name must return the same object that library() returns,
        // not another instance.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // These are ASSERTs so that the name checks below never dereference a program that is
      // missing.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      // The programs carry their class names and are not filed.
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
        EXPECT_EQ(character->findBehavior(entity + "MotionBehavior"), nullptr);
      }
    }
  }
  // Together with the duplicate check, equality here means each roster entity falls in exactly one
  // group.
  EXPECT_EQ(covered, std::set<std::string>(kInitOrder.begin(), kInitOrder.end()));
}

// The module's events are numbered from 1, so row i of the text is event i + 1. Every event must
// have limit 1. An event must report polled conditions exactly when its text row lists reached
// pairs.
TEST(Vantor69Events, ClassNamesReactionsAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor69::kEvents.size());
  GlobalCharacter global(vantor69::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    // EXPECT_STREQ compares the contents of the two C strings, not their pointers.
    EXPECT_STREQ(vantor69::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), !kTextEvents[i].reached.empty());
  }
}

}  // namespace
}  // namespace vantor69_test
