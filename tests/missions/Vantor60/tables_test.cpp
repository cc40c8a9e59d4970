// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/SAM_PLAYER_5Behavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor60.h"

namespace vantor60_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Row i of the module's character table must be the roster entity at the same position plus
// "Character"; the failure message counts rows from one. The sort check then ties the roster to
// plain std::string byte order, so a new entity goes where that comparison puts it, not at the
// end.
TEST(Vantor60Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(vantor60::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor60::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // "NukePlant1" < "NukePlant10" < "NukePlant2", "Sa6_1Radar" < "SecondMiG1".
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  // kInitOrder has 68 entries, so index 67 is the last one; these two checks pin both ends of the
  // order.
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  EXPECT_EQ(kInitOrder[67], "ThirdMiG2");
}

// buildPrototypes files 69 prototypes: the 68 roster classes plus GlobalCharacter, whose 19 events
// match the 19 rows of kTextEvents. AAA4Character is not on the roster, so it must have no
// prototype.
TEST(Vantor60Roster, InitFilesSixtyNinePrototypesGlobalLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 69u);
  const auto *global = dynamic_cast<const GlobalCharacter *>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 19u);
  EXPECT_EQ(registry.prototype("AAA4Character"), nullptr);
}

// One row of the expected embedding: the entity list, the size that list must have, the class name
// of the library behaviour its members embed (null for none), and whether they carry a trigger
// program.
struct Group {
  const char *label;
  const std::vector<std::string> *entities;
  std::size_t size;
  const char *library;  // class name of the library behaviour, or null
  bool trigger;
};

// The sizes add up to 29 + 15 + 13 + 3 + 2 + 2 + 3 + 1 = 68. Because the covered set must equal
// the whole roster and a repeated entity fails its insert, each entity belongs to exactly one
// group.
TEST(Vantor60Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 29, nullptr, false},
      {"strike", &kAgBlue, 15, library::AG_BlueBehavior::kClassName, false},
      {"patrol", &kCap, 13, library::CAPBehavior::kClassName, false},
      {"AAA", &kSamPlayer, 3, library::SAM_PLAYER_5Behavior::kClassName, false},
      {"waiting leaders", &kWaitLeader, 2, library::WaitTillReactLeaderBehavior::kClassName, false},
      {"waiting wingmen", &kWaitWingman, 2, library::WaitTillReactWingmanBehavior::kClassName, false},
      {"trigger only", &kTriggerOnly, 3, nullptr, true},
      {"launcher", &kSamAndTrigger, 1, library::Sam10MilesBehavior::kClassName, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group &group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string &entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      const auto *character = dynamic_cast<const MissionCharacter *>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // A trigger program must be present exactly when the group says so. No character has a
      // motion program. The trigger program is named entity + "TriggerBehavior" but is kept apart
      // from the behaviours that findBehavior searches, unlike the library behaviour, which
      // findBehavior returns by its own class name.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      EXPECT_EQ(character->motionProgram(), nullptr);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
    }
  }
  EXPECT_EQ(covered, std::set<std::string>(kInitOrder.begin(), kInitOrder.end()));
}

// GlobalCharacter numbers its events from one, so kTextEvents[i] is event i + 1. An event has
// polled conditions exactly when its text lists a reached or a left pair; observed losses alone,
// as in event 4, do not count.
TEST(Vantor60Events, ClassNamesReactionsAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor60::kEvents.size());
  GlobalCharacter global(vantor60::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    EXPECT_STREQ(vantor60::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(),
              !kTextEvents[i].reached.empty() || !kTextEvents[i].left.empty());
  }
}

}  // namespace
}  // namespace vantor60_test
