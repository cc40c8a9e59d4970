// The generic units of a quick mission: the bomber, strike and SAM-site
// dispatchers, the ground and ship units and the SAM units, each embedded in
// a character as the quick-mission characters embed them, run tick by tick
// against scripted host answers; and directly, with stand-ins, where a
// hand-over has to be seen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "library/AG_BlueBehavior.h"
#include "library/BomberBehavior.h"
#include "library/ConvoyBehavior.h"
#include "library/GunshipBehavior.h"
#include "library/MobileSAMBehavior.h"
#include "library/PasiveBehavior.h"
#include "library/SAMBehavior.h"
#include "library/SAM_10_UMEBehavior.h"
#include "library/SAM_20_UMEBehavior.h"
#include "library/SUB_SAM_AAA_CommandsBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/StrikeBehavior.h"
#include "library/Sub_AG_Blue_1Behavior.h"
#include "library/Sub_AG_Blue_2Behavior.h"
#include "library/Sub_PriorityManBehavior.h"
#include "library/VessleBehavior.h"
#include "library/b52Behavior.h"
#include "library/formation_command.h"
#include "library_fixture.h"
#include "runtime/character_event.h"
#include "runtime/mission_character.h"
#include "stand_in_fixture.h"

namespace {

using namespace librarytest;
using runtime::Behavior;
using runtime::GenericCharacter;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Lines = std::vector<std::string>;

// Host commands of entity 7 as the trace shows them.
const std::string kPath = "Sim_Script_MtrackPath(7, null, 0, 0, 0, 0, -1)";
// Each command of entity 7, formatted as the trace shows it.
const std::string kLock = call("Sim_Actions_LockOnPrimaryTarget");
const std::string kNextGround = call("Sim_BActions_NextGroundTarget");
const std::string kNextAir = call("Sim_BActions_NextAirTarget");
const std::string kStart = call("Sim_BActions_StartCombat");
const std::string kStop = call("Sim_BActions_StopCombat");
const std::string kEnable = call("Sim_Script_TenableCombat");
const std::string kDisable = call("Sim_Script_TdisableCombat");
const std::string kExplode = call("Sim_Script_Texplode");
const std::string kSleep = call("Sim_Script_Sleep");
// The trace line of an error query when the host reports no error.
const std::string kNoError = "Sim_Conditions_GetLastBehaviorApiError() = 0";

// A query of entity 7 and its answer, as the trace shows them.
std::string asked(const std::string& query, const std::string& result) { return call(query) + " = " + result; }
// A target-type query of entity 7 for one type, with its 0 or 1 answer.
std::string typeAsked(const std::string& type, int result) {
  return "Sim_Conditions_IsTargetType(7, \"" + type + "\") = " + std::to_string(result);
}
// A member-alive query for one member number, with its answer.
std::string memberAsked(int member, int result) {
  return "Sim_Conditions_IsMemberAlive(7, " + std::to_string(member) + ") = " + std::to_string(result);
}

// Scenario answers, in JSON; a later answer wins over an earlier one.
namespace say {
// Each answer may carry an error code; a nonzero one makes the step's error query fail.
std::string range(double v, int error = 0) { return answer("Sim_BConditions_TargetRange", v, error); }
std::string altitude(double v, int error = 0) { return answer("Sim_BConditions_TargetAltitude", v, error); }
std::string destroyed(int value = 1) { return answer("Sim_BConditions_TargetDestroyed", value); }
std::string primary(double distance, int error = 0) {
  return answer("Sim_BConditions_DistanceToPrimaryTarget", distance, error);
}
std::string primaryDestroyed() { return answer("Sim_BConditions_PrimaryTargetDestroyed", 1); }
std::string membersAlive() { return answer("Sim_Conditions_IsMemberAlive", 1); }
// A boolean holds only at exactly 1: `alive` 2 is as lost as 0.
std::string memberLost(int member, int alive = 0) {
  // Narrowed by its arguments to the one member, so given after membersAlive it overrides that
  // answer for this member only.
  return answer("Sim_Conditions_IsMemberAlive", alive, 0, R"("args": [null, )" + std::to_string(member) + "]");
}
}  // namespace say

// Counts exact matches, for example how many ends of cycle one update made.
std::size_t count(const Lines& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

// The engaged flag the units keep in a character variable: 1 after a start, 0 after a stop.
float engaged(CharacterRun& run) { return run.character().getCharacterVariable(library::kCharVarEngaged); }

template <class B>
CharacterRun unit(const Lines& answers) {
  return CharacterRun(&runtime::makeBehavior<B>, answers);
}

// One update of a unit with its engaged flag and pending command set first:
// the host commands it makes, the end of cycle included, and the flag after.
struct UnitCase {
  const char* name;
  float flagBefore;
  Lines answers;
  Lines commands;
  float flagAfter;
  // 0 means no command is pending.
  std::int32_t pending = 0;
};

template <class B>
void expectUpdates(const Lines& common, std::span<const UnitCase> cases) {
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The common answers come first, so a case's own answer for the same query wins.
    CharacterRun run = unit<B>(common + c.answers);
    // Both are set after the reset and before the first update, which is the one checked.
    run.character().setCharacterVariable(library::kCharVarEngaged, c.flagBefore);
    run.character().setPendingCommand(c.pending);
    // Only the commands are compared here: the queries of the update are filtered out.
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.commands));
    EXPECT_EQ(engaged(run), c.flagAfter);
  }
}

// ---------------------------------------------------------------------------
// The ground and ship units

// The primary target out of reach and a vehicle as the current target, so
// that only the combat steps act.
const Lines kVehicleTarget = {say::primary(20000), targetType("Vehicle")};
// Like kVehicleTarget, for the ship, whose types are boats.
const Lines kBoatTarget = {say::primary(20000), targetType("Boat")};

// The full trace, queries included, of one convoy update at range 4000.
TEST(QuickConvoy, OneUpdateAsksInTheListsOrder) {
  CharacterRun convoy = unit<library::ConvoyBehavior>({say::primary(8000), targetType("Vehicle"), say::range(4000)});
  // The path comes first. Primary 8000 is within 10000, so its error and destruction are asked and
  // the unit locks on. ArmedVehicle fails and Vehicle holds. The range is asked for the new-target
  // step, then for the start, which holds and asks its error. The range is asked again for the
  // stop after the destruction query.
  EXPECT_THAT(convoy.tick(),
              ElementsAre(kPath, asked("Sim_BConditions_DistanceToPrimaryTarget", "8000"), kNoError,
                          asked("Sim_BConditions_PrimaryTargetDestroyed", "0"), kLock, typeAsked("ArmedVehicle", 0),
                          typeAsked("Vehicle", 1),
                          // step 5 does not hold, so no error is asked for it
                          asked("Sim_BConditions_TargetRange", "4000"), asked("Sim_BConditions_TargetRange", "4000"),
                          kNoError, kStart, asked("Sim_BConditions_TargetDestroyed", "0"),
                          asked("Sim_BConditions_TargetRange", "4000"), kEnd));
  // The start set the engaged flag.
  EXPECT_EQ(engaged(convoy), 1.0f);
}

// The rows show the convoy's rules. It starts only when idle at 4000 or less and stops beyond
// 5000, engaged or not. Beyond 10000 it first picks a new ground target, and a destroyed target
// stops it as well. It locks on a live primary at 10000 or less with no error.
TEST(QuickConvoy, StartsAtFourThousandAndStopsBeyondFiveThousand) {
  const UnitCase cases[] = {
      {"idle at exactly 4000: start", 0.0f, {say::range(4000)}, {kPath, kStart, kEnd}, 1.0f},
      {"idle at 4000.5: no start", 0.0f, {say::range(4000.5)}, {kPath, kEnd}, 0.0f},
      {"engaged at exactly 5000, live: keeps fighting", 1.0f, {say::range(5000)}, {kPath, kEnd}, 1.0f},
      {"engaged at 5000.5: stop and the next target",
       1.0f,
       {say::range(5000.5)},
       {kPath, kStop, kNextGround, kEnd},
       0.0f},
      {"idle beyond 5000: stopped again all the same",
       0.0f,
       {say::range(6000)},
       {kPath, kStop, kNextGround, kEnd},
       0.0f},
      {"at 11000: a new target, then the stop",
       1.0f,
       {say::range(11000)},
       {kPath, kNextGround, kStop, kNextGround, kEnd},
       0.0f},
      {"idle, destroyed at 100: start and stop in one update",
       0.0f,
       {say::range(100), say::destroyed()},
       {kPath, kStart, kStop, kNextGround, kEnd},
       0.0f},
      // A failed range query counts for none of the three range steps.
      {"engaged, far with a range error: no new target, no stop", 1.0f, {say::range(12000, 3)}, {kPath, kEnd}, 1.0f},
      {"idle, near with a range error: no start", 0.0f, {say::range(100, 3)}, {kPath, kEnd}, 0.0f},
      {"engaged, destroyed, range error: stops on the destruction",
       1.0f,
       {say::range(12000, 3), say::destroyed()},
       {kPath, kStop, kNextGround, kEnd},
       0.0f},
      {"engaged, destroyed answered 2: not destroyed",
       1.0f,
       {say::range(3000), say::destroyed(2)},
       {kPath, kEnd},
       1.0f},
      {"live primary at exactly 10000: lock on",
       1.0f,
       {say::primary(10000), say::range(3000)},
       {kPath, kLock, kEnd},
       1.0f},
      {"live primary at 10000.5: no lock", 1.0f, {say::primary(10000.5), say::range(3000)}, {kPath, kEnd}, 1.0f},
      {"destroyed primary near: no lock",
       1.0f,
       {say::primary(500), say::primaryDestroyed(), say::range(3000)},
       {kPath, kEnd},
       1.0f},
      {"primary near with an error: no lock", 1.0f, {say::primary(500, 2), say::range(3000)}, {kPath, kEnd}, 1.0f},
  };
  // kVehicleTarget keeps the primary out of reach unless a case overrides it.
  expectUpdates<library::ConvoyBehavior>(kVehicleTarget, cases);
}

// One target closing in and moving off, an update a second: between 4000 and
// 5000 the state stays as it was.
TEST(QuickConvoy, HoldsItsStateBetweenTheTwoRanges) {
  // One range per tick, with each tick's expected commands below. 6000 stops, 4000 starts, 5000.5
  // stops again, and 4500 and 5000 change nothing.
  const double ranges[] = {6000, 4500, 4000, 4500, 5000, 5000.5, 4500};
  const Lines perTick[] = {
      {kPath, kStop, kNextGround, kEnd}, {kPath, kEnd}, {kPath, kStart, kEnd}, {kPath, kEnd}, {kPath, kEnd},
      {kPath, kStop, kNextGround, kEnd}, {kPath, kEnd}};
  Lines answers = kVehicleTarget;
  // during(t, t) limits each range answer to tick t, so one run sees the whole sequence.
  for (int t = 1; t <= 7; ++t) answers.push_back(answer("Sim_BConditions_TargetRange", ranges[t - 1], 0, during(t, t)));
  CharacterRun convoy = unit<library::ConvoyBehavior>(answers);
  for (const Lines& expected : perTick) EXPECT_THAT(commands(convoy.tick()), ElementsAreArray(expected));
}

// The gunship stops only for a destroyed target at 6000 or more. It picks a new target beyond 6000
// even while live, starts when idle at 5500 or less, and locks on a live primary at 6000 or less.
TEST(QuickGunship, ShorterRangesAndAStopOnlyForADestroyedFarTarget) {
  const UnitCase cases[] = {
      {"destroyed at 5000: fights on", 1.0f, {say::range(5000), say::destroyed()}, {kPath, kEnd}, 1.0f},
      {"destroyed at exactly 6000: stop",
       1.0f,
       {say::range(6000), say::destroyed()},
       {kPath, kStop, kNextGround, kEnd},
       0.0f},
      {"live at 7000: a new target, but no stop", 1.0f, {say::range(7000)}, {kPath, kNextGround, kEnd}, 1.0f},
      {"idle at exactly 6000: no new target, too far to start", 0.0f, {say::range(6000)}, {kPath, kEnd}, 0.0f},
      {"idle at exactly 5500: start", 0.0f, {say::range(5500)}, {kPath, kStart, kEnd}, 1.0f},
      {"idle at 5500.5: no start", 0.0f, {say::range(5500.5)}, {kPath, kEnd}, 0.0f},
      {"destroyed at 9000 with a range error: nothing",
       1.0f,
       {say::range(9000, 4), say::destroyed()},
       {kPath, kEnd},
       1.0f},
      {"live primary at exactly 6000: lock on",
       1.0f,
       {say::primary(6000), say::range(3000)},
       {kPath, kLock, kEnd},
       1.0f},
      {"live primary at 6000.5: no lock", 1.0f, {say::primary(6000.5), say::range(3000)}, {kPath, kEnd}, 1.0f},
  };
  expectUpdates<library::GunshipBehavior>(kVehicleTarget, cases);
}

TEST(QuickGunship, LiveTargetIsNotAskedItsRangeForTheStop) {
  CharacterRun gunship = unit<library::GunshipBehavior>(kVehicleTarget + Lines{say::range(7000)});
  gunship.character().setCharacterVariable(library::kCharVarEngaged, 1.0f);
  // At 7000 the new-target step holds and asks its error. The target is not destroyed, so the stop
  // needs no range, which is asked only once.
  EXPECT_THAT(gunship.tick(),
              ElementsAre(kPath, asked("Sim_BConditions_DistanceToPrimaryTarget", "20000"), typeAsked("Helicopter", 0),
                          typeAsked("ArmedVehicle", 0), typeAsked("Vehicle", 1),
                          asked("Sim_BConditions_TargetRange", "7000"), kNoError, kNextGround,
                          // engaged: the start is not asked for
                          asked("Sim_BConditions_TargetDestroyed", "0"), kEnd));
}

// The ship follows its path only in an update without a start or a stop. It picks a new target at
// 9000 or more, starts when idle at 9000 or less, and stops beyond 10000 or for a destroyed
// target. Its lock ignores the primary's destruction.
TEST(QuickShip, FollowsItsPathOnlyWhenItsCombatStateStays) {
  const UnitCase cases[] = {
      {"idle at 8000: start, no path", 0.0f, {say::range(8000)}, {kStart, kEnd}, 1.0f},
      {"idle at exactly 9000: a new target, then the start",
       0.0f,
       {say::range(9000)},
       {kNextGround, kStart, kEnd},
       1.0f},
      {"idle at 9500: a new target, no start, the path", 0.0f, {say::range(9500)}, {kNextGround, kPath, kEnd}, 0.0f},
      {"engaged at exactly 10000: keeps fighting, the path last",
       1.0f,
       {say::range(10000)},
       {kNextGround, kPath, kEnd},
       1.0f},
      {"engaged at 10000.5: stop, no path", 1.0f, {say::range(10000.5)}, {kNextGround, kStop, kNextGround, kEnd}, 0.0f},
      {"engaged, destroyed at 5000: stop, no path",
       1.0f,
       {say::range(5000), say::destroyed()},
       {kStop, kNextGround, kEnd},
       0.0f},
      {"engaged, far with a range error: nothing but the path", 1.0f, {say::range(20000, 1)}, {kPath, kEnd}, 1.0f},
      {"a destroyed primary near: locked on all the same",
       1.0f,
       {say::primary(10000), say::primaryDestroyed(), say::range(5000)},
       {kLock, kPath, kEnd},
       1.0f},
      {"weapons safe pending: after the target steps, before the start",
       0.0f,
       {say::primary(500), say::range(8000)},
       {kLock, kDisable, kStart, kEnd},
       1.0f,
       library::kWeaponSafeCommand},
  };
  expectUpdates<library::VessleBehavior>(kBoatTarget, cases);
}

// At 9500 the range is asked for the new target, which holds and asks its error, then for the
// failed start, and last for the stop after the destruction query.
TEST(QuickShip, AsksTheRangeThreeTimesInOneUpdate) {
  CharacterRun ship = unit<library::VessleBehavior>(kBoatTarget + Lines{say::range(9500)});
  const std::string range = asked("Sim_BConditions_TargetRange", "9500");
  EXPECT_THAT(ship.tick(), ElementsAre(asked("Sim_BConditions_DistanceToPrimaryTarget", "20000"),
                                       typeAsked("ArmedBoat", 0), typeAsked("Boat", 1), range, kNoError, kNextGround,
                                       range, asked("Sim_BConditions_TargetDestroyed", "0"), range, kPath, kEnd));
}

// Each unit asks for its types in order until one holds; with none, it
// moves on to the next ground target.
template <class B>
void expectTypeTest(const std::vector<std::string>& types) {
  // Keeps only the type queries and the new-target command, so the range steps do not matter.
  auto typeWork = [](const Lines& calls) {
    Lines out;
    for (const std::string& line : calls) {
      if (line.starts_with("Sim_Conditions_IsTargetType(") || line == kNextGround) out.push_back(line);
    }
    return out;
  };
  // holds runs through every type index and one past the end, which stands for no type holding.
  for (std::size_t holds = 0; holds <= types.size(); ++holds) {
    const bool none = holds == types.size();
    SCOPED_TRACE(none ? "no type holds" : types[holds]);
    // Near, so that no range step moves the target on.
    CharacterRun run = unit<B>(none ? Lines{} : Lines{targetType(types[holds].c_str())});
    Lines expected;
    // Every type up to the one that holds is asked, and only that one answers 1. For the gunship
    // with holds 1: Helicopter 0, ArmedVehicle 1, and Vehicle is not asked.
    for (std::size_t i = 0; i < types.size() && i <= holds; ++i) expected.push_back(typeAsked(types[i], i == holds));
    if (none) expected.push_back(kNextGround);
    EXPECT_THAT(typeWork(run.tick()), ElementsAreArray(expected));
  }
}

TEST(QuickTypeTest, AskedInOrderUntilOneHolds) {
  {
    SCOPED_TRACE("convoy");
    expectTypeTest<library::ConvoyBehavior>({"ArmedVehicle", "Vehicle"});
  }
  {
    SCOPED_TRACE("gunship");
    expectTypeTest<library::GunshipBehavior>({"Helicopter", "ArmedVehicle", "Vehicle"});
  }
  {
    SCOPED_TRACE("ship");
    expectTypeTest<library::VessleBehavior>({"ArmedBoat", "Boat"});
  }
}

// A site command pending is obeyed and cleared before the path. Go home is not one of them, so it
// stays pending.
TEST(QuickPassive, ObeysCommandsAndFollowsItsPath) {
  struct Case {
    std::int32_t pending;
    Lines first;  // the commands of the first update
    std::int32_t left;
  };
  const Case cases[] = {
      {0, {kPath, kEnd}, 0},
      {library::kExplodeCommand, {kExplode, kPath, kEnd}, 0},
      {library::kWeaponFreeCommand, {kEnable, kPath, kEnd}, 0},
      {library::kStopCommand, {kSleep, kPath, kEnd}, 0},
      // Not a site command: it stays, and the command list runs on every update.
      {library::kGoHomeCommand, {kPath, kEnd}, library::kGoHomeCommand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    CharacterRun passive = unit<library::PasiveBehavior>({});
    passive.character().setPendingCommand(c.pending);
    EXPECT_THAT(passive.tick(), ElementsAreArray(c.first));  // no query at all
    EXPECT_EQ(passive.character().getPendingCommand(), c.left);
    // The command list gets a parent only in an update where a command was pending, whether or not
    // it consumed it.
    EXPECT_EQ(passive.get<library::SUB_SAM_AAA_CommandsBehavior>().getParent() != nullptr, c.pending != 0);
    // The second update, with nothing to obey, only follows the path, with no query at all.
    EXPECT_THAT(passive.tick(), ElementsAre(kPath, kEnd));
    EXPECT_EQ(passive.character().getPendingCommand(), c.left);
  }
}

// The trace is emptied first, so only the lines caused by the delivery remain.
TEST(QuickPassive, CommandRecordIsObeyedAtOnce) {
  CharacterRun passive = unit<library::PasiveBehavior>({});
  passive.take();
  runtime::CharacterEvent record;
  record.type = runtime::kEventCommand;
  record.command = library::kExplodeCommand;
  passive.host().deliver(kId, &record);
  // The delivered command record makes the unit update at once: it explodes, follows its path and
  // ends the cycle, with no tick needed.
  EXPECT_THAT(passive.take(), ElementsAre("> handleEvent 7 {-2,-2,9,-1,3}", kExplode, kPath, kEnd));
  EXPECT_EQ(passive.character().getPendingCommand(), 0);
}

// ---------------------------------------------------------------------------
// The SAM units

TEST(QuickMobileSam, StartsFromOneHundredFiftyAndStopsAtOneHundredTwenty) {
  // The mobile SAM starts only when idle with an altitude of at least 150 and a range of 9000 or
  // less. It stops at 120 or lower, at a range of 9000 or more, or for a destroyed target. An idle
  // update searches for an air target first, and the path is skipped in an update that starts.
  const UnitCase cases[] = {
      {"idle, 150 at exactly 9000: start, no path",
       0.0f,
       {say::altitude(150), say::range(9000)},
       {kNextAir, kStart, kEnd},
       1.0f},
      {"idle, 149 at 5000: neither start nor stop",
       0.0f,
       {say::altitude(149), say::range(5000)},
       {kNextAir, kPath, kEnd},
       0.0f},
      {"idle, 149 destroyed: stop",
       0.0f,
       {say::altitude(149), say::range(5000), say::destroyed()},
       {kNextAir, kStop, kNextAir, kPath, kEnd},
       0.0f},
      {"idle, 149 at exactly 9000: stop",
       0.0f,
       {say::altitude(149), say::range(9000)},
       {kNextAir, kStop, kNextAir, kPath, kEnd},
       0.0f},
      {"engaged, 120 at 5000: stop, no search first",
       1.0f,
       {say::altitude(120), say::range(5000)},
       {kStop, kNextAir, kPath, kEnd},
       0.0f},
      {"engaged, 120.5 at 8999: fights on", 1.0f, {say::altitude(120.5), say::range(8999)}, {kPath, kEnd}, 1.0f},
      {"engaged, 2000 at exactly 9000: stop",
       1.0f,
       {say::altitude(2000), say::range(9000)},
       {kStop, kNextAir, kPath, kEnd},
       0.0f},
      {"engaged, 2000 near: the start is not tried again",
       1.0f,
       {say::altitude(2000), say::range(1000)},
       {kPath, kEnd},
       1.0f},
      {"idle, altitude error: no start; the range stops it",
       0.0f,
       {say::altitude(150, 2), say::range(9000)},
       {kNextAir, kStop, kNextAir, kPath, kEnd},
       0.0f},
      {"engaged, low with an altitude error: no stop",
       1.0f,
       {say::altitude(100, 2), say::range(5000)},
       {kPath, kEnd},
       1.0f},
      {"site command pending: first",
       1.0f,
       {say::altitude(2000), say::range(1000)},
       {kEnable, kPath, kEnd},
       1.0f,
       library::kWeaponFreeCommand},
  };
  expectUpdates<library::MobileSAMBehavior>({}, cases);
}

// Each step's parts are tried in order and stop at the first part that settles it, so the trace
// shows which queries each step needed.
TEST(QuickMobileSam, OrElseStopsAtTheFirstPartThatHolds) {
  CharacterRun launcher = unit<library::MobileSAMBehavior>({say::altitude(149), say::range(5000), say::destroyed()});
  const std::string altitude = asked("Sim_BConditions_TargetAltitude", "149");
  // Step 3 fails on the altitude: neither its error nor the range is asked;
  // step 4 stops on the destruction before the range.
  EXPECT_THAT(launcher.tick(), ElementsAre(kNextAir, altitude, altitude, asked("Sim_BConditions_TargetDestroyed", "1"),
                                           kStop, kNextAir, kPath, kEnd));
}

// The ten-mile unit starts above 130 at 18100 or less, even when engaged. It stops at 100, at
// 21000 or more, or for a destroyed target. Only an idle update searches first.
TEST(QuickSam10, EngagesAboveOneHundredThirtyWithinEighteenThousandOneHundred) {
  const UnitCase cases[] = {
      {"idle, 130 at 18100: no start", 0.0f, {say::altitude(130), say::range(18100)}, {kNextAir, kEnd}, 0.0f},
      {"idle, 130.5 at exactly 18100: start",
       0.0f,
       {say::altitude(130.5), say::range(18100)},
       {kNextAir, kStart, kEnd},
       1.0f},
      {"idle, 130.5 at 18100.5: no start", 0.0f, {say::altitude(130.5), say::range(18100.5)}, {kNextAir, kEnd}, 0.0f},
      {"engaged, inside: started again, no search",
       1.0f,
       {say::altitude(2000), say::range(10000)},
       {kStart, kEnd},
       1.0f},
      {"engaged, 100: stop", 1.0f, {say::altitude(100), say::range(5000)}, {kStop, kNextAir, kEnd}, 0.0f},
      {"engaged, destroyed inside: start, then stop",
       1.0f,
       {say::altitude(2000), say::range(5000), say::destroyed()},
       {kStart, kStop, kNextAir, kEnd},
       0.0f},
      {"engaged at exactly 21000: stop", 1.0f, {say::altitude(2000), say::range(21000)}, {kStop, kNextAir, kEnd}, 0.0f},
      {"engaged at 20999: neither", 1.0f, {say::altitude(2000), say::range(20999)}, {kEnd}, 1.0f},
      {"engaged, far with a range error: neither", 1.0f, {say::altitude(2000), say::range(30000, 5)}, {kEnd}, 1.0f},
      {"weapons safe pending: obeyed, then the target steps",
       1.0f,
       {say::altitude(2000), say::range(10000)},
       {kDisable, kStart, kEnd},
       1.0f,
       library::kWeaponSafeCommand},
  };
  // Both members alive, so the site is not silenced.
  expectUpdates<library::SAM_10_UMEBehavior>({say::membersAlive()}, cases);
}

// Inside its limits the start command is repeated on every update; only the first update, still
// idle, searches first.
TEST(QuickSam10, StartsCombatOnEveryUpdateInsideItsLimits) {
  CharacterRun site = unit<library::SAM_10_UMEBehavior>({say::membersAlive(), say::altitude(130.5), say::range(18100)});
  EXPECT_THAT(commands(site.tick()), ElementsAre(kNextAir, kStart, kEnd));
  EXPECT_THAT(commands(site.tick()), ElementsAre(kStart, kEnd));
  EXPECT_THAT(commands(site.tick()), ElementsAre(kStart, kEnd));
}

// A site that has lost member 1 or 2 only disables combat, on every update,
// and leaves a pending weapons free where it is.
template <class B>
void expectSilencedByALostMember() {
  struct Case {
    int lost;
    int alive;  // its answer
    Lines calls;
  };
  const Case cases[] = {
      {1, 0, {memberAsked(1, 0), kDisable, kEnd}},  // member 2 is not asked
      {2, 0, {memberAsked(1, 1), memberAsked(2, 0), kDisable, kEnd}},
      {2, 2, {memberAsked(1, 1), memberAsked(2, 2), kDisable, kEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lost) + " answers " + std::to_string(c.alive));
    CharacterRun site =
        unit<B>({say::membersAlive(), say::memberLost(c.lost, c.alive), say::altitude(2000), say::range(100)});
    site.character().setPendingCommand(library::kWeaponFreeCommand);
    EXPECT_THAT(site.tick(), ElementsAreArray(c.calls));
    EXPECT_THAT(site.tick(), ElementsAreArray(c.calls));
    // Two updates later the pending weapons free is still there: a silenced site never obeys it.
    EXPECT_EQ(site.character().getPendingCommand(), library::kWeaponFreeCommand);
    EXPECT_EQ(engaged(site), 0.0f);
  }
}

TEST(QuickFixedSites, LostMemberOnlyDisablesCombat) {
  {
    SCOPED_TRACE("SAM_10_UMEBehavior");
    expectSilencedByALostMember<library::SAM_10_UMEBehavior>();
  }
  {
    SCOPED_TRACE("SAM_20_UMEBehavior");
    expectSilencedByALostMember<library::SAM_20_UMEBehavior>();
  }
}

// The long-range site gives up a destroyed target only at 38000 or more, or for any target at 100.
// It starts above 150 at 36000 or less, and again on every update inside.
TEST(QuickSam20, LongerRangesAndADestroyedTargetGivenUpOnlyFarOff) {
  const UnitCase cases[] = {
      {"engaged, destroyed at 37999: fights on",
       1.0f,
       {say::altitude(2000), say::range(37999), say::destroyed()},
       {kEnd},
       1.0f},
      {"engaged, destroyed at exactly 38000: stop",
       1.0f,
       {say::altitude(2000), say::range(38000), say::destroyed()},
       {kStop, kNextAir, kEnd},
       0.0f},
      {"engaged, destroyed at 37999 but at 100: stop",
       1.0f,
       {say::altitude(100), say::range(37999), say::destroyed()},
       {kStop, kNextAir, kEnd},
       0.0f},
      {"engaged, live at 50000: fights on", 1.0f, {say::altitude(2000), say::range(50000)}, {kEnd}, 1.0f},
      {"engaged, destroyed far with a range error: fights on",
       1.0f,
       {say::altitude(2000), say::range(50000, 1), say::destroyed()},
       {kEnd},
       1.0f},
      {"idle, 150 at 36000: no start", 0.0f, {say::altitude(150), say::range(36000)}, {kNextAir, kEnd}, 0.0f},
      {"idle, 150.5 at exactly 36000: start",
       0.0f,
       {say::altitude(150.5), say::range(36000)},
       {kNextAir, kStart, kEnd},
       1.0f},
      {"idle, 150.5 at 36000.5: no start", 0.0f, {say::altitude(150.5), say::range(36000.5)}, {kNextAir, kEnd}, 0.0f},
      {"engaged, inside: started again", 1.0f, {say::altitude(2000), say::range(30000)}, {kStart, kEnd}, 1.0f},
  };
  expectUpdates<library::SAM_20_UMEBehavior>({say::membersAlive()}, cases);
}

TEST(QuickSam20, LiveTargetIsNotAskedItsRangeForTheStop) {
  CharacterRun site = unit<library::SAM_20_UMEBehavior>({say::membersAlive(), say::altitude(2000), say::range(50000)});
  site.character().setCharacterVariable(library::kCharVarEngaged, 1.0f);
  const std::string altitude = asked("Sim_BConditions_TargetAltitude", "2000");
  // The start step is tried even when engaged: altitude, no error, then the range, which fails at
  // 50000. The stop asks the altitude again, then the destruction. The target is live, so the
  // range is not asked a second time.
  EXPECT_THAT(site.tick(), ElementsAre(memberAsked(1, 1), memberAsked(2, 1), altitude, kNoError,
                                       asked("Sim_BConditions_TargetRange", "50000"), altitude,
                                       asked("Sim_BConditions_TargetDestroyed", "0"), kEnd));
}

// ---------------------------------------------------------------------------
// The dispatchers

TEST(QuickBomber, HandsOverOnItsFirstUpdateAndTheHeavyBomberFliesFromTheNext) {
  Scripted<library::BomberBehavior> bomber({}, {kPriorityMan});
  Behavior* heavy = bomber.unit.findBehavior(library::b52Behavior::kClassName);
  ASSERT_NE(heavy, nullptr);

  // The first update only hands over to the heavy bomber and ends the cycle.
  EXPECT_THAT(bomber.update(1), ElementsAre(kEnd));
  EXPECT_EQ(bomber.unit.behavior.getDelegate(), heavy);
  EXPECT_EQ(heavy->getParent(), &bomber.unit.behavior);

  // The heavy bomber's list, on the flight manager it found at its reset,
  // with its own end of cycle and no other.
  for (double time : {2.0, 3.0}) {
    const Lines calls = bomber.update(time);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), kRanPriorityMan);
    EXPECT_EQ(count(calls, kEnd), 1u);
    EXPECT_EQ(calls.back(), kEnd);
    EXPECT_EQ(bomber.delegate(), library::b52Behavior::kClassName);
  }
}

TEST(QuickBomber, HeavyBomberFiledEarlierIsUsedWithoutAReset) {
  // A character with a heavy bomber of its own, filed before the bomber's reset.
  CharacterRun run(
      +[](GenericCharacter* owner) -> Behavior* {
        // Constructed on the owner ahead of the bomber, so the bomber's reset finds it already
        // filed under its name.
        new library::b52Behavior(owner);
        return new library::BomberBehavior(owner);
      },
      {});
  Behavior* heavy = run.character().findBehavior(library::b52Behavior::kClassName);
  // Had it been reset, it would have made its flight manager.
  EXPECT_EQ(run.character().findBehavior(library::Sub_PriorityManBehavior::kClassName), nullptr);

  EXPECT_THAT(run.tick(), ElementsAre(kEnd));
  EXPECT_EQ(run.top().getDelegate(), heavy);
  const Lines calls = run.tick();
  // The heavy bomber's own list runs from the second update, asking the primary's distance, which
  // is answered 0.
  EXPECT_THAT(calls, testing::Contains(asked("Sim_BConditions_DistanceToPrimaryTarget", "0")));
  EXPECT_EQ(count(calls, kEnd), 1u);
}

// With nothing filed beforehand, the bomber's reset makes the heavy bomber, which makes its flight
// manager.
TEST(QuickBomber, BomberOnItsOwnMakesTheHeavyBomberWhichMakesItsFlightManager) {
  CharacterRun alone = unit<library::BomberBehavior>({});
  EXPECT_NE(alone.character().findBehavior(library::b52Behavior::kClassName), nullptr);
  EXPECT_NE(alone.character().findBehavior(library::Sub_PriorityManBehavior::kClassName), nullptr);
}

TEST(QuickStrike, HandedOverByFormationPosition) {
  const std::string leader = library::Sub_AG_Blue_1Behavior::kClassName;
  const std::string wingman = library::Sub_AG_Blue_2Behavior::kClassName;
  struct Case {
    std::int32_t position;
    std::string list;  // "" for none
  };
  // Position 1 gets the leader's list and 2 to 4 the wingman's; 0 and -1 get none.
  const Case cases[] = {{1, leader}, {2, wingman}, {3, wingman}, {4, wingman}, {0, ""}, {-1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    Scripted<library::StrikeBehavior> strike({{"Sim_Conditions_GetMyFormationPosition", double(c.position)}},
                                             {leader, wingman});
    const std::string position = asked("Sim_Conditions_GetMyFormationPosition", std::to_string(c.position));
    // Asked once in position 1, asked again in any other.
    const Lines first = c.position == 1 ? Lines{position, kEnd} : Lines{position, position, kEnd};
    EXPECT_THAT(strike.update(1), ElementsAreArray(first));
    EXPECT_EQ(strike.delegate(), c.list);
    // From then on the list runs and ends the cycle; without one, the
    // position is asked again.
    EXPECT_THAT(strike.update(2), ElementsAreArray(c.list.empty() ? first : Lines{ran(c.list), kEnd}));
  }
}

TEST(QuickStrike, ResetMakesBothListsAsTheLibraryStrikeDispatcherDoes) {
  // The two sound names the reset looks up, with the ids they answer.
  const std::string sounds = R"({"Wing12": 12, "Let's roll": 21})";
  Lines made;
  {
    CharacterRun strike(&runtime::makeBehavior<library::StrikeBehavior>, {}, sounds);
    // Takes every line traced while the strike character is set up, the sound look-ups included.
    made = strike.take();
    EXPECT_NE(strike.character().findBehavior(library::Sub_AG_Blue_1Behavior::kClassName), nullptr);
    EXPECT_NE(strike.character().findBehavior(library::Sub_AG_Blue_2Behavior::kClassName), nullptr);
  }
  EXPECT_THAT(made, testing::Contains("Sim_Behavior_GetSoundId(\"Let's roll\") = 21"));
  // The same look-ups, in the same order, as the library's strike dispatcher,
  // which makes the same two lists.
  CharacterRun blue(&runtime::makeBehavior<library::AG_BlueBehavior>, {}, sounds);
  // Compares line for line with the library's strike dispatcher set up on the same sounds.
  EXPECT_EQ(made, blue.take());
}

// The SAM site's update is the ten-mile site's, run under it: the same host
// calls, and one end of cycle, its own.
TEST(QuickSamSite, RunsTheTenMileSiteInlineAndEndsTheCycleOnce) {
  struct Case {
    const char* name;
    Lines answers;
    std::int32_t pending;
  };
  const Case cases[] = {
      {"in the envelope: start",
       {answer("Sim_BConditions_TargetIsAnAirTarget", 1), say::altitude(2000), say::range(17000)},
       0},
      {"low and far: stop",
       {answer("Sim_BConditions_TargetIsAnAirTarget", 1), say::altitude(100), say::range(20000)},
       0},
      {"weapons safe pending",
       {answer("Sim_BConditions_TargetIsAnAirTarget", 1), say::altitude(2000), say::range(17000)},
       library::kWeaponSafeCommand},
  };
  // Two updates of a character embedding B; one host at a time holds the host table.
  auto twoUpdates = [](runtime::BehaviorFactory make, const Case& c) {
    CharacterRun run(make, c.answers);
    run.character().setPendingCommand(c.pending);
    std::vector<Lines> updates{run.tick(), run.tick()};
    // Only the SAM site owns a ten-mile site: it must be its parent and run inline, never as a
    // delegate.
    if (run.top().getName() == library::SAMBehavior::kClassName) {
      EXPECT_EQ(run.get<library::Sam10MilesBehavior>().getParent(), &run.top());
      EXPECT_EQ(run.top().getDelegate(), nullptr);
    }
    return updates;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Lines> site = twoUpdates(&runtime::makeBehavior<library::SAMBehavior>, c);
    const std::vector<Lines> alone = twoUpdates(&runtime::makeBehavior<library::Sam10MilesBehavior>, c);
    // Both the two traces and the lines within each update must match.
    EXPECT_EQ(site, alone);
    for (const Lines& calls : site) {
      EXPECT_EQ(count(calls, kEnd), 1u);
      // Every update asks the range at least once, so each case reaches the range steps.
      EXPECT_THAT(calls, testing::Contains(testing::StartsWith("Sim_BConditions_TargetRange(7) = ")));
    }
  }
}

// ---------------------------------------------------------------------------
// The frame, for every class

using Factory = runtime::BehaviorFactory;

// One class to check: its name, its factory, and the behaviours it must find filed after reset.
struct Kind {
  const char* name;
  Factory make;
  std::vector<std::string> subBehaviors;  // what its reset makes, directly or further down
};

// Each dispatcher and unit of the quick mission, with what its reset makes.
const Kind kKinds[] = {
    {"BomberBehavior", &runtime::makeBehavior<library::BomberBehavior>, {"b52Behavior", "Sub_PriorityManBehavior"}},
    {"StrikeBehavior",
     &runtime::makeBehavior<library::StrikeBehavior>,
     {"Sub_AG_Blue_1Behavior", "Sub_AG_Blue_2Behavior"}},
    {"SAMBehavior",
     &runtime::makeBehavior<library::SAMBehavior>,
     {"Sam10MilesBehavior", "SUB_SAM_AAA_CommandsBehavior"}},
    {"PasiveBehavior", &runtime::makeBehavior<library::PasiveBehavior>, {"SUB_SAM_AAA_CommandsBehavior"}},
    {"ConvoyBehavior", &runtime::makeBehavior<library::ConvoyBehavior>, {"SUB_SAM_AAA_CommandsBehavior"}},
    {"GunshipBehavior", &runtime::makeBehavior<library::GunshipBehavior>, {"SUB_SAM_AAA_CommandsBehavior"}},
    {"VessleBehavior", &runtime::makeBehavior<library::VessleBehavior>, {"SUB_SAM_AAA_CommandsBehavior"}},
    {"MobileSAMBehavior", &runtime::makeBehavior<library::MobileSAMBehavior>, {"SUB_SAM_AAA_CommandsBehavior"}},
    {"SAM_10_UMEBehavior", &runtime::makeBehavior<library::SAM_10_UMEBehavior>, {"SUB_SAM_AAA_CommandsBehavior"}},
    {"SAM_20_UMEBehavior", &runtime::makeBehavior<library::SAM_20_UMEBehavior>, {"SUB_SAM_AAA_CommandsBehavior"}},
};

TEST(QuickFrame, FiledUnderItsNameAndASecondAttachMakesNothing) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    CharacterRun run(kind.make, {});
    EXPECT_EQ(run.top().getName(), kind.name);
    EXPECT_EQ(run.character().findBehavior(kind.name), &run.top());
    std::vector<Behavior*> made;
    for (const std::string& sub : kind.subBehaviors) {
      made.push_back(run.character().findBehavior(sub));
      EXPECT_NE(made.back(), nullptr) << sub;
    }
    run.take();
    // A second attach, through the host, on the same character.
    run.host().attach(kId, nullptr);
    // The second attach only asks the call interval again: no sound look-up, and no start.
    EXPECT_THAT(run.take(), ElementsAre("> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1"));
    for (std::size_t i = 0; i < made.size(); ++i) {
      // The same objects as after the first attach, so nothing was made twice.
      EXPECT_EQ(run.character().findBehavior(kind.subBehaviors[i]), made[i]) << kind.subBehaviors[i];
    }
  }
}

TEST(QuickFrame, SuspendedDoesNothingAndResumedEndsEachCycleOnce) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    // Members answered alive, so the fixed sites run their full lists rather than only disabling
    // combat.
    CharacterRun run(kind.make, {say::membersAlive()});
    run.top().suspend();
    // Suspended, no class makes any call, not even the end of cycle.
    EXPECT_THAT(run.tick(), IsEmpty());
    run.top().resume();
    for (int t = 0; t < 2; ++t) {
      const Lines calls = run.tick();
      ASSERT_FALSE(calls.empty());
      EXPECT_EQ(count(calls, kEnd), 1u);
      // Once resumed, each update ends its cycle once, and the end is the last line.
      EXPECT_EQ(calls.back(), kEnd);
    }
  }
}

TEST(QuickFrame, WithADelegateOnlyForwardsItsUpdate) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    CharacterRun run(kind.make, {say::membersAlive()});
    // Owned by the character, which destroys it; the test does not delete it.
    auto* elsewhere = new StandIn(&run.character(), "Elsewhere");  // the character's to destroy
    run.top().delegateTo(elsewhere);
    // With a delegate, the unit runs nothing of its own and leaves the end of cycle to the
    // delegate.
    EXPECT_THAT(run.tick(), ElementsAre(ran("Elsewhere"), kEnd));  // the delegate's end of cycle
    // A delegate that does nothing: neither its list nor any end of cycle.
    elsewhere->suspend();
    // The unit adds no end of cycle of its own when the delegate does nothing.
    EXPECT_THAT(run.tick(), IsEmpty());
  }
}

// The command list, run inline, may leave the unit with a delegate: then the
// list ends after the commands step.
template <class B>
Lines handedOverByTheCommandList() {
  Scripted<B> unit({{"Sim_Conditions_IsMemberAlive", 1}, {"Sim_BConditions_DistanceToPrimaryTarget", 20000}},
                   {library::SUB_SAM_AAA_CommandsBehavior::kClassName, "Elsewhere"});
  unit.unit.standIn(library::SUB_SAM_AAA_CommandsBehavior::kClassName)->handOverTo = unit.unit.standIn("Elsewhere");
  // The pending command makes the unit run its command list.
  unit.unit.setPendingCommand(library::kWeaponFreeCommand);
  Lines calls = unit.update();
  EXPECT_EQ(unit.delegate(), "Elsewhere");
  return calls;
}

TEST(QuickCommands, ListEndsWhenTheCommandsLeaveADelegate) {
  const std::string commandsRan = ran(library::SUB_SAM_AAA_CommandsBehavior::kClassName);
  const Lines members = {memberAsked(1, 1), memberAsked(2, 1)};
  // The ship runs its target steps before its commands: primary distance, both types failing, a
  // new target, and one range query answered 0. Then the command list hands over.
  const Lines shipFirst = {asked("Sim_BConditions_DistanceToPrimaryTarget", "20000"), typeAsked("ArmedBoat", 0),
                           typeAsked("Boat", 0), kNextGround, asked("Sim_BConditions_TargetRange", "0")};
  const Lines ended = {commandsRan, kEnd};
  EXPECT_THAT(handedOverByTheCommandList<library::PasiveBehavior>(), ElementsAreArray(ended));
  EXPECT_THAT(handedOverByTheCommandList<library::ConvoyBehavior>(), ElementsAreArray(ended));
  EXPECT_THAT(handedOverByTheCommandList<library::GunshipBehavior>(), ElementsAreArray(ended));
  EXPECT_THAT(handedOverByTheCommandList<library::VessleBehavior>(), ElementsAreArray(shipFirst + ended));
  EXPECT_THAT(handedOverByTheCommandList<library::MobileSAMBehavior>(), ElementsAreArray(ended));
  // The fixed sites check both members before running their command lists.
  EXPECT_THAT(handedOverByTheCommandList<library::SAM_10_UMEBehavior>(), ElementsAreArray(members + ended));
  EXPECT_THAT(handedOverByTheCommandList<library::SAM_20_UMEBehavior>(), ElementsAreArray(members + ended));
}

}  // namespace
