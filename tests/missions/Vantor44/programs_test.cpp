// The trigger programs through the stand-in host: the radio messages with
// the encounter's cut, and the first launchers. Only the Sim_Script_ calls
// are read.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor44_test {
namespace {

using Calls = std::vector<std::string>;

// Expected text of a radio message as scripts() lists it: the Sim_Script_TplayMessage call with
// the sound's id.
std::string message(std::string_view sound) { return callText("Sim_Script_TplayMessage", {arg(soundIdOf(sound))}); }
// Expected text of a one-argument call made on the entity's own id.
std::string own(std::string_view function, std::string_view entity) { return callText(function, {arg(idOf(entity))}); }

// One run of a single entity: states and records are queued at their times, and calls is the whole
// list of Sim_Script_ lines up to until, each stamped by at().
struct Case {
  const char* label;
  const char* entity;
  double interval;
  std::vector<std::pair<double, int>> states;   // set at those times
  std::vector<std::pair<double, int>> records;  // records of that type at those times
  double until;
  Calls calls;
};

// Each case gets a fresh Scenario holding only its entity, so no other character can add a line to
// the compared list.
void check(const Case& c) {
  SCOPED_TRACE(c.label);
  Scenario scenario;
  scenario.add(c.entity, c.interval);
  for (const auto& [time, state] : c.states) scenario.setStates(time, c.entity, state, kEnded);
  for (const auto& [time, type] : c.records) scenario.deliver(time, c.entity, {{"type", type}});
  EXPECT_EQ(scripts(run(scenario, c.until)), c.calls);
}

// The five messages at a 1.0 s interval; the cut case keeps the first two because its state 3
// comes at 50.5, between 41 and 71.
const Calls kAllMessages = {at(6, message("Cordane1")), at(41, message("Cordane5")), at(71, message("Cordane7")),
                            at(91, message("Cordane6")), at(141, message("Cordane8"))};

TEST(Vantor44Programs, EveryProgram) {
  // At 2.0 s each tick is doubled, so tick 22 gives 44; state 3 at 50.5 gives General_24 at 60,
  // 2.5 gives 12 and 150.5 gives 160; the records at 2.5 and 5.5 skip ticks 3 to 5, moving
  // Cordane1 from 6 to 9 with nothing more before 20; a launcher's call comes at the very time its
  // state is set.
  const Case cases[] = {
      {"messages at 1.0 s: ticks 6, 41, 71, 91 and 141", "PlaySound", 1.0, {}, {}, 300, kAllMessages},
      {"messages at 2.0 s: ticks 4, 22, 37, 47 and 72",
       "PlaySound",
       2.0,
       {},
       {},
       300,
       {at(8, message("Cordane1")), at(44, message("Cordane5")), at(74, message("Cordane7")),
        at(94, message("Cordane6")), at(144, message("Cordane8"))}},
      {"state 3 cuts the messages short: General_24 ten ticks later, then nothing",
       "PlaySound",
       1.0,
       {{50.5, 3}},
       {},
       300,
       {at(6, message("Cordane1")), at(41, message("Cordane5")), at(60, message("General_24"))}},
      {"state 3 before the first message", "PlaySound", 1.0, {{2.5, 3}}, {}, 300, {at(12, message("General_24"))}},
      {"state 3 after the program has ended",
       "PlaySound",
       1.0,
       {{150.5, 3}},
       {},
       300,
       {kAllMessages[0], kAllMessages[1], kAllMessages[2], kAllMessages[3], kAllMessages[4],
        at(160, message("General_24"))}},
      {"a suspend record holds the timer for three ticks",
       "PlaySound",
       1.0,
       {},
       {{2.5, 5}, {5.5, 6}},
       20,
       {at(9, message("Cordane1"))}},
      {"launcher: state 2 in state 1 takes it out of combat at once",
       "Sa2_1Launcher1",
       1.0,
       {{0.5, 2}},
       {},
       5,
       {at(0.5, own("Sim_Script_TdisableCombat", "Sa2_1Launcher1"))}},
      {"launcher: state 2 after the end, twice",
       "Sa2_3Launcher1",
       1.0,
       {{2.5, 2}, {3.5, 2}},
       {},
       5,
       {at(2.5, own("Sim_Script_TdisableCombat", "Sa2_3Launcher1")),
        at(3.5, own("Sim_Script_TdisableCombat", "Sa2_3Launcher1"))}},
      {"launcher: state 9 has no row", "Sa2_2Launcher1", 1.0, {{2.5, 9}}, {}, 5, {}},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace vantor44_test
