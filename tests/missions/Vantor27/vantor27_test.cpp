// Vantor27, the dogfight: the roster with its hyphenless names, and the
// warning and kill calls through the stand-in host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_run.h"
#include "runtime/module.h"
#include "vantor27.h"

namespace {

using namespace module_test;

// Entity ids follow this order from 1 up, so "ContF22Wing" is entity 1. The list runs in byte
// order of the hyphenated spellings, and since '-' sorts before '2', the SU-22 and SU-35 pairs
// come before SU27.
const std::vector<std::string> kEntities = {
    "ContF22Wing", "ControllableF-22", "MessageSen", "Mig21_1",      "Mig21_2",      "Mig23_1C", "Mig23_2C", "Mig23_3C",
    "Mig25_1",     "Mig25_2",          "Mig29_1",    "Mig29_2",      "Mig29_3C",     "Mig29_4C", "MirageF-1_1C",
    "MirageF-1_2C", "SU-22_1",         "SU-22_2",    "SU-35_1",      "SU-35_2",      "SU27_1",   "SU27_2"};
// Numbered from 500 in this order, so "General71" gets 500 and "General_32", the sixth, gets 505.
const std::vector<std::string> kSounds = {"General71",  "General80",  "General_16", "General_17",
                                          "General_25", "General_32", "Skaldren2"};
// A function-local static, built on first use and shared by every Scenario and every sound look-up
// in the file.
const Module& vantor27() {
  static const Module module{VANTOR27_MODULE, numbered(kEntities, 1), numbered(kSounds, 500)};
  return module;
}
struct Scenario : module_test::Scenario {
  Scenario() : module_test::Scenario(vantor27()) {}
};

TEST(Vantor27Roster, TwentyThreePrototypesTheSU27PairAfterTheSU35Pair) {
  ASSERT_EQ(vantor27::kCharacters.size(), kEntities.size());
  for (std::size_t i = 0; i < kEntities.size(); ++i) {
    std::string name = kEntities[i];
    // std::erase drops every '-', so "MirageF-1_1C" is compared as "MirageF1_1CCharacter".
    std::erase(name, '-');
    EXPECT_EQ(vantor27::kCharacters[i].className, name + "Character");
  }
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  // The registry holds twenty-three prototypes against twenty-two roster rows, so one prototype
  // has no row in kCharacters.
  EXPECT_EQ(registry.prototypeCount(), 23u);
}

TEST(Vantor27Roster, HyphenatedNamesAreHandedOutWithoutTheirHyphens) {
  Scenario scenario;
  // The host asks with the hyphenated spelling. The third name lacks the trailing C, matches no
  // roster entry and is expected to be refused with 0.
  scenario.addAs("ControllableF-22Character", 40).addAs("MirageF-1_2CCharacter", 41).addAs("MirageF-1_2Character", 42);
  const Trace trace = run(scenario, 0.5);
  EXPECT_EQ(trace.count("> getCharacterInterface 40 \"ControllableF-22Character\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 41 \"MirageF-1_2CCharacter\" = 1"), 1u);
  EXPECT_EQ(trace.count("> getCharacterInterface 42 \"MirageF-1_2Character\" = 0"), 1u);
}

TEST(Vantor27Events, EachKillOnceWithItsGroupsSoundAndNoneForTheSU27s) {
  struct Kill {
    const char* entity;
    const char* reaction;
    const char* sound;
  };
  const Kill kills[] = {{"Mig23_2C", "Yeeehaaa!!!", "General_32"},  {"SU-35_1", "Yeeehaaa!!!", "General_32"},
                        {"Mig23_1C", "SplashThatMig", "General71"}, {"SU-22_2", "HolyCow", "General80"},
                        {"MirageF-1_2C", "GotHim", "General_16"},   {"SU-35_2", "WowWhatABlast", "General_17"},
                        {"SU27_1", nullptr, nullptr},               {"SU27_2", nullptr, nullptr}};
  for (const Kill& k : kills) {
    SCOPED_TRACE(k.entity);
    // A fresh scenario per kill keeps each destruction's reaction from depending on the ones
    // before it.
    Scenario scenario;
    scenario.addGlobal().destroy(2.5, k.entity);
    const Trace trace = run(scenario, 3);
    // The two SU27 rows have no event, so their destruction must produce no reaction at all.
    if (k.reaction == nullptr) {
      EXPECT_EQ(trace.count("Sim_Behavior_SetReactionOccurred"), 0u);
      continue;
    }
    // Exactly one sound call is expected, carrying the id that the module's numbering gives the
    // group's sound.
    EXPECT_EQ(trace.texts("Sim_Actions_PlaySound("),
              std::vector<std::string>{callText("Sim_Actions_PlaySound", {"0", arg(vantor27().soundId(k.sound)), "1", "1"})});
    EXPECT_EQ(trace.texts("Sim_Behavior_SetReactionOccurred("),
              std::vector<std::string>{callText("Sim_Behavior_SetReactionOccurred", {str(k.reaction)})});
  }
}

TEST(Vantor27Events, TheWarningAgainAfterLeavingAndReEnteringTheCircle) {
  Scenario scenario;
  // The pair is inside 10000 from 2.5 to 4.5 and again from 7.5 to 9.5. Each entry is seen at the
  // next whole-second tick, so the warning is expected at 3 and again at 8, and at no tick in
  // between.
  scenario.addGlobal().near("ControllableF-22", 10000, "Mig23_1C", 2.5, 4.5).near("ControllableF-22", 10000, "Mig23_1C", 7.5, 9.5);
  const Trace trace = run(scenario, 10);
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetReactionOccurred", {str("Migs!Migs!")})), (std::vector<double>{3, 8}));
}

}  // namespace
