// The roster: one row per scripted entity, in init order, which is the
// ascending byte order of the entity names: "AAA" before "AAA2", "Mig14"
// before "Mig5", "Trench17" before "Trench_1", and every capital before every
// small letter. The GlobalCharacter follows them.
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor04.h"

namespace vantor04 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Short-range site factory, used by the eight rows AAA, AAA2 to AAA6, Gund2 and vu1. None of these
// rows has a trigger program, so no event in the module can switch their combat on or off; they
// keep to their library behaviour throughout.
constexpr BehaviorFactory aaaSite = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Medium-range site factory. Only the three rows l11, sam21l1 and sam31l1 use it, each paired with
// a kSiteSwitches program through libraryAndTrigger. Events 1 to 3 set that program to state 2
// when the matching "sa" entity is destroyed, which disables combat for that site alone. The other
// launchers of each site (l12, sam21l2 and so on) are passive rows and get no switch.
constexpr BehaviorFactory samSite = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Strike factory for the twelve rows of the Austin, Buick and Corvette flights, four aircraft
// each. Events 12 to 14 watch only the first aircraft of each flight. They use latched polls at
// 35000 from ctower, 40000 from sen1 and 40000 from sam31l4, so renaming a flight leader's entity
// also needs those conditions updated.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Interceptor factory, used by Mig5, Mig7, Mig11, Mig13, def1, foe1 and su1. These rows alternate
// with aaWing rows in pairs: Mig11 with Mig12, def1 with def2, su1 with su2. Events 10 and 11
// watch Mig5 and su1, both interceptor rows.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;
// Wing factory for the partner of each interceptor: Mig6, Mig8, Mig12, Mig14, def2, foe2 and su2.
// Event 5 watches def1 and def2 with its single record and a limit of 1. The first of the pair to
// go down, whichever factory it uses, plays the sound; the second finds the limit reached.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;

}  // namespace

// The three medium-range SAM sites run their site behaviour first and their
// trigger program second on every tick.
constexpr std::array<CharacterSpec, 96> kCharacters = {
    libraryOnly("AAACharacter", aaaSite),
    libraryOnly("AAA2Character", aaaSite),
    libraryOnly("AAA3Character", aaaSite),
    libraryOnly("AAA4Character", aaaSite),
    libraryOnly("AAA5Character", aaaSite),
    libraryOnly("AAA6Character", aaaSite),
    libraryOnly("Austin_1Character", strike),
    libraryOnly("Austin_2Character", strike),
    libraryOnly("Austin_3Character", strike),
    libraryOnly("Austin_4Character", strike),
    libraryOnly("Buick_1Character", strike),
    libraryOnly("Buick_2Character", strike),
    libraryOnly("Buick_3Character", strike),
    libraryOnly("Buick_4Character", strike),
    libraryOnly("Corvette_1Character", strike),
    libraryOnly("Corvette_2Character", strike),
    libraryOnly("Corvette_3Character", strike),
    libraryOnly("Corvette_4Character", strike),
    passive("Fuel1Character"),
    passive("Fuel2Character"),
    libraryOnly("Gund2Character", aaaSite),
    passive("Heli6Character"),
    passive("Heli7Character"),
    libraryOnly("Mig11Character", interceptor),
    libraryOnly("Mig12Character", aaWing),
    libraryOnly("Mig13Character", interceptor),
    libraryOnly("Mig14Character", aaWing),
    libraryOnly("Mig5Character", interceptor),
    libraryOnly("Mig6Character", aaWing),
    libraryOnly("Mig7Character", interceptor),
    libraryOnly("Mig8Character", aaWing),
    passive("PlaneG5Character"),
    passive("PlaneG7Character"),
    triggerOnly("Sen3Character", kHiders[0]),
    triggerOnly("Sen4Character", kHiders[1]),
    triggerOnly("Sen5Character", kHiders[2]),
    passive("Squad1Character"),
    passive("Squad2Character"),
    passive("Squad3Character"),
    passive("Squad4Character"),
    passive("Trench13Character"),
    passive("Trench14Character"),
    passive("Trench15Character"),
    passive("Trench16Character"),
    passive("Trench17Character"),
    passive("Trench_1Character"),
    passive("Trench_10Character"),
    passive("Trench_11Character"),
    passive("Trench_12Character"),
    passive("Trench_2Character"),
    passive("Trench_3Character"),
    passive("Trench_4Character"),
    passive("Trench_5Character"),
    passive("Trench_6Character"),
    passive("Trench_7Character"),
    passive("Trench_8Character"),
    passive("Trench_9Character"),
    triggerOnly("antmerkazCharacter", kHiders[3]),
    passive("baseCharacter"),
    passive("build3Character"),
    passive("ctowerCharacter"),
    libraryOnly("def1Character", interceptor),
    libraryOnly("def2Character", aaWing),
    libraryOnly("foe1Character", interceptor),
    libraryOnly("foe2Character", aaWing),
    passive("heli1Character"),
    passive("heli2Character"),
    passive("heli3Character"),
    passive("heli5Character"),
    libraryAndTrigger("l11Character", samSite, kSiteSwitches[0]),
    passive("l12Character"),
    passive("l13Character"),
    passive("l14Character"),
    passive("planegnd1Character"),
    passive("planegrnd2Character"),
    passive("planegrnd3Character"),
    passive("planegrnd4Character"),
    passive("sa1Character"),
    passive("sa2Character"),
    passive("sa3Character"),
    libraryAndTrigger("sam21l1Character", samSite, kSiteSwitches[1]),
    passive("sam21l2Character"),
    passive("sam21l3Character"),
    passive("sam21l4Character"),
    libraryAndTrigger("sam31l1Character", samSite, kSiteSwitches[2]),
    passive("sam31l2Character"),
    passive("sam31l3Character"),
    passive("sam31l4Character"),
    triggerOnly("sen1Character", sen1Trigger),
    passive("sen2Character"),
    passive("squadant1Character"),
    passive("squadjeepCharacter"),
    passive("squadrioCharacter"),
    libraryOnly("su1Character", interceptor),
    libraryOnly("su2Character", aaWing),
    libraryOnly("vu1Character", aaaSite),
};

}  // namespace vantor04
