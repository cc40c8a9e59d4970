// Vantor18, the library-flown deployment: the roster with the corvette
// flight filed 2, 4, 1, 3, the bomb sensor's messages, and a GlobalCharacter
// without events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor18.h"

namespace {

using namespace module_test;

// Checks the Vantor18 module in three ways: its character table against kInitOrder along with the
// library behaviour each prototype carries, two bomb sensors' scripted messages over a 220-second
// run, and a GlobalCharacter that only re-schedules its tick. vantor18() builds the Module once,
// and Scenario and id() read every entity and sound id from it. kInitOrder is the expected table
// order, 26 classes with the corvettes filed 2, 4, 1, 3, and each entry's class name is the entry
// plus "Character".
const std::vector<std::string> kInitOrder = {
    "BombSensor1", "BombSensor2", "BombSensor3", "RedBomer1", "RedBomer2", "RedBomer3", "RedBomer4",
    "RedInterceptor1", "RedInterceptor2", "RedInterceptor3", "SecRedInterceptor1", "SecRedInterceptor2",
    "austin1", "austin2", "buick1", "buick2", "buick3", "buick4", "corvette2", "corvette4", "corvette1", "corvette3",
    "dodge1", "dodge2", "dodge3", "dodge4"};
const Module& vantor18() {
  // Entities are numbered from 1 in kInitOrder's order and the two sounds from 500, so Orsimel3 is
  // 500 and Orsimel6 is 501, the arguments the message test expects.
  static const Module module{VANTOR18_MODULE, numbered(kInitOrder, 1), numbered({"Orsimel3", "Orsimel6"}, 500)};
  return module;
}
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor18()) {}
};
std::string id(std::string_view entity) { return arg(vantor18().entityId(entity)); }

TEST(Vantor18Roster, TwentySevenPrototypesByLibraryBehaviour) {
  ASSERT_EQ(vantor18::kCharacters.size(), kInitOrder.size());
  int cap = 0, cas = 0, navigate = 0;
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    EXPECT_EQ(vantor18::kCharacters[i].className, kInitOrder[i] + "Character");
    runtime::MissionCharacter character(vantor18::kCharacters[i]);
    const std::string name = character.library() ? character.library()->getName() : "";
    cap += name == "CAPBehavior";
    cas += name == "CASBehavior";
    navigate += name == "NavigateBehavior";
  }
  // 11 + 10 + 2 = 23, so three of the 26 characters carry no library or one with another name.
  EXPECT_EQ(cap, 11);
  EXPECT_EQ(cas, 10);
  EXPECT_EQ(navigate, 2);
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The registry holds 27 prototypes, one more than kInitOrder's 26 entries.
  EXPECT_EQ(registry.prototypeCount(), 27u);
}

TEST(Vantor18Programs, TheBombSensorsMessagesAndARecordReplayingThem) {
  Scenario scenario;
  // Both sensors get trigger state 2 at 120.5, with motion left ended.
  scenario.add("BombSensor1").add("BombSensor2").setStates(120.5, "BombSensor1", 2, kEnded).setStates(120.5, "BombSensor2", 2, kEnded);
  const Trace trace = run(scenario, 220);
  const std::string orsimel3 = callText("Sim_Script_TplayMessage", {"500"});
  const std::string orsimel6 = callText("Sim_Script_TplayMessage", {"501"});
  // Orsimel3 plays at 6 and again at 120.5, the moment the state arrives; Orsimel6 plays at 97 and
  // 211.
  EXPECT_EQ(trace.timesOf(orsimel3), (std::vector<double>{6, 120.5}));
  EXPECT_EQ(trace.timesOf(orsimel6), (std::vector<double>{97, 211}));
  EXPECT_EQ(trace.count(callText("Sim_Script_TvisibleOff", {id("BombSensor2")})), 1u);
}

TEST(Vantor18Global, OnlyKeepsItsTickChain) {
  Scenario scenario;
  // The event 1 record fired at 2.5 must make no call, and the suspend from 3.5 to 5.5 must break
  // the tick chain.
  scenario.addGlobal().fire(2.5, 1).suspend(3.5, "GlobalCharacter").resume(5.5, "GlobalCharacter");
  const Trace trace = run(scenario, 7);
  EXPECT_EQ(trace.callsDuring("attach 0"),
            std::vector<std::string>{callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"});
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0,1,4}").empty());
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 2),
            std::vector<std::string>{callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})});
  // The chain schedules at 0 to 3 a second apart, not at all while suspended, once at the 5.5
  // resume and once more an interval later at 6.5.
  EXPECT_EQ(trace.timesOf("Sim_Behavior_Schedule(0, 1,"), (std::vector<double>{0, 1, 2, 3, 5.5, 6.5}));
}

}  // namespace
