// The roster in init order (entity names in byte order, without their
// blanks), and the narrator's and the sensor's trigger programs.
#include "library/DrownBehavior.h"
#include "library/IstranesoundsBehavior.h"
#include "library/NavigateBehavior.h"
#include "vantor10.h"

namespace vantor10 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::fireEvent;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using namespace runtime::roster;

// The briefing. State 4 ("Istrane3") follows no state, so the briefing skips
// it; state 7 hands the lesson over to the events (event 3).
constexpr ProgramSpec AudioTimerTrigger = runtime::trigger(
    "AudioTimerTriggerBehavior",
    {sound("Istrane1"), sound("Istrane2"), sound("Istrane3"), sound("Istrane4"), sound("Istrane5")},
    {
        {1, {act(ProgramOp::DisableATC)}, 2, 5},
        {2, {playMessage("Istrane1")}, 3, 16},
        {3, {playMessage("Istrane2")}, 5, 17},
        {4, {playMessage("Istrane3")}, 5, 6},
        {5, {playMessage("Istrane4")}, 6, 25},
        {6, {playMessage("Istrane5")}, 7, 5},
        {7, {fireEvent(3)}, kStateEnded, 0},
    });

// The messages after the second drone; state 5 ("Istrane16") follows no
// state, and state 4's 13 s are never counted down.
constexpr ProgramSpec Waypoint3SensorTrigger = runtime::trigger(
    "Waypoint3SensorTriggerBehavior",
    {sound("Istrane13"), sound("Istrane14"), sound("Istrane15"), sound("Istrane16")},
    {
        {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
        {2, {playMessage("Istrane13")}, 3, 8},
        {3, {playMessage("Istrane14")}, 4, 8},
        {4, {playMessage("Istrane15")}, kStateEnded, 13},
        {5, {playMessage("Istrane16")}, kStateEnded, 0},
    });

constexpr BehaviorFactory drown = &runtime::makeBehavior<library::DrownBehavior>;
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
constexpr BehaviorFactory istraneSounds = &runtime::makeBehavior<library::IstranesoundsBehavior>;

}  // namespace

constexpr std::array<runtime::CharacterSpec, 10> kCharacters = {
    passive("AudioBrainCharacter"),
    triggerOnly("AudioTimerCharacter", AudioTimerTrigger),
    libraryOnly("Drown1Character", drown),
    libraryOnly("Drown2Character", drown),
    libraryOnly("Drown3Character", navigate),
    libraryOnly("FreindlyOneCharacter", navigate),
    libraryOnly("FreindlyTwoCharacter", navigate),
    libraryOnly("FreindlythreeCharacter", navigate),
    libraryOnly("PlayerCharacter", istraneSounds),
    triggerOnly("Waypoint3SensorCharacter", Waypoint3SensorTrigger),
};

}  // namespace vantor10
