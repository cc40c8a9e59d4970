// The fifteen generic characters, each on one library behaviour, in init
// order (the type names in ASCII order); the GlobalCharacter follows them.
#include "library/AAABehavior.h"
#include "library/BomberBehavior.h"
#include "library/CAPBehavior.h"
#include "library/CASBehavior.h"
#include "library/ConvoyBehavior.h"
#include "library/GunshipBehavior.h"
#include "library/MobileSAMBehavior.h"
#include "library/NavigateBehavior.h"
#include "library/PasiveBehavior.h"
#include "library/SAM20milesBehavior.h"
#include "library/SAMBehavior.h"
#include "library/SAM_10_UMEBehavior.h"
#include "library/SAM_20_UMEBehavior.h"
#include "library/StrikeBehavior.h"
#include "library/VessleBehavior.h"
#include "vantor47.h"

namespace vantor47 {

namespace {
using runtime::makeBehavior;
using runtime::roster::libraryOnly;
}  // namespace

// Each entry gives libraryOnly a class name and a pointer to makeBehavior instantiated for one
// library behaviour type. No behaviour object is built here; the pointer is stored to be called
// later. buildPrototypes walks this array from front to back, so the array order is the order in
// which the prototypes are registered. The size 15 must match both the number of entries and the
// extern declaration in vantor47.h. A longer list fails to compile. A shorter one leaves
// value-initialized specs at the end, and buildPrototypes would still wrap and register those.
const std::array<runtime::CharacterSpec, 15> kCharacters = {
    libraryOnly("AAACharacter", &makeBehavior<library::AAABehavior>),
    libraryOnly("BomberCharacter", &makeBehavior<library::BomberBehavior>),
    libraryOnly("CAPCharacter", &makeBehavior<library::CAPBehavior>),
    libraryOnly("CASCharacter", &makeBehavior<library::CASBehavior>),
    libraryOnly("ConvoyCharacter", &makeBehavior<library::ConvoyBehavior>),
    libraryOnly("GunshipCharacter", &makeBehavior<library::GunshipBehavior>),
    libraryOnly("MobileSAMCharacter", &makeBehavior<library::MobileSAMBehavior>),
    libraryOnly("NavigateCharacter", &makeBehavior<library::NavigateBehavior>),
    libraryOnly("PasiveCharacter", &makeBehavior<library::PasiveBehavior>),
    libraryOnly("SAMCharacter", &makeBehavior<library::SAMBehavior>),
    libraryOnly("SAM20milesCharacter", &makeBehavior<library::SAM20milesBehavior>),
    libraryOnly("SAM_10_UMECharacter", &makeBehavior<library::SAM_10_UMEBehavior>),
    libraryOnly("SAM_20_UMECharacter", &makeBehavior<library::SAM_20_UMEBehavior>),
    libraryOnly("StrikeCharacter", &makeBehavior<library::StrikeBehavior>),
    libraryOnly("VessleCharacter", &makeBehavior<library::VessleBehavior>),
};

}  // namespace vantor47
