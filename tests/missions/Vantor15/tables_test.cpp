// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names and limits of the events.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor15.h"

namespace vantor15_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Row i of vantor15::kCharacters must carry the class name of kInitOrder[i], and the stems of
// those names must already be in std::string order, so the text's order and a plain byte sort
// agree.
TEST(Vantor15Roster, InitOrderIsTheTextsOrderAndThatIsTheByteOrderOfTheClassNames) {
  ASSERT_EQ(kInitOrder.size(), 75u);
  ASSERT_EQ(vantor15::kCharacters.size(), kInitOrder.size());
  std::vector<std::string> stems;
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor15::kCharacters[i].className, classOf(kInitOrder[i])) << "row " << i;
    // substr drops the 9 characters of "Character": "AAA01BCharacter" gives "AAA01B", and "Sa_2
    // launcher_011" gives "Sa_2launcher_011" because classOf has already removed the space.
    stems.push_back(classOf(kInitOrder[i]).substr(0, classOf(kInitOrder[i]).size() - 9));
  }
  // Plain character codes: "AAA01B" before "AAA02", "BridgeSens" before
  // "Bridge_p_d1", "Sa3Sensor" before "Sa_2launcher_011".
  EXPECT_TRUE(std::is_sorted(stems.begin(), stems.end()));
  EXPECT_EQ(vantor15::kCharacters.front().className, std::string("AAA01BCharacter"));
  EXPECT_EQ(vantor15::kCharacters[74].className, std::string("Track_08Character"));
}

// 76 is the 75 roster classes plus GlobalCharacter; the loop then checks that each roster entity's
// class name finds a prototype.
TEST(Vantor15Roster, InitFilesSeventySixDistinctPrototypesWithTheGlobalCharactersThirtyEvents) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 76u);
  // dynamic_cast gives null if "GlobalCharacter" is missing or of another type, and the ASSERT
  // stops the test before eventCount would dereference it.
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 30u);
  for (const std::string& entity : kInitOrder) EXPECT_NE(registry.prototype(classOf(entity)), nullptr) << entity;
}

// One group of the roster and what every class in it must embed.
struct Group {
  const char* label;
  std::vector<std::string> entities;
  const char* library;  // class name of the library behaviour, or null
  // Whether every class in the group must carry a trigger program.
  bool trigger;
};

TEST(Vantor15Roster, EachGroupEmbedsWhatTheTextListsAndProgramsAreNamedAfterTheirEntity) {
  const Group groups[] = {
      {"AAA sites", kSam3Miles, library::Sam3MilesBehavior::kClassName, false},
      {"fighters", kFighters, library::CAPBehavior::kClassName, false},
      {"close air support", {"Austin_2"}, library::CASBehavior::kClassName, false},
      {"strike flights", kStrike, library::AG_BlueBehavior::kClassName, false},
      {"Ford", kFord, library::NavigateBehavior::kClassName, false},
      {"trigger only", kTriggerOnly, nullptr, true},
      {"Austin_1", {"Austin_1"}, library::AG_BlueBehavior::kClassName, true},
      {"SA-2 launchers", kLaunchers, library::Sam10MilesBehavior::kClassName, true},
      {"passive", kPassive, nullptr, false},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  std::map<std::string, int> kinds;
  for (const Group& group : groups) {
    for (const std::string& entity : group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false in second for an entity already seen, so a name listed in two groups
      // fails here.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(classOf(entity)));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT, not EXPECT, because the name check below dereferences triggerProgram().
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      if (group.trigger) {
        const std::string cls = classOf(entity);
        // A program is named after the class stem, so "Fire01Character" must give
        // "Fire01TriggerBehavior".
        EXPECT_EQ(character->triggerProgram()->getName(), cls.substr(0, cls.size() - 9) + "TriggerBehavior");
      }
      EXPECT_EQ(character->motionProgram(), nullptr);
      const char* kind = group.library == nullptr ? (group.trigger ? "trigger" : "passive")
                                                  : (group.trigger ? "library and trigger" : "library");
      ++kinds[kind];
    }
  }
  // 75 distinct entities that all resolved to prototypes, with the kind tallies summing to 17 + 17
  // + 4 + 37 = 75, means the groups split kInitOrder with nothing left over.
  EXPECT_EQ(covered.size(), 75u);
  const std::map<std::string, int> expected = {
      {"library", 17}, {"trigger", 17}, {"library and trigger", 4}, {"passive", 37}};
  EXPECT_EQ(kinds, expected);
}

// Each row of kTextEvents is checked against vantor15::kEvents and against the event a
// GlobalCharacter built from them holds at the same position.
TEST(Vantor15Events, ClassNamesDerivedFromTheReactionsAreTheTextsAndLimitsMatch) {
  ASSERT_EQ(kTextEvents.size(), vantor15::kEvents.size());
  GlobalCharacter global(vantor15::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(vantor15::kEvents[i].reaction, std::string(kTextEvents[i].reaction));
    // event() is counted from 1, so row i is event i + 1, as kTextEvents[k - 1] is event k.
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    // Only the three events with reached pairs poll, and they poll latched.
    const bool polls = std::any_of(kTextEvents[i].conditions.begin(), kTextEvents[i].conditions.end(),
                                   [](const TextCondition& c) { return c.kind == 'R'; });
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polls);
    if (polls) {
      EXPECT_EQ(vantor15::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor15_test
