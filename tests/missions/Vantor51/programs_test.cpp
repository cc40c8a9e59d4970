// The trigger and motion programs through the stand-in host, at a call
// interval of 1.0 s and at 2.0 s (a wait then lasts whole ticks, any
// overshoot dropped). Only the Sim_Script_ calls are read: messages by their
// sound id, the other calls by the member's own entity id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor51_test {
namespace {

std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string path(std::string_view entity, std::string_view name, std::string_view seconds) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", std::string(seconds)});
}

struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<std::pair<double, int>> states;  // triggerState set at those times
  double until;
  Calls calls;
};

void check(const Case& c) {
  SCOPED_TRACE(c.label);
  Scenario scenario;
  scenario.add(c.entity, c.interval);
  for (const auto& [time, state] : c.states) scenario.setStates(time, c.entity, state, kEnded);
  EXPECT_EQ(scripts(run(scenario, c.until)), c.calls);
}

// One entity's program from its first tick: the calls at those ticks.
Calls onTicks(double interval, const std::vector<std::pair<int, std::string>>& calls) {
  Calls out;
  for (const auto& [tick, call] : calls) out.push_back(at(tick * interval, call));
  return out;
}

TEST(Vantor51Programs, EachProgramAtOneAndTwoSecondTicks) {
  std::vector<Case> cases;
  const struct {
    double interval;
    std::vector<int> bombs;  // explosion ticks of Bomb1 to Bomb3
    int rio11, rio22;
    std::vector<int> sensor2;  // the seven messages
    std::vector<int> sensor3;  // the two messages
    int path;                  // the tick that takes the path
  } timings[] = {
      {1.0, {17, 18, 19}, 6, 2, {2, 3, 5, 11, 17, 23, 29}, {22, 32}, 181},
      // 15, 16 and 17 s are 8, 8 and 9 ticks; 5 s are 3; 180 s are 90.
      {2.0, {10, 10, 11}, 4, 2, {2, 3, 4, 7, 10, 13, 16}, {12, 17}, 91},
  };
  for (const auto& t : timings) {
    const double i = t.interval;
    const char* bombs[] = {"Bomb1", "Bomb2", "Bomb3"};
    for (std::size_t b = 0; b < 3; ++b) {
      cases.push_back({"bomb",
                       bombs[b],
                       i,
                       {},
                       60,
                       onTicks(i, {{1, own("Sim_Script_TvisibleOff", bombs[b])},
                                   {t.bombs[b], own("Sim_Script_Texplode", bombs[b])}})});
    }
    cases.push_back({"Rio11", "Rio11", i, {}, 30, onTicks(i, {{t.rio11, own("Sim_Script_Texplode", "Rio11")}})});
    cases.push_back({"Rio22", "Rio22", i, {}, 30, onTicks(i, {{t.rio22, own("Sim_Script_Texplode", "Rio22")}})});
    const char* opening[] = {"Vantor511", "Vantor512", "Vantor515", "Vantor517",
                             "Vantor516", "Vantor514", "Vantor5113"};
    std::vector<std::pair<int, std::string>> sensor2 = {{1, own("Sim_Script_TvisibleOff", "Sensor2")}};
    for (std::size_t m = 0; m < 7; ++m) sensor2.push_back({t.sensor2[m], message(opening[m])});
    cases.push_back({"Sensor2", "Sensor2", i, {}, 80, onTicks(i, sensor2)});
    cases.push_back({"Sensor3",
                     "Sensor3",
                     i,
                     {},
                     80,
                     onTicks(i, {{1, own("Sim_Script_TvisibleOff", "Sensor3")},
                                 {t.sensor3[0], message("Vantor5114")},
                                 {t.sensor3[1], message("Vantor5117")}})});
    cases.push_back({"Rio7",
                     "Rio7",
                     i,
                     {},
                     400,
                     onTicks(i, {{1, own("Sim_Script_Mhover", "Rio7")}, {t.path, path("Rio7", "RioPath", "600")}})});
    cases.push_back({"Tank1",
                     "Tank1",
                     i,
                     {},
                     400,
                     onTicks(i, {{1, own("Sim_Script_Mhover", "Tank1")}, {t.path, path("Tank1", "Tpath1", "400")}})});
    cases.push_back({"Tank2",
                     "Tank2",
                     i,
                     {},
                     400,
                     onTicks(i, {{1, own("Sim_Script_Mhover", "Tank2")}, {t.path, path("Tank2", "Tpath2", "600")}})});
    cases.push_back({"Sensor1", "Sensor1", i, {}, 20, onTicks(i, {{1, own("Sim_Script_TvisibleOff", "Sensor1")}})});
    cases.push_back({"SenSP", "SenSP", i, {}, 20, onTicks(i, {{1, own("Sim_Script_TvisibleOff", "SenSP")}})});
    cases.push_back({"Brisko1", "Brisko1", i, {}, 20, {}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    check(c);
  }
}

TEST(Vantor51Programs, StatesThatOnlyRecordsReach) {
  const Case cases[] = {
      // State 5 runs at once (timer 0 minus the interval), then 6, 3 and 3 s.
      {"Sensor3 state 5 after its first series",
       "Sensor3",
       1.0,
       {{40.5, 5}},
       60,
       {at(1, own("Sim_Script_TvisibleOff", "Sensor3")), at(22, message("Vantor5114")), at(32, message("Vantor5117")),
        at(46, message("Vantor518")), at(49, message("Vantor519")), at(52, message("General_2"))}},
      {"Sensor3 state 5 during its first series cuts it short",
       "Sensor3",
       1.0,
       {{10.5, 5}},
       60,
       {at(1, own("Sim_Script_TvisibleOff", "Sensor3")), at(16, message("Vantor518")), at(19, message("Vantor519")),
        at(22, message("General_2"))}},
      {"Sensor3 state 5 at 2.0 s ticks: 6 s are 3 ticks, 3 s are 2",
       "Sensor3",
       2.0,
       {{40.5, 5}},
       60,
       {at(2, own("Sim_Script_TvisibleOff", "Sensor3")), at(24, message("Vantor5114")), at(34, message("Vantor5117")),
        at(46, message("Vantor518")), at(50, message("Vantor519")), at(54, message("General_2"))}},
      {"Brisko1 state 2 after its end explodes at once",
       "Brisko1",
       1.0,
       {{5.5, 2}},
       10,
       {at(5.5, own("Sim_Script_Texplode", "Brisko1"))}},
      {"Brisko1 state 2 before its first tick explodes at once and ends",
       "Brisko1",
       1.0,
       {{0.5, 2}},
       10,
       {at(0.5, own("Sim_Script_Texplode", "Brisko1"))}},
      {"SenSP state 2 explodes at once",
       "SenSP",
       1.0,
       {{5.5, 2}},
       10,
       {at(1, own("Sim_Script_TvisibleOff", "SenSP")), at(5.5, own("Sim_Script_Texplode", "SenSP"))}},
      {"-2 ends a program", "Bomb1", 1.0, {{3.5, kEnded}}, 30, {at(1, own("Sim_Script_TvisibleOff", "Bomb1"))}},
      {"a state without a row leaves it idle", "Rio11", 1.0, {{2.5, 9}}, 30, {}},
  };
  for (const Case& c : cases) check(c);
}

// A motion program puts its entity to sleep and wakes it; its timer stands
// still meanwhile. The owner's resume runs one tick at once, which finds the
// program still suspended.
TEST(Vantor51Programs, SuspendingAMotionProgram) {
  Scenario scenario;
  scenario.add("Tank1");
  scenario.deliver(10.5, "Tank1", {{"type", 5}}).deliver(20.5, "Tank1", {{"type", 6}});
  scenario.suspend(100.5, "Tank1").resume(110.5, "Tank1");
  const Trace trace = run(scenario, 400);
  // 180 s of ticks, of which 10 were spent asleep twice.
  EXPECT_EQ(scripts(trace),
            (Calls{at(1, own("Sim_Script_Mhover", "Tank1")), at(10.5, own("Sim_Script_Sleep", "Tank1")),
                   at(20.5, own("Sim_Script_WakeUp", "Tank1")), at(100.5, own("Sim_Script_Sleep", "Tank1")),
                   at(110.5, own("Sim_Script_WakeUp", "Tank1")), at(201.5, path("Tank1", "Tpath1", "400"))}));
}

}  // namespace
}  // namespace vantor51_test
