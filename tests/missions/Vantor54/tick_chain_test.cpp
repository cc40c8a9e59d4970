// One tick chain per character, whatever the host delivers: a tick record the
// host makes itself, handed to a character whose own tick is outstanding, is
// dropped, so every tick and every action keeps its time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "simhost_run.h"

namespace vantor54_test {
namespace {

const nlohmann::json kHostTick = {{"type", runtime::kEventTick}};

// The entity runs alone; the host suspends it at 4.2 s and resumes it at 5.5 s.
Scenario alone(std::string_view entity) {
  Scenario scenario;
  scenario.add(entity).suspend(4.2, entity).resume(5.5, entity);
  return scenario;
}

// The trace without the host operations of the given times that begin with `op`.
std::vector<std::pair<double, std::string>> without(const Trace& trace, const std::vector<double>& times,
                                                    const std::string& op) {
  std::vector<std::pair<double, std::string>> kept;
  for (const Line& line : trace.lines) {
    const bool dropped = line.text == op && std::find(times.begin(), times.end(), line.time) != times.end();
    if (!dropped) kept.emplace_back(line.time, line.text);
  }
  return kept;
}

TEST(TickChain, AHostMadeTickChangesNoTickAndNoActionOfATriggerALibraryOrTheGlobalCharacter) {
  // Between two ticks, while suspended, and between ticks after the resume.
  const std::vector<double> deliveries = {2.5, 4.5, 6.2};
  for (const char* entity : {"ITC11", "Austin_1", "GlobalCharacter"}) {
    SCOPED_TRACE(entity);
    Scenario handed = alone(entity);
    for (double at : deliveries) handed.deliver(at, entity, kHostTick);
    const Trace withHostTicks = run(handed, 20);
    const Trace plain = run(alone(entity), 20);
    const std::string delivery = "handleEvent " + std::to_string(idOf(entity)) + " {-2,-2,0,-1,1}";
    EXPECT_EQ(without(withHostTicks, deliveries, "> " + delivery), without(plain, {}, ""));
    // Each delivery reached the character and made no call.
    for (double at : deliveries) EXPECT_EQ(withHostTicks.callsDuring(delivery, at), std::vector<std::string>{});
  }
}

TEST(TickChain, TheLauncherHandedAHostTickStillLaunchesEveryFiveSeconds) {
  Scenario scenario;
  scenario.add("ITC11").deliver(2.5, "ITC11", kHostTick);
  const Trace trace = run(scenario, 12);
  EXPECT_EQ(trace.timesOf("Sim_Script_TlaunchAtTarget(", idOf("ITC11")), (std::vector<double>{1, 6, 11}));
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_Schedule", {std::to_string(idOf("ITC11")), "1", "{-2,-2,0,-1,1}"})),
            (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace vantor54_test
