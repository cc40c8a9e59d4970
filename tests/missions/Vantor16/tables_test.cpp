// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/AAABehavior.h"
#include "library/CAPBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor16.h"

namespace vantor16_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// True when name occurs anywhere in list, found by a linear scan; an empty list always gives
// false.
bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The module's character table must follow the text row by row, each class being the entity name
// with "Character" appended, and building the prototypes must add exactly one more, the
// GlobalCharacter.
TEST(Vantor16Roster, InitOrderIsTheTextsAndInitFilesThirtyNinePrototypes) {
  ASSERT_EQ(kInitOrder.size(), 38u);
  ASSERT_EQ(vantor16::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // The message counts rows from 1, as the text numbers them.
    EXPECT_EQ(vantor16::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  // Both ends are spelled out, so a change made alike to the module's table and to the text table
  // still fails here.
  EXPECT_STREQ(vantor16::kCharacters.front().className, "Austin1Character");
  EXPECT_STREQ(vantor16::kCharacters[37].className, "Red_ZSU2Character");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 39 is the 38 roster classes plus GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 39u);
  // dynamic_cast yields null when the prototype is missing or of another type, so the assertion
  // stops before eventCount is read; 11 is the number of rows in kTextEvents.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 11u);
}

// Derives from the group lists what each roster class must embed, then checks the totals so that
// no class is counted twice or missed.
TEST(Vantor16Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int triggers = 0, motions = 0, passive = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
    ASSERT_NE(character, nullptr);
    // The first matching group wins; the groups share no entity, so each entity gets one library
    // or none.
    const char* library = in(kBlueFighters, entity) || in(kRedFighters, entity) ? library::CAPBehavior::kClassName
                          : in(kColumn, entity)                                 ? library::TankBehavior::kClassName
                          : entity == "Red_SA3_Launcher1" ? library::SAM20milesBehavior::kClassName
                          : entity == "Red_SA6_Launcher1" ? library::Sam10MilesBehavior::kClassName
                          : entity == "Red_SA8"           ? library::Sam3MilesBehavior::kClassName
                          : in(kGuns, entity)             ? library::AAABehavior::kClassName
                                                          : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    // Triggers belong to the two armed launchers and the two win sensors, so each launcher carries
    // a library and a trigger at once.
    const bool trigger = in(kArmedLaunchers, entity) || in(kWinSensors, entity);
    // An ASSERT, so that triggerProgram is never dereferenced when it is null.
    ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
    if (trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      ++triggers;
    }
    ASSERT_EQ(character->motionProgram() != nullptr, in(kColumn, entity));
    if (character->motionProgram() != nullptr) {
      EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      ++motions;
    }
    // Passive means none of the three parts; the 18 library classes and the two win sensors, which
    // have only a trigger, make 20, and 38 - 20 leaves 18.
    passive += character->library() == nullptr && character->triggerProgram() == nullptr &&
                       character->motionProgram() == nullptr
                   ? 1
                   : 0;
  }
  EXPECT_EQ(triggers, 4);
  EXPECT_EQ(motions, 5);
  EXPECT_EQ(passive, 18);
  // The keys are the behaviours' class names written as literals, so a renamed kClassName fails
  // here even though the chain above follows it.
  const std::map<std::string, int> expected = {{"CAPBehavior", 8},        {"TankBehavior", 5},
                                               {"AAABehavior", 2},        {"SAM20milesBehavior", 1},
                                               {"Sam10MilesBehavior", 1}, {"Sam3MilesBehavior", 1}};
  EXPECT_EQ(libraries, expected);
}

// Builds a GlobalCharacter from the module's events and compares each one-based event k with row k
// - 1 of the text table.
TEST(Vantor16Events, ClassNamesLimitsAndWordsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor16::kEvents.size());
  GlobalCharacter global(vantor16::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    const TextEvent& text = kTextEvents[i];
    const runtime::EventSpec& event = vantor16::kEvents[i];
    EXPECT_STREQ(event.reaction, text.reaction);
    EXPECT_EQ(global.event(i + 1).getName(), text.className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text.limit);
    // Null is mapped to "-" on both sides, so a missing sound compares as text and no std::string
    // is built from a null pointer.
    EXPECT_EQ(event.sound == nullptr ? std::string("-") : event.sound, text.sound == nullptr ? "-" : text.sound);
    EXPECT_EQ(event.debrief == nullptr ? std::string("-") : event.debrief,
              text.debrief == nullptr ? "-" : text.debrief);
    EXPECT_EQ(event.soundDelay, 0.0);
    // Events 3 and 4 are the only polled ones; the counters alone run steps.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i == 2 || i == 3);
    // Steps exist only for events 1, 8 and 10, the counter events of kCounters.
    EXPECT_EQ(event.steps != nullptr, i == 0 || i == 7 || i == 9);
  }
}

}  // namespace
}  // namespace vantor16_test
