// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names and limits.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor52.h"

namespace vantor52_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The 23 roster rows plus the GlobalCharacter make the 24 prototypes the registry is checked for
// further down.
TEST(Vantor52Roster, InitOrderIsTheTextsAndInitFilesTwentyFourPrototypes) {
  ASSERT_EQ(kInitOrder.size(), 23u);
  ASSERT_EQ(vantor52::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // Row i of the module's table must be the text's i-th entity with "Character" appended; the
    // failure message counts rows from 1.
    EXPECT_EQ(vantor52::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // Both ends are also pinned by literal name, so a shift shared by kInitOrder and the module's
  // table still fails here.
  EXPECT_STREQ(vantor52::kCharacters.front().className, "BuckeyeCharacter");
  EXPECT_STREQ(vantor52::kCharacters[22].className, "SensSecLaunchCharacter");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 24u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // 13 is the number of rows in kTextEvents, which the events test below matches one for one.
  EXPECT_EQ(global->eventCount(), 13u);
}

TEST(Vantor52Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int triggers = 0, motions = 0, passive = 0;
  ASSERT_EQ(kTextCharacters.size(), kInitOrder.size());
  for (const TextCharacter& text : kTextCharacters) {
    SCOPED_TRACE(text.entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(text.entity + "Character"));
    ASSERT_NE(character, nullptr);
    // An empty library string in the text means the class embeds no library behaviour at all.
    if (text.library.empty()) {
      EXPECT_EQ(character->library(), nullptr);
    } else {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), text.library);
      ++libraries[text.library];
    }
    // ASSERT rather than EXPECT, so a missing program stops this entity before its name is read
    // through a null pointer.
    ASSERT_EQ(character->triggerProgram() != nullptr, text.trigger);
    if (text.trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), text.entity + "TriggerBehavior");
      ++triggers;
    }
    ASSERT_EQ(character->motionProgram() != nullptr, text.motion);
    if (text.motion) {
      EXPECT_EQ(character->motionProgram()->getName(), text.entity + "MotionBehavior");
      ++motions;
    }
    // Passive means neither a library nor a trigger program; of the text's rows only East_1_Truck
    // and East_1_Truck2 qualify.
    passive += text.library.empty() && !text.trigger ? 1 : 0;
  }
  // Counted from kTextCharacters: 11 rows have a trigger, 4 (Chop1, Chop2, ScudEast_1, ScudEast_2)
  // a motion program.
  EXPECT_EQ(triggers, 11);
  EXPECT_EQ(motions, 4);
  EXPECT_EQ(passive, 2);
  // The counts add up to 17, the 23 entities less the six with an empty library.
  const std::map<std::string, int> expected = {
      {"Sam3MilesBehavior", 6}, {"MissionBehavior", 4},        {"CASBehavior", 4},
      {"NavigateBehavior", 1},  {"AAPrimaryFirstBehavior", 1}, {"AAPrimarywingcommBehavior", 1}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor52Events, ClassNamesAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor52::kEvents.size());
  // The GlobalCharacter is built straight from the module's event table, not taken from the
  // registry; its event() is indexed from 1, hence i + 1.
  GlobalCharacter global(vantor52::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // Reactions are C strings on both sides, so they are compared by content with STREQ.
    EXPECT_STREQ(vantor52::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    // Events 1 and 2 are the only polled ones.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i < 2);
  }
}

}  // namespace
}  // namespace library_test
