// The roster through the stand-in host: every class answers to its name, a
// caller's name normalises only as far as it keeps the underscores, passive
// characters stop after one tick, the parked fighters with a co-pilot only
// end their cycle, and a launcher's SAM behaviour outlives its program.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor23_test {
namespace {

using Calls = std::vector<std::string>;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string tickRecord() { return "{-2,-2,0,-1,1}"; }
std::string own(std::string_view function, int id) { return callText(function, {arg(id)}); }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor23RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Sa_1 Launcher1 Character", 900).addAs("Sa-1Launcher1Character", 901);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Sa_1 Launcher1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Sa-1Launcher1Character\" = 0"), 1u);
  // Entity 900 is a launcher: its program ends on the first tick, its SAM
  // behaviour keeps the chain going.
  EXPECT_EQ(trace.timesOf(tick(900)), (std::vector<double>{1, 2, 3}));
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// With no parent above it the co-pilot hands control back to itself and ends
// the cycle; a command is kept and changes nothing.
TEST(Vantor23RosterInHost, AParkedFighterWithACoPilotOnlyEndsItsCycle) {
  Scenario scenario;
  scenario.addAll({"GroundMiG5", "GroundMiG1"});
  scenario.deliver(2.5, "GroundMiG5", {{"type", 3}, {"command", 11}});
  scenario.deliver(2.5, "GroundMiG1", {{"type", 3}, {"command", 11}});
  const Trace trace = run(scenario, 4.5);
  const int mig5 = idOf("GroundMiG5");
  const Calls perTick = {own("Sim_Behavior_SetEndCycle", mig5),
                         callText("Sim_Behavior_Schedule", {arg(mig5), "1", tickRecord()})};
  for (double time : {1.0, 2.0, 3.0, 4.0}) {
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(mig5) + " " + tickRecord(), time), perTick) << time;
  }
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(mig5) + " {-2,-2,11,-1,3}"),
            Calls{own("Sim_Behavior_SetEndCycle", mig5)});
  EXPECT_EQ(trace.timesOf(tick(idOf("GroundMiG1"))), std::vector<double>{1});
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("GroundMiG1")) + " {-2,-2,11,-1,3}").empty());
}

TEST(Vantor23RosterInHost, ASuspendRecordStopsOnlyTheLaunchersProgram) {
  Scenario scenario;
  scenario.add("Sa_2Launcher1");
  scenario.deliver(1.5, "Sa_2Launcher1", {{"type", 5}});
  scenario.setStates(2.5, "Sa_2Launcher1", 2, kEnded);
  const Trace trace = run(scenario, 5.5);
  const int launcher = idOf("Sa_2Launcher1");
  EXPECT_EQ(trace.count("Sim_Script_TdisableCombat("), 0u);
  // The SAM behaviour still looks for targets on every tick.
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_NextAirTarget", launcher)), (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(trace.timesOf(tick(launcher)), (std::vector<double>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace vantor23_test
