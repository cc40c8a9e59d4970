// The 21 events of the GlobalCharacter, in number order. The counter (event
// 13) counts the sensor explosions in mission variable 1; the twelfth fires
// event 12, which starts the closing messages of "Sen4".
#include "vantor02.h"

namespace vantor02 {

namespace {

using runtime::CountAndFire;
using runtime::countAndFire;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setTrigger;

// Every event of this module polls with latches and looks each literal up once.
constexpr EventSpec row(EventSpec event) {
  event.poll = PollMode::Latched;
  event.lookups = ResetLookups::OncePerName;
  return event;
}

// Mission variable 1: sensor explosions counted; nothing resets it.
constexpr CountAndFire kSensorCount{1, 12.0f, 12};

}  // namespace

constexpr std::array<EventSpec, 21> kEvents = {
    /* 1 */
    row({.reaction = "Tavik1TurnWest_8",
         .conditions = {reached("SensorTavik1Turn", 7000.0, "Drovanth")},
         .sound = "Tavik_8"}),
    /* 2 */
    // The reached test with the distance 0.0 holds when the host says so.
    row({.reaction = "Tavik1_Hit",
         .conditions = {hit("Drovanth"), reached("Mig29_First2", 0.0, "Drovanth")},
         .sound = "Tavik_10"}),
    /* 3 */
    row({.reaction = "Tavik1_ShutDown", .conditions = {destroyed("Drovanth")}, .debrief = "Tavik1ShutDown"}),
    /* 4 */
    // Nothing in the module fires it.
    row({.reaction = "All the migs shut down", .sound = "General_38", .debrief = "Mig_dwn"}),
    /* 5 */
    row({.reaction = "Begin - Sensor Explode",
         .conditions = {destroyed("Sensor Begining")},
         .receivers = {setTrigger("Sensor Begining", 1)}}),
    /* 6 */
    row({.reaction = "Mig 29 First Shut down",
         .conditions = {destroyed("Mig29_First")},
         .sound = "General_16",
         .receivers = {setTrigger("S1", 2)}}),
    /* 7 */
    row({.reaction = "Mig 29 Hidden Shut down",
         .conditions = {destroyed("Mig29_First2")},
         .sound = "General_17",
         .receivers = {setTrigger("S2", 2)}}),
    /* 8 */
    row({.reaction = "Mig 29 Sec Shut down",
         .conditions = {destroyed("Mig29_Sec")},
         .sound = "Tavik_8",
         .debrief = "Mig_dwn",
         .receivers = {setTrigger("S3", 2)}}),
    /* 9 */
    row({.reaction = "Mig 29 ThirdShut down",
         .conditions = {destroyed("Mig29_Sec2")},
         .sound = "General70",
         .receivers = {setTrigger("S4", 2)}}),
    /* 10 */
    row({.reaction = "ReachM29Hidden_11_14",
         .conditions = {reached("Mig29_Hiden", 4000.0, "Drovanth"), reached("Mig29_Hiden2", 4000.0, "Drovanth"),
                        reached("Mig29_Hiden3", 4000.0, "Drovanth"), reached("Mig29_Hiden4", 4000.0, "Drovanth")},
         .sound = "Tavik_10"}),
    /* 11 */
    // Nothing in the module fires it.
    row({.reaction = "ReachM29Third_9", .sound = "Tavik_4"}),
    /* 12 */
    // Fired by event 13 only.
    row({.reaction = "TavikReach", .receivers = {setTrigger("Sen4", 2)}}),
    /* 13 */
    row({.reaction = "Counter",
         .limit = 12,
         .conditions = {destroyed("S1"), destroyed("S2"), destroyed("S3"), destroyed("S4"), destroyed("S5"),
                        destroyed("S50"), destroyed("S51"), destroyed("S52"), destroyed("S6"), destroyed("S7"),
                        destroyed("S8"), destroyed("S9")},
         .steps = &countAndFire<kSensorCount>}),
    /* 14 */
    row({.reaction = "M6",
         .conditions = {destroyed("Mig29_Sec3")},
         .sound = "General_16",
         .receivers = {setTrigger("S6", 2)}}),
    /* 15 */
    row({.reaction = "M7",
         .conditions = {destroyed("Mig29_Hiden")},
         .sound = "General_27",
         .receivers = {setTrigger("S7", 2)}}),
    /* 16 */
    row({.reaction = "M8",
         .conditions = {destroyed("Mig29_Hiden4")},
         .sound = "General_61",
         .receivers = {setTrigger("S8", 2)}}),
    /* 17 */
    row({.reaction = "M9", .conditions = {destroyed("Mig29_Hiden3")}, .receivers = {setTrigger("S9", 2)}}),
    /* 18 */
    row({.reaction = "M50", .conditions = {destroyed("Mig29_Hiden2")}, .receivers = {setTrigger("S50", 2)}}),
    /* 19 */
    row({.reaction = "M51",
         .conditions = {destroyed("Emig_1")},
         .sound = "General_32",
         .receivers = {setTrigger("S51", 2)}}),
    /* 20 */
    row({.reaction = "M52", .conditions = {destroyed("Emig_2")}, .receivers = {setTrigger("S52", 2)}}),
    /* 21 */
    row({.reaction = "MMM5", .conditions = {destroyed("Mig29_Sec4")}, .receivers = {setTrigger("S5", 2)}}),
};

}  // namespace vantor02
