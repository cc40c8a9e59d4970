// The trigger and motion programs through the stand-in host: tables of
// records and ticks against the Sim_Script_ calls they make, at a call
// interval of 1.0 s unless a case says otherwise.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor42_test {
namespace {

// Every Sim_Script_ call of a run, as "<time> <call>".
std::vector<std::string> scripts(const Trace& trace) {
  std::vector<std::string> calls;
  // Takes every Sim_Script_ call of the run, whichever entity made it, so an extra call from any
  // entity fails the case.
  for (const Line& line : trace.filter({"Sim_Script_"})) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

std::string at(double time, std::string_view function, std::string_view entity) {
  return arg(time) + " " + callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
std::string played(double time, std::string_view sound) {
  return arg(time) + " " + callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))});
}
// The path call: entity, path name, four fixed arguments and a final value, which is 730 for the
// helicopters and 700 or 720 for the trucks.
std::string path(double time, std::string_view entity, const std::string& name, double value) {
  return arg(time) + " " +
         callText("Sim_Script_MtrackPath", {arg(idOf(entity)), str(name), "1", "0", "0", "0", arg(value)});
}

// A set-states record: time, trigger state, motion state.
struct Record {
  double at;
  int triggerState;
  int motionState;
};

// One program case: the entity, the call interval the host reports for it, the records delivered
// to it, the time the run ends, and the full expected script calls.
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<Record> records;
  double until;
  std::vector<std::string> expected;
};

void runCases(const std::vector<Case>& cases) {
  // Each case gets a fresh scenario that holds only its entity, so no other character adds calls.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity, c.interval);
    // Each record is delivered to the entity as a set-states record at its own time.
    for (const Record& r : c.records) scenario.setStates(r.at, c.entity, r.triggerState, r.motionState);
    EXPECT_EQ(scripts(run(scenario, c.until)), c.expected);
  }
}

TEST(Vantor42Programs, ResetLooksUpOnlyTheFiveOpeningSoundsInTheMissionsOrder) {
  Scenario scenario;
  // Every program entity at once, in kInitOrder.
  scenario.addAll(kInitOrder);
  // The run stops at 0, so only the attach calls appear.
  const Trace trace = run(scenario, 0);
  const std::string audio = arg(idOf("AutuAudioPlay"));
  // Only AutuAudioPlay looks anything up at attach: its interval, then five sounds, with Canmoth12
  // looked up last although it plays third.
  std::vector<std::string> expected = {callText("Sim_Conditions_GetCharacterCallInterval", {audio}) + " = 1"};
  for (const char* sound : {"Canmoth1", "Canmoth7", "Canmoth6", "General_36", "Canmoth12"}) {
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(sound)}) + " = " + arg(soundIdOf(sound)));
  }
  EXPECT_EQ(trace.callsDuring("attach " + audio), expected);
  // Every other program entity asks only for its call interval.
  for (const std::string& entity : join({kMotions, range("LandSensor", 1, 6), range("SensorTurn", 1, 3)})) {
    EXPECT_EQ(
        trace.callsDuring("attach " + arg(idOf(entity))),
        std::vector<std::string>{callText("Sim_Conditions_GetCharacterCallInterval", {arg(idOf(entity))}) + " = 1"})
        << entity;
  }
  // No program looks up an entity id.
  EXPECT_EQ(trace.count("Sim_Behavior_GetEntityId"), 0u);
}

TEST(Vantor42Programs, TheOpeningMessagesPlayInTheOrder1237And4AndState5CutsThemOff) {
  const char* audio = "AutuAudioPlay";
  const std::string hidden = "TvisibleOff";
  // With a 1.0 s interval the messages come 2, 10, 4 and 10 s apart after the first tick. With 7.0
  // s each timer acts on the first tick at or past it: 7 + 2 = 9 rounds up to 14, 14 + 10 = 24 to
  // 28, 28 + 4 = 32 to 35, and 35 + 10 = 45 to 49. States 5 and 7 cut the sequence short, state 1
  // restarts it, and a record with trigger kEnded ends it.
  runCases({
      {"from reset",
       audio,
       1.0,
       {},
       60,
       {at(1, hidden, audio), played(3, "Canmoth1"), played(13, "Canmoth7"), played(17, "Canmoth12"),
        played(27, "Canmoth6")}},
      {"at 7.0 s: each timer acts on the first tick at or past it",
       audio,
       7.0,
       {},
       100,
       {at(7, hidden, audio), played(14, "Canmoth1"), played(28, "Canmoth7"), played(35, "Canmoth12"),
        played(49, "Canmoth6")}},
      {"state 5: General_36 six ticks later and nothing else",
       audio,
       1.0,
       {{5.5, 5, kEnded}},
       60,
       {at(1, hidden, audio), played(3, "Canmoth1"), played(11, "General_36")}},
      {"state 5 after the sequence has ended",
       audio,
       1.0,
       {{30.5, 5, kEnded}},
       60,
       {at(1, hidden, audio), played(3, "Canmoth1"), played(13, "Canmoth7"), played(17, "Canmoth12"),
        played(27, "Canmoth6"), played(36, "General_36")}},
      {"state 7: Canmoth12 at once, Canmoth6 ten ticks later",
       audio,
       1.0,
       {{4.5, 7, kEnded}},
       60,
       {at(1, hidden, audio), played(3, "Canmoth1"), played(4.5, "Canmoth12"), played(14, "Canmoth6")}},
      {"state 1: hidden again at once and the sequence starts afresh",
       audio,
       1.0,
       {{20.5, 1, kEnded}},
       60,
       {at(1, hidden, audio), played(3, "Canmoth1"), played(13, "Canmoth7"), played(17, "Canmoth12"),
        at(20.5, hidden, audio), played(22, "Canmoth1"), played(32, "Canmoth7"), played(36, "Canmoth12"),
        played(46, "Canmoth6")}},
      {"state 6 plays General_36 at once",
       audio,
       1.0,
       {{2.5, 6, kEnded}},
       30,
       {at(1, hidden, audio), played(2.5, "General_36")}},
      {"the default -2 ends the program without a call", audio, 1.0, {{2.5, kEnded, 5}}, 30, {at(1, hidden, audio)}},
  });
}

TEST(Vantor42Programs, SensorsHideThemselvesAndOnlyTheFirstTwoTurnSensorsExplode) {
  // At 1.0 s SensorTurn1 hides at 11 and the other two at 6. At 7.0 s SensorTurn1's 10 s wait runs
  // past 17, so it hides at 21, its third tick. State 3 explodes only SensorTurn1 and SensorTurn2,
  // and a state a sensor lacks leaves it idle.
  runCases({
      {"SensorTurn1 hidden at 11", "SensorTurn1", 1.0, {}, 30, {at(11, "TvisibleOff", "SensorTurn1")}},
      {"SensorTurn2 hidden at 6", "SensorTurn2", 1.0, {}, 30, {at(6, "TvisibleOff", "SensorTurn2")}},
      {"SensorTurn3 hidden at 6", "SensorTurn3", 1.0, {}, 30, {at(6, "TvisibleOff", "SensorTurn3")}},
      {"SensorTurn1 at 7.0 s: hidden on its third tick",
       "SensorTurn1",
       7.0,
       {},
       40,
       {at(21, "TvisibleOff", "SensorTurn1")}},
      {"SensorTurn1 state 3 before it hides: blown up, never hidden",
       "SensorTurn1",
       1.0,
       {{3.5, 3, kEnded}},
       30,
       {at(3.5, "Texplode", "SensorTurn1")}},
      {"SensorTurn2 state 3 after it hid",
       "SensorTurn2",
       1.0,
       {{8.5, 3, kEnded}},
       30,
       {at(6, "TvisibleOff", "SensorTurn2"), at(8.5, "Texplode", "SensorTurn2")}},
      {"SensorTurn3 has no state 3 and stays idle in it", "SensorTurn3", 1.0, {{2.5, 3, kEnded}}, 30, {}},
      {"LandSensor4 hides at its first tick", "LandSensor4", 1.0, {}, 30, {at(1, "TvisibleOff", "LandSensor4")}},
      {"SensorTransport idle in a state it has not",
       "SensorTransport",
       1.0,
       {{3.5, 2, kEnded}},
       30,
       {at(1, "TvisibleOff", "SensorTransport")}},
      {"LandSensor1 state 1 hides it again",
       "LandSensor1",
       1.0,
       {{3.5, 1, kEnded}},
       30,
       {at(1, "TvisibleOff", "LandSensor1"), at(3.5, "TvisibleOff", "LandSensor1")}},
  });
}

TEST(Vantor42Programs, EachHelicopterHoversAtItsFirstTickAndTakesItsPathHSecondsLater) {
  // The tick at which each helicopter takes its path; the waits after the hover at 1 are 3, 8, 13,
  // 18, 23 and 28 s.
  const struct {
    const char* entity;
    int pathTick;
    const char* path;
  } helicopters[] = {
      {"Mi24_1", 4, "Varnesk_2"},    {"Mi24_2", 9, "Varnesk_2_2"},  {"Mi24_3", 14, "Varnesk_2_3"},
      {"Mi24_4", 19, "Varnesk_2_4"}, {"Mi24_5", 24, "Varnesk_2_5"}, {"Mi24_6", 29, "Varnesk_2_6"},
  };
  std::vector<Case> cases;
  for (const auto& h : helicopters) {
    cases.push_back(
        {h.entity, h.entity, 1.0, {}, 60, {at(1, "Mhover", h.entity), path(h.pathTick, h.entity, h.path, 730)}});
  }
  // At 7.0 s a 3 s wait takes one tick: the hover at 7 and the path at 14.
  cases.push_back({"Mi24_1 at 7.0 s: 3.0 s is one tick",
                   "Mi24_1",
                   7.0,
                   {},
                   60,
                   {at(7, "Mhover", "Mi24_1"), path(14, "Mi24_1", "Varnesk_2", 730)}});
  // At 7.0 s an 18 s wait takes three ticks: 7 + 21 = 28.
  cases.push_back({"Mi24_4 at 7.0 s: 18.0 s is three ticks",
                   "Mi24_4",
                   7.0,
                   {},
                   60,
                   {at(7, "Mhover", "Mi24_4"), path(28, "Mi24_4", "Varnesk_2_4", 730)}});
  // A reported interval of 0.5 s still gives ticks at 1, 2, 3 and so on, the same calls as at 1.0
  // s.
  cases.push_back({"Mi24_1 reported at 0.5 s runs at 1.0 s",
                   "Mi24_1",
                   0.5,
                   {},
                   10,
                   {at(1, "Mhover", "Mi24_1"), path(4, "Mi24_1", "Varnesk_2", 730)}});
  // Motion state 2 sends Mi24_6 along its path at once, and no later path call follows.
  cases.push_back({"Mi24_6 state 2 takes the path at once",
                   "Mi24_6",
                   1.0,
                   {{5.5, kEnded, 2}},
                   60,
                   {at(1, "Mhover", "Mi24_6"), path(5.5, "Mi24_6", "Varnesk_2_6", 730)}});
  runCases(cases);
}

TEST(Vantor42Programs, TrucksHoverUntilState2ThenHoverAgainAndDriveHSecondsLater) {
  const struct {
    int n;
    double value;
  } trucks[] = {{1, 700}, {2, 700}, {3, 700}, {4, 700}, {5, 700}, {6, 720}, {7, 720}, {8, 720}};
  std::vector<Case> cases;
  std::vector<std::string> names;
  for (const auto& t : trucks) names.push_back("Truck" + std::to_string(t.n));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const char* truck = names[i].c_str();
    const int n = trucks[i].n;
    // Each truck hovers at 1, hovers again when state 2 arrives at 2.5, and drives at 2 + 10·n:
    // Truck1 at 12 and Truck8 at 82.
    cases.push_back({truck,
                     truck,
                     1.0,
                     {{2.5, kEnded, 2}},
                     100,
                     {at(1, "Mhover", truck), at(2.5, "Mhover", truck),
                      path(2 + 10 * n, truck, "Varnesk_5_" + std::to_string(n), trucks[i].value)}});
  }
  cases.push_back({"Truck8 without a record only hovers", "Truck8", 1.0, {}, 200, {at(1, "Mhover", "Truck8")}});
  // A second state 2 at 40.5 restarts the 80 s wait, so Truck8 drives at 40 + 80 = 120 and not at
  // 82.
  cases.push_back({"Truck8 state 2 again restarts the wait",
                   "Truck8",
                   1.0,
                   {{2.5, kEnded, 2}, {40.5, kEnded, 2}},
                   200,
                   {at(1, "Mhover", "Truck8"), at(2.5, "Mhover", "Truck8"), at(40.5, "Mhover", "Truck8"),
                    path(120, "Truck8", "Varnesk_5_8", 720)}});
  // Motion state 3 drives at once, with no second hover.
  cases.push_back({"Truck8 state 3 drives at once",
                   "Truck8",
                   1.0,
                   {{5.5, kEnded, 3}},
                   200,
                   {at(1, "Mhover", "Truck8"), path(5.5, "Truck8", "Varnesk_5_8", 720)}});
  // A trigger state of 3 with motion kEnded, arriving during the wait, means the path never comes.
  cases.push_back({"Truck8 told -2 while it waits never drives",
                   "Truck8",
                   1.0,
                   {{2.5, kEnded, 2}, {10.5, 3, kEnded}},
                   200,
                   {at(1, "Mhover", "Truck8"), at(2.5, "Mhover", "Truck8")}});
  // At 7.0 s a 30 s wait takes five ticks: 7 + 35 = 42.
  cases.push_back({"Truck3 at 7.0 s: 30.0 s is five ticks",
                   "Truck3",
                   7.0,
                   {{7.5, kEnded, 2}},
                   100,
                   {at(7, "Mhover", "Truck3"), at(7.5, "Mhover", "Truck3"), path(42, "Truck3", "Varnesk_5_3", 700)}});
  runCases(cases);
}

}  // namespace
}  // namespace vantor42_test
