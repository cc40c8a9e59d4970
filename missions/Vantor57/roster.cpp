// The roster: one row per scripted entity, in init order.
#include "library/LowLevelBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "programs.h"
#include "vantor57.h"

namespace vantor57 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Used only by Austin1. Event 1 reads the mission variables set by this behavior.
constexpr BehaviorFactory instructor = &runtime::makeBehavior<library::LowLevelBehavior>;
// Drives the Ford1 and Olds1 rows.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Serves the third member of every SAM site, SAM1_3 to SAM6_3.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

// The size 60 must match vantor57.h. Each SAM site has three members: _1 is passive, _3 uses
// sam10Miles, and _2 is a launcher only for sites 1 to 3. The member-table indices are fixed to
// roster order, for example kTanks[0] goes to Tank1 and kHelicopterTriggers[4] to Atmo9, so
// reordering a table in programs.h means changing the indices here. SenFlyAround and SensFlySAM
// are passive, yet events 14 and 15 still measure distances to them.
constexpr std::array<CharacterSpec, 60> kCharacters = {
    passive("Atmo1Character"),
    passive("Atmo2Character"),
    passive("Atmo3Character"),
    motionOnly("Atmo4Character", Atmo4Motion),
    triggerAndMotion("Atmo5Character", kHelicopterTriggers[0], kHelicopterMotions[0]),
    triggerAndMotion("Atmo6Character", kHelicopterTriggers[1], kHelicopterMotions[1]),
    triggerAndMotion("Atmo7Character", kHelicopterTriggers[2], kHelicopterMotions[2]),
    triggerAndMotion("Atmo8Character", kHelicopterTriggers[3], kHelicopterMotions[3]),
    triggerAndMotion("Atmo9Character", kHelicopterTriggers[4], kHelicopterMotions[4]),
    // The lesson aircraft and its instructor.
    libraryOnly("Austin1Character", instructor),
    passive("City1Character"),
    passive("Dipun1Character"),
    passive("Dipun2Character"),
    passive("Dipun3Character"),
    passive("Dipun4Character"),
    passive("Dipun5Character"),
    passive("Dipun6Character"),
    libraryOnly("Ford1Character", navigate),
    triggerOnly("Jeep1Character", Jeep1Trigger),
    libraryOnly("Olds1Character", navigate),
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
    passive("SAM1_1Character"),
    triggerOnly("SAM1_2Character", kLaunchers[0]),
    libraryOnly("SAM1_3Character", sam10Miles),
    passive("SAM2_1Character"),
    triggerOnly("SAM2_2Character", kLaunchers[1]),
    libraryOnly("SAM2_3Character", sam10Miles),
    passive("SAM3_1Character"),
    triggerOnly("SAM3_2Character", kLaunchers[2]),
    libraryOnly("SAM3_3Character", sam10Miles),
    passive("SAM4_1Character"),
    passive("SAM4_2Character"),
    libraryOnly("SAM4_3Character", sam10Miles),
    passive("SAM5_1Character"),
    passive("SAM5_2Character"),
    libraryOnly("SAM5_3Character", sam10Miles),
    passive("SAM6_1Character"),
    passive("SAM6_2Character"),
    libraryOnly("SAM6_3Character", sam10Miles),
    passive("SenFlyAroundCharacter"),
    passive("SensFlySAMCharacter"),
    triggerOnly("SensorEarlyEndCharacter", SensorEarlyEndTrigger),
    triggerOnly("SensorEndRiverCharacter", kRouteSensors[0]),
    triggerOnly("SensorFunCharacter", kRouteSensors[1]),
    triggerOnly("SensorHillyCharacter", kRouteSensors[2]),
    triggerOnly("SensorOneMoreCharacter", kRouteSensors[3]),
    triggerOnly("SensorPassCharacter", SensorPassTrigger),
    passive("Sign1Character"),
    passive("Sign2Character"),
    passive("Sign3Character"),
    passive("Sign4Character"),
    passive("Sign5Character"),
    passive("Sign6Character"),
    triggerOnly("Tank1Character", kTanks[0]),
    triggerOnly("Tank2Character", kTanks[1]),
    triggerOnly("Tank3Character", kTanks[2]),
    triggerOnly("Tank4Character", kTanks[3]),
    triggerOnly("Tank5Character", kTanks[4]),
    triggerOnly("Tank6Character", kTanks[5]),
    triggerOnly("Tank7Character", kTanks[6]),
};

}  // namespace vantor57
