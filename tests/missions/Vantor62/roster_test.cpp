// The roster through the stand-in host: every class answers to its name,
// and each handleEvent shape passes ticks and records to the members its row
// names and to no other.
#include <gtest/gtest.h>

#include <algorithm>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor62_test {
namespace {

constexpr int kCommand = runtime::kEventCommand;
constexpr int kSetStates = runtime::kEventSetStates;

std::string tick(int id) { return "> handleEvent " + std::to_string(id) + " {-2,-2,0,-1,1}"; }
std::string endCycle(std::string_view entity) { return callText("Sim_Behavior_SetEndCycle", {arg(idOf(entity))}); }

std::vector<std::string> hostCalls(const Trace& trace) {
  std::vector<std::string> calls;
  for (const Line& line : trace.lines)
    if (!line.text.starts_with("> ")) calls.push_back(at(line.time, line.text));
  return calls;
}

TEST(Vantor62RosterInHost, EveryClassAnswersToItsNameAndOnlyPassiveOnesStopTicking) {
  Scenario scenario;
  scenario.addGlobal(5.0);
  // Long intervals keep the library behaviours' traces short.
  for (const std::string& entity : kInitOrder) scenario.add(entity, 5.0);
  scenario.addAs("buid_2Character", 900).addAs("Sa2S_L2Character", 901).addAs("Mig21_1Character", 902);
  const Trace trace = run(scenario, 12);

  EXPECT_EQ(trace.count("> getCharacterInterface "), 138u);
  EXPECT_EQ(trace.count("> getCharacterInterface 0 \"GlobalCharacter\" = 1"), 1u);
  for (const char* wrong : {"900 \"buid_2Character\"", "901 \"Sa2S_L2Character\"", "902 \"Mig21_1Character\""}) {
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::string(wrong) + " = 0"), 1u) << wrong;
  }
  for (const std::string& entity : kInitOrder) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_EQ(trace.count("> getCharacterInterface " + std::to_string(id) + " \"" + entity + "Character\" = 1"), 1u);
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    // A passive character's first tick is dropped, and with it its chain.
    EXPECT_EQ(trace.timesOf(tick(id)), (passive ? std::vector<double>{5} : std::vector<double>{5, 10}));
    if (passive) {
      EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(id)).empty());
    }
  }
}

// Records that reach a character whose row has nothing to give them to.
TEST(Vantor62RosterInHost, RecordsWithoutAMemberToTakeThemChangeNothing) {
  struct Case {
    const char* entity;
    nlohmann::json record;
  };
  const Case cases[] = {
      {"B52_1", {{"type", kSetStates}, {"triggerState", 2}}},
      {"MiG21_1", {{"type", kSetStates}, {"triggerState", 3}}},
      {"AAA2", {{"type", runtime::kEventSuspend}}},
      {"SA2_R", {{"type", kSetStates}, {"triggerState", 2}}},
      {"Ctower", {{"type", kCommand}, {"command", 11}}},
      {"AAA1", {{"type", kCommand}, {"command", 11}}},
      {"Sen5", {{"type", kCommand}, {"command", 18}}},
      {"Target_B52_3_2", {{"type", runtime::kEventFire}, {"eventIndex", 7}}},
      {"Target_B52_3_3", {{"type", runtime::kEventFire}, {"eventIndex", 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entity) + " " + c.record.dump());
    Scenario scenario;
    scenario.add(c.entity).deliver(1.5, c.entity, c.record);
    const Trace trace = run(scenario, 25);
    EXPECT_TRUE(trace.callsDuring("handleEvent " + std::to_string(idOf(c.entity)), 1.5).empty());
    Scenario plain;
    plain.add(c.entity);
    EXPECT_EQ(hostCalls(trace), hostCalls(run(plain, 25)));
  }
}

TEST(Vantor62RosterInHost, ACommandToF4_2UpdatesItsStrikeBehaviourOnceAndNotItsProgram) {
  Scenario scenario;
  scenario.add("F4_2").setStates(1.5, "F4_2", 2, kEnded).deliver(3.5, "F4_2", {{"type", kCommand}, {"command", 11}});
  const Trace trace = run(scenario, 12);
  // The seventh tick after the record, not the sixth: the command made no
  // program update.
  EXPECT_EQ(scriptsOf(trace, "F4_2"), (std::vector<std::string>{at(
                                          8, callText("Sim_Script_TplayMessage", {arg(soundIdOf("Trossa2"))}))}));
  EXPECT_EQ(trace.timesOf(endCycle("F4_2")), (std::vector<double>{1, 2, 3, 3.5, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // One tick chain: start and the twelve ticks schedule; the command does not.
  EXPECT_EQ(trace.count("Sim_Behavior_Schedule(" + arg(idOf("F4_2")) + ", "), 13u);
}

// The six bombers each keep a flight manager of their own: the same calls,
// each on its own entity.
TEST(Vantor62RosterInHost, BombersRunIndependently) {
  Scenario scenario;
  for (const std::string& bomber : kB52) scenario.add(bomber);
  const Trace trace = run(scenario, 6);
  const auto callsOf = [&](const std::string& bomber) {
    const std::string id = arg(idOf(bomber));
    std::vector<std::string> calls;
    for (const Line& line : trace.lines) {
      if (line.entity != idOf(bomber) || line.text.starts_with("> ")) continue;
      std::string text = line.text;
      for (std::size_t at = text.find("(" + id); at != std::string::npos; at = text.find("(" + id, at + 1)) {
        text.replace(at + 1, id.size(), "own");
      }
      calls.push_back(text);
    }
    return calls;
  };
  const std::vector<std::string> first = callsOf(kB52.front());
  EXPECT_FALSE(first.empty());
  for (const std::string& bomber : kB52) EXPECT_EQ(callsOf(bomber), first) << bomber;
}

}  // namespace
}  // namespace vantor62_test
