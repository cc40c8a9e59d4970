// The three trigger programs through the stand-in host. Program calls are
// read by their function and the member's own entity id; radio messages by
// their sound id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor58_test {
namespace {

std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
std::string at(double time, const std::string& call) { return arg(time) + " " + call; }

std::vector<std::string> scripts(const Trace& trace) {
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(at(line.time, line.text));
  return calls;
}

struct LauncherCase {
  const char* label;
  double interval;
  double radarDown;                               // when a state 3 record arrives, or 0 for none
  std::vector<std::pair<double, bool>> switches;  // time, combat enabled
};

TEST(Vantor58Programs, TheLauncherIsSilentForThirtyFiveSecondsAndForGoodOnceItsRadarIsDown) {
  const LauncherCase cases[] = {
      {"no radar loss", 1.0, 0, {{1, false}, {36, true}}},
      {"radar lost in the first 35 s", 1.0, 20.5, {{1, false}, {20.5, false}}},
      {"radar lost later", 1.0, 50.5, {{1, false}, {36, true}, {50.5, false}}},
      // 35.0 s are twelve ticks of 3.0 s.
      {"every 3 s", 3.0, 0, {{3, false}, {39, true}}},
  };
  for (const LauncherCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("NorthLauncher4", c.interval);
    if (c.radarDown > 0) scenario.setStates(c.radarDown, "NorthLauncher4", 3, kEnded);
    const Trace trace = run(scenario, 80);
    std::vector<std::string> expected;
    for (const auto& [time, enabled] : c.switches) {
      expected.push_back(
          at(time, own(enabled ? "Sim_Script_TenableCombat" : "Sim_Script_TdisableCombat", "NorthLauncher4")));
    }
    EXPECT_EQ(scripts(trace), expected);
  }
}

TEST(Vantor58Programs, MessageProgramsPlayOnceTheirWaitAfterTheLastStateTwo) {
  Scenario scenario;
  scenario.addAll({"Bunker_Nth_Target", "Bun_Antenna1"});
  // The record's own update is the first count: the tenth tick after it plays.
  scenario.setStates(5.5, "Bunker_Nth_Target", 2, kEnded);
  // From outside the module; a second record within the wait starts it again.
  scenario.setStates(5.5, "Bun_Antenna1", 2, kEnded).setStates(8.5, "Bun_Antenna1", 2, kEnded);
  const Trace trace = run(scenario, 30);
  EXPECT_EQ(scripts(trace), (std::vector<std::string>{at(13, message("Tessaly15")), at(15, message("Tessaly16"))}));
}

TEST(Vantor58Programs, ASecondRecordWithinTheWaitRestartsItAndAnEndedOrUnlistedStateStaysSilent) {
  Scenario scenario;
  scenario.addAll({"Bunker_Nth_Target", "Bun_Antenna1"});
  scenario.setStates(5.5, "Bunker_Nth_Target", 2, kEnded).setStates(9.5, "Bunker_Nth_Target", 2, kEnded);
  scenario.setStates(5.5, "Bun_Antenna1", 2, kEnded).setStates(7.5, "Bun_Antenna1", kEnded, kEnded);
  scenario.setStates(20.5, "Bun_Antenna1", 4, kEnded);
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(scripts(trace), std::vector<std::string>{at(19, message("Tessaly16"))});
}

}  // namespace
}  // namespace vantor58_test
