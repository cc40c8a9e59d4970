// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/CAPBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_Kidnap_1Behavior.h"
#include "library/Sub_Kidnap_2Behavior.h"
#include "library/TankBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor21.h"

namespace vantor21_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The module's kCharacters rows must match the text's init order one for one, each class name
// being the entity name with "Character" appended; the order itself is plain byte order, in which
// every capital letter sorts before every small letter and a name sorts before any longer name it
// begins.
TEST(Vantor21Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(vantor21::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // The row is reported 1-based, so row 1 is index 0 ("AAA1").
    EXPECT_EQ(vantor21::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // std::string's operator< compares byte by byte, so is_sorted checks the byte order the test
  // name states.
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  // "Tent5" < "Tent50" < "Tent51" < "Tent6"; the small letters last.
  EXPECT_EQ(std::vector<std::string>(kInitOrder.begin() + 24, kInitOrder.begin() + 28),
            (std::vector<std::string>{"Tent5", "Tent50", "Tent51", "Tent6"}));
  // Indices 40 to 43 are the last four of the 44 names; these are the only small-letter names, so
  // they come after every capital.
  EXPECT_EQ(std::vector<std::string>(kInitOrder.begin() + 40, kInitOrder.end()),
            (std::vector<std::string>{"boing", "mig1", "mig2", "mig3"}));
}

// 45 is the 44 roster classes plus GlobalCharacter; the global's 22 events are the 22 rows of
// kTextEvents.
TEST(Vantor21Roster, InitFilesFortyFivePrototypesGlobalLast) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 45u);
  // dynamic_cast gives null if the prototype is missing or of another type; ASSERT_NE stops the
  // test before the dereference below.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 22u);
}

// One group of the roster: the list from the text tables, the size it must have, the library
// behaviour every member embeds, and whether each member has a trigger program and a motion
// program.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

// The ten sizes add up to 44, the length of kInitOrder.
TEST(Vantor21Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 24, nullptr, false, false},
      {"AAA site", &kSam3Only, 1, library::Sam3MilesBehavior::kClassName, false, false},
      {"patrol", &kCapOnly, 1, library::CAPBehavior::kClassName, false, false},
      {"side fighters", &kKidnap2, 2, library::Sub_Kidnap_2Behavior::kClassName, false, false},
      {"rear fighter", &kKidnap1, 1, library::Sub_Kidnap_1Behavior::kClassName, false, false},
      {"trigger only", &kTriggerOnly, 4, nullptr, true, false},
      {"motion only", &kMotionOnly, 2, nullptr, false, true},
      {"trucks", &kTankAndMotion, 3, library::TankBehavior::kClassName, false, true},
      {"helicopters, truck 6, airliner", &kTankTriggerAndMotion, 4, library::TankBehavior::kClassName, true, true},
      {"SAM trucks", &kSamTriggerAndMotion, 2, library::Sam3MilesBehavior::kClassName, true, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert(...).second is false for a name already seen, so an entity listed in two groups
      // fails here.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // Looking the library up by its class name must return the very object library() returns,
        // not a second instance.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT rather than EXPECT, because the checks below dereference these programs.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      }
      // A prototype is never attached: no sub-behaviour is made before reset.
      EXPECT_EQ(character->findBehavior(library::Sub_DogfightBehavior::kClassName), nullptr);
    }
  }
  // With the duplicate check above, this makes the groups a partition of the roster: each entity
  // in exactly one group.
  EXPECT_EQ(covered, std::set<std::string>(kInitOrder.begin(), kInitOrder.end()));
}

// Every event has a limit of 1 and a latched poll, and it has polled conditions exactly when the
// text lists at least one reached pair for it.
TEST(Vantor21Events, ClassNamesReactionsAndLimitsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor21::kEvents.size());
  // The GlobalCharacter is built straight from the module's event table here; event(i) is 1-based,
  // so row i of the text is event i + 1.
  GlobalCharacter global(vantor21::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    EXPECT_STREQ(vantor21::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), !kTextEvents[i].reached.empty());
    EXPECT_EQ(vantor21::kEvents[i].poll, runtime::PollMode::Latched);
  }
}

}  // namespace
}  // namespace vantor21_test
