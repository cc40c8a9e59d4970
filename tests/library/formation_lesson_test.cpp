// The formation-lesson family: one update of each class by the lesson stage
// (mission variable 2), who the player flies, the flight stage and the
// formation position; the stage across updates; the hand-over to the flight's
// wingman list and what happens when that list gives control back; and the
// reset, which finds or makes the list before it looks up the sounds. Unless
// a test says it runs the real list, the list is a stand-in filed before the
// behaviour's reset.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "library/TacticalAustinBehavior.h"
#include "library/TacticalBuickBehavior.h"
#include "library/TacticalCorvetteBehavior.h"
#include "library/TacticalDodgeBehavior.h"
#include "library_fixture.h"
#include "runtime/mission_character.h"

namespace {

using namespace librarytest;
using runtime::Behavior;
using runtime::GenericCharacter;
using testing::Contains;
using testing::Not;

constexpr int kStage = library::FormationLessonBehavior::kStageVariable;
constexpr const char* kStrikeWingman = "Sub_AG_Blue_2Behavior";
constexpr const char* kCasWingman = "S_CAS2Behavior";
constexpr const char* kElsewhere = "Elsewhere";

// Stands in for a flight's wingman list: marks its run in the trace and
// counts its resets; then keeps control, gives it back to the root or hands
// over to a list of its own, as the test says.
class WingmanList final : public library::LibraryBehavior {
 public:
  enum class Then { keep, giveBack, handOver };
  WingmanList(GenericCharacter* owner, const char* className) : LibraryBehavior(owner, className) {}
  void reset() override { ++resets; }

  int resets = 0;
  Then then = Then::keep;

 protected:
  std::int32_t step(std::int32_t n) override {
    if (n != 1) return runtime::kStateEnded;
    runtime::hostApi.Sim_Actions_LogMessage(("ran " + getName()).c_str());
    if (then == Then::giveBack) giveBackToRoot();
    if (then == Then::handOver) return handOver(owner->findBehavior(kElsewhere));
    return runtime::kStateEnded;
  }
};

std::string ran(const std::string& list) { return "Sim_Actions_LogMessage(\"ran " + list + "\")"; }

enum class Flight { austin, buick, corvette, dodge };

const char* listOf(Flight f) { return f == Flight::buick ? kCasWingman : kStrikeWingman; }

// The lesson behaviour, then the stand-ins of its list and of a list of the
// list's own, filed before the character's attach resets the behaviour.
template <class B>
Behavior* withStandIns(GenericCharacter* owner) {
  Behavior* lesson = new B(owner);
  new WingmanList(owner, std::is_same_v<B, library::TacticalBuickBehavior> ? kCasWingman : kStrikeWingman);
  new WingmanList(owner, kElsewhere);
  return lesson;
}

runtime::BehaviorFactory standInFactory(Flight f) {
  switch (f) {
    case Flight::austin:
      return &withStandIns<library::TacticalAustinBehavior>;
    case Flight::buick:
      return &withStandIns<library::TacticalBuickBehavior>;
    case Flight::corvette:
      return &withStandIns<library::TacticalCorvetteBehavior>;
    case Flight::dodge:
      break;
  }
  return &withStandIns<library::TacticalDodgeBehavior>;
}

const std::string kSounds =
    R"({"MultiForm01": 501, "MultiForm02": 502, "MultiForm03": 503, "MultiForm07": 507, "MultiForm10": 510,
        "MultiForm11": 511, "MultiForm15": 515, "MultiForm16": 516, "Wing12": 12, "Let's roll": 21})";

// The host calls as the trace shows them, for the aircraft 7.
std::string mine(int answer) { return "Sim_Conditions_IsControlledByPlayer(7) = " + std::to_string(answer); }
std::string leads(int answer) { return "Sim_Conditions_IsLeaderControlledByPlayer(7) = " + std::to_string(answer); }
std::string at(int position) { return "Sim_Conditions_GetMyFormationPosition(7) = " + std::to_string(position); }
std::string flightStage(int stage) { return "Sim_BConditions_FlightStageCondition(7) = " + std::to_string(stage); }
std::string play(int soundId, const char* delay) {
  return "Sim_Actions_PlaySound(7, " + std::to_string(soundId) + ", " + delay + ", 1)";
}
std::string text(const char* flight) {
  return "Sim_Script_TdisplayText(7, \"YOU ARE IN " + std::string(flight) + " THIS IS WRONG FORMATION !!!\")";
}
const std::string kPhrase = said("@");
const std::string kHold = "Sim_BActions_HoldPosition(7)";
const std::string kWedge = "Sim_Actions_SetFormationType(7, 3, 0)";
const std::string kNavigate = "Sim_BActions_Navigate(7)";
const std::string kBuickText = text("BUICK FRMATION.");
const std::string kCorvetteText = text("CORVETTE FORMATION.");
const std::string kDodgeText = text("DODGE FORMATION.");

// Who the player flies: this aircraft, its formation leader, neither; or a
// player test that answers 2, which is neither "flies" (1) nor "does not" (0).
enum class Player { self, leader, nobody, two };

std::vector<std::string> answers(Player who, int stage, int position) {
  const int self = who == Player::self ? 1 : who == Player::two ? 2 : 0;
  return {answer("Sim_Conditions_IsControlledByPlayer", self),
          answer("Sim_Conditions_IsLeaderControlledByPlayer", who == Player::leader ? 1 : 0),
          answer("Sim_BConditions_FlightStageCondition", stage),
          answer("Sim_Conditions_GetMyFormationPosition", position)};
}

float lessonStage() { return GenericCharacter::getMissionVariable(kStage); }
void setLessonStage(float value) { GenericCharacter::setMissionVariable(kStage, value); }

// The lesson stage is module-wide: every test starts it at 0.0, as a
// module's load does, and leaves it there.
class FormationLesson : public testing::Test {
 protected:
  void SetUp() override { setLessonStage(0.0f); }
  void TearDown() override { setLessonStage(0.0f); }
};

struct UpdateCase {
  const char* label;
  Flight flight;
  float stage;  // before the update
  Player player;
  int flightStage;
  int position;
  Calls calls;
  float stageAfter;
  const char* delegate;  // "none" for none
};

TEST_F(FormationLesson, OneUpdate) {
  const char* const none = "none";
  // clang-format off
  const UpdateCase cases[] = {
      // Austin, stage 1
      {"Austin1 flown at 0.0: briefing, stage 1, then the phrase", Flight::austin, 0, Player::self, 7, 1,
       {mine(1), play(501, "6"), play(502, "21"), play(503, "36"), mine(1), kPhrase, kEnd}, 1, none},
      {"Austin1 flown at 1.0: the phrase alone", Flight::austin, 1, Player::self, 8, 1, {mine(1), kPhrase, kEnd}, 1, none},
      {"Austin2 flown at 3.0: the phrase, no text", Flight::austin, 3, Player::self, 7, 2, {mine(1), kPhrase, kEnd}, 3, none},
      {"Austin wingman, leader flown, at 1.0: hand-over", Flight::austin, 1, Player::leader, 8, 2,
       {mine(0), at(2), leads(1), kEnd}, 1, kStrikeWingman},
      {"Austin wingman, leader flown, at 2.0: formation at 8, no hand-over", Flight::austin, 2, Player::leader, 8, 2,
       {mine(0), flightStage(8), at(2), flightStage(8), at(2), kWedge, kEnd}, 2, none},
      {"Austin wingman, leader flown, at 0.0, stage 7: navigate", Flight::austin, 0, Player::leader, 7, 2,
       {mine(0), mine(0), flightStage(7), flightStage(7), mine(0), kNavigate, kEnd}, 0, none},
      {"Austin leader computer-flown at 8: hold alone", Flight::austin, 0, Player::nobody, 8, 1,
       {mine(0), mine(0), flightStage(8), at(1), mine(0), kHold, kEnd}, 0, none},
      {"Austin wingman computer-flown at 8: formation alone", Flight::austin, 0, Player::nobody, 8, 2,
       {mine(0), mine(0), flightStage(8), at(2), flightStage(8), at(2), kWedge, kEnd}, 0, none},
      {"Austin leader, player test answers 2: nothing", Flight::austin, 0, Player::two, 8, 1,
       {mine(2), mine(2), flightStage(8), at(1), mine(2), flightStage(8), at(1), mine(2), kEnd}, 0, none},
      // Buick, stage 2
      {"Buick2 flown at 0.0: the text", Flight::buick, 0, Player::self, 7, 2,
       {flightStage(7), flightStage(7), mine(1), mine(1), kBuickText, kEnd}, 0, none},
      {"Buick2 flown at 1.0: briefing, stage 2, nothing else", Flight::buick, 1, Player::self, 7, 2,
       {mine(1), play(507, "5"), kEnd}, 2, none},
      {"Buick2 flown at 2.0: no text", Flight::buick, 2, Player::self, 7, 2,
       {at(2), leads(0), flightStage(7), flightStage(7), mine(1), kEnd}, 2, none},
      {"Buick1 flown at 3.0, stage 8: no hold, the text", Flight::buick, 3, Player::self, 8, 1,
       {flightStage(8), at(1), mine(1), flightStage(8), at(1), mine(1), mine(1), kBuickText, kEnd}, 3, none},
      {"Buick wingman, leader flown, at 2.0: hand-over to its list", Flight::buick, 2, Player::leader, 8, 3,
       {at(3), leads(1), kEnd}, 2, kCasWingman},
      {"Buick wingman, leader flown, at 1.0: not yet", Flight::buick, 1, Player::leader, 7, 2,
       {mine(0), flightStage(7), flightStage(7), mine(0), kNavigate, kEnd}, 1, none},
      {"Buick leader computer-flown at 8: hold, then navigate", Flight::buick, 0, Player::nobody, 8, 1,
       {flightStage(8), at(1), mine(0), kHold, flightStage(8), at(1), mine(0), kNavigate, mine(0), kEnd}, 0, none},
      {"Buick wingman computer-flown at 8: formation, then navigate", Flight::buick, 0, Player::nobody, 8, 2,
       {flightStage(8), at(2), flightStage(8), at(2), mine(0), kWedge, mine(0), kNavigate, mine(0), kEnd}, 0, none},
      // Corvette, stage 3
      {"Corvette1 flown at 2.0: briefing, stage 3, and the list goes on", Flight::corvette, 2, Player::self, 7, 1,
       {mine(1), play(510, "3"), play(511, "10"), at(1), flightStage(7), flightStage(7), mine(1), kEnd}, 3, none},
      {"Corvette wingman, leader flown, at 3.0: hand-over", Flight::corvette, 3, Player::leader, 7, 2,
       {at(2), leads(1), kEnd}, 3, kStrikeWingman},
      {"Corvette wingman, leader flown, at 2.0 (Buick's stage): not yet", Flight::corvette, 2, Player::leader, 7, 4,
       {mine(0), flightStage(7), flightStage(7), mine(0), kNavigate, kEnd}, 2, none},
      {"Corvette leader computer-flown at 8: hold alone", Flight::corvette, 0, Player::nobody, 8, 1,
       {flightStage(8), at(1), mine(0), kHold, kEnd}, 0, none},
      {"Corvette wingman computer-flown at 8: formation, then navigate", Flight::corvette, 0, Player::nobody, 8, 2,
       {flightStage(8), at(2), flightStage(8), at(2), mine(0), kWedge, mine(0), kNavigate, mine(0), kEnd}, 0, none},
      {"Corvette1 flown at 4.0: the text", Flight::corvette, 4, Player::self, 7, 1,
       {flightStage(7), flightStage(7), mine(1), mine(1), kCorvetteText, kEnd}, 4, none},
      // Dodge, stage 4
      {"Dodge1 flown at 3.0: briefing, stage 4, and the list goes on", Flight::dodge, 3, Player::self, 7, 1,
       {mine(1), play(515, "3"), play(516, "10"), at(1), flightStage(7), flightStage(7), mine(1), kEnd}, 4, none},
      {"Dodge2 flown at 2.0: the text", Flight::dodge, 2, Player::self, 7, 2,
       {flightStage(7), flightStage(7), mine(1), mine(1), kDodgeText, kEnd}, 2, none},
      {"Dodge wingman, leader flown, at 4.0: hand-over", Flight::dodge, 4, Player::leader, 8, 2,
       {at(2), leads(1), kEnd}, 4, kStrikeWingman},
      {"Dodge wingman, leader flown, at 3.0: not yet", Flight::dodge, 3, Player::leader, 7, 2,
       {mine(0), flightStage(7), flightStage(7), mine(0), kNavigate, kEnd}, 3, none},
      {"Dodge leader computer-flown at 8: hold, then navigate", Flight::dodge, 0, Player::nobody, 8, 1,
       {flightStage(8), at(1), mine(0), kHold, flightStage(8), at(1), mine(0), kNavigate, mine(0), kEnd}, 0, none},
  };
  // clang-format on
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.label);
    CharacterRun run(standInFactory(c.flight), answers(c.player, c.flightStage, c.position), kSounds);
    setLessonStage(c.stage);
    EXPECT_EQ(run.tick(), c.calls);
    EXPECT_EQ(lessonStage(), c.stageAfter);
    EXPECT_EQ(nameOf(run.top().getDelegate()), c.delegate);
  }
}

// The wrong-formation text, for a player-flown wingman off the holding stage:
// at every stage but the flight's own and the one before it. Austin has none.
TEST_F(FormationLesson, TextAtEveryStageButTheFlightsOwnAndTheOneBefore) {
  struct Case {
    Flight flight;
    std::string text;
    std::vector<float> shown;
  };
  const Case cases[] = {
      {Flight::austin, "", {}},
      {Flight::buick, kBuickText, {0, 3, 4}},
      {Flight::corvette, kCorvetteText, {0, 1, 4}},
      {Flight::dodge, kDodgeText, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    for (const float stage : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
      SCOPED_TRACE(listOf(c.flight) + std::string(" flight, stage ") + std::to_string(stage));
      CharacterRun run(standInFactory(c.flight), answers(Player::self, 7, 2), kSounds);
      setLessonStage(stage);
      const Calls calls = run.tick();
      const bool shown = std::find(c.shown.begin(), c.shown.end(), stage) != c.shown.end();
      const long texts = std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("Sim_Script_TdisplayText(");
      });
      EXPECT_EQ(texts, shown ? 1 : 0);
      if (shown) {
        EXPECT_THAT(calls, Contains(c.text));
      }
    }
  }
}

// Each flight raises the stage once, from its predecessor's: the sounds play
// in the one update that raises it.
TEST_F(FormationLesson, TheStageRisesOnceAcrossUpdates) {
  {
    SCOPED_TRACE("Austin1 flown from the start");
    CharacterRun run(standInFactory(Flight::austin), answers(Player::self, 7, 1), kSounds);
    EXPECT_EQ(run.tick(), (Calls{mine(1), play(501, "6"), play(502, "21"), play(503, "36"), mine(1), kPhrase, kEnd}));
    for (int later = 0; later < 2; ++later) EXPECT_EQ(run.tick(), (Calls{mine(1), kPhrase, kEnd}));
    EXPECT_EQ(lessonStage(), 1.0f);
  }
  setLessonStage(0.0f);
  {
    SCOPED_TRACE("Buick2 flown at 0.0, then at 1.0");
    CharacterRun run(standInFactory(Flight::buick), answers(Player::self, 7, 2), kSounds);
    for (int early = 0; early < 2; ++early) EXPECT_THAT(run.tick(), Contains(kBuickText));
    EXPECT_EQ(lessonStage(), 0.0f);
    setLessonStage(1.0f);  // the player has flown Austin
    EXPECT_EQ(run.tick(), (Calls{mine(1), play(507, "5"), kEnd}));
    EXPECT_EQ(lessonStage(), 2.0f);
    const Calls after = run.tick();
    EXPECT_THAT(after, Not(Contains(kBuickText)));
    EXPECT_THAT(after, Not(Contains(play(507, "5"))));
    EXPECT_EQ(lessonStage(), 2.0f);
  }
}

// After a hand-over only the list runs, and it ends the cycle; once it gives
// control back, the next update runs the lesson's steps from the first and
// hands over again while the stage holds. A list that hands over to one of
// its own delegates itself, so the lesson keeps forwarding to it.
TEST_F(FormationLesson, TheListRunsUntilItGivesControlBack) {
  CharacterRun run(standInFactory(Flight::corvette), answers(Player::leader, 7, 2), kSounds);
  auto& list = static_cast<WingmanList&>(*run.character().findBehavior(kStrikeWingman));
  setLessonStage(3.0f);
  const Calls handOver{at(2), leads(1), kEnd};
  EXPECT_EQ(run.tick(), handOver);
  EXPECT_EQ(run.top().getDelegate(), &list);
  EXPECT_EQ(list.getParent(), &run.top());
  EXPECT_EQ(run.tick(), (Calls{ran(kStrikeWingman), kEnd}));

  list.then = WingmanList::Then::giveBack;
  EXPECT_EQ(run.tick(), (Calls{ran(kStrikeWingman), kEnd}));
  EXPECT_EQ(nameOf(run.top().getDelegate()), "none");
  list.then = WingmanList::Then::keep;
  EXPECT_EQ(run.tick(), handOver);

  list.then = WingmanList::Then::handOver;
  EXPECT_EQ(run.tick(), (Calls{ran(kStrikeWingman), kEnd}));
  EXPECT_EQ(run.top().getDelegate(), &list);
  EXPECT_EQ(nameOf(list.getDelegate()), kElsewhere);
  EXPECT_EQ(run.tick(), (Calls{ran(kElsewhere), kEnd}));

  // Suspended, nothing runs, also with a delegate.
  run.top().suspend();
  EXPECT_TRUE(run.tick().empty());
}

// The real wingman lists: each runs to its last step on the update after the
// hand-over and gives control back, so the two take turns.
TEST_F(FormationLesson, TheRealWingmanListsTakeTurnsWithTheLesson) {
  struct Case {
    runtime::BehaviorFactory lesson;
    float stage;
    const char* list;
  };
  const Case cases[] = {
      {&runtime::makeBehavior<library::TacticalAustinBehavior>, 1, kStrikeWingman},
      {&runtime::makeBehavior<library::TacticalBuickBehavior>, 2, kCasWingman},
      {&runtime::makeBehavior<library::TacticalCorvetteBehavior>, 3, kStrikeWingman},
      {&runtime::makeBehavior<library::TacticalDodgeBehavior>, 4, kStrikeWingman},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list + std::string(" at stage ") + std::to_string(c.stage));
    std::vector<std::string> quiet = answers(Player::leader, 5, 2);  // en route: the flight manager stays out
    quiet.push_back(answer("Sim_Conditions_GetDistanceToClosestAirThreat", 20000));
    quiet.push_back(answer("Sim_BConditions_TargetRange", 20000));
    quiet.push_back(answer("Sim_Conditions_GetDistanceToClosingMissile", 30000));
    quiet.push_back(answer("Sim_BConditions_DistanceToPrimaryTarget", 30000));
    CharacterRun run(c.lesson, quiet, kSounds);
    setLessonStage(c.stage);
    for (int turn = 0; turn < 2; ++turn) {
      const Calls handing = run.tick();
      EXPECT_EQ(handing.back(), kEnd);
      EXPECT_EQ(nameOf(run.top().getDelegate()), c.list);
      const Calls flown = run.tick();
      EXPECT_EQ(std::count(flown.begin(), flown.end(), kEnd), 1);
      EXPECT_EQ(flown.back(), kEnd);
      EXPECT_EQ(nameOf(run.top().getDelegate()), "none");
    }
  }
}

std::vector<std::string> soundLookUps(const Calls& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line.starts_with("Sim_Behavior_GetSoundId(")) out.push_back(line.substr(line.find('"')));
  }
  return out;
}

struct ResetCase {
  runtime::BehaviorFactory made;   // the lesson alone
  runtime::BehaviorFactory filed;  // the lesson with its list filed first
  const char* list;
  std::vector<std::string> sounds;      // the lesson's, as looked up
  std::vector<std::string> listSounds;  // what the list made at the first attach looks up
};

std::string lookUp(const char* sound, int id) { return "\"" + std::string(sound) + "\") = " + std::to_string(id); }

const std::vector<ResetCase>& resetCases() {
  static const std::vector<ResetCase> cases = {
      {&runtime::makeBehavior<library::TacticalAustinBehavior>,
       standInFactory(Flight::austin),
       kStrikeWingman,
       {lookUp("MultiForm01", 501), lookUp("MultiForm02", 502), lookUp("MultiForm03", 503)},
       {lookUp("Wing12", 12)}},
      {&runtime::makeBehavior<library::TacticalBuickBehavior>,
       standInFactory(Flight::buick),
       kCasWingman,
       {lookUp("MultiForm07", 507)},
       {lookUp("Wing12", 12)}},
      {&runtime::makeBehavior<library::TacticalCorvetteBehavior>,
       standInFactory(Flight::corvette),
       kStrikeWingman,
       {lookUp("MultiForm10", 510), lookUp("MultiForm11", 511)},
       {lookUp("Wing12", 12)}},
      {&runtime::makeBehavior<library::TacticalDodgeBehavior>,
       standInFactory(Flight::dodge),
       kStrikeWingman,
       {lookUp("MultiForm15", 515), lookUp("MultiForm16", 516)},
       {lookUp("Wing12", 12)}},
  };
  return cases;
}

// A list made at reset is filed and reset (its own sub-behaviours appear)
// before the lesson looks up its sounds, in table order; a second attach
// makes and resets nothing and looks up the lesson's sounds again.
TEST_F(FormationLesson, ResetMakesTheListThenLooksUpTheSounds) {
  for (const ResetCase& c : resetCases()) {
    SCOPED_TRACE(c.list + std::string(" for ") + c.sounds.front());
    CharacterRun run(c.made, {}, kSounds);
    EXPECT_EQ(soundLookUps(run.take()), c.listSounds + c.sounds);
    Behavior* list = run.character().findBehavior(c.list);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(run.character().findBehavior("Sub_CoPilotBehavior"), nullptr);

    run.host().attach(kId, nullptr);
    EXPECT_EQ(soundLookUps(run.take()), c.sounds);
    EXPECT_EQ(run.character().findBehavior(c.list), list);
  }
}

// A list filed before the reset is taken as it is, never reset, at the first
// attach or a later one; it is the one handed over to.
TEST_F(FormationLesson, AListFiledBeforehandIsReusedUnreset) {
  const float stages[] = {1, 2, 3, 4};
  for (std::size_t i = 0; i < resetCases().size(); ++i) {
    const ResetCase& c = resetCases()[i];
    SCOPED_TRACE(c.list + std::string(" for ") + c.sounds.front());
    setLessonStage(stages[i]);
    CharacterRun run(c.filed, answers(Player::leader, 7, 2), kSounds);
    auto& list = static_cast<WingmanList&>(*run.character().findBehavior(c.list));
    EXPECT_EQ(soundLookUps(run.take()), c.sounds);
    EXPECT_EQ(list.resets, 0);
    run.host().attach(kId, nullptr);
    EXPECT_EQ(list.resets, 0);
    run.tick();
    EXPECT_EQ(run.top().getDelegate(), &list);
  }
}

}  // namespace
