// The 23 events of the GlobalCharacter, in number order; each reacts at most
// once per reset. Seven reactions begin with a one-step sequence over mission
// variables 1 to 4: 1 and 2 release the aircraft that the alert wrappers
// hold, 3 and 4 choose between two debriefings. A fired event reacts when
// the host delivers its record, never within the reaction that fired it.
//
// Above each row, what its reset looks up, in order: the sound, the
// receivers in record order, the polled pairs' entities not looked up
// already, then each observed target just before it is handed to the host;
// then the latches are armed.
#include "runtime/step_table.h"
#include "vantor22.h"

namespace vantor22 {

namespace {

using runtime::Condition;
using runtime::destroyed;
using runtime::EventSpec;
using runtime::FixedList;
using runtime::PollMode;
using runtime::reached;
using runtime::Receiver;
using runtime::ResetLookups;
using runtime::setMotion;
using runtime::setTrigger;
using runtime::StepTable;
using runtime::tableSteps;
using runtime::steps::always;
using runtime::steps::fire;
using runtime::steps::ifEqual;
using runtime::steps::set;

using Conditions = FixedList<Condition, runtime::kMaxEventConditions>;
using Receivers = FixedList<Receiver, runtime::kMaxEventReceivers>;

// Mission variables of this module; nothing in the module resets them.
constexpr int kAlertFightersReleased = 1;  // 1.0 sends the alert MiG-29s to patrol
constexpr int kFlankerReleased = 2;        // 2.0 sends Flanker1 off
constexpr int kFlankerAttacker = 3;        // 0.0 none yet, 1.0 the SA-10 site, 2.0 the T-72
constexpr int kRadarSurvived = 4;          // 1.0 once the radar's survival is reported

// Each sequence is step 1 alone: it names step 2, which does not exist.
constexpr StepTable kTeamNearPlane = {always(1, {set(kFlankerReleased, 2.0f)}, 2)};
constexpr StepTable kRadarNotDest = {always(1, {set(kAlertFightersReleased, 1.0f), set(kRadarSurvived, 1.0f)}, 2)};
constexpr StepTable kMig29Takeoff = {always(1, {set(kAlertFightersReleased, 1.0f)}, 2)};
constexpr StepTable kT72KillFlank = {always(1, {set(kFlankerAttacker, 2.0f)}, 2)};
constexpr StepTable kFlankDestroyed = {ifEqual(1, kFlankerAttacker, 0.0f, {fire(21)}, 2)};
constexpr StepTable kSA10KillFlank = {always(1, {set(kFlankerAttacker, 1.0f)}, 2)};
constexpr StepTable kActivateRadarDestroyed = {ifEqual(1, kRadarSurvived, 0.0f, {fire(5)}, 2)};

constexpr const char* none = nullptr;

// One row: conditions, then the reaction in its fixed order (step sequence,
// sound with its double, debriefing event, reaction name, records).
constexpr EventSpec event(Conditions conditions, const char* sound, const char* debrief, const char* reaction,
                          Receivers receivers = {}, runtime::ReactionStep steps = nullptr, double soundDelay = 0.0) {
  EventSpec table;
  table.reaction = reaction;
  table.limit = 1;
  table.conditions = conditions;
  table.sound = sound;
  table.soundDelay = soundDelay;
  table.debrief = debrief;
  table.receivers = receivers;
  table.steps = steps;
  table.poll = PollMode::Latched;
  table.lookups = ResetLookups::OncePerName;
  return table;
}

}  // namespace

constexpr std::array<EventSpec, 23> kEvents = {
    /*  1: "CommandoTeam", "Smoky1_UH60", "SenChopperLand" */
    event({reached("Smoky1_UH60", 10.0, "SenChopperLand")}, none, none, "SmokyLand", {setMotion("CommandoTeam", 2)}),
    /*  2: "Quillet17"; "CommandoTeam", "Smoky1_UH60", "SenChopperLand" */
    event({reached("CommandoTeam", 30.0, "SenChopperLand")}, "Quillet17", none, "TeamBackInSmoky",
          {setTrigger("CommandoTeam", 2), setMotion("Smoky1_UH60", 3)}),
    /*  3: "CommandoTeam", "Guard2" */
    event({reached("Guard2", 400.0, "CommandoTeam")}, none, none, "TeamKillGuard", {setTrigger("CommandoTeam", 3)}),
    /*  4: "Quillet18"; "CommandoTeam", "SenTeamNearPlane" */
    event({reached("SenTeamNearPlane", 5.0, "CommandoTeam")}, "Quillet18", none, "TeamNearPlane",
          {setMotion("CommandoTeam", 4)}, &tableSteps<kTeamNearPlane>, 35.0),
    // Fired by event 22 only.
    /*  5: "Quillet2" */
    event({}, "Quillet2", "EWR_Destroyed", "RadarDestroyed"),
    /*  6: "Quillet4"; "SenRadarDest", "EWR_Radome1" */
    event({reached("SenRadarDest", 100.0, "EWR_Radome1")}, "Quillet4", "EWR_Survived", "RadarNotDest", {},
          &tableSteps<kRadarNotDest>),
    /*  7: "SenRadarDest" */
    event({destroyed("SenRadarDest")}, none, none, "Mig29Takeoff", {}, &tableSteps<kMig29Takeoff>),
    /*  8: "Quillet13"; "SA10_Lanucher_1"; "SA10_Radar_1" */
    event({destroyed("SA10_Radar_1")}, "Quillet13", none, "SA10Destroyed", {setTrigger("SA10_Lanucher_1", 2)}),
    /*  9: "T72_1", "Flanker1" */
    event({reached("T72_1", 500.0, "Flanker1")}, none, "FlankKillByT72", "T72KillFlank", {setTrigger("T72_1", 2)},
          &tableSteps<kT72KillFlank>),
    // Nothing in the module fires event 10; only a record from the host does.
    /* 10: "Quillet1" */
    event({}, "Quillet1", none, "Austin10Miles"),
    /* 11: "Quillet8"; "MI24_1", "Smoky1_UH60", "MI24_2" */
    event({reached("MI24_1", 2000.0, "Smoky1_UH60"), reached("MI24_2", 2000.0, "Smoky1_UH60")}, "Quillet8", none,
          "Choppers1Mile"),
    /* 12: "Quillet9"; "Smoky1_UH60" */
    event({destroyed("Smoky1_UH60")}, "Quillet9", "SmokyDownByChopper", "SmokyHit"),
    /* 13: "Quillet12"; "SA10_Command_1", "Corvette1_F15E" */
    event({reached("SA10_Command_1", 18000.0, "Corvette1_F15E")}, "Quillet12", none, "Corvette10Miles"),
    /* 14: "Quillet19"; "Flanker1", "T72_1" */
    event({reached("Flanker1", 2700.0, "T72_1")}, "Quillet19", none, "T72NearFlank"),
    /* 15: "Quillet20"; "SenTeamNearPlane"; "Flanker1" */
    event({destroyed("Flanker1")}, "Quillet20", none, "FlankDestroyed", {setTrigger("SenTeamNearPlane", 3)},
          &tableSteps<kFlankDestroyed>),
    /* 16: "SenTeamNearPlane"; "T72_1" */
    event({destroyed("T72_1")}, none, none, "T72Destroyed", {setTrigger("SenTeamNearPlane", 2)}),
    /* 17: "Quillet23"; "AddSU35_1", "Flanker1", "AddSU35_2", "AddSU35_3", "AddSU35_4", "AlertSU35_1" */
    event({reached("AddSU35_1", 10000.0, "Flanker1"), reached("AddSU35_2", 10000.0, "Flanker1"),
           reached("AddSU35_3", 10000.0, "Flanker1"), reached("AddSU35_4", 10000.0, "Flanker1"),
           reached("AlertSU35_1", 10000.0, "Flanker1")},
          "Quillet23", none, "FlankerBandits"),
    /* 18: "SenSuccess", "Flanker1" */
    event({reached("SenSuccess", 40000.0, "Flanker1")}, none, none, "FlankerSafe", {setTrigger("SenSuccess", 3)}),
    /* 19: "Quillet11"; "AlertMiG29_1", "Smoky1_UH60" */
    event({reached("AlertMiG29_1", 1000.0, "Smoky1_UH60")}, "Quillet11", none, "SmokyFlankers", {}, nullptr, 12.0),
    /* 20: "SA10_Lanucher_1", "SA10_Radar_1", "Flanker1" */
    event({reached("SA10_Radar_1", 18000.0, "Flanker1")}, none, "FlankKillBySA10", "SA10KillFlank",
          {setTrigger("SA10_Lanucher_1", 3)}, &tableSteps<kSA10KillFlank>),
    // Fired by event 15 only.
    /* 21 */
    event({}, none, "FlankKillByPlane", "FlankKillByPlaneDeb"),
    /* 22: "EWR_Radome1" */
    event({destroyed("EWR_Radome1")}, none, none, "ActivateRadarDestroyed", {}, &tableSteps<kActivateRadarDestroyed>),
    // Nothing in the module fires event 23; only a record from the host does.
    /* 23 */
    event({}, none, "SmokyReachWendrake", "SmokeySurvived"),
};

}  // namespace vantor22
