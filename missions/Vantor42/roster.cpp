// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names: "Mi24_6" before "MiG29_1", "SensorTurn3" before
// "Suhoi_1"). Every character embeds exactly one behaviour. The
// GlobalCharacter follows them.
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "programs.h"
#include "vantor42.h"

namespace vantor42 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Used only by the four F15 rows, whose characters carry no scripted program; event 1 polls each
// F15 as the subject of a 2500-unit pair with an Mi24, and the first pair to close sends
// "AutuAudioPlay" to state 5.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Shared by the four fighter rows. Only "MiG29_1" and "Suhoi_1" are observed, by events 10 and 12;
// losing "MiG29_2" or "Suhoi_2" triggers no event.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Drives both transports. Events 5 and 6 poll them against "SensorTransport", and event 14 counts
// their losses in mission variable 2.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;

}  // namespace

// The size 35 has to match the roster's extern declaration, and each row counts toward it. A new
// entity goes at its byte-order place: "SensorTransport" sorts before "SensorTurn1" because 'r'
// comes before 'u', and "Transport2" sorts before "Truck1" because 'a' comes before 'u'. Each
// row's class name is its entity name with "Character" added, and the events look entities up by
// those entity names.
constexpr std::array<CharacterSpec, 35> kCharacters = {
    triggerOnly("AutuAudioPlayCharacter", AutuAudioPlayTrigger),
    libraryOnly("F15_1Character", cas),
    libraryOnly("F15_2Character", cas),
    libraryOnly("F15_3Character", cas),
    libraryOnly("F15_4Character", cas),
    triggerOnly("LandSensor1Character", LandSensor1Trigger),
    triggerOnly("LandSensor2Character", LandSensor2Trigger),
    triggerOnly("LandSensor3Character", LandSensor3Trigger),
    triggerOnly("LandSensor4Character", LandSensor4Trigger),
    triggerOnly("LandSensor5Character", LandSensor5Trigger),
    triggerOnly("LandSensor6Character", LandSensor6Trigger),
    motionOnly("Mi24_1Character", Mi24_1Motion),
    motionOnly("Mi24_2Character", Mi24_2Motion),
    motionOnly("Mi24_3Character", Mi24_3Motion),
    motionOnly("Mi24_4Character", Mi24_4Motion),
    motionOnly("Mi24_5Character", Mi24_5Motion),
    motionOnly("Mi24_6Character", Mi24_6Motion),
    libraryOnly("MiG29_1Character", cap),
    libraryOnly("MiG29_2Character", cap),
    triggerOnly("SensorTransportCharacter", SensorTransportTrigger),
    triggerOnly("SensorTurn1Character", SensorTurn1Trigger),
    triggerOnly("SensorTurn2Character", SensorTurn2Trigger),
    triggerOnly("SensorTurn3Character", SensorTurn3Trigger),
    libraryOnly("Suhoi_1Character", cap),
    libraryOnly("Suhoi_2Character", cap),
    libraryOnly("Transport1Character", navigate),
    libraryOnly("Transport2Character", navigate),
    motionOnly("Truck1Character", Truck1Motion),
    motionOnly("Truck2Character", Truck2Motion),
    motionOnly("Truck3Character", Truck3Motion),
    motionOnly("Truck4Character", Truck4Motion),
    motionOnly("Truck5Character", Truck5Motion),
    motionOnly("Truck6Character", Truck6Motion),
    motionOnly("Truck7Character", Truck7Motion),
    motionOnly("Truck8Character", Truck8Motion),
};

}  // namespace vantor42
