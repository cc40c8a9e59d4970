// The roster through the stand-in host: every class answers to its name,
// passive characters stop after one tick, a first launcher's site behaviour
// outlives its program, and an enemy fighter flies its behaviour in the
// real module.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor44_test {
namespace {

using Calls = std::vector<std::string>;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string tickRecord() { return "{-2,-2,0,-1,1}"; }
std::string own(std::string_view function, int id) { return callText(function, {arg(id)}); }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor44RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Sa2_1 Launcher1 Character", 900).addAs("MiG17-1Character", 901);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Sa2_1 Launcher1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"MiG17-1Character\" = 0"), 1u);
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

TEST(Vantor44RosterInHost, ASuspendRecordStopsOnlyTheLaunchersProgramAndACommandUpdatesOnlyItsSite) {
  Scenario scenario;
  scenario.add("Sa2_2Launcher1");
  scenario.deliver(1.5, "Sa2_2Launcher1", {{"type", 5}});
  scenario.setStates(2.5, "Sa2_2Launcher1", 2, kEnded);
  scenario.deliver(3.5, "Sa2_2Launcher1", {{"type", 3}, {"command", 11}});
  const Trace trace = run(scenario, 5.5);
  const int launcher = idOf("Sa2_2Launcher1");
  EXPECT_EQ(trace.count("Sim_Script_TdisableCombat("), 0u);
  // The site behaviour still looks for targets on every tick, and once more for the command.
  EXPECT_EQ(trace.timesOf(own("Sim_BActions_NextAirTarget", launcher)), (std::vector<double>{1, 2, 3, 3.5, 4, 5}));
  EXPECT_EQ(trace.timesOf(tick(launcher)), (std::vector<double>{1, 2, 3, 4, 5}));
}

// The fighter's behaviour in the module, on answers that hold for the whole
// run: a far threat and the player's lock make it run on every tick, with
// the warning once; a close one makes it hand over to its attack.
TEST(Vantor44RosterInHost, AnEnemyFighterRunsFromTheLockAndWarnsOnceOrAttacksAThreatThatIsClose) {
  const int mig = idOf("MiG17_3");
  auto threatAt = [mig](Scenario& s, int distance) {
    s.json["answers"].push_back(
        {{"call", "Sim_Conditions_GetDistanceToClosestAirThreat"}, {"args", {mig}}, {"value", distance}});
    s.json["answers"].push_back({{"call", "Sim_Conditions_IsPlayerRadarLocked"}, {"args", {mig}}, {"value", 1}});
  };
  const std::string threat = own("Sim_Conditions_GetDistanceToClosestAirThreat", mig);
  const std::string error = "Sim_Conditions_GetLastBehaviorApiError() = 0";
  const std::string locked = own("Sim_Conditions_IsPlayerRadarLocked", mig) + " = 1";
  const std::string schedule = callText("Sim_Behavior_Schedule", {arg(mig), "1", tickRecord()});
  {
    Scenario scenario;
    scenario.add("MiG17_3");
    threatAt(scenario, 20000);
    const Trace trace = run(scenario, 2.5);
    const Calls escape = {threat + " = 20000", error, locked, own("Sim_Actions_LockOnAirThreat", mig),
                          own("Sim_BActions_RunAway", mig)};
    Calls first = escape;
    first.push_back(callText("Sim_Actions_PlaySound", {arg(mig), arg(soundIdOf("Cordane2")), "2", "1"}));
    first.insert(first.end(), {own("Sim_Behavior_SetEndCycle", mig), schedule});
    Calls second = escape;
    second.insert(second.end(), {threat + " = 20000", own("Sim_BActions_Navigate", mig),
                                 own("Sim_Behavior_SetEndCycle", mig), schedule});
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(mig) + " " + tickRecord(), 1), first);
    EXPECT_EQ(trace.callsDuring("handleEvent " + arg(mig) + " " + tickRecord(), 2), second);
  }
  Scenario scenario;
  scenario.add("MiG17_3");
  threatAt(scenario, 4000);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(mig) + " " + tickRecord(), 1),
            (Calls{threat + " = 4000", threat + " = 4000", error, own("Sim_BActions_NextAirTarget", mig),
                   own("Sim_Behavior_SetEndCycle", mig), schedule}));
  for (double time : {2.0, 3.0}) {
    const Calls attack = trace.callsDuring("handleEvent " + arg(mig) + " " + tickRecord(), time);
    ASSERT_FALSE(attack.empty());
    EXPECT_EQ(attack.front(), own("Sim_BConditions_LineOfSight", mig) + " = 0") << time;
    EXPECT_TRUE(std::none_of(attack.begin(), attack.end(), [&](const std::string& call) {
      return call.starts_with(threat);
    })) << time;
  }
}

}  // namespace
}  // namespace vantor44_test
