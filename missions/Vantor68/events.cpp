// The 19 events of the GlobalCharacter in index order. Every event looks
// each name up once at reset (sound and the steps' messages, receivers,
// polled entities subject before object, each observed target right before
// its observation), and the reached conditions poll with a latch. Fired
// events react when the host delivers their record, never within the
// reaction that fired them.
#include "runtime/step_table.h"
#include "vantor68.h"

namespace vantor68 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setMotion;
using runtime::setTrigger;
using runtime::StepTable;
using runtime::tableSteps;
using namespace runtime::steps;

constexpr PollMode kPoll = PollMode::Latched;
constexpr runtime::ResetLookups kOnce = runtime::ResetLookups::OncePerName;

// Event 6 counts a convoy vehicle through event 14; events 17 to 19 each
// count a camp target through event 8.
constexpr StepTable kFireCountingConvoy = {always(1, {fire(14)}, kStateEnded)};
constexpr StepTable kFireCountingCampTargets = {always(1, {fire(8)}, kStateEnded)};

// Event 8: the third camp target starts the convoy.
constexpr StepTable kCountCampTargets = {
    always(1, {add(kCampTargetsDestroyed, 1.0f)}, 2),
    ifEqual(2, kCampTargetsDestroyed, 3.0f, {fire(5)}, kStateEnded),
};

// Event 10: the Buick flight attacks.
constexpr StepTable kReleaseBuick = {always(1, {set(kBuickRelease, 2.0f)}, kStateEnded)};

// Event 14: the fourth vehicle plays "General_54" and reports the convoy down.
constexpr StepTable kCountConvoy = {
    always(1, {add(kConvoyDestroyed, 1.0f)}, 2),
    ifEqual(2, kConvoyDestroyed, 4.0f, {playMessage(0), fire(15)}, kStateEnded),
};

// Event 7: its messages are "General_32" (0) and "General_13" (1). Step 2
// goes on to step 3 whether or not its test held.
std::int32_t countTransports(Reaction &r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kTransportsDestroyed, 1.0f);
      return 2;
    case 2:
      if (r.variable(kTransportsDestroyed) == 2.0f) {
        r.fire(4);
        r.playMessage(0);
      }
      return 3;
    case 3:
      if (r.variable(kTransportsDestroyed) == 1.0f) r.playMessage(1);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 16.
std::int32_t failMission(Reaction &r, std::int32_t step) {
  if (step == 1) r.missionFailed();
  return kStateEnded;
}

constexpr double kCampRange = 3000.0;
constexpr double kMarkerRange = 2000.0;
constexpr double kArrivalRange = 500.0;

}  // namespace

constexpr std::array<EventSpec, 19> kEvents = {{
    /* 1 */
    {.reaction = "Austin or Buick is near the Camp",
     .conditions = {reached("Camp1", kCampRange, "Austin1"), reached("Camp1", kCampRange, "Austin2"),
                    reached("Camp2", kCampRange, "Buick1"), reached("Camp2", kCampRange, "Buick2")},
     .sound = "Pallion4",
     .receivers = {setTrigger("PlayAudioAuto", 3)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 2 to 3: only fire records from outside the module set them off. */
    /* 2 */
    {.reaction = "CampIsHit", .debrief = "CampIsHit", .poll = kPoll, .lookups = kOnce},
    /* 3 */
    {.reaction = "CampSurvived", .debrief = "CampSurvived", .poll = kPoll, .lookups = kOnce},
    /* 4: fired by event 7 at the second transport. */
    {.reaction = "Choppers Are Moving",
     .sound = "Pallion2",
     .soundDelay = 4.0,
     .debrief = "TransportsAreDown",
     .receivers = {setMotion("Heli1", 2), setMotion("Heli2", 2), setMotion("Heli3", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 5: fired by event 8 at the third camp target. */
    {.reaction = "Convoy Starts Moving",
     .sound = "Pallion7",
     .soundDelay = 4.0,
     .receivers = {setMotion("Convoy1", 2), setMotion("Convoy2", 2), setMotion("Convoy3", 2), setMotion("Convoy4", 2),
                   setTrigger("PlayAudioAuto", 6)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 6: only from outside; it counts one vehicle and stops the other three. */
    {.reaction = "Convoy is hit",
     .receivers = {setMotion("Convoy2", 1), setMotion("Convoy3", 1), setMotion("Convoy4", 1)},
     .steps = &tableSteps<kFireCountingConvoy>,
     .poll = kPoll,
     .lookups = kOnce},
    /* 7 */
    {.reaction = "Counting IL76",
     .limit = 2,
     .conditions = {destroyed("Transport1"), destroyed("Transport2")},
     .steps = &countTransports,
     .messages = {"General_32", "General_13"},
     .poll = kPoll,
     .lookups = kOnce},
    /* 8 */
    {.reaction = "CountingCampTargets",
     .limit = 3,
     .steps = &tableSteps<kCountCampTargets>,
     .poll = kPoll,
     .lookups = kOnce},
    /* 9: 2000.0 for "Heli1" and "Austin2", 3500.0 for the other pairs. */
    {.reaction = "Eye Contact With Choppers",
     .conditions = {reached("Heli1", 3500.0, "Austin1"), reached("Heli1", 2000.0, "Austin2"),
                    reached("Heli2", 3500.0, "Austin2"), reached("Heli3", 3500.0, "Austin1")},
     .sound = "Pallion3",
     .poll = kPoll,
     .lookups = kOnce},
    /* 10 */
    {.reaction = "Finding The Base",
     .conditions = {reached("Austin1", kMarkerRange, "Sensor1"), reached("Austin2", kMarkerRange, "Sensor1"),
                    reached("Austin3", kMarkerRange, "Sensor1"), reached("Austin4", kMarkerRange, "Sensor1")},
     .steps = &tableSteps<kReleaseBuick>,
     .poll = kPoll,
     .lookups = kOnce},
    /* 11: only from outside. */
    {.reaction = "TransportsSurvived", .debrief = "TransportsSurvived", .poll = kPoll, .lookups = kOnce},
    /* 12 */
    {.reaction = "Sa6_1 is hit",
     .conditions = {destroyed("Sa6_1Radar")},
     .debrief = "Sa6_1Destroyed",
     .receivers = {setTrigger("Sa6_1Launcher1", 2)},
     .poll = kPoll,
     .lookups = kOnce},
    /* 13 */
    {.reaction = "Sa6_2 Is hit",
     .conditions = {destroyed("Sa6_2Radar")},
     .debrief = "Sa6_2Destroyed",
     .poll = kPoll,
     .lookups = kOnce},
    /* 14: also fired by event 6. */
    {.reaction = "CountingConvoy",
     .limit = 4,
     .conditions = {destroyed("Convoy1"), destroyed("Convoy2"), destroyed("Convoy3"), destroyed("Convoy4")},
     .steps = &tableSteps<kCountConvoy>,
     .messages = {"General_54"},
     .poll = kPoll,
     .lookups = kOnce},
    /* 15: fired by event 14 at the fourth vehicle. */
    {.reaction = "ConvoyDown", .debrief = "Convoy is hit", .poll = kPoll, .lookups = kOnce},
    /* 16: the first vehicle at the camp fails the mission. */
    {.reaction = "ConvoyReachCamp",
     .conditions = {reached("Convoy1", kArrivalRange, "Sensor1"), reached("Convoy2", kArrivalRange, "Sensor1"),
                    reached("Convoy3", kArrivalRange, "Sensor1"), reached("Convoy4", kArrivalRange, "Sensor1")},
     .debrief = "ConvoySurvived",
     .steps = &failMission,
     .poll = kPoll,
     .lookups = kOnce},
    /* 17 */
    {.reaction = "HQIsHit",
     .conditions = {destroyed("Camp4")},
     .debrief = "HQIsHit",
     .steps = &tableSteps<kFireCountingCampTargets>,
     .poll = kPoll,
     .lookups = kOnce},
    /* 18 */
    {.reaction = "SoldierBldHit",
     .conditions = {destroyed("Camp5")},
     .debrief = "SoldiersBldDestroyed",
     .steps = &tableSteps<kFireCountingCampTargets>,
     .poll = kPoll,
     .lookups = kOnce},
    /* 19 */
    {.reaction = "CommDestroyed",
     .conditions = {destroyed("Camp3")},
     .debrief = "ComDestroyed",
     .steps = &tableSteps<kFireCountingCampTargets>,
     .poll = kPoll,
     .lookups = kOnce},
}};

}  // namespace vantor68
