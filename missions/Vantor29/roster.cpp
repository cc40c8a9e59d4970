// The roster in init order (entity names in byte order, upper case before
// lower case): each side's fighters, tanker, AAA site, circling car and the
// passive ground objects the events watch or the host needs a character for.
#include "library/AAABehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "vantor29.h"

namespace vantor29 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::trackPath;
using namespace runtime::roster;

// A car circling its base for the whole flight: along the path for `lap`
// seconds, then 10 s hovering, and round again.
constexpr ProgramSpec circlingCar(const char* className, const char* path, double lap) {
  return runtime::motion(className, {},
                         {
                             {1, {trackPath(path, 1, 0, 0, 0, lap)}, 2, static_cast<float>(lap)},
                             {2, {act(ProgramOp::Hover)}, 1, 10.0f},
                         });
}
constexpr ProgramSpec Blue_car4Motion = circlingCar("Blue_car4MotionBehavior", "Blue Base Round", 120.0);
constexpr ProgramSpec R_movecarMotion = circlingCar("R_movecarMotionBehavior", "Red_Base_Round", 180.0);

constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
constexpr BehaviorFactory aaa = &runtime::makeBehavior<library::AAABehavior>;

}  // namespace

constexpr std::array<runtime::CharacterSpec, 39> kCharacters = {
    libraryOnly("Austin1Character", cap),
    libraryOnly("Austin2Character", cap),
    libraryOnly("Austin3Character", cap),
    libraryOnly("Austin4Character", cap),
    passive("Blue_HomeCharacter"),
    libraryOnly("Blue_RefuelerCharacter", navigate),
    libraryOnly("Blue_ZSUCharacter", aaa),
    passive("Blue_base1Character"),
    passive("Blue_base2Character"),
    passive("Blue_base3Character"),
    passive("Blue_base4Character"),
    passive("Blue_car1Character"),
    passive("Blue_car2Character"),
    passive("Blue_car3Character"),
    motionOnly("Blue_car4Character", Blue_car4Motion),
    libraryOnly("Buick1Character", cap),
    libraryOnly("Buick2Character", cap),
    libraryOnly("Buick3Character", cap),
    libraryOnly("Buick4Character", cap),
    libraryOnly("Corvette1Character", cap),
    libraryOnly("Corvette2Character", cap),
    libraryOnly("Corvette3Character", cap),
    libraryOnly("Corvette4Character", cap),
    libraryOnly("Dodge1Character", cap),
    libraryOnly("Dodge2Character", cap),
    libraryOnly("Dodge3Character", cap),
    libraryOnly("Dodge4Character", cap),
    passive("R_car1Character"),
    passive("R_car2Character"),
    passive("R_car3Character"),
    motionOnly("R_movecarCharacter", R_movecarMotion),
    passive("R_office1Character"),
    passive("R_office2Character"),
    passive("R_radarCharacter"),
    passive("Red_HomeCharacter"),
    libraryOnly("Red_RefuelerCharacter", navigate),
    libraryOnly("Red_ZSUCharacter", aaa),
    passive("Red_buildCharacter"),
    passive("Red_pricastCharacter"),
};

}  // namespace vantor29
