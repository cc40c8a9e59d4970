// Vantor03, the refuelling lesson: the roster and the narrator, and the
// events through the stand-in host: the stage poll and its two checkpoints.
// The instructor's Inst_Air_refuelBehavior has tests of its own in the library's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor03.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// Entity names in the order handed to numbered with a start of 1; every test reads ids back
// through entityId, so no id is hard-coded and the ids follow this order.
const std::vector<std::string> kInitOrder = {"AudioTrigger", "FirstTrig", "Instructor",
                                             "Player",       "Refueler1", "SecondTrig"};
// Sound names handed to numbered with a start of 500, so sound ids cannot collide with the entity
// ids above; tests resolve them through soundId.
const std::vector<std::string> kSounds = {"General_58", "Lathmire1", "Lathmire2", "Lathmire3",
                                          "Lathmire5",  "Lathmire6", "Lathmire7", "Wembric7"};

const Module& vantor03() {
  // A function-local static, built once on the first call and shared by every test and helper
  // below, so entityId and soundId always answer from the same tables.
  static const Module module{VANTOR03_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}
// Shadows module_test::Scenario inside this anonymous namespace and binds it to the Vantor03
// module, so each test can simply write `Scenario scenario;`.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor03()) {}
  // The instructor's member 1 hooked up (refuelling, near the tanker) from `from` until `until`.
  Scenario& hookedUp(double from, double until) {
    // Both answers cover the same window and take the instructor's id with member 1: a tanker
    // distance of 40 and a refuelling answer of 1. Calling this twice, as two tests below do, adds
    // two separate windows.
    const int instructor = vantor03().entityId("Instructor");
    json["answers"].push_back({{"call", "Sim_Conditions_GetNearestTankerDistance"},
                               {"args", {instructor, 1}}, {"from", from}, {"until", until}, {"value", 40}});
    json["answers"].push_back({{"call", "Sim_Conditions_IsMemberRefueling"},
                               {"args", {instructor, 1}}, {"from", from}, {"until", until}, {"value", 1}});
    return *this;
  }
};
std::string id(std::string_view entity) { return arg(vantor03().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// Five-field fire record with the event number in the fourth place and 4 last; fireRecord(7) is
// "{-2,-2,0,7,4}".
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// An event scheduling another on entity 0; the delay is the second argument, so fires(7, 10) is
// event 7 ten seconds on.
std::string fires(int event, double delay = 0) {
  return callText("Sim_Behavior_Schedule", {"0", arg(delay), fireRecord(event)});
}
std::string sound(std::string_view name) {
  return callText("Sim_Actions_PlaySound", {"0", arg(vantor03().soundId(name)), "0", "1"});
}
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string setsTrigger(std::string_view entity, int state) {
  // Zero-delay record sent to the named entity, with the state first and 7 last, the same form the
  // Vantor04 set-states records show.
  return callText("Sim_Behavior_Schedule", {id(entity), "0", "{" + arg(state) + ",-2,0,-1,7}"});
}

TEST(Vantor03Roster, SevenPrototypesInTheTextsOrder) {
  const char* const names[] = {"AudioTriggerCharacter", "FirstTrigCharacter", "InstructorCharacter",
                               "PlayerCharacter",       "Refueler1Character", "SecondTrigCharacter"};
  // ASSERT rather than EXPECT, so the loop never indexes kCharacters past its end.
  ASSERT_EQ(vantor03::kCharacters.size(), std::size(names));
  for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_STREQ(vantor03::kCharacters[i].className, names[i]);
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The registry counts 7 prototypes, one more than the six class names checked above.
  EXPECT_EQ(registry.prototypeCount(), 7u);
}

TEST(Vantor03Events, EachReactionRunsItsActionsInTheTablesOrder) {
  // Indexed by event number minus one: each entry is the exact call sequence of that event's
  // reaction. Event 6 reschedules itself 5 s on, which is the poll; event 3 starts it at once and
  // event 1 queues event 7 ten seconds later.
  const std::vector<Calls> reactions = {
      /* 1 */ {fires(7, 10), sound("General_58"), debrief("Refuler Damage"), reaction("RefulerDown")},
      /* 2 */ {reaction("PlayerDown")},
      /* 3 */ {fires(6), sound("Lathmire2"), reaction("Player5NM"), setsTrigger("AudioTrigger", 3)},
      /* 4 */ {sound("Lathmire6"), debrief("First time in"), reaction("First_time"), setsTrigger("FirstTrig", 2)},
      /* 5 */
      {callText("Sim_Script_TmissionPassed", {"0"}), debrief("Second Time in "), reaction("Second_Time"),
       setsTrigger("SecondTrig", 2)},
      /* 6 */ {fires(6, 5), reaction("Test Stages")},
      /* 7 */ {sound("Lathmire7"), reaction("Refulerwasshot")},
  };
  for (std::size_t i = 0; i < reactions.size(); ++i) {
    const int event = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(event));
    // A fresh scenario per event, so nothing scheduled by an earlier reaction leaks into the next
    // one.
    Scenario scenario;
    // Fired at 1.5 and run only to 1.5, so the trace ends with this single handling and its
    // scheduled follow-ups never run.
    scenario.addGlobal().fire(1.5, event);
    EXPECT_EQ(run(scenario, 1.5).callsDuring("handleEvent 0 " + fireRecord(event)), reactions[i]);
  }
}

TEST(Vantor03Events, TheTankerApproachStartsThePollEveryFiveSecondsAndTheNarratorsSecondMessage) {
  Scenario scenario;
  // The tanker comes within 12000 of the player at 9.5. The first poll runs at 10, and each run
  // rearms event 6 for 5 s later, giving seven runs up to the 40 s end.
  scenario.addGlobal().add("AudioTrigger").reached("Refueler1", 12000, "Player", 9.5);
  const Trace trace = run(scenario, 40);
  EXPECT_EQ(trace.timesOf(reaction("Test Stages")), (std::vector<double>{10, 15, 20, 25, 30, 35, 40}));
  // Matched as a prefix up to the open parenthesis, so a message with any argument counts.
  const std::string narrator = "Sim_Script_TplayMessage(";
  EXPECT_EQ(trace.timesOf(narrator), (std::vector<double>{6, 25}));
}

TEST(Vantor03Events, TheTwoDisconnectionsAreTheCheckpointsAndTheSecondPasses) {
  // Hooked up 10 to 20 s and 30 to 40 s; the poll runs from 5 s on.
  Scenario scenario;
  // Event 3 at 5 s starts the poll, so it runs at 5, 10, ... 60, which is 12 runs. The first poll
  // after the 20 s disconnection is at 25 and the first after 40 is at 45.
  scenario.addGlobal().add("Instructor").add("FirstTrig").add("SecondTrig").fire(5, 3);
  scenario.hookedUp(10, 20).hookedUp(30, 40);
  const Trace trace = run(scenario, 60);
  EXPECT_EQ(trace.timesOf(reaction("First_time")), std::vector<double>{25});
  EXPECT_EQ(trace.timesOf(reaction("Second_Time")), std::vector<double>{45});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TmissionPassed", {"0"})), std::vector<double>{45});
  // The checkpoint's state-2 record reaches FirstTrig in the same tick, so its explosion carries
  // the same 25 s time as First_time.
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {id("FirstTrig")})), std::vector<double>{25});
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_Texplode", {id("SecondTrig")})), std::vector<double>{45});
  // The poll goes on after the pass; the checkpoints react once each.
  EXPECT_EQ(trace.count(reaction("Test Stages")), 12u);
}

TEST(Vantor03Events, StageTwoBeforeThePollWaitsForItAndStageThreeFiresNothing) {
  Scenario scenario;
  scenario.addGlobal().add("Instructor");
  // The 1 to 3 s window takes the instructor through a hook-up and a disconnection before any poll
  // exists. The poll that event 3 starts at 7.5 finds stage 2 on its first run and reacts at once.
  scenario.hookedUp(1, 3).hookedUp(12, 50);
  scenario.fire(7.5, 3);
  const Trace trace = run(scenario, 30);
  EXPECT_EQ(trace.timesOf(reaction("First_time")), std::vector<double>{7.5});
  // Stage 3 from 12 s: the later polls fire neither checkpoint.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(6), 17.5), (Calls{fires(6, 5), reaction("Test Stages")}));
}

// The instructor's booleans through the real module: a refuelling answer of 1
// is refuelling, 0 is not, and 2 is neither, so no stage moves on it.
namespace instructor {

// Answers `value` to the query for the instructor (and further `args`) at time `at` only.
void answerAt(Scenario& scenario, const char* call, std::vector<int> args, double at, int value) {
  // The instructor's id always goes first, so `args` holds only the further arguments; from and
  // until both equal `at`, which confines the answer to that instant.
  args.insert(args.begin(), vantor03().entityId("Instructor"));
  scenario.json["answers"].push_back({{"call", call}, {"args", args}, {"from", at}, {"until", at}, {"value", value}});
}

// Member 1 stays 40 from the tanker, within every bound; the refuelling answers
// of ticks 1, 2, 3 take the stage to `stage` (0 to 3) by tick `stage` + 1.
Scenario atStage(int stage) {
  Scenario scenario;
  scenario.add("Instructor");
  // No from or until is given, so this distance answer has no window of its own.
  scenario.json["answers"].push_back({{"call", "Sim_Conditions_GetNearestTankerDistance"},
                                      {"args", {vantor03().entityId("Instructor"), 1}}, {"value", 40}});
  // Ticks 1, 2, 3 answer 1, 0, 1: hook-up, disconnection, hook-up. With stage 2, for example, only
  // ticks 1 and 2 get answers, leaving tick 3 for the case under test.
  for (int tick = 1; tick <= stage; ++tick) answerAt(scenario, "Sim_Conditions_IsMemberRefueling", {1}, tick, tick % 2);
  return scenario;
}

std::string q(std::string_view call, const std::vector<std::string>& args, int value) {
  // Renders a query with its answer as "call(args) = value", the form in which the trace lists
  // answered conditions.
  return callText(call, args) + " = " + std::to_string(value);
}
// Built through vantor03(), whose static is made on first use, so this namespace-scope initialiser
// does not depend on the order of the file's other globals.
const std::string kInstructor = id("Instructor");
const Calls kFlight = {q("Sim_BConditions_FlightStageCondition", {kInstructor}, 0),
                       q("Sim_BConditions_WingmanOnGround", {kInstructor}, 0),
                       q("Sim_BConditions_PrimaryTargetDestroyed", {kInstructor}, 0)};
Calls stageTest(int refuelling) {
  // The near-tanker stage test: distance, then the last API error, then refuelling. The stage 3
  // cases use refuellingOnly, which skips the distance and error queries.
  return {q("Sim_Conditions_GetNearestTankerDistance", {kInstructor, "1"}, 40),
          q("Sim_Conditions_GetLastBehaviorApiError", {}, 0),
          q("Sim_Conditions_IsMemberRefueling", {kInstructor, "1"}, refuelling)};
}
Calls refuellingOnly(int refuelling) { return {q("Sim_Conditions_IsMemberRefueling", {kInstructor, "1"}, refuelling)}; }
std::string plays(std::string_view sound) {
  return callText("Sim_Actions_PlaySound", {kInstructor, arg(vantor03().soundId(sound)), "0", "1"});
}
// Step 7, the end of the cycle and the next tick.
Calls step7AndTheNextTick(int wingmanDestroyed) {
  Calls calls = {q("Sim_BConditions_WingmanDistroyed", {kInstructor}, wingmanDestroyed)};
  // Only an answer of exactly 0 closes formation; answers 1 and 2 both skip it, as the test at 207
  // checks.
  if (wingmanDestroyed == 0) calls.push_back(callText("Sim_BActions_CloseFormation", {kInstructor}));
  calls.push_back(callText("Sim_Behavior_SetEndCycle", {kInstructor}));
  // The next tick is scheduled on the instructor 1 s on, with the per-tick record.
  calls.push_back(callText("Sim_Behavior_Schedule", {kInstructor, "1", "{-2,-2,0,-1,1}"}));
  return calls;
}
Calls concat(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace instructor

TEST(Vantor03Instructor, OnlyAnAnswerOfZeroIsNotRefuellingAndOnlyOneIsRefuelling) {
  using namespace instructor;
  struct Case {
    int stage;
    int refuelling;  // the answer at the tick under test
    Calls stageCalls;
  };
  // Stage 1 with 0 moves to stage 2, and step 6 repeats the test in the same tick, hence two
  // stageTest runs. Stage 3 with 0 plays Wembric7 and stage 0 with 1 plays Lathmire5. An answer of
  // 2 never moves a stage.
  const Case cases[] = {
      // First disconnection near the tanker; at stage 2 step 6 asks again in the same tick.
      {1, 0, concat({stageTest(0), stageTest(0)})},
      {1, 1, stageTest(1)},
      {1, 2, stageTest(2)},
      // Second disconnection, anywhere.
      {3, 0, concat({refuellingOnly(0), {plays("Wembric7")}})},
      {3, 1, refuellingOnly(1)},
      {3, 2, refuellingOnly(2)},
      // The two hook-ups.
      {0, 0, stageTest(0)},
      {0, 1, concat({stageTest(1), {plays("Lathmire5")}})},
      {0, 2, stageTest(2)},
      {2, 0, stageTest(0)},
      {2, 1, stageTest(1)},
      {2, 2, stageTest(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + ", refuelling answer " + std::to_string(c.refuelling));
    // Stage s is reached by tick s, so tick s + 1 is the first one that reads the answer under
    // test.
    const double tick = c.stage + 1;
    Scenario scenario = atStage(c.stage);
    answerAt(scenario, "Sim_Conditions_IsMemberRefueling", {1}, tick, c.refuelling);
    const Trace trace = run(scenario, tick);
    // Expected order: the three flight conditions, the stage calls, then step 7 with the wingman
    // answer, which is never set here, shown as 0.
    EXPECT_EQ(trace.callsDuring("handleEvent " + kInstructor, tick), concat({kFlight, c.stageCalls, step7AndTheNextTick(0)}));
  }
}

TEST(Vantor03Instructor, ClosesFormationOnlyWhenTheWingmanIsReportedNotDestroyed) {
  using namespace instructor;
  for (int destroyed : {0, 1, 2}) {
    SCOPED_TRACE("WingmanDistroyed answer " + std::to_string(destroyed));
    Scenario scenario = atStage(0);
    // The WingmanDistroyed query takes no arguments beyond the instructor, so args is empty; only
    // tick 1 gets this answer.
    answerAt(scenario, "Sim_BConditions_WingmanDistroyed", {}, 1, destroyed);
    const Trace trace = run(scenario, 1);
    EXPECT_EQ(trace.callsDuring("handleEvent " + kInstructor, 1), concat({kFlight, stageTest(0), step7AndTheNextTick(destroyed)}));
  }
}

TEST(Vantor03Events, TheTankerHitTwiceReportsOnceAndTheSecondMessageFollowsTenSecondsLater) {
  Scenario scenario;
  scenario.addGlobal().hit(2.5, "Refueler1").hit(4.5, "Refueler1");
  const Trace trace = run(scenario, 20);
  // The second hit at 4.5 submits no second debrief, and the message at 12.5 is the first hit's
  // 2.5 plus event 7's 10 s delay.
  EXPECT_EQ(trace.timesOf(debrief("Refuler Damage")), std::vector<double>{2.5});
  EXPECT_EQ(trace.timesOf(reaction("Refulerwasshot")), std::vector<double>{12.5});
}

}  // namespace
