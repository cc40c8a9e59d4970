// The roster: one row per scripted entity, in init order (the mission's own
// order: "Hut52" to "Smoker6" follow "Zil2"). The GlobalCharacter follows them.
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor73.h"

namespace vantor73 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is a constexpr pointer to one instantiation of runtime::makeBehavior, so every row
// naming it holds the same pointer value. The anonymous namespace keeps these names out of other
// files. cap serves the libraryOnly rows F105_1Character, F105_2Character and Mig17_1Character.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// navigate serves only the two libraryOnly rows Sandy_1Character and Sandy_2Character.
constexpr BehaviorFactory navigate =
    &runtime::makeBehavior<library::NavigateBehavior>;
// sam3Miles serves AAA2Character to AAA4Character, each paired through libraryAndTrigger with its
// own trigger program, while AAA1Character has its trigger alone.
constexpr BehaviorFactory sam3Miles =
    &runtime::makeBehavior<library::Sam3MilesBehavior>;

} // namespace

// The size 72 also appears in vantor73.h, which is included above, so changing the row count means
// editing both: the two declarations would then name different types and fail to compile. A
// shorter list is not caught that way, since missing trailing rows are initialized from empty
// braces where CharacterSpec permits. That earlier extern declaration is also what keeps this
// const definition externally linked instead of local to this file. Each row takes the character's
// name, then a factory above, a program from programs.h, or both; passive rows take the name
// alone.
constexpr std::array<CharacterSpec, 72> kCharacters = {
    triggerOnly("AAA1Character", AAA1Trigger),
    libraryAndTrigger("AAA2Character", sam3Miles, AAA2Trigger),
    libraryAndTrigger("AAA3Character", sam3Miles, AAA3Trigger),
    libraryAndTrigger("AAA4Character", sam3Miles, AAA4Trigger),
    motionOnly("ARio2Character", ARio2Motion),
    passive("Ario1Character"),
    triggerOnly("Artillery_1Character", Artillery_1Trigger),
    triggerOnly("Artillery_2Character", Artillery_2Trigger),
    triggerOnly("B52CrashCharacter", B52CrashTrigger),
    passive("BLACharacter"),
    motionOnly("Convoy_1Character", Convoy_1Motion),
    motionOnly("Convoy_2Character", Convoy_2Motion),
    motionOnly("Convoy_3Character", Convoy_3Motion),
    passive("DpilotCharacter"),
    libraryOnly("F105_1Character", cap),
    libraryOnly("F105_2Character", cap),
    triggerOnly("Gun1Character", Gun1Trigger),
    triggerOnly("Gun2Character", Gun2Trigger),
    triggerOnly("Gun3Character", Gun3Trigger),
    triggerOnly("Gun4Character", Gun4Trigger),
    triggerOnly("H7Character", H7Trigger),
    triggerOnly("H8Character", H8Trigger),
    triggerOnly("H9Character", H9Trigger),
    triggerOnly("Huey_4Character", Huey_4Trigger),
    passive("Huey_5Character"),
    passive("Huey_6Character"),
    triggerOnly("HutEXCharacter", HutEXTrigger),
    passive("Hut_1Character"),
    triggerOnly("Hut_2Character", Hut_2Trigger),
    passive("Hut_3Character"),
    passive("Hut_4Character"),
    passive("Hut_5Character"),
    triggerOnly("Hut_6Character", Hut_6Trigger),
    passive("Jeep_1Character"),
    passive("Jeep_2Character"),
    passive("Jeep_3Character"),
    passive("Jeep_4Character"),
    motionOnly("Jolly1Character", Jolly1Motion),
    libraryOnly("Mig17_1Character", cap),
    libraryOnly("Sandy_1Character", navigate),
    libraryOnly("Sandy_2Character", navigate),
    triggerOnly("Sen1Character", Sen1Trigger),
    triggerOnly("Sen2Character", Sen2Trigger),
    triggerOnly("Sen3Character", Sen3Trigger),
    triggerOnly("Sen4Character", Sen4Trigger),
    triggerOnly("Tar1Character", Tar1Trigger),
    triggerOnly("Tar2Character", Tar2Trigger),
    passive("Tar3Character"),
    triggerOnly("Tar4Character", Tar4Trigger),
    triggerOnly("Tar5Character", Tar5Trigger),
    passive("Tent50Character"),
    passive("Tent51Character"),
    passive("Tent52Character"),
    passive("Tent54Character"),
    passive("Tent55Character"),
    motionOnly("Tent56Character", Tent56Motion),
    passive("Tent57Character"),
    passive("Truck_1Character"),
    motionOnly("UH_1Character", UH_1Motion),
    motionOnly("UH_2Character", UH_2Motion),
    motionOnly("UH_3Character", UH_3Motion),
    passive("WaterT_1Character"),
    motionOnly("Zil1Character", Zil1Motion),
    motionOnly("Zil2Character", Zil2Motion),
    passive("Hut52Character"),
    passive("Hut53Character"),
    passive("Hut54Character"),
    triggerOnly("Smoke_1Character", Smoke_1Trigger),
    triggerOnly("Smoke_2Character", Smoke_2Trigger),
    triggerOnly("Smoke_3Character", Smoke_3Trigger),
    triggerOnly("Sen5Character", Sen5Trigger),
    triggerOnly("Smoker6Character", Smoker6Trigger),
};

} // namespace vantor73
