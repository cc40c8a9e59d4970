// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so "AAA5" before "AAA6" before "Austin1").
// The GlobalCharacter follows them.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/Sub_CoPilotBehavior.h"
#include "programs.h"
#include "vantor23.h"

namespace vantor23 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// aaaSite gives AAA1 to AAA5 the three-mile SAM behaviour. AAA6 to AAA8 get no library behaviour,
// only the AAA object trigger, and events 19 to 21 switch it to its exploding state when AAA1 to
// AAA3 are destroyed. cap serves Austin1 to Austin4, all four MiG17s and both MiG21s, and strike
// serves both Buicks and all four Corvettes.
constexpr BehaviorFactory aaaSite = &runtime::makeBehavior<library::Sam3MilesBehavior>;
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// The last four parked fighters run the co-pilot sub-behaviour on its own,
// with no parent: it only ends their behaviour cycle on every tick.
constexpr BehaviorFactory coPilot = &runtime::makeBehavior<library::Sub_CoPilotBehavior>;
// sam10Miles runs only on the first launcher of each SA site, the row that also carries a launcher
// trigger. Events 1 and 2 take that launcher out of combat when its site's radar is destroyed,
// while the second launchers stay passive.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

// The 49 rows are sorted by byte order, so PlaySound comes before RunwayDum, which comes before
// Sa_1Launcher1, and Sa_2Radar comes before Sensor1 because 'a' sorts before 'e'. All eight
// GroundMiG rows are conditions of event 10, though only GroundMiG5 to GroundMiG8 carry a
// behaviour. Passive rows such as Sa_1Radar and Sa_2Radar are watched by the events' destroyed
// conditions.
constexpr std::array<CharacterSpec, 49> kCharacters = {
    libraryOnly("AAA1Character", aaaSite),
    libraryOnly("AAA2Character", aaaSite),
    libraryOnly("AAA3Character", aaaSite),
    libraryOnly("AAA4Character", aaaSite),
    libraryOnly("AAA5Character", aaaSite),
    triggerOnly("AAA6Character", AAA6Trigger),
    triggerOnly("AAA7Character", AAA7Trigger),
    triggerOnly("AAA8Character", AAA8Trigger),
    libraryOnly("Austin1Character", cap),
    libraryOnly("Austin2Character", cap),
    libraryOnly("Austin3Character", cap),
    libraryOnly("Austin4Character", cap),
    libraryOnly("Buick1Character", strike),
    libraryOnly("Buick2Character", strike),
    libraryOnly("Corvette1Character", strike),
    libraryOnly("Corvette2Character", strike),
    libraryOnly("Corvette3Character", strike),
    libraryOnly("Corvette4Character", strike),
    passive("Dipun1_1Character"),
    passive("Dipun1_2Character"),
    passive("Dipun1_3Character"),
    passive("Dipun2_1Character"),
    passive("Dipun2_2Character"),
    passive("Dipun2_3Character"),
    passive("GroundMiG1Character"),
    passive("GroundMiG2Character"),
    passive("GroundMiG3Character"),
    passive("GroundMiG4Character"),
    libraryOnly("GroundMiG5Character", coPilot),
    libraryOnly("GroundMiG6Character", coPilot),
    libraryOnly("GroundMiG7Character", coPilot),
    libraryOnly("GroundMiG8Character", coPilot),
    libraryOnly("MiG17_1Character", cap),
    libraryOnly("MiG17_2Character", cap),
    libraryOnly("MiG17_3Character", cap),
    libraryOnly("MiG17_4Character", cap),
    libraryOnly("MiG21_1Character", cap),
    libraryOnly("MiG21_2Character", cap),
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
    triggerOnly("RunwayDumCharacter", RunwayDumTrigger),
    libraryAndTrigger("Sa_1Launcher1Character", sam10Miles, Sa_1Launcher1Trigger),
    passive("Sa_1Launcher2Character"),
    passive("Sa_1RadarCharacter"),
    libraryAndTrigger("Sa_2Launcher1Character", sam10Miles, Sa_2Launcher1Trigger),
    passive("Sa_2Launcher2Character"),
    passive("Sa_2RadarCharacter"),
    triggerOnly("Sensor1Character", Sensor1Trigger),
    triggerOnly("Sensor2Character", Sensor2Trigger),
    triggerOnly("SensorTowerCharacter", SensorTowerTrigger),
};

}  // namespace vantor23
