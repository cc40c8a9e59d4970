// The module's tables against the mission text: the init order of the
// roster, what each class embeds, and the names, limits and polls of the events.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "runtime/module.h"
#include "text_tables.h"
#include "vantor72.h"

namespace vantor72_test {
namespace {

using runtime::CharacterRegistry;
using runtime::GlobalCharacter;
using runtime::MissionCharacter;

// The module's class table must match kInitOrder row by row, so the text's unsorted order is also
// the order of vantor72::kCharacters. Both sizes are asserted first so that the loop never indexes
// past either vector.
TEST(Vantor72Roster, InitOrderIsTheTextsUnsortedOrder) {
  ASSERT_EQ(kInitOrder.size(), 97u);
  ASSERT_EQ(vantor72::kCharacters.size(), kInitOrder.size());
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor72::kCharacters[i].className, classOf(kInitOrder[i])) << "row " << i;
  }
  // These literals pin kInitOrder's own ends as well: a reordering made in both tables alike would
  // pass the loop above, but not these two checks.
  EXPECT_EQ(vantor72::kCharacters.front().className, std::string("Mig8Character"));
  EXPECT_EQ(vantor72::kCharacters[96].className, std::string("Mig15Character"));
}

// 98 prototypes are the 97 roster classes plus GlobalCharacter. A distinct set of 97 shows that no
// two roster names resolve to one prototype.
TEST(Vantor72Roster, InitFilesNinetyEightPrototypesKeyedCaseSensitively) {
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 98u);
  const auto* global = dynamic_cast<const GlobalCharacter*>(registry.prototype("GlobalCharacter"));
  ASSERT_NE(global, nullptr);
  // 18 is the number of rows in kTextEvents, one event each.
  EXPECT_EQ(global->eventCount(), 18u);
  std::set<runtime::GenericCharacter*> distinct;
  for (const std::string& entity : kInitOrder) {
    runtime::GenericCharacter* prototype = registry.prototype(classOf(entity));
    ASSERT_NE(prototype, nullptr) << entity;
    EXPECT_EQ(prototype->getName(), classOf(entity));
    distinct.insert(prototype);
  }
  EXPECT_EQ(distinct.size(), 97u);
  // Each near miss must fail because keys are case-sensitive. The roster has mig11, not MIG11;
  // MIG1, not Mig1; sen1, not Sen1; Mig13, not mig13; and Mig8, not mig8.
  for (const char* name : {"mig8Character", "Mig1Character", "Sen1Character", "MIG11Character", "mig13Character"}) {
    EXPECT_EQ(registry.prototype(name), nullptr) << name;
  }
}

// One roster group and the parts each of its characters must embed. The two flags say whether a
// trigger program or a motion program is expected.
struct Group {
  const char* label;
  std::vector<std::string> entities;
  const char* library;  // class name of the library behaviour, or null
  bool trigger;
  bool motion;
};

TEST(Vantor72Roster, EachGroupEmbedsWhatTheTextListsAndProgramsAreNamedAfterTheirEntity) {
  const Group groups[] = {
      {"strike", kStrike, library::AG_BlueBehavior::kClassName, false, false},
      {"patrol", kPatrol, library::CAPBehavior::kClassName, false, false},
      {"wingmen", kWingmen, library::AAWingBehavior::kClassName, false, false},
      {"navigate", kNavigate, library::NavigateBehavior::kClassName, false, false},
      {"interceptors", kInterceptors, library::Interceptor1Behavior::kClassName, false, false},
      {"AAA3", {"AAA3"}, library::Sam3MilesBehavior::kClassName, false, false},
      {"launchers", kLaunchers, library::SAM20milesBehavior::kClassName, true, false},
      {"trigger only", kTriggerOnly, nullptr, true, false},
      {"Rio22", {"Rio22"}, nullptr, false, true},
      {"passive", kPassive, nullptr, false, false},
  };
  // Every entity must sit in exactly one group, because insert(...).second is false on a
  // duplicate. The group sizes 12+10+8+4+2+1+2+10+1+47 sum to the 97 checked at the end, so the
  // groups cover the whole roster.
  CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  std::set<std::string> covered;
  for (const Group& group : groups) {
    for (const std::string& entity : group.entities) {
      SCOPED_TRACE(std::string(group.label) + ": " + entity);
      EXPECT_TRUE(covered.insert(entity).second);
      const auto* character = dynamic_cast<const MissionCharacter*>(registry.prototype(classOf(entity)));
      ASSERT_NE(character, nullptr);
      if (group.library != nullptr) {
        ASSERT_NE(character->library(), nullptr);
        EXPECT_EQ(character->library()->getName(), group.library);
      } else {
        EXPECT_EQ(character->library(), nullptr);
      }
      // ASSERT_EQ returns from the whole test on a mismatch, so the name check below never
      // dereferences a missing program. A present program is named after its entity, for example
      // sa2l1TriggerBehavior.
      ASSERT_EQ(character->triggerProgram() != nullptr, group.trigger);
      if (group.trigger) {
        EXPECT_EQ(character->triggerProgram()->getName(), entity + "TriggerBehavior");
      }
      ASSERT_EQ(character->motionProgram() != nullptr, group.motion);
      if (group.motion) {
        EXPECT_EQ(character->motionProgram()->getName(), entity + "MotionBehavior");
      }
    }
  }
  EXPECT_EQ(covered.size(), 97u);
  EXPECT_EQ(kPassive.size(), 47u);
}

// Events count from 1, so row i of both tables is global.event(i + 1).
TEST(Vantor72Events, ClassNamesLimitsAndLatchedPollsAreTheTexts) {
  ASSERT_EQ(kTextEvents.size(), vantor72::kEvents.size());
  GlobalCharacter global(vantor72::kEvents);
  for (std::size_t i = 0; i < kTextEvents.size(); ++i) {
    SCOPED_TRACE("event " + std::to_string(i + 1));
    EXPECT_EQ(vantor72::kEvents[i].reaction, std::string(kTextEvents[i].reaction));
    EXPECT_EQ(global.event(i + 1).getName(), kTextEvents[i].className);
    EXPECT_EQ(global.event(i + 1).getLimit(), 1);
    // Only rows with a reached pair may poll, and those must poll Latched. In this table those are
    // rows 16 to 18, Buick_IP, Corvette_IP and Austin_IP.
    const bool polls = !kTextEvents[i].reachedPair.empty();
    EXPECT_EQ(global.event(i + 1).hasPolledConditions(), polls);
    if (polls) {
      EXPECT_EQ(vantor72::kEvents[i].poll, runtime::PollMode::Latched);
    }
  }
}

}  // namespace
}  // namespace vantor72_test
