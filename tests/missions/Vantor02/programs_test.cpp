// The trigger programs through the stand-in host: their timings counted in
// call intervals, the records that start and restart them, and what they do
// on their first tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor02_test {
namespace {

// "<time> <sound>" of every message played, in trace order.
std::vector<std::string> messages(const Trace& trace) {
  std::vector<std::string> played;
  for (const Line& line : trace.filter({"Sim_Script_TplayMessage("})) {
    const std::string id = line.text.substr(24, line.text.size() - 25);
    for (const std::string& sound : kSounds) {
      if (std::to_string(soundIdOf(sound)) == id) played.push_back(arg(line.time) + " " + sound);
    }
  }
  return played;
}

TEST(Vantor02Programs, TheOpeningMessagesCountTheirTimersInCallIntervals) {
  struct Case {
    double interval;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // First tick at 1: "Tavik_1" 45 ticks later, the last message 175 s after the first tick.
      {1.0,
       {"46 Tavik_1", "51 Tavik_2", "56 Tavik_3", "61 Tavik_4", "66 Tavik_15", "86 Tavik_2", "166 Tavik_14",
        "176 Tavik_14"}},
      // Every timer runs out on the first tick at which it reaches 0 or below: 45.0 s takes 23 ticks of 2.0 s.
      {2.0,
       {"48 Tavik_1", "54 Tavik_2", "60 Tavik_3", "66 Tavik_4", "72 Tavik_15", "92 Tavik_2", "172 Tavik_14",
        "182 Tavik_14"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Scenario scenario;
    scenario.add("Sens_FIrstMass", c.interval);
    const Trace trace = run(scenario, 400);
    EXPECT_EQ(messages(trace), c.expected);
    // Each sound is looked up once, at attach, in the program's order.
    EXPECT_EQ(trace.texts("Sim_Behavior_GetSoundId("),
              (std::vector<std::string>{"Sim_Behavior_GetSoundId(\"Tavik_1\") = 500",
                                        "Sim_Behavior_GetSoundId(\"Tavik_2\") = 501",
                                        "Sim_Behavior_GetSoundId(\"Tavik_3\") = 502",
                                        "Sim_Behavior_GetSoundId(\"Tavik_4\") = 503",
                                        "Sim_Behavior_GetSoundId(\"Tavik_15\") = 510",
                                        "Sim_Behavior_GetSoundId(\"Tavik_14\") = 509"}));
  }
}

TEST(Vantor02Programs, Sen4IsInvisibleUntilTrigger2StartsItsClosingMessagesAndASecondOneRestartsThem) {
  struct Case {
    const char* label;
    std::vector<double> triggers;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one trigger", {10.5}, {"10.5 Tavik_11", "15 Tavik_13", "20 Tavik_12", "22 explode"}},
      // The second trigger arrives between "Tavik_13" and "Tavik_12" and starts over at state 2.
      {"restarted midway",
       {10.5, 17.5},
       {"10.5 Tavik_11", "15 Tavik_13", "17.5 Tavik_11", "22 Tavik_13", "27 Tavik_12", "29 explode"}},
      // After the explosion the program has ended; a record starts it again.
      {"after the end", {10.5, 30.5}, {"10.5 Tavik_11", "15 Tavik_13", "20 Tavik_12", "22 explode", "30.5 Tavik_11",
                                       "35 Tavik_13", "40 Tavik_12", "42 explode"}},
  };
  const int sen4 = idOf("Sen4");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("Sen4");
    for (double at : c.triggers) scenario.setStates(at, "Sen4", 2, kEnded);
    const Trace trace = run(scenario, 60);
    std::vector<std::string> actual = messages(trace);
    for (double at : trace.timesOf(callText("Sim_Script_Texplode", {arg(sen4)}))) actual.push_back(arg(at) + " explode");
    std::stable_sort(actual.begin(), actual.end(), [](const std::string& a, const std::string& b) {
      return std::stod(a) < std::stod(b);
    });
    EXPECT_EQ(actual, c.expected);
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_TvisibleOff", {arg(sen4)})), std::vector<double>{1});
  }
}

TEST(Vantor02Programs, SensorsIdleUntilTrigger2AndExplodeOnEachOne) {
  Scenario scenario;
  scenario.addAll(kSensors).addAll({"Drovanth", "SensorTavik1Turn", "Sensor Begining"});
  scenario.setStates(3.5, "S50", 2, kEnded).setStates(5.5, "S50", 2, kEnded).setStates(5.5, "S9", 2, kEnded);
  const Trace trace = run(scenario, 10);
  std::vector<std::string> scripts;
  for (const Line& line : trace.filter({"Sim_Script_"})) scripts.push_back(arg(line.time) + " " + line.text);
  EXPECT_EQ(scripts, (std::vector<std::string>{
                         "1 " + callText("Sim_Script_TvisibleOff", {arg(idOf("SensorTavik1Turn"))}),
                         "1 " + callText("Sim_Script_TvisibleOff", {arg(idOf("Sensor Begining"))}),
                         "3.5 " + callText("Sim_Script_Texplode", {arg(idOf("S50"))}),
                         "5.5 " + callText("Sim_Script_Texplode", {arg(idOf("S50"))}),
                         "5.5 " + callText("Sim_Script_Texplode", {arg(idOf("S9"))}),
                     }));
}

}  // namespace
}  // namespace vantor02_test
