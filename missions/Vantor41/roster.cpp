// The roster in init order (entity names in byte order, so "SecondTarget10"
// before "SecondTarget2") with the narrator's, the first target's and the
// sensors' programs and the transport's path.
#include "library/CAPBehavior.h"
#include "library/NightBehavior.h"
#include "vantor41.h"

namespace vantor41 {

namespace {

using runtime::act;
using runtime::BehaviorFactory;
using runtime::kStateEnded;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::setDesignation;
using runtime::sound;
using runtime::trackPath;
using namespace runtime::roster;

// The narrator: the opening (1 to 3) and the branches that events start (4, 7, 9, 13, 16).
constexpr ProgramSpec AudioPlayerTrigger = runtime::trigger(
    "AudioPlayerTriggerBehavior",
    {sound("Dunmoral1"), sound("Dunmoral2"), sound("Dunmoral5"), sound("Dunmoral6"), sound("Dunmoral7"),
     sound("Dunmoral13"), sound("Dunmoral15"), sound("Dunmoral17"), sound("Dunmoral19"), sound("Dunmoral20"),
     sound("Dunmoral23")},
    {
        {1, {act(ProgramOp::VisibleOff)}, 2, 5},
        {2, {playMessage("Dunmoral1")}, 3, 10},
        {3, {playMessage("Dunmoral2")}, kStateEnded, 0},
        {4, {playMessage("Dunmoral5")}, 5, 19},
        {5, {playMessage("Dunmoral6")}, 6, 26},
        {6, {playMessage("Dunmoral7")}, kStateEnded, 0},
        {7, {}, 8, 19},
        {8, {playMessage("Dunmoral13")}, kStateEnded, 0},
        {9, {}, 10, 6},
        {10, {playMessage("Dunmoral15")}, 11, 0},
        {11, {}, 12, 10},
        {12, {playMessage("Dunmoral17")}, kStateEnded, 0},
        {13, {}, 14, 12},
        {14, {playMessage("Dunmoral19")}, 15, 15},
        {15, {playMessage("Dunmoral20")}, kStateEnded, 0},
        {16, {}, 17, 20},
        {17, {playMessage("Dunmoral23")}, kStateEnded, 0},
    });

// Holds position until event 3 sends motion 2. The narrator then follows "end mission", and event
// 9 ends the mission once F16_1 is within 500 of it.
constexpr ProgramSpec AudioPlayerMotion =
    runtime::motion("AudioPlayerMotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, kStateEnded, 0},
                        {2, {trackPath("end mission", 1, 0, 0, 0, 60.0)}, kStateEnded, 0},
                    });

// From the first tick the transport flies "C17" for 75 s, then taxis. Event 12 sets state 1 again,
// and events 5 and 8 send state 3, which takes "getoutyouC17" and ends.
constexpr ProgramSpec C17Motion = runtime::motion("C17MotionBehavior", {},
                                                  {
                                                      {1, {trackPath("C17", 1, 0, 0, 0, 75.0)}, 2, 75},
                                                      {2, {trackPath("C17Taxi", 1, 0, 0, 0, 300.0)}, kStateEnded, 0},
                                                      {3, {trackPath("getoutyouC17", 1, 0, 0, 0, 2.0)}, kStateEnded, 0},
                                                  });

// Idle until event 3 sends trigger 2. From there it is designated, and its three listed sounds
// play 12, 27 (12 + 15) and 43 (27 + 16) s later. No state shown sets the designation back to 0.
constexpr ProgramSpec FirstTargetTrigger = runtime::trigger(
    "FirstTargetTriggerBehavior", {sound("Dunmoral9"), sound("Dunmoral10"), sound("Dunmoral11")},
    {
        {1, {}, kStateEnded, 0},
        {2, {setDesignation(1)}, 3, 12},
        {3, {playMessage("Dunmoral9")}, 4, 15},
        {4, {playMessage("Dunmoral10")}, 5, 16},
        {5, {playMessage("Dunmoral11")}, kStateEnded, 0},
    });

// Invisible from the first tick. Trigger 2, sent by event 9 when the player returns, makes it
// explode.
constexpr ProgramSpec sensor4Trigger = runtime::trigger("sensor4TriggerBehavior", {},
                                                        {
                                                            {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                                                            {2, {act(ProgramOp::Explode)}, kStateEnded, 0},
                                                        });
// Invisible from the first tick. Event 12 fires when F16_1 comes within 150 of it and sends the
// transport its motion 1.
constexpr ProgramSpec sensorLineUpTrigger =
    runtime::trigger("sensorLineUpTriggerBehavior", {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});

// Only the three Dummy rows use this. F16_1 takes its NightBehavior factory inline as the only
// user of that behavior.
constexpr BehaviorFactory cap = &runtime::makeBehavior<library::CAPBehavior>;

}  // namespace

// Rows are in byte order of the entity names and must stay in the same order as the init sequence.
// The only row with both programs is the narrator. Several passive rows are still named by events:
// sensor2 (event 2), FirstTarget2 (event 4), and SecondTarget and its numbered variants (events 7,
// 8 and 11). The count of 27 must match the extern declaration.
constexpr std::array<runtime::CharacterSpec, 27> kCharacters = {
    triggerAndMotion("AudioPlayerCharacter", AudioPlayerTrigger, AudioPlayerMotion),
    motionOnly("C17Character", C17Motion),
    libraryOnly("Dummy1Character", cap),
    libraryOnly("Dummy2Character", cap),
    libraryOnly("Dummy3Character", cap),
    libraryOnly("F16_1Character", &runtime::makeBehavior<library::NightBehavior>),
    triggerOnly("FirstTargetCharacter", FirstTargetTrigger),
    passive("FirstTarget2Character"),
    passive("FirstTarget3Character"),
    passive("GroundUnit1Character"),
    passive("GroundUnit2Character"),
    passive("MarkerForTakeofCharacter"),
    passive("SecondTargetCharacter"),
    passive("SecondTarget10Character"),
    passive("SecondTarget11Character"),
    passive("SecondTarget2Character"),
    passive("SecondTarget3Character"),
    passive("SecondTarget4Character"),
    passive("SecondTarget5Character"),
    passive("SecondTarget6Character"),
    passive("SecondTarget7Character"),
    passive("SecondTarget8Character"),
    passive("SecondTarget9Character"),
    passive("sensor2Character"),
    passive("sensor3Character"),
    triggerOnly("sensor4Character", sensor4Trigger),
    triggerOnly("sensorLineUpCharacter", sensorLineUpTrigger),
};

}  // namespace vantor41
