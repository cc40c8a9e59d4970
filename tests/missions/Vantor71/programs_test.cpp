// The trigger and motion programs through the stand-in host: the tanks'
// timeline in whole ticks at call intervals 1.0 and 2.0, then the records
// that the events and the host send them. A program's calls are read by the
// owner's entity id; the tank behaviour's own queries show it running on.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor71_test {
namespace {

using Calls = std::vector<std::string>;

std::string own(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function), {arg(idOf(entity))});
}
std::string drive(const TextDrive& d) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(d.tank)), str(d.path), "1", "0", "0", "0", arg(d.seconds)});
}
std::string range(std::string_view tank) { return callText("Sim_BConditions_TargetRange", {arg(idOf(tank))}); }

// "<time> <call>" of every Sim_Script_ call whose first argument is the
// entity's id, in trace order.
Calls scriptsOf(const Trace& trace, std::string_view entity) {
  const std::string id = std::to_string(idOf(entity));
  Calls calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    const std::size_t open = line.text.find('(');
    if (line.text.compare(open + 1, id.size(), id) != 0) continue;
    const char after = line.text[open + 1 + id.size()];
    if (after == ',' || after == ')') calls.push_back(at(line.time, line.text));
  }
  return calls;
}

struct Timeline {
  double interval;
  // Ticks of the path and of the second hover, Tank1 to Tank5; the first
  // hover is always on tick 1.
  std::vector<int> pathTick;
  std::vector<int> hoverTick;
};

TEST(Vantor71Programs, EachTankHoversDrivesItsPathAfter350SecondsAndHoversWhenItsTimeIsUp) {
  const Timeline cases[] = {
      {1.0, {351, 351, 351, 351, 351}, {771, 776, 778, 781, 786}},
      // 350 s is 175 ticks of 2 s; 425 s, 427 s and 435 s round up a tick.
      {2.0, {176, 176, 176, 176, 176}, {386, 389, 390, 391, 394}},
  };
  for (const Timeline& c : cases) {
    SCOPED_TRACE("call interval " + arg(c.interval));
    Scenario scenario;
    for (const std::string& tank : kTanks) scenario.add(tank, c.interval);
    const Trace trace = run(scenario, 800);
    for (std::size_t i = 0; i < kDrives.size(); ++i) {
      SCOPED_TRACE(kDrives[i].tank);
      EXPECT_EQ(
          scriptsOf(trace, kDrives[i].tank),
          (Calls{at(c.interval, own("Mhover", kDrives[i].tank)), at(c.pathTick[i] * c.interval, drive(kDrives[i])),
                 at(c.hoverTick[i] * c.interval, own("Mhover", kDrives[i].tank))}));
      // The tank behaviour runs on every tick, also after the program ended.
      EXPECT_EQ(trace.timesOf(range(kDrives[i].tank)).size(), static_cast<std::size_t>(800 / c.interval));
    }
  }
}

struct Record {
  double at;
  nlohmann::json record;
};

struct RecordCase {
  const char* label;
  std::vector<Record> records;
  Calls calls;  // Tank1's, "<time> <call>"
};

TEST(Vantor71Programs, RecordsToATankRestartStopOrIdleItsProgramWhileItsTankBehaviorRunsOn) {
  const TextDrive& t = kDrives[0];
  const auto states = [](int motionState) { return nlohmann::json{{"type", 7}, {"motionState", motionState}}; };
  const RecordCase cases[] = {
      {"state 3 hovers once and ends the program",
       {{100.5, states(3)}},
       {at(1, own("Mhover", "Tank1")), at(100.5, own("Mhover", "Tank1"))}},
      {"state 3 while driving",
       {{400.5, states(3)}},
       {at(1, own("Mhover", "Tank1")), at(351, drive(t)), at(400.5, own("Mhover", "Tank1"))}},
      {"state 1 while driving hovers and drives again 350 ticks later",
       {{400.5, states(1)}},
       {at(1, own("Mhover", "Tank1")), at(351, drive(t)), at(400.5, own("Mhover", "Tank1")), at(750, drive(t)),
        at(1170, own("Mhover", "Tank1"))}},
      {"state 1 after the program ended",
       {{100.5, states(3)}, {200.5, states(1)}},
       {at(1, own("Mhover", "Tank1")), at(100.5, own("Mhover", "Tank1")), at(200.5, own("Mhover", "Tank1")),
        at(550, drive(t)), at(970, own("Mhover", "Tank1"))}},
      {"state 2 drives at once",
       {{100.5, states(2)}},
       {at(1, own("Mhover", "Tank1")), at(100.5, drive(t)), at(520, own("Mhover", "Tank1"))}},
      {"state 7 leaves the program idle until state 3",
       {{100.5, states(7)}, {900.5, states(3)}},
       {at(1, own("Mhover", "Tank1")), at(900.5, own("Mhover", "Tank1"))}},
      {"the default -2 ends it", {{100.5, {{"type", 7}}}}, {at(1, own("Mhover", "Tank1"))}},
      {"a trigger state alone ends it too",
       {{100.5, {{"type", 7}, {"triggerState", 2}}}},
       {at(1, own("Mhover", "Tank1"))}},
      {"suspend sleeps and holds the countdown; resume wakes it and counts on",
       {{100.5, {{"type", 5}}}, {200.5, {{"type", 6}}}},
       // 99 of the 350 s counted on ticks 2 to 100, the other 251 on ticks 201
       // to 451.
       {at(1, own("Mhover", "Tank1")), at(100.5, own("Sleep", "Tank1")), at(200.5, own("WakeUp", "Tank1")),
        at(451, drive(t)), at(871, own("Mhover", "Tank1"))}},
      {"a command and a fire record do not reach the program",
       {{100.5, {{"type", 3}, {"command", 11}}}, {101.5, {{"type", 4}, {"eventIndex", 10}}}},
       {at(1, own("Mhover", "Tank1")), at(351, drive(t)), at(771, own("Mhover", "Tank1"))}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add("Tank1");
    for (const Record& r : c.records) scenario.deliver(r.at, "Tank1", r.record);
    const Trace trace = run(scenario, 1200);
    EXPECT_EQ(scriptsOf(trace, "Tank1"), c.calls);
    // Neither a record nor a suspended program stops the tank behaviour: it
    // is asked on every tick (and once more on the command).
    std::size_t ticks = 0;
    for (double time : trace.timesOf(range("Tank1"))) ticks += time == static_cast<int>(time) ? 1 : 0;
    EXPECT_EQ(ticks, 1200u);
  }
}

}  // namespace
}  // namespace vantor71_test
