// The 10 events of the GlobalCharacter, in number order: the approach to the
// two targets, the first target's program started by the lead F-15, and the
// losses of the enemy fighters in four groups.
#include "vantor63.h"

namespace vantor63 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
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

}  // namespace

constexpr std::array<EventSpec, 10> kEvents = {
    /* 1 */
    // The target is the subject of events 1 and 3, the F-15 of events 4 and 5.
    row({.reaction = "Begining",
         .conditions = {reached("Korve_Target1", 30000.0, "F15_1")},
         .sound = "MERTH1",
         .receivers = {setTrigger("Korve_Target1", 2)}}),
    /* 2 */
    row({.reaction = "Tar1_Destroyed", .conditions = {destroyed("Korve_Target1")}, .sound = "General_54"}),
    /* 3 */
    row({.reaction = "CloudsAboveTarget_2",
         .conditions = {reached("Korve_Target2", 15000.0, "F15_1")},
         .sound = "MERTH2"}),
    /* 4 */
    row({.reaction = "BogiesAriving_3",
         .conditions = {reached("F15_1", 5000.0, "Korve_Target2"), reached("F15_3", 5000.0, "Korve_Target2"),
                        reached("F15_4", 5000.0, "Korve_Target2")},
         .sound = "MERTH3"}),
    /* 5 */
    row({.reaction = "ItsSU35_5", .conditions = {reached("F15_2", 5000.0, "Su35_1")}, .sound = "MERTH5"}),
    /* 6 */
    // The first group's losses play no sound.
    row({.reaction = "ShutDown1",
         .limit = 3,
         .conditions = {destroyed("Mig29_First"), destroyed("Mig29_Third"), destroyed("Su35Guns_1"),
                        destroyed("Su35_1")}}),
    /* 7 */
    row({.reaction = "ShutDown2",
         .limit = 3,
         .conditions = {destroyed("Mig29_First2"), destroyed("Mig29_Third2"), destroyed("Su35Guns_2"),
                        destroyed("Su35_2")},
         .sound = "General_32"}),
    /* 8 */
    row({.reaction = "ShutDown3",
         .limit = 3,
         .conditions = {destroyed("Mig29_Sec"), destroyed("Su35GunsSec_1"), destroyed("Su35Sec_1")},
         .sound = "General_14"}),
    /* 9 */
    row({.reaction = "ShutDown4",
         .limit = 2,
         .conditions = {destroyed("Mig29_Sec2"), destroyed("Su35GunsSec_2"), destroyed("Su35Sec_2")},
         .sound = "General_61"}),
    /* 10 */
    row({.reaction = "Il76ShutDown", .conditions = {destroyed("IL76_1")}, .sound = "General_26"}),
};

}  // namespace vantor63
