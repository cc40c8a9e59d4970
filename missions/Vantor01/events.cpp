// The 11 events of the GlobalCharacter in number order, every limit 1. The
// boats nearing the strike flights send the six tanks off; a tank at the
// sensor sets off both smoke objects. Each event looks its names up once, in
// the order listed, before it observes or arms anything.
#include "vantor01.h"

namespace vantor01 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setMotion;
using runtime::setTrigger;

constexpr ResetLookups kListed = ResetLookups::AllFirst;
constexpr PollMode kLatched = PollMode::Latched;
constexpr double kKillReport = 3.0;

}  // namespace

constexpr std::array<EventSpec, 11> kEvents = {{
    /* 1 */
    {.reaction = "Ships_unpacking",
     .conditions = {reached("Osa1", 25000.0, "Buick_1"), reached("Osa2", 25000.0, "Buick_2")},
     .sound = "Poldra1",
     .soundDelay = 20.0,
     .receivers = {setMotion("Tank1", 2), setMotion("Tank2", 2), setMotion("Tank3", 2), setMotion("Tank4", 2),
                   setMotion("Tank5", 2), setMotion("Tank6", 2)},
     .poll = kLatched,
     .lookups = kListed},
    /* 2 */
    {.reaction = "Yehaa1",
     .conditions = {destroyed("Osa1")},
     .sound = "General_24",
     .soundDelay = kKillReport,
     .lookups = kListed},
    /* 3 */
    {.reaction = "Yehaa2",
     .conditions = {destroyed("Tank1")},
     .sound = "General_13",
     .soundDelay = kKillReport,
     .lookups = kListed},
    /* 4 */
    {.reaction = "Yehaa3",
     .conditions = {destroyed("Red_1_2")},
     .sound = "General_17",
     .soundDelay = kKillReport,
     .lookups = kListed},
    /* 5 */
    {.reaction = "Yehaa4",
     .conditions = {destroyed("Red_1_4")},
     .sound = "General_32",
     .soundDelay = kKillReport,
     .lookups = kListed},
    /* 6 */
    {.reaction = "ShipsAAA",
     .conditions = {reached("Austin_1", 5000.0, "Osa1"), reached("Buick_1", 6000.0, "Osa1")},
     .sound = "Poldra4",
     .poll = kLatched,
     .lookups = kListed},
    /* 7 */
    {.reaction = "Bandits_Closing",
     .conditions = {reached("Red_2_1", 35000.0, "Buick_1")},
     .sound = "Ulvane4",
     .poll = kLatched,
     .lookups = kListed},
    /* 8 */
    {.reaction = "PostDown",
     .conditions = {reached("Post1", 300.0, "Tank1"), reached("Post2", 300.0, "Tank2"),
                    reached("Post3", 300.0, "Tank3")},
     .debrief = "PostDown",
     .poll = kLatched,
     .lookups = kListed},
    /* 9 */
    {.reaction = "OrangSmoke",
     .conditions = {reached("Tank1", 500.0, "Sensor"), reached("Tank3", 500.0, "Sensor"),
                    reached("Tank4", 500.0, "Sensor")},
     .sound = "Poldra6",
     .receivers = {setTrigger("Smoke", 2), setTrigger("Smoke2", 2)},
     .poll = kLatched,
     .lookups = kListed},
    /* 10 */
    {.reaction = "TanksGoPost",
     .conditions = {reached("Sensor", 1000.0, "Tank1"), reached("Tank2", 3000.0, "Sensor"),
                    reached("Tank5", 3000.0, "Sensor"), reached("Tank6", 3000.0, "Sensor")},
     .sound = "Poldra5",
     .poll = kLatched,
     .lookups = kListed},
    /* 11: at once, where the other kill reports wait 3 s */
    {.reaction = "Yehaa5", .conditions = {destroyed("Tank3")}, .sound = "General_16", .lookups = kListed},
}};

}  // namespace vantor01
