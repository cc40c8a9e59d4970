// The 8 events of the GlobalCharacter in number order: the messages at the
// markers, the crash, and the lesson check (event 8) that turns the stage in
// mission variable 1, kept by the trainee's TakeOffBehavior, into "On Air"
// and "End Mission". Mission variable 2 silences the taxi-speed message.
#include "vantor61.h"

namespace vantor61 {

namespace {

using runtime::destroyed;
using runtime::EventSpec;
using runtime::kStateEnded;
using runtime::reached;
using runtime::Reaction;

constexpr int kLessonStage = 1;
constexpr int kSpeedMessage = 2;

template <int value>
std::int32_t setSpeedMessage(Reaction& r, std::int32_t step) {
  if (step == 1) r.setVariable(kSpeedMessage, static_cast<float>(value));
  return kStateEnded;
}

// Event 8: "End Mission" once climbing, the next check in 5 s, "On Air" once off the ground.
std::int32_t testEndMission(Reaction& r, std::int32_t step) {
  switch (step) {
    case 1:
      if (r.variable(kLessonStage) == 2.0f) r.fire(2);
      return 2;
    case 2:
      r.fire(8, 5.0);
      return 3;
    case 3:
      if (r.variable(kLessonStage) != 1.0f) return kStateEnded;
      r.fire(3);
      return 4;
    default:
      return kStateEnded;
  }
}

}  // namespace

constexpr std::array<EventSpec, 8> kEvents = {{
    /* 1 */ {.reaction = "Check List", .conditions = {reached("AudioForTaxi_2", 100, "F16_1")}, .sound = "Rinsolt4"},
    /* 2 */ {.reaction = "End Mission", .sound = "Rinsolt7"},
    /* 3 */ {.reaction = "On Air", .sound = "Rinsolt6"},
    /* 4 */
    {.reaction = "Takeoff",
     .conditions = {reached("AudioForTakeoff", 30, "F16_1")},
     .sound = "RinSolt8",
     .steps = &setSpeedMessage<2>},
    /* 5 */ {.reaction = "TaxiStart", .conditions = {reached("AudioForTaxi_1", 25, "F16_1")}, .sound = "Rinsolt3"},
    /* 6 */
    {.reaction = "LineUp",
     .conditions = {reached("AudioForLineUp", 50, "F16_1")},
     .sound = "Rinsolt5",
     .steps = &setSpeedMessage<1>},
    /* 7 */ {.reaction = "Crash", .conditions = {destroyed("F16_1")}, .debrief = "Crash"},
    /* 8 */
    {.reaction = "testendmission",
     .limit = 100000,
     .conditions = {destroyed("SensorToEndMission")},
     .steps = &testEndMission},
}};

}  // namespace vantor61
