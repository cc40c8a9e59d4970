// The roster: one row per scripted entity, in init order: ascending byte
// order of the entity names (digits before capitals before '_', and a name
// before every name it begins), except that Fire3 stands last, after
// TargetSensor9.
#include "library/AAABehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/DMZBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor64.h"

namespace vantor64 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Only AAA_7 and AAA_8 use AAABehavior; AAA_1 to AAA_6 take sam3Miles instead.
constexpr BehaviorFactory aaa = &runtime::makeBehavior<library::AAABehavior>;
// Ten rows use it: the four Austin rows, Buick_2 to Buick_4, and Corvette_1, Corvette_3 and
// Corvette_4. Buick_1 and Corvette_2 take cap instead.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Eight rows use it: Buick_1, Corvette_2, and the Red fighters Red_1, Red_1_3, Red_2, Red_2_2,
// Red_2_3 and Red_3.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Four rows use it: Red_1_2, Red_1_4, Red_2_4 and Red_3_2. These are the fighters that share
// kZoneMode with event 1's step function.
constexpr BehaviorFactory dmz = &runtime::makeBehavior<library::DMZBehavior>;
// Used only by the two libraryAndTrigger rows, SAM_1_2 and SAM_2_3. Events 14 and 15 move their
// programs to state 2 when SAM_1 or SAM_2 is destroyed.
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;
// Seven rows use it: AAA_1 to AAA_6 and SensorMiGs, which event 9 watches coming within 8000.0 of
// Red_2.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// Byte order puts TargetSensor10 to TargetSensor17 between TargetSensor1 and TargetSensor2, and
// TargetSensor before them all because it begins their names. The 67 rows are 33 library rows, 31
// passive rows and 3 trigger-only rows (Fire1, Fire2, Fire3). No event in this module's table
// sends a record to any Fire row; only SAM_1_2 and SAM_2_3 receive one.
constexpr std::array<CharacterSpec, 67> kCharacters = {
    libraryOnly("AAA_1Character", sam3Miles),
    libraryOnly("AAA_2Character", sam3Miles),
    libraryOnly("AAA_3Character", sam3Miles),
    libraryOnly("AAA_4Character", sam3Miles),
    libraryOnly("AAA_5Character", sam3Miles),
    libraryOnly("AAA_6Character", sam3Miles),
    libraryOnly("AAA_7Character", aaa),
    libraryOnly("AAA_8Character", aaa),
    libraryOnly("Austin_1Character", agBlue),
    libraryOnly("Austin_2Character", agBlue),
    libraryOnly("Austin_3Character", agBlue),
    libraryOnly("Austin_4Character", agBlue),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", agBlue),
    libraryOnly("Buick_3Character", agBlue),
    libraryOnly("Buick_4Character", agBlue),
    libraryOnly("Corvette_1Character", agBlue),
    libraryOnly("Corvette_2Character", cap),
    libraryOnly("Corvette_3Character", agBlue),
    libraryOnly("Corvette_4Character", agBlue),
    passive("DiponCharacter"),
    triggerOnly("Fire1Character", Fire1Trigger),
    triggerOnly("Fire2Character", Fire2Trigger),
    libraryOnly("Red_1Character", cap),
    libraryOnly("Red_1_2Character", dmz),
    libraryOnly("Red_1_3Character", cap),
    libraryOnly("Red_1_4Character", dmz),
    libraryOnly("Red_2Character", cap),
    libraryOnly("Red_2_2Character", cap),
    libraryOnly("Red_2_3Character", cap),
    libraryOnly("Red_2_4Character", dmz),
    libraryOnly("Red_3Character", cap),
    libraryOnly("Red_3_2Character", dmz),
    passive("SAM_1Character"),
    libraryAndTrigger("SAM_1_2Character", sam20Miles, SAM_1_2Trigger),
    passive("SAM_1_3Character"),
    passive("SAM_1_4Character"),
    passive("SAM_1_5Character"),
    passive("SAM_2Character"),
    passive("SAM_2_1Character"),
    passive("SAM_2_2Character"),
    libraryAndTrigger("SAM_2_3Character", sam20Miles, SAM_2_3Trigger),
    passive("SAM_2_4Character"),
    passive("Sensor2Character"),
    passive("Sensor3Character"),
    passive("Sensor4Character"),
    passive("Sensor5Character"),
    libraryOnly("SensorMiGsCharacter", sam3Miles),
    passive("TargetSensorCharacter"),
    passive("TargetSensor1Character"),
    passive("TargetSensor10Character"),
    passive("TargetSensor11Character"),
    passive("TargetSensor12Character"),
    passive("TargetSensor13Character"),
    passive("TargetSensor14Character"),
    passive("TargetSensor15Character"),
    passive("TargetSensor16Character"),
    passive("TargetSensor17Character"),
    passive("TargetSensor2Character"),
    passive("TargetSensor3Character"),
    passive("TargetSensor4Character"),
    passive("TargetSensor5Character"),
    passive("TargetSensor6Character"),
    passive("TargetSensor7Character"),
    passive("TargetSensor8Character"),
    passive("TargetSensor9Character"),
    triggerOnly("Fire3Character", Fire3Trigger),
};

}  // namespace vantor64
