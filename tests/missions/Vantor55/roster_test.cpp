// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor55_test {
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

// The calls of a run without the host's own lines.
Calls callsOf(const Trace &trace) {
  Calls calls;
  for (const Line &line : trace.lines)
    if (!line.text.starts_with("> "))
      calls.push_back(at(line.time, line.text));
  return calls;
}

TEST(Vantor55RosterInHost,
     EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // A space before "Character" is removed and the underscore kept; the case
  // of a letter counts, and the entity name alone is no class name.
  scenario.addAs("SA6_L1 Character", 900)
      .addAs("sA6_L1Character", 901)
      .addAs("SA6_L1", 902);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 77u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"SA6_L1 Character\" = 1"),
            1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"sA6_L1Character\" = 0"),
            1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"SA6_L1\" = 0"), 1u);
  EXPECT_EQ(trace.timesOf("Sim_Script_TenableCombat(900)"),
            std::vector<double>{1});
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

TEST(Vantor55RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char *entity;
    nlohmann::json record;
  };
  const nlohmann::json setStates = {{"type", runtime::kEventSetStates},
                                    {"triggerState", 3},
                                    {"motionState", 3}};
  const Case cases[] = {
      {"Kestrow1", setStates},
      {"Fac", setStates},
      {"Fac", {{"type", kCommand}, {"command", 17}}},
      {"Sen1", {{"type", kCommand}, {"command", 17}}},
      {"Kestrow1", {{"type", kSuspendRecord}}},
      {"Sen1", {{"type", runtime::kEventFire}, {"eventIndex", 3}}},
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

TEST(Vantor55RosterInHost, CommandsUpdateOnlyTheLibraryBehaviourWithoutATick) {
  Scenario scenario;
  scenario.addAll({"AAA3", "SA6_L1"});
  // Commands between the ticks would bring the 180 s wait forward if they
  // advanced the trigger program.
  for (int i = 0; i < 20; ++i) {
    scenario.deliver(1.5 + i, "AAA3", {{"type", kCommand}, {"command", 6}});
  }
  scenario.deliver(2.5, "SA6_L1", {{"type", kCommand}, {"command", 6}});
  const Trace trace = run(scenario, 182);
  EXPECT_EQ(
      trace.timesOf("Sim_Script_TlaunchAtTarget(" + arg(idOf("AAA3")) + ", "),
      std::vector<double>{181});
  EXPECT_EQ(trace.timesOf(endCycle("SA6_L1"), idOf("SA6_L1")).size(), 183u);
  EXPECT_EQ(trace.count(endCycle("AAA3")), 202u);
  // Start and one per tick: the commands schedule nothing.
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(idOf("AAA3")) + ", "),
            183u);
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(idOf("SA6_L1")) + ", "),
            183u);
  EXPECT_EQ(
      trace.timesOf("Sim_Script_TenableCombat(" + arg(idOf("SA6_L1")) + ")"),
      std::vector<double>{1});
}

TEST(Vantor55RosterInHost,
     SuspendRecordsHoldTheTriggerProgramWhileTheSiteBehaviourRuns) {
  Scenario scenario;
  scenario.addAll({"SA6_L1", "AAA4"});
  // A state set while the program is suspended waits for the resume and the
  // next tick.
  scenario.deliver(1.5, "SA6_L1", {{"type", kSuspendRecord}})
      .setStates(2.5, "SA6_L1", 3, kEnded)
      .deliver(4.5, "SA6_L1", {{"type", kResumeRecord}});
  // The countdown stands still while suspended: ten seconds later than 211.
  scenario.deliver(100.5, "AAA4", {{"type", kSuspendRecord}})
      .deliver(110.5, "AAA4", {{"type", kResumeRecord}});
  const Trace trace = run(scenario, 230);
  EXPECT_EQ(scriptsOf(trace, "SA6_L1"),
            (Calls{at(1, script("TenableCombat", "SA6_L1")),
                   at(5, callText("Sim_Script_TlaunchAtTarget",
                                  {arg(idOf("SA6_L1")), arg(idOf("Corvette_1")),
                                   "1"}))}));
  EXPECT_EQ(trace.count(endCycle("SA6_L1")), 230u);
  EXPECT_EQ(
      trace.timesOf("Sim_Script_TlaunchAtTarget(" + arg(idOf("AAA4")) + ", "),
      std::vector<double>{221});
  EXPECT_EQ(trace.count(endCycle("AAA4")), 230u);
}

TEST(Vantor55RosterInHost, TheHostsSuspendStopsBothMembersAndDropsRecords) {
  Scenario scenario;
  scenario.add("SA6_L5")
      .suspend(1.5, "SA6_L5")
      .setStates(2.5, "SA6_L5", 3, kEnded)
      .resume(4.5, "SA6_L5");
  const Trace trace = run(scenario, 7);
  // The resume's own tick finds both members still suspended; the chain goes
  // on one call interval later.
  EXPECT_EQ(trace.timesOf(endCycle("SA6_L5")),
            (std::vector<double>{1, 5.5, 6.5}));
  EXPECT_EQ(scriptsOf(trace, "SA6_L5"),
            Calls{at(1, script("TenableCombat", "SA6_L5"))});
}

} // namespace
} // namespace vantor55_test
