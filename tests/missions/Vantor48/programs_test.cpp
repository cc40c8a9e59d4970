// The trigger and motion programs through the stand-in host: tables of
// records and ticks against the Sim_Script_ calls they make, at a call
// interval of 1.0 s unless a case says otherwise.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor48_test {
namespace {

// Every Sim_Script_ call of a run, as "<time> <call>".
std::vector<std::string> scripts(const Trace& trace) {
  std::vector<std::string> calls;
  // Each line becomes "<time> <call>", the form every Case's expected list is written in.
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

std::string at(double time, std::string_view function, std::string_view entity) {
  // This builds the expected text of a one-argument script call on the entity's id.
  return arg(time) + " " + callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
std::string played(double time, std::string_view sound) {
  return arg(time) + " " + callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}
std::string path(double time, std::string_view entity, const std::string& name, double value) {
  // The arguments are the entity's id, the path name in quotes, 1, 0, 0, 0 and the per-entity
  // value: 380, 400 or 440 for the helicopters and 700 for Cruise and C2.
  return arg(time) + " " +
         callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", arg(value)});
}

// A set-states record: time, trigger state, motion state.
struct Record {
  double at;
  int triggerState;
  int motionState;
};

// Each case names the entity, the call interval the host reports for it, the state records to
// deliver, the end time of the run and the expected script calls.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<Record> records;
  double until;
  std::vector<std::string> expected;
};

// Each case runs in a fresh scenario holding only its entity, so the expected list sees no other
// entity's calls.
void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    // Each record is delivered as a set-states record for the case's entity at its own time.
    for (const Record& r : c.records) scenario.setStates(r.at, c.entity, r.triggerState, r.motionState);
    EXPECT_EQ(scripts(run(scenario, c.until)), c.expected);
  }
}

// All of kInitOrder is attached and run to time 0, so only the attach calls appear.
TEST(Vantor48Programs, ResetLooksUpOnlySen1sTwoMessages) {
  Scenario scenario;
  scenario.addAll(kInitOrder);
  const Trace trace = run(scenario, 0);
  const std::string sen = arg(idOf("Sen_1"));
  // Only Sen_1 looks up sounds at attach: Kestrow8, then Kestrow1.
  EXPECT_EQ(trace.callsDuring("attach " + sen),
            (std::vector<std::string>{
                callText("Sim_Conditions_GetCharacterCallInterval", {sen}) + " = 1",
                callText("Sim_Behavior_GetSoundId", {str("Kestrow8")}) + " = " + arg(soundIdOf("Kestrow8")),
                callText("Sim_Behavior_GetSoundId", {str("Kestrow1")}) + " = " + arg(soundIdOf("Kestrow1"))}));
  // For these entities, attach makes only the interval query, which the host answers with 1.
  for (const char* entity : {"MI24_1", "MI8_6", "Cruise", "C2", "HQ1", "HQ2", "SenC1", "SenCC2"}) {
    EXPECT_EQ(
        trace.callsDuring("attach " + arg(idOf(entity))),
        std::vector<std::string>{callText("Sim_Conditions_GetCharacterCallInterval", {arg(idOf(entity))}) + " = 1"})
        << entity;
  }
}

TEST(Vantor48Programs, Sen1HidesPlaysItsTwoMessagesAndExplodesOnState5FromAnyState) {
  const char* sen = "Sen_1";
  // From reset, Sen_1 hides at its first tick, plays Kestrow8 at 106 and plays Kestrow1 at 116.
  const std::vector<std::string> plain = {at(1, "TvisibleOff", sen), played(106, "Kestrow8"), played(116, "Kestrow1")};
  // At a 7.0 s interval the messages land on whole ticks, at 119 and 133. State 5 explodes Sen_1
  // whether it is waiting or finished, and messages still pending are never played. State 1 hides
  // it again and restarts both waits, from 20.5 to 125 and 135. State 4 plays Kestrow1 at once.
  runCases({
      {"from reset", sen, 1.0, {}, 200, plain},
      {"at 7.0 s", sen, 7.0, {}, 200, {at(7, "TvisibleOff", sen), played(119, "Kestrow8"), played(133, "Kestrow1")}},
      {"state 5 while it waits",
       sen,
       1.0,
       {{50.5, 5, kEnded}},
       200,
       {at(1, "TvisibleOff", sen), at(50.5, "Texplode", sen)}},
      {"state 5 after the program has ended",
       sen,
       1.0,
       {{150.5, 5, kEnded}},
       200,
       {plain[0], plain[1], plain[2], at(150.5, "Texplode", sen)}},
      {"state 1 hides it again and restarts the messages",
       sen,
       1.0,
       {{20.5, 1, kEnded}},
       200,
       {at(1, "TvisibleOff", sen), at(20.5, "TvisibleOff", sen), played(125, "Kestrow8"), played(135, "Kestrow1")}},
      {"state 4 plays Kestrow1 at once",
       sen,
       1.0,
       {{2.5, 4, kEnded}},
       200,
       {at(1, "TvisibleOff", sen), played(2.5, "Kestrow1")}},
  });
}

TEST(Vantor48Programs, EachHelicopterHoversAtItsFirstTickAndTakesItsPathHSecondsLater) {
  const struct {
    const char* entity;
    int pathTick;
    const char* path;
    double value;
  } helicopters[] = {
      {"MI24_1", 181, "NorthPath", 380}, {"MI24_2", 181, "EastPath", 400}, {"MI24_3", 181, "SouthPath", 440},
      {"MI24_4", 185, "NorthP2", 380},   {"MI24_5", 185, "EastP2", 400},   {"MI24_6", 185, "SouthP2", 440},
      {"MI8_1", 183, "NorthPath", 380},  {"MI8_2", 183, "EastPath", 400},  {"MI8_3", 183, "SouthPath", 440},
      {"MI8_4", 187, "NorthP2", 380},    {"MI8_5", 187, "EastP2", 400},    {"MI8_6", 187, "SouthP2", 440},
  };
  std::vector<Case> cases;
  for (const auto& h : helicopters) {
    // Each helicopter hovers at tick 1 and takes its path at tick 181, 183, 185 or 187, depending
    // on its table entry.
    cases.push_back(
        {h.entity, h.entity, 1.0, {}, 300, {at(1, "Mhover", h.entity), path(h.pathTick, h.entity, h.path, h.value)}});
  }
  // At 7 s, 180 s rounds up to 26 ticks: 7 + 26 × 7 = 189.
  cases.push_back({"MI24_1 at 7.0 s: 180.0 s is 26 ticks",
                   "MI24_1",
                   7.0,
                   {},
                   300,
                   {at(7, "Mhover", "MI24_1"), path(189, "MI24_1", "NorthPath", 380)}});
  // An interval reported as 0.25 still ticks at 1.0 s, so the path comes at 183, as in the 1.0 s
  // case.
  cases.push_back({"MI8_1 reported at 0.25 s runs at 1.0 s",
                   "MI8_1",
                   0.25,
                   {},
                   300,
                   {at(1, "Mhover", "MI8_1"), path(183, "MI8_1", "NorthPath", 380)}});
  // Motion state 2 before the first tick takes the path at once, and the hover is skipped.
  cases.push_back({"MI24_5 state 2 before its hover takes the path at once",
                   "MI24_5",
                   1.0,
                   {{0.5, kEnded, 2}},
                   300,
                   {path(0.5, "MI24_5", "EastP2", 400)}});
  // With kEnded as the motion state, the countdown stops: the helicopter hovers, but the path
  // never comes.
  cases.push_back(
      {"MI8_4 told -2 never takes its path", "MI8_4", 1.0, {{10.5, 5, kEnded}}, 300, {at(1, "Mhover", "MI8_4")}});
  runCases(cases);
}

TEST(Vantor48Programs, CruiseAndC2TakeTheirPathsAtOnceAndExplodeOnState2) {
  // Cruise and C2 take their paths at their first tick, and trigger state 2 explodes them. When C2
  // gets state 2 at 0.5, its kEnded motion state also cancels the path. HQ1 explodes on state 2,
  // while HQ2 ignores state 3.
  runCases({
      {"Cruise", "Cruise", 1.0, {}, 20, {path(1, "Cruise", "CPath", 700)}},
      {"C2", "C2", 1.0, {}, 20, {path(1, "C2", "C2Path", 700)}},
      {"Cruise state 2",
       "Cruise",
       1.0,
       {{5.5, 2, kEnded}},
       20,
       {path(1, "Cruise", "CPath", 700), at(5.5, "Texplode", "Cruise")}},
      {"C2 state 2 before its first tick: blown up, and the record ends its path too",
       "C2",
       1.0,
       {{0.5, 2, kEnded}},
       20,
       {at(0.5, "Texplode", "C2")}},
      {"HQ1 state 2", "HQ1", 1.0, {{3.5, 2, kEnded}}, 20, {at(3.5, "Texplode", "HQ1")}},
      {"HQ2 has no state 3", "HQ2", 1.0, {{3.5, 3, kEnded}}, 20, {}},
  });
}

TEST(Vantor48Programs, TheSensorsHideAndExplodeTenSecondsAfterState2OrAtOnceOnState3) {
  // The sensors hide at their first tick. State 3 explodes them at once, while state 2 waits ten
  // ticks: a record at 3.5 leads to a blast at 13. At a 7.0 s interval, the record at 8.5 explodes
  // at 21, the second tick after it. State 3 arriving while state 2 waits explodes at once, and
  // the waiting blast never follows.
  runCases({
      {"SenC1 hidden at once", "SenC1", 1.0, {}, 20, {at(1, "TvisibleOff", "SenC1")}},
      {"SenC1 state 2",
       "SenC1",
       1.0,
       {{3.5, 2, kEnded}},
       30,
       {at(1, "TvisibleOff", "SenC1"), at(13, "Texplode", "SenC1")}},
      {"SenCC2 state 3",
       "SenCC2",
       1.0,
       {{3.5, 3, kEnded}},
       30,
       {at(1, "TvisibleOff", "SenCC2"), at(3.5, "Texplode", "SenCC2")}},
      {"SenCC2 state 2 at 7.0 s: acts on the second tick",
       "SenCC2",
       7.0,
       {{8.5, 2, kEnded}},
       40,
       {at(7, "TvisibleOff", "SenCC2"), at(21, "Texplode", "SenCC2")}},
      {"SenC1 state 3 while state 2 waits",
       "SenC1",
       1.0,
       {{3.5, 2, kEnded}, {5.5, 3, kEnded}},
       30,
       {at(1, "TvisibleOff", "SenC1"), at(5.5, "Texplode", "SenC1")}},
  });
}

}  // namespace
}  // namespace vantor48_test
