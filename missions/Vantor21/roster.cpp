// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so every capital before any small letter and
// "Tent5" before "Tent50" before "Tent6"). The GlobalCharacter follows them.
#include "library/CAPBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/Sub_Kidnap_1Behavior.h"
#include "library/Sub_Kidnap_2Behavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor21.h"

namespace vantor21 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// The AAA site and the two trucks that carry one.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Drives the helicopters, the trucks and the airliner alike.
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;
// The rear fighter "mig2" and the side fighters "mig1" and "mig3".
constexpr BehaviorFactory kidnap1 = &runtime::makeBehavior<library::Sub_Kidnap_1Behavior>;
constexpr BehaviorFactory kidnap2 = &runtime::makeBehavior<library::Sub_Kidnap_2Behavior>;

}  // namespace

constexpr std::array<CharacterSpec, 44> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    passive("Ant1Character"),
    libraryOnly("Austin_1Character", cap),
    passive("Fence1Character"),
    passive("Fence2Character"),
    passive("Fence3Character"),
    motionOnly("Jolly1Character", Jolly1Motion),
    libraryTriggerAndMotion("MI24_1Character", tank, MI24_1Trigger, MI24_1Motion),
    libraryTriggerAndMotion("MI24_2Character", tank, MI24_2Trigger, MI24_2Motion),
    triggerOnly("Sen3Character", Sen3Trigger),
    triggerOnly("Sensor1Character", Sensor1Trigger),
    triggerOnly("Sensor_2Character", Sensor_2Trigger),
    triggerOnly("SmokeCharacter", SmokeTrigger),
    passive("Tank11Character"),
    motionOnly("Tank22Character", Tank22Motion),
    passive("Tank33Character"),
    passive("Tank55Character"),
    passive("Tank56Character"),
    passive("Tank57Character"),
    passive("Tank58Character"),
    passive("Tent1Character"),
    passive("Tent2Character"),
    passive("Tent3Character"),
    passive("Tent4Character"),
    passive("Tent5Character"),
    passive("Tent50Character"),
    passive("Tent51Character"),
    passive("Tent6Character"),
    libraryAndMotion("Truck1Character", tank, Truck1Motion),
    libraryTriggerAndMotion("Truck2Character", sam3Miles, Truck2Trigger, Truck2Motion),
    libraryAndMotion("Truck3Character", tank, Truck3Motion),
    libraryAndMotion("Truck4Character", tank, Truck4Motion),
    libraryTriggerAndMotion("Truck5Character", sam3Miles, Truck5Trigger, Truck5Motion),
    libraryTriggerAndMotion("Truck6Character", tank, Truck6Trigger, Truck6Motion),
    passive("Ulvane1Character"),
    passive("Zil1Character"),
    passive("Zil2Character"),
    passive("Zil3Character"),
    passive("Zil4Character"),
    passive("Zil5Character"),
    libraryTriggerAndMotion("boingCharacter", tank, boingTrigger, boingMotion),
    libraryOnly("mig1Character", kidnap2),
    libraryOnly("mig2Character", kidnap1),
    libraryOnly("mig3Character", kidnap2),
};

}  // namespace vantor21
