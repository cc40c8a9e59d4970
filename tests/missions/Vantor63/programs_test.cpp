// The first target's program through the stand-in host: idle until trigger
// 2, then designation, message and the designation removed.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor63_test {
namespace {

using Calls = std::vector<std::string>;

std::string designate(int on) { return callText("Sim_Actions_SetDesignation", {arg(idOf("Korve_Target1")), arg(on)}); }

// The program's calls: designations and the message.
Calls programCalls(const Trace& trace) {
  Calls calls;
  for (const Line& line : trace.filter({"Sim_Actions_SetDesignation(", "Sim_Script_TplayMessage("})) {
    calls.push_back(at(line.time, line.text));
  }
  return calls;
}

TEST(Vantor63ProgramsInHost, EventOnesRecordStartsTheDesignationSequence) {
  struct Case {
    double interval;
    Calls expected;
  };
  const Case cases[] = {
      // The record comes at 5, after the target's own tick: 40 ticks, then 400, then the next.
      {1.0, {at(45, designate(1)), at(445, message("MERTH4")), at(446, designate(0))}},
      // 40.0 s at 3 s a tick is 14 ticks; 400.0 s is 134; 1.0 s one tick.
      {3.0, {at(45, designate(1)), at(447, message("MERTH4")), at(450, designate(0))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("call interval " + std::to_string(c.interval));
    Scenario scenario;
    scenario.addGlobal().add("Korve_Target1", c.interval).near("Korve_Target1", 30000.0, "F15_1", 4.5);
    const Trace trace = run(scenario, 500);
    EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_Schedule", {arg(idOf("Korve_Target1")), "0", "{2,-2,0,-1,7}"})),
              std::vector<double>{5});
    EXPECT_EQ(programCalls(trace), c.expected);
  }
}

TEST(Vantor63ProgramsInHost, RecordsSetStatesUnlessTheCharacterIsSuspended) {
  struct Case {
    const char* label;
    std::vector<nlohmann::json> records;  // {"at", record} pairs, delivered to "Korve_Target1"
    bool hostSuspends;                    // the host suspends the character from 5.5 to 20.5
    Calls expected;
  };
  const nlohmann::json trigger2 = {{"type", runtime::kEventSetStates}, {"triggerState", 2}};
  const Case cases[] = {
      // State 1 ended the program on its first tick; nothing more.
      {"no record", {}, false, {}},
      // Delivered before a tick: the 40.0 s count from tick 11 on.
      {"trigger 2",
       {{10.5, trigger2}},
       false,
       {at(50, designate(1)), at(450, message("MERTH4")), at(451, designate(0))}},
      // A second record starts the sequence again.
      {"trigger 2 twice",
       {{10.5, trigger2}, {30.5, trigger2}},
       false,
       {at(70, designate(1)), at(470, message("MERTH4")), at(471, designate(0))}},
      // 3 and 5 enter the sequence midway; 1 ends it.
      {"trigger 3",
       {{10.5, {{"type", 7}, {"triggerState", 3}}}},
       false,
       {at(10.5, message("MERTH4")), at(11, designate(0))}},
      {"trigger 2 then 1", {{10.5, trigger2}, {20.5, {{"type", 7}, {"triggerState", 1}}}}, false, {}},
      // Dropped while the character is suspended.
      {"suspended", {{10.5, trigger2}}, true, {}},
      // Only the program suspended: the state is taken and acts on the first tick after the resume, 21.
      {"program suspended",
       {{5.5, {{"type", runtime::kEventSuspend}}}, {10.5, trigger2}, {20.5, {{"type", runtime::kEventResume}}}},
       false,
       {at(61, designate(1)), at(461, message("MERTH4")), at(462, designate(0))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("Korve_Target1");
    if (c.hostSuspends) scenario.suspend(5.5, "Korve_Target1").resume(20.5, "Korve_Target1");
    for (const nlohmann::json& r : c.records) scenario.deliver(r[0].get<double>(), "Korve_Target1", r[1]);
    EXPECT_EQ(programCalls(run(scenario, 500)), c.expected);
  }
}

}  // namespace
}  // namespace vantor63_test
