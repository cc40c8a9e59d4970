// The roster: one row per scripted entity, in init order. Rows 1 to 111 are
// in ascending byte order of the entity names (digits before capitals before
// '_' before small letters, a name before every name it begins); rows 112 to
// 134 keep the mission's own, unsorted order. Names are spelled as the
// mission spells them, case twins included ("Buid_2" beside "Build_1").
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/b52Behavior.h"
#include "programs.h"
#include "vantor62.h"

namespace vantor62 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is a constexpr pointer to one makeBehavior instantiation, so the constexpr table
// below can store it in its rows. Only the Mig17_2 row uses AAWingBehavior; Mig17_1 and the tail's
// Mig17 rows take cap instead.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// The eight F4 rows use it, and F4_2 is the only one of them that also carries a trigger program
// (F4_2Trigger).
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Six rows use it: the four B52 rows and also Olds_1 and Olds_2.
constexpr BehaviorFactory b52 = &runtime::makeBehavior<library::b52Behavior>;
// The most used factory, with 15 rows: MiG21_1 to MiG21_8 and Mig17_1 in the sorted part, and
// Mig17_3, Mig17_4, Mig21_E, Mig21_F, Mig21 and Mig2ES in the tail.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// The four Ford rows use it: Ford_1 and Ford_2 in the sorted part, Ford_3 and Ford_4 at the head
// of the tail.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// It appears only in libraryAndTrigger rows, seven in all: SA27_L1, Target_B52_1_3,
// Target_B52_3_3, Target_B52_5_1, Target_B52_5_3, Sa2S_L1 and SA2S_L2. Each is paired with the
// program named after its own entity, such as SA27_L1Trigger.
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;
// Nine rows use it: AAA2, AAA3, AAA7, Target_Buick2 and Target_Buick2_2, plus AAA55, AAA56, AAA66
// and AAA67 in the tail.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// The 111 sorted rows plus the 23 tail rows fill all 134 slots. The order compares entity names,
// not the row strings: "Target_Buick" precedes "Target_Buick2" because it begins that name, even
// though 'C' of "Character" is above '2'. "MiG21_1" precedes "Mig17_1" because at the third byte
// 'G' is below 'g'. Every trigger row names its program after its entity plus "Trigger". A passive
// row gives only a name, libraryOnly adds a factory, triggerOnly adds a program, and
// libraryAndTrigger takes both.
constexpr std::array<CharacterSpec, 134> kCharacters = {
    triggerOnly("AAA1Character", AAA1Trigger),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("AAA3Character", sam3Miles),
    triggerOnly("AAA4Character", AAA4Trigger),
    triggerOnly("AAA5Character", AAA5Trigger),
    triggerOnly("AAA6Character", AAA6Trigger),
    libraryOnly("AAA7Character", sam3Miles),
    triggerOnly("AAA8Character", AAA8Trigger),
    triggerOnly("AAA9Character", AAA9Trigger),
    libraryOnly("B52_1Character", b52),
    libraryOnly("B52_2Character", b52),
    libraryOnly("B52_3Character", b52),
    libraryOnly("B52_4Character", b52),
    passive("Buid_2Character"),
    passive("Build_1Character"),
    passive("Comm1Character"),
    passive("CtowerCharacter"),
    libraryOnly("F4_1Character", agBlue),
    libraryAndTrigger("F4_2Character", agBlue, F4_2Trigger),
    libraryOnly("F4_3Character", agBlue),
    libraryOnly("F4_4Character", agBlue),
    libraryOnly("F4_5Character", agBlue),
    libraryOnly("F4_6Character", agBlue),
    libraryOnly("F4_7Character", agBlue),
    libraryOnly("F4_8Character", agBlue),
    libraryOnly("Ford_1Character", navigate),
    libraryOnly("Ford_2Character", navigate),
    passive("Fuel2Character"),
    libraryOnly("MiG21_1Character", cap),
    libraryOnly("MiG21_2Character", cap),
    libraryOnly("MiG21_3Character", cap),
    libraryOnly("MiG21_4Character", cap),
    libraryOnly("MiG21_5Character", cap),
    libraryOnly("MiG21_6Character", cap),
    libraryOnly("MiG21_7Character", cap),
    libraryOnly("MiG21_8Character", cap),
    libraryOnly("Mig17_1Character", cap),
    libraryOnly("Mig17_2Character", aaWing),
    passive("Off4Character"),
    passive("Off5Character"),
    triggerOnly("Office1Character", Office1Trigger),
    libraryOnly("Olds_1Character", b52),
    libraryOnly("Olds_2Character", b52),
    libraryAndTrigger("SA27_L1Character", sam20Miles, SA27_L1Trigger),
    triggerOnly("SA27_L2Character", SA27_L2Trigger),
    triggerOnly("SA27_L3Character", SA27_L3Trigger),
    passive("SA27_L4Character"),
    passive("SA2_7Character"),
    passive("SA2_RCharacter"),
    triggerOnly("Sen1Character", Sen1Trigger),
    triggerOnly("Sen4Character", Sen4Trigger),
    triggerOnly("Sen5Character", Sen5Trigger),
    passive("T44Character"),
    passive("T45Character"),
    passive("T46Character"),
    passive("T47Character"),
    passive("T48Character"),
    passive("Target_1Dip_1Character"),
    passive("Target_1Dip_2Character"),
    passive("Target_1Dip_3Character"),
    passive("Target_1Dip_4Character"),
    passive("Target_3Dip_1Character"),
    passive("Target_3Dip_2Character"),
    passive("Target_3Dip_3Character"),
    passive("Target_3Dip_4Character"),
    passive("Target_5Dip_1Character"),
    passive("Target_5Dip_2Character"),
    passive("Target_5Dip_3Character"),
    passive("Target_5Dip_4Character"),
    passive("Target_B52_1Character"),
    passive("Target_B52_1_1Character"),
    passive("Target_B52_1_2Character"),
    libraryAndTrigger("Target_B52_1_3Character", sam20Miles, Target_B52_1_3Trigger),
    passive("Target_B52_1_4Character"),
    triggerOnly("Target_B52_3Character", Target_B52_3Trigger),
    passive("Target_B52_3_1Character"),
    triggerOnly("Target_B52_3_2Character", Target_B52_3_2Trigger),
    libraryAndTrigger("Target_B52_3_3Character", sam20Miles, Target_B52_3_3Trigger),
    passive("Target_B52_3_4Character"),
    triggerOnly("Target_B52_5Character", Target_B52_5Trigger),
    libraryAndTrigger("Target_B52_5_1Character", sam20Miles, Target_B52_5_1Trigger),
    passive("Target_B52_5_2Character"),
    libraryAndTrigger("Target_B52_5_3Character", sam20Miles, Target_B52_5_3Trigger),
    passive("Target_B52_5_4Character"),
    passive("Target_BuickCharacter"),
    libraryOnly("Target_Buick2Character", sam3Miles),
    libraryOnly("Target_Buick2_2Character", sam3Miles),
    passive("Target_Buick2_3Character"),
    passive("Target_Buick2_4Character"),
    passive("Target_Buick2_5Character"),
    passive("Target_Buick2_6Character"),
    passive("Target_Buick_BCharacter"),
    passive("Target_Buick_B2Character"),
    passive("Target_Buick_B3Character"),
    passive("Target_Buick_CCharacter"),
    passive("Target_Buick_C2Character"),
    passive("Target_Buick_C3Character"),
    passive("Target_Buick_DipCharacter"),
    passive("Trench1Character"),
    passive("Trench4Character"),
    passive("Trench_2Character"),
    passive("Trench_3Character"),
    passive("Trench_4Character"),
    passive("Z19Character"),
    triggerOnly("Z6Character", Z6Trigger),
    triggerOnly("Z7Character", Z7Trigger),
    triggerOnly("Z8Character", Z8Trigger),
    passive("Zil1Character"),
    passive("Zil2Character"),
    triggerOnly("Zil4Character", Zil4Trigger),
    triggerOnly("Zil5Character", Zil5Trigger),
    // The mission's own order from here on.
    libraryOnly("Ford_3Character", navigate),
    libraryOnly("Ford_4Character", navigate),
    passive("SA2SCharacter"),
    libraryAndTrigger("Sa2S_L1Character", sam20Miles, Sa2S_L1Trigger),
    libraryAndTrigger("SA2S_L2Character", sam20Miles, SA2S_L2Trigger),
    passive("SA2S_L3Character"),
    passive("SA2S_L4Character"),
    passive("T62Character"),
    passive("T63Character"),
    passive("T64Character"),
    passive("T65Character"),
    passive("T66Character"),
    libraryOnly("AAA55Character", sam3Miles),
    libraryOnly("AAA56Character", sam3Miles),
    libraryOnly("AAA66Character", sam3Miles),
    libraryOnly("AAA67Character", sam3Miles),
    passive("B3TCharacter"),
    libraryOnly("Mig17_3Character", cap),
    libraryOnly("Mig17_4Character", cap),
    libraryOnly("Mig21_ECharacter", cap),
    libraryOnly("Mig21_FCharacter", cap),
    libraryOnly("Mig21Character", cap),
    libraryOnly("Mig2ESCharacter", cap),
};

}  // namespace vantor62
