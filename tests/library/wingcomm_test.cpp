// The wingman-command family in process, on a mission character of the
// stand-in host: the dispatcher's list as a table of scripted answers against
// its calls, each sub-behaviour's list likewise, and the frame around them:
// hand-over, forwarding, giving control back, one end of cycle per update,
// suspension while delegating, and the reset graph.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "library/AAPrimarywingcommBehavior.h"
#include "library/SubCloseFormationBehavior.h"
#include "library/SubTacticalBehavior.h"
#include "library/SubWingmanAGAttackBehavior.h"
#include "library/SubWingmanInterceptBehavior.h"
#include "library/WingcommandattackaBehavior.h"
#include "library/SubGoHomeBehavior.h"
#include "library_fixture.h"
#include "runtime/character_event.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using librarytest::answer;
using librarytest::CharacterRun;
using librarytest::commands;
using librarytest::during;
using librarytest::kEnd;
using librarytest::kId;
using librarytest::nameOf;
using Calls = std::vector<std::string>;
using Answers = std::vector<std::string>;

// A result as the trace writes a float.
std::string num(float value) {
  // to_chars without a format writes the shortest text that reads back as the same float, so
  // 400.0f gives "400" and 300.5f gives "300.5". The string runs from the buffer's start to the
  // end pointer it returns, so no terminator is needed.
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
// Builds the trace line of a condition asked about character 7 together with its answer:
// query("Sim_BConditions_FuelLeft", 50) gives "Sim_BConditions_FuelLeft(7) = 50".
std::string query(const char* function, float result) { return std::string(function) + "(7) = " + num(result); }
// Builds the trace line of an action on character 7. A non-empty `further` follows the id after a
// comma, so own("Sim_BActions_IronBomb", "2, 20, 45") gives "Sim_BActions_IronBomb(7, 2, 20, 45)".
// An empty one gives just "name(7)".
std::string own(const char* function, const std::string& further = "") {
  return std::string(function) + "(7" + (further.empty() ? "" : ", " + further) + ")";
}
std::string errorIs(int error) { return "Sim_Conditions_GetLastBehaviorApiError() = " + std::to_string(error); }
// The integer code goes through the float formatter so it matches the trace exactly:
// lastCommand(12) gives "Sim_BConditions_LastWingmanCommand(7) = 12".
std::string lastCommand(int command) {
  return query("Sim_BConditions_LastWingmanCommand", static_cast<float>(command));
}
// A window of one second, passing the same second to during as both bounds.
std::string at(int second) { return during(second, second); }

// The exact action lines the behaviours are expected to issue. Their argument lists are the ones
// the behaviours pass, so any change in a behaviour's arguments shows up as a mismatch here.
const std::string kAck = own("Sim_Actions_ResetWingmanCommand");
const std::string kResponse = own("Sim_BActions_ResponseVal");
const std::string kBombs = own("Sim_BActions_IronBomb", "2, 20, 45");
const std::string kHeat = own("Sim_BActions_HeatMissile", "1, 0, 20");
const std::string kNextMissile = own("Sim_BActions_NextAAMissile", "0, 0, 15");
const std::string kGun = own("Sim_BActions_Gun", "80, 0, 0");
// 77 is the id the sound table given in flying assigns to "Wing7".
const std::string kWing7 = "Sim_Actions_PlaySound(7, 77, 0, 1)";
const std::string kFindBest = own("Sim_BActions_FindBestTarget");
const std::string kNextAir = own("Sim_BActions_NextAirTarget");
const std::string kTactical = own("Sim_BActions_TacticalFormation");
const std::string kChaff = own("Sim_BActions_DropChaff");
const std::string kFlares = own("Sim_BActions_DropFlares");
const std::string kGoHome = own("Sim_BActions_GoHome");
const std::string kShandel = own("Sim_BActions_Shandel");
const std::string kDogChase = own("Sim_BActions_DogChase");
const std::string kDiveBomb = own("Sim_BActions_DiveBomb");
const std::string kClose = own("Sim_BActions_CloseFormation");
const std::string kLaunch = own("Sim_BActions_LaunchWeapon");

// In flight, fuelled and fast, with a target far off: the dispatcher's own list
// runs to its formation steps; the close attack has line of sight and weapons.
const Answers kFlying = {answer("Sim_BConditions_FlightStageCondition", 3),
                         answer("Sim_BConditions_Velocity", 400),
                         answer("Sim_BConditions_FuelLeft", 50),
                         answer("Sim_BConditions_TargetRange", 20000),
                         answer("Sim_BConditions_LineOfSight", 1),
                         answer("Sim_BConditions_WeaponCount", 2),
                         answer("Sim_BConditions_TargetAltitude", 3000)};

// Takes `a` by value and appends `b`. The tables depend on a case's answer replacing kFlying's
// answer for the same call, for example flight stage 2 over stage 3.
Answers operator+(Answers a, const Answers& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

template <class B>
CharacterRun flying(const Answers& answers) {
  // Each run gets kFlying plus the case's answers and a sound table that maps Wing7 to 77, which
  // is where kWing7's id comes from.
  return CharacterRun(&runtime::makeBehavior<B>, kFlying + answers, R"({"Wing7": 77})");
}

// Names the sub-behaviour that currently holds control for the top behaviour. The tests expect
// "none" when the dispatcher runs its own list.
std::string delegateOf(CharacterRun& run) { return nameOf(run.top().getDelegate()); }

// The calls after the first `line`.
Calls after(const Calls& calls, const std::string& line) {
  // Linear search for the first exact match; only the calls after it are returned.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // The cast turns the index into a signed iterator offset.
    if (calls[i] == line) return Calls(calls.begin() + static_cast<long>(i) + 1, calls.end());
  }
  // A missing line records a non-fatal failure and yields an empty list, so the comparison that
  // follows fails as well.
  ADD_FAILURE() << "no " << line;
  return {};
}

// ------------------------------------------------------------------ dispatcher

// The whole of an update without a command that is acted on: every step
// asks anew what it names.
Calls ownList(int command) {
  // The stage is asked twice up front and again after the command steps.
  const std::string stage = query("Sim_BConditions_FlightStageCondition", 3);
  Calls calls = {stage, stage};
  // Steps 3 to 10 each ask the last command again, eight identical queries in all, because no step
  // reuses an earlier answer.
  for (int step = 3; step <= 10; ++step) calls.push_back(lastCommand(command));
  // With the flying answers nothing else holds: stage 3, fuel 50, speed 400, range 20000, no
  // target destroyed and wingman alive. So FindBestTarget and TacticalFormation are the only
  // actions before the end of cycle.
  const Calls rest = {stage,
                      query("Sim_BConditions_FuelLeft", 50),
                      query("Sim_BConditions_Velocity", 400),
                      query("Sim_BConditions_PrimaryTargetDestroyed", 0),
                      kFindBest,
                      query("Sim_BConditions_TargetDestroyed", 0),
                      query("Sim_BConditions_PrimaryTargetDestroyed", 0),
                      query("Sim_BConditions_Random", 0),
                      query("Sim_BConditions_TargetRange", 20000),
                      query("Sim_BConditions_WingmanDistroyed", 0),
                      kTactical,
                      kEnd};
  calls.insert(calls.end(), rest.begin(), rest.end());
  return calls;
}

TEST(WingCommandDispatcher, WithoutACommandOfItsOwnItFliesItsListAndCode7StaysUnacknowledged) {
  // 0, 7 and 12 lie outside the codes the dispatcher hands over (1 to 6 in the table below). None
  // of them is acknowledged or delegated, and the full query sequence must match ownList.
  for (int command : {0, 7, 12}) {
    SCOPED_TRACE(command);
    CharacterRun run =
        flying<library::AAPrimarywingcommBehavior>({answer("Sim_BConditions_LastWingmanCommand", command)});
    EXPECT_EQ(run.tick(), ownList(command));
    EXPECT_EQ(delegateOf(run), "none");
  }
}

TEST(WingCommandDispatcher, EachConditionActsAsItsTableSays) {
  struct Case {
    const char* name;
    Answers answers;
    Calls commands;
    const char* delegate;
  };
  const char* const intercept = "SubWingmanInterceptBehavior";
  const char* const groundAttack = "SubWingmanAGAttackBehavior";
  const auto command = [](int code) { return answer("Sim_BConditions_LastWingmanCommand", code); };
  const auto airTarget = [](int answer_) { return answer("Sim_BConditions_TargetIsAnAirTarget", answer_); };
  // `flown` is what the list does when no tested condition holds. `handOver` is acknowledge,
  // respond and end, after which the sub-behaviour named in `delegate` holds control.
  const Calls flown = {kFindBest, kTactical, kEnd};
  const Calls handOver = {kAck, kResponse, kEnd};
  // clang-format off
  const Case cases[] = {
      {"1 defend me", {command(1)}, handOver, intercept},
      {"2 go home", {command(2)}, handOver, "SubGoHomeBehavior"},
      {"3 ground target", {command(3), airTarget(0)}, {kAck, kBombs, kResponse, kEnd}, groundAttack},
      {"3 air target", {command(3), airTarget(1)}, handOver, intercept},
      {"4 ground target", {command(4), airTarget(0)}, {kAck, kBombs, kResponse, kEnd}, groundAttack},
      {"4 air target", {command(4), airTarget(1)}, handOver, intercept},
      // Neither air nor ground: not acted on, not acknowledged.
      {"3 target answer 2", {command(3), airTarget(2)}, flown, "none"},
      {"5 tactical", {command(5)}, handOver, "SubTacticalBehavior"},
      {"6 close", {command(6)}, handOver, "SubCloseFormationBehavior"},
      {"stage 2 at 300.5", {answer("Sim_BConditions_FlightStageCondition", 2), answer("Sim_BConditions_Velocity", 300.5)},
       {own("Sim_BActions_Waypoint"), kFindBest, kTactical, kEnd}, "none"},
      {"stage 2 at 300.0", {answer("Sim_BConditions_FlightStageCondition", 2), answer("Sim_BConditions_Velocity", 300)},
       {own("Sim_BActions_Takeoff"), kEnd}, "none"},
      // A command waiting on the runway is not looked at while the wingman takes off.
      {"stage 2 at 300.0 with 1", {answer("Sim_BConditions_FlightStageCondition", 2),
                                   answer("Sim_BConditions_Velocity", 300), command(1)},
       {own("Sim_BActions_Takeoff"), kEnd}, "none"},
      {"stage 7", {answer("Sim_BConditions_FlightStageCondition", 7)}, {kGoHome, kEnd}, "none"},
      {"fuel 11.0", {answer("Sim_BConditions_FuelLeft", 11)}, flown, "none"},
      {"fuel 10.9", {answer("Sim_BConditions_FuelLeft", 10.9)}, {kGoHome, kEnd}, "none"},
      {"velocity 200.0", {answer("Sim_BConditions_Velocity", 200)}, flown, "none"},
      {"velocity 199.9", {answer("Sim_BConditions_Velocity", 199.9)}, {own("Sim_BActions_Straight"), kEnd}, "none"},
      {"target destroyed", {answer("Sim_BConditions_TargetDestroyed", 1)}, {kFindBest, kNextAir, kTactical, kEnd},
       "none"},
      {"primary destroyed beyond 9000.0", {answer("Sim_BConditions_PrimaryTargetDestroyed", 1)}, {kNextAir, kEnd},
       "none"},
      {"missed, draw 25.5", {answer("Sim_BConditions_Random", 25.5), answer("Sim_BConditions_TargetMissed", 1)},
       {kFindBest, kChaff, kFlares, kEnd}, "none"},
      {"missed, draw 25.0", {answer("Sim_BConditions_Random", 25), answer("Sim_BConditions_TargetMissed", 1)}, flown,
       "none"},
      {"within 9000.0", {answer("Sim_BConditions_TargetRange", 8999)}, {kFindBest, kHeat, kEnd},
       "WingcommandattackaBehavior"},
      {"wingman destroyed", {answer("Sim_BConditions_WingmanDistroyed", 1)},
       {kFindBest, own("Sim_BActions_Navigate"), kEnd}, "none"},
      {"wingman answer 2", {answer("Sim_BConditions_WingmanDistroyed", 2)}, {kFindBest, kEnd}, "none"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case starts from kFlying, so only the named condition changes. Thresholds are tested in
    // pairs: fuel 11 flies on while 10.9 goes home, speed 200 flies on while 199.9 goes straight,
    // and a draw of 25.5 on a miss drops chaff and flares while 25 does not.
    SCOPED_TRACE(c.name);
    CharacterRun run = flying<library::AAPrimarywingcommBehavior>(c.answers);
    // commands() keeps only the actions and the end of cycle, so the queries asked along the way
    // are not compared.
    EXPECT_EQ(commands(run.tick()), c.commands);
    // Only a range under 9000 hands control to the close attack without an acknowledgement.
    // Commands 1 to 6 acknowledge first.
    EXPECT_EQ(delegateOf(run), c.delegate);
  }
}

TEST(WingCommandDispatcher, TheRangeStepsAskTheErrorOnlyWhenTheirComparisonHolds) {
  struct Case {
    const char* name;
    int primaryDestroyed;
    float range;
    int error;
    // Step 16 is the step after the TargetDestroyed query, which is where `after` starts the
    // comparison.
    Calls from16;  // the calls from step 16 on
    const char* delegate;
  };
  const std::string primaryGone = query("Sim_BConditions_PrimaryTargetDestroyed", 1);
  const std::string primaryThere = query("Sim_BConditions_PrimaryTargetDestroyed", 0);
  const std::string draw = query("Sim_BConditions_Random", 0);
  const std::string alive = query("Sim_BConditions_WingmanDistroyed", 0);
  const auto range = [](float r) { return query("Sim_BConditions_TargetRange", r); };
  // clang-format off
  const Case cases[] = {
      {"9000.0 at 16", 1, 9000, 0, {primaryGone, range(9000), draw, range(9000), alive, kTactical, kEnd}, "none"},
      {"9000.5 at 16", 1, 9000.5, 0, {primaryGone, range(9000.5), errorIs(0), kNextAir, kEnd}, "none"},
      {"9000.5 at 16, error", 1, 9000.5, 1,
       {primaryGone, range(9000.5), errorIs(1), draw, range(9000.5), alive, kTactical, kEnd}, "none"},
      {"9000.0 at 18", 0, 9000, 0, {primaryThere, draw, range(9000), alive, kTactical, kEnd}, "none"},
      // The heat missile and the hand-over in the same update.
      {"8999.0 at 18", 0, 8999, 0, {primaryThere, draw, range(8999), errorIs(0), kHeat, kEnd},
       "WingcommandattackaBehavior"},
      {"8999.0 at 18, error", 0, 8999, 1, {primaryThere, draw, range(8999), errorIs(1), alive, kTactical, kEnd}, "none"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The third argument of the range answer is what the error query returns after that range
    // query.
    CharacterRun run = flying<library::AAPrimarywingcommBehavior>(
        {answer("Sim_BConditions_PrimaryTargetDestroyed", c.primaryDestroyed),
         answer("Sim_BConditions_TargetRange", c.range, c.error)});
    // Cutting at the TargetDestroyed query drops the identical earlier steps, so each case lists
    // only the range-dependent tail.
    EXPECT_EQ(after(run.tick(), query("Sim_BConditions_TargetDestroyed", 0)), c.from16);
    EXPECT_EQ(delegateOf(run), c.delegate);
  }
}

// ------------------------------------------------------------- sub-behaviours

struct SubCase {
  // One scripted situation for a sub-behaviour and the actions expected in its single update.
  const char* name;
  Answers answers;
  Calls commands;
};

template <class B>
void runCases(const std::vector<SubCase>& cases) {
  // Each case gets a fresh run and one tick, so no state carries over from one case to the next.
  for (const SubCase& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = flying<B>(c.answers);
    EXPECT_EQ(commands(run.tick()), c.commands);
  }
}

// Every command from `first` to `last` is acknowledged; `after` is what the
// rest of the list then does.
std::vector<SubCase> commandCases(int first, int last, const Calls& rest) {
  // Indexed by code, so `first` and `last` must stay within 0 to 7. The empty name at index 0 is
  // never produced by the calls below.
  static const char* const names[] = {"", "1", "2", "3", "4", "5", "6", "7"};
  std::vector<SubCase> cases;
  for (int code = first; code <= last; ++code) {
    // For example, commandCases(1, 6, {kDogChase, kEnd}) gives six cases named "1" to "6", each
    // expecting {kAck, kDogChase, kEnd}.
    Calls calls = {kAck};
    calls.insert(calls.end(), rest.begin(), rest.end());
    cases.push_back({names[code], {answer("Sim_BConditions_LastWingmanCommand", code)}, calls});
  }
  return cases;
}

// Lets a literal case list be joined with commandCases output in a single runCases call.
std::vector<SubCase> operator+(std::vector<SubCase> a, const std::vector<SubCase>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The pairs probe each threshold. Range 2000 fires only the heat missile, while 2000.5 first
// selects the next missile. With the error set at 2000.5 neither fires. The launch zone counts at
// 26999 but not at 27000. Shandel holds up to 36000, and 36000.5 switches to tactical formation.
// Above 4000 altitude, being lower gives Himelman, being higher gives Split_s, and answer 2 gives
// neither. Command 7 is not acknowledged.
TEST(WingCommandSubBehaviors, TheInterceptFightsByRangeAndAltitude) {
  const auto range = [](float r, int error = 0) { return answer("Sim_BConditions_TargetRange", r, error); };
  const auto altitude = [](float a, int error = 0) { return answer("Sim_BConditions_TargetAltitude", a, error); };
  const auto lower = [](int l) { return answer("Sim_BConditions_LowerThanTarget", l); };
  const std::string himelman = own("Sim_BActions_Himelman");
  const std::string split = own("Sim_BActions_Split_s");
  // clang-format off
  runCases<library::SubWingmanInterceptBehavior>(std::vector<SubCase>{
      {"far off", {}, {kNextMissile, kShandel, kEnd}},
      {"target destroyed", {answer("Sim_BConditions_TargetDestroyed", 1)},
       {kWing7, kResponse, kNextMissile, kShandel, kEnd}},
      {"command 7", {answer("Sim_BConditions_LastWingmanCommand", 7)}, {kNextMissile, kShandel, kEnd}},
      {"missed, draw 25.5", {answer("Sim_BConditions_Random", 25.5), answer("Sim_BConditions_TargetMissed", 1)},
       {kChaff, kFlares, kNextMissile, kShandel, kEnd}},
      {"range 2000.0", {range(2000)}, {kHeat, kShandel, kEnd}},
      {"range 2000.5", {range(2000.5)}, {kNextMissile, kHeat, kShandel, kEnd}},
      {"range 2000.5, error", {range(2000.5, 1)}, {kShandel, kEnd}},
      {"launch zone at 26999.0", {range(26999), answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1)},
       {kNextMissile, kLaunch, kShandel, kEnd}},
      {"launch zone at 27000.0", {range(27000), answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1)},
       {kNextMissile, kShandel, kEnd}},
      {"range 9000.0", {range(9000)}, {kNextMissile, kShandel, kEnd}},
      {"range 8999.0", {range(8999)}, {kNextMissile, kHeat, kShandel, kEnd}},
      {"range 36000.0", {range(36000)}, {kNextMissile, kShandel, kEnd}},
      {"range 36000.5", {range(36000.5)}, {kNextMissile, kTactical, kEnd}},
      {"altitude 4000.0 below it", {lower(1), altitude(4000)}, {kNextMissile, kShandel, kEnd}},
      {"altitude 4000.5 below it", {lower(1), altitude(4000.5)}, {kNextMissile, himelman, kEnd}},
      {"altitude 4000.5 above it", {lower(0), altitude(4000.5)}, {kNextMissile, split, kEnd}},
      {"altitude 4000.5, answer 2", {lower(2), altitude(4000.5)}, {kNextMissile, kEnd}},
      {"altitude 3000.0, error", {altitude(3000, 1)}, {kNextMissile, kEnd}},
  } + commandCases(1, 6, {kNextMissile, kShandel, kEnd}));
  // clang-format on
}

// Only a weapon count of exactly 0 adds the gun. Beyond 36000 with no weapons, tactical formation
// replaces both the gun and the dive bomb, but a range error at that distance keeps the dive bomb.
// A destroyed target plays the Wing7 sound and answers before the bombing continues.
TEST(WingCommandSubBehaviors, TheGroundAttackDiveBombsUnlessTheTargetIsBeyond36000) {
  const auto range = [](float r, int error = 0) { return answer("Sim_BConditions_TargetRange", r, error); };
  const auto weapons = [](int n) { return answer("Sim_BConditions_WeaponCount", n); };
  // clang-format off
  runCases<library::SubWingmanAGAttackBehavior>(std::vector<SubCase>{
      {"armed", {}, {kDiveBomb, kEnd}},
      {"no weapons left", {weapons(0)}, {kGun, kDiveBomb, kEnd}},
      // Only a count of exactly 0 counts as used up.
      {"weapon count -1", {weapons(-1)}, {kDiveBomb, kEnd}},
      {"target destroyed", {answer("Sim_BConditions_TargetDestroyed", 1)}, {kWing7, kResponse, kDiveBomb, kEnd}},
      {"missed, draw 25.5", {answer("Sim_BConditions_Random", 25.5), answer("Sim_BConditions_TargetMissed", 1)},
       {kChaff, kFlares, kDiveBomb, kEnd}},
      {"range 36000.0", {range(36000), weapons(0)}, {kGun, kDiveBomb, kEnd}},
      {"range 36000.5", {range(36000.5), weapons(0)}, {kTactical, kEnd}},
      {"range 36000.5, error", {range(36000.5, 1)}, {kDiveBomb, kEnd}},
      {"command 7", {answer("Sim_BConditions_LastWingmanCommand", 7)}, {kDiveBomb, kEnd}},
  } + commandCases(1, 6, {kDiveBomb, kEnd}));
  // clang-format on
}

// Every case chases first. The weapon steps then depend on the range side of 2000: above it with
// no weapons selects the next missile, and below it fires the gun. A range error cancels either
// choice. Losing sight drops the fuel tanks before the chase.
TEST(WingCommandSubBehaviors, TheCloseAttackChasesAndPicksMissileOrGunBy2000) {
  const auto range = [](float r, int error = 0) { return answer("Sim_BConditions_TargetRange", r, error); };
  const auto weapons = [](int n) { return answer("Sim_BConditions_WeaponCount", n); };
  // clang-format off
  runCases<library::WingcommandattackaBehavior>(std::vector<SubCase>{
      {"in sight", {}, {kDogChase, kEnd}},
      {"out of sight", {answer("Sim_BConditions_LineOfSight", 0)},
       {own("Sim_Actions_DropFuelTanks"), kDogChase, kEnd}},
      {"2000.0, no weapons", {range(2000), weapons(0)}, {kDogChase, kEnd}},
      {"2000.5, no weapons", {range(2000.5), weapons(0)}, {kDogChase, kNextMissile, kEnd}},
      {"2000.5, error", {range(2000.5, 1), weapons(0)}, {kDogChase, kEnd}},
      {"1999.5", {range(1999.5)}, {kDogChase, kGun, kEnd}},
      {"1999.5, error", {range(1999.5, 1)}, {kDogChase, kEnd}},
      {"launch zone", {answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1)}, {kDogChase, kLaunch, kEnd}},
      {"missed, draw 25.5", {answer("Sim_BConditions_Random", 25.5), answer("Sim_BConditions_TargetMissed", 1)},
       {kDogChase, kChaff, kFlares, kEnd}},
      // Down, but silently: no sound and no answer.
      {"target destroyed, draw 25.5", {answer("Sim_BConditions_Random", 25.5),
                                       answer("Sim_BConditions_TargetDestroyed", 1)}, {kDogChase, kEnd}},
  } + commandCases(1, 6, {kDogChase, kEnd}));
  // clang-format on
}

// Close formation acknowledges codes 1 to 5 but not its own 6, and a destroyed wingman does not
// stop it flying close.
TEST(WingCommandSubBehaviors, TheFormationsFlyAndAcknowledgeTheirCommands) {
  // clang-format off
  runCases<library::SubCloseFormationBehavior>(std::vector<SubCase>{
      {"close", {}, {kClose, kEnd}},
      // Command 6 again stays the last command.
      {"6 again", {answer("Sim_BConditions_LastWingmanCommand", 6)}, {kClose, kEnd}},
      {"wingman destroyed", {answer("Sim_BConditions_WingmanDistroyed", 1)}, {kClose, kEnd}},
  } + commandCases(1, 5, {kClose, kEnd}));
  // With its own command 5 as the last one, the tactical sub-behaviour issues nothing but the end
  // of cycle.
  runCases<library::SubTacticalBehavior>({{"tactical", {answer("Sim_BConditions_LastWingmanCommand", 5)}, {kEnd}}});
  // clang-format on
}

// ------------------------------------------------------------------ the frame

// End-of-cycle calls in an update.
std::size_t ends(const Calls& calls) { return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), kEnd)); }

TEST(WingCommandFrame, CloseFormationIsForwardedUntilAnotherCommandAndFliesInTheUpdateItGivesBack) {
  CharacterRun run =
      flying<library::AAPrimarywingcommBehavior>({answer("Sim_BConditions_LastWingmanCommand", 6, 0, at(1)),
                                                   answer("Sim_BConditions_LastWingmanCommand", 2, 0, at(3))});
  // Second 1, command 6: acknowledged and answered, and control passes to close formation in the
  // same update.
  EXPECT_EQ(commands(run.tick()), (Calls{kAck, kResponse, kEnd}));
  EXPECT_EQ(delegateOf(run), "SubCloseFormationBehavior");
  // In second 2 the unscripted command reads 0. The whole trace is the sub-behaviour's: five
  // command queries, the wingman check and the close formation. The dispatcher asks nothing of its
  // own while forwarding.
  const Calls forwarded = {lastCommand(0), lastCommand(0),
                           lastCommand(0), lastCommand(0),
                           lastCommand(0), query("Sim_BConditions_WingmanDistroyed", 0),
                           kClose,         kEnd};
  EXPECT_EQ(run.tick(), forwarded);
  // Second 3, command 2: close formation acknowledges it, flies close one last time and gives
  // control back. Command 2 is not turned into going home.
  const Calls givingBack = run.tick();
  EXPECT_EQ(commands(givingBack), (Calls{kAck, kClose, kEnd}));
  EXPECT_EQ(delegateOf(run), "none");
  // From second 4 the command reads 0 again, and the dispatcher flies its own list.
  EXPECT_EQ(commands(run.tick()), (Calls{kFindBest, kTactical, kEnd}));
}

TEST(WingCommandFrame, AnInterceptWhoseTargetDiesGivesBackAndStillFightsThatUpdateThenTheDispatcherTakesOver) {
  CharacterRun run =
      flying<library::AAPrimarywingcommBehavior>({answer("Sim_BConditions_LastWingmanCommand", 1, 0, at(1)),
                                                   answer("Sim_BConditions_TargetDestroyed", 1, 0, at(2)),
                                                   answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1, 0, at(2)),
                                                   answer("Sim_BConditions_TargetRange", 8999, 0, during(2, 3))});
  // Second 1 hands the intercept control with command 1.
  run.tick();
  ASSERT_EQ(delegateOf(run), "SubWingmanInterceptBehavior");
  const std::string range = query("Sim_BConditions_TargetRange", 8999);
  const std::string aboveIt = query("Sim_BConditions_LowerThanTarget", 0);
  const std::string altitude = query("Sim_BConditions_TargetAltitude", 3000);
  // Second 2: the dead target plays the sound and answers, and the intercept then asks the rest of
  // its list in full. Range 8999 passes every check, so it selects the next missile, launches in
  // the zone and fires the heat missile. At 8999 the 36000 check fails, so no error is asked after
  // that range query.
  Calls expected = {query("Sim_BConditions_TargetDestroyed", 1), kWing7, kResponse,
                    query("Sim_BConditions_WingmanDistroyed", 0)};
  for (int step = 3; step <= 8; ++step) expected.push_back(lastCommand(0));
  const Calls rest = {query("Sim_BConditions_Random", 0),
                      range,
                      errorIs(0),
                      kNextMissile,
                      query("Sim_BConditions_TargetInCurrentMissileDLZ", 1),
                      range,
                      errorIs(0),
                      kLaunch,
                      range,
                      errorIs(0),
                      kHeat,
                      range,
                      aboveIt,
                      aboveIt,
                      altitude,
                      altitude,
                      errorIs(0),
                      kShandel,
                      kEnd};
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(run.tick(), expected);
  // The give-back takes effect after the update in which the sub-behaviour still fought.
  EXPECT_EQ(delegateOf(run), "none");
  // The dispatcher's own list: a further heat missile and the close attack.
  EXPECT_EQ(commands(run.tick()), (Calls{kFindBest, kHeat, kEnd}));
  EXPECT_EQ(delegateOf(run), "WingcommandattackaBehavior");
  // In second 4 the range is back to 20000 and weapons are 2, so the close attack only chases.
  EXPECT_EQ(commands(run.tick()), (Calls{kDogChase, kEnd}));
}

TEST(WingCommandFrame, ACommandWhileDelegatingIsAcknowledgedByTheSubBehaviourAndNotObeyed) {
  CharacterRun run = flying<library::AAPrimarywingcommBehavior>(
      {answer("Sim_BConditions_LastWingmanCommand", 1, 0, at(1)),
       answer("Sim_BConditions_LastWingmanCommand", 3, 0, at(2)), answer("Sim_BConditions_TargetIsAnAirTarget", 0)});
  run.tick();
  // In second 2, command 3 with a ground target reaches the intercept. The intercept acknowledges
  // it, fights one more update and gives control back instead of starting a ground attack.
  EXPECT_EQ(commands(run.tick()), (Calls{kAck, kNextMissile, kShandel, kEnd}));
  EXPECT_EQ(delegateOf(run), "none");
  // The command has been acknowledged, and in second 3 it no longer reads 3, so the dispatcher
  // flies its plain list.
  EXPECT_EQ(commands(run.tick()), (Calls{kFindBest, kTactical, kEnd}));
}

TEST(WingCommandFrame, ResumingDropsTheDelegationAndTheSubBehaviourWaitsForTheNextHandOver) {
  CharacterRun run =
      flying<library::AAPrimarywingcommBehavior>({answer("Sim_BConditions_LastWingmanCommand", 6, 0, at(1)),
                                                   answer("Sim_BConditions_LastWingmanCommand", 6, 0, at(4))});
  run.tick();
  ASSERT_EQ(delegateOf(run), "SubCloseFormationBehavior");
  // Suspension comes right after a hand-over, while close formation holds control.
  run.host().suspend(kId);
  EXPECT_EQ(run.tick(), Calls{});  // the tick is dropped, and the chain stops
  run.host().resume(kId);          // one immediate tick, with the behaviour still suspended
  Calls resumed;
  // Lines starting with "> " are left out so that only the calls made during the resume are
  // compared. None are expected.
  for (const std::string& line : run.take()) {
    if (!line.starts_with("> ")) resumed.push_back(line);
  }
  EXPECT_EQ(resumed, Calls{});
  // Resuming clears the delegation even though no update ran.
  EXPECT_EQ(delegateOf(run), "none");
  // Second 3 runs the dispatcher's whole list with command 0.
  EXPECT_EQ(run.tick(), ownList(0));
  // Command 6 in second 4 hands control to the same close formation again, and it flies in the
  // next update.
  EXPECT_EQ(commands(run.tick()), (Calls{kAck, kResponse, kEnd}));
  EXPECT_EQ(delegateOf(run), "SubCloseFormationBehavior");
  EXPECT_EQ(commands(run.tick()), (Calls{kClose, kEnd}));
}

TEST(WingCommandFrame, ACommandRecordGivesOneMoreUpdateAndNoClassReadsIt) {
  CharacterRun run = flying<library::AAPrimarywingcommBehavior>({});
  EXPECT_EQ(run.tick(), ownList(0));
  // An event carrying command 5, delivered directly rather than answered through
  // LastWingmanCommand.
  runtime::CharacterEvent record;
  record.type = runtime::kEventCommand;
  record.command = 5;
  // Clears the trace so that only what the delivery causes is compared.
  run.take();
  run.host().deliver(kId, &record);
  Calls delivered;
  for (const std::string& line : run.take()) {
    if (!line.starts_with("> ")) delivered.push_back(line);
  }
  // The delivery runs exactly one ordinary update with command 0. The record's 5 does not become
  // the last command and does not hand over to the tactical sub-behaviour.
  EXPECT_EQ(delivered, ownList(0));
  EXPECT_EQ(delegateOf(run), "none");
}

TEST(WingCommandFrame, EveryUpdateEndsTheCycleOnceWhoeverRunsIt) {
  // Hand-overs, forwarding, giving back, and the dispatcher again, tick by tick.
  CharacterRun run = flying<library::AAPrimarywingcommBehavior>(
      {answer("Sim_BConditions_LastWingmanCommand", 5, 0, at(1)),
       answer("Sim_BConditions_LastWingmanCommand", 3, 0, at(3)), answer("Sim_BConditions_TargetIsAnAirTarget", 0),
       answer("Sim_BConditions_LastWingmanCommand", 2, 0, at(5)),
       answer("Sim_BConditions_LastWingmanCommand", 4, 0, at(6)),
       answer("Sim_BConditions_LastWingmanCommand", 2, 0, at(7)),
       answer("Sim_BConditions_TargetRange", 8999, 0, during(8, 9))});
  // Second by second: 5 goes to tactical, which gives control back on the 0 that follows; 3 on a
  // ground target starts a ground attack, which holds through second 4; 2 makes it give control
  // back; 4 starts it again; 2 gives back again; range 8999 in seconds 8 and 9 hands over to the
  // close attack, which keeps control.
  const char* const expected[] = {
      "SubTacticalBehavior",        "none", "SubWingmanAGAttackBehavior", "SubWingmanAGAttackBehavior", "none",
      "SubWingmanAGAttackBehavior", "none", "WingcommandattackaBehavior", "WingcommandattackaBehavior"};
  for (int second = 1; second <= 9; ++second) {
    SCOPED_TRACE(second);
    // Whoever runs, the dispatcher or the sub-behaviour it forwards to, exactly one end of cycle
    // is issued per update.
    EXPECT_EQ(ends(run.tick()), 1u);
    EXPECT_EQ(delegateOf(run), expected[second - 1]);
  }
}

// A wingman whose directory may hold behaviours of its own before the
// dispatcher's reset finds them.
class Wingman final : public runtime::GenericCharacter {
 public:
  // The factories make behaviours that are filed under the character before the dispatcher is
  // reset.
  explicit Wingman(std::vector<runtime::BehaviorFactory> early) : early_(std::move(early)) {}
  // The dispatcher destroys the behaviours it created. Those made by early factories are not
  // passed here.
  ~Wingman() override { destroyCreatedBehaviors(&dispatcher); }
  void attach(std::int32_t id) override {
    bindEntity(id);
    // Runs the early factories before the reset so that the reset finds their behaviours already
    // filed.
    for (runtime::BehaviorFactory make : early_) make(this);
    // Clearing means a second attach does not make the early behaviours again.
    early_.clear();
    dispatcher.reset();
  }
  void handleEvent(runtime::CharacterEvent*) override {}
  // Returns null, so this character is never copied by the host.
  runtime::GenericCharacter* createInstance() override { return nullptr; }

  // Built with the character, so findBehavior returns this very object as the dispatcher, not one
  // created by the reset.
  library::AAPrimarywingcommBehavior dispatcher{this};

 private:
  std::vector<runtime::BehaviorFactory> early_;
};

// The dispatcher first, then the six sub-behaviours its reset makes or finds.
const std::vector<std::string> kFamily = {
    "AAPrimarywingcommBehavior",   "SubCloseFormationBehavior",  "SubTacticalBehavior",       "SubGoHomeBehavior",
    "SubWingmanInterceptBehavior", "SubWingmanAGAttackBehavior", "WingcommandattackaBehavior"};

Calls lookUps(const std::ostringstream& trace, std::size_t from) {
  Calls calls;
  // Reads only the trace written after the offset `from`, so each attach can be checked on its
  // own.
  for (const std::string& line : simhost::testing::lines(trace.str().substr(from))) {
    // Drops each line's first word up to the first space. A line without a space stays whole,
    // since npos plus one wraps to 0.
    const std::string call = line.substr(line.find(' ') + 1);
    if (!call.starts_with("> ")) calls.push_back(call);
  }
  return calls;
}

TEST(WingCommandFrame, ResetCreatesTheSixOnceAndASecondAttachCreatesAndLooksUpNothing) {
  std::ostringstream trace;
  simhost::Host host(R"({"entities": [{"name": "MiG29_2North", "id": 7}], "sounds": {"Wing7": 77}})", trace);
  Wingman wingman({});
  host.attach(kId, &wingman);
  const std::string wing7 = "Sim_Behavior_GetSoundId(\"Wing7\") = 77";
  const std::string interval = "Sim_Conditions_GetCharacterCallInterval(7) = 1";
  // The intercept's, then the ground attack's.
  EXPECT_EQ(lookUps(trace, 0), (Calls{interval, wing7, wing7}));
  std::vector<runtime::Behavior*> filed;
  for (const std::string& name : kFamily) {
    runtime::Behavior* b = wingman.findBehavior(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->getName(), name);
    filed.push_back(b);
  }
  // Every family name resolves to a behaviour of that name, and the dispatcher's entry is the
  // member itself.
  EXPECT_EQ(filed.front(), &wingman.dispatcher);
  const std::size_t before = trace.str().size();
  host.attach(kId, &wingman);
  // A second attach asks only the interval, creates nothing and looks up no sound, and every name
  // still resolves to the same object.
  EXPECT_EQ(lookUps(trace, before), Calls{interval});
  for (std::size_t i = 0; i < kFamily.size(); ++i) EXPECT_EQ(wingman.findBehavior(kFamily[i]), filed[i]);
}

TEST(WingCommandFrame, SubBehavioursFiledEarlierAreUsedAndNotReset) {
  std::ostringstream trace;
  simhost::Host host(R"({"entities": [{"name": "MiG29_2North", "id": 7}], "sounds": {"Wing7": 77},
      "answers": [{"call": "Sim_BConditions_LastWingmanCommand", "value": 2, "until": 1},
                  {"call": "Sim_BConditions_LastWingmanCommand", "value": 1, "from": 2}]})",
                     trace);
  // The go-home and intercept behaviours exist before the reset, so the reset must use them
  // instead of making new ones.
  Wingman wingman({&runtime::makeBehavior<library::SubGoHomeBehavior>,
                   &runtime::makeBehavior<library::SubWingmanInterceptBehavior>});
  runtime::Behavior* goHome = nullptr;
  host.attach(kId, &wingman);
  goHome = wingman.findBehavior("SubGoHomeBehavior");
  runtime::Behavior* intercept = wingman.findBehavior("SubWingmanInterceptBehavior");
  // Only the ground attack, made by the reset, looks its sound up.
  EXPECT_EQ(lookUps(trace, 0),
            (Calls{"Sim_Conditions_GetCharacterCallInterval(7) = 1", "Sim_Behavior_GetSoundId(\"Wing7\") = 77"}));
  // Advances the host to second 1 and then updates the dispatcher directly, with command 2
  // scripted until second 1.
  host.runUntil(1);
  wingman.dispatcher.update();
  // The hand-over goes to the behaviour filed early, not to a new instance.
  EXPECT_EQ(wingman.dispatcher.getDelegate(), goHome);
  // Handing control back by hand lets the dispatcher act on the next command.
  goHome->returnToRoot();
  host.runUntil(2);
  // From second 2 the command reads 1, which hands control to the intercept that was also filed
  // early.
  wingman.dispatcher.update();
  EXPECT_EQ(wingman.dispatcher.getDelegate(), intercept);
}

}  // namespace
