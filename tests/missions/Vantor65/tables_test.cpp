// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names, limits and polls of the
// events.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CASBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/b52Behavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor65.h"

namespace vantor65_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The module's character table must name, row for row, the class that classOf gives for
// kInitOrder, so the module's order is checked against the text and not against itself.
TEST(Vantor65Roster, InitOrderIsTheTextsByteOrderWithSP_2MovedLast) {
  // 86 roster entities; GlobalCharacter is not among them.
  ASSERT_EQ(kInitOrder.size(), 86u);
  ASSERT_EQ(vantor65::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // classOf only appends "Character", so a wrong case or a swapped pair of rows shows up here
    // with its row number.
    EXPECT_EQ(vantor65::kCharacters[i].className, classOf(kInitOrder[i]))
        << "row " << i;
  }
  // Plain character codes for all but the last: "Build10" before "Build3",
  // "Build9" before "Build_1", "Tank_6" before "bLA7".
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end() - 1));
  // Spot checks at both ends: the first sorted name, the last sorted one, and SP_2 after it.
  EXPECT_EQ(vantor65::kCharacters.front().className,
            std::string("A1_1Character"));
  // Row 84 is bLA7 because a lowercase 'b' sorts after every uppercase letter in byte order,
  // putting it after Tank_6.
  EXPECT_EQ(vantor65::kCharacters[84].className, std::string("bLA7Character"));
  // By byte order SP_2 would fall among the S names, before Sen1; the text puts it last, which is
  // why is_sorted above stops one short of the end.
  EXPECT_EQ(vantor65::kCharacters[85].className, std::string("SP_2Character"));
}

// 87 prototypes are the 86 roster classes plus GlobalCharacter.
TEST(
    Vantor65Roster,
    InitFilesEightySevenDistinctPrototypesWithTheGlobalCharactersTwentyFourEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 87u);
  // dynamic_cast yields null when the prototype is missing or is not a GlobalCharacter; the ASSERT
  // stops the test before eventCount would be called on null.
  const auto *global = dynamic_cast<const GlobalCharacter *>(
      registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 24u);
  for (const std::string &entity : kInitOrder)
    EXPECT_NE(registry.prototype(classOf(entity)), nullptr) << entity;
}

// One kind of the roster: its entities and what each of their characters must embed; trigger and
// motion say whether a trigger program and a motion program are expected.
struct Kind {
  const char *label;
  std::vector<std::string> entities;
  const char *library; // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

TEST(Vantor65Roster,
     EachKindEmbedsWhatTheTextListsAndProgramsAreNamedAfterTheirEntity) {
  // The eight kinds must partition the roster: 37 + 3 + 6 + 2 + 3 + 2 + 2 + 31 = 86.
  const Kind kinds[] = {
      {"trigger", kTrigger, nullptr, true, false},
      {"motion", kMotion, nullptr, false, true},
      {"column", kColumn, nullptr, true, true},
      {"strike", kStrike, library::AG_BlueBehavior::kClassName, false, false},
      {"AAA sites", kSites, library::Sam3MilesBehavior::kClassName, false,
       false},
      {"bombers", kBombers, library::b52Behavior::kClassName, false, false},
      {"close air support", kCloseSupport, library::CASBehavior::kClassName,
       false, false},
      {"passive", kPassive, nullptr, false, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  std::map<std::string, std::size_t> counts;
  for (const Kind &kind : kinds) {
    counts[kind.label] = kind.entities.size();
    for (const std::string &entity : kind.entities) {
      SCOPED_TRACE(std::string(kind.label) + ": " + entity);
      // insert returns false for a name already seen, so an entity listed twice, in one kind or in
      // two, fails here.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto *character = dynamic_cast<const MissionCharacter *>(
          registry.prototype(classOf(entity)));
      ASSERT_NE(character, nullptr);
      if (kind.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), kind.library);
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT, not EXPECT, since the name checks below dereference the programs; a failure ends
      // the whole test, not just this entity.
      ASSERT_EQ(character->triggerProgram() != nullptr, kind.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, kind.motion);
      if (kind.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(),
                  entity + "TriggerBehavior");
      }
      if (kind.motion) {
        EXPECT_EQ(character->motionProgram()->getName(),
                  entity + "MotionBehavior");
      }
      // A program is not filed in its owner's directory.
      if (kind.library == nullptr) {
        // Only kinds without a library behaviour are checked for a filed trigger program.
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
    }
  }
  // With no repeats, 86 covered names means the kinds together hold 86 distinct entities.
  EXPECT_EQ(covered.size(), 86u);
  const std::map<std::string, std::size_t> expected = {{"trigger", 37},
                                                       {"motion", 3},
                                                       {"column", 6},
                                                       {"strike", 2},
                                                       {"AAA sites", 3},
                                                       {"bombers", 2},
                                                       {"close air support", 2},
                                                       {"passive", 31}};
  EXPECT_EQ(counts, expected);
}

// Event k is compared with kTextEvents[k - 1]: the reaction from the module's own table, and the
// class name and limit from a GlobalCharacter built over that table.
TEST(Vantor65Events, ClassNamesLimitsAndPollsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor65::kEvents.size());
  GlobalCharacter global(vantor65::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(vantor65::kEvents[i].reaction,
              std::string(kTextEvents[i].reaction));
    // GlobalCharacter::event is numbered from 1, hence i + 1.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // An event should have polled conditions exactly when one of its conditions is a reached pair
    // ('R'); destroyed targets ('D') alone make no polling.
    const bool polls = std::any_of(
        kTextEvents[i].conditions.begin(), kTextEvents[i].conditions.end(),
        [](const TextCondition &c) { return c.kind == 'R'; });
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polls);
    if (polls) {
      // Every polling event must use the latched mode.
      EXPECT_EQ(vantor65::kEvents[i].poll, runtime::PollMode::Latched);
    }
    // No Vantor65 event carries steps.
    EXPECT_EQ(vantor65::kEvents[i].steps, nullptr);
  }
}

} // namespace
} // namespace vantor65_test
