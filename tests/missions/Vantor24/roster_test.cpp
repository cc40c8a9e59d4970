// The roster through the stand-in host: every class answers to its name,
// passive characters stop after one tick, and a library character takes
// only ticks and commands.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor24_test {
namespace {

using Calls = std::vector<std::string>;

// The text of a plain tick record reaching the entity with the given id.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

// A linear search of a group's names.
bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

// Entities 900 to 902 carry near-miss class names. 900 lacks the underscore of Austin_1 and 902
// has a lower-case "character", and both are refused; 901 is accepted despite its extra hyphen.
TEST(Vantor24RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Austin 1Character", 900).addAs("Austin-_1Character", 901).addAs("sen1character", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Austin 1Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Austin-_1Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"sen1character\" = 0"), 1u);
  // Every roster class must be found under its own name. Passive classes tick only at 1, while the
  // others tick at 1, 2 and 3 within the 3.5 s run.
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// The state change arrives as a type 7 record with state 1 in its first field, and the suspend and
// resume arrive as types 5 and 6. Each of them produces no calls at all.
TEST(Vantor24RosterInHost, ALibraryCharacterTakesCommandsAndIgnoresStateSuspendAndResumeRecords) {
  Scenario scenario;
  scenario.add("FControl");
  scenario.setStates(1.5, "FControl", 1, kEnded);
  scenario.deliver(1.6, "FControl", {{"type", 5}});
  scenario.deliver(1.7, "FControl", {{"type", 6}});
  scenario.deliver(2.5, "FControl", {{"type", 3}, {"command", 11}});
  const Trace trace = run(scenario, 4.5);
  const int id = idOf("FControl");
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {1,-2,0,-1,7}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,-1,5}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,-1,6}").empty());
  // One more update of the navigation at once, and the tick chain unchanged.
  const Calls command = trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,11,-1,3}");
  EXPECT_EQ(std::count(command.begin(), command.end(), callText("Sim_Behavior_SetEndCycle", {arg(id)})), 1);
  EXPECT_TRUE(std::none_of(command.begin(), command.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_Schedule("); }));
  EXPECT_EQ(trace.timesOf(tick(id)), (std::vector<double>{1, 2, 3, 4}));
}

// Six records of types 1 and 3 to 7 arrive a second apart, from 1.5 to 6.5.
TEST(Vantor24RosterInHost, APassiveCharacterIgnoresEveryRecord) {
  Scenario scenario;
  scenario.add("Trench_10");
  const std::vector<nlohmann::json> records = {
      {{"type", 1}}, {{"type", 3}, {"command", 11}},    {{"type", 4}, {"eventIndex", 1}}, {{"type", 5}},
      {{"type", 6}}, {{"type", 7}, {"triggerState", 1}}};
  for (std::size_t i = 0; i < records.size(); ++i) {
    scenario.deliver(1.5 + static_cast<double>(i), "Trench_10", records[i]);
  }
  const Trace trace = run(scenario, 8);
  const int id = idOf("Trench_10");
  // The tick at 1 plus one handleEvent per record, so 7 in all; no further ticks follow.
  EXPECT_EQ(trace.count("> handleEvent " + arg(id)), 1 + records.size());
  // Every line after attach must be a host-side line starting with "> ", so the passive character
  // makes no calls of its own.
  for (const Line& line : trace.lines) {
    if (line.time > 0 && !line.text.starts_with("> ")) ADD_FAILURE() << line.text;
  }
}

}  // namespace
}  // namespace vantor24_test
