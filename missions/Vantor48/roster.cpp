// The roster: one row per scripted entity, in init order as the mission has
// it (not sorted: "CruiseCharacter" comes after "Tanker_1Character"). The
// library behaviour is always the first member; the helicopters, "Cruise" and
// "C2" run TankBehavior before their programs. The GlobalCharacter follows.
#include "library/AAWingBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/NavigateBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor48.h"

namespace vantor48 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Shared by twelve libraryOnly rows: Austin_1 to Austin_4, Buick_1 to Buick_4, Mig_1, Mig_5, Mig8
// and Mig10.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by five libraryOnly rows: Mig_2, Mig_4, Mig_6, Mig9 and Mig11.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// Used by Mig_3 alone, whose destruction is one of the two conditions of event 9.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;
// Used by Tanker_1 alone, which appears in no event condition.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Shared by the 14 rows that also run a motion program. The twelve helicopters get it through
// libraryAndMotion, and Cruise and C2 through libraryTriggerAndMotion, whose trigger programs
// events 15 and 20 send to state 2.
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;

}  // namespace

// The 38 must equal the size in the extern declaration in vantor48.h, or the declarations
// conflict. Each of the seven trigger and fourteen motion programs is used by exactly one row.
// Each program's class name is its row's name with Character replaced by TriggerBehavior or
// MotionBehavior, for example CruiseCharacter with CruiseTriggerBehavior and CruiseMotionBehavior.
constexpr std::array<CharacterSpec, 38> kCharacters = {
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", cap),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", cap),
    libraryOnly("Buick_3Character", cap),
    libraryOnly("Buick_4Character", cap),
    libraryAndMotion("MI24_1Character", tank, MI24_1Motion),
    libraryAndMotion("MI24_2Character", tank, MI24_2Motion),
    libraryAndMotion("MI24_3Character", tank, MI24_3Motion),
    libraryAndMotion("MI24_4Character", tank, MI24_4Motion),
    libraryAndMotion("MI24_5Character", tank, MI24_5Motion),
    libraryAndMotion("MI24_6Character", tank, MI24_6Motion),
    libraryAndMotion("MI8_1Character", tank, MI8_1Motion),
    libraryAndMotion("MI8_2Character", tank, MI8_2Motion),
    libraryAndMotion("MI8_3Character", tank, MI8_3Motion),
    libraryAndMotion("MI8_4Character", tank, MI8_4Motion),
    libraryAndMotion("MI8_5Character", tank, MI8_5Motion),
    libraryAndMotion("MI8_6Character", tank, MI8_6Motion),
    libraryOnly("Mig_1Character", cap),
    libraryOnly("Mig_2Character", aaWing),
    libraryOnly("Mig_3Character", interceptor),
    libraryOnly("Mig_4Character", aaWing),
    libraryOnly("Mig_5Character", cap),
    libraryOnly("Mig_6Character", aaWing),
    triggerOnly("Sen_1Character", Sen_1Trigger),
    libraryOnly("Tanker_1Character", navigate),
    libraryTriggerAndMotion("CruiseCharacter", tank, CruiseTrigger, CruiseMotion),
    triggerOnly("HQ1Character", HQ1Trigger),
    libraryTriggerAndMotion("C2Character", tank, C2Trigger, C2Motion),
    triggerOnly("HQ2Character", HQ2Trigger),
    libraryOnly("Mig8Character", cap),
    libraryOnly("Mig9Character", aaWing),
    libraryOnly("Mig10Character", cap),
    libraryOnly("Mig11Character", aaWing),
    triggerOnly("SenC1Character", SenC1Trigger),
    triggerOnly("SenCC2Character", SenCC2Trigger),
};

}  // namespace vantor48
