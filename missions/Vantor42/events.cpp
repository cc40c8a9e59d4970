// The 16 events of the GlobalCharacter, in number order. Events 13 and 14
// count destroyed helicopters and transports in mission variables 1 and 2 and
// fire further events by index at set counts; the events they fire react when
// the host delivers the record, never within the counting reaction.
//
// Above each row, what its reset looks up, in order: the sound, the
// receivers in record order, the polled pairs' entities not looked up
// already, then each observed target just before it is handed to the host;
// then the latches are armed.
#include "vantor42.h"

namespace vantor42 {

namespace {

using runtime::Condition;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::kStateEnded;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::ReactionStep;
using runtime::Receiver;
using runtime::setMotion;
using runtime::setTrigger;

using Conditions = FixedList<Condition, runtime::kMaxEventConditions>;
using Receivers = FixedList<Receiver, runtime::kMaxEventReceivers>;

// Nothing in the module resets them, so a second attach of the
// GlobalCharacter counts on from where they stand.
constexpr int kHelicoptersDestroyed = 1;
constexpr int kTransportsDestroyed = 2;

// Step 1 adds one to the variable; each later step fires its event when the
// count equals its value, and goes on to the next step whatever the test gave.
struct Counter {
  int variable;
  std::size_t announcements;
  std::array<float, 3> counts;
  std::array<std::int32_t, 3> fires;
};

template <const Counter& c>
std::int32_t countAndAnnounce(Reaction& r, std::int32_t step) {
  if (step == 1) {
    r.addToVariable(c.variable, 1.0f);
    return 2;
  }
  if (step < 2 || static_cast<std::size_t>(step - 2) >= c.announcements) return kStateEnded;
  const std::size_t i = static_cast<std::size_t>(step - 2);
  if (r.variable(c.variable) == c.counts[i]) r.fire(c.fires[i]);
  return step + 1;
}

// Event 13: the first, third and sixth helicopter fire events 7, 8 and 9.
constexpr Counter kCountingChoppers{kHelicoptersDestroyed, 3, {1.0f, 3.0f, 6.0f}, {7, 8, 9}};
// Event 14: the first and second transport fire events 15 and 16.
constexpr Counter kCountingTrans{kTransportsDestroyed, 2, {1.0f, 2.0f, 0.0f}, {15, 16, 0}};

// One row: limit and conditions, then the reaction in its fixed order (step
// sequence, sound after its delay, debriefing event, reaction name, records).
constexpr EventSpec event(std::int32_t limit, Conditions conditions, const char* sound, double soundDelay,
                          const char* debrief, const char* reaction, Receivers receivers = {},
                          ReactionStep steps = nullptr) {
  EventSpec table;
  table.reaction = reaction;
  table.limit = limit;
  table.conditions = conditions;
  table.sound = sound;
  table.soundDelay = soundDelay;
  table.debrief = debrief;
  table.receivers = receivers;
  table.steps = steps;
  table.poll = PollMode::Latched;
  return table;
}

constexpr const char* none = nullptr;

}  // namespace

constexpr std::array<EventSpec, 16> kEvents = {
    // --- The helicopters' flight ---
    // The first pair to close gives "AutuAudioPlay" its last message.
    /*  1: "Canmoth2"; "AutuAudioPlay", "F15_1", "Mi24_1", "F15_2", "Mi24_3", "F15_3", "Mi24_5", "F15_4", "Mi24_6" */
    event(1,
          {reached("F15_1", 2500.0, "Mi24_1"), reached("F15_2", 2500.0, "Mi24_3"), reached("F15_3", 2500.0, "Mi24_5"),
           reached("F15_4", 2500.0, "Mi24_6")},
          "Canmoth2", 0.0, none, "Eye contact", {setTrigger("AutuAudioPlay", 5)}),
    /*  2: "Canmoth8"; "Truck1", "Mi24_1", ... "Truck6", "Mi24_6" */
    event(
        1,
        {reached("Truck1", 2000.0, "Mi24_1"), reached("Truck2", 2000.0, "Mi24_2"), reached("Truck3", 2000.0, "Mi24_3"),
         reached("Truck4", 2000.0, "Mi24_4"), reached("Truck5", 2000.0, "Mi24_5"), reached("Truck6", 2000.0, "Mi24_6")},
        "Canmoth8", 0.0, none, "Choppers are about to land"),
    /*  3: "Canmoth3"; "SensorTurn1", "Mi24_1", "Mi24_2", "SensorTurn2", "Mi24_3", "Mi24_4", "SensorTurn3", "Mi24_5",
           "Mi24_6" */
    event(1,
          {reached("SensorTurn1", 700.0, "Mi24_1"), reached("SensorTurn1", 700.0, "Mi24_2"),
           reached("SensorTurn2", 700.0, "Mi24_3"), reached("SensorTurn2", 700.0, "Mi24_4"),
           reached("SensorTurn3", 700.0, "Mi24_5"), reached("SensorTurn3", 700.0, "Mi24_6")},
          "Canmoth3", 0.0, none, "Choppers are turning east"),
    // The first landing blows up "SensorTurn1" and starts all eight trucks.
    /*  4: "Canmoth11"; "SensorTurn1", "Truck1" ... "Truck8", "LandSensor1", "Mi24_1", ... "LandSensor6", "Mi24_6" */
    event(1,
          {reached("LandSensor1", 10.0, "Mi24_1"), reached("LandSensor2", 10.0, "Mi24_2"),
           reached("LandSensor3", 10.0, "Mi24_3"), reached("LandSensor4", 10.0, "Mi24_4"),
           reached("LandSensor5", 10.0, "Mi24_5"), reached("LandSensor6", 10.0, "Mi24_6")},
          "Canmoth11", 20.0, "Choppers Have Landed", "Choppers have landed",
          {setTrigger("SensorTurn1", 3), setMotion("Truck1", 2), setMotion("Truck2", 2), setMotion("Truck3", 2),
           setMotion("Truck4", 2), setMotion("Truck5", 2), setMotion("Truck6", 2), setMotion("Truck7", 2),
           setMotion("Truck8", 2)}),
    // --- The transports ---
    /*  5: "SensorTurn2", "SensorTransport", "Transport1", "Transport2" */
    event(1, {reached("SensorTransport", 200.0, "Transport1"), reached("SensorTransport", 200.0, "Transport2")}, none,
          0.0, "Transports Have Ran Away", "Trnsporters have ran away", {setTrigger("SensorTurn2", 3)}),
    /*  6: "Canmoth10"; "Transport1", "SensorTransport", "Transport2" */
    event(1, {reached("Transport1", 25000.0, "SensorTransport"), reached("Transport2", 25000.0, "SensorTransport")},
          "Canmoth10", 0.0, none, "TransGettingAway"),
    // --- Fired by event 13 ---
    /*  7: "General_56" */
    event(1, {}, "General_56", 1.0, none, "HitChopp1"),
    /*  8: "General80" */
    event(1, {}, "General80", 1.0, none, "HitChopp2"),
    /*  9: "General70" */
    event(1, {}, "General70", 1.0, "ChopperDestroyed", "HitChopp3"),
    // --- The fighters ---
    /* 10: "General78"; "MiG29_1" */
    event(1, {destroyed("MiG29_1")}, "General78", 1.0, none, "HitMiG1"),
    // Observes nothing and nothing in the module fires it: it reacts only to
    // a fire record from the host. No event watches "MiG29_2" or "Suhoi_2".
    /* 11: "General71" */
    event(1, {}, "General71", 1.0, none, "HitMiG2"),
    /* 12: "General_32"; "Suhoi_1" */
    event(1, {destroyed("Suhoi_1")}, "General_32", 1.0, none, "HitMiG3"),
    // --- The counters; a fire record with their index counts like a loss ---
    /* 13: "Mi24_1" ... "Mi24_6" */
    event(6,
          {destroyed("Mi24_1"), destroyed("Mi24_2"), destroyed("Mi24_3"), destroyed("Mi24_4"), destroyed("Mi24_5"),
           destroyed("Mi24_6")},
          none, 0.0, none, "CountingChoppers", {}, &countAndAnnounce<kCountingChoppers>),
    /* 14: "Transport1", "Transport2" */
    event(2, {destroyed("Transport1"), destroyed("Transport2")}, none, 0.0, none, "CountingTrans", {},
          &countAndAnnounce<kCountingTrans>),
    // --- Fired by event 14 ---
    /* 15: "General_13" */
    event(1, {}, "General_13", 2.0, none, "TransportDes1"),
    /* 16: "General_56" */
    event(1, {}, "General_56", 2.0, "TransportsDestroyed", "TransportDes2"),
};

}  // namespace vantor42
