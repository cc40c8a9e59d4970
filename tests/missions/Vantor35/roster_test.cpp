// The roster through the stand-in host: every class answers to its name, and
// each handleEvent shape treats ticks and records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor35_test {
namespace {

// Text of a tick record delivered to one id, as the host trace shows it.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
// Times from first to last inclusive, one per step, matching a character that ticks every step
// seconds.
std::vector<double> seconds(double first, double last, double step = 1.0) {
  std::vector<double> all;
  for (double t = first; t <= last; t += step) all.push_back(t);
  return all;
}
// Expected text of the end-cycle call made on the entity's own id.
std::string endCycle(const char* entity) { return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))}); }

TEST(Vantor35RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  scenario.addAs("Peldrin1 Character", 900).addAs("CityCharacter", 901).addAs("SA_8 Target-2Character", 902);
  // Running to 3.5 s gives ticks at 1, 2 and 3 s.
  const Trace trace = run(scenario, 3.5);

  // The total must match one interface query per added character: the global, the roster and the
  // three extra names.
  EXPECT_EQ(trace.count("> getCharacterInterface "), 62u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Peldrin1 Character\" = 1"), 1u);  // the space is dropped
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"CityCharacter\" = 0"), 1u);       // "city" is small
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"SA_8 Target-2Character\" = 1"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + classOf(entity) + "\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    // A passive character ticks only once, at 1 s; every other character ticks at each of the
    // three seconds.
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : seconds(1, 3)));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), seconds(1, 3));
}

TEST(Vantor35RosterInHost, CommandsReachOnlyLibraryBehavioursWithoutARescheduleAndSetStatesOnlyPrograms) {
  const nlohmann::json command = {{"type", 3}, {"command", 12}};
  Scenario scenario;
  scenario.addAll({"Tank_3", "Tank_1", "Peldrin1", "SA8_Launcher", "city"});
  for (const char* entity : {"Tank_3", "Tank_1", "Peldrin1", "SA8_Launcher", "city"}) {
    // A type 3 command record, command 12, reaches each of the five characters at 2.5 s.
    scenario.deliver(2.5, entity, command);
  }
  // State records at 3.5 s: a trigger state for the site, and state 2 for two characters whose
  // behaviours are not programs.
  scenario.setStates(3.5, "SA8_Launcher", 3, kEnded).setStates(3.5, "Peldrin1", 2, 2).setStates(3.5, "city", 2, 2);
  const Trace trace = run(scenario, 5);

  for (const char* entity : {"Tank_3", "Tank_1", "city"}) {
    // Tanks and the city make no call at all on the command.
    EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,12,-1,3}").empty()) << entity;
  }
  // The close-air-support and site behaviours run once on the command; nothing is rescheduled.
  for (const char* entity : {"Peldrin1", "SA8_Launcher"}) {
    SCOPED_TRACE(entity);
    const std::vector<std::string> onCommand =
        trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {-2,-2,12,-1,3}");
    // Exactly one end cycle for each of these, on its own id.
    EXPECT_EQ(std::count(onCommand.begin(), onCommand.end(), endCycle(entity)), 1);
    for (const std::string& call : onCommand) {
      EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule(") || call.starts_with("Sim_Script_")) << call;
    }
  }
  // The site's program alone takes the record; its Sam3MilesBehavior is not run.
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("SA8_Launcher")) + " {3,-2,0,-1,7}"),
            std::vector<std::string>{own("Sim_Script_TenableCombat", "SA8_Launcher")});
  // State records make no call on characters without a program.
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("Peldrin1")) + " {2,2,0,-1,7}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(idOf("city")) + " {2,2,0,-1,7}").empty());
}

// When Tank_2's trigger state is recorded, and the script calls and messages expected from the
// record on.
struct Tank2Case {
  const char* label;
  double recordAt;
  std::vector<std::string> calls;  // Tank_2's script calls and messages
};

// The message lands 34.5 s after the record in both cases, 0.5 to 35 and 5.5 to 40, so a path that
// has started does not delay it.
TEST(Vantor35RosterInHost, ATriggerStateForTank2EndsItsMotionProgramWhetherOrNotThePathHasStarted) {
  const Tank2Case cases[] = {
      {"before the first tick: the path never starts", 0.5, {at(35, message("Peldrin4"))}},
      {"after it: the path started on the first tick",
       5.5,
       {at(1, trackPath("Tank_2", "Tank2 path", 1500)), at(40, message("Peldrin4"))}},
  };
  for (const Tank2Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("Tank_2").setStates(c.recordAt, "Tank_2", 2, kEnded);
    const Trace trace = run(scenario, 100);
    // Each entry begins with its time, which std::stod reads so that script calls and messages can
    // be merged in time order.
    std::vector<std::string> calls = scriptsOf(trace, "Tank_2");
    for (const std::string& m : timeline(trace, {"Sim_Script_TplayMessage("})) calls.push_back(m);
    std::sort(calls.begin(), calls.end(),
              [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); });
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(Vantor35RosterInHost, SuspendRecordsFreezeBothProgramsOfTank1AndPutItToSleep) {
  const nlohmann::json suspendRecord = {{"type", 5}}, resumeRecord = {{"type", 6}};
  Scenario scenario;
  scenario.add("Tank_1").add("Tank_1_1");
  // Four ticks asleep: the first call comes four seconds late.
  scenario.deliver(4.5, "Tank_1", suspendRecord).deliver(8.5, "Tank_1", resumeRecord);
  // Tank_1_1 is suspended for 10 s, so its 30 s hover ends at 41 instead of 31.
  scenario.deliver(10.5, "Tank_1_1", suspendRecord).deliver(20.5, "Tank_1_1", resumeRecord);
  const Trace trace = run(scenario, 60);
  // Tank_1's path, started at 1 s, runs through its suspension, while its messages move from 11
  // and 17 to 15 and 21.
  EXPECT_EQ(timeline(trace, {"Sim_Script_"}),
            (std::vector<std::string>{
                at(1, trackPath("Tank_1", "Tank1 path", 1500)), at(1, own("Sim_Script_Mhover", "Tank_1_1")),
                at(4.5, own("Sim_Script_Sleep", "Tank_1")), at(8.5, own("Sim_Script_WakeUp", "Tank_1")),
                at(10.5, own("Sim_Script_Sleep", "Tank_1_1")), at(15, message("Peldrin1")),
                at(20.5, own("Sim_Script_WakeUp", "Tank_1_1")), at(21, message("Peldrin2")),
                at(41, trackPath("Tank_1_1", "Tank1 path", 1500))}));
}

}  // namespace
}  // namespace vantor35_test
