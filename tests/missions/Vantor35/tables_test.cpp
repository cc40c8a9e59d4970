// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names, limits and polls of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "runtime/module.h"
#include "text_tables.h"
#include "vantor35.h"

namespace vantor35_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Checks the module's kCharacters row by row against kInitOrder, so both must keep the same order;
// the spot checks pin the first row, the break where Peldrin1 follows SA_8Target2 instead of
// sorting, and the last two rows.
TEST(Vantor35Roster, InitOrderIsTheTextsUnsortedOneWithTheGlobalCharacterLast) {
  ASSERT_EQ(kInitOrder.size(), 58u);
  // Asserted rather than expected, so the loop below never indexes past the shorter table.
  ASSERT_EQ(vantor35::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor35::kCharacters[i].className, classOf(kInitOrder[i])) << "row " << i;
  }
  EXPECT_EQ(vantor35::kCharacters.front().className, std::string("A10_1WestCharacter"));
  EXPECT_EQ(vantor35::kCharacters[27].className, std::string("SA_8Target2Character"));
  EXPECT_EQ(vantor35::kCharacters[28].className, std::string("Peldrin1Character"));
  EXPECT_EQ(vantor35::kCharacters[56].className, std::string("MiG23_5Character"));
  EXPECT_EQ(vantor35::kCharacters[57].className, std::string("MiG23_6Character"));  // the 58th

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 59 is the 58 roster classes, each checked below, plus GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 59u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // 22 is the row count of kTextEvents.
  EXPECT_EQ(global->eventCount(), 22u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(classOf(entity)), nullptr) << entity;
  // The look-up is case-sensitive.
  EXPECT_EQ(registry.prototype("CityCharacter"), nullptr);
  // The roster spells "MiG23_1", so a name that differs only in capitalisation must not resolve.
  EXPECT_EQ(registry.prototype("Mig23_1Character"), nullptr);
}

// Each entity of kMembers and kPassive is checked once: its prototype must be a MissionCharacter
// whose library and programs match the row, with programs named the entity plus "TriggerBehavior"
// or "MotionBehavior", and its shape is tallied.
TEST(Vantor35Roster, EachClassEmbedsWhatTheTextListsAndProgramsAreNamedAfterTheirEntity) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  std::map<std::string, int> shapes;
  auto check = [&](const std::string& entity, const char* library, bool trigger, bool motion) {
    SCOPED_TRACE(entity);
    // A name listed twice fails the insert here; the size check at the end then catches a name
    // missing from both tables.
    EXPECT_TRUE(covered.insert(entity).second);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(classOf(entity)));
    ASSERT_NE(character, nullptr);
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    // Asserted so that getName() below is only called on a program that exists.
    ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
    ASSERT_EQ(character->motionProgram() != nullptr, motion);
    if (trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
    }
    if (motion) {
      EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
    }
    const bool program = trigger || motion;
    // A library with any program counts as "library and trigger"; without a library the two flags
    // pick one of the four other shapes.
    const char* shape = library != nullptr  ? (program ? "library and trigger" : "library")
                        : trigger && motion ? "trigger and motion"
                        : trigger           ? "trigger"
                        : motion            ? "motion"
                                            : "passive";
    ++shapes[shape];
  };
  for (const Member& m : kMembers) check(m.entity, m.library, m.trigger, m.motion);
  for (const std::string& entity : kPassive) check(entity, nullptr, false, false);
  EXPECT_EQ(covered.size(), 58u);
  // 18 with one library behaviour: the member table's rows add up to that.
  const std::map<std::string, int> expected = {{"library", 18}, {"library and trigger", 3}, {"trigger", 6},
                                               {"motion", 10},  {"trigger and motion", 2},  {"passive", 19}};
  EXPECT_EQ(shapes, expected);
}

// Builds a GlobalCharacter straight from the module's kEvents and compares each event, numbered
// from 1, with the text's row; an event must poll exactly when it lists a condition other than
// 'D', and each polling one must be Latched.
TEST(Vantor35Events, ClassNamesDerivedFromTheReactionsAreTheTextsAndLimitsAndPollsMatch) {
  ASSERT_EQ(kTextEvents.size(), vantor35::kEvents.size());
  GlobalCharacter global(vantor35::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(vantor35::kEvents[i].reaction, std::string(kTextEvents[i].reaction));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    EXPECT_EQ(vantor35::kEvents[i].debrief, nullptr);
    const bool polls = std::any_of(kTextEvents[i].conditions.begin(), kTextEvents[i].conditions.end(),
                                   [](const TextCondition& c) { return c.kind != 'D'; });
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polls);
    if (polls) {
      EXPECT_EQ(vantor35::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor35_test
