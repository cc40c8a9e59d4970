// The roster through the stand-in host: every class answers to its name,
// and each handleEvent shape treats ticks and records as its row says.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor66_test {
namespace {

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

TEST(Vantor66RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.add("GlobalCharacter").addAll(kInitOrder);
  // Name normalisation keeps the underscore and drops the hyphen.
  scenario.json["entities"].push_back({{"name", "Sa8-1"}, {"id", 900}});
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 132u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Sa8-1Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

// One character of each shape, and the records its row names.
TEST(Vantor66RosterInHost, EachHandleEventShapeForwardsRecordsToTheMembersItsRowNames) {
  const int command = 3, suspendRecord = 5, resumeRecord = 6;
  Scenario scenario;
  scenario.addAll({"Bridge1", "AAA1", "MidRedTank21", "Hammer1", "MidBlueTank4", "Comanche_1", "NorthRedTank2"});
  // passive: records of every type are ignored
  scenario.setStates(1.5, "Bridge1", 2, 2).deliver(1.5, "Bridge1", {{"type", command}, {"command", 11}});
  // library only: set-states, suspend and resume records are ignored; a
  // command updates the behaviour once and starts no second tick chain
  scenario.setStates(1.5, "AAA1", 2, 2)
      .deliver(1.5, "AAA1", {{"type", suspendRecord}})
      .deliver(2.5, "AAA1", {{"type", command}, {"command", 11}});
  // trigger only: state 2 arms the explosion 10 s later
  scenario.setStates(1.5, "MidRedTank21", 2, kEnded);
  // motion only: a suspend record puts it to sleep and holds the countdown
  scenario.deliver(2.5, "Hammer1", {{"type", suspendRecord}}).deliver(4.5, "Hammer1", {{"type", resumeRecord}});
  // trigger and motion: trigger 3 drops the shield, motion -2 ends the path
  scenario.setStates(5.5, "MidBlueTank4", 3, kEnded);
  // library and motion: only the motion program is suspended or set
  scenario.deliver(1.5, "Comanche_1", {{"type", suspendRecord}}).deliver(2.5, "Comanche_1", {{"type", resumeRecord}});
  // library, trigger and motion: a command advances no countdown
  scenario.setStates(3.5, "NorthRedTank2", 2, 2).deliver(4.5, "NorthRedTank2", {{"type", command}, {"command", 11}});
  const Trace trace = run(scenario, 25.5);

  const int bridge = idOf("Bridge1"), aaa = idOf("AAA1"), red = idOf("MidRedTank21"), hammer = idOf("Hammer1"),
            blue = idOf("MidBlueTank4"), comanche = idOf("Comanche_1"), north = idOf("NorthRedTank2");
  auto scripts = [&](int id) {
    std::vector<std::string> calls;
    for (const Line& line : trace.filter({"Sim_Script_"})) {
      const std::size_t open = line.text.find('(');
      const std::string first = line.text.substr(open + 1, line.text.find_first_of(",)", open) - open - 1);
      if (first == std::to_string(id)) calls.push_back(arg(line.time) + " " + line.text.substr(11, open - 11));
    }
    return calls;
  };
  EXPECT_EQ(trace.timesOf(tick(bridge)), std::vector<double>{1});
  EXPECT_TRUE(scripts(bridge).empty());

  // One chain: start and ticks 1 to 25 schedule; the command schedules nothing.
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(aaa) + ", "), 26u);
  EXPECT_TRUE(scripts(aaa).empty());

  EXPECT_EQ(scripts(red), std::vector<std::string>{"11 Texplode"});

  EXPECT_EQ(scripts(hammer), (std::vector<std::string>{"1 Mhover", "2.5 Sleep", "4.5 WakeUp", "13 MtrackPath"}));

  EXPECT_EQ(scripts(blue), (std::vector<std::string>{"1 TshieldOn", "1 Mhover", "5.5 TshieldOff"}));

  EXPECT_EQ(scripts(comanche), (std::vector<std::string>{"1 Mhover", "1.5 Sleep", "2.5 WakeUp", "5 MtrackPath"}));

  EXPECT_EQ(scripts(north),
            (std::vector<std::string>{"1 TvisibleOff", "1 Mhover", "3.5 TvisibleOn", "3.5 Mhover", "13 MtrackPath"}));
}

}  // namespace
}  // namespace vantor66_test
