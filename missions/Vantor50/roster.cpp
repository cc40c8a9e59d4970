// The roster: one row per scripted entity, in init order, which is the
// ascending byte order of the entity names (digits before capitals before
// '_' before small letters, a name before every name it begins). Where a
// character has a library behaviour and a program, the behaviour comes first.
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/MissionBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor50.h"

namespace vantor50 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory points at makeBehavior for one library class, so rows share the pointer instead of
// naming the class. In this roster cap is used only by MiG29_1 to MiG29_4, four of the sixteen
// bandits.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by Austin1 to Austin4 and Buick1 to Buick4. Events 2, 3 and 5 watch only the first two
// aircraft of each flight against the border points.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Used by three rows: the audio schedule, SensorFail and SensorPass. Each of the three also
// carries a program. SensorFail explodes when event 3 sets state 2, and SensorPass explodes when a
// Passed n event does.
constexpr BehaviorFactory mission =
    &runtime::makeBehavior<library::MissionBehavior>;
// Used for the unarmed traffic and for twelve of the sixteen bandits. IL_76 and Iraqi_Boeing only
// matter through their destruction, which events 25 and 26 watch.
constexpr BehaviorFactory navigate =
    &runtime::makeBehavior<library::NavigateBehavior>;
// Used by Sa3_22 to Sa3_55 and by the first launcher of each SA-6 site. Only Sa3_22 and the Sa6_n
// Launcher1 rows also have a launcherStop program, so theirs is the only fire that an event can
// switch off. Event 39 does this on Sa3_11's destruction, and events 40 to 43 on each radar's.
constexpr BehaviorFactory sam10Miles =
    &runtime::makeBehavior<library::Sam10MilesBehavior>;
// The four SA-8 launchers have no program, so no event stops them.
constexpr BehaviorFactory sam3Miles =
    &runtime::makeBehavior<library::Sam3MilesBehavior>;

} // namespace

// The rows must stay in byte order of the names, because that order is the init order. For
// example, "Border1" comes before "Border1_1", then "Border1_1d", then "Border1d". The names that
// events pass to reached, destroyed and setTrigger, such as "SensorMiG01", are these row names
// without "Character". Each of the 26 programs in programs.h appears in exactly one row.
constexpr std::array<CharacterSpec, 99> kCharacters = {
    libraryAndTrigger("AudioVantor501_3_4Character", mission,
                      AudioVantor501_3_4Trigger),
    libraryOnly("Austin1Character", cas),
    libraryOnly("Austin2Character", cas),
    libraryOnly("Austin3Character", cas),
    libraryOnly("Austin4Character", cas),
    // The border points the friendly flights are watched against.
    passive("Border1Character"),
    passive("Border1_1Character"),
    passive("Border1_1dCharacter"),
    passive("Border1dCharacter"),
    passive("Border2Character"),
    passive("Border2_2Character"),
    passive("Border2_2dCharacter"),
    passive("Border2dCharacter"),
    passive("Border3Character"),
    passive("Border3_3Character"),
    passive("Border3_3dCharacter"),
    passive("Border3dCharacter"),
    passive("Border4Character"),
    passive("Border4_4Character"),
    passive("Border4_4dCharacter"),
    passive("Border4dCharacter"),
    passive("BorderSign1Character"),
    passive("BorderSign10Character"),
    passive("BorderSign11Character"),
    passive("BorderSign2Character"),
    passive("BorderSign3Character"),
    passive("BorderSign4Character"),
    passive("BorderSign5Character"),
    passive("BorderSign6Character"),
    passive("BorderSign7Character"),
    passive("BorderSign8Character"),
    passive("BorderSign9Character"),
    libraryOnly("BuckeyeCharacter", navigate),
    libraryOnly("Buick1Character", cas),
    libraryOnly("Buick2Character", cas),
    libraryOnly("Buick3Character", cas),
    libraryOnly("Buick4Character", cas),
    libraryOnly("DummyPlane1Character", navigate),
    libraryOnly("DummyPlane2Character", navigate),
    libraryOnly("IL_76Character", navigate),
    libraryOnly("Iraqi_BoeingCharacter", navigate),
    // The sixteen bandits run from here to "Su25_2".
    libraryOnly("M_23_1Character", navigate),
    libraryOnly("M_23_2Character", navigate),
    libraryOnly("MiG29_1Character", cap),
    libraryOnly("MiG29_2Character", cap),
    libraryOnly("MiG29_3Character", cap),
    libraryOnly("MiG29_4Character", cap),
    libraryOnly("MiG29_5Character", navigate),
    libraryOnly("MiG29_6Character", navigate),
    libraryOnly("MiG29_7Character", navigate),
    libraryOnly("MiG29_8Character", navigate),
    libraryOnly("Mir_1Character", navigate),
    libraryOnly("Mir_2Character", navigate),
    passive("Sa3_11Character"),
    libraryAndTrigger("Sa3_22Character", sam10Miles, Sa3_22Trigger),
    libraryOnly("Sa3_33Character", sam10Miles),
    libraryOnly("Sa3_44Character", sam10Miles),
    libraryOnly("Sa3_55Character", sam10Miles),
    libraryAndTrigger("Sa6_1Launcher1Character", sam10Miles,
                      Sa6_1Launcher1Trigger),
    passive("Sa6_1Launcher2Character"),
    passive("Sa6_1RadarCharacter"),
    libraryAndTrigger("Sa6_2Launcher1Character", sam10Miles,
                      Sa6_2Launcher1Trigger),
    passive("Sa6_2Launcher2Character"),
    passive("Sa6_2RadarCharacter"),
    libraryAndTrigger("Sa6_3Launcher1Character", sam10Miles,
                      Sa6_3Launcher1Trigger),
    passive("Sa6_3Launcher2Character"),
    passive("Sa6_3RadarCharacter"),
    libraryAndTrigger("Sa6_4Launcher1Character", sam10Miles,
                      Sa6_4Launcher1Trigger),
    passive("Sa6_4Launcher2Character"),
    passive("Sa6_4RadarCharacter"),
    libraryOnly("Sa8_1Laun1Character", sam3Miles),
    libraryOnly("Sa8_1Laun2Character", sam3Miles),
    libraryOnly("Sa8_2Laun1Character", sam3Miles),
    libraryOnly("Sa8_2Laun2Character", sam3Miles),
    triggerOnly("SenObj2Character", SenObj2Trigger),
    libraryAndTrigger("SensorFailCharacter", mission, SensorFailTrigger),
    // Sensor n is paired with the n-th bandit.
    triggerOnly("SensorMiG01Character", SensorMiG01Trigger),
    triggerOnly("SensorMiG02Character", SensorMiG02Trigger),
    triggerOnly("SensorMiG03Character", SensorMiG03Trigger),
    triggerOnly("SensorMiG04Character", SensorMiG04Trigger),
    triggerOnly("SensorMiG05Character", SensorMiG05Trigger),
    triggerOnly("SensorMiG06Character", SensorMiG06Trigger),
    triggerOnly("SensorMiG07Character", SensorMiG07Trigger),
    triggerOnly("SensorMiG08Character", SensorMiG08Trigger),
    triggerOnly("SensorMiG09Character", SensorMiG09Trigger),
    triggerOnly("SensorMiG10Character", SensorMiG10Trigger),
    triggerOnly("SensorMiG11Character", SensorMiG11Trigger),
    triggerOnly("SensorMiG12Character", SensorMiG12Trigger),
    triggerOnly("SensorMiG13Character", SensorMiG13Trigger),
    triggerOnly("SensorMiG14Character", SensorMiG14Trigger),
    triggerOnly("SensorMiG15Character", SensorMiG15Trigger),
    triggerOnly("SensorMiG16Character", SensorMiG16Trigger),
    libraryAndTrigger("SensorPassCharacter", mission, SensorPassTrigger),
    libraryOnly("Su22_1Character", navigate),
    libraryOnly("Su22_2Character", navigate),
    libraryOnly("Su25_1Character", navigate),
    libraryOnly("Su25_2Character", navigate),
    libraryOnly("TexacoCharacter", navigate),
    triggerOnly("TextMessageCharacter", TextMessageTrigger),
};

} // namespace vantor50
