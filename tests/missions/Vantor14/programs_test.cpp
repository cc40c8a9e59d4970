// The trigger and motion programs through the stand-in host: tables of
// records and ticks against the Sim_Script_ calls they make, at a call
// interval of 1.0 s unless a case says otherwise.
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor14_test {
namespace {

// Every Sim_Script_ call of a run, as "<time> <call>".
std::vector<std::string> scripts(const Trace &trace) {
  std::vector<std::string> calls;
  for (const Line &line : trace.filter({"Sim_Script_"}))
    calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

// A script call whose only argument is the entity's id.
std::string at(double time, std::string_view function,
               std::string_view entity) {
  return arg(time) + " " +
         callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// The launch is written with the target's id followed by a fixed 0.
std::string launch(double time, std::string_view entity,
                   std::string_view target) {
  return arg(time) + " " +
         callText("Sim_Script_TlaunchAtTarget",
                  {arg(idOf(entity)), arg(idOf(target)), "0"});
}
std::string played(double time, std::string_view sound) {
  return arg(time) + " " +
         callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}
// Tracks a path on Olds_1, given its name and its length in seconds; the arguments between those
// are fixed.
std::string path(double time, const char *name, double seconds) {
  return arg(time) + " " +
         callText("Sim_Script_MtrackPath", {arg(idOf("Olds_1")), str(name), "1",
                                            "0", "0", "0", arg(seconds)});
}

struct Case {
  const char *label;
  const char *entity;
  // The call interval in seconds given to the entity; waits are counted in whole ticks of this
  // length.
  double interval;
  std::vector<std::pair<double, int>>
      records; // set-states records: time, trigger state
  // The run's end time; calls up to it are compared.
  double until;
  std::vector<std::string> expected;
};

void runCases(const std::vector<Case> &cases) {
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    // One entity per scenario, so the Sim_Script_ calls all belong to the entity under test.
    scenario.add(c.entity, c.interval);
    for (const auto &[time, state] : c.records)
      scenario.setStates(time, c.entity, state, kEnded);
    EXPECT_EQ(scripts(run(scenario, c.until)), c.expected);
  }
}

std::vector<std::string> launches(std::string_view entity,
                                  std::string_view target,
                                  const std::vector<double> &times) {
  std::vector<std::string> calls;
  for (double time : times)
    calls.push_back(launch(time, entity, target));
  return calls;
}

TEST(
    Vantor14Programs,
    FirstTicksLaunchTheAntiAircraftSitesHideTheSensorsEnableTheSa3AndStartTheHelicopter) {
  Scenario scenario;
  scenario.addAll({"AAA1", "AAA2", "Camp_ZSU_1", "Camp_ZSU_2", "S1", "S2", "S3",
                   "S4", "SA3_L1", "Sen_MissionSuccess", "SensorLand",
                   "Olds_1"});
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(scripts(trace), (std::vector<std::string>{
                                launch(1, "AAA1", "A10_1"),
                                launch(1, "AAA2", "F16_1"),
                                at(1, "TenableCombat", "SA3_L1"),
                                at(1, "TvisibleOff", "Sen_MissionSuccess"),
                                at(1, "TvisibleOff", "SensorLand"),
                                path(1, "Olds_Path", 360),
                            }));
}

TEST(Vantor14Programs, ResetLooksUpTheOneIdOfFivePrograms) {
  Scenario scenario;
  scenario.addAll({"AAA1", "AAA2", "Camp_ZSU_1", "Camp_ZSU_2",
                   "Sen_MissionSuccess", "S1", "Olds_1"});
  // Running to 0 leaves only what each attach did.
  const Trace trace = run(scenario, 0);
  const auto interval = [](std::string_view entity) {
    return callText("Sim_Conditions_GetCharacterCallInterval",
                    {arg(idOf(entity))}) +
           " = 1";
  };
  const auto entity = [](const char *name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " +
           arg(idOf(name));
  };
  const auto attach = [&](const char *who) {
    return trace.callsDuring("attach " + arg(idOf(who)));
  };
  EXPECT_EQ(attach("AAA1"),
            (std::vector<std::string>{interval("AAA1"), entity("A10_1")}));
  EXPECT_EQ(attach("AAA2"),
            (std::vector<std::string>{interval("AAA2"), entity("F16_1")}));
  EXPECT_EQ(
      attach("Camp_ZSU_1"),
      (std::vector<std::string>{interval("Camp_ZSU_1"), entity("Olds_1")}));
  EXPECT_EQ(
      attach("Camp_ZSU_2"),
      (std::vector<std::string>{interval("Camp_ZSU_2"), entity("Olds_1")}));
  EXPECT_EQ(attach("Sen_MissionSuccess"),
            (std::vector<std::string>{
                interval("Sen_MissionSuccess"),
                callText("Sim_Behavior_GetSoundId", {str("General_60")}) +
                    " = " + arg(soundIdOf("General_60"))}));
  EXPECT_EQ(attach("S1"), std::vector<std::string>{interval("S1")});
  // Only the first call of Olds_1's attach is checked; the count below shows it looks up no name.
  EXPECT_EQ(attach("Olds_1").front(), interval("Olds_1"));
  // Five lookups: A10_1, F16_1, Olds_1 for each camp gun, and the General_60 sound; the interval
  // queries are Sim_Conditions_ calls and are not counted.
  EXPECT_EQ(trace.count("Sim_Behavior_Get"), 5u);
}

TEST(Vantor14Programs,
     AntiAircraftSitesLaunchOnEveryWaitRoundedUpToWholeTicks) {
  runCases({
      {"AAA1 at 1.0 s: updates 1, 8, 15",
       "AAA1",
       1.0,
       {},
       22,
       launches("AAA1", "A10_1", {1, 8, 15, 22})},
      {"AAA2 at 1.0 s: updates 1, 7, 13",
       "AAA2",
       1.0,
       {},
       19,
       launches("AAA2", "F16_1", {1, 7, 13, 19})},
      {"AAA1 at 2.0 s: updates 1, 5, 9",
       "AAA1",
       2.0,
       {},
       18,
       launches("AAA1", "A10_1", atTicks({1, 5, 9}, 2.0))},
      {"AAA2 at 2.0 s: updates 1, 4, 7",
       "AAA2",
       2.0,
       {},
       14,
       launches("AAA2", "F16_1", atTicks({1, 4, 7}, 2.0))},
      {"a state without a row stops the launches for good",
       "AAA1",
       1.0,
       {{10.5, 5}},
       30,
       launches("AAA1", "A10_1", {1, 8})},
      {"state 1 again launches at once and starts the wait afresh",
       "AAA2",
       1.0,
       {{3.5, 1}},
       10,
       launches("AAA2", "F16_1", {1, 3.5, 9})},
  });
}

TEST(Vantor14Programs, CampGunsLaunchOncePerRecordAndMarkersExplodeWhenTold) {
  runCases({
      {"Camp_ZSU_1: nothing at its first tick, a launch at Olds_1 per record",
       "Camp_ZSU_1",
       1.0,
       {{5.5, 2}, {8.5, 2}},
       12,
       launches("Camp_ZSU_1", "Olds_1", {5.5, 8.5})},
      {"Camp_ZSU_2 told before its first tick",
       "Camp_ZSU_2",
       1.0,
       {{0.5, 2}},
       5,
       launches("Camp_ZSU_2", "Olds_1", {0.5})},
      {"S3", "S3", 1.0, {{2.5, 2}}, 5, {at(2.5, "Texplode", "S3")}},
      {"S4 without a record never explodes", "S4", 1.0, {}, 5, {}},
      {"SA3_L1 told state 2 after its first tick",
       "SA3_L1",
       1.0,
       {{3.5, 2}},
       6,
       {at(1, "TenableCombat", "SA3_L1"), at(3.5, "TdisableCombat", "SA3_L1")}},
      {"SA3_L1 told state 2 before its first tick never enables combat",
       "SA3_L1",
       1.0,
       {{0.5, 2}},
       6,
       {at(0.5, "TdisableCombat", "SA3_L1")}},
      {"SensorLand hides itself once and never acts again",
       "SensorLand",
       1.0,
       {},
       10,
       {at(1, "TvisibleOff", "SensorLand")}},
  });
}

TEST(
    Vantor14Programs,
    TheMissionSuccessMessagePlaysTenSecondsOnAndTheEntityExplodesFiveSecondsLater) {
  runCases({
      {"state 2",
       "Sen_MissionSuccess",
       1.0,
       {{20.5, 2}},
       60,
       {at(1, "TvisibleOff", "Sen_MissionSuccess"), played(30, "General_60"),
        at(35, "Texplode", "Sen_MissionSuccess")}},
      {"state 2 again while it waits starts the 10 s afresh",
       "Sen_MissionSuccess",
       1.0,
       {{20.5, 2}, {25.5, 2}},
       60,
       {at(1, "TvisibleOff", "Sen_MissionSuccess"), played(35, "General_60"),
        at(40, "Texplode", "Sen_MissionSuccess")}},
      {"at 3.0 s",
       "Sen_MissionSuccess",
       3.0,
       {{20.5, 2}},
       60,
       {at(3, "TvisibleOff", "Sen_MissionSuccess"), played(30, "General_60"),
        at(36, "Texplode", "Sen_MissionSuccess")}},
  });
}

TEST(Vantor14Programs,
     TheHelicopterFliesOutOnItsFirstTickHoversAt361AndTurnsHomeAt511) {
  Scenario scenario;
  scenario.add("Olds_1");
  // Running to 2000 shows nothing follows the return path: only three script calls in all.
  const Trace trace = run(scenario, 2000);
  // The hover comes 360 s after the path out begins at 1, and the return path begins 150 s after
  // the hover.
  EXPECT_EQ(scripts(trace),
            (std::vector<std::string>{path(1, "Olds_Path", 360),
                                      at(361, "Mhover", "Olds_1"),
                                      path(511, "Olds_PathBack", 1600)}));
}

} // namespace
} // namespace vantor14_test
