// The roster: one row per scripted entity, in init order.
#include "library/AAPrimaryFirstBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/NavigateBehavior.h"
#include "programs.h"
#include "vantor32.h"

namespace vantor32 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Used by the three MiGs Mig23Guns_1, Mig23West_1 and Mig29East_5. The other red fighters use CAP.
constexpr BehaviorFactory aaPrimaryFirst = &runtime::makeBehavior<library::AAPrimaryFirstBehavior>;
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by the four F-15s numbered 3, 4, 7 and 8. The other four F-15s fly CAP.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Used by the two aircraft the events watch for losses, Buckeye and Tanker.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;

}  // namespace

// The rows follow byte order of the names. For example, "Mig23West_1" comes before "Mig23east_1"
// because 'W' sorts below 'e', and "Mig23Guns_1" comes before "Mig23West_1" because 'G' sorts
// below 'W'. Buckeye alone combines a library behavior with a trigger, whose state 2 event 3 sets.
// The 22 rows must match the extern declaration.
constexpr std::array<CharacterSpec, 22> kCharacters = {
    libraryAndTrigger("BuckeyeCharacter", navigate, BuckeyeTrigger),
    libraryOnly("F15_1Character", cap),
    libraryOnly("F15_2Character", cap),
    libraryOnly("F15_3Character", cas),
    libraryOnly("F15_4Character", cas),
    libraryOnly("F15_5_NorthCharacter", cap),
    libraryOnly("F15_6_NorthCharacter", cap),
    libraryOnly("F15_7_NorthCharacter", cas),
    libraryOnly("F15_8_NorthCharacter", cas),
    libraryOnly("Mig23Guns_1Character", aaPrimaryFirst),
    libraryOnly("Mig23Guns_2Character", cap),
    libraryOnly("Mig23West_1Character", aaPrimaryFirst),
    libraryOnly("Mig23West_2Character", cap),
    libraryOnly("Mig23east_1Character", cap),
    libraryOnly("Mig23east_2Character", cap),
    libraryOnly("Mig23east_3Character", cap),
    libraryOnly("Mig23east_4Character", cap),
    libraryOnly("Mig29East_5Character", aaPrimaryFirst),
    libraryOnly("Mig29East_6Character", cap),
    triggerOnly("SensBuckTurnWestCharacter", SensBuckTurnWestTrigger),
    triggerOnly("SensMassageCharacter", SensMassageTrigger),
    libraryOnly("TankerCharacter", navigate),
};

}  // namespace vantor32
