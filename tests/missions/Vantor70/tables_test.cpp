// The module's tables against the mission text: the init order of the
// roster, what each class embeds, the paths of the shared programs, and the
// events' class names, limits and polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/ChopperBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor70.h"

namespace vantor70_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

TEST(Vantor70Roster, InitOrderIsTheByteOrderOfTheClassNames) {
  // The sizes must match first, so kCharacters[i] stays in range.
  ASSERT_EQ(vantor70::kCharacters.size(), kInitOrder.size());
  std::vector<std::string> classNames;
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    // Rows are reported counting from 1.
    EXPECT_EQ(vantor70::kCharacters[i].className, className(kInitOrder[i])) << "row " << i + 1;
    classNames.push_back(className(kInitOrder[i]));
  }
  // Byte order of the names without "Character": "EnemyHQ1" < "EnemyHQ10" < "EnemyHQ2".
  std::vector<std::string> stems = kInitOrder;
  // Hyphens are removed before checking the order, so "Mi-24_1_1" is compared as "Mi24_1_1".
  for (std::string& stem : stems) std::erase(stem, '-');
  EXPECT_TRUE(std::is_sorted(stems.begin(), stems.end()));
  // The fixed positions pin where the order puts the EnemyHQ names, which sort by byte rather than
  // by number.
  EXPECT_EQ(kInitOrder.front(), "AAA1");
  EXPECT_EQ(kInitOrder[16], "EnemyHQ1");
  EXPECT_EQ(kInitOrder[17], "EnemyHQ10");
  EXPECT_EQ(kInitOrder[18], "EnemyHQ2");
  EXPECT_EQ(kInitOrder[54], "Sensor3");  // 55th; the GlobalCharacter is 56th
}

TEST(Vantor70Roster, InitFilesFiftySixPrototypes) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The 55 roster entries plus the GlobalCharacter give 56.
  EXPECT_EQ(registry.prototypeCount(), 56u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // One event for each of the 17 rows checked in the events test.
  EXPECT_EQ(global->eventCount(), 17u);
}

// One group of the roster, with what each member's class must embed.
struct Group {
  const char* label;
  const std::vector<std::string>* entities;
  std::size_t size;
  const char* library;  // class name of the library behaviour, or null
  // Whether the class carries a trigger program and whether it carries a motion program.
  bool trigger;
  bool motion;
};

TEST(Vantor70Roster, EachGroupEmbedsWhatTheTextLists) {
  const std::vector<std::string> sam = {"SAM_1_1"};
  const Group groups[] = {
      {"passive", &kPassive, 13, nullptr, false, false},
      {"AAA sites", &kSam3Miles, 6, library::Sam3MilesBehavior::kClassName, false, false},
      {"strike flights", &kAgBlue, 6, library::AG_BlueBehavior::kClassName, false, false},
      {"tanks", &kTankOnly, 6, library::TankBehavior::kClassName, false, false},
      {"fighters", &kCap, 5, library::CAPBehavior::kClassName, false, false},
      {"headquarters", &kTriggerOnly, 5, nullptr, true, false},
      {"long-range SAM", &sam, 1, library::SAM20milesBehavior::kClassName, true, false},
      {"attack helicopters", &kComanch, 4, library::ChopperBehavior::kClassName, false, true},
      {"ground force", &kForce, 6, library::TankBehavior::kClassName, false, true},
      {"enemy helicopters", &kMi24, 3, library::ChopperBehavior::kClassName, false, true},
  };
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // An insert fails on an entity listed twice, and at the end the count must equal the roster
  // size, so the groups must account for the whole roster.
  std::set<std::string> covered;
  for (const Group& group : groups) {
    EXPECT_EQ(group.entities->size(), group.size) << group.label;
    for (const std::string& entity : *group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      const std::string name = className(entity);
      // Drops the trailing "Character" to get the stem that the program names are built from.
      const std::string stem = name.substr(0, name.size() - std::string("Character").size());
      // The cast yields null when the prototype is missing or is not a MissionCharacter, and the
      // ASSERT then stops this entity's checks.
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(name));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
        // Looking the behaviour up by its class name must return the same embedded library object.
        EXPECT_EQ(character->findBehavior(group.library), character->library());
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // These are ASSERTs so that the getName calls below never run on a null program.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), stem + "TriggerBehavior");
      }
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), stem + "MotionBehavior");
      }
    }
  }
  EXPECT_EQ(covered.size(), kInitOrder.size());
}

// The path each member of a shared program follows, and at which state.
template <std::size_t N>
std::vector<std::string> pathsOf(const std::array<runtime::ProgramSpec, N>& members, std::int32_t state) {
  // Collects the text of every TrackPath action in rows whose state matches, in member, then row,
  // then action order; a member with no such row adds nothing.
  std::vector<std::string> paths;
  for (const runtime::ProgramSpec& member : members) {
    for (const runtime::ProgramState& row : member.states) {
      if (row.state != state) continue;
      for (const runtime::ProgramAction& action : row.actions) {
        if (action.op == runtime::ProgramOp::TrackPath) paths.push_back(action.text);
      }
    }
  }
  return paths;
}

TEST(Vantor70Programs, EachMemberOfASharedProgramFollowsItsOwnPath) {
  using Paths = std::vector<std::string>;
  // The helicopters' paths start at state 1, while the ground force and the enemy helicopters
  // start theirs at state 2.
  EXPECT_EQ(pathsOf(vantor70::kComanchMotions, 1),
            (Paths{"Path_Comanch1", "Path_Comanch2", "Path_Comanch3", "Path_Comanch4"}));
  EXPECT_EQ(pathsOf(vantor70::kForceMotions, 2),
            (Paths{"Path_Force1", "Path_Force2", "Path_Force3", "Path_Force4", "Path_Force5", "Path_Force6"}));
  EXPECT_EQ(pathsOf(vantor70::kMi24Motions, 2), (Paths{"Path_Mi1", "Path_Mi1_2", "Path_Mi1_3"}));
}

TEST(Vantor70Events, ClassNamesReactionNamesLimitsAndPollsAreTheTexts) {
  struct TextEvent {
    const char* className;
    const char* reaction;
    int limit;
    bool polled;
  };
  const TextEvent text[] = {
      {"Helicopters_commingEventBehavior", "Helicopters_comming", 1, true},
      {"Force_in_TrubleEventBehavior", "Force_in_Truble", 1, true},
      {"Force_GiveTargetEventBehavior", "Force_GiveTarget", 1, true},
      {"Help_Tiger3EventBehavior", "Help_Tiger3", 1, true},
      {"LaseTargetEventBehavior", "LaseTarget", 1, false},
      {"Camp_DestroiedEventBehavior", "Camp_Destroied", 1, false},
      {"Target_In_SighetEventBehavior", "Target_In_Sighet", 1, true},
      {"Force_StopedEventBehavior", "Force_Stoped", 1, false},
      {"RedCommingEventBehavior", "RedComming", 1, true},
      {"Yeha1EventBehavior", "Yeha1", 1, false},
      {"Yeha2EventBehavior", "Yeha2", 1, false},
      {"Yeha3EventBehavior", "Yeha3", 1, false},
      {"Yeha4EventBehavior", "Yeha4", 1, false},
      {"Hli_DownEventBehavior", "Hli_Down", 6, false},
      {"Sam_DownEventBehavior", "Sam_Down", 1, false},
      {"NiceHitsEventBehavior", "NiceHits", 1, false},
      {"StartLaserEventBehavior", "StartLaser", 1, false},
  };
  // Equal sizes let i index both tables.
  ASSERT_EQ(std::size(text), vantor70::kEvents.size());
  // Events are numbered from 1, hence event(i + 1) for row i.
  GlobalCharacter global(vantor70::kEvents);
  for (std::size_t i = 0; i < std::size(text); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(global.event(i + 1).getName(), text[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), text[i].limit);
    EXPECT_STREQ(vantor70::kEvents[i].reaction, text[i].reaction);
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), text[i].polled);
    // Only polled events have their poll mode checked; for the others it is not read.
    if (text[i].polled) {
      EXPECT_EQ(vantor70::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor70_test
