// The module's tables against the mission text: the init order of the
// roster, what each class embeds, the names the registry resolves, and the
// events' class names, limits and polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AAABehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/b52Behavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor09.h"

namespace vantor09_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GenericCharacter;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// std::string compares by byte, so uppercase letters sort before lowercase ones and "_1" sorts
// before "_2". The table lists Wave2_SU27_2 before Wave2_SU27_1, which is the only break in that
// order.
TEST(Vantor09Roster, InitOrderIsTheByteOrderOfTheClassNamesButForTheTwoSU27s) {
  ASSERT_EQ(vantor09::kCharacters.size(), kInitOrder.size());
  ASSERT_EQ(kInitOrder.size(), 46u);
  std::vector<std::string> classNames;
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor09::kCharacters[i].className, classOf(kInitOrder[i])) << "row " << i + 1;
    classNames.push_back(classOf(kInitOrder[i]));
  }
  EXPECT_EQ(classNames.front(), "AAA50_1Character");
  EXPECT_EQ(classNames[39], "Wave2_SU27_2Character");  // row 40
  EXPECT_EQ(classNames[40], "Wave2_SU27_1Character");  // row 41
  EXPECT_EQ(classNames[45], "Wave3_SU24_2Character");  // row 46; the GlobalCharacter is 47th
  // Swapping rows 40 and 41 back must leave the whole list sorted, which shows that no other row
  // is out of byte order.
  std::swap(classNames[39], classNames[40]);
  EXPECT_TRUE(std::is_sorted(classNames.begin(), classNames.end()));
}

// The 46 roster rows and the GlobalCharacter make 47 prototypes. The GlobalCharacter's 16 events
// are the same 16 rows that the events test checks one by one.
TEST(Vantor09Roster, InitFilesFortySevenPrototypesGlobalLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 47u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 16u);
}

TEST(Vantor09Roster, TheRegistryDropsTheHyphenButKeepsTheCase) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // instantiate takes the name by reference and erases the hyphen from the caller's string. The
  // lookup that follows is case-sensitive.
  std::string hyphenated = "Wave1SU-35_1Character";
  auto* found = dynamic_cast<GenericCharacter*>(registry.instantiate(hyphenated));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getName(), "Wave1SU35_1Character");
  EXPECT_EQ(hyphenated, "Wave1SU35_1Character");  // normalised in place
  // Each variant differs from the registered name only in the case of some letters, so each one
  // must find no prototype.
  for (std::string name : {"wave1SU35_1Character", "WAVE1SU35_1CHARACTER", "Wave1SU35_1character"}) {
    EXPECT_EQ(registry.instantiate(name), nullptr) << name;
  }
}

// One row per set of entities that embed the same members. size is checked against the vector, so
// a change to a text table shows up as a mismatch. trigger and motion say whether those programs
// must exist.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

TEST(Vantor09Roster, EachGroupEmbedsWhatTheTextLists) {
  const std::vector<std::string> firstSite = {"AAA50_1"};
  const std::vector<std::string> secondSite = {"AAA50_2"};
  const std::vector<std::string> awacs = {"AWACSE3"};
  // The group sizes add up to 20+7+5+3+1+1+4+4+1 = 46. Together with the set check, this proves
  // that each entity in the init order falls in exactly one group.
  const Group groups[] = {
      {"passive", &kPassive, 20, nullptr, false, false},
      {"strike", &kStrike, 7, library::AG_BlueBehavior::kClassName, false, false},
      {"combat air patrol", &kCap, 5, library::CAPBehavior::kClassName, false, false},
      {"bombers", &kBombers, 3, library::b52Behavior::kClassName, false, false},
      {"second AAA site", &secondSite, 1, library::AAABehavior::kClassName, false, false},
      {"AWACS", &awacs, 1, library::NavigateBehavior::kClassName, false, false},
      {"trigger only", &kTriggerOnly, 4, nullptr, true, false},
      {"helicopters", &kHelicopters, 4, nullptr, true, true},
      {"first AAA site", &firstSite, 1, library::AAABehavior::kClassName, true, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false as its second member when the entity is already in the set, so an
      // entity listed in two groups fails here.
      EXPECT_TRUE(covered.insert(entity).second);
      // Prototypes are keyed by class name, so the hyphenated Wave1SU-35 entities are looked up
      // through classOf.
      auto* character = dynamic_cast<MissionCharacter*>(registry.prototype(classOf(entity)));
      ASSERT_NE(character, nullptr);
      EXPECT_EQ(character->getName(), classOf(entity));
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // Looking up the library's class name must return the same object that library() returns,
        // not a second copy.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT stops this entity's checks here, so the name checks below never dereference a null
      // program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.trigger) {
        // Program names are built from the entity's name, not from its class name.
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      }
    }
  }
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// Events are numbered from 1 in the GlobalCharacter, so global.event(i + 1) is checked against row
// i of both kEvents and the text table.
TEST(Vantor09Events, ClassNamesReactionNamesLimitsAndPollsAreTheTexts) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
    std::size_t polled;  // polled conditions
  };
  const TextEvent text[] = {
      {"Dome1_DestroyedEventBehavior", "Dome1_Destroyed", 1, 0},
      {"ChopperReachEventBehavior", "ChopperReach", 1, 4},
      {"PatLaunch1EventBehavior", "PatLaunch1", 1, 1},
      {"PatLaunch2EventBehavior", "PatLaunch2", 1, 1},
      {"BuickTakeoffEventBehavior", "BuickTakeoff", 1, 1},
      {"BuickCloseEventBehavior", "BuickClose", 1, 1},
      {"ChopperCloseEventBehavior", "ChopperClose", 1, 4},
      {"TU22CloseEventBehavior", "TU22Close", 1, 1},
      {"Wave1CloseEventBehavior", "Wave1Close", 1, 4},
      {"Dome2_DestroyedEventBehavior", "Dome2_Destroyed", 1, 0},
      {"Dome3_DestroyedEventBehavior", "Dome3_Destroyed", 1, 0},
      {"Radome2_DestroyedEventBehavior", "Radome2_Destroyed", 1, 0},
      {"YeehaEventBehavior", "Yeeha", 100, 0},
      {"RedStarEventBehavior", "RedStar", 10, 0},
      {"LittleRuskieEventBehavior", "LittleRuskie", 100, 0},
      {"FantasticEventBehavior", "Fantastic", 100, 0},
  };
  ASSERT_EQ(std::size(text), vantor09::kEvents.size());
  // The GlobalCharacter is built straight from kEvents, without going through the registry.
  GlobalCharacter global(vantor09::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    const runtime::EventSpec& table = vantor09::kEvents[i];
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(table.reaction, text[i].reaction);
    // Poll mode and condition count are checked only for polled events. Events with no polled
    // conditions have no constraint on those fields.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), text[i].polled > 0);
    if (text[i].polled > 0) {
      EXPECT_EQ(table.poll, runtime::PollMode::Latched);
      EXPECT_EQ(table.conditions.size(), text[i].polled);
    }
    // No event in this module carries steps.
    EXPECT_EQ(table.steps, nullptr);
  }
}

}  // namespace
}  // namespace vantor09_test
