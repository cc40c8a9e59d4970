// The 10 events of the GlobalCharacter, in number order. A strike aircraft
// near the marker sets the launcher column moving (event 7); each launcher
// near the marker is designated (events 1 to 3); the others call bandits and
// kills.
#include "vantor39.h"

namespace vantor39 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setMotion;
using runtime::setTrigger;

// Every event of this module polls with latches and looks each literal up once.
constexpr EventSpec row(EventSpec event) {
  event.poll = PollMode::Latched;
  event.lookups = ResetLookups::OncePerName;
  return event;
}

// A launcher within 4500.0 of the marker is designated. The record leaves
// its motion state at -2, which ends the launcher's motion program.
constexpr EventSpec designate(const char* reaction, const char* launcher, const char* sound) {
  return row({.reaction = reaction,
              .conditions = {reached(launcher, 4500.0, "SensorDes")},
              .sound = sound,
              .soundDelay = 20.0,
              .receivers = {setTrigger(launcher, 2)}});
}

}  // namespace

constexpr std::array<EventSpec, 10> kEvents = {
    /* 1 */
    designate("SS21_1Desig", "SS21_1", "Sweep2"),
    /* 2 */
    designate("SS21_2Desig", "SS21_2", "Sweep3"),
    /* 3 */
    designate("SS21_3Desig", "SS21_3", "Sweep4"),
    /* 4 */
    row({.reaction = "BanditsFromEast_1",
         .conditions = {reached("MiG29_1", 55000.0, "F22_1"), reached("MiG29_1_3", 55000.0, "F22_1"),
                        reached("MiG29_1_4", 55000.0, "F22_1")},
         .sound = "Sweep1"}),
    /* 5 */
    // Nothing in the module fires it.
    row({.reaction = "BanditsTowardBu_5", .sound = "Sweep5"}),
    /* 6 */
    // Nothing in the module fires it.
    row({.reaction = "PointArtilery_6", .sound = "Sweep6"}),
    /* 7 */
    // The fifth condition is the first pair the other way round, with a latch of its own.
    row({.reaction = "BeforeDesig_7",
         .conditions = {reached("F15E_1", 30000.0, "SensorDes"), reached("F15E_2", 30000.0, "SensorDes"),
                        reached("F15E_3", 30000.0, "SensorDes"), reached("F15E_4", 30000.0, "SensorDes"),
                        reached("SensorDes", 30000.0, "F15E_1")},
         .sound = "Sweep7",
         .receivers = {setMotion("SS21_1", 2), setMotion("SS21_2", 2), setMotion("SS21_3", 2),
                       setMotion("Gandish_4", 2), setMotion("Gandish_5", 2)}}),
    /* 8 */
    row({.reaction = "ShutDown1",
         .limit = 3,
         .conditions = {destroyed("MiG29_1"), destroyed("SS21_1")},
         .sound = "General79"}),
    /* 9 */
    row({.reaction = "ShutDown2",
         .limit = 3,
         .conditions = {destroyed("MiG29_1_3"), destroyed("MiG29_3"), destroyed("SS21_2")},
         .sound = "General_17"}),
    /* 10 */
    row({.reaction = "ShutDown3",
         .limit = 3,
         .conditions = {destroyed("MiG29_5_3"), destroyed("SS21_3")},
         .sound = "General_16"}),
};

}  // namespace vantor39
