// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor39.h"

namespace vantor39_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Checks the module's own tables and built prototypes against the mission text kept in
// text_tables.h. The roster test compares vantor39::kCharacters row by row with kInitOrder and
// counts the registry's prototypes: the 26 mission characters plus the GlobalCharacter. The class
// test walks every prototype to see which library behaviour and which trigger and motion programs
// it embeds. The events test compares each vantor39::kEvents row, and each event of a
// GlobalCharacter built from them, with kTextEvents.
bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(Vantor39Roster, InitOrderIsTheTextsAndInitFilesTwentySevenPrototypes) {
  ASSERT_EQ(kInitOrder.size(), 26u);
  ASSERT_EQ(vantor39::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor39::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_STREQ(vantor39::kCharacters.front().className, "F15E_1Character");
  EXPECT_STREQ(vantor39::kCharacters[25].className, "SensorDesCharacter");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 27u);
  // The GlobalCharacter prototype must be found under its name and must hold one event per text
  // row.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 10u);
}

TEST(Vantor39Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int triggers = 0, motions = 0, passive = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
    ASSERT_NE(character, nullptr);
    // The strike group embeds AG_BlueBehavior and the air defence Sam3MilesBehavior. Launchers and
    // SensorDes embed no library, and every other entity, the four F22s and twelve MiG29s, embeds
    // CAPBehavior.
    const char* library = in(kStrike, entity)                               ? library::AG_BlueBehavior::kClassName
                          : in(kAirDefence, entity)                         ? library::Sam3MilesBehavior::kClassName
                          : in(kLaunchers, entity) || entity == "SensorDes" ? nullptr
                                                                            : library::CAPBehavior::kClassName;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    // Only launchers have a trigger program. Launchers and air defence have motion programs, which
    // makes three triggers and five motions.
    ASSERT_EQ(character->triggerProgram() != nullptr, in(kLaunchers, entity));
    if (character->triggerProgram() != nullptr) {
      EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      ++triggers;
    }
    ASSERT_EQ(character->motionProgram() != nullptr, in(kLaunchers, entity) || in(kAirDefence, entity));
    if (character->motionProgram() != nullptr) {
      EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      ++motions;
    }
    // Counts entities with nothing embedded; SensorDes is the only one.
    passive += character->library() == nullptr && character->triggerProgram() == nullptr &&
                       character->motionProgram() == nullptr
                   ? 1
                   : 0;
  }
  EXPECT_EQ(triggers, 3);
  EXPECT_EQ(motions, 5);
  EXPECT_EQ(passive, 1);
  const std::map<std::string, int> expected = {{"CAPBehavior", 16}, {"AG_BlueBehavior", 4}, {"Sam3MilesBehavior", 2}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor39Events, ClassNamesLimitsAndSoundsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor39::kEvents.size());
  // Built straight from kEvents, without the registry, and its events are numbered from 1.
  GlobalCharacter global(vantor39::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    const runtime::EventSpec& event = vantor39::kEvents[i];
    EXPECT_STREQ(event.reaction, kTextEvents[i].reaction);
    // The class name and the limit come from the built event, while the reaction, sound and delay
    // come from the kEvents row.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    EXPECT_STREQ(event.sound, kTextEvents[i].sound);
    EXPECT_EQ(event.soundDelay, kTextEvents[i].soundDelay);
    // No debriefing events and no step sequences in this module.
    EXPECT_EQ(event.debrief, nullptr);
    EXPECT_EQ(event.steps, nullptr);
    // Events 1, 2, 3, 4 and 7 are the polled ones.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i <= 3 || i == 6);
  }
}

}  // namespace
}  // namespace vantor39_test
