// The roster in init order: entity names without their hyphens, in byte order
// but for the two "SU27" fighters after the two "SU35" ones. Every aircraft,
// the player's included, flies the combat air patrol.
#include "library/CAPBehavior.h"
#include "vantor27.h"

namespace vantor27 {

namespace {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using namespace runtime::roster;

constexpr ProgramSpec MessageSenTrigger = runtime::trigger("MessageSenTriggerBehavior", {sound("Skaldren2")},
                                                           {
                                                               {1, {act(ProgramOp::VisibleOff)}, 2, 2},
                                                               {2, {playMessage("Skaldren2")}, kStateEnded, 0},
                                                           });

constexpr runtime::BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;

}  // namespace

constexpr std::array<runtime::CharacterSpec, 22> kCharacters = {
    libraryOnly("ContF22WingCharacter", cap),  libraryOnly("ControllableF22Character", cap),
    triggerOnly("MessageSenCharacter", MessageSenTrigger),
    libraryOnly("Mig21_1Character", cap),      libraryOnly("Mig21_2Character", cap),
    libraryOnly("Mig23_1CCharacter", cap),     libraryOnly("Mig23_2CCharacter", cap),
    libraryOnly("Mig23_3CCharacter", cap),     libraryOnly("Mig25_1Character", cap),
    libraryOnly("Mig25_2Character", cap),      libraryOnly("Mig29_1Character", cap),
    libraryOnly("Mig29_2Character", cap),      libraryOnly("Mig29_3CCharacter", cap),
    libraryOnly("Mig29_4CCharacter", cap),     libraryOnly("MirageF1_1CCharacter", cap),
    libraryOnly("MirageF1_2CCharacter", cap),  libraryOnly("SU22_1Character", cap),
    libraryOnly("SU22_2Character", cap),       libraryOnly("SU35_1Character", cap),
    libraryOnly("SU35_2Character", cap),       libraryOnly("SU27_1Character", cap),
    libraryOnly("SU27_2Character", cap),
};

}  // namespace vantor27
