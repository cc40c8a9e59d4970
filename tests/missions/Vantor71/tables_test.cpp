// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names, limits, polls and look-up
// order of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor71.h"

namespace vantor71_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The module's character table must match the text row for row, 48 rows with no GlobalCharacter,
// with the five tanks at rows 41 to 45 and Red_7 and Red_8 in the last two rows.
TEST(Vantor71Roster, InitOrderIsTheTextsWithRed_7AndRed_8AfterTheTanks) {
  ASSERT_EQ(kInitOrder.size(), 48u);
  ASSERT_EQ(vantor71::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor71::kCharacters[i].className, classOf(kInitOrder[i])) << "row " << i;
  }
  EXPECT_EQ(vantor71::kCharacters.front().className, std::string("AAA1Character"));
  for (std::size_t i = 0; i < 5; ++i) {
    // For i = 0 this expects row 41 to be "Tank1Character", and for i = 4 row 45 to be
    // "Tank5Character".
    EXPECT_EQ(vantor71::kCharacters[41 + i].className, "Tank" + std::to_string(i + 1) + "Character");
  }
  EXPECT_EQ(vantor71::kCharacters[46].className, std::string("Red_7Character"));
  EXPECT_EQ(vantor71::kCharacters[47].className, std::string("Red_8Character"));
  // Not alphabetical: only the tail breaks the order.
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end() - 2));
  // "Red_7" follows "Tank5" although 'R' sorts before 'T', so the full range must fail is_sorted.
  EXPECT_FALSE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
}

// Prototypes are looked up by class name: the 48 roster classes plus GlobalCharacter make the
// expected 49.
TEST(Vantor71Roster, InitFilesFortyNineDistinctPrototypesWithTheGlobalCharactersThirteenEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 49u);
  // dynamic_cast yields null both when the name is absent and when the prototype is some other
  // type; the ASSERT stops the test before global is dereferenced.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 13u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(classOf(entity)), nullptr) << entity;
}

// One roster kind from the text, with the library behaviour its members must embed and whether
// each member must carry a trigger program or a motion program.
struct Kind {
  const char* label;
  std::vector<std::string> entities;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

// Every entity must belong to exactly one kind and must match that kind's library and programs; a
// program, when present, is named after the entity, e.g. "BridgeSensorTriggerBehavior".
TEST(Vantor71Roster, EachKindEmbedsWhatTheTextListsAndProgramsAreNamedAfterTheirEntity) {
  const Kind kinds[] = {
      {"short-range sites", kSam3Miles, library::Sam3MilesBehavior::kClassName, false, false},
      {"medium-range site", kSam10Miles, library::Sam10MilesBehavior::kClassName, false, false},
      {"strike", kStrike, library::AG_BlueBehavior::kClassName, false, false},
      {"combat air patrol", kCap, library::CAPBehavior::kClassName, false, false},
      {"tanks", kTanks, library::TankBehavior::kClassName, false, true},
      {"trigger", kTrigger, nullptr, true, false},
      {"passive", kPassive, nullptr, false, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  std::map<std::string, std::size_t> counts;
  for (const Kind& kind : kinds) {
    counts[kind.label] = kind.entities.size();
    for (const std::string& entity : kind.entities) {
      SCOPED_TRACE(std::string(kind.label) + ": " + entity);
      // insert returns false when an earlier kind already listed the entity, which fails the
      // check.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(classOf(entity)));
      // ASSERT here ends the whole test at the first entity without a MissionCharacter prototype,
      // since the checks below dereference it.
      ASSERT_NE(character, nullptr);
      if (kind.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), kind.library);
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // These are ASSERTs because the name checks below call getName through the program pointers.
      ASSERT_EQ(character->triggerProgram() != nullptr, kind.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, kind.motion);
      if (kind.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      if (kind.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      }
    }
  }
  // 48 distinct entities across the kinds equals the init order's size, so the kinds together
  // cover the roster.
  EXPECT_EQ(covered.size(), 48u);
  const std::map<std::string, std::size_t> expected = {
      {"short-range sites", 6}, {"medium-range site", 1}, {"strike", 6}, {"combat air patrol", 12}, {"tanks", 5},
      {"trigger", 1},           {"passive", 17}};
  // The kind totals are 6 + 1 + 6 + 12 + 5 + 1 + 17 = 48.
  EXPECT_EQ(counts, expected);
}

// Checks the module's event specs against the text's events table, row i of each being event i +
// 1.
TEST(Vantor71Events, ClassNamesLimitsPollsAndLookUpsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor71::kEvents.size());
  // A GlobalCharacter is built straight from the specs so that its events can be inspected without
  // a registry.
  GlobalCharacter global(vantor71::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    const runtime::EventSpec& built = vantor71::kEvents[i];
    EXPECT_EQ(built.reaction, std::string(kTextEvents[i].reaction));
    // Events are numbered from 1, so row i is read through event(i + 1).
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    // An event polls exactly when the text gives it at least one 'R' reached condition; events
    // with only 'D' or 'H' conditions must not poll.
    const bool polls = std::any_of(kTextEvents[i].conditions.begin(), kTextEvents[i].conditions.end(),
                                   [](const TextCondition& c) { return c.kind == 'R'; });
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polls);
    if (polls) {
      EXPECT_EQ(built.poll, runtime::PollMode::Latched);
    }
    EXPECT_EQ(built.lookups, runtime::ResetLookups::AllFirst);
    // Every event must leave its steps null, and every event must use AllFirst look-ups.
    EXPECT_EQ(built.steps, nullptr);
  }
}

}  // namespace
}  // namespace vantor71_test
