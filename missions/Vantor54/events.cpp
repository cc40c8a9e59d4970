// The 23 events of the GlobalCharacter, in number order. Every event reacts at
// most once per reset, plays its sound without delay and sends its records
// with delay 0; none has a step sequence.
#include "vantor54.h"

namespace vantor54 {

namespace {

using runtime::Condition;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::reached;
using runtime::Receiver;
using runtime::setMotion;
using runtime::setTrigger;

using Conditions = FixedList<Condition, runtime::kMaxEventConditions>;
using Receivers = FixedList<Receiver, runtime::kMaxEventReceivers>;

// One row: conditions, then the reaction in its fixed order (sound,
// debriefing event, reaction name, records).
constexpr EventSpec event(Conditions conditions, const char* sound, const char* debrief, const char* reaction,
                          Receivers receivers = {}) {
  // The spec starts default-constructed, so any field not assigned below keeps its EventSpec
  // default. The builder fills only what every row shares plus the row's own values.
  EventSpec table;
  table.reaction = reaction;
  // A limit of 1 caps each event at one reaction per reset.
  table.limit = 1;
  table.conditions = conditions;
  table.sound = sound;
  // Every row shares this zero delay, so a row cannot delay its sound through this builder.
  table.soundDelay = 0.0;
  table.debrief = debrief;
  // Receivers default to an empty list, so rows that only announce, such as event 2, send no
  // records.
  table.receivers = receivers;
  return table;
}

// Marks a missing sound or debriefing; rows pass it for either slot, and event 1 passes it for
// both.
constexpr const char* none = nullptr;

}  // namespace

// Entry k-1 is event k, so inserting a row renumbers every later event. Receivers drive the
// program tables. Event 14 sets state 2 on HQ10, HQ11 and TV14, which ends their fire, state 3 on
// TV3, which ends its fire, and state 6 on S4, which plays "General_3" at once. Events 6 to 9 set
// motion state 3, sending an Apache to its second path when its radar falls; for example, radar2
// sends Apache2. Rows 10, 13, 20 and 23 have no conditions.
constexpr std::array<EventSpec, 23> kEvents = {
    /*  1 */ event({reached("Apache1", 3000, "radar")}, none, none, "Apachefire",
                   {setTrigger("Apache1", 2), setTrigger("Apache2", 2), setTrigger("Apache3", 2),
                    setTrigger("Apache4", 2)}),
    /*  2 */ event({reached("Buick_1", 15000, "TVStation")}, "Vantor547", none, "Buckeye_warns_of_AAA"),
    /*  3 */ event({destroyed("F_Command_C")}, "Vantor543", "ITC_hitt", "Command_center_destroyed",
                   {setTrigger("AAA9", 2), setTrigger("ITC11", 2)}),
    /*  4 */ event({reached("Apache2", 7000, "radar")}, "Vantor541", none, "Mohawk_IP_inbound"),
    /*  5 */ event({destroyed("OilRefinery")}, "Vantor548", none, "Olds_destroyed_target"),
    /*  6 */ event({destroyed("radar2")}, none, none, "Radar 1 destroyed.", {setMotion("Apache2", 3)}),
    /*  7 */ event({destroyed("radar6")}, none, none, "Radar 6 destroyed.", {setMotion("Apache4", 3)}),
    /*  8 */ event({destroyed("radar")}, "Vantor542", none, "Radar destroyed.", {setMotion("Apache1", 3)}),
    /*  9 */ event({destroyed("radar3")}, none, none, "Radar3 destroyed.", {setMotion("Apache3", 3)}),
    /* 10 */ event({}, "General_62", none, "SA6_3_destroyed", {setTrigger("SA6_3L1", 2)}),
    /* 11 */ event({destroyed("Pomerak1"), destroyed("Pomerak2")}, "Vantor546", "Scud_hit", "Scud Site des."),
    /* 12 */ event({destroyed("Commcenter")}, "Vantor5410", none, "Stingray_hit_target"),
    /* 13 */ event({}, "Vantor549", none, "Stingray_lasing"),
    /* 14 */ event({destroyed("TVStation")}, "Vantor544", "TV_Hit", "TV station des",
                   {setTrigger("HQ10", 2), setTrigger("HQ11", 2), setTrigger("TV14", 2), setTrigger("TV3", 3),
                    setTrigger("S4", 6)}),
    /* 15 */ event({destroyed("controltower")}, "Vantor5411", none, "Tbird_hit_target"),
    /* 16 */ event({destroyed("Pomerak4")}, "Vantor546", "ScudHQ_hitt", "ScudHQ_des"),
    /* 17 */ event({reached("C1", 20, "Bldng4")}, none, none, "C1_reach", {setTrigger("C1", 2)}),
    /* 18 */ event({reached("Buick_2", 35000, "TVStation"), reached("TVStation", 25000, "Buick_1")}, "General_2",
                   none, "Buick_IP"),
    /* 19 */ event({reached("Austin_1", 25000, "F_Command_C")}, "General_1", none, "Austin_IP"),
    /* 20 */ event({}, "General_3", none, "Corvette_IP"),
    // Events 21 and 22 watch "SA6_3" and "SA6_1" as the mission has them.
    /* 21 */ event({destroyed("SA6_3")}, "General_62", "SA6_1des", "SA6_1Des", {setTrigger("SA6_1L1", 2)}),
    /* 22 */ event({destroyed("SA6_1")}, "General_62", "SA62_des", "SA6_2Des", {setTrigger("SA6_2L1", 2)}),
    /* 23 */ event({}, "General_63", none, "SA2_Des", {setTrigger("SA2L1", 2), setTrigger("SA2L2", 2)}),
};

}  // namespace vantor54
