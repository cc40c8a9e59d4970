// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so digits before capitals before '_' before
// small letters, and a name before every name it begins). The six SA-2
// entities that the events name with a space ("Sa_2 radar_01") have class
// names without it; the registry drops the space from a request.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor15.h"

namespace vantor15 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Factory for Austin_1, Buick_1, Buick_2, Corvette_1 and Corvette_2. Austin_1 also runs its
// trigger, which plays Grodde4 on its second tick. The Buick and Corvette entities are the ones
// whose ranges events 22 and 10 measure.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Factory for the six fighters Alpha_1 to Alpha_4, Bravo_1 and Bravo_2. These are exactly the six
// entities whose destruction event 13 counts, and whose fourth loss fires events 12 and 5.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used only by Austin_2; Austin_1 takes agBlue instead.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Used by Ford_1 and Ford_2. Ford_sens, listed after them, is a trigger-only sensor that hides on
// its first tick.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Factory for the three launchers ending in 1: Sa_2launcher_011, 021 and 031. Each also carries
// launcherSwitch, and events 19 to 21 send it state 2 to stop its combat. The sibling launchers
// 012 to 034 stay passive.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Factory for the four AAA sites ending in B. A hit on each, through events 27 to 30, sends state
// 3 to one fire: AAA21B to Fire01, AAA31B to Fire02, AAA01B to Fire03 and AAA11B to Fire04.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// The element count must equal the 75 in the extern declaration in vantor15.h. The 21 trigger
// programs of programs.h appear as seventeen triggerOnly rows and four libraryAndTrigger rows:
// Austin_1 and the three switched launchers. Two cases of the ordering rule: BridgeDestSensE
// precedes BridgeDestSensE2 because a name comes before the names it begins, and Bridge_p_d1
// follows BridgeSens because 'S' sorts before '_'. Events address a launcher as "Sa_2
// launcher_011", which reaches the Sa_2launcher_011Character row once the space is dropped.
constexpr std::array<CharacterSpec, 75> kCharacters = {
    libraryOnly("AAA01BCharacter", sam3Miles),
    passive("AAA02Character"),
    passive("AAA03Character"),
    libraryOnly("AAA11BCharacter", sam3Miles),
    passive("AAA12Character"),
    passive("AAA13Character"),
    libraryOnly("AAA21BCharacter", sam3Miles),
    passive("AAA22Character"),
    libraryOnly("AAA31BCharacter", sam3Miles),
    passive("AAA32Character"),
    libraryOnly("Alpha_1Character", cap),
    libraryOnly("Alpha_2Character", cap),
    libraryOnly("Alpha_3Character", cap),
    libraryOnly("Alpha_4Character", cap),
    libraryAndTrigger("Austin_1Character", agBlue, Austin_1Trigger),
    libraryOnly("Austin_2Character", cas),
    libraryOnly("Bravo_1Character", cap),
    libraryOnly("Bravo_2Character", cap),
    triggerOnly("BridgeDestSensECharacter", BridgeDestSensETrigger),
    triggerOnly("BridgeDestSensE2Character", BridgeDestSensE2Trigger),
    triggerOnly("BridgeDestSensWCharacter", BridgeDestSensWTrigger),
    triggerOnly("BridgeDestSensW2Character", BridgeDestSensW2Trigger),
    triggerOnly("BridgeSensCharacter", BridgeSensTrigger),
    passive("Bridge_p_d1Character"),
    passive("Bridge_p_d3Character"),
    passive("Bridge_p_d4Character"),
    passive("Bridge_p_d5Character"),
    triggerOnly("Bridge_p_velmar_eCharacter", Bridge_p_velmar_eTrigger),
    triggerOnly("Bridge_p_velmar_wCharacter", Bridge_p_velmar_wTrigger),
    libraryOnly("Buick_1Character", agBlue),
    libraryOnly("Buick_2Character", agBlue),
    triggerOnly("Buick_sensorCharacter", Buick_sensorTrigger),
    libraryOnly("Corvette_1Character", agBlue),
    libraryOnly("Corvette_2Character", agBlue),
    passive("Dipun_01Character"),
    passive("Dipun_02Character"),
    passive("Dipun_03Character"),
    triggerOnly("Fire01Character", Fire01Trigger),
    triggerOnly("Fire02Character", Fire02Trigger),
    triggerOnly("Fire03Character", Fire03Trigger),
    triggerOnly("Fire04Character", Fire04Trigger),
    libraryOnly("Ford_1Character", navigate),
    libraryOnly("Ford_2Character", navigate),
    triggerOnly("Ford_sensCharacter", Ford_sensTrigger),
    passive("NorthBridge_1Character"),
    passive("NorthBridge_2Character"),
    passive("NorthBridge_3Character"),
    passive("NorthBridge_4Character"),
    passive("NorthBridge_5Character"),
    passive("NorthBridge_6Character"),
    triggerOnly("Sa1SensorCharacter", Sa1SensorTrigger),
    triggerOnly("Sa2SensorCharacter", Sa2SensorTrigger),
    triggerOnly("Sa3SensorCharacter", Sa3SensorTrigger),
    libraryAndTrigger("Sa_2launcher_011Character", sam10Miles, Sa_2launcher_011Trigger),
    passive("Sa_2launcher_012Character"),
    passive("Sa_2launcher_013Character"),
    passive("Sa_2launcher_014Character"),
    libraryAndTrigger("Sa_2launcher_021Character", sam10Miles, Sa_2launcher_021Trigger),
    passive("Sa_2launcher_022Character"),
    passive("Sa_2launcher_023Character"),
    passive("Sa_2launcher_024Character"),
    libraryAndTrigger("Sa_2launcher_031Character", sam10Miles, Sa_2launcher_031Trigger),
    passive("Sa_2launcher_032Character"),
    passive("Sa_2launcher_033Character"),
    passive("Sa_2launcher_034Character"),
    passive("Sa_2radar_01Character"),
    passive("Sa_2radar_02Character"),
    passive("Sa_2radar_03Character"),
    triggerOnly("SamSensorCharacter", SamSensorTrigger),
    passive("Track_02Character"),
    passive("Track_03Character"),
    passive("Track_05Character"),
    passive("Track_06Character"),
    passive("Track_07Character"),
    passive("Track_08Character"),
};

}  // namespace vantor15
