// The roster in init order (entity names in byte order): each side's six
// patrol aircraft and its SA-6 sites, a launcher that engages and a passive
// radar of the same number.
#include "library/CAPBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "vantor49.h"

namespace vantor49 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using namespace runtime::roster;

// A launcher: idle from its first tick; 2, sent when its radar is destroyed,
// switches its combat off.
constexpr ProgramSpec launcher(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}
// Blue_SA6L_1 to Blue_SA6L_3, then Red_SA6L_1 to Red_SA6L_4.
constexpr std::array<ProgramSpec, 7> kLaunchers = {
    launcher("Blue_SA6L_1TriggerBehavior"), launcher("Blue_SA6L_2TriggerBehavior"),
    launcher("Blue_SA6L_3TriggerBehavior"), launcher("Red_SA6L_1TriggerBehavior"),
    launcher("Red_SA6L_2TriggerBehavior"),  launcher("Red_SA6L_3TriggerBehavior"),
    launcher("Red_SA6L_4TriggerBehavior"),
};

constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;

}  // namespace

constexpr std::array<runtime::CharacterSpec, 26> kCharacters = {
    libraryOnly("Austin1Character", cap),
    libraryOnly("Austin2Character", cap),
    libraryAndTrigger("Blue_SA6L_1Character", sam10Miles, kLaunchers[0]),
    libraryAndTrigger("Blue_SA6L_2Character", sam10Miles, kLaunchers[1]),
    libraryAndTrigger("Blue_SA6L_3Character", sam10Miles, kLaunchers[2]),
    passive("Blue_SA6R_1Character"),
    passive("Blue_SA6R_2Character"),
    passive("Blue_SA6R_3Character"),
    libraryOnly("Buick1Character", cap),
    libraryOnly("Buick2Character", cap),
    libraryOnly("Buick3Character", cap),
    libraryOnly("Buick4Character", cap),
    libraryOnly("Corvette1Character", cap),
    libraryOnly("Corvette2Character", cap),
    libraryOnly("Dodge1Character", cap),
    libraryOnly("Dodge2Character", cap),
    libraryOnly("Dodge3Character", cap),
    libraryOnly("Dodge4Character", cap),
    libraryAndTrigger("Red_SA6L_1Character", sam10Miles, kLaunchers[3]),
    libraryAndTrigger("Red_SA6L_2Character", sam10Miles, kLaunchers[4]),
    libraryAndTrigger("Red_SA6L_3Character", sam10Miles, kLaunchers[5]),
    libraryAndTrigger("Red_SA6L_4Character", sam10Miles, kLaunchers[6]),
    passive("Red_SA6R_1Character"),
    passive("Red_SA6R_2Character"),
    passive("Red_SA6R_3Character"),
    passive("Red_SA6R_4Character"),
};

}  // namespace vantor49
