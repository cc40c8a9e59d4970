// The roster: one row per scripted entity, in init order.
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "programs.h"
#include "vantor40.h"

namespace vantor40 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// The Austin and Corvete fighters use this factory, and the Buick and Dodge fighters use cap.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Only the four armed SA-6 rows use this. Each pairs it with kSiteTriggers in the same order:
// Blue_SA6_L_1, Blue_SA6_R_L1, Red_SA6_L_1, Red_SA6_L_B1.
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

// Site pairing as the events wire it: destroying Blue_SA6_R_1 disables Blue_SA6_L_1 (event 2),
// Blue_SA6_R_B1 disables Blue_SA6_R_L1 (event 7), Red_SA6_R_1 disables Red_SA6_L_1 (event 1), and
// Red_SA6_R_B1 disables Red_SA6_L_B1 (event 8). The hangar, plane and sensor rows run only their
// triggers. Renaming a row means changing the literal in events.cpp too, because the events find
// characters by these names. The count of 34 must match vantor40.h.
constexpr std::array<CharacterSpec, 34> kCharacters = {
    libraryOnly("Austin_1Character", cas),
    libraryOnly("Austin_2Character", cas),
    libraryOnly("Austin_3Character", cas),
    libraryOnly("Austin_4Character", cas),
    triggerOnly("Blue_HangarCharacter", kHangarTriggers[0]),
    triggerOnly("Blue_PlaneCharacter", kPlaneTriggers[0]),
    libraryAndTrigger("Blue_SA6_L_1Character", sam10Miles, kSiteTriggers[0]),
    passive("Blue_SA6_L_2Character"),
    passive("Blue_SA6_R_1Character"),
    passive("Blue_SA6_R_B1Character"),
    libraryAndTrigger("Blue_SA6_R_L1Character", sam10Miles, kSiteTriggers[1]),
    passive("Blue_SA6_R_L2Character"),
    triggerOnly("Blue_SensorCharacter", kSensorTriggers[0]),
    libraryOnly("Buick_1Character", cap),
    libraryOnly("Buick_2Character", cap),
    libraryOnly("Buick_3Character", cap),
    libraryOnly("Buick_4Character", cap),
    libraryOnly("Corvete_1Character", cas),
    libraryOnly("Corvete_2Character", cas),
    libraryOnly("Corvete_3Character", cas),
    libraryOnly("Corvete_4Character", cas),
    libraryOnly("Dodge_1Character", cap),
    libraryOnly("Dodge_2Character", cap),
    libraryOnly("Dodge_3Character", cap),
    libraryOnly("Dodge_4Character", cap),
    triggerOnly("Red_HangarCharacter", kHangarTriggers[1]),
    triggerOnly("Red_PlaneCharacter", kPlaneTriggers[1]),
    libraryAndTrigger("Red_SA6_L_1Character", sam10Miles, kSiteTriggers[2]),
    passive("Red_SA6_L_2Character"),
    libraryAndTrigger("Red_SA6_L_B1Character", sam10Miles, kSiteTriggers[3]),
    passive("Red_SA6_L_B2Character"),
    passive("Red_SA6_R_1Character"),
    passive("Red_SA6_R_B1Character"),
    triggerOnly("Red_SensorCharacter", kSensorTriggers[1]),
};

}  // namespace vantor40
