// Vantor29, the blue-versus-red contest: the roster, the circling cars, and
// the command-post, loss-count and tanker events through the stand-in host.
#include "vantor29.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// Appends 1 to last to the stem, so ("Buick", 4) gives Buick1 to Buick4; a last below 1 gives an
// empty list.
std::vector<std::string> numberedNames(const std::string& stem, int last) {
  std::vector<std::string> names;
  for (int i = 1; i <= last; ++i) names.push_back(stem + std::to_string(i));
  return names;
}
// Parts are appended in the order given, and duplicates are kept.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
const std::vector<std::string> kBlueFighters = concat({numberedNames("Austin", 4), numberedNames("Buick", 4)});
const std::vector<std::string> kRedFighters = concat({numberedNames("Corvette", 4), numberedNames("Dodge", 4)});
// These are 39 names in byte order. Capitals sort before lower case, which puts "Blue_Home" before
// "Blue_base", and '_' sorts before 'e', which puts every "R_" name before the "Red_" ones.
const std::vector<std::string> kInitOrder = concat({numberedNames("Austin", 4),
                                                    {"Blue_Home", "Blue_Refueler", "Blue_ZSU"},
                                                    numberedNames("Blue_base", 4),
                                                    numberedNames("Blue_car", 4),
                                                    numberedNames("Buick", 4),
                                                    numberedNames("Corvette", 4),
                                                    numberedNames("Dodge", 4),
                                                    numberedNames("R_car", 3),
                                                    {"R_movecar", "R_office1", "R_office2", "R_radar", "Red_Home",
                                                     "Red_Refueler", "Red_ZSU", "Red_build", "Red_pricast"}});
// Numbered from 500, so "Nassolt1" is 500 and "Nassolt2" is 501, as the reset test expects.
const std::vector<std::string> kSounds = {"Nassolt1", "Nassolt2"};

// Entity ids follow kInitOrder from 1, so "Austin1" is 1; the module is built once and shared by
// the whole file.
const Module& vantor29() {
  static const Module module{VANTOR29_MODULE, numbered(kInitOrder, 1), numbered(kSounds, 500)};
  return module;
}
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor29()) {}
};
// The entity's id as call-argument text.
std::string id(std::string_view entity) { return arg(vantor29().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
// How the GlobalCharacter's scheduling of an event's record appears in the trace; it comes before
// the all-down reactions in the loss-count test.
std::string fired(int event) {
  return callText("Sim_Behavior_Schedule", {"0", "0", "{-2,-2,0," + std::to_string(event) + ",4}"});
}
// The lap is passed as text, so "120" appears exactly as written.
std::string follow(std::string_view car, std::string_view path, std::string_view lap) {
  return callText("Sim_Script_MtrackPath", {id(car), str(path), "1", "0", "0", "0", std::string(lap)});
}
std::string hover(std::string_view car) { return callText("Sim_Script_Mhover", {id(car)}); }

TEST(Vantor29Roster, FortyPrototypesInByteOrderSeventeenPassive) {
  ASSERT_EQ(vantor29::kCharacters.size(), kInitOrder.size());
  int passive = 0;
  for (std::size_t i = 0; i < kInitOrder.size(); ++i) {
    const std::string& name = kInitOrder[i];
    SCOPED_TRACE(name);
    EXPECT_EQ(vantor29::kCharacters[i].className, name + "Character");
    // Built straight from the row, without the registry, so that its parts can be inspected.
    runtime::MissionCharacter character(vantor29::kCharacters[i]);
    EXPECT_EQ(character.triggerProgram(), nullptr);
    // std::count is summed over both sides, so a name is a fighter if either list holds it.
    const bool fighter = std::count(kBlueFighters.begin(), kBlueFighters.end(), name) +
                             std::count(kRedFighters.begin(), kRedFighters.end(), name) >
                         0;
    // Fighters carry CAPBehavior, the two tankers NavigateBehavior and the two ZSU sites
    // AAABehavior; everything else has no library.
    const char* library = fighter                       ? "CAPBehavior"
                          : name.ends_with("_Refueler") ? "NavigateBehavior"
                          : name.ends_with("_ZSU")      ? "AAABehavior"
                                                        : nullptr;
    if (library != nullptr) {
      ASSERT_NE(character.library(), nullptr);
      EXPECT_EQ(character.library()->getName(), library);
    } else {
      EXPECT_EQ(character.library(), nullptr);
    }
    if (name == "Blue_car4" || name == "R_movecar") {
      ASSERT_NE(character.motionProgram(), nullptr);
      EXPECT_EQ(character.motionProgram()->getName(), name + "MotionBehavior");
    } else {
      EXPECT_EQ(character.motionProgram(), nullptr);
      // Only non-moving entities without a library count as passive. The 17 are Blue_Home, the
      // four Blue_base, Blue_car1 to Blue_car3, the three R_car, both R_office, R_radar, Red_Home,
      // Red_build and Red_pricast.
      passive += library == nullptr;
    }
  }
  EXPECT_EQ(passive, 17);
  EXPECT_STREQ(vantor29::kCharacters[38].className, "Red_pricastCharacter");
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // One prototype more than the 39 rows.
  EXPECT_EQ(registry.prototypeCount(), 40u);
}

TEST(Vantor29Programs, EachCarFollowsItsPathThenHoversTenSecondsForTheWholeFlight) {
  Scenario scenario;
  scenario.add("Blue_car4").add("R_movecar");
  const Trace trace = run(scenario, 400);
  // Blue_car4's cycle is a 120 s lap and a 10 s hover, 130 s in all, giving paths at 1, 131, 261
  // and 391 and hovers at 121, 251 and 381. R_movecar's cycle is 180 + 10 = 190 s.
  EXPECT_EQ(trace.timesOf(follow("Blue_car4", "Blue Base Round", "120")), (std::vector<double>{1, 131, 261, 391}));
  EXPECT_EQ(trace.timesOf(hover("Blue_car4")), (std::vector<double>{121, 251, 381}));
  EXPECT_EQ(trace.timesOf(follow("R_movecar", "Red_Base_Round", "180")), (std::vector<double>{1, 191, 381}));
  EXPECT_EQ(trace.timesOf(hover("R_movecar")), (std::vector<double>{181, 371}));
}

TEST(Vantor29Programs, MotionRecordsSetTheCarsStateAtOnce) {
  struct Case {
    int motionState;
    std::vector<double> follows;
    std::vector<double> hovers;
  };
  // The record comes at 20.5 s; a delay of d then runs out at the tick at 20 + d.
  const Case cases[] = {
      {2, {1, 30}, {20.5, 150}},   // hover at once, the path 10.0 s later
      {1, {1, 20.5, 150}, {140}},  // the path restarted at once
      {kEnded, {1}, {}},           // the program ends
  };
  // Worked cases: state 2 hovers at 20.5, its path is due at 20 + 10 = 30 and the next hover at 30
  // + 120 = 150. State 1 restarts the path at 20.5, which ends at 20 + 120 = 140, then hovers and
  // restarts the path at 150.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.motionState);
    Scenario scenario;
    // Sets trigger state kEnded and the case's motion state while the car is on its first lap.
    scenario.add("Blue_car4").setStates(20.5, "Blue_car4", kEnded, c.motionState);
    const Trace trace = run(scenario, 155);
    EXPECT_EQ(trace.timesOf(follow("Blue_car4", "Blue Base Round", "120")), c.follows);
    EXPECT_EQ(trace.timesOf(hover("Blue_car4")), c.hovers);
  }
}

TEST(Vantor29Programs, ASuspendedCarSleepsAndKeepsWhatIsLeftOfItsDelay) {
  // 71 s are left at 50.5 s; ten ticks later they run down again, on the
  // character's own ticks (the host's resume ticks at once and from then on).
  for (const bool byRecord : {true, false}) {
    SCOPED_TRACE(byRecord ? "suspend and resume records" : "the host's suspend and resume");
    Scenario scenario;
    scenario.add("Blue_car4");
    if (byRecord) {
      // One pass uses records, the other the host's own suspend and resume; both are expected to
      // Sleep at 50.5 and WakeUp at 60.5.
      scenario.deliver(50.5, "Blue_car4", {{"type", 5}}).deliver(60.5, "Blue_car4", {{"type", 6}});
    } else {
      scenario.suspend(50.5, "Blue_car4").resume(60.5, "Blue_car4");
    }
    const Trace trace = run(scenario, 135);
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_Sleep", {id("Blue_car4")})), std::vector<double>{50.5});
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_WakeUp", {id("Blue_car4")})), std::vector<double>{60.5});
    // On the character's own ticks the hover comes at 60 + 71 = 131. After the host's resume its
    // ticks fall on 60.5 + n, so the hover comes at 60.5 + 71 = 131.5.
    EXPECT_EQ(trace.timesOf(hover("Blue_car4")), std::vector<double>{byRecord ? 131 : 131.5});
  }
}

TEST(Vantor29Events, ResetLooksUpTheSoundThenEachWatchedEntityRightBeforeItsObservation) {
  Scenario scenario;
  scenario.addGlobal();
  const Calls calls = run(scenario, 0.5).callsDuring("attach 0");
  // Events 1 and 2 watch the two homes, events 5 and 6 every fighter of each side, and events 7
  // and 8 the tankers, each tanker event looking up its sound first. Events 3 and 4 observe
  // nothing.
  Calls expected = {"Sim_Conditions_GetCharacterCallInterval(0) = 1"};
  // Appends an id look-up and then its observation, the order that reset keeps for each entity.
  auto watch = [&](std::string_view entity, int event) {
    expected.push_back(callText("Sim_Behavior_GetEntityId", {str(entity)}) + " = " + id(entity));
    expected.push_back(
        callText("Sim_Actions_ObserveEventDestroyed", {"0", id(entity), "{-2,-2,0," + std::to_string(event) + ",4}"}));
  };
  watch("Blue_Home", 1);
  watch("Red_Home", 2);
  for (const std::string& fighter : kBlueFighters) watch(fighter, 5);
  for (const std::string& fighter : kRedFighters) watch(fighter, 6);
  // "Nassolt2" belongs to the blue tanker event, so it gets 501.
  expected.push_back(callText("Sim_Behavior_GetSoundId", {str("Nassolt2")}) + " = 501");
  watch("Blue_Refueler", 7);
  expected.push_back(callText("Sim_Behavior_GetSoundId", {str("Nassolt1")}) + " = 500");
  watch("Red_Refueler", 8);
  EXPECT_EQ(calls, expected);
}

TEST(Vantor29Events, TheEighthLossOfASideFiresItsAllDownEventOnce) {
  struct Case {
    const std::vector<std::string>* fighters;
    int losses;
    const char* counted;
    int fires;
    const char* allDown;
    const char* allDownDebrief;
  };
  const Case cases[] = {
      {&kBlueFighters, 7, "C blues downed", 3, "All bl dn", "All blues down"},
      {&kBlueFighters, 8, "C blues downed", 3, "All bl dn", "All blues down"},
      {&kBlueFighters, 9, "C blues downed", 3, "All bl dn", "All blues down"},
      {&kRedFighters, 7, "C reds downed", 4, "all rd dn", "All reds down"},
      {&kRedFighters, 8, "C reds downed", 4, "all rd dn", "All reds down"},
      {&kRedFighters, 9, "C reds downed", 4, "all rd dn", "All reds down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.counted) + " " + std::to_string(c.losses));
    Scenario scenario;
    scenario.addGlobal();
    // Backwards through the side, and the ninth report the first fighter's again.
    for (int i = 0; i < c.losses; ++i) scenario.destroy(1.5 + i, (*c.fighters)[static_cast<std::size_t>(7 - i % 8)]);
    const Trace trace = run(scenario, 12);
    Calls expected;
    // Reports past the eighth add nothing, and with 7 losses only the counting reactions appear.
    for (int i = 0; i < std::min(c.losses, 8); ++i) {
      const std::string at = arg(1.5 + i) + " ";
      // At the eighth loss, at 8.5, the counting event schedules the side's all-down event (3 for
      // blue, 4 for red) before its own reaction, and the all-down debrief and reaction follow at
      // the same time.
      if (i == 7) {
        expected.push_back(at + fired(c.fires));
        expected.push_back(at + reaction(c.counted));
        expected.push_back(at + debrief(c.allDownDebrief));
        expected.push_back(at + reaction(c.allDown));
      } else {
        expected.push_back(at + reaction(c.counted));
      }
    }
    EXPECT_EQ(reactionTimeline(trace), expected);
  }
}

TEST(Vantor29Events, CommandPostsTankersAndTheAllDownEventsReactOnce) {
  Scenario scenario;
  scenario.addGlobal();
  // The second Blue_Home destruction and the second Red_Refueler destruction are expected to bring
  // nothing.
  scenario.destroy(1.5, "Blue_Home").destroy(2.5, "Blue_Home").destroy(3.5, "Red_Home");
  scenario.destroy(4.5, "Blue_Refueler").destroy(5.5, "Red_Refueler").destroy(6.5, "Red_Refueler");
  // Events 3 and 4 are each fired twice but react once, and the fire records 0 and 9 are expected
  // to bring nothing.
  scenario.fire(7.5, 3).fire(8.5, 3).fire(9.5, 4).fire(10.5, 4);
  scenario.fire(11.5, 0).fire(11.5, 9);
  // The ground objects and the AAA sites are watched by nothing.
  for (const char* entity : {"Blue_ZSU", "Red_ZSU", "Blue_car4", "R_radar", "Red_build"})
    scenario.destroy(12.5, entity);
  const Trace trace = run(scenario, 14);
  // Command posts post their debrief before the reaction; tankers play their own sound (501 for
  // blue, 500 for red) before theirs.
  EXPECT_EQ(reactionTimeline(trace), (Calls{
                                         "1.5 " + debrief("Blue Destroyed"),
                                         "1.5 " + reaction("Blue com destroyed"),
                                         "3.5 " + debrief("Red Destroyed"),
                                         "3.5 " + reaction("Red com destroyed"),
                                         "4.5 " + callText("Sim_Actions_PlaySound", {"0", "501", "0", "1"}),
                                         "4.5 " + reaction("Blue tanker dn"),
                                         "5.5 " + callText("Sim_Actions_PlaySound", {"0", "500", "0", "1"}),
                                         "5.5 " + reaction("Red tanker dn"),
                                         "7.5 " + debrief("All blues down"),
                                         "7.5 " + reaction("All bl dn"),
                                         "9.5 " + debrief("All reds down"),
                                         "9.5 " + reaction("all rd dn"),
                                     }));
}

}  // namespace
