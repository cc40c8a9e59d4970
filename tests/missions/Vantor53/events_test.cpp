// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, the poll, each reaction's calls in order, and the lesson checks
// that run through mission variables 1 (check state) and 8 (hits).
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor53_test {
namespace {

using Calls = std::vector<std::string>;

// Each helper below renders the exact call text the host writes to the trace, so expected lists
// compare line for line.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// Sounds play through entity 0, the GlobalCharacter, after the given delay, which defaults to 0.
std::string sound(std::string_view name, double delay = 0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// The record the GlobalCharacter schedules to itself to fire an event: fireRecord(12) is
// "{-2,-2,0,12,4}", where the plain tick record carries -1 and 1 instead.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
std::string fires(int event, double delay) {
  return callText("Sim_Behavior_Schedule", {"0", arg(delay), fireRecord(event)});
}
// Schedules, at once, a record whose first field is the trigger state on the named entity:
// setsTrigger("AudioTimer", 2) gives "{2,-2,0,-1,7}".
std::string setsTrigger(std::string_view entity, int state) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}
// The answer is appended as " = n" and defaults to 0, the not-reached result, unless the
// scenario's reached() made the pair true.
std::string reachedTest(std::string_view subject, double distance, int answer = 0) {
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(subject)), arg(distance), arg(idOf("Player"))}) +
         " = " + arg(answer);
}
std::string leftTest(std::string_view subject, double distance, int answer = 0) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(subject)), arg(distance), arg(idOf("Player"))}) + " = " +
         arg(answer);
}
// The text callsDuring matches for entity 0 handling the fire record of that event.
std::string handled(int event) { return "handleEvent 0 " + fireRecord(event); }

TEST(Vantor53Events, ResetLooksUpSoundReceiversPolledEntitiesThenObservesThenArmsTheLatches) {
  Scenario scenario;
  scenario.addGlobal();
  // The run stops at 0.5 s, so the trace holds what attach does and nothing later.
  const Trace trace = run(scenario, 0.5);
  auto soundId = [](std::string_view name) {
    return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
  };
  auto entityId = [](std::string_view name) {
    return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
  };
  const std::string player = arg(idOf("Player"));
  // Event by event in index order: the call interval first, then each event's sound ids, entity
  // ids and, for polled ones, a first reached test; destroyed and hit observers hand the host fire
  // records 2, 14 and 15, and events 9, 11, 12, 13 and 21 look nothing up.
  const Calls expected = {
      callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1",
      // 1
      soundId("Plendis3"), entityId("dipun2"), entityId("Player"), reachedTest("dipun2", 30000),
      // 2
      entityId("AudioTimer"), entityId("SA3L1"), entityId("SA3R"),
      callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf("SA3R")), fireRecord(2)}),
      // 3
      soundId("Plendis4"), entityId("SA3R"), entityId("Player"), reachedTest("SA3R", 11000),
      // 4
      soundId("Plendis11"), entityId("AudioTimer"), entityId("SA6R"), entityId("Player"),
      reachedTest("SA6R", 21000),
      // 5
      soundId("Plendis12"),
      // 6: Roland4 is a receiver and a polled entity, kept once
      entityId("Roland4"), entityId("sensorwpt4"), entityId("Player"), entityId("SensorToReach"),
      reachedTest("Roland4", 3000), reachedTest("SensorToReach", 5000),
      // 7
      soundId("Plendis13"), entityId("sensorwpt3"), entityId("SA2L1"), entityId("Player"),
      reachedTest("SA2L1", 10000),
      // 8, 10
      soundId("Dunmoral4"), soundId("Plendis12"),
      // 14, 15
      entityId("Player"), callText("Sim_Actions_ObserveEventDestroyed", {"0", player, fireRecord(14)}),
      entityId("Player"), callText("Sim_Actions_ObserveEventHit", {"0", player, "1", fireRecord(15)}),
      // 16
      entityId("sensorwpt3"), entityId("SA6L1"), entityId("Player"), reachedTest("SA6L1", 9000),
      // 17 to 20, 22, 23
      entityId("sensorwpt4"), entityId("SensorTofail"), entityId("sensortoEnd"), entityId("sensortoEnd"),
      entityId("sensortoEnd"), entityId("sensortoEnd"), soundId("Plendis14")};
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Each event is fired alone at 1.5 s and the run ends at 1.5 s, so the trace holds only that one
// reaction's calls.
TEST(Vantor53Events, EachReactionRunsItsActionsInTheTablesOrder) {
  const std::vector<Calls> reactions = {
      /* 1 */ {sound("Plendis3"), reaction("SA3_15NM")},
      /* 2 */
      {fires(12, 60), fires(9, 60), debrief("Got first"), reaction("SA3_Down"), setsTrigger("AudioTimer", 2),
       setsTrigger("SA3L1", 2)},
      /* 3 */ {sound("Plendis4"), reaction("SA3_5NM")},
      /* 4 */ {fires(13, 1), sound("Plendis11", 20), reaction("SA6_8NM"), setsTrigger("AudioTimer", 7)},
      /* 5 */ {sound("Plendis12"), reaction("SA6Combat")},
      /* 6 */
      {fires(21, 0), debrief("Pass 4"), reaction("Reach4"), setsTrigger("Roland4", 2), setsTrigger("sensorwpt4", 2)},
      /* 7 */ {sound("Plendis13"), reaction("Plendis13"), setsTrigger("sensorwpt3", 2)},
      /* 8 */ {fires(11, 20), sound("Dunmoral4"), reaction("not flying low")},
      /* 9 */ {fires(9, 5), reaction("checkvar1")},
      /* 10 */ {sound("Plendis12"), reaction("SAMfired")},
      /* 11 */ {reaction("resetvars")},
      /* 12 */ {reaction("startlowcheck")},
      /* 13 */ {reaction("startMLcheck")},
      /* 14 */ {debrief("Crash"), reaction("crash")},
      /* 15 */ {debrief("Hit"), reaction("hit")},
      /* 16 */ {debrief("Pass3"), reaction("reach3"), setsTrigger("sensorwpt3", 2)},
      /* 17 */
      {debrief("Hit by 4 SAMs"), reaction("_4 SAM Hit mission fail"), setsTrigger("sensorwpt4", 3),
       setsTrigger("SensorTofail", 2)},
      /* 18 */ {debrief("Hit once"), reaction("_1 SAM hit"), setsTrigger("sensortoEnd", 2)},
      /* 19 */ {debrief("hit twice"), reaction("_2 SAM hit"), setsTrigger("sensortoEnd", 2)},
      /* 20 */ {debrief("Hit 3 Times"), reaction("_3 SAM hit"), setsTrigger("sensortoEnd", 2)},
      /* 21 */ {fires(22, 0), reaction("check number of hits")},
      /* 22 */ {debrief("No SAM hit"), reaction("_ 0 SAM hit"), setsTrigger("sensortoEnd", 2)},
      /* 23 */ {fires(11, 20), sound("Plendis14"), reaction("FlyingLow")},
  };
  // Index i of the table is event i + 1.
  for (std::size_t i = 0; i < reactions.size(); ++i) {
    const int event = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(event));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, event);
    // The run's end equals the fire time, yet the reaction shows, so a record due at the end time
    // is still handled.
    EXPECT_EQ(run(scenario, 1.5).callsDuring(handled(event)), reactions[i]);
  }
}

// 0 and 24 sit just outside the 23 events, one on each side.
TEST(Vantor53Events, FireRecordsOutsideOneToTwentyThreeAreIgnored) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 24);
  const Trace trace = run(scenario, 1.5);
  EXPECT_TRUE(trace.callsDuring(handled(0)).empty());
  EXPECT_TRUE(trace.callsDuring(handled(24)).empty());
}

TEST(Vantor53Events, EachTickAsksEveryPolledConditionTheReachedThenTheLeftTest) {
  Scenario scenario;
  // The dipun2 pair becomes reached from 4.5 s, between the ticks at 4 and 5.
  scenario.addGlobal().reached("dipun2", 30000, "Player", 4.5);
  const Trace trace = run(scenario, 6);
  const std::string tick = "handleEvent 0 {-2,-2,0,-1,1}";
  // Event by event, in index order: 1, 3, 4, 6 (two conditions), 7, 16.
  auto polls = [](bool dipun2Reached, const Calls& reaction) {
    Calls calls = {reachedTest("dipun2", 30000, dipun2Reached ? 1 : 0)};
    calls.insert(calls.end(), reaction.begin(), reaction.end());
    const Calls rest = {leftTest("dipun2", 30000),
                        reachedTest("SA3R", 11000),
                        leftTest("SA3R", 11000),
                        reachedTest("SA6R", 21000),
                        leftTest("SA6R", 21000),
                        reachedTest("Roland4", 3000),
                        reachedTest("SensorToReach", 5000),
                        leftTest("Roland4", 3000),
                        leftTest("SensorToReach", 5000),
                        reachedTest("SA2L1", 10000),
                        leftTest("SA2L1", 10000),
                        reachedTest("SA6L1", 9000),
                        leftTest("SA6L1", 9000),
                        callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})};
    calls.insert(calls.end(), rest.begin(), rest.end());
    return calls;
  };
  // The tick at 4 comes before 4.5, so every answer is still 0.
  EXPECT_EQ(trace.callsDuring(tick, 4), polls(false, {}));
  // Reached at 5: event 1 reacts once; its latch holds it until the left test is true.
  EXPECT_EQ(trace.callsDuring(tick, 5), polls(true, {sound("Plendis3"), reaction("SA3_15NM")}));
  EXPECT_EQ(trace.callsDuring(tick, 6), polls(true, {}));
}

// The state poll (event 9) on each check state, which the lesson's events and
// the player's Sead_TrainingBehavior set up before it runs at 4.5 s.
struct PollCase {
  // The label gives, in parentheses, the check state the case sets up before the poll.
  const char* label;
  std::vector<int> firedFirst;  // fired at 1.5 s, in order
  int agl;                      // the player's height above ground
  bool launched;                // a SAM launched against the player
  Calls poll;                   // the poll's calls at 4.5
  Calls next;                   // its calls 5 s later
};

// Only states 2, 3 and 5 are decided: 2 fires event 8 after 1 s, 3 fires event 23 and 5 fires
// event 10 at once; each poll also re-fires itself 5 s on, and the poll at 9.5 is quiet again,
// which shows the state was cleared.
TEST(Vantor53Checks, TheStatePollReportsADecidedCheckOnceAndClearsIt) {
  // What an undecided poll does: re-arm itself for 5 s later and report its reaction.
  const Calls quiet = {fires(9, 5), reaction("checkvar1")};
  const PollCase cases[] = {
      {"no check (0.0)", {}, 200, true, quiet, quiet},
      {"low-flight check armed (1.0)", {12}, 120, false, quiet, quiet},
      {"too high (2.0)", {12}, 200, false, {fires(8, 1), fires(9, 5), reaction("checkvar1")}, quiet},
      {"low (3.0)", {12}, 50, false, {fires(23, 0), fires(9, 5), reaction("checkvar1")}, quiet},
      {"missile check armed (4.0)", {13}, 50, false, quiet, quiet},
      {"launched (5.0)", {13}, 120, true, {fires(10, 0), fires(9, 5), reaction("checkvar1")}, quiet},
  };
  for (const PollCase& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().add("Player");
    // The host's answers for the player's height and SAM launch, read by the lesson's checks.
    scenario.answer("Sim_Conditions_GetAGL", "Player", c.agl);
    scenario.answer("Sim_Conditions_IsSAMLaunched", "Player", c.launched ? 1 : 0);
    for (int event : c.firedFirst) scenario.fire(1.5, event);
    scenario.fire(4.5, 9);
    const Trace trace = run(scenario, 10);
    // The first poll is the one fired at 4.5; the second is the one it scheduled for 9.5.
    EXPECT_EQ(trace.callsDuring(handled(9), 4.5), c.poll);
    EXPECT_EQ(trace.callsDuring(handled(9), 9.5), c.next);
  }
}

TEST(Vantor53Checks, ReArmingLeavesARunningMissileCheckAlone) {
  struct Case {
    const char* label;
    std::vector<int> fired;  // at 1.5 s, 2.5 s, ... in order
    bool launched;
    const char* reported;  // the reaction the poll at 9.5 s leads to
  };
  const Case cases[] = {
      {"from no check (0.0) to low", {11}, false, "FlyingLow"},
      {"missile check armed (4.0)", {13, 11}, false, nullptr},
      {"launched (5.0)", {13, 11}, true, "SAMfired"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().add("Player");
    scenario.answer("Sim_Conditions_GetAGL", "Player", 50);
    scenario.answer("Sim_Conditions_IsSAMLaunched", "Player", c.launched ? 1 : 0, 0, 2);
    // Events go out a second apart, from 1.5 s, in the listed order.
    for (std::size_t i = 0; i < c.fired.size(); ++i) scenario.fire(1.5 + static_cast<double>(i), c.fired[i]);
    // One poll at 9.5 s, after every re-arm, decides what is reported.
    scenario.fire(9.5, 9);
    const Trace trace = run(scenario, 10);
    // count() is compared with a bool, so each reaction must appear exactly once when named and
    // never otherwise.
    EXPECT_EQ(trace.count(reaction("FlyingLow")), std::string_view(c.reported ? c.reported : "") == "FlyingLow");
    EXPECT_EQ(trace.count(reaction("SAMfired")), std::string_view(c.reported ? c.reported : "") == "SAMfired");
  }
}

TEST(Vantor53Checks, AfterTheLaunchIsReportedItStaysReported) {
  // 6.0 after the report: neither re-arming nor a low player changes it.
  Scenario scenario;
  scenario.addGlobal().add("Player");
    scenario.answer("Sim_Conditions_GetAGL", "Player", 50);
  scenario.answer("Sim_Conditions_IsSAMLaunched", "Player", 1);
  scenario.fire(1.5, 13).fire(4.5, 9).fire(6.5, 11);
  // Running to 20 s lets the polls at 9.5, 14.5 and 19.5 follow the report at 4.5.
  const Trace trace = run(scenario, 20);
  EXPECT_EQ(trace.count(reaction("SAMfired")), 1u);
  EXPECT_EQ(trace.count(reaction("FlyingLow")), 0u);
}

// Each hit on the player runs event 15 through the observer set at reset; hits are counted up to
// six, and each counted hit from the fourth on fires event 17, whose limit lets it react once: 7
// hits give 6 counted, 3 fires of 17 and one failed-pass reaction.
TEST(Vantor53Checks, HitsCountUpToSixAndTheFourthAndLaterFireTheFailedPassOnce) {
  for (int hits = 1; hits <= 7; ++hits) {
    SCOPED_TRACE(std::to_string(hits) + " hits");
    Scenario scenario;
    scenario.addGlobal();
    for (int h = 0; h < hits; ++h) scenario.hit(1.5 + h, "Player");
    const Trace trace = run(scenario, 10);
    const std::size_t counted = static_cast<std::size_t>(std::min(hits, 6));
    EXPECT_EQ(trace.count(reaction("hit")), counted);
    EXPECT_EQ(trace.count(debrief("Hit")), counted);
    EXPECT_EQ(trace.count(fires(17, 0)), counted >= 4 ? counted - 3 : 0);
    EXPECT_EQ(trace.count(reaction("_4 SAM Hit mission fail")), hits >= 4 ? 1u : 0u);
  }
}

// reports[k] is the debrief for k hits; for 4 hits it comes from event 17 on the fourth hit, while
// for 0 to 3 it comes from event 21 at 10.5 through event 22.
TEST(Vantor53Checks, TheHitReportNamesTheCountAndOnlyUpToThreeHitsEndTheSensor) {
  const char* const reports[] = {"No SAM hit", "Hit once", "hit twice", "Hit 3 Times", "Hit by 4 SAMs"};
  for (int hits = 0; hits <= 4; ++hits) {
    SCOPED_TRACE(std::to_string(hits) + " hits");
    Scenario scenario;
    scenario.addGlobal().add("sensortoEnd");
    for (int h = 0; h < hits; ++h) scenario.hit(1.5 + h, "Player");
    scenario.fire(10.5, 21);
    const Trace trace = run(scenario, 20);
    for (int other = 0; other <= 4; ++other) {
      EXPECT_EQ(trace.count(debrief(reports[other])), other == hits ? 1u : 0u) << reports[other];
    }
    // sensortoEnd only explodes, at 13 s, when event 22's path set its trigger, which is when the
    // hits number three or fewer.
    const std::string end = arg(idOf("sensortoEnd"));
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {end})),
              hits <= 3 ? std::vector<double>{13} : std::vector<double>{});
  }
}

// Event 4 reacts on the tick at 5 and arms the missile check through event 13 a second later;
// SA3R's fall at 10 runs event 2, which schedules events 12 and 9 for 70, so the low check takes
// over there and, with the player at 50, the next poll 5 s on reports FlyingLow.
TEST(Vantor53Checks, TheMissileCheckArmedBeforeSA3RFallsGivesWayToTheLowFlightCheck) {
  Scenario scenario;
  scenario.addGlobal().add("Player");
    scenario.answer("Sim_Conditions_GetAGL", "Player", 50);
  scenario.reached("SA6R", 21000, "Player", 4.5).destroy(10, "SA3R");
  const Trace trace = run(scenario, 80);
  EXPECT_EQ(trace.timesOf(reaction("SA6_8NM")), std::vector<double>{5});
  EXPECT_EQ(trace.timesOf(reaction("startlowcheck")), std::vector<double>{70});
  EXPECT_EQ(trace.timesOf(reaction("FlyingLow")), std::vector<double>{75});
}

}  // namespace
}  // namespace vantor53_test
