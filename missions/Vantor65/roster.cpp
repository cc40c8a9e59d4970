// The roster: one row per scripted entity, in init order (byte order of the
// entity names, so digits before capitals before '_' before small letters,
// and a name before every name it begins), except that "SP_2" comes last.
#include "library/AG_BlueBehavior.h"
#include "library/CASBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/b52Behavior.h"
#include "programs.h"
#include "vantor65.h"

namespace vantor65 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is a constexpr pointer to a makeBehavior instantiation, so a row below can name a
// library behavior inside the constant-initialized array. agBlue serves the A1_1 and A1_2 rows.
constexpr BehaviorFactory agBlue =
    &runtime::makeBehavior<library::AG_BlueBehavior>;
// Shared by the two B52 rows.
constexpr BehaviorFactory b52 = &runtime::makeBehavior<library::b52Behavior>;
// Shared by the F105_1 and F105_2 rows.
constexpr BehaviorFactory cas = &runtime::makeBehavior<library::CASBehavior>;
// Shared by AAA3 to AAA5, while AAA1 and AAA2 run fire-on-command programs instead.
constexpr BehaviorFactory sam3Miles =
    &runtime::makeBehavior<library::Sam3MilesBehavior>;

} // namespace

// Row order is init order, so a new row goes at its byte-order place: "Build10" comes before
// "Build3" because '1' sorts below '3', and "SenSp" comes before "Sen_3" because 'S' sorts below
// '_'. The count must match the extern declaration in vantor65.h. That declaration, included
// above, also gives this const definition external linkage. Each Tank row pairs a command trigger
// with a column motion whose holds run from 60 to 70 s in 2 s steps, so the six tanks start on
// "TankPath" two seconds apart.
constexpr std::array<CharacterSpec, 86> kCharacters = {
    libraryOnly("A1_1Character", agBlue),
    libraryOnly("A1_2Character", agBlue),
    triggerOnly("AAA1Character", AAA1Trigger),
    triggerOnly("AAA2Character", AAA2Trigger),
    libraryOnly("AAA3Character", sam3Miles),
    libraryOnly("AAA4Character", sam3Miles),
    libraryOnly("AAA5Character", sam3Miles),
    triggerOnly("Art_2Character", Art_2Trigger),
    triggerOnly("Art_3Character", Art_3Trigger),
    triggerOnly("Art_4Character", Art_4Trigger),
    triggerOnly("Art_5Character", Art_5Trigger),
    triggerOnly("Artillery_1Character", Artillery_1Trigger),
    libraryOnly("B52_1Character", b52),
    libraryOnly("B52_2Character", b52),
    triggerOnly("Bla1Character", Bla1Trigger),
    triggerOnly("Bla2Character", Bla2Trigger),
    triggerOnly("Bla3Character", Bla3Trigger),
    triggerOnly("Bla4Character", Bla4Trigger),
    triggerOnly("Bla8Character", Bla8Trigger),
    triggerOnly("Btank2Character", Btank2Trigger),
    triggerOnly("Btank3Character", Btank3Trigger),
    triggerOnly("Btank4Character", Btank4Trigger),
    passive("Build10Character"),
    passive("Build11Character"),
    passive("Build12Character"),
    passive("Build13Character"),
    passive("Build14Character"),
    passive("Build15Character"),
    passive("Build16Character"),
    passive("Build17Character"),
    passive("Build18Character"),
    passive("Build19Character"),
    passive("Build20Character"),
    passive("Build3Character"),
    passive("Build4Character"),
    passive("Build5Character"),
    passive("Build6Character"),
    passive("Build7Character"),
    passive("Build8Character"),
    passive("Build9Character"),
    passive("Build_1Character"),
    passive("Build_2Character"),
    motionOnly("C130_1Character", C130_1Motion),
    motionOnly("C130_2Character", C130_2Motion),
    triggerOnly("Charlie1Character", Charlie1Trigger),
    triggerOnly("Charlie11Character", Charlie11Trigger),
    passive("Charlie12Character"),
    passive("Charlie2Character"),
    passive("Charlie3Character"),
    triggerOnly("Charlie4Character", Charlie4Trigger),
    triggerOnly("Charlie5Character", Charlie5Trigger),
    passive("Charlie6Character"),
    triggerOnly("Charlie7Character", Charlie7Trigger),
    triggerOnly("Charlie8Character", Charlie8Trigger),
    passive("Charlie9Character"),
    motionOnly("DallasCharacter", DallasMotion),
    triggerOnly("ESmo3Character", ESmo3Trigger),
    triggerOnly("ESmok1Character", ESmok1Trigger),
    triggerOnly("ESmok2Character", ESmok2Trigger),
    triggerOnly("ESmok4Character", ESmok4Trigger),
    libraryOnly("F105_1Character", cas),
    libraryOnly("F105_2Character", cas),
    passive("Fence1Character"),
    passive("Fence2Character"),
    passive("Fence3Character"),
    passive("Fence4Character"),
    passive("HQCharacter"),
    triggerOnly("Jeep1Character", Jeep1Trigger),
    triggerOnly("Jeep2Character", Jeep2Trigger),
    triggerOnly("Jolly2Character", Jolly2Trigger),
    triggerOnly("Sen1Character", Sen1Trigger),
    triggerOnly("Sen2Character", Sen2Trigger),
    triggerOnly("Sen4Character", Sen4Trigger),
    passive("SenSpCharacter"),
    triggerOnly("Sen_3Character", Sen_3Trigger),
    triggerOnly("Smok55Character", Smok55Trigger),
    triggerOnly("Smoke1Character", Smoke1Trigger),
    triggerOnly("Smoke_2Character", Smoke_2Trigger),
    triggerAndMotion("Tank_1Character", Tank_1Trigger, Tank_1Motion),
    triggerAndMotion("Tank_2Character", Tank_2Trigger, Tank_2Motion),
    triggerAndMotion("Tank_3Character", Tank_3Trigger, Tank_3Motion),
    triggerAndMotion("Tank_4Character", Tank_4Trigger, Tank_4Motion),
    triggerAndMotion("Tank_5Character", Tank_5Trigger, Tank_5Motion),
    triggerAndMotion("Tank_6Character", Tank_6Trigger, Tank_6Motion),
    triggerOnly("bLA7Character", bLA7Trigger),
    triggerOnly("SP_2Character", SP_2Trigger),
};

} // namespace vantor65
