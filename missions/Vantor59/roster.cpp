// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so "Building1" before "Building10" before
// "Building2"). The GlobalCharacter follows them.
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/TacticalAustinBehavior.h"
#include "library/TacticalBuickBehavior.h"
#include "library/TacticalCorvetteBehavior.h"
#include "library/TacticalDodgeBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "programs.h"
#include "vantor59.h"

namespace vantor59 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is makeBehavior instantiated for one library class, and rows sharing a class share
// the pointer; austin serves the four Austin rows.
constexpr BehaviorFactory austin = &runtime::makeBehavior<library::TacticalAustinBehavior>;
// The four Buick rows; event 1 announces this flight once event 21 finds the Austin phase over.
constexpr BehaviorFactory buick = &runtime::makeBehavior<library::TacticalBuickBehavior>;
// The four Corvette rows, sent for by event 7 once event 6 finds both fighter pairs down.
constexpr BehaviorFactory corvette = &runtime::makeBehavior<library::TacticalCorvetteBehavior>;
// The four Dodge rows; event 17 polls Dodge1 and Dodge2 against Tank1 and Dodge3 and Dodge4
// against Tank2, within 10000.
constexpr BehaviorFactory dodge = &runtime::makeBehavior<library::TacticalDodgeBehavior>;
// Shared by three rows, MiG29_1, MiG29_2 and Suhoi3; event 21 sets kFighterRole to 1.0, which the
// header marks as sending the waiting fighters on patrol.
constexpr BehaviorFactory waitingLeader = &runtime::makeBehavior<library::WaitTillReactLeaderBehavior>;
// Used by Suhoi4 alone, the wingman to Suhoi3's leader.
constexpr BehaviorFactory waitingWingman = &runtime::makeBehavior<library::WaitTillReactWingmanBehavior>;
// Suhoi1 and Suhoi2, whose losses event 23 counts in kSuhoiDestroyed.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Carried by Sa2_1_2 and Sa2_2_2; the other eight Sa2 rows are passive, and event 12 watches
// Sa2_1_1 and Sa2_2_1.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

// The rows are 8 Austin and Buick, 24 buildings, 4 Corvette, 12 Dipun, 4 Dodge, 2 MiG29,
// PlaySound, 2 Roland, 10 Sa2, 7 sensors, 4 Suhoi and 6 tanks, 84 in all. Byte order puts
// "Dipun12" before "Dodge1" ('i' below 'o'), "Sensor1" before "SensorAustin" ('1' below 'A') and
// "SensorBuick" before "SensorBuild1" ('c' below 'l'). The event receivers reach PlaySound, the
// four flight sensors and the tanks through their trigger and motion rows. The header's extern
// declaration comes first, so this const definition keeps external linkage.
constexpr std::array<CharacterSpec, 84> kCharacters = {
    libraryOnly("Austin1Character", austin),
    libraryOnly("Austin2Character", austin),
    libraryOnly("Austin3Character", austin),
    libraryOnly("Austin4Character", austin),
    libraryOnly("Buick1Character", buick),
    libraryOnly("Buick2Character", buick),
    libraryOnly("Buick3Character", buick),
    libraryOnly("Buick4Character", buick),
    passive("Building1Character"),
    passive("Building10Character"),
    passive("Building11Character"),
    passive("Building12Character"),
    passive("Building13Character"),
    passive("Building14Character"),
    passive("Building15Character"),
    passive("Building16Character"),
    passive("Building17Character"),
    passive("Building18Character"),
    passive("Building19Character"),
    passive("Building2Character"),
    passive("Building20Character"),
    passive("Building21Character"),
    passive("Building22Character"),
    passive("Building23Character"),
    passive("Building24Character"),
    passive("Building3Character"),
    passive("Building4Character"),
    passive("Building5Character"),
    passive("Building6Character"),
    passive("Building7Character"),
    passive("Building8Character"),
    passive("Building9Character"),
    libraryOnly("Corvette1Character", corvette),
    libraryOnly("Corvette2Character", corvette),
    libraryOnly("Corvette3Character", corvette),
    libraryOnly("Corvette4Character", corvette),
    passive("Dipun01Character"),
    passive("Dipun02Character"),
    passive("Dipun03Character"),
    passive("Dipun04Character"),
    passive("Dipun05Character"),
    passive("Dipun06Character"),
    passive("Dipun07Character"),
    passive("Dipun08Character"),
    passive("Dipun09Character"),
    passive("Dipun10Character"),
    passive("Dipun11Character"),
    passive("Dipun12Character"),
    libraryOnly("Dodge1Character", dodge),
    libraryOnly("Dodge2Character", dodge),
    libraryOnly("Dodge3Character", dodge),
    libraryOnly("Dodge4Character", dodge),
    libraryOnly("MiG29_1Character", waitingLeader),
    libraryOnly("MiG29_2Character", waitingLeader),
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
    passive("Roland1Character"),
    passive("Roland2Character"),
    passive("Sa2_1_1Character"),
    libraryOnly("Sa2_1_2Character", sam10Miles),
    passive("Sa2_1_3Character"),
    passive("Sa2_1_4Character"),
    passive("Sa2_1_5Character"),
    passive("Sa2_2_1Character"),
    libraryOnly("Sa2_2_2Character", sam10Miles),
    passive("Sa2_2_3Character"),
    passive("Sa2_2_4Character"),
    passive("Sa2_2_5Character"),
    passive("Sensor1Character"),
    triggerOnly("SensorAustinCharacter", SensorAustinTrigger),
    triggerOnly("SensorBuickCharacter", SensorBuickTrigger),
    passive("SensorBuild1Character"),
    passive("SensorBuild2Character"),
    triggerOnly("SensorCorvetteCharacter", SensorCorvetteTrigger),
    triggerOnly("SensorDodgeCharacter", SensorDodgeTrigger),
    libraryOnly("Suhoi1Character", cap),
    libraryOnly("Suhoi2Character", cap),
    libraryOnly("Suhoi3Character", waitingLeader),
    libraryOnly("Suhoi4Character", waitingWingman),
    motionOnly("Tank1Character", Tank1Motion),
    motionOnly("Tank2Character", Tank2Motion),
    motionOnly("Tank3Character", Tank3Motion),
    motionOnly("Tank4Character", Tank4Motion),
    motionOnly("Tank5Character", Tank5Motion),
    motionOnly("Tank6Character", Tank6Motion),
};

}  // namespace vantor59
