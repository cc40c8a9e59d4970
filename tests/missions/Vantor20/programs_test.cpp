// The trigger programs through the stand-in host: what the first tick does,
// and the states that set-states records start. Only the programs' calls
// (Sim_Script_) are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor20_test {
namespace {

using Calls = std::vector<std::string>;

// A call whose one argument is the entity's id.
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
// The program's message call, with the sound's id.
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }

// For each interval, runs ten ticks and a half and requires that the only program calls come at
// the first tick: hiding Dodge_Target and RunwayEXP, then the Use1 message.
TEST(Vantor20Programs, TheFirstTickHidesTheRunwayObjectsAndPlaysTheOpeningMessage) {
  for (double interval : {1.0, 2.5}) {
    SCOPED_TRACE(interval);
    Scenario scenario;
    for (const std::string& entity : join({kTriggerOnly, kSam20Miles, {"SAM_2"}})) scenario.add(entity, interval);
    // 10 * interval + 0.5 takes in ten ticks at either interval.
    const Trace trace = run(scenario, 10 * interval + 0.5);
    EXPECT_EQ(stampedCalls(trace, {"Sim_Script_"}),
              (Calls{at(interval, own("Sim_Script_TvisibleOff", "Dodge_Target")),
                     at(interval, own("Sim_Script_TvisibleOff", "RunwayEXP")), at(interval, message("Use1"))}));
  }
}

// One entity, the states records set for it at given times, and the program calls expected after
// the first tick.
struct Case {
  const char* label;
  const char* entity;
  std::vector<std::pair<double, int>> states;  // set at those times
  Calls calls;                                 // after the first tick
};

// Each case runs the entity alone to 8; calls stamped "1 ", those of the first tick at time 1, are
// dropped, so only the record-started states are compared.
TEST(Vantor20Programs, StatesSetByRecords) {
  const Case cases[] = {
      {"A_Launch_1: state 2 twice",
       "A_Launch_1",
       {{2.5, 2}, {3.5, 2}},
       {at(2.5, own("Sim_Script_TdisableCombat", "A_Launch_1")),
        at(3.5, own("Sim_Script_TdisableCombat", "A_Launch_1"))}},
      {"B_Launch_4: state 2", "B_Launch_4", {{2.5, 2}}, {at(2.5, own("Sim_Script_TdisableCombat", "B_Launch_4"))}},
      {"SAM_2: state 2", "SAM_2", {{2.5, 2}}, {at(2.5, own("Sim_Script_TdisableCombat", "SAM_2"))}},
      {"SAM_2: state 1 again does nothing", "SAM_2", {{2.5, 1}}, {}},
      {"RunwayEXP: state 2 explodes, state 1 hides again",
       "RunwayEXP",
       {{2.5, 2}, {3.5, 1}},
       {at(2.5, own("Sim_Script_Texplode", "RunwayEXP")), at(3.5, own("Sim_Script_TvisibleOff", "RunwayEXP"))}},
      {"Dodge_Target: state 2 has no row and stays", "Dodge_Target", {{2.5, 2}}, {}},
      {"sensorMassege: state 1 plays again, 2 nothing, 3 hides, 4 nothing",
       "sensorMassege",
       {{2.5, 1}, {3.5, 2}, {4.5, 3}, {5.5, 4}},
       {at(2.5, message("Use1")), at(4.5, own("Sim_Script_TvisibleOff", "sensorMassege"))}},
      {"-2 ends a program without any action", "A_Launch_1", {{2.5, kEnded}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    // Each record sets the case's state with kEnded as the second state.
    for (const auto& [time, state] : c.states) scenario.setStates(time, c.entity, state, kEnded);
    Calls calls;
    for (const std::string& call : stampedCalls(run(scenario, 8), {"Sim_Script_"})) {
      if (!call.starts_with("1 ")) calls.push_back(call);
    }
    EXPECT_EQ(calls, c.calls);
  }
}

}  // namespace
}  // namespace vantor20_test
