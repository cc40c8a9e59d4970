// The roster in init order: byte order of the entity names, but for
// "Enemies_left_snsr" after "Supply2".
#include "library/AAPrimaryFirstBehavior.h"
#include "library/CAPBehavior.h"
#include "library/NavigateBehavior.h"
#include "vantor30.h"

namespace vantor30 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::sound;
using namespace runtime::roster;

// State 1 waits 4 s and then moves to state 2, which plays "Felmark2.wav" and ends the program.
// The sound list names the same file so that it is known to the program before the message plays.
constexpr ProgramSpec Open_MSG_snsrTrigger = runtime::trigger("Open_MSG_snsrTriggerBehavior", {sound("Felmark2.wav")},
                                                              {
                                                                  {1, {}, 2, 4},
                                                                  {2, {playMessage("Felmark2.wav")}, kStateEnded, 0},
                                                              });
// The program hides the entity on its first state and ends. The row still gives this character the
// CAP behavior, so it can keep flying while invisible.
constexpr ProgramSpec Dorvane_entityTrigger =
    runtime::trigger("Dorvane_entityTriggerBehavior", {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});
// A marker that blows itself up on the events' order.
constexpr ProgramSpec explodesOnOrder(const char* className) {
  // State 1 ends at once, so the marker stays idle until something sets it to state 2, which makes
  // it explode. In this module, events 5 and 7 do this through setTrigger(name, 2).
  return runtime::trigger(className, {},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                          });
}
// Event 5 sets this to state 2 once event 4 has counted both supply carriers destroyed (mission
// variable 1 reaches 2.0).
constexpr ProgramSpec Lose_SensorTrigger = explodesOnOrder("Lose_SensorTriggerBehavior");
// Event 7 sets this to state 2 once event 6 has counted all seven intruders downed (mission
// variable 2 reaches 7.0).
constexpr ProgramSpec Enemies_left_snsrTrigger = explodesOnOrder("Enemies_left_snsrTriggerBehavior");

// Shared by both defenders, six of the seven intruders and Dorvane_entity. IntruderA3 alone names
// its own factory inline.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;
// Used only by the two supply carriers, whose hits and losses events 2 to 4 watch.
constexpr BehaviorFactory navigate = &runtime::makeBehavior<library::NavigateBehavior>;

}  // namespace

// The row count, 17, must match the extern declaration in vantor30.h. The three sensors use
// triggerOnly and get no library behavior. Their names must match the strings the events pass to
// setTrigger once "Character" is dropped.
constexpr std::array<runtime::CharacterSpec, 17> kCharacters = {
    libraryOnly("Austin1Character", cap),
    libraryOnly("Austin2Character", cap),
    libraryOnly("Buick1Character", cap),
    libraryOnly("Buick2Character", cap),
    libraryOnly("IntruderA1Character", cap),
    libraryOnly("IntruderA2Character", cap),
    libraryOnly("IntruderA3Character", &runtime::makeBehavior<library::AAPrimaryFirstBehavior>),
    libraryOnly("IntruderB1Character", cap),
    libraryOnly("IntruderB2Character", cap),
    libraryOnly("IntruderC1Character", cap),
    libraryOnly("IntruderC2Character", cap),
    triggerOnly("Lose_SensorCharacter", Lose_SensorTrigger),
    triggerOnly("Open_MSG_snsrCharacter", Open_MSG_snsrTrigger),
    libraryAndTrigger("Dorvane_entityCharacter", cap, Dorvane_entityTrigger),
    libraryOnly("Supply1Character", navigate),
    libraryOnly("Supply2Character", navigate),
    triggerOnly("Enemies_left_snsrCharacter", Enemies_left_snsrTrigger),
};

}  // namespace vantor30
