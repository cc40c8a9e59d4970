// The 15 events of the GlobalCharacter, in number order: the radio calls of
// the approaching helicopters and red flights, each transport's arrival and
// loss, the runway marker's loss and the cheers for red losses.
#include "vantor38.h"

namespace vantor38 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;

// Every event of this module polls with latches and looks each literal up once.
constexpr EventSpec row(EventSpec event) {
  event.poll = PollMode::Latched;
  event.lookups = ResetLookups::OncePerName;
  return event;
}

}  // namespace

constexpr std::array<EventSpec, 15> kEvents = {
    /* 1 */
    // "Sensor" is looked up once for both observations, which share the record.
    row({.reaction = "Destroyed_Runway",
         .conditions = {destroyed("Sensor"), hit("Sensor")},
         .sound = "Rudmere11",
         .debrief = "Runway_destroyed"}),
    /* 2 */
    row({.reaction = "Transport1_Down",
         .conditions = {destroyed("Transport_1")},
         .sound = "Rudmere5",
         .debrief = "Trasport1_Dawn"}),
    /* 3 */
    row({.reaction = "Hli_Comming",
         .conditions = {reached("Helicopter_1", 25000.0, "Sensor"), reached("Helicopter_2", 25000.0, "Sensor"),
                        reached("Helicopter_3", 25000.0, "Sensor")},
         .sound = "Rudmere9"}),
    /* 4 */
    // "Red_1_2" is measured against "Sensor", the others against "Sensor2";
    // the last two pairs have the marker as their subject.
    row({.reaction = "AG_Coming",
         .conditions = {reached("Red_1", 40000.0, "Sensor2"), reached("Red_1_2", 40000.0, "Sensor"),
                        reached("Red_1_3", 40000.0, "Sensor2"), reached("Red_1_4", 40000.0, "Sensor2"),
                        reached("Sensor", 45000.0, "Red_1"), reached("Sensor2", 30000.0, "Red_1_2")},
         .sound = "Rudmere2"}),
    /* 5 */
    row({.reaction = "Intrcepting_Tr2",
         .conditions = {reached("Red_2", 30000.0, "Transport_2"), reached("Red_2_1", 30000.0, "Transport_2")},
         .sound = "Rudmere3"}),
    /* 6 */
    row({.reaction = "Intercpting_Tr3",
         .conditions = {reached("Red_3", 20000.0, "Transport_3"), reached("Red_3_2", 20000.0, "Transport_3"),
                        reached("Red_3_3", 20000.0, "Transport_3"), reached("Red_3_4", 20000.0, "Transport_3")},
         .sound = "Rudmere4"}),
    /* 7 */
    row({.reaction = "Tr1_Landed", .conditions = {reached("Transport_1", 200.0, "Sensor2")}, .sound = "Rudmere6"}),
    /* 8 */
    row({.reaction = "Tr2_landed", .conditions = {reached("Transport_2", 200.0, "Sensor2")}, .sound = "Rudmere7"}),
    /* 9 */
    row({.reaction = "Tr3_Landed", .conditions = {reached("Transport_3", 200.0, "Sensor2")}, .sound = "Rudmere8"}),
    /* 10 */
    row({.reaction = "Yeha1", .conditions = {destroyed("Red_1")}, .sound = "General_13"}),
    /* 11 */
    row({.reaction = "Yeha2", .conditions = {destroyed("Red_2")}, .sound = "General_16"}),
    /* 12 */
    row({.reaction = "Yeha3", .conditions = {destroyed("Red_3")}, .sound = "General_37"}),
    /* 13 */
    row({.reaction = "Yeha4", .conditions = {destroyed("Helicopter_1")}, .sound = "General_14"}),
    /* 14 */
    row({.reaction = "Transport2Down",
         .conditions = {destroyed("Transport_2")},
         .sound = "Rudmere5",
         .debrief = "Transport2Down"}),
    /* 15 */
    row({.reaction = "Transport3Down",
         .conditions = {destroyed("Transport_3")},
         .sound = "Rudmere5",
         .debrief = "Transport3Down"}),
};

}  // namespace vantor38
