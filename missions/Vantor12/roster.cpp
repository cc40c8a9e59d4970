// The roster: one row per scripted entity, in init order. The first 35 rows
// follow the byte order of the entity names; the HQ buildings, the sensor
// targets and Target4sensor come after them, then the GlobalCharacter.
#include "library/AAPrimaryFirstBehavior.h"
#include "library/AAPrimarywingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CASBehavior.h"
#include "library/MissionBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor12.h"

namespace vantor12 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Only B_Launcher_4 runs this library behavior, paired with a trigger whose state 2 turns its
// combat off; event 2 sets that state when SA10Target is destroyed.
constexpr BehaviorFactory longRangeSite = &runtime::makeBehavior<library::SAM20milesBehavior>;
// Run by both ZSU rows, while the other three B_ launchers and the four B_Dipun rows stay passive.
constexpr BehaviorFactory shortRangeSite = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Run by both F15E rows; event 1 polls F15E_1 and SA10Target against each other at 25000.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Run by both F16 rows, which no event of the module observes.
constexpr BehaviorFactory closeSupport = &runtime::makeBehavior<library::CASBehavior>;
// The Mi24s go for the human player only.
constexpr BehaviorFactory playerHunter = &runtime::makeBehavior<library::MissionBehavior>;
// Run by Mig29_1 and Mig29_3, whose destruction counts towards events 11 and 13 respectively.
constexpr BehaviorFactory fighterLead = &runtime::makeBehavior<library::AAPrimaryFirstBehavior>;
// Run by Mig29_2 and Mig29_4, counted by events 12 and 14 respectively.
constexpr BehaviorFactory fighterWing = &runtime::makeBehavior<library::AAPrimarywingBehavior>;

}  // namespace

// Only the two Mi24 rows have all three parts: a library behavior, a trigger whose state 2 fires
// at a helicopter, and a motion path. Event 9 sets that state for Mi24_1 within 1500 of Chopper4,
// and event 10 sets it for Mi24_2 within 2000 of Chopper1. The four Chopper rows pair a trigger
// and a motion without a library behavior. Target3 and Target4 stay passive, although events 13
// and 14 watch for their destruction.
constexpr std::array<CharacterSpec, 51> kCharacters = {
    passive("B_Dipun_1Character"),
    passive("B_Dipun_2Character"),
    passive("B_Dipun_3Character"),
    passive("B_Dipun_4Character"),
    passive("B_Launcher_1Character"),
    passive("B_Launcher_2Character"),
    passive("B_Launcher_3Character"),
    libraryAndTrigger("B_Launcher_4Character", longRangeSite, B_Launcher_4Trigger),
    libraryOnly("B_ZSU_1Character", shortRangeSite),
    libraryOnly("B_ZSU_2Character", shortRangeSite),
    triggerAndMotion("Chopper1Character", Chopper1Trigger, Chopper1Motion),
    triggerAndMotion("Chopper2Character", Chopper2Trigger, Chopper2Motion),
    triggerAndMotion("Chopper3Character", Chopper3Trigger, Chopper3Motion),
    triggerAndMotion("Chopper4Character", Chopper4Trigger, Chopper4Motion),
    libraryOnly("F15E_1Character", strike),
    libraryOnly("F15E_2Character", strike),
    libraryOnly("F16_1Character", closeSupport),
    libraryOnly("F16_2Character", closeSupport),
    libraryTriggerAndMotion("Mi24_1Character", playerHunter, Mi24_1Trigger, Mi24_1Motion),
    libraryTriggerAndMotion("Mi24_2Character", playerHunter, Mi24_2Trigger, Mi24_2Motion),
    libraryOnly("Mig29_1Character", fighterLead),
    libraryOnly("Mig29_2Character", fighterWing),
    libraryOnly("Mig29_3Character", fighterLead),
    libraryOnly("Mig29_4Character", fighterWing),
    passive("SA10TargetCharacter"),
    triggerOnly("SeneorFirstMessCharacter", SeneorFirstMessTrigger),
    triggerOnly("Target1Character", Target1Trigger),
    passive("Target1_Dipun_1Character"),
    triggerOnly("Target2Character", Target2Trigger),
    passive("Target2_Dipun_1Character"),
    passive("Target3Character"),
    passive("Target3_Dipun_1Character"),
    passive("Target4Character"),
    passive("Target4_Dipun_1Character"),
    passive("Target_dipunCharacter"),
    passive("HQ1Character"),
    passive("HQ2Character"),
    passive("HQ3Character"),
    passive("HQ4Character"),
    passive("HQ5Character"),
    passive("HQ6Character"),
    passive("HQ7Character"),
    passive("HQ8Character"),
    passive("HQ9Character"),
    passive("HQ10Character"),
    passive("HQ11Character"),
    triggerOnly("sensorTarget1Character", sensorTarget1Trigger),
    triggerOnly("sensorTarget2Character", sensorTarget2Trigger),
    triggerOnly("sensorTarget3Character", sensorTarget3Trigger),
    triggerOnly("sensorTarget4Character", sensorTarget4Trigger),
    triggerOnly("Target4sensorCharacter", Target4sensorTrigger),
};

}  // namespace vantor12
