// The 23 events of the GlobalCharacter in number order: the route events and
// the lesson checks. The checks share the check state (mission variable 1)
// with the player's Sead_TrainingBehavior and count the player's hits in
// mission variable 8. Fired events react when the host delivers their
// record, never within the reaction that fired them.
#include "vantor53.h"

namespace vantor53 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::hit;
using runtime::kStateEnded;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

// Event 2: the low-flight check and the state poll start a minute later.
std::int32_t sa3Down(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.fire(12, 60.0);
      return 2;
    case 2:
      r.fire(9, 60.0);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 4: the missile-launch check, armed now and again a second later.
std::int32_t sa6InRange(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  r.fire(13, 1.0);
  r.setVariable(kCheckState, 4.0f);
  return kStateEnded;
}

// Events 6 and 13's single fires, and the re-arming of events 8 and 23.
template <std::int32_t event, int delay>
std::int32_t fireOnce(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  r.fire(event, delay);
  return kStateEnded;
}

template <int value>
std::int32_t setCheckState(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  r.setVariable(kCheckState, static_cast<float>(value));
  return kStateEnded;
}

// Event 9: reports the result of a decided check and polls again in 5 s.
std::int32_t checkState(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:  // found too high
      if (r.variable(kCheckState) == 2.0f) {
        r.fire(8, 1.0);
        r.setVariable(kCheckState, 0.0f);
      }
      return 2;
    case 2:  // a SAM launched
      if (r.variable(kCheckState) == 5.0f) {
        r.fire(10, 0.0);
        r.setVariable(kCheckState, 6.0f);
      }
      return 3;
    case 3:  // found low
      if (r.variable(kCheckState) == 3.0f) {
        r.fire(23, 0.0);
        r.setVariable(kCheckState, 0.0f);
      }
      return 4;
    case 4:
      r.fire(9, 5.0);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 11: arms the low-flight check again unless the missile check runs.
std::int32_t resetVars(Reaction& r, std::int32_t step) {
  if (step != 1) return kStateEnded;
  if (r.variable(kCheckState) <= 3.0f) r.setVariable(kCheckState, 1.0f);
  return kStateEnded;
}

// Event 15: the fourth hit and every later one fire event 17.
std::int32_t countHit(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      r.addToVariable(kHits, 1.0f);
      return 2;
    case 2:
      if (r.variable(kHits) >= 4.0f) r.fire(17, 0.0);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

// Event 21: the report of the hits taken, by their number.
struct HitReport {
  float hits;
  std::int32_t fires;
};
constexpr HitReport kHitReports[] = {{0.0f, 22}, {1.0f, 18}, {2.0f, 19}, {3.0f, 20}};

std::int32_t reportHits(Reaction& r, std::int32_t step) {
  if (step >= 1 && step <= static_cast<std::int32_t>(std::size(kHitReports))) {
    const HitReport& report = kHitReports[step - 1];
    if (r.variable(kHits) != report.hits) return step + 1;
    r.fire(report.fires, 0.0);
    return kStateEnded;
  }
  if (step == 5 && r.variable(kHits) >= 4.0f) r.fire(17, 0.0);
  return kStateEnded;
}

}  // namespace

constexpr std::array<EventSpec, 23> kEvents = {{
    /* 1 */
    {.reaction = "SA3_15NM",
     .conditions = {reached("dipun2", 30000, "Player")},
     .sound = "Plendis3"},
    /* 2 */
    {.reaction = "SA3_Down",
     .conditions = {destroyed("SA3R")},
     .debrief = "Got first",
     .receivers = {setTrigger("AudioTimer", 2), setTrigger("SA3L1", 2)},
     .steps = &sa3Down},
    /* 3 */
    {.reaction = "SA3_5NM",
     .conditions = {reached("SA3R", 11000, "Player")},
     .sound = "Plendis4"},
    /* 4 */
    {.reaction = "SA6_8NM",
     .conditions = {reached("SA6R", 21000, "Player")},
     .sound = "Plendis11",
     .soundDelay = 20.0,
     .receivers = {setTrigger("AudioTimer", 7)},
     .steps = &sa6InRange},
    /* 5: nothing in the module fires it */
    {.reaction = "SA6Combat", .sound = "Plendis12"},
    /* 6 */
    {.reaction = "Reach4",
     .conditions = {reached("Roland4", 3000, "Player"), reached("SensorToReach", 5000, "Player")},
     .debrief = "Pass 4",
     .receivers = {setTrigger("Roland4", 2), setTrigger("sensorwpt4", 2)},
     .steps = &fireOnce<21, 0>},
    /* 7 */
    {.reaction = "Plendis13",
     .conditions = {reached("SA2L1", 10000, "Player")},
     .sound = "Plendis13",
     .receivers = {setTrigger("sensorwpt3", 2)}},
    /* 8 */ {.reaction = "not flying low", .limit = 2, .sound = "Dunmoral4", .steps = &fireOnce<11, 20>},
    /* 9 */ {.reaction = "checkvar1", .limit = 1000000, .steps = &checkState},
    /* 10 */ {.reaction = "SAMfired", .sound = "Plendis12"},
    /* 11 */ {.reaction = "resetvars", .limit = 100000, .steps = &resetVars},
    /* 12 */ {.reaction = "startlowcheck", .steps = &setCheckState<1>},
    /* 13 */ {.reaction = "startMLcheck", .steps = &setCheckState<4>},
    /* 14 */ {.reaction = "crash", .conditions = {destroyed("Player")}, .debrief = "Crash"},
    /* 15 */ {.reaction = "hit", .limit = 6, .conditions = {hit("Player", 1)}, .debrief = "Hit", .steps = &countHit},
    /* 16 */
    {.reaction = "reach3",
     .conditions = {reached("SA6L1", 9000, "Player")},
     .debrief = "Pass3",
     .receivers = {setTrigger("sensorwpt3", 2)}},
    /* 17 */
    {.reaction = "_4 SAM Hit mission fail",
     .debrief = "Hit by 4 SAMs",
     .receivers = {setTrigger("sensorwpt4", 3), setTrigger("SensorTofail", 2)}},
    /* 18 */ {.reaction = "_1 SAM hit", .debrief = "Hit once", .receivers = {setTrigger("sensortoEnd", 2)}},
    /* 19 */ {.reaction = "_2 SAM hit", .debrief = "hit twice", .receivers = {setTrigger("sensortoEnd", 2)}},
    /* 20 */ {.reaction = "_3 SAM hit", .debrief = "Hit 3 Times", .receivers = {setTrigger("sensortoEnd", 2)}},
    /* 21 */ {.reaction = "check number of hits", .steps = &reportHits},
    /* 22 */ {.reaction = "_ 0 SAM hit", .debrief = "No SAM hit", .receivers = {setTrigger("sensortoEnd", 2)}},
    /* 23 */ {.reaction = "FlyingLow", .limit = 2, .sound = "Plendis14", .steps = &fireOnce<11, 20>},
}};

}  // namespace vantor53
