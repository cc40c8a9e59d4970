// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the event names, limits and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "library/AAABehavior.h"
#include "library/CAPBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor28.h"

namespace vantor28_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// A linear search, which suffices for these short lists.
bool in(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(Vantor28Roster, InitOrderIsTheTextsInAsciiOrderAndInitFilesFortySixPrototypes) {
  ASSERT_EQ(kInitOrder.size(), 45u);
  // Because kInitOrder is sorted, the module's row order must be the plain byte order of the
  // names.
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  ASSERT_EQ(vantor28::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // Rows are reported 1-based in the failure message.
    EXPECT_EQ(vantor28::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_STREQ(vantor28::kCharacters.front().className, "AAA501Character");
  EXPECT_STREQ(vantor28::kCharacters[44].className, "T556Character");

  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The 46 prototypes are the 45 roster classes plus GlobalCharacter, which the cast below finds
  // by that name.
  EXPECT_EQ(registry.prototypeCount(), 46u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // One event per row of kTextEvents.
  EXPECT_EQ(global->eventCount(), 11u);
}

TEST(Vantor28Roster, EachClassEmbedsWhatTheTextLists) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::map<std::string, int> libraries;
  int motions = 0, passive = 0;
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
    ASSERT_NE(character, nullptr);
    // AAA sites get AAABehavior, CAP members get CAPBehavior, and the rest get no library.
    const char* library = in(kAaa, entity)   ? library::AAABehavior::kClassName
                          : in(kCap, entity) ? library::CAPBehavior::kClassName
                                             : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character->library(), nullptr);
      EXPECT_EQ(character->library()->getName(), library);
      ++libraries[library];
    } else {
      EXPECT_EQ(character->library(), nullptr);
    }
    // "AAA501" alone has a trigger program, and it must be named "AAA501TriggerBehavior".
    const bool trigger = entity == "AAA501";
    ASSERT_EQ(character->triggerProgram() != nullptr, trigger);
    if (trigger) {
      EXPECT_EQ(character->triggerProgram()->getName(), "AAA501TriggerBehavior");
    }
    const bool motion = std::any_of(kTextHelicopters.begin(), kTextHelicopters.end(),
                                    [&](const TextHelicopter& h) { return entity == h.entity; });
    ASSERT_EQ(character->motionProgram() != nullptr, motion);
    if (motion) {
      EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      ++motions;
    }
    // An entity with no library, trigger or motion program must be in kPassive.
    if (character->library() == nullptr && !trigger && !motion) {
      EXPECT_TRUE(in(kPassive, entity));
      ++passive;
    }
  }
  // The 2 + 14 library classes, 12 helicopters and 17 passive entities add up to 45, the roster
  // size. Every entity is counted at least once, so none carries both a library and a motion
  // program.
  EXPECT_EQ(motions, 12);
  EXPECT_EQ(passive, 17);
  const std::map<std::string, int> expected = {{"AAABehavior", 2}, {"CAPBehavior", 14}};
  EXPECT_EQ(libraries, expected);
}

TEST(Vantor28Events, ClassNamesLimitsAndSoundsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor28::kEvents.size());
  GlobalCharacter global(vantor28::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    const runtime::EventSpec& event = vantor28::kEvents[i];
    EXPECT_STREQ(event.reaction, kTextEvents[i].reaction);
    // Event numbers start at 1, so event(i + 1) is the row kTextEvents[i].
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    EXPECT_STREQ(event.sound, kTextEvents[i].sound);
    EXPECT_EQ(event.soundDelay, 1.0);
    EXPECT_EQ(event.debrief, nullptr);
    EXPECT_TRUE(event.receivers.empty());
    EXPECT_EQ(event.steps, nullptr);
    // Only event 1 is polled, through its reached tests; the others wait for destruction or fire
    // records.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i == 0);
  }
}

}  // namespace
}  // namespace vantor28_test
