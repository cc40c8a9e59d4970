// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so "Dipun10" before "Dipun2" and "Sensor19"
// before "Sensor2"). The GlobalCharacter follows them.
#include "library/AG_BlueBehavior.h"
#include "library/OperationCordaneBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor44.h"

namespace vantor44 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Builds a Sam3MilesBehavior for each of the eight rows AAA1 to AAA8. Those rows carry no trigger
// or motion program, so this library behaviour is the only one they get from the roster.
constexpr BehaviorFactory aaaSite = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Shared by the eight Austin, Buick and Corvette rows. Event 1 measures the fighters' 3000-unit
// approach to Austin1 to Austin4 by these entity names, so a renamed row must be renamed in that
// event's conditions too.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Shared by all twelve MiG17 and MiG21 rows. Event 9 has one destroyed condition for each of these
// twelve and a limit of 12, and it fires event 10 when its count reaches 12.0. A fighter row added
// here without a condition there is never counted.
constexpr BehaviorFactory fighter = &runtime::makeBehavior<library::OperationCordaneBehavior>;
// Only the three Launcher1 rows take this factory. Each is paired with a trigger program whose
// state 2, set by events 6 to 8 when that site's radar is destroyed, disables combat. The
// Launcher2 and Radar rows stay passive.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

// The 70 must equal the size in vantor44.h's extern declaration. The rows run 8 AAA, 8
// Austin/Buick/Corvette, 12 Dipun, 12 fighters, PlaySound, 9 SA-2 and 20 sensors. They sort
// byte-wise, so "PlaySound" precedes "Sa2_1" ('P' before 'S') and "Sa2_1Launcher2" precedes
// "Sa2_1Radar" ('L' before 'R').
constexpr std::array<CharacterSpec, 70> kCharacters = {
    libraryOnly("AAA1Character", aaaSite),
    libraryOnly("AAA2Character", aaaSite),
    libraryOnly("AAA3Character", aaaSite),
    libraryOnly("AAA4Character", aaaSite),
    libraryOnly("AAA5Character", aaaSite),
    libraryOnly("AAA6Character", aaaSite),
    libraryOnly("AAA7Character", aaaSite),
    libraryOnly("AAA8Character", aaaSite),
    libraryOnly("Austin1Character", strike),
    libraryOnly("Austin2Character", strike),
    libraryOnly("Austin3Character", strike),
    libraryOnly("Austin4Character", strike),
    libraryOnly("Buick1Character", strike),
    libraryOnly("Buick2Character", strike),
    libraryOnly("Corvette1Character", strike),
    libraryOnly("Corvette2Character", strike),
    passive("Dipun1Character"),
    passive("Dipun10Character"),
    passive("Dipun11Character"),
    passive("Dipun12Character"),
    passive("Dipun2Character"),
    passive("Dipun3Character"),
    passive("Dipun4Character"),
    passive("Dipun5Character"),
    passive("Dipun6Character"),
    passive("Dipun7Character"),
    passive("Dipun8Character"),
    passive("Dipun9Character"),
    libraryOnly("MiG17_1Character", fighter),
    libraryOnly("MiG17_2Character", fighter),
    libraryOnly("MiG17_3Character", fighter),
    libraryOnly("MiG17_4Character", fighter),
    libraryOnly("MiG17_5Character", fighter),
    libraryOnly("MiG17_6Character", fighter),
    libraryOnly("MiG21_1Character", fighter),
    libraryOnly("MiG21_2Character", fighter),
    libraryOnly("MiG21_3Character", fighter),
    libraryOnly("MiG21_4Character", fighter),
    libraryOnly("MiG21_5Character", fighter),
    libraryOnly("MiG21_6Character", fighter),
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
    libraryAndTrigger("Sa2_1Launcher1Character", sam10Miles, Sa2_1Launcher1Trigger),
    passive("Sa2_1Launcher2Character"),
    passive("Sa2_1RadarCharacter"),
    libraryAndTrigger("Sa2_2Launcher1Character", sam10Miles, Sa2_2Launcher1Trigger),
    passive("Sa2_2Launcher2Character"),
    passive("Sa2_2RadarCharacter"),
    libraryAndTrigger("Sa2_3Launcher1Character", sam10Miles, Sa2_3Launcher1Trigger),
    passive("Sa2_3Launcher2Character"),
    passive("Sa2_3RadarCharacter"),
    passive("Sensor1Character"),
    passive("Sensor10Character"),
    passive("Sensor11Character"),
    passive("Sensor12Character"),
    passive("Sensor13Character"),
    passive("Sensor14Character"),
    passive("Sensor15Character"),
    passive("Sensor16Character"),
    passive("Sensor17Character"),
    passive("Sensor18Character"),
    passive("Sensor19Character"),
    passive("Sensor2Character"),
    passive("Sensor20Character"),
    passive("Sensor3Character"),
    passive("Sensor4Character"),
    passive("Sensor5Character"),
    passive("Sensor6Character"),
    passive("Sensor7Character"),
    passive("Sensor8Character"),
    passive("Sensor9Character"),
};

}  // namespace vantor44
