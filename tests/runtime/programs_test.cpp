/*
 * Tests the timed programs that a mission character runs, with a RecordingHost logging every host
 * call. ticksCalling drives a character one tick at a time by handing it the last record it
 * scheduled, and notes the ticks on which a given host call appears. The other tests check three
 * more things: the lookups made on attach, that setState runs a state's actions at once, and how
 * suspend, resume and terminate affect running, Sleep and WakeUp. Each test builds its
 * RecordingHost before the character, so that the host calls made by attach are recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "recording_host.h"
#include "runtime/mission_character.h"
#include "runtime/timed_program.h"

namespace {

using namespace runtime;
using testing_host::RecordingHost;

// State 1 waits 140 s, then state 2 repeats its action every 60 s.
constexpr ProgramSpec kSensorOff =
    trigger("SiteTriggerBehavior", {}, {{1, {}, 2, 140}, {2, {act(ProgramOp::SensorOff)}, 2, 60}});
// Fires every 10 s from the first tick.
constexpr ProgramSpec kLauncher = trigger("LauncherTriggerBehavior", {entity("Austin_1")},
                                          {{1, {launchAtTarget("Austin_1", 0)}, 1, 10}, {2, {}, kStateEnded, 0}});
constexpr ProgramSpec kHover = motion("HeliMotionBehavior", {},
                                      {{1, {trackPath("Path", 1, 0, 0, 0, 60.0)}, 2, 60},
                                       {2, {act(ProgramOp::Hover)}, kStateEnded, 0}});

// Tick numbers (1-based) at which the program made a call starting with `call`.
std::vector<int> ticksCalling(const ProgramSpec& table, float interval, int ticks, const std::string& call) {
  RecordingHost host;
  host.callInterval = interval;
  MissionCharacter owner(CharacterSpec{"OwnerCharacter", nullptr, &table});
  owner.attach(7);
  owner.start();
  std::vector<int> at;
  for (int tick = 1; tick <= ticks; ++tick) {
    const std::size_t before = host.countCalls(call);
    // Each tick hands the character the record from the most recent Schedule call, standing in for
    // the host's delivery. This relies on start() having scheduled a record before the first tick.
    owner.handleEvent(host.scheduled.back().record);
    // A tick counts when the number of matching calls grew while it ran.
    if (host.countCalls(call) > before) at.push_back(tick);
  }
  return at;
}

// Worked cases: kSensorOff at 1 s counts 140 ticks down and acts on tick 141, then every 60 ticks.
// At 2.5 s it needs 56 ticks for 140 s and acts on tick 57, then every 24 ticks. kLauncher at 3 s
// needs four ticks (12 s) for its 10 s wait. The extra 2 s are dropped, not credited to the next
// wait, which gives 1, 5, 9, 13.
TEST(TimedProgram, CountsDownByTheCallIntervalWithoutCarryingOvershoot) {
  struct Case {
    const ProgramSpec* table;
    float interval;
    int ticks;
    const char* call;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {&kSensorOff, 1.0f, 262, "TsensorOff", {141, 201, 261}},
      {&kSensorOff, 2.5f, 130, "TsensorOff", {57, 81, 105, 129}},
      {&kLauncher, 1.0f, 21, "TlaunchAtTarget", {1, 11, 21}},
      {&kLauncher, 3.0f, 13, "TlaunchAtTarget", {1, 5, 9, 13}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ticksCalling(*c.table, c.interval, c.ticks, c.call), c.expected)
        << c.table->className << " at interval " << c.interval;
  }
}

TEST(TimedProgram, ResetLooksUpInOrderAndActionsPassTheIds) {
  RecordingHost host;
  MissionCharacter owner(CharacterSpec{"OwnerCharacter", nullptr, &kLauncher});
  owner.attach(7);
  // attach first asks for the owner's call interval and then looks up the state table's entity.
  // The recording host gives the first new entity name id 100.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"GetCharacterCallInterval(7)", "GetEntityId(Austin_1)"}));
  owner.triggerProgram()->update();
  // The owner id 7, Austin_1's id 100 and flag 0 pass through unchanged.
  EXPECT_EQ(host.calls.back(), "TlaunchAtTarget(7,100,0)");
}

TEST(TimedProgram, SetStateRunsAtOnceEndsAndIdles) {
  RecordingHost host;
  MissionCharacter owner(CharacterSpec{"OwnerCharacter", nullptr, &kLauncher});
  owner.attach(7);
  TimedProgram& program = *owner.triggerProgram();
  program.setState(1);
  EXPECT_EQ(host.countCalls("TlaunchAtTarget"), 1u);
  program.setState(kStateEnded);
  for (int i = 0; i < 30; ++i) program.update();
  EXPECT_EQ(host.countCalls("TlaunchAtTarget"), 1u);
  EXPECT_EQ(program.getState(), kStateEnded);
  program.setState(5);  // a state the program lacks: idle there, timer falling
  program.update();
  EXPECT_EQ(program.getState(), 5);
  EXPECT_LT(program.getTimer(), 0.0f);
  // Entering a listed state runs its actions at once, even when coming from a state the table
  // lacks.
  program.setState(1);
  EXPECT_EQ(host.countCalls("TlaunchAtTarget"), 2u);
}

TEST(TimedProgram, SetStateWhileSuspendedRunsAfterResume) {
  RecordingHost host;
  MissionCharacter owner(CharacterSpec{"OwnerCharacter", nullptr, &kLauncher});
  owner.attach(7);
  TimedProgram& program = *owner.triggerProgram();
  program.suspend();
  // While suspended, setState records the state but runs nothing. The action waits for the first
  // update after resume.
  program.setState(1);
  EXPECT_EQ(host.countCalls("TlaunchAtTarget"), 0u);
  EXPECT_EQ(program.getState(), 1);
  program.resume();
  program.update();
  EXPECT_EQ(host.countCalls("TlaunchAtTarget"), 1u);
}

TEST(TimedProgram, MotionSleepsAndWakesButNotOnceTerminated) {
  RecordingHost host;
  MissionCharacter owner(CharacterSpec{"HeliCharacter", nullptr, nullptr, &kHover});
  owner.attach(9);
  TimedProgram& program = *owner.motionProgram();
  program.suspend();
  program.resume();
  // After terminate, resume neither wakes the motion nor clears the suspension, so Sleep and
  // WakeUp each appear once.
  program.terminate();
  program.resume();
  EXPECT_EQ(host.countCalls("Sleep(9)"), 1u);
  EXPECT_EQ(host.countCalls("WakeUp(9)"), 1u);
  EXPECT_TRUE(program.isSuspended());
}

}  // namespace
