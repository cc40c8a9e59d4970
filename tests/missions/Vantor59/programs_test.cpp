// The timed programs through the stand-in host: the radio messages from each
// entry state, a new state replacing a sequence under way, the sensors'
// explosions and the tanks' staggered start. Only the Sim_Script_ calls are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor59_test {
namespace {

// The time, then the call: the same form scripts() returns.
std::string at(double time, const std::string& call) { return arg(time) + " " + call; }
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
// A call whose only argument is the entity's id, such as Texplode, Mhover, Sleep or WakeUp.
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string path(std::string_view tank) {
  // The path call as traced; its argument list must match the trace text exactly.
  return callText("Sim_Script_MtrackPath", {arg(idOf(tank)), str("TankPath"), "1", "0", "0", "0", "1200"});
}

// "<time> <call>" of the Sim_Script_ calls, in trace order.
std::vector<std::string> scripts(const Trace& trace) {
  std::vector<std::string> out;
  // Keeps only the Sim_Script_ lines, so records and queries stay out of the comparison.
  for (const Line& line : trace.filter({"Sim_Script_"})) out.push_back(at(line.time, line.text));
  return out;
}

// The messages on ticks of one second: a wait of W seconds is W ticks.
TEST(Vantor59Programs, RadioMessagesFromEachStateTheEventsOrAnyRecordSet) {
  struct Case {
    const char* label;
    std::vector<std::pair<double, int>> states;  // set at those times
    std::vector<std::string> messages;
  };
  // Worked: state 2 set at 1.5 waits ticks 2 to 5, plays MultiForm04 at 5, then four more ticks
  // give MultiForm06 at 9. A later state replaces the sequence: state 5 at 5.5 starts its own
  // eight-tick wait, giving MultiForm09 at 13, and state 2's MultiForm06 never plays.
  const Case cases[] = {
      {"state 2: MultiForm04 after 4 ticks, MultiForm06 4 ticks later",
       {{1.5, 2}},
       {at(5, message("MultiForm04")), at(9, message("MultiForm06"))}},
      {"state 3: MultiForm04 at once, MultiForm06 4 ticks later",
       {{1.5, 3}},
       {at(1.5, message("MultiForm04")), at(5, message("MultiForm06"))}},
      {"state 4: MultiForm06 at once", {{1.5, 4}}, {at(1.5, message("MultiForm06"))}},
      {"state 5: MultiForm09 after 8 ticks", {{1.5, 5}}, {at(9, message("MultiForm09"))}},
      {"state 7: MultiForm14 after 9 ticks", {{1.5, 7}}, {at(10, message("MultiForm14"))}},
      {"state 5 after MultiForm04: MultiForm06 is not played",
       {{1.5, 2}, {5.5, 5}},
       {at(5, message("MultiForm04")), at(13, message("MultiForm09"))}},
      {"state 5 while state 2 waits: neither MultiForm04 nor 06",
       {{1.5, 2}, {3.5, 5}},
       {at(11, message("MultiForm09"))}},
      {"state 9 has no row, -2 ends: nothing", {{1.5, 9}, {2.5, kEnded}}, {}},
      {"-2 ends a sequence under way", {{1.5, 2}, {3.5, kEnded}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("PlaySound");
    // The trigger state is set, and kEnded fills the motion field.
    for (const auto& [time, state] : c.states) scenario.setStates(time, "PlaySound", state, kEnded);
    // The run to 25 covers the latest message, MultiForm09 at 13.
    EXPECT_EQ(scripts(run(scenario, 25)), c.messages);
  }
}

TEST(Vantor59Programs, ASensorExplodesInEveryStateTwoRecordAndOnNothingElse) {
  Scenario scenario;
  const std::vector<std::string> sensors = {"SensorAustin", "SensorBuick", "SensorCorvette", "SensorDodge"};
  for (const std::string& sensor : sensors) {
    // States 2, 3 and 2 arrive at 1.5, 2.5 and 3.5, and explosions come only at the two state-2
    // records.
    scenario.add(sensor).setStates(1.5, sensor, 2, kEnded).setStates(2.5, sensor, 3, kEnded);
    scenario.setStates(3.5, sensor, 2, kEnded);
  }
  const Trace trace = run(scenario, 6);
  for (const std::string& sensor : sensors) {
    EXPECT_EQ(trace.timesOf(own("Sim_Script_Texplode", sensor)), (std::vector<double>{1.5, 3.5})) << sensor;
  }
  // Four sensors with two explosions each: no other script call is made.
  EXPECT_EQ(trace.count("Sim_Script_"), 8u);
}

// One record of motion state 2 to all six, as event 4 sends: Tank1 takes the
// path at once, the others hover and follow 20 ticks apart.
TEST(Vantor59Programs, TanksStartOneAfterAnotherTwentySecondsApart) {
  Scenario scenario;
  // The motion state is 2 and the trigger field is kEnded, the reverse of the sensors' records.
  for (const std::string& tank : kTanks) scenario.add(tank).setStates(1.5, tank, kEnded, 2);
  const Trace trace = run(scenario, 110);
  for (std::size_t i = 0; i < kTanks.size(); ++i) {
    const std::string& tank = kTanks[i];
    SCOPED_TRACE(tank);
    // Every tank hovers at its tick at 1, before any record arrives.
    std::vector<std::string> expected = {at(1, own("Sim_Script_Mhover", tank))};
    if (i == 0) {
      expected.push_back(at(1.5, path(tank)));
    } else {
      expected.push_back(at(1.5, own("Sim_Script_Mhover", tank)));
      // Tank i + 1 follows at 1 + 20 * i, e.g. Tank3 at 41 and Tank6 at 101, within the run to
      // 110.
      expected.push_back(at(1.0 + 20.0 * static_cast<double>(i), path(tank)));
    }
    std::vector<std::string> calls;
    for (const std::string& call : scripts(trace)) {
      // The id must be followed by a comma or a closing bracket, so it does not also match a
      // longer id that begins with the same digits.
      if (call.find("(" + arg(idOf(tank)) + ",") != std::string::npos ||
          call.find("(" + arg(idOf(tank)) + ")") != std::string::npos) {
        calls.push_back(call);
      }
    }
    EXPECT_EQ(calls, expected);
  }
}

TEST(Vantor59Programs, ATanksWaitCountsWholeCallIntervalsAndStopsWhileSuspended) {
  {
    SCOPED_TRACE("call interval 3.0: the seventh tick after the record");
    Scenario scenario;
    // Tank2 waits 20 seconds. At three seconds a tick, six ticks after the record at 4 give only
    // 18 seconds, so the path comes at the seventh tick, at 24.
    scenario.add("Tank2", 3.0).setStates(4, "Tank2", kEnded, 2);
    const Trace trace = run(scenario, 30);
    EXPECT_EQ(trace.timesOf(path("Tank2")), std::vector<double>{24});
  }
  {
    SCOPED_TRACE("suspended by records from 5.5 to 15.5: ten ticks later, with sleep and wake-up");
    Scenario scenario;
    scenario.add("Tank3").setStates(1.5, "Tank3", kEnded, 2);
    // Record types 5 and 6 bring Sleep and WakeUp. The ten ticks from 6 to 15 inside the
    // suspension do not count, which moves Tank3's path from 41 to 51.
    scenario.deliver(5.5, "Tank3", {{"type", 5}}).deliver(15.5, "Tank3", {{"type", 6}});
    const Trace trace = run(scenario, 60);
    EXPECT_EQ(scripts(trace), (std::vector<std::string>{
                                  at(1, own("Sim_Script_Mhover", "Tank3")), at(1.5, own("Sim_Script_Mhover", "Tank3")),
                                  at(5.5, own("Sim_Script_Sleep", "Tank3")),
                                  at(15.5, own("Sim_Script_WakeUp", "Tank3")), at(51, path("Tank3"))}));
  }
  {
    SCOPED_TRACE("state 1 hovers again and ends the wait");
    Scenario scenario;
    // State 1 at 10.5 hovers again, and no path follows by 80, although Tank4 would otherwise
    // start at 61.
    scenario.add("Tank4").setStates(1.5, "Tank4", kEnded, 2).setStates(10.5, "Tank4", kEnded, 1);
    const Trace trace = run(scenario, 80);
    EXPECT_EQ(trace.timesOf(own("Sim_Script_Mhover", "Tank4")), (std::vector<double>{1, 1.5, 10.5}));
    EXPECT_EQ(trace.count("Sim_Script_MtrackPath("), 0u);
  }
}

}  // namespace
}  // namespace vantor59_test
