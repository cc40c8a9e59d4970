// The 22 events of the GlobalCharacter, in number order. Every polled
// condition polls latched; event 18's two left conditions re-arm on a reach.
// Event 15 counts the two destroyed sites in mission variable 1 and fires
// events 11 and 12 by records, so those react when the host delivers them.
#include "vantor35.h"

namespace vantor35 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

constexpr PollMode latched = PollMode::Latched;

// Mission variable 1 counts Target1_north and Target2_South; nothing in the
// module resets it, so after a second attach it counts on from where it stands.
constexpr int kSitesDestroyed = 1;

// Event 15: the first site down fires event 11, the second event 12.
std::int32_t countSites(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kSitesDestroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kSitesDestroyed) == 1.0f) r.fire(11);
      return 3;
    case 3:
      if (r.variable(kSitesDestroyed) == 2.0f) r.fire(12);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

}  // namespace

constexpr std::array<EventSpec, 22> kEvents = {{
    /* 1 */
    {.reaction = "Alpha Inbound_5",
     .limit = 1,
     .conditions = {reached("SensAlphaInbound_5", 5000.0, "A10_1West")},
     .poll = latched},
    /* 2 */
    {.reaction = "Begin_peldrin1_2",
     .limit = 1,
     .conditions = {reached("AntenaNearTarget2", 40000.0, "A10_1West"), reached("Tank_2", 12000.0, "Tank_3"),
                    reached("Tank_2_2", 12000.0, "Tank_3")},
     .poll = latched},
    /* 3 */
    {.reaction = "BravoComes11_12",
     .limit = 1,
     .conditions = {reached("SensForBravo16", 13000.0, "F16_1South")},
     .poll = latched},
    /* 4 */
    {.reaction = "BravoTargetDes_18",
     .limit = 1,
     .conditions = {destroyed("BravoTarget_1"), destroyed("BravoTarget_3")},
     .sound = "Peldrin19"},
    /* 5 */
    {.reaction = "Destroyed1",
     .limit = 4,
     .conditions = {destroyed("Tank_2"), destroyed("Tank_2_2"), destroyed("Tank_4"), destroyed("Tank_4_4")}},
    /* 6: four reactions for two targets, as the mission has it */
    {.reaction = "Destroyed2", .limit = 4, .conditions = {destroyed("Tank_3"), destroyed("Tank_3_3")}},
    /* 7 */
    {.reaction = "SA8andZSUEnable",
     .limit = 1,
     .conditions = {reached("Target1_north", 3000.0, "A10_1West"), reached("Target2_South", 3000.0, "A10_2West")},
     .receivers = {setTrigger("SA8_Launcher", 3), setTrigger("Target1_north", 3), setTrigger("Target2_South", 3)},
     .poll = latched},
    /* 8: the first condition measures the strike lead against itself */
    {.reaction = "SA8andZSUdisable",
     .limit = 1,
     .conditions = {reached("A10_1West", 10000.0, "A10_1West"), reached("A10_3West", 10000.0, "A10_1West"),
                    reached("A10_4West", 10000.0, "A10_1West"), reached("Tank_4", 10000.0, "Tank_3"),
                    reached("Tank_4_4", 10000.0, "Tank_3")},
     .receivers = {setTrigger("SA8_Launcher", 2), setTrigger("Target1_north", 2), setTrigger("Target2_South", 2)},
     .poll = latched},
    /* 9 */
    {.reaction = "Peldrin13_14_15",
     .limit = 1,
     .conditions = {reached("F16_1South", 5000.0, "Ref_Boing"), reached("F16_3South", 5000.0, "Ref_Boing"),
                    reached("F16_4South", 5000.0, "Ref_Boing")},
     .receivers = {setTrigger("SensAlphaInbound_5", 2)},
     .poll = latched},
    /* 10 */
    {.reaction = "Peldrin1_leaving",
     .limit = 1,
     .conditions = {reached("SensForPeldrin22", 5000.0, "Peldrin1")},
     .sound = "Peldrin22",
     .poll = latched},
    /* 11: fired by event 15 */
    {.reaction = "SensDestroyed", .limit = 2, .sound = "Peldrin6"},
    /* 12: fired by event 15 */
    {.reaction = "SensPlayp", .limit = 1, .receivers = {setTrigger("SensForPeldrin22", 3)}},
    /* 13 */
    {.reaction = "Target_destroyed_3",
     .limit = 1,
     .conditions = {destroyed("Tank_1"), destroyed("Tank_1_1"), destroyed("Tank_5"), destroyed("Tank_5_5"),
                    destroyed("demo1")}},
    /* 14 */
    {.reaction = "Target_destroyed_4",
     .limit = 3,
     .conditions = {destroyed("BravoTarget_2"), destroyed("Tank_6"), destroyed("Tank_6_6")},
     .sound = "General_38"},
    /* 15 */
    {.reaction = "first destroyed_6",
     .limit = 2,
     .conditions = {destroyed("Target1_north"), destroyed("Target2_South")},
     .steps = &countSites},
    /* 16: fired only from outside the module */
    {.reaction = "pointing 2", .limit = 1},
    /* 17 */
    {.reaction = "peldrin16_17",
     .limit = 1,
     .conditions = {reached("SensForBravo16", 10000.0, "F16_1South")},
     .receivers = {setTrigger("SensForBravo16", 2)},
     .poll = latched},
    /* 18: the record ends Tank_2's motion program as well */
    {.reaction = "sec mes_pointing 1",
     .limit = 1,
     .conditions = {reached("Tank_1", 35000.0, "A10_2West"), left("Tank_1", 3000.0, "Peldrin1"),
                    left("Tank_1_1", 3000.0, "Peldrin1")},
     .sound = "Peldrin3",
     .receivers = {setTrigger("Tank_2", 2)},
     .poll = latched},
    /* 19: fired only from outside the module */
    {.reaction = "sec target destroyed", .limit = 1},
    /* 20 */
    {.reaction = "Smoke1",
     .limit = 1,
     .conditions = {reached("Smoker1", 20000.0, "A10_1West")},
     .sound = "Peldrin24",
     .receivers = {setTrigger("Smoker1", 2), setTrigger("Sensor1", 2), setTrigger("Sensor2", 2)},
     .poll = latched},
    /* 21 */
    {.reaction = "PreSmoke1",
     .limit = 1,
     .conditions = {reached("Sensor1", 30000.0, "A10_1West")},
     .sound = "Peldrin23",
     .poll = latched},
    /* 22 */
    {.reaction = "MiGsComming",
     .limit = 1,
     .conditions = {reached("MiG23_3", 20000.0, "A10_1West")},
     .sound = "Ulvane4",
     .poll = latched},
}};

}  // namespace vantor35
