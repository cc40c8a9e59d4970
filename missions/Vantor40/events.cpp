// The 14 events of the GlobalCharacter, in number order. Each plane's shield
// follows the other side's fighters around the sensor of its side; the loss
// counters of the two sides are mission variables 1 (blue) and 2 (red).
#include "vantor40.h"

namespace vantor40 {

namespace {

using runtime::Condition;
using runtime::ConditionKind;
using runtime::CountAndFire;
using runtime::countAndFire;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::kMaxEventConditions;
using runtime::PollMode;
using runtime::ResetLookups;
using runtime::setTrigger;

// Every event of this module polls with latches and looks each literal up once.
constexpr EventSpec row(EventSpec event) {
  event.poll = PollMode::Latched;
  event.lookups = ResetLookups::OncePerName;
  return event;
}

using Conditions = FixedList<Condition, kMaxEventConditions>;
using Side = std::array<const char*, 8>;

constexpr Side kBlueFighters = {"Austin_1", "Austin_2", "Austin_3", "Austin_4",
                                "Buick_1",  "Buick_2",  "Buick_3",  "Buick_4"};
constexpr Side kRedFighters = {"Corvete_1", "Corvete_2", "Corvete_3", "Corvete_4",
                               "Dodge_1",   "Dodge_2",   "Dodge_3",   "Dodge_4"};

// One polled condition per fighter of a side, in the side's order, each with its own latch.
constexpr Conditions around(ConditionKind kind, const Side& fighters, double distance, const char* sensor) {
  Conditions conditions;
  for (const char* fighter : fighters) conditions.push({kind, fighter, sensor, distance});
  return conditions;
}

constexpr Conditions lossesOf(const Side& fighters) {
  Conditions conditions;
  for (const char* fighter : fighters) conditions.push(destroyed(fighter));
  return conditions;
}

// The eighth loss of a side fires that side's debriefing event.
constexpr CountAndFire kBlueLosses{1, 8.0f, 12};
constexpr CountAndFire kRedLosses{2, 8.0f, 11};

}  // namespace

constexpr std::array<EventSpec, 14> kEvents = {
    /* 1 */
    row({.reaction = "Disable Red SA6",
         .conditions = {destroyed("Red_SA6_R_1")},
         .sound = "Sulvek2",
         .receivers = {setTrigger("Red_SA6_L_1", 2)}}),
    /* 2 */
    row({.reaction = "Disable Blue SA6",
         .conditions = {destroyed("Blue_SA6_R_1")},
         .sound = "Sulvek1",
         .receivers = {setTrigger("Blue_SA6_L_1", 2)}}),
    /* 3 */
    row({.reaction = "Blue Plane Take Off Shield",
         .limit = 60,
         .conditions = around(ConditionKind::Reached, kRedFighters, 250.0, "Blue_Sensor"),
         .sound = "Sulvek8",
         .receivers = {setTrigger("Blue_Plane", 2)}}),
    /* 4 */
    // One fighter leaving restores the shield while another may still be within 250.0.
    row({.reaction = "Blue Plane Restore Shield",
         .limit = 60,
         .conditions = around(ConditionKind::Left, kRedFighters, 400.0, "Blue_Sensor"),
         .receivers = {setTrigger("Blue_Plane", 1)}}),
    /* 5 */
    row({.reaction = "Red Plane Take Shield Off",
         .limit = 60,
         .conditions = around(ConditionKind::Reached, kBlueFighters, 250.0, "Red_Sensor"),
         .sound = "Sulvek7",
         .receivers = {setTrigger("Red_Plane", 2)}}),
    /* 6 */
    row({.reaction = "Red Plane Restore Shield",
         .limit = 60,
         .conditions = around(ConditionKind::Left, kBlueFighters, 400.0, "Red_Sensor"),
         .receivers = {setTrigger("Red_Plane", 1)}}),
    /* 7 */
    row({.reaction = "Disable Second Blue SA6",
         .conditions = {destroyed("Blue_SA6_R_B1")},
         .sound = "Sulvek1",
         .receivers = {setTrigger("Blue_SA6_R_L1", 2)}}),
    /* 8 */
    row({.reaction = "Disable Second Red SA6",
         .conditions = {destroyed("Red_SA6_R_B1")},
         .sound = "Sulvek2",
         .receivers = {setTrigger("Red_SA6_L_B1", 2)}}),
    /* 9 */
    row({.reaction = "C blues down",
         .limit = 8,
         .conditions = lossesOf(kBlueFighters),
         .steps = &countAndFire<kBlueLosses>}),
    /* 10 */
    row({.reaction = "C red down",
         .limit = 8,
         .conditions = lossesOf(kRedFighters),
         .steps = &countAndFire<kRedLosses>}),
    /* 11 */
    // Fired by event 10 only.
    row({.reaction = "All reds down dbrf", .debrief = "All reds down"}),
    /* 12 */
    // Fired by event 9 only.
    row({.reaction = "all blues dwn dbrf", .debrief = "All blues down"}),
    /* 13 */
    row({.reaction = "Blue B2 dead", .conditions = {destroyed("Blue_Plane")}, .debrief = "Blue B2 Destroyed"}),
    /* 14 */
    row({.reaction = "red b2 dead", .conditions = {destroyed("Red_Plane")}, .debrief = "Red B2 Destroyed"}),
};

}  // namespace vantor40
