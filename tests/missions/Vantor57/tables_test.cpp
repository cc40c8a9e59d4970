// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names, limits and polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/LowLevelBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "runtime/module.h"
#include "runtime/registry.h"
#include "text_tables.h"
#include "vantor57.h"

namespace vantor57_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The class name is the entity name with "Character" appended, so "Atmo1" gives "Atmo1Character".
std::string className(const std::string& entity) { return entity + "Character"; }

// A linear search; true only for an exact, case-sensitive match.
bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Joins the entity, the program kind and "Behavior", so ("Jeep1", "Trigger") gives
// "Jeep1TriggerBehavior".
std::string programName(const std::string& entity, const char* kind) { return entity + kind + "Behavior"; }

// The module's character table must follow the text's init order row by row, and the registry must
// hold one prototype more than the 60 entities, the GlobalCharacter, which carries 17 events.
TEST(Vantor57Roster, InitOrderIsTheTextsAndInitFilesSixtyOnePrototypes) {
  ASSERT_EQ(kInitOrder.size(), 60u);
  ASSERT_EQ(vantor57::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // Rows are reported from 1, the way the text counts them.
    EXPECT_EQ(vantor57::kCharacters[i].className, className(kInitOrder[i])) << "row " << i + 1;
  }
  // Literal ends catch a change made to kInitOrder and the module table together, which the row
  // loop alone would pass.
  EXPECT_STREQ(vantor57::kCharacters.front().className, "Atmo1Character");
  EXPECT_STREQ(vantor57::kCharacters[59].className, "Tank7Character");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 61u);
  // dynamic_cast gives null for a missing prototype or one of another type, so the ASSERT stops
  // the test before the dereference.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 17u);
}

// The expected library comes from the name alone: Austin1 gets the low-level behaviour, the
// kNavigate entities the navigate behaviour, the kSam10Miles entities the ten-mile behaviour, and
// every other entity none.
TEST(Vantor57Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int triggers = 0, motions = 0, passive = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(className(entity)));
    ASSERT_NE(character, nullptr);
    const char* library = entity == "Austin1"       ? library::LowLevelBehavior::kClassName
                          : in(kNavigate, entity)   ? library::NavigateBehavior::kClassName
                          : in(kSam10Miles, entity) ? library::Sam10MilesBehavior::kClassName
                                                    : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    // Having a program must match list membership exactly; the ASSERTs end the test at the first
    // entity that breaks this.
    ASSERT_EQ(character->triggerProgram() != nullptr, in(kTriggers, entity));
    ASSERT_EQ(character->motionProgram() != nullptr, in(kMotions, entity));
    if (character->triggerProgram() != nullptr) {
      EXPECT_EQ(character->triggerProgram()->getName(), programName(entity, "Trigger"));
      ++triggers;
    }
    if (character->motionProgram() != nullptr) {
      EXPECT_EQ(character->motionProgram()->getName(), programName(entity, "Motion"));
      ++motions;
    }
    // A character counts as passive only when it has no library, no trigger program and no motion
    // program, and kPassive must name exactly those characters.
    const bool none = library == nullptr && character->triggerProgram() == nullptr && !character->motionProgram();
    EXPECT_EQ(none, in(kPassive, entity));
    passive += none ? 1 : 0;
  }
  // These totals equal the sizes of kTriggers (23), kMotions (6) and kPassive (27), so no entity
  // can be counted twice.
  EXPECT_EQ(triggers, 23);
  EXPECT_EQ(motions, 6);
  EXPECT_EQ(passive, 27);
  // One low-level character (Austin1), two navigators (Ford1, Olds1) and the six SAMx_3 sites.
  const std::map<std::string, int> expected = {
      {"LowLevelBehavior", 1}, {"NavigateBehavior", 2}, {"Sam10MilesBehavior", 6}};
  EXPECT_EQ(libraries, expected);
}

// kTextEvents[i] is event i + 1, and the GlobalCharacter numbers its events from 1, hence the i +
// 1.
TEST(Vantor57Events, ClassNamesLimitsAndPolledConditionsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor57::kEvents.size());
  GlobalCharacter global(vantor57::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_STREQ(vantor57::kEvents[i].reaction, kTextEvents[i].reaction);
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // An event counts as polled when any of its conditions is other than 'D', so an event with
    // only destroyed conditions, or with none, is expected to poll nothing.
    const bool polled = std::any_of(kTextEvents[i].conditions.begin(), kTextEvents[i].conditions.end(),
                                    [](const TextCondition& c) { return c.kind != 'D'; });
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polled);
  }
}

}  // namespace
}  // namespace vantor57_test
