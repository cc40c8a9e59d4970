// The roster in init order (entity names in byte order) with the narrator's
// and the two checkpoint markers' trigger programs.
#include "library/CAPBehavior.h"
#include "library/Inst_Air_refuelBehavior.h"
#include "library/NavigateBehavior.h"
#include "vantor03.h"

namespace vantor03 {

namespace {

using runtime::act;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using namespace runtime::roster;

// States 3 and 4 follow only event 3.
constexpr ProgramSpec AudioTriggerTrigger =
    runtime::trigger("AudioTriggerTriggerBehavior", {sound("Lathmire1"), sound("Lathmire3")},
                     {
                         {1, {}, 2, 5},
                         {2, {playMessage("Lathmire1")}, kStateEnded, 0},
                         {3, {}, 4, 15},
                         {4, {playMessage("Lathmire3")}, kStateEnded, 0},
                     });

// A checkpoint marker: blown up when a checkpoint sets state 2.
constexpr ProgramSpec marker(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
constexpr ProgramSpec FirstTrigTrigger = marker("FirstTrigTriggerBehavior");
constexpr ProgramSpec SecondTrigTrigger = marker("SecondTrigTriggerBehavior");

}  // namespace

constexpr std::array<runtime::CharacterSpec, 6> kCharacters = {
    triggerOnly("AudioTriggerCharacter", AudioTriggerTrigger),
    triggerOnly("FirstTrigCharacter", FirstTrigTrigger),
    libraryOnly("InstructorCharacter", &runtime::makeBehavior<library::Inst_Air_refuelBehavior>),
    libraryOnly("PlayerCharacter", &runtime::makeBehavior<library::CAPBehavior>),
    libraryOnly("Refueler1Character", &runtime::makeBehavior<library::NavigateBehavior>),
    triggerOnly("SecondTrigCharacter", SecondTrigTrigger),
};

}  // namespace vantor03
