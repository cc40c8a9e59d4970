// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' names, limits and pairs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/NavigateBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor19.h"

namespace vantor19_test {
namespace {

using runtime::CharacterRegistry;
using runtime::ConditionKind;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Checks the module's roster against kInitOrder: the lengths must match, and row i's className
// must be kInitOrder[i] with "Character" appended, so row 1 must be "Austin_1Character". The spot
// checks fix the 1st, 26th, 27th and 50th names, so a reordered text table fails here as well as
// in the loop. The prototypes are then built, and there must be 51 of them, with the
// GlobalCharacter holding 18 events.
TEST(Vantor19Roster, InitOrderIsTheTextsAndTheGlobalCharacterComesLast) {
  // ASSERT rather than EXPECT, since the loop indexes kCharacters within kInitOrder's bounds and a
  // shorter module table would be read past its end.
  ASSERT_EQ(vantor19::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // The streamed row number is 1-based, so a failure names the row as the text counts it.
    EXPECT_EQ(vantor19::kCharacters[i].className, kInitOrder[i] + "Character") << "row " << i + 1;
  }
  EXPECT_EQ(kInitOrder.front(), "Austin_1");
  EXPECT_EQ(kInitOrder[25], "Sen1");   // 26th
  EXPECT_EQ(kInitOrder[26], "Shell");  // 27th
  EXPECT_EQ(kInitOrder[49], "Sen9");   // 50th; the GlobalCharacter is 51st
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 51 is kInitOrder's 50 names plus the GlobalCharacter, which kInitOrder leaves out.
  EXPECT_EQ(registry.prototypeCount(), 51u);
  // The cast yields null when the prototype is not a GlobalCharacter, and a null prototype casts
  // to null as well; the ASSERT stops the test before the pointer is used.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // 18 is also the number of rows in the text table of the events test below.
  EXPECT_EQ(global->eventCount(), 18u);
}

// One row of expectations: a list from text_tables.h, the size it must have, the class name of the
// library behaviour each member must embed, and whether each member must have a trigger program
// and a motion program.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

// Every member of every group must be a MissionCharacter prototype named after its registry key,
// embed exactly the listed library behaviour or none, and have a trigger or motion program exactly
// when its group's flag is set.
TEST(Vantor19Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"combat air patrol", &kCap, 12, library::CAPBehavior::kClassName, false, false},
      {"fighter wingmen", &kWingmen, 6, library::AAWingBehavior::kClassName, false, false},
      {"interceptors", &kInterceptors, 4, library::Interceptor1Behavior::kClassName, false, false},
      {"navigating", &kNavigating, 2, library::NavigateBehavior::kClassName, false, false},
      {"helicopters", &kHelicopters, 3, nullptr, false, true},
      {"sensor programs", &kTriggers, 12, nullptr, true, false},
      {"passive", &kPassive, 11, nullptr, false, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The set collects every entity seen so far; insert's second is false on a repeat, so a name
  // listed in two groups fails.
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      // The trace adds the group and entity to every failure in this iteration, including the
      // ASSERTs below.
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(entity + "Character"));
      // An ASSERT returns from the whole test body, so a missing prototype also skips every later
      // entity and group.
      ASSERT_NE(character, nullptr);
      EXPECT_EQ(const_cast<MissionCharacter*>(character)->getName(), entity + "Character");
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // Looking the behaviour up by its class name must give the very object library() returns.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // The pointer's presence is compared with the flag both ways: an unexpected program fails as
      // well as a missing one. These checks are ASSERTs, so the getName calls below never run on
      // null.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      }
    }
  }
  // 12 + 6 + 4 + 2 + 3 + 12 + 11 = 50, kInitOrder's length; with the duplicate check, this means
  // the groups hold 50 distinct names between them.
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// Builds a GlobalCharacter from vantor19::kEvents and compares each of its events with the text
// row: class name, limit and reaction name. Events listed in kPolledEvents must have polled
// conditions and Latched polling; every other event must have no polled conditions.
TEST(Vantor19Events, ClassNamesReactionNamesLimitsAndPolls) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
  };
  const TextEvent text[] = {
      {"Buick1_reachEventBehavior", "Buick1_reach", 1}, {"Mig1_dwnEventBehavior", "Mig1_dwn", 1},
      {"Mig2_dwnEventBehavior", "Mig2_dwn", 1},         {"Mig3_dwnEventBehavior", "Mig3_dwn", 1},
      {"Mig4_dwnEventBehavior", "Mig4_dwn", 1},         {"Heli1_dwnEventBehavior", "Heli1_dwn", 1},
      {"Heli2_dwnEventBehavior", "Heli2_dwn", 1},       {"Heli3_dwnEventBehavior", "Heli3_dwn", 1},
      {"Heli4_dwnEventBehavior", "Heli4_dwn", 1},       {"Heli_warnEventBehavior", "Heli_warn", 6},
      {"Austin1_LEventBehavior", "Austin1_L", 1},       {"AustinReachEventBehavior", "AustinReach", 1},
      {"BuickReachEventBehavior", "BuickReach", 1},     {"Austin_MesEventBehavior", "Austin_Mes", 1},
      {"SU_BoomEventBehavior", "SU_Boom", 1},           {"Heli_landEventBehavior", "Heli_land", 1},
      {"CounterEventBehavior", "Counter", 3},           {"Chopp_desEventBehavior", "Chopp_des", 1},
  };
  // ASSERT, because the loop indexes kEvents by the text table's size.
  ASSERT_EQ(std::size(text), vantor19::kEvents.size());
  std::set<int> polled;
  // Event numbers are 1-based; here the set is {1, 10, 11, 12, 13, 16}.
  for (const PolledEvent& e : kPolledEvents) polled.insert(e.number);
  GlobalCharacter global(vantor19::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // event() counts from 1, so text[i] is checked against event(i + 1); for example, i = 9 is
    // Heli_warn, with limit 6.
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(vantor19::kEvents[i].reaction, text[i].reaction);
    const bool isPolled = polled.contains(static_cast<int>(i + 1));
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), isPolled);
    if (isPolled) {
      // The poll mode is checked only for polled events.
      EXPECT_EQ(vantor19::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

// Each polled event's conditions must match the text's pairs one for one and in order, as Reached
// conditions with the same subject, object and distance; for example, event 10's second condition
// is Heli2, Austin_1, 30000.
TEST(Vantor19Events, ReachedPairsAreTheTextsInPollOrder) {
  for (const PolledEvent& e : kPolledEvents) {
    // e.number is 1-based, so event 16 is kEvents[15].
    const auto& conditions = vantor19::kEvents[static_cast<std::size_t>(e.number - 1)].conditions;
    // ASSERT, since the loop below indexes both sequences by the conditions' size.
    ASSERT_EQ(conditions.size(), e.pairs.size()) << "event " << e.number;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      SCOPED_TRACE("event " + std::to_string(e.number) + ", pair " + std::to_string(i + 1));
      EXPECT_EQ(conditions[i].kind, ConditionKind::Reached);
      // STREQ compares the C strings by content, not by address.
      EXPECT_STREQ(conditions[i].subject, e.pairs[i].first);
      EXPECT_STREQ(conditions[i].object, e.pairs[i].second);
      // Exact double comparison; every distance in the text is a whole number.
      EXPECT_EQ(conditions[i].distance, e.pairs[i].distance);
    }
  }
}

}  // namespace
}  // namespace vantor19_test
