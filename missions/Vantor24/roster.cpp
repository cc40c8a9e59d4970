// The roster: one row per scripted entity, in init order. The
// GlobalCharacter follows them.
#include "library/AAWingBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/NavigateBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor24.h"

namespace vantor24 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory points at the makeBehavior instantiation for one library class, and rows share a
// factory by name: cap serves all four Austin rows.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by ten rows: FControl, Refuel and the eight f-named aircraft.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// Used by Mig10, Mig8, mig12, migw21 and mir2; events 7, 9 and 11 watch mig12, mir2 and migw21.
constexpr BehaviorFactory wingman = &runtime::makeBehavior<library::AAWingBehavior>;
// Used by Mig7, Mig9, mig11, mig22 and mir1; events 6, 8 and 10 watch mig11, mir1 and mig22.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;
// Only sa1l1 uses it; the other rows of site sa1 stay passive.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Used by sa2l1 and sa3l1, the only non-passive rows of sites sa2 and sa3.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

// The first 53 rows, AAA1 to sen1, follow the byte order of the entity names: uppercase names come
// before lowercase ones, and Mig10 comes before Mig7. The twelve AA5x and ZSF rows are appended
// after sen1, outside that order. The rows split into 27 library rows, 21 passive rows and 17
// trigger rows, one for each program in programs.h. Event 6 names mig11, which this table carries
// as mig11Character. The size of 65 must match the extern declaration in vantor24.h, so adding a
// row means changing both.
constexpr std::array<CharacterSpec, 65> kCharacters = {
    triggerOnly("AAA1Character", AAA1Trigger),
    triggerOnly("AAA2Character", AAA2Trigger),
    triggerOnly("AAA3Character", AAA3Trigger),
    triggerOnly("AAA4Character", AAA4Trigger),
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", cap),
    libraryOnly("FControlCharacter", navigate),
    libraryOnly("Mig10Character", wingman),
    libraryOnly("Mig7Character", interceptor),
    libraryOnly("Mig8Character", wingman),
    libraryOnly("Mig9Character", interceptor),
    libraryOnly("RefuelCharacter", navigate),
    passive("Trench_1Character"),
    passive("Trench_10Character"),
    passive("Trench_11Character"),
    passive("Trench_2Character"),
    passive("Trench_3Character"),
    passive("Trench_4Character"),
    passive("Trench_5Character"),
    passive("Trench_6Character"),
    passive("Trench_7Character"),
    passive("Trench_8Character"),
    passive("Trench_9Character"),
    passive("dipun1Character"),
    libraryOnly("f1111Character", navigate),
    libraryOnly("f1112Character", navigate),
    libraryOnly("f1171Character", navigate),
    libraryOnly("f1172Character", navigate),
    libraryOnly("f117L1Character", navigate),
    libraryOnly("f117L2Character", navigate),
    libraryOnly("f41Character", navigate),
    libraryOnly("f42Character", navigate),
    libraryOnly("mig11Character", interceptor),
    libraryOnly("mig12Character", wingman),
    libraryOnly("mig22Character", interceptor),
    libraryOnly("migw21Character", wingman),
    libraryOnly("mir1Character", interceptor),
    libraryOnly("mir2Character", wingman),
    passive("sa1Character"),
    libraryOnly("sa1l1Character", sam3Miles),
    passive("sa1l2Character"),
    passive("sa1l3Character"),
    passive("sa2Character"),
    libraryOnly("sa2l1Character", sam10Miles),
    passive("sa2l2Character"),
    passive("sa2l3Character"),
    passive("sa3Character"),
    libraryOnly("sa3l1Character", sam10Miles),
    passive("sa3l2Character"),
    passive("sa3l3Character"),
    triggerOnly("sen1Character", sen1Trigger),
    triggerOnly("AA55Character", AA55Trigger),
    triggerOnly("AA56Character", AA56Trigger),
    triggerOnly("AA57Character", AA57Trigger),
    triggerOnly("AA58Character", AA58Trigger),
    triggerOnly("ZSF1Character", ZSF1Trigger),
    triggerOnly("ZSF2Character", ZSF2Trigger),
    triggerOnly("ZSF3Character", ZSF3Trigger),
    triggerOnly("ZSF4Character", ZSF4Trigger),
    triggerOnly("ZSF5Character", ZSF5Trigger),
    triggerOnly("ZSF6Character", ZSF6Trigger),
    triggerOnly("ZSF7Character", ZSF7Trigger),
    triggerOnly("ZSF8Character", ZSF8Trigger),
};

}  // namespace vantor24
