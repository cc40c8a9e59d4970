// The roster: one row per scripted entity, in init order (ascending byte
// order of the class names, but Wave2_SU27_2 before Wave2_SU27_1). The
// GlobalCharacter follows them. The wave-1 class names drop the hyphen of
// their entity names ("Wave1SU-35_1" is Wave1SU35_1Character).
#include "library/AAABehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/b52Behavior.h"
#include "programs.h"
#include "vantor09.h"

namespace vantor09 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Site factory for AAA50_1 and AAA50_2. Only AAA50_1 also runs a trigger program, the two opening
// radio messages.
constexpr BehaviorFactory aaaSite = &runtime::makeBehavior<library::AAABehavior>;
// Used only by AWACSE3.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// CAP factory for five rows: Austin1_F22, both Buick F15s and both Wave2 SU-27s.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Strike factory for seven rows: Austin2_F22, the four wave-1 SU-35s and both wave-3 MiG-29s.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Bomber factory for Wave2_TU22_1 and both wave-3 SU-24s.
constexpr BehaviorFactory bomber = &runtime::makeBehavior<library::b52Behavior>;

}  // namespace

// 46 rows: 17 library-only, 1 library-and-trigger, 4 trigger-and-motion (the MI24s), 4
// trigger-only and 20 passive. The size must match vantor09.h. Passive rows such as Dome_3,
// PatriotCom and PatriotRadar have no behaviour here but are still named by event conditions.
// Removing one would break those events.
constexpr std::array<CharacterSpec, 46> kCharacters = {
    libraryAndTrigger("AAA50_1Character", aaaSite, AAA50_1Trigger),
    libraryOnly("AAA50_2Character", aaaSite),
    libraryOnly("AWACSE3Character", navigate),
    passive("Antenna_1Character"),
    passive("Antenna_2Character"),
    libraryOnly("Austin1_F22Character", cap),
    libraryOnly("Austin2_F22Character", strike),
    libraryOnly("Buick1_F15Character", cap),
    libraryOnly("Buick2_F15Character", cap),
    passive("Building_1Character"),
    passive("Building_2Character"),
    passive("Building_3Character"),
    passive("Building_4Character"),
    passive("Castle_1Character"),
    passive("Castle_2Character"),
    passive("Dome_1Character"),
    passive("Dome_2Character"),
    passive("Dome_3Character"),
    passive("Fam_Qtr_1Character"),
    triggerAndMotion("MI24_1Character", MI24_1Trigger, MI24_1Motion),
    triggerAndMotion("MI24_2Character", MI24_2Trigger, MI24_2Motion),
    triggerAndMotion("MI24_3Character", MI24_3Trigger, MI24_3Motion),
    triggerAndMotion("MI24_4Character", MI24_4Trigger, MI24_4Motion),
    passive("P14_1Character"),
    passive("P40_1Character"),
    passive("PatriotComCharacter"),
    passive("PatriotL1Character"),
    passive("PatriotL2Character"),
    triggerOnly("PatriotL3Character", PatriotL3Trigger),
    triggerOnly("PatriotL4Character", PatriotL4Trigger),
    passive("PatriotRadarCharacter"),
    passive("Radome_1Character"),
    passive("Radome_2Character"),
    triggerOnly("SenSuccessCharacter", SenSuccessTrigger),
    triggerOnly("SenTakeoffCharacter", SenTakeoffTrigger),
    libraryOnly("Wave1SU35_1Character", strike),
    libraryOnly("Wave1SU35_2Character", strike),
    libraryOnly("Wave1SU35_3Character", strike),
    libraryOnly("Wave1SU35_4Character", strike),
    libraryOnly("Wave2_SU27_2Character", cap),
    libraryOnly("Wave2_SU27_1Character", cap),
    libraryOnly("Wave2_TU22_1Character", bomber),
    libraryOnly("Wave3_Mig29_1Character", strike),
    libraryOnly("Wave3_Mig29_2Character", strike),
    libraryOnly("Wave3_SU24_1Character", bomber),
    libraryOnly("Wave3_SU24_2Character", bomber),
};

}  // namespace vantor09
