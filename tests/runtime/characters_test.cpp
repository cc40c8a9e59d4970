#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "recording_host.h"
#include "runtime/mission_character.h"
#include "runtime/timed_program.h"

namespace {

using namespace runtime;
using testing_host::RecordingHost;

// Counts its updates; stands in for a library behaviour.
class Counting final : public Behavior {
 public:
  explicit Counting(GenericCharacter* owner) : Behavior(owner) { name = "CountingBehavior"; }
  void reset() override { ++resets; }
  void update() override {
    if (!suspended) ++updates;
  }
  int resets = 0;
  int updates = 0;
};

constexpr ProgramSpec kTrigger =
    trigger("XTriggerBehavior", {}, {{1, {}, kStateEnded, 0}, {3, {act(ProgramOp::Explode)}, kStateEnded, 0}});
constexpr ProgramSpec kMotion = motion("XMotionBehavior", {}, {{1, {act(ProgramOp::Hover)}, 1, 5}});

constexpr CharacterSpec kPassive{"PassiveCharacter"};
constexpr CharacterSpec kLibrary{"LibCharacter", &makeBehavior<Counting>};
constexpr CharacterSpec kBoth{"BothCharacter", nullptr, &kTrigger, &kMotion};
constexpr CharacterSpec kLibraryTrigger{"LibTrigCharacter", &makeBehavior<Counting>, &kTrigger};

CharacterEvent record(std::int32_t type, std::int32_t triggerState = -2, std::int32_t motionState = -2,
                      std::int32_t command = 0) {
  CharacterEvent r;
  r.type = type;
  r.triggerState = triggerState;
  r.motionState = motionState;
  r.command = command;
  return r;
}

Counting& counting(MissionCharacter& c) { return static_cast<Counting&>(*c.library()); }

TEST(MissionCharacter, CallIntervalIsAtLeastOneSecond) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<float, float> cases[] = {{0.5f, 1.0f}, {nan, 1.0f}, {2.5f, 2.5f}, {1.0f, 1.0f}, {-3.0f, 1.0f}};
  for (auto [answer, expected] : cases) {
    RecordingHost host;
    host.callInterval = answer;
    MissionCharacter c(kPassive);
    c.attach(4);
    EXPECT_EQ(c.getCallInterval(), expected) << answer;
  }
}

TEST(MissionCharacter, StateTableOfStartSuspendResumeTerminate) {
  RecordingHost host;
  MissionCharacter c(kLibrary);
  c.attach(4);
  EXPECT_TRUE(c.isSuspended());
  c.resume();  // new: running, but no tick to deliver yet
  EXPECT_FALSE(c.isSuspended());
  EXPECT_EQ(host.scheduled.size(), 0u);
  c.suspend();
  c.start();
  EXPECT_TRUE(c.isStarted());
  EXPECT_FALSE(c.isSuspended());
  ASSERT_EQ(host.scheduled.size(), 1u);
  EXPECT_EQ(host.scheduled[0].delay, 1.0);
  c.setPendingCommand(9);
  c.suspend();
  c.resume();  // suspended after start: the pending tick is handled at once
  EXPECT_EQ(c.getPendingCommand(), 0);
  EXPECT_EQ(host.scheduled.size(), 2u);
  EXPECT_EQ(counting(c).updates, 0);  // the members resume after that tick
  c.terminate();
  c.resume();
  EXPECT_EQ(host.scheduled.size(), 2u);
  c.start();  // still started: the family start schedules, the tick will be dropped
  EXPECT_TRUE(c.isTerminated());
  EXPECT_TRUE(c.isSuspended());
  c.handleEvent(host.scheduled.back().record);
  EXPECT_EQ(counting(c).updates, 0);
}

TEST(MissionCharacter, PassiveCharacterLetsItsChainEndAtTheFirstTick) {
  RecordingHost host;
  MissionCharacter c(kPassive);
  c.attach(4);
  c.start();
  ASSERT_EQ(host.scheduled.size(), 1u);
  CharacterEvent tick = *host.scheduled[0].record;
  c.handleEvent(host.scheduled[0].record);
  EXPECT_EQ(host.scheduled.size(), 1u);
  EXPECT_EQ(tick.type, kEventTick);
}

TEST(MissionCharacter, CommandUpdatesTheLibraryOnceWithoutANewChain) {
  RecordingHost host;
  MissionCharacter c(kLibraryTrigger);
  c.attach(4);
  c.start();
  CharacterEvent command = record(kEventCommand, -2, -2, 11);
  c.handleEvent(&command);
  EXPECT_EQ(c.getPendingCommand(), 11);
  EXPECT_EQ(counting(c).updates, 1);
  EXPECT_EQ(host.scheduled.size(), 1u);
  EXPECT_EQ(c.triggerProgram()->getState(), 1);  // the trigger's countdown did not move
  EXPECT_EQ(c.triggerProgram()->getTimer(), 0.0f);
}

TEST(MissionCharacter, RecordsReachOnlyTheMembersTheirTypeNames) {
  RecordingHost host;
  MissionCharacter lib(kLibrary);
  MissionCharacter both(kBoth);
  MissionCharacter libTrig(kLibraryTrigger);
  for (MissionCharacter* c : {&lib, &both, &libTrig}) {
    c->attach(4);
    c->start();
  }
  CharacterEvent suspend = record(kEventSuspend);
  CharacterEvent setStates = record(kEventSetStates, 3);
  for (MissionCharacter* c : {&lib, &both, &libTrig}) {
    c->handleEvent(&suspend);
  }
  EXPECT_FALSE(lib.library()->isSuspended());
  EXPECT_FALSE(libTrig.library()->isSuspended());
  EXPECT_TRUE(libTrig.triggerProgram()->isSuspended());
  EXPECT_TRUE(both.triggerProgram()->isSuspended());
  EXPECT_TRUE(both.motionProgram()->isSuspended());
  EXPECT_EQ(host.countCalls("Sleep(4)"), 1u);

  CharacterEvent resume = record(kEventResume);
  both.handleEvent(&resume);
  libTrig.handleEvent(&resume);
  EXPECT_EQ(host.countCalls("WakeUp(4)"), 1u);

  // Trigger state 3 runs at once; the motion state left at -2 ends the motion program.
  both.handleEvent(&setStates);
  EXPECT_EQ(host.countCalls("Texplode(4)"), 1u);
  EXPECT_EQ(both.motionProgram()->getState(), kStateEnded);
  libTrig.handleEvent(&setStates);
  EXPECT_EQ(host.countCalls("Texplode(4)"), 2u);
  lib.handleEvent(&setStates);
  CharacterEvent other = record(kEventFire);
  lib.handleEvent(&other);
  EXPECT_EQ(counting(lib).updates, 0);
}

TEST(MissionCharacter, AttachResetsMembersAndClearsVariablesButNotFlags) {
  RecordingHost host;
  MissionCharacter c(kLibrary);
  c.setCharacterVariable(1, 4.0f);
  c.setPendingCommand(6);
  c.attach(4);
  EXPECT_EQ(counting(c).resets, 1);
  EXPECT_EQ(c.getCharacterVariable(1), 0.0f);
  EXPECT_EQ(c.getPendingCommand(), 6);
  EXPECT_TRUE(c.isSuspended());
  EXPECT_EQ(c.getEntityId(), 4);
}

// One tick chain per character: ticks delivered while another is still
// outstanding with the host are dropped.
TEST(MissionCharacter, KeepsASingleTickChain) {
  RecordingHost host;
  MissionCharacter c(kLibrary);
  c.attach(4);
  c.start();
  c.start();  // a second start schedules again...
  ASSERT_EQ(host.scheduled.size(), 2u);
  CharacterEvent* tick = host.scheduled[0].record;
  c.handleEvent(tick);  // ...so the first arrival is dropped,
  EXPECT_EQ(counting(c).updates, 0);
  EXPECT_EQ(host.scheduled.size(), 2u);
  c.handleEvent(tick);  // and the second one carries the chain on.
  EXPECT_EQ(counting(c).updates, 1);
  EXPECT_EQ(host.scheduled.size(), 3u);

  // A tick scheduled before a suspend and delivered after the resume.
  c.suspend();
  c.resume();  // immediate tick: schedules a new one
  EXPECT_EQ(host.scheduled.size(), 4u);
  c.handleEvent(tick);  // the old one arrives: dropped
  EXPECT_EQ(host.scheduled.size(), 4u);
  c.handleEvent(tick);  // the new one: carries on
  EXPECT_EQ(host.scheduled.size(), 5u);
  EXPECT_EQ(counting(c).updates, 2);

  // A tick that arrives while suspended ends the chain; resume restarts it.
  c.suspend();
  c.handleEvent(tick);
  EXPECT_EQ(host.scheduled.size(), 5u);
  c.resume();
  EXPECT_EQ(host.scheduled.size(), 6u);
  c.handleEvent(tick);
  EXPECT_EQ(host.scheduled.size(), 7u);
}

// A tick record the host made itself is not the character's: while the
// character's own tick is outstanding it is dropped; with none outstanding it
// is handled as before.
TEST(MissionCharacter, DropsATickRecordItDidNotScheduleWhileItsOwnIsOutstanding) {
  RecordingHost host;
  MissionCharacter c(kLibrary);
  c.attach(4);
  c.start();
  CharacterEvent* own = host.scheduled[0].record;
  CharacterEvent hostMade = record(kEventTick);
  c.handleEvent(&hostMade);
  EXPECT_EQ(counting(c).updates, 0);
  EXPECT_EQ(host.scheduled.size(), 1u);
  c.handleEvent(own);  // the chain goes on with its own record
  EXPECT_EQ(counting(c).updates, 1);
  ASSERT_EQ(host.scheduled.size(), 2u);
  EXPECT_EQ(host.scheduled[1].record, own);
  c.handleEvent(&hostMade);
  c.handleEvent(own);
  EXPECT_EQ(counting(c).updates, 2);
  EXPECT_EQ(host.scheduled.size(), 3u);

  // Resumed without a start: no tick of its own, so the host's record starts
  // a chain on that record, which goes on.
  MissionCharacter unstarted(kLibrary);
  unstarted.attach(5);
  unstarted.resume();
  unstarted.handleEvent(&hostMade);
  ASSERT_EQ(host.scheduled.size(), 4u);
  EXPECT_EQ(host.scheduled[3].record, &hostMade);
  unstarted.handleEvent(&hostMade);
  EXPECT_EQ(counting(unstarted).updates, 2);
  EXPECT_EQ(host.scheduled.size(), 5u);
}

}  // namespace
