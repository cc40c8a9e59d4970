// The flight manager and its commands, navigation, and the strike flight:
// dispatch by formation position, the leader's list and the wingman's list,
// each pass as scripted host answers against the host calls it makes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/AG_BlueBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sub_AG_Blue_1Behavior.h"
#include "library/Sub_AG_Blue_2Behavior.h"
#include "library/formation_command.h"
#include "library/library_behavior.h"
#include "library_fixture.h"
#include "runtime/character_event.h"

namespace {

using namespace librarytest;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The flight manager plays this phrase at the start of each pass it runs in full; the
// unknown-command and hand-over tests show that it is left out whenever a pending command or an
// earlier hand-over cuts the manager's pass short.
const std::string kIdle = R"(Sim_Actions_PlayFrase(7, "@", 0))";
// Each constant is a host call written exactly as the recorder writes it, so any change of
// argument, spacing or spelling in the library makes the comparisons below fail.
const std::string kLightsOn = "Sim_Actions_SetLights(7, 1)";
const std::string kLightsOff = "Sim_Actions_SetLights(7, 0)";
const std::string kNavigate = "Sim_BActions_Navigate(7)";
// The flight manager commands this when another member is on our target and it is not the primary;
// the strike lists command it too.
const std::string kNextAirTarget = "Sim_BActions_NextAirTarget(7)";
// Chaff and flares always come as a pair in the expectations, chaff first, both for navigation's
// missile defence and for the strike lists.
const std::string kChaff = "Sim_BActions_DropChaff(7)";
const std::string kFlares = "Sim_BActions_DropFlares(7)";
const std::string kLaunch = "Sim_BActions_LaunchWeapon(7)";
const std::string kLevelRelease = "Sim_BActions_LevelRelease(7)";
const std::string kDiveBomb = "Sim_BActions_DiveBomb(7)";
// Played as the leader and wingman hand over to the dogfight; its defensive twin goes with the SAM
// break.
const std::string kOffensive = R"(Sim_Actions_PlayFrase(7, "ENGAGING_OFFENSIVE", 0))";
const std::string kDefensive = R"(Sim_Actions_PlayFrase(7, "ENGAGING_DEFENSIVE", 0))";

using Lines = std::vector<std::string>;

// The class name of b's delegate, or "" without one.
std::string delegateOf(const runtime::Behavior& b) { return b.getDelegate() ? b.getDelegate()->getName() : ""; }

// --- Flight manager, run inline by the navigation list -----------------------

// A computer-flown aircraft in flight.
const Lines kInFlight = {answer("Sim_BConditions_FlightStageCondition", 5)};

// The navigation pass when the flight manager neither hands over nor acts.
const Lines kQuietNavigation = {kIdle, kLightsOff, kNavigate, kEnd};

// Every flight-manager and navigation test starts from a fresh run rooted at NavigateBehavior, so
// no delegate or pending command carries over from one case to the next.
CharacterRun navigation(const Lines& answers) {
  return CharacterRun(&runtime::makeBehavior<library::NavigateBehavior>, answers);
}

// The error query never appears in this pass: no query matched, so no error was needed. The next
// test shows that a match brings it in at once.
TEST(FlightManager, QuietPassAsksEachQueryAsWrittenAndTheErrorOnlyWhenItMatters) {
  // Queries with no scripted answer come back as 0, as the expected lines show. That gives a
  // computer-flown aircraft with no member on our target, no missile launched, and stage 5 from
  // kInFlight.
  CharacterRun run = navigation(kInFlight);
  // ElementsAre checks the order and the count. Asking one query an extra time, or once fewer,
  // fails the test, even when the commands stay the same.
  EXPECT_THAT(run.tick(), ElementsAre(kIdle,                                            // 1
                                      "Sim_Conditions_IsControlledByPlayer(7) = 0",     // 11
                                      "Sim_BConditions_FlightStageCondition(7) = 5",    // 12
                                      "Sim_BConditions_FlightStageCondition(7) = 5",    // 13
                                      "Sim_BConditions_FlightStageCondition(7) = 5",    // 14
                                      "Sim_Conditions_IsAnyMemberOnMyTarget(7) = 0",    // 15
                                      "Sim_BConditions_FlightStageCondition(7) = 5",    // 16, compared twice
                                      kLightsOff,
                                      "Sim_Conditions_IsAAMissileLaunched(7) = 0",      // navigation 2
                                      "Sim_Conditions_IsSAMLaunched(7) = 0",
                                      "Sim_BConditions_FlightStageCondition(7) = 5",    // navigation 3
                                      kNavigate, kEnd));
}

// A match on IsAnyMemberOnMyTarget is only acted on once its error reads 0 and PrimaryTarget reads
// 0. FlightPhases shows the two other outcomes: an error of 3 or a primary answer of 1 both give
// the quiet navigation pass.
TEST(FlightManager, MemberOnOurTargetAsksTheErrorRightAfterTheMatch) {
  CharacterRun run = navigation(kInFlight + Lines{answer("Sim_Conditions_IsAnyMemberOnMyTarget", 1)});
  // The four lines must appear together in this order, with kNextAirTarget coming straight after
  // the PrimaryTarget answer.
  EXPECT_TRUE(containsRun(run.tick(), {"Sim_Conditions_IsAnyMemberOnMyTarget(7) = 1",
                                       "Sim_Conditions_GetLastBehaviorApiError() = 0",
                                       "Sim_BConditions_PrimaryTarget(7) = 0", kNextAirTarget}));
}

// Each known command is taken and cleared in the same pass. Commands that hand over end the pass
// without kNavigate or the kIdle phrase. The others change the character and let navigation go on,
// so kNavigate follows.
TEST(FlightManager, PendingCommands) {
  struct Case {
    std::int32_t command;
    Lines commands;
    // An empty string means there was no hand-over: navigation finished its own pass.
    std::string delegate;  // of the navigation behaviour, where the hand-over lands
  };
  // Go-home and orbit send no host command before they hand over. The navigate command also skips
  // one waypoint after it sets the new character.
  const Case cases[] = {
      {library::kTakeoffCommand, {"Sim_Actions_RescheduleTakeoffToNow(7)", kEnd}, "Sub_TakeofBehavior"},
      {library::kGoHomeCommand, {kEnd}, "SubGoHomeBehavior"},
      {library::kAttackPlayerCommand, {"Sim_Actions_LockOnPlayer(7)", kEnd}, "Sub_DogfightBehavior"},
      {library::kDoCapCommand, {R"(Sim_Actions_SetNewCharacter(7, "CAP"))", kNavigate, kEnd}, ""},
      {library::kDoCasCommand, {R"(Sim_Actions_SetNewCharacter(7, "CAS"))", kNavigate, kEnd}, ""},
      {library::kNavigateCommand,
       {R"(Sim_Actions_SetNewCharacter(7, "Navigate"))", "Sim_Actions_SkipWaypoints(7, 1)", kNavigate, kEnd},
       ""},
      {library::kResumeMissionCommand, {"Sim_Actions_SetInitialCharacter(7)", kNavigate, kEnd}, ""},
      {library::kStrikeCommand, {R"(Sim_Actions_SetNewCharacter(7, "Strike"))", kNavigate, kEnd}, ""},
      {library::kOrbitCommand, {kEnd}, "Sub_Hold_positionBehavior"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    CharacterRun run = navigation(kInFlight);
    run.character().setPendingCommand(c.command);
    // commands() keeps only the command lines and drops the query answers. Compare FlightPhases,
    // where commands() of a full pass equals kQuietNavigation. None of these lists has kIdle,
    // because the pending command is handled before the phrase.
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.commands));
    // A known command is consumed in the pass that obeys it, so the next tick does not obey it
    // again.
    EXPECT_EQ(run.character().getPendingCommand(), 0);
    // run.top() is the navigation behaviour. Its delegate is where the flight manager's hand-over
    // lands, because the manager runs inline inside navigation.
    EXPECT_EQ(delegateOf(run.top()), c.delegate);
  }
}

// Raw values such as 5, 19 and -1 go through the same path as the named commands the manager does
// not handle.
TEST(FlightManager, CommandsItDoesNotKnowStayPendingAndSilenceTheIdlePhrase) {
  const std::int32_t unknown[] = {library::kExplodeCommand, library::kStopCommand, library::kWeaponFreeCommand,
                                  library::kWeaponSafeCommand, 5, 19, -1};
  for (const std::int32_t command : unknown) {
    SCOPED_TRACE(command);
    CharacterRun run = navigation(kInFlight);
    run.character().setPendingCommand(command);
    // Two passes show the unknown command is never cleared. Each pass still skips the kIdle
    // phrase, sets the lights off and navigates, so navigation keeps flying while the command
    // waits.
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_THAT(commands(run.tick()), ElementsAre(kLightsOff, kNavigate, kEnd));
      EXPECT_EQ(run.character().getPendingCommand(), command);
    }
  }
}

// The command arrives as an event rather than as a pending value, and the manager acts on it
// during the delivery itself, without waiting for the next tick.
TEST(FlightManager, CommandRecordIsObeyedInTheSameDelivery) {
  CharacterRun run = navigation(kInFlight);
  runtime::CharacterEvent record;
  record.type = runtime::kEventCommand;
  record.command = library::kTakeoffCommand;
  // Taking the calls before the delivery clears out everything recorded so far, so the second take
  // holds only what the delivery caused.
  run.take();
  run.host().deliver(librarytest::kId, &record);
  Lines calls;
  // Lines that begin with "> " record the delivery itself, such as the handleEvent line. They are
  // dropped so that only the host calls are compared.
  for (const std::string& line : commands(run.take())) {
    if (!line.starts_with("> ")) calls.push_back(line);
  }
  EXPECT_THAT(calls, ElementsAre("Sim_Actions_RescheduleTakeoffToNow(7)", kEnd));
  // The delivered command leaves nothing pending, so the next tick does not reschedule the
  // take-off a second time.
  EXPECT_EQ(run.character().getPendingCommand(), 0);
  EXPECT_EQ(delegateOf(run.top()), "Sub_TakeofBehavior");
}

// The manager picks its phase from the player, the flight stage and the height, then either hands
// over or lets navigation go on. Hand-overs end the pass straight after the manager's own
// commands.
TEST(FlightManager, FlightPhases) {
  struct Case {
    const char* name;
    Lines answers;
    Lines commands;
    std::string delegate;
  };
  // Take-off is split at height 50. At 50 the manager turns the lights on and hands to the
  // take-off. At 51 it neither hands over nor touches the lights, and navigation commands
  // kNavigate. Stage 10 goes to refuelling only when the leader is not player-flown; with the
  // player leading it gives the quiet pass.
  const Case cases[] = {
      {"computer-flown in flight", {}, kQuietNavigation, ""},
      {"the player flies it", {answer("Sim_Conditions_IsControlledByPlayer", 1)}, {kIdle, kEnd},
       "Sub_CoPilotBehavior"},
      {"take-off stage at height 50",
       {answer("Sim_BConditions_FlightStageCondition", 2), answer("Sim_Conditions_GetAGL", 50)},
       {kIdle, kLightsOn, kEnd},
       "Sub_TakeofBehavior"},
      // Lights left alone: stage 2.
      {"take-off stage at height 51",
       {answer("Sim_BConditions_FlightStageCondition", 2), answer("Sim_Conditions_GetAGL", 51)},
       {kIdle, kNavigate, kEnd},
       ""},
      {"going home", {answer("Sim_BConditions_FlightStageCondition", 7)}, {kIdle, kLightsOn, kEnd},
       "Sub_Bug_OutBehavior"},
      {"air refuelling", {answer("Sim_BConditions_FlightStageCondition", 10)}, {kIdle, kEnd}, "Sub_RefuelBehavior"},
      {"air refuelling with the player leading",
       {answer("Sim_BConditions_FlightStageCondition", 10), answer("Sim_Conditions_IsLeaderControlledByPlayer", 1)},
       kQuietNavigation,
       ""},
      // The manager's pass ends there: no lights.
      {"another member on our target", {answer("Sim_Conditions_IsAnyMemberOnMyTarget", 1)},
       {kIdle, kNextAirTarget, kNavigate, kEnd},
       ""},
      {"another member on our target, query in error", {answer("Sim_Conditions_IsAnyMemberOnMyTarget", 1, 3)},
       kQuietNavigation,
       ""},
      {"another member on our primary target",
       {answer("Sim_Conditions_IsAnyMemberOnMyTarget", 1), answer("Sim_BConditions_PrimaryTarget", 1)},
       kQuietNavigation,
       ""},
  };
  // Each case gets its own run, so a delegate set by one case cannot change the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's answers follow kInFlight and win over it, so a case's stage answer replaces stage
    // 5.
    CharacterRun run = navigation(kInFlight + c.answers);
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.commands));
    EXPECT_EQ(delegateOf(run.top()), c.delegate);
  }
}

// With the player flying, the manager and the co-pilot take turns, one tick each. The loop checks
// two full rounds to make sure the hand-over happens again every time.
TEST(FlightManager, PlayerFlyingGoesToTheCoPilotOnEveryPassThatReachesIt) {
  CharacterRun run = navigation(kInFlight + Lines{answer("Sim_Conditions_IsControlledByPlayer", 1)});
  // The co-pilot leaves no state behind that would stop the next hand-over; the second round gives
  // the same calls as the first.
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(commands(run.tick()), ElementsAre(kIdle, kEnd));
    EXPECT_EQ(delegateOf(run.top()), "Sub_CoPilotBehavior");
    // The co-pilot gives control back to the root at once, and ends the cycle itself.
    EXPECT_THAT(run.tick(), ElementsAre(kEnd));
    // After the co-pilot gives control back, navigation has no delegate, so the next tick runs
    // navigation and its flight manager again from the start.
    EXPECT_EQ(delegateOf(run.top()), "");
  }
}

// --- Navigation -------------------------------------------------------------

TEST(Navigation, DefenceAndHolding) {
  struct Case {
    const char* name;
    Lines answers;
    Lines commands;
  };
  // Stage 8 makes navigation command HoldPosition itself and then kNavigate. This is unlike the
  // orbit command, which hands over to Sub_Hold_positionBehavior.
  const Case cases[] = {
      {"air-to-air missile launched", {answer("Sim_Conditions_IsAAMissileLaunched", 1)},
       {kIdle, kLightsOff, kChaff, kFlares, kNavigate, kEnd}},
      {"SAM launched", {answer("Sim_Conditions_IsSAMLaunched", 1)},
       {kIdle, kLightsOff, kChaff, kFlares, kNavigate, kEnd}},
      {"holding", {answer("Sim_BConditions_FlightStageCondition", 8)},
       {kIdle, kLightsOff, "Sim_BActions_HoldPosition(7)", kNavigate, kEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run = navigation(kInFlight + c.answers);
    for (int pass = 0; pass < 2; ++pass) EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.commands));
  }
}

// A pending go-home hands over before navigation reaches any of its steps. So the missile launch
// and stage 8 scripted here bring no chaff, flares or HoldPosition, and no query is recorded
// either.
TEST(Navigation, HandOverByTheFlightManagerEndsThePassAtOnce) {
  CharacterRun run = navigation({answer("Sim_Conditions_IsAAMissileLaunched", 1),
                                 answer("Sim_BConditions_FlightStageCondition", 8)});
  run.character().setPendingCommand(library::kGoHomeCommand);
  EXPECT_THAT(run.tick(), ElementsAre(kEnd));
  EXPECT_EQ(delegateOf(run.top()), "SubGoHomeBehavior");
}

// --- Strike flight: dispatch -----------------------------------------------

CharacterRun strike(const Lines& answers) {
  // The third argument maps the "Let's roll" sound to 21. That is why the leader's TV hand-over
  // below plays sound 21.
  return CharacterRun(&runtime::makeBehavior<library::AG_BlueBehavior>, answers, R"({"Let's roll": 21})");
}

// The expected dispatch line for a given formation position, in the form the recorder writes.
std::string position(std::int32_t p) { return "Sim_Conditions_GetMyFormationPosition(7) = " + std::to_string(p); }

// Position 1 is read once and goes to the leader's list. Any other value, including 0 and -1, is
// read a second time and goes to the wingman's list.
TEST(StrikeDispatch, ByFormationPosition) {
  struct Case {
    std::int32_t position;
    Lines calls;
    std::string delegate;
  };
  const Case cases[] = {
      {1, {position(1), kEnd}, "Sub_AG_Blue_1Behavior"},
      {2, {position(2), position(2), kEnd}, "Sub_AG_Blue_2Behavior"},
      {0, {position(0), position(0), kEnd}, "Sub_AG_Blue_2Behavior"},
      {-1, {position(-1), position(-1), kEnd}, "Sub_AG_Blue_2Behavior"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    CharacterRun run = strike({answer("Sim_Conditions_GetMyFormationPosition", c.position)});
    EXPECT_THAT(run.tick(), ElementsAreArray(c.calls));
    EXPECT_EQ(delegateOf(run.top()), c.delegate);
  }
}

// The second answer takes over only later, once the leader's pass is done. The third tick's
// dispatch then reads 2, which shows the dispatcher keeps no cached position.
TEST(StrikeDispatch, ListRunsOnEverySecondUpdateAndAPositionChangeTakesEffectAtTheNextDispatch) {
  CharacterRun run = strike({answer("Sim_Conditions_GetMyFormationPosition", 1),
                             answer("Sim_Conditions_GetMyFormationPosition", 2, 0, R"("from": 2.5)")});
  // The first tick is the dispatch. It hands over, and the leader's list runs only on the next
  // tick.
  run.tick();
  const Lines leader = run.tick();
  EXPECT_EQ(leader.front(), "Sim_Conditions_IsControlledByPlayer(7) = 0");
  EXPECT_EQ(leader.back(), kEnd);
  EXPECT_EQ(delegateOf(run.top()), "");  // the leader's list gave control back

  // The dispatcher runs again once the list has given control back, and this time it reads the new
  // position.
  EXPECT_THAT(run.tick(), ElementsAre(position(2), position(2), kEnd));
  EXPECT_EQ(delegateOf(run.top()), "Sub_AG_Blue_2Behavior");
  const Lines wingman = run.tick();
  EXPECT_EQ(wingman.back(), kEnd);
  EXPECT_EQ(delegateOf(run.top()), "");
}

// The leader's list hands to the co-pilot. The co-pilot gives control back, which leaves the
// dispatcher with no delegate, so the fourth tick dispatches again from position 1.
TEST(StrikeDispatch, PlayerFlyingTheLeaderGoesToTheCoPilotAndBackToTheDispatcher) {
  CharacterRun run = strike({answer("Sim_Conditions_GetMyFormationPosition", 1),
                             answer("Sim_Conditions_IsControlledByPlayer", 1)});
  run.tick();
  EXPECT_THAT(run.tick(), ElementsAre("Sim_Conditions_IsControlledByPlayer(7) = 1", kEnd));
  // The co-pilot hangs under the leader's list, not under the dispatcher, because the hand-over
  // was made by the list.
  EXPECT_EQ(delegateOf(run.get<library::Sub_AG_Blue_1Behavior>()), "Sub_CoPilotBehavior");
  EXPECT_THAT(run.tick(), ElementsAre(kEnd));
  EXPECT_EQ(delegateOf(run.top()), "");
  EXPECT_THAT(run.tick(), ElementsAre(position(1), kEnd));
}

// --- Strike flight: the leader's and the wingman's lists ---------------------

// Both targets alive and far, no threat near, nothing on board: the lists
// only fly on. Each case adds its answers, which win over these.
const Lines kStrikeEnRoute = {
    answer("Sim_BConditions_FlightStageCondition", 5),
    answer("Sim_BConditions_TargetRange", 36000),
    answer("Sim_Conditions_GetDistanceToClosestAirThreat", 99999),
    answer("Sim_Conditions_GetDistanceToClosingMissile", 99999),
    answer("Sim_Conditions_GetSecondaryTargetDistance", 99999),
    answer("Sim_Conditions_IsSecondaryTargetAlive", 1),
};

// A single table shape serves both lists. The weapon-committed variable is set after the dispatch
// tick and checked after the list's pass; both values default to 0.
struct StrikeCase {
  const char* name;
  Lines answers;
  Lines commands;            // of the list's pass
  std::string delegate = {};  // of the list, where its hand-over lands
  // Set before the list's pass, this decides whether the weapon steps may fire. A value of 1
  // blocks the Maverick and gun steps, for example.
  float committedBefore = 0.0f;
  float committedAfter = 0.0f;
};

// Runs the dispatch, then the list's pass, for the aircraft at `position`.
void runStrikeCase(std::int32_t position, const Lines& base, const StrikeCase& c) {
  // The case's answers come last, so they win over the base answers and over the position.
  SCOPED_TRACE(c.name);
  CharacterRun run = strike(base + Lines{answer("Sim_Conditions_GetMyFormationPosition", position)} + c.answers);
  // This is the dispatch tick. It hands over to the list for this position, so the next tick is
  // the list's pass.
  run.tick();
  // The variable has to be set after the dispatch, so that it is in place for the list's pass
  // itself.
  run.character().setCharacterVariable(library::kCharVarWeaponCommitted, c.committedBefore);
  EXPECT_THAT(commands(run.tick()), ElementsAreArray(c.commands));
  // Position 1 is the leader's list; any other position is the wingman's, matching the dispatch.
  runtime::Behavior& list = position == 1 ? run.get<library::Sub_AG_Blue_1Behavior>()
                                          : run.get<library::Sub_AG_Blue_2Behavior>();
  EXPECT_EQ(delegateOf(list), c.delegate);
  // Without a hand-over the list gives control back to the dispatcher.
  EXPECT_EQ(delegateOf(run.top()), c.delegate.empty() ? "" : list.getName());
  EXPECT_EQ(run.character().getCharacterVariable(library::kCharVarWeaponCommitted), c.committedAfter);
}

// A primary at 50000 keeps the leader clear of the primary steps. The cases move it to 27000,
// where the leader locks on.
const Lines kLeaderBase = kStrikeEnRoute + Lines{answer("Sim_BConditions_DistanceToPrimaryTarget", 50000)};

// The leader's pass that flies on: the flight manager first, navigation last.
Lines leader(const Lines& middle) { return Lines{kIdle, kLightsOff} + middle + Lines{kNavigate, kEnd}; }

// The lines hold the leader's full en-route pass with queries included. It checks both the order
// and the repeats, such as TargetRange asked in step 5 and again in step 17, and the error asked
// only after the second primary-distance query.
TEST(StrikeLeader, EnRoutePassAsksInTheListsOrder) {
  CharacterRun run = strike(kLeaderBase + Lines{answer("Sim_Conditions_GetMyFormationPosition", 1)});
  run.tick();
  // The first tick was the dispatch; this second tick is the leader's list.
  const Lines pass = run.tick();
  const Lines expected = {
      "Sim_Conditions_IsControlledByPlayer(7) = 0",        // 1
      "Sim_Conditions_IsLeaderControlledByPlayer(7) = 0",  // 2
      kIdle,                                               // 3: the flight manager
      "Sim_Conditions_IsControlledByPlayer(7) = 0",
      "Sim_BConditions_FlightStageCondition(7) = 5",
      "Sim_BConditions_FlightStageCondition(7) = 5",
      "Sim_BConditions_FlightStageCondition(7) = 5",
      "Sim_Conditions_IsAnyMemberOnMyTarget(7) = 0",
      "Sim_BConditions_FlightStageCondition(7) = 5",
      kLightsOff,
      "Sim_BConditions_DistanceToPrimaryTarget(7) = 50000",  // 4
      "Sim_BConditions_DistanceToPrimaryTarget(7) = 50000",  // 5
      "Sim_Conditions_GetLastBehaviorApiError() = 0",
      "Sim_BConditions_TargetDestroyed(7) = 0",
      "Sim_BConditions_TargetRange(7) = 36000",
      "Sim_Conditions_GetDistanceToClosestAirThreat(7) = 99999",       // 6
      R"(Sim_Conditions_IsTargetType(7, "ControlledAircraft") = 0)",  // 7
      "Sim_Conditions_GetNumberOfRadarMissiles(7) = 0",               // 8
      "Sim_Conditions_GetAGL(7) = 0",                                 // 9
      "Sim_Conditions_IsSecondaryTargetAlive(7) = 1",                 // 10
      "Sim_Conditions_GetSecondaryTargetDistance(7) = 99999",         // 11
      "Sim_Conditions_GetNumberOfTVMissiles(7) = 0",                  // 12
      "Sim_Conditions_GetNumberOfHARMMissiles(7) = 0",                // 13
      "Sim_Conditions_GetNumberOfMavrikMissiles(7) = 0",              // 14
      "Sim_Conditions_GetNumberOfLGBBombs(7) = 0",                    // 15
      "Sim_Conditions_GetNumberOfGPBombs(7) = 0",                     // 16
      "Sim_BConditions_TargetIsAnAirTarget(7) = 0",                   // 17, after the variable
      "Sim_BConditions_TargetRange(7) = 36000",
      "Sim_BConditions_TargetInCurrentMissileDLZ(7) = 0",        // 18
      "Sim_Conditions_GetDistanceToClosingMissile(7) = 99999",   // 19
      "Sim_BConditions_FlightStageCondition(7) = 5",             // 20
      kNavigate,                                                 // 21
      kEnd,                                                      // 22 gives back; the cycle ends
  };
  EXPECT_THAT(pass, ElementsAreArray(expected));
}

// These are the boundaries each step keeps. The primary locks on at 27000 and not at 27000.5, and
// locking on clears a commitment of 1 to 0. An air threat is locked at 5500 and not at 5501. A
// fighter at 5500 hands over to the dogfight with the offensive phrase and no kNavigate. A launch
// needs AGL above 50. A TV missile at 30000 hands over with sound 21.
TEST(StrikeLeader, Steps) {
  // HARM and Maverick together at 18500 show that HARM commits first, so the Maverick step sees 1
  // and stays quiet. Gun fire needs a range of 17000 or less and nothing committed. With both
  // targets dead, steps 11 to 17 are skipped, yet kNavigate is commanded twice: once in the middle
  // and once at the end.
  const StrikeCase cases[] = {
      {"primary at 27000", {answer("Sim_BConditions_DistanceToPrimaryTarget", 27000)},
       leader({"Sim_Actions_LockOnPrimaryTarget(7)"}), "", 1.0f, 0.0f},
      {"primary at 27000.5", {answer("Sim_BConditions_DistanceToPrimaryTarget", 27000.5)}, leader({}), "", 1.0f,
       1.0f},
      {"destroyed primary at 27000",
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 27000), answer("Sim_BConditions_PrimaryTargetDestroyed", 1)},
       leader({})},
      {"dead ground target away from the primary", {answer("Sim_BConditions_TargetDestroyed", 1)},
       leader({kNextAirTarget})},
      {"dead ground target, primary distance in error",
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 50000, 1), answer("Sim_BConditions_TargetDestroyed", 1)},
       leader({})},
      {"target at 37000, primary distance in error",
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 50000, 1), answer("Sim_BConditions_TargetRange", 37000)},
       leader({kNextAirTarget})},
      {"air threat at 5500", {answer("Sim_Conditions_GetDistanceToClosestAirThreat", 5500)},
       leader({"Sim_Actions_LockOnAirThreat(7)"})},
      {"air threat at 5501", {answer("Sim_Conditions_GetDistanceToClosestAirThreat", 5501)}, leader({})},
      {"fighter at 5500", {targetType("ControlledAircraft"), answer("Sim_BConditions_TargetRange", 5500)},
       {kIdle, kLightsOff, kOffensive, kEnd}, "Sub_DogfightBehavior"},
      {"fighter at 5501",
       {targetType("ControlledAircraft"), answer("Sim_BConditions_TargetIsAnAirTarget", 1),
        answer("Sim_BConditions_TargetRange", 5501)},
       leader({})},
      {"radar missile on an air target",
       {answer("Sim_Conditions_GetNumberOfRadarMissiles", 2), answer("Sim_BConditions_TargetIsAnAirTarget", 1)},
       leader({"Sim_BActions_RadarMissile(7, 1, 0, 40)"})},
      {"airborne, air target in the launch zone",
       {answer("Sim_Conditions_GetAGL", 51), answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1),
        answer("Sim_BConditions_TargetIsAnAirTarget", 1)},
       leader({kLaunch})},
      {"at height 50, air target in the launch zone",
       {answer("Sim_Conditions_GetAGL", 50), answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1),
        answer("Sim_BConditions_TargetIsAnAirTarget", 1)},
       leader({})},
      // Steps 11 to 17 are skipped: no TV, bombs or gun although all would fit.
      {"both targets dead",
       {answer("Sim_Conditions_IsSecondaryTargetAlive", 0), answer("Sim_BConditions_PrimaryTargetDestroyed", 1),
        answer("Sim_Conditions_GetNumberOfTVMissiles", 1), answer("Sim_Conditions_GetNumberOfGPBombs", 1),
        answer("Sim_BConditions_TargetRange", 17000), answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1)},
       leader({kNavigate, kLaunch})},
      {"secondary at 18000 after the primary",
       {answer("Sim_BConditions_PrimaryTargetDestroyed", 1), answer("Sim_Conditions_GetSecondaryTargetDistance", 18000)},
       leader({"Sim_Actions_LockOnSecondaryTarget(7)"}), "", 1.0f, 0.0f},
      {"secondary alive in error",
       {answer("Sim_BConditions_PrimaryTargetDestroyed", 1), answer("Sim_Conditions_GetSecondaryTargetDistance", 18000),
        answer("Sim_Conditions_IsSecondaryTargetAlive", 1, 2)},
       leader({}), "", 1.0f, 1.0f},
      // No other weapon step runs in that pass.
      {"TV missile at 30000",
       {answer("Sim_Conditions_GetNumberOfTVMissiles", 1), answer("Sim_Conditions_GetNumberOfHARMMissiles", 1),
        answer("Sim_Conditions_GetNumberOfGPBombs", 1), answer("Sim_BConditions_TargetRange", 30000)},
       {kIdle, kLightsOff, "Sim_Actions_ChangeToTV(7, 1, 0, 60)", "Sim_Actions_PlaySound(7, 21, 0, 1)", kEnd},
       "Sub_TVBehavior"},
      {"TV missile at 30000.5",
       {answer("Sim_Conditions_GetNumberOfTVMissiles", 1), answer("Sim_BConditions_TargetRange", 30000.5)},
       leader({})},
      // The Maverick step sees the commitment that HARM made in the same pass.
      {"HARM and Maverick at 18500",
       {answer("Sim_Conditions_GetNumberOfHARMMissiles", 1), answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1),
        answer("Sim_BConditions_TargetRange", 18500)},
       leader({kLevelRelease, "Sim_Actions_ChangeToHARM(7, 1, 1, 45)"}), "", 0.0f, 1.0f},
      {"HARM on a radar SAM",
       {answer("Sim_Conditions_GetNumberOfHARMMissiles", 1), targetType("RadarSam"),
        answer("Sim_BConditions_TargetRange", 18500)},
       leader({})},
      {"Maverick at 18500",
       {answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1), answer("Sim_BConditions_TargetRange", 18500)},
       leader({"Sim_Actions_ChangeToMavrik(7, 1, 0, 45)", kLevelRelease}), "", 0.0f, 1.0f},
      {"Maverick on a building",
       {answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1), targetType("Building"),
        answer("Sim_BConditions_TargetRange", 18500)},
       leader({})},
      {"Maverick with a weapon committed",
       {answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1), answer("Sim_BConditions_TargetRange", 18500)},
       leader({}), "", 1.0f, 1.0f},
      {"laser-guided bomb at 18500",
       {answer("Sim_Conditions_GetNumberOfLGBBombs", 1), answer("Sim_BConditions_TargetRange", 18500)},
       leader({kDiveBomb, "Sim_Actions_ChangeToLGB(7, 1, 0, 30)"}), "", 0.0f, 1.0f},
      {"general-purpose bombs at 18000",
       {answer("Sim_Conditions_GetNumberOfGPBombs", 1), answer("Sim_BConditions_TargetRange", 18000)},
       leader({kDiveBomb, "Sim_BActions_IronBomb(7, 2, 20, 45)"}), "", 0.0f, 1.0f},
      {"general-purpose bombs at 18500",
       {answer("Sim_Conditions_GetNumberOfGPBombs", 1), answer("Sim_BConditions_TargetRange", 18500)}, leader({})},
      {"gun at 17000", {answer("Sim_BConditions_TargetRange", 17000)},
       leader({"Sim_Actions_Strafe(7)", "Sim_BActions_Gun(7, 80, 0, 0)"})},
      {"gun at 17000.5", {answer("Sim_BConditions_TargetRange", 17000.5)}, leader({})},
      {"gun with a weapon committed", {answer("Sim_BConditions_TargetRange", 17000)}, leader({}), "", 1.0f, 1.0f},
      {"launch zone at 18000",
       {answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1), answer("Sim_BConditions_TargetRange", 18000)},
       leader({kLaunch})},
      {"SAM closing at 18500",
       {answer("Sim_Conditions_GetDistanceToClosingMissile", 18500), answer("Sim_Conditions_IsSAMLaunched", 1)},
       {kIdle, kLightsOff, kChaff, kFlares, kDefensive, kEnd}, "Sub_Brake_SAMBehavior"},
      {"SAM closing at 18501",
       {answer("Sim_Conditions_GetDistanceToClosingMissile", 18501), answer("Sim_Conditions_IsSAMLaunched", 1)},
       leader({})},
      {"holding", {answer("Sim_BConditions_FlightStageCondition", 8)}, leader({"Sim_BActions_HoldPosition(7)"})},
  };
  // Every leader case runs on the same base, with the leader's formation position.
  for (const StrikeCase& c : cases) runStrikeCase(1, kLeaderBase, c);
}

// A primary at 15000 puts the wingman near it. At 18001 it counts as away, and the wingman
// commands kNextAirTarget first.
const Lines kWingmanBase = kStrikeEnRoute + Lines{answer("Sim_BConditions_DistanceToPrimaryTarget", 15000)};

// The wingman's pass that flies on: the flight manager first, the default
// formation (wedge) last.
Lines wingman(const Lines& middle) {
  // In place of kNavigate, the wingman's pass ends by applying the formation type. With no order
  // given, that is type 3.
  return Lines{kIdle, kLightsOff} + middle + Lines{"Sim_Actions_SetFormationType(7, 3, 1)", kEnd};
}

// Each of the first two steps asks whether the player flies, so the query appears twice before the
// flight manager's phrase.
TEST(StrikeWingman, AsksWhetherThePlayerFliesOnceForEachOfTheFirstTwoSteps) {
  CharacterRun run = strike(kWingmanBase + Lines{answer("Sim_Conditions_GetMyFormationPosition", 2)});
  run.tick();
  const Lines pass = run.tick();
  // This guards the three-line slice below, which would read past the end of a shorter pass.
  ASSERT_GE(pass.size(), 3u);
  EXPECT_THAT(Lines(pass.begin(), pass.begin() + 3),
              ElementsAre("Sim_Conditions_IsControlledByPlayer(7) = 0", "Sim_Conditions_IsControlledByPlayer(7) = 0",
                          kIdle));
}

// A player-flown wingman hands to the co-pilot before the flight manager runs, so only kEnd is
// recorded. Near the primary, an air threat at 5500 locks the primary first and then the threat,
// clearing the commitment. With the primary destroyed, only the threat is locked and the
// commitment stays at 1.
TEST(StrikeWingman, Steps) {
  // Compared with the leader: the TV hand-over plays no sound, and a launch needs a range of 27000
  // or less. The laser-guided bomb changes weapon before its level release. The gun needs 10 or
  // more rounds and a range of 7000 or less. The SAM break runs inline only with the target at
  // 4000 or farther, so at 3999 nothing happens.
  const StrikeCase cases[] = {
      {"en route", {}, wingman({})},
      {"the player flies it", {answer("Sim_Conditions_IsControlledByPlayer", 1)}, {kEnd}, "Sub_CoPilotBehavior"},
      {"primary near and an air threat at 5500", {answer("Sim_Conditions_GetDistanceToClosestAirThreat", 5500)},
       wingman({"Sim_Actions_LockOnPrimaryTarget(7)", "Sim_Actions_LockOnAirThreat(7)"}), "", 1.0f, 0.0f},
      {"destroyed primary near and an air threat at 5500",
       {answer("Sim_Conditions_GetDistanceToClosestAirThreat", 5500), answer("Sim_BConditions_PrimaryTargetDestroyed", 1)},
       wingman({"Sim_Actions_LockOnAirThreat(7)"}), "", 1.0f, 1.0f},
      {"primary at 18001", {answer("Sim_BConditions_DistanceToPrimaryTarget", 18001)}, wingman({kNextAirTarget})},
      {"dead ground target at 37001, primary distance in error",
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 50000, 1), answer("Sim_BConditions_TargetDestroyed", 1),
        answer("Sim_BConditions_TargetRange", 37001)},
       wingman({kNextAirTarget})},
      {"dead ground target at 37000, primary distance in error",
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 50000, 1), answer("Sim_BConditions_TargetDestroyed", 1),
        answer("Sim_BConditions_TargetRange", 37000)},
       wingman({})},
      {"fighter at 5500", {targetType("ControlledAircraft"), answer("Sim_BConditions_TargetRange", 5500)},
       {kIdle, kLightsOff, kOffensive, kEnd}, "Sub_DogfightBehavior"},
      {"radar missile away from the primary",
       {answer("Sim_BConditions_DistanceToPrimaryTarget", 18001), answer("Sim_Conditions_GetNumberOfRadarMissiles", 1),
        answer("Sim_BConditions_TargetIsAnAirTarget", 1)},
       wingman({kNextAirTarget, "Sim_BActions_RadarMissile(7, 1, 0, 40)"})},
      {"radar missile near the primary",
       {answer("Sim_Conditions_GetNumberOfRadarMissiles", 1), answer("Sim_BConditions_TargetIsAnAirTarget", 1)},
       wingman({})},
      {"air target in the launch zone at 27000",
       {answer("Sim_Conditions_GetAGL", 51), answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1),
        answer("Sim_BConditions_TargetIsAnAirTarget", 1), answer("Sim_BConditions_TargetRange", 27000)},
       wingman({kLaunch})},
      {"air target in the launch zone at 27000.5",
       {answer("Sim_Conditions_GetAGL", 51), answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1),
        answer("Sim_BConditions_TargetIsAnAirTarget", 1), answer("Sim_BConditions_TargetRange", 27000.5)},
       wingman({})},
      // Steps 11 to 17 are skipped; 18 on still run.
      {"both targets dead",
       {answer("Sim_Conditions_IsSecondaryTargetAlive", 0), answer("Sim_BConditions_PrimaryTargetDestroyed", 1),
        answer("Sim_Conditions_GetNumberOfTVMissiles", 1), answer("Sim_Conditions_GetNumberOfGPBombs", 1),
        answer("Sim_BConditions_TargetRange", 15000), answer("Sim_Conditions_IsAAMissileLaunched", 1)},
       wingman({"Sim_BActions_ResponseVal(7)", kChaff, kFlares})},
      {"TV missile near the primary, on any target",
       {answer("Sim_Conditions_GetNumberOfTVMissiles", 1), answer("Sim_Conditions_GetNumberOfHARMMissiles", 1),
        targetType("Building"), answer("Sim_BConditions_TargetIsAnAirTarget", 1)},
       {kIdle, kLightsOff, "Sim_Actions_ChangeToTV(7, 1, 0, 60)", kEnd}, "Sub_TVBehavior"},
      {"TV missile with the primary at 25000",
       {answer("Sim_Conditions_GetNumberOfTVMissiles", 1), answer("Sim_BConditions_DistanceToPrimaryTarget", 25000)},
       {kIdle, kLightsOff, kNextAirTarget, "Sim_Actions_ChangeToTV(7, 1, 0, 60)", kEnd}, "Sub_TVBehavior"},
      {"TV missile with the primary at 25000.5",
       {answer("Sim_Conditions_GetNumberOfTVMissiles", 1), answer("Sim_BConditions_DistanceToPrimaryTarget", 25000.5)},
       wingman({kNextAirTarget})},
      {"HARM at 22000", {answer("Sim_Conditions_GetNumberOfHARMMissiles", 1), answer("Sim_BConditions_TargetRange", 22000)},
       wingman({kLevelRelease, "Sim_Actions_ChangeToHARM(7, 1, 1, 45)"}), "", 0.0f, 1.0f},
      {"HARM and Maverick at 18500",
       {answer("Sim_Conditions_GetNumberOfHARMMissiles", 1), answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1),
        answer("Sim_BConditions_TargetRange", 18500)},
       wingman({kLevelRelease, "Sim_Actions_ChangeToHARM(7, 1, 1, 45)"}), "", 0.0f, 1.0f},
      {"HARM on an air target",
       {answer("Sim_Conditions_GetNumberOfHARMMissiles", 1), answer("Sim_BConditions_TargetIsAnAirTarget", 1),
        answer("Sim_BConditions_TargetRange", 18500)},
       wingman({})},
      {"Maverick at 18500",
       {answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1), answer("Sim_BConditions_TargetRange", 18500)},
       wingman({"Sim_Actions_ChangeToMavrik(7, 1, 0, 45)", kLevelRelease}), "", 0.0f, 1.0f},
      {"Maverick on a building",
       {answer("Sim_Conditions_GetNumberOfMavrikMissiles", 1), targetType("Building"),
        answer("Sim_BConditions_TargetRange", 18500)},
       wingman({})},
      {"laser-guided bomb at 18000",
       {answer("Sim_Conditions_GetNumberOfLGBBombs", 1), answer("Sim_BConditions_TargetRange", 18000)},
       wingman({"Sim_Actions_ChangeToLGB(7, 1, 0, 30)", kLevelRelease}), "", 0.0f, 1.0f},
      {"laser-guided bomb at 18500",
       {answer("Sim_Conditions_GetNumberOfLGBBombs", 1), answer("Sim_BConditions_TargetRange", 18500)}, wingman({})},
      {"general-purpose bombs at 18000",
       {answer("Sim_Conditions_GetNumberOfGPBombs", 1), answer("Sim_BConditions_TargetRange", 18000)},
       wingman({"Sim_BActions_IronBomb(7, 2, 20, 45)", kDiveBomb}), "", 0.0f, 1.0f},
      {"gun with 10 rounds at 7000",
       {answer("Sim_Conditions_GetNumberOfBullets", 10), answer("Sim_BConditions_TargetRange", 7000)},
       wingman({"Sim_Actions_Strafe(7)", "Sim_BActions_Gun(7, 80, 0, 0)"})},
      {"gun with 9 rounds",
       {answer("Sim_Conditions_GetNumberOfBullets", 9), answer("Sim_BConditions_TargetRange", 7000)}, wingman({})},
      {"gun at 7000.5",
       {answer("Sim_Conditions_GetNumberOfBullets", 10), answer("Sim_BConditions_TargetRange", 7000.5)}, wingman({})},
      {"launch zone at 17000",
       {answer("Sim_BConditions_TargetInCurrentMissileDLZ", 1), answer("Sim_BConditions_TargetRange", 17000)},
       wingman({kLaunch})},
      // The SAM break runs inline, evades and stays: the wingman goes on.
      {"SAM closing at 18000, target at 4000",
       {answer("Sim_Conditions_GetDistanceToClosingMissile", 18000), answer("Sim_Conditions_IsSAMLaunched", 1),
        answer("Sim_BConditions_TargetRange", 4000)},
       wingman({"Sim_BActions__90Deg(7)", kChaff, kFlares, kDefensive})},
      {"SAM closing at 18000, target at 3999",
       {answer("Sim_Conditions_GetDistanceToClosingMissile", 18000), answer("Sim_Conditions_IsSAMLaunched", 1),
        answer("Sim_BConditions_TargetRange", 3999)},
       wingman({})},
      {"secondary at 18000 after the primary",
       {answer("Sim_BConditions_PrimaryTargetDestroyed", 1), answer("Sim_Conditions_GetSecondaryTargetDistance", 18000)},
       wingman({"Sim_Actions_LockOnSecondaryTarget(7)"}), "", 1.0f, 0.0f},
      {"air-to-air missile launched", {answer("Sim_Conditions_IsAAMissileLaunched", 1)}, wingman({kChaff, kFlares})},
  };
  // Every wingman case runs on the wingman base, with formation position 2.
  for (const StrikeCase& c : cases) runStrikeCase(2, kWingmanBase, c);
}

// The ordered-formation variable is matched exactly. Values 0 and 1 give type 3, 2 gives 0, 3
// gives 2 and 4 gives 1. A fractional value such as 1.5, or one past the table such as 5, applies
// nothing, and the pass still ends.
TEST(StrikeWingman, ReappliesTheOrderedFormation) {
  struct Case {
    float formation;
    Lines applied;
  };
  const Case cases[] = {
      {0.0f, {"Sim_Actions_SetFormationType(7, 3, 1)"}},  // never ordered: wedge
      {1.0f, {"Sim_Actions_SetFormationType(7, 3, 1)"}},  // wedge
      {2.0f, {"Sim_Actions_SetFormationType(7, 0, 1)"}},  // echelon
      {3.0f, {"Sim_Actions_SetFormationType(7, 2, 1)"}},  // trail
      {4.0f, {"Sim_Actions_SetFormationType(7, 1, 1)"}},  // line
      {1.5f, {}},
      {5.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation);
    // Every case gets its own run and dispatch tick, so the formation set by one case does not
    // carry into the next.
    CharacterRun run = strike(kWingmanBase + Lines{answer("Sim_Conditions_GetMyFormationPosition", 2)});
    run.tick();
    // The variable is set between the dispatch and the wingman's pass, so the pass reads it when
    // it applies the formation.
    run.character().setCharacterVariable(library::kCharVarFormation, c.formation);
    // Nothing else is scripted, so the applied formation is the only command between the lights
    // and kEnd.
    EXPECT_THAT(commands(run.tick()), ElementsAreArray(Lines{kIdle, kLightsOff} + c.applied + Lines{kEnd}));
  }
}

}  // namespace
