// Running: the order of due records and scenario events, the clock, what
// destroy and hit deliver, and characters built from runtime tables in
// process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "fake_character.h"
#include "runtime/host_api.h"
#include "runtime/mission_character.h"
#include "simhost/host.h"
#include "simhost/testing.h"

namespace {

using ::testing::ElementsAre;
using hosttest::FakeCharacter;
using hosttest::record;
using runtime::hostApi;
using simhost::testing::lines;

// Each test starts from a fresh host built from its scenario, with the fake characters registered
// as entities 1 and 2. Adding a character writes its attach and start lines, so the trace is then
// emptied and the tests see only what running writes.
class Run : public ::testing::Test {
 protected:
  void load(const char* json) {
    host = std::make_unique<simhost::Host>(json, trace);
    host->add(1, &first);
    host->add(2, &second);
    trace.str("");
  }
  // Keeps only the trace lines that carry "> handleEvent", which are the deliveries to characters,
  // with each line's time still in front.
  std::vector<std::string> deliveries() const { return lines(trace.str(), "> handleEvent"); }

  std::ostringstream trace;
  std::unique_ptr<simhost::Host> host;
  FakeCharacter first;
  FakeCharacter second;
};

TEST_F(Run, DeliversByTimeThenInTheOrderScheduled) {
  load("{}");
  runtime::CharacterEvent a = record(1), b = record(2), c = record(3), d = record(4);
  hostApi.Sim_Behavior_Schedule(1, 2.0, &a);
  hostApi.Sim_Behavior_Schedule(2, 1.0, &b);
  hostApi.Sim_Behavior_Schedule(1, 1.0, &c);
  hostApi.Sim_Behavior_Schedule(2, 2.0, &d);
  host->runUntil(2.0);
  // b and c are both due at 1.0, and b was scheduled first, so it comes first even though it goes
  // to entity 2. In each record the fourth field is the eventIndex given to record() and the fifth
  // its type, here the default fire type written as 4.
  EXPECT_THAT(deliveries(), ElementsAre("1.000 > handleEvent 2 {-2,-2,0,2,4}", "1.000 > handleEvent 1 {-2,-2,0,3,4}",
                                        "2.000 > handleEvent 1 {-2,-2,0,1,4}", "2.000 > handleEvent 2 {-2,-2,0,4,4}"));
}

TEST_F(Run, ARecordScheduledWhileDeliveringComesAfterThoseAlreadyDue) {
  load("{}");
  runtime::CharacterEvent tick = record(1), other = record(2), followUp = record(3);
  // While followUp is being delivered at time 1.0, a delay of 0 makes it due at that same 1.0. It
  // still queues behind other, which was already due.
  first.onEvent = [&](runtime::CharacterEvent* r) {
    if (r == &tick) hostApi.Sim_Behavior_Schedule(1, 0.0, &followUp);
  };
  hostApi.Sim_Behavior_Schedule(1, 1.0, &tick);
  hostApi.Sim_Behavior_Schedule(2, 1.0, &other);
  host->runUntil(1.0);
  EXPECT_THAT(deliveries(), ElementsAre("1.000 > handleEvent 1 {-2,-2,0,1,4}", "1.000 > handleEvent 2 {-2,-2,0,2,4}",
                                        "1.000 > handleEvent 1 {-2,-2,0,3,4}"));
}

TEST_F(Run, ScenarioEventsComeBeforeModuleRecordsAtTheSameTime) {
  // The scenario event and the module's tick are both due at 1.0. The scenario event reaches
  // entity 2 first, even though the tick was scheduled by a call and not read from the scenario.
  load(R"({"events": [{"at": 1, "deliver": {"to": 2, "record": {"eventIndex": 9, "type": 4}}}]})");
  runtime::CharacterEvent tick = record(1, runtime::kEventTick);
  hostApi.Sim_Behavior_Schedule(1, 1.0, &tick);
  host->runUntil(1.0);
  EXPECT_THAT(deliveries(), ElementsAre("1.000 > handleEvent 2 {-2,-2,0,9,4}", "1.000 > handleEvent 1 {-2,-2,0,1,1}"));
}

TEST_F(Run, RunsUpToAndIncludingTheTimeAndNeverBack) {
  load("{}");
  runtime::CharacterEvent onTime = record(1), late = record(2), early = record(3);
  hostApi.Sim_Behavior_Schedule(1, 5.0, &onTime);
  hostApi.Sim_Behavior_Schedule(1, 5.001, &late);
  hostApi.Sim_Behavior_Schedule(1, -3.0, &early);  // taken as 0
  host->runUntil(5.0);
  EXPECT_EQ(host->now(), 5.0);
  EXPECT_THAT(deliveries(), ElementsAre("0.000 > handleEvent 1 {-2,-2,0,3,4}", "5.000 > handleEvent 1 {-2,-2,0,1,4}"));
  host->runUntil(4.0);
  EXPECT_EQ(host->now(), 5.0);
  host->runUntil(6.0);
  EXPECT_EQ(deliveries().back(), "5.001 > handleEvent 1 {-2,-2,0,2,4}");
  // The clock ends on the requested time even though the last delivery came at 5.001.
  EXPECT_EQ(host->now(), 6.0);
}

TEST_F(Run, DestroyAndHitDeliverWhatWasObservedForThatEntity) {
  // Entity 9 is never destroyed, so the record observing it is never delivered. Entity 8 has no
  // observer, so its destroy writes only the host's own line.
  load(R"({"events": [{"at": 1, "destroy": 7}, {"at": 2, "hit": 7}, {"at": 3, "destroy": 7}, {"at": 4, "destroy": 8}]})");
  runtime::CharacterEvent byFirst = record(1), bySecond = record(2), hitBySecond = record(3), other = record(4);
  hostApi.Sim_Actions_ObserveEventDestroyed(2, 7, &bySecond);
  hostApi.Sim_Actions_ObserveEventDestroyed(1, 7, &byFirst);
  hostApi.Sim_Actions_ObserveEventHit(2, 7, 1, &hitBySecond);
  hostApi.Sim_Actions_ObserveEventDestroyed(1, 9, &other);
  host->runUntil(2.0);
  // A destruction seen again is delivered again; Unobserve takes one observation back.
  hostApi.Sim_Actions_Unobserve(2, 7, &bySecond);
  host->runUntil(4.0);
  // At 1.0 the observers of 7 are served in the order they observed: second first, then first. At
  // 3.0 only first remains, because second's observation was taken back at 2.0.
  EXPECT_THAT(lines(trace.str(), ">"),
              ElementsAre("1.000 > destroy 7", "1.000 > handleEvent 2 {-2,-2,0,2,4}",
                          "1.000 > handleEvent 1 {-2,-2,0,1,4}", "2.000 > hit 7", "2.000 > handleEvent 2 {-2,-2,0,3,4}",
                          "3.000 > destroy 7", "3.000 > handleEvent 1 {-2,-2,0,1,4}", "4.000 > destroy 8"));
}

TEST_F(Run, ADelayZeroChainWithoutEndStopsTheRun) {
  load("{}");
  runtime::CharacterEvent again = record(1);
  // The handler hands back the record it was given with no delay. Each delivery at 1.0 therefore
  // schedules another at 1.0, and time can never advance.
  first.onEvent = [&](runtime::CharacterEvent* r) { hostApi.Sim_Behavior_Schedule(1, 0.0, r); };
  hostApi.Sim_Behavior_Schedule(1, 1.0, &again);
  // The host gives up on the endless chain with a runtime_error. The clock is left at the time
  // where the chain ran.
  EXPECT_THROW(host->runUntil(2.0), std::runtime_error);
  EXPECT_EQ(host->now(), 1.0);
}

// A character built in process from a runtime table, as a module's tests build theirs.
constexpr runtime::ProgramSpec kFlare = runtime::trigger(
    "Flare1TriggerBehavior", {runtime::sound("FlareCall")},
    {
        {1, {runtime::act(runtime::ProgramOp::SensorOn)}, 2, 2.0f},
        {2, {runtime::playMessage("FlareCall"), runtime::act(runtime::ProgramOp::Explode)}, runtime::kStateEnded, 0.0f},
    });
// Only the third field, the trigger program kFlare, is given; the other two are null.
constexpr runtime::CharacterSpec kFlareCharacter{"Flare1Character", nullptr, &kFlare, nullptr};

TEST(InProcess, RunsARuntimeCharacterWithTheSameTrace) {
  std::ostringstream trace;
  // The callInterval of 1.5 sets the spacing of the character's ticks. The sounds entry is what
  // turns the name "FlareCall" into the id 31 that the play-message call later carries.
  simhost::Host host(R"({"until": 10,
                         "entities": [{"name": "Flare1", "id": 7, "callInterval": 1.5}],
                         "sounds": {"FlareCall": 31},
                         "events": [{"at": 5, "terminate": 7}]})",
                     trace);
  runtime::MissionCharacter flare(kFlareCharacter);
  host.add(7, &flare);
  host.run();
  EXPECT_THAT(lines(trace.str()),
              ElementsAre("0.000 > attach 7",
                          "0.000 Sim_Conditions_GetCharacterCallInterval(7) = 1.5",
                          "0.000 Sim_Behavior_GetSoundId(\"FlareCall\") = 31",
                          "0.000 > start 7",
                          "0.000 Sim_Behavior_Schedule(7, 1.5, {-2,-2,0,-1,1})",
                          "1.500 > handleEvent 7 {-2,-2,0,-1,1}",
                          "1.500 Sim_Script_TsensorOn(7)",
                          "1.500 Sim_Behavior_Schedule(7, 1.5, {-2,-2,0,-1,1})",
                          "3.000 > handleEvent 7 {-2,-2,0,-1,1}",
                          "3.000 Sim_Behavior_Schedule(7, 1.5, {-2,-2,0,-1,1})",
                          // The 2 s timer runs out at the second tick after state 1.
                          "4.500 > handleEvent 7 {-2,-2,0,-1,1}",
                          "4.500 Sim_Script_TplayMessage(31)",
                          "4.500 Sim_Script_Texplode(7)",
                          "4.500 Sim_Behavior_Schedule(7, 1.5, {-2,-2,0,-1,1})",
                          // Terminated, it drops its next tick and the chain ends.
                          "5.000 > terminate 7",
                          "6.000 > handleEvent 7 {-2,-2,0,-1,1}"));
  // run() goes on to the scenario's until of 10, although the last line is written at 6.0.
  EXPECT_EQ(host.now(), 10.0);
}

}  // namespace
