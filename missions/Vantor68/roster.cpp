// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so "Camp1" before "Camp10" and "Camp19" before
// "Camp2"). The GlobalCharacter follows them.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "programs.h"
#include "vantor68.h"

namespace vantor68 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Serves the four Austin rows and both MiG23 rows; events 1 and 10 poll the Austins by name.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Only the four MiG29 rows use it, and no event names them.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Drives the two transports; event 7 counts each one's destruction and at the second fires event
// 4, which sets state 2 on all three Heli motion programs.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Shared by the two AAA rows and the two Sa8 rows; none of the four appears in an event.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Only Sa6_1Launcher1 takes it, together with Sa6_1Launcher1Trigger; event 12 sets that trigger to
// state 2 when Sa6_1Radar is destroyed, while the Sa6_2 launchers stay passive rows.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// The Buick flight waits until event 10 sets mission variable 1 to 2.0.
constexpr BehaviorFactory waitLeader = &runtime::makeBehavior<library::WaitTillReactLeaderBehavior>;
// Buick2 to Buick4 follow Buick1, the only row with the leader factory.
constexpr BehaviorFactory waitWingman = &runtime::makeBehavior<library::WaitTillReactWingmanBehavior>;

}  // namespace

// Its 63 must match the extern declaration in vantor68.h. Besides the digit cases, byte order puts
// "Sa6_1Command" before "Sa6_1Launcher1" ('C' below 'L'), the Sa8 pair after all Sa6 rows ('8'
// above '6'), and "Sensor1" after them ('e' above 'a'). Every name the events poll or address,
// such as "Convoy1" or "Sensor1", has a row here.
constexpr std::array<CharacterSpec, 63> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("Austin1Character", agBlue),
    libraryOnly("Austin2Character", agBlue),
    libraryOnly("Austin3Character", agBlue),
    libraryOnly("Austin4Character", agBlue),
    libraryOnly("Buick1Character", waitLeader),
    libraryOnly("Buick2Character", waitWingman),
    libraryOnly("Buick3Character", waitWingman),
    libraryOnly("Buick4Character", waitWingman),
    passive("Camp1Character"),
    passive("Camp10Character"),
    passive("Camp11Character"),
    passive("Camp12Character"),
    passive("Camp13Character"),
    passive("Camp14Character"),
    passive("Camp15Character"),
    passive("Camp16Character"),
    passive("Camp17Character"),
    passive("Camp18Character"),
    passive("Camp19Character"),
    passive("Camp2Character"),
    passive("Camp20Character"),
    passive("Camp21Character"),
    passive("Camp3Character"),
    passive("Camp4Character"),
    passive("Camp5Character"),
    passive("Camp6Character"),
    passive("Camp7Character"),
    passive("Camp8Character"),
    passive("Camp9Character"),
    motionOnly("Convoy1Character", Convoy1Motion),
    motionOnly("Convoy2Character", Convoy2Motion),
    motionOnly("Convoy3Character", Convoy3Motion),
    motionOnly("Convoy4Character", Convoy4Motion),
    passive("Dipun1Character"),
    passive("Dipun2Character"),
    passive("Dipun3Character"),
    passive("Dipun4Character"),
    passive("Dipun5Character"),
    passive("Dipun6Character"),
    motionOnly("Heli1Character", Heli1Motion),
    motionOnly("Heli2Character", Heli2Motion),
    motionOnly("Heli3Character", Heli3Motion),
    libraryOnly("MiG23_1Character", agBlue),
    libraryOnly("MiG23_2Character", agBlue),
    libraryOnly("MiG29_1Character", cap),
    libraryOnly("MiG29_2Character", cap),
    libraryOnly("MiG29_3Character", cap),
    libraryOnly("MiG29_4Character", cap),
    triggerOnly("PlayAudioAutoCharacter", PlayAudioAutoTrigger),
    passive("Sa6_1CommandCharacter"),
    libraryAndTrigger("Sa6_1Launcher1Character", sam10Miles, Sa6_1Launcher1Trigger),
    passive("Sa6_1Launcher2Character"),
    passive("Sa6_1RadarCharacter"),
    passive("Sa6_2Launcher1Character"),
    passive("Sa6_2Launcher2Character"),
    passive("Sa6_2RadarCharacter"),
    libraryOnly("Sa8_1Character", sam3Miles),
    libraryOnly("Sa8_2Character", sam3Miles),
    triggerOnly("Sensor1Character", Sensor1Trigger),
    libraryOnly("Transport1Character", navigate),
    libraryOnly("Transport2Character", navigate),
};

}  // namespace vantor68
