// The roster: one row per scripted entity, in init order.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor38.h"

namespace vantor38 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is a pointer to one runtime::makeBehavior instantiation; the rows below share these
// three instead of spelling out the template each time.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// The helicopters and the transports all take this behavior next to their scripted programs.
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;

}  // namespace

// Row i of each helicopter table goes to Helicopter_i, and row i of kTransportMotions to
// Transport_i, so those tables must keep roster order. SensorCharacter runs only its trigger, and
// Sensor2Character is added with passive. The element count must stay 22 to match the extern
// declaration in vantor38.h.
constexpr std::array<CharacterSpec, 22> kCharacters = {
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", cap),
    libraryTriggerAndMotion("Helicopter_1Character", tank, kHelicopterTriggers[0], kHelicopterMotions[0]),
    libraryTriggerAndMotion("Helicopter_2Character", tank, kHelicopterTriggers[1], kHelicopterMotions[1]),
    libraryTriggerAndMotion("Helicopter_3Character", tank, kHelicopterTriggers[2], kHelicopterMotions[2]),
    libraryOnly("Red_1Character", agBlue),
    libraryOnly("Red_1_2Character", agBlue),
    libraryOnly("Red_1_3Character", agBlue),
    libraryOnly("Red_1_4Character", agBlue),
    libraryOnly("Red_2Character", cap),
    libraryOnly("Red_2_1Character", cap),
    libraryOnly("Red_3Character", cap),
    libraryOnly("Red_3_2Character", cap),
    libraryOnly("Red_3_3Character", cap),
    libraryOnly("Red_3_4Character", cap),
    triggerOnly("SensorCharacter", SensorTrigger),
    passive("Sensor2Character"),
    libraryAndMotion("Transport_1Character", tank, kTransportMotions[0]),
    libraryAndMotion("Transport_2Character", tank, kTransportMotions[1]),
    libraryAndMotion("Transport_3Character", tank, kTransportMotions[2]),
};

}  // namespace vantor38
