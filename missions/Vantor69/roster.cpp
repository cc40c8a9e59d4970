// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so every capital before any small letter).
// The GlobalCharacter follows them.
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor69.h"

namespace vantor69 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// The cap factory serves both Austin rows, all four Buick rows and the first ship of each two-ship
// flight further down (Mir3, m231, mig23, mirage1).
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used only for the second ship of those flights: Mir4, m232, mig23the2 and mirage2.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// Builds the library behavior of the four Sky rows, none of which carries a trigger or motion
// program.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Shared by the two support aircraft rows, AwacspCharacter and RefuellerCharacter, which carry no
// trigger or motion program.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Only vu and vu2 use this factory, and both rows also carry a trigger program.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Drives the truck, the enemy helicopters and "Zil6" alike.
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;

}  // namespace

// Rows sort by entity name, not by the full class name. "rio" is a prefix of "rio1", so
// rioCharacter comes first, although 'C' (0x43) sorts after '1' (0x31). The same holds for
// "enemyheli" before "enemyheli_2" and "vu" before "vu2". Moving a row changes the init order, and
// the length must stay equal to the row count and to the 51 in the header's declaration. Passive
// rows take only a name, with no factory or program.
constexpr std::array<CharacterSpec, 51> kCharacters = {
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("AwacspCharacter", navigate),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", cap),
    libraryOnly("Buick_3Character", cap),
    libraryOnly("Buick_4Character", cap),
    libraryOnly("Mir3Character", cap),
    libraryOnly("Mir4Character", aaWing),
    libraryOnly("RefuellerCharacter", navigate),
    triggerOnly("Sen6Character", Sen6Trigger),
    libraryOnly("Sky_1Character", agBlue),
    libraryOnly("Sky_2Character", agBlue),
    libraryOnly("Sky_3Character", agBlue),
    libraryOnly("Sky_4Character", agBlue),
    triggerOnly("SmokeCharacter", SmokeTrigger),
    passive("Tank11Character"),
    passive("Tank22Character"),
    triggerOnly("Tank33Character", Tank33Trigger),
    triggerOnly("Tank44Character", Tank44Trigger),
    triggerOnly("Tank55Character", Tank55Trigger),
    triggerOnly("Tank66Character", Tank66Trigger),
    triggerOnly("Tank77Character", Tank77Trigger),
    passive("Tent1Character"),
    passive("Tent2Character"),
    passive("Tent3Character"),
    passive("Tent4Character"),
    passive("Tent5Character"),
    passive("Zil1Character"),
    passive("Zil2Character"),
    libraryAndMotion("Zil6Character", tank, Zil6Motion),
    libraryTriggerAndMotion("enemyheliCharacter", tank, enemyheliTrigger, enemyheliMotion),
    libraryTriggerAndMotion("enemyheli_2Character", tank, enemyheli_2Trigger, enemyheli_2Motion),
    triggerOnly("facCharacter", facTrigger),
    motionOnly("helo1Character", helo1Motion),
    motionOnly("helo2Character", helo2Motion),
    libraryOnly("m231Character", cap),
    libraryOnly("m232Character", aaWing),
    libraryOnly("mig23Character", cap),
    libraryOnly("mig23the2Character", aaWing),
    libraryOnly("mirage1Character", cap),
    libraryOnly("mirage2Character", aaWing),
    libraryAndMotion("rioCharacter", tank, rioMotion),
    passive("rio1Character"),
    passive("rio2Character"),
    triggerOnly("sen1Character", sen1Trigger),
    triggerOnly("sen4Character", sen4Trigger),
    triggerOnly("sen5Character", sen5Trigger),
    libraryAndTrigger("vuCharacter", sam3Miles, vuTrigger),
    libraryAndTrigger("vu2Character", sam3Miles, vu2Trigger),
    passive("watchCharacter"),
};

}  // namespace vantor69
