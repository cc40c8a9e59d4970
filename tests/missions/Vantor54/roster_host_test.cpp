// The roster as the stand-in host finds it: every class by its name, the
// names that normalisation finds and those it must not, and the tick chain
// of each shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor54_test {
namespace {

// "> getCharacterInterface <id> "<name>" = 1" when the module made a character.
bool wasFound(const Trace& trace, int entityId) {
  // The trailing space in the prefix keeps entity 1 from matching the question about entity 10 or
  // 100.
  const std::string asked = "> getCharacterInterface " + std::to_string(entityId) + " ";
  for (const Line& line : trace.lines) {
    // Only the first question about the entity counts, and its answer is read from the line's end:
    // " = 1" means found, any other ending means not found.
    if (line.text.starts_with(asked)) return line.text.ends_with(" = 1");
  }
  // A host that never asks is recorded as a test failure, not just as "not found", so a missing
  // lookup cannot pass as an expected refusal.
  ADD_FAILURE() << "the host never asked for entity " << entityId;
  return false;
}

// Every roster class plus the GlobalCharacter runs for 2.5 s, which fits ticks at 1 s and 2 s, so
// the tick chain tells the passive shape from the active ones.
TEST(Vantor54RosterInHost, AllClassesAreFoundAndEachShapeTicksAsItShould) {
  Scenario scenario;
  for (const std::string& entity : allEntities()) scenario.add(entity);
  scenario.addGlobal();
  // With a 2.5 s end, an active character is ticked at 1 and 2, while a passive one stops after 1.
  const Trace trace = run(scenario, 2.5);
  // Entity 0 is the GlobalCharacter, so its lookup is checked apart from the roster.
  EXPECT_TRUE(wasFound(trace, 0));
  const std::string tick = "> handleEvent ";
  for (const std::string& entity : allEntities()) {
    SCOPED_TRACE(entity);
    const int id = idOf(entity);
    EXPECT_TRUE(wasFound(trace, id));
    // The passive shape is decided by the text list, not by anything the module reports.
    const bool passive = std::find(kPassive.begin(), kPassive.end(), entity) != kPassive.end();
    // A passive character answers its first tick with nothing, so its chain ends.
    const std::vector<double> ticks = trace.timesOf(tick + std::to_string(id) + " {-2,-2,0,-1,1}");
    EXPECT_EQ(ticks, (passive ? std::vector<double>{1} : std::vector<double>{1, 2}));
    if (passive) {
      // The tick at 1 s makes no call at all, which is why no later tick follows it.
      EXPECT_EQ(trace.callsDuring("handleEvent " + std::to_string(id), 1.0), std::vector<std::string>{});
    }
  }
}

// Each row pairs a host-side class name with whether the module must hand back a character for it;
// the rows vary letter case, separators and a dropped separator around names that exist.
TEST(Vantor54RosterInHost, NormalisationFindsOnlyTheNamesItShould) {
  const std::pair<const char*, bool> names[] = {
      {"Austin_1Character", true},  {"Austin1Character", false},     {"Austin-1Character", false},
      {"Austin-_1Character", true}, {"radarCharacter", true},        {"RadarCharacter", false},
      {"bomber_1Character", true},  {"Bomber_1Character", false},    {"AAA 2Character", true},
      {"Bldng4.Character", true},   {"F_Command_C Character", true}, {"F_CommandCCharacter", false},
      {"SA6_1L1Character", true},   {"SA61L1Character", false},      {"GlobalCharacter", true},
      {"Global Character", true},   {"globalCharacter", false},      {"AAA2character", false},
  };
  Scenario scenario;
  // Ids start at 1001 because of the pre-increment, above the roster ids 1..190 and the
  // GlobalCharacter's 0, so no test name shares an id with a real entity.
  int entityId = 1000;
  for (const auto& [name, _] : names) scenario.addAs(name, ++entityId);
  // Only the lookups are checked, so half a second of running is enough.
  const Trace trace = run(scenario, 0.5);
  // Reset so the second loop hands out the same ids in the same order as the first.
  entityId = 1000;
  for (const auto& [name, expected] : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(wasFound(trace, ++entityId), expected);
  }
}

// Each library-only character gets three program records at 2.5, 3.5 and 4.5 s (the post-increment
// of at) and then a command record at 5.5 s.
TEST(Vantor54RosterInHost, LibraryOnlyCharactersIgnoreProgramRecordsAndKeepOneTickChain) {
  const char* const flights[] = {"Austin_1", "Flightcontrol", "ITC4", "SA3_L1"};
  const nlohmann::json records[] = {
      {{"type", 7}, {"triggerState", 2}, {"motionState", 3}},
      {{"type", 5}},
      {{"type", 6}},
  };
  Scenario scenario;
  for (const char* flight : flights) {
    scenario.add(flight);
    double at = 2.5;
    for (const nlohmann::json& record : records) scenario.deliver(at++, idOf(flight), record);
    // After the loop at is 5.5, so the command comes one second after the last program record.
    scenario.deliver(at, idOf(flight), {{"type", 3}, {"command", 11}});
  }
  const Trace trace = run(scenario, 10.5);
  for (const char* flight : flights) {
    SCOPED_TRACE(flight);
    const std::string id = std::to_string(idOf(flight));
    // The record text reads {trigger state, motion state, command, event, type}, with -2, -2, 0,
    // -1 for absent fields: the type-7 record with states 2 and 3 becomes {2,3,0,-1,7}, and the
    // command record becomes {-2,-2,11,-1,3}.
    EXPECT_EQ(trace.callsDuring("handleEvent " + id + " {2,3,0,-1,7}"), std::vector<std::string>{});
    EXPECT_EQ(trace.callsDuring("handleEvent " + id + " {-2,-2,0,-1,5}"), std::vector<std::string>{});
    EXPECT_EQ(trace.callsDuring("handleEvent " + id + " {-2,-2,0,-1,6}"), std::vector<std::string>{});
    // The command runs the library at once and schedules nothing: still one tick a second.
    for (const std::string& call : trace.callsDuring("handleEvent " + id + " {-2,-2,11,-1,3}")) {
      EXPECT_FALSE(call.starts_with("Sim_Behavior_Schedule(")) << call;
    }
    // A 10.5 s run gives ticks at every whole second from 1 to 10, so none of the four deliveries
    // added, moved or dropped a tick.
    EXPECT_EQ(trace.timesOf("> handleEvent " + id + " {-2,-2,0,-1,1}"),
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  }
}

}  // namespace
}  // namespace vantor54_test
