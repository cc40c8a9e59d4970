// The roster: one row per scripted entity, in init order.
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "programs.h"
#include "vantor26.h"

namespace vantor26 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Used by sixteen rows: both ContF15E rows and all fourteen Mig rows.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used only by the two IL76 rows.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Used only by the two launcher rows that also carry a trigger program.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

// All 46 rows follow the byte order of the entity names; Mig232 comes before Mig23_C1 because the
// digit 2 sorts before the underscore. Each libraryAndTrigger row pairs sam10Miles with
// kLauncherTriggers in roster order: index 0 holds the 60 s SA2 program and index 1 the 45 s SA3
// one. The two radar rows stay passive, and events 3 and 4 watch them. BMP1 carries the opening
// message and is also watched by event 6. The size must match vantor26.h.
constexpr std::array<CharacterSpec, 46> kCharacters = {
    triggerOnly("BMP1Character", BMP1Trigger),
    passive("BMP2Character"),
    passive("BMP3Character"),
    passive("BMP4Character"),
    passive("BMP5Character"),
    passive("BMP6Character"),
    libraryOnly("ContF15E1Character", cap),
    libraryOnly("ContF15E2Character", cap),
    libraryOnly("IL761Character", navigate),
    libraryOnly("IL762Character", navigate),
    passive("Jeep1Character"),
    passive("Jeep2Character"),
    libraryOnly("Mig171Character", cap),
    libraryOnly("Mig172Character", cap),
    libraryOnly("Mig211Character", cap),
    libraryOnly("Mig212Character", cap),
    libraryOnly("Mig231Character", cap),
    libraryOnly("Mig232Character", cap),
    libraryOnly("Mig23_C1Character", cap),
    libraryOnly("Mig23_C2Character", cap),
    libraryOnly("Mig251Character", cap),
    libraryOnly("Mig252Character", cap),
    libraryOnly("Mig291Character", cap),
    libraryOnly("Mig292Character", cap),
    libraryOnly("Mig29_C1Character", cap),
    libraryOnly("Mig29_C2Character", cap),
    passive("Office1Character"),
    passive("Office2Character"),
    libraryAndTrigger("SA2Launcher1Character", sam10Miles, kLauncherTriggers[0]),
    passive("SA2Launcher2Character"),
    passive("SA2Launcher3Character"),
    passive("SA2Launcher4Character"),
    passive("SA2RadarCharacter"),
    libraryAndTrigger("SA3Launcher1Character", sam10Miles, kLauncherTriggers[1]),
    passive("SA3Launcher2Character"),
    passive("SA3Launcher3Character"),
    passive("SA3Launcher4Character"),
    passive("SA3RadarCharacter"),
    passive("T621Character"),
    passive("T622Character"),
    passive("T623Character"),
    passive("T624Character"),
    passive("T625Character"),
    passive("T626Character"),
    passive("Zil1Character"),
    passive("Zil2Character"),
};

}  // namespace vantor26
