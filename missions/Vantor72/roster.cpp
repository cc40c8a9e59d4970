// The roster: one row per scripted entity, in init order. That is the
// mission's own order, not a sorted one; entity names are case-sensitive, so
// "MIG1", "mig11" and "Mig13" are three entities.
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor72.h"

namespace vantor72 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is a pointer to makeBehavior instantiated for one library behavior class, and rows
// store that pointer, so one factory serves every row that names it. agBlue serves all twelve
// Austin, Buick and Corvette rows, among them Buick_1, Corvette_1 and Austin_1, whose distances
// events 16 to 18 poll.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// cap serves ten rows: Mig7, Mig9, LF1_2, Mig5, LF1_1, mig11, MIG1, Olds_1, Olds_2 and Mig15.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// aaWing serves eight MiG rows; two of them, Mig8 and Mig6, appear among event 14's destroyed
// conditions.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// navigate serves fueltank, AWACS, Ford_1 and Ford_2.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// interceptor serves only Mig3 and Mig13.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;
// sam3Miles serves only AAA3, which has no trigger program, unlike AAA2, AAA15 and AAA16, which
// fire at Corvette_1 through their programs.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// sam20Miles serves only the launchers sa2l1 and sa3l1, each paired with a launcherSwitch trigger:
// state 1 enables combat on the first tick, and events 1 and 2 select state 2 to disable it once
// the site's radar is destroyed.
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;

}  // namespace

// The size 97 must match the extern declaration in vantor72.h, or the two declarations conflict
// and the module does not build. Each row takes one of five forms: passive with a name only,
// libraryOnly with a factory, triggerOnly or motionOnly with a program from programs.h, or
// libraryAndTrigger with both. The entity names used in events.cpp, such as "sa2l1", "sen1" and
// "bunker1", are these class names without the "Character" suffix. Inserting or moving a row
// changes the init order.
constexpr std::array<CharacterSpec, 97> kCharacters = {
    libraryOnly("Mig8Character", aaWing),
    libraryOnly("Mig7Character", cap),
    libraryOnly("Mig10Character", aaWing),
    libraryOnly("Mig9Character", cap),
    libraryOnly("fueltankCharacter", navigate),
    libraryOnly("AWACSCharacter", navigate),
    libraryOnly("LF1_2Character", cap),
    libraryOnly("Mig6Character", aaWing),
    passive("Trench7Character"),
    triggerOnly("sa2l3Character", sa2l3Trigger),
    libraryOnly("Mig5Character", cap),
    libraryOnly("LF1_1Character", cap),
    passive("Trench6Character"),
    libraryAndTrigger("sa2l1Character", sam20Miles, sa2l1Trigger),
    passive("sa2Character"),
    passive("Trench3Character"),
    passive("sa2l4Character"),
    passive("Trench9Character"),
    passive("sa2l2Character"),
    passive("Trench8Character"),
    libraryOnly("Mig4Character", aaWing),
    libraryOnly("AAA3Character", sam3Miles),
    passive("Trench2Character"),
    libraryOnly("Mig3Character", interceptor),
    triggerOnly("Sen3Character", Sen3Trigger),
    triggerOnly("AAA2Character", AAA2Trigger),
    passive("Trench_1Character"),
    triggerOnly("sen1Character", sen1Trigger),
    passive("Rio3Character"),
    passive("CTowerCharacter"),
    passive("Ant1Character"),
    passive("F1_2Character"),
    passive("F1_1Character"),
    libraryOnly("mig12Character", aaWing),
    libraryOnly("mig11Character", cap),
    passive("rio2Character"),
    passive("Squad2Character"),
    passive("Squad1Character"),
    passive("Rio11Character"),
    passive("heli3Character"),
    triggerOnly("AAA16Character", AAA16Trigger),
    passive("Iliushin2Character"),
    passive("heli2Character"),
    passive("Iliushin1Character"),
    passive("heli1Character"),
    triggerOnly("Sen4Character", Sen4Trigger),
    passive("heli4Character"),
    triggerOnly("bunker1Character", bunker1Trigger),
    libraryOnly("Ford_2Character", navigate),
    passive("Trench11Character"),
    passive("sa3l4Character"),
    passive("Trench10Character"),
    triggerOnly("AAA15Character", AAA15Trigger),
    passive("bunker2Character"),
    libraryAndTrigger("sa3l1Character", sam20Miles, sa3l1Trigger),
    libraryOnly("Ford_1Character", navigate),
    passive("migg3Character"),
    passive("sa3Character"),
    passive("Trench5Character"),
    passive("migg4Character"),
    motionOnly("Rio22Character", Rio22Motion),
    passive("Trench12Character"),
    passive("Trench13Character"),
    passive("sa3l2Character"),
    passive("sa3l3Character"),
    passive("migg1Character"),
    passive("migg2Character"),
    passive("rio1Character"),
    triggerOnly("vu1Character", vu1Trigger),
    passive("Trench4Character"),
    passive("Fuel4Character"),
    triggerOnly("Sen2Character", Sen2Trigger),
    passive("Fuel6Character"),
    passive("fuel2Character"),
    passive("Fuel3Character"),
    passive("Fuel5Character"),
    passive("fuel1Character"),
    libraryOnly("MIG1Character", cap),
    libraryOnly("MIG2Character", aaWing),
    libraryOnly("Austin_4Character", agBlue),
    libraryOnly("Austin_3Character", agBlue),
    libraryOnly("Austin_1Character", agBlue),
    libraryOnly("Austin_2Character", agBlue),
    libraryOnly("Buick_4Character", agBlue),
    libraryOnly("Buick_3Character", agBlue),
    libraryOnly("Buick_1Character", agBlue),
    libraryOnly("Buick_2Character", agBlue),
    libraryOnly("Corvette_4Character", agBlue),
    libraryOnly("Corvette_3Character", agBlue),
    libraryOnly("Olds_1Character", cap),
    libraryOnly("Olds_2Character", cap),
    libraryOnly("Corvette_1Character", agBlue),
    libraryOnly("Corvette_2Character", agBlue),
    libraryOnly("Mig13Character", interceptor),
    libraryOnly("Mig14Character", aaWing),
    libraryOnly("Mig16Character", aaWing),
    libraryOnly("Mig15Character", cap),
};

}  // namespace vantor72
