// Vantor10, the drone lesson: the roster, the briefing and the sensor's
// messages, and the events through the stand-in host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor10.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// The entities in init order, as the mission text lists them.
const std::vector<std::string> kInitOrder = {"AudioBrain",   "AudioTimer",     "Drown1",       "Drown2",
                                             "Drown3",       "Freindly One",   "Freindly Two", "Freindly three",
                                             "Player",       "Waypoint3Sensor"};
// Sound ids follow the position in this list, not the digits in each name. Istrane18 and Istrane20
// to Istrane22 are not in the list.
const std::vector<std::string> kSounds = {"Istrane1",  "Istrane2",  "Istrane3",  "Istrane4",  "Istrane5",
                                          "Istrane6",  "Istrane7",  "Istrane8",  "Istrane9",  "Istrane10",
                                          "Istrane11", "Istrane12", "Istrane13", "Istrane14", "Istrane15",
                                          "Istrane16", "Istrane17", "Istrane19", "Istrane23"};

// The static local is built once. Entities are numbered from 1 in the init order and sounds from
// 500.
const Module& vantor10() {
  static const Module module{VANTOR10_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}
// Binds each scenario to the Vantor10 module, so a test can declare one with no arguments.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor10()) {}
};
int idOf(std::string_view entity) { return vantor10().entityId(entity); }
// Returns the entity's id as argument text, ready to be placed inside callText.
std::string id(std::string_view entity) { return arg(idOf(entity)); }
std::string play(double time, std::string_view sound) {
  return arg(time) + " " + callText("Sim_Script_TplayMessage", {arg(vantor10().soundId(sound))});
}
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
// The fourth field is the event number and the last field is 4. For example, fireRecord(5) gives
// "{-2,-2,0,5,4}".
std::string fireRecord(int event) { return "{-2,-2,0," + std::to_string(event) + ",4}"; }
// The expected schedule call from entity 0, the GlobalCharacter. For example, fires(5, 10) sends
// event 5's fire record ten seconds later.
std::string fires(int event, double delay = 0) {
  return callText("Sim_Behavior_Schedule", {"0", arg(delay), fireRecord(event)});
}
std::string sound(std::string_view name, double delay = 0) {
  return callText("Sim_Actions_PlaySound", {"0", arg(vantor10().soundId(name)), arg(delay), "1"});
}
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }

// "<time> <call>" of the calls that begin with one of the prefixes.
Calls timed(const Trace& trace, const std::vector<std::string>& prefixes) {
  // Lines are kept in trace order, each with its time written in front.
  Calls calls;
  for (const Line& line : trace.filter(prefixes)) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

// Ten mission rows plus the GlobalCharacter make 11 prototypes. Class names drop the blank, so
// "Freindly One" becomes FreindlyOneCharacter.
TEST(Vantor10Roster, ElevenPrototypesInTheTextsOrderWhatEachEmbeds) {
  const char* const expected[][2] = {
      {"AudioBrainCharacter", ""},
      {"AudioTimerCharacter", "AudioTimerTriggerBehavior"},
      {"Drown1Character", "DrownBehavior"},
      {"Drown2Character", "DrownBehavior"},
      {"Drown3Character", "NavigateBehavior"},
      {"FreindlyOneCharacter", "NavigateBehavior"},
      {"FreindlyTwoCharacter", "NavigateBehavior"},
      {"FreindlythreeCharacter", "NavigateBehavior"},
      {"PlayerCharacter", "IstranesoundsBehavior"},
      {"Waypoint3SensorCharacter", "Waypoint3SensorTriggerBehavior"},
  };
  ASSERT_EQ(vantor10::kCharacters.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const runtime::CharacterSpec& row = vantor10::kCharacters[i];
    EXPECT_STREQ(row.className, expected[i][0]);
    // Each row is built into a MissionCharacter directly, outside the registry, so that only its
    // members are checked.
    runtime::MissionCharacter character(row);
    std::string member = character.library() ? character.library()->getName() : "";
    // When a row has a trigger program, its name replaces the library's name. A row with neither
    // leaves member empty, as AudioBrain's row expects.
    if (character.triggerProgram()) member = character.triggerProgram()->getName();
    EXPECT_EQ(member, expected[i][1]) << row.className;
  }
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 11u);
  EXPECT_NE(registry.prototype("GlobalCharacter"), nullptr);
}

// The first tick at 1 disables ATC. The messages play at 6, 22, 39 and 64, and event 3 is fired
// once at 69 together with its FinishedTalking reaction.
TEST(Vantor10Programs, TheBriefingEndsByFiringEventThreeOnce) {
  Scenario scenario;
  // The friendly entity is added under the host's name with its blank at id 20, so the check below
  // can see that exact request.
  scenario.addGlobal().add("AudioTimer").addAs("Freindly OneCharacter", 20);
  const Trace trace = run(scenario, 100);
  const std::string narrator = id("AudioTimer");
  EXPECT_EQ(timed(trace, {"Sim_Actions_DisableATC", "Sim_Script_TplayMessage"}),
            (Calls{"1 " + callText("Sim_Actions_DisableATC", {narrator}), play(6, "Istrane1"), play(22, "Istrane2"),
                   play(39, "Istrane4"), play(64, "Istrane5")}));
  EXPECT_EQ(trace.timesOf(fires(3)), std::vector<double>{69});
  EXPECT_EQ(trace.timesOf(reaction("FinishedTalking")), std::vector<double>{69});
  // The host asks for a character by the entity's name with its blank.
  EXPECT_EQ(trace.count("> getCharacterInterface 20 \"Freindly OneCharacter\" = 1"), 1u);
}

// The sensor hides on its first tick at 1. Event 5's record, sent at 10, starts its messages,
// which then play eight seconds apart at 10, 18 and 26.
TEST(Vantor10Programs, TheSensorHidesAtOnceAndPlaysItsThreeMessagesAfterTheRecord) {
  Scenario scenario;
  scenario.addGlobal().add("Waypoint3Sensor").fire(10, 5);
  const Trace trace = run(scenario, 60);
  EXPECT_EQ(timed(trace, {"Sim_Script_"}),
            (Calls{"1 " + callText("Sim_Script_TvisibleOff", {id("Waypoint3Sensor")}), play(10, "Istrane13"),
                   play(18, "Istrane14"), play(26, "Istrane15")}));
  // "From30NM" is reported before its record is sent.
  EXPECT_EQ(trace.callsDuring("handleEvent 0 " + fireRecord(5)),
            (Calls{reaction("From30NM"),
                   callText("Sim_Behavior_Schedule", {id("Waypoint3Sensor"), "0", "{2,-2,0,-1,7}"})}));
}

// Expected calls for each event, in the order the event's handling makes them. Delays appear as
// arguments: event 12 sends event 5 after 10 s and plays its sound after 3 s.
TEST(Vantor10Events, EachReactionRunsItsActionsInTheTablesOrder) {
  const std::vector<Calls> reactions = {
      /* 1 */ {debrief("Crash"), reaction("Crash")},
      /* 2 */ {fires(11), reaction("DrownDown")},
      /* 3 */ {reaction("FinishedTalking")},
      /* 4 */ {sound("Istrane23"), debrief("Freindly Down"), reaction("FriendlyDown")},
      /* 5 */ {reaction("From30NM"), callText("Sim_Behavior_Schedule", {id("Waypoint3Sensor"), "0", "{2,-2,0,-1,7}"})},
      /* 6 */ {sound("Istrane9"), reaction("Mig21_20NM")},
      /* 7 */ {sound("Istrane17"), reaction("Player5miles")},
      /* 8 */ {debrief("LastDrownNotGun"), reaction("ShotByMissile")},
      /* 9 */ {sound("Istrane19"), debrief("Last Drown by Gun"), reaction("ShotbyGun")},
      /* 10 */ {sound("Istrane8"), reaction("mig21_25NM")},
      /* 11 */ {sound("Istrane11", 2), reaction("the first drown")},
      /* 12 */ {fires(5, 10), sound("Istrane12", 3), debrief("Both drawns"), reaction("the second drown")},
      /* 13 */ {reaction("thirdDrownDown")},
      /* 14 */ {fires(13, 10), reaction("verify3Dead")},
      /* 15 */ {debrief("NotBothDown"), reaction("FirstGoalNotAccomplished")},
  };
  // Each event is fired alone at 1.5 in a fresh scenario. The run also stops at 1.5, so only the
  // handling of that one record is compared.
  for (std::size_t i = 0; i < reactions.size(); ++i) {
    const int event = static_cast<int>(i + 1);
    SCOPED_TRACE("event " + std::to_string(event));
    Scenario scenario;
    scenario.addGlobal().fire(1.5, event);
    EXPECT_EQ(run(scenario, 1.5).callsDuring("handleEvent 0 " + fireRecord(event)), reactions[i]);
  }
}

// Whichever drone dies first at 2.5 counts as the first, and the other at 4.5 counts as the
// second. The second sends event 5 after 10 s, which is why From30NM comes at 14.5. The third
// kill, of the first drone again, adds no new first or second reaction.
TEST(Vantor10Events, EitherDroneFirstCountsAsTheFirstAndTheSecondStartsTheLastPart) {
  for (const auto& [first, second] : {std::pair{"Drown1", "Drown2"}, std::pair{"Drown2", "Drown1"}}) {
    SCOPED_TRACE(first);
    Scenario scenario;
    scenario.addGlobal().destroy(2.5, first).destroy(4.5, second).destroy(6.5, first);
    const Trace trace = run(scenario, 20);
    EXPECT_EQ(trace.timesOf(reaction("the first drown")), std::vector<double>{2.5});
    EXPECT_EQ(trace.timesOf(reaction("the second drown")), std::vector<double>{4.5});
    EXPECT_EQ(trace.timesOf(reaction("From30NM")), std::vector<double>{14.5});
    EXPECT_EQ(trace.count(reaction("DrownDown")), 2u);  // limit 2
  }
}

// Without scripted answers, the host's default replies stand for a player who has killed nothing.
// ThirdDrownDown still comes ten seconds after Drown3 is destroyed at 5.5.
TEST(Vantor10Events, TheLastDroneIsReportedByTheWeaponOfThePlayersFirstKill) {
  struct Case {
    const char* label;
    int gun;        // the host's answer for "GunBullet"; -1: the player kills nothing
    const char* reported;
  };
  const Case cases[] = {{"no kill yet", -1, nullptr}, {"by the gun", 1, "ShotbyGun"}, {"by a missile", 0, "ShotByMissile"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal().add("Player").destroy(5.5, "Drown3");
    if (c.gun >= 0) {
      // Scripted host answers are matched by call name and arguments. The first one says whether
      // the player's current weapon is the gun.
      scenario.json["answers"].push_back(
          {{"call", "Sim_Conditions_IsCurrentWeaponType"}, {"args", {idOf("Player"), "GunBullet"}}, {"value", c.gun}});
      scenario.json["answers"].push_back(
          {{"call", "Sim_BConditions_PrimaryTargetDestroyed"}, {"args", {idOf("Player")}}, {"value", 1}});
    }
    const Trace trace = run(scenario, 20);
    EXPECT_EQ(trace.timesOf(reaction("thirdDrownDown")), std::vector<double>{15.5});
    // The count is compared with a bool, so it must be 1 only for the reaction the case names. A
    // null reported is turned into "" before the string_view is built.
    EXPECT_EQ(trace.count(reaction("ShotbyGun")), std::string_view(c.reported ? c.reported : "") == "ShotbyGun");
    EXPECT_EQ(trace.count(reaction("ShotByMissile")), std::string_view(c.reported ? c.reported : "") == "ShotByMissile");
  }
}

// Drown1 is reported within 47000 of the Player at 4.5. It holds position on ticks 1 to 4, and
// Drown2 then sets its formation on every tick from 5 to 12.
TEST(Vantor10Events, TheDronesFormUpWhenDrown1ClosesAndTheFirstLaunchWarnsOnce) {
  Scenario scenario;
  scenario.addGlobal().add("Drown1").add("Drown2").reached("Drown1", 47000, "Player", 4.5);
  // These answers name no arguments, so each one is given for that call whatever entity asks.
  scenario.json["answers"].push_back({{"call", "Sim_BConditions_Velocity"}, {"value", 300}});
  scenario.json["answers"].push_back({{"call", "Sim_BConditions_DistanceToPrimaryTarget"}, {"value", 9000}});
  scenario.json["answers"].push_back({{"call", "Sim_Conditions_IsAAMissileLaunched"}, {"from", 8}, {"value", 1}});
  const Trace trace = run(scenario, 12);
  const std::string d1 = id("Drown1");
  const std::string d2 = id("Drown2");
  EXPECT_EQ(trace.timesOf(callText("Sim_BActions_HoldPosition", {d1})), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(trace.timesOf(callText("Sim_Actions_SetFormationType", {d2, "3", "1"})),
            (std::vector<double>{5, 6, 7, 8, 9, 10, 11, 12}));  // the GlobalCharacter ticks first
  EXPECT_EQ(trace.timesOf("Sim_Actions_PlaySound("), (std::vector<double>{5, 8}));  // the event's, then one drone's
}

}  // namespace
