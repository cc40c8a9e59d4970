// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' names, limits and
// conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/OperationCordaneBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor44.h"

namespace vantor44_test {
namespace {

using runtime::CharacterRegistry;
using runtime::ConditionKind;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// kCharacters must list the roster of kInitOrder in the same order, each class being the entity
// name plus Character; is_sorted ties that order to plain byte comparison, which is why Dipun10 at
// index 17 comes before Dipun2 at index 20.
TEST(Vantor44Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(vantor44::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor44::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  EXPECT_EQ(kInitOrder[17], "Dipun10");
  EXPECT_EQ(kInitOrder[20], "Dipun2");
  EXPECT_EQ(kInitOrder[28], "MiG17_1");  // 29th
  EXPECT_EQ(kInitOrder[69], "Sensor9");  // 70th; the GlobalCharacter is 71st
}

// The 70 roster classes plus GlobalCharacter make 71 prototypes, and its 10 events are the ten
// rows checked in Vantor44Events.
TEST(Vantor44Roster, InitFilesSeventyOnePrototypes) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 71u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 10u);
}

// One roster group: its text list, its expected size, the library behaviour it should embed, and
// whether it owns a trigger program.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
};

// The sizes 8, 8, 12, 1, 3 and 38 add up to 70; with the covered set rejecting any entity met
// twice and the final size check, the groups must split the roster with no overlap and no gap.
TEST(Vantor44Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"AAA sites", &kAaaSites, 8, library::Sam3MilesBehavior::kClassName, false},
      {"strike flights", &kStrike, 8, library::AG_BlueBehavior::kClassName, false},
      {"enemy fighters", &kFighters, 12, library::OperationCordaneBehavior::kClassName, false},
      {"messages", &kMessages, 1, nullptr, true},
      {"first launchers", &kLaunchers, 3, library::Sam10MilesBehavior::kClassName, true},
      {"passive", &kPassive, 38, nullptr, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      // A prototype of another type casts to null, and the ASSERT then ends this entity's checks.
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      EXPECT_EQ(const_cast<MissionCharacter*>(character)->getName(), entity + "Character");
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The embedded library must be the very object findBehavior returns for its class name.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // Only the messages and first launchers own a trigger program, and no class in any group has
      // a motion program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      EXPECT_EQ(character->motionProgram(), nullptr);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
        // The trigger program is reached only through triggerProgram(): looking it up by name
        // through findBehavior gives null.
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
    }
  }
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

TEST(Vantor44Events, ClassNamesReactionNamesAndLimitsAreTheTexts) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
  };
  const TextEvent text[] = {
      {"EngagingEventBehavior", "Engaging", 1},
      {"OneCharlieDownEventBehavior", "One Charlie Down", 1},
      {"Down2EventBehavior", "Down2", 1},
      {"Down3EventBehavior", "Down3", 1},
      {"MiGsRanawayEventBehavior", "MiGsRanaway", 1},
      {"Sa2_1DestroyedEventBehavior", "Sa2_1Destroyed", 1},
      {"Sa2_2DestroyedEventBehavior", "Sa2_2Destroyed", 1},
      {"Sa2_3DestroyedEventBehavior", "Sa2_3Destroyed", 1},
      {"CountingMiGsEventBehavior", "CountingMiGs", 12},
      {"TwelveDownEventBehavior", "TwelveDown", 1},
  };
  ASSERT_EQ(std::size(text), vantor44::kEvents.size());
  GlobalCharacter global(vantor44::kEvents);
  // GlobalCharacter numbers its events from 1, so row i is event i + 1; only CountingMiGs has a
  // limit above one, twelve.
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(vantor44::kEvents[i].reaction, text[i].reaction);
    // Only events 1 and 5 poll conditions, and both must poll in Latched mode.
    const bool polled = i + 1 == 1 || i + 1 == 5;
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polled);
    if (polled) {
      EXPECT_EQ(vantor44::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

// Order is checked as well as contents, since the conditions are polled in the order written.
TEST(Vantor44Events, PolledConditionsAreTheTextsInPollOrder) {
  const auto& engaging = vantor44::kEvents[0].conditions;
  ASSERT_EQ(engaging.size(), kEngagingPairs.size());
  for (std::size_t i = 0; i < engaging.size(); ++i) {
    SCOPED_TRACE("event 1, condition " + std::to_string(i + 1));
    EXPECT_EQ(engaging[i].kind, ConditionKind::Reached);
    EXPECT_STREQ(engaging[i].subject, kEngagingPairs[i].subject);
    EXPECT_STREQ(engaging[i].object, kEngagingPairs[i].object);
    EXPECT_EQ(engaging[i].distance, 3000.0);
  }
  const auto& sensors = vantor44::kEvents[4].conditions;
  // Twenty sensor rows of three columns give 60 conditions laid out row by row, so row r, column c
  // sits at 3r + c; the first two columns are Reached tests, the third a Left test, all at 15000.
  ASSERT_EQ(sensors.size(), 3 * kSensorText.size());
  EXPECT_EQ(sensors.size(), 60u);
  for (std::size_t row = 0; row < kSensorText.size(); ++row) {
    const SensorText& text = kSensorText[row];
    const char* objects[] = {text.firstReached, text.secondReached, text.left};
    for (std::size_t column = 0; column < 3; ++column) {
      SCOPED_TRACE(std::string("event 5, ") + text.sensor + ", column " + std::to_string(column + 1));
      const runtime::Condition& c = sensors[3 * row + column];
      EXPECT_EQ(c.kind, column < 2 ? ConditionKind::Reached : ConditionKind::Left);
      EXPECT_STREQ(c.subject, text.sensor);
      EXPECT_STREQ(c.object, objects[column]);
      EXPECT_EQ(c.distance, 15000.0);
    }
  }
}

}  // namespace
}  // namespace vantor44_test
