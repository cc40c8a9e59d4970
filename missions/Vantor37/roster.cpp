// The roster: one row per scripted entity, in the mission's init order.
#include "library/AG_BlueBehavior.h"
#include "library/BoatBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor37.h"

namespace vantor37 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Used by Austin_2, Austin_4 and Buick_1 to Buick_4.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used by RedBoat3 to RedBoat6, RedBoat8 and RedBoat9, the six gun boats whose first loss the
// events send to the debriefing.
constexpr BehaviorFactory boat = &runtime::makeBehavior<library::BoatBehavior>;
// Used by Austin_1, Austin_3 and all eight Red rows.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used only by the missile boats RedBoat1 and RedBoat2, which also run the launching trigger
// programs.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// Used by AAA1, AAA2 and RedBoat7.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// kBoatMotions is indexed in roster order, so kBoatMotions[k - 1] belongs to RedBoatk. RedBoat6
// gets the variant that ends as its path starts. RedBoat8 and RedBoat9 have no motion program.
// RedBoat1 and RedBoat2 are the only rows with a library behavior, a trigger and a motion program.
// The setTrigger receivers in the events switch their trigger programs into launching states. The
// Hut and Dipon rows are passive.
constexpr std::array<CharacterSpec, 36> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", agBlue),
    libraryOnly("Austin_3Character", cap),
    libraryOnly("Austin_4Character", agBlue),
    libraryOnly("Buick_1Character", agBlue),
    libraryOnly("Buick_2Character", agBlue),
    libraryOnly("Buick_3Character", agBlue),
    libraryOnly("Buick_4Character", agBlue),
    libraryTriggerAndMotion("RedBoat1Character", sam10Miles, RedBoat1Trigger, kBoatMotions[0]),
    libraryTriggerAndMotion("RedBoat2Character", sam10Miles, RedBoat2Trigger, kBoatMotions[1]),
    libraryAndMotion("RedBoat3Character", boat, kBoatMotions[2]),
    libraryAndMotion("RedBoat4Character", boat, kBoatMotions[3]),
    libraryAndMotion("RedBoat5Character", boat, kBoatMotions[4]),
    libraryAndMotion("RedBoat6Character", boat, kBoatMotions[5]),
    libraryAndMotion("RedBoat7Character", sam3Miles, kBoatMotions[6]),
    libraryOnly("RedBoat8Character", boat),
    libraryOnly("RedBoat9Character", boat),
    libraryOnly("Red_1Character", cap),
    libraryOnly("Red_2Character", cap),
    libraryOnly("Red_3Character", cap),
    libraryOnly("Red_4Character", cap),
    libraryOnly("Red_5Character", cap),
    libraryOnly("Red_6Character", cap),
    libraryOnly("Red_7Character", cap),
    libraryOnly("Red_8Character", cap),
    passive("Hut1Character"),
    passive("Hut2Character"),
    passive("Hut3Character"),
    passive("Hut4Character"),
    passive("Hut5Character"),
    passive("Hut6Character"),
    passive("Hut7Character"),
    passive("Dipon1Character"),
    passive("Dipon2Character"),
};

}  // namespace vantor37
