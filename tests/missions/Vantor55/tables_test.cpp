// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/b52Behavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor55.h"

namespace vantor55_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Compares the module's roster with the text row by row, so a sorted, missing or extra row in
// vantor55::kCharacters fails at the first row that differs. The failure message gives that row
// counted from 1.
TEST(Vantor55Roster, InitOrderIsTheMissionsOwnUnsortedOrder) {
  ASSERT_EQ(vantor55::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor55::kCharacters[i].className, kInitOrder[i] + "Character")
        << "row " << i + 1;
  }
  // Pins both ends of the 73-entry list: index 0 is the first entry and index 72 is the last.
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  EXPECT_EQ(kInitOrder[72], "Zil4");
  // Not sorted: the last MiG stands before the first "Kestrow".
  EXPECT_EQ(kInitOrder[37], "Mig_4");
  EXPECT_EQ(kInitOrder[38], "Kestrow1");
}

// The 74 prototypes are the 73 roster entries plus GlobalCharacter. The global one must downcast
// to GlobalCharacter and hold one event per kTextEvents row, which makes 19.
TEST(Vantor55Roster, InitFilesSeventyFourPrototypesGlobalLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 74u);
  const auto *global = dynamic_cast<const GlobalCharacter *>(
      registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 19u);
}

// Describes one row of the table below. entities points at a list in text_tables.h and size is
// that list's expected length. library is the class name the embedded library behaviour must
// report, or null when none may be embedded. trigger says whether a trigger program must be
// present.
struct Group {
  const char *label;
  const std::vector<std::string> *entities;
  std::size_t size;
  const char *library; // class name of the library behaviour, or null
  bool trigger;
};

// The group sizes add up to the 73 roster entries: 36+10+7+5+2+2+4+2+2+3. So the groups can cover
// the roster only if no entity appears twice and none is left out.
TEST(Vantor55Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 36, nullptr, false},
      {"strike", &kAgBlue, 10, library::AG_BlueBehavior::kClassName, false},
      {"patrol", &kCap, 7, library::CAPBehavior::kClassName, false},
      {"wingmen", &kAaWing, 5, library::AAWingBehavior::kClassName, false},
      {"AAA", &kSam3Miles, 2, library::Sam3MilesBehavior::kClassName, false},
      {"AAA with trigger", &kSam3MilesAndTrigger, 2,
       library::Sam3MilesBehavior::kClassName, true},
      {"interceptors", &kInterceptor, 4,
       library::Interceptor1Behavior::kClassName, false},
      {"bombers", &kB52, 2, library::b52Behavior::kClassName, false},
      {"SA-6 launchers", &kSam20MilesAndTrigger, 2,
       library::SAM20milesBehavior::kClassName, true},
      {"trigger only", &kTriggerOnly, 3, nullptr, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  std::map<std::string, int> libraries;
  for (const Group &group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string &entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert answers false for a name already placed in an earlier group, so an entity listed in
      // two groups fails here.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto *character = dynamic_cast<const MissionCharacter *>(
          registry.prototype(entity + "Character"));
      // ASSERT returns from the whole test, not just this loop pass, so a missing prototype stops
      // every later group from being checked.
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The library behaviour must also be reachable through findBehavior by its class name, and
        // it must be the very object library() returns.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
        ++libraries[group.library];
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // This is an ASSERT so that the getName call below never runs on a null trigger program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      EXPECT_EQ(character->motionProgram(), nullptr);
      // The programs carry their class names and are not filed.
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(),
                  entity + "TriggerBehavior");
        // Trigger programs answer to "<entity>TriggerBehavior" through getName, yet findBehavior
        // must not find them by that name.
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
    }
  }
  EXPECT_EQ(covered,
            std::set<std::string>(kInitOrder.begin(), kInitOrder.end()));
  // Sam3MilesBehavior counts 4 because both AAA groups embed it: 2 without a trigger and 2 with
  // one. Every other library name belongs to a single group.
  EXPECT_EQ(libraries, (std::map<std::string, int>{{"AG_BlueBehavior", 10},
                                                   {"CAPBehavior", 7},
                                                   {"AAWingBehavior", 5},
                                                   {"Sam3MilesBehavior", 4},
                                                   {"Interceptor1Behavior", 4},
                                                   {"b52Behavior", 2},
                                                   {"SAM20milesBehavior", 2}}));
}

// Two instances from one prototype must be distinct objects. Each must find its own
// AG_BlueBehavior, and a behaviour's owner is the instance it was found through.
TEST(Vantor55Roster, EachNewStrikeAircraftOwnsItsOwnStrikeBehaviour) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  runtime::GenericCharacter *prototype = registry.prototype("Buick_1Character");
  ASSERT_NE(prototype, nullptr);
  std::unique_ptr<runtime::GenericCharacter> first(prototype->createInstance());
  std::unique_ptr<runtime::GenericCharacter> second(
      prototype->createInstance());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  runtime::Behavior *a =
      first->findBehavior(library::AG_BlueBehavior::kClassName);
  runtime::Behavior *b =
      second->findBehavior(library::AG_BlueBehavior::kClassName);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->getOwner(), first.get());
}

// Out of a host every host call answers 0, so the call interval is 1.0.
// Command 6 is one that no site behaviour clears.
TEST(Vantor55Roster, OnlyACharacterWithALibraryBehaviourKeepsACommand) {
  // Each instance is attached with id 7, started, and then given a command event with command 6.
  // kept is the pending command expected afterwards. AAA3 and SA6_L1 embed library behaviours and
  // keep 6. Sen1 has only a trigger program and Fac is passive, so both report 0.
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  const std::pair<const char *, int> cases[] = {{"Sen1Character", 0},
                                                {"FacCharacter", 0},
                                                {"AAA3Character", 6},
                                                {"SA6_L1Character", 6}};
  for (const auto &[className, kept] : cases) {
    SCOPED_TRACE(className);
    std::unique_ptr<runtime::GenericCharacter> character(
        registry.prototype(className)->createInstance());
    character->attach(7);
    character->start();
    runtime::CharacterEvent *command =
        runtime::GenericCharacter::makeEvent(runtime::kEventCommand);
    command->command = 6;
    character->handleEvent(command);
    EXPECT_EQ(character->getPendingCommand(), kept);
  }
}

// Builds GlobalCharacter directly from vantor55::kEvents. Events are numbered from 1, so text row
// i is checked against event i+1. Every event must have limit 1 and a reaction string equal to the
// text's, and no row may carry steps.
TEST(Vantor55Events, ClassNamesReactionsAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor55::kEvents.size());
  GlobalCharacter global(vantor55::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    EXPECT_STREQ(vantor55::kEvents[i].reaction, kTextEvents[i].reaction);
    // Polled conditions are required exactly for the rows with reached pairs. There are six such
    // rows: Olds_Minute, Incoming_Reds, Red_nearing, BuickINR, CorvetteIP and CINR.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(),
              !kTextEvents[i].reached.empty());
    EXPECT_EQ(vantor55::kEvents[i].steps, nullptr);
  }
}

} // namespace
} // namespace vantor55_test
