// The roster: one row per scripted entity, in the mission's own init order
// (not sorted: the antennas lead, the approach markers of the F-15E and F-16
// flights close it).
#include "library/AGLevelBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/ChopperBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor58.h"

namespace vantor58 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is the address of makeBehavior instantiated for one library class, so rows that
// share a class share one pointer; agBlue serves the four F-15E rows.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used by the two F-111 rows.
constexpr BehaviorFactory agLevel = &runtime::makeBehavior<library::AGLevelBehavior>;
// Used by the four southern MiG-29 rows.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by the four F-16 rows.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Used by the two palace chopper rows.
constexpr BehaviorFactory chopper = &runtime::makeBehavior<library::ChopperBehavior>;
// Used by NorthLauncher4 alone, the one row that pairs a library behaviour with a trigger program:
// NorthLauncher4Trigger disables its combat for the first 35 s.
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;
// Shared by five rows: the two bunker ZSUs and the three palace gun dishes.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// The rows are 34 passive, 2 trigger-only, 21 library-only and 1 with both, 58 in all. std::array
// accepts fewer initializers and value-initializes the rest, so a dropped row still compiles while
// an extra one fails; keep the size in step with the header's extern declaration. That declaration
// comes first, so this constexpr (hence const) definition keeps external linkage instead of the
// internal linkage a namespace-scope const would otherwise get.
constexpr std::array<CharacterSpec, 58> kCharacters = {
    triggerOnly("Bun_Antenna1Character", Bun_Antenna1Trigger),
    passive("Bun_Antenna3Character"),
    passive("PalaceAnttena1Character"),
    passive("Bun_Antenna2Character"),
    passive("PalaceAnttena2Character"),
    passive("Bunker_MiddleCharacter"),
    triggerOnly("Bunker_Nth_TargetCharacter", Bunker_Nth_TargetTrigger),
    passive("Bunker_SouthCharacter"),
    passive("Dipun1Character"),
    passive("Dipun2Character"),
    passive("Dipun3Character"),
    passive("Dipun4Character"),
    passive("Dipun5Character"),
    passive("NorthDipun1Character"),
    passive("NorthDipun2Character"),
    passive("NorthDipun3Character"),
    passive("NorthDipun4Character"),
    libraryOnly("F15E_1Character", agBlue),
    libraryOnly("F15E_2Character", agBlue),
    libraryOnly("F15E_3Character", agBlue),
    libraryOnly("F15E_4Character", agBlue),
    libraryOnly("F16_1Character", cas),
    libraryOnly("F16_2Character", cas),
    libraryOnly("F16_3Character", cas),
    libraryOnly("F16_4Character", cas),
    libraryOnly("F111_1Character", agLevel),
    libraryOnly("F111_2Character", agLevel),
    libraryOnly("PalaceChopper1Character", chopper),
    libraryOnly("PalaceChopper2Character", chopper),
    libraryOnly("MiG29_1_SouthCharacter", cap),
    libraryOnly("MiG29_2_SouthCharacter", cap),
    libraryOnly("MiG29_3_SouthCharacter", cap),
    libraryOnly("MiG29_4_SouthCharacter", cap),
    passive("Palace_Dom1Character"),
    passive("Palace_Main1Character"),
    passive("Palace_Pasad1Character"),
    passive("Palace_Pool1Character"),
    passive("PalacePricasst1Character"),
    passive("PalacePricasst2Character"),
    passive("PalacePricasst3Character"),
    passive("NorthLauncher1Character"),
    passive("NorthLauncher2Character"),
    passive("NorthLauncher3Character"),
    libraryAndTrigger("NorthLauncher4Character", sam20Miles, NorthLauncher4Trigger),
    passive("NorthRADARCharacter"),
    passive("SA3_Launch_1Character"),
    passive("SA3_Launch_2Character"),
    passive("SA3_Launch_3Character"),
    passive("SA3_Launch_4Character"),
    passive("SA3_Launch_5Character"),
    passive("Target_1_F111Character"),
    libraryOnly("Bun_ZSU1Character", sam3Miles),
    libraryOnly("Bun_ZSU2Character", sam3Miles),
    libraryOnly("PalaceGundish1Character", sam3Miles),
    libraryOnly("PalaceGundish2Character", sam3Miles),
    libraryOnly("PalaceGundish3Character", sam3Miles),
    passive("Target_1_F15ECharacter"),
    passive("Target_1_F16Character"),
};

}  // namespace vantor58
