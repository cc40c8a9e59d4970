// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so the upper-case names come before
// "sensorMassege"). The GlobalCharacter follows them.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor20.h"

namespace vantor20 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is a constant pointer to makeBehavior instantiated for one library class, shared by
// every row that names it; sam20 drives the two launch sites A_Launch_1 and B_Launch_4.
constexpr BehaviorFactory sam20 = &runtime::makeBehavior<library::SAM20milesBehavior>;
// Used only by SAM_2, the one site here whose row takes the 10-mile behaviour.
constexpr BehaviorFactory sam10 = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Drives the five RunwayGundish guns.
constexpr BehaviorFactory aaaSite = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// The two F15C fighters and RedMig29_1 to RedMig29_6; RedMig29_7 and RedMig29_8 are passive rows.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// The six F15E and F16 aircraft that events 12 to 14 watch for losses.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;

}  // namespace

// The row count and byte order must match the declaration in vantor20.h. The helper's arguments
// show what each row takes: libraryOnly a factory, triggerOnly a program, libraryAndTrigger both,
// passive neither. The three libraryAndTrigger rows pair a site behaviour with its stand-down
// trigger, so events 2, 3 and 19 can take A_Launch_1, B_Launch_4 and SAM_2 out of combat while
// their library behaviour stays attached. Dodge_Target and RunwayEXP only take programs, which
// hide them at their first tick. Because sensorMassege is the only name that starts with a small
// letter, it sorts last.
constexpr std::array<CharacterSpec, 56> kCharacters = {
    libraryAndTrigger("A_Launch_1Character", sam20, A_Launch_1Trigger),
    passive("A_Launch_2Character"),
    passive("A_Launch_3Character"),
    passive("A_Launch_4Character"),
    passive("A_Launch_5Character"),
    passive("A_TAR_Dipun1Character"),
    passive("A_TAR_Dipun2Character"),
    passive("A_TAR_Dipun3Character"),
    passive("A_TAR_Dipun4Character"),
    passive("A_TAR_Dipun5Character"),
    passive("A_Target_BuildingCharacter"),
    passive("Austin_TargetCharacter"),
    passive("B_Launch_1Character"),
    passive("B_Launch_2Character"),
    passive("B_Launch_3Character"),
    libraryAndTrigger("B_Launch_4Character", sam20, B_Launch_4Trigger),
    passive("B_TAR_Dipun1Character"),
    passive("B_TAR_Dipun2Character"),
    passive("B_TAR_Dipun3Character"),
    passive("B_TAR_Dipun4Character"),
    passive("B_Target_BuildingCharacter"),
    passive("Buick_TargetCharacter"),
    triggerOnly("Dodge_TargetCharacter", Dodge_TargetTrigger),
    libraryOnly("F15C_1Character", cap),
    libraryOnly("F15C_2Character", cap),
    libraryOnly("F15E_1Character", strike),
    libraryOnly("F15E_2Character", strike),
    libraryOnly("F16_1Character", strike),
    libraryOnly("F16_2Character", strike),
    libraryOnly("F16_5Character", strike),
    libraryOnly("F16_6Character", strike),
    libraryOnly("RedMig29_1Character", cap),
    libraryOnly("RedMig29_2Character", cap),
    libraryOnly("RedMig29_3Character", cap),
    libraryOnly("RedMig29_4Character", cap),
    libraryOnly("RedMig29_5Character", cap),
    libraryOnly("RedMig29_6Character", cap),
    passive("RedMig29_7Character"),
    passive("RedMig29_8Character"),
    triggerOnly("RunwayEXPCharacter", RunwayEXPTrigger),
    libraryOnly("RunwayGundish1Character", aaaSite),
    libraryOnly("RunwayGundish2Character", aaaSite),
    libraryOnly("RunwayGundish3Character", aaaSite),
    libraryOnly("RunwayGundish4Character", aaaSite),
    libraryOnly("RunwayGundish5Character", aaaSite),
    passive("SAM_1Character"),
    passive("SAM_1DiponCharacter"),
    libraryAndTrigger("SAM_2Character", sam10, SAM_2Trigger),
    passive("SAM_2DiponCharacter"),
    passive("SAM_3Character"),
    passive("SAM_3DiponCharacter"),
    passive("SAM_4Character"),
    passive("SAM_4DiponCharacter"),
    passive("SAM_5Character"),
    passive("SAM_5DiponCharacter"),
    triggerOnly("sensorMassegeCharacter", sensorMassegeTrigger),
};

}  // namespace vantor20
