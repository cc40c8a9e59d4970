// The five trigger programs through the stand-in host. Program calls are
// read by their function and the member's own entity id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor64_test {
namespace {

constexpr int kSuspendRecord = 5, kResumeRecord = 6;

std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string at(double time, const std::string& call) { return arg(time) + " " + call; }

// "<time> <call>" of every Sim_Script_ call whose only argument is the entity's id.
std::vector<std::string> scriptsOf(const Trace& trace, std::string_view entity) {
  const std::string suffix = "(" + std::to_string(idOf(entity)) + ")";
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    if (line.text.ends_with(suffix)) calls.push_back(at(line.time, line.text));
  }
  return calls;
}

struct SensorCase {
  const char* entity;
  double interval;
  double sensorOff;
};

TEST(Vantor64Programs, FiresSwitchTheirSensorOffOnceTheirWaitAfterTheFirstTickHasRunDown) {
  const SensorCase cases[] = {
      // The first tick sets 20.0 s; the twentieth tick after it finds the timer at exactly 0.
      {"Fire1", 1.0, 21},
      {"Fire2", 1.0, 31},
      // At 3.0 s the seventh tick after the first: six leave 2.0 s.
      {"Fire1", 3.0, 24},
      {"Fire2", 3.0, 33},
      {"Fire1", 2.5, 22.5},
  };
  for (const SensorCase& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    const Trace trace = run(scenario, 80);
    EXPECT_EQ(scriptsOf(trace, c.entity),
              std::vector<std::string>{at(c.sensorOff, own("Sim_Script_TsensorOff", c.entity))});
  }
}

TEST(Vantor64Programs, ProgramsThatWaitForStateTwoEndOnTheirFirstTickAndActWithinTheRecord) {
  Scenario scenario;
  scenario.addAll({"Fire3", "SAM_1_2", "SAM_2_3"});
  // From outside the module: no event sets Fire3's state.
  scenario.setStates(5.5, "Fire3", 2, kEnded);
  scenario.setStates(5.5, "SAM_1_2", 2, kEnded).setStates(7.5, "SAM_1_2", 2, kEnded);
  // A state without a row, then the end of the program: neither acts.
  scenario.setStates(5.5, "SAM_2_3", 3, kEnded).setStates(6.5, "SAM_2_3", kEnded, kEnded);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(scriptsOf(trace, "Fire3"), std::vector<std::string>{at(5.5, own("Sim_Script_TsensorOff", "Fire3"))});
  EXPECT_EQ(scriptsOf(trace, "SAM_1_2"),
            (std::vector<std::string>{at(5.5, own("Sim_Script_TdisableCombat", "SAM_1_2")),
                                      at(7.5, own("Sim_Script_TdisableCombat", "SAM_1_2"))}));
  EXPECT_EQ(scriptsOf(trace, "SAM_2_3"), std::vector<std::string>{});
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Fire3")) + " {-2,-2,0,-1,1}").size() ==
              1);  // reschedule only
}

TEST(Vantor64Programs, ASuspendedFireNeitherCountsDownNorActsUntilResumed) {
  Scenario scenario;
  scenario.add("Fire1");
  // Suspended with 16 s to wait after tick 5; the sixteenth tick after the resume at 30.5 acts.
  scenario.deliver(5.5, "Fire1", {{"type", kSuspendRecord}}).deliver(30.5, "Fire1", {{"type", kResumeRecord}});
  const Trace trace = run(scenario, 60);
  EXPECT_EQ(scriptsOf(trace, "Fire1"), std::vector<std::string>{at(46, own("Sim_Script_TsensorOff", "Fire1"))});
}

}  // namespace
}  // namespace vantor64_test
