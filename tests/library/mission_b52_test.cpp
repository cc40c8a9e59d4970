// The unit that engages only the human player, and the heavy bomber with its
// flight manager: each update as scripted host answers against the host calls
// it makes, through a mission character in the in-process host, and directly
// where one update must get two answers to one query.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "chain_fixture.h"
#include "library/MissionBehavior.h"
#include "library/Sub_PriorityManBehavior.h"
#include "library/Sub_TakeofBehavior.h"
#include "library/b52Behavior.h"
#include "library/formation_command.h"
#include "library_fixture.h"
#include "runtime/character_event.h"
#include "runtime/host_api.h"
#include "runtime/mission_character.h"
#include "simhost/host.h"
#include "simhost/testing.h"
#include "stand_in_fixture.h"

namespace {

using namespace librarytest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Lines = std::vector<std::string>;

// Query lines as the trace shows them.
std::string human(int v) { return "Sim_BConditions_TargetIsHuman(7) = " + std::to_string(v); }
// Like the primary distance, the range takes its value as text, so fractional answers such as
// 4000.5 match the trace exactly.
std::string rangeIs(const std::string& v) { return "Sim_BConditions_TargetRange(7) = " + v; }
std::string errorIs(int v) { return "Sim_Conditions_GetLastBehaviorApiError() = " + std::to_string(v); }
// Text again, so that distances like 18000.5 and "nan" can be expected verbatim.
std::string distanceIs(const std::string& v) { return "Sim_BConditions_DistanceToPrimaryTarget(7) = " + v; }
std::string destroyedIs(int v) { return "Sim_BConditions_PrimaryTargetDestroyed(7) = " + std::to_string(v); }
std::string positionIs(int v) { return "Sim_Conditions_GetMyFormationPosition(7) = " + std::to_string(v); }
std::string aaIs(int v) { return "Sim_Conditions_IsAAMissileLaunched(7) = " + std::to_string(v); }
std::string samIs(int v) { return "Sim_Conditions_IsSAMLaunched(7) = " + std::to_string(v); }
std::string zoneIs(int v) { return "Sim_BConditions_TargetInCurrentMissileDLZ(7) = " + std::to_string(v); }

// Commands built by the fixture's call() with optional argument text. Updates are compared line
// for line, so argument text must match exactly, e.g. kTrail's "2, 1".
const std::string kNext = call("Sim_BActions_NextAirTarget");
const std::string kStart = call("Sim_BActions_StartCombat");
const std::string kStop = call("Sim_BActions_StopCombat");
const std::string kNavigate = call("Sim_BActions_Navigate");
const std::string kTrail = call("Sim_Actions_SetFormationType", "2, 1");
const std::string kFlares = call("Sim_BActions_DropFlares");
const std::string kChaff = call("Sim_BActions_DropChaff");
const std::string kLaunch = call("Sim_BActions_LaunchWeapon");
// The three release commands, in the order one update issues them.
const Lines kBombs = {call("Sim_BActions_IronBomb", "10, 40, 30"), call("Sim_BActions_LevelRelease"),
                      call("Sim_Actions_LockOnPrimaryTarget")};

// Answers one query of the owner from a list, one answer per call (the last
// one repeating), in place of the scenario; each call is noted in the trace
// as "> <query>(<id>) = <answer>". The table entry is restored afterwards.
template <class R, R (*runtime::HostApi::*Entry)(std::int32_t)>
class Sequence {
 public:
  // Saves the table entry it replaces, then points it at answer. state() is one object per
  // template instantiation, so the answers belong to the entry, and a second Sequence on the same
  // entry would replace the first one's answers.
  Sequence(simhost::Host& host, std::string name, std::vector<R> answers) : saved_(runtime::hostApi.*Entry) {
    state() = {&host, std::move(name), std::move(answers), 0};
    runtime::hostApi.*Entry = &answer;
  }
  // Restores the saved entry, so scoping a Sequence in a block limits its scripted answers to that
  // block.
  ~Sequence() { runtime::hostApi.*Entry = saved_; }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

 private:
  struct State {
    simhost::Host* host = nullptr;
    std::string name;
    std::vector<R> answers;
    std::size_t next = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  // Hands out answers in order and then holds the last: with {0, 1} the first call gets 0 and
  // every later call gets 1.
  static R answer(std::int32_t id) {
    State& s = state();
    const R value = s.answers[std::min(s.next++, s.answers.size() - 1)];
    std::string text;
    // Floating answers are rendered with number(), the form the trace uses, so kNaN prints as
    // "nan"; integral and bool8 answers print as int.
    if constexpr (std::is_floating_point_v<R>) {
      text = number(value);
    } else {
      text = std::to_string(static_cast<int>(value));
    }
    // The note appears in the trace with a leading "> ", which sequenced() adds to the expected
    // line.
    s.host->note(s.name + "(" + std::to_string(id) + ") = " + text);
    return value;
  }
  R (*saved_)(std::int32_t);
};

// The line a Sequence notes, as an update's calls show it.
std::string sequenced(const std::string& line) { return "> " + line; }

// Every ordered comparison with NaN is false, so a NaN answer passes neither side of a threshold
// test.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ============================================================ MissionBehavior

CharacterRun engager(const Lines& answers) {
  // MissionBehavior on an in-process character with no sound table, since its reset looks nothing
  // up.
  return CharacterRun(&runtime::makeBehavior<library::MissionBehavior>, answers);
}

TEST(MissionBehavior, FilesItselfAndLooksUpNothingAtReset) {
  CharacterRun run = engager({});
  EXPECT_THAT(run.take(), ElementsAre("> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1", "> start 7"));
  // Reset files the behaviour under its class name, so the character finds it as the top
  // behaviour.
  EXPECT_EQ(run.character().findBehavior("MissionBehavior"), &run.top());
}

TEST(MissionBehavior, OneUpdateByTargetRangeAndError) {
  struct Case {
    const char* name;
    int human;  // the host's byte for "the target is the human player"
    // A double, so fractional ranges like 4999.5 can be answered.
    double range;
    int error;  // reported for the range query
    Lines calls;
  };
  // The player at 4000 starts combat, at 5000 it stops, and between the two neither happens.
  // Someone else first gets NextAirTarget and a stop in step 4, plus a step-3 stop at 5000. An
  // error on the range query blocks start and stop alike, and byte 2 triggers neither the switch
  // nor a start or stop.
  const Case cases[] = {
      {"player at 4000: start", 1, 4000, 0,
       {human(1), human(1), rangeIs("4000"), errorIs(0), kStart, rangeIs("4000"), human(1), kEnd}},
      {"player at 4000.5: neither", 1, 4000.5, 0,
       {human(1), human(1), rangeIs("4000.5"), rangeIs("4000.5"), human(1), kEnd}},
      {"player at 4500: neither", 1, 4500, 0, {human(1), human(1), rangeIs("4500"), rangeIs("4500"), human(1), kEnd}},
      {"player at 4999.5: neither", 1, 4999.5, 0,
       {human(1), human(1), rangeIs("4999.5"), rangeIs("4999.5"), human(1), kEnd}},
      {"player at 5000: stop in step 3", 1, 5000, 0,
       {human(1), human(1), rangeIs("5000"), rangeIs("5000"), errorIs(0), kStop, human(1), kEnd}},
      {"someone else at 5000: next target, stop in steps 3 and 4", 0, 5000, 0,
       {human(0), kNext, human(0), rangeIs("5000"), errorIs(0), kStop, human(0), kStop, kEnd}},
      // Step 2 asks no range for anyone but the player.
      {"someone else at 3000: next target, stop in step 4", 0, 3000, 0,
       {human(0), kNext, human(0), rangeIs("3000"), human(0), kStop, kEnd}},
      {"player at 4000, range in error: no start", 1, 4000, 3,
       {human(1), human(1), rangeIs("4000"), errorIs(3), rangeIs("4000"), human(1), kEnd}},
      {"player at 5000, range in error: no stop", 1, 5000, 3,
       {human(1), human(1), rangeIs("5000"), rangeIs("5000"), errorIs(3), human(1), kEnd}},
      // A byte that is neither 0 nor 1 is neither "false" nor "true".
      {"target byte 2 at 4000: no switch, start or stop", 2, 4000, 0,
       {human(2), human(2), rangeIs("4000"), human(2), kEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The error is attached to the range answer, so errorIs shows up only where a range comparison
    // has passed.
    CharacterRun run = engager({answer("Sim_BConditions_TargetIsHuman", c.human),
                                answer("Sim_BConditions_TargetRange", c.range, c.error)});
    // Nothing is kept from one update to the next: the same answers, the same calls.
    EXPECT_THAT(run.tick(), ElementsAreArray(c.calls));
    EXPECT_THAT(run.tick(), ElementsAreArray(c.calls));
  }
}

TEST(MissionBehavior, EachStepAsksAfresh) {
  {
    SCOPED_TRACE("the new target is the player at 3000: start in the same update");
    // Scripted runs the behaviour directly, so a Sequence can replace the TargetIsHuman entry for
    // this one update.
    Scripted<library::MissionBehavior> unit({range(3000)});
    // Step 1's check gets 0, so the target is switched. Every later check gets 1, so step 2 finds
    // the player at 3000 and starts combat in the same update.
    Sequence<bool8, &runtime::HostApi::Sim_BConditions_TargetIsHuman> target(
        unit.host, "Sim_BConditions_TargetIsHuman", {0, 1});
    EXPECT_THAT(unit.update(), ElementsAre(sequenced(human(0)), kNext, sequenced(human(1)), rangeIs("3000"),
                                           errorIs(0), kStart, rangeIs("3000"), sequenced(human(1)), kEnd));
  }
  {
    SCOPED_TRACE("a range that is not a number: no error query, no start or stop");
    Scripted<library::MissionBehavior> unit({yes("Sim_BConditions_TargetIsHuman")});
    // A NaN range passes neither the start nor the stop comparison, so no error is asked and no
    // command is given.
    Sequence<float, &runtime::HostApi::Sim_BConditions_TargetRange> distance(unit.host, "Sim_BConditions_TargetRange",
                                                                             {kNaN});
    EXPECT_THAT(unit.update(), ElementsAre(human(1), human(1), sequenced(rangeIs("nan")),
                                           sequenced(rangeIs("nan")), human(1), kEnd));
  }
}

TEST(MissionBehavior, SuspendedOrTerminatedItDoesNothing) {
  const Lines player = {answer("Sim_BConditions_TargetIsHuman", 1), answer("Sim_BConditions_TargetRange", 4000)};
  CharacterRun run = engager(player);
  const Lines update = run.tick();
  // Asserts a non-empty update first, so the empty ones below show suspension rather than a silent
  // behaviour.
  ASSERT_FALSE(update.empty());

  run.top().suspend();
  // Suspended, it makes no call at all, not even kEnd.
  EXPECT_THAT(run.tick(), IsEmpty());
  run.top().resume();
  // Resume restores exactly the earlier update.
  EXPECT_EQ(run.tick(), update);

  run.top().terminate();
  run.top().resume();
  // Once terminated, resume does not bring it back.
  EXPECT_THAT(run.tick(), IsEmpty());
}

TEST(MissionBehavior, CommandRecordGivesOneMoreUpdateAndStaysPending) {
  CharacterRun run = engager({answer("Sim_BConditions_TargetIsHuman", 1), answer("Sim_BConditions_TargetRange", 5000)});
  const Lines update = {human(1), human(1), rangeIs("5000"), rangeIs("5000"), errorIs(0), kStop, human(1), kEnd};
  EXPECT_EQ(run.tick(), update);

  // A command record delivered to the character: delivery runs one update, and the command stays
  // pending afterwards.
  runtime::CharacterEvent record;
  record.type = runtime::kEventCommand;
  record.command = library::kGoHomeCommand;
  // Drops the trace so far, so that take() after delivery holds only the delivery's lines.
  run.take();
  run.host().deliver(kId, &record);
  Lines delivered;
  for (std::string& line : run.take()) {
    // Lines starting with "> " are the host's own notes, such as the delivery itself; the rest
    // must be one ordinary update.
    if (!line.starts_with("> ")) delivered.push_back(std::move(line));
  }
  EXPECT_EQ(delivered, update);
  EXPECT_EQ(run.character().getPendingCommand(), library::kGoHomeCommand);

  // A regular update behaves the same and still leaves the command pending, so MissionBehavior
  // never consumes it.
  EXPECT_EQ(run.tick(), update);
  EXPECT_EQ(run.character().getPendingCommand(), library::kGoHomeCommand);
}

// ================================================================ b52Behavior

// The bomber on a stand-in flight manager, so that an update shows the
// manager's run and then the bomber's own calls. The baseline: 18000.5 from
// the primary target, position 0, no missile, nothing in the launch zone.
const std::vector<Answer> kCruise = {primaryDistance(18000.5)};
// Names passed to Scripted alongside the answers. kPriorityMan's run heads each update as
// kRanPriorityMan, and "Elsewhere" is what the suspension test makes it hand over to.
const std::vector<std::string> kBomberStandIns = {kPriorityMan, "Elsewhere"};

// Case answers follow kCruise, so a case's own distance replaces 18000.5.
Scripted<library::b52Behavior> bomber(const std::vector<Answer>& answers) {
  return Scripted<library::b52Behavior>(kCruise + answers, kBomberStandIns);
}

TEST(b52Behavior, OneCycleAfterTheFlightManager) {
  // Steps 3 to 6 with the baseline's answers, after the given step-2 lines.
  const auto onward = [](Lines step2, int position, Lines rest) {
    Lines lines = Lines{kRanPriorityMan} + step2 + Lines{positionIs(position)};
    if (position == 1) lines.push_back(kNavigate);
    lines.push_back(positionIs(position));
    if (position > 1) lines.push_back(kTrail);
    return lines + rest;
  };
  // No AA missile, no SAM and nothing in the launch zone: three queries, then the end.
  const Lines quietDefence = {aaIs(0), samIs(0), zoneIs(0), kEnd};
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    Lines calls;
  };
  // At 18000 with a live target, the bombs close the update at once. A destroyed target or a
  // distance error skips them and the update goes on, and the error also skips the destroyed
  // query. An AA launch gives flares, chaff, flares without a SAM query. Only byte 1 counts as a
  // launch, and a target in the launch zone fires.
  const Case cases[] = {
      {"18000.0 from a live target: bombs, nothing after",
       {primaryDistance(18000)},
       Lines{kRanPriorityMan, distanceIs("18000"), errorIs(0), destroyedIs(0)} + kBombs + Lines{kEnd}},
      {"18000.5, the leader: route", {{"Sim_Conditions_GetMyFormationPosition", 1}},
       onward({distanceIs("18000.5")}, 1, quietDefence)},
      {"18000.5, position 2: trail", {{"Sim_Conditions_GetMyFormationPosition", 2}},
       onward({distanceIs("18000.5")}, 2, quietDefence)},
      {"18000.5, position 3: trail", {{"Sim_Conditions_GetMyFormationPosition", 3}},
       onward({distanceIs("18000.5")}, 3, quietDefence)},
      {"18000.5, position 0: neither", {}, onward({distanceIs("18000.5")}, 0, quietDefence)},
      {"18000.5, position -1: neither", {{"Sim_Conditions_GetMyFormationPosition", -1}},
       onward({distanceIs("18000.5")}, -1, quietDefence)},
      {"destroyed target at 5000: no bombs", {primaryDistance(5000), primaryDestroyed(1)},
       onward({distanceIs("5000"), errorIs(0), destroyedIs(1)}, 0, quietDefence)},
      {"distance in error: no bombs, no destroyed query", {{"Sim_BConditions_DistanceToPrimaryTarget", 5000, 4}},
       onward({distanceIs("5000"), errorIs(4)}, 0, quietDefence)},
      {"AA missile: flares, chaff, flares, no SAM query", {yes("Sim_Conditions_IsAAMissileLaunched")},
       onward({distanceIs("18000.5")}, 0, {aaIs(1), kFlares, kChaff, kFlares, zoneIs(0), kEnd})},
      {"SAM only: flares, chaff, flares", {yes("Sim_Conditions_IsSAMLaunched")},
       onward({distanceIs("18000.5")}, 0, {aaIs(0), samIs(1), kFlares, kChaff, kFlares, zoneIs(0), kEnd})},
      // Compared with 1: byte 2 is no launch.
      {"AA byte 2, SAM byte 2: no countermeasures",
       {{"Sim_Conditions_IsAAMissileLaunched", 2}, {"Sim_Conditions_IsSAMLaunched", 2}},
       onward({distanceIs("18000.5")}, 0, {aaIs(2), samIs(2), zoneIs(0), kEnd})},
      {"inside the launch zone: fire", {yes("Sim_BConditions_TargetInCurrentMissileDLZ")},
       onward({distanceIs("18000.5")}, 0, {aaIs(0), samIs(0), zoneIs(1), kLaunch, kEnd})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bomber per case, with the manager's run first in every update.
    Scripted<library::b52Behavior> b52 = bomber(c.answers);
    // Nothing remembers the previous cycle: a release is commanded again.
    EXPECT_THAT(b52.update(), ElementsAreArray(c.calls));
    EXPECT_THAT(b52.update(), ElementsAreArray(c.calls));
    // No case hands over.
    EXPECT_EQ(b52.delegate(), "");
  }
}

TEST(b52Behavior, EachStepAsksAfresh) {
  {
    SCOPED_TRACE("position 1 for step 3, 2 for step 4: route and trail");
    Scripted<library::b52Behavior> b52 = bomber({});
    // Position 1 answers step 3's question, giving the route, and 2 answers step 4's, giving the
    // trail, both in one update.
    Sequence<std::int32_t, &runtime::HostApi::Sim_Conditions_GetMyFormationPosition> position(
        b52.host, "Sim_Conditions_GetMyFormationPosition", {1, 2});
    EXPECT_THAT(b52.update(), ElementsAre(kRanPriorityMan, distanceIs("18000.5"), sequenced(positionIs(1)),
                                          kNavigate, sequenced(positionIs(2)), kTrail, aaIs(0), samIs(0), zoneIs(0),
                                          kEnd));
  }
  {
    // Not a number is not greater than 18000.0: the error query decides.
    SCOPED_TRACE("a distance that is not a number, no error reported: bombs");
    Scripted<library::b52Behavior> b52 = bomber({});
    // A NaN distance is not beyond 18000, so step 2 asks for the error; with none reported, the
    // bombs are released.
    Sequence<float, &runtime::HostApi::Sim_BConditions_DistanceToPrimaryTarget> distance(
        b52.host, "Sim_BConditions_DistanceToPrimaryTarget", {kNaN});
    EXPECT_THAT(b52.update(), ElementsAreArray(Lines{kRanPriorityMan, sequenced(distanceIs("nan")), errorIs(0),
                                                     destroyedIs(0)} +
                                               kBombs + Lines{kEnd}));
  }
}

TEST(b52Behavior, SuspendedItDoesNothingAtAll) {
  Scripted<library::b52Behavior> b52 = bomber({});
  // When it runs, the manager hands over to "Elsewhere".
  b52.unit.standIn(kPriorityMan)->handOverTo = b52.unit.standIn("Elsewhere");
  b52.unit.behavior.suspend();
  // Suspended, the bomber does not even run its manager, so no delegate is taken.
  EXPECT_THAT(b52.update(), IsEmpty());
  EXPECT_EQ(b52.delegate(), "");

  b52.unit.behavior.resume();
  // Resumed, the manager runs and hands over, and the update ends at once.
  EXPECT_THAT(b52.update(), ElementsAre(kRanPriorityMan, kEnd));
  EXPECT_EQ(b52.delegate(), "Elsewhere");
  // Suspended with a delegate: not forwarded either.
  b52.unit.behavior.suspend();
  // An existing delegate is not forwarded to while suspended either.
  EXPECT_THAT(b52.update(), IsEmpty());
}

// --- The flight manager ------------------------------------------------------

// A computer-flown bomber in flight, on the real flight manager.
const Lines kInFlight = {answer("Sim_BConditions_FlightStageCondition", 5), answer("Sim_Conditions_GetAGL", 500)};

// The bomber through an in-process character, so its reset creates the real flight manager.
CharacterRun heavyBomber(const Lines& answers) {
  return CharacterRun(&runtime::makeBehavior<library::b52Behavior>, answers);
}

// Reset creates the manager and files it under its class name, owned by the same character. The
// manager is itself reset, as its filed take-off sub-behaviour shows.
TEST(b52FlightManager, ResetCreatesOneAndASecondAttachNothing) {
  CharacterRun run = heavyBomber(kInFlight);
  run.take();
  runtime::GenericCharacter& owner = run.character();
  runtime::Behavior* manager = owner.findBehavior(library::Sub_PriorityManBehavior::kClassName);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(owner.findBehavior("b52Behavior"), &run.top());
  EXPECT_EQ(manager->getOwner(), &owner);
  // It was reset: its own sub-behaviours are filed.
  EXPECT_NE(owner.findBehavior(library::Sub_TakeofBehavior::kClassName), nullptr);

  // A second attach traces only the attach and the interval query, with no start, and keeps the
  // same manager object.
  run.host().attach(kId, &owner);
  EXPECT_THAT(run.take(), ElementsAre("> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1"));
  EXPECT_EQ(owner.findBehavior(library::Sub_PriorityManBehavior::kClassName), manager);

  // Run inline on every cycle, it keeps the bomber as its parent.
  const Lines calls = run.tick();
  // The manager's phrase and the bomber's own distance steps both appear in one update.
  EXPECT_TRUE(containsRun(calls, {R"(Sim_Actions_PlayFrase(7, "@", 0))"}));
  EXPECT_TRUE(containsRun(calls, {distanceIs("0"), errorIs(0), destroyedIs(0)}));
  EXPECT_EQ(manager->getParent(), &run.top());
  // Running inline is not delegation: the bomber has no delegate.
  EXPECT_EQ(run.top().getDelegate(), nullptr);
}

// The flight manager another library behaviour of the character filed first;
// it counts its resets.
class FiledManager final : public library::LibraryBehavior {
 public:
  // Filed under the manager's class name, which is the name the bomber looks up.
  explicit FiledManager(runtime::GenericCharacter* owner)
      : LibraryBehavior(owner, library::Sub_PriorityManBehavior::kClassName) {}
  // Counts resets in place of any real reset work.
  void reset() override { ++resets; }
  int resets = 0;

 protected:
  // Step 1 leaves a trace line and the list ends at once, so the log message marks the manager's
  // run.
  std::int32_t step(std::int32_t n) override {
    if (n == 1) runtime::hostApi.Sim_Actions_LogMessage("filed manager");
    return runtime::kStateEnded;
  }
};

class BomberWithFiledManager final : public runtime::GenericCharacter {
 public:
  ~BomberWithFiledManager() override { destroyCreatedBehaviors(&bomber); }
  // Binds the id and resets the bomber directly; attach does nothing else.
  void attach(std::int32_t id) override {
    bindEntity(id);
    bomber.reset();
  }
  void handleEvent(runtime::CharacterEvent*) override {}
  runtime::GenericCharacter* createInstance() override { return nullptr; }

  // Members are built in declaration order, so this manager is filed before the bomber is
  // constructed.
  FiledManager* manager = new FiledManager(this);  // filed before the bomber exists
  library::b52Behavior bomber{this};
};

TEST(b52FlightManager, OneFiledAlreadyIsUsedAndNotReset) {
  std::ostringstream trace;
  simhost::Host host(R"({"answers": []})", trace);
  BomberWithFiledManager unit;
  // Attached twice. Neither attach resets the filed manager, and no take-off sub-behaviour is
  // filed because the real manager is never built.
  host.attach(kId, &unit);
  host.attach(kId, &unit);
  EXPECT_EQ(unit.manager->resets, 0);
  EXPECT_EQ(unit.findBehavior(library::Sub_TakeofBehavior::kClassName), nullptr);

  // Offset into the trace, so the update is read without the attach lines.
  const std::size_t start = trace.str().size();
  unit.bomber.update();
  const Lines calls = simhost::testing::lines(trace.str().substr(start));
  ASSERT_FALSE(calls.empty());
  // The update begins with the filed manager's message at time 0.000, so the bomber runs the
  // manager it found.
  EXPECT_EQ(calls.front(), R"(0.000 Sim_Actions_LogMessage("filed manager"))");
}

TEST(b52FlightManager, HandOverEndsTheCycleOnceThenEveryUpdateForwardsUntilGivenBack) {
  // Airborne (80 m) from 4 s on: the take-off list gives control back.
  CharacterRun run = heavyBomber({answer("Sim_BConditions_FlightStageCondition", 5),
                                  answer("Sim_Conditions_GetAGL", 80, 0, R"("from": 4)")});
  runtime::CharacterEvent record;
  record.type = runtime::kEventCommand;
  record.command = library::kTakeoffCommand;
  run.take();
  // The take-off command makes the manager hand over at its first step, leaving one reschedule
  // call and a single kEnd.
  run.host().deliver(kId, &record);
  Lines delivered;
  for (std::string& line : run.take()) {
    if (!line.starts_with("> ")) delivered.push_back(std::move(line));
  }
  // The flight manager hands over at step 1: one end of cycle, the bomber's.
  EXPECT_THAT(delivered, ElementsAre("Sim_Actions_RescheduleTakeoffToNow(7)", kEnd));
  EXPECT_EQ(nameOf(run.top().getDelegate()), "Sub_TakeofBehavior");

  // Only the take-off list runs, and it ends the cycle itself.
  for (int second = 1; second <= 3; ++second) {
    SCOPED_TRACE(second);
    EXPECT_THAT(run.tick(), ElementsAre("Sim_Conditions_GetAGL(7) = 0", "Sim_BConditions_FlightStageCondition(7) = 5",
                                        kEnd));
  }
  // At 80 AGL the list gives control back and the delegate is cleared, so the next update runs the
  // bomber's own steps again.
  EXPECT_THAT(run.tick(), ElementsAre("Sim_Conditions_GetAGL(7) = 80", kEnd));
  EXPECT_EQ(nameOf(run.top().getDelegate()), "none");
  EXPECT_TRUE(containsRun(run.tick(), {distanceIs("0"), errorIs(0), destroyedIs(0)}));
}

TEST(b52FlightManager, ResumeDropsTheDelegation) {
  CharacterRun run = heavyBomber(kInFlight);
  // A pending orbit command makes the manager hand over to the hold-position list on the first
  // update.
  run.character().setPendingCommand(library::kOrbitCommand);
  run.tick();
  ASSERT_EQ(nameOf(run.top().getDelegate()), "Sub_Hold_positionBehavior");

  run.host().suspend(kId);
  run.host().resume(kId);
  // Suspend then resume through the host clears the delegate, and the next update is the bomber's
  // own.
  EXPECT_EQ(nameOf(run.top().getDelegate()), "none");
  EXPECT_TRUE(containsRun(run.tick(), {distanceIs("0"), errorIs(0), destroyedIs(0)}));
}

TEST(b52FlightManager, TwoBombersNeverShareOne) {
  // One roster row whose instances use b52Behavior as their library behaviour; static, so it
  // outlives the prototype built from it.
  static const runtime::CharacterSpec kRow =
      runtime::roster::libraryOnly("B52_1Character", &runtime::makeBehavior<library::b52Behavior>);
  runtime::MissionCharacter prototype(kRow);
  // Two instances from one prototype, each added under its own entity id below.
  std::unique_ptr<runtime::GenericCharacter> one(prototype.createInstance());
  std::unique_ptr<runtime::GenericCharacter> two(prototype.createInstance());
  std::ostringstream trace;
  simhost::Host host(
      R"({"entities": [{"name": "B52_1", "id": 7}, {"name": "B52_2", "id": 8}],
          "answers": [{"call": "Sim_BConditions_FlightStageCondition", "value": 5}]})",
      trace);
  host.add(7, one.get());
  host.add(8, two.get());

  runtime::Behavior* first = one->findBehavior(library::Sub_PriorityManBehavior::kClassName);
  runtime::Behavior* second = two->findBehavior(library::Sub_PriorityManBehavior::kClassName);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Each instance has its own manager, owned by that instance.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->getOwner(), one.get());
  EXPECT_EQ(second->getOwner(), two.get());

  // A command for one bomber is served by its own manager alone.
  one->setPendingCommand(library::kOrbitCommand);
  // One second of host time runs both bombers, with the orbit command pending only on the first.
  host.runUntil(1.0);
  EXPECT_EQ(nameOf(static_cast<runtime::MissionCharacter&>(*one).library()->getDelegate()),
            "Sub_Hold_positionBehavior");
  EXPECT_EQ(nameOf(static_cast<runtime::MissionCharacter&>(*two).library()->getDelegate()), "none");
  // The other bomber has no pending command and no delegate, and its manager says its phrase
  // exactly once.
  EXPECT_EQ(two->getPendingCommand(), 0);
  EXPECT_THAT(simhost::testing::lines(trace.str(), R"(Sim_Actions_PlayFrase(8, "@", 0))"), testing::SizeIs(1));
}

// As another behaviour's delegate the bomber reports its own end of cycle;
// run inline, it leaves that to its runner.
TEST(b52FlightManager, EndOfCycleAsADelegateAndRunInline) {
  {
    SCOPED_TRACE("the delegate of root, middle");
    // As the root's delegate in the middle of a chain, the last bomb command is followed directly
    // by the single kEnd.
    UnderRoot<library::b52Behavior> chain(kInFlight);
    const Lines calls = chain.run.tick();
    EXPECT_TRUE(containsRun(calls, {kBombs.back(), kEnd}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kEnd), 1);
  }
  {
    SCOPED_TRACE("run inline");
    // Run inline by a list, kListGoesOn comes between the last bomb command and kEnd, and only one
    // kEnd appears.
    CharacterRun run(&runtime::makeBehavior<InlineList<library::b52Behavior>>, kInFlight);
    const Lines calls = run.tick();
    EXPECT_TRUE(containsRun(calls, {kBombs.back(), kListGoesOn, kEnd}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kEnd), 1);
  }
}

}  // namespace
