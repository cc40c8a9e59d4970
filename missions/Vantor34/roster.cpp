// The roster: one row per scripted entity, in the mission's init order. That
// is the byte order of the entity names (digits before capitals before '_'
// before small letters, so "jeep1" comes last) but for "Ulvane1", which the
// mission files after "Watch3".
#include "library/AAWingBehavior.h"
#include "library/AG_BlueBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/Sam10MilesBehavior.h"
#include "library/Sam3MilesBehavior.h"
#include "programs.h"
#include "vantor34.h"

namespace vantor34 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// aaWing goes to the second plane of each interceptor pair (MIG23_2, MIG29_2, Xmig2), while the
// first of each pair takes cap.
constexpr BehaviorFactory aaWing = &runtime::makeBehavior<library::AAWingBehavior>;
// agBlue drives both Buick flights. Events 19 and 24 measure distances to Buick_1.
constexpr BehaviorFactory agBlue = &runtime::makeBehavior<library::AG_BlueBehavior>;
// Besides the first interceptor of each pair, cap also drives both Austin flights.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// navigate serves only FlightControl and Refueller.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;
// sam20Miles goes only to SA_6L1, paired with its trigger program, and sam10Miles likewise only to
// SA2_1L1. The other launchers of both sites are passive.
constexpr BehaviorFactory sam20Miles = &runtime::makeBehavior<library::SAM20milesBehavior>;
constexpr BehaviorFactory sam10Miles = &runtime::makeBehavior<library::Sam10MilesBehavior>;
// sam3Miles goes to AAA1 and to Rio7, where it runs alongside Rio7's column motion program.
constexpr BehaviorFactory sam3Miles = &runtime::makeBehavior<library::Sam3MilesBehavior>;

}  // namespace

// The 73 rows must match the size in vantor34.h. A row carries a trigger or motion program exactly
// where the events send one by name. For example, event 3 sends state 2 to SA_6L1 and Dipun9, so
// both rows carry triggers. Jolly1, MI24_3, MI24_4, Tank5 and Tank6 take both kinds because events
// send them setTrigger and setMotion. Entities that are only watched by conditions, such as SA_61
// and SA2_1, stay passive. A program whose row is removed would leave those records with no
// program to receive them.
constexpr std::array<CharacterSpec, 73> kCharacters = {
    libraryOnly("AAA1Character", sam3Miles),
    passive("Ant1Character"),
    passive("Ant2Character"),
    libraryOnly("Austin_1Character", cap),
    libraryOnly("Austin_2Character", cap),
    libraryOnly("Buick_1Character", agBlue),
    libraryOnly("Buick_2Character", agBlue),
    triggerOnly("BunkerCharacter", BunkerTrigger),
    passive("Cntnr1Character"),
    passive("Dipun1Character"),
    passive("Dipun10Character"),
    passive("Dipun11Character"),
    passive("Dipun2Character"),
    passive("Dipun3Character"),
    passive("Dipun4Character"),
    passive("Dipun5Character"),
    passive("Dipun6Character"),
    passive("Dipun7Character"),
    passive("Dipun8Character"),
    triggerOnly("Dipun9Character", Dipun9Trigger),
    libraryOnly("FlightControlCharacter", navigate),
    passive("FuelTruckCharacter"),
    motionOnly("Jeep2Character", Jeep2Motion),
    triggerAndMotion("Jolly1Character", Jolly1Trigger, Jolly1Motion),
    motionOnly("Jolly2Character", Jolly2Motion),
    triggerOnly("MI24_1Character", MI24_1Trigger),
    triggerOnly("MI24_2Character", MI24_2Trigger),
    triggerAndMotion("MI24_3Character", MI24_3Trigger, MI24_3Motion),
    triggerAndMotion("MI24_4Character", MI24_4Trigger, MI24_4Motion),
    libraryOnly("MIG23_1Character", cap),
    libraryOnly("MIG23_2Character", aaWing),
    libraryOnly("MIG29_1Character", cap),
    libraryOnly("MIG29_2Character", aaWing),
    passive("Pricast1Character"),
    passive("Pricast2Character"),
    passive("Pricast3Character"),
    passive("Pricast4Character"),
    passive("Pricast5Character"),
    libraryOnly("RefuellerCharacter", navigate),
    passive("Rio1Character"),
    motionOnly("Rio5Character", Rio5Motion),
    motionOnly("Rio6Character", Rio6Motion),
    libraryAndMotion("Rio7Character", sam3Miles, Rio7Motion),
    passive("SA2_1Character"),
    libraryAndTrigger("SA2_1L1Character", sam10Miles, SA2_1L1Trigger),
    passive("SA2_1L2Character"),
    passive("SA2_1L3Character"),
    passive("SA2_1L4Character"),
    passive("SA_61Character"),
    libraryAndTrigger("SA_6L1Character", sam20Miles, SA_6L1Trigger),
    passive("SA_6L2Character"),
    passive("SA_6L3Character"),
    passive("SA_6L4Character"),
    triggerOnly("Sen2Character", Sen2Trigger),
    triggerOnly("Sensor1Character", Sensor1Trigger),
    triggerOnly("Soldquart1Character", Soldquart1Trigger),
    passive("Soldquart2Character"),
    passive("Soldquart3Character"),
    passive("Soldquart4Character"),
    triggerOnly("Tank1Character", Tank1Trigger),
    triggerOnly("Tank2Character", Tank2Trigger),
    passive("Tank3Character"),
    passive("Tank4Character"),
    triggerAndMotion("Tank5Character", Tank5Trigger, Tank5Motion),
    triggerAndMotion("Tank6Character", Tank6Trigger, Tank6Motion),
    motionOnly("Tank7Character", Tank7Motion),
    passive("Watch1Character"),
    passive("Watch2Character"),
    passive("Watch3Character"),
    passive("Ulvane1Character"),
    libraryOnly("Xmig1Character", cap),
    libraryOnly("Xmig2Character", aaWing),
    passive("jeep1Character"),
};

}  // namespace vantor34
