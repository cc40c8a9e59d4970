// The roster through the stand-in host: every class answers to its name, a
// name with a space normalises to its class, and each handleEvent shape
// treats ticks and records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor59_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor59RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Austin 1Character", 900).addAs("Tank7Character", 901);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 87u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Austin 1Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Tank7Character\" = 0"), 1u);
  // Entity 900 flies the Austin lesson: it ends its cycle on every tick.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {"900"})), (std::vector<double>{1, 2, 3}));
  const std::vector<std::string> active = [] {
    std::vector<std::string> all;
    for (const auto* group : {&kAustin, &kBuick, &kCorvette, &kDodge, &kWaitingLeaders, &kWaitingWingmen, &kPatrol,
                              &kSam10Miles, &kTriggers, &kTanks}) {
      all.insert(all.end(), group->begin(), group->end());
    }
    return all;
  }();
  EXPECT_EQ(active.size(), 35u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)), (isIn(active, entity) ? std::vector<double>{1, 2, 3} : std::vector<double>{1}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// A command reaches only a library behaviour, a set-states record only a
// program, and a program takes only its own field of the record.
TEST(Vantor59RosterInHost, RecordsReachOnlyWhatTheCharacterEmbeds) {
  const nlohmann::json command = {{"type", 3}, {"command", 11}};
  Scenario scenario;
  scenario.addAll({"Austin1", "Suhoi1", "SensorBuick", "Tank1"});
  scenario.deliver(1.5, "SensorBuick", command).deliver(1.5, "Tank1", command);
  scenario.setStates(2.5, "Austin1", 2, 2).setStates(2.5, "Suhoi1", 2, 2);
  // Each program is sent the other field's state 2 only: nothing runs.
  scenario.setStates(3.5, "SensorBuick", kEnded, 2).setStates(3.5, "Tank1", 2, kEnded);
  scenario.setStates(4.5, "SensorBuick", 2, kEnded).setStates(4.5, "Tank1", kEnded, 2);
  const Trace trace = run(scenario, 5);

  for (const char* entity : {"SensorBuick", "Tank1"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,11,-1,3}").empty()) << entity;
  }
  for (const char* entity : {"Austin1", "Suhoi1"}) {
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {2,2,0,-1,7}").empty()) << entity;
  }
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("SensorBuick")) + " {-2,2,0,-1,7}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Tank1")) + " {2,-2,0,-1,7}").empty());
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("SensorBuick")) + " {2,-2,0,-1,7}"),
            std::vector<std::string>{own("Sim_Script_Texplode", "SensorBuick")});
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Tank1")) + " {-2,2,0,-1,7}"),
            std::vector<std::string>{
                callText("Sim_Script_MtrackPath", {arg(idOf("Tank1")), str("TankPath"), "1", "0", "0", "0", "1200"})});
}

// While the character is suspended a set-states record is lost; resumed, the
// program waits for the next one.
TEST(Vantor59RosterInHost, ASuspendedProgramCharacterIgnoresSetStates) {
  Scenario scenario;
  scenario.addAll({"SensorDodge", "Tank2"});
  for (const char* entity : {"SensorDodge", "Tank2"}) scenario.suspend(1.5, entity).resume(3.5, entity);
  scenario.setStates(2.5, "SensorDodge", 2, kEnded).setStates(2.5, "Tank2", kEnded, 2);
  const Trace trace = run(scenario, 30);
  EXPECT_EQ(trace.count(own("Sim_Script_Texplode", "SensorDodge")), 0u);
  EXPECT_EQ(trace.timesOf(own("Sim_Script_Mhover", "Tank2")), std::vector<double>{1});
  EXPECT_EQ(trace.count("Sim_Script_MtrackPath("), 0u);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Tank2")) + " {-2,2,0,-1,7}").empty());
}

}  // namespace
}  // namespace vantor59_test
