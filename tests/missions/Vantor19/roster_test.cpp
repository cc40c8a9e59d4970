// The roster through the stand-in host: every class answers to its name and
// only the passive characters stop after their first tick, whatever records
// they are sent.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor19_test {
namespace {

// Registers every Vantor19 class, plus four oddly named ones, through the host, and checks which
// names it accepts and which characters keep ticking. tick() is the trace line of a tick record
// reaching one id, and kPassive lists the characters expected to stop after their first tick. A
// second test shows that a library character, Shell, makes calls only for a type-3 command record,
// while it keeps ticking.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor19RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal().addAll(kInitOrder);
  // The name with a space and the hyphenated name are accepted (= 1); the lower-case name and the
  // one without the Character suffix are refused (= 0).
  scenario.addAs("Austin_MidRunway_Sens Character", 900).addAs("Sen-52Character", 901);
  scenario.addAs("sen52Character", 902).addAs("Sen52", 903);
  // Records to a passive character change nothing.
  scenario.setStates(1.5, "Tank2", 2, 2).deliver(1.5, "Tank2", {{"type", 6}});
  // Running to 3.5 s covers ticks at 1, 2 and 3, so a passive character shows one tick and every
  // other character three.
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Austin_MidRunway_Sens Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Sen-52Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"sen52Character\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 903 \"Sen52\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Tank2")) + " {2,2,0,-1,7}", 1.5), std::vector<std::string>{});
  EXPECT_EQ(trace.callsDuring("handleEvent " + arg(idOf("Tank2")) + " {-2,-2,0,-1,6}", 1.5),
            std::vector<std::string>{});
}

// A library character takes commands; records for programs pass it by.
TEST(Vantor19RosterInHost, ALibraryCharacterUpdatesOnACommandAndIgnoresProgramRecords) {
  Scenario scenario;
  scenario.add("Shell");
  // The set-states record and the records of types 5 and 4 make no call; the type 3 record with
  // command 11 does, and ticks go on each second.
  scenario.setStates(1.5, "Shell", 2, 2).deliver(1.6, "Shell", {{"type", 5}}).deliver(1.7, "Shell", {{"type", 4}});
  scenario.deliver(2.5, "Shell", {{"type", 3}, {"command", 11}});
  const Trace trace = run(scenario, 3.5);
  const int shell = idOf("Shell");
  for (double time : {1.5, 1.6, 1.7}) EXPECT_EQ(trace.callsDuring("handleEvent " + arg(shell), time).size(), 0u);
  EXPECT_FALSE(trace.callsDuring("handleEvent " + arg(shell) + " {-2,-2,11,-1,3}", 2.5).empty());
  EXPECT_EQ(trace.timesOf(tick(shell)), (std::vector<double>{1, 2, 3}));
}

}  // namespace
}  // namespace vantor19_test
