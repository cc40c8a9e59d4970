// The roster: one row per scripted entity, in init order: ascending byte
// order of the entity names up to "sen1" (so capitals before '_' before small
// letters: "DEf18" before "Def17", "Def20" before "Def_10", "Rio1" before
// "Rio10" before "Rio2"), then "Kestrow5" and "Kestrow6", which the mission
// builds last. Names as the mission spells them: "DEf18", "BlueFac1" beside
// "Bluefac6".
#include "library/AAWingBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/b52Behavior.h"
#include "runtime/timed_program.h"
#include "vantor17.h"

namespace vantor17 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using runtime::kStateEnded;
using runtime::ProgramSpec;
using namespace runtime::roster;

// Each alias names one makeBehavior instantiation. aaWing flies 13 rows: DEf18, Def17, Def19,
// Def20, Def_10, Def_12, Def_14, Mig16, interr21, mig23e32, mige2, mige22 and Kestrow6.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// The eight bomber rows: bb21, bb22, bbr1, bbr2 and redb1 to redb4. The events poll or watch the
// redb bombers in events 1 to 4, 6, 9 and 15, bbr2 in event 2, and bb21 and bbr1 in events 21 and
// 22.
constexpr BehaviorFactory b52 = &runtime::makeBehavior<library::b52Behavior>;
// Twenty rows: the four Austin, four Buick, four Corvette and four Dodge rows, plus Def_9, Def_11,
// Def_13 and mig23e3. The other Def rows use aaWing.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Five rows: Mig15, interr2, mige1, mige21 and Kestrow5.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;
// Only AAA1 and AAA2 use it.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

// The one program: "Nuclear10" 3.0 s after the first tick, then the end.
constexpr ProgramSpec sen1Trigger = runtime::trigger("sen1TriggerBehavior", {runtime::sound("Nuclear10")},
                                                     {
                                                         {1, {}, 2, 3},
                                                         {2, {runtime::playMessage("Nuclear10")}, kStateEnded, 0},
                                                     });

}  // namespace

// The length must equal the 102 declared in vantor17.h. 53 rows are passive, sen1 is the only row
// with a program, and the other 48 are library-only. The sort compares bytes, not numbers:
// "Def_14" precedes "Def_9" because '1' sorts below '9', and "mig23e32" precedes "mige1" because
// '2' sorts below 'e'. The event conditions use these names without the Character suffix, so
// renaming a row means renaming it there too. For example, event 4 watches Kestrow6 and event 3
// watches mig23e32.
constexpr std::array<CharacterSpec, 102> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", cap),
    passive("Bfac2Character"),
    passive("Bfac3Character"),
    passive("Bfac4Character"),
    passive("Bfac5Character"),
    passive("BlueFac1Character"),
    passive("Bluefac6Character"),
    passive("Bpricast1Character"),
    passive("Bpricast2Character"),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", cap),
    libraryOnly("Buick_3Character", cap),
    libraryOnly("Buick_4Character", cap),
    libraryOnly("Corvette_1Character", cap),
    libraryOnly("Corvette_2Character", cap),
    libraryOnly("Corvette_3Character", cap),
    libraryOnly("Corvette_4Character", cap),
    libraryOnly("DEf18Character", aaWing),
    libraryOnly("Def17Character", aaWing),
    libraryOnly("Def19Character", aaWing),
    libraryOnly("Def20Character", aaWing),
    libraryOnly("Def_10Character", aaWing),
    libraryOnly("Def_11Character", cap),
    libraryOnly("Def_12Character", aaWing),
    libraryOnly("Def_13Character", cap),
    libraryOnly("Def_14Character", aaWing),
    libraryOnly("Def_9Character", cap),
    libraryOnly("Dodge_1Character", cap),
    libraryOnly("Dodge_2Character", cap),
    libraryOnly("Dodge_3Character", cap),
    libraryOnly("Dodge_4Character", cap),
    passive("Fac1Character"),
    passive("Fac2Character"),
    passive("Fac3Character"),
    passive("Fac4Character"),
    passive("Fac5Character"),
    passive("Fac6Character"),
    passive("Fac7Character"),
    passive("Fac8Character"),
    passive("Fuel1Character"),
    passive("Fuel2Character"),
    passive("Gen2Character"),
    passive("Gen4Character"),
    passive("Gen5Character"),
    passive("Gen6Character"),
    passive("GeneratorCharacter"),
    libraryOnly("Mig15Character", interceptor),
    libraryOnly("Mig16Character", aaWing),
    passive("Office1Character"),
    passive("Office2Character"),
    passive("Power1Character"),
    passive("Power3Character"),
    passive("Power4Character"),
    passive("Power5Character"),
    passive("Power6Character"),
    passive("Power7Character"),
    passive("Power8Character"),
    passive("Power9Character"),
    passive("Powerplant2Character"),
    passive("Rio1Character"),
    passive("Rio10Character"),
    passive("Rio2Character"),
    passive("Rio3Character"),
    passive("Rio4Character"),
    passive("Rio6Character"),
    passive("Rio7Character"),
    passive("Rio8Character"),
    passive("Rio9Character"),
    passive("Trench1Character"),
    passive("Trench2Character"),
    passive("Watch1Character"),
    passive("Watch2Character"),
    passive("Watch5Character"),
    passive("Watch6Character"),
    libraryOnly("bb21Character", b52),
    libraryOnly("bb22Character", b52),
    libraryOnly("bbr1Character", b52),
    libraryOnly("bbr2Character", b52),
    passive("btarget1Character"),
    passive("btarget2Character"),
    libraryOnly("interr2Character", interceptor),
    libraryOnly("interr21Character", aaWing),
    libraryOnly("mig23e3Character", cap),
    libraryOnly("mig23e32Character", aaWing),
    libraryOnly("mige1Character", interceptor),
    libraryOnly("mige2Character", aaWing),
    libraryOnly("mige21Character", interceptor),
    libraryOnly("mige22Character", aaWing),
    libraryOnly("redb1Character", b52),
    libraryOnly("redb2Character", b52),
    libraryOnly("redb3Character", b52),
    libraryOnly("redb4Character", b52),
    passive("rtarget1Character"),
    passive("rtarget2Character"),
    triggerOnly("sen1Character", sen1Trigger),
    libraryOnly("Kestrow5Character", interceptor),
    libraryOnly("Kestrow6Character", aaWing),
};

}  // namespace vantor17
