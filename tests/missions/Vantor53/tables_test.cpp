// The module's tables against the mission text: the init order, what each
// class embeds, the event class names in index order and what they poll.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/Sead_TrainingBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor53.h"

namespace vantor53_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Each kCharacters row must be the kInitOrder entity at the same position with "Character"
// appended. With 33 entities, the registry then holds 34 prototypes, one of them GlobalCharacter,
// whose event count must be 23.
TEST(Vantor53Roster, InitFilesThirtyFourPrototypesInTheTextsOrderTheGlobalCharacterLast) {
  ASSERT_EQ(vantor53::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor53::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i;
  }
  // These spot-check both ends of the table: index 0 is the first entity and index 32 is the 33rd
  // and last.
  EXPECT_STREQ(vantor53::kCharacters[0].className, "AAACharacter");
  EXPECT_STREQ(vantor53::kCharacters[32].className, "sensorwpt4Character");
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 34u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 23u);
}

// The three library sets, Player and the nine trigger entities share no names. Of the 33 entities,
// 5 + 3 + 1 carry a library, 9 carry a trigger program, and 33 − 9 − 9 = 15 carry neither, which
// the final count checks.
TEST(Vantor53Roster, EachCharacterEmbedsWhatTheTextLists) {
  const std::set<std::string> sam3 = {"AAA", "AAA2", "Roland1", "Roland2", "SA8_1"};
  const std::set<std::string> sam10 = {"SA2L1", "SA2L2", "SA6L1"};
  const std::set<std::string> triggers = {"AudioTimer",   "Roland4", "SA3L1",       "SensorToReach", "SensorTofail",
                                          "dipun1",       "sensortoEnd", "sensorwpt3", "sensorwpt4"};
  int passive = 0;
  for (const runtime::CharacterSpec& row : vantor53::kCharacters) {
    std::string entity = row.className;
    // Drops the nine-character "Character" suffix, so "AAACharacter" (12 characters) becomes
    // "AAA"; the roster test checks that every className ends this way.
    entity.resize(entity.size() - std::string("Character").size());
    SCOPED_TRACE(entity);
    MissionCharacter character(row);
    // No Vantor53 character has a motion program.
    EXPECT_EQ(character.motionProgram(), nullptr);
    // A null library reads as "", which every entity outside the three library groups must give.
    const std::string library = character.library() == nullptr ? "" : character.library()->getName();
    if (sam3.count(entity)) {
      EXPECT_EQ(library, library::Sam3MilesBehavior::kClassName);
    } else if (sam10.count(entity)) {
      EXPECT_EQ(library, library::Sam10MilesBehavior::kClassName);
    } else if (entity == "Player") {
      EXPECT_EQ(library, library::Sead_TrainingBehavior::kClassName);
    } else {
      EXPECT_EQ(library, "");
    }
    if (triggers.count(entity)) {
      ASSERT_NE(character.triggerProgram(), nullptr);
      // Trigger programs are named after their entity, so "AudioTimer" must give
      // "AudioTimerTriggerBehavior".
      EXPECT_EQ(character.triggerProgram()->getName(), entity + "TriggerBehavior");
    } else {
      EXPECT_EQ(character.triggerProgram(), nullptr);
    }
    // Counts the characters that have neither a library nor a trigger program.
    if (library.empty() && !triggers.count(entity)) ++passive;
  }
  EXPECT_EQ(passive, 15);
}

// Events are numbered from 1, so event i is checked against names[i - 1].
TEST(Vantor53Events, ClassNamesInIndexOrder) {
  const char* const names[] = {"SA3_15NMEventBehavior",
                               "SA3_DownEventBehavior",
                               "SA3_5NMEventBehavior",
                               "SA6_8NMEventBehavior",
                               "SA6CombatEventBehavior",
                               "Reach4EventBehavior",
                               "Plendis13EventBehavior",
                               "notflyinglowEventBehavior",
                               "checkvar1EventBehavior",
                               "SAMfiredEventBehavior",
                               "resetvarsEventBehavior",
                               "startlowcheckEventBehavior",
                               "startMLcheckEventBehavior",
                               "crashEventBehavior",
                               "hitEventBehavior",
                               "reach3EventBehavior",
                               "_4SAMHitmissionfailEventBehavior",
                               "_1SAMhitEventBehavior",
                               "_2SAMhitEventBehavior",
                               "_3SAMhitEventBehavior",
                               "checknumberofhitsEventBehavior",
                               "_0SAMhitEventBehavior",
                               "FlyingLowEventBehavior"};
  // Built straight from kEvents, without the registry the roster test uses.
  GlobalCharacter global(vantor53::kEvents);
  // Only these six events must report polled conditions; every other index must report none.
  const std::set<std::size_t> polled = {1, 3, 4, 6, 7, 16};
  for (std::size_t i = 1; i <= 23; ++i) {
    EXPECT_EQ(global.event(i).getName(), names[i - 1]) << "event " << i;
    EXPECT_EQ(global.event(i).hasPolledConditions(), polled.count(i) == 1) << "event " << i;
  }
}

}  // namespace
}  // namespace vantor53_test
