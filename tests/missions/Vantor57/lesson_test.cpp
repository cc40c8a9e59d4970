// The lesson end to end through the stand-in host: the instructor on
// "Austin1" moves the mission variables, and the check loop that the jeep's
// destruction starts turns them into the warnings, the failure and the
// tanks' explosion.
#include <gtest/gtest.h>

#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor57_test {
namespace {

std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string fired(int event, double delay = 0.0) {
  return callText("Sim_Behavior_Schedule", {"0", arg(delay), "{-2,-2,0," + std::to_string(event) + ",4}"});
}
std::string record(std::string_view entity, int trigger) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(trigger) + ",-2,0,-1,7}"});
}
std::string instructorSound(std::string_view name, const char* value = "0") {
  return callText("Sim_Actions_PlaySound", {arg(idOf("Austin1")), arg(soundIdOf(name)), value, "1"});
}

// The lesson aircraft with both targets far away, flying waypoint 3 at the
// heights given per tick span (later spans win).
struct Lesson : Scenario {
  Lesson() {
    addGlobal().add("Austin1");
    answer("Sim_BConditions_DistanceToPrimaryTarget", 9000, 0, 1e9);
    answer("Sim_Conditions_GetSecondaryTargetDistance", 9000, 0, 1e9);
    answer("Sim_BConditions_CurrentWayPoint", 3, 0, 1e9);
  }
  Lesson& answer(const char* call, nlohmann::json value, double from, double until, int error = 0) {
    json["answers"].push_back({{"call", call},
                               {"args", {idOf("Austin1")}},
                               {"value", value},
                               {"error", error},
                               {"from", from},
                               {"until", until}});
    return *this;
  }
  Lesson& height(int agl, double from, double until = 1e9) { return answer("Sim_Conditions_GetAGL", agl, from, until); }
  // n climbs above 200 on ticks 1, 3, ..., 2n - 1, low between them and after.
  Lesson& climbs(int n) {
    height(100, 0);
    for (int k = 0; k < n; ++k) height(300, 2 * k + 1, 2 * k + 1);
    return *this;
  }
};

TEST(Vantor57Lesson, TheInstructorEndsTheCycleOncePerUpdateNoneWhileSuspendedAndACommandIsAnUpdate) {
  Lesson lesson;
  lesson.height(100, 0);
  lesson.deliver(2.5, "Austin1", {{"type", 3}, {"command", 11}});
  lesson.suspend(4.5, "Austin1").resume(7.5, "Austin1");
  const Trace trace = run(lesson, 10);
  // The resume's own tick finds the instructor still suspended.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {arg(idOf("Austin1"))})),
            (std::vector<double>{1, 2, 2.5, 3, 4, 8.5, 9.5}));
  EXPECT_EQ(trace.callsDuring("resume " + arg(idOf("Austin1"))),
            std::vector<std::string>{callText("Sim_Behavior_Schedule", {arg(idOf("Austin1")), "1", "{-2,-2,0,-1,1}"})});
}

TEST(Vantor57Lesson, CommandRecordsCountAsLowUpdatesTowardsTheFirstStage) {
  for (const int commands : {0, 3}) {
    SCOPED_TRACE(commands);
    Lesson lesson;
    lesson.height(100, 0);
    for (int k = 0; k < commands; ++k) lesson.deliver(5.5 + k, "Austin1", {{"type", 3}, {"command", 1}});
    const Trace trace = run(lesson, 40);
    EXPECT_EQ(trace.timesOf(instructorSound("Plendis14", "2")), std::vector<double>{31.0 - commands});
  }
}

TEST(Vantor57Lesson, TheChecksFireTheWarningsOnlyAtTheExactClimbCount) {
  struct Case {
    const char* label;
    int climbs;
    double jeep;  // the destruction of "Jeep1", which starts the checks
    const char* reacting;
    int fired;  // the event the checks fire, 0 for none
  };
  const Case cases[] = {
      {"three climbs", 3, 20.5, nullptr, 0},
      {"the fourth climb", 4, 20.5, "Above1", 2},
      {"the seventh climb", 7, 20.5, "Above2", 3},
      {"the tenth climb", 10, 20.5, "Flying Too High", 5},
      // Checks at 0.5, 3.5, 6.5, 9.5: the count is 3 at 6.5 and 5 at 9.5.
      {"the fourth climb between two checks", 6, 0.5, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Lesson lesson;
    lesson.climbs(c.climbs).addAll({"SAM1_2", "SAM2_2", "SAM3_2"}).destroy(c.jeep, "Jeep1");
    const Trace trace = run(lesson, 28);
    for (const int event : {2, 3, 5}) {
      // Each check fires it again while the count stays; it reacts to the first.
      const std::size_t fires = trace.count(fired(event));
      EXPECT_EQ(fires, event == c.fired ? (c.jeep == 20.5 ? 3u : 0u) : 0u) << "event " << event;
    }
    for (const char* name : {"Above1", "Above2", "Flying Too High"}) {
      const bool reacts = c.reacting != nullptr && std::string(c.reacting) == name;
      EXPECT_EQ(trace.timesOf(reaction(name)), reacts ? std::vector<double>{20.5} : std::vector<double>{}) << name;
    }
    // Only the first warning sends a launcher off; "SAM3_2" is never told.
    const std::string austin = arg(idOf("Austin1"));
    EXPECT_EQ(trace.count(callText("Sim_Script_TlaunchAtTarget", {arg(idOf("SAM1_2")), austin, "0"})),
              c.fired == 2 ? 1u : 0u);
    EXPECT_EQ(trace.count(callText("Sim_Script_TlaunchAtTarget", {arg(idOf("SAM2_2")), austin, "1"})),
              c.fired == 5 ? 1u : 0u);
    EXPECT_EQ(trace.count("Sim_Script_TlaunchAtTarget(" + arg(idOf("SAM3_2"))), 0u);
  }
}

TEST(Vantor57Lesson, TheTenthClimbAndTheHighTooLongFlagInOneCheckFailTheMissionOnce) {
  // Climbs on ticks 1 to 19, then high: the high counter is 125 at tick 143.
  Lesson lesson;
  lesson.climbs(10).height(300, 19);
  lesson.addAll({"SAM2_2", "SensorEarlyEnd"}).destroy(150.5, "Jeep1");
  const Trace trace = run(lesson, 160);
  EXPECT_EQ(trace.timesOf(instructorSound("Quillan21")), std::vector<double>{118});
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,1,4}", 150.5),
            (std::vector<std::string>{fired(5), fired(5, 3.0), fired(1, 3.0), reaction("Checking AGL1")}));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,5,4}", 150.5),
            (std::vector<std::string>{callText("Sim_Script_TmissionFailed", {"0"}),
                                      callText("Sim_Actions_SubmitDebriefEvent", {str("Flying Too High")}),
                                      reaction("Flying Too High"), record("SAM2_2", 2), record("SensorEarlyEnd", 2)}));
  // The record of 3.0 s later, and those of every later check, find the limit reached.
  EXPECT_EQ(trace.timesOf("> handleEvent 0 {-2,-2,0,5,4}"),
            (std::vector<double>{150.5, 153.5, 153.5, 156.5, 156.5, 159.5, 159.5}));
  EXPECT_EQ(trace.count("Sim_Script_TmissionFailed("), 1u);
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {arg(idOf("SensorEarlyEnd"))})), std::vector<double>{150.5});
}

TEST(Vantor57Lesson, OnceLowNearTheSecondaryTargetEveryCheckFiresTheTanksWhichBlowUpOnce) {
  Lesson lesson;
  lesson.height(50, 0).answer("Sim_Conditions_GetSecondaryTargetDistance", 1000, 1, 1);
  lesson.addAll(kTanks).destroy(6.25, "Jeep1");
  const Trace trace = run(lesson, 20);
  EXPECT_EQ(trace.timesOf(instructorSound("General_32", "3")), std::vector<double>{1});
  EXPECT_EQ(trace.timesOf(fired(17)), (std::vector<double>{6.25, 9.25, 12.25, 15.25, 18.25}));
  std::vector<std::string> expected = {reaction("BlowUpTanks")};
  for (const std::string& tank : kTanks) expected.push_back(record(tank, 2));
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,17,4}"), expected);
  EXPECT_EQ(trace.count(reaction("BlowUpTanks")), 1u);
  EXPECT_EQ(trace.count("Sim_Script_Texplode("), 7u);
}

}  // namespace
}  // namespace vantor57_test
