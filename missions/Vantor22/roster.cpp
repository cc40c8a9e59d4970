// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names). Names as the mission spells them: the four
// SA-10 launchers are "SA10_Lanucher_1" to "SA10_Lanucher_4".
#include "alert_release.h"
#include "library/AAPrimaryFirstBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/ChopperBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "programs.h"
#include "vantor22.h"

namespace vantor22 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory wraps one behaviour class in runtime::makeBehavior so that a roster row can name
// it. Several rows share a factory: cap serves AddSU35_1 to _4, AlertSU35_2 and Buick1_F15C, and
// agBlue serves Austin1_F117, Buick2_F15C, both Corvettes and both Dodges. aaPrimaryFirst,
// navigate and sam20Miles each serve a single row.
constexpr BehaviorFactory aaPrimaryFirst = &runtime::makeBehavior<library::AAPrimaryFirstBehavior>;
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
constexpr BehaviorFactory chopper = &runtime::makeBehavior<library::ChopperBehavior>;
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;
// The two scramble factories name classes without the library:: prefix. scrambleBrain serves
// AlertMiG29_1 and AlertMiG29_2, and scrambleNav serves Flanker1; these are the aircraft that the
// events' mission variables 1 and 2 are set for.
constexpr BehaviorFactory scrambleBrain = &runtime::makeBehavior<Scramble_BrainBehavior>;
constexpr BehaviorFactory scrambleNav = &runtime::makeBehavior<Scramble_NAVBehavior>;

}  // namespace

// The row kind says which parts an entity runs: passive rows run none, libraryOnly rows run a
// library behaviour alone, and the trigger and motion kinds attach programs from programs.h. Each
// of the 9 trigger and 6 motion programs is used by exactly one row, and MI24_1 alone carries all
// three parts. The count of 51 must match the declaration in vantor22.h. New rows go in byte
// order, so SA10_Truck_2 comes before SenChopperLand because 'A' sorts before 'e'. Passive rows
// such as Guard1, Guard2 and SA10_Radar_1 still matter, because events and programs name them as
// targets or destroyed conditions.
constexpr std::array<CharacterSpec, 51> kCharacters = {
    libraryOnly("AddSU35_1Character", cap),
    libraryOnly("AddSU35_2Character", cap),
    libraryOnly("AddSU35_3Character", cap),
    libraryOnly("AddSU35_4Character", cap),
    libraryOnly("AlertMiG29_1Character", scrambleBrain),
    libraryOnly("AlertMiG29_2Character", scrambleBrain),
    libraryOnly("AlertSU35_1Character", aaPrimaryFirst),
    libraryOnly("AlertSU35_2Character", cap),
    libraryOnly("Austin1_F117Character", agBlue),
    libraryOnly("BigBirdCharacter", navigate),
    libraryOnly("Buick1_F15CCharacter", cap),
    libraryOnly("Buick2_F15CCharacter", agBlue),
    triggerAndMotion("CommandoTeamCharacter", CommandoTeamTrigger, CommandoTeamMotion),
    libraryOnly("Corvette1_F15ECharacter", agBlue),
    libraryOnly("Corvette2_F15ECharacter", agBlue),
    libraryOnly("Dodge1_A10Character", agBlue),
    libraryOnly("Dodge2_A10Character", agBlue),
    passive("EWR_Antenna_1Character"),
    passive("EWR_Antenna_2Character"),
    passive("EWR_Antenna_3Character"),
    passive("EWR_Antenna_4Character"),
    passive("EWR_Antenna_5Character"),
    passive("EWR_Building_1Character"),
    passive("EWR_Building_2Character"),
    triggerOnly("EWR_Radome1Character", EWR_Radome1Trigger),
    libraryOnly("Flanker1Character", scrambleNav),
    passive("Guard1Character"),
    passive("Guard2Character"),
    libraryTriggerAndMotion("MI24_1Character", chopper, MI24_1Trigger, MI24_1Motion),
    libraryAndMotion("MI24_2Character", chopper, MI24_2Motion),
    passive("SA10_Antenna_1Character"),
    passive("SA10_Command_1Character"),
    passive("SA10_Command_2Character"),
    libraryAndTrigger("SA10_Lanucher_1Character", sam20Miles, SA10_Lanucher_1Trigger),
    passive("SA10_Lanucher_2Character"),
    passive("SA10_Lanucher_3Character"),
    passive("SA10_Lanucher_4Character"),
    passive("SA10_Radar_1Character"),
    passive("SA10_Tent_1Character"),
    passive("SA10_Tent_2Character"),
    passive("SA10_Truck_1Character"),
    passive("SA10_Truck_2Character"),
    triggerOnly("SenChopperLandCharacter", SenChopperLandTrigger),
    triggerAndMotion("SenRadarDestCharacter", SenRadarDestTrigger, SenRadarDestMotion),
    triggerOnly("SenSuccessCharacter", SenSuccessTrigger),
    triggerOnly("SenTeamNearPlaneCharacter", SenTeamNearPlaneTrigger),
    motionOnly("Smoky1_UH60Character", Smoky1_UH60Motion),
    triggerAndMotion("T72_1Character", T72_1Trigger, T72_1Motion),
    passive("T72_2Character"),
    passive("T72_3Character"),
    passive("T72_4Character"),
};

}  // namespace vantor22
