// The 13 events of the GlobalCharacter, in number order. Every event reacts at
// most once per reset; none has a step sequence or touches a mission variable.
// Only CCR_Des plays its sound with the parameter 5.0, the others with 0.0.
//
// Above each row, what its reset looks up, in order: the sound, the
// receivers in record order, the polled pair (subject, then object), then
// each observed target just before it is handed to the host; then the
// latches are armed.
#include "vantor43.h"

namespace vantor43 {

namespace {

using runtime::Condition;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::PollMode;
using runtime::reached;
using runtime::Receiver;
using runtime::setTrigger;

using Conditions = FixedList<Condition, runtime::kMaxEventConditions>;
using Receivers = FixedList<Receiver, runtime::kMaxEventReceivers>;

// One row: conditions, then the reaction in its fixed order (sound,
// debriefing event, reaction name, records).
constexpr EventSpec event(Conditions conditions, const char *sound,
                          const char *debrief, const char *reaction,
                          Receivers receivers = {},
                          double soundParameter = 0.0) {
  EventSpec table;
  table.reaction = reaction;
  table.limit = 1;
  table.conditions = conditions;
  table.sound = sound;
  table.soundDelay = soundParameter;
  table.debrief = debrief;
  table.receivers = receivers;
  table.poll = PollMode::Latched;
  return table;
}

constexpr const char *none = nullptr;

} // namespace

constexpr std::array<EventSpec, 13> kEvents = {
    /*  1: "General_62"; "SA6_L1"; "SA6_1" */
    event({destroyed("SA6_1")}, "General_62", none, "SA6_des",
          {setTrigger("SA6_L1", 2)}),
    /*  2: "General_66"; "SA10_L1"; "SA10_1" */
    event({destroyed("SA10_1")}, "General_66", "Sa101_boom", "SA10_1_des",
          {setTrigger("SA10_L1", 2)}),
    /*  3: "General_66"; "SA10_L5", "Tent1"; "SA10_2" */
    event({destroyed("SA10_2")}, "General_66", "SA102_booom", "SA10_2_des",
          {setTrigger("SA10_L5", 2), setTrigger("Tent1", 7)}),
    /*  4: "Blow1"; "CCR" */
    event({destroyed("CCR")}, "Blow1", "CCR_Boom", "CCR_Des", {}, 5.0),
    /*  5: "General_62"; "SA62_L1"; "SA6_2" */
    event({destroyed("SA6_2")}, "General_62", "SA6_Boom", "SA62_des",
          {setTrigger("SA62_L1", 2)}),
    // The first SA-10 battery's parts: any loss blows SA10_1 up, which fires
    // event 2.
    /*  6: "SA10_1"; "SA10_C1", "SA10_L1" to "SA10_L4" */
    event({destroyed("SA10_C1"), destroyed("SA10_L1"), destroyed("SA10_L2"),
           destroyed("SA10_L3"), destroyed("SA10_L4")},
          none, none, "L1_hit", {setTrigger("SA10_1", 2)}),
    // The second battery's the same way, to SA10_2 and event 3.
    /*  7: "SA10_2"; "SA10_C2", "SA10_L5" to "SA10_L8" */
    event({destroyed("SA10_C2"), destroyed("SA10_L5"), destroyed("SA10_L6"),
           destroyed("SA10_L7"), destroyed("SA10_L8")},
          none, none, "L2_hit", {setTrigger("SA10_2", 2)}),
    /*  8: "General_1"; "Austin_1", "SA10_1" */
    event({reached("Austin_1", 50000.0, "SA10_1")}, "General_1", none,
          "Austin_IP"),
    /*  9: "General_2"; "Buick_1", "CCR" */
    event({reached("Buick_1", 35000.0, "CCR")}, "General_2", none, "Buick_IP"),
    /* 10: "General_16"; "Mig_5", "Xmig1", "Xmig3" */
    event({destroyed("Mig_5"), destroyed("Xmig1"), destroyed("Xmig3")},
          "General_16", none, "Mig1_Dwn"),
    /* 11: "General70"; "Mig_6", "Xmig2", "Xmig4" */
    event({destroyed("Mig_6"), destroyed("Xmig2"), destroyed("Xmig4")},
          "General70", none, "Mig2_dwn"),
    /* 12: "General68"; "Buick_2", "CCR" */
    event({reached("Buick_2", 30000.0, "CCR")}, "General68", none, "Warn1"),
    /* 13: "General_19"; "Buick_3", "CCR1" */
    event({reached("Buick_3", 20000.0, "CCR1")}, "General_19", none, "Warn2"),
};

} // namespace vantor43
