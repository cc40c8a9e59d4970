// The 15 events of the GlobalCharacter, in number order: the radio calls of
// the escort, each red approach called once, and the losses reported.
#include "vantor32.h"

namespace vantor32 {

namespace {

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

// A red fighter pair whose every loss names the event's reaction.
constexpr EventSpec shutDown(const char* reaction, std::int32_t limit, const char* first, const char* second) {
  return row({.reaction = reaction, .limit = limit, .conditions = {destroyed(first), destroyed(second)}});
}

}  // namespace

constexpr std::array<EventSpec, 15> kEvents = {
    /* 1 */
    row({.reaction = "ReachMigGuns_2", .conditions = {reached("Mig23Guns_2", 11000.0, "Buckeye")}, .sound = "Grevik2"}),
    /* 2 */
    row({.reaction = "ReachMigGuns_3", .conditions = {reached("Buckeye", 4000.0, "Mig23Guns_1")}, .sound = "Grevik3"}),
    /* 3 */
    row({.reaction = "ReachMigGuns_4_5",
         .conditions = {reached("Mig23Guns_1", 1800.0, "Buckeye")},
         .sound = "Grevik4",
         .receivers = {setTrigger("Buckeye", 2)}}),
    /* 4 */
    row({.reaction = "ReachAlpha4_6", .conditions = {reached("Mig23West_1", 15000.0, "F15_2")}, .sound = "Grevik6"}),
    /* 5 */
    row({.reaction = "ReachAlpha2_7", .conditions = {reached("Mig23West_2", 5000.0, "F15_2")}}),
    /* 6 */
    row({.reaction = "ReachMigEast_9", .conditions = {reached("Mig23east_1", 34000.0, "Buckeye")}, .sound = "Grevik9"}),
    /* 7 */
    row({.reaction = "SensBuckTurn_10",
         .conditions = {reached("SensBuckTurnWest", 5000.0, "Buckeye")},
         .sound = "Grevik10"}),
    /* 8 */
    row({.reaction = "ReachMigNorth_11",
         .conditions = {reached("Mig29East_5", 28000.0, "Tanker")},
         .sound = "Grevik11"}),
    /* 9 */
    row({.reaction = "ShellHit_17", .conditions = {destroyed("Tanker"), hit("Tanker")}, .debrief = "Tanker shutdown"}),
    /* 10 */
    row({.reaction = "BuckeyeHit_18",
         .conditions = {destroyed("Buckeye"), hit("Buckeye")},
         .sound = "Grevik18",
         .debrief = "Buckeye shutdown"}),
    /* 11 */ shutDown("ShutDoun1", 3, "Mig23West_1", "Mig23east_2"),
    /* 12 */ shutDown("ShutDoun2", 3, "Mig23West_2", "Mig23east_3"),
    /* 13 */ shutDown("ShutDoun3", 3, "Mig23east_1", "Mig23east_4"),
    /* 14 */ shutDown("ShutDoun4", 3, "Mig23Guns_1", "Mig29East_5"),
    /* 15 */ shutDown("ShutDoun5", 2, "Mig23Guns_2", "Mig29East_6"),
};

}  // namespace vantor32
