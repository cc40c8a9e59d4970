// The wingman commands, run inline on the character's ticks as the wingman
// lists run them: what each command does, where its hand-over lands, and
// which commands are left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chain_fixture.h"
#include "library/Sub_DogfightBehavior.h"
#include "library/Sub_WingAGAttackBehavior.h"
#include "library/Sub_Wing_CommandsBehavior.h"
#include "library/library_behavior.h"

namespace {

using namespace librarytest;
using runtime::Behavior;
using runtime::GenericCharacter;
using runtime::hostApi;
using runtime::kStateEnded;

const std::string kAck = "Sim_Actions_ResetWingmanCommand(7)";
const std::string kNextMissile = "Sim_BActions_NextAAMissile(7, 0, 0, 15)";

// The further JSON fields of an answer that holds at that second only.
std::string at(int time) { return during(time, time); }

// A wingman list reduced to what matters here: it runs the wingman commands
// inline on every tick and marks in the trace whether its pass went on.
using WingmanList = InlineList<library::Sub_Wing_CommandsBehavior>;

struct CommandCase {
  const char* name;
  int position;
  int command;
  bool airTarget;
  bool tanks;
  Calls wingman;           // the commands of the wingman-command behaviour
  const char* landsOn;     // the list's delegate afterwards; null: none
  bool givesBack;          // control given back: it ends the cycle itself, and the list goes on
  float formation = 0.0f;  // kCharVarFormation afterwards
};

TEST(WingCommands, EachCommandActsLandsAndAnswersAsListed) {
  // clang-format off
  const CommandCase cases[] = {
      {"18 sort", 2, 18, false, false,
       {kAck, "Sim_Actions_SortAirTargets(7)", said("SORTED_MESSAGE")}, nullptr, true},
      {"3 air target", 2, 3, true, false,
       {kAck, said("ENGAGING_MESSAGE"), kNextMissile}, "Sub_DogfightBehavior", false},
      {"3 ground target", 2, 3, false, false,
       {kAck, said("ATTACKING_MESSAGE")}, "Sub_WingAGAttackBehavior", false},
      {"4 air target", 2, 4, true, false,
       {kAck, said("PURSUING_MESSAGE"), kNextMissile}, "Sub_DogfightBehavior", false},
      {"4 ground target", 3, 4, false, false,
       {kAck, said("FORMATION_POS_MESSAGE")}, "Sub_WingAGAttackBehavior", false},
      {"7 echelon", 2, 7, false, false,
       {kAck, "Sim_Actions_SetFormationType(7, 0, 1)", said("FORMATION_ECHELON")}, nullptr, true, 2.0f},
      {"10 wedge", 2, 10, false, false,
       {kAck, "Sim_Actions_SetFormationType(7, 3, 1)", said("FORMATION_WEDGE")}, nullptr, true, 1.0f},
      {"9 trail", 2, 9, false, false,
       {kAck, "Sim_Actions_SetFormationType(7, 2, 1)", said("FORMATION_TRAIL")}, nullptr, true, 3.0f},
      {"8 line", 4, 8, false, false,
       {kAck, "Sim_Actions_SetFormationType(7, 1, 1)", said("WINGMAN_REPLY_LINE")}, nullptr, true, 4.0f},
      {"1 defend me", 4, 1, false, false,
       {kAck, said("DEFENDING_YOU_MESSAGE")}, "Sub_DogfightBehavior", false},
      {"11 spread on", 2, 11, false, false,
       {kAck, "Sim_Actions_SetFormationSpreadDistanceMode(7, 1)", said("FORMATION_POS_MESSAGE")},
       nullptr, true},
      {"12 spread off", 2, 12, false, false,
       {kAck, "Sim_Actions_SetFormationSpreadDistanceMode(7, 0)", said("FORMATION_POS_MESSAGE")},
       nullptr, true},
      {"2 go home", 2, 2, false, false, {kAck, said("GOING_HOME_MESSAGE")}, "Sub_Bug_OutBehavior", false},
      {"14 orbit", 2, 14, false, false,
       {kAck, said("STARTING_ORBIT_MESSAGE")}, "Sub_Hold_positionBehavior", false},
      {"15 lase", 4, 15, false, false,
       {kAck, said("FORMATION_POS_MESSAGE", 2)}, "Sub_Lase_TargetBehavior", false},
      {"13 with tanks", 2, 13, false, true,
       {kAck, "Sim_Actions_DropFuelTanks(7)", said("THROW_TANKS_MESSAGE")}, nullptr, true},
      {"16 refuel", 2, 16, false, false,
       {kAck, said("WINGMAN_REPLY_REFUEL", 1)}, "Sub_Refuel_commandBehavior", false},
      {"17 status: only the phrase", 2, 17, false, false,
       {kAck, said("STATUS_REPORT_MESSAGE")}, nullptr, false},
      // The fourth aircraft carries out the same orders without a word.
      {"3 air target at 4", 4, 3, true, false, {kAck, kNextMissile}, "Sub_DogfightBehavior", false},
      {"3 ground target at 4", 4, 3, false, false, {kAck}, "Sub_WingAGAttackBehavior", false},
      {"4 air target at 4", 4, 4, true, false, {kAck, kNextMissile}, "Sub_DogfightBehavior", false},
      {"4 ground target at 4", 4, 4, false, false, {kAck}, "Sub_WingAGAttackBehavior", false},
      {"14 orbit at 4", 4, 14, false, false, {kAck}, "Sub_Hold_positionBehavior", false},
      // Neither acknowledged nor acted on.
      {"13 without tanks", 2, 13, false, false, {}, nullptr, false},
      {"5 tactical formation", 2, 5, false, false, {}, nullptr, false},
      {"6 close formation", 2, 6, false, false, {}, nullptr, false},
      {"0 no command", 2, 0, false, false, {}, nullptr, false},
      {"19 unknown", 2, 19, true, true, {}, nullptr, false},
  };
  // clang-format on
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterRun run(&runtime::makeBehavior<WingmanList>,
                     {answer("Sim_Conditions_GetMyFormationPosition", c.position),
                      answer("Sim_BConditions_LastWingmanCommand", c.command),
                      answer("Sim_BConditions_TargetIsAnAirTarget", c.airTarget),
                      answer("Sim_Conditions_AreFuelTanksCarried", c.tanks)});
    Calls expected = {kList};
    expected.insert(expected.end(), c.wingman.begin(), c.wingman.end());
    if (c.givesBack) expected.push_back(kEnd);
    if (c.landsOn == nullptr) expected.push_back(kListGoesOn);
    expected.push_back(kEnd);
    EXPECT_EQ(commands(run.tick()), expected);
    EXPECT_EQ(nameOf(run.top().getDelegate()), c.landsOn == nullptr ? "none" : c.landsOn);
    EXPECT_EQ(run.character().getCharacterVariable(library::kCharVarFormation), c.formation);
  }
}

// Position and command are asked anew in every step that names them, and a
// step stops asking at its first failed test.
TEST(WingCommands, NoCommandRunsAllStepsAskingAnewAndDoesNothing) {
  for (const int position : {2, 4}) {
    SCOPED_TRACE(position);
    CharacterRun run(&runtime::makeBehavior<WingmanList>,
                     {answer("Sim_Conditions_GetMyFormationPosition", position)});
    const Calls calls = run.tick();
    const auto count = [&](const std::string& call) {
      return std::count_if(calls.begin(), calls.end(),
                           [&](const std::string& c) { return c.starts_with(call); });
    };
    EXPECT_EQ(count("Sim_BConditions_LastWingmanCommand(7) = 0"), 17);
    EXPECT_EQ(count("Sim_Conditions_GetMyFormationPosition(7) = " + std::to_string(position)), 10);
    EXPECT_EQ(count("Sim_BConditions_TargetIsAnAirTarget("), 0);
    EXPECT_EQ(count("Sim_Conditions_AreFuelTanksCarried(7) = 0"), 1);
    EXPECT_EQ(commands(calls), (Calls{kList, kListGoesOn, kEnd}));
  }
}

// The dogfight runs the wingman commands first, so they keep it as their
// parent; once the dogfight has given control back, their hand-overs still
// land on it, outside the chain, and the ordered behaviour never runs. This
// is how the parent links work out; it is kept as it is.
class DogfightThenWingman final : public library::LibraryBehavior {
 public:
  static constexpr const char* kClassName = "DogfightThenWingman";
  explicit DogfightThenWingman(GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override {
    findOrCreate<library::Sub_DogfightBehavior>(dogfight);
    findOrCreate<library::Sub_Wing_CommandsBehavior>(wingCommands);
  }

 protected:
  std::int32_t step(std::int32_t n) override {
    if (n != 1) return kStateEnded;
    if (!foughtOnce) {
      foughtOnce = true;
      return handOver(dogfight);
    }
    hostApi.Sim_Actions_LogMessage("list");
    return runInline(wingCommands, kStateEnded);
  }

 private:
  Behavior* dogfight = nullptr;
  Behavior* wingCommands = nullptr;
  bool foughtOnce = false;
};

TEST(WingCommands, HandOverLandsOnTheFirstRunnerEvenAfterItLeftTheChain) {
  CharacterRun run(
      &runtime::makeBehavior<DogfightThenWingman>,
      {answer("Sim_Conditions_GetAGL", 100), answer("Sim_Conditions_IsLeaderControlledByPlayer", 1),
       answer("Sim_BConditions_TargetRange", 50000), answer("Sim_Conditions_GetMyFormationPosition", 2),
       answer("Sim_BConditions_TargetDestroyed", 1, 0, at(2)),       // the dogfight ends at 2
       answer("Sim_BConditions_LastWingmanCommand", 3, 0, at(3))});  // a ground attack at 3
  run.tick();
  run.tick();
  EXPECT_EQ(run.top().getDelegate(), nullptr);
  EXPECT_EQ(commands(run.tick()), (Calls{kList, kAck, said("ATTACKING_MESSAGE"), kEnd}));
  EXPECT_EQ(commands(run.tick()), (Calls{kList, kEnd}));
  Behavior& dogfight = run.get<library::Sub_DogfightBehavior>();
  EXPECT_EQ(run.get<library::Sub_Wing_CommandsBehavior>().getParent(), &dogfight);
  EXPECT_EQ(run.top().getDelegate(), nullptr);
  EXPECT_EQ(dogfight.getDelegate(), &run.get<library::Sub_WingAGAttackBehavior>());
}

}  // namespace
