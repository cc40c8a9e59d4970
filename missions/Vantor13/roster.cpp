// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so digits before capitals before '_' before
// small letters, and a name before every name it begins).
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor13.h"

namespace vantor13 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is the address of makeBehavior instantiated for one library class, so every row
// that names it shares the same pointer; aaWing serves the four library-only rows Mig23_2,
// Mig29_2, Mig29_4 and Mig6.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// Used by the eight library-only rows Buick_1 to Buick_4 and Corvette_1 to Corvette_4.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// The most shared factory, in fifteen library-only rows: the four Austin rows, Mig11, Mig29_1,
// Mig29_3, Mig5, Mig7 to Mig9, and both Stingray and both Tbird rows.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Only the Mig23_1 row uses it.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;
// Always paired with a trigger program, in the SA6_2L1 and SA6_L1 rows, whose trigger turns combat
// on at the first tick and off when a record sets state 2.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Always paired with a motion program, in the six rows AAA3 to AAA6, SA8_1 and SA8_2.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// The extent 84 must equal the one in the extern declaration of vantor13.h. A new row goes at its
// sorted place, since array order is init order. Rows sort by the bytes of the entity names:
// "Tank1" comes before "Tank10" because it begins it, and "Tank10" before "Tank2" because '0' is
// below '2'. Likewise "MI8_4" comes before "Mig11" ('I' is below 'i'), and "SA8_2" before "Sa6_L2"
// ('A' is below 'a'). Each of the 26 trigger and 35 motion programs sits in exactly one row. The
// eight passive rows carry none, and "Blu2" and "Bwatch1", which programs fire at, are among them.
constexpr std::array<CharacterSpec, 84> kCharacters = {
    libraryAndMotion("AAA3Character", sam3Miles, AAA3Motion),
    libraryAndMotion("AAA4Character", sam3Miles, AAA4Motion),
    libraryAndMotion("AAA5Character", sam3Miles, AAA5Motion),
    libraryAndMotion("AAA6Character", sam3Miles, AAA6Motion),
    motionOnly("Artillery1Character", Artillery1Motion),
    triggerAndMotion("Artillery2Character", Artillery2Trigger, Artillery2Motion),
    triggerAndMotion("Artillery3Character", Artillery3Trigger, Artillery3Motion),
    motionOnly("Artillery4Character", Artillery4Motion),
    triggerAndMotion("Artillery5Character", Artillery5Trigger, Artillery5Motion),
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", cap),
    passive("Blu1Character"),
    passive("Blu2Character"),
    libraryOnly("Buick_1Character", agBlue),
    libraryOnly("Buick_2Character", agBlue),
    libraryOnly("Buick_3Character", agBlue),
    libraryOnly("Buick_4Character", agBlue),
    passive("Bwatch1Character"),
    libraryOnly("Corvette_1Character", agBlue),
    libraryOnly("Corvette_2Character", agBlue),
    libraryOnly("Corvette_3Character", agBlue),
    libraryOnly("Corvette_4Character", agBlue),
    triggerOnly("Def1Character", Def1Trigger),
    triggerOnly("Def2Character", Def2Trigger),
    triggerOnly("Def3Character", Def3Trigger),
    triggerOnly("Def4Character", Def4Trigger),
    triggerOnly("Def5Character", Def5Trigger),
    motionOnly("MI24_1Character", MI24_1Motion),
    motionOnly("MI24_2Character", MI24_2Motion),
    motionOnly("MI24_3Character", MI24_3Motion),
    motionOnly("MI24_4Character", MI24_4Motion),
    motionOnly("MI24_5Character", MI24_5Motion),
    motionOnly("MI8_1Character", MI8_1Motion),
    motionOnly("MI8_2Character", MI8_2Motion),
    motionOnly("MI8_3Character", MI8_3Motion),
    motionOnly("MI8_4Character", MI8_4Motion),
    libraryOnly("Mig11Character", cap),
    libraryOnly("Mig23_1Character", interceptor),
    libraryOnly("Mig23_2Character", aaWing),
    libraryOnly("Mig29_1Character", cap),
    libraryOnly("Mig29_2Character", aaWing),
    libraryOnly("Mig29_3Character", cap),
    libraryOnly("Mig29_4Character", aaWing),
    libraryOnly("Mig5Character", cap),
    libraryOnly("Mig6Character", aaWing),
    libraryOnly("Mig7Character", cap),
    libraryOnly("Mig8Character", cap),
    libraryOnly("Mig9Character", cap),
    motionOnly("RioACharacter", RioAMotion),
    motionOnly("RioBCharacter", RioBMotion),
    motionOnly("RioCCharacter", RioCMotion),
    motionOnly("RioDCharacter", RioDMotion),
    passive("SA6_1Character"),
    passive("SA6_2Character"),
    libraryAndTrigger("SA6_2L1Character", sam10Miles, SA6_2L1Trigger),
    libraryAndTrigger("SA6_L1Character", sam10Miles, SA6_L1Trigger),
    libraryAndMotion("SA8_1Character", sam3Miles, SA8_1Motion),
    libraryAndMotion("SA8_2Character", sam3Miles, SA8_2Motion),
    passive("Sa6_L2Character"),
    triggerOnly("Sensor1Character", Sensor1Trigger),
    triggerOnly("Sensor2Character", Sensor2Trigger),
    triggerOnly("Sensor3Character", Sensor3Trigger),
    triggerOnly("Sensor4Character", Sensor4Trigger),
    triggerOnly("Sensor5Character", Sensor5Trigger),
    triggerOnly("Sensor6Character", Sensor6Trigger),
    libraryOnly("Stingray_1Character", cap),
    libraryOnly("Stingray_2Character", cap),
    triggerAndMotion("Tank1Character", Tank1Trigger, Tank1Motion),
    triggerAndMotion("Tank10Character", Tank10Trigger, Tank10Motion),
    triggerAndMotion("Tank2Character", Tank2Trigger, Tank2Motion),
    triggerAndMotion("Tank3Character", Tank3Trigger, Tank3Motion),
    triggerAndMotion("Tank4Character", Tank4Trigger, Tank4Motion),
    triggerAndMotion("Tank5Character", Tank5Trigger, Tank5Motion),
    triggerAndMotion("Tank6Character", Tank6Trigger, Tank6Motion),
    triggerAndMotion("Tank7Character", Tank7Trigger, Tank7Motion),
    triggerAndMotion("Tank8Character", Tank8Trigger, Tank8Motion),
    triggerAndMotion("Tank9Character", Tank9Trigger, Tank9Motion),
    motionOnly("TankK1Character", TankK1Motion),
    libraryOnly("Tbird_1Character", cap),
    libraryOnly("Tbird_2Character", cap),
    passive("Trench1Character"),
    passive("Trench2Character"),
};

}  // namespace vantor13
