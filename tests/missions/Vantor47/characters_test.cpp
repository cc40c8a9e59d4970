// The fifteen generic characters through the stand-in host: the names the
// host asks for, and the command + tick shape around their one behaviour.
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor47_test {
namespace {

using Calls = std::vector<std::string>;

// Sixteen exact type names, GlobalCharacter among them; the first test registers each under its
// own id so that every host query can be matched to one name.
const std::vector<std::string> kTypes = {
    "AAACharacter",        "BomberCharacter",  "CAPCharacter",        "CASCharacter",
    "ConvoyCharacter",     "GunshipCharacter", "MobileSAMCharacter",  "NavigateCharacter",
    "PasiveCharacter",     "SAMCharacter",     "SAM20milesCharacter", "SAM_10_UMECharacter",
    "SAM_20_UMECharacter", "StrikeCharacter",  "VessleCharacter",     "GlobalCharacter"};

TEST(Vantor47Characters, TheHostGetsEveryTypeByItsNameAndNothingElse) {
  Scenario scenario;
  // Ids run from 20 in list order, so kTypes[i] is entity 20 + i, and the assertion below rebuilds
  // the same id.
  for (std::size_t i = 0; i < kTypes.size(); ++i) scenario.addAs(kTypes[i], static_cast<int>(20 + i));
  // Each near-miss name comes with the answer the module must give. The spaced forms are accepted,
  // while a changed case, a plural, a bare prefix or an unrelated name gets 0.
  const std::vector<std::pair<std::string, int>> names = {{"SAM20miles Character", 1}, {"SAM_20_UME Character", 1},
                                                          {"sam20milesCharacter", 0},  {"SAM20MilesCharacter", 0},
                                                          {"SAM20milesCharacters", 0}, {"SAM", 0},
                                                          {"Generic Character", 0}};
  for (std::size_t i = 0; i < names.size(); ++i) scenario.addAs(names[i].first, static_cast<int>(60 + i));
  // Running to time 0 leaves only the attach-time queries, and each entity's query must appear
  // exactly once.
  const Trace trace = run(scenario, 0.0);
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    EXPECT_EQ(trace.count("> getCharacterInterface " + arg(static_cast<int>(20 + i)) + " " + str(kTypes[i]) + " = 1"),
              1u)
        << kTypes[i];
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(trace.count("> getCharacterInterface " + arg(static_cast<int>(60 + i)) + " " + str(names[i].first) +
                          " = " + arg(names[i].second)),
              1u)
        << names[i].first;
  }
}

TEST(Vantor47Characters, ATickUpdatesTheBehaviourAndComesBackAfterTheCallInterval) {
  Scenario scenario;
  scenario.addAs("AAACharacter", 30);
  // entities[0] is the AAACharacter just added. The attach query returns its interval of 2.5, and
  // every reschedule reuses it.
  scenario.json["entities"][0]["callInterval"] = 2.5;
  const Trace trace = run(scenario, 5.0);
  EXPECT_EQ(trace.callsDuring("attach 30"),
            Calls{callText("Sim_Conditions_GetCharacterCallInterval", {"30"}) + " = 2.5"});
  EXPECT_EQ(trace.callsDuring("start 30"), Calls{callText("Sim_Behavior_Schedule", {"30", "2.5", "{-2,-2,0,-1,1}"})});
  // Up to 5.0, the start schedule fires at 2.5 and the tick's own reschedule fires at 5.0, which
  // gives two ticks and so two SetEndCycle calls.
  EXPECT_EQ(trace.timesOf("> handleEvent 30 {-2,-2,0,-1,1}"), (std::vector<double>{2.5, 5.0}));
  const Calls tick = trace.callsDuring("handleEvent 30", 2.5);
  ASSERT_FALSE(tick.empty());
  EXPECT_EQ(tick.back(), callText("Sim_Behavior_Schedule", {"30", "2.5", "{-2,-2,0,-1,1}"}));
  EXPECT_EQ(trace.count("Sim_Behavior_SetEndCycle(30)"), 2u);
}

TEST(Vantor47Characters, ACommandIsKeptForTheBehaviourWhichActsAtOnceUnlessTheCharacterIsSuspended) {
  Scenario scenario;
  scenario.addAs("AAACharacter", 30).addAs("SAM20milesCharacter", 31);
  scenario.deliver(0.2, 30, {{"type", 3}, {"command", 17}})
      .deliver(0.3, 31, {{"type", 3}, {"command", 9}})
      .deliver(0.5, 30, {{"type", 3}, {"command", 18}})
      .deliver(0.6, 30, {{"type", 7}, {"triggerState", 3}, {"motionState", 2}})
      .deliver(0.7, 31, {{"type", 7}, {"triggerState", 3}, {"motionState", 2}});
  // The suspend at 0.4 falls between command 17 and command 18 on entity 30, so only the later
  // records for 30 meet a suspended character.
  scenario.json["events"].push_back({{"at", 0.4}, {"suspend", 30}});
  const Trace trace = run(scenario, 0.9);
  const Calls enabled = trace.callsDuring("handleEvent 30 {-2,-2,17,-1,3}");
  ASSERT_FALSE(enabled.empty());
  EXPECT_EQ(enabled.front(), "Sim_Script_TenableCombat(30)");
  EXPECT_EQ(trace.callsDuring("handleEvent 31 {-2,-2,9,-1,3}").front(), "Sim_Script_Texplode(31)");
  // While entity 30 is suspended, command 18 makes no host call, and no TdisableCombat appears
  // anywhere in the run.
  EXPECT_EQ(trace.callsDuring("handleEvent 30 {-2,-2,18,-1,3}"), Calls{});
  EXPECT_EQ(trace.count("Sim_Script_TdisableCombat"), 0u);
  // Entity 31 is never suspended, yet its type 7 record also makes no call, so this silence does
  // not depend on suspension.
  EXPECT_EQ(trace.callsDuring("handleEvent 30 {3,2,0,-1,7}"), Calls{});
  EXPECT_EQ(trace.callsDuring("handleEvent 31 {3,2,0,-1,7}"), Calls{});
}

}  // namespace
}  // namespace vantor47_test
