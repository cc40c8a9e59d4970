// The empty campaign shell, delivered as Vantor08, Vantor05, Vantor06 and
// Vantor07: one prototype, a GlobalCharacter that only keeps its tick chain.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"

namespace {

using namespace module_test;

std::vector<std::string> shells() {
  std::vector<std::string> paths;
  std::istringstream in(VANTOR08_MODULES);
  for (std::string path; std::getline(in, path, '|');) paths.push_back(path);
  return paths;
}

TEST(CampaignShell, OnePrototypeTheGlobalCharacterAndEveryOtherNameNull) {
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 1u);
  ASSERT_NE(registry.prototype("GlobalCharacter"), nullptr);
}

TEST(CampaignShell, AllFourKeepTheTickChainIgnoreFiresAndGiveTheSameTrace) {
  std::vector<std::vector<std::string>> traces;
  for (const std::string& path : shells()) {
    SCOPED_TRACE(path);
    const Module shell{path, {{"Tower", 1}}, {}};
    Scenario scenario(shell);
    scenario.addGlobal().add("Tower").fire(2.5, 1).fire(2.5, 0).suspend(3.5, "GlobalCharacter");
    scenario.resume(5.5, "GlobalCharacter");
    const Trace trace = run(scenario, 8);
    EXPECT_TRUE(trace.callsDuring("handleEvent 0 {-2,-2,0,1,4}").empty());
    EXPECT_EQ(trace.count("> getCharacterInterface 1 \"TowerCharacter\" = 0"), 1u);
    // Ticks at 1 to 3; the tick at 4 is dropped while suspended; resume ticks at once and the chain goes on.
    EXPECT_EQ(trace.timesOf("Sim_Behavior_Schedule(0, 1,"), (std::vector<double>{0, 1, 2, 3, 5.5, 6.5, 7.5}));
    std::vector<std::string> lines;
    for (const Line& line : trace.lines) lines.push_back(arg(line.time) + " " + line.text);
    traces.push_back(lines);
  }
  ASSERT_EQ(traces.size(), 4u);
  for (std::size_t i = 1; i < traces.size(); ++i) EXPECT_EQ(traces[i], traces[0]);
}

}  // namespace
