// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names derived from the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/ChopperBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor66.h"

namespace vantor66_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

TEST(Vantor66Roster, InitOrderIsTheTextsOrderAndThatIsTheByteOrderOfTheEntityNames) {
  // 130 roster entities, with one generated class per row in the same order.
  ASSERT_EQ(kInitOrder.size(), 130u);
  ASSERT_EQ(vantor66::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor66::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i;
  }
  // std::string compares by plain character codes: "PlaySound" before
  // "PlaySound2", "SensorNevadaS" before "Sensor_MidArea1".
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
}

TEST(Vantor66Roster, InitFilesOneHundredAndThirtyOneDistinctPrototypes) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 131 prototypes: one per roster entity plus GlobalCharacter, which holds 34 events.
  EXPECT_EQ(registry.prototypeCount(), 131u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 34u);
  for (const std::string& entity : kInitOrder) {
    EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
  }
}

// One row of the text's grouping: library is compared with the embedded behaviour's getName, and
// trigger and motion say which programs the class must own.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

TEST(Vantor66Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, nullptr, false, false},
      {"SAM and AAA sites", &kSam3Miles, library::Sam3MilesBehavior::kClassName, false, false},
      {"strike flights", &kAgBlue, library::AG_BlueBehavior::kClassName, false, false},
      {"helicopters", &kChopper, library::ChopperBehavior::kClassName, false, false},
      {"helicopters on a path", &kChopperAndMotion, library::ChopperBehavior::kClassName, false, true},
      {"tanks", &kTank, library::TankBehavior::kClassName, false, false},
      {"vehicles on a path", &kTankAndMotion, library::TankBehavior::kClassName, false, true},
      {"tanks with both programs", &kTankTriggerAndMotion, library::TankBehavior::kClassName, true, true},
      {"trigger only", &kTriggerOnly, nullptr, true, false},
      {"motion only", &kMotionOnly, nullptr, false, true},
      {"trigger and motion", &kTriggerAndMotion, nullptr, true, true},
  };
  // Only these three group sizes are pinned directly; the others follow from the totals checked
  // below.
  const std::pair<const char*, std::size_t> sizes[] = {{"passive", 37}, {"trigger only", 35}, {"motion only", 7}};
  for (const auto& [label, size] : sizes) {
    for (const Group& group : groups) {
      if (std::string(group.label) == label) {
        EXPECT_EQ(group.entities->size(), size) << label;
      }
    }
  }

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  std::map<std::string, int> libraries;
  int triggers = 0;
  int motions = 0;
  for (const Group& group : groups) {
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false for an entity already seen, so no entity may sit in two groups.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        ++libraries[group.library];
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT stops the row before getName is called on a missing program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      }
      triggers += group.trigger ? 1 : 0;
      motions += group.motion ? 1 : 0;
    }
  }
  // With 130 entities, 37 passive, 35 trigger only, 7 motion only and 46 library members leave 5
  // in trigger and motion; 48 triggers then leave 8 tanks with both programs.
  EXPECT_EQ(covered.size(), 130u);
  EXPECT_EQ(triggers, 48);
  EXPECT_EQ(motions, 28);
  const std::map<std::string, int> expected = {
      {"TankBehavior", 23}, {"AG_BlueBehavior", 8}, {"ChopperBehavior", 8}, {"Sam3MilesBehavior", 7}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor66Events, ClassNamesDerivedFromTheReactionsAreTheTextsAndLimitsMatch) {
  ASSERT_EQ(kTextEvents.size(), vantor66::kEvents.size());
  GlobalCharacter global(vantor66::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // The class name is derived from the reaction alone through eventClassName and must equal the
    // text's name for that row.
    EXPECT_EQ(runtime::eventClassName(vantor66::kEvents[i].reaction), kTextEvents[i].className);
    // GlobalCharacter numbers its events from 1, so text row i is event i + 1.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
  }
}

}  // namespace
}  // namespace vantor66_test
