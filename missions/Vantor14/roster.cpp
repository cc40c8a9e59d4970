// The roster: one row per scripted entity, in init order. That is the
// ascending byte order of the entity names (digits before capitals before
// '_' before small letters: "Camp_10" before "Camp_2", "CampTree5" before
// "Camp_1", "SA6Com" before "SA6_L2") except at two places, kept as the
// mission has them: Fence4 before Fence1 to Fence3, and XSU_3 and XSU_4
// after Zil3. Names as the mission spells them: "CampAnttena_2", "HQ",
// "Mboat", "Water".
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/MissionBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor14.h"

namespace vantor14 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Factory for the ten CAP rows: F16_1, F16_2, Su35_1 to Su35_4 and XSU_1 to XSU_4. F16_1 is also
// the aircraft that AAA2's trigger launches at after each 6 s wait.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used only by A10_1 and A10_2. A10_1 is the target of AAA1's trigger, which loops in state 1 and
// launches once every 7 s.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Used only by Olds_1. Its row also carries Olds_1Motion, so that entity runs a library behaviour
// beside its path program. It is the helicopter that the Camp_ZSU_1 and Camp_ZSU_2 triggers launch
// at on state 2.
constexpr BehaviorFactory mission =
    &runtime::makeBehavior<library::MissionBehavior>;
// Factory for Boat2, Boat3, Camp_ZSU_3 and Camp_ZSU_4. Unlike Camp_ZSU_1 and Camp_ZSU_2, these two
// gun sites have no trigger program, so no event record reaches them.
constexpr BehaviorFactory sam3Miles =
    &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Used only by SA3_L1, paired with its trigger. That trigger enables combat on the first tick and
// disables it when an event record sends state 2, so the library behaviour keeps running with
// combat toggled underneath it.
constexpr BehaviorFactory sam20Miles =
    &runtime::makeBehavior<library::SAM20milesBehavior>;

} // namespace

// The element count must equal the 81 in the extern declaration in vantor14.h; otherwise the two
// declarations name different types and the build fails, so adding or removing a row means
// changing both. Each row takes one of five shapes: passive with no behaviour, a library factory,
// a trigger program, a factory plus a trigger, or a factory plus a motion program. The eleven
// trigger programs of programs.h appear ten times as triggerOnly and once, SA3_L1, as
// libraryAndTrigger. Olds_1 is the only motion row.
constexpr std::array<CharacterSpec, 81> kCharacters = {
    libraryOnly("A10_1Character", cas),
    libraryOnly("A10_2Character", cas),
    triggerOnly("AAA1Character", AAA1Trigger),
    triggerOnly("AAA2Character", AAA2Trigger),
    passive("Boat1Character"),
    libraryOnly("Boat2Character", sam3Miles),
    libraryOnly("Boat3Character", sam3Miles),
    passive("CampAnttena_2Character"),
    passive("CampAnttena_3Character"),
    passive("CampTent_1Character"),
    passive("CampTent_2Character"),
    passive("CampTree1Character"),
    passive("CampTree2Character"),
    passive("CampTree3Character"),
    passive("CampTree4Character"),
    passive("CampTree5Character"),
    passive("Camp_1Character"),
    passive("Camp_10Character"),
    passive("Camp_2Character"),
    passive("Camp_3Character"),
    passive("Camp_4Character"),
    passive("Camp_5Character"),
    passive("Camp_6Character"),
    passive("Camp_7Character"),
    passive("Camp_8Character"),
    passive("Camp_9Character"),
    triggerOnly("Camp_ZSU_1Character", Camp_ZSU_1Trigger),
    triggerOnly("Camp_ZSU_2Character", Camp_ZSU_2Trigger),
    libraryOnly("Camp_ZSU_3Character", sam3Miles),
    libraryOnly("Camp_ZSU_4Character", sam3Miles),
    libraryOnly("F16_1Character", cap),
    libraryOnly("F16_2Character", cap),
    passive("Fac1Character"),
    passive("Fac2Character"),
    passive("Fac3Character"),
    passive("Fac4Character"),
    passive("Fac5Character"),
    passive("Fence4Character"),
    passive("Fence1Character"),
    passive("Fence2Character"),
    passive("Fence3Character"),
    passive("Fuel1Character"),
    passive("HQCharacter"),
    passive("MboatCharacter"),
    libraryAndMotion("Olds_1Character", mission, Olds_1Motion),
    passive("RadarWest_1Character"),
    triggerOnly("S1Character", S1Trigger),
    triggerOnly("S2Character", S2Trigger),
    triggerOnly("S3Character", S3Trigger),
    triggerOnly("S4Character", S4Trigger),
    libraryAndTrigger("SA3_L1Character", sam20Miles, SA3_L1Trigger),
    passive("SA6AntCharacter"),
    passive("SA6ComCharacter"),
    passive("SA6_L2Character"),
    passive("SA6_L3Character"),
    passive("SA6_L4Character"),
    passive("Sen1Character"),
    triggerOnly("Sen_MissionSuccessCharacter", Sen_MissionSuccessTrigger),
    triggerOnly("SensorLandCharacter", SensorLandTrigger),
    libraryOnly("Su35_1Character", cap),
    libraryOnly("Su35_2Character", cap),
    libraryOnly("Su35_3Character", cap),
    libraryOnly("Su35_4Character", cap),
    passive("T5Character"),
    passive("T6Character"),
    passive("T7Character"),
    passive("Target_1Character"),
    passive("Trench1Character"),
    passive("Trench2Character"),
    passive("Trench3Character"),
    passive("Trench4Character"),
    passive("W2Character"),
    passive("Watch_1Character"),
    passive("WaterCharacter"),
    libraryOnly("XSU_1Character", cap),
    libraryOnly("XSU_2Character", cap),
    passive("Zil1Character"),
    passive("Zil2Character"),
    passive("Zil3Character"),
    libraryOnly("XSU_3Character", cap),
    libraryOnly("XSU_4Character", cap),
};

} // namespace vantor14
