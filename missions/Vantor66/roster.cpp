// The roster: one row per scripted entity, in init order (ascending byte
// order of the entity names, so digits before capitals before '_' before
// small letters, and a name before every name it begins).
#include "library/AG_BlueBehavior.h"
#include "library/ChopperBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "library/TankBehavior.h"
#include "programs.h"
#include "vantor66.h"

namespace vantor66 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;

// Each factory is the address of one instantiation of runtime::makeBehavior, so every row naming
// it shares that one function. Rows built without a library carry nullptr in this slot.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Used by the Comanche and RedChop rows. Hammer1 and the Jolly helicopters have no library
// behavior.
constexpr BehaviorFactory chopper = &runtime::makeBehavior<library::ChopperBehavior>;
// Used by the six AAA rows and by Sa8_1.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;
// Used by MidRedTank 2, 13, 16, 18 and 20, by both northern columns, by SoutBluVehicle 1, 2 and 4,
// and by SoutRedTank 5 and 8.
constexpr BehaviorFactory tank = &runtime::makeBehavior<library::TankBehavior>;

// The groups of the roster, named by what a class embeds in member order.
constexpr CharacterSpec passive(const char* className) { return {className, nullptr, nullptr, nullptr}; }
// Only the library slot is filled; both program slots stay null, as in passive.
constexpr CharacterSpec libraryOnly(const char* className, BehaviorFactory library) {
  return {className, library, nullptr, nullptr};
}
// The spec keeps the address of motion, not a copy. The argument must therefore have static
// storage duration, like the inline constexpr programs of programs.h; a constant table cannot hold
// the address of a temporary.
constexpr CharacterSpec libraryAndMotion(const char* className, BehaviorFactory library, const ProgramSpec& motion) {
  return {className, library, nullptr, &motion};
}
// The slots run class name, library, trigger, motion. Trigger must come before motion: swapping
// them still compiles, because both have the same type.
constexpr CharacterSpec libraryTriggerAndMotion(const char* className, BehaviorFactory library,
                                                const ProgramSpec& trigger, const ProgramSpec& motion) {
  return {className, library, &trigger, &motion};
}
// This form is used for the one-shot launchers, the delayed explosions, the sound players, the
// sensors and the smokers. None of them has a library or motion program.
constexpr CharacterSpec triggerOnly(const char* className, const ProgramSpec& trigger) {
  return {className, nullptr, &trigger, nullptr};
}
// This form is used by Hammer1, the Jolly helicopters, MidBlueTank3 and three of the southern
// vehicles, none of which has a library factory.
constexpr CharacterSpec motionOnly(const char* className, const ProgramSpec& motion) {
  return {className, nullptr, nullptr, &motion};
}
// These rows carry both programs but no library factory, as used by the MidBlueTank rows with a
// turn or path.
constexpr CharacterSpec triggerAndMotion(const char* className, const ProgramSpec& trigger, const ProgramSpec& motion) {
  return {className, nullptr, &trigger, &motion};
}

}  // namespace

// Rows follow byte order of the names. "MidBlueTank1" precedes "MidBlueTank10" because a prefix
// comes first, and "MidBlueTank19" precedes "MidBlueTank2" because '1' < '2'. "SensorNevadaS"
// precedes "Sensor_MidArea1" because 'N' < '_', and "Sa8_1" precedes "Sensor" because 'a' < 'e'. A
// namespace-scope constexpr is const and would have internal linkage on its own. Including
// vantor66.h first gives it the extern declaration, so module.cpp can link to it. The size here
// must match that declaration, and any missing initializers would leave trailing rows
// value-initialized.
constexpr std::array<CharacterSpec, 130> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    libraryOnly("AAA2Character", sam3Miles),
    libraryOnly("AAA3Character", sam3Miles),
    libraryOnly("AAA4Character", sam3Miles),
    libraryOnly("AAA5Character", sam3Miles),
    libraryOnly("AAA6Character", sam3Miles),
    passive("Antenna1Character"),
    libraryOnly("Austin1Character", agBlue),
    libraryOnly("Austin2Character", agBlue),
    libraryOnly("Austin3Character", agBlue),
    libraryOnly("Austin4Character", agBlue),
    passive("BlueTent1Character"),
    passive("BlueTent2Character"),
    passive("BlueTent3Character"),
    passive("BlueTent4Character"),
    passive("Bridge1Character"),
    passive("Bridge2Character"),
    libraryOnly("Buick1Character", agBlue),
    libraryOnly("Buick2Character", agBlue),
    libraryOnly("Buick3Character", agBlue),
    libraryOnly("Buick4Character", agBlue),
    libraryAndMotion("Comanche_1Character", chopper, Comanche_1Motion),
    libraryAndMotion("Comanche_2Character", chopper, Comanche_2Motion),
    libraryOnly("Comanche_3Character", chopper),
    libraryOnly("Comanche_4Character", chopper),
    libraryOnly("Comanche_5Character", chopper),
    motionOnly("Hammer1Character", Hammer1Motion),
    motionOnly("Jolly_1Character", Jolly_1Motion),
    motionOnly("Jolly_2Character", Jolly_2Motion),
    passive("MidBlueArt1Character"),
    triggerAndMotion("MidBlueTank1Character", MidBlueTank1Trigger, MidBlueTank1Motion),
    triggerOnly("MidBlueTank10Character", MidBlueTank10Trigger),
    triggerOnly("MidBlueTank11Character", MidBlueTank11Trigger),
    triggerOnly("MidBlueTank12Character", MidBlueTank12Trigger),
    triggerOnly("MidBlueTank13Character", MidBlueTank13Trigger),
    triggerOnly("MidBlueTank14Character", MidBlueTank14Trigger),
    triggerOnly("MidBlueTank15Character", MidBlueTank15Trigger),
    triggerAndMotion("MidBlueTank16Character", MidBlueTank16Trigger, MidBlueTank16Motion),
    triggerOnly("MidBlueTank17Character", MidBlueTank17Trigger),
    triggerOnly("MidBlueTank18Character", MidBlueTank18Trigger),
    triggerOnly("MidBlueTank19Character", MidBlueTank19Trigger),
    triggerOnly("MidBlueTank2Character", MidBlueTank2Trigger),
    passive("MidBlueTank20Character"),
    passive("MidBlueTank21Character"),
    passive("MidBlueTank22Character"),
    passive("MidBlueTank23Character"),
    passive("MidBlueTank24Character"),
    passive("MidBlueTank25Character"),
    motionOnly("MidBlueTank3Character", MidBlueTank3Motion),
    triggerAndMotion("MidBlueTank4Character", MidBlueTank4Trigger, MidBlueTank4Motion),
    triggerAndMotion("MidBlueTank5Character", MidBlueTank5Trigger, MidBlueTank5Motion),
    triggerAndMotion("MidBlueTank6Character", MidBlueTank6Trigger, MidBlueTank6Motion),
    triggerOnly("MidBlueTank7Character", MidBlueTank7Trigger),
    triggerOnly("MidBlueTank8Character", MidBlueTank8Trigger),
    triggerOnly("MidBlueTank9Character", MidBlueTank9Trigger),
    passive("MidRedArt1Character"),
    passive("MidRedTank1Character"),
    passive("MidRedTank10Character"),
    passive("MidRedTank11Character"),
    passive("MidRedTank12Character"),
    libraryOnly("MidRedTank13Character", tank),
    passive("MidRedTank14Character"),
    passive("MidRedTank15Character"),
    libraryOnly("MidRedTank16Character", tank),
    passive("MidRedTank17Character"),
    libraryOnly("MidRedTank18Character", tank),
    passive("MidRedTank19Character"),
    libraryOnly("MidRedTank2Character", tank),
    libraryOnly("MidRedTank20Character", tank),
    triggerOnly("MidRedTank21Character", MidRedTank21Trigger),
    triggerOnly("MidRedTank22Character", MidRedTank22Trigger),
    triggerOnly("MidRedTank23Character", MidRedTank23Trigger),
    triggerOnly("MidRedTank24Character", MidRedTank24Trigger),
    triggerOnly("MidRedTank25Character", MidRedTank25Trigger),
    triggerOnly("MidRedTank26Character", MidRedTank26Trigger),
    triggerOnly("MidRedTank27Character", MidRedTank27Trigger),
    passive("MidRedTank3Character"),
    passive("MidRedTank4Character"),
    passive("MidRedTank5Character"),
    passive("MidRedTank6Character"),
    passive("MidRedTank7Character"),
    passive("MidRedTank8Character"),
    passive("MidRedTank9Character"),
    libraryOnly("NorthBlueTank1Character", tank),
    libraryOnly("NorthBlueTank2Character", tank),
    libraryOnly("NorthBlueTank3Character", tank),
    libraryOnly("NorthBlueTank4Character", tank),
    libraryOnly("NorthBlueTank5Character", tank),
    libraryTriggerAndMotion("NorthRedTank1Character", tank, NorthRedTank1Trigger, NorthRedTank1Motion),
    libraryTriggerAndMotion("NorthRedTank2Character", tank, NorthRedTank2Trigger, NorthRedTank2Motion),
    libraryTriggerAndMotion("NorthRedTank3Character", tank, NorthRedTank3Trigger, NorthRedTank3Motion),
    libraryTriggerAndMotion("NorthRedTank4Character", tank, NorthRedTank4Trigger, NorthRedTank4Motion),
    libraryTriggerAndMotion("NorthRedTank5Character", tank, NorthRedTank5Trigger, NorthRedTank5Motion),
    libraryTriggerAndMotion("NorthRedTank6Character", tank, NorthRedTank6Trigger, NorthRedTank6Motion),
    libraryTriggerAndMotion("NorthRedTank7Character", tank, NorthRedTank7Trigger, NorthRedTank7Motion),
    libraryTriggerAndMotion("NorthRedTank8Character", tank, NorthRedTank8Trigger, NorthRedTank8Motion),
    triggerOnly("PlaySoundCharacter", PlaySoundTrigger),
    triggerOnly("PlaySound2Character", PlaySound2Trigger),
    libraryAndMotion("RedChop1Character", chopper, RedChop1Motion),
    libraryAndMotion("RedChop2Character", chopper, RedChop2Motion),
    libraryAndMotion("RedChop3Character", chopper, RedChop3Motion),
    libraryOnly("Sa8_1Character", sam3Miles),
    triggerOnly("SensorMidPassCharacter", SensorMidPassTrigger),
    triggerOnly("SensorNevadaSCharacter", SensorNevadaSTrigger),
    triggerOnly("Sensor_MidArea1Character", Sensor_MidArea1Trigger),
    triggerOnly("Sensor_MidArea2Character", Sensor_MidArea2Trigger),
    triggerOnly("Sensor_MidArea3Character", Sensor_MidArea3Trigger),
    triggerOnly("Sensor_MidArea4Character", Sensor_MidArea4Trigger),
    triggerOnly("Sensor_MidArea5Character", Sensor_MidArea5Trigger),
    triggerOnly("Sensor_NWCharacter", Sensor_NWTrigger),
    triggerOnly("Smoker1Character", Smoker1Trigger),
    triggerOnly("Smoker2Character", Smoker2Trigger),
    triggerOnly("Smoker3Character", Smoker3Trigger),
    triggerOnly("Smoker4Character", Smoker4Trigger),
    triggerOnly("Smoker5Character", Smoker5Trigger),
    libraryAndMotion("SoutBluVehicle1Character", tank, SoutBluVehicle1Motion),
    libraryAndMotion("SoutBluVehicle2Character", tank, SoutBluVehicle2Motion),
    motionOnly("SoutBluVehicle3Character", SoutBluVehicle3Motion),
    libraryAndMotion("SoutBluVehicle4Character", tank, SoutBluVehicle4Motion),
    motionOnly("SoutBluVehicle5Character", SoutBluVehicle5Motion),
    motionOnly("SoutBluVehicle6Character", SoutBluVehicle6Motion),
    passive("SoutRedTank1Character"),
    passive("SoutRedTank2Character"),
    passive("SoutRedTank3Character"),
    passive("SoutRedTank4Character"),
    libraryOnly("SoutRedTank5Character", tank),
    passive("SoutRedTank6Character"),
    passive("SoutRedTank7Character"),
    libraryOnly("SoutRedTank8Character", tank),
    passive("SoutRedTank9Character"),
};

}  // namespace vantor66
