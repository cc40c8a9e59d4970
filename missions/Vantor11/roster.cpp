// The roster in init order (entity names in byte order): the flights, the
// convoy, the seventeen fuel objects, the radio program and the player with
// the lesson's instructor.
#include "library/AG_BlueBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/TroskelBehavior.h"
#include "vantor11.h"

namespace vantor11 {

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

constexpr auto kToTheHill = trackPath("TankPath", 1, 0, 0, 0, 1700.0);

// A vehicle of the convoy: holds still, and leaves `wait` seconds after motion state 2.
constexpr ProgramSpec convoy(const char* className, float wait) {
  if (wait == 0) {
    return runtime::motion(className, {},
                           {
                               {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                               {2, {kToTheHill}, kStateEnded, 0},
                           });
  }
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                             {2, {act(ProgramOp::Hover)}, 3, wait},
                             {3, {kToTheHill}, kStateEnded, 0},
                         });
}
constexpr ProgramSpec Convoy1Motion = convoy("Convoy1MotionBehavior", 0);
constexpr ProgramSpec Convoy2Motion = convoy("Convoy2MotionBehavior", 10);
constexpr ProgramSpec Convoy3Motion = convoy("Convoy3MotionBehavior", 20);

// The radio: the opening (1, 2, 8), the approach message (3) and the chain
// after both fuel targets (4 to 7). Each state's wait is set even where it ends.
constexpr ProgramSpec PlaySoundTrigger = runtime::trigger(
    "PlaySoundTriggerBehavior",
    {sound("Ambrel1"), sound("Ambrel11"), sound("Istrane12"), sound("Ambrel15"), sound("Ambrel16"),
     sound("Ambrel17"), sound("Ambrel27")},
    {
        {1, {}, 2, 3},
        {2, {playMessage("Ambrel1")}, 8, 15},
        {3, {playMessage("Ambrel11")}, kStateEnded, 10},
        {4, {playMessage("Istrane12")}, 5, 18},
        {5, {playMessage("Ambrel15")}, 6, 10},
        {6, {playMessage("Ambrel16")}, 7, 12},
        {7, {playMessage("Ambrel17")}, kStateEnded, 10},
        {8, {playMessage("Ambrel27")}, kStateEnded, 7},
    });

constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;

}  // namespace

constexpr std::array<runtime::CharacterSpec, 28> kCharacters = {
    libraryOnly("AWACS1Character", navigate),
    motionOnly("Convoy1Character", Convoy1Motion),
    motionOnly("Convoy2Character", Convoy2Motion),
    motionOnly("Convoy3Character", Convoy3Motion),
    libraryOnly("DummyPlane1Character", navigate),
    libraryOnly("DummyPlane2Character", navigate),
    libraryOnly("DummyPlane3Character", navigate),
    libraryOnly("DummyPlane4Character", navigate),
    passive("Fuel1Character"),
    passive("Fuel10Character"),
    passive("Fuel11Character"),
    passive("Fuel12Character"),
    passive("Fuel13Character"),
    passive("Fuel14Character"),
    passive("Fuel15Character"),
    passive("Fuel16Character"),
    passive("Fuel17Character"),
    passive("Fuel2Character"),
    passive("Fuel3Character"),
    passive("Fuel4Character"),
    passive("Fuel5Character"),
    passive("Fuel6Character"),
    passive("Fuel7Character"),
    passive("Fuel8Character"),
    passive("Fuel9Character"),
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
    libraryOnly("PlayerCharacter", &runtime::makeBehavior<library::TroskelBehavior>),
    libraryOnly("WingmanCharacter", &runtime::makeBehavior<library::AG_BlueBehavior>),
};

}  // namespace vantor11
