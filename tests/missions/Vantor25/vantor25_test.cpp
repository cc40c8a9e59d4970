// Vantor25, the air battle over the runway: the roster, the sensors'
// programs, and the commenting events through the stand-in host.
#include "vantor25.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// Fourteen names in a fixed order: SensorA1_0 to SensorA1_9, then SensorTU1 to SensorTU4.
// initOrder and the program tests both use this order.
std::vector<std::string> sensors() {
  std::vector<std::string> names;
  for (int i = 0; i <= 9; ++i) names.push_back("SensorA1_" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) names.push_back("SensorTU" + std::to_string(i));
  return names;
}
// Thirty names: twelve aircraft, the fourteen sensors, then TU22_1 to TU22_4. Index k of this list
// is roster row k and entity id k + 1, so A1E_1 is 1, SensorA1_0 is 13 and TU22_4 is 30.
std::vector<std::string> initOrder() {
  std::vector<std::string> names = {"A1E_1", "A1E_2", "ContF16_1", "ContF16_2", "F16Aggres_1", "F16Aggres_2",
                                    "F4G_1", "F4G_2", "Mirage_1",  "Mirage_2",  "SU35_1",      "SU35_2"};
  for (const std::string& sensor : sensors()) names.push_back(sensor);
  for (int i = 1; i <= 4; ++i) names.push_back("TU22_" + std::to_string(i));
  return names;
}
// numbered(kSounds, 500) gives ids in list order, so General70 is 500 and Skaldren1, the opening
// message, is 507.
const std::vector<std::string> kSounds = {"General70",  "General71",  "General79",  "General81",
                                          "General_32", "General_37", "General_47", "Skaldren1"};

// The function-local static builds the module once, on first use, and every helper and Scenario in
// this file shares it. Entities are numbered from 1 and sounds from 500.
const Module& vantor25() {
  static const Module module{VANTOR25_MODULE, numbered(initOrder(), 1), numbered(kSounds, 500)};
  return module;
}
// Binds the shared scenario helper to this module, so each test can write Scenario scenario;
// without passing anything.
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor25()) {}
};
// Each of these helpers returns the exact call text the trace records. This lets a test compare
// whole calls, arguments included, rather than only function names.
std::string id(std::string_view entity) { return arg(vantor25().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string sound(std::string_view name, double delay) {
  // The arguments are "0", the sound's id, the delay and "1", in that order. A different delay
  // therefore gives a different string, and the rows test relies on that to check each event's
  // delay.
  return callText("Sim_Actions_PlaySound", {"0", arg(vantor25().soundId(name)), arg(delay), "1"});
}
std::string hide(std::string_view entity) { return callText("Sim_Script_TvisibleOff", {id(entity)}); }
std::string opening() { return callText("Sim_Script_TplayMessage", {arg(vantor25().soundId("Skaldren1"))}); }

// Row i must be initOrder()[i] plus "Character". No row has a motion program. Sensors carry only a
// trigger program named after themselves. Every other row carries only a library: CASBehavior for
// A1E, AGLevelBehavior for TU22 and CAPBehavior for the rest.
TEST(Vantor25Roster, ThirtyOnePrototypesInByteOrderWithTheirBehaviours) {
  const std::vector<std::string> names = initOrder();
  ASSERT_EQ(vantor25::kCharacters.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const runtime::CharacterSpec& row = vantor25::kCharacters[i];
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(row.className, names[i] + "Character");
    runtime::MissionCharacter character(row);
    const bool sensor = names[i].starts_with("Sensor");
    EXPECT_EQ(character.motionProgram(), nullptr);
    if (sensor) {
      ASSERT_NE(character.triggerProgram(), nullptr);
      EXPECT_EQ(character.triggerProgram()->getName(), names[i] + "TriggerBehavior");
      EXPECT_EQ(character.library(), nullptr);
    } else {
      ASSERT_NE(character.library(), nullptr);
      const char* expected = names[i].starts_with("A1E")    ? "CASBehavior"
                             : names[i].starts_with("TU22") ? "AGLevelBehavior"
                                                            : "CAPBehavior";
      EXPECT_EQ(character.library()->getName(), expected);
      EXPECT_EQ(character.triggerProgram(), nullptr);
    }
  }
  // Pins the last of the 30 rows by name, so a row appended or dropped at the end also shows up
  // here.
  EXPECT_STREQ(vantor25::kCharacters[29].className, "TU22_4Character");
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The registry holds one prototype more than the 30 roster rows, which makes 31.
  EXPECT_EQ(registry.prototypeCount(), 31u);
}

// Each interval is checked over 12 s. With interval 2 the first tick is at 2, so every sensor
// hides exactly once, at 2.
TEST(Vantor25Programs, EverySensorHidesAtItsFirstTickAndTheFirstPlaysTheOpeningTwoSecondsLater) {
  for (const double interval : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(interval);
    Scenario scenario;
    for (const std::string& sensor : sensors()) scenario.add(sensor, interval);
    const Trace trace = run(scenario, 12);
    for (const std::string& sensor : sensors()) {
      EXPECT_EQ(trace.timesOf(hide(sensor)), std::vector<double>{interval}) << sensor;
    }
    // 2.0 s run down at one interval per tick: the third tick at 1.0, the second at 2.0 or 3.0.
    EXPECT_EQ(trace.timesOf(opening()), atTicks({interval == 1.0 ? 3 : 2}, interval));
    // Fourteen hides plus one opening make 15 Sim_Script_ calls. Only one sensor plays the
    // opening, and no sensor scripts anything after its first tick.
    EXPECT_EQ(trace.count("Sim_Script_"), sensors().size() + 1);
  }
}

// Each setStates record moves a sensor's program to state 1 at 5.5 (SensorTU2 first to state 2).
// Only state 1 runs the hide step.
TEST(Vantor25Programs, ASetStatesRecordRunsItsStateAtOnce) {
  Scenario scenario;
  scenario.add("SensorA1_0").add("SensorA1_3").add("SensorTU2");
  scenario.setStates(5.5, "SensorA1_0", 1, kEnded).setStates(5.5, "SensorA1_3", 1, kEnded);
  scenario.setStates(5.5, "SensorTU2", 2, kEnded).setStates(7.5, "SensorTU2", 1, kEnded);
  const Trace trace = run(scenario, 12);
  EXPECT_EQ(trace.timesOf(hide("SensorA1_0")), (std::vector<double>{1, 5.5}));
  // Only SensorA1_0 plays the opening, two ticks after each entry to state 1: ticks 2 and 3 after
  // the entry at 1, and ticks 6 and 7 after the entry at 5.5. SensorA1_3's restart adds none.
  EXPECT_EQ(trace.timesOf(opening()), (std::vector<double>{3, 7}));
  EXPECT_EQ(trace.timesOf(hide("SensorA1_3")), (std::vector<double>{1, 5.5}));
  // State 2 has no row: the program stays in it, idle, until a record moves it on.
  EXPECT_EQ(trace.timesOf(hide("SensorTU2")), (std::vector<double>{1, 7.5}));
}

// During attach 0 the reset goes through the events in order. Each event looks up its sound, then
// looks up and observes each watched entity one after the other. The record's fourth field is the
// event's number, here 6.
TEST(Vantor25Events, ResetLooksUpTheSoundThenEachWatchedEntityRightBeforeItsObservation) {
  Scenario scenario;
  scenario.addGlobal();
  const Calls calls = run(scenario, 0.5).callsDuring("attach 0");
  auto lookUp = [](std::string_view entity) {
    return callText("Sim_Behavior_GetEntityId", {str(entity)}) + " = " + id(entity);
  };
  auto observe = [](std::string_view entity) {
    return callText("Sim_Actions_ObserveEventDestroyed", {"0", id(entity), "{-2,-2,0,6,4}"});
  };
  const Calls event6 = {
      callText("Sim_Behavior_GetSoundId", {str("General_47")}) + " = " + arg(vantor25().soundId("General_47")),
      lookUp("SensorA1_1"),
      observe("SensorA1_1"),
      lookUp("SensorA1_3"),
      observe("SensorA1_3"),
      lookUp("SensorA1_5"),
      observe("SensorA1_5"),
      lookUp("SensorA1_7"),
      observe("SensorA1_7"),
      callText("Sim_Behavior_GetSoundId", {str("General81")}) + " = " + arg(vantor25().soundId("General81"))};
  // std::search needs the ten calls to appear contiguously: event 6's sound lookup, its four
  // look-up and observe pairs, then event 7's sound lookup.
  EXPECT_NE(std::search(calls.begin(), calls.end(), event6.begin(), event6.end()), calls.end())
      << "event 6's reset not found in order";
  // The rows of the next test watch 2+3+3+2+1+4+1 = 16 entities, one observation each.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.starts_with("Sim_Actions_ObserveEventDestroyed"); }),
            16);
  // One sound lookup for each of the seven events.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.starts_with("Sim_Behavior_GetSoundId"); }),
            7);
}

// The rows follow event order. Each watched entity is destroyed one second after the one before,
// from 1.5 to 16.5. Each destruction expects that row's sound with that row's delay, then the
// reaction name, both stamped with the destruction time.
TEST(Vantor25Events, EachWatchedDestructionPlaysItsSoundWithItsDelayThenNamesTheReaction) {
  struct Row {
    const char* reaction;
    const char* sound;
    double delay;
    std::vector<std::string> watched;
  };
  const std::vector<Row> rows = {
      {"Yeehaa", "General_32", 1.0, {"F16Aggres_2", "Mirage_2"}},
      {"LittleRuskie", "General_37", 1.0, {"Mirage_1", "SU35_2", "TU22_4"}},
      {"SieraHotel", "General70", 1.0, {"F16Aggres_1", "F4G_2", "TU22_3"}},
      {"Fantastic", "General79", 1.0, {"F4G_1", "TU22_1"}},
      {"SplashMig", "General71", 1.0, {"SU35_1"}},
      {"HitRunway", "General_47", 3.0, {"SensorA1_1", "SensorA1_3", "SensorA1_5", "SensorA1_7"}},
      {"LightShow", "General81", 2.0, {"TU22_2"}},
  };
  Scenario scenario;
  scenario.addGlobal();
  Calls expected;
  double at = 1.5;
  for (const Row& row : rows) {
    for (const std::string& entity : row.watched) {
      scenario.destroy(at, entity);
      expected.push_back(arg(at) + " " + sound(row.sound, row.delay));
      expected.push_back(arg(at) + " " + reaction(row.reaction));
      at += 1.0;
    }
  }
  // Nothing watches the other aircraft and sensors.
  for (const char* entity : {"A1E_1", "A1E_2", "ContF16_1", "ContF16_2", "SensorA1_0", "SensorA1_2", "SensorTU1"}) {
    // These seven unwatched destructions all come at 17.5, after the watched ones. They must add
    // nothing to the timeline, and the run ends at 19.5 so that any reaction to them would still
    // show.
    scenario.destroy(at, entity);
  }
  EXPECT_EQ(reactionTimeline(run(scenario, at + 2)), expected);
}

// HitRunway's limit is 1000, so only 1000 of the 1001 destructions of SensorA1_5 react.
TEST(Vantor25Events, TheRunwayCommentStopsAtItsLimitOfAThousand) {
  Scenario scenario;
  scenario.addGlobal();
  for (int i = 0; i < 1001; ++i) scenario.destroy(1.5, "SensorA1_5");
  // Firing event 6 at 2.5, past its limit, adds nothing. Event 1 still reacts at 2.5, which shows
  // that the limit belongs to each event alone.
  scenario.fire(2.5, 6).fire(2.5, 1);
  const Trace trace = run(scenario, 3);
  EXPECT_EQ(trace.count(reaction("HitRunway")), 1000u);
  EXPECT_EQ(trace.count(sound("General_47", 3.0)), 1000u);
  EXPECT_EQ(trace.timesOf(reaction("Yeehaa")), std::vector<double>{2.5});
}

TEST(Vantor25Events, ASuspendedGlobalCharacterAndOutOfRangeIndexesReactToNothing) {
  Scenario scenario;
  // With seven events, the indexes 0, 8 and -1 are out of range and must react to nothing.
  scenario.addGlobal().fire(1.5, 0).fire(1.5, 8).fire(1.5, -1);
  // While suspended, from 2.5 to 4.5, neither the TU22_2 destruction nor the fire of event 5
  // reacts. After the resume, the second destruction at 5.5 gives the only entries.
  scenario.suspend(2.5, std::string(kGlobal)).destroy(3.5, "TU22_2").fire(3.5, 5);
  scenario.resume(4.5, std::string(kGlobal)).destroy(5.5, "TU22_2");
  const Trace trace = run(scenario, 7);
  EXPECT_EQ(reactionTimeline(trace), (Calls{"5.5 " + sound("General81", 2.0), "5.5 " + reaction("LightShow")}));
}

}  // namespace
