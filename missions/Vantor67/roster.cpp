// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names). The GlobalCharacter follows them.
#include "library/AG_BlueBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "programs.h"
#include "vantor67.h"

namespace vantor67 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is a constexpr pointer to one makeBehavior instantiation, shared by every row that
// names it; this one serves both Austin rows.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Leaders of the two fighter pairs, MiG29_1 and Su35_1; the wingman factory below serves their
// partners MiG29_2 and Su35_2.
constexpr BehaviorFactory leader = &runtime::makeBehavior<library::WaitTillReactLeaderBehavior>;
constexpr BehaviorFactory wingman = &runtime::makeBehavior<library::WaitTillReactWingmanBehavior>;
// Only Sa3_1Launcher2 takes it, and that row also carries Sa3_1Launcher2Trigger, so the library
// behaviour and the trigger program run on the same entity.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

// The size must equal the 30 of the extern declaration in vantor67.h. Order compares entity names
// without the Character suffix, so "SensorTower" precedes "SensorTower2" as its prefix, and
// "Sa3_1Launcher2" precedes "Sa3_1Radar" because 'L' is below 'R'.
constexpr std::array<CharacterSpec, 30> kCharacters = {
    libraryOnly("Austin1Character", strike),
    libraryOnly("Austin2Character", strike),
    passive("Dipun1_1Character"),
    passive("Dipun2_1Character"),
    passive("Dipun2_2Character"),
    passive("Dipun2_3Character"),
    passive("Dipun2_4Character"),
    passive("Dipun2_5Character"),
    motionOnly("Mi8_1Character", Mi8_1Motion),
    motionOnly("Mi8_2Character", Mi8_2Motion),
    motionOnly("Mi8_3Character", Mi8_3Motion),
    motionOnly("Mi8_4Character", Mi8_4Motion),
    motionOnly("Mi8_5Character", Mi8_5Motion),
    libraryOnly("MiG29_1Character", leader),
    libraryOnly("MiG29_2Character", wingman),
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
    passive("Sa3_1Launcher1Character"),
    libraryAndTrigger("Sa3_1Launcher2Character", sam10Miles, Sa3_1Launcher2Trigger),
    passive("Sa3_1RadarCharacter"),
    passive("Sa3_2Launcher1Character"),
    passive("Sa3_2Launcher2Character"),
    passive("Sa3_2RadarCharacter"),
    triggerOnly("SensorBandCharacter", SensorBandTrigger),
    triggerOnly("SensorChopCharacter", SensorChopTrigger),
    triggerOnly("SensorSAMCharacter", SensorSAMTrigger),
    triggerOnly("SensorTowerCharacter", SensorTowerTrigger),
    passive("SensorTower2Character"),
    passive("SensorTower3Character"),
    libraryOnly("Su35_1Character", leader),
    libraryOnly("Su35_2Character", wingman),
};

}  // namespace vantor67
