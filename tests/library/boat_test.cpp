// The armed boat: one decision cycle as scripted host answers against the
// host calls it makes, the band between starting and stopping combat, and
// where the cycle ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chain_fixture.h"
#include "library/BoatBehavior.h"
#include "library_fixture.h"
#include "runtime/character_event.h"
#include "runtime/host_api.h"
#include "simhost/host.h"
#include "stand_in_fixture.h"

namespace {

using namespace librarytest;
using library::BoatBehavior;
using testing::IsEmpty;

const std::string kNextAir = call("Sim_BActions_NextAirTarget");
const std::string kStart = call("Sim_BActions_StartCombat");
const std::string kStop = call("Sim_BActions_StopCombat");

std::string humanIs(int v) { return "Sim_BConditions_TargetIsHuman(7) = " + std::to_string(v); }
std::string rangeIs(float v) { return "Sim_BConditions_TargetRange(7) = " + number(v); }
std::string errorIs(std::int32_t v) { return "Sim_Conditions_GetLastBehaviorApiError() = " + std::to_string(v); }

// One answer of the range query, with the error the host reports for it.
struct Range {
  float range = 0.0f;
  std::int32_t error = 0;
};

// The two range queries of one cycle need two answers at one time, which a
// scenario cannot give: this answers the query from a list, one answer per
// call (the last one repeating), and the error query with the error of the
// latest scripted answer. Each is noted in the trace as "> <call> = <answer>".
// The table entries are restored afterwards; one script at a time.
class RangeScript {
 public:
  RangeScript(simhost::Host& host, std::vector<Range> answers)
      : savedRange_(runtime::hostApi.Sim_BConditions_TargetRange),
        savedError_(runtime::hostApi.Sim_Conditions_GetLastBehaviorApiError) {
    state() = {&host, std::move(answers), 0, 0};
    runtime::hostApi.Sim_BConditions_TargetRange = &range;
    runtime::hostApi.Sim_Conditions_GetLastBehaviorApiError = &error;
  }
  ~RangeScript() {
    runtime::hostApi.Sim_BConditions_TargetRange = savedRange_;
    runtime::hostApi.Sim_Conditions_GetLastBehaviorApiError = savedError_;
  }
  RangeScript(const RangeScript&) = delete;
  RangeScript& operator=(const RangeScript&) = delete;

 private:
  struct State {
    simhost::Host* host = nullptr;
    std::vector<Range> answers;
    std::size_t next = 0;
    std::int32_t error = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  static float range(std::int32_t id) {
    State& s = state();
    const Range answer = s.answers[std::min(s.next++, s.answers.size() - 1)];
    s.error = answer.error;
    s.host->note("Sim_BConditions_TargetRange(" + std::to_string(id) + ") = " + number(answer.range));
    return answer.range;
  }
  static std::int32_t error() {
    State& s = state();
    s.host->note("Sim_Conditions_GetLastBehaviorApiError() = " + std::to_string(s.error));
    return s.error;
  }

  float (*savedRange_)(std::int32_t);
  std::int32_t (*savedError_)();
};

// Trace lines as a cycle's calls: scripted answers shown like the host's own,
// without the host's operations and the tick's rescheduling.
Calls shown(const std::vector<std::string>& lines) {
  Calls calls;
  for (const std::string& line : lines) {
    if (line.starts_with("> Sim_")) {
      calls.push_back(line.substr(2));
    } else if (!line.starts_with("> ")) {
      calls.push_back(line);
    }
  }
  return calls;
}

// The calls of one tick.
Calls tickOf(CharacterRun& run) {
  run.take();
  run.host().runUntil(run.host().now() + 1.0);
  return shown(run.take());
}

CharacterRun boat(int human) {
  return CharacterRun(&runtime::makeBehavior<BoatBehavior>, {answer("Sim_BConditions_TargetIsHuman", human)});
}

TEST(BoatBehavior, FilesItselfAndLooksUpNothingAtReset) {
  CharacterRun run = boat(0);
  EXPECT_EQ(run.take(), (Calls{"> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1", "> start 7"}));
  EXPECT_EQ(run.character().findBehavior("BoatBehavior"), &run.top());
}

TEST(BoatBehavior, OneCycleByTargetAndTheTwoRanges) {
  struct Case {
    const char* name;
    int human;                  // the host's byte for "the target is the human player"
    std::vector<Range> ranges;  // the answers of step 2 and step 3
    Calls calls;
  };
  const Case cases[] = {
      {"6000 with no error: start, step 3 not run",
       0,
       {{6000.0f, 0}},
       {humanIs(0), kNextAir, rangeIs(6000.0f), errorIs(0), kStart, kEnd}},
      {"just above 6000: in the band",
       0,
       {{6000.5f, 0}},
       {humanIs(0), kNextAir, rangeIs(6000.5f), rangeIs(6000.5f), kEnd}},
      {"7000: still in the band", 0, {{7000.0f, 0}}, {humanIs(0), kNextAir, rangeIs(7000.0f), rangeIs(7000.0f), kEnd}},
      {"just above 7000 with no error: stop",
       0,
       {{7000.5f, 0}},
       {humanIs(0), kNextAir, rangeIs(7000.5f), rangeIs(7000.5f), errorIs(0), kStop, kEnd}},
      {"close but in error, then far: stop",
       0,
       {{5000.0f, 1}, {8000.0f, 0}},
       {humanIs(0), kNextAir, rangeIs(5000.0f), errorIs(1), rangeIs(8000.0f), errorIs(0), kStop, kEnd}},
      {"close but in error, then in the band: neither",
       0,
       {{5000.0f, 1}, {6500.0f, 0}},
       {humanIs(0), kNextAir, rangeIs(5000.0f), errorIs(1), rangeIs(6500.0f), kEnd}},
      {"the player, far but in error: no switch, no stop",
       1,
       {{9000.0f, 1}},
       {humanIs(1), rangeIs(9000.0f), rangeIs(9000.0f), errorIs(1), kEnd}},
      {"the player at 6000: kept and engaged",
       1,
       {{6000.0f, 0}},
       {humanIs(1), rangeIs(6000.0f), errorIs(0), kStart, kEnd}},
      // Only the byte 0 is "not the player".
      {"target byte 2: no switch", 2, {{6500.0f, 0}}, {humanIs(2), rangeIs(6500.0f), rangeIs(6500.0f), kEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = boat(c.human);
    // Nothing is kept from one cycle to the next: the same answers, the same calls.
    for (int cycle = 0; cycle < 2; ++cycle) {
      RangeScript ranges(run.host(), c.ranges);
      EXPECT_EQ(tickOf(run), c.calls) << "cycle " << cycle;
    }
  }
}

TEST(BoatBehavior, TheRangesComeFromTheHostAsTheScenarioGivesThem) {
  CharacterRun run(&runtime::makeBehavior<BoatBehavior>,
                   {answer("Sim_BConditions_TargetIsHuman", 0), answer("Sim_BConditions_TargetRange", 7001, 0)});
  EXPECT_EQ(run.tick(), (Calls{humanIs(0), kNextAir, rangeIs(7001.0f), rangeIs(7001.0f), errorIs(0), kStop, kEnd}));
}

TEST(BoatBehavior, SuspendedItMakesNoCallAtAll) {
  CharacterRun run = boat(0);
  RangeScript ranges(run.host(), {{6000.0f, 0}});
  const Calls cycle = tickOf(run);
  ASSERT_FALSE(cycle.empty());
  run.top().suspend();
  EXPECT_THAT(tickOf(run), IsEmpty());
  run.top().resume();
  EXPECT_EQ(tickOf(run), cycle);
  run.top().terminate();
  run.top().resume();
  EXPECT_THAT(tickOf(run), IsEmpty());
}

TEST(BoatBehavior, ACommandRecordRunsOneMoreCycle) {
  CharacterRun run = boat(1);
  RangeScript ranges(run.host(), {{6000.0f, 0}});
  const Calls cycle = {humanIs(1), rangeIs(6000.0f), errorIs(0), kStart, kEnd};
  EXPECT_EQ(tickOf(run), cycle);
  runtime::CharacterEvent record;
  record.type = runtime::kEventCommand;
  record.command = 9;
  run.take();
  run.host().deliver(kId, &record);
  EXPECT_EQ(shown(run.take()), cycle);
  EXPECT_EQ(run.character().getPendingCommand(), 9);
}

TEST(BoatBehavior, RunInlineItLeavesTheEndOfCycleToItsParent) {
  CharacterRun list(&runtime::makeBehavior<InlineList<BoatBehavior>>, {answer("Sim_BConditions_TargetIsHuman", 0)});
  RangeScript ranges(list.host(), {{6500.0f, 0}});
  EXPECT_EQ(tickOf(list), (Calls{kList, humanIs(0), kNextAir, rangeIs(6500.0f), rangeIs(6500.0f), kListGoesOn, kEnd}));

  // A parent whose delegate is another behaviour: the boat runs inline too.
  Scripted<BoatBehavior> unit({{"Sim_BConditions_TargetIsHuman", 0}}, {"Parent", "Elsewhere"});
  RangeScript unitRanges(unit.host, {{6500.0f, 0}});
  runtime::Behavior* parent = unit.unit.standIn("Parent");
  parent->delegateTo(unit.unit.standIn("Elsewhere"));
  unit.unit.behavior.adoptParent(parent);
  const Calls inBand = {humanIs(0), kNextAir, "> " + rangeIs(6500.0f), "> " + rangeIs(6500.0f)};
  EXPECT_EQ(unit.update(), inBand);
  // Once the parent delegates to the boat, the boat ends the cycle.
  parent->delegateTo(&unit.unit.behavior);
  EXPECT_EQ(unit.update(), inBand + Calls{kEnd});
}

TEST(BoatBehavior, AsItsParentsDelegateItEndsTheCycle) {
  UnderRoot<BoatBehavior> chain({answer("Sim_BConditions_TargetIsHuman", 0)});
  RangeScript ranges(chain.run.host(), {{6500.0f, 0}});
  EXPECT_EQ(tickOf(chain.run), (Calls{humanIs(0), kNextAir, rangeIs(6500.0f), rangeIs(6500.0f), kEnd}));
}

}  // namespace
