// The 13 events of the GlobalCharacter in number order, every limit 1. The
// fall of Bridge2 or Bridge2_2 blows up BridgeSensor, whose destruction stops
// the five tanks; only a fire record from outside starts them over. Each
// event looks its names up once, in the order listed, before it observes or
// arms anything.
#include "vantor71.h"

namespace vantor71 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setMotion;
using runtime::setTrigger;

constexpr ResetLookups kListed = ResetLookups::AllFirst;
constexpr PollMode kLatched = PollMode::Latched;

}  // namespace

constexpr std::array<EventSpec, 13> kEvents = {{
    /* 1: one record for all three observations */
    {.reaction = "Bridge4Down",
     .conditions = {destroyed("Bridge4"), destroyed("Bridge4Sensor"), hit("Bridge4Sensor")},
     .sound = "General_17",
     .lookups = kListed},
    /* 2 */
    {.reaction = "Bridge3Down",
     .conditions = {destroyed("Bridge3")},
     .sound = "General_38",
     .soundDelay = 10.0,
     .lookups = kListed},
    /* 3 */
    {.reaction = "Bridge2Down",
     .conditions = {destroyed("BridgeSensor")},
     .sound = "Ulvane5",
     .soundDelay = 5.0,
     .receivers = {setMotion("Tank1", 3), setMotion("Tank2", 3), setMotion("Tank3", 3), setMotion("Tank4", 3),
                   setMotion("Tank5", 3)},
     .lookups = kListed},
    /* 4 */
    {.reaction = "Bridge1Down", .conditions = {destroyed("Bridge1")}, .sound = "General_39", .lookups = kListed},
    /* 5 */
    {.reaction = "TankCrossBridg",
     .conditions = {reached("BridgeSensor", 300.0, "Tank2"), reached("Tank1", 100.0, "BridgeSensor")},
     .debrief = "Tanks_Cross",
     .poll = kLatched,
     .lookups = kListed},
    /* 6 */
    {.reaction = "MiG's_closing",
     .conditions = {reached("Red_1", 40000.0, "Austin_1"), reached("Red_2", 40000.0, "Austin_2"),
                    reached("Red_3", 40000.0, "Corvette_1")},
     .sound = "Ulvane6",
     .poll = kLatched,
     .lookups = kListed},
    /* 7 */
    {.reaction = "TankClosing",
     .conditions = {reached("Bridge2", 4000.0, "Tank1"), reached("Tank2", 3000.0, "Bridge2")},
     .sound = "Ulvane2",
     .poll = kLatched,
     .lookups = kListed},
    /* 8 */
    {.reaction = "ShipsAAA",
     .conditions = {reached("Austin_1", 8000.0, "Osa2")},
     .sound = "Ulvane3",
     .poll = kLatched,
     .lookups = kListed},
    /* 9 */
    {.reaction = "TanksComing",
     .conditions = {reached("Tank3", 9000.0, "Bridge2"), reached("Tank4", 9000.0, "Bridge2"),
                    reached("Tank5", 9000.0, "Bridge2")},
     .sound = "Ulvane1",
     .poll = kLatched,
     .lookups = kListed},
    /* 10: two passive objects, so in practice only a fire record starts it */
    {.reaction = "TanksStartScript",
     .conditions = {reached("Bridge4", 3000.0, "Bridge4Sensor")},
     .receivers = {setMotion("Tank1", 1), setMotion("Tank2", 1), setMotion("Tank3", 1), setMotion("Tank4", 1),
                   setMotion("Tank5", 1)},
     .poll = kLatched,
     .lookups = kListed},
    /* 11 */
    {.reaction = "ApproachingTarget",
     .conditions = {reached("Bridge4Sensor", 30000.0, "Austin_1")},
     .sound = "Kelvra1",
     .poll = kLatched,
     .lookups = kListed},
    /* 12 */
    {.reaction = "Switch_toLaser",
     .conditions = {reached("Austin_2", 38000.0, "Bridge4")},
     .sound = "Ulvane7",
     .poll = kLatched,
     .lookups = kListed},
    /* 13 */
    {.reaction = "SensorExplode",
     .conditions = {destroyed("Bridge2"), destroyed("Bridge2_2")},
     .receivers = {setTrigger("BridgeSensor", 2)},
     .lookups = kListed},
}};

}  // namespace vantor71
