// The roster: one row per scripted entity, in init order. The
// GlobalCharacter follows them.
#include "library/AAWingBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/NavigateBehavior.h"
#include "programs.h"
#include "vantor19.h"

namespace vantor19 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each alias names one makeBehavior instantiation. cap flies 12 rows: the four Austin, two Buick,
// two Ford and two SU rows, XSU_3 and XMig.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Only the Shell and Radar rows use it.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Six rows, each directly after an interceptor or cap row: MIG_2, M_2, Mig22, Mig44, XSU_4 and
// Xmig_2.
constexpr BehaviorFactory wingman = &runtime::makeBehavior<library::AAWingBehavior>;
// Four rows: MIG_1, M_1, Mig11 and Mig33.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;

}  // namespace

// The length must equal the 50 declared in vantor19.h. The events set program states by name on
// Heli1 to Heli3, Sen1, Sen4, Sen9, SEnX and Sen52 to Sen54, so those rows must keep the motion or
// trigger program that holds that state. Sen7, Sen8 and Sen24 can stay passive because events 10
// and 16 only poll their positions.
constexpr std::array<CharacterSpec, 50> kCharacters = {
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", cap),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", cap),
    libraryOnly("Ford_1Character", cap),
    libraryOnly("Ford_2Character", cap),
    motionOnly("Heli1Character", Heli1Motion),
    motionOnly("Heli2Character", Heli2Motion),
    motionOnly("Heli3Character", Heli3Motion),
    libraryOnly("MIG_1Character", interceptor),
    libraryOnly("MIG_2Character", wingman),
    libraryOnly("M_1Character", interceptor),
    libraryOnly("M_2Character", wingman),
    libraryOnly("Mig11Character", interceptor),
    libraryOnly("Mig22Character", wingman),
    libraryOnly("Mig33Character", interceptor),
    libraryOnly("Mig44Character", wingman),
    passive("Rtank1Character"),
    passive("Rtank2Character"),
    passive("Rtank3Character"),
    passive("Rtank4Character"),
    libraryOnly("SU_1Character", cap),
    libraryOnly("SU_2Character", cap),
    triggerOnly("Sen1Character", Sen1Trigger),
    libraryOnly("ShellCharacter", navigate),
    passive("Tank1Character"),
    passive("Tank2Character"),
    passive("Tank3Character"),
    passive("Tank4Character"),
    triggerOnly("Sen2Character", Sen2Trigger),
    libraryOnly("RadarCharacter", navigate),
    triggerOnly("Sen3Character", Sen3Trigger),
    triggerOnly("Sen6Character", Sen6Trigger),
    libraryOnly("XSU_3Character", cap),
    libraryOnly("XSU_4Character", wingman),
    libraryOnly("XMigCharacter", cap),
    libraryOnly("Xmig_2Character", wingman),
    passive("Sen7Character"),
    passive("Sen8Character"),
    passive("Sen24Character"),
    triggerOnly("Sen52Character", Sen52Trigger),
    triggerOnly("Sen53Character", Sen53Trigger),
    triggerOnly("Sen54Character", Sen54Trigger),
    triggerOnly("Austin_MidRunway_SensCharacter", Austin_MidRunway_SensTrigger),
    triggerOnly("Buick_MidRunway_SensCharacter", Buick_MidRunway_SensTrigger),
    triggerOnly("Sen4Character", Sen4Trigger),
    triggerOnly("SEnXCharacter", SEnXTrigger),
    triggerOnly("Sen9Character", Sen9Trigger),
};

}  // namespace vantor19
