// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the events' class names and limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/MissionBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor50.h"

namespace vantor50_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// Row i of the module's character table must be kInitOrder[i] with "Character" appended, so the
// two tables can't drift apart.
TEST(Vantor50Roster, InitOrderIsTheByteOrderOfTheEntityNames) {
  ASSERT_EQ(vantor50::kCharacters.size(), 99u);
  ASSERT_EQ(kInitOrder.size(), 99u);
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor50::kCharacters[i].className, kInitOrder[i] + "Character")
        << "row " << i + 1;
  }
  // Plain byte order: a name before every name it begins, '_' before small
  // letters.
  EXPECT_TRUE(std::is_sorted(kInitOrder.begin(), kInitOrder.end()));
  // Rows are 1-based like the roster table; a name not in the list gives size() + 1, which is 100.
  const auto row = [](const std::string &entity) {
    return std::find(kInitOrder.begin(), kInitOrder.end(), entity) -
           kInitOrder.begin() + 1;
  };
  // '_' is byte 95 and 'd' is 100, so "Border1_1d" sorts first although it is longer.
  EXPECT_LT(row("Border1_1d"), row("Border1d"));
  // At the first byte that differs, '1' sorts before '2', so the two-digit signs come between
  // BorderSign1 and BorderSign2. Rows 1 to 21 are the audio entity, Austin1 to 4 and the 16
  // borders, so BorderSign1 lands on row 22.
  EXPECT_EQ((std::vector<long>{row("BorderSign1"), row("BorderSign10"),
                               row("BorderSign11"), row("BorderSign2")}),
            (std::vector<long>{22, 23, 24, 25}));
  EXPECT_EQ(row("AudioVantor501_3_4"), 1);
  EXPECT_EQ(row("TextMessage"), 99);
}

TEST(Vantor50Roster, InitFiles100PrototypesUnderTheirExactNames) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 99 roster prototypes plus the GlobalCharacter; its 78 events are the count kTextEvents builds.
  EXPECT_EQ(registry.prototypeCount(), 100u);
  const auto *global = dynamic_cast<const GlobalCharacter *>(
      registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->eventCount(), 78u);
  for (const std::string &entity : kInitOrder) {
    EXPECT_NE(registry.prototype(entity + "Character"), nullptr) << entity;
  }
}

// One row of the embedding table: the roster group, the count the text gives, the library class
// expected and whether a trigger program is expected.
struct Group {
  const char *label;
  const std::vector<std::string> *entities;
  // Checked against the list's real size, so a list miscounted by hand fails on its own line.
  std::size_t size;
  const char *library; // class name of the library behaviour, or null
  bool trigger;
};

TEST(Vantor50Roster, EachGroupEmbedsWhatTheTextLists) {
  const Group groups[] = {
      {"passive", &kPassive, 36, nullptr, false},
      {"close air support", &kCas, 8, library::CASBehavior::kClassName, false},
      {"navigating aircraft", &kNavigate, 18,
       library::NavigateBehavior::kClassName, false},
      {"patrol fighters", &kCap, 4, library::CAPBehavior::kClassName, false},
      {"SA-3 sites", &kSam10Miles, 3, library::Sam10MilesBehavior::kClassName,
       false},
      {"SA-8 launchers", &kSam3Miles, 4, library::Sam3MilesBehavior::kClassName,
       false},
      {"player hunters with a program", &kMissionAndTrigger, 3,
       library::MissionBehavior::kClassName, true},
      {"launchers with a program", &kLaunchers, 5,
       library::Sam10MilesBehavior::kClassName, true},
      {"trigger only", &kTriggerOnly, 18, nullptr, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group &group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string &entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      // insert returns false for a name already seen, so an entity placed in two groups fails
      // here.
      EXPECT_TRUE(covered.insert(entity).second);
      const auto *character = dynamic_cast<const MissionCharacter *>(
          registry.prototype(entity + "Character"));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // The library behaviour files itself; the programs are not filed.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // An ASSERT because triggerProgram() is dereferenced below when a trigger is expected; no
      // group expects a motion program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      EXPECT_EQ(character->motionProgram(), nullptr);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(),
                  entity + "TriggerBehavior");
        // The trigger program is named but not filed, so looking it up by that name gives null.
        EXPECT_EQ(character->findBehavior(entity + "TriggerBehavior"), nullptr);
      }
    }
  }
  // With no duplicates, equal sizes mean the groups together hold as many names as the roster has
  // rows.
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

TEST(Vantor50Events, ClassNamesLimitsAndReactionNamesAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor50::kEvents.size());
  GlobalCharacter global(vantor50::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    // Events are numbered from 1, so event(i + 1) pairs with kTextEvents[i].
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), kTextEvents[i].limit);
    EXPECT_EQ(vantor50::kEvents[i].reaction, kTextEvents[i].reaction);
    // Exactly the events with reached-conditions poll on a tick.
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(),
              !kTextEvents[i].reached.empty());
    // The text's step sequences: events 1, 6, 7, 24, 60 to 75 and 76.
    const std::size_t k = i + 1;
    // isCounter covers 1, 6, 7 and 76; the others with steps are event 24 and the SensPass family.
    const bool steps = isCounter(k) || k == 24 || (k >= 60 && k <= 75);
    EXPECT_EQ(vantor50::kEvents[i].steps != nullptr, steps);
  }
  // Class names as the text spells them, where the reaction name has more than
  // letters.
  struct Named {
    std::size_t event;
    const char *className;
  };
  // Pins the names that simple() derives by dropping spaces and punctuation, e.g. "Sa-3 Radar is
  // Destroyed" gives "Sa3RadarisDestroyedEventBehavior", independently of that derivation.
  for (const Named &n :
       {Named{1, "AircrafthasPassedtheBorderEventBehavior"},
        Named{4, "BravoisenteringtheSa3rangeEventBehavior"},
        Named{25, "Il76DestoryedEventBehavior"},
        Named{27, "MiGSierraHotelEventBehavior"},
        Named{28, "MiGWatchthemgodownEventBehavior"},
        Named{36, "RedAircraftisabouttocrosstheborder2EventBehavior"},
        Named{38, "Sa3RadarisDestroyedEventBehavior"},
        Named{39, "Sa3Radar2isDestroyedEventBehavior"},
        Named{43, "Sa64isdestroyedEventBehavior"},
        Named{45, "SensDes10EventBehavior"},
        Named{75, "SensPass9EventBehavior"},
        Named{76, "CountingSensorsEventBehavior"},
        Named{78, "DestroySenObj2EventBehavior"}}) {
    EXPECT_EQ(global.event(n.event).getName(), n.className)
        << "event " << n.event;
  }
}

} // namespace
} // namespace vantor50_test
