// The 78 events of the GlobalCharacter, in number order, and the step
// sequences of the seven kinds that count or fire by count. Every step of
// this module goes on to the next whether or not its test held, so each run
// passes through all its steps. Fired events react when the host delivers
// their record, after the reaction that fired them.
#include "vantor50.h"

namespace vantor50 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::PollMode;
using runtime::reached;
using runtime::Reaction;
using runtime::setTrigger;

// Events that the steps fire, by number.
constexpr std::int32_t kAircraftPassed = 1;
constexpr std::int32_t kCheckMissionPass = 6;
constexpr std::int32_t kMiGSierraHotel = 27;
constexpr std::int32_t kMiGWatchThemGoDown = 28;
constexpr std::int32_t kPassed0 = 29; // Passed n is kPassed0 + n
constexpr std::int32_t kDestroySenObj2 = 78;

constexpr float kBandits = 16.0f;
constexpr double kCrossingRange =
    10000.0; // a bandit this near "Border2" has crossed
constexpr double kWarningRange = 18000.0; // ... is about to cross
constexpr double kFlightRange =
    20000.0; // a friendly flight this near a border point is close

// Event 1, steps 2 to 17: the crossing count each step tests and the events
// it fires then; the second and third crossings fire a warning first, the
// sixth fails the mission after its report.
struct CrossingReport {
  float count;
  std::int32_t first;
  std::int32_t second; // 0: none
};
constexpr std::array<CrossingReport, 16> kCrossingReports = {{
    {2.0f, 36, 16},
    {3.0f, 37, 17},
    {4.0f, 18, 0},
    {1.0f, 8, 0},
    {5.0f, 19, 0},
    {6.0f, 20, 24},
    {7.0f, 21, 0},
    {8.0f, 22, 0},
    {9.0f, 23, 0},
    {10.0f, 9, 0},
    {11.0f, 10, 0},
    {12.0f, 11, 0},
    {13.0f, 12, 0},
    {14.0f, 13, 0},
    {15.0f, 14, 0},
    {16.0f, 15, 0},
}};

// Event 1: counts the crossing and fires the report of the new count. Once
// more than five have crossed and every sensor is gone, "SenObj2" is blown up.
std::int32_t countCrossing(Reaction &r, std::int32_t step) {
  if (step == 1) {
    r.addToVariable(kCrossings, 1.0f);
    return 2;
  }
  if (step >= 2 && step <= 17) {
    const CrossingReport &report =
        kCrossingReports[static_cast<std::size_t>(step - 2)];
    if (r.variable(kCrossings) == report.count) {
      r.fire(report.first);
      if (report.second != 0)
        r.fire(report.second);
    }
    return step + 1;
  }
  if (step == 18 && r.variable(kCrossings) > 5.0f &&
      r.variable(kSensorsDestroyed) == kBandits) {
    r.fire(kDestroySenObj2);
  }
  return kStateEnded;
}

// Event 6: with every bandit settled and n of them across (n = 0 to 5),
// fires Passed n; then checks again 5 s later, for the rest of the mission.
std::int32_t checkMissionPass(Reaction &r, std::int32_t step) {
  if (step >= 1 && step <= 6) {
    const std::int32_t n = step - 1;
    const auto crossed = static_cast<float>(n);
    if (r.variable(kCrossings) == crossed &&
        r.variable(kBanditsCounted) == kBandits - crossed)
      r.fire(kPassed0 + n);
    return step + 1;
  }
  if (step == 7)
    r.fire(kCheckMissionPass, 5.0);
  return kStateEnded;
}

// Event 7: every run plays "General_30"; the second and fourth fire the MiG
// reports, the sixth plays "General_32".
std::int32_t countDestroyedBandits(Reaction &r, std::int32_t step) {
  switch (step) {
  case 1:
    r.addToVariable(kBanditsCounted, 1.0f);
    r.playMessage(0);
    return 2;
  case 2:
    if (r.variable(kBanditsCounted) == 2.0f)
      r.fire(kMiGSierraHotel);
    return 3;
  case 3:
    if (r.variable(kBanditsCounted) == 4.0f)
      r.fire(kMiGWatchThemGoDown);
    return 4;
  case 4:
    if (r.variable(kBanditsCounted) == 6.0f)
      r.playMessage(1);
    return kStateEnded;
  default:
    return kStateEnded;
  }
}

// Event 24: the only place where the module decides the outcome.
std::int32_t failMission(Reaction &r, std::int32_t step) {
  if (step == 1)
    r.missionFailed();
  return kStateEnded;
}

// The SensPass events: the crossing is counted by event 1.
std::int32_t reportCrossing(Reaction &r, std::int32_t step) {
  if (step == 1)
    r.fire(kAircraftPassed);
  return kStateEnded;
}

// Event 76: counts the destroyed sensor; the sixteenth fires Passed n for n
// crossings, when n is 0 to 5.
std::int32_t countSensors(Reaction &r, std::int32_t step) {
  if (step == 1) {
    r.addToVariable(kSensorsDestroyed, 1.0f);
    return 2;
  }
  if (step >= 2 && step <= 7) {
    const std::int32_t n = step - 2;
    if (r.variable(kSensorsDestroyed) == kBandits &&
        r.variable(kCrossings) == static_cast<float>(n)) {
      r.fire(kPassed0 + n);
    }
    return step < 7 ? step + 1 : kStateEnded;
  }
  return kStateEnded;
}

// --- Family shapes
// --------------------------------------------------------------------

// Events 2 and 5: a flight's two aircraft against the four border points,
// the first aircraft against the points without "d", the second against
// those with it.
constexpr EventSpec flightNearBorder(const char *reactionName,
                                     const char *sound, const char *first,
                                     const char *second) {
  return {.reaction = reactionName,
          .limit = 1,
          .conditions = {reached("Border1", kFlightRange, first),
                         reached("Border1d", kFlightRange, second),
                         reached("Border2", kFlightRange, first),
                         reached("Border2d", kFlightRange, second),
                         reached("Border3", kFlightRange, first),
                         reached("Border3d", kFlightRange, second),
                         reached("Border4", kFlightRange, first),
                         reached("Border4d", kFlightRange, second)},
          .sound = sound,
          .soundDelay = 0.0,
          .poll = PollMode::Latched};
}

// Crossed n: shows n crossings on the TextMessage character (state n + 1).
constexpr EventSpec crossed(const char *reactionName, std::int32_t state) {
  return {.reaction = reactionName,
          .limit = 1,
          .receivers = {setTrigger("TextMessage", state)}};
}

// Passed n: the outcome of n crossings; both mission objects blow up.
constexpr EventSpec passed(const char *reactionName, const char *debriefText) {
  return {.reaction = reactionName,
          .limit = 1,
          .debrief = debriefText,
          .receivers = {setTrigger("SensorPass", 2), setTrigger("SenObj2", 2)}};
}

// Events 40 to 43: a destroyed SA-6 radar stops its first launcher.
constexpr EventSpec sa6Destroyed(const char *reactionName, const char *radar,
                                 const char *launcher) {
  return {.reaction = reactionName,
          .limit = 1,
          .conditions = {destroyed(radar)},
          .receivers = {setTrigger(launcher, 2)}};
}

// SensDes n: the n-th bandit shot down blows up its sensor.
constexpr EventSpec sensDes(const char *reactionName, const char *bandit,
                            const char *sensor) {
  return {.reaction = reactionName,
          .limit = 1,
          .conditions = {destroyed(bandit)},
          .receivers = {setTrigger(sensor, 2)}};
}

// SensPass n: the n-th bandit within 10000.0 of "Border2" is counted as a
// crossing and blows up its sensor.
constexpr EventSpec sensPass(const char *reactionName, const char *sensor,
                             const char *bandit) {
  return {.reaction = reactionName,
          .limit = 1,
          .conditions = {reached(bandit, kCrossingRange, "Border2")},
          .receivers = {setTrigger(sensor, 2)},
          .steps = &reportCrossing,
          .poll = PollMode::Latched};
}

} // namespace

// Numbers 1 to 75 follow the byte order of the reaction names, 76 to 78
// come last; so Crossed10 to Crossed16 come between Crossed1 and Crossed2.
constexpr std::array<EventSpec, 78> kEvents = {{
    /* 1 */
    {.reaction = "Aircraft has Passed the Border",
     .limit = 50,
     .steps = &countCrossing},
    /* 2 */
    flightNearBorder("Alpha is getting close to the border", "Vantor505",
                     "Austin1", "Austin2"),
    /* 3: each aircraft of both flights against the points in the zone */
    {.reaction = "Blue aircrafts is in the DMZ",
     .limit = 1,
     .conditions = {reached("Border1_1", kFlightRange, "Austin1"),
                    reached("Border1_1", kFlightRange, "Buick1"),
                    reached("Border1_1d", kFlightRange, "Austin2"),
                    reached("Border1_1d", kFlightRange, "Buick2"),
                    reached("Border2_2", kFlightRange, "Austin1"),
                    reached("Border2_2", kFlightRange, "Buick1"),
                    reached("Border2_2d", kFlightRange, "Austin2"),
                    reached("Border2_2d", kFlightRange, "Buick2"),
                    reached("Border3_3", kFlightRange, "Austin1"),
                    reached("Border3_3", kFlightRange, "Buick1"),
                    reached("Border3_3d", kFlightRange, "Austin2"),
                    reached("Border3_3d", kFlightRange, "Buick2"),
                    reached("Border4_4", kFlightRange, "Austin1"),
                    reached("Border4_4", kFlightRange, "Buick1"),
                    reached("Border4_4d", kFlightRange, "Austin2"),
                    reached("Border4_4d", kFlightRange, "Buick2")},
     .debrief = "EnterDMZ",
     .receivers = {setTrigger("SensorFail", 2)},
     .poll = PollMode::Latched},
    /* 4: only a fire record from outside runs it; its sound comes 1 s late */
    {.reaction = "Bravo is entering the Sa-3 range",
     .limit = 1,
     .sound = "Vantor502",
     .soundDelay = 1.0},
    /* 5 */
    flightNearBorder("Bravo is getting close to the border", "Vantor506",
                     "Buick1", "Buick2"),
    /* 6: first fired from outside, then by itself */
    {.reaction = "Check mission pass",
     .limit = 99999999,
     .steps = &checkMissionPass},
    /* 7: fired only from outside */
    {.reaction = "CountDesBandits",
     .limit = 20,
     .steps = &countDestroyedBandits,
     .messages = {"General_30", "General_32"}},
    /* 8 to 23 */
    crossed("Crossed1", 2),
    crossed("Crossed10", 11),
    crossed("Crossed11", 12),
    crossed("Crossed12", 13),
    crossed("Crossed13", 14),
    crossed("Crossed14", 15),
    crossed("Crossed15", 16),
    crossed("Crossed16", 17),
    crossed("Crossed2", 3),
    crossed("Crossed3", 4),
    crossed("Crossed4", 5),
    crossed("Crossed5", 6),
    crossed("Crossed6", 7),
    crossed("Crossed7", 8),
    crossed("Crossed8", 9),
    crossed("Crossed9", 10),
    /* 24: fired at the sixth crossing, whatever its name says */
    {.reaction = "Five Bogies have crossed",
     .limit = 1,
     .sound = "Vantor508",
     .soundDelay = 0.0,
     .debrief = "PlanePassed",
     .steps = &failMission},
    /* 25: the reaction name and the debriefing text are spelled differently */
    {.reaction = "Il76Destoryed",
     .limit = 1,
     .conditions = {destroyed("IL_76")},
     .debrief = "Il76Destroyed"},
    /* 26: reacts to the destruction, not to a hit */
    {.reaction = "Iraqi Boeing Hit",
     .limit = 1,
     .conditions = {destroyed("Iraqi_Boeing")},
     .sound = "General_55",
     .soundDelay = 0.0,
     .debrief = "CivilianIsHit"},
    /* 27 and 28: fired by event 7 */
    {.reaction = "MiG - Sierra Hotel", .limit = 2},
    {.reaction = "MiG - Watch them go down",
     .limit = 10,
     .sound = "Vantor5016",
     .soundDelay = 0.0},
    /* 29 to 34: fired by events 6 and 76 */
    passed("Passed0", "PlaneStay0"),
    passed("Passed1", "PlaneStay1"),
    passed("Passed2", "PlaneStay2"),
    passed("Passed3", "PlaneStay3"),
    passed("Passed4", "PlaneStay4"),
    passed("Passed5", "PlaneStay5"),
    /* 35 */
    {.reaction = "Red Aircraft is about to cross the border",
     .limit = 1,
     .conditions = {reached("Mir_1", kWarningRange, "Border2"),
                    reached("Su22_1", kWarningRange, "Border2")},
     .sound = "Vantor5012",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 36: fired by event 1 at the second crossing */
    {.reaction = "Red Aircraft is about to cross the border 2",
     .limit = 1,
     .sound = "Vantor5013",
     .soundDelay = 0.0},
    /* 37: also fired by event 1 at the third crossing */
    {.reaction = "Red Aircraft is about to cross the border 3",
     .limit = 1,
     .conditions = {reached("Su25_1", kWarningRange, "Border2")},
     .sound = "Vantor5011",
     .soundDelay = 0.0,
     .poll = PollMode::Latched},
    /* 38: fired only from outside; keeps the id of "Sa3_2", which nothing uses
     */
    {.reaction = "Sa-3 Radar is Destroyed", .limit = 1, .kept = {"Sa3_2"}},
    /* 39 */
    {.reaction = "Sa-3 Radar2 is Destroyed",
     .limit = 1,
     .conditions = {destroyed("Sa3_11")},
     .receivers = {setTrigger("Sa3_22", 2)}},
    /* 40 to 43: the second launcher of each site is not stopped */
    sa6Destroyed("Sa6-1 is destroyed", "Sa6_1Radar", "Sa6_1Launcher1"),
    sa6Destroyed("Sa6-2 is destroyed", "Sa6_2Radar", "Sa6_2Launcher1"),
    sa6Destroyed("Sa6-3 is destroyed", "Sa6_3Radar", "Sa6_3Launcher1"),
    sa6Destroyed("Sa6-4 is destroyed", "Sa6_4Radar", "Sa6_4Launcher1"),
    /* 44 to 59 */
    sensDes("SensDes1", "M_23_1", "SensorMiG01"),
    sensDes("SensDes10", "MiG29_8", "SensorMiG10"),
    sensDes("SensDes11", "Mir_1", "SensorMiG11"),
    sensDes("SensDes12", "Mir_2", "SensorMiG12"),
    sensDes("SensDes13", "Su22_1", "SensorMiG13"),
    sensDes("SensDes14", "Su22_2", "SensorMiG14"),
    sensDes("SensDes15", "Su25_1", "SensorMiG15"),
    sensDes("SensDes16", "Su25_2", "SensorMiG16"),
    sensDes("SensDes2", "M_23_2", "SensorMiG02"),
    sensDes("SensDes3", "MiG29_1", "SensorMiG03"),
    sensDes("SensDes4", "MiG29_2", "SensorMiG04"),
    sensDes("SensDes5", "MiG29_3", "SensorMiG05"),
    sensDes("SensDes6", "MiG29_4", "SensorMiG06"),
    sensDes("SensDes7", "MiG29_5", "SensorMiG07"),
    sensDes("SensDes8", "MiG29_6", "SensorMiG08"),
    sensDes("SensDes9", "MiG29_7", "SensorMiG09"),
    /* 60 to 75 */
    sensPass("SensPass1", "SensorMiG01", "M_23_1"),
    sensPass("SensPass10", "SensorMiG10", "MiG29_8"),
    sensPass("SensPass11", "SensorMiG11", "Mir_1"),
    sensPass("SensPass12", "SensorMiG12", "Mir_2"),
    sensPass("SensPass13", "SensorMiG13", "Su22_1"),
    sensPass("SensPass14", "SensorMiG14", "Su22_2"),
    sensPass("SensPass15", "SensorMiG15", "Su25_1"),
    sensPass("SensPass16", "SensorMiG16", "Su25_2"),
    sensPass("SensPass2", "SensorMiG02", "M_23_2"),
    sensPass("SensPass3", "SensorMiG03", "MiG29_1"),
    sensPass("SensPass4", "SensorMiG04", "MiG29_2"),
    sensPass("SensPass5", "SensorMiG05", "MiG29_3"),
    sensPass("SensPass6", "SensorMiG06", "MiG29_4"),
    sensPass("SensPass7", "SensorMiG07", "MiG29_5"),
    sensPass("SensPass8", "SensorMiG08", "MiG29_6"),
    sensPass("SensPass9", "SensorMiG09", "MiG29_7"),
    /* 76: the sixteen observations share the event's one record */
    {.reaction = "CountingSensors",
     .limit = 16,
     .conditions = {destroyed("SensorMiG01"), destroyed("SensorMiG02"),
                    destroyed("SensorMiG03"), destroyed("SensorMiG04"),
                    destroyed("SensorMiG05"), destroyed("SensorMiG06"),
                    destroyed("SensorMiG07"), destroyed("SensorMiG08"),
                    destroyed("SensorMiG09"), destroyed("SensorMiG10"),
                    destroyed("SensorMiG11"), destroyed("SensorMiG12"),
                    destroyed("SensorMiG13"), destroyed("SensorMiG14"),
                    destroyed("SensorMiG15"), destroyed("SensorMiG16")},
     .steps = &countSensors},
    /* 77 */
    {.reaction = "Objective2ok",
     .limit = 1,
     .conditions = {destroyed("SenObj2")},
     .debrief = "BanditsDestroyed"},
    /* 78: fired by event 1 */
    {.reaction = "DestroySenObj2",
     .limit = 1,
     .receivers = {setTrigger("SenObj2", 2)}},
}};

} // namespace vantor50
