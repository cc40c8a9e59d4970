// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/b52Behavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor62.h"

namespace vantor62_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The module's character table must match kInitOrder row for row, with "Character" appended to
// each name.
TEST(Vantor62Roster, InitOrderIsSortedUpToRow111AndTheMissionsOwnOrderAfter) {
  ASSERT_EQ(kSortedPart.size(), 111u);
  ASSERT_EQ(kUnsortedPart.size(), 23u);
  ASSERT_EQ(vantor62::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor62::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // Plain byte order: "MiG21_8" < "Mig17_1", "SA27_L4" < "SA2_7" < "SA2_R" <
  // "Sen1", "Trench4" < "Trench_2", "Z19" < "Z6".
  EXPECT_TRUE(std::is_sorted(kSortedPart.begin(), kSortedPart.end()));
  // The tail must fall out of byte order: "Sa2S_L1" comes before "SA2S_L2", although 'a' sorts
  // after 'A'. This shows the split at row 111 is real.
  EXPECT_FALSE(std::is_sorted(kUnsortedPart.begin(), kUnsortedPart.end()));
  struct Position {
    std::size_t row;
    const char* className;
  };
  // Rows are counted from 1 and hence the - 1; these are the first and last rows of each part.
  for (const Position& p : {Position{1, "AAA1Character"}, Position{111, "Zil5Character"},
                            Position{112, "Ford_3Character"}, Position{134, "Mig2ESCharacter"}}) {
    EXPECT_STREQ(vantor62::kCharacters[p.row - 1].className, p.className) << "row " << p.row;
  }
}

// 135 is the 134 roster classes plus GlobalCharacter, whose 21 events match the length of
// kTextEvents.
TEST(Vantor62Roster, InitFiles135PrototypesUnderTheirExactNames) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 135u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 21u);
  for (const std::string& entity : kInitOrder) {
    EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
  }
  // Case twins are distinct names, and no other spelling answers.
  for (const char* twin : {"Buid_2Character", "Build_1Character", "Sa2S_L1Character", "SA2S_L2Character",
                           "MiG21_1Character", "Mig21Character"}) {
    EXPECT_NE(registry.prototype(twin), nullptr) << twin;
  }
  for (const char* wrong : {"buid_2Character", "Build_2Character", "SA2S_L1Character", "Sa2S_L2Character",
                            "MIG21_1Character", "Mig21_1Character"}) {
    EXPECT_EQ(registry.prototype(wrong), nullptr) << wrong;
  }
}

// One row of the roster's split by what its characters embed. `size` is the count expected of
// `entities`, and `trigger` says whether a trigger program is expected.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
};

TEST(Vantor62Roster, EachGroupEmbedsWhatTheTextLists) {
  // The counts add to 64 + 6 + 7 + 1 + 4 + 15 + 1 + 9 + 7 + 20 = 134, the roster size.
  const Group groups[] = {
      {"passive", &kPassive, 64, nullptr, false},
      {"bombers", &kB52, 6, library::b52Behavior::kClassName, false},
      {"strike flights", &kAgBlue, 7, library::AG_BlueBehavior::kClassName, false},
      {"F4_2", &kAgBlueAndTrigger, 1, library::AG_BlueBehavior::kClassName, true},
      {"navigating flights", &kNavigate, 4, library::NavigateBehavior::kClassName, false},
      {"patrol fighters", &kCap, 15, library::CAPBehavior::kClassName, false},
      {"wingman fighter", &kAaWing, 1, library::AAWingBehavior::kClassName, false},
      {"short-range sites", &kSam3Miles, 9, library::Sam3MilesBehavior::kClassName, false},
      {"long-range sites", &kSam20MilesAndTrigger, 7, library::SAM20milesBehavior::kClassName, true},
      {"trigger only", &kTriggerOnly, 20, nullptr, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert reports false for a name already seen, so an entity in two groups fails here. With
      // the check on `covered` at the end, every entity must lie in exactly one group.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The library behaviour files itself; the programs are not filed.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // This is an ASSERT so that the name check below never reaches through a null trigger
      // program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      EXPECT_EQ(character->motionProgram(), nullptr);
      if (group.trigger) {
        // The trigger program is named after the entity but is not filed, so findBehavior under
        // that name gives null.
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
    }
  }
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

TEST(Vantor62Events, ClassNamesLimitsAndReactionNamesAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor62::kEvents.size());
  // Events are numbered from 1, so event(i + 1) is checked against kTextEvents[i].
  GlobalCharacter global(vantor62::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    EXPECT_STREQ(vantor62::kEvents[i].reaction, kTextEvents[i].reaction);
    // Exactly the events with reached-conditions poll on a tick, and none
    // of the module's events has a step sequence or mission variable.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), !kTextEvents[i].reached.empty());
    EXPECT_EQ(vantor62::kEvents[i].steps, nullptr);
  }
}

}  // namespace
}  // namespace vantor62_test
