// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names, limits and
// polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AAPrimaryFirstBehavior.h"
#include "library/AAPrimarywingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CASBehavior.h"
#include "library/MissionBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor12.h"

namespace vantor12_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The module's roster rows must match the text's init order row by row, with "Character" appended
// to each name, so row 1 is B_Dipun_1Character. The 51 rows are the 35 byte-sorted names, then HQ1
// to HQ11, sensorTarget1 to sensorTarget4 and Target4sensor: 35 + 11 + 4 + 1 = 51.
TEST(Vantor12Roster, InitOrderIsTheSortedBlockThenTheHQsTheSensorTargetsAndTarget4sensor) {
  // ASSERT ends the test on a size mismatch, so the loop below never indexes past the shorter
  // table.
  ASSERT_EQ(vantor12::kCharacters.size(), kInitOrder.size());
  ASSERT_EQ(kInitOrder.size(), 51u);
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // The failure message gives the row 1-based, as the text counts rows.
    EXPECT_EQ(vantor12::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  ASSERT_EQ(kSortedBlock.size(), 35u);
  // std::string compares bytes, so "Target4_Dipun_1" comes before "Target_dipun" ('4' is below
  // '_') and "SA10Target" before "SeneorFirstMess" ('A' is below 'e').
  EXPECT_TRUE(std::is_sorted(kSortedBlock.begin(), kSortedBlock.end()));
  EXPECT_EQ(kInitOrder.front(), "B_Dipun_1");
  // Index 34 is row 35, the last row of the sorted block.
  EXPECT_EQ(kInitOrder[34], "Target_dipun");
  // Number order, not byte order: HQ10 and HQ11 after HQ9.
  EXPECT_EQ(kInitOrder[35], "HQ1");
  // HQ1 sits at index 35, so HQ9 is at 35 + 8 = 43.
  EXPECT_EQ(kInitOrder[43], "HQ9");
  EXPECT_EQ(kInitOrder[44], "HQ10");
  EXPECT_EQ(kInitOrder[45], "HQ11");
  // The four sensor targets take indexes 46 to 49, leaving 50 for the final row.
  EXPECT_EQ(kInitOrder[46], "sensorTarget1");
  EXPECT_EQ(kInitOrder[50], "Target4sensor");
}

// The registry must hold the 51 roster prototypes plus GlobalCharacter, 52 in all, and the global
// prototype carries the 15 events that the events test below checks.
TEST(Vantor12Roster, InitFilesFiftyTwoPrototypesGlobalLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 52u);
  // dynamic_cast gives null if the prototype is missing or is not a GlobalCharacter, and the
  // ASSERT stops the test before eventCount is called on it.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 15u);
}

// One row of the embedding table: a label for failure messages, the entity list from
// text_tables.h, its expected size, the expected library class name, and whether a trigger program
// and a motion program are expected.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

// The ten groups partition the 51 entities: 26 + 2 + 2 + 2 + 2 + 2 + 8 + 1 + 4 + 2 = 51.
TEST(Vantor12Roster, EachGroupEmbedsWhatTheTextLists) {
  // B_Launcher_4 has no list in text_tables.h, because kPassive takes only launchers 1 to 3.
  const std::vector<std::string> longRangeSite = {"B_Launcher_4"};
  const Group groups[] = {
      {"passive", &kPassive, 26, nullptr, false, false},
      {"short-range sites", &kShortRangeSites, 2, library::Sam3MilesBehavior::kClassName, false, false},
      {"strike", &kStrike, 2, library::AG_BlueBehavior::kClassName, false, false},
      {"close air support", &kCloseSupport, 2, library::CASBehavior::kClassName, false, false},
      {"fighter leads", &kFighterLeads, 2, library::AAPrimaryFirstBehavior::kClassName, false, false},
      {"fighter wingmen", &kFighterWings, 2, library::AAPrimarywingBehavior::kClassName, false, false},
      {"trigger only", &kTriggerOnly, 8, nullptr, true, false},
      {"long-range site", &longRangeSite, 1, library::SAM20milesBehavior::kClassName, true, false},
      {"attack helicopters", &kChoppers, 4, nullptr, true, true},
      {"Mi24s", &kMi24s, 2, library::MissionBehavior::kClassName, true, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    // The size is checked on its own, so a name added to or dropped from a list fails here even
    // when its prototype would pass.
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false for a name already seen, so an entity listed in two groups fails
      // here.
      EXPECT_TRUE(covered.insert(entity).second);
      // Prototypes are registered under the entity name plus "Character"; the cast gives null for
      // a missing name or for a character that is not a MissionCharacter.
      auto* character = dynamic_cast<MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      EXPECT_EQ(character->getName(), entity + "Character");
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // Looking the library up by its class name must return the very object that library()
        // holds.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // These are ASSERTs because the lines below call getName on the programs only when the group
      // says they exist.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      }
    }
  }
  // With repeats rejected above, 51 distinct names mean the groups together cover as many entities
  // as the roster has rows.
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// Each row is the text's event at index row + 1: its behaviour class name, its reaction name, its
// limit and whether it polls conditions.
TEST(Vantor12Events, ClassNamesReactionNamesLimitsAndPollsAreTheTexts) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
    bool polled;
  };
  const TextEvent text[] = {
      {"B15MilesToTarget_11EventBehavior", "B15MilesToTarget_11", 1, true},
      {"B_TarSA10Des_12EventBehavior", "B_TarSA10Des_12", 1, false},
      {"C2_25Miles_14EventBehavior", "C2_25Miles_14", 1, false},
      {"C_reachBogies_13EventBehavior", "C_reachBogies_13", 1, false},
      {"Chopper1DestroyedEventBehavior", "Chopper1Destroyed", 1, false},
      {"Chopper4DestroyedEventBehavior", "Chopper4Destroyed", 1, false},
      {"ChoppersClosing_9EventBehavior", "ChoppersClosing_9", 1, true},
      {"HQDownEventBehavior", "HQDown", 1, false},
      {"Mi24_1launchChopp4EventBehavior", "Mi24_1launchChopp4", 1, true},
      {"Mi24_2launchChopp1EventBehavior", "Mi24_2launchChopp1", 1, true},
      {"Target1DestroyedEventBehavior", "Target1Destroyed", 3, false},
      {"Target2DestroyedEventBehavior", "Target2Destroyed", 3, false},
      {"Target3DestroyedEventBehavior", "Target3Destroyed", 3, false},
      {"Target4DestroyedEventBehavior", "Target4Destroyed", 3, false},
      {"WestChopperClose_8EventBehavior", "WestChopperClose_8", 1, true},
  };
  // ASSERT, so that the loop can index kEvents at every position of the text table.
  ASSERT_EQ(std::size(text), vantor12::kEvents.size());
  // The GlobalCharacter is built straight from kEvents, without the registry, so only the event
  // table is under test.
  GlobalCharacter global(vantor12::kEvents);
  std::vector<std::string> classNames;
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // Events are numbered from 1, so text row 0 is event 1.
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    // Only the four TargetNDestroyed events have a limit of 3; all the others have 1.
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(vantor12::kEvents[i].reaction, text[i].reaction);
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), text[i].polled);
    // Only polled events have their poll mode checked; each of them must be Latched.
    if (text[i].polled) {
      EXPECT_EQ(vantor12::kEvents[i].poll, runtime::PollMode::Latched);
    }
    // Sorting by bytes puts "B15MilesToTarget_11" before "B_TarSA10Des_12" ('1' is below '_') and
    // "C_reachBogies_13" before "Chopper1Destroyed" ('_' is below 'h').
    classNames.push_back(text[i].className);
  }
  // The index order is the byte order of the class names.
  EXPECT_TRUE(std::is_sorted(classNames.begin(), classNames.end()));
}

}  // namespace
}  // namespace vantor12_test
