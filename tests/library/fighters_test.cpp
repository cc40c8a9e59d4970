// The air-to-air fighters: lead and wingman, the close attack they run, the
// wingman fighter and the interceptor, one update at a time against scripted
// host answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/AAPrimaryFirstBehavior.h"
#include "library/AAPrimarywingBehavior.h"
#include "library/AAWingBehavior.h"
#include "library/AttackAirTargetBehavior.h"
#include "library/Interceptor1Behavior.h"
#include "stand_in_fixture.h"

namespace {

using namespace librarytest;

constexpr const char* kAttack = "AttackAirTargetBehavior";

// Each helper answers one query with a value and no error flag; aspect further down also takes an
// error.
Answer speed(double v) { return {"Sim_BConditions_Velocity", v}; }
Answer fuel(double v) { return {"Sim_BConditions_FuelLeft", v}; }
Answer random(double v) { return {"Sim_BConditions_Random", v}; }
Answer missed(double v) { return {"Sim_BConditions_TargetMissed", v}; }
Answer inZone(double v) { return {"Sim_BConditions_TargetInCurrentMissileDLZ", v}; }
Answer missileLaunched(double v) { return {"Sim_Conditions_IsAAMissileLaunched", v}; }
Answer wingmanDestroyed(double v) { return {"Sim_BConditions_WingmanDistroyed", v}; }

// Expected command strings; where a second argument is given it holds the command's further
// arguments, which must match the recorded call exactly.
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

// One row of a list's table; commands is the whole expected command list of one update, end of
// cycle included.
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
    // An empty name means no delegate after the update; Elsewhere is expected exactly when the
    // case set up the hand-over.
    EXPECT_EQ(fighter.delegate(), c.attackHandsOver ? "Elsewhere" : "");
  }
}

// ---------------------------------------------------------------- fighter lead

// In flight, primary destroyed, target alive at 20000 and 3000 high, inside
// the launch zone: a pass flies the Shandel and navigates.
const std::vector<Answer> kLeadBaseline{stage(3),  speed(300),   fuel(50),      primaryDestroyed(1),
                                        inZone(1), range(20000), altitude(3000)};

// Thresholds read from the cases: take-off on the runway at speed 250 or less, home at fuel 14 or
// less, straight below speed 200, launch in the zone below range 18000, the heat missile and close
// attack below 9000, countermeasures after a miss only above random 25. At 30000 with the primary
// destroyed the pass takes the next target and navigates but skips the manoeuvre; with the primary
// alive it keeps the target.
TEST(AAPrimaryFirst, Steps) {
  // An error on the range stops the launch, the close attack and, at 30000, the next-target step;
  // an error on the altitude drops the manoeuvre, leaving only navigation. At 5000 high the
  // Himelman replaces the Shandel and ends the pass before navigation.
  runCases<library::AAPrimaryFirstBehavior>(
      kLeadBaseline,
      {
          {"baseline", {}, {kShandel, kNavigate, kEnd}},
          {"on the runway at 250: take-off", {stage(2), speed(250)}, {kTakeoff, kEnd}},
          {"on the runway at 250.5: on to the fight", {stage(2), speed(250.5)}, {kShandel, kNavigate, kEnd}},
          {"mission over", {stage(7)}, {kGoHome, kEnd}},
          {"fuel exactly 14: home", {fuel(14)}, {kGoHome, kEnd}},
          {"fuel 14.5: on", {fuel(14.5)}, {kShandel, kNavigate, kEnd}},
          {"speed 199.9: straight", {speed(199.9)}, {kStraight, kEnd}},
          {"speed 200: on", {speed(200)}, {kShandel, kNavigate, kEnd}},
          {"primary alive: best target", {primaryDestroyed(0)}, {kBestTarget, kShandel, kNavigate, kEnd}},
          {"primary destroyed, target at 30000: next target, navigate and end, no heat missile",
           {range(30000)},
           {kNextAir, kNavigate, kEnd}},
          {"primary alive, target at 30000: no next target",
           {primaryDestroyed(0), range(30000)},
           {kBestTarget, kNavigate, kEnd}},
          {"target destroyed", {targetDestroyed(1)}, {kNextAir, kShandel, kNavigate, kEnd}},
          {"missed, random 25.5: countermeasures",
           {random(25.5), missed(1)},
           {kChaff, kFlares, kShandel, kNavigate, kEnd}},
          {"missed, random exactly 25: none", {random(25), missed(1)}, {kShandel, kNavigate, kEnd}},
          {"outside the launch zone: next missile", {inZone(0)}, {kNextMissile, kShandel, kNavigate, kEnd}},
          {"in the zone at 17999: launch", {range(17999)}, {kLaunch, kShandel, kNavigate, kEnd}},
          {"in the zone at 18000: no launch", {range(18000)}, {kShandel, kNavigate, kEnd}},
          {"target at 8000, 3000 high: heat, attack, Shandel and navigation",
           {range(8000)},
           {kLaunch, kHeat, ran(kAttack), kShandel, kNavigate, kEnd}},
          {"target at 8000, 5000 high: the pass ends after the Himelman",
           {range(8000), altitude(5000)},
           {kLaunch, kHeat, ran(kAttack), kHimelman, kEnd}},
          {"target at exactly 9000: no close attack", {range(9000)}, {kLaunch, kShandel, kNavigate, kEnd}},
          {"the close attack hands over: the pass ends",
           {range(8000)},
           {kLaunch, kHeat, ran(kAttack), kEnd},
           true},
          {"range with an error: no launch, no navigation, no attack",
           {range(5000, 1)},
           {kShandel, kNavigate, kEnd}},
          {"range 30000 with an error: on to the heat-missile step",
           {range(30000, 1)},
           {kShandel, kNavigate, kEnd}},
          {"altitude with an error: no manoeuvre", {altitude(3000, 1)}, {kNavigate, kEnd}},
      });
}

// A query written once is asked once; the error only after a comparison that holds.
TEST(AAPrimaryFirst, AsksEachQueryOnceAndTheErrorOnlyWhenItsComparisonHolds) {
  // Queries appear as often as the list writes them: stage twice, primary destroyed twice, range
  // four times, and Random though no miss is answered. No error query follows any range line at
  // 20000; the single error query comes after the second altitude line.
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
                               kEnd,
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
          {"baseline", {}, {kTactical, kEnd}},
          {"on the runway at 250: no take-off", {stage(2), speed(250)}, {kTactical, kEnd}},
          {"on the runway at 249.9: take-off", {stage(2), speed(249.9)}, {kTakeoff, kEnd}},
          {"mission over", {stage(7)}, {kGoHome, kEnd}},
          {"fuel exactly 11: on", {fuel(11)}, {kTactical, kEnd}},
          {"fuel 10.9: home", {fuel(10.9)}, {kGoHome, kEnd}},
          {"speed 199.9: straight", {speed(199.9)}, {kStraight, kEnd}},
          {"primary alive: best target", {primaryDestroyed(0)}, {kBestTarget, kTactical, kEnd}},
          {"target destroyed", {targetDestroyed(1)}, {kNextAir, kTactical, kEnd}},
          {"primary destroyed, target at 9000.5: next target", {range(9000.5)}, {kNextAir, kTactical, kEnd}},
          {"primary alive, target at 9000.5: kept",
           {primaryDestroyed(0), range(9000.5)},
           {kBestTarget, kTactical, kEnd}},
          {"missed, random 26: countermeasures", {random(26), missed(1)}, {kChaff, kFlares, kTactical, kEnd}},
          {"target at 8999: heat and the close attack", {range(8999)}, {kHeat, ran(kAttack), kTactical, kEnd}},
          {"the close attack hands over: the pass ends", {range(8999)}, {kHeat, ran(kAttack), kEnd}, true},
          {"target at 8999 with an error: no attack", {range(8999, 1)}, {kTactical, kEnd}},
          {"wingman destroyed: navigate", {wingmanDestroyed(1)}, {kNavigate, kEnd}},
      });
}

// ---------------------------------------------------------------- close attack

Answer lineOfSight(double v) { return {"Sim_BConditions_LineOfSight", v}; }
// Only the aspect helper takes an error flag; the range helper used in the tables takes one too.
Answer weaponCount(double v) { return {"Sim_BConditions_WeaponCount", v}; }
Answer aspect(double v, int error = 0) { return {"Sim_BConditions_TargetAspectAngle", v, error}; }
Answer locked(double v) { return {"Sim_BConditions_TargetLocked", v}; }

// The gun command with the arguments the close attack passes.
const std::string kGun = call("Sim_BActions_Gun", "80, 0, 0");
const std::string kDogChase = call("Sim_BActions_DogChase");
const std::string kTailClear = call("Sim_BActions_TailClear");

// From the cases: a missile is selected above 2000 only with a weapon count and no error, the gun
// fires below 2000, speed below 200 flies straight, and the tail is cleared only when aspect
// exceeds 160, the target is locked and range is below 1800, unlike the dogfight, where 1800 still
// clears it. A destroyed target ends the pass at once, which is why speed 100 there does not fly
// straight.
TEST(AttackAirTarget, Steps) {
  // In sight, at exactly 2000, a missile left, fast enough: only the dog chase.
  const std::vector<Answer> baseline{lineOfSight(1), range(2000), weaponCount(1), speed(300)};
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"range exactly 2000: neither missile nor gun", {}, {kDogChase, kEnd}},
      {"out of sight: tanks off", {lineOfSight(0)}, {call("Sim_Actions_DropFuelTanks"), kDogChase, kEnd}},
      {"2000.5 with a missile: missile", {range(2000.5)}, {kNextMissile, kDogChase, kEnd}},
      {"2000.5 without a missile: nothing", {range(2000.5), weaponCount(0)}, {kDogChase, kEnd}},
      {"2000.5 with an error: nothing", {range(2000.5, 1)}, {kDogChase, kEnd}},
      {"1999.5: gun", {range(1999.5)}, {kGun, kDogChase, kEnd}},
      {"in the zone: launch", {inZone(1)}, {kLaunch, kDogChase, kEnd}},
      {"missile launched at us: countermeasures", {missileLaunched(1)}, {kChaff, kFlares, kDogChase, kEnd}},
      {"target destroyed: control back, no speed, tail or chase step", {targetDestroyed(1), speed(100)}, {kEnd}},
      {"speed 199: straight", {speed(199)}, {kStraight, kEnd}},
      {"aspect 160.0: no tail clearing", {aspect(160), locked(1), range(1799)}, {kGun, kDogChase, kEnd}},
      {"aspect 160.1, locked, 1799: tail clearing",
       {aspect(160.1), locked(1), range(1799)},
       {kGun, kTailClear, kEnd}},
      {"aspect 160.1, not locked: no tail clearing", {aspect(160.1), range(1799)}, {kGun, kDogChase, kEnd}},
      {"aspect 160.1, locked, 1800: no tail clearing",
       {aspect(160.1), locked(1), range(1800)},
       {kGun, kDogChase, kEnd}},
      {"aspect with an error: no tail clearing",
       {aspect(170, 1), locked(1), range(1000)},
       {kGun, kDogChase, kEnd}},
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
  // Range 8000 puts the lead in its close-attack band; the attack sees the same 8000, above its
  // 2000 gun limit, and with no weapon count answered it selects no missile. Lead and attack are
  // both in the launch zone, hence two launches per update. The destroyed answer is scoped to t =
  // 1 only.
  Scripted<library::AAPrimaryFirstBehavior> lead(
      kLeadBaseline +
      std::vector<Answer>{range(8000), lineOfSight(1), {"Sim_BConditions_TargetDestroyed", 1, 0, 1, 1}});
  // Found once and checked across updates, so the same attack object is detached and re-attached.
  const auto* attack = lead.unit.findBehavior(kAttack);

  // t = 0: the lead's launch and heat, the attack's launch and chase, then the lead's Shandel and
  // navigation, with a single end of cycle.
  EXPECT_EQ(lead.commands(0),
            (std::vector<std::string>{kLaunch, kHeat, kLaunch, kDogChase, kShandel, kNavigate, kEnd}));
  // While run inline the attack hangs under the lead's own behaviour.
  EXPECT_EQ(attack->getParent(), &lead.unit.behavior);

  // At t = 1 the target is destroyed: the lead's step 7 picks the next one,
  // and the attack gives control back at its step 6.
  EXPECT_EQ(lead.commands(1),
            (std::vector<std::string>{kNextAir, kLaunch, kHeat, kLaunch, kEnd, kShandel, kNavigate, kEnd}));
  // Giving control back detached the attack, and the lead gained no delegate, so the next update
  // starts from the lead's list.
  EXPECT_EQ(attack->getParent(), nullptr);
  EXPECT_EQ(lead.delegate(), "");

  EXPECT_EQ(lead.commands(2),
            (std::vector<std::string>{kLaunch, kHeat, kLaunch, kDogChase, kShandel, kNavigate, kEnd}));
  // Run inline again at t = 2, the attack is put back under the lead and the pass matches t = 0.
  EXPECT_EQ(attack->getParent(), &lead.unit.behavior);
}

// ---------------------------------------------------------------- wingman fighter

// In flight, an air target at exactly 9000, wingman alive: the close attack
// runs inline and the pass keeps tactical formation.
const std::vector<Answer> kAAWingBaseline{
    stage(3), speed(300), fuel(50), {"Sim_BConditions_TargetIsAnAirTarget", 1}, range(9000)};

// Here take-off happens at exactly 250, and fuel at exactly 11 already sends it home, unlike the
// wingman list above. Above 9000 it fires heat and takes the next target with no close attack; at
// 9000 the attack runs inline. Countermeasures follow a launched missile only above random 40, and
// a destroyed wingman swaps the formation for navigation.
TEST(AAWing, Steps) {
  const std::vector<std::string> baseline{ran(kAttack), kTactical, kEnd};
  runCases<library::AAWingBehavior>(
      kAAWingBaseline, {
                           {"target at exactly 9000: kept, close attack inline", {}, baseline},
                           {"on the runway at exactly 250: take-off", {stage(2), speed(250)}, {kTakeoff, kEnd}},
                           {"mission over", {stage(7)}, {kGoHome, kEnd}},
                           {"fuel exactly 11: home", {fuel(11)}, {kGoHome, kEnd}},
                           {"fuel 11.5: on", {fuel(11.5)}, baseline},
                           {"speed 199.9: straight", {speed(199.9)}, {kStraight, kEnd}},
                           {"not an air target: next",
                            {{"Sim_BConditions_TargetIsAnAirTarget", 0}},
                            {kNextAir, ran(kAttack), kTactical, kEnd}},
                           {"target at 9000.5: heat missile, next target, no close attack",
                            {range(9000.5)},
                            {kHeat, kNextAir, kTactical, kEnd}},
                           {"target at 9000.5 with an error: nothing", {range(9000.5, 1)}, {kTactical, kEnd}},
                           {"target destroyed", {targetDestroyed(1)}, {kNextAir, ran(kAttack), kTactical, kEnd}},
                           {"the wingman's target, wingman alive: next",
                            {{"Sim_BConditions_TargetIsWingmanSelectedTarget", 1}},
                            {kNextAir, ran(kAttack), kTactical, kEnd}},
                           {"the wingman's target, wingman destroyed: kept, navigate",
                            {{"Sim_BConditions_TargetIsWingmanSelectedTarget", 1}, wingmanDestroyed(1)},
                            {ran(kAttack), kNavigate, kEnd}},
                           {"missile launched, random exactly 40: none", {missileLaunched(1), random(40)}, baseline},
                           {"missile launched, random 40.5: countermeasures",
                            {missileLaunched(1), random(40.5)},
                            {kChaff, kFlares, ran(kAttack), kTactical, kEnd}},
                           {"the close attack hands over: the pass ends", {}, {ran(kAttack), kEnd}, true},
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

// The interceptor's edges: next target above 27000, launch below it; heat and hand-over to the
// close attack below 9000; the Himelman above altitude 4000, ending the pass. At stage 8 a target
// beyond 36000 makes it hold and end; at stages 2 and 3 a target at 40000 sends it navigating.
// With the primary alive the best-target search repeats, three times when nothing is locked and
// target and primary are both at 18000.
TEST(Interceptor1, Steps) {
  // Puts the primary at the same 18000 as the target in the case that needs both.
  Answer primaryAt18000{"Sim_BConditions_DistanceToPrimaryTarget", 18000};
  const std::vector<ListCase> cases{
      {"target at exactly 27000: neither replaced nor launched at", {}, {kShandel, kEnd}},
      {"on the runway at exactly 250: take-off", {stage(2), speed(250)}, {kTakeoff, kEnd}},
      {"mission over", {stage(7)}, {kGoHome, kEnd}},
      {"fuel exactly 11: home", {fuel(11)}, {kGoHome, kEnd}},
      {"speed 199.9: straight", {speed(199.9)}, {kStraight, kEnd}},
      {"primary alive, target locked, far from the primary",
       {primaryDestroyed(0)},
       {kBestTarget, kBestTarget, kShandel, kEnd}},
      {"primary alive, nothing locked, target and primary at 18000",
       {primaryDestroyed(0), locked(0), range(18000), primaryAt18000},
       {kBestTarget, kBestTarget, kBestTarget, kLaunch, kShandel, kEnd}},
      {"primary destroyed: no best-target search",
       {locked(0), range(18000), primaryAt18000},
       {kLaunch, kShandel, kEnd}},
      {"target destroyed", {targetDestroyed(1)}, {kNextAir, kShandel, kEnd}},
      {"target at 27000.5: next target", {range(27000.5)}, {kNextAir, kShandel, kEnd}},
      {"target at 26999: launch", {range(26999)}, {kLaunch, kShandel, kEnd}},
      {"outside the launch zone: next missile", {inZone(0)}, {kNextMissile, kShandel, kEnd}},
      {"missile launched, random exactly 50: none", {missileLaunched(1), random(50)}, {kShandel, kEnd}},
      {"missile launched, random 50.5: countermeasures",
       {missileLaunched(1), random(50.5)},
       {kChaff, kFlares, kShandel, kEnd}},
      {"holding, target at 36000: no hold, on to the missile steps",
       {stage(8), range(36000)},
       {kNextAir, kShandel, kEnd}},
      {"holding, target at 36001: hold and end", {stage(8), range(36001)}, {kNextAir, kHold, kEnd}},
      {"holding, target at 36001 with an error: on", {stage(8), range(36001, 1)}, {kShandel, kEnd}},
      {"stage 3, target at 40000: navigate and end", {stage(3), range(40000)}, {kNextAir, kNavigate, kEnd}},
      {"stage 2 at speed, target at 40000: navigate and end",
       {stage(2), range(40000)},
       {kNextAir, kNavigate, kEnd}},
      {"target at 8999: heat missile and hand-over to the close attack", {range(8999)}, {kLaunch, kHeat, kEnd}},
      {"target at 8999 with an error: no launch, no hand-over", {range(8999, 1)}, {kShandel, kEnd}},
      {"target at exactly 9000, altitude exactly 4000: the Shandel",
       {range(9000), altitude(4000)},
       {kLaunch, kShandel, kEnd}},
      {"altitude 4000.5: the Himelman", {altitude(4000.5)}, {kHimelman, kEnd}},
      {"altitude with an error at stage 4: navigate", {altitude(3000, 1)}, {kNavigate, kEnd}},
      {"altitude with an error at stage 3: navigate", {altitude(3000, 1), stage(3)}, {kNavigate, kEnd}},
      {"altitude with an error at stage 8: hold", {altitude(3000, 1), stage(8)}, {kHold, kEnd}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scripted<library::Interceptor1Behavior> interceptor(kInterceptorBaseline + c.answers, {kAttack});
    EXPECT_EQ(interceptor.commands(), c.commands);
    // A case hands over exactly when heat is the last command before the end of cycle: {kLaunch,
    // kHeat, kEnd} gives kAttack, while {kShandel, kEnd} gives no delegate. The size check keeps
    // the index in range.
    const bool handsOver = c.commands.size() > 1 && c.commands[c.commands.size() - 2] == kHeat;
    EXPECT_EQ(interceptor.delegate(), handsOver ? kAttack : "");
  }
}

// With the real close attack: from the update after the hand-over the attack
// flies (and ends the cycle, once) until its target is destroyed; the next
// update runs the interceptor's list again.
TEST(Interceptor1, CloseAttackTakesOverUntilItsTargetIsDestroyed) {
  // Range 8999 makes the interceptor fire heat and hand over at t = 0; the attack then sees 8999
  // too, in the launch zone, and with no weapon count answered picks no missile. The destroyed
  // answer is scoped to t = 2.
  Scripted<library::Interceptor1Behavior> interceptor(
      kInterceptorBaseline +
      std::vector<Answer>{range(8999), lineOfSight(1), {"Sim_BConditions_TargetDestroyed", 1, 0, 2, 2}});
  // t = 0: the hand-over ends the interceptor's pass.
  EXPECT_EQ(interceptor.commands(0), (std::vector<std::string>{kLaunch, kHeat, kEnd}));
  EXPECT_EQ(interceptor.delegate(), kAttack);

  // t = 1: the delegate flies, launching in the zone and chasing, with one end of cycle.
  EXPECT_EQ(interceptor.commands(1), (std::vector<std::string>{kLaunch, kDogChase, kEnd}));
  EXPECT_EQ(interceptor.delegate(), kAttack);

  // t = 2: the target is destroyed; the attack gives control back.
  EXPECT_EQ(interceptor.commands(2), (std::vector<std::string>{kLaunch, kEnd}));
  // No delegate remains, so t = 3 runs the interceptor's list from its start.
  EXPECT_EQ(interceptor.delegate(), "");

  // The list hands over again on the same numbers as at t = 0.
  EXPECT_EQ(interceptor.commands(3), (std::vector<std::string>{kLaunch, kHeat, kEnd}));
  EXPECT_EQ(interceptor.delegate(), kAttack);
}

}  // namespace
