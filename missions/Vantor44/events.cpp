// The 10 events of the GlobalCharacter in number order, and the step
// sequences of the mission's failure and of the count of destroyed fighters.
// A fired event reacts when the host delivers its record, never within the
// reaction that fired it.
#include "vantor44.h"

namespace vantor44 {

namespace {

using runtime::Condition;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::kStateEnded;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

using Conditions = FixedList<Condition, runtime::kMaxEventConditions>;

// Event 5: the first watched fighter near or away from a sensor point fails
// the mission, before the event's sound.
std::int32_t failMission(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  r.missionFailed();
  return 2;
}

// Event 9: one more destroyed fighter; a message at some counts (the event's
// messages in this order), event 10 at the twelfth.
std::int32_t countFighters(Reaction& r, std::int32_t step) {
  struct Announced {
    float count;
    std::size_t message;
  };
  // Steps 2 to 8.
  constexpr Announced kAnnounced[] = {{1.0f, 0}, {2.0f, 1}, {3.0f, 2}, {4.0f, 3}, {6.0f, 4}, {8.0f, 5}, {10.0f, 6}};
  if (step == 1) {
    r.addToVariable(kFightersDestroyed, 1.0f);
    return 2;
  }
  if (step >= 2 && step <= 8) {
    const Announced& a = kAnnounced[step - 2];
    if (r.variable(kFightersDestroyed) == a.count) r.playMessage(a.message);
    return step + 1;
  }
  if (step == 9 && r.variable(kFightersDestroyed) == 12.0f) {
    r.fire(10);
    return 10;
  }
  return kStateEnded;
}

constexpr double kEngaged = 3000.0;
constexpr double kSensorRange = 15000.0;

// A sensor point's three conditions: two fighters coming within range, one
// leaving it.
struct SensorRow {
  const char* sensor;
  const char* firstReached;
  const char* secondReached;
  const char* left;
};

constexpr SensorRow kSensorRows[] = {
    {"Sensor1", "MiG17_2", "MiG21_1", "MiG17_1"},  {"Sensor10", "MiG17_2", "MiG21_1", "MiG17_1"},
    {"Sensor11", "MiG21_2", "MiG21_3", "MiG17_2"}, {"Sensor12", "MiG21_5", "MiG21_6", "MiG21_4"},
    {"Sensor13", "MiG17_2", "MiG21_1", "MiG17_1"}, {"Sensor14", "MiG21_3", "MiG21_5", "MiG21_2"},
    {"Sensor15", "MiG21_5", "MiG21_6", "MiG21_4"}, {"Sensor16", "MiG17_2", "MiG21_1", "MiG17_1"},
    {"Sensor17", "MiG21_2", "MiG21_3", "MiG21_6"}, {"Sensor18", "MiG21_5", "MiG21_6", "MiG21_4"},
    {"Sensor19", "MiG17_2", "MiG21_1", "MiG17_1"}, {"Sensor2", "MiG21_2", "MiG21_3", "MiG21_1"},
    {"Sensor20", "MiG21_2", "MiG21_3", "MiG17_1"}, {"Sensor3", "MiG21_5", "MiG21_6", "MiG21_4"},
    {"Sensor4", "MiG17_2", "MiG21_1", "MiG17_1"},  {"Sensor5", "MiG21_3", "MiG21_4", "MiG21_2"},
    {"Sensor6", "MiG21_4", "MiG21_6", "MiG21_5"},  {"Sensor7", "MiG17_2", "MiG21_1", "MiG17_1"},
    {"Sensor8", "MiG21_2", "MiG21_3", "MiG17_1"},  {"Sensor9", "MiG21_5", "MiG21_6", "MiG21_4"},
};

// Event 5's sixty conditions in poll order: row by row, each row's columns in order.
constexpr Conditions sensorConditions() {
  Conditions conditions;
  for (const SensorRow& row : kSensorRows) {
    conditions.push(reached(row.sensor, kSensorRange, row.firstReached));
    conditions.push(reached(row.sensor, kSensorRange, row.secondReached));
    conditions.push(left(row.sensor, kSensorRange, row.left));
  }
  return conditions;
}

}  // namespace

constexpr std::array<EventSpec, 10> kEvents = {{
    /* 1 */
    {.reaction = "Engaging",
     .conditions = {reached("MiG17_1", kEngaged, "Austin1"), reached("MiG17_1", kEngaged, "Austin2"),
                    reached("MiG21_1", kEngaged, "Austin1"), reached("MiG21_1", kEngaged, "Austin2"),
                    reached("MiG21_2", kEngaged, "Austin3"), reached("MiG21_2", kEngaged, "Austin4"),
                    reached("MiG21_3", kEngaged, "Austin1"), reached("MiG21_4", kEngaged, "Austin2")},
     .sound = "Cordane3",
     .receivers = {setTrigger("PlaySound", 3)},
     .poll = PollMode::Latched},
    /* 2 */ {.reaction = "One Charlie Down", .sound = "General_11"},
    /* 3 */ {.reaction = "Down2", .sound = "General_13"},
    /* 4 */ {.reaction = "Down3", .sound = "General_14"},
    /* 5 */
    {.reaction = "MiGsRanaway",
     .conditions = sensorConditions(),
     .sound = "Cordane4",
     .debrief = "MiGSurvived",
     .steps = &failMission,
     .poll = PollMode::Latched},
    /* 6 */
    {.reaction = "Sa2_1Destroyed",
     .conditions = {destroyed("Sa2_1Radar")},
     .receivers = {setTrigger("Sa2_1Launcher1", 2)}},
    /* 7 */
    {.reaction = "Sa2_2Destroyed",
     .conditions = {destroyed("Sa2_2Radar")},
     .receivers = {setTrigger("Sa2_2Launcher1", 2)}},
    /* 8 */
    {.reaction = "Sa2_3Destroyed",
     .conditions = {destroyed("Sa2_3Radar")},
     .receivers = {setTrigger("Sa2_3Launcher1", 2)}},
    /* 9 */
    {.reaction = "CountingMiGs",
     .limit = 12,
     .conditions = {destroyed("MiG17_1"), destroyed("MiG17_2"), destroyed("MiG17_3"), destroyed("MiG17_4"),
                    destroyed("MiG17_5"), destroyed("MiG17_6"), destroyed("MiG21_1"), destroyed("MiG21_2"),
                    destroyed("MiG21_3"), destroyed("MiG21_4"), destroyed("MiG21_5"), destroyed("MiG21_6")},
     .steps = &countFighters,
     .messages = {"General_11", "General_13", "General_15", "General_17", "General_24", "General_32", "General_34"}},
    /* 10 */
    {.reaction = "TwelveDown", .sound = "General_39", .soundDelay = 3.0, .debrief = "MiGsDestroyed"},
}};

}  // namespace vantor44
