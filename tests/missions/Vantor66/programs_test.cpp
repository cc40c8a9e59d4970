// The timed programs through the stand-in host, one test per shape over the
// text's member table of that shape. Only the Sim_Script_ calls with a
// member's own entity id first are read, so the library behaviours that some
// owners also carry do not matter here.
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor66_test {
namespace {

// "<time> <call>" of every Sim_Script_ call whose first argument is the id.
std::vector<std::string> scriptsOf(const Trace& trace, const std::string& entity) {
  // The id is compared as decimal text, so it must match the digits that follow the call's opening
  // parenthesis.
  const std::string id = std::to_string(idOf(entity));
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    const std::size_t open = line.text.find('(');
    if (line.text.compare(open + 1, id.size(), id) != 0) continue;
    // A prefix match alone would let id 1 accept a call starting "(12,"; this check rejects it
    // because the character after "1" is '2', not ',' or ')'.
    const char after = line.text[open + 1 + id.size()];
    if (after == ',' || after == ')') calls.push_back(arg(line.time) + " " + line.text);
  }
  return calls;
}

// Builds the same "<time> <call>" text that scriptsOf yields, so expected lists compare as plain
// strings.
std::string at(double time, std::string_view function, const std::vector<std::string>& args) {
  return arg(time) + " " + callText(function, args);
}

// One member whose motion program hovers on the first tick, waits wait seconds, then tracks path
// with pathTime as the call's last argument.
struct HoverThenPath {
  const char* entity;
  double wait;
  const char* path;
  double pathTime;
};

TEST(Vantor66Programs, HoverThenPathHoversAtTheFirstTickAndStartsThePathAfterTheWait) {
  const HoverThenPath members[] = {
      {"Comanche_1", 3, "SouthBlueHeli1", 600.0},
      {"Comanche_2", 3, "SouthBlueHeli3", 625.0},
      {"Hammer1", 10, "Hammer Path1", 500.0},
      {"Jolly_1", 3, "SouthBlueHeli2", 640.0},
      {"Jolly_2", 5, "SouthBlueHeli4", 640.0},
      {"MidBlueTank3", 10, "MidBluTank3", 300.0},
      {"RedChop1", 3, "SouthRedHeli1", 700.0},
      {"RedChop2", 3, "SouthRedHeli2", 700.0},
      {"RedChop3", 3, "SouthRedHeli3", 650.0},
      {"SoutBluVehicle1", 10, "SouthVehiclePath1", 300.0},
      {"SoutBluVehicle2", 13, "SouthVehiclePath2", 300.0},
      {"SoutBluVehicle3", 15, "SouthVehiclePath3", 320.0},
      {"SoutBluVehicle4", 18, "SouthVehiclePath4", 320.0},
      {"SoutBluVehicle5", 30, "SouthVehiclePath5", 280.0},
      {"SoutBluVehicle6", 32, "SouthVehiclePath6", 280.0},
  };
  Scenario scenario;
  for (const HoverThenPath& m : members) scenario.add(m.entity);
  // Forty seconds covers the longest wait: SoutBluVehicle6 hovers at 1 and starts its path at 1 +
  // 32 = 33.
  const Trace trace = run(scenario, 40);
  for (const HoverThenPath& m : members) {
    SCOPED_TRACE(m.entity);
    const std::string id = arg(idOf(m.entity));
    // Exactly these two calls, so any other own-id script call within the run fails the test.
    const std::vector<std::string> expected = {
        at(1, "Sim_Script_Mhover", {id}),
        at(1 + m.wait, "Sim_Script_MtrackPath", {id, str(m.path), "1", "0", "0", "0", arg(m.pathTime)})};
    EXPECT_EQ(scriptsOf(trace, m.entity), expected);
  }
}

// A member whose trigger program raises its shield and launches once at target, passing flag as
// the launch's last argument.
struct ShieldAndLaunch {
  const char* entity;
  const char* target;
  int flag;
};

TEST(Vantor66Programs, ShieldAndLaunchLaunchesOnceAfterTwentySecondsAndARecordDropsTheShield) {
  const ShieldAndLaunch members[] = {
      {"MidBlueTank10", "MidRedTank7", 0},  {"MidBlueTank11", "MidRedTank8", 1},  {"MidBlueTank12", "MidRedTank2", 0},
      {"MidBlueTank13", "MidRedTank10", 0}, {"MidBlueTank14", "MidRedTank11", 0}, {"MidBlueTank15", "MidRedTank12", 0},
      {"MidBlueTank17", "MidRedTank13", 0}, {"MidBlueTank18", "MidRedTank14", 0}, {"MidBlueTank19", "MidRedTank15", 0},
      {"MidBlueTank2", "MidRedTank1", 0},   {"MidBlueTank4", "MidRedTank3", 0},   {"MidBlueTank7", "MidRedTank4", 0},
      {"MidBlueTank8", "MidRedTank5", 0},   {"MidBlueTank9", "MidRedTank6", 0},
  };
  Scenario scenario;
  // State 3 after the launch still drops the shield: setState revives an ended program.
  for (const ShieldAndLaunch& m : members) scenario.add(m.entity).setStates(30.5, m.entity, 3, kEnded);
  // The run ends at 35, after the launch at 1 + 20 = 21 and the record at 30.5.
  const Trace trace = run(scenario, 35);
  for (const ShieldAndLaunch& m : members) {
    SCOPED_TRACE(m.entity);
    const std::string id = arg(idOf(m.entity));
    std::vector<std::string> calls;
    // Only calls containing "Sim_Script_T" are compared, so motion calls such as Mhover, which
    // some of these tanks also make, stay out of the list.
    for (const std::string& c : scriptsOf(trace, m.entity)) {
      if (c.find("Sim_Script_T") != std::string::npos) calls.push_back(c);
    }
    const std::vector<std::string> expected = {
        at(1, "Sim_Script_TshieldOn", {id}),
        at(21, "Sim_Script_TlaunchAtTarget", {id, arg(idOf(m.target)), arg(m.flag)}),
        at(30.5, "Sim_Script_TshieldOff", {id})};
    EXPECT_EQ(calls, expected);
  }
}

TEST(Vantor66Programs, ShieldAndLaunchCountsDownByTheCallInterval) {
  // 20, 17, 14, 11, 8, 5, 2, then -1: the launch is on the 8th tick.
  Scenario scenario;
  // The second argument sets the call interval to 3 s, so the first tick, and with it the shield,
  // falls at 3 rather than 1.
  scenario.add("MidBlueTank10", 3.0);
  const Trace trace = run(scenario, 30);
  const std::string id = arg(idOf("MidBlueTank10"));
  // No record is sent, so the shield never drops and these two calls are all that appear within 30
  // s.
  EXPECT_EQ(scriptsOf(trace, "MidBlueTank10"),
            (std::vector<std::string>{at(3, "Sim_Script_TshieldOn", {id}),
                                      at(24, "Sim_Script_TlaunchAtTarget", {id, arg(idOf("MidRedTank7")), "0"})}));
}

// One launching member: interval is the call interval given to the scenario, launches the expected
// launch times, and turnWait the delay before the single turn toward turnTarget.
struct LaunchLoop {
  const char* entity;
  double interval;
  const char* launchTarget;
  const char* turnTarget;
  double turnWait;
  std::vector<double> launches;  // within 200 s
};

TEST(Vantor66Programs, LaunchLoopsRepeatForeverAndTurnToTargetTurnsOnce) {
  const LaunchLoop members[] = {
      // MidBlueTank1 launches at its own entity, as the mission has it.
      {"MidBlueTank1", 1.0, "MidBlueTank1", "MidRedTank1", 5, {31, 111, 191}},
      {"MidBlueTank16", 1.0, "MidRedTank19", "MidRedTank19", 3, {16, 51, 86, 121, 156, 191}},
      // No remainder carries from one state to the next: ticks 9, 27, 45 and so on.
      {"MidBlueTank16", 2.0, "MidRedTank19", "MidRedTank19", 3, {18, 54, 90, 126, 162, 198}},
      {"MidBlueTank5", 1.0, "MidRedTank14", "MidRedTank14", 3, {21, 51, 81, 111, 141, 171}},
      {"MidBlueTank6", 1.0, "MidRedTank11", "MidRedTank11", 3, {21, 51, 81, 111, 141, 171}},
  };
  // Each row gets its own scenario and run, since MidBlueTank16 appears twice with different
  // intervals.
  for (const LaunchLoop& m : members) {
    SCOPED_TRACE(std::string(m.entity) + " at " + arg(m.interval));
    Scenario scenario;
    scenario.add(m.entity, m.interval);
    const Trace trace = run(scenario, 200);
    const std::string id = arg(idOf(m.entity));
    const std::vector<std::string> calls = scriptsOf(trace, m.entity);
    std::vector<std::string> launches, motion;
    for (const std::string& c : calls) {
      (c.find("Sim_Script_TlaunchAtTarget") != std::string::npos ? launches : motion).push_back(c);
    }
    std::vector<std::string> expected;
    for (double t : m.launches)
      expected.push_back(at(t, "Sim_Script_TlaunchAtTarget", {id, arg(idOf(m.launchTarget)), "0"}));
    EXPECT_EQ(launches, expected);
    // The turn lands on the first tick once turnWait has passed since the first tick: interval 2
    // and wait 3 give 2 × (1 + ceil(1.5)) = 6, and interval 1 and wait 5 give 1 × 6 = 6.
    const double turnAt = m.interval * (1 + std::ceil(m.turnWait / m.interval));
    EXPECT_EQ(motion, (std::vector<std::string>{at(m.interval, "Sim_Script_Mhover", {id}),
                                                at(turnAt, "Sim_Script_MyawToTarget", {id, arg(idOf(m.turnTarget))})}));
  }
}

struct NorthernTank {
  const char* entity;
  const char* path;
  double wait;  // 0 for the first tank, which has none
};

TEST(Vantor66Programs, NorthernTanksHideAndHoverThenShowAndSetOffOneAfterAnother) {
  const NorthernTank members[] = {
      {"NorthRedTank1", "NorthRedTank", 0},   {"NorthRedTank2", "NorthRedTank2", 10},
      {"NorthRedTank3", "NorthRedTank3", 20}, {"NorthRedTank4", "NorthRedTank4", 30},
      {"NorthRedTank5", "NorthRedTank5", 40}, {"NorthRedTank6", "NorthRedTank", 50},
      {"NorthRedTank7", "NorthRedTank2", 60}, {"NorthRedTank8", "NorthRedTank3", 70},
  };
  Scenario scenario;
  // Each tank gets one record at 5.5 with trigger and motion state both 2: the trigger shows the
  // tank, and the motion either starts the path or hovers through the tank's wait.
  for (const NorthernTank& m : members) scenario.add(m.entity).setStates(5.5, m.entity, 2, 2);
  // A tank-count record late in the last wait: hover again, the path never starts.
  scenario.setStates(70.5, "NorthRedTank8", kEnded, 1);
  const Trace trace = run(scenario, 90);
  for (const NorthernTank& m : members) {
    SCOPED_TRACE(m.entity);
    const std::string id = arg(idOf(m.entity));
    // All eight paths are tracked with the same arguments, ending in 1300; only the path name
    // differs.
    const std::string path = callText("Sim_Script_MtrackPath", {id, str(m.path), "1", "0", "0", "0", "1300"});
    std::vector<std::string> expected = {at(1, "Sim_Script_TvisibleOff", {id}), at(1, "Sim_Script_Mhover", {id}),
                                         at(5.5, "Sim_Script_TvisibleOn", {id})};
    // The first tank sets off at the record itself; the others hover again at 5.5 and start at 5 +
    // wait, so NorthRedTank2 starts at 15.
    if (m.wait == 0) {
      expected.push_back(arg(5.5) + " " + path);
    } else {
      expected.push_back(at(5.5, "Sim_Script_Mhover", {id}));
      // NorthRedTank8 would set off at 5 + 70 = 75, inside the 90 s run, so the run shows both the
      // hover at 70.5 and the missing path.
      if (std::string(m.entity) == "NorthRedTank8") {
        expected.push_back(at(70.5, "Sim_Script_Mhover", {id}));
      } else {
        expected.push_back(arg(5 + m.wait) + " " + path);
      }
    }
    EXPECT_EQ(scriptsOf(trace, m.entity), expected);
  }
}

TEST(Vantor66Programs, MessageCharactersPlayTheirSoundsByTheirCountdowns) {
  Scenario scenario;
  scenario.add("PlaySound").add("PlaySound2");
  // This first state-2 record starts the sequence: General_40 follows 14.5 s later at 17, and
  // General_41 at 47.
  scenario.setStates(2.5, "PlaySound", 2, kEnded);
  // State 5 during the second wait plays "General_61" at once and ends the sequence.
  scenario.setStates(100.5, "PlaySound", 2, kEnded).setStates(130.5, "PlaySound", 5, kEnded);
  const Trace trace = run(scenario, 200);
  auto played = [&](const char* sound) {
    return trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}));
  };
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TvisibleOff", {arg(idOf("PlaySound"))})), std::vector<double>{1});
  // The state-2 record at 100.5 restarts the sequence, so General_40 plays again at 100.5 + 14.5 =
  // 115.
  EXPECT_EQ(played("General_40"), (std::vector<double>{17, 115}));
  // The restarted General_41 would fall at 100.5 + 44.5 = 145, but the state-5 record at 130.5 has
  // ended the sequence by then.
  EXPECT_EQ(played("General_41"), std::vector<double>{47});
  EXPECT_EQ(played("General_61"), std::vector<double>{130.5});
  EXPECT_EQ(played("Veleth2"), std::vector<double>{5});
}

TEST(Vantor66Programs, SensorsHideMarkersAndSmokersBlowUpOnEveryRecordForStateTwo) {
  const char* sensors[] = {"Sensor_MidArea1", "Sensor_MidArea2", "Sensor_MidArea3",
                           "Sensor_MidArea4", "Sensor_MidArea5", "Sensor_NW"};
  const char* explosives[] = {"SensorMidPass", "SensorNevadaS", "Smoker1", "Smoker2", "Smoker3", "Smoker4", "Smoker5"};
  Scenario scenario;
  // Sensors get one state-2 record and still make only the hide call at the first tick.
  for (const char* s : sensors) scenario.add(s).setStates(2.5, s, 2, kEnded);
  // Two records each, so an explosive that blew up on the first record only would fail.
  for (const char* e : explosives) scenario.add(e).setStates(2.5, e, 2, kEnded).setStates(4.5, e, 2, kEnded);
  const Trace trace = run(scenario, 10);
  for (const char* s : sensors) {
    EXPECT_EQ(scriptsOf(trace, s), std::vector<std::string>{at(1, "Sim_Script_TvisibleOff", {arg(idOf(s))})}) << s;
  }
  for (const char* e : explosives) {
    const std::string id = arg(idOf(e));
    EXPECT_EQ(scriptsOf(trace, e),
              (std::vector<std::string>{at(2.5, "Sim_Script_Texplode", {id}), at(4.5, "Sim_Script_Texplode", {id})}))
        << e;
  }
}

}  // namespace
}  // namespace vantor66_test
