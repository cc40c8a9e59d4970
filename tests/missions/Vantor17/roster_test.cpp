// The roster and sen1's program through the stand-in host: every class
// answers to its name as normalisation leaves it, and "Nuclear10" plays on
// its countdown or at once by a record.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor17_test {
namespace {

// The trace line of a periodic call to character id, the same value the events tests match as a
// poll tick.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

// Attaches GlobalCharacter and the 102 roster classes; each interface request is answered 1
// exactly once, and through 3.5 s passive classes are called only at 1 while the others tick at 1,
// 2 and 3.
TEST(Vantor17RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  const Trace trace = run(scenario, 3.5);
  // 103 is the roster plus GlobalCharacter.
  EXPECT_EQ(trace.count("> getCharacterInterface "), 103u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
}

struct NameCase {
  const char* character;
  bool accepted;
};

// Only the exact roster spelling plus "Character" is accepted: a change of case or a dropped
// underscore fails, a space before "Character" is accepted, and sen1's trigger class and
// "Sen1Character" are both refused.
TEST(Vantor17RosterInHost, NamesMatchLetterForLetterAfterNormalisation) {
  const NameCase cases[] = {
      {"DEf18Character", true},       {"Def18Character", false},    {"Kestrow6 Character", true},
      {"Def_9Character", true},       {"Def9Character", false},     {"BlueFac1Character", true},
      {"Bluefac6Character", true},    {"Bluefac1Character", false}, {"BlueFac6Character", false},
      {"sen1TriggerBehavior", false}, {"Sen1Character", false},     {"GlobalCharacter", true},
  };
  Scenario scenario;
  int id = 900;
  for (const NameCase& c : cases) scenario.addAs(c.character, id++);
  const Trace trace = run(scenario, 0);
  // Restarts at 900 so that each check meets the id its case was added with.
  id = 900;
  for (const NameCase& c : cases) {
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id++) + " \"" + c.character +
                          "\" = " + (c.accepted ? "1" : "0")),
              1u)
        << c.character;
  }
}

struct Sen1Case {
  const char* label;
  double interval;
  std::vector<std::pair<double, int>> records;  // set-states records: time, trigger state
  std::vector<std::pair<double, int>> hostOps;  // 5 suspend, 6 resume records
  // The times at which Nuclear10 must play; empty means never.
  std::vector<double> played;
};

// With interval 1 the message plays on the fourth tick, at 4; when suspended from 1.5 to 4.5,
// ticks run at 1, 5, 6 and 7, so it plays at 7 instead.
TEST(Vantor17Sen1, Nuclear10PlaysOnItsCountdownOrByARecordAndOnlyOnce) {
  const std::vector<Sen1Case> cases = {
      {"tick 4 at 1.0 s", 1.0, {}, {}, {4}},
      {"tick 3 at 2.0 s", 2.0, {}, {}, {6}},
      {"tick 1 at 3.0 s: state 2 waits 3.0 s, one tick", 3.0, {}, {}, {6}},
      {"state 2 plays at once and ends", 1.0, {{10.5, 2}}, {}, {4, 10.5}},
      {"state 1 passes at once to state 2 with 3.0 s", 1.0, {{10.5, 1}}, {}, {4, 13}},
      {"state -2 ends it without a message", 1.0, {{2.5, -2}}, {}, {}},
      {"state 1 within the wait starts it again", 1.0, {{2.5, 1}}, {}, {5}},
      {"a state it does not have leaves it idle", 1.0, {{2.5, 7}}, {}, {}},
      {"suspended, the countdown stands still", 1.0, {}, {{1.5, 5}, {4.5, 6}}, {7}},
  };
  for (const Sen1Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("sen1", c.interval);
    for (const auto& [at, state] : c.records) scenario.setStates(at, "sen1", state, kEnded);
    for (const auto& [at, type] : c.hostOps) scenario.deliver(at, "sen1", {{"type", type}});
    const Trace trace = run(scenario, 30);
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage", {arg(soundIdOf("Nuclear10"))})), c.played);
    // The count of all Sim_Script_ calls must equal the number of played times, so no other script
    // call is made.
    EXPECT_EQ(trace.count("Sim_Script_"), c.played.size());
  }
}

// Attach asks only for the call interval and the one sound id.
TEST(Vantor17Sen1, AttachLooksUpOnlyItsSound) {
  Scenario scenario;
  scenario.add("sen1");
  const Trace trace = run(scenario, 0);
  EXPECT_EQ(trace.callsDuring("attach " + arg(idOf("sen1"))),
            (std::vector<std::string>{
                callText("Sim_Conditions_GetCharacterCallInterval", {arg(idOf("sen1"))}) + " = 1",
                callText("Sim_Behavior_GetSoundId", {str("Nuclear10")}) + " = " + arg(soundIdOf("Nuclear10"))}));
}

}  // namespace
}  // namespace vantor17_test
