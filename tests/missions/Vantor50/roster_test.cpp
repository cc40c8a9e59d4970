// The roster through the stand-in host: every class answers to its name,
// and each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor50_test {
namespace {

constexpr int kCommand = runtime::kEventCommand;
constexpr int kSetStates = runtime::kEventSetStates;

std::string tick(int id) {
  return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}";
}
std::string endCycle(std::string_view entity) {
  return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))});
}

std::vector<std::string> hostCalls(const Trace &trace) {
  std::vector<std::string> calls;
  for (const Line &line : trace.lines)
    if (!line.text.starts_with("> "))
      calls.push_back(at(line.time, line.text));
  return calls;
}

TEST(Vantor50RosterInHost,
     EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal(5.0);
  for (const std::string &entity : kInitOrder)
    scenario.add(entity, 5.0);
  // The host's spelling with spaces and a hyphen is normalised; case is not.
  scenario.addAs("Sensor MiG-01 Character", 900)
      .addAs("sensorMiG01Character", 901)
      .addAs("Border1 dCharacter", 902);
  const Trace trace = run(scenario, 12);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 103u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"),
            1u);
  EXPECT_EQ(trace.count(
                "> getCharacterInterface 900 \"Sensor MiG-01 Character\" = 1"),
            1u);
  EXPECT_EQ(
      trace.count("> getCharacterInterface 901 \"sensorMiG01Character\" = 0"),
      1u);
  EXPECT_EQ(
      trace.count("> getCharacterInterface 902 \"Border1 dCharacter\" = 1"),
      1u);
  // The character handed out for the host's spelling is a sensor: it ticks on.
  EXPECT_EQ(trace.timesOf(tick(900)),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  for (const std::string &entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) +
                          " \"" + entity + "Character\" = 1"),
              1u);
    const bool passive =
        std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    // A passive character's first tick is dropped, and with it its chain.
    EXPECT_EQ(trace.timesOf(tick(id)),
              (passive ? std::vector<double>{5} : std::vector<double>{5, 10}));
    if (passive) {
      EXPECT_TRUE(
          trace.callsDuring("handleEvent " + std::to_string(id)).empty());
    }
  }
}

// Records that reach a character whose row has nothing to give them to.
TEST(Vantor50RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char *entity;
    nlohmann::json record;
  };
  const Case cases[] = {
      {"Austin1", {{"type", kSetStates}, {"triggerState", 2}}},
      {"Sa3_33", {{"type", kSetStates}, {"triggerState", 2}}},
      {"Sa8_1Laun1", {{"type", runtime::kEventSuspend}}},
      {"Border2", {{"type", kSetStates}, {"triggerState", 2}}},
      {"Sa6_1Radar", {{"type", kCommand}, {"command", 11}}},
      {"SensorMiG01", {{"type", kCommand}, {"command", 11}}},
      {"TextMessage", {{"type", kCommand}, {"command", 18}}},
      {"Sa3_22", {{"type", runtime::kEventFire}, {"eventIndex", 39}}},
      {"SensorFail", {{"type", runtime::kEventFire}, {"eventIndex", 3}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 15);
    EXPECT_TRUE(
        trace.callsDuring("handleEvent " + std::to_string(idOf(c.entity)), 1.5)
            .empty());
    Scenario plain;
    plain.add(c.entity);
    EXPECT_EQ(hostCalls(trace), hostCalls(run(plain, 15)));
  }
}

// MissionBehavior never reads the pending command: a command only makes one
// more update, and the program does not run for it.
TEST(Vantor50RosterInHost,
     ACommandMakesOneMoreMissionBehaviorUpdateAndNoProgramStep) {
  for (const char *entity :
       {"AudioVantor501_3_4", "SensorFail", "SensorPass"}) {
    SCOPED_TRACE(entity);
    Scenario scenario;
    scenario.add(entity).deliver(3.5, entity,
                                 {{"type", kCommand}, {"command", 11}});
    const Trace trace = run(scenario, 12);
    const std::string id = arg(idOf(entity));
    EXPECT_EQ(
        trace.callsDuring("handleEvent " + id + " {-2,-2,11,-1,3}"),
        (std::vector<std::string>{
            callText("Sim_BConditions_TargetIsHuman", {id}) + " = 0",
            callText("Sim_BActions_NextAirTarget", {id}),
            callText("Sim_BConditions_TargetIsHuman", {id}) + " = 0",
            callText("Sim_BConditions_TargetRange", {id}) + " = 0",
            callText("Sim_BConditions_TargetIsHuman", {id}) + " = 0",
            callText("Sim_BActions_StopCombat", {id}), endCycle(entity)}));
    EXPECT_EQ(
        trace.timesOf(endCycle(entity)),
        (std::vector<double>{1, 2, 3, 3.5, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // One tick chain: start and the twelve ticks schedule; the command does
    // not.
    EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + id + ", "), 13u);
  }
  // The audio schedule keeps its times: the command counted nothing down.
  Scenario scenario;
  scenario.add("AudioVantor501_3_4")
      .deliver(3.5, "AudioVantor501_3_4",
               {{"type", kCommand}, {"command", 11}});
  EXPECT_EQ(scriptsOf(run(scenario, 12), "AudioVantor501_3_4"),
            (std::vector<std::string>{
                at(1, script("TvisibleOff", "AudioVantor501_3_4")),
                at(11, callText("Sim_Script_TplayMessage",
                                {arg(soundIdOf("Vantor501"))}))}));
}

} // namespace
} // namespace vantor50_test
