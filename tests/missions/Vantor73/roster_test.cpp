// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor73_test {
namespace {

using Calls = std::vector<std::string>;

constexpr int kCommand = runtime::kEventCommand;
constexpr int kSuspendRecord = runtime::kEventSuspend;
constexpr int kResumeRecord = runtime::kEventResume;

std::string tick(int id) {
  return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}";
}
std::string endCycle(std::string_view entity) {
  return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))});
}
std::string launch(std::string_view entity, std::string_view target, int flag) {
  return callText("Sim_Script_TlaunchAtTarget",
                  {arg(idOf(entity)), arg(idOf(target)), arg(flag)});
}

// The calls of a run without the host's own lines.
Calls callsOf(const Trace &trace) {
  Calls calls;
  for (const Line &line : trace.lines)
    if (!line.text.starts_with("> "))
      calls.push_back(at(line.time, line.text));
  return calls;
}

TEST(Vantor73RosterInHost,
     EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // A space before "Character" is removed and the underscore kept; the case
  // of a letter counts, and the entity name alone is no class name.
  scenario.addAs("Huey_4 Character", 900)
      .addAs("huey_4Character", 901)
      .addAs("Huey_4", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 76u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Huey_4 Character\" = 1"),
            1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"huey_4Character\" = 0"),
            1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Huey_4\" = 0"), 1u);
  EXPECT_EQ(
      trace.callsDuring("attach 900"),
      (Calls{callText("Sim_Conditions_GetCharacterCallInterval", {"900"}) +
                 " = 1",
             callText("Sim_Behavior_GetSoundId", {str("Ostrel10")}) + " = " +
                 arg(soundIdOf("Ostrel10"))}));
  EXPECT_EQ(trace.timesOf(tick(900)), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"),
            1u);
  for (const std::string &entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) +
                          " \"" + entity + "Character\" = 1"),
              1u);
    const bool passive =
        std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(
        trace.timesOf(tick(id)),
        (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
    if (passive) {
      EXPECT_TRUE(
          trace.callsDuring("handleEvent " + std::to_string(id)).empty());
    }
  }
}

TEST(Vantor73RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char *entity;
    nlohmann::json record;
  };
  const nlohmann::json setStates = {{"type", runtime::kEventSetStates},
                                    {"triggerState", 2},
                                    {"motionState", 2}};
  const Case cases[] = {
      {"F105_1", setStates},
      {"Sandy_2", setStates},
      {"Dpilot", setStates},
      {"Jolly1", {{"type", kCommand}, {"command", 17}}},
      {"Gun1", {{"type", kCommand}, {"command", 17}}},
      {"Tar3", {{"type", kCommand}, {"command", 17}}},
      {"Sandy_1", {{"type", kSuspendRecord}}},
      {"Jolly1", {{"type", runtime::kEventFire}, {"eventIndex", 3}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 8);
    EXPECT_TRUE(
        trace.callsDuring("handleEvent " + std::to_string(idOf(c.entity)), 1.5)
            .empty());
    Scenario plain;
    plain.add(c.entity);
    EXPECT_EQ(callsOf(trace), callsOf(run(plain, 8)));
  }
}

TEST(Vantor73RosterInHost, ACommandUpdatesOnlyTheSiteBehaviourWithoutATick) {
  Scenario scenario;
  scenario.add("AAA2").setStates(1.5, "AAA2", 2, kEnded);
  // Commands between the ticks would bring the 5 s period forward if they
  // advanced the trigger program.
  for (int i = 0; i < 8; ++i)
    scenario.deliver(2.2 + 0.5 * i, "AAA2",
                     {{"type", kCommand}, {"command", 6}});
  const Trace trace = run(scenario, 12);
  EXPECT_EQ(trace.timesOf(launch("AAA2", "Jolly1", 0)),
            (std::vector<double>{1.5, 6, 11}));
  EXPECT_EQ(trace.count(endCycle("AAA2")), 20u);
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(idOf("AAA2")) + ", "),
            13u);
}

TEST(Vantor73RosterInHost,
     SuspendRecordsHoldTheProgramWhileTheSiteBehaviourRuns) {
  Scenario scenario;
  scenario.add("AAA3")
      .deliver(1.5, "AAA3", {{"type", kSuspendRecord}})
      .deliver(25.5, "AAA3", {{"type", kResumeRecord}});
  const Trace trace = run(scenario, 40);
  // The 10 s period stands still from tick 2 to tick 25.
  EXPECT_EQ(trace.timesOf(launch("AAA3", "F105_1", 0)),
            (std::vector<double>{1, 35}));
  EXPECT_EQ(trace.count(endCycle("AAA3")), 40u);
}

TEST(Vantor73RosterInHost,
     SuspendRecordsPutAMotionProgramsVehicleToSleepAndWakeIt) {
  Scenario scenario;
  scenario.add("Convoy_2")
      .setStates(3.5, "Convoy_2", kEnded, 2)
      .deliver(4.5, "Convoy_2", {{"type", kSuspendRecord}})
      .deliver(10.5, "Convoy_2", {{"type", kResumeRecord}});
  // One second of the 2 s wait was gone; the other counts after the resume.
  EXPECT_EQ(scriptsOf(run(scenario, 15), "Convoy_2"),
            (Calls{at(1, script("Mhover", "Convoy_2")),
                   at(3.5, script("Mhover", "Convoy_2")),
                   at(4.5, script("Sleep", "Convoy_2")),
                   at(10.5, script("WakeUp", "Convoy_2")),
                   at(11, path("Convoy_2", "ConvoyPath", 400))}));
}

TEST(Vantor73RosterInHost, SetStatesReachesEachProgramThroughItsOwnField) {
  Scenario scenario;
  scenario.addAll({"Convoy_2", "Gun1", "Jolly1"});
  // The motion field starts the convoy; the trigger field's -2 ends the gun.
  scenario.setStates(3.5, "Convoy_2", kEnded, 2)
      .setStates(3.5, "Gun1", kEnded, 2);
  // A trigger state to a motion character is not read.
  scenario.setStates(3.5, "Jolly1", 3, 5);
  const Trace trace = run(scenario, 30);
  EXPECT_EQ(scriptsOf(trace, "Convoy_2"),
            (Calls{at(1, script("Mhover", "Convoy_2")),
                   at(3.5, script("Mhover", "Convoy_2")),
                   at(5, path("Convoy_2", "ConvoyPath", 400))}));
  EXPECT_EQ(scriptsOf(trace, "Gun1"), Calls{at(1, launch("Gun1", "Tar3", 0))});
  // Jolly1's unlisted motion state 5 leaves it idle.
  EXPECT_EQ(scriptsOf(trace, "Jolly1"),
            Calls{at(1, path("Jolly1", "JollyPath", 300))});
}

TEST(Vantor73RosterInHost, TheHostsSuspendStopsTheMemberAndTheTickChain) {
  Scenario scenario;
  scenario.add("Jolly1")
      .suspend(1.5, "Jolly1")
      .setStates(2.5, "Jolly1", kEnded, 3)
      .resume(4.5, "Jolly1");
  const Trace trace = run(scenario, 7);
  // The record while suspended is dropped; the motion program sleeps and wakes.
  EXPECT_EQ(scriptsOf(trace, "Jolly1"),
            (Calls{at(1, path("Jolly1", "JollyPath", 300)),
                   at(1.5, script("Sleep", "Jolly1")),
                   at(4.5, script("WakeUp", "Jolly1"))}));
  EXPECT_EQ(trace.timesOf(tick(idOf("Jolly1"))),
            (std::vector<double>{1, 2, 5.5, 6.5}));
}

} // namespace
} // namespace vantor73_test
