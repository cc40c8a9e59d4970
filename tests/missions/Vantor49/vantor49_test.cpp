// Vantor49, the air fight over the SA-6 sites: the roster, the launchers'
// programs, and the radar and loss-count events through the stand-in host.
#include "vantor49.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// Each side's six aircraft, in the order reset looks them up and observes them.
const std::vector<std::string> kBlueAircraft = {"Austin1", "Austin2", "Buick1", "Buick2", "Buick3", "Buick4"};
const std::vector<std::string> kRedAircraft = {"Corvette1", "Corvette2", "Dodge1", "Dodge2", "Dodge3", "Dodge4"};
// The 26 mission entities in init order, which vantor49() numbers from 1.
const std::vector<std::string> kInitOrder = {
    "Austin1",     "Austin2",    "Blue_SA6L_1", "Blue_SA6L_2", "Blue_SA6L_3", "Blue_SA6R_1", "Blue_SA6R_2",
    "Blue_SA6R_3", "Buick1",     "Buick2",      "Buick3",      "Buick4",      "Corvette1",   "Corvette2",
    "Dodge1",      "Dodge2",     "Dodge3",      "Dodge4",      "Red_SA6L_1",  "Red_SA6L_2",  "Red_SA6L_3",
    "Red_SA6L_4",  "Red_SA6R_1", "Red_SA6R_2",  "Red_SA6R_3",  "Red_SA6R_4"};
// The four sounds, which vantor49() numbers from 500.
const std::vector<std::string> kSounds = {"Pellor3", "Pellor4", "Pellor5", "Pellor6"};

// Built on first call and shared by every test, so each scenario sees the same ids.
const Module& vantor49() {
  static const Module module{VANTOR49_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}
// Ties the shared scenario type to this module so tests can construct it with no argument.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor49()) {}
};
// The entity's id as written in a call's text, taken from the module.
std::string id(std::string_view entity) { return arg(vantor49().entityId(entity)); }
// Expected text of the call that reports a reaction by its name.
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// Expected sound call for the id the module gives that sound.
std::string play(std::string_view sound) {
  return callText("Sim_Actions_PlaySound", {"0", arg(vantor49().soundId(sound)), "0", "1"});
}
// Expected schedule of the fire record for event with 0 as the first argument, the form the loss
// counters use to fire the warning and win events.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// Expected schedule of the record {2,-2,0,-1,7} on the launcher's own id, issued when its radar is
// destroyed.
std::string switchedOff(std::string_view launcher) {
  return callText("Sim_Behavior_Schedule", {id(launcher), "0", "{2,-2,0,-1,7}"});
}
std::string disableCombat(std::string_view launcher) { return callText("Sim_Script_TdisableCombat", {id(launcher)}); }
// A look-up line with the host's answer after " = ".
std::string lookUp(std::string_view entity) {
  return callText("Sim_Behavior_GetEntityId", {str(entity)}) + " = " + id(entity);
}
// Expected observation of the entity's destruction, carrying the same record form fired()
// schedules for event.
std::string observe(std::string_view entity, int event) {
  return callText("Sim_Actions_ObserveEventDestroyed", {"0", id(entity), "{-2,-2,0," + std::to_string(event) + ",4}"});
}

// SA6R radars number 3 blue plus 4 red, hence 7 passive rows; launchers pair Sam10MilesBehavior
// with a trigger program, aircraft carry CAPBehavior alone, and no row has a motion program.
TEST(Vantor49Roster, TwentySevenPrototypesSevenPassiveRadarsAndTheLaunchersLibraryBeforeTrigger) {
  ASSERT_EQ(vantor49::kCharacters.size(), kInitOrder.size());
  int passive = 0;
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    const std::string& name = kInitOrder[i];
    SCOPED_TRACE(name);
    EXPECT_EQ(vantor49::kCharacters[i].className, name + "Character");
    // A character built straight from its row, outside any registry.
    runtime::MissionCharacter character(vantor49::kCharacters[i]);
    EXPECT_EQ(character.motionProgram(), nullptr);
    if (name.find("SA6R") != std::string::npos) {
      ++passive;
      EXPECT_EQ(character.library(), nullptr);
      EXPECT_EQ(character.triggerProgram(), nullptr);
      continue;
    }
    ASSERT_NE(character.library(), nullptr);
    if (name.find("SA6L") != std::string::npos) {
      EXPECT_EQ(character.library()->getName(), "Sam10MilesBehavior");
      ASSERT_NE(character.triggerProgram(), nullptr);
      EXPECT_EQ(character.triggerProgram()->getName(), name + "TriggerBehavior");
    } else {
      EXPECT_EQ(character.library()->getName(), "CAPBehavior");
      EXPECT_EQ(character.triggerProgram(), nullptr);
    }
  }
  EXPECT_EQ(passive, 7);
  // The last row, so the table ends with the fourth red radar.
  EXPECT_STREQ(vantor49::kCharacters[25].className, "Red_SA6R_4Character");
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // 27 prototypes are the 26 rows plus the GlobalCharacter.
  EXPECT_EQ(registry.prototypeCount(), 27u);
}

// Trigger states 1, 2 and 1 at 3.5, 5.5 and 6.5: only the 2 disables combat, and no other script
// call is made.
TEST(Vantor49Programs, ALauncherIsIdleUntilState2SwitchesItsCombatOff) {
  Scenario scenario;
  scenario.add("Red_SA6L_3").add("Blue_SA6L_1");
  scenario.setStates(3.5, "Red_SA6L_3", 1, kEnded).setStates(5.5, "Red_SA6L_3", 2, kEnded);
  scenario.setStates(6.5, "Red_SA6L_3", 1, kEnded);
  const Trace trace = run(scenario, 8);
  EXPECT_EQ(trace.timesOf(disableCombat("Red_SA6L_3")), std::vector<double>{5.5});
  EXPECT_EQ(trace.count("Sim_Script_"), 1u);
  // The site's behaviour ends each of its cycles, before and after.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {id("Red_SA6L_3")})),
            atTicks({1, 2, 3, 4, 5, 6, 7, 8}, 1));
}

TEST(Vantor49Programs, ASuspendRecordStopsOnlyTheLaunchersProgram) {
  Scenario scenario;
  scenario.add("Blue_SA6L_2").deliver(2.5, "Blue_SA6L_2", {{"type", 5}});
  scenario.setStates(3.5, "Blue_SA6L_2", 2, kEnded).deliver(4.5, "Blue_SA6L_2", {{"type", 6}});
  scenario.setStates(5.5, "Blue_SA6L_2", 2, kEnded);
  const Trace trace = run(scenario, 7);
  // The state set while suspended waits for the first tick after the resume;
  // the one set after the resume acts at once.
  EXPECT_EQ(trace.timesOf(disableCombat("Blue_SA6L_2")), (std::vector<double>{5, 5.5}));
  // The library behaviour keeps ending its cycles through the suspension, one call on every tick
  // from 1 to 7.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetEndCycle", {id("Blue_SA6L_2")})),
            atTicks({1, 2, 3, 4, 5, 6, 7}, 1));
}

// The same command 17 reaches launcher and radar at 2.5; only the launcher's library behaviour
// enables combat, and the radar's handling makes no call at all.
TEST(Vantor49Programs, ACommandIsTheLibraryBehavioursAndARadarIgnoresIt) {
  Scenario scenario;
  scenario.add("Blue_SA6L_1").add("Blue_SA6R_1").add("Austin1");
  scenario.deliver(2.5, "Blue_SA6L_1", {{"type", 3}, {"command", 17}});
  scenario.deliver(2.5, "Blue_SA6R_1", {{"type", 3}, {"command", 17}});
  const Trace trace = run(scenario, 3);
  EXPECT_EQ(trace.timesOf(callText("Sim_Script_TenableCombat", {id("Blue_SA6L_1")})), std::vector<double>{2.5});
  EXPECT_EQ(trace.count("Sim_Script_"), 1u);
  EXPECT_EQ(trace.callsDuring("handleEvent " + id("Blue_SA6R_1"), 2.5), Calls{});
}

// Reset order: the call interval, then per site the launcher and radar looked up and the radar
// observed under its event, red sites as 1 to 4 and blue as 5 to 7; then per side the loss sound,
// six look-ups and six observations under event 8 or 9; last the two warning sounds.
TEST(Vantor49Events, ResetLooksUpTheListedIdsInOrderThenObserves) {
  Scenario scenario;
  scenario.addGlobal();
  const Calls calls = run(scenario, 0.5).callsDuring("attach 0");
  Calls expected = {"Sim_Conditions_GetCharacterCallInterval(0) = 1"};
  auto site = [&](std::string_view launcher, std::string_view radar, int event) {
    expected.insert(expected.end(), {lookUp(launcher), lookUp(radar), observe(radar, event)});
  };
  auto sound = [&](std::string_view name) {
    expected.push_back(callText("Sim_Behavior_GetSoundId", {str(name)}) + " = " + arg(vantor49().soundId(name)));
  };
  for (int n = 1; n <= 4; ++n) site("Red_SA6L_" + std::to_string(n), "Red_SA6R_" + std::to_string(n), n);
  for (int n = 1; n <= 3; ++n) site("Blue_SA6L_" + std::to_string(n), "Blue_SA6R_" + std::to_string(n), 4 + n);
  // Blue losses are observed under event 8 with Pellor3, red ones under event 9 with Pellor4.
  for (const auto& [pellor, side, event] :
       {std::tuple{"Pellor3", &kBlueAircraft, 8}, std::tuple{"Pellor4", &kRedAircraft, 9}}) {
    sound(pellor);
    for (const std::string& aircraft : *side) expected.push_back(lookUp(aircraft));
    for (const std::string& aircraft : *side) expected.push_back(observe(aircraft, event));
  }
  sound("Pellor5");
  sound("Pellor6");
  EXPECT_EQ(calls, expected);
}

// Sites are destroyed one second apart from 1.5, blue 1 to 3 then red 1 to 4; each radar is
// reported twice, 0.25 s apart, and only the first report reacts.
TEST(Vantor49Events, EachRadarSwitchesOffTheLauncherOfItsNumberAndSideOnce) {
  Scenario scenario;
  scenario.addGlobal();
  Calls expected;
  double at = 1.5;
  for (const char* side : {"Blue", "Red"}) {
    for (int n = 1; n <= (std::string(side) == "Blue" ? 3 : 4); ++n) {
      const std::string launcher = std::string(side) + "_SA6L_" + std::to_string(n);
      const std::string radar = std::string(side) + "_SA6R_" + std::to_string(n);
      scenario.add(launcher);
      scenario.destroy(at, launcher);  // the launcher itself is watched by nothing
      scenario.destroy(at, radar).destroy(at + 0.25, radar);
      // For blue site 1 the reaction reads "Blue_SA61_disable".
      expected.push_back(arg(at) + " " + reaction(std::string(side) + "_SA6" + std::to_string(n) + "_disable"));
      expected.push_back(arg(at) + " " + switchedOff(launcher));
      expected.push_back(arg(at) + " " + disableCombat(launcher));
      at += 1.0;
    }
  }
  // Runs one second past the last site, which here ends at 9.5 after seven sites.
  EXPECT_EQ(reactionTimeline(run(scenario, at + 1), 0.0, {"Sim_Script_TdisableCombat"}), expected);
}

TEST(Vantor49Events, ASidesLossesCountUpToTheWarningAndTheOtherSidesWin) {
  struct Side {
    const std::vector<std::string>* aircraft;
    const char* counted;
    const char* lossSound;
    int warningEvent;
    const char* warning;
    const char* warningSound;
    int winEvent;
    const char* win;
  };
  // Blue losses warn with event 12 and let red win with event 11; red losses use 13 and 10.
  const Side sides[] = {
      {&kBlueAircraft, "Count_blue_downed", "Pellor3", 12, "One blue plane left", "Pellor5", 11, "Red_winA"},
      {&kRedAircraft, "Count_red_downed", "Pellor4", 13, "One red aircraft left", "Pellor6", 10, "Blue_winA"},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.counted);
    Scenario scenario;
    scenario.addGlobal();
    // Each aircraft once from the last, then the first one reported again.
    for (int i = 0; i < 7; ++i) scenario.destroy(1.5 + i, (*side.aircraft)[static_cast<std::size_t>((12 - i) % 6)]);
    const Calls timeline = reactionTimeline(run(scenario, 10));
    Calls expected;
    for (int loss = 1; loss <= 6; ++loss) {
      // Loss n is reported at 1.5 + (n - 1) = 0.5 + n.
      const std::string at = arg(0.5 + loss) + " ";
      // At the sixth loss the win event's fire record comes before the loss sound; at the fifth
      // the warning's does, and the warning's sound and reaction follow the count.
      if (loss == 6) expected.push_back(at + fired(side.winEvent));
      if (loss == 5) expected.push_back(at + fired(side.warningEvent));
      expected.push_back(at + play(side.lossSound));
      expected.push_back(at + reaction(side.counted));
      if (loss == 5) expected.insert(expected.end(), {at + play(side.warningSound), at + reaction(side.warning)});
      if (loss == 6) expected.push_back(at + reaction(side.win));
    }
    EXPECT_EQ(timeline, expected);  // nothing for the seventh report
  }
}

// Red is wiped out from 1.5 to 6.5 and blue from 10.5 to 15.5; the later fires of 10 to 13 and of
// indexes 0 and 14 must add nothing.
TEST(Vantor49Events, BothSidesWipedOutInOneFlightReportEachWinOnce) {
  Scenario scenario;
  scenario.addGlobal();
  for (std::size_t i = 0; i < 6; ++i) scenario.destroy(1.5 + static_cast<double>(i), kRedAircraft[i]);
  for (std::size_t i = 0; i < 6; ++i) scenario.destroy(10.5 + static_cast<double>(i), kBlueAircraft[i]);
  // Fired again from outside, and indexes that name no event.
  scenario.fire(20.5, 10).fire(20.5, 11).fire(20.5, 12).fire(20.5, 13).fire(20.5, 0).fire(20.5, 14);
  const Trace trace = run(scenario, 22);
  EXPECT_EQ(trace.timesOf(reaction("Blue_winA")), std::vector<double>{6.5});
  EXPECT_EQ(trace.timesOf(reaction("Red_winA")), std::vector<double>{15.5});
  EXPECT_EQ(trace.timesOf(reaction("One red aircraft left")), std::vector<double>{5.5});
  EXPECT_EQ(trace.timesOf(reaction("One blue plane left")), std::vector<double>{14.5});
  // 16 reactions: 12 counted losses, 2 warnings and 2 wins.
  EXPECT_EQ(trace.count("Sim_Behavior_SetReactionOccurred"), 16u);
}

// Fired twice each from outside, events 13 and 10 react to the first record only; 13 plays Pellor6
// with its reaction, 10 only reports Blue_winA.
TEST(Vantor49Events, TheClosingEventsReactOnceToFireRecordsFromElsewhere) {
  Scenario scenario;
  scenario.addGlobal().fire(1.5, 13).fire(2.5, 13).fire(3.5, 10).fire(4.5, 10);
  EXPECT_EQ(
      reactionTimeline(run(scenario, 6)),
      (Calls{"1.5 " + play("Pellor6"), "1.5 " + reaction("One red aircraft left"), "3.5 " + reaction("Blue_winA")}));
}

}  // namespace
