// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names, limits and
// polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor20.h"

namespace vantor20_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Each row of the module's character table must be the text's entity name with "Character"
// appended, at the same position. std::is_sorted on std::string compares bytes, so every name that
// begins with an upper-case letter sorts before "sensorMassege".
TEST(Vantor20Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(vantor20::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // The row is reported from 1, matching the way the mission text counts rows.
    EXPECT_EQ(vantor20::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  EXPECT_EQ(kInitOrder.front(), "A_Launch_1");
  EXPECT_EQ(kInitOrder[55], "sensorMassege");  // 56th, after every upper-case name; the GlobalCharacter is 57th
}

// kInitOrder holds 5+5+2+4+4+3+8+8+1+5+11 = 56 names, so 57 prototypes means one per roster entity
// plus the GlobalCharacter. The 20 events of that prototype must match the 20 rows of the event
// table checked below.
TEST(Vantor20Roster, InitFilesFiftySevenPrototypes) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 57u);
  // The cast yields null both when no prototype has that name and when it is another type; ASSERT
  // stops the test before the dereference.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 20u);
}

// One roster group: a label for failure messages, the text's list of its entities, the size that
// list must have, the embedded library class, and whether its entities carry a trigger program.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  // When set, each entity must have a trigger program named "<entity>TriggerBehavior".
  bool trigger;
};

// The sizes 31+8+6+5+3+2+1 add up to 56, the length of the init order. With the duplicate check
// and the final count, the groups therefore cover the roster with no name counted twice.
TEST(Vantor20Roster, EachGroupEmbedsWhatTheTextLists) {
  // SAM_2 is a group of one; the vector lives to the end of the test, so the pointer to it in the
  // table below stays valid.
  const std::vector<std::string> sam2 = {"SAM_2"};
  const Group groups[] = {
      {"passive", &kPassive, 31, nullptr, false},
      {"fighters", &kCap, 8, library::CAPBehavior::kClassName, false},
      {"strike aircraft", &kAgBlue, 6, library::AG_BlueBehavior::kClassName, false},
      {"runway guns", &kSam3Miles, 5, library::Sam3MilesBehavior::kClassName, false},
      {"trigger only", &kTriggerOnly, 3, nullptr, true},
      {"long-range sites", &kSam20Miles, 2, library::SAM20milesBehavior::kClassName, true},
      {"medium-range site", &sam2, 1, library::Sam10MilesBehavior::kClassName, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false in .second when the name is already in the set, which catches an
      // entity listed in two groups.
      EXPECT_TRUE(covered.insert(entity).second);
      // Prototypes are found by class name, which is the entity name with "Character" appended;
      // the cast is null if that class is missing or is not a MissionCharacter.
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        // The library must carry the group's class name, and findBehavior with that name must
        // return the very same object, so the embedded library can also be found by name.
        EXPECT_EQ(character->library()->getName(), group.library);
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT rather than EXPECT, because a missing trigger program would be dereferenced in the
      // check below.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      // No roster entity of this module has a motion program.
      EXPECT_EQ(character->motionProgram(), nullptr);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
    }
  }
  // Since no name was inserted twice, this equality means the groups together hold as many
  // distinct names as the init order.
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// Rows follow the module's event order: kEvents[i] is event i + 1 of the GlobalCharacter, because
// its events are numbered from 1. Limits of 1, 2 and 3 appear, and only some events are polled.
TEST(Vantor20Events, ClassNamesReactionNamesLimitsAndPollsAreTheTexts) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
    bool polled;
  };
  const TextEvent text[] = {
      {"A_ReachTarget_1EventBehavior", "A_ReachTarget_1", 1, true},
      {"A_TargetDistroyEventBehavior", "A_TargetDistroy", 1, false},
      {"B_TargetDistroyEventBehavior", "B_TargetDistroy", 1, false},
      {"BogisTakingOff_2EventBehavior", "BogisTakingOff_2", 1, true},
      {"C2_ReachMig29_5EventBehavior", "C2_ReachMig29_5", 1, true},
      {"C_ReachTarget_4EventBehavior", "C_ReachTarget_4", 1, true},
      {"D2_10MilesToMigs_8EventBehavior", "D2_10MilesToMigs_8", 1, false},
      {"D_MigOnGround_7EventBehavior", "D_MigOnGround_7", 1, true},
      {"SAMsDestroyed_3EventBehavior", "SAMsDestroyed_3", 1, false},
      {"ShutDown2EventBehavior", "ShutDown2", 1, false},
      {"Begin_VisibleOffEventBehavior", "Begin_VisibleOff", 1, true},
      {"GotShutDown1EventBehavior", "GotShutDown1", 2, false},
      {"GotShutDown2EventBehavior", "GotShutDown2", 2, false},
      {"GotShutDown3EventBehavior", "GotShutDown3", 2, false},
      {"ShutDown3EventBehavior", "ShutDown3", 2, false},
      {"ShutDown5EventBehavior", "ShutDown5", 2, false},
      {"ShutDown1EventBehavior", "ShutDown1", 3, false},
      {"ShutDown4EventBehavior", "ShutDown4", 3, false},
      {"SA3_DownEventBehavior", "SA3_Down", 1, false},
      {"RunwayDownEventBehavior", "RunwayDown", 1, false},
  };
  ASSERT_EQ(std::size(text), vantor20::kEvents.size());
  // The GlobalCharacter is built straight from kEvents, without the registry, so only the event
  // table is under test.
  GlobalCharacter global(vantor20::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(vantor20::kEvents[i].reaction, text[i].reaction);
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), text[i].polled);
    // Only polled events are checked for PollMode::Latched; the poll mode of the others is not
    // examined.
    if (text[i].polled) {
      EXPECT_EQ(vantor20::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor20_test
