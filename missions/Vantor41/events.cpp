// The 12 events of the GlobalCharacter in number order. They follow the
// player's "F16_1" from the line-up to the return; mission variable 1 is the
// lesson phase shared with the player's NightBehavior.
#include "vantor41.h"

namespace vantor41 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::reached;
using runtime::Reaction;
using runtime::setMotion;
using runtime::setTrigger;

// Event 10: opens the climb phase, only from its start.
std::int32_t takeOff(Reaction& r, std::int32_t step) {
  // Both guards must hold: any step other than 1, or a phase already past 0, leaves variable 1
  // alone. For example, 0.0 becomes 1.0, but a firing while it holds 2.0 keeps 2.0. Returning
  // kStateEnded stops the steps after this single call.
  if (step == 1 && r.variable(1) == 0.0f) r.setVariable(1, 1.0f);
  return kStateEnded;
}

}  // namespace

// Unlike the other modules' tables, these rows are not passed through a row helper, so poll and
// lookups keep EventSpec's defaults. The outer braces are needed to brace-initialize std::array's
// inner aggregate. The trigger numbers sent to AudioPlayer (4, 7, 9, 13, 16) must match the first
// states of the narrator's branches in roster.cpp. Events 5 and 8 send C17 motion 3, and event 12
// sends motion 1. Event 9 measures F16_1 against AudioPlayer, which event 3 sets moving along "end
// mission".
constexpr std::array<EventSpec, 12> kEvents = {{
    /* 1 */ {.reaction = "Crash", .conditions = {destroyed("F16_1")}, .debrief = "Crash"},
    /* 2 */
    {.reaction = "Sensor2",
     .conditions = {reached("sensor2", 18000, "F16_1")},
     .receivers = {setTrigger("AudioPlayer", 4)}},
    /* 3 */
    {.reaction = "ReachFirst",
     .conditions = {reached("FirstTarget", 23000, "F16_1")},
     .sound = "Dunmoral8",
     .receivers = {setTrigger("FirstTarget", 2), setMotion("AudioPlayer", 2)}},
    /* 4 */
    {.reaction = "Rirst5NM",
     .conditions = {reached("FirstTarget2", 11000, "F16_1")},
     .sound = "Dunmoral12",
     .receivers = {setTrigger("AudioPlayer", 7)}},
    /* 5 */
    {.reaction = "FirstDestroyed",
     .conditions = {destroyed("FirstTarget")},
     .sound = "Dunmoral14",
     .soundDelay = 2.0,
     .debrief = "HAlVane",
     .receivers = {setTrigger("AudioPlayer", 9), setMotion("C17", 3)}},
    /* 6: fired only from outside the module */
    {.reaction = "FriendDown", .limit = 3, .sound = "Dunmoral16", .soundDelay = 5.0},
    /* 7 */
    {.reaction = "Second15NM",
     .conditions = {reached("SecondTarget2", 27000, "F16_1"), reached("SecondTarget4", 27000, "F16_1"),
                    reached("SecondTarget5", 27000, "F16_1")},
     .sound = "Dunmoral18",
     .receivers = {setTrigger("AudioPlayer", 13)}},
    /* 8 */
    {.reaction = "SecondDown",
     .conditions = {destroyed("SecondTarget")},
     .sound = "Dunmoral21",
     .soundDelay = 5.0,
     .debrief = "SecondKill",
     .receivers = {setTrigger("AudioPlayer", 16), setMotion("C17", 3)}},
    /* 9 */
    {.reaction = "EndMission",
     .conditions = {reached("AudioPlayer", 500, "F16_1")},
     .sound = "Dunmoral24",
     .debrief = "Landed",
     .receivers = {setTrigger("sensor4", 2)}},
    /* 10: fired only from outside the module */ {.reaction = "Takeof", .steps = &takeOff},
    /* 11 */
    {.reaction = "WrongSecond",
     .conditions = {destroyed("SecondTarget10"), destroyed("SecondTarget11"), destroyed("SecondTarget2"),
                    destroyed("SecondTarget3"), destroyed("SecondTarget4"), destroyed("SecondTarget5"),
                    destroyed("SecondTarget6"), destroyed("SecondTarget7"), destroyed("SecondTarget8"),
                    destroyed("SecondTarget9")},
     .sound = "Dunmoral22",
     .soundDelay = 6.0},
    /* 12 */
    {.reaction = "LineUp",
     .conditions = {reached("sensorLineUp", 150, "F16_1")},
     .sound = "Rinsolt5",
     .receivers = {setMotion("C17", 1)}},
}};

}  // namespace vantor41
