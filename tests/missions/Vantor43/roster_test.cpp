// The roster through the stand-in host: every class answers to its name as
// normalisation leaves it, and only the passive ones stop ticking.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor43_test {
namespace {

// Builds the trace line of the tick record {-2,-2,0,-1,1} reaching entity id, so tick times can be
// read per character.
std::string tick(int id) {
  return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}";
}

TEST(Vantor43RosterInHost,
     EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // A run of 3.5 seconds gives ticks at 1, 2 and 3, which is why active characters expect three
  // tick times and passive ones expect only the first.
  const Trace trace = run(scenario, 3.5);
  // 92 lookups are the 91 roster classes of kInitOrder plus GlobalCharacter; each must appear
  // exactly once.
  EXPECT_EQ(trace.count("> getCharacterInterface "), 92u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"),
            1u);
  for (const std::string &entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    // The trailing "= 1" is the host's answer for an accepted name; the name test below expects "=
    // 0" for a rejected one.
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) +
                          " \"" + entity + "Character\" = 1"),
              1u);
    // Passive members are found by name in kPassive; a name missing there is treated as active and
    // must tick three times.
    const bool passive =
        std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    EXPECT_EQ(
        trace.timesOf(tick(id)),
        (passive ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
}

struct NameCase {
  const char *character;
  bool accepted;
};

TEST(Vantor43RosterInHost, NamesMatchLetterForLetterAfterNormalisation) {
  // The host normalises names before matching: a hyphen or a space is dropped ("Mig 10 Character"
  // becomes Mig10Character), but case is kept, so "mig5Character" and "SA6_ComCharacter" fail, and
  // names of behaviour classes are refused.
  const NameCase cases[] = {
      {"Mig5Character", true},
      {"Mig_5Character", true},
      {"Mig-5Character",
       true}, // the hyphen goes: the interceptor Mig5, not Mig_5
      {"Mig10Character", true},
      {"Mig_10Character", false},
      {"Mig 10 Character", true},
      {"mig5Character", false},
      {"Tent1TriggerBehavior", false},
      {"SA10_L1TriggerBehavior", false},
      {"Warn1EventBehavior", false},
      {"SA6_comCharacter", true},
      {"SA6_ComCharacter", false},
      {"SA10_1_desEventBehavior", false},
      {"Tent7Character", false},
      {"Trench1Character", false}, // the first trench is Trench_1
      {"GlobalCharacter", true},
  };
  Scenario scenario;
  // Ids start at 900 and the second loop restarts at 900, so the nth case is checked against the
  // id it was added with.
  int id = 900;
  for (const NameCase &c : cases)
    scenario.addAs(c.character, id++);
  // A run of zero seconds leaves only the lookups made when the characters are added.
  const Trace trace = run(scenario, 0);
  id = 900;
  for (const NameCase &c : cases) {
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id++) +
                          " \"" + c.character +
                          "\" = " + (c.accepted ? "1" : "0")),
              1u)
        << c.character;
  }
}

TEST(Vantor43RosterInHost, TwoTent1CharactersKeepTheirOwnProgramState) {
  Scenario scenario;
  scenario.addAs("Tent1Character", 901).addAs("Tent1Character", 902);
  // Only 901 receives the record with trigger state 7, at 30.5; 902 gets nothing.
  scenario.deliver(30.5, 901, {{"type", 7}, {"triggerState", 7}});
  // Each message is expected once, so the state change from 901's record must not leak into 902,
  // although both use the same class.
  const Trace trace = run(scenario, 70);
  // Both look up the sounds of the name "Tent1"; only the first was told
  // state 7.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage",
                                   {arg(soundIdOf("General_2"))})),
            std::vector<double>{30.5});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TplayMessage",
                                   {arg(soundIdOf("Quessel1"))})),
            std::vector<double>{61});
}

} // namespace
} // namespace vantor43_test
