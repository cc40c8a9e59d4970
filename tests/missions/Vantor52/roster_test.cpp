// The roster and its programs through the stand-in host: every class answers
// to its name, the passive trucks drop their first tick, and each program's
// actions fall on the ticks its timers give, also when a record restarts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor52_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

// "<time> <call>" of the program actions made for that entity: its Sim_Script_
// calls and designations, in trace order.
std::vector<std::string> actions(const Trace& trace, std::string_view entity) {
  std::vector<std::string> out;
  for (const Line& line : trace.filter({"Sim_Script_", "Sim_Actions_SetDesignation("})) {
    if (line.entity == idOf(entity)) out.push_back(arg(line.time) + " " + line.text);
  }
  return out;
}

std::string at(double time, const std::string& call) { return arg(time) + " " + call; }
std::string own(const char* function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
std::string path(std::string_view entity, const char* name, int mode, double seconds) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), arg(mode), "0", "0", "0", arg(seconds)});
}
std::string launch(std::string_view entity, std::string_view target) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(entity)), arg(idOf(target)), "1"});
}
std::string yaw(std::string_view entity, std::string_view target) {
  return callText("Sim_Script_MyawToTarget", {arg(idOf(entity)), arg(idOf(target))});
}
std::string designate(std::string_view entity) {
  return callText("Sim_Actions_SetDesignation", {arg(idOf(entity)), "1"});
}

TEST(Vantor52RosterInHost, EveryClassAnswersToItsNameAndOnlyThePassiveTrucksStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder).addAs("Scud East_1 Character", 900).addAs("scudeast_1character", 901);
  const Trace trace = run(scenario, 3.5);
  EXPECT_EQ(trace.count("> getCharacterInterface "), 26u);
  // The space is one the registry takes out; a name in other case is not found.
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Scud East_1 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"scudeast_1character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive) {
      EXPECT_TRUE(trace.callsDuring(tick(id).substr(2)).empty());
    }
  }
}

TEST(Vantor52Programs, EachProgramActsOnTheTicksItsTimersGive) {
  struct Case {
    const char* entity;
    double interval;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Launch at 60 s, designation at 110 s, "Pomerak3" at 112 s; the turn at once,
      // the hover from 1 s, the path at 71 s (from the first tick at 1).
      {"ScudEast_1",
       1.0,
       {at(1, yaw("ScudEast_1", "East_1_Gandish")), at(2, own("Sim_Script_Mhover", "ScudEast_1")),
        at(61, launch("ScudEast_1", "SensFirstLaunch")), at(72, path("ScudEast_1", "ScudEastPath1", 1, 150.0)),
        at(111, designate("ScudEast_1")), at(113, message("Pomerak3"))}},
      // Every timer runs out on the first tick at which it reaches 0 or below.
      {"ScudEast_1",
       2.0,
       {at(2, yaw("ScudEast_1", "East_1_Gandish")), at(4, own("Sim_Script_Mhover", "ScudEast_1")),
        at(62, launch("ScudEast_1", "SensFirstLaunch")), at(74, path("ScudEast_1", "ScudEastPath1", 1, 150.0)),
        at(112, designate("ScudEast_1")), at(114, message("Pomerak3"))}},
      {"ScudEast_2",
       1.0,
       {at(1, own("Sim_Script_TvisibleOff", "ScudEast_2")), at(1, own("Sim_Script_Mhover", "ScudEast_2")),
        at(141, own("Sim_Script_TvisibleOn", "ScudEast_2")), at(146, message("Pomerak17")),
        at(166, designate("ScudEast_2")), at(168, message("Pomerak4")),
        at(211, path("ScudEast_2", "ScudEastPath2", 1, 40.0)), at(251, yaw("ScudEast_2", "RefuelTruck")),
        at(316, launch("ScudEast_2", "SensSecLaunch"))}},
      {"Chop1",
       1.0,
       {at(1, own("Sim_Script_TvisibleOff", "Chop1")), at(1, own("Sim_Script_Mhover", "Chop1")),
        at(21, path("Chop1", "ChopPath", 1, 800.0)), at(421, own("Sim_Script_TvisibleOn", "Chop1")),
        at(426, message("Pomerak8")), at(821, path("Chop1", "ChopPath", 0, 800.0))}},
      {"Chop2",
       1.0,
       {at(1, own("Sim_Script_TvisibleOff", "Chop2")), at(1, own("Sim_Script_Mhover", "Chop2")),
        at(31, path("Chop2", "ChopPath", 1, 800.0)), at(421, own("Sim_Script_TvisibleOn", "Chop2")),
        at(831, path("Chop2", "ChopPath", 0, 800.0))}},
      {"East_2_Gandish2",
       1.0,
       {at(1, own("Sim_Script_TvisibleOff", "East_2_Gandish2")),
        at(101, own("Sim_Script_TvisibleOn", "East_2_Gandish2"))}},
      {"RefuelTruck",
       1.0,
       {at(1, own("Sim_Script_TvisibleOff", "RefuelTruck")), at(101, own("Sim_Script_TvisibleOn", "RefuelTruck"))}},
      {"SensFirstLaunch", 1.0, {at(1, own("Sim_Script_TvisibleOff", "SensFirstLaunch")), at(6, message("Pomerak1"))}},
      {"SensDesigEast2", 1.0, {at(1, own("Sim_Script_TvisibleOff", "SensDesigEast2"))}},
      {"SensSecLaunch", 1.0, {at(1, own("Sim_Script_TvisibleOff", "SensSecLaunch"))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " every " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    const Trace trace = run(scenario, 1000);
    EXPECT_EQ(actions(trace, c.entity), c.expected);
  }
}

TEST(Vantor52Programs, TheHelicoptersRecordShowsThemAtOnceAndRestartsTheirFlightWithTheHover) {
  struct Case {
    const char* entity;
    double record;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Before 420 s: visible at once, the hover again, "Pomerak8" 5 ticks later;
      // state 1 of the trigger never runs again.
      {"Chop1",
       50.5,
       {at(1, own("Sim_Script_TvisibleOff", "Chop1")), at(1, own("Sim_Script_Mhover", "Chop1")),
        at(21, path("Chop1", "ChopPath", 1, 800.0)), at(50.5, own("Sim_Script_TvisibleOn", "Chop1")),
        at(50.5, own("Sim_Script_Mhover", "Chop1")), at(55, message("Pomerak8")),
        at(70, path("Chop1", "ChopPath", 1, 800.0)), at(870, path("Chop1", "ChopPath", 0, 800.0))}},
      // After its own 420 s the record still restarts the flight, and "Pomerak8" plays again.
      {"Chop1",
       500.5,
       {at(1, own("Sim_Script_TvisibleOff", "Chop1")), at(1, own("Sim_Script_Mhover", "Chop1")),
        at(21, path("Chop1", "ChopPath", 1, 800.0)), at(421, own("Sim_Script_TvisibleOn", "Chop1")),
        at(426, message("Pomerak8")), at(500.5, own("Sim_Script_TvisibleOn", "Chop1")),
        at(500.5, own("Sim_Script_Mhover", "Chop1")), at(505, message("Pomerak8")),
        at(520, path("Chop1", "ChopPath", 1, 800.0))}},
      {"Chop2",
       50.5,
       {at(1, own("Sim_Script_TvisibleOff", "Chop2")), at(1, own("Sim_Script_Mhover", "Chop2")),
        at(31, path("Chop2", "ChopPath", 1, 800.0)), at(50.5, own("Sim_Script_TvisibleOn", "Chop2")),
        at(50.5, own("Sim_Script_Mhover", "Chop2")), at(80, path("Chop2", "ChopPath", 1, 800.0)),
        at(880, path("Chop2", "ChopPath", 0, 800.0))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.record));
    Scenario scenario;
    scenario.add(c.entity).setStates(c.record, c.entity, 2, 1);
    const Trace trace = run(scenario, 1000);
    EXPECT_EQ(actions(trace, c.entity), c.expected);
  }
}

TEST(Vantor52Programs, ASuspendRecordFreezesALaunchersProgramsWhileItsPlayerHuntKeepsRunning) {
  Scenario scenario;
  scenario.add("ScudEast_1").deliver(30.5, "ScudEast_1", {{"type", 5}}).deliver(40.5, "ScudEast_1", {{"type", 6}});
  const Trace trace = run(scenario, 200);
  // Ten ticks frozen: everything after the hover falls ten seconds later.
  EXPECT_EQ(actions(trace, "ScudEast_1"),
            (std::vector<std::string>{
                at(1, yaw("ScudEast_1", "East_1_Gandish")), at(2, own("Sim_Script_Mhover", "ScudEast_1")),
                at(30.5, own("Sim_Script_Sleep", "ScudEast_1")), at(40.5, own("Sim_Script_WakeUp", "ScudEast_1")),
                at(71, launch("ScudEast_1", "SensFirstLaunch")), at(82, path("ScudEast_1", "ScudEastPath1", 1, 150.0)),
                at(121, designate("ScudEast_1")), at(123, message("Pomerak3"))}));
  const std::string ticked = tick(idOf("ScudEast_1")).substr(2);
  const std::vector<std::string> before = trace.callsDuring(ticked, 20);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(trace.callsDuring(ticked, 35), before);  // the player hunt's update goes on
}

}  // namespace
}  // namespace vantor52_test
