// The roster: one row per scripted entity, in init order. That is the
// mission's own order: mostly by name, but "RC_3" and "RC_4" come before the
// strike aircraft, "Red10" between "Kestrow1" and "Kestrow2", and "SenSP"
// last.
#include "library/AAWingBehavior.h"
#include "library/AGLevelBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor51.h"

namespace vantor51 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Used by the two AAA rows; each factory is makeBehavior for one library class, so many rows share
// one pointer.
constexpr BehaviorFactory aaaSite = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Used only by PatriotL1; PatriotL2 and PatriotRadar1 are passive rows with no factory.
constexpr BehaviorFactory samSite = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Used only by Amig1; its partner Amig2 takes aaWing instead.
constexpr BehaviorFactory interceptor = &runtime::makeBehavior<library::Interceptor1Behavior>;
// Used by Amig2, EscortMig2 and Escort_4, each listed after a cap row of its group.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// Ten rows use it: the Austin and Buick flights of four, plus EscortMig1 and Escort_3.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Twelve rows use it: Kestrow1 to Kestrow8, Red9, Red10 and both Redweasel rows; events 3 and 7 to
// 9 react to the Kestrow losses.
constexpr BehaviorFactory strike = &runtime::makeBehavior<library::AG_BlueBehavior>;
// The four bombers RC_3, RC_4, RedCol_1 and RedCol_2; event 11 counts each one destroyed, and the
// fourth fires event 6.
constexpr BehaviorFactory levelBomber = &runtime::makeBehavior<library::AGLevelBehavior>;

}  // namespace

// Rows take shared programs by index, so kBombTriggers and kPathMotions must keep the order Bomb1
// to Bomb3 and Rio7, Tank1, Tank2; kBombTriggers[1] gives Bomb2 its 16.0 s wait, so it explodes
// 1.0 + 16.0 = 17.0 s after its first tick. Brisko1, Sensor3 and SenSP hold the trigger rows that
// events 12, 4 and 6 set to states 2, 5 and 2. Watched-only entities such as CntTwr, Blu2 and
// BigHangar1 are passive rows taking just a name. The size must match the 71 in vantor51.h.
constexpr std::array<CharacterSpec, 71> kCharacters = {
    libraryOnly("AAA1Character", aaaSite),
    libraryOnly("AAA2Character", aaaSite),
    libraryOnly("Amig1Character", interceptor),
    libraryOnly("Amig2Character", aaWing),
    passive("Ant1Character"),
    passive("Ant2Character"),
    passive("Art1Character"),
    passive("Art2Character"),
    passive("Art3Character"),
    passive("Art4Character"),
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", cap),
    passive("BigHangar1Character"),
    passive("BigHangar2Character"),
    passive("Blu2Character"),
    triggerOnly("Brisko1Character", Brisko1Trigger),
    triggerOnly("Bomb1Character", kBombTriggers[0]),
    triggerOnly("Bomb2Character", kBombTriggers[1]),
    triggerOnly("Bomb3Character", kBombTriggers[2]),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", cap),
    libraryOnly("Buick_3Character", cap),
    libraryOnly("Buick_4Character", cap),
    passive("CntTwrCharacter"),
    passive("Dipun1Character"),
    passive("Dipun2Character"),
    libraryOnly("EscortMig1Character", cap),
    libraryOnly("EscortMig2Character", aaWing),
    libraryOnly("Escort_3Character", cap),
    libraryOnly("Escort_4Character", aaWing),
    passive("Hangar1Character"),
    passive("Hangar4Character"),
    passive("Hangar5Character"),
    passive("Hanger2Character"),
    passive("Hanger3Character"),
    libraryOnly("PatriotL1Character", samSite),
    passive("PatriotL2Character"),
    passive("PatriotRadar1Character"),
    libraryOnly("RC_3Character", levelBomber),
    libraryOnly("RC_4Character", levelBomber),
    libraryOnly("Kestrow1Character", strike),
    libraryOnly("Red10Character", strike),
    libraryOnly("Kestrow2Character", strike),
    libraryOnly("Kestrow3Character", strike),
    libraryOnly("Kestrow4Character", strike),
    libraryOnly("Kestrow5Character", strike),
    libraryOnly("Kestrow6Character", strike),
    libraryOnly("Kestrow7Character", strike),
    libraryOnly("Kestrow8Character", strike),
    libraryOnly("Red9Character", strike),
    passive("RedAFBCharacter"),
    libraryOnly("RedCol_1Character", levelBomber),
    libraryOnly("RedCol_2Character", levelBomber),
    libraryOnly("Redweasel_1Character", strike),
    libraryOnly("Redweasel_2Character", strike),
    triggerOnly("Rio11Character", Rio11Trigger),
    triggerOnly("Rio22Character", Rio22Trigger),
    motionOnly("Rio7Character", kPathMotions[0]),
    triggerOnly("Sensor1Character", Sensor1Trigger),
    triggerOnly("Sensor2Character", Sensor2Trigger),
    triggerOnly("Sensor3Character", Sensor3Trigger),
    motionOnly("Tank1Character", kPathMotions[1]),
    motionOnly("Tank2Character", kPathMotions[2]),
    passive("Tent1Character"),
    passive("Tent2Character"),
    passive("Trench1Character"),
    passive("Trench2Character"),
    passive("Trench3Character"),
    triggerOnly("SenSPCharacter", SenSPTrigger),
};

}  // namespace vantor51
