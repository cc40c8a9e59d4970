// The roster through the stand-in host: every class answers to its name,
// passive characters stop after one tick and take no record, and
// BridgeSensor's trigger shape takes only state, suspend and resume records.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor71_test {
namespace {

using Calls = std::vector<std::string>;

// The "> " prefix marks the host's own handleEvent line. substr(2) strips it where callsDuring
// wants the bare operation text.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

// Every roster entity is added under its own name. Three more are added under spelled-out names,
// to check how the class name is normalised.
TEST(Vantor71RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Normalisation drops the space and the hyphen; case matters.
  scenario.addAs("Red_7 Character", 900).addAs("Bridge-Sensor Character", 901).addAs("tank1Character", 902);
  const Trace trace = run(scenario, 3.5);

  // The total covers the global character, each roster entity and the three extra names, each
  // asked once.
  EXPECT_EQ(trace.count("> getCharacterInterface "), 52u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Red_7 Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Bridge-Sensor Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"tank1Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    // Within 3.5 s an active character ticks at 1, 2 and 3. A passive one gets only the first tick
    // and schedules no other.
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor71RosterInHost, APassiveCharacterDoesNothingForAnyRecord) {
  const std::vector<nlohmann::json> records = {
      {{"type", 1}},
      {{"type", 3}, {"command", 11}},
      {{"type", 4}, {"eventIndex", 3}},
      {{"type", 5}},
      {{"type", 6}},
      {{"type", 7}, {"triggerState", 2}, {"motionState", 2}},
  };
  // Both are passive characters. Six records of every type arrive one second apart, from 3.5 to
  // 8.5 s.
  for (const char* entity : {"House5", "Bridge4Sensor"}) {
    SCOPED_TRACE(entity);
    Scenario scenario;
    scenario.add(entity);
    double time = 2.5;
    for (const nlohmann::json& record : records) scenario.deliver(time += 1.0, entity, record);
    const Trace trace = run(scenario, 12);
    const int id = idOf(entity);
    // After start's schedule, every line is the host's own.
    const Calls calls = trace.callsDuring("start " + arg(id));
    // start schedules the single first tick with delay 1, and nothing else.
    EXPECT_EQ(calls, Calls{callText("Sim_Behavior_Schedule", {arg(id), "1", "{-2,-2,0,-1,1}"})});
    for (const Line& line : trace.lines) {
      if (line.time > 0) {
        EXPECT_TRUE(line.text.starts_with("> ")) << line.text;
      }
    }
    // Seven handleEvent calls: the one tick and the six records, none of them followed by a call
    // of the character's own.
    EXPECT_EQ(trace.count("> handleEvent " + arg(id) + " "), 7u);
  }
}

struct TriggerCase {
  const char* label;
  nlohmann::json record;
  Calls calls;
};

// For BridgeSensor only a type 7 record with trigger state 2 gives a Texplode. Commands and fire
// records give nothing.
TEST(Vantor71RosterInHost, BridgeSensorTakesOnlyStateRecordsAndExplodesOnStateTwoInTheSameCall) {
  const int id = idOf("BridgeSensor");
  const TriggerCase cases[] = {
      {"state 2", {{"type", 7}, {"triggerState", 2}}, {callText("Sim_Script_Texplode", {arg(id)})}},
      {"state 2 with a motion state",
       {{"type", 7}, {"triggerState", 2}, {"motionState", 3}},
       {callText("Sim_Script_Texplode", {arg(id)})}},
      {"state 1 ends the program again", {{"type", 7}, {"triggerState", 1}}, {}},
      {"the default -2 leaves it ended", {{"type", 7}}, {}},
      {"a command", {{"type", 3}, {"command", 11}}, {}},
      {"a fire record", {{"type", 4}, {"eventIndex", 13}}, {}},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("BridgeSensor");
    // The second record, with default states, checks that it does not explode again or start
    // anything after the first.
    scenario.deliver(5.5, "BridgeSensor", c.record).deliver(7.5, "BridgeSensor", {{"type", 7}});
    const Trace trace = run(scenario, 10);
    // The first tick only ends the program; the record acts within its call.
    EXPECT_EQ(trace.callsDuring(tick(id).substr(2)),
              Calls{callText("Sim_Behavior_Schedule", {arg(id), "1", "{-2,-2,0,-1,1}"})});
    std::vector<std::string> effects;
    for (const Line& line : trace.filter({"Sim_Script_"})) effects.push_back(at(line.time, line.text));
    Calls expected;
    for (const std::string& call : c.calls) expected.push_back(at(5.5, call));
    EXPECT_EQ(effects, expected);
    // Unlike a passive character, BridgeSensor keeps ticking every second: ten ticks over 10 s.
    EXPECT_EQ(trace.timesOf(tick(id)).size(), 10u);
  }
}

// Red_7 ignores state records, suspend, resume and fire records, but acts on command 11. Its ticks
// at 1 to 4 s are not halted by the suspend record.
TEST(Vantor71RosterInHost, ALibraryCharacterTakesCommandsAndIgnoresStateSuspendAndResumeRecords) {
  Scenario scenario;
  scenario.add("Red_7");
  // setStates delivers a type 7 record with trigger and motion state 2, which is the {2,2,0,-1,7}
  // checked below.
  scenario.setStates(1.5, "Red_7", 2, 2);
  scenario.deliver(1.6, "Red_7", {{"type", 5}});
  scenario.deliver(1.7, "Red_7", {{"type", 6}});
  scenario.deliver(1.8, "Red_7", {{"type", 4}, {"eventIndex", 1}});
  scenario.deliver(2.5, "Red_7", {{"type", 3}, {"command", 11}});
  const Trace trace = run(scenario, 4.5);
  const int id = idOf("Red_7");
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {2,2,0,-1,7}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,-1,5}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,-1,6}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,1,4}").empty());
  // The command updates the patrol at once, without a schedule of its own.
  const Calls command = trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,11,-1,3}");
  EXPECT_FALSE(command.empty());
  EXPECT_TRUE(std::none_of(command.begin(), command.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_Schedule("); }));
  // The suspend at 1.6 is ignored, so the tick at 2 s still arrives.
  EXPECT_EQ(trace.timesOf(tick(id)), (std::vector<double>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace vantor71_test
