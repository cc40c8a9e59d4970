// The 30 events of the GlobalCharacter, in number order, and the step
// sequences of the three that count destructions in mission variables and
// announce the counts by firing further events. Fired events react when the
// host delivers their record, never within the reaction that fired them.
#include "vantor15.h"

namespace vantor15 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

// Mission variables of this module; nothing in the module resets them, so a
// second attach of the GlobalCharacter counts on from where they stand.
constexpr int kBridgeSpansDestroyed = 5;  // event 8
constexpr int kSamRadarsDestroyed = 9;    // event 9
constexpr int kFightersDestroyed = 10;    // event 13

// One announcing step: when the count equals `count`, fire `first`, then
// `second` (0 for none). The step goes on to the next whatever the test gave.
struct Announcement {
  float count;
  std::int32_t first;
  std::int32_t second;
};

// Step 1 adds one to the variable; steps 2 on are the announcements in order.
struct Counter {
  int variable;
  std::size_t announcements;
  std::array<Announcement, 4> rows;
};

template <const Counter& c>
std::int32_t countAndAnnounce(Reaction& r, std::int32_t step) {
  if (step == 1) {
    r.addToVariable(c.variable, 1.0f);
    return 2;
  }
  if (step < 2 || static_cast<std::size_t>(step - 2) >= c.announcements) return kStateEnded;
  const Announcement& a = c.rows[static_cast<std::size_t>(step - 2)];
  if (r.variable(c.variable) == a.count) {
    r.fire(a.first);
    if (a.second != 0) r.fire(a.second);
  }
  return step + 1;
}

// Event 8: the second span fires 23, the first 17.
constexpr Counter kCountBridge{kBridgeSpansDestroyed, 2, {{{2.0f, 23, 0}, {1.0f, 17, 0}}}};
// Event 9: the second counted radar fires 24, the first 18.
constexpr Counter kCountingSams{kSamRadarsDestroyed, 2, {{{2.0f, 24, 0}, {1.0f, 18, 0}}}};
// Event 13: the fourth fighter fires 12 then 5, the first 1, the third 26, the fifth 4.
constexpr Counter kMigDestroyed{kFightersDestroyed, 4, {{{4.0f, 12, 5}, {1.0f, 1, 0}, {3.0f, 26, 0}, {5.0f, 4, 0}}}};

}  // namespace

constexpr std::array<EventSpec, 30> kEvents = {{
    /* 1 */ {.reaction = "Alp1_dest", .limit = 1, .sound = "General_17", .soundDelay = 0.0},
    /* 2 */
    {.reaction = "Alp_3dest", .limit = 1, .conditions = {hit("Alpha_3")}, .sound = "General78", .soundDelay = 0.0},
    /* 3 */ {.reaction = "Alp_4", .limit = 20},
    /* 4 */
    {.reaction = "Brav_1", .limit = 20, .conditions = {hit("Bravo_1")}, .sound = "General_16", .soundDelay = 0.0},
    /* 5 */ {.reaction = "Brav_2", .limit = 20, .sound = "General_34", .soundDelay = 0.0},
    /* 6 */ {.reaction = "Bridge_destroy", .limit = 2},
    /* 7 */ {.reaction = "BuickApprch", .limit = 1, .sound = "General68", .soundDelay = 0.0},
    /* 8 */
    {.reaction = "CountBridge",
     .limit = 2,
     .conditions = {destroyed("Bridge_p_velmar_e"), destroyed("Bridge_p_velmar_w")},
     .steps = &countAndAnnounce<kCountBridge>},
    /* 9 */
    {.reaction = "CountingSAMs",
     .limit = 3,
     .conditions = {destroyed("Sa_2 radar_01"), destroyed("Sa_2 radar_02")},
     .steps = &countAndAnnounce<kCountingSams>},
    /* 10 */
    {.reaction = "Designate_ford",
     .limit = 1,
     .conditions = {reached("BridgeDestSensW", 19500.0, "Corvette_1"),
                    reached("Corvette_2", 19500.0, "BridgeDestSensE")},
     .sound = "Grodde15",
     .soundDelay = 0.0,
     .receivers = {setTrigger("Bridge_p_velmar_e", 2), setTrigger("Bridge_p_velmar_w", 2)},
     .poll = PollMode::Latched},
    /* 11 */
    {.reaction = "EastBrgDest_BRF",
     .limit = 1,
     .conditions = {destroyed("BridgeDestSensE"), destroyed("BridgeDestSensE2")},
     .debrief = "East_destr"},
    /* 12 */ {.reaction = "FourMiGsDown", .limit = 1, .debrief = "Mig_shot"},
    /* 13 */
    {.reaction = "MiG Destroyed",
     .limit = 6,
     .conditions = {destroyed("Alpha_1"), destroyed("Alpha_2"), destroyed("Alpha_3"), destroyed("Alpha_4"),
                    destroyed("Bravo_1"), destroyed("Bravo_2")},
     .steps = &countAndAnnounce<kMigDestroyed>},
    /* 14 */ {.reaction = "Migs", .limit = 1, .sound = "Grodde4", .soundDelay = 0.0},
    /* 15 */
    {.reaction = "Migs2",
     .limit = 2,
     .conditions = {reached("Alpha_1", 20000.0, "Austin_1")},
     .sound = "Grodde4",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 16 */ {.reaction = "Migs3", .limit = 2, .sound = "Grodde5", .soundDelay = 0.0},
    /* 17 */ {.reaction = "OneBrdgDown", .limit = 1, .sound = "General_61", .soundDelay = 2.0},
    /* 18 */ {.reaction = "OneSamDown", .limit = 1, .sound = "Grodde14", .soundDelay = 0.0},
    /* 19 */
    {.reaction = "Sa1_distroy",
     .limit = 1,
     .conditions = {destroyed("Sa1Sensor"), hit("Sa1Sensor"), hit("Sa_2 radar_01")},
     .receivers = {setTrigger("Sa_2 launcher_011", 2)}},
    /* 20 */
    {.reaction = "Sa2_destroy",
     .limit = 1,
     .conditions = {destroyed("Sa2Sensor"), hit("Sa2Sensor"), hit("Sa_2 radar_02")},
     .receivers = {setTrigger("Sa_2 launcher_021", 2)}},
    /* 21 */
    {.reaction = "Sa3_distroy",
     .limit = 1,
     .conditions = {destroyed("Sa3Sensor"), hit("Sa3Sensor"), destroyed("Sa_2 radar_03")},
     .receivers = {setTrigger("Sa_2 launcher_031", 2)}},
    /* 22 */
    {.reaction = "SamProbSound",
     .limit = 1,
     .conditions = {reached("Buick_1", 15000.0, "Buick_sensor"), reached("Buick_2", 15000.0, "Buick_sensor"),
                    reached("Buick_sensor", 15000.0, "Alpha_1")},
     .sound = "Grodde19",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 23 */
    {.reaction = "TwoBrdgDown",
     .limit = 1,
     .sound = "Grodde13",
     .soundDelay = 1.0,
     .receivers = {setTrigger("BridgeSens", 2)}},
    /* 24 */ {.reaction = "TwoSamDown", .limit = 1, .receivers = {setTrigger("SamSensor", 3)}},
    /* 25 */
    {.reaction = "WestBrgDes_BRF",
     .limit = 1,
     .conditions = {destroyed("BridgeDestSensW"), destroyed("BridgeDestSensW2")},
     .debrief = "West_destr"},
    /* 26 */ {.reaction = "alp2_dest", .limit = 20, .sound = "General_16", .soundDelay = 0.0},
    // Events 27 to 30 pair sites and fires as the mission lists them, not by
    // the numbers in their names.
    /* 27 */
    {.reaction = "AAA01Off", .limit = 1, .conditions = {hit("AAA21B")}, .receivers = {setTrigger("Fire01", 3)}},
    /* 28 */
    {.reaction = "AAA02Off", .limit = 1, .conditions = {hit("AAA31B")}, .receivers = {setTrigger("Fire02", 3)}},
    /* 29 */ {.reaction = "AAA3Off", .limit = 1, .conditions = {hit("AAA01B")}, .receivers = {setTrigger("Fire03", 3)}},
    /* 30 */ {.reaction = "AAA4Off", .limit = 1, .conditions = {hit("AAA11B")}, .receivers = {setTrigger("Fire04", 3)}},
}};

}  // namespace vantor15
