// The module's tables against the mission text: the init order, what each
// class embeds, the event class names, limits and which event polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/TacticalAustinBehavior.h"
#include "library/TacticalBuickBehavior.h"
#include "library/TacticalCorvetteBehavior.h"
#include "library/TacticalDodgeBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor59.h"

namespace vantor59_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// kCharacters holds only the 84 mission entities, so its size matches kInitOrder. buildPrototypes
// files one more, the GlobalCharacter, giving the 85 counted below, and that one carries the 23
// events.
TEST(Vantor59Roster, InitFilesEightyFivePrototypesInEntityNameOrderTheGlobalCharacterLast) {
  ASSERT_EQ(vantor59::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor59::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i;
  }
  // The entity names in byte order: "Building1", "Building10" ... "Building19", "Building2".
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  // Spot checks on both ends: row 0 is the first entity, and row 83, the last of 84 rows, is
  // Tank6.
  EXPECT_STREQ(vantor59::kCharacters[0].className, "Austin1Character");
  EXPECT_STREQ(vantor59::kCharacters[83].className, "Tank6Character");
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 85u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
  // The cast checks that the prototype filed under "GlobalCharacter" really is a GlobalCharacter.
  // A null here stops the test before eventCount is read.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 23u);
}

// Each row is sorted into the library, trigger and motion kinds by group membership, and a
// character embedding none of them counts as passive.
TEST(Vantor59Roster, EachCharacterEmbedsWhatTheTextListsAndProgramsAreNamedAfterTheirEntity) {
  std::map<std::string, std::string> library;
  // The map keeps one class name per entity, so an entity listed in two library groups would keep
  // only the later group's name.
  auto put = [&library](const std::vector<std::string>& entities, const char* className) {
    for (const std::string& entity : entities) library[entity] = className;
  };
  put(kAustin, library::TacticalAustinBehavior::kClassName);
  put(kBuick, library::TacticalBuickBehavior::kClassName);
  put(kCorvette, library::TacticalCorvetteBehavior::kClassName);
  put(kDodge, library::TacticalDodgeBehavior::kClassName);
  put(kWaitingLeaders, library::WaitTillReactLeaderBehavior::kClassName);
  put(kWaitingWingmen, library::WaitTillReactWingmanBehavior::kClassName);
  put(kPatrol, library::CAPBehavior::kClassName);
  put(kSam10Miles, library::Sam10MilesBehavior::kClassName);
  const std::set<std::string> triggers(kTriggers.begin(), kTriggers.end());
  const std::set<std::string> tanks(kTanks.begin(), kTanks.end());
  std::map<std::string, int> kinds;
  for (const runtime::CharacterSpec& row : vantor59::kCharacters) {
    std::string entity = row.className;
    // Strips the nine-character suffix, so "Tank1Character" becomes "Tank1", the key the group
    // tables use.
    entity.resize(entity.size() - std::string("Character").size());
    SCOPED_TRACE(entity);
    // The character is built straight from its row, without the registry, so this checks what a
    // spec alone makes it embed.
    MissionCharacter character(row);
    const auto found = library.find(entity);
    if (found != library.end()) {
      ASSERT_NE(character.library(), nullptr);
      EXPECT_EQ(character.library()->getName(), found->second);
      ++kinds["library"];
    } else {
      EXPECT_EQ(character.library(), nullptr);
    }
    if (triggers.count(entity) != 0) {
      ASSERT_NE(character.triggerProgram(), nullptr);
      EXPECT_EQ(character.triggerProgram()->getName(), entity + "TriggerBehavior");
      ++kinds["trigger"];
    } else {
      EXPECT_EQ(character.triggerProgram(), nullptr);
    }
    if (tanks.count(entity) != 0) {
      ASSERT_NE(character.motionProgram(), nullptr);
      EXPECT_EQ(character.motionProgram()->getName(), entity + "MotionBehavior");
      ++kinds["motion"];
    } else {
      EXPECT_EQ(character.motionProgram(), nullptr);
    }
    if (!character.library() && !character.triggerProgram() && !character.motionProgram()) ++kinds["passive"];
  }
  // 24 is the sum of the eight library groups (4+4+4+4+3+1+2+2). 84 rows less 24, 5 and 6 leaves
  // 49 passive, which holds only if no row falls in two kinds.
  const std::map<std::string, int> expected = {{"library", 24}, {"trigger", 5}, {"motion", 6}, {"passive", 49}};
  EXPECT_EQ(kinds, expected);
}

TEST(Vantor59Events, ClassNamesReactionNamesAndLimitsInIndexOrderAndOnlyEventSeventeenPollsLatched) {
  ASSERT_EQ(vantor59::kEvents.size(), kTextEvents.size());
  GlobalCharacter global(vantor59::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    // Events are numbered from 1, so table row i is event i + 1, and kEvents[16] is event 17.
    const std::size_t number = i + 1;
    SCOPED_TRACE("event " + std::to_string(number));
    EXPECT_EQ(global.event(number).getName(), kTextEvents[i].className);
    EXPECT_STREQ(vantor59::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(number).getLimit(), kTextEvents[i].limit);
    // Every other event must report no polled conditions, so a poll on any event but 17 fails
    // here.
    EXPECT_EQ(global.event(number).hasPolledConditions(), number == 17);
  }
  // Row 16 is event 17; its poll mode must be Latched, not merely present.
  EXPECT_EQ(vantor59::kEvents[16].poll, runtime::PollMode::Latched);
}

}  // namespace
}  // namespace vantor59_test
