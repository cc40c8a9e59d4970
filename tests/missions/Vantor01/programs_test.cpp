// The trigger and motion programs through the stand-in host: the boats',
// tanks' and smoke objects' timelines at call intervals 1.0 and 2.0, then the
// records that the events and the host send them. A program's calls are read
// by the owner's entity id; the library behaviour's own queries show it
// running on.
#include <gtest/gtest.h>

#include <set>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor01_test {
namespace {

using Calls = std::vector<std::string>;

// Builds the call a program makes on its owner with no further argument; for example,
// own("Mhover", "Tank1") is Sim_Script_Mhover with Tank1's id as its only argument.
std::string own(std::string_view function, std::string_view entity) {
  return callText(std::string("Sim_Script_") + std::string(function), {arg(idOf(entity))});
}
// The path command's call text: the entity's id, the quoted path name, the fixed 1, 0, 0, 0, and
// the seconds that the text table gives for that path.
std::string path(const TextPath& p) {
  return callText("Sim_Script_MtrackPath", {arg(idOf(p.entity)), str(p.path), "1", "0", "0", "0", arg(p.seconds)});
}

// Matches the id only as the whole first argument. For id "1", "Sim_Script_Mhover(12)" fails
// because the character after the id is '2', while "(1)" and "(1, ..." both pass. A line with no
// '(' never matches.
bool ownCall(const Line& line, const std::string& id) {
  const std::size_t open = line.text.find('(');
  if (open == std::string::npos || line.text.compare(open + 1, id.size(), id) != 0) return false;
  const char after = line.text[open + 1 + id.size()];
  return after == ',' || after == ')';
}

// "<time> <call>" of every Sim_Script_ call whose first argument is the
// entity's id, in trace order.
Calls scriptsOf(const Trace& trace, std::string_view entity) {
  const std::string id = std::to_string(idOf(entity));
  Calls calls;
  for (const Line& line : trace.filter({"Sim_Script_"})) {
    if (ownCall(line, id)) calls.push_back(at(line.time, line.text));
  }
  return calls;
}

// The ticks on which the library behaviour asked or commanded something of
// its own.
std::size_t libraryTicks(const Trace& trace, std::string_view entity) {
  const std::string id = std::to_string(idOf(entity));
  std::set<double> ticks;
  for (const Line& line : trace.filter({"Sim_BConditions_", "Sim_BActions_"})) {
    // Only whole-second lines count, so calls made while handling records delivered at half
    // seconds are left out. The set counts each tick once, however many queries it makes. For
    // example, 60 s at interval 2.0 gives 30 ticks.
    if (ownCall(line, id) && line.time == static_cast<int>(line.time)) ticks.insert(line.time);
  }
  return ticks.size();
}

TEST(Vantor01Programs, BoatsSetOffAndTanksHoverOnTheirFirstTickAndNothingMoreFollows) {
  // Each interval gets a fresh scenario with all six boats and six tanks, so the first tick falls
  // on the interval itself: 1 s or 2 s.
  for (const double interval : {1.0, 2.0}) {
    SCOPED_TRACE("call interval " + arg(interval));
    Scenario scenario;
    for (const std::string& boat : kBoats) scenario.add(boat, interval);
    for (const std::string& tank : kTanks) scenario.add(tank, interval);
    const Trace trace = run(scenario, 60);
    for (const TextPath& p : kBoatPaths) {
      SCOPED_TRACE(p.entity);
      // The boat makes exactly one script call in 60 s: its path command on its first tick.
      // Meanwhile its library behaviour goes on ticking every interval.
      EXPECT_EQ(scriptsOf(trace, p.entity), Calls{at(interval, path(p))});
      EXPECT_EQ(libraryTicks(trace, p.entity), static_cast<std::size_t>(60 / interval));
    }
    for (const std::string& tank : kTanks) {
      SCOPED_TRACE(tank);
      // Tanks likewise make a single hover call on their first tick, with no path until a record
      // sends one.
      EXPECT_EQ(scriptsOf(trace, tank), Calls{at(interval, own("Mhover", tank))});
      EXPECT_EQ(libraryTicks(trace, tank), static_cast<std::size_t>(60 / interval));
    }
  }
}

TEST(Vantor01Programs, EachSmokeObjectExplodesOnceWhen700SecondsHaveBeenCountedAfterItsFirstTick) {
  struct Case {
    double interval;
    double explodes;
  };
  // 700 s is 700 ticks of 1 s or 350 of 2 s, after the first tick; 3 s ticks
  // round up to 234.
  for (const Case& c : {Case{1.0, 701}, Case{2.0, 702}, Case{3.0, 705}}) {
    // Traced for 3.0: the first tick is at 3 s, and 234 ticks of 3 s make 702 s, so the explosion
    // comes at 3 + 702 = 705.
    SCOPED_TRACE("call interval " + arg(c.interval));
    Scenario scenario;
    scenario.add("Smoke", c.interval).add("Smoke2", c.interval);
    // The run goes to 900 s so that a second explosion after 701 to 705 would show; each smoke
    // object expects exactly one call.
    const Trace trace = run(scenario, 900);
    for (const char* smoke : {"Smoke", "Smoke2"}) {
      EXPECT_EQ(scriptsOf(trace, smoke), Calls{at(c.explodes, own("Texplode", smoke))}) << smoke;
    }
  }
}

// A record and the time at which the scenario delivers it to the case's entity.
struct Record {
  double at;
  nlohmann::json record;
};

// One entity, the records it receives, and every script call expected of it over the whole run.
struct RecordCase {
  const char* label;
  const char* entity;
  std::vector<Record> records;
  Calls calls;  // "<time> <call>"
};

TEST(Vantor01Programs, RecordsSendTanksAndBoatsAlongTheirPathsOrLeaveThemIdleWhileTheirLibraryRunsOn) {
  // Type 7 records carry the states. The tank and boat cases set motionState; the Tank5 case sets
  // only triggerState, and that alone ends the tank's program.
  const auto motion = [](int state) { return nlohmann::json{{"type", 7}, {"motionState", state}}; };
  // Types 5 and 6 suspend and resume; the expected calls show Sleep and WakeUp on the owner at the
  // record's own time.
  const nlohmann::json suspendRecord = {{"type", 5}};
  const nlohmann::json resumeRecord = {{"type", 6}};
  // Records arrive at half seconds, between ticks, so each expected call at x.5 comes from
  // handling that record. The call at 1 s is the program's first tick.
  const RecordCase cases[] = {
      {"state 2 drives at once, and again on a second record",
       "Tank1",
       {{10.5, motion(2)}, {30.5, motion(2)}},
       {at(1, own("Mhover", "Tank1")), at(10.5, path(kTankPaths[0])), at(30.5, path(kTankPaths[0]))}},
      {"state 1 hovers again",
       "Tank2",
       {{10.5, motion(2)}, {20.5, motion(1)}},
       {at(1, own("Mhover", "Tank2")), at(10.5, path(kTankPaths[1])), at(20.5, own("Mhover", "Tank2"))}},
      {"state 3 has no row: idle until state 2",
       "Tank3",
       {{10.5, motion(3)}, {40.5, motion(2)}},
       {at(1, own("Mhover", "Tank3")), at(40.5, path(kTankPaths[2]))}},
      {"Tank6 obeys the same records",
       "Tank6",
       {{10.5, motion(2)}, {20.5, motion(1)}},
       {at(1, own("Mhover", "Tank6")), at(10.5, path(kTankPaths[5])), at(20.5, own("Mhover", "Tank6"))}},
      {"a tank put to sleep and woken",
       "Tank4",
       {{10.5, suspendRecord}, {20.5, resumeRecord}},
       {at(1, own("Mhover", "Tank4")), at(10.5, own("Sleep", "Tank4")), at(20.5, own("WakeUp", "Tank4"))}},
      {"a trigger state alone ends a tank's program",
       "Tank5",
       {{10.5, {{"type", 7}, {"triggerState", 2}}}},
       {at(1, own("Mhover", "Tank5"))}},
      {"state 1 sends a boat along its path again",
       "Osa3",
       {{10.5, motion(1)}},
       {at(1, path(kBoatPaths[2])), at(10.5, path(kBoatPaths[2]))}},
      {"state 2 leaves a boat idle until state 1",
       "Osa1",
       {{10.5, motion(2)}, {40.5, motion(1)}},
       {at(1, path(kBoatPaths[0])), at(40.5, path(kBoatPaths[0]))}},
      {"a boat put to sleep and woken",
       "Osa2",
       {{10.5, suspendRecord}, {20.5, resumeRecord}},
       {at(1, path(kBoatPaths[1])), at(10.5, own("Sleep", "Osa2")), at(20.5, own("WakeUp", "Osa2"))}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    // The 60 library ticks expected below mean one tick per second over the 60 s run.
    scenario.add(c.entity);
    for (const Record& r : c.records) scenario.deliver(r.at, c.entity, r.record);
    const Trace trace = run(scenario, 60);
    EXPECT_EQ(scriptsOf(trace, c.entity), c.calls);
    // The library behaviour keeps ticking through sleep, idle states and an ended program alike.
    EXPECT_EQ(libraryTicks(trace, c.entity), 60u);
  }
}

TEST(Vantor01Programs, SmokeStateTwoExplodesAtOnceAndStateFiveLeavesItIdle) {
  // Type 7 records with triggerState drive the smoke program; with no record, the 700 s count
  // after the first tick ends at 701 s.
  const auto trigger = [](int state) { return nlohmann::json{{"type", 7}, {"triggerState", state}}; };
  // Worked timings: state 1 at 100.5 restarts the count, which then ends at 800. A 100 s
  // suspension from 100.5 to 200.5 moves 701 to 801. A record with no state, or with only
  // motionState, ends the program, so it never explodes.
  const RecordCase cases[] = {
      {"before the 700 s: at once and not again",
       "Smoke",
       {{100.5, trigger(2)}},
       {at(100.5, own("Texplode", "Smoke"))}},
      {"after the 700 s: a second time",
       "Smoke2",
       {{750.5, trigger(2)}},
       {at(701, own("Texplode", "Smoke2")), at(750.5, own("Texplode", "Smoke2"))}},
      {"state 1 starts the 700 s over", "Smoke", {{100.5, trigger(1)}}, {at(800, own("Texplode", "Smoke"))}},
      {"state 5 has no row: never explodes", "Smoke2", {{100.5, trigger(5)}}, {}},
      {"the default -2 ends it", "Smoke", {{100.5, {{"type", 7}}}}, {}},
      {"a motion state alone ends it too", "Smoke", {{100.5, {{"type", 7}, {"motionState", 2}}}}, {}},
      {"suspended from 100.5 s to 200.5 s: 100 s later",
       "Smoke",
       {{100.5, {{"type", 5}}}, {200.5, {{"type", 6}}}},
       {at(801, own("Texplode", "Smoke"))}},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.add(c.entity);
    for (const Record& r : c.records) scenario.deliver(r.at, c.entity, r.record);
    // The run goes to 900 s so that 701, 800 and 801, and any repeat after them, fall inside it.
    const Trace trace = run(scenario, 900);
    EXPECT_EQ(scriptsOf(trace, c.entity), c.calls);
  }
}

}  // namespace
}  // namespace vantor01_test
