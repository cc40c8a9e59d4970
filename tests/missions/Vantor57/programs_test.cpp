// The trigger and motion programs through the stand-in host: their timings
// counted in call intervals, the records that start, replace and restart
// them, and what they do on their first tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor57_test {
namespace {

// "<time> <sound>" of every message played, in trace order.
std::vector<std::string> messages(const Trace& trace) {
  // Each trace line is matched against every known sound's call text; lines that match none are
  // dropped, and trace order is kept.
  std::vector<std::string> played;
  for (const Line& line : trace.filter({"Sim_Script_TplayMessage("})) {
    for (const std::string& sound : kSounds) {
      if (line.text == callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))})) {
        played.push_back(arg(line.time) + " " + sound);
      }
    }
  }
  return played;
}

std::vector<double> explosions(const Trace& trace, std::string_view entity) {
  return trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf(entity))}));
}

// "<time> <call>" of every Sim_Script_ call made for that entity.
std::vector<std::string> scripts(const Trace& trace, std::string_view entity) {
  std::vector<std::string> out;
  // Selects by the entity recorded on the trace line, not by the call's arguments.
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    if (line.entity == idOf(entity)) out.push_back(arg(line.time) + " " + line.text);
  }
  return out;
}

TEST(Vantor57Programs, TheIntroductionCountsItsTimersInCallIntervals) {
  struct Case {
    double interval;
    std::vector<std::string> expected;
  };
  // The timers run one after another. With 2.0 s ticks each delay rounds up to the next tick:
  // Quillan4's 17 s after Quillan3 become 18, so 38 + 18 = 56.
  const Case cases[] = {
      {1.0, {"3 Quillan1", "23 Quillan2", "37 Quillan3", "54 Quillan4"}},
      // A timer runs out on the first tick at which it reaches 0 or below.
      {2.0, {"4 Quillan1", "24 Quillan2", "38 Quillan3", "56 Quillan4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Scenario scenario;
    scenario.add("PlaySound", c.interval);
    const Trace trace = run(scenario, 120);
    EXPECT_EQ(messages(trace), c.expected);
    // The program resolves all six sounds once each, in this order, even though Quillan8 and
    // Quillan24 are played only through the sensor events' triggers.
    EXPECT_EQ(trace.texts("Sim_Behavior_GetSoundId("),
              (std::vector<std::string>{"Sim_Behavior_GetSoundId(\"Quillan1\") = " + arg(soundIdOf("Quillan1")),
                                        "Sim_Behavior_GetSoundId(\"Quillan2\") = " + arg(soundIdOf("Quillan2")),
                                        "Sim_Behavior_GetSoundId(\"Quillan3\") = " + arg(soundIdOf("Quillan3")),
                                        "Sim_Behavior_GetSoundId(\"Quillan4\") = " + arg(soundIdOf("Quillan4")),
                                        "Sim_Behavior_GetSoundId(\"Quillan8\") = " + arg(soundIdOf("Quillan8")),
                                        "Sim_Behavior_GetSoundId(\"Quillan24\") = " + arg(soundIdOf("Quillan24"))}));
  }
}

TEST(Vantor57Programs, TheSensorEventsCutTheIntroductionShort) {
  struct Case {
    const char* label;
    int event;  // fired at 10.5
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // Event 6 sends trigger 9: "Quillan24" within the handling of the record.
      {"getting hilly", 6, {"3 Quillan1", "10.5 Quillan24"}},
      // Event 15 sends trigger 6: "Quillan8" once 10.0 s of ticks have passed.
      {"the SAM area", 15, {"3 Quillan1", "20 Quillan8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    // The global character is added so that the fired event can send its trigger to PlaySound.
    scenario.addGlobal().add("PlaySound").fire(10.5, c.event);
    const Trace trace = run(scenario, 90);
    EXPECT_EQ(messages(trace), c.expected);
  }
}

TEST(Vantor57Programs, TheTanksBlowUpOneAfterAnotherAfterEvent17sRecords) {
  struct Case {
    double interval;
    std::vector<double> explosions;  // Tank1 to Tank7
  };
  // With 1.0 s ticks the delays show as written; with 2.0 s ticks the 1-tick delay moves from 11
  // to 12.
  const Case cases[] = {
      // 0, 1, 2, 4, 4, 6 and 6 ticks after the records of 10.5.
      {1.0, {10.5, 11, 12, 14, 14, 16, 16}},
      // Each delay runs out on the first tick that reaches it.
      {2.0, {10.5, 12, 12, 14, 14, 16, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Scenario scenario;
    scenario.addGlobal();
    // Every tank gets the same call interval as the case.
    for (const std::string& tank : kTanks) scenario.add(tank, c.interval);
    scenario.fire(10.5, 17);
    const Trace trace = run(scenario, 30);
    for (std::size_t i = 0; i < kTanks.size(); ++i) {
      EXPECT_EQ(explosions(trace, kTanks[i]), std::vector<double>{c.explosions[i]}) << kTanks[i];
    }
  }
}

TEST(Vantor57Programs, TheJeepBlowsItselfUpWhenFiveSecondsOfTicksHavePassed) {
  // Counting starts on the first tick. With 1.0 that tick is 1, so 6 ends the five seconds; with
  // 2.0, 8 is the first tick past them; with 5.0, 10 is.
  for (const auto& [interval, at] : {std::pair{1.0, 6.0}, std::pair{2.0, 8.0}, std::pair{5.0, 10.0}}) {
    SCOPED_TRACE(interval);
    Scenario scenario;
    scenario.add("Jeep1", interval);
    const Trace trace = run(scenario, 30);
    EXPECT_EQ(explosions(trace, "Jeep1"), std::vector<double>{at});
  }
}

TEST(Vantor57Programs, TheHelicoptersHoverHiddenUntilTheirRecordShowsThemAndSendsThemOff) {
  Scenario scenario;
  scenario.addAll({"Atmo4", "Atmo5", "Atmo6"});
  // Before Atmo5's first tick: state 1 of both programs never runs.
  scenario.setStates(0.5, "Atmo5", 2, 2).setStates(4.5, "Atmo6", 2, 2);
  const Trace trace = run(scenario, 20);
  const std::string a4 = arg(idOf("Atmo4")), a5 = arg(idOf("Atmo5")), a6 = arg(idOf("Atmo6"));
  // Atmo4 hovers without hiding and leaves along PathAppache on its own at 11.
  EXPECT_EQ(scripts(trace, "Atmo4"),
            (std::vector<std::string>{
                "1 " + callText("Sim_Script_Mhover", {a4}),
                "11 " + callText("Sim_Script_MtrackPath", {a4, str("PathAppache"), "1", "0", "0", "0", "1500"})}));
  EXPECT_EQ(scripts(trace, "Atmo5"),
            (std::vector<std::string>{
                "0.5 " + callText("Sim_Script_TvisibleOn", {a5}),
                "0.5 " + callText("Sim_Script_MtrackPath", {a5, str("Path5"), "1", "0", "0", "0", "700"})}));
  EXPECT_EQ(scripts(trace, "Atmo6"),
            (std::vector<std::string>{
                "1 " + callText("Sim_Script_TvisibleOff", {a6}), "1 " + callText("Sim_Script_Mhover", {a6}),
                "4.5 " + callText("Sim_Script_TvisibleOn", {a6}),
                "4.5 " + callText("Sim_Script_MtrackPath", {a6, str("Path6"), "1", "0", "0", "0", "700"})}));
}

TEST(Vantor57Programs, ASuspendRecordPutsAHelicopterToSleepAndFreezesItsTimer) {
  Scenario scenario;
  scenario.addAll({"Atmo4", "Atmo9"});
  for (const char* entity : {"Atmo4", "Atmo9"}) {
    // Type 5 puts the helicopter to sleep at 3.5 and type 6 wakes it at 8.5.
    scenario.deliver(3.5, entity, {{"type", 5}}).deliver(8.5, entity, {{"type", 6}});
  }
  const Trace trace = run(scenario, 20);
  const std::string a4 = arg(idOf("Atmo4")), a9 = arg(idOf("Atmo9"));
  // Five ticks frozen: the path starts at 16 in place of 11.
  EXPECT_EQ(scripts(trace, "Atmo4"),
            (std::vector<std::string>{
                "1 " + callText("Sim_Script_Mhover", {a4}), "3.5 " + callText("Sim_Script_Sleep", {a4}),
                "8.5 " + callText("Sim_Script_WakeUp", {a4}),
                "16 " + callText("Sim_Script_MtrackPath", {a4, str("PathAppache"), "1", "0", "0", "0", "1500"})}));
  // Only the motion program sleeps and wakes its helicopter.
  EXPECT_EQ(scripts(trace, "Atmo9"),
            (std::vector<std::string>{
                "1 " + callText("Sim_Script_TvisibleOff", {a9}), "1 " + callText("Sim_Script_Mhover", {a9}),
                "3.5 " + callText("Sim_Script_Sleep", {a9}), "8.5 " + callText("Sim_Script_WakeUp", {a9})}));
}

TEST(Vantor57Programs, TheLaunchersLaunchAtTheAircraftWithTheirOwnFlag) {
  Scenario scenario;
  scenario.addAll({"SAM1_2", "SAM2_2", "SAM3_2"});
  // All three launchers are sent to state 2 with the ended marker at 2.5; only SAM1_2 launches
  // with flag "0".
  for (const char* sam : {"SAM1_2", "SAM2_2", "SAM3_2"}) scenario.setStates(2.5, sam, 2, kEnded);
  const Trace trace = run(scenario, 4);
  const std::string austin = arg(idOf("Austin1"));
  EXPECT_EQ(trace.texts("Sim_Script_"),
            (std::vector<std::string>{callText("Sim_Script_TlaunchAtTarget", {arg(idOf("SAM1_2")), austin, "0"}),
                                      callText("Sim_Script_TlaunchAtTarget", {arg(idOf("SAM2_2")), austin, "1"}),
                                      callText("Sim_Script_TlaunchAtTarget", {arg(idOf("SAM3_2")), austin, "1"})}));
  // Austin1 is looked up once for each launcher.
  EXPECT_EQ(trace.count(callText("Sim_Behavior_GetEntityId", {str("Austin1")})), 3u);
}

TEST(Vantor57Programs, TheSensorsHideOnTheirFirstTickAndTheEndSensorsBlowUpWhenTold) {
  Scenario scenario;
  scenario.addAll({"SensorEarlyEnd", "SensorEndRiver", "SensorFun", "SensorHilly", "SensorOneMore", "SensorPass"});
  scenario.setStates(3.5, "SensorPass", 2, kEnded);
  // Again, and a state the program does not have: it idles in it.
  scenario.setStates(2.5, "SensorEarlyEnd", 2, kEnded)
      .setStates(4.5, "SensorEarlyEnd", 2, kEnded)
      .setStates(5.5, "SensorEarlyEnd", 3, kEnded);
  const Trace trace = run(scenario, 15);
  // SensorEarlyEnd is left out of this loop: it never hides, and the count below shows its only
  // script calls are the two explosions.
  for (const char* sensor : {"SensorEndRiver", "SensorFun", "SensorHilly", "SensorOneMore", "SensorPass"}) {
    SCOPED_TRACE(sensor);
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_TvisibleOff", {arg(idOf(sensor))})), std::vector<double>{1});
  }
  // Seven seconds of ticks after the record.
  EXPECT_EQ(explosions(trace, "SensorPass"), std::vector<double>{10});
  EXPECT_EQ(explosions(trace, "SensorEarlyEnd"), (std::vector<double>{2.5, 4.5}));
  EXPECT_EQ(trace.count("Sim_Script_", idOf("SensorEarlyEnd")), 2u);
}

}  // namespace
}  // namespace vantor57_test
