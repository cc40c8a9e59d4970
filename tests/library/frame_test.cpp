// The library frame: suspension, forwarding, the end of cycle, run inline,
// hand over and its circle guard, and the reset graph of a top-level behaviour.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/AG_BlueBehavior.h"
#include "library/library_behavior.h"
#include "library_fixture.h"

namespace {

using namespace librarytest;
using testing::ElementsAre;
using testing::IsEmpty;

// A list of two steps: step 1 speaks the probe's name, then does what the
// test gives it (by default: on to step 2); step 2 speaks "<name> 2".
class Probe final : public library::LibraryBehavior {
 public:
  Probe(runtime::GenericCharacter* owner, const char* className) : LibraryBehavior(owner, className) {}
  void reset() override {}

  std::function<std::int32_t()> action;

  using LibraryBehavior::handOver;
  using LibraryBehavior::runInline;

 protected:
  std::int32_t step(std::int32_t n) override {
    switch (n) {
      case 1:
        phrase(name.c_str());
        return action ? action() : 2;
      case 2:
        phrase((name + " 2").c_str());
        return runtime::kStateEnded;
      default:
        return runtime::kStateEnded;
    }
  }
};

// ProbeA is the character's embedded behaviour; B, C and D are filed in its
// directory, which destroys them.
struct Probes {
  CharacterRun run{+[](runtime::GenericCharacter* owner) -> runtime::Behavior* { return new Probe(owner, "ProbeA"); },
                   {}};
  Probe& a = static_cast<Probe&>(run.top());
  Probe& b = *new Probe(&run.character(), "ProbeB");
  Probe& c = *new Probe(&run.character(), "ProbeC");
  Probe& d = *new Probe(&run.character(), "ProbeD");

  static std::function<std::int32_t()> handOver(Probe& from, Probe& to) {
    return [&from, &to] { return from.handOver(&to); };
  }
  static std::function<std::int32_t()> runInline(Probe& from, Probe& inner) {
    return [&from, &inner] { return from.runInline(&inner, 2); };
  }
};

TEST(Frame, SuspendedBehaviourNeitherRunsNorForwardsNorEndsTheCycle) {
  Probes p;
  p.a.action = Probes::handOver(p.a, p.b);
  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeA"), kEnd));

  p.a.suspend();
  EXPECT_THAT(p.run.tick(), IsEmpty());

  // Resuming gives control back to the root, which runs its own list again.
  p.a.resume();
  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeA"), kEnd));
}

TEST(Frame, ForwardingEndsTheCycleOnceAtTheEndOfTheChain) {
  Probes p;
  p.a.action = Probes::handOver(p.a, p.b);
  p.b.action = Probes::handOver(p.b, p.c);

  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeA"), kEnd));
  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeB"), kEnd));
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeC"), said("ProbeC 2"), kEnd));
  }
  EXPECT_EQ(p.a.getDelegate(), &p.b);
  EXPECT_EQ(p.b.getParent(), &p.a);
  EXPECT_EQ(p.b.getDelegate(), &p.c);
  EXPECT_EQ(p.c.getParent(), &p.b);
}

TEST(Frame, InlineRunEndsNoCycleItsRunnerDoes) {
  Probes p;
  p.a.action = Probes::runInline(p.a, p.b);
  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeA"), said("ProbeB"), said("ProbeB 2"), said("ProbeA 2"), kEnd));
  EXPECT_EQ(p.a.getDelegate(), nullptr);
  EXPECT_EQ(p.b.getParent(), &p.a);  // kept after the run

  // The same from a runner that is itself a delegate.
  Probes q;
  q.a.action = Probes::handOver(q.a, q.b);
  q.b.action = Probes::runInline(q.b, q.c);
  q.run.tick();
  EXPECT_THAT(q.run.tick(), ElementsAre(said("ProbeB"), said("ProbeC"), said("ProbeC 2"), said("ProbeB 2"), kEnd));
}

TEST(Frame, HandOverFromAnInlineRunMakesTheRunnerDelegateAndEndsItsPass) {
  Probes p;
  p.a.action = Probes::runInline(p.a, p.b);
  p.b.action = Probes::handOver(p.b, p.c);

  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeA"), said("ProbeB"), kEnd));
  EXPECT_EQ(p.a.getDelegate(), &p.c);
  EXPECT_EQ(p.c.getParent(), &p.a);
  EXPECT_EQ(p.b.getDelegate(), nullptr);

  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeC"), said("ProbeC 2"), kEnd));
}

TEST(Frame, SharedSubBehaviourHandsOverToTheFirstBehaviourThatRanIt) {
  Probes p;
  p.a.action = Probes::runInline(p.a, p.b);
  p.run.tick();  // B now has A as its parent
  p.a.action = Probes::handOver(p.a, p.d);
  p.run.tick();
  ASSERT_EQ(p.a.getDelegate(), &p.d);

  // D runs B inline and B hands over: the hand-over lands on A, not on D,
  // so D's pass goes on; D is no longer A's delegate, so nobody ends the cycle.
  p.d.action = Probes::runInline(p.d, p.b);
  p.b.action = Probes::handOver(p.b, p.c);
  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeD"), said("ProbeB"), said("ProbeD 2")));
  EXPECT_EQ(p.a.getDelegate(), &p.c);

  EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeC"), said("ProbeC 2"), kEnd));
}

TEST(Frame, HandOverToABehaviourAboveInTheChainGivesControlBackUpToIt) {
  for (const char* target : {"ProbeA", "ProbeB"}) {
    SCOPED_TRACE(target);
    Probes p;
    Probe& up = std::string(target) == "ProbeA" ? p.a : p.b;
    p.a.action = Probes::handOver(p.a, p.b);
    p.b.action = Probes::handOver(p.b, p.c);
    p.run.tick();
    p.run.tick();
    p.c.action = Probes::handOver(p.c, up);

    EXPECT_THAT(p.run.tick(), ElementsAre(said("ProbeC"), kEnd));
    EXPECT_EQ(up.getDelegate(), nullptr);
    EXPECT_EQ(p.c.getParent(), nullptr);
    EXPECT_EQ(p.b.getDelegate(), nullptr);
    EXPECT_EQ(p.a.getDelegate(), &up == &p.a ? nullptr : &p.b);

    // The chain now ends at the target, which runs its own list (and hands over again).
    EXPECT_THAT(p.run.tick(), ElementsAre(said(target), kEnd));
  }
}

// Every class the strike aircraft reaches, and the library classes it does not.
const char* const kReachedFromAgBlue[] = {
    "AG_BlueBehavior",           "Sub_AG_Blue_1Behavior",      "Sub_AG_Blue_2Behavior",
    "Sub_CoPilotBehavior",       "Sub_Wing_CommandsBehavior",  "Sub_PriorityManBehavior",
    "Sub_DogfightBehavior",      "Sub_TVBehavior",             "Sub_Brake_SAMBehavior",
    "Sub_WingAGAttackBehavior",  "Sub_Bug_OutBehavior",        "Sub_Hold_positionBehavior",
    "Sub_Lase_TargetBehavior",   "Sub_Refuel_commandBehavior", "Sub_TakeofBehavior",
    "SubGoHomeBehavior",         "Sub_RefuelBehavior",         "Sub_Refuel_1Behavior",
    "Sub_Refuel_2Behavior",
};
const char* const kNotReachedFromAgBlue[] = {
    "NavigateBehavior",
    "Sam3MilesBehavior",
    "SAM20milesBehavior",
    "SUB_SAM_AAA_CommandsBehavior",
};

std::vector<std::string> soundLookUps(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line.starts_with("Sim_Behavior_GetSoundId(")) out.push_back(line);
  }
  return out;
}

TEST(ResetGraph, StrikeAircraftCreatesEachReachableClassOnceAndLooksUpItsSoundsInOrder) {
  CharacterRun run(&runtime::makeBehavior<library::AG_BlueBehavior>, {}, R"({"Wing12": 12, "Let's roll": 21})");

  // The laser designation is created deep inside the leader's reset, which
  // looks up its own sound only after all its references.
  EXPECT_THAT(soundLookUps(run.take()), ElementsAre("Sim_Behavior_GetSoundId(\"Wing12\") = 12",
                                                    "Sim_Behavior_GetSoundId(\"Let's roll\") = 21"));
  EXPECT_EQ(run.character().findBehavior("AG_BlueBehavior"), &run.top());
  std::vector<runtime::Behavior*> filed;
  for (const char* name : kReachedFromAgBlue) {
    filed.push_back(run.character().findBehavior(name));
    EXPECT_NE(filed.back(), nullptr) << name;
  }
  for (const char* name : kNotReachedFromAgBlue) EXPECT_EQ(run.character().findBehavior(name), nullptr) << name;

  // A second attach finds everything: nothing is created, reset or looked up.
  run.host().attach(librarytest::kId, nullptr);
  const std::vector<std::string> again = run.take();
  ASSERT_FALSE(again.empty());
  EXPECT_THAT(soundLookUps(again), IsEmpty());
  for (std::size_t i = 0; i < filed.size(); ++i) {
    EXPECT_EQ(run.character().findBehavior(kReachedFromAgBlue[i]), filed[i]) << kReachedFromAgBlue[i];
  }
}

}  // namespace
