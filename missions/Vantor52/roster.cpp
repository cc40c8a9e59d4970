// The roster: one row per scripted entity, in init order.
#include "library/AAPrimarywingcommBehavior.h"
#include "library/AAPrimaryFirstBehavior.h"
#include "library/CASBehavior.h"
#include "library/MissionBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor52.h"

namespace vantor52 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Only the Buckeye row uses it; each factory is makeBehavior for one library class, shared by
// pointer.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Given to the four rows that also carry both a trigger and a motion program: Chop1, Chop2,
// ScudEast_1 and ScudEast_2.
constexpr BehaviorFactory playerOnly = &runtime::makeBehavior<library::MissionBehavior>;
// All six Gandish sites; the three East_2 ones also take kHiddenAtFirst, so they stay hidden for
// their first 100.0 s.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Used by the four F15 rows.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
constexpr BehaviorFactory primaryFirst = &runtime::makeBehavior<library::AAPrimaryFirstBehavior>;
// Used only by MiG29_2North, while MiG29_1North takes primaryFirst.
constexpr BehaviorFactory wingCommands = &runtime::makeBehavior<library::AAPrimarywingcommBehavior>;

}  // namespace

// kHiddenAtFirst, kInvisible and kChopMotions are taken by index, so their member order must
// follow these rows. Each entity the events name, such as RefuelTruck, SensDesigEast2 and Chop2,
// has a row here. The array size must match the 23 in vantor52.h.
constexpr std::array<CharacterSpec, 23> kCharacters = {
    libraryOnly("BuckeyeCharacter", navigate),
    libraryTriggerAndMotion("Chop1Character", playerOnly, Chop1Trigger, kChopMotions[0]),
    libraryTriggerAndMotion("Chop2Character", playerOnly, Chop2Trigger, kChopMotions[1]),
    libraryOnly("East_1_GandishCharacter", sam3Miles),
    libraryOnly("East_1_Gandish2Character", sam3Miles),
    libraryOnly("East_1_Gandish3Character", sam3Miles),
    passive("East_1_TruckCharacter"),
    passive("East_1_Truck2Character"),
    libraryAndTrigger("East_2_GandishCharacter", sam3Miles, kHiddenAtFirst[0]),
    libraryAndTrigger("East_2_Gandish2Character", sam3Miles, kHiddenAtFirst[1]),
    libraryAndTrigger("East_2_Gandish3Character", sam3Miles, kHiddenAtFirst[2]),
    libraryOnly("F15_1Character", cas),
    libraryOnly("F15_2Character", cas),
    libraryOnly("F15_3Character", cas),
    libraryOnly("F15_4Character", cas),
    libraryOnly("MiG29_1NorthCharacter", primaryFirst),
    libraryOnly("MiG29_2NorthCharacter", wingCommands),
    triggerOnly("RefuelTruckCharacter", kHiddenAtFirst[3]),
    libraryTriggerAndMotion("ScudEast_1Character", playerOnly, ScudEast_1Trigger, ScudEast_1Motion),
    libraryTriggerAndMotion("ScudEast_2Character", playerOnly, ScudEast_2Trigger, ScudEast_2Motion),
    triggerOnly("SensDesigEast2Character", kInvisible[0]),
    triggerOnly("SensFirstLaunchCharacter", SensFirstLaunchTrigger),
    triggerOnly("SensSecLaunchCharacter", kInvisible[1]),
};

}  // namespace vantor52
