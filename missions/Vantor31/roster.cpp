// The roster in init order (entity names in byte order) with its trigger
// programs (the narrator, the building attack's messages, the sensor) and the
// vehicle column's motion programs.
#include "library/AG_BlueBehavior.h"
#include "vantor31.h"

namespace vantor31 {

namespace {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;
using namespace runtime::roster;

// The opening (states 1 to 4) and the three branches that events start.
constexpr ProgramSpec AudioPlayerTrigger = runtime::trigger(
    "AudioPlayerTriggerBehavior",
    {sound("Morlisk1"), sound("Morlisk2"), sound("Morlisk3"), sound("Morlisk5"), sound("Morlisk7"),
     sound("Morlisk12"), sound("Morlisk13")},
    {
        {1, {}, 2, 10},
        {2, {playMessage("Morlisk1")}, 3, 30},
        {3, {playMessage("Morlisk2")}, 4, 17},
        {4, {playMessage("Morlisk3")}, kStateEnded, 0},
        {5, {}, 6, 15},
        {6, {playMessage("Morlisk5")}, kStateEnded, 0},
        {7, {}, 8, 15},
        {8, {playMessage("Morlisk7")}, kStateEnded, 0},
        {9, {}, 10, 20},
        {10, {playMessage("Morlisk12")}, 11, 15},
        {11, {playMessage("Morlisk13")}, kStateEnded, 0},
    });

// State 1 ends at once, so the building stays silent until event 9 sets state 2. From there the
// four messages play in a chain: "Morlisk14" at once, "Morlisk15" after 30 s, "Morlisk16" after 46
// s and "Morlisk17" after 54 s. The last program ends after that.
constexpr ProgramSpec Building1Trigger = runtime::trigger(
    "Building1TriggerBehavior", {sound("Morlisk14"), sound("Morlisk15"), sound("Morlisk16"), sound("Morlisk17")},
    {
        {1, {}, kStateEnded, 0},
        {2, {playMessage("Morlisk14")}, 3, 30},
        {3, {playMessage("Morlisk15")}, 4, 16},
        {4, {playMessage("Morlisk16")}, 5, 8},
        {5, {playMessage("Morlisk17")}, kStateEnded, 0},
    });

// Idle in state 1 until event 8 sets state 2, which makes the sensor explode.
constexpr ProgramSpec secondgoalsensorTrigger = runtime::trigger("secondgoalsensorTriggerBehavior", {},
                                                                 {
                                                                     {1, {}, kStateEnded, 0},
                                                                     {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                                 });

// All three column vehicles share one path command: path "Target2" with a duration of 1800.0.
constexpr auto followPath = trackPath("Target2", 1, 0, 0, 0, 1800.0);

// A vehicle of the column: leaves along the path after `hover` seconds.
constexpr ProgramSpec leavesAfter(const char* className, float hover) {
  // State 1 hovers for `hover` seconds. State 2 issues the path command once and ends the program,
  // so the vehicle is not sent along the path again.
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, hover},
                             {2, {followPath}, kStateEnded, 0},
                         });
}
// The lead vehicle starts on the path at its first tick with no hover.
constexpr ProgramSpec Target21Motion = runtime::motion("Target21MotionBehavior", {}, {{1, {followPath}, kStateEnded, 0}});
// Leaves 20 s after the column starts.
constexpr ProgramSpec Target22Motion = leavesAfter("Target22MotionBehavior", 20);
// Leaves 40 s after the column starts, which spaces the three vehicles 20 s apart.
constexpr ProgramSpec Target23Motion = leavesAfter("Target23MotionBehavior", 40);

}  // namespace

// The row count, 10, must match the extern declaration. The sensor comes last because lower-case
// 's' sorts after every upper-case first letter. The order also places "Building1" before
// "Building2" and "Target1" before "Target21". Only the player uses a library behavior. The three
// column rows reference the motion programs above, and the other targets and Building2 are
// passive.
constexpr std::array<runtime::CharacterSpec, 10> kCharacters = {
    triggerOnly("AudioPlayerCharacter", AudioPlayerTrigger),
    triggerOnly("Building1Character", Building1Trigger),
    passive("Building2Character"),
    libraryOnly("PlayerCharacter", &runtime::makeBehavior<library::AG_BlueBehavior>),
    passive("Target1Character"),
    motionOnly("Target21Character", Target21Motion),
    motionOnly("Target22Character", Target22Motion),
    motionOnly("Target23Character", Target23Motion),
    passive("Target3Character"),
    // "second goal sensor" without its blanks
    triggerOnly("secondgoalsensorCharacter", secondgoalsensorTrigger),
};

}  // namespace vantor31
