// The 14 events of the GlobalCharacter in number order, every limit 1. A side
// wins by blowing up the other's result sensor (blue "sen2", red "sen1"),
// whose destruction a second event reports. Each event looks its literals up
// in the order listed, before it observes anything.
#include "vantor33.h"

namespace vantor33 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::reached;
using runtime::ResetLookups;
using runtime::setTrigger;

constexpr ResetLookups kListed = ResetLookups::AllFirst;

}  // namespace

constexpr std::array<EventSpec, 14> kEvents = {{
    /* 1: the radar entity, not the site */
    {.reaction = "BSA6_destroyed",
     .conditions = {destroyed("BSAM")},
     .sound = "General_62",
     .debrief = "BSA6_des",
     .receivers = {setTrigger("BSA_6", 2)},
     .lookups = kListed},
    /* 2 */ {.reaction = "Blue_side_wins", .conditions = {destroyed("sen2")}, .lookups = kListed},
    /* 3 */
    {.reaction = "Blue_tank_destroyed",
     .conditions = {destroyed("Btank1"), destroyed("Btank2")},
     .sound = "Brask1",
     .debrief = "BlueC_des",
     .receivers = {setTrigger("sen1", 2)},
     .lookups = kListed},
    /* 4 */
    {.reaction = "Blue_tank_reached_Hill",
     .conditions = {reached("Btank1", 1000, "Ondervek")},
     .receivers = {setTrigger("sen2", 2)},
     .lookups = kListed},
    /* 5 */
    {.reaction = "RBSA6_destroyed",
     .conditions = {destroyed("RSAM")},
     .sound = "General_62",
     .debrief = "RSA6_des",
     .receivers = {setTrigger("RSA_6", 2)},
     .lookups = kListed},
    /* 6 */
    {.reaction = "Red_Tank_destroyed",
     .conditions = {destroyed("Rtank1"), destroyed("Rtank2")},
     .sound = "Brask2",
     .debrief = "RedC_des",
     .receivers = {setTrigger("sen2", 2)},
     .lookups = kListed},
    /* 7 */ {.reaction = "Red_side_wins", .conditions = {destroyed("sen1")}, .lookups = kListed},
    /* 8 */
    {.reaction = "Red_tank_reached_Hill",
     .conditions = {reached("Rtank1", 1000, "Ondervek")},
     .receivers = {setTrigger("sen1", 2)},
     .lookups = kListed},
    /* 9 to 12: named after the flights Austin, Buick, Corvette and Dodge */
    {.reaction = "Austin_dwn",
     .conditions = {destroyed("BluePlane")},
     .sound = "General_32",
     .debrief = "Austin_des",
     .lookups = kListed},
    {.reaction = "Buick_dwn",
     .conditions = {destroyed("RedPlane")},
     .sound = "General70",
     .debrief = "Buick_des",
     .lookups = kListed},
    {.reaction = "Cor_dwn",
     .conditions = {destroyed("Bplane_2")},
     .sound = "General70",
     .debrief = "Corvette_des",
     .lookups = kListed},
    {.reaction = "Dodge_Dwn",
     .conditions = {destroyed("Rplane_2")},
     .sound = "General_32",
     .debrief = "Dodge_des",
     .lookups = kListed},
    /* 13 */
    {.reaction = "B2M", .conditions = {reached("Btank2", 4000, "Ondervek")}, .sound = "Brask3", .lookups = kListed},
    /* 14 */
    {.reaction = "R2M", .conditions = {reached("Rtank2", 4000, "Ondervek")}, .sound = "Brask4", .lookups = kListed},
}};

}  // namespace vantor33
