// The roster: one row per scripted entity, in init order (entity names in
// byte order, capitals before small letters).
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/Sead_TrainingBehavior.h"
#include "programs.h"
#include "vantor53.h"

namespace vantor53 {

namespace {

using runtime::BehaviorFactory;
using namespace runtime::roster;

// Each factory instantiates makeBehavior for one library behavior, and several roster rows share
// the same factory. For example, sam3Miles serves AAA, AAA2, Roland1, Roland2 and SA8_1.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
constexpr BehaviorFactory seadTraining = &runtime::makeBehavior<library::Sead_TrainingBehavior>;

}  // namespace

// The count 33 must match the extern declaration in vantor53.h, which also gives this constexpr
// array external linkage. Rows split as nine libraryOnly, nine triggerOnly and fifteen passive.
// Keep new rows in byte order of the name: "SA8_1Character" sorts before "SensorToReachCharacter"
// because 'A' is below 'e', and every name that starts with a small letter, such as
// "dipun1Character", follows all the capitalised ones.
constexpr std::array<runtime::CharacterSpec, 33> kCharacters = {
    libraryOnly("AAACharacter", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    triggerOnly("AudioTimerCharacter", AudioTimerTrigger),
    libraryOnly("PlayerCharacter", seadTraining),
    libraryOnly("Roland1Character", sam3Miles),
    libraryOnly("Roland2Character", sam3Miles),
    triggerOnly("Roland4Character", Roland4Trigger),
    libraryOnly("SA2L1Character", sam10Miles),
    libraryOnly("SA2L2Character", sam10Miles),
    passive("SA2L3Character"),
    passive("SA2RCharacter"),
    triggerOnly("SA3L1Character", SA3L1Trigger),
    passive("SA3L2Character"),
    passive("SA3L3Character"),
    passive("SA3RCharacter"),
    libraryOnly("SA6L1Character", sam10Miles),
    passive("SA6L2Character"),
    passive("SA6L3Character"),
    passive("SA6RCharacter"),
    libraryOnly("SA8_1Character", sam3Miles),
    triggerOnly("SensorToReachCharacter", SensorToReachTrigger),
    triggerOnly("SensorTofailCharacter", SensorTofailTrigger),
    triggerOnly("dipun1Character", dipun1Trigger),
    passive("dipun2Character"),
    passive("dipun3Character"),
    passive("dipun4Character"),
    passive("dipun5Character"),
    passive("dipun6Character"),
    passive("dipun7Character"),
    passive("dipun8Character"),
    triggerOnly("sensortoEndCharacter", sensortoEndTrigger),
    triggerOnly("sensorwpt3Character", sensorwpt3Trigger),
    triggerOnly("sensorwpt4Character", sensorwpt4Trigger),
};

}  // namespace vantor53
