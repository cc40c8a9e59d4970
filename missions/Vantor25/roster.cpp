// The roster in init order (entity names in byte order): the close-support
// pair, five fighter pairs on patrol, the fourteen ground sensors and the four
// level bombers.
#include "library/AGLevelBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "vantor25.h"

namespace vantor25 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using namespace runtime::roster;

// The first sensor hides itself and plays the opening message 2 s later.
constexpr ProgramSpec SensorA1_0Trigger = runtime::trigger("SensorA1_0TriggerBehavior", {runtime::sound("Skaldren1")},
                                                           {
                                                               {1, {act(ProgramOp::VisibleOff)}, 2, 2.0f},
                                                               {2, {playMessage("Skaldren1")}, kStateEnded, 0},
                                                           });

// Every other sensor only hides itself at its first tick.
constexpr ProgramSpec hiddenSensor(const char* className) {
  // Builds a single-state program under the given class name: state 1 hides the body with a wait
  // of 0 and goes straight to kStateEnded. Unlike SensorA1_0Trigger, it preloads no sound and
  // plays nothing. Because kHiddenSensors is constexpr, every call here is evaluated at compile
  // time.
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                          });
}
// SensorA1_1 to SensorA1_9, then SensorTU1 to SensorTU4.
constexpr std::array<ProgramSpec, 13> kHiddenSensors = {
    hiddenSensor("SensorA1_1TriggerBehavior"), hiddenSensor("SensorA1_2TriggerBehavior"),
    hiddenSensor("SensorA1_3TriggerBehavior"), hiddenSensor("SensorA1_4TriggerBehavior"),
    hiddenSensor("SensorA1_5TriggerBehavior"), hiddenSensor("SensorA1_6TriggerBehavior"),
    hiddenSensor("SensorA1_7TriggerBehavior"), hiddenSensor("SensorA1_8TriggerBehavior"),
    hiddenSensor("SensorA1_9TriggerBehavior"), hiddenSensor("SensorTU1TriggerBehavior"),
    hiddenSensor("SensorTU2TriggerBehavior"),  hiddenSensor("SensorTU3TriggerBehavior"),
    hiddenSensor("SensorTU4TriggerBehavior"),
};

// Used by the A1E close-support pair only.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Used by ten rows: the two ContF16 rows and the four watched fighter pairs F16Aggres, F4G, Mirage
// and SU35.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used by the four TU22 rows, each watched by an event: TU22_4 by event 2, TU22_3 by 3, TU22_1 by
// 4 and TU22_2 by 7.
constexpr BehaviorFactory agLevel = &runtime::makeBehavior<library::AGLevelBehavior>;

}  // namespace

// All 30 rows follow byte order: SU35 comes before Sensor because U sorts before e, and SensorA1_9
// comes before SensorTU1. The sensor rows take kHiddenSensors by position. SensorA1_k uses index k
// - 1 for k from 1 to 9, and SensorTUn uses index 8 + n, so SensorTU1 gets index 9. Reordering
// that array would give a row a program whose class name belongs to another sensor. Event 6
// watches the odd sensors A1_1, A1_3, A1_5 and A1_7. The size must match the declaration in
// vantor25.h.
constexpr std::array<runtime::CharacterSpec, 30> kCharacters = {
    libraryOnly("A1E_1Character", cas),
    libraryOnly("A1E_2Character", cas),
    libraryOnly("ContF16_1Character", cap),
    libraryOnly("ContF16_2Character", cap),
    libraryOnly("F16Aggres_1Character", cap),
    libraryOnly("F16Aggres_2Character", cap),
    libraryOnly("F4G_1Character", cap),
    libraryOnly("F4G_2Character", cap),
    libraryOnly("Mirage_1Character", cap),
    libraryOnly("Mirage_2Character", cap),
    libraryOnly("SU35_1Character", cap),
    libraryOnly("SU35_2Character", cap),
    triggerOnly("SensorA1_0Character", SensorA1_0Trigger),
    triggerOnly("SensorA1_1Character", kHiddenSensors[0]),
    triggerOnly("SensorA1_2Character", kHiddenSensors[1]),
    triggerOnly("SensorA1_3Character", kHiddenSensors[2]),
    triggerOnly("SensorA1_4Character", kHiddenSensors[3]),
    triggerOnly("SensorA1_5Character", kHiddenSensors[4]),
    triggerOnly("SensorA1_6Character", kHiddenSensors[5]),
    triggerOnly("SensorA1_7Character", kHiddenSensors[6]),
    triggerOnly("SensorA1_8Character", kHiddenSensors[7]),
    triggerOnly("SensorA1_9Character", kHiddenSensors[8]),
    triggerOnly("SensorTU1Character", kHiddenSensors[9]),
    triggerOnly("SensorTU2Character", kHiddenSensors[10]),
    triggerOnly("SensorTU3Character", kHiddenSensors[11]),
    triggerOnly("SensorTU4Character", kHiddenSensors[12]),
    libraryOnly("TU22_1Character", agLevel),
    libraryOnly("TU22_2Character", agLevel),
    libraryOnly("TU22_3Character", agLevel),
    libraryOnly("TU22_4Character", agLevel),
};

}  // namespace vantor25
