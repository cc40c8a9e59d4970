// The roster: one row per scripted entity, in init order (the ASCII order of
// the entity names).
#include "library/AAABehavior.h"
#include "library/CAPBehavior.h"
#include "programs.h"
#include "vantor28.h"

namespace vantor28 {

namespace {

using runtime::BehaviorFactory;
using runtime::CharacterSpec;
using namespace runtime::roster;

// Each factory is a pointer to the runtime's makeBehavior instantiated for one library behavior,
// so rows share one constant instead of repeating the template. Only the two AAA sites use this
// one, and AAA501 alone also carries a trigger program.
constexpr BehaviorFactory aaa = &runtime::makeBehavior<library::AAABehavior>;
// The fighters (Contact F-15s, MiG-17s, MiG-21s, Mirages, SU-22s and SU-27s) all share this CAP
// factory.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;

}  // namespace

// The position of each row is its init order, and the rows follow byte order of the names, so
// upper case sorts before lower case and digits sort before letters. For example, "Mi89" comes
// before "Mig171" because '8' sorts below 'g', and "MerBoat3" comes before "Mi241" because 'e'
// sorts below 'i'. The 45 rows must match the extern declaration in vantor28.h. The helicopter
// rows index kHelicopterMotions 0 to 11 in that table's order, so reordering either one means
// reordering both. Rows built with passive name no factory and no program.
constexpr std::array<CharacterSpec, 45> kCharacters = {
    libraryAndTrigger("AAA501Character", aaa, AAA501Trigger),
    libraryOnly("AAA502Character", aaa),
    libraryOnly("ContF15C1Character", cap),
    libraryOnly("ContF15C2Character", cap),
    passive("HutVC1Character"),
    passive("HutVC2Character"),
    passive("HutVC3Character"),
    passive("HutVC4Character"),
    passive("MerBoat1Character"),
    passive("MerBoat2Character"),
    passive("MerBoat3Character"),
    motionOnly("Mi241Character", kHelicopterMotions[0]),
    motionOnly("Mi242Character", kHelicopterMotions[1]),
    motionOnly("Mi243Character", kHelicopterMotions[2]),
    motionOnly("Mi245Character", kHelicopterMotions[3]),
    motionOnly("Mi81Character", kHelicopterMotions[4]),
    motionOnly("Mi82Character", kHelicopterMotions[5]),
    motionOnly("Mi83Character", kHelicopterMotions[6]),
    motionOnly("Mi84Character", kHelicopterMotions[7]),
    motionOnly("Mi85Character", kHelicopterMotions[8]),
    motionOnly("Mi86Character", kHelicopterMotions[9]),
    motionOnly("Mi87Character", kHelicopterMotions[10]),
    motionOnly("Mi89Character", kHelicopterMotions[11]),
    libraryOnly("Mig171Character", cap),
    libraryOnly("Mig172Character", cap),
    libraryOnly("Mig211Character", cap),
    libraryOnly("Mig212Character", cap),
    libraryOnly("Mig213Character", cap),
    libraryOnly("Mig214Character", cap),
    libraryOnly("Mirage1Character", cap),
    libraryOnly("Mirage2Character", cap),
    passive("OsaBoat1Character"),
    passive("OsaBoat2Character"),
    passive("OsaBoat3Character"),
    passive("OsaBoat4Character"),
    libraryOnly("SU221Character", cap),
    libraryOnly("SU222Character", cap),
    libraryOnly("SU271Character", cap),
    libraryOnly("SU272Character", cap),
    passive("T551Character"),
    passive("T552Character"),
    passive("T553Character"),
    passive("T554Character"),
    passive("T555Character"),
    passive("T556Character"),
};

}  // namespace vantor28
