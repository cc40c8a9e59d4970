// The roster: one row per scripted entity, in init order.
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor39.h"

namespace vantor39 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory points to one makeBehavior instantiation that the rows below share.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Only Gandish_4 and Gandish_5 use this, and they also take kWaitingMotions[2] and [3].
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// Each SS21 row pairs kLauncherTriggers[i] with a motion: SS21_1 takes the immediate SS21_1Motion,
// and SS21_2 and SS21_3 take kWaitingMotions[0] and [1]. Event 7 sends motion 2 to all five
// movers, so they take SS21_Path 0, 80, 120, 150 and 170 s after it fires. SensorDesCharacter is
// passive, yet events 1 to 3 and 7 measure against it. The count of 26 must match vantor39.h.
constexpr std::array<CharacterSpec, 26> kCharacters = {
    libraryOnly("F15E_1Character", agBlue),
    libraryOnly("F15E_2Character", agBlue),
    libraryOnly("F15E_3Character", agBlue),
    libraryOnly("F15E_4Character", agBlue),
    libraryOnly("F22_1Character", cap),
    libraryOnly("F22_2Character", cap),
    libraryOnly("F22_3Character", cap),
    libraryOnly("F22_4Character", cap),
    libraryAndMotion("Gandish_4Character", sam3Miles, kWaitingMotions[2]),
    libraryAndMotion("Gandish_5Character", sam3Miles, kWaitingMotions[3]),
    libraryOnly("MiG29_1Character", cap),
    libraryOnly("MiG29_1_3Character", cap),
    libraryOnly("MiG29_1_4Character", cap),
    libraryOnly("MiG29_2Character", cap),
    libraryOnly("MiG29_3Character", cap),
    libraryOnly("MiG29_4Character", cap),
    libraryOnly("MiG29_5Character", cap),
    libraryOnly("MiG29_5_3Character", cap),
    libraryOnly("MiG29_5_4Character", cap),
    libraryOnly("MiG29_6Character", cap),
    libraryOnly("MiG29_7Character", cap),
    libraryOnly("MiG29_8Character", cap),
    triggerAndMotion("SS21_1Character", kLauncherTriggers[0], SS21_1Motion),
    triggerAndMotion("SS21_2Character", kLauncherTriggers[1], kWaitingMotions[0]),
    triggerAndMotion("SS21_3Character", kLauncherTriggers[2], kWaitingMotions[1]),
    passive("SensorDesCharacter"),
};

}  // namespace vantor39
