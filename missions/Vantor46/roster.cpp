// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so digits before capitals before '_' before
// small letters, and a name before every name it begins). "NorthtMig" is
// spelled with its t.
#include "library/AG_BlueBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/WaitTillReactLeaderBehavior.h"
#include "library/WaitTillReactWingmanBehavior.h"
#include "programs.h"
#include "vantor46.h"

namespace vantor46 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Points at the runtime::makeBehavior instantiation for AG_BlueBehavior. Six rows share it:
// Austin1, Austin2, Buick1, Buick2, Corvette1 and Corvette2. Each is a libraryOnly row, so these
// six differ only in their names.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used only by the two NorthtMig rows, both libraryOnly, so neither row has a trigger program.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Shared by the four AAA rows, each a libraryOnly row with no trigger program.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Used by the first launcher of each of Sa6_1 to Sa6_4. Sa6_1 and Sa6_2 pair it with their group L
// program through libraryAndTrigger, and that program's state 2 disables combat. Sa6_3 and Sa6_4
// use libraryOnly, so their first launchers have no such state. Every other launcher and each
// radar is a passive row.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// The EastMig pair waits on mission variable 1, which event 9 sets.
constexpr BehaviorFactory waitLeader = &runtime::makeBehavior<library::WaitTillReactLeaderBehavior>;
// Paired with waitLeader: EastMig1 gets the leader behaviour and EastMig2 this wingman one, both
// through libraryOnly.
constexpr BehaviorFactory waitWingman = &runtime::makeBehavior<library::WaitTillReactWingmanBehavior>;

}  // namespace

// The size must equal the 97 in the extern declaration in vantor46.h, or the two declarations have
// conflicting types, so adding or dropping a row means changing both. The rows come in four kinds:
// 16 libraryOnly, 22 triggerOnly and 2 libraryAndTrigger rows, plus 57 passive rows that carry no
// factory or program. Each of the 24 trigger programs in programs.h is used by exactly one row.
// Each program's class name is its row's name with Character replaced by TriggerBehavior, for
// example Fire1_3Character and Fire1_3TriggerBehavior.
constexpr std::array<CharacterSpec, 97> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("AAA3Character", sam3Miles),
    libraryOnly("AAA4Character", sam3Miles),
    triggerOnly("AtmoTank1Character", AtmoTank1Trigger),
    triggerOnly("AtmoTank2Character", AtmoTank2Trigger),
    triggerOnly("AtmoTank3Character", AtmoTank3Trigger),
    triggerOnly("AtmoTank4Character", AtmoTank4Trigger),
    triggerOnly("AtmoTank5Character", AtmoTank5Trigger),
    triggerOnly("AtmoTank6Character", AtmoTank6Trigger),
    triggerOnly("AtmoTank7Character", AtmoTank7Trigger),
    triggerOnly("AtmoTank8Character", AtmoTank8Trigger),
    triggerOnly("AtmoTank9Character", AtmoTank9Trigger),
    libraryOnly("Austin1Character", agBlue),
    libraryOnly("Austin2Character", agBlue),
    libraryOnly("Buick1Character", agBlue),
    libraryOnly("Buick2Character", agBlue),
    libraryOnly("Corvette1Character", agBlue),
    libraryOnly("Corvette2Character", agBlue),
    libraryOnly("EastMig1Character", waitLeader),
    libraryOnly("EastMig2Character", waitWingman),
    triggerOnly("Fire1Character", Fire1Trigger),
    triggerOnly("Fire1_1Character", Fire1_1Trigger),
    triggerOnly("Fire1_2Character", Fire1_2Trigger),
    triggerOnly("Fire1_3Character", Fire1_3Trigger),
    triggerOnly("Fire2Character", Fire2Trigger),
    triggerOnly("Fire2_1Character", Fire2_1Trigger),
    triggerOnly("Fire2_2Character", Fire2_2Trigger),
    triggerOnly("Fire2_3Character", Fire2_3Trigger),
    triggerOnly("Fire2_4Character", Fire2_4Trigger),
    triggerOnly("Fire2_5Character", Fire2_5Trigger),
    triggerOnly("Fire2_6Character", Fire2_6Trigger),
    libraryOnly("NorthtMig1Character", navigate),
    libraryOnly("NorthtMig2Character", navigate),
    passive("OilPump1Character"),
    passive("OilPump1Bld1Character"),
    passive("OilPump1Bld2Character"),
    passive("OilPump1Bld3Character"),
    passive("OilPump1Bld4Character"),
    passive("OilPump1Bld5Character"),
    passive("OilPump1Bld6Character"),
    passive("OilPump1_1Character"),
    passive("OilPump1_2Character"),
    passive("OilPump2Character"),
    passive("OilPump2Bld1Character"),
    passive("OilPump2Bld2Character"),
    passive("OilPump2Bld3Character"),
    passive("OilPump2Bld4Character"),
    passive("OilPump2Bld5Character"),
    passive("OilPump2Bld6Character"),
    passive("OilPump2_1Character"),
    passive("OilPump2_2Character"),
    passive("OilPump2_3Character"),
    passive("OilPump2_4Character"),
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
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
    passive("Sa6_2CommandCharacter"),
    passive("Sa6_2Dipun1Character"),
    passive("Sa6_2Dipun2Character"),
    passive("Sa6_2Dipun3Character"),
    passive("Sa6_2Dipun4Character"),
    passive("Sa6_2Dipun5Character"),
    libraryAndTrigger("Sa6_2Launcher1Character", sam10Miles, Sa6_2Launcher1Trigger),
    passive("Sa6_2Launcher2Character"),
    passive("Sa6_2Launcher3Character"),
    passive("Sa6_2Launcher4Character"),
    passive("Sa6_2RadarCharacter"),
    libraryOnly("Sa6_3Launcher1Character", sam10Miles),
    passive("Sa6_3Launcher2Character"),
    passive("Sa6_3RadarCharacter"),
    libraryOnly("Sa6_4Launcher1Character", sam10Miles),
    passive("Sa6_4Launcher2Character"),
    passive("Sa6_4RadarCharacter"),
    triggerOnly("SensorOil2DoneCharacter", SensorOil2DoneTrigger),
    passive("SensorSamHOTCharacter"),
    passive("Tank01Character"),
    passive("Tank02Character"),
    passive("Tank03Character"),
    passive("Tank04Character"),
    passive("Tank05Character"),
    passive("Tank06Character"),
    passive("Tank07Character"),
    passive("Tank08Character"),
    passive("Tank09Character"),
    passive("Tank10Character"),
    passive("Tank11Character"),
    passive("Tank12Character"),
    passive("Tank13Character"),
};

}  // namespace vantor46
