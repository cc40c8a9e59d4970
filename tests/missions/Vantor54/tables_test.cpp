// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names derived from the tables.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/registry.h"
#include "text_tables.h"
#include "vantor54.h"

namespace vantor54_test {
namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using runtime::ProgramKind;

// Linear search for the row whose class name is the entity name plus "Character"; nullptr when no
// row matches.
const CharacterSpec* findSpec(const std::string& entity) {
  for (const CharacterSpec& table : vantor54::kCharacters) {
    if (table.className == entity + "Character") return &table;
  }
  return nullptr;
}

// Row i must be entity i of the byte-sorted text list plus "Character". Upper case sorts before
// lower case, so "AAA2" opens the list and "radar6" closes it.
TEST(Vantor54Roster, InitOrderIsTheByteOrderOfEntityNames) {
  const std::vector<std::string> expected = allEntities();
  ASSERT_EQ(expected.size(), 190u);
  ASSERT_EQ(vantor54::kCharacters.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(vantor54::kCharacters[i].className, expected[i] + "Character") << "row " << i;
  }
  // "AAA2" is the smallest name, and "radar6" the largest of the lower-case names.
  EXPECT_STREQ(vantor54::kCharacters.front().className, "AAA2Character");
  EXPECT_STREQ(vantor54::kCharacters.back().className, "radar6Character");
}

// Each pair would sort the other way by class name. "AAA5Character" sorts after "AAA55Character"
// because 'C' (0x43) is above '5' (0x35), and "ITC1Character" after "ITC10Character" for the same
// reason.
TEST(Vantor54Roster, OrderIsByEntityNameNotByClassName) {
  // Pairs the text names; each first one is built before the second.
  const std::pair<const char*, const char*> pairs[] = {
      {"AAA5", "AAA55"},
      {"AAA59", "AAA6"},
      {"F111_4", "F4_1Non"},
      {"F4_1Non", "F_Command_C"},
      {"F_Command_C", "Flightcontrol"},
      {"SA64_L1", "SA6_1"},
      {"Zil5", "bomber_1"},
      {"ITC1", "ITC10"},
  };
  // A missing name maps to one past the last row, so a missing first name fails the first check.
  auto position = [](const std::string& entity) {
    for (std::size_t i = 0; i < vantor54::kCharacters.size(); ++i) {
      if (vantor54::kCharacters[i].className == entity + "Character") return i;
    }
    return vantor54::kCharacters.size();
  };
  for (const auto& [first, second] : pairs) {
    EXPECT_LT(position(first), position(second)) << first << " before " << second;
    // A missing second name would also map past the end and still pass the first check, so it is
    // caught here.
    EXPECT_LT(position(second), vantor54::kCharacters.size()) << second;
  }
}

// Normalising any class name must leave it unchanged, and no two rows may share a name.
// GlobalCharacter must not be a roster row.
TEST(Vantor54Roster, ClassNamesAreDistinctAndSurviveNormalisation) {
  std::set<std::string> seen;
  for (const CharacterSpec& table : vantor54::kCharacters) {
    std::string name = table.className;
    runtime::normaliseCharacterName(name);
    EXPECT_EQ(name, table.className);
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
  EXPECT_EQ(seen.count("GlobalCharacter"), 0u);
}

// The embedding one text list expects: the library factory (nullptr for none) and whether a
// trigger and a motion program are present.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  BehaviorFactory library;
  bool trigger;
  bool motion;
};

TEST(Vantor54Roster, EachGroupEmbedsWhatTheTextLists) {
  // Factories are compared by the address of the makeBehavior instantiation for each library type.
  const BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
  const BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
  const BehaviorFactory sam3 = &runtime::makeBehavior<library::Sam3MilesBehavior>;
  const BehaviorFactory sam20 = &runtime::makeBehavior<library::SAM20milesBehavior>;
  const Group groups[] = {
      {"passive", &kPassive, nullptr, false, false},
      {"strike flights", &kAgBlue, agBlue, false, false},
      {"navigation", &kNavigate, navigate, false, false},
      {"short-range sites", &kSam3Miles, sam3, false, false},
      {"long-range sites", &kSam20Miles, sam20, false, false},
      {"short-range sites with trigger", &kSam3MilesAndTrigger, sam3, true, false},
      {"long-range launchers with trigger", &kSam20MilesAndTrigger, sam20, true, false},
      {"trigger only", &kTriggerOnly, nullptr, true, false},
      {"path followers", &kTriggerAndMotion, nullptr, true, true},
  };
  std::size_t programs = 0;
  for (const Group& group : groups) {
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      const CharacterSpec* table = findSpec(entity);
      ASSERT_NE(table, nullptr);
      EXPECT_EQ(table->library, group.library);
      ASSERT_EQ(table->trigger != nullptr, group.trigger);
      ASSERT_EQ(table->motion != nullptr, group.motion);
      // A program's class name is the entity name plus "TriggerBehavior" or "MotionBehavior", and
      // its kind must match the slot it sits in.
      if (table->trigger != nullptr) {
        EXPECT_EQ(std::string(table->trigger->className), entity + "TriggerBehavior");
        EXPECT_EQ(table->trigger->kind, ProgramKind::Trigger);
        ++programs;
      }
      if (table->motion != nullptr) {
        EXPECT_EQ(std::string(table->motion->className), entity + "MotionBehavior");
        EXPECT_EQ(table->motion->kind, ProgramKind::Motion);
        ++programs;
      }
    }
  }
  // 46 programs: one trigger each for the 2 + 5 + 29 trigger-bearing sites, plus a trigger and a
  // motion for each of the 5 path followers (2 + 5 + 29 + 10).
  EXPECT_EQ(programs, 46u);
}

// The class name comes from each event's reaction and must match the listed name at the same
// position. Every event is limited to one run, and messages count events from 1.
TEST(Vantor54Events, ClassNamesDerivedFromReactionsAreTheListedOnes) {
  const char* const listed[] = {
      "ApachefireEventBehavior",
      "Buckeye_warns_of_AAAEventBehavior",
      "Command_center_destroyedEventBehavior",
      "Mohawk_IP_inboundEventBehavior",
      "Olds_destroyed_targetEventBehavior",
      "Radar1destroyedEventBehavior",
      "Radar6destroyedEventBehavior",
      "RadardestroyedEventBehavior",
      "Radar3destroyedEventBehavior",
      "SA6_3_destroyedEventBehavior",
      "ScudSitedesEventBehavior",
      "Stingray_hit_targetEventBehavior",
      "Stingray_lasingEventBehavior",
      "TVstationdesEventBehavior",
      "Tbird_hit_targetEventBehavior",
      "ScudHQ_desEventBehavior",
      "C1_reachEventBehavior",
      "Buick_IPEventBehavior",
      "Austin_IPEventBehavior",
      "Corvette_IPEventBehavior",
      "SA6_1DesEventBehavior",
      "SA6_2DesEventBehavior",
      "SA2_DesEventBehavior",
  };
  ASSERT_EQ(vantor54::kEvents.size(), std::size(listed));
  for (std::size_t i = 0; i < vantor54::kEvents.size(); ++i) {
    EXPECT_EQ(runtime::eventClassName(vantor54::kEvents[i].reaction), listed[i]) << "event " << i + 1;
    EXPECT_EQ(vantor54::kEvents[i].limit, 1) << "event " << i + 1;
  }
}

}  // namespace
}  // namespace vantor54_test
