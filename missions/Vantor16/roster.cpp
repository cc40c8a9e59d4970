// The roster: one row per scripted entity, in init order.
#include "library/AAABehavior.h"
#include "library/CAPBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor16.h"

namespace vantor16 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each alias names one makeBehavior instantiation, so a roster row can pass a short factory name.
// aaa is used only by the two Red_ZSU rows.
constexpr BehaviorFactory aaa = &runtime::makeBehavior<library::AAABehavior>;
// Used by the eight flight rows: Austin, Buick, Corvette and Dodge, two of each.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Only Red_SA3_Launcher1 uses it, paired with kLauncherTriggers[0]; SA-3 launchers 2 to 4 and the
// SA-3 radar are passive rows.
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;
// Only Red_SA6_Launcher1 uses it, paired with kLauncherTriggers[1]; SA-6 launcher 2 and the SA-6
// radar are passive rows.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Only the Red_SA8 row uses it.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// The five Convoy rows take it alongside kColumnMotions, indexed one below the vehicle's number:
// Convoy3 takes kColumnMotions[2].
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;

}  // namespace

// The length must equal the 38 in the extern declaration in vantor16.h, so adding or dropping a
// row means changing both. Of the 38 rows, 18 are passive, 11 library-only, 5 library-and-motion,
// 2 library-and-trigger and 2 trigger-only. The two win sensors are the only rows with a program
// and no library behavior.
constexpr std::array<CharacterSpec, 38> kCharacters = {
    libraryOnly("Austin1Character", cap),
    libraryOnly("Austin2Character", cap),
    passive("Base_Antenna1Character"),
    passive("Base_Antenna2Character"),
    passive("Base_RadomCharacter"),
    passive("Base_jeep1Character"),
    passive("Base_jeep2Character"),
    passive("Base_office1Character"),
    passive("Base_office2Character"),
    passive("Base_office3Character"),
    passive("Base_office4Character"),
    passive("Base_truckCharacter"),
    passive("Base_truck2Character"),
    passive("Base_watchtowerCharacter"),
    triggerOnly("Blue_Win_SensorCharacter", Blue_Win_SensorTrigger),
    libraryOnly("Buick1Character", cap),
    libraryOnly("Buick2Character", cap),
    libraryAndMotion("Convoy1Character", tank, kColumnMotions[0]),
    libraryAndMotion("Convoy2Character", tank, kColumnMotions[1]),
    libraryAndMotion("Convoy3Character", tank, kColumnMotions[2]),
    libraryAndMotion("Convoy4Character", tank, kColumnMotions[3]),
    libraryAndMotion("Convoy5Character", tank, kColumnMotions[4]),
    libraryOnly("Corvette1Character", cap),
    libraryOnly("Corvette2Character", cap),
    libraryOnly("Dodge1Character", cap),
    libraryOnly("Dodge2Character", cap),
    libraryAndTrigger("Red_SA3_Launcher1Character", sam20Miles, kLauncherTriggers[0]),
    passive("Red_SA3_Launcher2Character"),
    passive("Red_SA3_Launcher3Character"),
    passive("Red_SA3_Launcher4Character"),
    passive("Red_SA3_RadarCharacter"),
    libraryAndTrigger("Red_SA6_Launcher1Character", sam10Miles, kLauncherTriggers[1]),
    passive("Red_SA6_Launcher2Character"),
    passive("Red_SA6_RadarCharacter"),
    libraryOnly("Red_SA8Character", sam3Miles),
    triggerOnly("Red_Win_SensorCharacter", Red_Win_SensorTrigger),
    libraryOnly("Red_ZSU1Character", aaa),
    libraryOnly("Red_ZSU2Character", aaa),
};

}  // namespace vantor16
