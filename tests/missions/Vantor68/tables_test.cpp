// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor68.h"

namespace vantor68_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Row i of the module's roster must carry the i-th text name plus "Character". The text list must
// also be sorted by std::string's byte comparison, in which digits come before the end of a longer
// name, so "Camp19" comes before "Camp2". The positions checked below pin that order.
TEST(Vantor68Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(vantor68::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor68::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  // The roster's positions: "Camp1" 11, "Camp10" 12, "Camp19" 21, "Camp2" 22.
  const auto position = [](const char *name) {
    // Position is 1-based: find's offset plus one. A name that is not in the list gives size() +
    // 1, which is 64 for these 63 names, and so fails every check below.
    return std::find(kInitOrder.begin(), kInitOrder.end(), name) - kInitOrder.begin() + 1;
  };
  EXPECT_EQ(position("Camp1"), 11);
  EXPECT_EQ(position("Camp10"), 12);
  EXPECT_EQ(position("Camp19"), 21);
  EXPECT_EQ(position("Camp2"), 22);
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  // Index 62 is the last of the 63 names, because the GlobalCharacter that makes the sixty-fourth
  // prototype is not listed.
  EXPECT_EQ(kInitOrder[62], "Transport2");
}

TEST(Vantor68Roster, InitFilesSixtyFourPrototypesGlobalLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 64 is the 63 entity classes plus GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 64u);
  // dynamic_cast yields null when no prototype has that name or when it has another type, so the
  // ASSERT stops the test before eventCount is read.
  const auto *global = dynamic_cast<const GlobalCharacter *>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 19u);
}

// One row of the grouping table: a text list, the size it must have, and what the prototype of
// each of its members must embed.
struct Group {
  const char *label;
  const std::vector<std::string> *entities;
  std::size_t size;
  const char *library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

// The covered set makes each entity appear in exactly one group, and the last check makes the
// groups cover the roster: 33+6+4+4+1+3+2+2+7+1 = 63.
TEST(Vantor68Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 33, nullptr, false, false},
      {"strike", &kAgBlue, 6, library::AG_BlueBehavior::kClassName, false, false},
      {"patrol", &kCap, 4, library::CAPBehavior::kClassName, false, false},
      {"short-range sites", &kSam3Miles, 4, library::Sam3MilesBehavior::kClassName, false, false},
      {"waiting leader", &kWaitLeader, 1, library::WaitTillReactLeaderBehavior::kClassName, false, false},
      {"waiting wingmen", &kWaitWingman, 3, library::WaitTillReactWingmanBehavior::kClassName, false, false},
      {"transports", &kNavigate, 2, library::NavigateBehavior::kClassName, false, false},
      {"trigger only", &kTriggerOnly, 2, nullptr, true, false},
      {"motion only", &kMotionOnly, 7, nullptr, false, true},
      {"launcher", &kSamAndTrigger, 1, library::Sam10MilesBehavior::kClassName, true, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group &group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string &entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert's second member is false when the entity was already seen in an earlier group.
      EXPECT_TRUE(covered.insert(entity).second);
      // An ASSERT inside the loop ends the whole test at the first failure, not just this entity.
      const auto *character = dynamic_cast<const MissionCharacter *>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The behaviour found by class name must be the very object that library() returns, not
        // just one with an equal name.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // Presence is compared as booleans. These are ASSERTs because the name checks below
      // dereference the pointers.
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
  EXPECT_EQ(covered, std::set<std::string>(kInitOrder.begin(), kInitOrder.end()));
}

// kTextEvents is 0-based while global.event() counts from 1, hence i + 1. An event counts as
// polled exactly when the text lists reached pairs for it; events that only watch losses must
// report no polled conditions.
TEST(Vantor68Events, ClassNamesReactionsAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor68::kEvents.size());
  GlobalCharacter global(vantor68::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    EXPECT_STREQ(vantor68::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), !kTextEvents[i].reached.empty());
  }
}

}  // namespace
}  // namespace vantor68_test
