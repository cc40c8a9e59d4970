// The roster through the stand-in host: every class answers to its name, and
// each kind's handleEvent treats ticks and records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor65_test {
namespace {

std::string tick(int id) {
  return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}";
}
std::string own(std::string_view function, std::string_view entity) {
  return callText(function, {arg(idOf(entity))});
}
std::string at(double time, const std::string &call) {
  return arg(time) + " " + call;
}

// "<time> <call>" of every Sim_Script_ call whose first argument is the
// entity's id.
std::vector<std::string> scriptsOf(const Trace &trace,
                                   std::string_view entity) {
  const std::string id = std::to_string(idOf(entity));
  std::vector<std::string> calls;
  for (const Line &line : trace.filter({"Sim_Script_"})) {
    const std::size_t open = line.text.find('(');
    if (line.text.compare(open + 1, id.size(), id) != 0)
      continue;
    const char after = line.text[open + 1 + id.size()];
    if (after == ',' || after == ')')
      calls.push_back(at(line.time, line.text));
  }
  return calls;
}

TEST(Vantor65RosterInHost,
     EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // Case matters: "sp_2" is not "SP_2".
  scenario.addAs("sp_2Character", 900);
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 88u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"),
            1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"sp_2Character\" = 0"),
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
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor65RosterInHost,
     SetStatesReachOnlyProgramsAndAColumnTankAlwaysGetsBoth) {
  Scenario scenario;
  scenario.addAll({"A1_1", "HQ", "Tank_3"});
  for (const char *entity : {"A1_1", "HQ"})
    scenario.setStates(2.5, entity, 2, 1);
  scenario.setStates(10.5, "Tank_3", 2, kEnded);
  const Trace trace = run(scenario, 80);

  for (const char *entity : {"A1_1", "HQ"}) {
    EXPECT_TRUE(
        trace.callsDuring("handleEvent " + arg(idOf(entity)) + " {2,1,0,-1,7}")
            .empty())
        << entity;
  }
  // Trigger state 2 explodes within the call; the motion program's -2 ends it
  // without a host call, so Tank_3 never starts along "TankPath" (due at 65 s).
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Tank_3")) +
                              " {2,-2,0,-1,7}"),
            std::vector<std::string>{own("Sim_Script_Texplode", "Tank_3")});
  EXPECT_EQ(scriptsOf(trace, "Tank_3"),
            (std::vector<std::string>{
                at(1, own("Sim_Script_Mhover", "Tank_3")),
                at(10.5, own("Sim_Script_Texplode", "Tank_3"))}));
  // Its tick chain goes on.
  EXPECT_EQ(trace.timesOf(tick(idOf("Tank_3"))).size(), 80u);
}

TEST(Vantor65RosterInHost,
     ACommandBecomesTheSitesPendingCommandAndIsIgnoredByATriggerCharacter) {
  const int command = 3, weaponsSafe = 18;
  const nlohmann::json safe = {{"type", command}, {"command", weaponsSafe}};
  Scenario scenario;
  scenario.addAll({"AAA3", "AAA1"});
  scenario.deliver(1.5, "AAA3", safe).deliver(1.5, "AAA1", safe);
  const Trace trace = run(scenario, 4);

  // The site behaviour acts on the command in the same call; nothing is
  // scheduled for it.
  const std::vector<std::string> onCommand = trace.callsDuring(
      "handleEvent " + arg(idOf("AAA3")) + " {-2,-2,18,-1,3}");
  EXPECT_NE(std::find(onCommand.begin(), onCommand.end(),
                      own("Sim_Script_TdisableCombat", "AAA3")),
            onCommand.end());
  for (const std::string &call : onCommand)
    EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule(")) << call;
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(idOf("AAA3")) + ", "),
            5u); // start and ticks 1 to 4
  EXPECT_TRUE(
      trace.callsDuring("handleEvent " + arg(idOf("AAA1")) + " {-2,-2,18,-1,3}")
          .empty());
}

TEST(Vantor65RosterInHost,
     ASuspendRecordHoldsSen1sCountdownWhileItGoesOnTicking) {
  const int suspendRecord = 5, resumeRecord = 6;
  Scenario scenario;
  scenario.add("Sen1");
  scenario.deliver(10.5, "Sen1", {{"type", suspendRecord}})
      .deliver(30.5, "Sen1", {{"type", resumeRecord}});
  const Trace trace = run(scenario, 45);
  EXPECT_TRUE(
      trace.callsDuring("handleEvent " + arg(idOf("Sen1")) + " {-2,-2,0,-1,5}")
          .empty());
  EXPECT_TRUE(
      trace.callsDuring("handleEvent " + arg(idOf("Sen1")) + " {-2,-2,0,-1,6}")
          .empty());
  EXPECT_EQ(trace.timesOf(tick(idOf("Sen1"))).size(), 45u);
  // Nine of the 20 s had passed (ticks 2 to 10); ticks 11 to 30 do not count.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage",
                                   {arg(soundIdOf("General_40"))})),
            std::vector<double>{41});
}

} // namespace
} // namespace vantor65_test
