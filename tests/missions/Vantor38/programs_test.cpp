// The trigger and motion programs through the stand-in host: their
// timelines from the first tick, at one and at seven seconds a tick.
#include <gtest/gtest.h>

#include "simhost_run.h"
#include "text_tables.h"

namespace vantor38_test {
namespace {

using Calls = std::vector<std::string>;

std::string yaw(std::string_view helicopter, std::string_view transport) {
  return callText("Sim_Script_MyawToTarget", {arg(idOf(helicopter)), arg(idOf(transport))});
}
std::string launch(std::string_view helicopter, std::string_view transport) {
  return callText("Sim_Script_TlaunchAtTarget", {arg(idOf(helicopter)), arg(idOf(transport)), "1"});
}

// Tick numbers of each program step at a call interval.
struct Timeline {
  double interval;
  std::vector<int> transport[3];   // approach, "Taxi", parking, hover
  std::vector<int> helicopter[3];  // hover, path, yaw, hover, launch
};

TEST(Vantor38ProgramsInHost, TransportsAndHelicoptersRunTheirTimelines) {
  const Timeline timelines[] = {
      {1.0,
       {{1, 101, 171, 181}, {1, 201, 271, 291}, {1, 301, 371, 401}},
       {{1, 171, 371, 372, 376}, {1, 171, 371, 372, 379}, {1, 171, 371, 372, 381}}},
      // 7 s a tick divides none of the waits: each runs out on the tick after it would.
      {7.0,
       {{1, 16, 26, 28}, {1, 30, 40, 43}, {1, 44, 54, 59}},
       {{1, 26, 55, 56, 55}, {1, 26, 55, 56, 55}, {1, 26, 55, 56, 56}}},
  };
  for (const Timeline& t : timelines) {
    SCOPED_TRACE("call interval " + std::to_string(t.interval));
    Scenario scenario;
    for (const std::string& entity : kTransports) scenario.add(entity, t.interval);
    for (const std::string& entity : kHelicopters) scenario.add(entity, t.interval);
    const Trace trace = run(scenario, 450);
    for (std::size_t i = 0; i < 3; ++i) {
      const TextTransport& tr = kTextTransports[i];
      SCOPED_TRACE(tr.entity);
      const std::vector<double> ticks = atTicks(t.transport[i], t.interval);
      EXPECT_EQ(scriptsOf(trace, tr.entity), (Calls{at(ticks[0], path(tr.entity, tr.approach, tr.approachSeconds)),
                                                    at(ticks[1], path(tr.entity, "Taxi", 70)),
                                                    at(ticks[2], path(tr.entity, tr.parking, tr.parkingSeconds)),
                                                    at(ticks[3], script("Mhover", tr.entity))}));
    }
    for (std::size_t i = 0; i < 3; ++i) {
      const TextHelicopter& h = kTextHelicopters[i];
      SCOPED_TRACE(h.entity);
      const std::vector<double> ticks = atTicks(t.helicopter[i], t.interval);
      // On one tick the trigger program acts before the motion program.
      Calls expected = {at(ticks[0], script("Mhover", h.entity)), at(ticks[1], path(h.entity, h.path, 200)),
                        at(ticks[2], yaw(h.entity, h.transport)), at(ticks[3], script("Mhover", h.entity))};
      const std::string launched = at(ticks[4], launch(h.entity, h.transport));
      auto place = expected.begin();
      while (place != expected.end() && std::stod(*place) < ticks[4]) ++place;
      expected.insert(place, launched);
      EXPECT_EQ(scriptsOf(trace, h.entity), expected);
    }
  }
}

TEST(Vantor38ProgramsInHost, TheRunwayMarkerTurnsInvisibleOnItsFirstTickAndThenDoesNothing) {
  Scenario scenario;
  scenario.add("Sensor");
  const Trace trace = run(scenario, 20);
  EXPECT_EQ(scriptsOf(trace, "Sensor"), Calls{at(1, script("TvisibleOff", "Sensor"))});
  EXPECT_EQ(trace.count("> handleEvent " + arg(idOf("Sensor")) + " {-2,-2,0,-1,1}"), 20u);
}

TEST(Vantor38ProgramsInHost, AHelicopterKeepsItsTransportsIdFromResetAfterTheTransportIsDestroyed) {
  Scenario scenario;
  scenario.addGlobal().add("Transport_2").add("Helicopter_2").destroy(50.5, "Transport_2");
  const Trace trace = run(scenario, 400);
  EXPECT_EQ(trace.timesOf(yaw("Helicopter_2", "Transport_2")), std::vector<double>{371});
  EXPECT_EQ(trace.timesOf(launch("Helicopter_2", "Transport_2")), std::vector<double>{379});
  // Both programs looked it up at attach, one after the other, and never again.
  EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_GetEntityId", {str("Transport_2")}), idOf("Helicopter_2")),
            (std::vector<double>{0, 0}));
}

}  // namespace
}  // namespace vantor38_test
