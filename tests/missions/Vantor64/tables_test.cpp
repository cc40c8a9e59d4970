// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names, limits and polls of the
// events.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "library/AAABehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/DMZBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor64.h"

namespace vantor64_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// kCharacters must list classOf of each entity of kInitOrder in the same order, starting with
// AAA_1Character.
TEST(Vantor64Roster, InitOrderIsTheByteOrderOfTheEntityNamesWithFire3Moved) {
  ASSERT_EQ(kInitOrder.size(), 67u);
  ASSERT_EQ(vantor64::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor64::kCharacters[i].className, classOf(kInitOrder[i])) << "row " << i + 1;
  }
  // Plain character codes: "SAM_2_4" before "Sensor2", "TargetSensor17" before "TargetSensor2".
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end() - 1));
  EXPECT_EQ(kInitOrder[65], "TargetSensor9");
  EXPECT_EQ(kInitOrder[66], "Fire3");
  EXPECT_EQ(vantor64::kCharacters.front().className, std::string("AAA_1Character"));
}

// The 68 prototypes are the 67 roster classes plus GlobalCharacter, and every roster entity's
// class must be among them.
TEST(Vantor64Roster, InitFilesSixtyEightDistinctPrototypesTheGlobalCharacterWithFifteenEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 68u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 15u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(classOf(entity)), nullptr) << entity;
}

// library is compared with getName() of the embedded behaviour; trigger says whether a trigger
// program must be present.
struct Group {
  const char* label;
  std::vector<std::string> entities;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
};

// Every one of the 67 entities must fall in exactly one group, since covered's insert fails on a
// repeat. Behaviours count 10 + 8 + 7 + 4 + 2 + 2 = 33, which with 31 passive entities leaves 3
// fires. No class has a motion program.
TEST(Vantor64Roster, EachGroupEmbedsWhatTheTextListsAndProgramsAreNamedAfterTheirEntity) {
  const Group groups[] = {
      {"short-range sites", kSam3Miles, library::Sam3MilesBehavior::kClassName, false},
      {"AAA sites", kAAA, library::AAABehavior::kClassName, false},
      {"strike aircraft", kAGBlue, library::AG_BlueBehavior::kClassName, false},
      {"patrols", kCAP, library::CAPBehavior::kClassName, false},
      {"zone fighters", kDMZ, library::DMZBehavior::kClassName, false},
      {"long-range sites", kSam20Miles, library::SAM20milesBehavior::kClassName, true},
      {"fires", kTriggerOnly, nullptr, true},
      {"passive", kPassive, nullptr, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  std::map<std::string, int> libraries;
  for (const Group& group : groups) {
    for (const std::string& entity : group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(classOf(entity)));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        ++libraries[group.library];
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // Trigger programs carry their entity's name, e.g. "Fire1TriggerBehavior".
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      EXPECT_EQ(character->motionProgram(), nullptr);
    }
  }
  EXPECT_EQ(covered.size(), 67u);
  EXPECT_EQ(kPassive.size(), 31u);
  const std::map<std::string, int> expected = {{"AG_BlueBehavior", 10}, {"CAPBehavior", 8}, {"Sam3MilesBehavior", 7},
                                               {"DMZBehavior", 4},      {"AAABehavior", 2}, {"SAM20milesBehavior", 2}};
  EXPECT_EQ(libraries, expected);
}

// event(i + 1) is numbered from 1, while the tables count from 0. Each event's reaction, class
// name and limit must match the text. An event polls exactly when it has a condition other than
// 'D', and then it must poll latched.
TEST(Vantor64Events, ClassNamesLimitsAndLatchedPollsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor64::kEvents.size());
  GlobalCharacter global(vantor64::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(vantor64::kEvents[i].reaction, std::string(kTextEvents[i].reaction));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    const bool polls = std::any_of(kTextEvents[i].conditions.begin(), kTextEvents[i].conditions.end(),
                                   [](const TextCondition& c) { return c.kind != 'D'; });
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polls);
    if (polls) {
      EXPECT_EQ(vantor64::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor64_test
