// The trigger and motion programs through the stand-in host: each family's
// timeline in whole ticks at call intervals 1.0 and 1.5, then the states
// that the events' records set. A program's calls are read by the owner's
// entity id, its radio messages by their sound id.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor65_test {
namespace {

std::string at(double time, const std::string &call) {
  return arg(time) + " " + call;
}
// Builds the expected call for a Sim_Script_ function whose only argument is the entity's own id.
std::string own(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function),
                  {arg(idOf(entity))});
}
// The flag is the third argument: 0 for the artillery families, 1 for AAA1 and the tanks.
std::string fireAt(std::string_view entity, std::string_view target, int flag) {
  return callText("Sim_Script_TlaunchAtTarget",
                  {arg(idOf(entity)), arg(idOf(target)), arg(flag)});
}
// Only the path name and the seconds vary; the four literal arguments between them are the same
// for every path in these files.
std::string path(std::string_view entity, std::string_view name,
                 double seconds) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1",
                                            "0", "0", "0", arg(seconds)});
}
// A radio message is identified by its sound id, not by the entity that plays it.
std::string message(std::string_view sound) {
  return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}

// "<time> <call>" of the entity's own Sim_Script_ calls and of every radio
// message, in trace order.
std::vector<std::string> programCalls(const Trace &trace,
                                      std::string_view entity) {
  // The id as decimal text, compared against the first argument of each call.
  const std::string id = std::to_string(idOf(entity));
  std::vector<std::string> calls;
  for (const Line &line : trace.filter({"Sim_Script_"})) {
    // Messages are kept whoever plays them, so a case that involves only one entity still sees
    // every message.
    if (line.text.starts_with("Sim_Script_TplayMessage(")) {
      calls.push_back(at(line.time, line.text));
      continue;
    }
    // Assumes every Sim_Script_ line has an opening parenthesis before its first argument.
    const std::size_t open = line.text.find('(');
    if (line.text.compare(open + 1, id.size(), id) != 0)
      continue;
    // Needing ',' or ')' right after the id stops id 1 from matching a call on entity 12.
    const char after = line.text[open + 1 + id.size()];
    if (after == ',' || after == ')')
      calls.push_back(at(line.time, line.text));
  }
  return calls;
}

// Ticks count from 1; the expected time is the tick number times the call interval.
struct TickCall {
  int tick;
  std::string call;
};

struct Timeline {
  const char *entity;
  double interval;
  double until;
  std::vector<TickCall> calls;
};

TEST(Vantor65Programs,
     EachFamilyActsOnItsOwnFromTheFirstTickCountedInWholeTicks) {
  // A countdown finishes on the first tick where it reaches zero or less, so Jolly2's 120 s at 1.5
  // s a tick hits exactly 0 after 80 ticks and acts on tick 81. Likewise Jeep2's 10 s at 1.5 goes
  // 8.5 down to -0.5 in 7 ticks, so it acts on tick 8.
  const Timeline cases[] = {
      // 20.0 s at 1.5 s a tick: 20.0 down to 0.5, then -1.0, so 14 ticks.
      {"Art_2",
       1.5,
       45,
       {{1, fireAt("Art_2", "Build_2", 0)},
        {15, fireAt("Art_2", "Build_2", 0)},
        {29, fireAt("Art_2", "Build_2", 0)}}},
      {"Charlie5",
       1.0,
       22,
       {{1, fireAt("Charlie5", "Build11", 0)},
        {6, fireAt("Charlie5", "Build11", 0)},
        {11, fireAt("Charlie5", "Build11", 0)},
        {16, fireAt("Charlie5", "Build11", 0)},
        {21, fireAt("Charlie5", "Build11", 0)}}},
      {"Art_5",
       1.0,
       90,
       {{1, fireAt("Art_5", "Build8", 0)},
        {41, fireAt("Art_5", "Build8", 0)},
        {81, fireAt("Art_5", "Build8", 0)}}},
      {"Jeep1", 1.0, 200, {{31, own("Texplode", "Jeep1")}}},
      {"Jeep2", 1.0, 200, {{11, own("Texplode", "Jeep2")}}},
      {"Jeep2", 1.5, 200, {{8, own("Texplode", "Jeep2")}}},
      {"Jolly2", 1.0, 200, {{121, own("Texplode", "Jolly2")}}},
      {"Jolly2", 1.5, 200, {{81, own("Texplode", "Jolly2")}}},
      {"SP_2", 1.0, 10, {{1, own("TvisibleOff", "SP_2")}}},
      {"Sen4", 1.0, 10, {{1, own("TvisibleOff", "Sen4")}}},
      {"Sen_3", 1.5, 10, {{1, own("TvisibleOff", "Sen_3")}}},
      // Programs that wait for a record do nothing on their own.
      {"AAA1", 1.0, 10, {}},
      {"Bla1", 1.0, 10, {}},
      {"ESmok1", 1.0, 100, {}},
      {"Sen1",
       1.0,
       140,
       {{21, message("General_40")},
        {41, message("General_41")},
        {71, message("General81")},
        {91, message("General_44")},
        {101, message("General_7")},
        {111, message("General_46")},
        {121, message("General_44")},
        {131, message("General_10")}}},
      {"Sen1",
       1.5,
       140,
       {{15, message("General_40")},
        {29, message("General_41")},
        {49, message("General81")},
        {63, message("General_44")},
        {70, message("General_7")},
        {77, message("General_46")},
        {84, message("General_44")},
        {91, message("General_10")}}},
      {"Sen2",
       1.0,
       370,
       {{151, message("General_33")},
        {166, message("General_43")},
        {181, message("General_44")},
        {211, message("General_42")},
        {231, message("General_61")},
        {256, message("General_7")},
        {281, message("General_15")},
        {321, message("General_44")},
        {361, message("General_33")}}},
      {"C130_1",
       1.0,
       1000,
       {{1, path("C130_1", "CargoPath", 180)},
        {181, own("Mhover", "C130_1")},
        {211, path("C130_1", "Cargo1Back", 700)}}},
      {"C130_2",
       1.0,
       1000,
       {{1, own("Mhover", "C130_2")},
        {401, path("C130_2", "CargoPath", 130)},
        {531, own("Mhover", "C130_2")},
        {561, path("C130_2", "Cargo1Back", 700)}}},
      {"Dallas", 1.0, 300, {{1, own("Mhover", "Dallas")}}},
      {"Tank_1",
       1.0,
       500,
       {{1, own("Mhover", "Tank_1")}, {61, path("Tank_1", "TankPath", 400)}}},
      {"Tank_1",
       1.5,
       500,
       {{1, own("Mhover", "Tank_1")}, {41, path("Tank_1", "TankPath", 400)}}},
      {"Tank_6",
       1.0,
       500,
       {{1, own("Mhover", "Tank_6")}, {71, path("Tank_6", "TankPath", 400)}}},
  };
  for (const Timeline &c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " at " + arg(c.interval));
    Scenario scenario;
    // The entity is added with the case's call interval, so tick k runs at k times that interval.
    scenario.add(c.entity, c.interval);
    const Trace trace = run(scenario, c.until);
    std::vector<std::string> expected;
    for (const TickCall &call : c.calls)
      expected.push_back(at(call.tick * c.interval, call.call));
    EXPECT_EQ(programCalls(trace, c.entity), expected);
  }
}

// One record delivered at a time, setting both trigger state and motion state; kEnded marks the
// side that is left unchanged.
struct SetStates {
  double at;
  int triggerState;
  int motionState;
};

struct Records {
  const char *label;
  const char *entity;
  std::vector<SetStates> records;
  double until;
  std::vector<std::string> calls; // "<time> <call>"
};

// A record acts within its own call, so 5.5 shows up, but a wait counts from the next tick: Bla1's
// 30 s set at 5.5 runs through ticks 6 to 35 and repeats at 35, and state 1 at 40.5 ends it before
// 65. Dallas restarted at 100.5 holds at 340, which is 100 + 240, and C130_2 sent at 5.5 holds at
// 135 and heads back at 165. Tank_2's 62 s hold moves from 63 to 162 when motion 1 is resent at
// 100.5.
TEST(Vantor65Programs, RecordsStartStopAndReplaceStatesWithinTheirCall) {
  const Records cases[] = {
      {"Bla1 repeats every 30 s until state 1 ends it",
       "Bla1",
       {{5.5, 2, kEnded}, {40.5, 1, kEnded}},
       120,
       {at(5.5, own("Texplode", "Bla1")), at(35, own("Texplode", "Bla1"))}},
      {"Bla2's state 2 waits its 30 s",
       "Bla2",
       {{5.5, 2, kEnded}},
       100,
       {at(35, own("Texplode", "Bla2"))}},
      {"Bla2's state 3 skips the wait",
       "Bla2",
       {{5.5, 3, kEnded}},
       100,
       {at(5.5, own("Texplode", "Bla2"))}},
      {"ESmok4 waits 110 s",
       "ESmok4",
       {{5.5, 2, kEnded}},
       200,
       {at(115, own("Texplode", "ESmok4"))}},
      {"Smok55 idles in state 5 until state 2",
       "Smok55",
       {{5.5, 5, kEnded}, {60.5, 2, kEnded}},
       100,
       {at(60.5, own("Texplode", "Smok55"))}},
      {"AAA1 fires at C130_1 on every state 2",
       "AAA1",
       {{5.5, 2, kEnded}, {8.5, 2, kEnded}},
       20,
       {at(5.5, fireAt("AAA1", "C130_1", 1)),
        at(8.5, fireAt("AAA1", "C130_1", 1))}},
      {"Sen4's second sequence plays Kandor11 twice",
       "Sen4",
       {{5.5, 6, kEnded}},
       200,
       {at(1, own("TvisibleOff", "Sen4")), at(45, message("Kandor11")),
        at(80, message("Kandor11"))}},
      {"Sen4 set to 3 in state 8 drops its second Kandor11",
       "Sen4",
       {{5.5, 6, kEnded}, {50.5, 3, kEnded}},
       200,
       {at(1, own("TvisibleOff", "Sen4")), at(45, message("Kandor11")),
        at(60, message("Kandor3")), at(90, message("Kandor10"))}},
      {"Sen4's third sequence",
       "Sen4",
       {{5.5, 9, kEnded}},
       100,
       {at(1, own("TvisibleOff", "Sen4")), at(35, message("Kandor2"))}},
      {"Sen_3's message within the call",
       "Sen_3",
       {{5.5, 3, kEnded}},
       20,
       {at(1, own("TvisibleOff", "Sen_3")), at(5.5, message("General_38"))}},
      {"Sen1 blown up mid-sequence plays nothing more",
       "Sen1",
       {{50.5, 10, kEnded}},
       200,
       {at(21, message("General_40")), at(41, message("General_41")),
        at(50.5, own("Texplode", "Sen1"))}},
      {"Dallas set to 2 twice restarts DPath and its wait",
       "Dallas",
       {{5.5, kEnded, 2}, {100.5, kEnded, 2}},
       400,
       {at(1, own("Mhover", "Dallas")), at(5.5, path("Dallas", "DPath", 240)),
        at(100.5, path("Dallas", "DPath", 240)),
        at(340, own("Mhover", "Dallas")),
        at(370, path("Dallas", "JollyB", 500))}},
      {"C130_2 set to 2 while it holds",
       "C130_2",
       {{5.5, kEnded, 2}},
       600,
       {at(1, own("Mhover", "C130_2")),
        at(5.5, path("C130_2", "CargoPath", 130)),
        at(135, own("Mhover", "C130_2")),
        at(165, path("C130_2", "Cargo1Back", 700))}},
      {"Tank_2 sent motion 1 after it left holds 62 s again",
       "Tank_2",
       {{100.5, kEnded, 1}},
       300,
       {at(1, own("Mhover", "Tank_2")), at(63, path("Tank_2", "TankPath", 400)),
        at(100.5, own("Mhover", "Tank_2")),
        at(162, path("Tank_2", "TankPath", 400))}},
      {"Tank_2 sent (2, 1) explodes, then holds again",
       "Tank_2",
       {{10.5, 2, 1}},
       300,
       {at(1, own("Mhover", "Tank_2")), at(10.5, own("Texplode", "Tank_2")),
        at(10.5, own("Mhover", "Tank_2")),
        at(72, path("Tank_2", "TankPath", 400))}},
  };
  for (const Records &c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const SetStates &r : c.records)
      scenario.setStates(r.at, c.entity, r.triggerState, r.motionState);
    const Trace trace = run(scenario, c.until);
    EXPECT_EQ(programCalls(trace, c.entity), c.calls);
  }
}

TEST(Vantor65Programs, SuspendingC130_1PutsItToSleepAndHoldsItsCountdown) {
  // The two record types delivered to C130_1, given as named values.
  const int suspendRecord = 5, resumeRecord = 6;
  Scenario scenario;
  scenario.add("C130_1");
  scenario.deliver(10.5, "C130_1", {{"type", suspendRecord}})
      .deliver(30.5, "C130_1", {{"type", resumeRecord}});
  // The 180 s countdown starts on tick 1. Ticks 2 to 10 count nine seconds, and counting resumes
  // at tick 31 with 171 left, so the hold comes at 201 and the return path 30 s later at 231.
  const Trace trace = run(scenario, 300);
  // Nine ticks of the 180 s had passed; ticks 11 to 30 do not count.
  EXPECT_EQ(
      programCalls(trace, "C130_1"),
      (std::vector<std::string>{at(1, path("C130_1", "CargoPath", 180)),
                                at(10.5, own("Sleep", "C130_1")),
                                at(30.5, own("WakeUp", "C130_1")),
                                at(201, own("Mhover", "C130_1")),
                                at(231, path("C130_1", "Cargo1Back", 700))}));
}

} // namespace
} // namespace vantor65_test
