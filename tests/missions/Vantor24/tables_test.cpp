// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor24.h"

namespace vantor24_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Checks the order row by row only. The text's order is not byte order: sen1 at index 52 precedes
// ZSF8 at 64, though 'Z' sorts before 's'.
TEST(Vantor24Roster, InitOrderIsTheTextsOrder) {
  ASSERT_EQ(vantor24::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor24::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  EXPECT_EQ(kInitOrder[52], "sen1");  // 53rd
  EXPECT_EQ(kInitOrder[64], "ZSF8");  // 65th; the GlobalCharacter is 66th
}

// The 65 roster classes plus the GlobalCharacter give 66 prototypes, and the 11 events match the
// event table below.
TEST(Vantor24Roster, InitFilesSixtySixPrototypes) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 66u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 11u);
}

// One row per roster group, as in the roster tables of the other mission.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
};

// Sizes add up to 65 (16+1+4+10+5+5+1+2+21). The two trigger groups embed no library behaviour,
// and the library groups carry no trigger program.
TEST(Vantor24Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"sensor-off sites", &kSensorOff, 16, nullptr, true},
      {"messages", &kMessages, 1, nullptr, true},
      {"combat air patrol", &kCap, 4, library::CAPBehavior::kClassName, false},
      {"navigating", &kNavigate, 10, library::NavigateBehavior::kClassName, false},
      {"fighter wingmen", &kWingman, 5, library::AAWingBehavior::kClassName, false},
      {"interceptors", &kInterceptor, 5, library::Interceptor1Behavior::kClassName, false},
      {"short-range site", &kSam3Miles, 1, library::Sam3MilesBehavior::kClassName, false},
      {"medium-range sites", &kSam10Miles, 2, library::Sam10MilesBehavior::kClassName, false},
      {"passive", &kPassive, 21, nullptr, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      // Null when no such class exists or it is not a MissionCharacter.
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      EXPECT_EQ(const_cast<MissionCharacter*>(character)->getName(), entity + "Character");
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // Asserted so that the trigger program's name is read only when it exists.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      EXPECT_EQ(character->motionProgram(), nullptr);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
        // The trigger program must not be returned by findBehavior under its own name.
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
    }
  }
  // Together with the sizes and the duplicate check, this ties the groups to the whole roster.
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// Every event's limit is 1. Only event 1, the approach report, polls conditions, and it does so
// latched.
TEST(Vantor24Events, ClassNamesReactionNamesAndLimitsAreTheTexts) {
  struct TextEvent {
    const char* className;
    const char* reaction;
  };
  // In event order, with each class name being the reaction name followed by "EventBehavior".
  const TextEvent text[] = {
      {"sixthEventBehavior", "sixth"},         {"ninthEventBehavior", "ninth"},
      {"ev15EventBehavior", "ev15"},           {"ev16EventBehavior", "ev16"},
      {"ev17EventBehavior", "ev17"},           {"Mig1_downEventBehavior", "Mig1_down"},
      {"Mig2_downEventBehavior", "Mig2_down"}, {"Mig3_downEventBehavior", "Mig3_down"},
      {"Mig4_downEventBehavior", "Mig4_down"}, {"Mig5_downEventBehavior", "Mig5_down"},
      {"Mig6_downEventBehavior", "Mig6_down"},
  };
  ASSERT_EQ(std::size(text), vantor24::kEvents.size());
  GlobalCharacter global(vantor24::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    EXPECT_STREQ(vantor24::kEvents[i].reaction, text[i].reaction);
    // i == 0 is event 1, since event() counts from one.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), i == 0);
  }
  EXPECT_EQ(vantor24::kEvents[0].poll, runtime::PollMode::Latched);
}

}  // namespace
}  // namespace vantor24_test
