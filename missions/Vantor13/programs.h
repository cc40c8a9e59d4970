// The 26 trigger and 35 motion programs of Vantor13. Programs that differ
// only in names and values are one shape (a constexpr function) and a member
// table of calls to it; the few that stand alone are written out.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/timed_program.h"

namespace vantor13 {

using runtime::act;
using runtime::entity;
using runtime::FixedList;
using runtime::kMaxProgramLookups;
using runtime::kMaxProgramStates;
using runtime::kStateEnded;
using runtime::launchAtTarget;
using runtime::Lookup;
using runtime::playMessage;
using runtime::ProgramOp;
using runtime::ProgramSpec;
using runtime::ProgramState;
using runtime::sound;
using runtime::trackPath;

// --- Shapes -------------------------------------------------------------------

// Every path call passes mode 1 and three zero words before its time.
constexpr runtime::ProgramAction followPath(const char* path, double seconds) {
  return trackPath(path, 1, 0, 0, 0, seconds);
}

// One path call at the first tick, then the program ends.
constexpr ProgramSpec pathAtOnce(const char* className, const char* path, double seconds) {
  return runtime::motion(className, {}, {{1, {followPath(path, seconds)}, kStateEnded, 0}});
}

// Hover at the first tick, one path call W seconds later, then the program ends.
constexpr ProgramSpec hoverThenPath(const char* className, float wait, const char* path, double seconds) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, wait},
                             {2, {followPath(path, seconds)}, kStateEnded, 0},
                         });
}

// A group's lead helicopter: its approach path at once, 500 s on it, then its final path.
constexpr ProgramSpec leadHelicopter(const char* className, const char* approach, const char* final) {
  return runtime::motion(className, {},
                         {
                             {1, {followPath(approach, 500.0)}, 2, 500},
                             {2, {followPath(final, 30.0)}, kStateEnded, 0},
                         });
}

// The other helicopters: a hover of H seconds before the lead's course.
constexpr ProgramSpec followingHelicopter(const char* className, float hover, const char* approach,
                                          const char* final) {
  return runtime::motion(className, {},
                         {
                             {1, {act(ProgramOp::Hover)}, 2, hover},
                             {2, {followPath(approach, 500.0)}, 3, 500},
                             {3, {followPath(final, 30.0)}, kStateEnded, 0},
                         });
}

// The periodic fire of the defence positions, the artillery and the tanks:
// state 1 waits W, state 2 fires at the target with mode 0 every P seconds
// until a record sets another state.
constexpr ProgramState waitBeforeFire(float wait) { return {1, {}, 2, wait}; }
constexpr ProgramState fireEvery(const char* target, float period) {
  return {2, {launchAtTarget(target, 0)}, 2, period};
}

constexpr ProgramSpec periodicFire(const char* className, const char* target, float wait, float period) {
  return runtime::trigger(className, {entity(target)}, {waitBeforeFire(wait), fireEvery(target, period)});
}

// Tanks 2 to 5: state 3 disables combat, state 4 fires once at the watchtower.
constexpr ProgramSpec tankFireOrWatchtower(const char* className, const char* target, float wait, float period) {
  return runtime::trigger(className, {entity(target), entity("Bwatch1")},
                          {
                              waitBeforeFire(wait),
                              fireEvery(target, period),
                              {3, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                              {4, {launchAtTarget("Bwatch1", 1)}, kStateEnded, 0},
                          });
}

// Tanks 7 to 10: state 3 stops the fire, with or without disabling combat;
// they have no state 4.
constexpr ProgramSpec tankFireThenStop(const char* className, const char* target, float wait, float period,
                                       bool disableCombat) {
  return runtime::trigger(
      className, {entity(target)},
      {
          waitBeforeFire(wait),
          fireEvery(target, period),
          {3, disableCombat ? FixedList<runtime::ProgramAction, 2>{act(ProgramOp::DisableCombat)}
                            : FixedList<runtime::ProgramAction, 2>{},
           kStateEnded, 0},
      });
}

// Ends at the first tick; a record for state 2 fires once at the target with mode 1.
constexpr ProgramSpec fireOnceOnRecord(const char* className, const char* target) {
  return runtime::trigger(className, {entity(target)},
                          {
                              {1, {}, kStateEnded, 0},
                              {2, {launchAtTarget(target, 1)}, kStateEnded, 0},
                          });
}

// A sensor marker: hidden at the first tick, then its messages, each with the
// wait that comes before the next one. Its sounds are looked up in the order
// they are first played.
struct Message {
  const char* sound;
  float waitAfter;
};

constexpr ProgramSpec hideThenMessages(const char* className, float firstWait,
                                       FixedList<Message, kMaxProgramStates - 1> messages) {
  FixedList<Lookup, kMaxProgramLookups> sounds;
  FixedList<ProgramState, kMaxProgramStates> states;
  states.push({1, {act(ProgramOp::VisibleOff)}, 2, firstWait});
  for (std::size_t i = 0; i < messages.size(); ++i) {
    bool known = false;
    for (const Lookup& s : sounds) known = known || std::string_view(s.name) == messages[i].sound;
    if (!known) sounds.push(sound(messages[i].sound));
    const auto state = static_cast<std::int32_t>(i + 2);
    const bool last = i + 1 == messages.size();
    states.push({state, {playMessage(messages[i].sound)}, last ? kStateEnded : state + 1, messages[i].waitAfter});
  }
  return runtime::trigger(className, sounds, states);
}

// A sensor marker that only hides itself.
constexpr ProgramSpec hideOnly(const char* className) {
  return runtime::trigger(className, {}, {{1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0}});
}

// An SA-6 launcher: combat on at the first tick; a record for state 2 switches it off.
constexpr ProgramSpec combatOnThenOff(const char* className) {
  return runtime::trigger(className, {},
                          {
                              {1, {act(ProgramOp::EnableCombat)}, kStateEnded, 0},
                              {2, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                          });
}

// --- AAA units (with their site behaviour) ------------------------------------

inline constexpr ProgramSpec AAA3Motion = hoverThenPath("AAA3MotionBehavior", 3, "TankP2", 800.0);
inline constexpr ProgramSpec AAA4Motion = hoverThenPath("AAA4MotionBehavior", 3, "TankP3", 800.0);
inline constexpr ProgramSpec AAA5Motion = hoverThenPath("AAA5MotionBehavior", 6, "ArtP2", 1000.0);
inline constexpr ProgramSpec AAA6Motion = hoverThenPath("AAA6MotionBehavior", 6, "ArtP1", 1000.0);

// --- Artillery ----------------------------------------------------------------

inline constexpr ProgramSpec Artillery1Motion = pathAtOnce("Artillery1MotionBehavior", "ArtP1", 1000.0);
inline constexpr ProgramSpec Artillery2Motion = hoverThenPath("Artillery2MotionBehavior", 4, "ArtP1", 1000.0);
inline constexpr ProgramSpec Artillery3Motion = pathAtOnce("Artillery3MotionBehavior", "ArtP2", 1000.0);
inline constexpr ProgramSpec Artillery4Motion = hoverThenPath("Artillery4MotionBehavior", 2, "ArtP2", 1000.0);
inline constexpr ProgramSpec Artillery5Motion = hoverThenPath("Artillery5MotionBehavior", 2, "ArtP1", 1000.0);

// Artillery 2 and 3 fire at "Blu2" when event 3 reports them in position.
inline constexpr ProgramSpec Artillery2Trigger = fireOnceOnRecord("Artillery2TriggerBehavior", "Blu2");
inline constexpr ProgramSpec Artillery3Trigger = fireOnceOnRecord("Artillery3TriggerBehavior", "Blu2");

// State 3 would stop the fire, but no record of the module sets it.
inline constexpr ProgramSpec Artillery5Trigger =
    runtime::trigger("Artillery5TriggerBehavior", {entity("Def1")},
                     {waitBeforeFire(400), fireEvery("Def1", 10), {3, {}, kStateEnded, 0}});

// --- Defence positions: they never test whether their target still stands ------

inline constexpr ProgramSpec Def1Trigger = periodicFire("Def1TriggerBehavior", "Tank1", 230, 8);
inline constexpr ProgramSpec Def2Trigger = periodicFire("Def2TriggerBehavior", "Tank7", 250, 8);
inline constexpr ProgramSpec Def3Trigger = periodicFire("Def3TriggerBehavior", "Tank5", 255, 14);
inline constexpr ProgramSpec Def4Trigger = periodicFire("Def4TriggerBehavior", "Artillery1", 260, 12);
inline constexpr ProgramSpec Def5Trigger = periodicFire("Def5TriggerBehavior", "Artillery4", 270, 12);

// --- Helicopters --------------------------------------------------------------

inline constexpr ProgramSpec MI24_1Motion = leadHelicopter("MI24_1MotionBehavior", "Helipath_1", "MI1");
inline constexpr ProgramSpec MI24_2Motion = followingHelicopter("MI24_2MotionBehavior", 3, "Helipath_1", "MI2");
inline constexpr ProgramSpec MI24_3Motion = followingHelicopter("MI24_3MotionBehavior", 5, "Helipath_1", "MI3");
inline constexpr ProgramSpec MI24_4Motion = followingHelicopter("MI24_4MotionBehavior", 7, "Helipath_1", "MI4");
inline constexpr ProgramSpec MI24_5Motion = followingHelicopter("MI24_5MotionBehavior", 9, "Helipath_1", "MI5");
inline constexpr ProgramSpec MI8_1Motion = leadHelicopter("MI8_1MotionBehavior", "Helipath_2", "MI6");
inline constexpr ProgramSpec MI8_2Motion = followingHelicopter("MI8_2MotionBehavior", 2, "Helipath_2", "MI7");
inline constexpr ProgramSpec MI8_3Motion = followingHelicopter("MI8_3MotionBehavior", 4, "Helipath_2", "MI8");
inline constexpr ProgramSpec MI8_4Motion = followingHelicopter("MI8_4MotionBehavior", 6, "Helipath_2", "MI9");

// --- Rio units, SA-6 launchers and SA-8 units ---------------------------------

inline constexpr ProgramSpec RioAMotion = hoverThenPath("RioAMotionBehavior", 2, "ArtP1", 1000.0);
inline constexpr ProgramSpec RioBMotion = hoverThenPath("RioBMotionBehavior", 2, "ArtP2", 1000.0);
inline constexpr ProgramSpec RioCMotion = hoverThenPath("RioCMotionBehavior", 2, "ArtP3", 1000.0);
inline constexpr ProgramSpec RioDMotion = hoverThenPath("RioDMotionBehavior", 2, "ArtP4", 1000.0);

inline constexpr ProgramSpec SA6_2L1Trigger = combatOnThenOff("SA6_2L1TriggerBehavior");
inline constexpr ProgramSpec SA6_L1Trigger = combatOnThenOff("SA6_L1TriggerBehavior");

inline constexpr ProgramSpec SA8_1Motion = hoverThenPath("SA8_1MotionBehavior", 3, "TankP1", 800.0);
inline constexpr ProgramSpec SA8_2Motion = hoverThenPath("SA8_2MotionBehavior", 8, "ArtP1", 1000.0);

// --- Sensor markers -----------------------------------------------------------

inline constexpr ProgramSpec Sensor1Trigger =
    hideThenMessages("Sensor1TriggerBehavior", 5, {{"Brisko1", 30}, {"Brisko9", 30}, {"Brisko11", 30}, {"Brisko1", 0}});
inline constexpr ProgramSpec Sensor2Trigger =
    hideThenMessages("Sensor2TriggerBehavior", 300, {{"Brisko2", 500}, {"Brisko3", 0}});
inline constexpr ProgramSpec Sensor3Trigger = hideThenMessages("Sensor3TriggerBehavior", 180,
                                                               {{"General_22", 20},
                                                                {"General_10", 40},
                                                                {"General_19", 20},
                                                                {"General68", 20},
                                                                {"General_5", 60},
                                                                {"General_33", 20},
                                                                {"General70", 20},
                                                                {"General_35", 20},
                                                                {"General68", 0}});
inline constexpr ProgramSpec Sensor4Trigger = hideOnly("Sensor4TriggerBehavior");
// "General_3" plays only when a record sets state 2, and none of the module does.
inline constexpr ProgramSpec Sensor5Trigger =
    runtime::trigger("Sensor5TriggerBehavior", {sound("General_3")},
                     {
                         {1, {act(ProgramOp::VisibleOff)}, kStateEnded, 0},
                         {2, {playMessage("General_3")}, kStateEnded, 0},
                     });
inline constexpr ProgramSpec Sensor6Trigger = hideOnly("Sensor6TriggerBehavior");

// --- Tank column --------------------------------------------------------------

inline constexpr ProgramSpec Tank1Motion = pathAtOnce("Tank1MotionBehavior", "TankP1", 800.0);
inline constexpr ProgramSpec Tank2Motion = pathAtOnce("Tank2MotionBehavior", "TankP2", 800.0);
inline constexpr ProgramSpec Tank3Motion = pathAtOnce("Tank3MotionBehavior", "TankP3", 800.0);
inline constexpr ProgramSpec Tank4Motion = pathAtOnce("Tank4MotionBehavior", "TankP4", 800.0);
inline constexpr ProgramSpec Tank5Motion = pathAtOnce("Tank5MotionBehavior", "TankP5", 800.0);
inline constexpr ProgramSpec Tank6Motion = hoverThenPath("Tank6MotionBehavior", 4, "TankP1", 800.0);
inline constexpr ProgramSpec Tank7Motion = hoverThenPath("Tank7MotionBehavior", 5, "TankP2", 800.0);
inline constexpr ProgramSpec Tank8Motion = hoverThenPath("Tank8MotionBehavior", 6, "TankP2", 820.0);
inline constexpr ProgramSpec Tank9Motion = hoverThenPath("Tank9MotionBehavior", 7, "TankP3", 820.0);
inline constexpr ProgramSpec Tank10Motion = hoverThenPath("Tank10MotionBehavior", 8, "TankP4", 820.0);
inline constexpr ProgramSpec TankK1Motion = hoverThenPath("TankK1MotionBehavior", 7, "TankP5", 800.0);

// The lead tank only acts on records: state 2 fires at the watchtower, state 3 stops.
inline constexpr ProgramSpec Tank1Trigger =
    runtime::trigger("Tank1TriggerBehavior", {entity("Bwatch1")},
                     {
                         {1, {}, kStateEnded, 0},
                         {2, {launchAtTarget("Bwatch1", 1)}, kStateEnded, 0},
                         {3, {act(ProgramOp::DisableCombat)}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec Tank2Trigger = tankFireOrWatchtower("Tank2TriggerBehavior", "Def4", 240, 30);
inline constexpr ProgramSpec Tank3Trigger = tankFireOrWatchtower("Tank3TriggerBehavior", "Def5", 240, 32);
inline constexpr ProgramSpec Tank4Trigger = tankFireOrWatchtower("Tank4TriggerBehavior", "Def1", 240, 32);
inline constexpr ProgramSpec Tank5Trigger = tankFireOrWatchtower("Tank5TriggerBehavior", "Def2", 240, 39);

// Tank6 has the two stop states the other way round: its state 3 fires at
// the watchtower (set by no record of the module), its state 4 only stops.
inline constexpr ProgramSpec Tank6Trigger =
    runtime::trigger("Tank6TriggerBehavior", {entity("Def1"), entity("Bwatch1")},
                     {
                         waitBeforeFire(240),
                         fireEvery("Def1", 37),
                         {3, {launchAtTarget("Bwatch1", 1)}, kStateEnded, 0},
                         {4, {}, kStateEnded, 0},
                     });

inline constexpr ProgramSpec Tank7Trigger = tankFireThenStop("Tank7TriggerBehavior", "Def4", 240, 31, false);
inline constexpr ProgramSpec Tank8Trigger = tankFireThenStop("Tank8TriggerBehavior", "Def5", 250, 38, false);
inline constexpr ProgramSpec Tank9Trigger = tankFireThenStop("Tank9TriggerBehavior", "Def4", 245, 32, false);
inline constexpr ProgramSpec Tank10Trigger = tankFireThenStop("Tank10TriggerBehavior", "Def2", 240, 30, true);

}  // namespace vantor13
