// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so "EnemyHQ1" before "EnemyHQ10" and "Sensor"
// before "Sensor2"). The events name the Mi24 entities "Mi-24_1_1" to
// "Mi-24_1_3"; their class names drop the hyphen. The GlobalCharacter
// follows them.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/ChopperBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor70.h"

namespace vantor70 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Built from Sam3MilesBehavior and used by AAA1 to AAA3, EnemyHQ6, EnemyHQ8 and RedTank6.
constexpr BehaviorFactory aaaSite = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Used by the two Austin rows and the four Buick rows.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Only rows that also carry a motion program use it: Comanch_1 to Comanch_4 and the three Mi24
// rows.
constexpr BehaviorFactory chopper = &runtime::makeBehavior<library::ChopperBehavior>;
// Used by EnemyHQ10, RedTank1 to RedTank5 and the six Force rows, and the Force rows also carry
// motions.
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;
// Drives Red_1 to Red_5, but event 14 counts only Red_1 to Red_3 among them.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by one row only, SAM_1_1, which also carries the trigger that event 15 sets.
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;

}  // namespace

// Byte order puts "RedTank6" before "Red_1" ('T' is 0x54, '_' is 0x5F) and "SAM_1_5" before
// "Sensor" ('A' before 'e'). Member-table index i holds member i+1, so kForceMotions[0] is
// Force_1. The passive Sensor and Sensor3 rows are reference points for events 1 to 4, and event
// 15 watches the passive SAM_1 row. The 55 must match the row count and the header.
constexpr std::array<CharacterSpec, 55> kCharacters = {
    libraryOnly("AAA1Character", aaaSite),
    libraryOnly("AAA2Character", aaaSite),
    libraryOnly("AAA3Character", aaaSite),
    passive("Arti_1Character"),
    passive("Arti_2Character"),
    libraryOnly("Austin_1Character", strike),
    libraryOnly("Austin_2Character", strike),
    libraryOnly("Buick_1Character", strike),
    libraryOnly("Buick_2Character", strike),
    libraryOnly("Buick_3Character", strike),
    libraryOnly("Buick_4Character", strike),
    libraryAndMotion("Comanch_1Character", chopper, kComanchMotions[0]),
    libraryAndMotion("Comanch_2Character", chopper, kComanchMotions[1]),
    libraryAndMotion("Comanch_3Character", chopper, kComanchMotions[2]),
    libraryAndMotion("Comanch_4Character", chopper, kComanchMotions[3]),
    passive("DiponCharacter"),
    triggerOnly("EnemyHQ1Character", kHeadquartersTriggers[0]),
    libraryOnly("EnemyHQ10Character", tank),
    triggerOnly("EnemyHQ2Character", kHeadquartersTriggers[1]),
    triggerOnly("EnemyHQ3Character", kHeadquartersTriggers[2]),
    triggerOnly("EnemyHQ4Character", kHeadquartersTriggers[3]),
    triggerOnly("EnemyHQ5Character", EnemyHQ5Trigger),
    libraryOnly("EnemyHQ6Character", aaaSite),
    passive("EnemyHQ7Character"),
    libraryOnly("EnemyHQ8Character", aaaSite),
    passive("EnemyHQ9Character"),
    libraryAndMotion("Force_1Character", tank, kForceMotions[0]),
    libraryAndMotion("Force_2Character", tank, kForceMotions[1]),
    libraryAndMotion("Force_3Character", tank, kForceMotions[2]),
    libraryAndMotion("Force_4Character", tank, kForceMotions[3]),
    libraryAndMotion("Force_5Character", tank, kForceMotions[4]),
    libraryAndMotion("Force_6Character", tank, kForceMotions[5]),
    libraryAndMotion("Mi24_1_1Character", chopper, kMi24Motions[0]),
    libraryAndMotion("Mi24_1_2Character", chopper, kMi24Motions[1]),
    libraryAndMotion("Mi24_1_3Character", chopper, kMi24Motions[2]),
    libraryOnly("RedTank1Character", tank),
    libraryOnly("RedTank2Character", tank),
    libraryOnly("RedTank3Character", tank),
    libraryOnly("RedTank4Character", tank),
    libraryOnly("RedTank5Character", tank),
    libraryOnly("RedTank6Character", aaaSite),
    libraryOnly("Red_1Character", cap),
    libraryOnly("Red_2Character", cap),
    libraryOnly("Red_3Character", cap),
    libraryOnly("Red_4Character", cap),
    libraryOnly("Red_5Character", cap),
    passive("SAM_1Character"),
    libraryAndTrigger("SAM_1_1Character", sam20Miles, SAM_1_1Trigger),
    passive("SAM_1_2Character"),
    passive("SAM_1_3Character"),
    passive("SAM_1_4Character"),
    passive("SAM_1_5Character"),
    passive("SensorCharacter"),
    passive("Sensor2Character"),
    passive("Sensor3Character"),
};

}  // namespace vantor70
