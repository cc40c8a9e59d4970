// TestModule: a radar site, a helicopter, a SAM site and a bunker, and five
// mission events. Every character family of the runtime is here once:
// passive, trigger program, motion program, trigger and motion together, and
// the GlobalCharacter with reached, destroyed and hit conditions, receivers,
// and step sequences that count targets in a mission variable and fire
// further events.
#include <array>
#include <string_view>

#include "runtime/module.h"

namespace testmodule {

namespace {

using runtime::act;
using runtime::CharacterSpec;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::ProgramOp;
using runtime::ProgramSpec;

// Event numbers, as the programs and steps fire them.
constexpr std::int32_t kSamLaunched = 4;
constexpr std::int32_t kAllTargetsDown = 5;

// Mission variable 1 counts the targets destroyed.
constexpr int kTargetsDown = 1;
constexpr float kTargets = 2.0f;

// Switches its sensor on at its first tick, then calls an alert every 6 s.
constexpr ProgramSpec kRadarTrigger = runtime::trigger("Radar1TriggerBehavior", {runtime::sound("RadarAlert")},
                                                       {
                                                           {1, {act(ProgramOp::SensorOn)}, 2, 4.0f},
                                                           {2, {runtime::playMessage("RadarAlert")}, 2, 6.0f},
                                                       });

// Hovers, then flies its patrol; state 3 (sent when the radar is destroyed)
// flies it away.
constexpr ProgramSpec kHeliMotion =
    runtime::motion("Heli1MotionBehavior", {},
                    {
                        {1, {act(ProgramOp::Hover)}, 2, 3.0f},
                        {2, {runtime::trackPath("Heli1Patrol", 1, 0.5f, 2999.9f, 0, 120.0)}, kStateEnded, 0.0f},
                        {3, {runtime::trackPath("Heli1Escape", 2, 0.0f, 0.0f, 1, 30.0)}, kStateEnded, 0.0f},
                    });

// Holds fire until the player reaches the bridge (state 3), then launches
// two seconds later and reports the launch as an event.
constexpr ProgramSpec kSamTrigger = runtime::trigger(
    "Sam1TriggerBehavior", {runtime::entity("Player")},
    {
        {1, {act(ProgramOp::DisableCombat)}, kStateEnded, 0.0f},
        {3, {act(ProgramOp::EnableCombat), runtime::displayText("SAM site \"Sam 1\" active\n")}, 4, 2.0f},
        {4, {runtime::launchAtTarget("Player", 1), runtime::fireEvent(kSamLaunched)}, kStateEnded, 0.0f},
    });

// Turns towards the player every 5 s while it waits.
constexpr ProgramSpec kSamMotion = runtime::motion("Sam1MotionBehavior", {runtime::entity("Player")},
                                                   {
                                                       {1, {runtime::yawToTarget("Player")}, 1, 5.0f},
                                                   });

constexpr std::array<CharacterSpec, 4> kCharacters = {{
    {"Radar1Character", nullptr, &kRadarTrigger, nullptr},
    {"Heli1Character", nullptr, nullptr, &kHeliMotion},
    {"Sam1Character", nullptr, &kSamTrigger, &kSamMotion},
    {"Bunker1Character", nullptr, nullptr, nullptr},
}};

// One more target down; when both are, the mission is won a second later.
std::int32_t targetDown(runtime::Reaction& reaction, std::int32_t step) {
  switch (step) {
    case 1:
      reaction.addToVariable(kTargetsDown, 1.0f);
      return 2;
    case 2:
      if (reaction.variable(kTargetsDown) >= kTargets) reaction.fire(kAllTargetsDown, 1.0);
      return kStateEnded;
    default:
      return kStateEnded;
  }
}

std::int32_t allTargetsDown(runtime::Reaction& reaction, std::int32_t step) {
  if (step == 1) reaction.missionPassed();
  return kStateEnded;
}

// A hit calls out only on a good draw.
std::int32_t bunkerHit(runtime::Reaction& reaction, std::int32_t step) {
  if (step == 1 && reaction.random() > 0.5f) reaction.playMessage(0);
  return kStateEnded;
}

constexpr EventSpec reactionNamed(const char* reaction) {
  EventSpec event;
  event.reaction = reaction;
  return event;
}

constexpr EventSpec playerAtBridge() {
  EventSpec event = reactionNamed("Player reached the bridge.");
  event.conditions = {runtime::reached("Player", 2000.0, "Bridge")};
  event.sound = "BridgeCall";
  event.soundDelay = 1.5;
  event.debrief = "Bridge reached";
  event.receivers = {runtime::setTrigger("Sam1", 3)};
  return event;
}

constexpr EventSpec radarDestroyed() {
  EventSpec event = reactionNamed("Radar 1 destroyed.");
  event.conditions = {runtime::destroyed("Radar1")};
  event.receivers = {runtime::setMotion("Heli1", 3)};
  event.steps = targetDown;
  return event;
}

constexpr EventSpec bunkerDestroyed() {
  EventSpec event = reactionNamed("Bunker 1 destroyed.");
  event.conditions = {runtime::destroyed("Bunker1")};
  event.debrief = "Bunker destroyed";
  event.steps = targetDown;
  return event;
}

constexpr EventSpec samLaunched() {
  EventSpec event = reactionNamed("SAM launched");
  event.sound = "MissileCall";
  return event;
}

constexpr EventSpec missionWon() {
  EventSpec event = reactionNamed("All targets down");
  event.debrief = "Strike complete";
  event.steps = allTargetsDown;
  return event;
}

constexpr EventSpec bunkerHitCall() {
  EventSpec event = reactionNamed("Bunker 1 hit");
  event.limit = 2;
  event.conditions = {runtime::hit("Bunker1")};
  event.steps = bunkerHit;
  event.messages = {"HitCall"};
  return event;
}

// In event-number order, 1 to 6.
constexpr std::array<EventSpec, 6> kEvents = {
    playerAtBridge(), radarDestroyed(), bunkerDestroyed(), samLaunched(), missionWon(), bunkerHitCall(),
};

static_assert(std::string_view(kEvents[kSamLaunched - 1].reaction) == "SAM launched");
static_assert(std::string_view(kEvents[kAllTargetsDown - 1].reaction) == "All targets down");

}  // namespace

}  // namespace testmodule

void runtime::buildPrototypes(CharacterRegistry& registry) {
  runtime::registerMission(registry, testmodule::kCharacters, testmodule::kEvents);
}
