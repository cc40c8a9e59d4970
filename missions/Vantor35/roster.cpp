// The roster: one row per scripted entity, in the mission's own init order
// (not sorted: the Peldrin pair after "SA_8Target2", the smoke markers and the
// last two MiGs at the end).
#include "library/AAPrimaryFirstBehavior.h"
#include "library/AAPrimarywingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor35.h"

namespace vantor35 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is makeBehavior instantiated for one library behavior class, so the rows below can
// pass a single pointer instead of spelling out the template. This one serves MiG23_1 and MiG23_3.
constexpr BehaviorFactory primaryFirst = &runtime::makeBehavior<library::AAPrimaryFirstBehavior>;
// Serves MiG23_2 and MiG23_4, which follow MiG23_1 and MiG23_3 in the roster.
constexpr BehaviorFactory primaryWing = &runtime::makeBehavior<library::AAPrimarywingBehavior>;
// Shared by the eight A-10 and F-16 rows.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used only by the last two rows, MiG23_5 and MiG23_6.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by the Peldrin1 and Peldrin2 rows.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Used only by Ref_Boing.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Shared by four sites. SA8_Launcher, Target1_north and Target2_South also carry an air-defence
// trigger program. SA_8Target2 has no trigger program, so none of those combat-on and combat-off
// states applies to it.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// The roster helper used for a row decides what the character gets: a library behavior, a trigger
// program, a motion program, or none of them (passive). Tank_1 and Tank_2 are the only rows with
// both a trigger and a motion program; their triggers carry the radio calls. Every "_N_N" tank
// hovers and then follows the same path string as its lead. The MiG23_5 and MiG23_6 rows are not
// next to the other MiGs.
constexpr std::array<CharacterSpec, 58> kCharacters = {
    libraryOnly("A10_1WestCharacter", agBlue),
    libraryOnly("A10_2WestCharacter", agBlue),
    libraryOnly("A10_3WestCharacter", agBlue),
    libraryOnly("A10_4WestCharacter", agBlue),
    passive("AntenaNearTarget1Character"),
    passive("AntenaNearTarget2Character"),
    passive("AntenaNearTarget2_2Character"),
    passive("AntenaNearTarget2_3Character"),
    passive("BravoTarget_1Character"),
    passive("BravoTarget_2Character"),
    passive("BravoTarget_3Character"),
    libraryOnly("F16_1SouthCharacter", agBlue),
    libraryOnly("F16_2SouthCharacter", agBlue),
    libraryOnly("F16_3SouthCharacter", agBlue),
    libraryOnly("F16_4SouthCharacter", agBlue),
    passive("FuelTK_1Character"),
    passive("FuelTK_2Character"),
    libraryOnly("MiG23_1Character", primaryFirst),
    libraryOnly("MiG23_2Character", primaryWing),
    libraryOnly("MiG23_3Character", primaryFirst),
    libraryOnly("MiG23_4Character", primaryWing),
    passive("Pricast1_targetBCharacter"),
    passive("Pricast2_targetBCharacter"),
    passive("Pricast3_targetBCharacter"),
    passive("Pricast4_targetBCharacter"),
    libraryOnly("Ref_BoingCharacter", navigate),
    libraryAndTrigger("SA8_LauncherCharacter", sam3Miles, SA8_LauncherTrigger),
    libraryOnly("SA_8Target2Character", sam3Miles),
    libraryOnly("Peldrin1Character", cas),
    libraryOnly("Peldrin2Character", cas),
    triggerOnly("SensAlphaInbound_5Character", SensAlphaInbound_5Trigger),
    triggerOnly("SensForBravo16Character", SensForBravo16Trigger),
    triggerOnly("SensForPeldrin22Character", SensForPeldrin22Trigger),
    passive("SensorTargetPeldrinCharacter"),
    triggerAndMotion("Tank_1Character", Tank_1Trigger, Tank_1Motion),
    motionOnly("Tank_1_1Character", Tank_1_1Motion),
    triggerAndMotion("Tank_2Character", Tank_2Trigger, Tank_2Motion),
    motionOnly("Tank_2_2Character", Tank_2_2Motion),
    motionOnly("Tank_3Character", Tank_3Motion),
    motionOnly("Tank_3_3Character", Tank_3_3Motion),
    motionOnly("Tank_4Character", Tank_4Motion),
    motionOnly("Tank_4_4Character", Tank_4_4Motion),
    motionOnly("Tank_5Character", Tank_5Motion),
    motionOnly("Tank_5_5Character", Tank_5_5Motion),
    motionOnly("Tank_6Character", Tank_6Motion),
    motionOnly("Tank_6_6Character", Tank_6_6Motion),
    libraryAndTrigger("Target1_northCharacter", sam3Miles, Target1_northTrigger),
    libraryAndTrigger("Target2_SouthCharacter", sam3Miles, Target2_SouthTrigger),
    passive("cityCharacter"),
    passive("city2Character"),
    passive("city3Character"),
    passive("city4Character"),
    passive("demo1Character"),
    triggerOnly("Sensor1Character", Sensor1Trigger),
    triggerOnly("Sensor2Character", Sensor2Trigger),
    triggerOnly("Smoker1Character", Smoker1Trigger),
    libraryOnly("MiG23_5Character", cap),
    libraryOnly("MiG23_6Character", cap),
};

}  // namespace vantor35
