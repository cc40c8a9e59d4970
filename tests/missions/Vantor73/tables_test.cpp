// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor73.h"

namespace vantor73_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Row i of vantor73::kCharacters must name kInitOrder[i] with "Character" appended, so the
// module's roster keeps the text's order entry by entry; the row printed on a failure counts from
// one.
TEST(Vantor73Roster, InitOrderIsTheMissionsOwnUnsortedOrder) {
  ASSERT_EQ(vantor73::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor73::kCharacters[i].className, kInitOrder[i] + "Character")
        << "row " << i + 1;
  }
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  // Rows 65 to 72 follow "Zil2".
  EXPECT_EQ(kInitOrder[63], "Zil2");
  // Indexes are zero-based: index 64 is row 65 and index 71 is row 72, so "Hut52" and "Smoker6"
  // are the first and last of the eight rows after "Zil2", which are out of alphabetical order.
  EXPECT_EQ(kInitOrder[64], "Hut52");
  EXPECT_EQ(kInitOrder[71], "Smoker6");
}

// 73 is the 72 roster entries of kInitOrder plus GlobalCharacter; the global prototype must really
// be a GlobalCharacter, and its 16 events match the 16 entries of kTextEvents.
TEST(Vantor73Roster, InitFilesSeventyThreePrototypesGlobalLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 73u);
  const auto *global = dynamic_cast<const GlobalCharacter *>(
      registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 16u);
}

// One row of the expected embedding table: entities and size are the group and its expected count,
// library is checked against the character's library behaviour, and trigger and motion say whether
// each program must exist.
struct Group {
  const char *label;
  const std::vector<std::string> *entities;
  std::size_t size;
  const char *library; // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

// The six counts add up to 25 + 3 + 2 + 3 + 28 + 11 = 72, the length of kInitOrder.
TEST(Vantor73Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 25, nullptr, false, false},
      {"patrol", &kCap, 3, library::CAPBehavior::kClassName, false, false},
      {"escorts", &kNavigate, 2, library::NavigateBehavior::kClassName, false,
       false},
      {"AAA sites", &kSam3MilesAndTrigger, 3,
       library::Sam3MilesBehavior::kClassName, true, false},
      {"trigger only", &kTriggerOnly, 28, nullptr, true, false},
      {"motion only", &kMotionOnly, 11, nullptr, false, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group &group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string &entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false in .second for an entity already seen, so no entity may sit in two
      // groups.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto *character = dynamic_cast<const MissionCharacter *>(
          registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The library behaviour must be the same object whether reached through library() or
        // looked up by its class name.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT rather than EXPECT, so the name checks below never dereference a missing program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      // The programs carry their class names and are not filed.
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(),
                  entity + "TriggerBehavior");
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(),
                  entity + "MotionBehavior");
        EXPECT_EQ(character->findBehavior(entity + "MotionBehavior"), nullptr);
      }
    }
  }
  // With the duplicate check above, this makes the six groups an exact partition of the roster:
  // none is missing and none is extra.
  EXPECT_EQ(covered,
            std::set<std::string>(kInitOrder.begin(), kInitOrder.end()));
}

// Two instances made from one prototype must each hold a distinct NavigateBehavior, and the first
// one's behaviour must report that instance as its owner, not the prototype.
TEST(Vantor73Roster, EachNewEscortOwnsItsOwnNavigationBehaviour) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  runtime::GenericCharacter *prototype = registry.prototype("Sandy_1Character");
  ASSERT_NE(prototype, nullptr);
  std::unique_ptr<runtime::GenericCharacter> first(prototype->createInstance());
  std::unique_ptr<runtime::GenericCharacter> second(
      prototype->createInstance());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  runtime::Behavior *a =
      first->findBehavior(library::NavigateBehavior::kClassName);
  runtime::Behavior *b =
      second->findBehavior(library::NavigateBehavior::kClassName);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->getOwner(), first.get());
}

// Out of a host every host call answers 0, so the call interval is 1.0.
// Command 6 is one that no site behaviour clears.
TEST(Vantor73Roster, OnlyACharacterWithALibraryBehaviourKeepsACommand) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // A motion character, a trigger character and a passive one must drop the command; only "AAA2",
  // which embeds Sam3MilesBehavior, keeps command 6.
  const std::pair<const char *, int> cases[] = {{"Jolly1Character", 0},
                                                {"Gun1Character", 0},
                                                {"Tar3Character", 0},
                                                {"AAA2Character", 6}};
  for (const auto &[className, kept] : cases) {
    SCOPED_TRACE(className);
    std::unique_ptr<runtime::GenericCharacter> character(
        registry.prototype(className)->createInstance());
    // The character is attached and started before the command, as a host would do, so handleEvent
    // sees a running member.
    character->attach(7);
    character->start();
    runtime::CharacterEvent *command =
        runtime::GenericCharacter::makeEvent(runtime::kEventCommand);
    command->command = 6;
    character->handleEvent(command);
    EXPECT_EQ(character->getPendingCommand(), kept);
  }
}

// For each of the 16 events, event(i + 1) is one-based; each must carry the text's class name, a
// limit of 1, the reaction name from reactionOf, polled conditions exactly when the text lists
// distance pairs, and no steps.
TEST(Vantor73Events, ClassNamesReactionsAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor73::kEvents.size());
  GlobalCharacter global(vantor73::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    EXPECT_EQ(vantor73::kEvents[i].reaction, reactionOf(kTextEvents[i]));
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(),
              !kTextEvents[i].reached.empty());
    EXPECT_EQ(vantor73::kEvents[i].steps, nullptr);
  }
}

} // namespace
} // namespace vantor73_test
