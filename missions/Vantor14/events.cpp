// The 29 events of the GlobalCharacter, in number order. Every sound plays
// with the parameter 0.0. Events 9 to 11 react up to three times and event 17
// up to four; the others once.
//
// Above each row, what its reset looks up, in order: the sound, the
// receivers in record order, the polled pairs' entities not looked up
// already, then each observed target just before it is handed to the host;
// then the latches are armed.
#include "runtime/step_table.h"
#include "vantor14.h"

namespace vantor14 {

namespace {

using runtime::Condition;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::left;
using runtime::PollMode;
using runtime::reached;
using runtime::ReactionStep;
using runtime::Receiver;
using runtime::setTrigger;
using runtime::StepTable;
using runtime::tableSteps;
using namespace runtime::steps;

using Conditions = FixedList<Condition, runtime::kMaxEventConditions>;
using Receivers = FixedList<Receiver, runtime::kMaxEventReceivers>;

// Mission variable 1 counts the destroyed gun-site markers; nothing in the
// module resets it.
constexpr int kMarkersDestroyed = 1;

// Event 17: the fourth marker fires event 18.
constexpr StepTable kCounter2 = {
    always(1, {add(kMarkersDestroyed, 1.0f)}, 2),
    ifEqual(2, kMarkersDestroyed, 4.0f, {fire(18)}, 3),
    stop(3),
};

// One row: limit and conditions, then the reaction in its fixed order (step
// sequence, sound, debriefing event, reaction name, records).
constexpr EventSpec event(std::int32_t limit, Conditions conditions,
                          const char *sound, const char *debrief,
                          const char *reaction, Receivers receivers = {},
                          ReactionStep steps = nullptr) {
  EventSpec table;
  table.reaction = reaction;
  table.limit = limit;
  table.conditions = conditions;
  table.sound = sound;
  table.soundDelay = 0.0;
  table.debrief = debrief;
  table.receivers = receivers;
  table.steps = steps;
  table.poll = PollMode::Latched;
  return table;
}

constexpr const char *none = nullptr;

} // namespace

constexpr std::array<EventSpec, 29> kEvents = {
    // --- The helicopter's route ---
    /*  1: "Harvo1"; "CampTent_1", "Olds_1", "CampTree3" */
    event(1,
          {reached("CampTent_1", 8000.0, "Olds_1"),
           reached("CampTree3", 8000.0, "Olds_1")},
          "Harvo1", none, "Olds1MToLand_1"),
    /*  2: "Harvo2"; "CampTent_2", "Olds_1", "CampTree4", "SensorLand" */
    event(1,
          {reached("CampTent_2", 700.0, "Olds_1"),
           reached("CampTree4", 700.0, "Olds_1"),
           reached("SensorLand", 200.0, "Olds_1")},
          "Harvo2", none, "OldsLand_2"),
    // The module's one left condition.
    /*  3: "Harvo3"; "Olds_1", "Sen1", "SensorLand" */
    event(1,
          {reached("Olds_1", 9000.0, "Sen1"),
           left("SensorLand", 100.0, "Olds_1")},
          "Harvo3", none, "OldsLeaving_3"),
    // Nothing in the module fires events 4 and 6; only a record from the host
    // does.
    /*  4: "Harvo5" */
    event(1, {}, "Harvo5", none, "O_BeingIntercept_4"),
    /*  5: "Harvo6"; "Olds_1" */
    event(1, {destroyed("Olds_1")}, "Harvo6", "ChopperDown", "OldsShutDown_6"),
    /*  6: "Harvo7" */
    event(1, {}, "Harvo7", none, "ChoppersOnGround_7"),
    // --- Losses and targets ---
    // The jail tents' reaction names and debriefing texts end with a space.
    /*  7: "General_55"; "CampTent_1" */
    event(1, {destroyed("CampTent_1")}, "General_55",
          "NorthernJailTentDestroyed ", "NorthernJailTentDestroyed "),
    /*  8: "General_55"; "CampTent_2" */
    event(1, {destroyed("CampTent_2")}, "General_55",
          "SouthernJailTentDestroyed ", "SouthernJailTentDestroyed "),
    /*  9: "General_17"; "Su35_1", "Su35_4", "XSU_1" */
    event(3, {destroyed("Su35_1"), destroyed("Su35_4"), destroyed("XSU_1")},
          "General_17", none, "ShutDown1"),
    /* 10: "General_32"; "Su35_3" */
    event(3, {destroyed("Su35_3")}, "General_32", none, "ShutDown2"),
    /* 11: "General_16"; "Su35_2" */
    event(3, {destroyed("Su35_2")}, "General_16", none, "ShutDown3"),
    // The radar's loss switches the SA-3 site's combat off.
    /* 12: "General_62"; "SA3_L1"; "RadarWest_1" */
    event(1, {destroyed("RadarWest_1")}, "General_62", none, "SA6_des",
          {setTrigger("SA3_L1", 2)}),
    // --- The camp's guns ---
    // The helicopter near either gun makes both launch once.
    /* 13: "Camp_ZSU_1", "Camp_ZSU_2", "Olds_1" */
    event(1,
          {reached("Camp_ZSU_1", 2000.0, "Olds_1"),
           reached("Camp_ZSU_2", 2000.0, "Olds_1")},
          none, none, "OldsINR",
          {setTrigger("Camp_ZSU_1", 2), setTrigger("Camp_ZSU_2", 2)}),
    /* 14: "General_12"; "Boat2", "HQ" */
    event(1, {destroyed("Boat2"), destroyed("HQ")}, "General_12", "B1_des",
          "B1_des"),
    /* 15: "General_17"; "Boat3", "W2" */
    event(1, {destroyed("Boat3"), destroyed("W2")}, "General_17", "B2_hit",
          "B2_des"),
    /* 16: "General_12"; "Boat1" */
    event(1, {destroyed("Boat1")}, "General_12", "MerchKaboom", "Merch_des"),
    // Counts the markers S1 to S4 in mission variable 1; the fourth fires
    // event 18.
    /* 17: "S1", "S2", "S3", "S4" */
    event(4,
          {destroyed("S1"), destroyed("S2"), destroyed("S3"), destroyed("S4")},
          none, none, "Counter2", {}, &tableSteps<kCounter2>),
    /* 18: "Harvo7" */
    event(1, {}, "Harvo7", "ZSU1_des", "ZSU_HIT"),
    /* 19: "General_39"; "Watch_1" */
    event(1, {destroyed("Watch_1")}, "General_39", "Watch_hit", "Watch_DES"),
    // --- The end ---
    // Also the fighter XSU_4's loss; it is observed before the latch is armed.
    /* 20: "General_39"; "Sen_MissionSuccess", "Olds_1"; "XSU_4" */
    event(1,
          {destroyed("XSU_4"), reached("Sen_MissionSuccess", 3000.0, "Olds_1")},
          "General_39", none, "MissionEnd",
          {setTrigger("Sen_MissionSuccess", 2)}),
    /* 21: "General_17"; "Fuel1" */
    event(1, {destroyed("Fuel1")}, "General_17", none, "Fuel_des"),
    /* 22: "General_56"; "Fac2" */
    event(1, {destroyed("Fac2")}, "General_56", none, "Build1_des"),
    /* 23: "General80"; "Camp_10" */
    event(1, {destroyed("Camp_10")}, "General80", none, "Build2_des"),
    /* 24: "General_54"; "Fac3" */
    event(1, {destroyed("Fac3")}, "General_54", none, "Build3_des"),
    /* 25: "General_32"; "Camp_3", "Fac1", "Fac5" */
    event(1, {destroyed("Camp_3"), destroyed("Fac1"), destroyed("Fac5")},
          "General_32", none, "Build4_des"),
    // A gun site lost blows its marker up, which event 17 counts.
    /* 26: "General_17"; "S1"; "Camp_ZSU_1" */
    event(1, {destroyed("Camp_ZSU_1")}, "General_17", none, "Z1_dwn",
          {setTrigger("S1", 2)}),
    /* 27: "General_54"; "S2"; "Camp_ZSU_2" */
    event(1, {destroyed("Camp_ZSU_2")}, "General_54", none, "Z2_dwn",
          {setTrigger("S2", 2)}),
    /* 28: "General_32"; "S3"; "Camp_ZSU_3" */
    event(1, {destroyed("Camp_ZSU_3")}, "General_32", none, "Z3Dwn",
          {setTrigger("S3", 2)}),
    /* 29: "General_61"; "S4"; "Camp_ZSU_4" */
    event(1, {destroyed("Camp_ZSU_4")}, "General_61", none, "Z4DwNN",
          {setTrigger("S4", 2)}),
};

} // namespace vantor14
