// The roster in init order (entity names in byte order): the sites that hunt
// the player, the narrator, the patrols, the houses and shacks, the strike
// pair, the markers and the launcher.
#include "library/AG_BlueBehavior.h"
#include "library/SAM_PLAYER_5Behavior.h"
#include "vantor56.h"

namespace vantor56 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::entity;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;
using namespace runtime::roster;

// A site or patrol that launches at the player when state 2 is set.
constexpr ProgramSpec launchesAtPlayer(const char* className) {
  // Each state row reads {state, actions, next state, delay}. State 1 ends at once, so the site
  // stays idle until state 2 arrives. State 2 launches once at "Player" with flag 0 and ends.
  // "Player" is listed as an entity so the program can refer to it.
  return runtime::trigger(className, {entity("Player")},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget("Player", 0)}, kStateEnded, 0},
                          });
}
// A marker that blows itself up when state 2 is set.
constexpr ProgramSpec explodesOnOrder(const char* className) {
  // Idle in state 1; state 2 explodes the marker once and ends. Nothing re-arms it, so each marker
  // blows up at most once.
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
// A ground patrol that starts its path again every 400 s.
constexpr ProgramSpec patrol(const char* className, const char* path) {
  // The single state names itself as its next state with a 400 s delay. It therefore re-enters
  // state 1 every 400 s and restarts the track, and it never reaches kStateEnded.
  return runtime::motion(className, {}, {{1, {trackPath(path, 1, 0, 0, 0, 400.0)}, 1, 400}});
}

// Event 1 ("ScudsDown") sends trigger 2 to AAA1 and AAA2, so these two sites launch only after the
// scud targets are destroyed.
constexpr ProgramSpec AAA1Trigger = launchesAtPlayer("AAA1TriggerBehavior");
constexpr ProgramSpec AAA2Trigger = launchesAtPlayer("AAA2TriggerBehavior");
// Event 12 ("Spoted") sends trigger 2 to Ground and Ground2, so these patrols fire only once the
// player comes within 1500 of either of them.
constexpr ProgramSpec GroundTrigger = launchesAtPlayer("GroundTriggerBehavior");
constexpr ProgramSpec Ground2Trigger = launchesAtPlayer("Ground2TriggerBehavior");
// Each patrol follows the path that carries its own entity's name.
constexpr ProgramSpec GroundMotion = patrol("GroundMotionBehavior", "Ground");
constexpr ProgramSpec Ground2Motion = patrol("Ground2MotionBehavior", "Ground2");
// Event 11 sends state 2 when the player is hit, which blows up the end marker.
constexpr ProgramSpec Mission_EndTrigger = explodesOnOrder("Mission_EndTriggerBehavior");
// Event 12 sends state 2 here, in the same reaction that makes both Ground patrols launch.
constexpr ProgramSpec SpotedTrigger = explodesOnOrder("SpotedTriggerBehavior");
// Its explosion at the first tick starts the hangar pick.
constexpr ProgramSpec Mission_StartTrigger =
    runtime::trigger("Mission_StartTriggerBehavior", {}, {{1, {act(ProgramOp::Explode)}, kStateEnded, 0}});

// Three separate chains start from states 1, 3 and 5. For example, state 1 waits 5 s and then
// plays Wembric1. Event 2 sends state 3, which plays Wembric2 at once and Wembric4 60 s later.
// Event 1 sends state 5, which plays Wembric9 10 s later. The sound list names all four messages
// the states play.
constexpr ProgramSpec AudioPlayerTrigger = runtime::trigger(
    "AudioPlayerTriggerBehavior", {sound("Wembric1"), sound("Wembric2"), sound("Wembric4"), sound("Wembric9")},
    {
        {1, {}, 2, 5},
        {2, {playMessage("Wembric1")}, kStateEnded, 0},
        {3, {playMessage("Wembric2")}, 4, 60},
        {4, {playMessage("Wembric4")}, kStateEnded, 0},
        {5, {}, 6, 10},
        {6, {playMessage("Wembric9")}, kStateEnded, 0},
    });

// The launcher: waits at its start, then drives to the hangar an event picks.
constexpr ProgramSpec TargetMotion = runtime::motion("TargetMotionBehavior", {},
                                                     {
                                                         {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                                                         {2, {trackPath("han1", 1, 0, 0, 0, 1.0)}, kStateEnded, 0},
                                                         {3, {trackPath("Han2", 1, 0, 0, 0, 1.0)}, kStateEnded, 0},
                                                         {4, {trackPath("Han3", 0, 0, 0, 0, 1.0)}, kStateEnded, 0},
                                                         {5, {trackPath("Han4", 1, 0, 0, 0, 1.0)}, kStateEnded, 0},
                                                     });

// Used by the Instructor and Player rows.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used by eight rows: AAA1 to AAA3, SA10L1, SA6L11, SA6L12, SA6_5 and ZSU_1. Only AAA1 and AAA2
// pair it with a launch trigger.
constexpr BehaviorFactory huntsPlayer = &runtime::makeBehavior<library::SAM_PLAYER_5Behavior>;

}  // namespace

// The size 28 must match the declaration in vantor56.h. The houses are passive, but event 3 fires
// when they are destroyed. Target is the only row with a motion program alone, and the Ground pair
// are the only rows with both a trigger and a motion program.
constexpr std::array<runtime::CharacterSpec, 28> kCharacters = {
    libraryAndTrigger("AAA1Character", huntsPlayer, AAA1Trigger),
    libraryAndTrigger("AAA2Character", huntsPlayer, AAA2Trigger),
    libraryOnly("AAA3Character", huntsPlayer),
    triggerOnly("AudioPlayerCharacter", AudioPlayerTrigger),
    triggerAndMotion("GroundCharacter", GroundTrigger, GroundMotion),
    triggerAndMotion("Ground2Character", Ground2Trigger, Ground2Motion),
    passive("House1Character"),
    passive("House2Character"),
    passive("House3Character"),
    passive("House4Character"),
    passive("House5Character"),
    libraryOnly("InstructorCharacter", agBlue),
    triggerOnly("Mission_EndCharacter", Mission_EndTrigger),
    triggerOnly("Mission_StartCharacter", Mission_StartTrigger),
    libraryOnly("PlayerCharacter", agBlue),
    libraryOnly("SA10L1Character", huntsPlayer),
    passive("SA10RCharacter"),
    libraryOnly("SA6L11Character", huntsPlayer),
    libraryOnly("SA6L12Character", huntsPlayer),
    passive("SA6R1Character"),
    libraryOnly("SA6_5Character", huntsPlayer),
    passive("Shack1Character"),
    passive("Shack2Character"),
    passive("Shack3Character"),
    passive("Shack4Character"),
    triggerOnly("SpotedCharacter", SpotedTrigger),
    motionOnly("TargetCharacter", TargetMotion),
    libraryOnly("ZSU_1Character", huntsPlayer),
};

}  // namespace vantor56
