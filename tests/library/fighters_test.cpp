// The air-to-air fighters: lead and wingman, the close attack they run, the
// wingman fighter and the interceptor, one update at a time against scripted
// host answers.
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "library/AAPrimaryFirstBehavior.h"
#include "library/AAPrimarywingBehavior.h"
#include "library/AAWingBehavior.h"
#include "library/AttackAirTargetBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "runtime/character.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using library::LibraryBehavior;
using runtime::GenericCharacter;

constexpr std::int32_t kId = 7;
constexpr const char* kEndCycle = "Sim_Behavior_SetEndCycle(7)";

// One scripted answer; from/until in seconds (inclusive), so that a test can
// change the answer from one update to the next. Later answers win.
struct Answer {
  std::string call;
  double value = 0.0;
  int error = 0;
  double from = 0.0;
  double until = 1e9;
};

std::string number(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string scenario(const std::vector<Answer>& answers) {
  std::string json = "{\"answers\": [";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const Answer& a = answers[i];
    json += i == 0 ? "" : ", ";
    json += "{\"call\": \"" + a.call + "\", \"value\": " + number(a.value) + ", \"error\": " + std::to_string(a.error);
    json += ", \"from\": " + number(a.from) + ", \"until\": " + number(a.until) + "}";
  }
  return json + "]}";
}

// A command of the owner as the trace shows it: call("Sim_BActions_Gun", "80, 0, 0").
std::string call(const std::string& name, const std::string& further = "") {
  return name + "(7" + (further.empty() ? "" : ", " + further) + ")";
}

// Stands in for a sub-behaviour of another engineer's list: marks its run in
// the trace, then hands over where the test says.
class StandIn final : public LibraryBehavior {
 public:
  StandIn(GenericCharacter* owner, const std::string& className) : LibraryBehavior(owner, className.c_str()) {}
  void reset() override {}
  Behavior* handOverTo = nullptr;

 protected:
  std::int32_t step(std::int32_t n) override {
    if (n != 1) return runtime::kStateEnded;
    runtime::hostApi.Sim_Actions_LogMessage(("ran " + getName()).c_str());
    if (handOverTo != nullptr) return handOver(handOverTo);
    return runtime::kStateEnded;
  }
};

std::string ran(const std::string& className) { return "Sim_Actions_LogMessage(\"ran " + className + "\")"; }

// A character embedding one B; the stand-ins are filed before B's reset, so
// that B finds them in place of the real sub-behaviours.
template <class B>
class Unit final : public GenericCharacter {
 public:
  explicit Unit(std::vector<std::string> standIns) : standIns_(std::move(standIns)) {}
  ~Unit() override { destroyCreatedBehaviors(&behavior); }
  void attach(std::int32_t id) override {
    bindEntity(id);
    clearCharacterVariables();
    for (const std::string& name : standIns_) new StandIn(this, name);
    behavior.reset();
  }
  void handleEvent(runtime::CharacterEvent*) override {}
  GenericCharacter* createInstance() override { return nullptr; }
  StandIn* standIn(const std::string& name) const { return static_cast<StandIn*>(findBehavior(name)); }

  B behavior{this};

 private:
  std::vector<std::string> standIns_;
};

// A host with scripted answers and one unit, entity 7, whose behaviour the
// test updates itself.
template <class B>
class Scripted {
 public:
  explicit Scripted(const std::vector<Answer>& answers, std::vector<std::string> standIns = {})
      : host(scenario(answers), trace), unit(std::move(standIns)) {
    host.attach(kId, &unit);
  }

  // One update at `time`: the host calls it made, without their times.
  std::vector<std::string> update(double time = 0.0) {
    host.runUntil(time);
    const std::size_t start = trace.str().size();
    unit.behavior.update();
    std::vector<std::string> calls;
    for (const std::string& line : simhost::testing::lines(trace.str().substr(start))) {
      calls.push_back(line.substr(line.find(' ') + 1));
    }
    return calls;
  }
  // The commands of one update: the calls that return nothing.
  std::vector<std::string> commands(double time = 0.0) {
    std::vector<std::string> result;
    for (const std::string& line : update(time)) {
      if (line.find(" = ") == std::string::npos) result.push_back(line);
    }
    return result;
  }
  // The class name of the behaviour's delegate, "" for none.
  std::string delegate() const {
    const runtime::Behavior* d = unit.behavior.getDelegate();
    return d == nullptr ? "" : d->getName();
  }

  std::ostringstream trace;
  simhost::Host host;
  Unit<B> unit;
};

std::vector<Answer> operator+(std::vector<Answer> a, const std::vector<Answer>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr const char* kAttack = "AttackAirTargetBehavior";

Answer stage(double v) { return {"Sim_BConditions_FlightStageCondition", v}; }
Answer speed(double v) { return {"Sim_BConditions_Velocity", v}; }
Answer fuel(double v) { return {"Sim_BConditions_FuelLeft", v}; }
Answer range(double v, int error = 0) { return {"Sim_BConditions_TargetRange", v, error}; }
Answer altitude(double v, int error = 0) { return {"Sim_BConditions_TargetAltitude", v, error}; }
Answer primaryDestroyed(double v) { return {"Sim_BConditions_PrimaryTargetDestroyed", v}; }
Answer targetDestroyed(double v) { return {"Sim_BConditions_TargetDestroyed", v}; }
Answer random(double v) { return {"Sim_BConditions_Random", v}; }
Answer missed(double v) { return {"Sim_BConditions_TargetMissed", v}; }
Answer inZone(double v) { return {"Sim_BConditions_TargetInCurrentMissileDLZ", v}; }
Answer missileLaunched(double v) { return {"Sim_Conditions_IsAAMissileLaunched", v}; }
Answer wingmanDestroyed(double v) { return {"Sim_BConditions_WingmanDistroyed", v}; }

const std::string kTakeoff = call("Sim_BActions_Takeoff");
const std::string kGoHome = call("Sim_BActions_GoHome");
const std::string kStraight = call("Sim_BActions_Straight");
const std::string kNavigate = call("Sim_BActions_Navigate");
const std::string kBestTarget = call("Sim_BActions_FindBestTarget");
const std::string kNextAir = call("Sim_BActions_NextAirTarget");
const std::string kChaff = call("Sim_BActions_DropChaff");
const std::string kFlares = call("Sim_BActions_DropFlares");
const std::string kNextMissile = call("Sim_BActions_NextAAMissile", "0, 0, 15");
const std::string kLaunch = call("Sim_BActions_LaunchWeapon");
const std::string kHeat = call("Sim_BActions_HeatMissile", "1, 0, 20");
const std::string kHimelman = call("Sim_BActions_Himelman");
const std::string kShandel = call("Sim_BActions_Shandel");
const std::string kTactical = call("Sim_BActions_TacticalFormation");
const std::string kHold = call("Sim_BActions_HoldPosition");

struct ListCase {
  const char* name;
  std::vector<Answer> answers;  // on top of the list's baseline
  std::vector<std::string> commands;
  bool attackHandsOver = false;  // the close attack, run inline, hands over
};

// Runs each case on a fresh unit whose close attack is a stand-in.
template <class B>
void runCases(const std::vector<Answer>& baseline, const std::vector<ListCase>& cases) {
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<B> fighter(baseline + c.answers, {kAttack, "Elsewhere"});
    if (c.attackHandsOver) fighter.unit.standIn(kAttack)->handOverTo = fighter.unit.standIn("Elsewhere");
    EXPECT_EQ(fighter.commands(), c.commands);
    EXPECT_EQ(fighter.delegate(), c.attackHandsOver ? "Elsewhere" : "");
  }
}

// ---------------------------------------------------------------- fighter lead

// In flight, primary destroyed, target alive at 20000 and 3000 high, inside
// the launch zone: a pass flies the Shandel and navigates.
const std::vector<Answer> kLeadBaseline{stage(3),  speed(300),   fuel(50),      primaryDestroyed(1),
                                        inZone(1), range(20000), altitude(3000)};

TEST(AAPrimaryFirst, Steps) {
  runCases<library::AAPrimaryFirstBehavior>(
      kLeadBaseline,
      {
          {"baseline", {}, {kShandel, kNavigate, kEndCycle}},
          {"on the runway at 250: take-off", {stage(2), speed(250)}, {kTakeoff, kEndCycle}},
          {"on the runway at 250.5: on to the fight", {stage(2), speed(250.5)}, {kShandel, kNavigate, kEndCycle}},
          {"mission over", {stage(7)}, {kGoHome, kEndCycle}},
          {"fuel exactly 14: home", {fuel(14)}, {kGoHome, kEndCycle}},
          {"fuel 14.5: on", {fuel(14.5)}, {kShandel, kNavigate, kEndCycle}},
          {"speed 199.9: straight", {speed(199.9)}, {kStraight, kEndCycle}},
          {"speed 200: on", {speed(200)}, {kShandel, kNavigate, kEndCycle}},
          {"primary alive: best target", {primaryDestroyed(0)}, {kBestTarget, kShandel, kNavigate, kEndCycle}},
          {"primary destroyed, target at 30000: next target, navigate and end, no heat missile",
           {range(30000)},
           {kNextAir, kNavigate, kEndCycle}},
          {"primary alive, target at 30000: no next target",
           {primaryDestroyed(0), range(30000)},
           {kBestTarget, kNavigate, kEndCycle}},
          {"target destroyed", {targetDestroyed(1)}, {kNextAir, kShandel, kNavigate, kEndCycle}},
          {"missed, random 25.5: countermeasures",
           {random(25.5), missed(1)},
           {kChaff, kFlares, kShandel, kNavigate, kEndCycle}},
          {"missed, random exactly 25: none", {random(25), missed(1)}, {kShandel, kNavigate, kEndCycle}},
          {"outside the launch zone: next missile", {inZone(0)}, {kNextMissile, kShandel, kNavigate, kEndCycle}},
          {"in the zone at 17999: launch", {range(17999)}, {kLaunch, kShandel, kNavigate, kEndCycle}},
          {"in the zone at 18000: no launch", {range(18000)}, {kShandel, kNavigate, kEndCycle}},
          {"target at 8000, 3000 high: heat, attack, Shandel and navigation",
           {range(8000)},
           {kLaunch, kHeat, ran(kAttack), kShandel, kNavigate, kEndCycle}},
          {"target at 8000, 5000 high: the pass ends after the Himelman",
           {range(8000), altitude(5000)},
           {kLaunch, kHeat, ran(kAttack), kHimelman, kEndCycle}},
          {"target at exactly 9000: no close attack", {range(9000)}, {kLaunch, kShandel, kNavigate, kEndCycle}},
          {"the close attack hands over: the pass ends",
           {range(8000)},
           {kLaunch, kHeat, ran(kAttack), kEndCycle},
           true},
          {"range with an error: no launch, no navigation, no attack",
           {range(5000, 1)},
           {kShandel, kNavigate, kEndCycle}},
          {"range 30000 with an error: on to the heat-missile step",
           {range(30000, 1)},
           {kShandel, kNavigate, kEndCycle}},
          {"altitude with an error: no manoeuvre", {altitude(3000, 1)}, {kNavigate, kEndCycle}},
      });
}

// A query written once is asked once; the error only after a comparison that holds.
TEST(AAPrimaryFirst, AsksEachQueryOnceAndTheErrorOnlyWhenItsComparisonHolds) {
  Scripted<library::AAPrimaryFirstBehavior> lead(kLeadBaseline, {kAttack});
  EXPECT_EQ(lead.update(), (std::vector<std::string>{
                               "Sim_BConditions_FlightStageCondition(7) = 3",
                               "Sim_BConditions_FlightStageCondition(7) = 3",
                               "Sim_BConditions_FuelLeft(7) = 50",
                               "Sim_BConditions_Velocity(7) = 300",
                               "Sim_BConditions_PrimaryTargetDestroyed(7) = 1",
                               "Sim_BConditions_PrimaryTargetDestroyed(7) = 1",
                               "Sim_BConditions_TargetRange(7) = 20000",
                               "Sim_BConditions_TargetDestroyed(7) = 0",
                               "Sim_BConditions_Random(7) = 0",
                               "Sim_BConditions_TargetInCurrentMissileDLZ(7) = 1",
                               "Sim_BConditions_TargetInCurrentMissileDLZ(7) = 1",
                               "Sim_BConditions_TargetRange(7) = 20000",
                               "Sim_BConditions_TargetRange(7) = 20000",
                               "Sim_BConditions_TargetRange(7) = 20000",
                               "Sim_BConditions_TargetAltitude(7) = 3000",
                               "Sim_BConditions_TargetAltitude(7) = 3000",
                               "Sim_Conditions_GetLastBehaviorApiError() = 0",
                               kShandel,
                               kNavigate,
                               kEndCycle,
                           }));
}

// ---------------------------------------------------------------- fighter wingman

// In flight, primary destroyed, target at exactly 9000, wingman alive: a
// pass keeps tactical formation.
const std::vector<Answer> kWingBaseline{stage(3), speed(300), fuel(50), primaryDestroyed(1), range(9000)};

TEST(AAPrimarywing, Steps) {
  runCases<library::AAPrimarywingBehavior>(
      kWingBaseline,
      {
          {"baseline", {}, {kTactical, kEndCycle}},
          {"on the runway at 250: no take-off", {stage(2), speed(250)}, {kTactical, kEndCycle}},
          {"on the runway at 249.9: take-off", {stage(2), speed(249.9)}, {kTakeoff, kEndCycle}},
          {"mission over", {stage(7)}, {kGoHome, kEndCycle}},
          {"fuel exactly 11: on", {fuel(11)}, {kTactical, kEndCycle}},
          {"fuel 10.9: home", {fuel(10.9)}, {kGoHome, kEndCycle}},
          {"speed 199.9: straight", {speed(199.9)}, {kStraight, kEndCycle}},
          {"primary alive: best target", {primaryDestroyed(0)}, {kBestTarget, kTactical, kEndCycle}},
          {"target destroyed", {targetDestroyed(1)}, {kNextAir, kTactical, kEndCycle}},
          {"primary destroyed, target at 9000.5: next target", {range(9000.5)}, {kNextAir, kTactical, kEndCycle}},
          {"primary alive, target at 9000.5: kept",
           {primaryDestroyed(0), range(9000.5)},
           {kBestTarget, kTactical, kEndCycle}},
          {"missed, random 26: countermeasures", {random(26), missed(1)}, {kChaff, kFlares, kTactical, kEndCycle}},
          {"target at 8999: heat and the close attack", {range(8999)}, {kHeat, ran(kAttack), kTactical, kEndCycle}},
          {"the close attack hands over: the pass ends", {range(8999)}, {kHeat, ran(kAttack), kEndCycle}, true},
          {"target at 8999 with an error: no attack", {range(8999, 1)}, {kTactical, kEndCycle}},
          {"wingman destroyed: navigate", {wingmanDestroyed(1)}, {kNavigate, kEndCycle}},
      });
}

// ---------------------------------------------------------------- close attack

Answer lineOfSight(double v) { return {"Sim_BConditions_LineOfSight", v}; }
Answer weaponCount(double v) { return {"Sim_BConditions_WeaponCount", v}; }
Answer aspect(double v, int error = 0) { return {"Sim_BConditions_TargetAspectAngle", v, error}; }
Answer locked(double v) { return {"Sim_BConditions_TargetLocked", v}; }

const std::string kGun = call("Sim_BActions_Gun", "80, 0, 0");
const std::string kDogChase = call("Sim_BActions_DogChase");
const std::string kTailClear = call("Sim_BActions_TailClear");

TEST(AttackAirTarget, Steps) {
  // In sight, at exactly 2000, a missile left, fast enough: only the dog chase.
  const std::vector<Answer> baseline{lineOfSight(1), range(2000), weaponCount(1), speed(300)};
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"range exactly 2000: neither missile nor gun", {}, {kDogChase, kEndCycle}},
      {"out of sight: tanks off", {lineOfSight(0)}, {call("Sim_Actions_DropFuelTanks"), kDogChase, kEndCycle}},
      {"2000.5 with a missile: missile", {range(2000.5)}, {kNextMissile, kDogChase, kEndCycle}},
      {"2000.5 without a missile: nothing", {range(2000.5), weaponCount(0)}, {kDogChase, kEndCycle}},
      {"2000.5 with an error: nothing", {range(2000.5, 1)}, {kDogChase, kEndCycle}},
      {"1999.5: gun", {range(1999.5)}, {kGun, kDogChase, kEndCycle}},
      {"in the zone: launch", {inZone(1)}, {kLaunch, kDogChase, kEndCycle}},
      {"missile launched at us: countermeasures", {missileLaunched(1)}, {kChaff, kFlares, kDogChase, kEndCycle}},
      {"target destroyed: control back, no speed, tail or chase step", {targetDestroyed(1), speed(100)}, {kEndCycle}},
      {"speed 199: straight", {speed(199)}, {kStraight, kEndCycle}},
      {"aspect 160.0: no tail clearing", {aspect(160), locked(1), range(1799)}, {kGun, kDogChase, kEndCycle}},
      {"aspect 160.1, locked, 1799: tail clearing",
       {aspect(160.1), locked(1), range(1799)},
       {kGun, kTailClear, kEndCycle}},
      {"aspect 160.1, not locked: no tail clearing", {aspect(160.1), range(1799)}, {kGun, kDogChase, kEndCycle}},
      {"aspect 160.1, locked, 1800: no tail clearing",
       {aspect(160.1), locked(1), range(1800)},
       {kGun, kDogChase, kEndCycle}},
      {"aspect with an error: no tail clearing",
       {aspect(170, 1), locked(1), range(1000)},
       {kGun, kDogChase, kEndCycle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<library::AttackAirTargetBehavior> attack(baseline + c.answers);
    EXPECT_EQ(attack.commands(), c.commands);
  }
}

// The real close attack under the lead: run inline it leaves the end of
// cycle to the lead; once its target is destroyed it gives control back to
// the root, and, parentless then, reports the end of cycle itself before the
// lead goes on and reports its own. The attack launches in the zone; at 8000
// it selects no missile (none left) and fires no gun.
TEST(AAPrimaryFirst, CloseAttackRunInline) {
  Scripted<library::AAPrimaryFirstBehavior> lead(
      kLeadBaseline +
      std::vector<Answer>{range(8000), lineOfSight(1), {"Sim_BConditions_TargetDestroyed", 1, 0, 1, 1}});
  const auto* attack = lead.unit.findBehavior(kAttack);

  EXPECT_EQ(lead.commands(0),
            (std::vector<std::string>{kLaunch, kHeat, kLaunch, kDogChase, kShandel, kNavigate, kEndCycle}));
  EXPECT_EQ(attack->getParent(), &lead.unit.behavior);

  // At t = 1 the target is destroyed: the lead's step 7 picks the next one,
  // and the attack gives control back at its step 6.
  EXPECT_EQ(lead.commands(1),
            (std::vector<std::string>{kNextAir, kLaunch, kHeat, kLaunch, kEndCycle, kShandel, kNavigate, kEndCycle}));
  EXPECT_EQ(attack->getParent(), nullptr);
  EXPECT_EQ(lead.delegate(), "");

  EXPECT_EQ(lead.commands(2),
            (std::vector<std::string>{kLaunch, kHeat, kLaunch, kDogChase, kShandel, kNavigate, kEndCycle}));
  EXPECT_EQ(attack->getParent(), &lead.unit.behavior);
}

// ---------------------------------------------------------------- wingman fighter

// In flight, an air target at exactly 9000, wingman alive: the close attack
// runs inline and the pass keeps tactical formation.
const std::vector<Answer> kAAWingBaseline{
    stage(3), speed(300), fuel(50), {"Sim_BConditions_TargetIsAnAirTarget", 1}, range(9000)};

TEST(AAWing, Steps) {
  const std::vector<std::string> baseline{ran(kAttack), kTactical, kEndCycle};
  runCases<library::AAWingBehavior>(
      kAAWingBaseline, {
                           {"target at exactly 9000: kept, close attack inline", {}, baseline},
                           {"on the runway at exactly 250: take-off", {stage(2), speed(250)}, {kTakeoff, kEndCycle}},
                           {"mission over", {stage(7)}, {kGoHome, kEndCycle}},
                           {"fuel exactly 11: home", {fuel(11)}, {kGoHome, kEndCycle}},
                           {"fuel 11.5: on", {fuel(11.5)}, baseline},
                           {"speed 199.9: straight", {speed(199.9)}, {kStraight, kEndCycle}},
                           {"not an air target: next",
                            {{"Sim_BConditions_TargetIsAnAirTarget", 0}},
                            {kNextAir, ran(kAttack), kTactical, kEndCycle}},
                           {"target at 9000.5: heat missile, next target, no close attack",
                            {range(9000.5)},
                            {kHeat, kNextAir, kTactical, kEndCycle}},
                           {"target at 9000.5 with an error: nothing", {range(9000.5, 1)}, {kTactical, kEndCycle}},
                           {"target destroyed", {targetDestroyed(1)}, {kNextAir, ran(kAttack), kTactical, kEndCycle}},
                           {"the wingman's target, wingman alive: next",
                            {{"Sim_BConditions_TargetIsWingmanSelectedTarget", 1}},
                            {kNextAir, ran(kAttack), kTactical, kEndCycle}},
                           {"the wingman's target, wingman destroyed: kept, navigate",
                            {{"Sim_BConditions_TargetIsWingmanSelectedTarget", 1}, wingmanDestroyed(1)},
                            {ran(kAttack), kNavigate, kEndCycle}},
                           {"missile launched, random exactly 40: none", {missileLaunched(1), random(40)}, baseline},
                           {"missile launched, random 40.5: countermeasures",
                            {missileLaunched(1), random(40.5)},
                            {kChaff, kFlares, ran(kAttack), kTactical, kEndCycle}},
                           {"the close attack hands over: the pass ends", {}, {ran(kAttack), kEndCycle}, true},
                       });
}

// ---------------------------------------------------------------- interceptor

// In flight at stage 4, primary destroyed, a locked target at exactly 27000
// inside the launch zone, 3000 high: a pass flies the Shandel.
const std::vector<Answer> kInterceptorBaseline{stage(4),
                                               speed(300),
                                               fuel(50),
                                               primaryDestroyed(1),
                                               inZone(1),
                                               locked(1),
                                               range(27000),
                                               altitude(3000),
                                               {"Sim_BConditions_DistanceToPrimaryTarget", 30000}};

TEST(Interceptor1, Steps) {
  Answer primaryAt18000{"Sim_BConditions_DistanceToPrimaryTarget", 18000};
  const std::vector<ListCase> cases{
      {"target at exactly 27000: neither replaced nor launched at", {}, {kShandel, kEndCycle}},
      {"on the runway at exactly 250: take-off", {stage(2), speed(250)}, {kTakeoff, kEndCycle}},
      {"mission over", {stage(7)}, {kGoHome, kEndCycle}},
      {"fuel exactly 11: home", {fuel(11)}, {kGoHome, kEndCycle}},
      {"speed 199.9: straight", {speed(199.9)}, {kStraight, kEndCycle}},
      {"primary alive, target locked, far from the primary",
       {primaryDestroyed(0)},
       {kBestTarget, kBestTarget, kShandel, kEndCycle}},
      {"primary alive, nothing locked, target and primary at 18000",
       {primaryDestroyed(0), locked(0), range(18000), primaryAt18000},
       {kBestTarget, kBestTarget, kBestTarget, kLaunch, kShandel, kEndCycle}},
      {"primary destroyed: no best-target search",
       {locked(0), range(18000), primaryAt18000},
       {kLaunch, kShandel, kEndCycle}},
      {"target destroyed", {targetDestroyed(1)}, {kNextAir, kShandel, kEndCycle}},
      {"target at 27000.5: next target", {range(27000.5)}, {kNextAir, kShandel, kEndCycle}},
      {"target at 26999: launch", {range(26999)}, {kLaunch, kShandel, kEndCycle}},
      {"outside the launch zone: next missile", {inZone(0)}, {kNextMissile, kShandel, kEndCycle}},
      {"missile launched, random exactly 50: none", {missileLaunched(1), random(50)}, {kShandel, kEndCycle}},
      {"missile launched, random 50.5: countermeasures",
       {missileLaunched(1), random(50.5)},
       {kChaff, kFlares, kShandel, kEndCycle}},
      {"holding, target at 36000: no hold, on to the missile steps",
       {stage(8), range(36000)},
       {kNextAir, kShandel, kEndCycle}},
      {"holding, target at 36001: hold and end", {stage(8), range(36001)}, {kNextAir, kHold, kEndCycle}},
      {"holding, target at 36001 with an error: on", {stage(8), range(36001, 1)}, {kShandel, kEndCycle}},
      {"stage 3, target at 40000: navigate and end", {stage(3), range(40000)}, {kNextAir, kNavigate, kEndCycle}},
      {"stage 2 at speed, target at 40000: navigate and end",
       {stage(2), range(40000)},
       {kNextAir, kNavigate, kEndCycle}},
      {"target at 8999: heat missile and hand-over to the close attack", {range(8999)}, {kLaunch, kHeat, kEndCycle}},
      {"target at 8999 with an error: no launch, no hand-over", {range(8999, 1)}, {kShandel, kEndCycle}},
      {"target at exactly 9000, altitude exactly 4000: the Shandel",
       {range(9000), altitude(4000)},
       {kLaunch, kShandel, kEndCycle}},
      {"altitude 4000.5: the Himelman", {altitude(4000.5)}, {kHimelman, kEndCycle}},
      {"altitude with an error at stage 4: navigate", {altitude(3000, 1)}, {kNavigate, kEndCycle}},
      {"altitude with an error at stage 3: navigate", {altitude(3000, 1), stage(3)}, {kNavigate, kEndCycle}},
      {"altitude with an error at stage 8: hold", {altitude(3000, 1), stage(8)}, {kHold, kEndCycle}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<library::Interceptor1Behavior> interceptor(kInterceptorBaseline + c.answers, {kAttack});
    EXPECT_EQ(interceptor.commands(), c.commands);
    const bool handsOver = c.commands.size() > 1 && c.commands[c.commands.size() - 2] == kHeat;
    EXPECT_EQ(interceptor.delegate(), handsOver ? kAttack : "");
  }
}

// With the real close attack: from the update after the hand-over the attack
// flies (and ends the cycle, once) until its target is destroyed; the next
// update runs the interceptor's list again.
TEST(Interceptor1, CloseAttackTakesOverUntilItsTargetIsDestroyed) {
  Scripted<library::Interceptor1Behavior> interceptor(
      kInterceptorBaseline +
      std::vector<Answer>{range(8999), lineOfSight(1), {"Sim_BConditions_TargetDestroyed", 1, 0, 2, 2}});
  EXPECT_EQ(interceptor.commands(0), (std::vector<std::string>{kLaunch, kHeat, kEndCycle}));
  EXPECT_EQ(interceptor.delegate(), kAttack);

  EXPECT_EQ(interceptor.commands(1), (std::vector<std::string>{kLaunch, kDogChase, kEndCycle}));
  EXPECT_EQ(interceptor.delegate(), kAttack);

  // t = 2: the target is destroyed; the attack gives control back.
  EXPECT_EQ(interceptor.commands(2), (std::vector<std::string>{kLaunch, kEndCycle}));
  EXPECT_EQ(interceptor.delegate(), "");

  EXPECT_EQ(interceptor.commands(3), (std::vector<std::string>{kLaunch, kHeat, kEndCycle}));
  EXPECT_EQ(interceptor.delegate(), kAttack);
}

}  // namespace
