// The roster: one row per scripted entity, in init order.
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor63.h"

namespace vantor63 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Only the four F15 rows use it, and the events watch these same fighters close on targets: F15_1
// in events 1, 3 and 4, F15_3 and F15_4 in event 4, and F15_2 in event 5.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Eighteen rows use it: the four F22 rows and every Mig29 and Su35 row. So each fighter whose loss
// counts in events 6 to 9 runs CAPBehavior.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Only IL76_1 uses it, the aircraft whose destruction is event 10.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Used only by Korve_Gundish1 and Korve_Gundish2.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// Each row name is an event's entity name with "Character" appended. Korve_Target1 is the only row
// with a trigger program, and event 1 sends it trigger 2, the state that starts its timed chain.
// The roster holds 25 library rows, 13 passive rows and that one trigger row.
constexpr std::array<CharacterSpec, 39> kCharacters = {
    libraryOnly("F15_1Character", cas),
    libraryOnly("F15_2Character", cas),
    libraryOnly("F15_3Character", cas),
    libraryOnly("F15_4Character", cas),
    libraryOnly("F22_1Character", cap),
    libraryOnly("F22_2Character", cap),
    libraryOnly("F22_3Character", cap),
    libraryOnly("F22_4Character", cap),
    libraryOnly("IL76_1Character", navigate),
    libraryOnly("Mig29_FirstCharacter", cap),
    libraryOnly("Mig29_First2Character", cap),
    libraryOnly("Mig29_SecCharacter", cap),
    libraryOnly("Mig29_Sec2Character", cap),
    libraryOnly("Mig29_ThirdCharacter", cap),
    libraryOnly("Mig29_Third2Character", cap),
    passive("Korve_Anttena1Character"),
    passive("Korve_Anttena2Character"),
    passive("Korve_Anttena3Character"),
    passive("Korve_Chope1Character"),
    passive("Korve_Chope2Character"),
    passive("Korve_Chope3Character"),
    passive("Korve_City1Character"),
    passive("Korve_City2Character"),
    passive("Korve_City3Character"),
    passive("Korve_City4Character"),
    passive("Korve_Dip_Target1Character"),
    passive("Korve_Dip_Target2Character"),
    libraryOnly("Korve_Gundish1Character", sam3Miles),
    libraryOnly("Korve_Gundish2Character", sam3Miles),
    triggerOnly("Korve_Target1Character", Korve_Target1Trigger),
    passive("Korve_Target2Character"),
    libraryOnly("Su35GunsSec_1Character", cap),
    libraryOnly("Su35GunsSec_2Character", cap),
    libraryOnly("Su35Guns_1Character", cap),
    libraryOnly("Su35Guns_2Character", cap),
    libraryOnly("Su35Sec_1Character", cap),
    libraryOnly("Su35Sec_2Character", cap),
    libraryOnly("Su35_1Character", cap),
    libraryOnly("Su35_2Character", cap),
};

}  // namespace vantor63
