// The trigger and motion programs through the stand-in host: tables of
// records and ticks against the Sim_Script_ calls they make, at a call
// interval of 1.0 s unless a case says otherwise.
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor22_test {
namespace {

// Every Sim_Script_ call of a run, as "<time> <call>".
std::vector<std::string> scripts(const Trace& trace) {
  // Keeps the lines trace.filter picks for Sim_Script_, in trace order, each led by its time as
  // arg formats it, so the expected entries below must format their times with arg too.
  std::vector<std::string> calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

// Expected entry for a Sim_Script_ call whose only argument is the entity's id, built with the
// same callText and arg as the recorded lines; at(1, "Mhover", "T72_1") stands for T72_1's hover
// at 1 s.
std::string at(double time, std::string_view function, std::string_view entity) {
  return arg(time) + " " + callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
// Expected MtrackPath entry: the entity's id, the quoted path name, the fixed values 1, 0, 0, 0
// that every path here carries, then the given seconds.
std::string path(double time, std::string_view entity, const char* name, double seconds) {
  return arg(time) + " " +
         callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", arg(seconds)});
}
// Messages are keyed by the sound's id from soundIdOf, so the entry names no entity.
std::string played(double time, std::string_view sound) {
  return arg(time) + " " + callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}
// Launch entry: the firing entity's id, the target's id and a trailing 1 that every launch here
// carries.
std::string launch(double time, std::string_view entity, std::string_view target) {
  return arg(time) + " " + callText("Sim_Script_TlaunchAtTarget", {arg(idOf(entity)), arg(idOf(target)), "1"});
}

// One record delivered to the case's entity at time at; runCases sends all three fields whatever
// the type.
struct Record {
  double at;
  int type;  // 7 set-states, 5 suspend, 6 resume
  int triggerState = kEnded;
  int motionState = kEnded;
};
// trigger() and motion() set one program's state and leave the other field at kEnded, which the
// tables show ending that other program: motion(10.5, 2) then trigger(12.5, 3) drops the
// CommandoPath due at 15.
Record trigger(double at, int state) { return {at, 7, state, kEnded}; }
Record motion(double at, int state) { return {at, 7, kEnded, state}; }
// Suspend and resume records get kEnded in both state fields from the defaults.
Record suspendAt(double at) { return {at, 5}; }
Record resumeAt(double at) { return {at, 6}; }

// One table row: label feeds SCOPED_TRACE, interval is the entity's call interval in seconds,
// until is where the run stops, and expected is the complete, ordered list of its Sim_Script_
// calls.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<Record> records;
  double until;
  std::vector<std::string> expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh Scenario per case keeps the programs, waits and records of one case out of the next.
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    for (const Record& r : c.records) {
      scenario.deliver(r.at, c.entity,
                       {{"type", r.type}, {"triggerState", r.triggerState}, {"motionState", r.motionState}});
    }
    // The whole vector is compared, so an extra, missing or reordered call fails the case, and an
    // empty expected list demands no Sim_Script_ call at all.
    EXPECT_EQ(scripts(run(scenario, c.until)), c.expected);
  }
}

// The first tick falls one call interval in, and each timeline counts from it: SenRadarDest
// explodes at 1 + 260 = 261, and at 3.0 s MI24_1's 200 s wait runs from 3 to 203 and acts on the
// tick at 204, the later messages following 3 s apart at 207 and 210.
TEST(Vantor22Programs, WithoutRecordsEachProgramRunsItsOwnTimeline) {
  runCases({
      {"SenChopperLand hides", "SenChopperLand", 1.0, {}, 50, {at(1, "TvisibleOff", "SenChopperLand")}},
      {"SenTeamNearPlane hides", "SenTeamNearPlane", 1.0, {}, 50, {at(1, "TvisibleOff", "SenTeamNearPlane")}},
      {"SenRadarDest hides, sets off along \"SenRadarDes\" and blows up 260 s on",
       "SenRadarDest",
       1.0,
       {},
       300,
       {at(1, "TvisibleOff", "SenRadarDest"), path(1, "SenRadarDest", "SenRadarDes", 160.0),
        at(261, "Texplode", "SenRadarDest")}},
      {"Smoky1_UH60 hovers, then flies out",
       "Smoky1_UH60",
       1.0,
       {},
       400,
       {at(1, "Mhover", "Smoky1_UH60"), path(3, "Smoky1_UH60", "SmokyPathToTarget", 290.0)}},
      {"CommandoTeam hovers; its trigger program ends at once",
       "CommandoTeam",
       1.0,
       {},
       50,
       {at(1, "Mhover", "CommandoTeam")}},
      {"EWR_Radome1's message", "EWR_Radome1", 1.0, {}, 200, {played(121, "Quillet3")}},
      {"MI24_1: three messages and its path from 200 s on",
       "MI24_1",
       1.0,
       {},
       700,
       {at(1, "Mhover", "MI24_1"), played(201, "Quillet5"), path(201, "MI24_1", "MI24_1Path", 400.0),
        played(204, "Quillet6"), played(207, "Quillet7")}},
      {"MI24_2 from 205 s on",
       "MI24_2",
       1.0,
       {},
       700,
       {at(1, "Mhover", "MI24_2"), path(206, "MI24_2", "MI24_2Path", 405.0)}},
      {"T72_1 from 450 s on", "T72_1", 1.0, {}, 700, {at(1, "Mhover", "T72_1"), path(451, "T72_1", "T721Path", 180.0)}},
      {"SenSuccess at 660 s", "SenSuccess", 1.0, {}, 700, {played(661, "Quillet15")}},
      {"SA10_Lanucher_1's trigger program ends at once", "SA10_Lanucher_1", 1.0, {}, 50, {}},
      {"MI24_1 at 3.0 s: the waits run out on whole ticks",
       "MI24_1",
       3.0,
       {},
       700,
       {at(3, "Mhover", "MI24_1"), played(204, "Quillet5"), path(204, "MI24_1", "MI24_1Path", 400.0),
        played(207, "Quillet6"), played(210, "Quillet7")}},
  });
}

// The expected times fit a wait counted from the tick before the record and acted on at the first
// tick reaching its end: motion 2 at 10.5 gives 10 + 5 = 15, trigger 3 gives 10 + 7 = 17, and at a
// 3.0 s interval 9 + 7 = 16 acts on the tick at 18.
TEST(Vantor22Programs, TheCommandoTeamsRecordsAndHowEachEndsTheOtherProgram) {
  // In the overtaking rows the same count holds: motion 4 at 14.5 drops Guard1 and puts the way
  // back at 14 + 15 = 29, and a second trigger 3 at 13.5 restarts the wait at 13 + 7 = 20.
  runCases({
      {"motion 2: a hover, the path 5 s later",
       "CommandoTeam",
       1.0,
       {motion(10.5, 2)},
       40,
       {at(1, "Mhover", "CommandoTeam"), at(10.5, "Mhover", "CommandoTeam"),
        path(15, "CommandoTeam", "CommandoPath", 20.0)}},
      {"motion 4: a hover, the way back 15 s later",
       "CommandoTeam",
       1.0,
       {motion(10.5, 4)},
       40,
       {at(1, "Mhover", "CommandoTeam"), at(10.5, "Mhover", "CommandoTeam"),
        path(25, "CommandoTeam", "CommandoBack", 20.0)}},
      {"trigger 3: Guard2 at once, Guard1 7 s later",
       "CommandoTeam",
       1.0,
       {trigger(10.5, 3)},
       40,
       {at(1, "Mhover", "CommandoTeam"), launch(10.5, "CommandoTeam", "Guard2"), launch(17, "CommandoTeam", "Guard1")}},
      {"trigger 3 at 3.0 s: each wait runs out on the next whole tick",
       "CommandoTeam",
       3.0,
       {trigger(10.5, 3)},
       40,
       {at(3, "Mhover", "CommandoTeam"), launch(10.5, "CommandoTeam", "Guard2"), launch(18, "CommandoTeam", "Guard1")}},
      {"trigger 2 hides the team",
       "CommandoTeam",
       1.0,
       {trigger(10.5, 2)},
       40,
       {at(1, "Mhover", "CommandoTeam"), at(10.5, "TvisibleOff", "CommandoTeam")}},
      {"TeamKillGuard within 5 s after SmokyLand: the team never sets off",
       "CommandoTeam",
       1.0,
       {motion(10.5, 2), trigger(12.5, 3)},
       60,
       {at(1, "Mhover", "CommandoTeam"), at(10.5, "Mhover", "CommandoTeam"), launch(12.5, "CommandoTeam", "Guard2"),
        launch(19, "CommandoTeam", "Guard1")}},
      {"TeamNearPlane within 7 s after TeamKillGuard: Guard1 is never fired at",
       "CommandoTeam",
       1.0,
       {trigger(10.5, 3), motion(14.5, 4)},
       60,
       {at(1, "Mhover", "CommandoTeam"), launch(10.5, "CommandoTeam", "Guard2"), at(14.5, "Mhover", "CommandoTeam"),
        path(29, "CommandoTeam", "CommandoBack", 20.0)}},
      {"a second trigger 3 in state 4 fires again and starts the wait anew",
       "CommandoTeam",
       1.0,
       {trigger(10.5, 3), trigger(13.5, 3)},
       60,
       {at(1, "Mhover", "CommandoTeam"), launch(10.5, "CommandoTeam", "Guard2"), launch(13.5, "CommandoTeam", "Guard2"),
        launch(20, "CommandoTeam", "Guard1")}},
      {"a state the program does not have leaves it idle",
       "CommandoTeam",
       1.0,
       {trigger(10.5, 6), trigger(20.5, 2)},
       40,
       {at(1, "Mhover", "CommandoTeam"), at(20.5, "TvisibleOff", "CommandoTeam")}},
  });
}

// Smoky1_UH60's way home at 300 + 5 = 305 leaves its path from 3 in place, and SenSuccess explodes
// 3 s after the tick before its record: 100 + 3 = 103 and 670 + 3 = 673.
TEST(Vantor22Programs, TheOtherRecordedStatesAndTheOvertakingCases) {
  // Nothing acts while suspended: the state set at 6.5 acts on the tick at 10 after the 9.5
  // resume, and Smoky1_UH60's 2 s wait, due at 3, moves by the 3 s suspension to 6.
  runCases({
      {"Smoky1_UH60 motion 3: a hover, the way home 5 s later",
       "Smoky1_UH60",
       1.0,
       {motion(300.5, 3)},
       320,
       {at(1, "Mhover", "Smoky1_UH60"), path(3, "Smoky1_UH60", "SmokyPathToTarget", 290.0),
        at(300.5, "Mhover", "Smoky1_UH60"), path(305, "Smoky1_UH60", "SmokyPathFrom", 1500.0)}},
      {"T72KillFlank before 450 s: it fires and never sets off",
       "T72_1",
       1.0,
       {trigger(100.5, 2)},
       700,
       {at(1, "Mhover", "T72_1"), launch(100.5, "T72_1", "Flanker1")}},
      {"SA10_Lanucher_1 state 3 fires at Flanker1, state 2 blows it up",
       "SA10_Lanucher_1",
       1.0,
       {trigger(10.5, 3), trigger(12.5, 2)},
       20,
       {launch(10.5, "SA10_Lanucher_1", "Flanker1"), at(12.5, "Texplode", "SA10_Lanucher_1")}},
      {"FlankerSafe before 660 s: Quillet15 never plays",
       "SenSuccess",
       1.0,
       {trigger(100.5, 3)},
       700,
       {played(100.5, "Quillet25"), at(103, "Texplode", "SenSuccess")}},
      {"FlankerSafe after 660 s: both messages",
       "SenSuccess",
       1.0,
       {trigger(670.5, 3)},
       700,
       {played(661, "Quillet15"), played(670.5, "Quillet25"), at(673, "Texplode", "SenSuccess")}},
      {"T72Destroyed then FlankDestroyed: the message, then the explosion",
       "SenTeamNearPlane",
       1.0,
       {trigger(10.5, 2), trigger(12.5, 3)},
       20,
       {at(1, "TvisibleOff", "SenTeamNearPlane"), played(10.5, "Quillet21"), at(12.5, "Texplode", "SenTeamNearPlane")}},
      {"the message plays also after the explosion",
       "SenTeamNearPlane",
       1.0,
       {trigger(10.5, 3), trigger(12.5, 2)},
       20,
       {at(1, "TvisibleOff", "SenTeamNearPlane"), at(10.5, "Texplode", "SenTeamNearPlane"), played(12.5, "Quillet21")}},
      {"suspended: a state set meanwhile acts on the first tick after the resume",
       "SenTeamNearPlane",
       1.0,
       {suspendAt(5.5), trigger(6.5, 2), resumeAt(9.5)},
       20,
       {at(1, "TvisibleOff", "SenTeamNearPlane"), played(10, "Quillet21")}},
      {"a suspended motion program sleeps, its wait stands still and it wakes",
       "Smoky1_UH60",
       1.0,
       {suspendAt(1.5), resumeAt(4.5)},
       20,
       {at(1, "Mhover", "Smoky1_UH60"), at(1.5, "Sleep", "Smoky1_UH60"), at(4.5, "WakeUp", "Smoky1_UH60"),
        path(6, "Smoky1_UH60", "SmokyPathToTarget", 290.0)}},
  });
}

// Running to 0 leaves only the calls made while each entity is attached, so every line checked
// here is a look-up answered with the id that idOf or soundIdOf gives the name.
TEST(Vantor22Programs, ResetLooksUpEachProgramsNamesInFieldOrder) {
  Scenario scenario;
  scenario.addAll({"CommandoTeam", "MI24_1", "SA10_Lanucher_1", "T72_1", "SenSuccess", "SenChopperLand"});
  const Trace trace = run(scenario, 0);
  // Each class first asks for its call interval, answered 1 here.
  const auto interval = [](std::string_view entity) {
    return callText("Sim_Conditions_GetCharacterCallInterval", {arg(idOf(entity))}) + " = 1";
  };
  const auto entityLookUp = [](const char* name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  const auto soundLookUp = [](const char* name) {
    return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
  };
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("CommandoTeam"))),
            (std::vector<std::string>{interval("CommandoTeam"), entityLookUp("Guard2"), entityLookUp("Guard1")}));
  const std::vector<std::string> mi24 = trace.callsDuring("attach " + arg(idOf("MI24_1")));
  // Guards the end() - 3 arithmetic below; only MI24_1's last three calls are pinned, the sounds
  // in field order.
  ASSERT_GE(mi24.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(mi24.end() - 3, mi24.end()),
            (std::vector<std::string>{soundLookUp("Quillet5"), soundLookUp("Quillet6"), soundLookUp("Quillet7")}));
  const std::vector<std::string> launcher = trace.callsDuring("attach " + arg(idOf("SA10_Lanucher_1")));
  // Guards back() against an empty list.
  ASSERT_FALSE(launcher.empty());
  EXPECT_EQ(launcher.back(), entityLookUp("Flanker1"));
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("T72_1"))),
            (std::vector<std::string>{interval("T72_1"), entityLookUp("Flanker1")}));
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("SenSuccess"))),
            (std::vector<std::string>{interval("SenSuccess"), soundLookUp("Quillet15"), soundLookUp("Quillet25")}));
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("SenChopperLand"))),
            std::vector<std::string>{interval("SenChopperLand")});
}

}  // namespace
}  // namespace vantor22_test
