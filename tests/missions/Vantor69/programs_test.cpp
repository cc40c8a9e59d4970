// The trigger and motion programs through the stand-in host: ticks and
// records against the calls they make.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor69_test {
namespace {

using Calls = std::vector<std::string>;

std::string launch(std::string_view entity, int flag) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(entity)), arg(idOf("helo1")), arg(flag)});
}

TEST(Vantor69ProgramsInHost, FirstTicksOfTheProgramsThatActFromStateOneAlone) {
  Scenario scenario;
  scenario.addAll({"Sen6", "Tank33", "Tank44", "Tank55", "Tank66", "Tank77", "Zil6", "sen5", "helo2", "Smoke", "fac"});
  const Trace trace = run(scenario, 400);
  EXPECT_EQ(scriptsOf(trace, "Sen6"), Calls{at(1, script("TvisibleOff", "Sen6"))});
  for (const char* tank : {"Tank33", "Tank44", "Tank55", "Tank66", "Tank77"}) {
    EXPECT_EQ(scriptsOf(trace, tank), Calls{at(1, script("Texplode", tank))}) << tank;
  }
  EXPECT_EQ(scriptsOf(trace, "Zil6"), Calls{at(1, path("Zil6", "ZilPath", 360))});
  EXPECT_EQ(scriptsOf(trace, "sen5"), Calls{at(1, script("TvisibleOff", "sen5"))});
  // Out along its path, and a hover when the 360 s are over.
  EXPECT_EQ(scriptsOf(trace, "helo2"),
            (Calls{at(1, path("helo2", "helo2path", 360)), at(361, script("Mhover", "helo2"))}));
  EXPECT_TRUE(scriptsOf(trace, "Smoke").empty());
  EXPECT_TRUE(scriptsOf(trace, "fac").empty());
}

TEST(Vantor69ProgramsInHost, TheBriefingPlaysItsMessagesInOrderWithTheZeroWaitsAsOneTick) {
  Scenario scenario;
  scenario.add("sen1");
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(scriptsOf(trace, "sen1"),
            (Calls{at(3, message("Brannock1")), at(6, message("Brannock1")), at(9, message("Brannock19")),
                   at(12, message("Brannock20")), at(15, message("Brannock18")), at(17, message("Brannock30")),
                   at(20, message("Brannock31")), at(23, message("Brannock32"))}));
  // The seven sounds are looked up once each at attach, in their order.
  Calls lookups;
  for (const std::string& call : trace.callsDuring("attach " + arg(idOf("sen1"))))
    if (call.starts_with("Sim_Behavior_GetSoundId")) lookups.push_back(call);
  Calls expected;
  for (const char* s :
       {"Brannock1", "Brannock19", "Brannock20", "Brannock18", "Brannock30", "Brannock31", "Brannock32"})
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(s)}) + " = " + arg(soundIdOf(s)));
  EXPECT_EQ(lookups, expected);
}

// A state set by a record acts on delivery; its waits then count down on
// the owner's ticks, so a 10 s wait from 20.5 s runs out at the tick at 30 s.
TEST(Vantor69ProgramsInHost, StatesSetByRecordsRunTheirChains) {
  struct Case {
    const char* label;
    const char* entity;
    std::vector<std::pair<double, int>> triggerStates;  // time, state
    double until;
    Calls expected;
  };
  const Case cases[] = {
      {"sen5 state 2", "sen5", {{20.5, 2}}, 40, {at(1, script("TvisibleOff", "sen5")), at(30, message("Brannock21"))}},
      {"sen5 state 4",
       "sen5",
       {{20.5, 4}},
       40,
       {at(1, script("TvisibleOff", "sen5")), at(24, message("Brannock22")), at(26, message("Brannock33"))}},
      // State 4 within 10 s of state 2 replaces it: no "Brannock21".
      {"sen5 state 2 then 4",
       "sen5",
       {{20.5, 2}, {25.5, 4}},
       60,
       {at(1, script("TvisibleOff", "sen5")), at(29, message("Brannock22")), at(31, message("Brannock33"))}},
      {"sen5 state 7", "sen5", {{20.5, 7}}, 40, {at(1, script("TvisibleOff", "sen5")), at(30, message("Brannock7"))}},
      {"sen5 state 9",
       "sen5",
       {{20.5, 9}},
       40,
       {at(1, script("TvisibleOff", "sen5")), at(20.5, script("Texplode", "sen5"))}},
      {"fac state 2", "fac", {{10.5, 2}}, 60, {at(40, message("Brannock5"))}},
      {"sen4 state 2", "sen4", {{10.5, 2}}, 30, {at(15, message("Brannock8")), at(17, script("Texplode", "sen4"))}},
      {"Smoke state 2", "Smoke", {{10.5, 2}}, 60, {at(30, script("Texplode", "Smoke"))}},
      // Set again, the 20 s wait starts over.
      {"Smoke state 2 twice", "Smoke", {{10.5, 2}, {20.5, 2}}, 60, {at(40, script("Texplode", "Smoke"))}},
      // A state the program lacks leaves it idle until another is set.
      {"Smoke state 5", "Smoke", {{10.5, 5}, {20.5, 2}}, 60, {at(40, script("Texplode", "Smoke"))}},
      // -2 ends the program at once without an action.
      {"Smoke ended", "Smoke", {{10.5, 2}, {20.5, kEnded}}, 60, {}},
      {"sen5 ended", "sen5", {{20.5, 4}, {22.5, kEnded}}, 60, {at(1, script("TvisibleOff", "sen5"))}},
      {"enemyheli",
       "enemyheli",
       {{3.5, 2}},
       6,
       {at(1, script("Mhover", "enemyheli")), at(3.5, launch("enemyheli", 1))}},
      {"enemyheli_2",
       "enemyheli_2",
       {{3.5, 2}},
       6,
       {at(1, script("Mhover", "enemyheli_2")), at(3.5, launch("enemyheli_2", 1))}},
      {"vu", "vu", {{3.5, 2}}, 6, {at(3.5, launch("vu", 1))}},
      {"vu2", "vu2", {{3.5, 2}}, 6, {at(3.5, launch("vu2", 0))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const auto& [time, state] : c.triggerStates) scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

TEST(Vantor69ProgramsInHost, MotionStatesSetByRecords) {
  struct Case {
    const char* label;
    const char* entity;
    double time;
    int motionState;
    double until;
    Calls expected;
  };
  const Case cases[] = {
      // Before the 360 s are over: state 2 never runs.
      {"helo1 state 3",
       "helo1",
       100.5,
       3,
       500,
       {at(1, path("helo1", "helopath", 360)), at(100.5, script("Mhover", "helo1")),
        at(130, path("helo1", "heloback", 1500))}},
      {"helo2 state 3 after the outbound wait",
       "helo2",
       400.5,
       3,
       500,
       {at(1, path("helo2", "helo2path", 360)), at(361, script("Mhover", "helo2")),
        at(400.5, script("Mhover", "helo2")), at(430, path("helo2", "Heloback_2", 1500))}},
      {"rio state 2", "rio", 7.5, 2, 10, {at(1, script("Mhover", "rio")), at(7.5, path("rio", "riopath", 320))}},
      {"enemyheli_2 state 2",
       "enemyheli_2",
       7.5,
       2,
       10,
       {at(1, script("Mhover", "enemyheli_2")), at(7.5, path("enemyheli_2", "EnemyHeli2Path", 240))}},
      {"helo1 unlisted state", "helo1", 100.5, 6, 500, {at(1, path("helo1", "helopath", 360))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity).setStates(c.time, c.entity, kEnded, c.motionState);
    EXPECT_EQ(scriptsOf(run(scenario, c.until), c.entity), c.expected);
  }
}

TEST(Vantor69ProgramsInHost, WaitsCountDownByTheCallInterval) {
  Scenario scenario;
  scenario.add("sen4", 2.0).setStates(10.5, "sen4", 2, kEnded);
  // 5 s at 2 s a tick: due at the third tick after the record; then 2 s, one tick.
  EXPECT_EQ(scriptsOf(run(scenario, 30), "sen4"),
            (Calls{at(16, message("Brannock8")), at(18, script("Texplode", "sen4"))}));
}

}  // namespace
}  // namespace vantor69_test
