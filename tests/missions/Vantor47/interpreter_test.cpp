// The GlobalCharacter and its scripted events through the stand-in host: the
// text it asks for and how it reads it, the invokers, conditions and actions,
// the poll, the limits and the end.
#include <gtest/gtest.h>

#include "simhost_run.h"

namespace vantor47_test {
namespace {

using Calls = std::vector<std::string>;
using Times = std::vector<double>;
using namespace std::string_literals;

// A text buffer as the trace spells it.
std::string traced(const std::string& text) {
  // Each NUL is written as the escape \x00 inside the quotes, which is how text buffers appear in
  // trace lines.
  std::string out = "\"";
  for (char c : text) out += c == '\0' ? "\\x00"s : std::string(1, c);
  return out + "\"";
}

// The GlobalCharacter is entity 0, and its call interval sets the tick spacing. events() queues
// the text answers that the module reads at attach.
Scenario withEvents(const std::vector<EventText>& events, double callInterval = 1.0) {
  Scenario scenario;
  scenario.addGlobal(callInterval);
  scenario.events(events);
  return scenario;
}

std::string reached(std::string_view subject, int distance, std::string_view object) {
  // Names become the ids of the module's table (Tank1 is 3, Bridge 5), so these strings match the
  // module's poll calls up to the " = answer" suffix.
  return callText("Sim_Behavior_IsEntityReached", {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string left(std::string_view subject, int distance, std::string_view object) {
  return callText("Sim_Behavior_IsEntityLeft", {arg(idOf(subject)), arg(distance), arg(idOf(object))});
}
std::string observed(const char* call, std::string_view entity, int index) {
  // A hit observation carries an extra 0 before the entity. Both kinds end with the record the
  // host sends back, which holds the event's index.
  return call == "hit"s ? callText("Sim_Actions_ObserveEventHit", {"0", arg(idOf(entity)), "0", fireRecord(index)})
                        : callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(entity)), fireRecord(index)});
}
std::string maxQuery(std::string_view event) { return callText("Sim_Conditions_GetEventMaxExecutions", {str(event)}); }

const std::vector<std::string> kDestroySam1 = {"InvokerDestroy", "Sam1", "", ""};
const std::vector<std::string> kDebriefDone = {"ActionDebrief", "Done", "", ""};

TEST(Vantor47Load, AttachReadsEachEventsTextInQueryOrderAndBuildsItBeforeTheNext) {
  const Trace trace = run(
      withEvents(
          {{"First", {kDestroySam1}, {{"ConditionVariable", "1", "==", "2"}}, {{"ActionSound", "Alarm", "", ""}}, 3},
           {"Second", {{"InvokerHit", "Tank1", "", ""}}, {}, {}, 1}}),
      0.0);
  const std::string invokers = nulEnded(kDestroySam1);
  const std::string conditions = nulEnded({"ConditionVariable", "1", "==", "2"});
  const std::string actions = nulEnded({"ActionSound", "Alarm", "", ""});
  const std::string hit = nulEnded({"InvokerHit", "Tank1", "", ""});
  // Each event's invoker, condition and action texts and its limit are read, and then its entity
  // and sound ids are resolved and its observations registered, all before the next event's text
  // is asked for. The names' count of 13 is First plus Second plus their two NULs, and every
  // buffer is offered as 5120 bytes.
  const Calls expected = {
      "Sim_Conditions_GetCharacterCallInterval(0) = 1",
      "Sim_Conditions_GetEventNames(\"\", " + traced("First\0Second\0"s) + ", 5120) = 13",
      "Sim_Conditions_GetEventInvokers(\"First\", " + traced(invokers) + ", 5120) = " + arg(int(invokers.size())),
      "Sim_Conditions_GetEventConditions(\"First\", " + traced(conditions) + ", 5120) = " + arg(int(conditions.size())),
      "Sim_Conditions_GetEventActions(\"First\", " + traced(actions) + ", 5120) = " + arg(int(actions.size())),
      maxQuery("First") + " = 3",
      "Sim_Behavior_GetEntityId(\"Sam1\") = 1",
      observed("destroyed", "Sam1", 0),
      "Sim_Behavior_GetSoundId(\"Alarm\") = 300",
      "Sim_Conditions_GetEventInvokers(\"Second\", " + traced(hit) + ", 5120) = " + arg(int(hit.size())),
      "Sim_Conditions_GetEventConditions(\"Second\", \"\", 5120) = 0",
      "Sim_Conditions_GetEventActions(\"Second\", \"\", 5120) = 0",
      maxQuery("Second") + " = 1",
      "Sim_Behavior_GetEntityId(\"Tank1\") = 3",
      observed("hit", "Tank1", 1),
  };
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
  // Start adds exactly one schedule: the first tick, one interval ahead, carrying the tick record.
  EXPECT_EQ(trace.callsDuring("start 0"), Calls{"Sim_Behavior_Schedule(0, 1, {-2,-2,0,-1,1})"});
}

TEST(Vantor47Load, TheNamesAreTheNulEndedStringsWithinTheHostsCount) {
  // The host's count bounds the scan. A name cut short by the count is still taken (count 3 gives
  // A and B), and an empty string between two NULs is a name. A count under 1 gives none, and a
  // count past the 5120-byte buffer is held to it.
  const struct {
    std::string text;
    std::optional<int> count;
    std::vector<std::string> names;
  } cases[] = {
      {"A\0B\0C\0"s, std::nullopt, {"A", "B", "C"}},
      {"A\0B\0C\0"s, 4, {"A", "B"}},
      {"A\0B\0C\0"s, 3, {"A", "B"}},
      {"A\0\0C\0"s, std::nullopt, {"A", "", "C"}},
      {"A\0B\0"s, 0, {}},
      {"A\0B\0"s, -3, {}},
      {"A\0"s, 6000, std::vector<std::string>(5119, "")},  // the rest of the buffer holds NULs
  };
  for (const auto& c : cases) {
    Scenario scenario;
    scenario.addGlobal();
    scenario.text("Sim_Conditions_GetEventNames", nlohmann::json::array(), c.text, c.count);
    std::vector<std::string> expected = c.names;
    // Within 5120 bytes, A is followed by 5118 NULs, each ending an empty name, so only the first
    // of the 5119 expected names is A.
    if (c.count == 6000) expected[0] = "A";
    const Trace trace = run(scenario, 0.0);
    std::vector<std::string> asked;
    // Each name, even an empty one, leads to one max-executions query, so the names are recovered
    // from those quoted arguments.
    for (const std::string& line : trace.texts("Sim_Conditions_GetEventMaxExecutions(")) {
      const std::size_t open = line.find('"');
      asked.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
    }
    EXPECT_EQ(asked, expected) << traced(c.text) << " " << c.count.value_or(-99);
    EXPECT_EQ(trace.count("Sim_Conditions_GetEventInvokers("), expected.size());
  }
}

TEST(Vantor47Load, ElementsAreReadInWholeGroupsOfFourAndUnknownOrForeignKeysSkipTheirGroup) {
  // Tokens are taken four at a time. A key that is not an invoker key skips its whole group, an
  // incomplete trailing group is dropped, an unknown entity registers nothing, and "<" is accepted
  // in place of InvokerHit.
  const struct {
    const char* what;
    std::string text;
    std::optional<int> count;
    Calls observations;
  } cases[] = {
      {"seven tokens",
       nulEnded({"InvokerDestroy", "Sam1", "", "", "InvokerDestroy", "Sam2", ""}),
       std::nullopt,
       {observed("destroyed", "Sam1", 0)}},
      {"unknown key, then a group",
       nulEnded({"InvokerDestroyed", "Sam2", "", "", "InvokerHit", "Sam1", "", ""}),
       std::nullopt,
       {observed("hit", "Sam1", 0)}},
      {"a condition key",
       nulEnded({"ConditionVariable", "Sam2", "", "", "InvokerDestroy", "Sam1", "", ""}),
       std::nullopt,
       {observed("destroyed", "Sam1", 0)}},
      {"\"<\" is the hit key's code", nulEnded({"<", "Sam2", "", ""}), std::nullopt, {observed("hit", "Sam2", 0)}},
      {"two destroyed entities",
       nulEnded({"InvokerDestroy", "Sam1", "", "", "InvokerDestroy", "Sam2", "", ""}),
       std::nullopt,
       {observed("destroyed", "Sam1", 0), observed("destroyed", "Sam2", 0)}},
      {"an unknown entity",
       nulEnded({"InvokerDestroy", "Ghost", "", "", "InvokerHit", "Ghost", "", ""}),
       std::nullopt,
       {}},
      {"a count beyond the buffer", nulEnded(kDestroySam1), 6000, {observed("destroyed", "Sam1", 0)}},
      {"a count below 1", nulEnded(kDestroySam1), -3, {}},
      {"a text longer than the buffer", std::string(6000, 'x'), 5120, {}},
  };
  for (const auto& c : cases) {
    // Event E has no groups, so events() adds no invokers answer, and the raw text below is the
    // only one for E.
    Scenario scenario = withEvents({{"E", {}, {}, {}, 1}});
    scenario.text("Sim_Conditions_GetEventInvokers", {"E"}, c.text, c.count);
    const Trace trace = run(scenario, 0.0);
    Calls observations;
    for (const std::string& line : trace.callsDuring("attach 0")) {
      if (line.starts_with("Sim_Actions_Observe")) observations.push_back(line);
    }
    EXPECT_EQ(observations, c.observations) << c.what;
  }
}

TEST(Vantor47Invokers, DestroyedAndHitRecordsMakeTheirEventReactByItsIndex) {
  Scenario scenario = withEvents({{"Zero", {}, {}, {kDebriefDone}, 5},
                                  {"One",
                                   {{"InvokerDestroy", "Sam1", "", ""}, {"InvokerHit", "Tank1", "", ""}},
                                   {},
                                   {{"ActionDebrief", "Hit or down", "", ""}},
                                   5}});
  scenario.hit(1.5, "Tank1").destroy(2.5, "Sam1");
  const Trace trace = run(scenario, 3.0);
  // Tank1's hit at 1.5 and Sam1's destruction at 2.5 each come back as the record with index 1, so
  // event One reacts both times.
  EXPECT_EQ(trace.timesOf(reaction("One")), (Times{1.5, 2.5}));
  // Zero has no invokers and no conditions, so neither a record nor a tick makes it react.
  EXPECT_EQ(trace.count(reaction("Zero")), 0u);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(1)), (Calls{reaction("One"), debrief("Hit or down")}));
}

TEST(Vantor47Invokers, ReachAndLeftFireOnAChangeFromTheStateSeenAtLoadAskingOnceAPoll) {
  // Each tick asks exactly one of reached or left, starting from the state seen at load. A true
  // answer flips which query is asked next, and the event reacts only when the flip matches its
  // key. For example, InvokerLeft, away at load, asks reached until 2, then asks left, which turns
  // true at 4.
  const struct {
    const char* what;
    const char* key;
    double nearFrom, nearUntil;  // the subject is within the distance then
    Times reactions;
    Calls polls;  // ticks 1 to 6
  } cases[] = {
      {"reach: already there at load",
       "InvokerReach",
       0,
       2.5,
       {},
       {"L = 0", "L = 0", "L = 1", "R = 0", "R = 0", "R = 0"}},
      {"reach: comes and stays", "InvokerReach", 2, 1e9, {2}, {"R = 0", "R = 1", "L = 0", "L = 0", "L = 0", "L = 0"}},
      {"reach: goes and comes back",
       "InvokerReach",
       0,
       1.5,
       {},
       {"L = 0", "L = 1", "R = 0", "R = 0", "R = 0", "R = 0"}},
      {"left: away at load, comes, goes",
       "InvokerLeft",
       2,
       3.5,
       {4},
       {"R = 0", "R = 1", "L = 0", "L = 1", "R = 0", "R = 0"}},
      {"left: there at load, goes", "InvokerLeft", 0, 1.5, {2}, {"L = 0", "L = 1", "R = 0", "R = 0", "R = 0", "R = 0"}},
  };
  for (const auto& c : cases) {
    Scenario scenario = withEvents({{"Near", {{c.key, "Tank1", "Bridge", "500"}}, {}, {}, 10}});
    scenario.near("Tank1", 500, "Bridge", c.nearFrom, c.nearUntil);
    const Trace trace = run(scenario, 6.0);
    EXPECT_EQ(trace.timesOf(reaction("Near")), c.reactions) << c.what;
    // Polls are shortened to R or L plus the answer suffix, so a whole run compares as one list.
    const std::string r = reached("Tank1", 500, "Bridge"), l = left("Tank1", 500, "Bridge");
    Calls polls;
    for (int tick = 1; tick <= 6; ++tick) {
      for (const std::string& line : trace.callsDuring("handleEvent 0", tick)) {
        if (line.starts_with(r)) polls.push_back("R" + line.substr(r.size()));
        if (line.starts_with(l)) polls.push_back("L" + line.substr(l.size()));
      }
    }
    EXPECT_EQ(polls, c.polls) << c.what;
  }
}

TEST(Vantor47Invokers, AReachWithoutItsEntitiesOrDistanceAsksNothingAtLoadAndPollsWithWhatItHas) {
  // With an unknown entity or a zero distance, nothing is asked at load. Tick polls still run: an
  // unknown entity is sent as id -1, and a distance that is not a number, like far, is sent as 0.
  const struct {
    std::vector<std::string> group;
    std::string poll;
  } cases[] = {
      {{"InvokerReach", "Ghost", "Bridge", "500"}, "Sim_Behavior_IsEntityReached(-1, 500, 5) = 0"},
      {{"InvokerLeft", "Tank1", "Bridge", "0"}, "Sim_Behavior_IsEntityLeft(3, 0, 5) = 0"},
      {{"InvokerReach", "Tank1", "Bridge", "far"}, "Sim_Behavior_IsEntityReached(3, 0, 5) = 0"},
  };
  for (const auto& c : cases) {
    const Trace trace = run(withEvents({{"Near", {c.group}, {}, {}, 1}}), 2.0);
    // Two calls in all, at ticks 1 and 2, means nothing was asked at load.
    EXPECT_EQ(trace.count("Sim_Behavior_IsEntity"), 2u) << c.poll;
    EXPECT_EQ(trace.timesOf(c.poll), (Times{1, 2})) << c.poll;
  }
}

TEST(Vantor47Invokers, SurvivalReactsAtTheEndIfAliveAndWithinTheLimit) {
  // At the first terminate the module asks whether Truck1 (id 6) is alive. It reports the reaction
  // and runs the debrief only if Truck1 is alive and the limit of 1 is still unused.
  const struct {
    const char* what;
    int alive;
    bool firedBefore;
    std::size_t reactionsAtEnd;
  } cases[] = {{"alive", 1, false, 1}, {"destroyed", 0, false, 0}, {"limit used up", 1, true, 0}};
  for (const auto& c : cases) {
    Scenario scenario = withEvents({{"Kept", {{"InvokerSurvived", "Truck1", "", ""}}, {}, {kDebriefDone}, 1}});
    scenario.answer("Sim_Conditions_IsEntityAlive", {idOf("Truck1")}, c.alive);
    // An index-0 record at 1.5 uses up the single allowed execution before the end.
    if (c.firedBefore) scenario.fire(1.5, 0);
    scenario.json["events"].push_back({{"at", 2.5}, {"terminate", 0}});
    scenario.json["events"].push_back({{"at", 2.7}, {"terminate", 0}});
    const Trace trace = run(scenario, 4.0);
    const Calls end = trace.callsDuring("terminate 0", 2.5);
    ASSERT_FALSE(end.empty()) << c.what;
    EXPECT_EQ(end[0], "Sim_Conditions_IsEntityAlive(6) = " + arg(c.alive)) << c.what;
    // Each reaction adds two calls after the alive query: the reaction report and the debrief.
    EXPECT_EQ(end.size(), 1 + 2 * c.reactionsAtEnd) << c.what;
    // The second terminate, at 2.7, makes no calls, so the end work runs once.
    EXPECT_EQ(trace.callsDuring("terminate 0", 2.6), Calls{}) << c.what;  // ended once
  }
}

TEST(Vantor47Invokers, ATimerSchedulesAnExtraPollOfEveryEventThatStartsNoSecondChain) {
  // A positive numeric delay adds one schedule of the tick record at attach. A delay of 0, a
  // negative delay or a non-numeric one adds none.
  const struct {
    const char* delay;
    bool scheduled;
  } cases[] = {{"30", true}, {"0", false}, {"-5", false}, {"soon", false}};
  for (const auto& c : cases) {
    Scenario scenario = withEvents({{"Timer", {{"InvokerTimer", c.delay, "", ""}}, {}, {kDebriefDone}, 9},
                                    {"Watch", {{"InvokerReach", "Tank1", "Bridge", "500"}}, {}, {}, 9}},
                                   4.0);
    const Trace trace = run(scenario, 40.0);
    const Calls attach = trace.callsDuring("attach 0");
    const std::string timer = "Sim_Behavior_Schedule(0, 30, {-2,-2,0,-1,1})";
    EXPECT_EQ(std::count(attach.begin(), attach.end(), timer), c.scheduled ? 1 : 0) << c.delay;
    // Watch's reach is asked at load and at each 4-second tick, plus at 30 when the timer tick
    // runs.
    Times polls = {0, 4, 8, 12, 16, 20, 24, 28};
    if (c.scheduled) polls.push_back(30);
    for (double t : {32.0, 36.0, 40.0}) polls.push_back(t);
    EXPECT_EQ(trace.timesOf(reached("Tank1", 500, "Bridge")), polls) << c.delay;
    // The regular schedules stay on the 4-second grid, so the timer tick neither reschedules
    // itself nor starts a second chain.
    EXPECT_EQ(trace.timesOf("Sim_Behavior_Schedule(0, 4,"), (Times{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40}))
        << c.delay;
    // The timer event itself never reacts in these runs; the timer only adds a poll.
    EXPECT_EQ(trace.count(reaction("Timer")), 0u) << c.delay;
  }
}

TEST(Vantor47Poll, ATrueConditionMakesTheEventReactAndKeepsItsInvokersUnpolled) {
  // The conditions are alternatives. 1 < 5 holds while variable 1 is 0, 1 and 2, though == 0 holds
  // only at first, and each reaction adds 1 to the variable.
  const Trace trace = run(withEvents({{"Either",
                                       {{"InvokerReach", "Tank1", "Bridge", "500"}},
                                       {{"ConditionVariable", "1", "<", "5"}, {"ConditionVariable", "1", "==", "0"}},
                                       {{"ActionVariable", "1", "+", "1"}},
                                       3}}),
                          6.0);
  // 0, 1, 2 < 5 on ticks 1 to 3; then 3 < 5 still holds, but the limit is reached.
  EXPECT_EQ(trace.timesOf(reaction("Either")), (Times{1, 2, 3}));
  // Reached is asked only at load. On the later ticks a condition still holds (variable 1 is 3 on
  // tick 4), and the invoker is not polled.
  EXPECT_EQ(trace.timesOf(reached("Tank1", 500, "Bridge")), Times{0});
}

TEST(Vantor47Poll, TheTimeConditionGatesEverythingElseOfItsEvent) {
  // While false, a time condition shuts out the event's other conditions and its invokers.
  // GatedCondition reacts only at 1 although variable 1 stays 0, and Gated's invoker is not polled
  // before 5. The operator = is not accepted, so Never does not react.
  Scenario scenario = withEvents({
      {"Alone", {}, {{"ConditionTime", ">", "2", ""}}, {}, 2},
      {"Exactly", {}, {{"ConditionTime", "==", "3", ""}}, {}, 9},
      {"Gated", {{"InvokerReach", "Tank1", "Bridge", "500"}}, {{"ConditionTime", ">", "4", ""}}, {}, 9},
      {"GatedCondition", {}, {{"ConditionVariable", "1", "==", "0"}, {"ConditionTime", "<", "2", ""}}, {}, 9},
      {"Never", {}, {{"ConditionTime", "=", "3", ""}}, {}, 9},
  });
  // The subject came and went while the gate was shut; it is back at 6.
  scenario.near("Tank1", 500, "Bridge", 2, 3).near("Tank1", 500, "Bridge", 6);
  const Trace trace = run(scenario, 8.0);
  EXPECT_EQ(trace.timesOf(reaction("Alone")), (Times{3, 4}));
  EXPECT_EQ(trace.timesOf(reaction("Exactly")), Times{3});
  // Tank1 was near between 2 and 3 while the gate was shut, so that visit is missed; the poll at 6
  // sees it, and Gated reacts then.
  EXPECT_EQ(trace.timesOf(reached("Tank1", 500, "Bridge")), (Times{0, 5, 6}));
  EXPECT_EQ(trace.timesOf(reaction("Gated")), Times{6});
  EXPECT_EQ(trace.timesOf(reaction("GatedCondition")), Times{1});
  EXPECT_EQ(trace.count(reaction("Never")), 0u);
  // Each of the five time conditions asks the time once per tick, over eight ticks.
  EXPECT_EQ(trace.count("Sim_Behavior_GetTime()"), 8u * 5u);
  EXPECT_EQ(trace.count("Sim_Conditions_GetLastBehaviorApiError"), 0u);
}

TEST(Vantor47Poll, AVariableSetInATickIsSeenByTheEventsPolledAfterIt) {
  // Events are polled in text order within a tick. Setter sets variable 2 to 1 at 3; After, polled
  // later, sees it in the same tick, and Before sees it only on the next tick.
  const Trace trace =
      run(withEvents({
              {"Before", {}, {{"ConditionVariable", "2", "==", "1"}}, {}, 1},
              {"Setter", {}, {{"ConditionTime", "==", "3", ""}}, {{"ActionVariable", "2", "=", "1"}}, 1},
              {"After", {}, {{"ConditionVariable", "2", "==", "1"}}, {}, 1},
          }),
          5.0);
  EXPECT_EQ(trace.timesOf(reaction("Setter")), Times{3});
  EXPECT_EQ(trace.timesOf(reaction("After")), Times{3});
  EXPECT_EQ(trace.timesOf(reaction("Before")), Times{4});
}

TEST(Vantor47Poll, ARandomConditionDrawsAfreshForEachEvaluationWithTheGlobalCharactersId) {
  Scenario scenario = withEvents({{"Lucky", {}, {{"ConditionRandom", "<", "30", ""}}, {}, 9},
                                  {"Invalid", {}, {{"ConditionRandom", "<", "130", ""}}, {}, 9}});
  // The host's draw is 29.5 before 1.5, 30 until 2.5 and 20 after that. So Lucky's < 30 holds at
  // ticks 1 and 3 but not at 2.
  scenario.answer("Sim_BConditions_Random", {0}, 29.5, 0, 1.5).answer("Sim_BConditions_Random", {0}, 30, 1.5, 2.5);
  scenario.answer("Sim_BConditions_Random", {0}, 20, 2.5, 9);
  const Trace trace = run(scenario, 3.0);
  EXPECT_EQ(trace.timesOf(reaction("Lucky")), (Times{1, 3}));
  // Out of range for init, but used all the same.
  EXPECT_EQ(trace.timesOf(reaction("Invalid")), (Times{1, 2, 3}));
  // There are two draws per tick, one per random condition, each passing the GlobalCharacter's id
  // 0.
  EXPECT_EQ(trace.timesOf("Sim_BConditions_Random(0)"), (Times{1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(trace.count("Sim_Conditions_GetLastBehaviorApiError"), 0u);
}

TEST(Vantor47Actions, AReactionReportsItselfThenRunsEveryActionInTextOrder) {
  // Each group is one action. The Stop Command key and the invoker group make no call, and the
  // invoker group registers no observation here.
  Scenario scenario = withEvents({{"All",
                                   {},
                                   {},
                                   {{"ActionPassMission", "", "", ""},
                                    {"ActionSound", "Cheer", "", ""},
                                    {"ActionSound", "Unknown", "", ""},
                                    {"ActionEndMission", "", "", ""},
                                    {"ActionFailMission", "", "", ""},
                                    {"Stop Command", "", "", ""},
                                    {"ActionCommand", "Blue", "Weapon Free Command", ""},
                                    {"ActionCommand", "Blue", "Fly Home", ""},
                                    {"ActionCommand", "Blue", "ActionSound", ""},
                                    {"ActionCommand", "", "Stop Command", ""},
                                    {"ActionDebrief", "Bridge \"down\"", "", ""},
                                    {"InvokerDestroy", "Sam1", "", ""}},
                                   2}});
  // The limit is 2, so the third record at 3.5 makes no calls.
  scenario.fire(1.5, 0).fire(2.5, 0).fire(3.5, 0);
  const Trace trace = run(scenario, 4.0);
  // Sound names map to their ids, with -1 for an unknown one. ActionEndMission and
  // ActionFailMission both give TmissionFailed. Each command text becomes a number in the record's
  // third field, -1 when unknown. The formation name may be empty, and quotes in the debrief text
  // are escaped in the trace.
  const Calls expected = {
      reaction("All"),
      "Sim_Script_TmissionPassed(0)",
      "Sim_Script_TplayMessage(301)",
      "Sim_Script_TplayMessage(-1)",
      "Sim_Script_TmissionFailed(0)",
      "Sim_Script_TmissionFailed(0)",
      "Sim_Actions_SendCommandToFormation(\"Blue\", {-2,-2,17,-1,3})",
      "Sim_Actions_SendCommandToFormation(\"Blue\", {-2,-2,-1,-1,3})",
      "Sim_Actions_SendCommandToFormation(\"Blue\", {-2,-2,9,-1,3})",
      "Sim_Actions_SendCommandToFormation(\"\", {-2,-2,14,-1,3})",
      debrief("Bridge \\\"down\\\""),
  };
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(0), 1.5), expected);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(0), 2.5), expected);
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(0), 3.5), Calls{});
  EXPECT_EQ(trace.count("Sim_Actions_ObserveEvent"), 0u);
}

TEST(Vantor47Actions, VariableActionsChangeTheNumberedVariableByTheirOperatorOnly) {
  // Variables start from 0, and only -, + and = change them; == leaves the variable alone. Indices
  // 0 and 11 are not changed while 10 is, and 1e3 parses as 1000.
  const struct {
    std::vector<std::string> action;
    const char* variable;
    const char* holds;  // what the checking condition compares with
  } cases[] = {
      {{"ActionVariable", "3", "-", "1"}, "3", "-1"},  {{"ActionVariable", "3", "+", "2.5"}, "3", "2.5"},
      {{"ActionVariable", "3", "=", "7"}, "3", "7"},   {{"ActionVariable", "3", "==", "7"}, "3", "0"},
      {{"ActionVariable", "11", "=", "7"}, "11", "0"}, {{"ActionVariable", "10", "=", "1e3"}, "10", "1000"},
      {{"ActionVariable", "0", "=", "7"}, "0", "0"},
  };
  for (const auto& c : cases) {
    // Change runs first at tick 1, so Check sees the new value in the same tick. Wrong uses =,
    // which never holds as a condition operator.
    const Trace trace = run(withEvents({{"Change", {}, {{"ConditionTime", "==", "1", ""}}, {c.action}, 1},
                                        {"Check", {}, {{"ConditionVariable", c.variable, "==", c.holds}}, {}, 1},
                                        {"Wrong", {}, {{"ConditionVariable", c.variable, "=", c.holds}}, {}, 1}}),
                            1.0);
    EXPECT_EQ(trace.timesOf(reaction("Check")), Times{1}) << c.action[1] << c.action[2] << c.action[3];
    EXPECT_EQ(trace.count(reaction("Wrong")), 0u);
  }
}

TEST(Vantor47Fire, OnlyAnIndexOfAnEventWithinItsLimitMakesItReact) {
  Scenario scenario = withEvents({{"First", {}, {}, {kDebriefDone}, 1}, {"Zero", {}, {}, {kDebriefDone}, 0}});
  // No reaction comes from index -1, from index 2, which is past the events, or from index 1 for
  // Zero, whose limit is 0. The second index-0 record, at 0.9, finds First's limit of 1 already
  // used.
  scenario.fire(0.5, -1).fire(0.6, 0).fire(0.7, 1).fire(0.8, 2).fire(0.9, 0);
  const Trace trace = run(scenario, 1.0);
  EXPECT_EQ(trace.timesOf(reaction("First")), Times{0.6});
  EXPECT_EQ(trace.timesOf(debrief("Done")), Times{0.6});
  for (int index : {-1, 1, 2}) EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(index)), Calls{}) << index;
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(0), 0.85), Calls{});
}

TEST(Vantor47Fire, AfterTerminateNothingIsHandledAndTheChainEnds) {
  Scenario scenario = withEvents({{"Ticks", {}, {{"ConditionVariable", "1", "==", "0"}}, {}, 99}});
  // The terminate at 2.5 stops reactions. The tick scheduled at 2 still arrives at 3 but neither
  // reacts nor reschedules, and the record at 3.5 is ignored.
  scenario.json["events"].push_back({{"at", 2.5}, {"terminate", 0}});
  scenario.fire(3.5, 0);
  const Trace trace = run(scenario, 6.0);
  EXPECT_EQ(trace.timesOf(reaction("Ticks")), (Times{1, 2}));
  EXPECT_EQ(trace.timesOf("> handleEvent 0 {-2,-2,0,-1,1}"), (Times{1, 2, 3}));
  EXPECT_EQ(trace.timesOf("Sim_Behavior_Schedule(0"), (Times{0, 1, 2}));
}

TEST(Vantor47Fire, SuspendAndResumeAreNotPassedOnToTheEvents) {
  Scenario scenario = withEvents({{"Fired", {}, {}, {kDebriefDone}, 9}});
  // The record arriving while suspended makes no reaction, and the one after resume does. The
  // ticks at 1 and 2 add none, since the event has no conditions.
  scenario.json["events"].push_back({{"at", 1.5}, {"suspend", 0}});
  scenario.fire(1.6, 0);
  scenario.json["events"].push_back({{"at", 1.7}, {"resume", 0}});
  scenario.fire(1.8, 0);
  const Trace trace = run(scenario, 2.0);
  EXPECT_EQ(trace.timesOf(reaction("Fired")), Times{1.8});
}

}  // namespace
}  // namespace vantor47_test
