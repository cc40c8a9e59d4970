// The 22 events of the GlobalCharacter, in number order. Every event reacts at
// most once per reset and plays its sound without delay; none has a step
// sequence or touches a mission variable.
//
// Above each row, what its reset looks up, in order: the sound, the
// receivers in record order, the polled pairs' entities not looked up
// already, then each observed target just before it is handed to the host;
// then the latches are armed.
#include "vantor45.h"

namespace vantor45 {

namespace {

using runtime::Condition;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::PollMode;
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
  EventSpec table;
  table.reaction = reaction;
  table.limit = 1;
  table.conditions = conditions;
  table.sound = sound;
  table.soundDelay = 0.0;
  table.debrief = debrief;
  table.receivers = receivers;
  table.poll = PollMode::Latched;
  return table;
}

constexpr const char* none = nullptr;

}  // namespace

constexpr std::array<EventSpec, 22> kEvents = {
    /*  1: "Ezrun13"; "Keshet_2", "Buick_2", "Nesher_1", "Buick_1", "Selek_1", "Austin_1" */
    event({reached("Keshet_2", 10000.0, "Buick_2"), reached("Nesher_1", 4000.0, "Buick_1"),
           reached("Selek_1", 5000.0, "Austin_1")},
          "Ezrun13", none, "Close_Formations"),
    /*  2: "Ezrun12"; "Defender1", "Austin_1" */
    event({reached("Defender1", 40000.0, "Austin_1")}, "Ezrun12", none, "Incoming_MIGs"),
    // Nothing in the module fires event 3; only a record from the host does.
    /*  3: "Ezrun10" */
    event({}, "Ezrun10", none, "Keshet_Designating"),
    /*  4: "Ezrun1"; "Keshet_1", "Keshet_2" */
    event({reached("Keshet_1", 20000.0, "Keshet_2")}, "Ezrun1", none, "Keshet_IP_Inbound"),
    /*  5: "Ezrun9"; "SA6launch1" */
    event({destroyed("SA6launch1")}, "Ezrun9", none, "Keshet_Target_Hit"),
    /*  6: "Ezrun2"; "Nesher_2", "AAA1" */
    event({reached("Nesher_2", 20000.0, "AAA1")}, "Ezrun2", none, "Nesher_IP_Inbound"),
    /*  7: "Ezrun8"; "AAA1", "AAA2" */
    event({destroyed("AAA1"), destroyed("AAA2")}, "Ezrun8", none, "Nesher_target_hit"),
    /*  8: "Ezrun3"; "NuclearReactor" */
    event({destroyed("NuclearReactor")}, "Ezrun3", "Nuke_reactor_destroyed", "Nuclear_Reactor_destroyed"),
    /*  9: "Ezrun4"; "Con1" to "Con4", "Sen1"; "ARA2", "Nuclearbuilding1" */
    event({destroyed("ARA2"), destroyed("Nuclearbuilding1")}, "Ezrun4", "MissileDE_de",
          "Nuclear_missile_dumps_destroyed",
          {setMotion("Con1", 2), setMotion("Con2", 2), setMotion("Con3", 2), setMotion("Con4", 2),
           setTrigger("Sen1", 3)}),
    /* 10: "General_62"; "SA6launch1"; "SA6_1" */
    event({destroyed("SA6_1")}, "General_62", "SA6_des", "SAMs_Destroyed", {setTrigger("SA6launch1", 2)}),
    /* 11: "General_1"; "Austin_1", "AAA1" */
    event({reached("Austin_1", 20000.0, "AAA1")}, "General_1", none, "Austin_IP"),
    /* 12: "General_2"; "Buick_1", "NuclearBuilding6" */
    event({reached("Buick_1", 40000.0, "NuclearBuilding6")}, "General_2", none, "Buick_IP"),
    /* 13: "General_31"; "Defender1" */
    event({destroyed("Defender1")}, "General_31", none, "Mig1_dwn"),
    /* 14: "General70"; "Defender3" */
    event({destroyed("Defender3")}, "General70", none, "Mig2_dwn"),
    /* 15: "General_16"; "Defender5" */
    event({destroyed("Defender5")}, "General_16", none, "Mig3_dwn"),
    /* 16: "General71"; "Defender7" */
    event({destroyed("Defender7")}, "General71", none, "Mig4_dwn"),
    /* 17: "Ezrun15"; "Sen1"; "Con4", "Stor1", "Con1" */
    event({reached("Con4", 6500.0, "Stor1"), reached("Stor1", 7000.0, "Con1")}, "Ezrun15", none, "Con_disc",
          {setTrigger("Sen1", 2)}),
    /* 18: "Ezrun16"; "Con2", "Stor1" */
    event({reached("Con2", 5000.0, "Stor1")}, "Ezrun16", none, "Con_near"),
    /* 19: "Ezrun17"; "Con1" to "Con4"; "Stor1" */
    event({reached("Con1", 500.0, "Stor1")}, "Ezrun17", "Con_sur", "Con_arrive",
          {setMotion("Con1", 3), setMotion("Con2", 4), setMotion("Con3", 4), setMotion("Con4", 4)}),
    /* 20: "Corvath7"; "Con2" */
    event({destroyed("Con2")}, "Corvath7", "Con_des", "Con_boom"),
    /* 21: "General_54"; "MissileDumps" */
    event({destroyed("MissileDumps")}, "General_54", "WestMD_des", "WMDump_des"),
    /* 22: "General_62"; "SA6_2L1"; "SA6_2" */
    event({destroyed("SA6_2")}, "General_62", "SA6_des", "SA6_2des", {setTrigger("SA6_2L1", 2)}),
};

}  // namespace vantor45
