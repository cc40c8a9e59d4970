// The module's tables against the mission text: the init order of the
// roster, what each class embeds, the names, limits and polls of the events,
// and what a character built from a row owns.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "library/AGLevelBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/ChopperBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor58.h"

namespace vantor58_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Checks the module's character table row by row against the text's init order, so a reordering in
// either table shows as the first mismatching row, printed 1-based.
TEST(Vantor58Roster, InitOrderIsTheTextsUnsortedTable) {
  // 58 rows is the whole roster without GlobalCharacter; the ASSERT stops the loop before it can
  // index past a shorter module table.
  ASSERT_EQ(kInitOrder.size(), 58u);
  ASSERT_EQ(vantor58::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor58::kCharacters[i].className, classOf(kInitOrder[i])) << "row " << i + 1;
  }
  // These spot checks pin the first and last rows without going through kInitOrder, so editing
  // both lists the same way still fails here.
  EXPECT_EQ(vantor58::kCharacters.front().className, std::string("Bun_Antenna1Character"));
  EXPECT_EQ(vantor58::kCharacters[57].className, std::string("Target_1_F16Character"));
  // The table is the text's own order, not an alphabetical one, so sorting either list to tidy it
  // would break this check.
  EXPECT_FALSE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
}

TEST(Vantor58Roster, InitFilesFiftyNineDistinctPrototypesTheGlobalCharacterWithEighteenEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 59 is the 58 roster classes plus GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 59u);
  // dynamic_cast yields null if the prototype is missing or is another type, and the ASSERT then
  // stops before eventCount is read.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 18u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(classOf(entity)), nullptr) << entity;
}

// One row of the expected roster layout: a set of entities that embed the same library behaviour,
// or none, and that all do or don't carry a trigger program.
struct Group {
  const char* label;
  std::vector<std::string> entities;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
};

// Walks every group, checks each entity's prototype, and tallies shapes and library classes so the
// totals can be compared once all groups are done.
TEST(Vantor58Roster, EachGroupEmbedsWhatTheTextListsAndProgramsAreNamedAfterTheirEntity) {
  const Group groups[] = {
      {"strike flight", kStrike, library::AG_BlueBehavior::kClassName, false},
      {"close air support", kCAS, library::CASBehavior::kClassName, false},
      {"level bombers", kBombers, library::AGLevelBehavior::kClassName, false},
      {"palace helicopters", kChoppers, library::ChopperBehavior::kClassName, false},
      {"fighters", kMiGs, library::CAPBehavior::kClassName, false},
      {"short-range sites", kSites, library::Sam3MilesBehavior::kClassName, false},
      {"long-range launcher", {"NorthLauncher4"}, library::SAM20milesBehavior::kClassName, true},
      {"message programs", kTriggerOnly, nullptr, true},
      {"passive", kPassive, nullptr, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // insert returns false for an entity listed in two groups, and the final size of 58 shows every
  // roster entity sits in some group.
  std::set<std::string> covered;
  std::map<std::string, int> libraries;
  std::map<std::string, int> shapes;
  for (const Group& group : groups) {
    for (const std::string& entity : group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(classOf(entity)));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        ++libraries[group.library];
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // An ASSERT because the next check dereferences the trigger program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      if (group.trigger) {
        // For example NorthLauncher4 must own NorthLauncher4TriggerBehavior.
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      // No character in this mission has a motion program.
      EXPECT_EQ(character->motionProgram(), nullptr);
      // The key follows the two flags: a library without a trigger counts as "library", and
      // neither counts as "passive".
      ++shapes[group.library == nullptr ? (group.trigger ? "trigger" : "passive")
                                        : (group.trigger ? "library and trigger" : "library")];
    }
  }
  EXPECT_EQ(covered.size(), 58u);
  // 21 + 1 + 2 + 34 = 58; the 21 are 4 strike, 4 close air support, 2 bombers, 2 helicopters, 4
  // fighters and 5 sites.
  EXPECT_EQ(shapes,
            (std::map<std::string, int>{{"library", 21}, {"library and trigger", 1}, {"trigger", 2}, {"passive", 34}}));
  // The 22 library behaviours here are the 21 library-only characters plus NorthLauncher4's
  // SAM20milesBehavior.
  EXPECT_EQ(libraries, (std::map<std::string, int>{{"Sam3MilesBehavior", 5},
                                                   {"AG_BlueBehavior", 4},
                                                   {"CASBehavior", 4},
                                                   {"CAPBehavior", 4},
                                                   {"AGLevelBehavior", 2},
                                                   {"ChopperBehavior", 2},
                                                   {"SAM20milesBehavior", 1}}));
}

// Two instances from one prototype must be distinct characters, each with its own AGLevelBehavior
// owned by that instance rather than one behaviour shared through the prototype.
TEST(Vantor58Roster, EachNewBomberOwnsItsOwnLevelBomberBehaviour) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  runtime::GenericCharacter* prototype = registry.prototype("F111_1Character");
  ASSERT_NE(prototype, nullptr);
  // unique_ptr takes ownership, so both instances are deleted when the test ends.
  std::unique_ptr<runtime::GenericCharacter> first(prototype->createInstance());
  std::unique_ptr<runtime::GenericCharacter> second(prototype->createInstance());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  runtime::Behavior* a = first->findBehavior(library::AGLevelBehavior::kClassName);
  runtime::Behavior* b = second->findBehavior(library::AGLevelBehavior::kClassName);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->getOwner(), first.get());
}

// Out of a host every host call answers 0, so the call interval is 1.0 and
// nothing the behaviours ask for is there; what a command leaves behind is
// the character's own doing. Command 6 is one no behaviour here clears.
TEST(Vantor58Roster, OnlyACharacterWithALibraryBehaviourKeepsACommand) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The launcher and the bomber, which embed a library behaviour, keep command 6; the trigger-only
  // bunker and the passive palace dome are left with 0.
  const std::pair<const char*, int> cases[] = {{"Bunker_Nth_TargetCharacter", 0},
                                               {"NorthLauncher4Character", 6},
                                               {"F111_1Character", 6},
                                               {"Palace_Dom1Character", 0}};
  for (const auto& [className, kept] : cases) {
    SCOPED_TRACE(className);
    std::unique_ptr<runtime::GenericCharacter> character(registry.prototype(className)->createInstance());
    // Each instance is attached and started before it handles any event.
    character->attach(7);
    character->start();
    runtime::CharacterEvent* command = runtime::GenericCharacter::makeEvent(runtime::kEventCommand);
    command->command = 6;
    character->handleEvent(command);
    EXPECT_EQ(character->getPendingCommand(), kept);
  }
}

// Event k sits at index k - 1 in both tables, while GlobalCharacter::event takes the 1-based
// number.
TEST(Vantor58Events, ClassNamesLimitsAndLatchedPollsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor58::kEvents.size());
  // A GlobalCharacter built straight from the module's table, without a registry.
  GlobalCharacter global(vantor58::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(vantor58::kEvents[i].reaction, std::string(kTextEvents[i].reaction));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // No event in this mission carries a debrief.
    EXPECT_EQ(vantor58::kEvents[i].debrief, nullptr);
    // An event polls if any condition is a reached or left test; for example event 1 has one L
    // condition and polls, while event 7 has only a D condition and does not.
    const bool polls = std::any_of(kTextEvents[i].conditions.begin(), kTextEvents[i].conditions.end(),
                                   [](const TextCondition& c) { return c.kind == 'R' || c.kind == 'L'; });
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polls);
    if (polls) {
      // Polled events must be Latched; for events without polled conditions the poll mode is not
      // checked.
      EXPECT_EQ(vantor58::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor58_test
