// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so digits before capitals before '_' before
// small letters: "Def10" before "Def9", "NuclearBuiding4" before
// "NuclearBuilding2", "TrenchE1" before "Trench_1"). Names as the mission
// spells them: "NuclearBuiding4" without its l, "Nuclearbuilding1" with a
// small b.
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor45.h"

namespace vantor45 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Builds AAWingBehavior for Def10, Defender6 and Defender8. The Defender rows mix four factories,
// so each row's behaviour follows the alias it names, not its number.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// Shared by the fourteen Austin_, Buick_, Keshet_, Nesher_ and Selek_ rows. Events 1, 4, 6, 11 and
// 12 measure distances from or to several of them by these exact names.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Builds CAPBehavior for Defender1 to Defender4 and Defender7. Events 13, 14 and 16 react when
// Defender1, Defender3 and Defender7 are destroyed.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used for Def9 and Defender5. Event 15 reacts to Defender5's destruction.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;
// Builds NavigateBehavior for FlightCont and Refueller; no event names either of them.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// The six AAA rows. Events 6 and 11 use AAA1 as a distance target, and event 7 waits for both AAA1
// and AAA2 to be destroyed.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Only SA6launch1 takes this factory. Its launcher program enables combat on the first tick and
// disables it in state 2, which event 10 sets when SA6_1 is destroyed.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Only SA6_2L1 takes this factory, with the same launcher shape as SA6launch1. Event 22 sets its
// state 2 when SA6_2 is destroyed.
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;
// Builds TankBehavior for the convoy Con1 to Con4. Each of these rows also has a trigger program
// that ends at once and a motion program. Event 9 sets every convoy motion program to state 2.
// Event 19 sets Con1's to 3 and the other three to 4.
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;

}  // namespace

// Any other declaration of kCharacters must use the same 77. Rows sort byte-wise, so "SA6_2L2"
// precedes "SA6launch1" ('_' before 'l') and "Selek_2" precedes "Sen1" ('l' before 'n'). Several
// passive rows, such as Stor1, NuclearReactor and MissileDumps, are still named in event
// conditions.
constexpr std::array<CharacterSpec, 77> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("AAA3Character", sam3Miles),
    libraryOnly("AAA4Character", sam3Miles),
    libraryOnly("AAA5Character", sam3Miles),
    libraryOnly("AAA6Character", sam3Miles),
    passive("ARA2Character"),
    passive("Ant1Character"),
    passive("Ant2Character"),
    libraryOnly("Austin_1Character", agBlue),
    libraryOnly("Austin_2Character", agBlue),
    libraryOnly("Austin_3Character", agBlue),
    libraryOnly("Austin_4Character", agBlue),
    libraryOnly("Buick_1Character", agBlue),
    libraryOnly("Buick_2Character", agBlue),
    libraryOnly("Buick_3Character", agBlue),
    libraryOnly("Buick_4Character", agBlue),
    libraryTriggerAndMotion("Con1Character", tank, Con1Trigger, Con1Motion),
    libraryTriggerAndMotion("Con2Character", tank, Con2Trigger, Con2Motion),
    libraryTriggerAndMotion("Con3Character", tank, Con3Trigger, Con3Motion),
    libraryTriggerAndMotion("Con4Character", tank, Con4Trigger, Con4Motion),
    libraryOnly("Def10Character", aaWing),
    libraryOnly("Def9Character", interceptor),
    libraryOnly("Defender1Character", cap),
    libraryOnly("Defender2Character", cap),
    libraryOnly("Defender3Character", cap),
    libraryOnly("Defender4Character", cap),
    libraryOnly("Defender5Character", interceptor),
    libraryOnly("Defender6Character", aaWing),
    libraryOnly("Defender7Character", cap),
    libraryOnly("Defender8Character", aaWing),
    passive("Fence1Character"),
    passive("Fence2Character"),
    passive("Fence3Character"),
    passive("Fence4Character"),
    passive("Fence5Character"),
    libraryOnly("FlightContCharacter", navigate),
    libraryOnly("Keshet_1Character", agBlue),
    libraryOnly("Keshet_2Character", agBlue),
    passive("MissileDumpsCharacter"),
    libraryOnly("Nesher_1Character", agBlue),
    libraryOnly("Nesher_2Character", agBlue),
    passive("NuclearBuiding4Character"),
    passive("NuclearBuilding2Character"),
    passive("NuclearBuilding3Character"),
    passive("NuclearBuilding5Character"),
    passive("NuclearBuilding6Character"),
    passive("NuclearReactorCharacter"),
    passive("Nuclearbuilding1Character"),
    libraryOnly("RefuellerCharacter", navigate),
    motionOnly("Rio_1Character", Rio_1Motion),
    passive("Rio_2Character"),
    passive("Rio_3Character"),
    passive("Rio_5Character"),
    passive("SA6_1Character"),
    passive("SA6_2Character"),
    libraryAndTrigger("SA6_2L1Character", sam20Miles, SA6_2L1Trigger),
    passive("SA6_2L2Character"),
    libraryAndTrigger("SA6launch1Character", sam10Miles, SA6launch1Trigger),
    passive("SA6launch2Character"),
    passive("SA6launch3Character"),
    passive("SA6launch4Character"),
    libraryOnly("Selek_1Character", agBlue),
    libraryOnly("Selek_2Character", agBlue),
    triggerOnly("Sen1Character", Sen1Trigger),
    passive("Stor1Character"),
    passive("TrenchE1Character"),
    passive("TrenchE2Character"),
    passive("TrenchE3Character"),
    passive("Trench_1Character"),
    passive("Trench_2Character"),
    passive("Trench_3Character"),
    passive("Trench_4Character"),
    passive("Trench_5Character"),
    passive("Trench_6Character"),
    passive("Trench_7Character"),
    passive("Watch_1Character"),
};

}  // namespace vantor45
