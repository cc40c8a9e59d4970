// The roster in init order, the corvette flight filed 2, 4, 1, 3: the bomb
// sensors and the library-flown bombers, interceptors and four flights.
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "vantor18.h"

namespace vantor18 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using namespace runtime::roster;

// Hides, then two messages: the empty state 3 takes one tick before its wait.
constexpr ProgramSpec BombSensor1Trigger =
    runtime::trigger("BombSensor1TriggerBehavior", {sound("Orsimel3"), sound("Orsimel6")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, 2, 5},
                         {2, {playMessage("Orsimel3")}, 3, 0},
                         {3, {}, 4, 90},
                         {4, {playMessage("Orsimel6")}, kStateEnded, 3},
                     });
// One state: the first tick hides the body and ends the program, with no sound and no later state.
// BombSensor2 and BombSensor3 share this program, and only their class names differ.
constexpr ProgramSpec hidden(const char* className) {
  return runtime::trigger(className, {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});
}
constexpr ProgramSpec BombSensor2Trigger = hidden("BombSensor2TriggerBehavior");
constexpr ProgramSpec BombSensor3Trigger = hidden("BombSensor3TriggerBehavior");

// Eleven rows: the four RedBomer, three RedInterceptor, two SecRedInterceptor and two austin rows.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Ten rows: buick2 to buick4, corvette2 to corvette4, and all four dodge rows.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Only buick1 and corvette1, the first of their flights; dodge1 uses cas instead.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;

}  // namespace

// The length must equal the 26 declared in vantor18.h. The three BombSensor rows are trigger-only
// and every other row is library-only. No row is passive or has a motion program.
constexpr std::array<runtime::CharacterSpec, 26> kCharacters = {
    triggerOnly("BombSensor1Character", BombSensor1Trigger),
    triggerOnly("BombSensor2Character", BombSensor2Trigger),
    triggerOnly("BombSensor3Character", BombSensor3Trigger),
    libraryOnly("RedBomer1Character", cap),
    libraryOnly("RedBomer2Character", cap),
    libraryOnly("RedBomer3Character", cap),
    libraryOnly("RedBomer4Character", cap),
    libraryOnly("RedInterceptor1Character", cap),
    libraryOnly("RedInterceptor2Character", cap),
    libraryOnly("RedInterceptor3Character", cap),
    libraryOnly("SecRedInterceptor1Character", cap),
    libraryOnly("SecRedInterceptor2Character", cap),
    libraryOnly("austin1Character", cap),
    libraryOnly("austin2Character", cap),
    libraryOnly("buick1Character", navigate),
    libraryOnly("buick2Character", cas),
    libraryOnly("buick3Character", cas),
    libraryOnly("buick4Character", cas),
    libraryOnly("corvette2Character", cas),
    libraryOnly("corvette4Character", cas),
    libraryOnly("corvette1Character", navigate),
    libraryOnly("corvette3Character", cas),
    libraryOnly("dodge1Character", cas),
    libraryOnly("dodge2Character", cas),
    libraryOnly("dodge3Character", cas),
    libraryOnly("dodge4Character", cas),
};

}  // namespace vantor18
