// The roster in init order (entity names in byte order): the markers of the
// taxi and take-off route, the patrol, the trainee with the lesson's
// instructor, the jeep and the marker whose explosion starts the lesson check.
#include "library/CAPBehavior.h"
#include "library/TakeOffBehavior.h"
#include "vantor61.h"

namespace vantor61 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using runtime::trackPath;
using namespace runtime::roster;

// A marker that hides itself at its first tick.
constexpr ProgramSpec hidden(const char* className) {
  return runtime::trigger(className, {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});
}
// Holds still, then follows its path `wait` seconds later.
constexpr ProgramSpec holdThenPath(const char* className, float wait, const char* path, double seconds) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, wait},
                             {2, {trackPath(path, 1, 0, 0, 0, seconds)}, kStateEnded, 0},
                         });
}

constexpr ProgramSpec AudioAfterTakeoffTrigger = hidden("AudioAfterTakeoffTriggerBehavior");
constexpr ProgramSpec AudioForLineUpTrigger = hidden("AudioForLineUpTriggerBehavior");
constexpr ProgramSpec AudioForTakeoffTrigger = hidden("AudioForTakeoffTriggerBehavior");
constexpr ProgramSpec AudioForTaxi_2Trigger = hidden("AudioForTaxi_2TriggerBehavior");
constexpr ProgramSpec MarkerForWpt2Trigger = hidden("MarkerForWpt2TriggerBehavior");

constexpr ProgramSpec AudioForTaxi_1Trigger =
    runtime::trigger("AudioForTaxi_1TriggerBehavior", {sound("Rinsolt1"), sound("Rinsolt2")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 5},
                         {2, {playMessage("Rinsolt1")}, 3, 10},
                         {3, {playMessage("Rinsolt2")}, kStateEnded, 0},
                     });
constexpr ProgramSpec AudioForTaxi_1Motion = holdThenPath("AudioForTaxi_1MotionBehavior", 1, "trig1", 1.0);
constexpr ProgramSpec JeepMotion = holdThenPath("JeepMotionBehavior", 3, "jeep", 530.0);

// Blows itself up on its second tick.
constexpr ProgramSpec SensorToEndMissionTrigger =
    runtime::trigger("SensorToEndMissionTriggerBehavior", {},
                     {
                         {1, {}, 2, 0},
                         {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                     });

constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;

}  // namespace

constexpr std::array<runtime::CharacterSpec, 11> kCharacters = {
    triggerOnly("AudioAfterTakeoffCharacter", AudioAfterTakeoffTrigger),
    triggerOnly("AudioForLineUpCharacter", AudioForLineUpTrigger),
    triggerOnly("AudioForTakeoffCharacter", AudioForTakeoffTrigger),
    triggerAndMotion("AudioForTaxi_1Character", AudioForTaxi_1Trigger, AudioForTaxi_1Motion),
    triggerOnly("AudioForTaxi_2Character", AudioForTaxi_2Trigger),
    libraryOnly("Dummy1Character", cap),
    libraryOnly("Dummy2Character", cap),
    libraryOnly("F16_1Character", &runtime::makeBehavior<library::TakeOffBehavior>),
    motionOnly("JeepCharacter", JeepMotion),
    triggerOnly("MarkerForWpt2Character", MarkerForWpt2Trigger),
    triggerOnly("SensorToEndMissionCharacter", SensorToEndMissionTrigger),
};

}  // namespace vantor61
