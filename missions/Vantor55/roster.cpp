// The roster: one row per scripted entity, in init order (the mission's own
// order, not sorted). The GlobalCharacter follows them.
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/b52Behavior.h"
#include "programs.h"
#include "vantor55.h"

namespace vantor55 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is the address of one makeBehavior instantiation, so a row holds only a function
// pointer. This one serves five rows: Def2, Mig6, Mig_2, Mig_4 and Kestrow6.
constexpr BehaviorFactory aaWing =
    &runtime::makeBehavior<library::AAWingBehavior>;
// Shared by ten rows: Buick_1 to Buick_4, Corvette_1, Corvette_2 and Kestrow1 to Kestrow4.
constexpr BehaviorFactory agBlue =
    &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used by the two rows B2_1 and B2_2 only.
constexpr BehaviorFactory b52 = &runtime::makeBehavior<library::b52Behavior>;
// Serves seven rows: Austin_1 to Austin_4, Ford_1, Ford_2 and Mig5.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Serves Def1, Mig_1, Mig_3 and Kestrow5; the other Def, Mig and Kestrow rows that fly use aaWing
// or agBlue instead.
constexpr BehaviorFactory interceptor =
    &runtime::makeBehavior<library::Interceptor1Behavior>;
// Only SA6_L1 and SA6_L5 use it, and each of them also carries its own trigger program.
constexpr BehaviorFactory sam20Miles =
    &runtime::makeBehavior<library::SAM20milesBehavior>;
// Serves AAA1 to AAA4; only AAA3 and AAA4 add a trigger program on top of it.
constexpr BehaviorFactory sam3Miles =
    &runtime::makeBehavior<library::Sam3MilesBehavior>;

} // namespace

// The size 73 must match the extern declaration in vantor55.h, so adding or removing a row means
// changing both. passive rows name only the character, libraryOnly adds a factory, triggerOnly a
// trigger program, and libraryAndTrigger both. Of the 73 rows, 36 are passive, 34 use a library
// factory (4 of them with a trigger as well) and 3 are trigger only: Fac3, SA6_R2 and Sen1.
constexpr std::array<CharacterSpec, 73> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryAndTrigger("AAA3Character", sam3Miles, AAA3Trigger),
    libraryAndTrigger("AAA4Character", sam3Miles, AAA4Trigger),
    passive("Ant1Character"),
    passive("Ant2Character"),
    passive("Ant3Character"),
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", cap),
    libraryOnly("B2_1Character", b52),
    libraryOnly("B2_2Character", b52),
    libraryOnly("Buick_1Character", agBlue),
    libraryOnly("Buick_2Character", agBlue),
    libraryOnly("Buick_3Character", agBlue),
    libraryOnly("Buick_4Character", agBlue),
    libraryOnly("Corvette_1Character", agBlue),
    libraryOnly("Corvette_2Character", agBlue),
    libraryOnly("Def1Character", interceptor),
    libraryOnly("Def2Character", aaWing),
    passive("EF1Character"),
    passive("EF2Character"),
    passive("EF3Character"),
    passive("EF4Character"),
    passive("FacCharacter"),
    passive("Fac1Character"),
    passive("Fac2Character"),
    triggerOnly("Fac3Character", Fac3Trigger),
    passive("Fac4Character"),
    libraryOnly("Ford_1Character", cap),
    libraryOnly("Ford_2Character", cap),
    libraryOnly("Mig5Character", cap),
    libraryOnly("Mig6Character", aaWing),
    libraryOnly("Mig_1Character", interceptor),
    libraryOnly("Mig_2Character", aaWing),
    libraryOnly("Mig_3Character", interceptor),
    libraryOnly("Mig_4Character", aaWing),
    libraryOnly("Kestrow1Character", agBlue),
    libraryOnly("Kestrow2Character", agBlue),
    libraryOnly("Kestrow3Character", agBlue),
    libraryOnly("Kestrow4Character", agBlue),
    libraryOnly("Kestrow5Character", interceptor),
    libraryOnly("Kestrow6Character", aaWing),
    passive("SA6C1Character"),
    passive("SA6_2CCharacter"),
    libraryAndTrigger("SA6_L1Character", sam20Miles, SA6_L1Trigger),
    passive("SA6_L2Character"),
    libraryAndTrigger("SA6_L5Character", sam20Miles, SA6_L5Trigger),
    passive("SA6_L6Character"),
    passive("SA6_L7Character"),
    passive("SA6_L8Character"),
    passive("SA6_RCharacter"),
    triggerOnly("SA6_R2Character", SA6_R2Trigger),
    triggerOnly("Sen1Character", Sen1Trigger),
    passive("T1Character"),
    passive("Tent1Character"),
    passive("Tent2Character"),
    passive("Tent3Character"),
    passive("Trench10Character"),
    passive("Trench11Character"),
    passive("Trench12Character"),
    passive("Trench8Character"),
    passive("Trench9Character"),
    passive("Trench_1Character"),
    passive("Trench_2Character"),
    passive("Trench_3Character"),
    passive("Trench_4Character"),
    passive("Trench_5Character"),
    passive("Trench_6Character"),
    passive("Trench_7Character"),
    passive("Zil1Character"),
    passive("Zil4Character"),
};

} // namespace vantor55
