// The roster through the stand-in host: every class answers to its name,
// passive characters stop after one tick and take no record, and the smoke
// objects' trigger shape takes only state, suspend and resume records.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor01_test {
namespace {

using Calls = std::vector<std::string>;

// The text of the host's tick delivery to an entity. Its record fields, in the order these tests
// fill them, are trigger state, motion state, command, event index and record type 1.
std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }

bool isIn(const std::vector<std::string>& group, const std::string& entity) {
  return std::find(group.begin(), group.end(), entity) != group.end();
}

TEST(Vantor01RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  // The GlobalCharacter plus the 45 init-order entities, then five extra names under ids 900 to
  // 904, make up the 51 interface queries counted below.
  scenario.addGlobal().addAll(kInitOrder);
  // Normalisation drops the spaces, the full stop and the comma; case matters.
  scenario.addAs("Red_4 2Character", 900).addAs("Red_4_3.Character", 901).addAs("Osa1,Character", 902);
  // "smokeCharacter" fails because case matters. "Red_4_2Character" fails because underscores are
  // kept and the roster spells that entity Red_42.
  scenario.addAs("smokeCharacter", 903).addAs("Red_4_2Character", 904);
  // Running to 3.5 s leaves room for ticks at 1, 2 and 3, which is enough to tell a single tick
  // from continued ticking.
  const Trace trace = run(scenario, 3.5);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 51u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 900 \"Red_4 2Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 901 \"Red_4_3.Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 902 \"Osa1,Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 903 \"smokeCharacter\" = 0"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 904 \"Red_4_2Character\" = 0"), 1u);
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    // Each init-order entity is asked for under its own name plus "Character", and answers 1.
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    // Passive characters get only their first tick; every other one, like the global one checked
    // after the loop, is ticked at 1, 2 and 3.
    EXPECT_EQ(trace.timesOf(tick(id)),
              (isIn(kPassive, entity) ? std::vector<double>{1} : std::vector<double>{1, 2, 3}));
  }
  EXPECT_EQ(trace.timesOf(tick(0)), (std::vector<double>{1, 2, 3}));
}

TEST(Vantor01RosterInHost, APassiveCharacterDoesNothingForAnyRecord) {
  const std::vector<nlohmann::json> records = {
      {{"type", 1}},
      {{"type", 3}, {"command", 11}},
      {{"type", 4}, {"eventIndex", 8}},
      {{"type", 5}},
      {{"type", 6}},
      {{"type", 7}, {"triggerState", 2}, {"motionState", 2}},
  };
  for (const char* entity : {"Post3", "Sensor"}) {
    SCOPED_TRACE(entity);
    Scenario scenario;
    scenario.add(entity);
    double time = 2.5;
    // Pre-increment makes the six records arrive at 3.5 to 8.5 s, all after the single tick at 1
    // s.
    for (const nlohmann::json& record : records) scenario.deliver(time += 1.0, entity, record);
    const Trace trace = run(scenario, 12);
    const int id = idOf(entity);
    // At start, the character's one call schedules its tick record.
    EXPECT_EQ(trace.callsDuring("start " + arg(id)),
              Calls{callText("Sim_Behavior_Schedule", {arg(id), "1", "{-2,-2,0,-1,1}"})});
    // After time 0, only host-side lines marked "> " may appear, so the character makes no call
    // for its tick or for any record.
    for (const Line& line : trace.lines) {
      if (line.time > 0) {
        EXPECT_TRUE(line.text.starts_with("> ")) << line.text;
      }
    }
    // One tick plus six records gives seven deliveries, each of them ignored.
    EXPECT_EQ(trace.count("> handleEvent " + arg(id) + " "), 7u);
  }
}

TEST(Vantor01RosterInHost, SmokeIgnoresCommandsAndFireRecordsAndKeepsTicking) {
  Scenario scenario;
  scenario.add("Smoke");
  scenario.deliver(5.5, "Smoke", {{"type", 3}, {"command", 11}});
  scenario.deliver(6.5, "Smoke", {{"type", 4}, {"eventIndex", 9}});
  const Trace trace = run(scenario, 10);
  const int id = idOf("Smoke");
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,11,-1,3}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,9,4}").empty());
  // No script call falls within 10 s, which is well before the 700 s count ends, and the 10 ticks
  // show the program still running.
  EXPECT_TRUE(trace.filter({"Sim_Script_"}).empty());
  EXPECT_EQ(trace.timesOf(tick(id)).size(), 10u);
}

TEST(Vantor01RosterInHost, ALibraryCharacterTakesCommandsAndIgnoresStateSuspendAndResumeRecords) {
  Scenario scenario;
  scenario.add("Osa7");
  // State, suspend, resume and fire records all arrive before the command at 2.5, and none of them
  // yields a call.
  scenario.setStates(1.5, "Osa7", 2, 2);
  scenario.deliver(1.6, "Osa7", {{"type", 5}});
  scenario.deliver(1.7, "Osa7", {{"type", 6}});
  scenario.deliver(1.8, "Osa7", {{"type", 4}, {"eventIndex", 1}});
  scenario.deliver(2.5, "Osa7", {{"type", 3}, {"command", 11}});
  const Trace trace = run(scenario, 4.5);
  const int id = idOf("Osa7");
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {2,2,0,-1,7}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,-1,5}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,-1,6}").empty());
  EXPECT_TRUE(trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,0,1,4}").empty());
  // The command updates the site at once, without a schedule of its own.
  const Calls command = trace.callsDuring("handleEvent " + arg(id) + " {-2,-2,11,-1,3}");
  EXPECT_FALSE(command.empty());
  EXPECT_TRUE(std::none_of(command.begin(), command.end(),
                           [](const std::string& call) { return call.starts_with("Sim_Behavior_Schedule("); }));
  // Ticks at 1 to 4 carry on unchanged after the command, since the command adds no schedule of
  // its own.
  EXPECT_EQ(trace.timesOf(tick(id)), (std::vector<double>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace vantor01_test
