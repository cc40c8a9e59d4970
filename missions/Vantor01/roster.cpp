// The roster: one row per scripted entity, in init order, which is the
// module's own: Red_4_1, Red_42 and Red_4_3 come after the tanks. The
// GlobalCharacter follows them.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor01.h"

namespace vantor01 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is the address of one makeBehavior instantiation, so every row that names it gets
// that class through this one factory. cap serves 17 rows: the four Austin fighters and the 13 Red
// ones.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// strike serves only the four Buick rows.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// sam3Miles serves Osa3 to Osa6 and also Tank6, which still carries a tank motion program.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// sam10Miles serves Osa1, Osa2 and Osa7. Osa7 is a library-only row because kBoatMotions holds
// just six programs.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// tank serves Tank1 to Tank5.
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;

}  // namespace

// The 45 initialisers fill the array exactly. There are 34 library rows, 12 of which also carry a
// motion program. Nine rows are passive: Post1 to Post8 and Sensor. Two rows have a trigger
// program only. The program tables are indexed from 0 in roster order, so Osa n and Tank n take
// element n - 1, and reordering a table means reordering these rows with it.
constexpr std::array<CharacterSpec, 45> kCharacters = {
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", cap),
    libraryOnly("Buick_1Character", strike),
    libraryOnly("Buick_2Character", strike),
    libraryOnly("Buick_3Character", strike),
    libraryOnly("Buick_4Character", strike),
    libraryAndMotion("Osa1Character", sam10Miles, kBoatMotions[0]),
    libraryAndMotion("Osa2Character", sam10Miles, kBoatMotions[1]),
    libraryAndMotion("Osa3Character", sam3Miles, kBoatMotions[2]),
    libraryAndMotion("Osa4Character", sam3Miles, kBoatMotions[3]),
    libraryAndMotion("Osa5Character", sam3Miles, kBoatMotions[4]),
    libraryAndMotion("Osa6Character", sam3Miles, kBoatMotions[5]),
    libraryOnly("Osa7Character", sam10Miles),
    passive("Post1Character"),
    passive("Post2Character"),
    passive("Post3Character"),
    passive("Post4Character"),
    passive("Post5Character"),
    passive("Post6Character"),
    passive("Post7Character"),
    passive("Post8Character"),
    libraryOnly("Red_1Character", cap),
    libraryOnly("Red_1_2Character", cap),
    libraryOnly("Red_1_3Character", cap),
    libraryOnly("Red_1_4Character", cap),
    libraryOnly("Red_2_1Character", cap),
    libraryOnly("Red_2_2Character", cap),
    libraryOnly("Red_2_3Character", cap),
    libraryOnly("Red_2_4Character", cap),
    libraryOnly("Red_3_1Character", cap),
    libraryOnly("Red_3_2Character", cap),
    passive("SensorCharacter"),
    triggerOnly("SmokeCharacter", kSmokeTriggers[0]),
    triggerOnly("Smoke2Character", kSmokeTriggers[1]),
    libraryAndMotion("Tank1Character", tank, kTankMotions[0]),
    libraryAndMotion("Tank2Character", tank, kTankMotions[1]),
    libraryAndMotion("Tank3Character", tank, kTankMotions[2]),
    libraryAndMotion("Tank4Character", tank, kTankMotions[3]),
    libraryAndMotion("Tank5Character", tank, kTankMotions[4]),
    // A tank that carries a short-range site behaviour, not the tank one.
    libraryAndMotion("Tank6Character", sam3Miles, kTankMotions[5]),
    libraryOnly("Red_4_1Character", cap),
    libraryOnly("Red_42Character", cap),
    libraryOnly("Red_4_3Character", cap),
};

}  // namespace vantor01
