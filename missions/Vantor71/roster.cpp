// The roster: one row per scripted entity, in init order, which is the
// module's own: Red_7 and Red_8 come after the tanks. The GlobalCharacter
// follows them.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor71.h"

namespace vantor71 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Drives Buick_1 to Buick_4 and Red_1 to Red_8.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by the Austin and Corvette rows.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used by AAA1 to AAA3 and the three Osa rows; AAA4 alone gets the ten-mile behavior.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Only the five tank rows use it, each paired with its kTankMotions member, index i for Tank(i+1).
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;

}  // namespace

// Byte order puts "House10" and "House11" right after "House1" and before "House2", and
// "Bridge2_2" after "Bridge2". Bridge4Sensor is passive and serves as a reference point and target
// in events 1, 10 and 11. BridgeSensor carries the trigger that event 13 sets to state 2. Events 3
// and 10 send motion states 3 and 1 to the five tank rows. The 48 must equal the row count.
constexpr std::array<CharacterSpec, 48> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("AAA3Character", sam3Miles),
    libraryOnly("AAA4Character", sam10Miles),
    libraryOnly("Austin_1Character", strike),
    libraryOnly("Austin_2Character", strike),
    passive("Bridge1Character"),
    passive("Bridge2Character"),
    passive("Bridge2_2Character"),
    passive("Bridge3Character"),
    passive("Bridge4Character"),
    passive("Bridge4SensorCharacter"),
    triggerOnly("BridgeSensorCharacter", BridgeSensorTrigger),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", cap),
    libraryOnly("Buick_3Character", cap),
    libraryOnly("Buick_4Character", cap),
    libraryOnly("Corvette_1Character", strike),
    libraryOnly("Corvette_2Character", strike),
    libraryOnly("Corvette_3Character", strike),
    libraryOnly("Corvette_4Character", strike),
    passive("House1Character"),
    passive("House10Character"),
    passive("House11Character"),
    passive("House2Character"),
    passive("House3Character"),
    passive("House4Character"),
    passive("House5Character"),
    passive("House6Character"),
    passive("House7Character"),
    passive("House8Character"),
    passive("House9Character"),
    libraryOnly("Osa1Character", sam3Miles),
    libraryOnly("Osa2Character", sam3Miles),
    libraryOnly("Osa3Character", sam3Miles),
    libraryOnly("Red_1Character", cap),
    libraryOnly("Red_2Character", cap),
    libraryOnly("Red_3Character", cap),
    libraryOnly("Red_4Character", cap),
    libraryOnly("Red_5Character", cap),
    libraryOnly("Red_6Character", cap),
    libraryAndMotion("Tank1Character", tank, kTankMotions[0]),
    libraryAndMotion("Tank2Character", tank, kTankMotions[1]),
    libraryAndMotion("Tank3Character", tank, kTankMotions[2]),
    libraryAndMotion("Tank4Character", tank, kTankMotions[3]),
    libraryAndMotion("Tank5Character", tank, kTankMotions[4]),
    libraryOnly("Red_7Character", cap),
    libraryOnly("Red_8Character", cap),
};

}  // namespace vantor71
