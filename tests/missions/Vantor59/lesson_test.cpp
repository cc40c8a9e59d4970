// The formation lesson in the real module: the four flights share the lesson
// stage, so the player who moves from flight to flight in turn is briefed
// once per flight, and the wingmen of the flight he leads take their list in
// the update after their leader's briefing; a flight flown out of turn only
// shows its text.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor59_test {
namespace {

std::string tickOf(std::string_view entity) { return "handleEvent " + arg(idOf(entity)) + " {-2,-2,0,-1,1}"; }
std::string query(std::string_view function, std::string_view entity, int answer) {
  return callText(function, {arg(idOf(entity))}) + " = " + arg(answer);
}
std::string play(std::string_view speaker, std::string_view sound, double delay) {
  return callText("Sim_Actions_PlaySound", {arg(idOf(speaker)), arg(soundIdOf(sound)), arg(delay), "1"});
}

// The flights' members, with their formation positions.
void addFlights(Scenario& scenario) {
  for (const auto* flight : {&kAustin, &kBuick, &kCorvette, &kDodge}) {
    for (std::size_t i = 0; i < flight->size(); ++i) {
      scenario.add((*flight)[i]);
      scenario.answer("Sim_Conditions_GetMyFormationPosition", (*flight)[i], static_cast<int>(i + 1));
    }
  }
}

// The player flies `flight`'s leader from `from` until `until`.
void flies(Scenario& scenario, const std::vector<std::string>& flight, double from, double until) {
  scenario.answer("Sim_Conditions_IsControlledByPlayer", flight[0], 1, from, until);
  for (std::size_t i = 1; i < flight.size(); ++i) {
    scenario.answer("Sim_Conditions_IsLeaderControlledByPlayer", flight[i], 1, from, until);
  }
}

TEST(Vantor59Lesson, ThePlayerIsBriefedOncePerFlightInTurnAndItsWingmenTakeTheirList) {
  Scenario scenario;
  addFlights(scenario);
  flies(scenario, kAustin, 0, 9.5);
  flies(scenario, kBuick, 10, 19.5);
  flies(scenario, kCorvette, 20, 29.5);
  flies(scenario, kDodge, 30, 1e9);
  const Trace trace = run(scenario, 33);

  std::vector<std::string> briefings;
  for (const Line& line : trace.filter({"Sim_Actions_PlaySound("})) {
    for (const auto* flight : {&kAustin, &kBuick, &kCorvette, &kDodge}) {
      if (line.text.starts_with("Sim_Actions_PlaySound(" + arg(idOf((*flight)[0])) + ",")) {
        briefings.push_back(arg(line.time) + " " + line.text);
      }
    }
  }
  EXPECT_EQ(briefings, (std::vector<std::string>{
                           "1 " + play("Austin1", "MultiForm01", 6), "1 " + play("Austin1", "MultiForm02", 21),
                           "1 " + play("Austin1", "MultiForm03", 36), "10 " + play("Buick1", "MultiForm07", 5),
                           "20 " + play("Corvette1", "MultiForm10", 3), "20 " + play("Corvette1", "MultiForm11", 10),
                           "30 " + play("Dodge1", "MultiForm15", 3), "30 " + play("Dodge1", "MultiForm16", 10)}));
  EXPECT_EQ(trace.timesOf(callText("Sim_Actions_PlayFrase", {arg(idOf("Austin1")), str("@"), "0"})),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(trace.count("Sim_Script_TdisplayText("), 0u);

  // Each leader ticks before its wingmen, so they hand over in the tick of the briefing.
  const std::string reschedule = ", 1, {-2,-2,0,-1,1})";
  for (const auto& [wingman, time] :
       std::vector<std::pair<std::string, double>>{{"Austin2", 1}, {"Buick3", 10}, {"Corvette2", 20}, {"Dodge4", 30}}) {
    SCOPED_TRACE(wingman);
    std::vector<std::string> expected;
    if (wingman == "Austin2") expected.push_back(query("Sim_Conditions_IsControlledByPlayer", wingman, 0));
    const int position = wingman.back() - '0';
    expected.push_back(query("Sim_Conditions_GetMyFormationPosition", wingman, position));
    expected.push_back(query("Sim_Conditions_IsLeaderControlledByPlayer", wingman, 1));
    expected.push_back(callText("Sim_Behavior_SetEndCycle", {arg(idOf(wingman))}));
    expected.push_back("Sim_Behavior_Schedule(" + arg(idOf(wingman)) + reschedule);
    EXPECT_EQ(trace.callsDuring(tickOf(wingman), time), expected);
  }
}

TEST(Vantor59Lesson, AFlightFlownOutOfTurnShowsItsTextAndLeavesTheStage) {
  Scenario scenario;
  addFlights(scenario);
  scenario.answer("Sim_Conditions_IsControlledByPlayer", "Dodge2", 1, 0, 3.5);
  scenario.answer("Sim_Conditions_IsControlledByPlayer", "Austin1", 1, 3.5, 1e9);
  const Trace trace = run(scenario, 5);
  EXPECT_EQ(
      trace.timesOf(callText("Sim_Script_TdisplayText",
                             {arg(idOf("Dodge2")), str("YOU ARE IN DODGE FORMATION. THIS IS WRONG FORMATION !!!")})),
      (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(trace.count("Sim_Script_TdisplayText("), 3u);
  // The stage was still 0.0 when the player reached Austin1.
  EXPECT_EQ(trace.timesOf("Sim_Actions_PlaySound("), (std::vector<double>{4, 4, 4}));
}

}  // namespace
}  // namespace vantor59_test
