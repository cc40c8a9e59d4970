// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names, limits and actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/TankBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor38.h"

namespace vantor38_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(Vantor38Roster, InitOrderIsTheTextsAndInitFilesTwentyThreePrototypes) {
  ASSERT_EQ(kInitOrder.size(), 22u);
  ASSERT_EQ(vantor38::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor38::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_STREQ(vantor38::kCharacters.front().className, "Austin_1Character");
  EXPECT_STREQ(vantor38::kCharacters[21].className, "Transport_3Character");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 22 roster classes plus GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 23u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // One event per row of kTextEvents.
  EXPECT_EQ(global->eventCount(), 15u);
}

TEST(Vantor38Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int triggers = 0, motions = 0, passive = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
    ASSERT_NE(character, nullptr);
    const bool helicopter = in(kHelicopters, entity), transport = in(kTransports, entity);
    // CAP membership wins, then AG_Blue, then TankBehavior for helicopters and transports; any
    // other entity has no library.
    const char* library = in(kCap, entity)          ? library::CAPBehavior::kClassName
                          : in(kAgBlue, entity)     ? library::AG_BlueBehavior::kClassName
                          : helicopter || transport ? library::TankBehavior::kClassName
                                                    : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    const bool trigger = helicopter || entity == "Sensor";
    ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
    if (trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      ++triggers;
    }
    // Helicopters and transports carry a motion program, which makes the count of 6.
    const bool motion = helicopter || transport;
    ASSERT_EQ(character->motionProgram() != nullptr, motion);
    if (motion) {
      EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      ++motions;
    }
    // An entity with no library and no program must be in kPassive; Sensor2 is the only one.
    if (character->library() == nullptr && !trigger && !motion) {
      EXPECT_TRUE(in(kPassive, entity));
      ++passive;
    }
  }
  EXPECT_EQ(triggers, 4);
  EXPECT_EQ(motions, 6);
  EXPECT_EQ(passive, 1);
  // 10 + 4 + 6 = 20 libraries; Sensor and Sensor2 are the two entities without one.
  const std::map<std::string, int> expected = {{"CAPBehavior", 10}, {"AG_BlueBehavior", 4}, {"TankBehavior", 6}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor38Events, ClassNamesLimitsAndActionsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor38::kEvents.size());
  // Built from the module's own table, so its event names and limits are checked against the text.
  GlobalCharacter global(vantor38::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    const runtime::EventSpec& event = vantor38::kEvents[i];
    EXPECT_STREQ(event.reaction, kTextEvents[i].reaction);
    // event() takes the 1-based event number.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    EXPECT_STREQ(event.sound, kTextEvents[i].sound);
    EXPECT_EQ(event.soundDelay, 0.0);
    if (kTextEvents[i].debrief == nullptr) {
      EXPECT_EQ(event.debrief, nullptr);
    } else {
      EXPECT_STREQ(event.debrief, kTextEvents[i].debrief);
    }
    // No mission variable, record, fire or step anywhere in the module.
    EXPECT_TRUE(event.receivers.empty());
    EXPECT_EQ(event.steps, nullptr);
    // Rows 3 to 9 are exactly those with reached ('R') conditions; every other row has only
    // destroyed or hit conditions, which are observed rather than polled.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i >= 2 && i <= 8);
  }
}

}  // namespace
}  // namespace vantor38_test
