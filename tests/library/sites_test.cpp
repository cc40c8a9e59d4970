// SAM and AAA sites: the commands they obey, and the choice of target and
// the start and stop of combat by the target's altitude and range.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/formation_command.h"
#include "library_fixture.h"

namespace {

using namespace librarytest;
using testing::ElementsAre;
using testing::ElementsAreArray;

using Lines = std::vector<std::string>;

const std::string kNext = "Sim_BActions_NextAirTarget(7)";
const std::string kStart = "Sim_BActions_StartCombat(7)";
const std::string kStop = "Sim_BActions_StopCombat(7)";

// An air target at that altitude and range; `errors` makes both queries
// report an error: 'a' the altitude, 'r' the range.
Lines target(double altitude, double range, bool air = true, const std::string& errors = "") {
  // Each query's third argument is its error flag: a letter in `errors` sets it to 1 for that
  // query only. The air-target answer never reports an error.
  return {answer("Sim_BConditions_TargetAltitude", altitude, errors.find('a') != std::string::npos ? 1 : 0),
          answer("Sim_BConditions_TargetRange", range, errors.find('r') != std::string::npos ? 1 : 0),
          answer("Sim_BConditions_TargetIsAnAirTarget", air ? 1 : 0)};
}

// Builds a fresh character that runs the short-range site's behaviour against these answers.
// longRange below does the same with the long-range behaviour, so each case starts from a clean
// state.
CharacterRun shortRange(const Lines& answers) {
  return CharacterRun(&runtime::makeBehavior<library::Sam3MilesBehavior>, answers);
}
CharacterRun longRange(const Lines& answers) {
  return CharacterRun(&runtime::makeBehavior<library::SAM20milesBehavior>, answers);
}

TEST(SiteCommands, ActedOnAndClearedWhileTheTargetStepsStillRun) {
  struct Case {
    std::int32_t command;
    std::string action;
  };
  const Case cases[] = {
      {library::kWeaponFreeCommand, "Sim_Script_TenableCombat(7)"},
      {library::kWeaponSafeCommand, "Sim_Script_TdisableCombat(7)"},
      {library::kExplodeCommand, "Sim_Script_Texplode(7)"},
      {library::kStopCommand, "Sim_Script_Sleep(7)"},
      {library::kResumeMissionCommand, "Sim_Script_WakeUp(7)"},
  };
  // Both sites take each command, so one loop checks both with the same pending value.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // A target in the short-range envelope: combat starts after the command.
    CharacterRun shortSite = shortRange(target(2000, 5400));
    shortSite.character().setPendingCommand(c.command);
    // The command's action comes before kStart, so the command is handled ahead of the target
    // steps within the same tick.
    EXPECT_THAT(commands(shortSite.tick()), ElementsAre(c.action, kStart, kEnd));
    // A pending value of 0 means the command was consumed; a second tick would not repeat the
    // action.
    EXPECT_EQ(shortSite.character().getPendingCommand(), 0);

    CharacterRun longSite = longRange(target(2000, 20000));
    longSite.character().setPendingCommand(c.command);
    EXPECT_THAT(commands(longSite.tick()), ElementsAre(c.action, kStart, kEnd));
    EXPECT_EQ(longSite.character().getPendingCommand(), 0);
  }
}

TEST(SiteCommands, AircraftCommandsStayPending) {
  // Besides the named aircraft commands, the raw codes 5, 19 and -1 are also left alone by the
  // site.
  const std::int32_t aircraftOnly[] = {library::kAttackPlayerCommand, library::kGoHomeCommand,
                                       library::kTakeoffCommand, library::kStrikeCommand, 5, 19, -1};
  for (const std::int32_t command : aircraftOnly) {
    SCOPED_TRACE(command);
    CharacterRun run = shortRange(target(2000, 5400));
    run.character().setPendingCommand(command);
    // Two passes show that an unhandled command is neither cleared nor acted on later, while
    // combat still starts on each pass.
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_THAT(commands(run.tick()), ElementsAre(kStart, kEnd));
      EXPECT_EQ(run.character().getPendingCommand(), command);
    }
  }
}

TEST(ShortRangeSite, AsksEachQueryAsWrittenAndTheErrorOnlyWhenItMatters) {
  CharacterRun run = shortRange(target(2000, 5400));
  // This checks the full trace, queries included, rather than only the commands. Step 3 asks for
  // altitude and range afresh, each followed by an error check; no error check appears before step
  // 3.
  EXPECT_THAT(run.tick(), ElementsAre("Sim_BConditions_TargetAltitude(7) = 2000",  // 2: not low
                                      "Sim_BConditions_TargetIsAnAirTarget(7) = 1",
                                      "Sim_BConditions_TargetRange(7) = 5400",  // in search range
                                      "Sim_BConditions_TargetAltitude(7) = 2000",  // 3: altitude written twice
                                      "Sim_Conditions_GetLastBehaviorApiError() = 0",
                                      "Sim_BConditions_TargetAltitude(7) = 2000",
                                      "Sim_Conditions_GetLastBehaviorApiError() = 0",
                                      "Sim_BConditions_TargetRange(7) = 5400",
                                      "Sim_Conditions_GetLastBehaviorApiError() = 0", kStart, kEnd));
}

TEST(ShortRangeSite, TargetAndCombatByAltitudeAndRange) {
  struct Case {
    const char* name;
    Lines answers;
    Lines commands;
  };
  // The pairs bracket the limits. Altitude 120 asks for the next target and 2000 does not. With
  // altitude 2000 and range 5400, combat starts; at 3500 and 5401 there is no start and no stop.
  // At altitude 4000, range 7000 stops combat and 6999 does not.
  const Case cases[] = {
      // Step 3 judges the new target, which the host reports alike.
      {"at 120 and 5400", target(120, 5400), {kNext, kStart, kEnd}},
      {"at 2000 and 5400", target(2000, 5400), {kStart, kEnd}},
      {"at 3500 and 5401", target(3500, 5401), {kEnd}},
      {"at 3600 and 5500", target(3600, 5500), {kEnd}},
      {"at 2000 and 5700", target(2000, 5700), {kNext, kEnd}},
      {"not an air target", target(2000, 5400, false), {kNext, kStart, kEnd}},
      {"at 100", target(100, 5000), {kNext, kStop, kNext, kEnd}},
      {"at 4000 and 7000", target(4000, 7000), {kNext, kStop, kNext, kEnd}},
      {"at 4000 and 6999", target(4000, 6999), {kNext, kEnd}},
      // An erroneous altitude is neither low nor high, an erroneous range neither near nor far.
      {"at 50 in error", target(50, 5600, true, "a"), {kEnd}},
      {"at 5000 in error and 8000", target(5000, 8000, true, "a"), {kNext, kEnd}},
      {"at 2000 and 5000 in error", target(2000, 5000, true, "r"), {kEnd}},
      {"at 4000 and 8000 in error", target(4000, 8000, true, "r"), {kEnd}},
  };
  // Each case gets its own run and a single tick, so no state carries over from one case to the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = shortRange(c.answers);
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.commands));
  }
}

TEST(LongRangeSite, TargetAndCombatByAltitudeAndRange) {
  struct Case {
    const char* name;
    Lines answers;
    Lines commands;
  };
  // Range 35999 can start combat and 36000 ends the pass. Altitude 121 starts combat where 120
  // does not, and 100 at 36000 still only asks for the next target.
  const Case cases[] = {
      // Out of range ends the pass: neither start nor stop.
      {"at 36000", target(5000, 36000), {kNext, kEnd}},
      {"at 100 and 36000", target(100, 36000), {kNext, kEnd}},
      {"at 121 and 35999", target(121, 35999), {kStart, kEnd}},
      {"at 120 and 35999", target(120, 35999), {kEnd}},
      {"not an air target", target(5000, 20000, false), {kNext, kStart, kEnd}},
      {"at 5000 in error", target(5000, 20000, true, "a"), {kEnd}},
      {"at 5000 and 40000 in error", target(5000, 40000, true, "r"), {kEnd}},
  };
  // Only the commands are compared here, not the query trace.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = longRange(c.answers);
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.commands));
  }
}

}  // namespace
