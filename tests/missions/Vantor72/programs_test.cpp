// The trigger and motion programs through the stand-in host, one test per
// table over the members that share it, at a call interval of 1.0 s and at
// one that divides none of the waits (every wait lasts whole ticks, any
// overshoot dropped). Radio messages are read by their sound id, the other
// program calls by the member's own entity id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor72_test {
namespace {

std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
std::string at(double time, const std::string& call) { return arg(time) + " " + call; }

// "<time> <call>" of the lines that begin with one of the prefixes.
std::vector<std::string> timeline(const Trace& trace, const std::vector<std::string>& prefixes) {
  std::vector<std::string> found;
  for (const Line& line : trace.filter(prefixes)) found.push_back(at(line.time, line.text));
  return found;
}

struct Timed {
  double time;
  std::string call;
};
std::vector<std::string> timed(const std::vector<Timed>& calls) {
  std::vector<std::string> all;
  for (const Timed& c : calls) all.push_back(at(c.time, c.call));
  return all;
}

TEST(Vantor72Programs, Sa2l3PlaysItsSeriesFrom360SecondsAfterItsFirstTick) {
  const std::vector<std::string> sounds = {"General_19", "General_33", "General_7", "General_54",
                                           "General_17", "General_19", "General_39"};
  const struct {
    double interval;
    std::vector<double> times;
  } cases[] = {
      // First tick at 1; then 360, 10, 20, 20, 15, 15, 20 s.
      {1.0, {361, 371, 391, 411, 426, 441, 461}},
      // In ticks of 7 s: 52, 2, 3, 3, 3, 3, 3 after the first tick at 7.
      {7.0, {371, 385, 406, 427, 448, 469, 490}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    Scenario scenario;
    scenario.add("sa2l3", c.interval);
    const Trace trace = run(scenario, 600);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < sounds.size(); ++i) expected.push_back(at(c.times[i], message(sounds[i])));
    EXPECT_EQ(timeline(trace, {"Sim_Script_"}), expected);
  }
}

TEST(Vantor72Programs, Sen1PlaysItsFirstSequenceAndHidesOnTheWay) {
  const std::vector<std::string> calls = {message("Yssen1"),     own("Sim_Script_TvisibleOff", "sen1"),
                                          message("General_23"), message("General_25"),
                                          message("General_19"), message("General_19")};
  const struct {
    double interval;
    std::vector<double> times;
  } cases[] = {
      // First tick at 1; then 3, 2, 2, 60, 20, 360 s.
      {1.0, {4, 6, 8, 68, 88, 448}},
      // In ticks of 7 s: 1, 1, 1, 9, 3, 52.
      {7.0, {14, 21, 28, 91, 112, 476}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval);
    Scenario scenario;
    scenario.add("sen1", c.interval);
    const Trace trace = run(scenario, 600);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < calls.size(); ++i) expected.push_back(at(c.times[i], calls[i]));
    EXPECT_EQ(timeline(trace, {"Sim_Script_"}), expected);
  }
}

TEST(Vantor72Programs, Sen1SetToEightWhileWaitingInStateSixAbandonsTheFirstSequence) {
  Scenario scenario;
  scenario.add("sen1");
  // State 6 is entered at 68 with its 20 s to wait.
  scenario.setStates(75.5, "sen1", 8, kEnded);
  const Trace trace = run(scenario, 600);
  EXPECT_EQ(timeline(trace, {"Sim_Script_TplayMessage("}),
            timed({{4, message("Yssen1")},
                   {8, message("General_23")},
                   {68, message("General_25")},
                   // State 8 runs within the record; its 10 s are the ticks 76 to 85.
                   {85, message("General_10")},
                   {145, message("General_19")}}));
}

struct SiteCase {
  const char* site;
  double interval;
  std::vector<double> launches;  // the first three
};

TEST(Vantor72Programs, AntiAircraftSitesFireAtCorvette1AfterTheirFirstWaitAndThenEveryRepeatWait) {
  const SiteCase cases[] = {
      {"AAA2", 1.0, {361, 391, 421}},  {"AAA15", 1.0, {601, 621, 641}}, {"AAA16", 1.0, {601, 617, 633}},
      {"vu1", 1.0, {361, 373, 385}},   {"AAA2", 7.0, {371, 406, 441}},  {"AAA15", 7.0, {609, 630, 651}},
      {"AAA16", 7.0, {609, 630, 651}}, {"vu1", 7.0, {371, 385, 399}},
  };
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(std::string(c.site) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.site, c.interval);
    const Trace trace = run(scenario, c.launches.back());
    const std::string launch =
        callText("Sim_Script_TlaunchAtTarget", {arg(idOf(c.site)), arg(idOf("Corvette_1")), "0"});
    EXPECT_EQ(trace.timesOf(launch), c.launches);
    EXPECT_EQ(trace.count("Sim_Script_"), c.launches.size());
    EXPECT_EQ(trace.count(callText("Sim_Behavior_GetEntityId", {str("Corvette_1")})), 1u);
  }
}

TEST(Vantor72Programs, LaunchersEnableCombatOnTheirFirstTickAndFollowTheStatesTheyAreSet) {
  Scenario scenario;
  scenario.addAll({"sa2l1", "sa3l1"});
  scenario.setStates(2.5, "sa2l1", 2, kEnded).setStates(4.5, "sa2l1", 1, kEnded);
  // A record that leaves the trigger field at -2 only ends the program.
  scenario.setStates(2.5, "sa3l1", kEnded, kEnded).setStates(4.5, "sa3l1", 2, kEnded);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(timeline(trace, {"Sim_Script_"}), timed({{1, own("Sim_Script_TenableCombat", "sa2l1")},
                                                     {1, own("Sim_Script_TenableCombat", "sa3l1")},
                                                     {2.5, own("Sim_Script_TdisableCombat", "sa2l1")},
                                                     {4.5, own("Sim_Script_TenableCombat", "sa2l1")},
                                                     {4.5, own("Sim_Script_TdisableCombat", "sa3l1")}}));
  // Their site behaviours run on every tick throughout.
  for (const char* launcher : {"sa2l1", "sa3l1"}) {
    EXPECT_EQ(trace.timesOf(own("Sim_Behavior_SetEndCycle", launcher)), atTicks({1, 2, 3, 4, 5, 6, 7, 8}, 1.0))
        << launcher;
  }
}

TEST(Vantor72Programs, Bunker1EndsAtOncePlaysOneMessagePerStateAndIdlesInAStateWithoutARow) {
  Scenario scenario;
  scenario.add("bunker1");
  // 7 has no row: nothing, and the program stays in 7 until the next record.
  scenario.setStates(2.5, "bunker1", 7, kEnded);
  for (int state = 2; state <= 6; ++state) scenario.setStates(2.5 + state, "bunker1", state, kEnded);
  const Trace trace = run(scenario, 12);
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("bunker1")) + " {7,-2,0,-1,7}").empty());
  EXPECT_EQ(timeline(trace, {"Sim_Script_"}), timed({{4.5, message("General_10")},
                                                     {5.5, message("General_19")},
                                                     {6.5, message("General_33")},
                                                     {7.5, message("General_20")},
                                                     {8.5, message("General_19")}}));
}

TEST(Vantor72Programs, SensorsHideOnTheirFirstTickAndRio22TakesItsPathOnce) {
  Scenario scenario;
  scenario.add("Sen2").add("Sen3", 2.0).add("Sen4").add("Rio22", 3.0);
  const Trace trace = run(scenario, 20);
  EXPECT_EQ(
      timeline(trace, {"Sim_Script_"}),
      timed({{1, own("Sim_Script_TvisibleOff", "Sen2")},
             {1, own("Sim_Script_TvisibleOff", "Sen4")},
             {2, own("Sim_Script_TvisibleOff", "Sen3")},
             {3, callText("Sim_Script_MtrackPath", {arg(idOf("Rio22")), str("RioPath"), "1", "0", "0", "0", "700"})}}));
}

}  // namespace
}  // namespace vantor72_test
