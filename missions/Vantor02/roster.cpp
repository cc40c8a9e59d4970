// The roster: one row per scripted entity, in init order.
#include "library/AAPrimaryFirstBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "programs.h"
#include "vantor02.h"

namespace vantor02 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Shared factory for the rows that run library::NavigateBehavior. Two rows use it: Fuel, and
// Drovanth, the VIP aircraft. Drovanth is the only row here that pairs a library behaviour with a
// trigger program.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Factory for the CAP behaviour. Fourteen rows use it: both Emig rows, the four F15 rows, and the
// four Hiden and four Sec MiG-29 rows.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Factory for the AA primary-first behaviour, used only by Mig29_First and Mig29_First2.
constexpr BehaviorFactory primaryFirst = &runtime::makeBehavior<library::AAPrimaryFirstBehavior>;

}  // namespace

// 34 rows, which must match the size declared in vantor02.h. There is 1 library-and-trigger row,
// 17 library-only rows and 16 trigger-only rows. The twelve S-sensor rows take kSensorTriggers[0]
// to [11] in row order, so S5 is followed by S50, S51 and S52 before S6. Adding or moving a sensor
// row means re-indexing the rows after it.
constexpr std::array<CharacterSpec, 34> kCharacters = {
    libraryAndTrigger("DrovanthCharacter", navigate, DrovanthTrigger),
    libraryOnly("Emig_1Character", cap),
    libraryOnly("Emig_2Character", cap),
    libraryOnly("F15_1Character", cap),
    libraryOnly("F15_2Character", cap),
    libraryOnly("F15_3Character", cap),
    libraryOnly("F15_4Character", cap),
    libraryOnly("FuelCharacter", navigate),
    libraryOnly("Mig29_FirstCharacter", primaryFirst),
    libraryOnly("Mig29_First2Character", primaryFirst),
    libraryOnly("Mig29_HidenCharacter", cap),
    libraryOnly("Mig29_Hiden2Character", cap),
    libraryOnly("Mig29_Hiden3Character", cap),
    libraryOnly("Mig29_Hiden4Character", cap),
    libraryOnly("Mig29_SecCharacter", cap),
    libraryOnly("Mig29_Sec2Character", cap),
    libraryOnly("Mig29_Sec3Character", cap),
    libraryOnly("Mig29_Sec4Character", cap),
    triggerOnly("S1Character", kSensorTriggers[0]),
    triggerOnly("S2Character", kSensorTriggers[1]),
    triggerOnly("S3Character", kSensorTriggers[2]),
    triggerOnly("S4Character", kSensorTriggers[3]),
    triggerOnly("S5Character", kSensorTriggers[4]),
    triggerOnly("S50Character", kSensorTriggers[5]),
    triggerOnly("S51Character", kSensorTriggers[6]),
    triggerOnly("S52Character", kSensorTriggers[7]),
    triggerOnly("S6Character", kSensorTriggers[8]),
    triggerOnly("S7Character", kSensorTriggers[9]),
    triggerOnly("S8Character", kSensorTriggers[10]),
    triggerOnly("S9Character", kSensorTriggers[11]),
    triggerOnly("Sen4Character", Sen4Trigger),
    triggerOnly("Sens_FIrstMassCharacter", Sens_FIrstMassTrigger),
    // The entity is "Sensor Begining"; the class name drops the space.
    triggerOnly("SensorBeginingCharacter", kMarkerTriggers[0]),
    triggerOnly("SensorTavik1TurnCharacter", kMarkerTriggers[1]),
};

}  // namespace vantor02
