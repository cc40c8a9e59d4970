// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names). The GlobalCharacter follows them.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/SAM_PLAYER_5Behavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "programs.h"
#include "vantor60.h"

namespace vantor60 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is the address of runtime::makeBehavior instantiated for one library behavior
// class, so many rows share one pointer. agBlue serves 15 rows: Austin2 to Austin4 and the B2,
// Buick, Corvette and Dodge entities.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// cap serves 13 rows: Austin1Character and both members of the FirstMiG, SecondMiG, FifthMiG,
// SixMiG, SevethMiG and EighthMiG pairs. None of these rows has a trigger program.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// The AAA sites hunt for the human player.
constexpr BehaviorFactory samPlayer = &runtime::makeBehavior<library::SAM_PLAYER_5Behavior>;
// sam10Miles is used by Sa6_1Launcher1Character alone, the one row that pairs a library behavior
// with a trigger program. The battery's other launchers, its command post, radar and Dipun sites
// are passive rows with neither.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// The third and fourth MiG pairs wait on their route until event 1 releases
// them.
constexpr BehaviorFactory waitLeader = &runtime::makeBehavior<library::WaitTillReactLeaderBehavior>;
// In each waiting pair, the Leader factory goes on the MiG1 row and the Wingman factory on the
// MiG2 row.
constexpr BehaviorFactory waitWingman = &runtime::makeBehavior<library::WaitTillReactWingmanBehavior>;

}  // namespace

// The size 68 has to match the extern declaration in vantor60.h. The rows split into 35
// libraryOnly, 3 triggerOnly, 1 libraryAndTrigger and 29 passive. Byte order, not numeric order,
// places NukePlant10 to NukePlant16 between NukePlant1 and NukePlant2, because '1' sorts before
// '2' at the tenth character. A new row has to go in at its byte-order position to keep the init
// order.
constexpr std::array<CharacterSpec, 68> kCharacters = {
    libraryOnly("AAA1Character", samPlayer),
    libraryOnly("AAA2Character", samPlayer),
    libraryOnly("AAA3Character", samPlayer),
    libraryOnly("Austin1Character", cap),
    libraryOnly("Austin2Character", agBlue),
    libraryOnly("Austin3Character", agBlue),
    libraryOnly("Austin4Character", agBlue),
    triggerOnly("AutoAudioCharacter", AutoAudioTrigger),
    libraryOnly("B2_1Character", agBlue),
    libraryOnly("B2_2Character", agBlue),
    libraryOnly("Buick1Character", agBlue),
    libraryOnly("Buick2Character", agBlue),
    libraryOnly("Buick3Character", agBlue),
    libraryOnly("Buick4Character", agBlue),
    libraryOnly("Corvette1Character", agBlue),
    libraryOnly("Corvette2Character", agBlue),
    libraryOnly("Corvette3Character", agBlue),
    libraryOnly("Corvette4Character", agBlue),
    libraryOnly("Dodge1Character", agBlue),
    libraryOnly("Dodge2Character", agBlue),
    libraryOnly("EighthMiG1Character", cap),
    libraryOnly("EighthMiG2Character", cap),
    libraryOnly("FifthMiG1Character", cap),
    libraryOnly("FifthMiG2Character", cap),
    libraryOnly("FirstMiG1Character", cap),
    libraryOnly("FirstMiG2Character", cap),
    libraryOnly("FourthMiG1Character", waitLeader),
    libraryOnly("FourthMiG2Character", waitWingman),
    passive("NukeChimney1Character"),
    passive("NukeChimney2Character"),
    passive("NukePlant1Character"),
    passive("NukePlant10Character"),
    passive("NukePlant11Character"),
    passive("NukePlant12Character"),
    passive("NukePlant13Character"),
    passive("NukePlant14Character"),
    passive("NukePlant15Character"),
    passive("NukePlant16Character"),
    passive("NukePlant2Character"),
    passive("NukePlant3Character"),
    passive("NukePlant4Character"),
    passive("NukePlant5Character"),
    passive("NukePlant6Character"),
    passive("NukePlant7Character"),
    passive("NukePlant8Character"),
    passive("NukePlant9Character"),
    passive("Sa6_1CommandCharacter"),
    passive("Sa6_1Dipun1Character"),
    passive("Sa6_1Dipun2Character"),
    passive("Sa6_1Dipun3Character"),
    passive("Sa6_1Dipun4Character"),
    passive("Sa6_1Dipun5Character"),
    libraryAndTrigger("Sa6_1Launcher1Character", sam10Miles, Sa6_1Launcher1Trigger),
    passive("Sa6_1Launcher2Character"),
    passive("Sa6_1Launcher3Character"),
    passive("Sa6_1Launcher4Character"),
    passive("Sa6_1RadarCharacter"),
    libraryOnly("SecondMiG1Character", cap),
    libraryOnly("SecondMiG2Character", cap),
    passive("SensorNukeCharacter"),
    triggerOnly("SensorRunway1Character", SensorRunway1Trigger),
    triggerOnly("SensorRunway2Character", SensorRunway2Trigger),
    libraryOnly("SevethMiG1Character", cap),
    libraryOnly("SevethMiG2Character", cap),
    libraryOnly("SixMiG1Character", cap),
    libraryOnly("SixMiG2Character", cap),
    libraryOnly("ThirdMiG1Character", waitLeader),
    libraryOnly("ThirdMiG2Character", waitWingman),
};

}  // namespace vantor60
