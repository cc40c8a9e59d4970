// The event form whose reset looks every literal up once, and the counter
// step list that many modules share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_host.h"
#include "runtime/event_behavior.h"

namespace {

using namespace runtime;
using testing_host::RecordingHost;

// A receiver named twice, a polled object that is also a receiver, targets
// that are receivers, a target observed both destroyed and hit, and a hit
// listed before the destroyed conditions.
const EventSpec kOnce[] = {
    {.reaction = "Once",
     .conditions = {hit("X"), reached("S", 10, "A"), destroyed("B"), destroyed("Y"), hit("Y"), destroyed("X")},
     .sound = "Snd",
     .receivers = {setTrigger("A", 1), setTrigger("A", 2), setTrigger("B", 3)},
     .poll = PollMode::Latched,
     .lookups = ResetLookups::OncePerName},
};

TEST(OncePerNameReset, LooksEachLiteralUpOnceAndObservesDestroyedThenHitConditions) {
  RecordingHost host;
  host.entities = {"A", "B", "S", "X", "Y"};  // ids 100 to 104
  GlobalCharacter global(kOnce);
  global.attach(0);
  const std::vector<std::string> expected = {
      "GetCharacterCallInterval(0)",
      "GetSoundId(Snd)",
      // kept ids: receivers, then the polled entities not kept already
      "GetEntityId(A)",
      "GetEntityId(B)",
      "GetEntityId(S)",
      // destroyed conditions in row order; a target the event holds is not looked up again
      "ObserveEventDestroyed(0,101,{-2,-2,0,1,4})",
      "GetEntityId(Y)",
      "ObserveEventDestroyed(0,104,{-2,-2,0,1,4})",
      "GetEntityId(X)",
      "ObserveEventDestroyed(0,103,{-2,-2,0,1,4})",
      // then the hit conditions in row order
      "ObserveEventHit(0,103,1,{-2,-2,0,1,4})",
      "ObserveEventHit(0,104,1,{-2,-2,0,1,4})",
      "IsEntityReached(102,100)",
  };
  EXPECT_EQ(host.calls, expected);

  // Both records to "A" use its one id; a second attach does it all again.
  global.start();
  host.calls.clear();
  CharacterEvent fire;
  fire.type = kEventFire;
  fire.eventIndex = 1;
  global.handleEvent(&fire);
  const std::vector<std::string> reaction = {
      "PlaySound(0,500,0.000000,1)", "SetReactionOccurred(Once)", "Schedule(100,0.000000,{1,-2,0,-1,7})",
      "Schedule(100,0.000000,{2,-2,0,-1,7})", "Schedule(101,0.000000,{3,-2,0,-1,7})"};
  EXPECT_EQ(host.calls, reaction);

  host.calls.clear();
  global.attach(0);
  EXPECT_EQ(host.calls, expected);
  EXPECT_EQ(global.event(1).getCount(), 0);
}

template <CountAndFire c>
const EventSpec kCounter[] = {{.reaction = "Count", .limit = 100, .steps = &countAndFire<c>}};

TEST(CountAndFireSteps, AddsOneAndFiresOnlyWhenTheCountEqualsTheThreshold) {
  struct Case {
    float before;
    float after;
    bool fires;
  };
  const Case cases[] = {{0.0f, 1.0f, false}, {10.0f, 11.0f, false}, {11.0f, 12.0f, true}, {12.0f, 13.0f, false},
                        {11.5f, 12.5f, false}};
  const float saved = GenericCharacter::getMissionVariable(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    RecordingHost host;
    GlobalCharacter global(kCounter<CountAndFire{3, 12.0f, 7}>);
    global.attach(0);
    global.start();
    GenericCharacter::setMissionVariable(3, c.before);
    host.calls.clear();
    CharacterEvent fire;
    fire.type = kEventFire;
    fire.eventIndex = 1;
    global.handleEvent(&fire);
    EXPECT_EQ(GenericCharacter::getMissionVariable(3), c.after);
    std::vector<std::string> expected;
    if (c.fires) expected.push_back("Schedule(0,0.000000,{-2,-2,0,7,4})");
    expected.push_back("SetReactionOccurred(Count)");
    EXPECT_EQ(host.calls, expected);
  }
  GenericCharacter::setMissionVariable(3, saved);
}

}  // namespace
