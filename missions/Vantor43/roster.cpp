// The roster: one row per scripted entity, in init order. The first 83 rows
// are in ascending byte order of the entity names (digits before capitals
// before '_' before small letters: "Mig5" before "Mig_1", "Trench17" before
// "Trench2" before "Trench_1"); Mig7 to Mig10 and Xmig1 to Xmig4 come after
// Zil4, as the mission has them. Mig5 and Mig_5 are two different fighters.
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/b52Behavior.h"
#include "programs.h"
#include "vantor43.h"

namespace vantor43 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Used only by "Xmig2" and "Xmig4", which event 11 watches together with "Mig_6"; the first of the
// three lost plays "General70".
constexpr BehaviorFactory aaWing =
    &runtime::makeBehavior<library::AAWingBehavior>;
// Shared by the Austin, Buick and Stingray rows. "Austin_1" and "Buick_1" to "Buick_3" are the
// subjects of the polled pairs in events 8, 9, 12 and 13.
constexpr BehaviorFactory agBlue =
    &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used only by the four B2 rows, which no event observes.
constexpr BehaviorFactory b52 = &runtime::makeBehavior<library::b52Behavior>;
// Covers "Mig_2", "Mig_5", "Mig_6", the Olds rows and the eight appended fighters except "Xmig2"
// and "Xmig4". "Mig5" without the underscore takes the interceptor instead, so the two names must
// not be swapped when a row is edited.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by "Mig5", "Mig6" and "Mig_1". No event observes these three.
constexpr BehaviorFactory interceptor =
    &runtime::makeBehavior<library::Interceptor1Behavior>;
// Used only by the three AAA rows.
constexpr BehaviorFactory sam3Miles =
    &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Used only by the four rows built with libraryAndTrigger, which are the only characters with two
// behaviours. Each one's trigger program switches combat off in state 2. That state is entered by
// the setTrigger records of events 1, 2, 3 and 5 when "SA6_1", "SA10_1", "SA10_2" or "SA6_2" is
// destroyed.
constexpr BehaviorFactory sam20Miles =
    &runtime::makeBehavior<library::SAM20milesBehavior>;

} // namespace

// The 83 sorted rows plus the 8 appended ones make 91. One row too many will not compile, but one
// row too few leaves a trailing element built from an empty initialiser and raises no error. A new
// row follows byte order, so "SA10_L8" comes before "SA62_L1" ('1' before '6'), and that comes
// before "SA6_1" ('2' before '_'). Many passive rows still matter because events observe them:
// "CCR", "CCR1", "SA6_1", "SA6_2", "SA10_C1", "SA10_C2" and the unscripted launchers.
constexpr std::array<CharacterSpec, 91> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("AAA3Character", sam3Miles),
    passive("Ant_1Character"),
    passive("Ant_2Character"),
    libraryOnly("Austin_1Character", agBlue),
    libraryOnly("Austin_2Character", agBlue),
    libraryOnly("B2_1Character", b52),
    libraryOnly("B2_2Character", b52),
    libraryOnly("B2_3Character", b52),
    libraryOnly("B2_4Character", b52),
    libraryOnly("Buick_1Character", agBlue),
    libraryOnly("Buick_2Character", agBlue),
    libraryOnly("Buick_3Character", agBlue),
    libraryOnly("Buick_4Character", agBlue),
    passive("CCRCharacter"),
    passive("CCR1Character"),
    passive("CCR2Character"),
    libraryOnly("Mig5Character", interceptor),
    libraryOnly("Mig6Character", interceptor),
    libraryOnly("Mig_1Character", interceptor),
    libraryOnly("Mig_2Character", cap),
    libraryOnly("Mig_5Character", cap),
    libraryOnly("Mig_6Character", cap),
    libraryOnly("Olds3Character", cap),
    libraryOnly("Olds_1Character", cap),
    libraryOnly("Olds_2Character", cap),
    libraryOnly("Olds_4Character", cap),
    passive("Radar1Character"),
    passive("Radar2Character"),
    triggerOnly("SA10_1Character", SA10_1Trigger),
    triggerOnly("SA10_2Character", SA10_2Trigger),
    passive("SA10_C1Character"),
    passive("SA10_C2Character"),
    libraryAndTrigger("SA10_L1Character", sam20Miles, SA10_L1Trigger),
    passive("SA10_L2Character"),
    passive("SA10_L3Character"),
    passive("SA10_L4Character"),
    libraryAndTrigger("SA10_L5Character", sam20Miles, SA10_L5Trigger),
    passive("SA10_L6Character"),
    passive("SA10_L7Character"),
    passive("SA10_L8Character"),
    libraryAndTrigger("SA62_L1Character", sam20Miles, SA62_L1Trigger),
    passive("SA62_L2Character"),
    passive("SA6_1Character"),
    passive("SA6_2Character"),
    libraryAndTrigger("SA6_L1Character", sam20Miles, SA6_L1Trigger),
    passive("SA6_L2Character"),
    passive("SA6_comCharacter"),
    passive("Squart1Character"),
    passive("Squart2Character"),
    libraryOnly("Stingray_1Character", agBlue),
    libraryOnly("Stingray_2Character", agBlue),
    triggerOnly("Tent1Character", Tent1Trigger),
    passive("Tent2Character"),
    passive("Tent3Character"),
    passive("Tent4Character"),
    passive("Tent5Character"),
    passive("Tent6Character"),
    passive("Trench10Character"),
    passive("Trench11Character"),
    passive("Trench12Character"),
    passive("Trench13Character"),
    passive("Trench14Character"),
    passive("Trench15Character"),
    passive("Trench16Character"),
    passive("Trench17Character"),
    passive("Trench2Character"),
    passive("Trench3Character"),
    passive("Trench4Character"),
    passive("Trench5Character"),
    passive("Trench6Character"),
    passive("Trench7Character"),
    passive("Trench8Character"),
    passive("Trench9Character"),
    passive("Trench_1Character"),
    passive("Watch1Character"),
    passive("Watch2Character"),
    passive("Watch3Character"),
    passive("Zil1Character"),
    passive("Zil2Character"),
    passive("Zil3Character"),
    passive("Zil4Character"),
    // Appended out of byte order.
    libraryOnly("Mig7Character", cap),
    libraryOnly("Mig8Character", cap),
    libraryOnly("Mig9Character", cap),
    libraryOnly("Mig10Character", cap),
    libraryOnly("Xmig1Character", cap),
    libraryOnly("Xmig2Character", aaWing),
    libraryOnly("Xmig3Character", cap),
    libraryOnly("Xmig4Character", aaWing),
};

} // namespace vantor43
