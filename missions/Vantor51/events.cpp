// The twelve events of the GlobalCharacter in number order. Several observed
// entities share their event's one record, so the first of them down reacts
// and the others find the limit reached; only the bomber counter reacts up
// to four times. Event 6 has no condition: the counter fires it.
#include "vantor51.h"

namespace vantor51 {

namespace {

using runtime::CountAndFire;
using runtime::countAndFire;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::PollMode;
using runtime::reached;
using runtime::setTrigger;

// Each destroyed bomber counts 1.0; the fourth fires event 6.
constexpr CountAndFire kCountBombers{kBombersDown, 4.0f, 6};

// When a bomber is close enough to drop on its target.
constexpr double kBombingRange = 7000.0;

}  // namespace

constexpr std::array<EventSpec, 12> kEvents = {{
    /* 1 */
    {.reaction = "Tower_is_hit", .conditions = {destroyed("CntTwr")}, .sound = "Vantor5115", .debrief = "C_hit"},
    /* 2 */
    {.reaction = "Vantor50_hit", .conditions = {destroyed("Sensor1")}, .sound = "Vantor513", .debrief = "Run_hit"},
    /* 3 */ {.reaction = "MIG_down", .conditions = {destroyed("Kestrow1")}, .sound = "General70"},
    // The bombers nearing the target start the second series of messages.
    /* 4 */
    {.reaction = "Red_fighters_nearing_Colorado",
     .conditions = {reached("RedCol_1", 60000.0, "Brisko1"), reached("RedCol_2", 55000.0, "Brisko1")},
     .sound = "Vantor5110",
     .receivers = {setTrigger("Sensor3", 5)},
     .poll = PollMode::Latched},
    /* 5 */
    {.reaction = "Brisko1_is_hit",
     .conditions = {destroyed("Brisko1")},
     .sound = "Vantor5112",
     .debrief = "Colorado_hit"},
    /* 6 */
    {.reaction = "Red_fighter_down",
     .sound = "Vantor5118",
     .debrief = "ALLSU_D",
     .receivers = {setTrigger("SenSP", 2)}},
    /* 7 */
    {.reaction = "Mig2_dwn", .conditions = {destroyed("Kestrow2"), destroyed("Kestrow7")}, .sound = "General78"},
    /* 8 */
    {.reaction = "Mig3_dwn", .conditions = {destroyed("Kestrow3"), destroyed("Kestrow5")}, .sound = "General80"},
    /* 9 */
    {.reaction = "Mig4_dwn", .conditions = {destroyed("Kestrow4"), destroyed("Kestrow8")}, .sound = "General71"},
    /* 10 */ {.reaction = "Hangar_hit", .conditions = {destroyed("BigHangar1")}, .debrief = "Han_hit"},
    /* 11 */
    {.reaction = "Counter",
     .limit = 4,
     .conditions = {destroyed("RC_3"), destroyed("RC_4"), destroyed("RedCol_1"), destroyed("RedCol_2")},
     .steps = &countAndFire<kCountBombers>},
    // A bomber within range of its entity: the target is blown up.
    /* 12 */
    {.reaction = "INR",
     .conditions = {reached("Blu2", kBombingRange, "RedCol_1"), reached("Brisko1", kBombingRange, "RedCol_2"),
                    reached("Rio7", kBombingRange, "RC_3")},
     .receivers = {setTrigger("Brisko1", 2)},
     .poll = PollMode::Latched},
}};

}  // namespace vantor51
