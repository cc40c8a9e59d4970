// Vantor11, the surface-attack lesson: the roster, the radio and the convoy,
// and the events through the stand-in host. The instructor TroskelBehavior
// has tests of its own in the library's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor11.h"

namespace {

using namespace module_test;
using Calls = std::vector<std::string>;

// The byte order of the names puts Fuel1 first, then Fuel10 to Fuel17, then Fuel2 to Fuel9,
// because "Fuel17" sorts before "Fuel2". That makes 28 rows, with Wingman at index 27.
std::vector<std::string> initOrder() {
  std::vector<std::string> names = {"AWACS1",      "Convoy1",     "Convoy2",     "Convoy3",
                                    "DummyPlane1", "DummyPlane2", "DummyPlane3", "DummyPlane4", "Fuel1"};
  for (int i = 10; i <= 17; ++i) names.push_back("Fuel" + std::to_string(i));
  for (int i = 2; i <= 9; ++i) names.push_back("Fuel" + std::to_string(i));
  for (const char* s : {"PlaySound", "Player", "Wingman"}) names.push_back(s);
  return names;
}
// Istrane12 comes first in the list, so it takes id 500, and Ambrel1 to Ambrel27 follow it.
std::vector<std::string> sounds() {
  std::vector<std::string> names = {"Istrane12"};
  for (int i = 1; i <= 27; ++i) names.push_back("Ambrel" + std::to_string(i));
  return names;
}
const Module& vantor11() {
  // The static local is built once, from 28 entities and 28 sounds.
  static const Module module{VANTOR11_MODULE, numbered(initOrder(), 1), numbered(sounds(), 500)};
  return module;
}
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor11()) {}
};
std::string id(std::string_view entity) { return arg(vantor11().entityId(entity)); }
std::string reaction(std::string_view name) { return callText("Sim_Behavior_SetReactionOccurred", {str(name)}); }
std::string played(double t, std::string_view sound) {
  return arg(t) + " " + callText("Sim_Script_TplayMessage", {arg(vantor11().soundId(sound))});
}
Calls timed(const Trace& trace, const std::vector<std::string>& prefixes) {
  Calls calls;
  for (const Line& line : trace.filter(prefixes)) calls.push_back(arg(line.time) + " " + line.text);
  return calls;
}

// 28 mission rows plus the GlobalCharacter make 29 prototypes. 17 of the rows embed no library,
// trigger or motion member.
TEST(Vantor11Roster, TwentyNinePrototypesSeventeenPassiveFuels) {
  const std::vector<std::string> names = initOrder();
  ASSERT_EQ(vantor11::kCharacters.size(), names.size());
  int passive = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(vantor11::kCharacters[i].className, names[i] + "Character");
    const runtime::CharacterSpec& row = vantor11::kCharacters[i];
    // Each bool adds 0 or 1, so passive counts the rows whose three member pointers are all null.
    passive += row.library == nullptr && row.trigger == nullptr && row.motion == nullptr;
  }
  EXPECT_EQ(passive, 17);
  EXPECT_STREQ(vantor11::kCharacters[27].className, "WingmanCharacter");
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  EXPECT_EQ(registry.prototypeCount(), 29u);
}

// On its own, PlaySound plays Ambrel1 at 4 and Ambrel27 at 19. Setting state 4 at 10.5 plays
// Istrane12 at once and then Ambrel15, 16 and 17 at 28, 38 and 50, and Ambrel27 no longer plays.
TEST(Vantor11Programs, TheOpeningPairAndAChainStartedDuringIt) {
  Scenario plain;
  plain.add("PlaySound");
  EXPECT_EQ(timed(run(plain, 40), {"Sim_Script_TplayMessage"}), (Calls{played(4, "Ambrel1"), played(19, "Ambrel27")}));
  Scenario chain;
  chain.add("PlaySound").setStates(10.5, "PlaySound", 4, kEnded);
  EXPECT_EQ(timed(run(chain, 80), {"Sim_Script_TplayMessage"}),
            (Calls{played(4, "Ambrel1"), played(10.5, "Istrane12"), played(28, "Ambrel15"), played(38, "Ambrel16"),
                   played(50, "Ambrel17")}));
}

// Fuel2 is destroyed at 10 as the second fuel target, and the three vehicles start on TankPath at
// 10, 20 and 30 seconds.
TEST(Vantor11Programs, TheConvoyLeavesAtOnceTenAndTwentySecondsAfterTheSecondFuelTarget) {
  Scenario scenario;
  scenario.addGlobal().add("Convoy1").add("Convoy2").add("Convoy3").destroy(5, "Fuel1").destroy(10, "Fuel2");
  const Trace trace = run(scenario, 40);
  for (const auto& [vehicle, at] : {std::pair{"Convoy1", 10.0}, std::pair{"Convoy2", 20.0}, std::pair{"Convoy3", 30.0}}) {
    EXPECT_EQ(trace.timesOf(callText("Sim_Script_MtrackPath", {id(vehicle), str("TankPath"), "1", "0", "0", "0", "1700"})),
              std::vector<double>{at})
        << vehicle;
  }
}

// The i-th destruction happens at 2.5 + i seconds, so the run to 10 covers up to five kills. A
// second kill of the same fuel target adds nothing.
TEST(Vantor11Events, TheFuelAndConvoyCountersInAnyOrder) {
  struct Case {
    const char* label;
    std::vector<const char*> destroyed;  // one a second from 2.5 s
    std::vector<const char*> reactions;  // the fired events' reactions, in order
  };
  // In the third case, the convoy dies while one fuel target is left. Pass the Mission never
  // comes, and Convoy Starts Moving comes last, after Fuel2.
  const Case cases[] = {
      {"fuel in either order", {"Fuel2", "Fuel1", "Fuel2"}, {"One Fuel Is Destroyed", "Convoy Starts Moving"}},
      {"the convoy after both fuel targets",
       {"Fuel1", "Fuel2", "Convoy3", "Convoy1", "Convoy2"},
       {"One Fuel Is Destroyed", "Convoy Starts Moving", "Two More to Go", "Get The Last One", "Pass the Mission"}},
      {"the third vehicle with one fuel target left",
       {"Fuel1", "Convoy2", "Convoy1", "Convoy3", "Fuel2"},
       {"One Fuel Is Destroyed", "Two More to Go", "Get The Last One", "Convoy Starts Moving"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Scenario scenario;
    scenario.addGlobal();
    for (std::size_t i = 0; i < c.destroyed.size(); ++i) scenario.destroy(2.5 + static_cast<double>(i), c.destroyed[i]);
    const Trace trace = run(scenario, 10);
    Calls fired;
    // Fuel Is Destroyed and ConvoyCounting are dropped, so only the listed reactions are compared,
    // in order.
    for (const std::string& text : trace.texts("Sim_Behavior_SetReactionOccurred")) {
      if (text != reaction("Fuel Is Destroyed") && text != reaction("ConvoyCounting")) fired.push_back(text);
    }
    Calls expected;
    for (const char* r : c.reactions) expected.push_back(reaction(r));
    EXPECT_EQ(fired, expected);
  }
}

TEST(Vantor11Events, ThePolledEventsAskOnlyWhatTheirLatchesWaitFor) {
  // At reset: Fuel1 within 8000 (event 4 latched), Fuel2 and the convoy left (events 9 and 10 latched).
  Scenario scenario;
  scenario.addGlobal().reached("Fuel1", 8000, "Player", 0, 3.5).left("Fuel2", 8000, "Player", 0);
  for (const char* v : {"Convoy1", "Convoy2", "Convoy3"}) scenario.left(v, 12000, "Player", 0);
  const Trace trace = run(scenario, 3);
  // Builds "call(entity, distance, Player) = answer", the form in which the trace records a
  // condition call with the host's reply.
  auto test = [](const char* fn, std::string_view s, int d, int answer) {
    return callText(fn, {id(s), arg(d), id("Player")}) + " = " + arg(answer);
  };
  EXPECT_EQ(trace.callsDuring("handleEvent 0 {-2,-2,0,-1,1}", 2),
            (Calls{test("Sim_Behavior_IsEntityLeft", "Fuel1", 8000, 0),       // event 4: latched, the left test
                   test("Sim_Behavior_IsEntityReached", "Fuel2", 8000, 0),    // event 9: Fuel2 latched, the reached half
                   test("Sim_Behavior_IsEntityLeft", "Fuel1", 8000, 0),       // Fuel1 clear, the left half
                   test("Sim_Behavior_IsEntityReached", "Convoy1", 12000, 0),  // event 10: all latched
                   test("Sim_Behavior_IsEntityReached", "Convoy2", 12000, 0),
                   test("Sim_Behavior_IsEntityReached", "Convoy3", 12000, 0),
                   callText("Sim_Behavior_Schedule", {"0", "1", "{-2,-2,0,-1,1}"})}));
}

}  // namespace
