// The trigger and motion programs, run by the stand-in host: when each
// member of a program shape acts at several call intervals, the motion
// programs' sleep and wake-up, and the states that records set.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor54_test {
namespace {

constexpr double kUntil = 600.25;  // past the last tick of 600 s at every interval used

std::string own(std::string_view entity) { return std::to_string(idOf(entity)); }

// Updates until a timer of t seconds runs out at call interval i.
int ticksFor(double seconds, double interval) { return static_cast<int>(std::ceil(seconds / interval)); }

// Ticks of an action that first runs `delay` seconds after state 1 (which
// runs on tick 1) and then every `period` seconds (0: once).
std::vector<int> actionTicks(double delay, double period, double interval, double until) {
  std::vector<int> ticks;
  const int last = static_cast<int>(std::floor(until / interval));
  for (int tick = 1 + ticksFor(delay, interval); tick <= last; tick += ticksFor(period, interval)) {
    ticks.push_back(tick);
    if (period == 0.0) break;
  }
  return ticks;
}

struct TimedMember {
  const char* entity;
  std::string call;  // the action as the trace spells it
  double delay;      // seconds from state 1 to the first action
  double period;     // seconds between actions, 0 for one action
};

std::vector<TimedMember> timedMembers() {
  const auto sensorOff = [](const char* e, double d) {
    return TimedMember{e, callText("Sim_Script_TsensorOff", {own(e)}), d, 60};
  };
  const auto launcher = [](const char* e, const char* target, double delay, double period) {
    return TimedMember{e, callText("Sim_Script_TlaunchAtTarget", {own(e), own(target), "0"}), delay, period};
  };
  const auto demolition = [](const char* e, double d) {
    return TimedMember{e, callText("Sim_Script_Texplode", {own(e)}), d, 0};
  };
  return {
      // Sensor-off programs of the AAA sites (AAA58 switches its shield).
      sensorOff("AAA2", 140),
      sensorOff("AAA3", 240),
      sensorOff("AAA5", 360),
      sensorOff("AAA55", 360),
      sensorOff("AAA56", 300),
      sensorOff("AAA57", 300),
      {"AAA58", callText("Sim_Script_TshieldOff", {own("AAA58")}), 320, 60},
      sensorOff("AAA59", 320),
      sensorOff("AAA6", 400),
      sensorOff("AAA60", 210),
      sensorOff("AAA7", 400),
      sensorOff("AAA8", 420),
      // AAA4, the launchers that fire from the first tick, and TV3.
      launcher("AAA4", "Corvette_1", 400, 6),
      launcher("AAA9", "Austin_1", 0, 10),
      launcher("ITC11", "Austin_1", 0, 5),
      launcher("HQ10", "Buick_1", 0, 10),
      launcher("HQ11", "Buick_1", 0, 10),
      launcher("TV14", "Buick_1", 0, 5),
      launcher("TV3", "Buick_1", 200, 6),
      // Timed demolitions, and Build1 and Build2 on their first tick.
      demolition("Bldng1", 60),
      demolition("Bldng2", 120),
      demolition("Bldng3", 240),
      demolition("Gen1", 300),
      demolition("Gen2", 320),
      demolition("Gen3", 330),
      demolition("Gen4", 400),
      demolition("Build1", 0),
      demolition("Build2", 0),
  };
}

// A message sequence: the delay before state 2 and each message with the
// timer that follows it.
struct Sequence {
  const char* entity;
  double delay;
  std::vector<std::pair<const char*, double>> messages;
};

const std::vector<Sequence> kSequences = {
    {"S5",
     180,
     {{"General_10", 15},
      {"General_7", 20},
      {"General_33", 20},
      {"General81", 20},
      {"General_8", 20},
      {"General_62", 30},
      {"General68", 0}}},
    {"S6",
     240,
     {{"Vantor5413", 20},
      {"General_19", 10},
      {"Vantor5414", 15},
      {"General_5", 20},
      {"Vantor5415", 10},
      {"General_7", 15},
      {"General_17", 10},
      {"Vantor547", 20},
      {"Vantor5416", 15},
      {"General_54", 20},
      {"General_39", 0}}},
};

struct Interval {
  double given;      // the entity's callInterval in the scenario
  double effective;  // what the characters tick at: never below 1.0
};

std::string nameOf(const Interval& interval) {
  return "interval" + std::to_string(static_cast<int>(interval.given * 10)) + "tenths";
}
// By its name, so that a test's name is the same in every build.
void PrintTo(const Interval& interval, std::ostream* os) { *os << nameOf(interval); }

class ProgramTimings : public ::testing::TestWithParam<Interval> {};

TEST_P(ProgramTimings, EveryMemberActsOnItsTicks) {
  const Interval interval = GetParam();
  Scenario scenario;
  for (const TimedMember& member : timedMembers()) scenario.add(member.entity, interval.given);
  for (const Sequence& sequence : kSequences) scenario.add(sequence.entity, interval.given);
  const Trace trace = run(scenario, kUntil);
  const double i = interval.effective;

  for (const TimedMember& member : timedMembers()) {
    SCOPED_TRACE(member.entity);
    EXPECT_EQ(trace.timesOf(member.call, idOf(member.entity)),
              atTicks(actionTicks(member.delay, member.period, i, kUntil), i));
  }
  for (const Sequence& sequence : kSequences) {
    SCOPED_TRACE(sequence.entity);
    std::vector<std::pair<double, std::string>> expected;
    int tick = 1 + ticksFor(sequence.delay, i);
    for (const auto& [sound, timer] : sequence.messages) {
      expected.emplace_back(tick * i, callText("Sim_Script_TplayMessage", {std::to_string(soundIdOf(sound))}));
      tick += ticksFor(timer, i);
    }
    std::vector<std::pair<double, std::string>> actual;
    for (const Line& line : trace.lines) {
      if (line.entity == idOf(sequence.entity) && line.text.starts_with("Sim_Script_TplayMessage(")) {
        actual.emplace_back(line.time, line.text);
      }
    }
    EXPECT_EQ(actual, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(CallIntervals, ProgramTimings,
                         ::testing::Values(Interval{1.0, 1.0}, Interval{2.5, 2.5}, Interval{3.0, 3.0},
                                           Interval{0.5, 1.0}),
                         [](const ::testing::TestParamInfo<Interval>& info) { return nameOf(info.param); });

TEST(ProgramTimingCases, SensorOffAtIntervalOneRunsOnTicks141And201And261) {
  // The plain reading of a 140 s delay and a 60 s repeat.
  const Trace trace = run(Scenario().add("AAA2"), 270);
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TsensorOff", {own("AAA2")})), (std::vector<double>{141, 201, 261}));
}

TEST(ProgramTimingCases, LauncherAtIntervalThreeFiresEveryFourthTick) {
  // A 10 s period runs out on the fourth 3 s update; the overshoot is dropped.
  const Trace trace = run(Scenario().add("AAA9", 3.0), 40);
  EXPECT_EQ(trace.timesOf("Sim_Script_TlaunchAtTarget(", idOf("AAA9")), atTicks({1, 5, 9, 13}, 3.0));
}

struct MotionMember {
  const char* entity;
  const char* firstPath;
  double hover;
  const char* secondPath;
};

const MotionMember kHelicopters[] = {
    {"Apache1", "Apachepath", 30, "Apachepathb"},
    {"Apache2", "Apathepath2", 33, "Apacheb2"},
    {"Apache3", "Apathepath3", 36, "Apacheb3"},
    {"Apache4", "Apathepath4", 39, "Apacheb4"},
};

std::string trackPath(std::string_view entity, const char* path, const char* seconds) {
  return callText("Sim_Script_MtrackPath", {own(entity), str(path), "1", "0", "0", "0", seconds});
}

TEST(MotionPrograms, HelicoptersFlyHoverAndLeaveAtEachInterval) {
  for (const double i : {1.0, 2.5}) {
    Scenario scenario;
    for (const MotionMember& member : kHelicopters) scenario.add(member.entity, i);
    const Trace trace = run(scenario, 400);
    for (const MotionMember& member : kHelicopters) {
      SCOPED_TRACE(std::string(member.entity) + " at interval " + std::to_string(i));
      const int hoverTick = 1 + ticksFor(60, i);
      std::vector<std::pair<double, std::string>> expected = {
          {i, trackPath(member.entity, member.firstPath, "60")},
          {hoverTick * i, callText("Sim_Script_Mhover", {own(member.entity)})},
          {(hoverTick + ticksFor(member.hover, i)) * i, trackPath(member.entity, member.secondPath, "240")},
      };
      std::vector<std::pair<double, std::string>> actual;
      for (const Line& line : trace.lines) {
        if (line.entity == idOf(member.entity) && !line.text.starts_with(">") &&
            !line.text.starts_with("Sim_Behavior_Schedule(") &&
            !line.text.starts_with("Sim_Conditions_GetCharacterCallInterval(") &&
            !line.text.starts_with("Sim_Behavior_GetEntityId(")) {
          actual.emplace_back(line.time, line.text);
        }
      }
      EXPECT_EQ(actual, expected);
    }
  }
}

TEST(MotionPrograms, C1StartsItsPathOnceAndWaitsToBeBlownUp) {
  const Trace trace = run(Scenario().add("C1").deliver(90.5, idOf("C1"), {{"type", 7}, {"triggerState", 2}}), 120);
  EXPECT_EQ(trace.timesOf("Sim_Script_MtrackPath(", idOf("C1")), (std::vector<double>{1}));
  EXPECT_EQ(trace.count(trackPath("C1", "CP1", "60")), 1u);
  EXPECT_EQ(trace.callsDuring("handleEvent " + own("C1"), 90.5),
            (std::vector<std::string>{callText("Sim_Script_Texplode", {own("C1")})}));
}

const nlohmann::json kSuspendRecord = {{"type", 5}};
const nlohmann::json kResumeRecord = {{"type", 6}};

TEST(MotionPrograms, SuspendRecordPutsTheHelicopterToSleepAndFreezesItsCountdown) {
  const int apache = idOf("Apache1");
  const Trace trace = run(
      Scenario().add("Apache1").deliver(30.5, apache, kSuspendRecord).deliver(100.5, apache, kResumeRecord), 200.25);
  EXPECT_EQ(trace.callsDuring("handleEvent " + own("Apache1"), 30.5),
            (std::vector<std::string>{callText("Sim_Script_Sleep", {own("Apache1")})}));
  EXPECT_EQ(trace.callsDuring("handleEvent " + own("Apache1"), 100.5),
            (std::vector<std::string>{callText("Sim_Script_WakeUp", {own("Apache1")})}));
  // 31 s of the 60 s first leg were left at the suspension: they run from 101 on.
  EXPECT_EQ(trace.timesOf("Sim_Script_Mhover(", apache), (std::vector<double>{131}));
  EXPECT_EQ(trace.timesOf(trackPath("Apache1", "Apachepathb", "240"), apache), (std::vector<double>{161}));
  // The tick chain itself went on all the while: start's tick and one per second.
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + own("Apache1") + ", 1,", apache), 201u);
}

TEST(MotionPrograms, HostSuspendSleepsAndResumeTicksThenWakes) {
  const Trace trace =
      run(Scenario().add("Apache1").suspend(30.5, "Apache1").resume(40.5, "Apache1"), 45);
  EXPECT_EQ(trace.callsDuring("suspend " + own("Apache1")),
            (std::vector<std::string>{callText("Sim_Script_Sleep", {own("Apache1")})}));
  // resume hands the pending tick over at once, which updates no program and
  // only schedules the next one; then the programs wake.
  EXPECT_EQ(trace.callsDuring("resume " + own("Apache1")),
            (std::vector<std::string>{
                callText("Sim_Behavior_Schedule", {own("Apache1"), "1", "{-2,-2,0,-1,1}"}),
                callText("Sim_Script_WakeUp", {own("Apache1")}),
            }));
}

TEST(TriggerPrograms, SuspendRecordStopsOnlyTheTriggerOfASiteWithALibraryBehaviour) {
  const int hq10 = idOf("HQ10");
  const Trace trace = run(Scenario()
                              .add("HQ10")
                              .deliver(5.5, hq10, {{"type", 3}, {"command", 11}})
                              .deliver(25.5, hq10, kSuspendRecord)
                              .deliver(40.5, hq10, kResumeRecord),
                          60.25);
  // Fires on 1, 11, 21 (the command record does not advance the countdown);
  // 6 s of the countdown were left at 25.5, so it fires again at 46 and 56.
  EXPECT_EQ(trace.timesOf("Sim_Script_TlaunchAtTarget(", hq10), (std::vector<double>{1, 11, 21, 46, 56}));
  EXPECT_EQ(trace.callsDuring("handleEvent " + own("HQ10"), 25.5), std::vector<std::string>{});
  EXPECT_EQ(trace.callsDuring("handleEvent " + own("HQ10"), 40.5), std::vector<std::string>{});
  // The character kept its one tick chain throughout: start's tick and one per second.
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + own("HQ10") + ", 1,", hq10), 61u);
}

struct SetStatesCase {
  const char* label;
  const char* entity;
  nlohmann::json record;           // a kEventSetStates record delivered at 10.5
  std::vector<std::string> calls;  // what the record makes the character call at once
  std::string neverAfter;          // a call prefix that must not appear after the record
};

TEST(TriggerPrograms, SetStatesRecordsRunTheNewStateAtOnce) {
  const SetStatesCase cases[] = {
      {"Apachefire's record: fire at the radar, motion ends",
       "Apache1",
       {{"type", 7}, {"triggerState", 2}},
       {callText("Sim_Script_TlaunchAtTarget", {own("Apache1"), own("radar"), "1"})},
       "Sim_Script_Mhover("},
      {"radar destroyed: second path at once, fire program ends",
       "Apache1",
       {{"type", 7}, {"motionState", 3}},
       {trackPath("Apache1", "Apachepathb", "240")},
       "Sim_Script_TlaunchAtTarget("},
      {"Command_center_destroyed stops AAA9",
       "AAA9",
       {{"type", 7}, {"triggerState", 2}},
       {},
       "Sim_Script_TlaunchAtTarget("},
      {"TV station des stops HQ10; motionState is not read",
       "HQ10",
       {{"type", 7}, {"triggerState", 2}, {"motionState", 3}},
       {},
       "Sim_Script_TlaunchAtTarget("},
      {"TV station des before 200 s: TV3 never fires",
       "TV3",
       {{"type", 7}, {"triggerState", 3}},
       {},
       "Sim_Script_TlaunchAtTarget("},
      {"TV station des after S4's program ended",
       "S4",
       {{"type", 7}, {"triggerState", 6}},
       {callText("Sim_Script_TplayMessage", {std::to_string(soundIdOf("General_3"))})},
       "Sim_Script_TplayMessage"},
      {"a launcher switches its combat off",
       "SA2L1",
       {{"type", 7}, {"triggerState", 2}, {"motionState", 5}},
       {callText("Sim_Script_TdisableCombat", {own("SA2L1")})},
       ""},
      {"C1_reach blows C1 up",
       "C1",
       {{"type", 7}, {"triggerState", 2}},
       {callText("Sim_Script_Texplode", {own("C1")})},
       "Sim_Script_"},
      {"a state the program lacks leaves it idle",
       "AAA2",
       {{"type", 7}, {"triggerState", 7}},
       {},
       "Sim_Script_TsensorOff("},
  };
  for (const SetStatesCase& c : cases) {
    SCOPED_TRACE(c.label);
    const int id = idOf(c.entity);
    const Trace trace = run(Scenario().add(c.entity).deliver(10.5, id, c.record), 300);
    EXPECT_EQ(trace.callsDuring("handleEvent " + own(c.entity), 10.5), c.calls);
    if (!c.neverAfter.empty()) {
      for (const double t : trace.timesOf(c.neverAfter, id)) EXPECT_LE(t, 10.5) << c.neverAfter;
    }
  }
}

TEST(TriggerPrograms, ApachefireAfterTheRadarFellStillFires) {
  const int apache = idOf("Apache1");
  const Trace trace = run(Scenario()
                              .add("Apache1")
                              .deliver(10.5, apache, {{"type", 7}, {"motionState", 3}})
                              .deliver(20.5, apache, {{"type", 7}, {"triggerState", 2}}),
                          30);
  EXPECT_EQ(trace.callsDuring("handleEvent " + own("Apache1"), 20.5),
            (std::vector<std::string>{callText("Sim_Script_TlaunchAtTarget", {own("Apache1"), own("radar"), "1"})}));
}

TEST(TriggerPrograms, S4PlaysItsSequenceFromState2) {
  const Trace trace = run(Scenario().add("S4").deliver(10.5, idOf("S4"), {{"type", 7}, {"triggerState", 2}}), 80);
  std::vector<std::pair<double, std::string>> actual;
  for (const Line& line : trace.lines) {
    if (line.text.starts_with("Sim_Script_TplayMessage(")) actual.emplace_back(line.time, line.text);
  }
  const auto message = [](const char* sound) {
    return callText("Sim_Script_TplayMessage", {std::to_string(soundIdOf(sound))});
  };
  EXPECT_EQ(actual, (std::vector<std::pair<double, std::string>>{{10.5, message("General_7")},
                                                                 {20, message("General_10")},
                                                                 {35, message("General_19")},
                                                                 {45, message("General_17")}}));
}

}  // namespace
}  // namespace vantor54_test
