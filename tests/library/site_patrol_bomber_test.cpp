// The AAA site, the zone patrol with its close air attack, the level bomber
// and the site that hunts for the player: each list against scripted host
// answers, and each class embedded in characters the way the mission modules
// embed it, handed out by name as getCharacterInterface hands them out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "library/AAABehavior.h"
#include "library/AGLevelBehavior.h"
#include "library/DMZBehavior.h"
#include "library/SAM_PLAYER_5Behavior.h"
#include "library/SUB_SAM_AAA_CommandsBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/SubWingmanAttackAABehavior.h"
#include "library/formation_command.h"
#include "library_fixture.h"
#include "runtime/host_api.h"
#include "runtime/module.h"
#include "runtime/registry.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using namespace librarytest;
using runtime::GenericCharacter;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Lines = std::vector<std::string>;

// A command of entity 7 as the trace shows it.
std::string own(const std::string& function, const std::string& further = "") {
  // Builds the trace form of an order for entity 7. For example,
  // own("Sim_Actions_SetFormationType", "3, 1") gives "Sim_Actions_SetFormationType(7, 3, 1)", and
  // an empty further part gives "Name(7)".
  return function + "(7" + (further.empty() ? "" : ", " + further) + ")";
}

// The expected trace lines of entity 7's orders, compared against commands() or the full trace in
// the tests below.
const std::string kEnable = own("Sim_Script_TenableCombat");
const std::string kDisable = own("Sim_Script_TdisableCombat");
const std::string kNext = own("Sim_BActions_NextAirTarget");
const std::string kStart = own("Sim_BActions_StartCombat");
const std::string kStop = own("Sim_BActions_StopCombat");
const std::string kGoHome = own("Sim_BActions_GoHome");
const std::string kWaypoint = own("Sim_BActions_Waypoint");
const std::string kNavigate = own("Sim_BActions_Navigate");
const std::string kFlares = own("Sim_BActions_DropFlares");
const std::string kChaff = own("Sim_BActions_DropChaff");
const std::string kLockOn = own("Sim_Actions_LockOnPrimaryTarget");
const std::string kShandel = own("Sim_BActions_Shandel");
const std::string kWedge = own("Sim_Actions_SetFormationType", "3, 1");
const std::string kTanks = own("Sim_Actions_DropFuelTanks");
const std::string kChase = own("Sim_BActions_DogChase");
const std::string kMissile = own("Sim_BActions_NextAAMissile", "0, 0, 15");
const std::string kGun = own("Sim_BActions_Gun", "80, 0, 0");
const std::string kLaunch = own("Sim_BActions_LaunchWeapon");
const std::string kAcknowledge = own("Sim_Actions_ResetWingmanCommand");
const std::string kWing7 = own("Sim_Actions_PlaySound", "77, 0, 1");
const std::string kResponse = own("Sim_BActions_ResponseVal");
const std::string kBestTarget = own("Sim_BActions_FindBestTarget");
const std::string kIronBomb = own("Sim_BActions_IronBomb", "2, 20, 45");
const std::string kLevelRelease = own("Sim_BActions_LevelRelease");
// The error query answering 0, with no entity argument. In the traces it follows a float query
// whose comparison held.
const std::string kNoError = "Sim_Conditions_GetLastBehaviorApiError() = 0";

// A query of entity 7 and its answer, as the trace shows them.
std::string asked(const std::string& function, const std::string& result) { return own(function) + " = " + result; }

// Counts whole-line matches only. A line with a different answer value does not count.
std::size_t count(const Lines& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}
// Matches on the prefix "name(" whatever the arguments and answer are. The parenthesis keeps a
// longer query name that shares the prefix from matching.
bool asksFor(const Lines& lines, const std::string& function) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(function + "("); });
}

// The zone mode is a mission variable, shared by every character, which is how one fighter's
// switch reaches the other in the module test. Each patrol() resets it to 0 first.
float zoneMode() { return GenericCharacter::getMissionVariable(library::DMZBehavior::kZoneMode); }
void setZoneMode(float mode) { GenericCharacter::setMissionVariable(library::DMZBehavior::kZoneMode, mode); }

// Makes one float query of the host table answer "not a number" while it
// lives. The stand-in host still gets the call, so the trace shows it with
// the scripted value and the error channel stays as scripted.
template <auto Entry>
class NotANumber {
 public:
  // Swaps the pointer-to-member entry of the global hostApi table for answer, and stores the
  // previous function in a static slot. The destructor puts it back, and copying is deleted so
  // that the restore happens only once.
  NotANumber() {
    saved = runtime::hostApi.*Entry;
    runtime::hostApi.*Entry = &answer;
  }
  ~NotANumber() { runtime::hostApi.*Entry = saved; }
  NotANumber(const NotANumber&) = delete;
  NotANumber& operator=(const NotANumber&) = delete;

 private:
  // Calls the saved entry first, so the query still reaches the trace with its scripted value and
  // the scripted error is kept. Only the returned value is replaced by NaN.
  static float answer(std::int32_t entityId) {
    saved(entityId);
    return std::numeric_limits<float>::quiet_NaN();
  }
  // One slot for each Entry instantiation, shared by every instance that uses the same entry.
  static inline float (*saved)(std::int32_t) = nullptr;
};

// ---------------------------------------------------------------------------
// The test module: the classes as members of characters, as Vantor64 (the
// AAA site and the zone fighters), Vantor58 (the level bomber), Vantor60 and
// Vantor56 (the site that hunts for the player, alone and with a trigger
// program behind it) embed them.

// Switches the sensor on at every tick, so that its runs show in the trace.
constexpr runtime::ProgramSpec kAaa2Trigger =
    runtime::trigger("AAA2TriggerBehavior", {}, {{1, {runtime::act(runtime::ProgramOp::SensorOn)}, 1, 1.0f}});

// The scenarios below name their entities AAA_7, F111_1, Red_1_2, Red_1_4, AAA1 and AAA2, matching
// these prototypes. The two Red characters share DMZBehavior, and only AAA2 adds the trigger
// program, so only its trace shows the sensor being switched on.
constexpr std::array<runtime::CharacterSpec, 6> kTestMission = {{
    runtime::roster::libraryOnly("AAA_7Character", &runtime::makeBehavior<library::AAABehavior>),
    runtime::roster::libraryOnly("F111_1Character", &runtime::makeBehavior<library::AGLevelBehavior>),
    runtime::roster::libraryOnly("Red_1_2Character", &runtime::makeBehavior<library::DMZBehavior>),
    runtime::roster::libraryOnly("Red_1_4Character", &runtime::makeBehavior<library::DMZBehavior>),
    runtime::roster::libraryOnly("AAA1Character", &runtime::makeBehavior<library::SAM_PLAYER_5Behavior>),
    runtime::roster::libraryAndTrigger("AAA2Character", &runtime::makeBehavior<library::SAM_PLAYER_5Behavior>,
                                       kAaa2Trigger),
}};

// The test module in the stand-in host: its prototypes are filed as init
// files them, and each scenario entity gets its character by name.
class ModuleRun {
 public:
  // trace_ is declared before host_, so the stream exists when the host is built around it. The
  // prototypes are registered with no events, and the host then asks the registry for a character
  // for each scenario entity name.
  explicit ModuleRun(const std::string& scenarioJson) : host_(scenarioJson, trace_) {
    runtime::registerMission(registry_, kTestMission, std::span<const runtime::EventSpec>{});
    host_.addEntities([this](std::string& name) { return registry_.instantiate(name); });
  }

  simhost::Host& host() { return host_; }
  // The static_cast relies on every character of the test module being a GenericCharacter.
  GenericCharacter& character(std::int32_t entityId) {
    return *static_cast<GenericCharacter*>(host_.character(entityId));
  }

  // The trace since the last take, without times, the rescheduling of the
  // ticks and the host's own lines included.
  Lines take() {
    Lines lines;
    // Only the part of the trace after consumed_ is split into lines. Each line keeps what follows
    // its first space. A line with no space gives npos + 1, which wraps to 0, so the whole line is
    // kept.
    for (const std::string& line : simhost::testing::lines(trace_.str().substr(consumed_))) {
      lines.push_back(line.substr(line.find(' ') + 1));
    }
    // The offset moves to the end of everything written so far, so the next take sees only new
    // output.
    consumed_ = trace_.str().size();
    return lines;
  }
  // Runs up to `time` and returns what happened meanwhile.
  Lines runUntil(double time) {
    // Discards anything still pending, so that the result covers only this run.
    take();
    host_.runUntil(time);
    return take();
  }
  // Delivers a record of that type and command now; what it caused.
  Lines deliver(std::int32_t entityId, std::int32_t type, std::int32_t command = 0) {
    take();
    // Only the type and the command are set; the record's other fields keep their defaults.
    runtime::CharacterEvent record;
    record.type = type;
    record.command = command;
    host_.deliver(entityId, &record);
    return take();
  }

 private:
  std::ostringstream trace_;
  simhost::Host host_;
  runtime::CharacterRegistry registry_;  // declared after the host: its characters go first
  // The offset into trace_ up to which lines have already been returned by take().
  std::size_t consumed_ = 0;
};

// Scenario answers as the items of a JSON list.
std::string joined(const Lines& answers) {
  // For example, two answers a and b give "a, b", and an empty list gives an empty string that
  // fits into "answers": [].
  std::string json;
  for (const std::string& a : answers) json += (json.empty() ? "" : ", ") + a;
  return json;
}

// The character's tick rescheduled after its call interval of 1 s.
std::string scheduled(std::int32_t entityId) {
  // The exact rescheduling line that the host traces after a tick of the given entity.
  return "Sim_Behavior_Schedule(" + std::to_string(entityId) + ", 1, {-2,-2,0,-1,1})";
}

// ---------------------------------------------------------------------------
// AAABehavior

// A target in the short-range site's envelope: it starts combat on it.
Lines inEnvelope() {
  // Altitude 2000, range 5400 and an air target: the cases expect the short-range site to start
  // combat on every tick with these answers.
  return {answer("Sim_BConditions_TargetAltitude", 2000), answer("Sim_BConditions_TargetRange", 5400),
          answer("Sim_BConditions_TargetIsAnAirTarget", 1)};
}

CharacterRun aaaSite(const Lines& answers) {
  return CharacterRun(&runtime::makeBehavior<library::AAABehavior>, answers);
}

// Weapons free and weapons safe are acted on by the site itself, and they are consumed. Explode,
// resume and stop also run the short-range site's command list. The attack-player code produces no
// order and stays pending.
TEST(AAASite, ActsOnWeaponsFreeAndSafeItselfAndLeavesTheOtherCodesToTheShortRangeSite) {
  struct Case {
    std::int32_t command;
    Lines acted;
    bool shortRangeCommandsRan;  // the short-range site ran its command list
    std::int32_t left;
  };
  const Case cases[] = {
      {library::kWeaponFreeCommand, {kEnable}, false, 0},
      {library::kWeaponSafeCommand, {kDisable}, false, 0},
      {library::kExplodeCommand, {own("Sim_Script_Texplode")}, true, 0},
      {library::kResumeMissionCommand, {own("Sim_Script_WakeUp")}, true, 0},
      {library::kStopCommand, {own("Sim_Script_Sleep")}, true, 0},
      // Nobody clears it: it is seen, and left, on every cycle.
      {library::kAttackPlayerCommand, {}, true, library::kAttackPlayerCommand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Every case ticks with the target in the envelope, so each expected trace ends with kStart
    // and then kEnd.
    CharacterRun run = aaaSite(inEnvelope());
    run.character().setPendingCommand(c.command);
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.acted + Lines{kStart, kEnd}));
    EXPECT_EQ(run.character().getPendingCommand(), c.left);
    // Once run inline, the command list keeps its runner as its parent.
    EXPECT_EQ(run.get<library::SUB_SAM_AAA_CommandsBehavior>().getParent() != nullptr, c.shortRangeCommandsRan);

    // The second tick shows that none of the codes acts again, even the attack-player code that is
    // still pending.
    EXPECT_THAT(commands(run.tick()), ElementsAre(kStart, kEnd));
    EXPECT_EQ(run.character().getPendingCommand(), c.left);
  }
}

TEST(AAASite, WeaponsFreeRecordActsInTheSameCallBeforeTheShortRangeSiteAndEndsTheCycleOnce) {
  // Entity 7 is AAA_7, and the scenario answers are the envelope answers.
  ModuleRun module(R"({"entities": [{"name": "AAA_7", "id": 7}], "answers": [)" + joined(inEnvelope()) + "]}");
  EXPECT_THAT(
      module.deliver(7, runtime::kEventCommand, library::kWeaponFreeCommand),
      ElementsAre("> handleEvent 7 {-2,-2,17,-1,3}", kEnable,
                  // the short-range site's cycle, which sees no command
                  asked("Sim_BConditions_TargetAltitude", "2000"), asked("Sim_BConditions_TargetIsAnAirTarget", "1"),
                  asked("Sim_BConditions_TargetRange", "5400"), asked("Sim_BConditions_TargetAltitude", "2000"),
                  kNoError, asked("Sim_BConditions_TargetAltitude", "2000"), kNoError,
                  asked("Sim_BConditions_TargetRange", "5400"), kNoError, kStart,
                  // once, after all of it; and the tick is not rescheduled
                  kEnd));
  // The record's weapons-free code has been consumed by the time the call returns.
  EXPECT_EQ(module.character(7).getPendingCommand(), 0);
}

TEST(AAASite, SecondAttachKeepsTheShortRangeSiteAndCreatesNothing) {
  CharacterRun run = aaaSite(inEnvelope());
  runtime::Behavior* shortRange = &run.get<library::Sam3MilesBehavior>();
  runtime::Behavior* siteCommands = &run.get<library::SUB_SAM_AAA_CommandsBehavior>();
  // Discards the lines of the first attach and start, so that the re-attach is seen on its own.
  run.take();

  // A second attach asks only for the call interval. The two member behaviours compared below keep
  // their addresses.
  run.host().attach(kId, nullptr);
  EXPECT_THAT(run.take(), ElementsAre("> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1"));
  EXPECT_EQ(&run.get<library::Sam3MilesBehavior>(), shortRange);
  EXPECT_EQ(&run.get<library::SUB_SAM_AAA_CommandsBehavior>(), siteCommands);
  EXPECT_THAT(commands(run.tick()), ElementsAre(kStart, kEnd));
}

TEST(AAASite, SuspendedMakesNoCallAndLeavesTheCommand) {
  CharacterRun run = aaaSite(inEnvelope());
  run.character().setPendingCommand(library::kWeaponFreeCommand);
  // While the top behaviour is suspended, a tick makes no host call at all and leaves the pending
  // command in place.
  run.top().suspend();
  EXPECT_THAT(run.tick(), IsEmpty());
  EXPECT_EQ(run.character().getPendingCommand(), library::kWeaponFreeCommand);

  run.top().resume();
  // After resuming, the same pending command is acted on before combat starts.
  EXPECT_THAT(commands(run.tick()), ElementsAre(kEnable, kStart, kEnd));
}

// ---------------------------------------------------------------------------
// DMZBehavior, and SubWingmanAttackAABehavior through it

CharacterRun patrol(const Lines& answers) {
  // Each run starts with zone mode 0, so no case inherits another case's mode. The sound table
  // maps Wing7 to 77, which kWing7 plays.
  setZoneMode(0.0f);
  return CharacterRun(&runtime::makeBehavior<library::DMZBehavior>, answers, R"({"Wing7": 77})");
}

// No threat, the primary target far away, a leader without warning, and a
// close attack that only chases.
Lines calm() {
  // A threat at 20000 stays clear of the 9000 switch. A primary target at 50000 is beyond the
  // leader's 27000 limit, so calm answers alone give no orders.
  return {answer("Sim_Conditions_GetDistanceToClosestAirThreat", 20000),
          answer("Sim_BConditions_DistanceToPrimaryTarget", 50000),
          answer("Sim_Conditions_GetMyFormationPosition", 1),
          answer("Sim_BConditions_RwrWarning", 0),
          answer("Sim_BConditions_LineOfSight", 1),
          answer("Sim_BConditions_TargetRange", 2500),
          answer("Sim_BConditions_WeaponCount", 2)};
}
// The error applies only to the primary-distance query. The position and the warning are always
// answered without one.
Lines primaryAt(double distance, std::int32_t position, std::int32_t warning = 0, std::int32_t error = 0) {
  return {answer("Sim_BConditions_DistanceToPrimaryTarget", distance, error),
          answer("Sim_Conditions_GetMyFormationPosition", position), answer("Sim_BConditions_RwrWarning", warning)};
}
// A wingman in the close attack: the attack's own orders come after the lock-on.
Lines closeAttack() { return calm() + primaryAt(3000, 2); }

// Only exact mode values act: 1 sends the fighter home, 2 flies the route and drops flares, and
// 1.5 does nothing. The two cycles show that the step repeats, and the mode itself is never
// changed.
TEST(ZonePatrol, ModeStepsActOnExactlyOneAndTwoAndRepeatEveryCycle) {
  struct Case {
    float mode;
    Lines orders;
  };
  const Case cases[] = {
      {0.0f, {}},
      {1.0f, {kGoHome}},
      {1.5f, {}},
      {2.0f, {kWaypoint, kNavigate, kFlares}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CharacterRun run = patrol(calm());
    setZoneMode(c.mode);
    for (int cycle = 0; cycle < 2; ++cycle) {
      EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.orders + Lines{kEnd}));
    }
    EXPECT_EQ(zoneMode(), c.mode);
  }
}

// The switch needs a threat within 9000, no error, and a warning of exactly 1. Then mode 2 is set
// and the pass ends with only kEnd. The error query is asked only when the distance held, and the
// warning only when there was no error.
TEST(ZonePatrol, ThreatWithinNineThousandAndWarningExactlyOneSwitchesTheZoneAndEndsThePass) {
  struct Case {
    const char* name;
    std::int32_t threat;
    std::int32_t error;
    std::int32_t warning;
    Lines trace;  // the threat step's queries, and what follows
  };
  const std::string threatAt9000 = asked("Sim_Conditions_GetDistanceToClosestAirThreat", "9000");
  const std::string primary = asked("Sim_BConditions_DistanceToPrimaryTarget", "26000");
  const Case cases[] = {
      {"at 9000, warned", 9000, 0, 1, {threatAt9000, kNoError, asked("Sim_BConditions_RwrWarning", "1"), kEnd}},
      {"at 9001: no error query", 9001, 0, 1, {asked("Sim_Conditions_GetDistanceToClosestAirThreat", "9001"), primary}},
      {"at 9000 in error: no warning query",
       9000,
       4,
       1,
       {threatAt9000, "Sim_Conditions_GetLastBehaviorApiError() = 4", primary}},
      {"at 9000, no warning", 9000, 0, 0, {threatAt9000, kNoError, asked("Sim_BConditions_RwrWarning", "0"), primary}},
      {"at 9000, warning 2", 9000, 0, 2, {threatAt9000, kNoError, asked("Sim_BConditions_RwrWarning", "2"), primary}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A leader at 26000 attacks whenever the pass goes on.
    CharacterRun run = patrol(calm() + primaryAt(26000, 1, c.warning) +
                              Lines{answer("Sim_Conditions_GetDistanceToClosestAirThreat", c.threat, c.error)});
    const Lines calls = run.tick();
    // The assertion stops the test before the prefix slice could run past a short trace.
    ASSERT_GE(calls.size(), c.trace.size());
    EXPECT_THAT(Lines(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(c.trace.size())),
                ElementsAreArray(c.trace));
    // The switching cases are exactly those whose expected trace ends with kEnd.
    const bool switches = c.trace.back() == kEnd;
    EXPECT_EQ(zoneMode(), switches ? 2.0f : 0.0f);
    EXPECT_THAT(commands(calls), ElementsAreArray(switches ? Lines{kEnd} : Lines{kLockOn, kShandel, kEnd}));
  }
}

TEST(ZonePatrol, ThreatenedOnTheWayHomeGoesHomeSwitchesAndFliesTheRouteFromTheNextCycle) {
  // The threat at 8000 and the warning of 1 are scripted for the first tick only.
  CharacterRun run =
      patrol(calm() + Lines{answer("Sim_Conditions_GetDistanceToClosestAirThreat", 8000, 0, during(1, 1)),
                            answer("Sim_BConditions_RwrWarning", 1, 0, during(1, 1))});
  setZoneMode(1.0f);
  // In mode 1 the fighter goes home and then switches to mode 2 within the same pass, with nothing
  // after it. The next cycle flies the route.
  EXPECT_THAT(commands(run.tick()), ElementsAre(kGoHome, kEnd));
  EXPECT_EQ(zoneMode(), 2.0f);
  EXPECT_THAT(commands(run.tick()), ElementsAre(kWaypoint, kNavigate, kFlares, kEnd));
}

// The cases show these rules. The leader attacks within 27000. Positions 2 and 4 take the wedge
// above 4000, while position 0 does not. The close attack needs a distance within 4000 and a
// warning of exactly 0, and does not depend on the position. At 3000 the leader runs both its own
// attack and the close attack.
TEST(ZonePatrol, LeaderWingmanAndCloseAttackByDistancePositionAndWarning) {
  struct Case {
    const char* name;
    Lines answers;
    Lines orders;
  };
  const Case cases[] = {
      {"leader at 26000", primaryAt(26000, 1), {kLockOn, kShandel}},
      {"leader at 27000", primaryAt(27000, 1), {kLockOn, kShandel}},
      {"leader at 27001", primaryAt(27001, 1), {}},
      {"leader at 3000, unwarned", primaryAt(3000, 1), {kLockOn, kShandel, kLockOn, kChase}},
      {"wingman at 4001", primaryAt(4001, 2), {kWedge}},
      {"wingman 4 at 50000", primaryAt(50000, 4), {kWedge}},
      {"wingman at 4000, unwarned", primaryAt(4000, 2), {kLockOn, kChase}},
      {"wingman at 3000, warned", primaryAt(3000, 2, 1), {}},
      {"wingman at 3000, warning 2", primaryAt(3000, 2, 2), {}},
      {"position 0 at 26000", primaryAt(26000, 0), {}},
      {"position 0 at 5000", primaryAt(5000, 0), {}},
      // The close attack does not ask for the position.
      {"position -1 at 3000, unwarned", primaryAt(3000, -1), {kLockOn, kChase}},
      // An error cancels the step whose comparison held, and only that.
      {"leader at 26000 in error", primaryAt(26000, 1, 0, 5), {}},
      {"wingman at 5000 in error", primaryAt(5000, 2, 0, 5), {}},
      {"wingman at 3000 in error", primaryAt(3000, 2, 0, 5), {}},
      {"leader at 3000 in error", primaryAt(3000, 1, 0, 5), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = patrol(calm() + c.answers);
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.orders + Lines{kEnd}));
    EXPECT_EQ(zoneMode(), 0.0f);
  }
}

TEST(ZonePatrol, CloseAttackCycleAsksEachQueryAsWrittenAndEndsOnceAfterTheAttack) {
  // A leader at 3000 with no warning passes both the leader attack and the close attack, and then
  // runs the wingman attack inline.
  CharacterRun run = patrol(calm() + primaryAt(3000, 1));
  const std::string primary = asked("Sim_BConditions_DistanceToPrimaryTarget", "3000");
  // The last wingman command is asked once in each of the attack's six steps, hence the six
  // identical lines.
  const std::string command = asked("Sim_BConditions_LastWingmanCommand", "0");
  EXPECT_THAT(
      run.tick(),
      ElementsAre(asked("Sim_Conditions_GetDistanceToClosestAirThreat", "20000"),
                  // leader attack
                  primary, kNoError, asked("Sim_Conditions_GetMyFormationPosition", "1"), kLockOn, kShandel,
                  // wingman join: not above 4000, so neither error nor position
                  primary,
                  // close attack
                  primary, kNoError, asked("Sim_BConditions_RwrWarning", "0"), kLockOn,
                  // the wingman attack, run inline
                  asked("Sim_BConditions_TargetDestroyed", "0"), command, command, command, command, command, command,
                  asked("Sim_BConditions_LineOfSight", "1"), kChase, asked("Sim_BConditions_TargetRange", "2500"),
                  kNoError, asked("Sim_BConditions_WeaponCount", "2"), asked("Sim_BConditions_TargetRange", "2500"),
                  asked("Sim_BConditions_TargetInCurrentMissileDLZ", "0"), asked("Sim_BConditions_Random", "0"), kEnd));
}

// Only entity 7 is threatened, because the threat and warning answers carry args [7]. Entity 7
// ticks first in mode 1, goes home and sets mode 2. Entity 8 then flies the route, and being
// position 2 at 50000 it also takes the wedge.
TEST(ZonePatrol, OneThreatenedFighterSwitchesEveryFighterOfTheModule) {
  setZoneMode(0.0f);
  ModuleRun module(R"({"entities": [{"name": "Red_1_2", "id": 7}, {"name": "Red_1_4", "id": 8}],
      "sounds": {"Wing7": 77},
      "answers": [
        {"call": "Sim_Conditions_GetDistanceToClosestAirThreat", "value": 20000},
        {"call": "Sim_BConditions_DistanceToPrimaryTarget", "value": 50000},
        {"call": "Sim_Conditions_GetMyFormationPosition", "value": 2},
        {"call": "Sim_Conditions_GetDistanceToClosestAirThreat", "args": [7], "value": 8000},
        {"call": "Sim_BConditions_RwrWarning", "args": [7], "value": 1}]})");
  setZoneMode(1.0f);
  EXPECT_THAT(commands(module.runUntil(1.0)),
              ElementsAre("> handleEvent 7 {-2,-2,0,-1,1}", kGoHome, kEnd, scheduled(7),
                          // the other fighter ticks after the switch: the route already
                          "> handleEvent 8 {-2,-2,0,-1,1}", "Sim_BActions_Waypoint(8)", "Sim_BActions_Navigate(8)",
                          "Sim_BActions_DropFlares(8)", "Sim_Actions_SetFormationType(8, 3, 1)",
                          "Sim_Behavior_SetEndCycle(8)", scheduled(8)));
  EXPECT_EQ(zoneMode(), 2.0f);
}

TEST(ZonePatrol, ResetLooksUpTheAttackSoundOnceAndSuspendedMakesNoCall) {
  CharacterRun run = patrol(closeAttack());
  // The sound id is looked up once, when the patrol is built.
  EXPECT_EQ(count(run.take(), R"(Sim_Behavior_GetSoundId("Wing7") = 77)"), 1u);
  runtime::Behavior* attack = &run.get<library::SubWingmanAttackAABehavior>();

  // Re-attaching keeps the same wingman attack object, and looks up nothing again.
  run.host().attach(kId, nullptr);
  EXPECT_THAT(run.take(), ElementsAre("> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1"));
  EXPECT_EQ(&run.get<library::SubWingmanAttackAABehavior>(), attack);

  setZoneMode(2.0f);
  // While the patrol is suspended, a tick makes no call, even in mode 2.
  run.top().suspend();
  EXPECT_THAT(run.tick(), IsEmpty());
  run.top().resume();

  // The attack suspended on its own: the patrol runs on and ends the cycle.
  attack->suspend();
  // With the attack suspended, the patrol still flies the route and locks on, but gives no chase;
  // the end of the cycle comes from the patrol.
  EXPECT_THAT(commands(run.tick()), ElementsAre(kWaypoint, kNavigate, kFlares, kLockOn, kEnd));
}

TEST(WingmanAttack, TargetDownPlaysWing7EveryCycleGivesControlBackAndStillAttacks) {
  // A destroyed target makes the attack play Wing7, give the response value and still chase. It
  // then gives control back, so two cycle ends follow.
  CharacterRun run = patrol(closeAttack() + Lines{answer("Sim_BConditions_TargetDestroyed", 1)});
  for (int cycle = 0; cycle < 2; ++cycle) {
    SCOPED_TRACE(cycle);
    // Back at the top, the attack ends the cycle itself; the patrol then ends it too.
    EXPECT_THAT(commands(run.tick()), ElementsAre(kLockOn, kWing7, kResponse, kChase, kEnd, kEnd));
    // After giving control back on each cycle, the top behaviour has no delegate.
    EXPECT_EQ(run.top().getDelegate(), nullptr);
  }
}

TEST(WingmanAttack, CommandsOneToSixAreAcknowledgedAndGiveControlBack) {
  // 0, 7 and 13 lie outside 1..6, and the cases expect them to be ignored.
  const std::int32_t commandsAsked[] = {0, 1, 2, 3, 4, 5, 6, 7, 13};
  for (const std::int32_t last : commandsAsked) {
    SCOPED_TRACE(last);
    CharacterRun run = patrol(closeAttack() + Lines{answer("Sim_BConditions_LastWingmanCommand", last)});
    const Lines calls = run.tick();
    // Asked anew in each of its six steps, whatever it is.
    EXPECT_EQ(count(calls, asked("Sim_BConditions_LastWingmanCommand", std::to_string(last))), 6u);
    // Only commands 1 to 6 are acknowledged. Each of them also gives control back, which is where
    // the second kEnd comes from.
    const bool acted = last >= 1 && last <= 6;
    EXPECT_THAT(commands(calls), ElementsAreArray(acted ? Lines{kLockOn, kAcknowledge, kChase, kEnd, kEnd}
                                                        : Lines{kLockOn, kChase, kEnd}));
  }
}

// The cases show these rules. At range 2000 the gun fires whatever the weapon count. At 2500 the
// missile needs a count of 0. A range error cancels both. Out of sight drops the tanks before the
// chase. The launch needs a launch-zone answer of exactly 1. Chaff and flares need a draw above 25
// and a miss.
TEST(WingmanAttack, SightRangeWeaponLaunchZoneAndMissDecideTheOrders) {
  struct Case {
    const char* name;
    Lines answers;
    Lines orders;  // of the attack, between the lock-on and the end of cycle
  };
  // Both helpers script a single query, with an optional error for the range.
  auto range = [](double r, std::int32_t error = 0) { return answer("Sim_BConditions_TargetRange", r, error); };
  auto weapons = [](std::int32_t n) { return answer("Sim_BConditions_WeaponCount", n); };
  const Case cases[] = {
      {"range 2000, no rounds", {range(2000), weapons(0)}, {kChase, kGun}},
      {"range 2000, two rounds", {range(2000), weapons(2)}, {kChase, kGun}},
      {"range 2500, weapon used up", {range(2500), weapons(0)}, {kChase, kMissile}},
      {"range 2500, two rounds", {range(2500), weapons(2)}, {kChase}},
      {"range 2500 in error", {range(2500, 6), weapons(0)}, {kChase}},
      {"range 1500 in error", {range(1500, 6)}, {kChase}},
      {"out of sight", {answer("Sim_BConditions_LineOfSight", 0)}, {kTanks, kChase}},
      {"in the launch zone", {answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1)}, {kChase, kLaunch}},
      {"launch zone answers 2", {answer("Sim_BConditions_TargetInCurrentMissileDLZ", 2)}, {kChase}},
      {"draw 25.5 after a miss",
       {answer("Sim_BConditions_Random", 25.5), answer("Sim_BConditions_TargetMissed", 1)},
       {kChase, kChaff, kFlares}},
      {"draw 25.5, no miss", {answer("Sim_BConditions_Random", 25.5)}, {kChase}},
      {"draw 25 after a miss",
       {answer("Sim_BConditions_Random", 25), answer("Sim_BConditions_TargetMissed", 1)},
       {kChase}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = patrol(closeAttack() + c.answers);
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(Lines{kLockOn} + c.orders + Lines{kEnd}));
  }
}

TEST(WingmanAttack, DrawIsAskedWithTheOwnIdWithoutAnErrorQueryAndAMissIsAskedOnlyAboveTwentyFive) {
  // A draw of exactly 25, reported with error 3, while a miss is also scripted.
  CharacterRun atLimit =
      patrol(closeAttack() + Lines{answer("Sim_BConditions_Random", 25, 3), answer("Sim_BConditions_TargetMissed", 1)});
  Lines calls = atLimit.tick();
  // The draw is the last query before the end of the cycle. No error query follows it, and no miss
  // query either.
  EXPECT_THAT(Lines(calls.end() - 2, calls.end()), ElementsAre(asked("Sim_BConditions_Random", "25"), kEnd));
  EXPECT_FALSE(asksFor(calls, "Sim_BConditions_TargetMissed"));

  // An error reported for the draw does not hold it back.
  CharacterRun above = patrol(
      closeAttack() + Lines{answer("Sim_BConditions_Random", 25.5, 3), answer("Sim_BConditions_TargetMissed", 1)});
  calls = above.tick();
  // At 25.5 the error 3 does not stop the miss query, and the chaff and flares follow.
  EXPECT_THAT(Lines(calls.end() - 5, calls.end()),
              ElementsAre(asked("Sim_BConditions_Random", "25.5"), asked("Sim_BConditions_TargetMissed", "1"), kChaff,
                          kFlares, kEnd));
}

// ---------------------------------------------------------------------------
// AGLevelBehavior

CharacterRun bomber(const Lines& answers) {
  return CharacterRun(&runtime::makeBehavior<library::AGLevelBehavior>, answers);
}

TEST(LevelBomber, TargetAliveBombsAndTargetDestroyedGoesHomeOnEveryCycle) {
  // A draw of 50 is above 25, so the warning is never asked in these cases.
  const std::string draw = asked("Sim_BConditions_Random", "50");
  struct Case {
    const char* name;
    std::int32_t destroyed;
    Lines trace;
  };
  // A destroyed answer of 1 sends the bomber home. 0 looks for the best target and then bombs. 2
  // skips the best target but still bombs. Both cycles give the same trace.
  const Case cases[] = {
      {"alive",
       0,
       {draw, asked("Sim_BConditions_PrimaryTargetDestroyed", "0"),
        asked("Sim_BConditions_PrimaryTargetDestroyed", "0"), kBestTarget, kIronBomb, kLevelRelease, kEnd}},
      {"destroyed", 1, {draw, asked("Sim_BConditions_PrimaryTargetDestroyed", "1"), kGoHome, kEnd}},
      // Neither true nor false: no best target, but the bombs all the same.
      {"answers 2",
       2,
       {draw, asked("Sim_BConditions_PrimaryTargetDestroyed", "2"),
        asked("Sim_BConditions_PrimaryTargetDestroyed", "2"), kIronBomb, kLevelRelease, kEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = bomber({answer("Sim_BConditions_Random", 50), answer("Sim_BConditions_RwrWarning", 1),
                               answer("Sim_BConditions_PrimaryTargetDestroyed", c.destroyed)});
    for (int cycle = 0; cycle < 2; ++cycle) EXPECT_THAT(run.tick(), ElementsAreArray(c.trace));
  }
}

TEST(LevelBomber, DrawOfTwentyFiveOrLessAsksForTheWarningAndDropsFlaresWhenItIsOne) {
  struct Case {
    double draw;
    std::int32_t warning;
    Lines start;  // the calls before the first target query
  };
  // Draws of 25 and below, including -3, ask for the warning. Flares need a warning of exactly 1.
  // At 25.5 the warning is not asked.
  const Case cases[] = {
      {25.0, 1, {asked("Sim_BConditions_Random", "25"), asked("Sim_BConditions_RwrWarning", "1"), kFlares}},
      {25.0, 0, {asked("Sim_BConditions_Random", "25"), asked("Sim_BConditions_RwrWarning", "0")}},
      {-3.0, 2, {asked("Sim_BConditions_Random", "-3"), asked("Sim_BConditions_RwrWarning", "2")}},
      {25.5, 1, {asked("Sim_BConditions_Random", "25.5")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.draw << ", warning " << c.warning);
    // An error reported for the draw is never asked for.
    CharacterRun run =
        bomber({answer("Sim_BConditions_Random", c.draw, 3), answer("Sim_BConditions_RwrWarning", c.warning),
                answer("Sim_BConditions_PrimaryTargetDestroyed", 1)});
    EXPECT_THAT(run.tick(),
                ElementsAreArray(c.start + Lines{asked("Sim_BConditions_PrimaryTargetDestroyed", "1"), kGoHome, kEnd}));
  }
}

TEST(LevelBomber, AttachLooksUpNothingAndSuspendedMakesNoCall) {
  CharacterRun run = bomber({});
  // Building the bomber traces only the attach, the call-interval query and the start, with no
  // sound lookup.
  EXPECT_THAT(run.take(), ElementsAre("> attach 7", "Sim_Conditions_GetCharacterCallInterval(7) = 1", "> start 7"));
  run.top().suspend();
  EXPECT_THAT(run.tick(), IsEmpty());
}

TEST(LevelBomber, CommandRecordLeavesTheCommandPendingAndRunsOneCycleWithoutRescheduling) {
  ModuleRun module(R"({"entities": [{"name": "F111_1", "id": 7}],
      "answers": [{"call": "Sim_BConditions_Random", "value": 80},
                  {"call": "Sim_BConditions_PrimaryTargetDestroyed", "value": 1}]})");
  const Lines cycle{asked("Sim_BConditions_Random", "80"), asked("Sim_BConditions_PrimaryTargetDestroyed", "1"),
                    kGoHome, kEnd};
  // Advances to 0.5, so that the record arrives before the regular tick at 1.0.
  module.host().runUntil(0.5);
  // The go-home record runs one full cycle. It is not acted on as a command, and no reschedule
  // follows.
  EXPECT_THAT(module.deliver(7, runtime::kEventCommand, library::kGoHomeCommand),
              ElementsAreArray(Lines{"> handleEvent 7 {-2,-2,10,-1,3}"} + cycle));
  EXPECT_EQ(module.character(7).getPendingCommand(), library::kGoHomeCommand);
  // The tick chain is as it was: one tick a second.
  EXPECT_THAT(module.runUntil(1.0),
              ElementsAreArray(Lines{"> handleEvent 7 {-2,-2,0,-1,1}"} + cycle + Lines{scheduled(7)}));
  EXPECT_EQ(module.character(7).getPendingCommand(), library::kGoHomeCommand);
}

// ---------------------------------------------------------------------------
// SAM_PLAYER_5Behavior

CharacterRun playerHunter(const Lines& answers) {
  return CharacterRun(&runtime::makeBehavior<library::SAM_PLAYER_5Behavior>, answers);
}
// The engaged flag as a character variable: 0 is idle, 1 is engaged, and exact comparison leaves
// any other value alone.
float engaged(CharacterRun& run) { return run.character().getCharacterVariable(library::kCharVarEngaged); }

// The current air target: the player or not, its altitude and range, each
// float query with its error.
Lines target(bool human, double altitude, double range, std::int32_t altitudeError = 0, std::int32_t rangeError = 0) {
  // The player flag is scripted as 1 or 0. The altitude and range each carry their own error for
  // the error query.
  return {answer("Sim_BConditions_TargetIsHuman", human ? 1 : 0),
          answer("Sim_BConditions_TargetAltitude", altitude, altitudeError),
          answer("Sim_BConditions_TargetRange", range, rangeError)};
}

TEST(PlayerHunter, TargetStartAndStopByAltitudeAndRange) {
  struct Case {
    const char* name;
    float flag;
    Lines answers;
    Lines orders;
    float flagAfter;
  };
  const Lines destroyed{answer("Sim_BConditions_TargetDestroyed", 1)};
  // When idle, the player beyond 14000 changes target and stops, from 10000 to 14000 it stops,
  // from 9001 to 9999 nothing happens, and within 9000 above an altitude of 120 it starts and sets
  // the flag. A target other than the player changes target first and is then judged the same way.
  const Case cases[] = {
      {"player at 14000", 0.0f, target(true, 100, 14000), {kStop}, 0.0f},
      {"player at 14001", 0.0f, target(true, 100, 14001), {kNext, kStop}, 0.0f},
      {"player at 9000, above 120", 0.0f, target(true, 121, 9000), {kStart}, 1.0f},
      {"player at 9000, at 120", 0.0f, target(true, 120, 9000), {}, 0.0f},
      {"player at 9001", 0.0f, target(true, 500, 9001), {}, 0.0f},
      {"player at 9999", 0.0f, target(true, 500, 9999), {}, 0.0f},
      {"player at 10000", 0.0f, target(true, 500, 10000), {kStop}, 0.0f},
      // The start does not ask for the player: the next target is judged alike.
      {"other target at 5000", 0.0f, target(false, 500, 5000), {kNext, kStart}, 1.0f},
      {"other target at 12000", 0.0f, target(false, 500, 12000), {kNext, kStop}, 0.0f},
      {"destroyed while idle", 0.0f, target(true, 100, 5000) + destroyed, {}, 0.0f},
      // Engaged: the player is not asked for; the target changes only beyond 14000.
      {"engaged, other target at 14001", 1.0f, target(false, 100, 14001), {kNext, kStop}, 0.0f},
      {"engaged, other target at 9500", 1.0f, target(false, 500, 9500), {}, 1.0f},
      {"engaged, low at 5000", 1.0f, target(false, 100, 5000), {}, 1.0f},
      {"engaged, destroyed at 5000", 1.0f, target(false, 100, 5000) + destroyed, {kStop}, 0.0f},
      {"engaged, destroyed in range", 1.0f, target(false, 500, 5000) + destroyed, {kStart}, 1.0f},
      // The flag is compared exactly: 0.5 is neither idle nor engaged.
      {"flag 0.5, destroyed at 5000", 0.5f, target(false, 100, 5000) + destroyed, {}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = playerHunter(c.answers);
    run.character().setCharacterVariable(library::kCharVarEngaged, c.flag);
    const Lines calls = run.tick();
    EXPECT_THAT(commands(calls), ElementsAreArray(c.orders + Lines{kEnd}));
    // The player query is asked only while the flag is exactly 0.
    EXPECT_EQ(asksFor(calls, "Sim_BConditions_TargetIsHuman"), c.flag == 0.0f);
    EXPECT_EQ(engaged(run), c.flagAfter);
  }
}

TEST(PlayerHunter, AsksTheErrorRightAfterEachFloatThatPassesAndAnErrorCancelsOnlyItsAction) {
  struct Case {
    const char* name;
    Lines answers;
    Lines trace;
  };
  // The error query answering 2, as scripted in these cases for the altitude or the range.
  const std::string error = "Sim_Conditions_GetLastBehaviorApiError() = 2";
  // The full trace: the range is asked for the target change, then the altitude and range for the
  // start, then the range for the stop. Each float whose comparison holds is followed at once by
  // its error query.
  const Case cases[] = {
      {"player at 5000",
       target(true, 500, 5000),
       {asked("Sim_BConditions_TargetIsHuman", "1"), asked("Sim_BConditions_TargetRange", "5000"),
        asked("Sim_BConditions_TargetAltitude", "500"), kNoError, asked("Sim_BConditions_TargetRange", "5000"),
        kNoError, kStart, kEnd}},
      // Step 1 keeps the target; step 2 asks the altitude only, and step 3 stops.
      {"altitude in error, at 12000",
       target(true, 500, 12000, 2),
       {asked("Sim_BConditions_TargetIsHuman", "1"), asked("Sim_BConditions_TargetRange", "12000"),
        asked("Sim_BConditions_TargetAltitude", "500"), error, asked("Sim_BConditions_TargetRange", "12000"), kNoError,
        kStop, kEnd}},
      {"range in error, at 15000",
       target(true, 500, 15000, 0, 2),
       {asked("Sim_BConditions_TargetIsHuman", "1"), asked("Sim_BConditions_TargetRange", "15000"), error,
        asked("Sim_BConditions_TargetAltitude", "500"), kNoError, asked("Sim_BConditions_TargetRange", "15000"),
        asked("Sim_BConditions_TargetRange", "15000"), error, kEnd}},
      {"range in error, at 5000",
       target(true, 500, 5000, 0, 2),
       {asked("Sim_BConditions_TargetIsHuman", "1"), asked("Sim_BConditions_TargetRange", "5000"),
        asked("Sim_BConditions_TargetAltitude", "500"), kNoError, asked("Sim_BConditions_TargetRange", "5000"), error,
        asked("Sim_BConditions_TargetRange", "5000"), kEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = playerHunter(c.answers);
    EXPECT_THAT(run.tick(), ElementsAreArray(c.trace));
  }
}

TEST(PlayerHunter, TargetDestroyedWhileEngagedStopsAndTheHuntForThePlayerStartsAgain) {
  CharacterRun run =
      playerHunter(target(false, 500, 5000) + Lines{answer("Sim_BConditions_TargetIsHuman", 1, 0, during(1, 1)),
                                                    answer("Sim_BConditions_TargetDestroyed", 1, 0, during(2, 2)),
                                                    answer("Sim_BConditions_TargetAltitude", 100, 0, during(2, 2))});
  EXPECT_THAT(commands(run.tick()), ElementsAre(kStart, kEnd));
  // Destroyed while engaged and low at 5000: the site stops and returns to idle.
  EXPECT_THAT(commands(run.tick()), ElementsAre(kStop, kEnd));
  EXPECT_EQ(engaged(run), 0.0f);
  // Idle again, and the target is not the player.
  EXPECT_THAT(commands(run.tick()), ElementsAre(kNext, kStart, kEnd));
}

TEST(PlayerHunter, SuspendedMakesNoCall) {
  // While suspended there is no call, and the flag stays 0.
  CharacterRun run = playerHunter(target(true, 500, 5000));
  run.top().suspend();
  EXPECT_THAT(run.tick(), IsEmpty());
  EXPECT_EQ(engaged(run), 0.0f);
}

TEST(PlayerHunter, AsFirstMemberBeforeATriggerProgram) {
  // AAA1 runs the site alone; AAA2 runs the same site followed by the trigger program. At 9500
  // neither a start nor a stop happens, so the cycle has no orders.
  ModuleRun module(R"({"entities": [{"name": "AAA1", "id": 7}, {"name": "AAA2", "id": 8}],
      "answers": [{"call": "Sim_BConditions_TargetIsHuman", "value": 1},
                  {"call": "Sim_BConditions_TargetAltitude", "value": 500},
                  {"call": "Sim_BConditions_TargetRange", "value": 9500}]})");
  const Lines cycle{asked("Sim_BConditions_TargetIsHuman", "1"),    asked("Sim_BConditions_TargetRange", "9500"),
                    asked("Sim_BConditions_TargetAltitude", "500"), kNoError,
                    asked("Sim_BConditions_TargetRange", "9500"),   asked("Sim_BConditions_TargetRange", "9500")};
  // Rewrites the first "(7" of each line into "(8". The error query has no id argument and is left
  // unchanged.
  auto of8 = [](Lines lines) {
    for (std::string& line : lines) {
      if (const std::size_t at = line.find("(7"); at != std::string::npos) line.replace(at, 2, "(8");
    }
    return lines;
  };
  EXPECT_THAT(module.runUntil(1.0),
              ElementsAreArray(Lines{"> handleEvent 7 {-2,-2,0,-1,1}"} + cycle + Lines{kEnd, scheduled(7)} +
                               Lines{"> handleEvent 8 {-2,-2,0,-1,1}"} + of8(cycle) +
                               Lines{"Sim_Behavior_SetEndCycle(8)", "Sim_Script_TsensorOn(8)", scheduled(8)}));

  // A command only runs the site's list once more, and stays pending.
  EXPECT_THAT(
      module.deliver(8, runtime::kEventCommand, library::kWeaponFreeCommand),
      ElementsAreArray(Lines{"> handleEvent 8 {-2,-2,17,-1,3}"} + of8(cycle) + Lines{"Sim_Behavior_SetEndCycle(8)"}));
  // The weapons-free record stays pending, and no reschedule follows the extra run.
  EXPECT_EQ(module.character(8).getPendingCommand(), library::kWeaponFreeCommand);

  // A suspend record stops the trigger program only.
  EXPECT_THAT(module.deliver(8, runtime::kEventSuspend), ElementsAre("> handleEvent 8 {-2,-2,0,-1,5}"));
  // After the suspend record, the site still ticks and reschedules, but no sensor line appears.
  const Lines second = module.runUntil(2.0);
  EXPECT_THAT(Lines(second.end() - 2, second.end()), ElementsAre("Sim_Behavior_SetEndCycle(8)", scheduled(8)));
  EXPECT_FALSE(asksFor(second, "Sim_Script_TsensorOn"));
}

// ---------------------------------------------------------------------------
// Results that are not a number: not above any limit, and not at or beyond one.

TEST(NotANumber, CountsAsNotAboveAndNotAtOrBeyondEveryLimit) {
  {
    SCOPED_TRACE("primary distance: leader and close attack, no wedge");
    // With the primary distance NaN, the leader attack and the close attack run, but the wedge
    // does not.
    NotANumber<&runtime::HostApi::Sim_BConditions_DistanceToPrimaryTarget> nan;
    CharacterRun run = patrol(calm() + primaryAt(50000, 1));
    EXPECT_THAT(commands(run.tick()), ElementsAre(kLockOn, kShandel, kLockOn, kChase, kEnd));
  }
  {
    SCOPED_TRACE("attack range: the gun, no missile");
    // With the range NaN, the gun fires, and the missile is not chosen even with weapon count 0.
    NotANumber<&runtime::HostApi::Sim_BConditions_TargetRange> nan;
    CharacterRun run = patrol(closeAttack() + Lines{answer("Sim_BConditions_WeaponCount", 0)});
    EXPECT_THAT(commands(run.tick()), ElementsAre(kLockOn, kChase, kGun, kEnd));
  }
  {
    SCOPED_TRACE("draws: the bomber's passes, the attack's does not");
    // The bomber's draw of 25 or less holds for NaN, so the warning is asked and the flares drop.
    // The attack's draw above 25 fails, so no miss is asked.
    NotANumber<&runtime::HostApi::Sim_BConditions_Random> nan;
    CharacterRun attack = patrol(closeAttack() + Lines{answer("Sim_BConditions_TargetMissed", 1)});
    EXPECT_THAT(commands(attack.tick()), ElementsAre(kLockOn, kChase, kEnd));
    CharacterRun run =
        bomber({answer("Sim_BConditions_RwrWarning", 1), answer("Sim_BConditions_PrimaryTargetDestroyed", 1)});
    EXPECT_THAT(commands(run.tick()), ElementsAre(kFlares, kGoHome, kEnd));
  }
  {
    SCOPED_TRACE("site range: no target change, start, never a stop");
    // With the range NaN there is no target change and no stop. At altitude 500 the site starts,
    // while at 100 it does nothing.
    NotANumber<&runtime::HostApi::Sim_BConditions_TargetRange> nan;
    CharacterRun starts = playerHunter(target(true, 500, 20000));
    EXPECT_THAT(commands(starts.tick()), ElementsAre(kStart, kEnd));
    CharacterRun low = playerHunter(target(true, 100, 20000));
    EXPECT_THAT(commands(low.tick()), ElementsAre(kEnd));
  }
  {
    SCOPED_TRACE("site altitude: no start");
    // With the altitude NaN the above-120 test fails, so there is no start at any range.
    NotANumber<&runtime::HostApi::Sim_BConditions_TargetAltitude> nan;
    CharacterRun run = playerHunter(target(true, 500, 5000));
    EXPECT_THAT(commands(run.tick()), ElementsAre(kEnd));
  }
}

}  // namespace
