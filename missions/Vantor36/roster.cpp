// The roster in init order (entity names in byte order) and its trigger
// programs: the narrator's opening and the invisible sensors of the approach.
#include "library/LandingBehavior.h"
#include "vantor36.h"

namespace vantor36 {

namespace {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using namespace runtime::roster;

// The narrator's calls come 2, 14 and 24 s after the first tick (2, then 2+12, then 2+12+10). Each
// message is also listed among the program's sounds.
constexpr ProgramSpec PlaySoundTrigger =
    runtime::trigger("PlaySoundTriggerBehavior", {sound("Vantor3614"), sound("Vantor3615"), sound("Vantor3616")},
                     {
                         {1, {}, 2, 2},
                         {2, {playMessage("Vantor3614")}, 3, 12},
                         {3, {playMessage("Vantor3615")}, 4, 10},
                         {4, {playMessage("Vantor3616")}, kStateEnded, 0},
                     });

// Builds a one-state program that hides its entity on the first tick and then ends. Each sensor
// passes its own class name, so every program keeps its own class-name string.
constexpr ProgramSpec invisible(const char* className) {
  return runtime::trigger(className, {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});
}
// SensorTrigger through Sensor6Trigger share this shape. The events measure the player against
// these hidden entities.
constexpr ProgramSpec SensorTrigger = invisible("SensorTriggerBehavior");
constexpr ProgramSpec Sensor1Trigger = invisible("Sensor1TriggerBehavior");
constexpr ProgramSpec Sensor2Trigger = invisible("Sensor2TriggerBehavior");
constexpr ProgramSpec Sensor3Trigger = invisible("Sensor3TriggerBehavior");
constexpr ProgramSpec Sensor4Trigger = invisible("Sensor4TriggerBehavior");
constexpr ProgramSpec Sensor5Trigger = invisible("Sensor5TriggerBehavior");
constexpr ProgramSpec Sensor6Trigger = invisible("Sensor6TriggerBehavior");

// Its destruction starts the events' check loop.
constexpr ProgramSpec Sensor7Trigger = runtime::trigger("Sensor7TriggerBehavior", {},
                                                        {
                                                            {1, {act(ProgramOp::VisibleOff)}, 2, 2},
                                                            {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                        });

}  // namespace

// PlayerCharacter is the only row with a library behavior. The nine other rows each run one
// trigger program. Sensor7 hides on its first tick and explodes 2 s later. Its loss satisfies the
// destroyed("Sensor7") condition, so the check loop starts shortly after the mission begins.
constexpr std::array<runtime::CharacterSpec, 10> kCharacters = {
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
    libraryOnly("PlayerCharacter", &runtime::makeBehavior<library::LandingBehavior>),
    triggerOnly("SensorCharacter", SensorTrigger),
    triggerOnly("Sensor1Character", Sensor1Trigger),
    triggerOnly("Sensor2Character", Sensor2Trigger),
    triggerOnly("Sensor3Character", Sensor3Trigger),
    triggerOnly("Sensor4Character", Sensor4Trigger),
    triggerOnly("Sensor5Character", Sensor5Trigger),
    triggerOnly("Sensor6Character", Sensor6Trigger),
    triggerOnly("Sensor7Character", Sensor7Trigger),
};

}  // namespace vantor36
