// The GlobalCharacter's events through the stand-in host: what reset hands
// the host, each reaction's calls in order with what its records do, the
// latched polls call by call, and the records that reach no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor09_test {
namespace {

// Each helper renders a host call exactly as the trace writes it, through callText, so the
// expected lists can be compared with the trace line for line; names are quoted with str and
// numbers are written with arg.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string sound(std::string_view name, double delay = 0.0) {
  // The id comes from soundIdOf, the same numbering that the scenario hands the host, so the texts
  // match whatever ids the tables assign.
  return callText("Sim_Actions_PlaySound", {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
// The record that fires event n; the tests show that n outside 1 to 16 (0, 17, -1) is ignored.
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// A record scheduled to the entity with delay 0 that carries triggerState; the event slot is -1
// because it fires no event.
std::string record(std::string_view entity, int triggerState) {
  return callText("Sim_Behavior_Schedule", {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
// A lookup by name followed by its answer, e.g. "... = 7" when idOf gives 7.
std::string entityId(std::string_view name) {
  return callText("Sim_Behavior_GetEntityId", {str(name)}) + " = " + arg(idOf(name));
}
Calls entityIds(const std::vector<std::string>& names) {
  Calls calls;
  for (const std::string& name : names) calls.push_back(entityId(name));
  return calls;
}
std::string soundId(std::string_view name) {
  return callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(soundIdOf(name));
}
// For each target, the id lookup and then the destruction subscription carrying event n's fire
// record; the destroy tests below show that destroying such a target makes event n react at once.
Calls observed(int event, const std::vector<std::string>& targets) {
  Calls calls;
  for (const std::string& target : targets) {
    calls.push_back(entityId(target));
    calls.push_back(callText("Sim_Actions_ObserveEventDestroyed", {"0", arg(idOf(target)), fireRecord(event)}));
  }
  return calls;
}
// Arguments are subject id, distance and object id, with the host's answer appended after " = ".
std::string query(std::string_view function, std::string_view subject, double distance, std::string_view object,
                  int answer) {
  return callText(function, {arg(idOf(subject)), arg(distance), arg(idOf(object))}) + " = " + arg(answer);
}
std::string reachedQuery(std::string_view subject, double distance, std::string_view object, int answer = 0) {
  return query("Sim_Behavior_IsEntityReached", subject, distance, object, answer);
}
std::string leftQuery(std::string_view subject, double distance, std::string_view object, int answer = 0) {
  return query("Sim_Behavior_IsEntityLeft", subject, distance, object, answer);
}
// The GlobalCharacter's own tick record; every tick ends by rescheduling it to entity 0 with delay
// 1, which keeps the one-second chain going.
const std::string kTick = "{-2,-2,0,-1,1}";
std::string globalTick() { return "handleEvent 0 " + kTick; }
std::string rescheduleGlobal() { return callText("Sim_Behavior_Schedule", {"0", "1", kTick}); }

// The reactions' timeline (records with delay 0) from `from` on, with what
// the programs do.
Calls timeline(const Trace& trace, double from = 0.0) { return reactionTimeline(trace, from, {"Sim_Script_"}); }
// Tags every call with the same time, for reactions that happen within a single delivery.
Calls stamped(double time, const Calls& calls) {
  Calls out;
  for (const std::string& call : calls) out.push_back(at(time, call));
  return out;
}
Calls joined(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The reached queries of one tick with every latch clear, event by event
// from 2 to 9, each with its answer 0.
struct Polled {
  const char* subject;
  double distance;
  const char* object;
};
// 17 pairs in poll order: indices 0-3 belong to event 2, 4 to 3, 5 to 4, 6 to 5, 7 to 6, 8-11 to
// 7, 12 to 8 and 13-16 to 9.
const Polled kPolled[] = {
    {"MI24_1", 1500, "Dome_3"},          {"MI24_2", 1500, "Dome_3"},
    {"MI24_3", 1500, "Dome_3"},          {"MI24_4", 1500, "Dome_3"},
    {"PatriotL3", 9000, "Wave1SU-35_4"}, {"PatriotL4", 10000, "Wave3_Mig29_2"},
    {"SenTakeoff", 1000, "Buick1_F15"},  {"Buick1_F15", 18000, "PatriotRadar"},
    {"PatriotCom", 5000, "MI24_4"},      {"PatriotL1", 5000, "MI24_1"},
    {"PatriotL2", 5000, "MI24_2"},       {"PatriotRadar", 5000, "MI24_3"},
    {"Wave2_TU22_1", 28000, "AAA50_1"},  {"Wave1SU-35_1", 10000, "AAA50_1"},
    {"Wave1SU-35_2", 10000, "AAA50_1"},  {"Wave1SU-35_3", 10000, "AAA50_1"},
    {"Wave1SU-35_4", 10000, "AAA50_1"},
};

// Reset, handled during attach of entity 0, first asks for the call interval (answer 1) and then
// walks the events in number order: each looks up its sound and entities, and each polled event
// asks the reached question of every pair once, which sets the latches' starting state.
TEST(Vantor09Events, ResetFollowsTheNumberedListOfEachEvent) {
  Scenario scenario;
  scenario.addGlobal();
  const Trace trace = run(scenario, 0.5);
  // The reached queries of kPolled[first] to kPolled[first + n - 1], all answered 0 because
  // nothing is near in this scenario.
  auto latches = [](std::size_t first, std::size_t n) {
    Calls calls;
    for (std::size_t i = first; i < first + n; ++i) {
      calls.push_back(reachedQuery(kPolled[i].subject, kPolled[i].distance, kPolled[i].object));
    }
    return calls;
  };
  // Some events look up no sound: event 5 (BuickTakeoff) and event 14 (RedStar). "Vantor097" is
  // looked up twice, by events 3 and 4, and "Vantor0910" four times, so lookups are made per
  // event, not per name.
  const Calls expected = joined({
      {callText("Sim_Conditions_GetCharacterCallInterval", {"0"}) + " = 1"},
      {soundId("Vantor0910"), entityId("SenSuccess")},
      observed(1, {"Dome_1"}),
      {soundId("Vantor099")},
      entityIds({"MI24_1", "MI24_2", "MI24_3", "MI24_4", "Dome_3"}),
      latches(0, 4),
      {soundId("Vantor097"), entityId("PatriotL3"), entityId("Wave1SU-35_4")},
      latches(4, 1),
      {soundId("Vantor097"), entityId("PatriotL4"), entityId("Wave3_Mig29_2")},
      latches(5, 1),
      {entityId("SenTakeoff"), entityId("Buick1_F15")},
      latches(6, 1),
      {soundId("Vantor096"), entityId("Buick1_F15"), entityId("PatriotRadar")},
      latches(7, 1),
      {soundId("Vantor098")},
      entityIds({"PatriotCom", "MI24_4", "PatriotL1", "MI24_1", "PatriotL2", "MI24_2", "PatriotRadar", "MI24_3"}),
      latches(8, 4),
      {soundId("Vantor0911"), entityId("Wave2_TU22_1"), entityId("AAA50_1")},
      latches(12, 1),
      {soundId("Vantor093")},
      entityIds({"Wave1SU-35_1", "AAA50_1", "Wave1SU-35_2", "Wave1SU-35_3", "Wave1SU-35_4"}),
      latches(13, 4),
      {soundId("Vantor0910"), entityId("SenSuccess")},
      observed(10, {"Dome_2"}),
      {soundId("Vantor0910"), entityId("SenSuccess")},
      observed(11, {"Dome_3"}),
      {soundId("Vantor0910"), entityId("SenSuccess")},
      observed(12, {"Radome_2"}),
      {soundId("General_26")},
      observed(13, {"MI24_1", "Wave1SU-35_3"}),
      observed(14, {"Wave1SU-35_1", "Wave2_TU22_1"}),
      {soundId("General_37")},
      observed(15, {"MI24_2", "Wave2_SU27_1", "Wave3_SU24_1"}),
      {soundId("General79")},
      observed(16, {"MI24_3", "Wave1SU-35_2", "Wave3_Mig29_1"}),
  });
  // Only the calls made while attach of entity 0 is handled; nothing from the ticks is included.
  EXPECT_EQ(trace.callsDuring("attach 0"), expected);
}

// Two helicopters reach Dome_3 on one tick: one reaction, both latches set.
// Each helicopter fires at its AAA site when its record arrives and at
// Dome_3 30, 32, 35 and 36 ticks later; none flies its path.
TEST(Vantor09Events, ChopperReachSendsTheFourHelicoptersIn) {
  // Both helicopters come near at 10.5, so the first tick to see them is the one at 11; event 2
  // reacts once and sends state 2 to all four helicopters, whose launches at Dome_3 then come at
  // 11 + 30, 32, 35 and 36.
  Scenario scenario;
  scenario.addGlobal().addAll(kHelicopters);
  scenario.near("MI24_2", 1500.0, "Dome_3", 10.5).near("MI24_3", 1500.0, "Dome_3", 10.5);
  const Trace trace = run(scenario, 320);
  // Starting at 5 leaves out the helicopters' opening Mhover scripts at 1.
  EXPECT_EQ(timeline(trace, 5),
            joined({stamped(11, {sound("Vantor099", 1.0), reaction("ChopperReach"), record("MI24_1", 2),
                                 record("MI24_2", 2), record("MI24_3", 2), record("MI24_4", 2),
                                 launch("MI24_1", "AAA50_1", 1), launch("MI24_2", "AAA50_1", 0),
                                 launch("MI24_3", "AAA50_2", 1), launch("MI24_4", "AAA50_2", 0)}),
                    stamped(41, {launch("MI24_1", "Dome_3", 1)}), stamped(43, {launch("MI24_2", "Dome_3", 1)}),
                    stamped(46, {launch("MI24_3", "Dome_3", 1)}), stamped(47, {launch("MI24_4", "Dome_3", 1)})}));
  // On the tick at 11 the reaction happens in the middle of the poll, right after the first answer
  // of 1 (MI24_2). The rest of the reached half still runs, and then the two latches that were
  // just set, MI24_2 and MI24_3, are asked the left question within the same tick.
  const Calls atEleven = trace.callsDuring(globalTick(), 11);
  const Calls expected = {reachedQuery("MI24_1", 1500, "Dome_3"),
                          reachedQuery("MI24_2", 1500, "Dome_3", 1),
                          sound("Vantor099", 1.0),
                          reaction("ChopperReach"),
                          record("MI24_1", 2),
                          record("MI24_2", 2),
                          record("MI24_3", 2),
                          record("MI24_4", 2),
                          reachedQuery("MI24_3", 1500, "Dome_3", 1),
                          reachedQuery("MI24_4", 1500, "Dome_3"),
                          leftQuery("MI24_2", 1500, "Dome_3"),
                          leftQuery("MI24_3", 1500, "Dome_3")};
  // Only a prefix is compared, because the tick goes on with the other events' queries and ends
  // with the reschedule.
  ASSERT_GE(atEleven.size(), expected.size());
  EXPECT_EQ(Calls(atEleven.begin(), atEleven.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

// A destruction reacts at its own time, not on the next tick. SenSuccess runs TsensorOff within
// the delivery of its state-4 record. Two different events react here, one for each dome. Starting
// at 1.2 leaves out SenSuccess's TvisibleOff at 1.
TEST(Vantor09Events, TwoDomesLostGiveTwoDebriefsAndTwoRecordsToSenSuccess) {
  Scenario scenario;
  scenario.addGlobal().add("SenSuccess").destroy(1.5, "Dome_2").destroy(2.5, "Dome_1");
  EXPECT_EQ(timeline(run(scenario, 4), 1.2),
            joined({stamped(1.5, {sound("Vantor0910"), debrief("Dome2Destroyed"), reaction("Dome2_Destroyed"),
                                  record("SenSuccess", 4), script("TsensorOff", "SenSuccess")}),
                    stamped(2.5, {sound("Vantor0910"), debrief("Dome1Destroyed"), reaction("Dome1_Destroyed"),
                                  record("SenSuccess", 4), script("TsensorOff", "SenSuccess")})}));
}

// Eleven destructions in all, one at 1.5 and ten from 2.5 to 11.5, yet only ten reactions, from
// 1.5 to 10.5, each with no sound. At 11.5 no fire record for event 14 reaches the GlobalCharacter
// at all.
TEST(Vantor09Events, RedStarOnlyNamesItselfTenTimes) {
  Scenario scenario;
  scenario.addGlobal().destroy(1.5, "Wave2_TU22_1");
  for (int i = 0; i < 10; ++i) scenario.destroy(2.5 + i, "Wave1SU-35_1");
  const Trace trace = run(scenario, 13);
  Calls expected;
  for (int i = 0; i < 10; ++i) expected.push_back(at(1.5 + i, reaction("RedStar")));
  EXPECT_EQ(timeline(trace), expected);
  EXPECT_TRUE(trace.callsDuring("handleEvent 0 " + fireRecord(14), 11.5).empty());
}

// Every case starts from a scenario that holds only the GlobalCharacter, so records are scheduled
// but no receiving program answers them.
TEST(Vantor09Events, SingleReactions) {
  struct Case {
    const char* label;
    std::function<void(Scenario&)> events;
    Calls expected;
  };
  // Dome_3 destroyed twice reacts once, while Yeeha, LittleRuskie and Fantastic react at every
  // destruction. In the last case event 5, fired twice, reacts once, and events 3 and 9, fired at
  // 2.5, react in the order they were fired; event 9 sends no record.
  const Case cases[] = {
      {"Dome_3", [](Scenario& s) { s.destroy(1.5, "Dome_3").destroy(2.5, "Dome_3"); },
       stamped(1.5,
               {sound("Vantor0910"), debrief("Dome3Destroyed"), reaction("Dome3_Destroyed"), record("SenSuccess", 4)})},
      {"Radome_2", [](Scenario& s) { s.destroy(1.5, "Radome_2"); },
       stamped(1.5, {sound("Vantor0910"), debrief("Radome2Destroyed"), reaction("Radome2_Destroyed"),
                     record("SenSuccess", 4)})},
      {"the other installations have no event",
       [](Scenario& s) {
         // None of these eleven is among the targets that reset subscribes, so destroying them
         // produces no reaction.
         for (const char* e : {"Radome_1", "Antenna_1", "Building_3", "Castle_2", "PatriotCom", "PatriotRadar",
                               "MI24_4", "Wave2_SU27_2", "Wave3_SU24_2", "Wave1SU-35_4", "AAA50_1"}) {
           s.destroy(1.5, e);
         }
       },
       {}},
      {"Yeeha", [](Scenario& s) { s.destroy(1.5, "MI24_1").destroy(2.5, "Wave1SU-35_3").destroy(3.5, "MI24_1"); },
       joined({stamped(1.5, {sound("General_26"), reaction("Yeeha")}),
               stamped(2.5, {sound("General_26"), reaction("Yeeha")}),
               stamped(3.5, {sound("General_26"), reaction("Yeeha")})})},
      {"LittleRuskie",
       [](Scenario& s) { s.destroy(1.5, "MI24_2").destroy(2.5, "Wave2_SU27_1").destroy(3.5, "Wave3_SU24_1"); },
       joined({stamped(1.5, {sound("General_37"), reaction("LittleRuskie")}),
               stamped(2.5, {sound("General_37"), reaction("LittleRuskie")}),
               stamped(3.5, {sound("General_37"), reaction("LittleRuskie")})})},
      {"Fantastic",
       [](Scenario& s) { s.destroy(1.5, "MI24_3").destroy(2.5, "Wave1SU-35_2").destroy(3.5, "Wave3_Mig29_1"); },
       joined({stamped(1.5, {sound("General79"), reaction("Fantastic")}),
               stamped(2.5, {sound("General79"), reaction("Fantastic")}),
               stamped(3.5, {sound("General79"), reaction("Fantastic")})})},
      {"fire records: 0, 17 and -1 are ignored", [](Scenario& s) { s.fire(1.5, 0).fire(1.5, 17).fire(1.5, -1); }, {}},
      // A polled event fired by index reacts without its condition, once.
      {"fire records for polled events", [](Scenario& s) { s.fire(1.5, 5).fire(2.5, 5).fire(2.5, 3).fire(2.5, 9); },
       joined({stamped(1.5, {reaction("BuickTakeoff"), record("SenTakeoff", 4)}),
               stamped(2.5, {sound("Vantor097"), reaction("PatLaunch1"), record("PatriotL3", 2), sound("Vantor093"),
                             reaction("Wave1Close")})})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    c.events(scenario);
    // Every case runs to 6 s and compares the whole timeline, so an empty expected list means no
    // reaction call at all.
    EXPECT_EQ(timeline(run(scenario, 6)), c.expected);
  }
}

// A pair comes near at 2.5 and the event reacts on the tick at 3. Where the event sends a record,
// its receiver is added, so the receiver's answer (a launch or TsensorOff) shows up at the same
// time. Events 6 to 9 send no record.
TEST(Vantor09Events, EachPolledConditionReactsWithItsOwnCalls) {
  struct Case {
    Polled pair;
    const char* receiver;  // the program that the record reaches, or null
    Calls expected;
  };
  const Case cases[] = {
      {{"PatriotL3", 9000, "Wave1SU-35_4"},
       "PatriotL3",
       {sound("Vantor097"), reaction("PatLaunch1"), record("PatriotL3", 2), launch("PatriotL3", "Wave1SU-35_4", 1)}},
      {{"PatriotL4", 10000, "Wave3_Mig29_2"},
       "PatriotL4",
       {sound("Vantor097"), reaction("PatLaunch2"), record("PatriotL4", 2), launch("PatriotL4", "Wave3_Mig29_2", 1)}},
      {{"SenTakeoff", 1000, "Buick1_F15"},
       "SenTakeoff",
       {reaction("BuickTakeoff"), record("SenTakeoff", 4), script("TsensorOff", "SenTakeoff")}},
      {{"Buick1_F15", 18000, "PatriotRadar"}, nullptr, {sound("Vantor096"), reaction("BuickClose")}},
      {{"PatriotL2", 5000, "MI24_2"}, nullptr, {sound("Vantor098"), reaction("ChopperClose")}},
      {{"Wave2_TU22_1", 28000, "AAA50_1"}, nullptr, {sound("Vantor0911"), reaction("TU22Close")}},
      {{"Wave1SU-35_4", 10000, "AAA50_1"}, nullptr, {sound("Vantor093"), reaction("Wave1Close")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair.subject);
    Scenario scenario;
    scenario.addGlobal();
    if (c.receiver != nullptr) scenario.add(c.receiver);
    scenario.near(c.pair.subject, c.pair.distance, c.pair.object, 2.5);
    // Starting at 1.5 leaves out the receiver's opening script at 1.
    EXPECT_EQ(timeline(run(scenario, 5), 1.5), stamped(3, c.expected));
  }
}

// Every tick asks each polled condition one question: reached while its
// latch is clear, left while it is set; each event its reached half first.
TEST(Vantor09Events, ThePollAsksReachedWhileClearAndLeftWhileSet) {
  // The pair is near from 2.5 to 3.5. At 2 reached answers 0. At 3 it answers 1, the event reacts
  // and left is asked in the same tick (answer 0). At 4 left answers 1 and clears the latch
  // without a reaction. At 5 reached is asked again.
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("PatriotL4", 10000.0, "Wave3_Mig29_2", 2.5, 3.5);
  const Trace trace = run(scenario, 5.5);
  // Builds one whole tick: every other pair asks reached with answer 0, the PatriotL4 pair is
  // replaced by the given calls, and the reschedule comes last.
  auto tickWith = [](const Calls& event4) {
    Calls calls;
    for (std::size_t i = 0; i < std::size(kPolled); ++i) {
      // Index 5 is PatriotL4's pair, the one pair of event 4.
      if (i == 5) {
        calls.insert(calls.end(), event4.begin(), event4.end());
      } else {
        calls.push_back(reachedQuery(kPolled[i].subject, kPolled[i].distance, kPolled[i].object));
      }
    }
    calls.push_back(rescheduleGlobal());
    return calls;
  };
  EXPECT_EQ(trace.callsDuring(globalTick(), 2), tickWith({reachedQuery("PatriotL4", 10000, "Wave3_Mig29_2")}));
  EXPECT_EQ(trace.callsDuring(globalTick(), 3),
            tickWith({reachedQuery("PatriotL4", 10000, "Wave3_Mig29_2", 1), sound("Vantor097"), reaction("PatLaunch2"),
                      record("PatriotL4", 2), leftQuery("PatriotL4", 10000, "Wave3_Mig29_2")}));
  EXPECT_EQ(trace.callsDuring(globalTick(), 4), tickWith({leftQuery("PatriotL4", 10000, "Wave3_Mig29_2", 1)}));
  EXPECT_EQ(trace.callsDuring(globalTick(), 5), tickWith({reachedQuery("PatriotL4", 10000, "Wave3_Mig29_2")}));
}

// Close at attach, "BuickTakeoff" starts latched: it reacts only after the
// F-15 has left and come back.
TEST(Vantor09Events, AConditionLatchedAtResetMustBeLeftFirst) {
  // Near from 0 to 3.5 and again from 5.5. Reached answers 1 at attach, which sets the latch
  // without a reaction; left is asked at 1 to 4 and clears the latch at 4; reached answers 0 at 5
  // and 1 at 6, which reacts, and left follows at 6, 7 and 8.
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("SenTakeoff", 1000.0, "Buick1_F15", 0, 3.5).near("SenTakeoff", 1000.0, "Buick1_F15", 5.5);
  const Trace trace = run(scenario, 8.5);
  // The argument list as the trace writes it, so timesOf matches only this pair's queries.
  const std::string pair = arg(idOf("SenTakeoff")) + ", 1000, " + arg(idOf("Buick1_F15"));
  EXPECT_EQ(trace.timesOf("Sim_Behavior_IsEntityReached(" + pair + ")"), (std::vector<double>{0, 5, 6}));
  EXPECT_EQ(trace.timesOf("Sim_Behavior_IsEntityLeft(" + pair + ")"), (std::vector<double>{1, 2, 3, 4, 6, 7, 8}));
  EXPECT_EQ(trace.timesOf(reaction("BuickTakeoff")), std::vector<double>{6});
}

// Resumed, the GlobalCharacter's immediate tick finds its events still
// suspended; a condition that came and went meanwhile does not react, and
// what was destroyed meanwhile is lost.
TEST(Vantor09Events, SuspendAndResumeOfTheGlobalCharacter) {
  // Suspended from 2.5 to 4.5. The Buick pair is near only from 3.2 to 3.8, inside the suspension.
  // Dome_1 is destroyed at 3.5, also inside it. The TU22 pair is near from 4.2 on, and it reacts
  // only on the tick at 5.5, one second after resume.
  Scenario scenario;
  scenario.addGlobal();
  scenario.near("Buick1_F15", 18000.0, "PatriotRadar", 3.2, 3.8).near("Wave2_TU22_1", 28000.0, "AAA50_1", 4.2);
  scenario.suspend(2.5, kGlobal).destroy(3.5, "Dome_1").resume(4.5, kGlobal);
  const Trace trace = run(scenario, 8);
  // The tick made at resume does nothing but reschedule; it asks no questions.
  EXPECT_EQ(trace.callsDuring("resume 0", 4.5), Calls{rescheduleGlobal()});
  EXPECT_EQ(trace.count(reaction("BuickClose")), 0u);
  EXPECT_EQ(trace.count(reaction("Dome1_Destroyed")), 0u);
  EXPECT_EQ(trace.timesOf(reaction("TU22Close")), std::vector<double>{5.5});
}

}  // namespace
}  // namespace vantor09_test
