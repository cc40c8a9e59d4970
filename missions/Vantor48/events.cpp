// The 26 events of the GlobalCharacter, in number order. Every event reacts
// at most once per reset and plays its sound with delay 0.0; none has a step
// sequence, touches a mission variable or fires an event by index.
//
// Above each row, what its reset looks up, in order: the sound, the
// receivers in record order, the polled pairs' entities not looked up
// already, then each observed target just before it is handed to the host;
// then the latches are armed.
#include "vantor48.h"

namespace vantor48 {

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

// Events 1 to 3: a helicopter of one direction at "Sen_1" blows it up.
constexpr EventSpec landed(Conditions conditions, const char* reaction) {
  return event(conditions, "Kestrow2", "Helicopters_landed.", reaction, {setTrigger("Sen_1", 5)});
}

}  // namespace

constexpr std::array<EventSpec, 26> kEvents = {
    // --- The helicopters at "Sen_1" ---
    /*  1: "Kestrow2"; "Sen_1", "MI24_4", "MI8_1", "MI8_4" */
    landed({reached("MI24_4", 3000.0, "Sen_1"), reached("MI8_1", 2000.0, "Sen_1"), reached("MI8_4", 3000.0, "Sen_1")},
           "NorthCLanded"),
    /*  2: "Kestrow2"; "Sen_1", "MI24_5", "MI8_2" */
    landed({reached("MI24_5", 3500.0, "Sen_1"), reached("MI8_2", 3500.0, "Sen_1")}, "EastCLanded"),
    /*  3: "Kestrow2"; "Sen_1", "MI24_6", "MI8_3" */
    landed({reached("MI24_6", 3500.0, "Sen_1"), reached("MI8_3", 3000.0, "Sen_1")}, "SouthCLanded"),
    /*  4: "Kestrow3"; "MI24_1", "Sen_1" */
    event({reached("MI24_1", 30000.0, "Sen_1")}, "Kestrow3", none, "North_nearing"),
    /*  5: "Kestrow4"; "MI24_2", "Sen_1" */
    event({reached("MI24_2", 20000.0, "Sen_1")}, "Kestrow4", none, "East_Nearing"),
    /*  6: "Kestrow5"; "MI24_3", "Sen_1" */
    event({reached("MI24_3", 20000.0, "Sen_1")}, "Kestrow5", none, "South_Nearing"),
    // Subject and object the other way round from events 4 to 6.
    /*  7: "Kestrow7"; "Sen_1", "MI24_1" */
    event({reached("Sen_1", 5000.0, "MI24_1")}, "Kestrow7", none, "Heli_Vnear"),
    // --- Losses; the first destruction of an event's targets uses it up ---
    /*  8: "General_32"; "MI24_4", "MI8_5", "Mig_1" */
    event({destroyed("MI24_4"), destroyed("MI8_5"), destroyed("Mig_1")}, "General_32", none, "Mig1_dwn"),
    /*  9: "General70"; "MI24_2", "Mig_3" */
    event({destroyed("MI24_2"), destroyed("Mig_3")}, "General70", none, "Mig2_dwn"),
    /* 10: "General_26"; "Mig_4" */
    event({destroyed("Mig_4")}, "General_26", none, "Mig3_dwn"),
    /* 11: "General80"; "MI24_3" */
    event({destroyed("MI24_3")}, "General80", none, "Mig4_dwn"),
    // Observes nothing and nothing in the module fires it: it reacts only to
    // a fire record from the host.
    /* 12: "General71" */
    event({}, "General71", none, "Mig5_dwn"),
    /* 13: "General_32"; "MI24_1", "MI8_3" */
    event({destroyed("MI24_1"), destroyed("MI8_3")}, "General_32", "MI24_hit", "Mig6_dwn"),
    // --- "Cruise" towards "HQ1" ---
    /* 14: "Kestrow6"; "Cruise", "Sen_1" */
    event({reached("Cruise", 40000.0, "Sen_1")}, "Kestrow6", none, "C_near"),
    // Its arrival blows up "Cruise" and "HQ1" at once, "SenC1" 10 s later;
    // the record ends the motion program of "Cruise" as well.
    /* 15: "Cruise", "HQ1", "SenC1" */
    event({reached("HQ1", 200.0, "Cruise")}, none, none, "C_reach",
          {setTrigger("Cruise", 2), setTrigger("HQ1", 2), setTrigger("SenC1", 2)}),
    /* 16: "General_32"; "MI8_1" */
    event({destroyed("MI8_1")}, "General_32", "MI-8_hit", "MI8_des"),
    /* 17: "General_17"; "MI24_5" */
    event({destroyed("MI24_5")}, "General_17", "MI24_hit", "MI-24_des"),
    /* 18: "SenC1" */
    event({destroyed("SenC1")}, none, "C1_hitt", "C1_des"),
    // --- "C2" towards "HQ2" ---
    /* 19: "Kestrow6"; "C2", "HQ2" */
    event({reached("C2", 40000.0, "HQ2")}, "Kestrow6", none, "C2_near"),
    /* 20: "C2", "HQ2", "SenCC2" */
    event({reached("HQ2", 300.0, "C2")}, none, none, "C2_Reach",
          {setTrigger("C2", 2), setTrigger("HQ2", 2), setTrigger("SenCC2", 2)}),
    /* 21: "SenCC2" */
    event({destroyed("SenCC2")}, none, "C2_destroyed", "C2_Des"),
    /* 22: "General_2"; "Buick_1", "HQ1" */
    event({reached("Buick_1", 30000.0, "HQ1")}, "General_2", none, "Buick_IP"),
    /* 23: "HQ1" */
    event({destroyed("HQ1")}, none, "SS1_hit", "HQ1_des"),
    /* 24: "HQ2" */
    event({destroyed("HQ2")}, none, "C2_hit", "HQ2_boom"),
    // A unit lost on its way blows its sensor up at once.
    /* 25: "SenC1"; "Cruise" */
    event({destroyed("Cruise")}, none, none, "CC1Kab", {setTrigger("SenC1", 3)}),
    /* 26: "SenCC2"; "C2" */
    event({destroyed("C2")}, none, none, "CC2Bab", {setTrigger("SenCC2", 3)}),
};

}  // namespace vantor48
