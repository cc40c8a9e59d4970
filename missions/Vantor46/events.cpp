// The 11 events of the GlobalCharacter, in number order. Events 2, 6 and 10
// count in mission variables and fire the next event at their threshold;
// event 9 sets mission variable 1, on which the EastMig pair leaves its wait.
// A fired event reacts when the host delivers its record, never within the
// reaction that fired it.
//
// Above each row, what its reset looks up, in order: the sound, the step
// sequence's message, the receivers in record order, the polled pairs'
// entities not looked up already, then each observed target just before it
// is handed to the host; then the latches are armed.
#include "runtime/step_table.h"
#include "vantor46.h"

namespace vantor46 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;
using runtime::StepTable;
using runtime::tableSteps;
using namespace runtime::steps;

// Mission variables of this module; nothing in the module resets them.
constexpr int kPatrol = 1;               // 1.0 sends the EastMig pair to patrol
constexpr int kOilField2Pumps = 8;       // event 10
constexpr int kOilField1Pumps = 9;       // event 6
constexpr int kSa6SitesKnockedOut = 10;  // event 2, read by event 5

// Events 1 and 3.
constexpr StepTable kCountSite = {always(1, {fire(2)}, kStateEnded)};
// Event 2: the second site knocked out fires event 4.
constexpr StepTable kCountingSams = {
    always(1, {add(kSa6SitesKnockedOut, 1.0f)}, 2),
    ifEqual(2, kSa6SitesKnockedOut, 2.0f, {fire(4)}, 3),
    stop(3),
};
// Event 5: its one message, "Nollet3", while a site still fights.
constexpr StepTable kSamsHot = {
    ifNotEqual(1, kSa6SitesKnockedOut, 2.0f, {playMessage(0)}, 2),
    stop(2),
};
// Event 6: the third pump of oil field 1 fires event 7.
constexpr StepTable kCountingOil1 = {
    always(1, {add(kOilField1Pumps, 1.0f)}, 2),
    ifEqual(2, kOilField1Pumps, 3.0f, {fire(7)}, 3),
    stop(3),
};
// Event 9.
constexpr StepTable kDestroyAtmo2 = {
    always(1, {set(kPatrol, 1.0f)}, 2),
    stop(2),
};
// Event 10: the fifth pump of oil field 2 fires event 11.
constexpr StepTable kCountingOil2 = {
    always(1, {add(kOilField2Pumps, 1.0f)}, 2),
    ifEqual(2, kOilField2Pumps, 5.0f, {fire(11)}, 3),
    stop(3),
};

constexpr PollMode latched = PollMode::Latched;

}  // namespace

constexpr std::array<EventSpec, 11> kEvents = {{
    // Event 1 watches "Sa6_2Command", a part of site 2, as the mission has it.
    /* 1: "General_64"; "Sa6_1Launcher1"; "Sa6_1Radar", "Sa6_2Command" */
    {.reaction = "Sa6_1 has been destroyed",
     .limit = 1,
     .conditions = {destroyed("Sa6_1Radar"), destroyed("Sa6_2Command")},
     .sound = "General_64",
     .soundDelay = 1.0,
     .receivers = {setTrigger("Sa6_1Launcher1", 2)},
     .steps = &tableSteps<kCountSite>,
     .poll = latched},
    /* 2: nothing */
    {.reaction = "CountingSAMs", .limit = 2, .steps = &tableSteps<kCountingSams>, .poll = latched},
    // Event 3 watches the radars of sites 3 and 4 too; their launchers are never stopped.
    /* 3: "General_62"; "Sa6_2Launcher1"; "Sa6_2Radar", "Sa6_3Radar", "Sa6_4Radar" */
    {.reaction = "Sa6_2Destroyed",
     .limit = 1,
     .conditions = {destroyed("Sa6_2Radar"), destroyed("Sa6_3Radar"), destroyed("Sa6_4Radar")},
     .sound = "General_62",
     .soundDelay = 1.0,
     .receivers = {setTrigger("Sa6_2Launcher1", 2)},
     .steps = &tableSteps<kCountSite>,
     .poll = latched},
    /* 4: "General69"; "PlaySound" */
    {.reaction = "SAMclear",
     .limit = 1,
     .sound = "General69",
     .soundDelay = 2.0,
     .receivers = {setTrigger("PlaySound", 3)},
     .poll = latched},
    /* 5: "Nollet3"; "SensorSamHOT", "Corvette1" */
    {.reaction = "SamsHOT",
     .limit = 1,
     .conditions = {reached("SensorSamHOT", 4000.0, "Corvette1")},
     .steps = &tableSteps<kSamsHot>,
     .messages = {"Nollet3"},
     .poll = latched},
    /* 6: "OilPump1", "OilPump1_1", "OilPump1_2" */
    {.reaction = "CountingOil1",
     .limit = 3,
     .conditions = {destroyed("OilPump1"), destroyed("OilPump1_1"), destroyed("OilPump1_2")},
     .steps = &tableSteps<kCountingOil1>,
     .poll = latched},
    /* 7: "General80"; "PlaySound", "Fire1", "Fire1_1", "Fire1_2", "Fire1_3" */
    {.reaction = "Oil1isOUT",
     .limit = 1,
     .sound = "General80",
     .soundDelay = 2.0,
     .debrief = "Oil1Destroyed",
     .receivers = {setTrigger("PlaySound", 5), setTrigger("Fire1", 3), setTrigger("Fire1_1", 3),
                   setTrigger("Fire1_2", 3), setTrigger("Fire1_3", 3)},
     .poll = latched},
    /* 8: "General_2"; "AtmoTank1" to "AtmoTank4", "PlaySound"; "Buick1", "Buick2" */
    {.reaction = "DestroyAtmo",
     .limit = 1,
     .conditions = {reached("Buick1", 18000.0, "AtmoTank1"), reached("Buick2", 18000.0, "AtmoTank2")},
     .sound = "General_2",
     .soundDelay = 0.0,
     .receivers = {setTrigger("AtmoTank1", 2), setTrigger("AtmoTank2", 2), setTrigger("AtmoTank3", 2),
                   setTrigger("AtmoTank4", 2), setTrigger("PlaySound", 9)},
     .poll = latched},
    // Event 9 watches "AtmoTank7", not "AtmoTank6", for Corvette2.
    /* 9: "General_3"; "AtmoTank5" to "AtmoTank9", "PlaySound"; "Corvette1", "Corvette2" */
    {.reaction = "DestroyAtmo2",
     .limit = 1,
     .conditions = {reached("Corvette1", 18000.0, "AtmoTank5"), reached("Corvette2", 18000.0, "AtmoTank7")},
     .sound = "General_3",
     .soundDelay = 0.0,
     .receivers = {setTrigger("AtmoTank5", 2), setTrigger("AtmoTank6", 2), setTrigger("AtmoTank7", 2),
                   setTrigger("AtmoTank8", 2), setTrigger("AtmoTank9", 2), setTrigger("PlaySound", 11)},
     .steps = &tableSteps<kDestroyAtmo2>,
     .poll = latched},
    /* 10: "OilPump2", "OilPump2_1" to "OilPump2_4" */
    {.reaction = "CountingOil2",
     .limit = 5,
     .conditions = {destroyed("OilPump2"), destroyed("OilPump2_1"), destroyed("OilPump2_2"), destroyed("OilPump2_3"),
                    destroyed("OilPump2_4")},
     .steps = &tableSteps<kCountingOil2>,
     .poll = latched},
    // Event 11 sends "PlaySound" its record among the fires', as the mission has it.
    /* 11: "General79"; "Fire2", "Fire2_1" to "Fire2_3", "PlaySound", "Fire2_4" to "Fire2_6", "SensorOil2Done" */
    {.reaction = "Oil2isOut",
     .limit = 1,
     .sound = "General79",
     .soundDelay = 2.0,
     .debrief = "Oil2Destroyed",
     .receivers = {setTrigger("Fire2", 3), setTrigger("Fire2_1", 3), setTrigger("Fire2_2", 3), setTrigger("Fire2_3", 3),
                   setTrigger("PlaySound", 7), setTrigger("Fire2_4", 3), setTrigger("Fire2_5", 3),
                   setTrigger("Fire2_6", 3), setTrigger("SensorOil2Done", 2)},
     .poll = latched},
}};

}  // namespace vantor46
