/*
 * Tests the links between behaviours, the shared event record pool and the variable stores.
 * delegateTo points one behaviour at another and makes the caller the target's parent, unless the
 * target already has one. returnToParent and returnToRoot undo those links upwards. The pool
 * shares one record for each of the tick, suspend and resume types and frees every record when the
 * last character goes. Character variables live in each character, while mission variables are
 * shared by every character.
 */
#include <gtest/gtest.h>

#include "runtime/behavior.h"
#include "runtime/character.h"
#include "runtime/mission_character.h"

namespace {

using runtime::Behavior;

// A no-op behaviour with no owner, so only the link and suspension state is exercised.
class Plain final : public Behavior {
 public:
  Plain() : Behavior(nullptr) {}
  void reset() override {}
  void update() override {}
};

TEST(BehaviorLinks, DelegateToSelfClearsAndAdoptsNothing) {
  Plain a;
  Plain b;
  a.delegateTo(&b);
  // Delegating to itself clears a's delegate but never makes a its own parent. b keeps a as its
  // parent from the first call.
  a.delegateTo(&a);
  EXPECT_EQ(a.getDelegate(), nullptr);
  EXPECT_EQ(a.getParent(), nullptr);
  EXPECT_EQ(b.getParent(), &a);
}

TEST(BehaviorLinks, FirstParentStays) {
  Plain a;
  Plain b;
  Plain c;
  c.adoptParent(&a);
  // Neither a second parent nor null replaces the first one.
  c.adoptParent(&b);
  c.adoptParent(nullptr);
  EXPECT_EQ(c.getParent(), &a);
  b.delegateTo(&c);  // a delegation does not replace the parent either
  EXPECT_EQ(c.getParent(), &a);
  EXPECT_EQ(b.getDelegate(), &c);
}

// A delegate chain a to b to c to d, in which each member's parent is the one before it.
struct Chain {
  Plain a, b, c, d;
  Chain() {
    a.delegateTo(&b);
    b.delegateTo(&c);
    c.delegateTo(&d);
  }
};

TEST(BehaviorLinks, ReturnToRootClearsEveryLinkAboveAndKeepsOwnDelegate) {
  Chain ch;
  // Every link above c is cleared, up to the top, while c keeps its own delegate d.
  ch.c.returnToRoot();
  EXPECT_EQ(ch.a.getDelegate(), nullptr);
  EXPECT_EQ(ch.b.getParent(), nullptr);
  EXPECT_EQ(ch.b.getDelegate(), nullptr);
  EXPECT_EQ(ch.c.getParent(), nullptr);
  EXPECT_EQ(ch.c.getDelegate(), &ch.d);
}

TEST(BehaviorLinks, ReturnToParentGivesBackOneLink) {
  Chain ch;
  // Only the link between b and c is undone; a still delegates to b.
  ch.c.returnToParent();
  EXPECT_EQ(ch.a.getDelegate(), &ch.b);
  EXPECT_EQ(ch.b.getDelegate(), nullptr);
  EXPECT_EQ(ch.c.getParent(), nullptr);
  ch.a.returnToParent();  // top level: nothing happens
  EXPECT_EQ(ch.a.getDelegate(), &ch.b);
}

TEST(BehaviorLinks, ReturnToRootOfTopOnlyClearsItsDelegate) {
  Chain ch;
  ch.a.returnToRoot();
  EXPECT_EQ(ch.a.getDelegate(), nullptr);
  EXPECT_EQ(ch.b.getParent(), &ch.a);
  EXPECT_EQ(ch.b.getDelegate(), &ch.c);
}

TEST(BehaviorLinks, ReturnToRootEndsOnParentsThatLoop) {
  Plain a;
  Plain b;
  // The parents form a cycle, so the walk upwards has no natural top.
  a.adoptParent(&b);
  b.adoptParent(&a);
  a.returnToRoot();  // must terminate
  EXPECT_EQ(a.getParent(), nullptr);
}

TEST(BehaviorLinks, ResumeOfTerminatedStaysSuspendedButReturnsToRoot) {
  Chain ch;
  // Resuming a terminated behaviour leaves it suspended, yet it still unwinds the chain: a loses
  // its delegate.
  ch.c.terminate();
  ch.c.resume();
  EXPECT_TRUE(ch.c.isSuspended());
  EXPECT_TRUE(ch.c.isTerminated());
  EXPECT_EQ(ch.a.getDelegate(), nullptr);
  Plain e;
  e.suspend();
  e.resume();
  EXPECT_FALSE(e.isSuspended());
}

TEST(EventPool, SharesTickSuspendAndResumeRecordsOnly) {
  runtime::EventPool pool;
  runtime::CharacterEvent* tick = pool.makeEvent(runtime::kEventTick);
  // Tick, suspend and resume records are shared, while every other type gets a fresh record. After
  // the two set-states records the pool holds three.
  EXPECT_EQ(pool.makeEvent(runtime::kEventTick), tick);
  runtime::CharacterEvent* a = pool.makeEvent(runtime::kEventSetStates);
  runtime::CharacterEvent* b = pool.makeEvent(runtime::kEventSetStates);
  EXPECT_NE(a, b);
  EXPECT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool.makeEvent(runtime::kEventSuspend), pool.makeEvent(runtime::kEventSuspend));
  EXPECT_EQ(pool.makeEvent(runtime::kEventResume), pool.makeEvent(runtime::kEventResume));
  EXPECT_NE(pool.makeEvent(2), pool.makeEvent(2));
  runtime::CharacterEvent* odd = pool.makeEvent(8);
  // A fresh record starts with both states at -2, command 0 and event index -1.
  EXPECT_EQ(odd->triggerState, -2);
  EXPECT_EQ(odd->motionState, -2);
  EXPECT_EQ(odd->command, 0);
  EXPECT_EQ(odd->eventIndex, -1);
  EXPECT_EQ(odd->type, 8);
  pool.freeEvents();
  EXPECT_EQ(pool.size(), 0u);
  EXPECT_EQ(pool.makeEvent(runtime::kEventTick)->type, runtime::kEventTick);
  EXPECT_EQ(pool.size(), 1u);
}

TEST(EventPool, LastCharacterDestroyedFreesEveryRecord) {
  // Precondition: no character is alive, otherwise the pool would not be freed at the end of the
  // block.
  ASSERT_EQ(runtime::GenericCharacter::liveCharacterCount(), 0);
  {
    runtime::MissionCharacter character(runtime::CharacterSpec{"XCharacter"});
    runtime::GenericCharacter::makeEvent(runtime::kEventTick);
    runtime::GenericCharacter::makeEvent(runtime::kEventFire);
    EXPECT_EQ(runtime::eventPool.size(), 2u);
  }
  EXPECT_EQ(runtime::GenericCharacter::liveCharacterCount(), 0);
  EXPECT_EQ(runtime::eventPool.size(), 0u);
}

TEST(Variables, OutOfRangeIndexesAreAbsorbedAndSumsAccumulate) {
  using runtime::GenericCharacter;
  runtime::MissionCharacter one(runtime::CharacterSpec{"OneCharacter"});
  runtime::MissionCharacter two(runtime::CharacterSpec{"TwoCharacter"});
  // Character variable indexes 0, 6 and -1 are ignored, so reads give 0 and writes are dropped.
  // Index 5 is accepted.
  for (int index : {0, 6, -1}) {
    one.setCharacterVariable(index, 5.0f);
    EXPECT_EQ(one.getCharacterVariable(index), 0.0f);
  }
  one.setCharacterVariable(5, 2.5f);
  one.addToCharacterVariable(5, 1.0f);
  EXPECT_EQ(one.getCharacterVariable(5), 3.5f);
  EXPECT_EQ(two.getCharacterVariable(5), 0.0f);  // per character

  // Mission indexes 0 and 11 are ignored as well.
  for (int index : {0, 11}) {
    GenericCharacter::setMissionVariable(index, 7.0f);
    GenericCharacter::addToMissionVariable(index, 1.0f);
    EXPECT_EQ(GenericCharacter::getMissionVariable(index), 0.0f);
  }
  for (int i = 0; i < 3; ++i) one.addToMissionVariable(3, 1.0f);
  EXPECT_EQ(two.getMissionVariable(3), 3.0f);  // module-wide
  two.subtractFromMissionVariable(3, 0.5f);
  EXPECT_EQ(GenericCharacter::getMissionVariable(3), 2.5f);
  // Mission variable 3 is shared and persists, so it is zeroed for later tests.
  GenericCharacter::setMissionVariable(3, 0.0f);
}

}  // namespace
