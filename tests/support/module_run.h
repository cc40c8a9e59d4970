// Runs a built mission module in the stand-in host program on a scenario that
// a test builds, and reads back the trace (formats in host/README.md).
//
// How a module's tests use it: their folder keeps a thin layer that says how
// that module's scenarios number its entities and sounds, and takes the rest
// from here, as tests/vantor66/simhost_run.{h,cpp} does:
//
//   const module_test::Module& vantorNN() {
//     static const module_test::Module module{VANTORNN_MODULE, module_test::numbered(kInitOrder, 1),
//                                             module_test::numbered(kSounds, 500)};
//     return module;
//   }
//   struct Scenario : module_test::Scenario {
//     Scenario() : module_test::Scenario(vantorNN()) {}
//   };
//
//   const Trace trace = run(Scenario().addGlobal().add("Sam1").destroy(5.5, "Bridge1"), 10);
//   EXPECT_EQ(trace.timesOf(callText("Sim_Behavior_SetReactionOccurred", {str("Bridge down")})),
//             std::vector<double>{5.5});
//
// The test executable links module_test_support, defines VANTORNN_MODULE as
// "$<TARGET_FILE:VantorNN>" and depends on the module target.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/character_event.h"

namespace module_test {

// Names with the ids the scenarios give them.
using Ids = std::map<std::string, int, std::less<>>;

// Each name numbered by its position in `names` plus `first`:
// numbered({"A", "B"}, 1) gives A 1 and B 2.
Ids numbered(const std::vector<std::string>& names, int first);

// The entity name of the GlobalCharacter, which every module runs as entity 0.
inline constexpr std::string_view kGlobal = "GlobalCharacter";

// A record field left at its default, which as a state also ends a program.
inline constexpr int kEnded = runtime::kStateEnded;

// A built module and the ids its scenarios give to its names.
struct Module {
  std::string path;  // the module file
  Ids entities;      // every entity but the GlobalCharacter
  Ids sounds;

  // The id of an entity (kGlobal is 0) or of a sound; throws
  // std::invalid_argument for a name that the module does not have.
  int entityId(std::string_view entity) const;
  int soundId(std::string_view sound) const;
};

// A scenario for simhost, built call by call. Entities are given by name,
// with the module's ids. Every entity and sound name of the module answers
// Sim_Behavior_GetEntityId and Sim_Behavior_GetSoundId, whether or not the
// scenario runs its character.
class Scenario {
 public:
  explicit Scenario(const Module& module);
  const Module& module() const { return *module_; }

  // Entities whose characters the host runs, in the order added. kGlobal
  // runs the GlobalCharacter.
  Scenario& add(std::string_view entity, double callInterval = 1.0);
  Scenario& addAll(const std::vector<std::string>& entities);
  Scenario& addGlobal(double callInterval = 1.0);
  // Entity `id` handed to getCharacterInterface as `character`, as it stands.
  Scenario& addAs(std::string_view character, int id);

  // Answers to Sim_Behavior_IsEntityReached and Sim_Behavior_IsEntityLeft for
  // (subject id, distance, object id). reached and left: that query answers 1
  // from `from` until `until`. near: Reached answers 1 from `from` until
  // `until`, and Left answers 1 outside every near span of that pair.
  Scenario& reached(std::string_view subject, double distance, std::string_view object, double from,
                    double until = 1e9);
  Scenario& left(std::string_view subject, double distance, std::string_view object, double from, double until = 1e9);
  Scenario& near(std::string_view subject, double distance, std::string_view object, double from, double until = 1e9);

  // Events at time `at`.
  Scenario& destroy(double at, std::string_view entity);
  Scenario& hit(double at, std::string_view entity);
  // A record delivered to an entity: its type and the fields given, such as
  // {{"type", 3}, {"command", 11}}.
  Scenario& deliver(double at, std::string_view entity, nlohmann::json record);
  Scenario& deliver(double at, int entityId, nlohmann::json record);
  // A set-states record with those states.
  Scenario& setStates(double at, std::string_view entity, int triggerState, int motionState);
  // A fire record with that event number, delivered to the GlobalCharacter.
  Scenario& fire(double at, int eventNumber);
  // The host suspends, resumes or terminates the entity's character.
  Scenario& suspend(double at, std::string_view entity);
  Scenario& resume(double at, std::string_view entity);
  Scenario& terminate(double at, std::string_view entity);

  // The scenario as simhost reads it; a test may also change it directly.
  nlohmann::json json;

 private:
  Scenario& event(double at, const char* kind, nlohmann::json value);
  nlohmann::json pair(std::string_view subject, double distance, std::string_view object) const;

  const Module* module_;
};

struct Line {
  double time = 0.0;
  std::string text;  // the line after its time
  // The entity it was made for: for a call, that of the host operation it
  // was made in; for a host operation ("> ..."), the one it is done to; -1
  // for none.
  int entity = -1;
};

inline constexpr int kAnyEntity = -1000;

struct Trace {
  std::vector<Line> lines;
  int exitStatus = -1;

  // The lines whose text begins with one of the prefixes, in trace order.
  std::vector<Line> filter(const std::vector<std::string>& prefixes) const;
  // Times, count and texts of the lines whose text begins with `prefix`
  // (a whole call finds just that call), made for `entity` (any by default).
  std::vector<double> timesOf(std::string_view prefix, int entity = kAnyEntity) const;
  std::size_t count(std::string_view prefix, int entity = kAnyEntity) const;
  std::vector<std::string> texts(std::string_view prefix) const;
  // The calls made while the host did the first operation at or after `from`
  // that begins with the words `op` ("attach 0", "handleEvent 4 {2,-2,0,-1,7}"):
  // the lines after it up to the next host line. Fails the test if there is
  // no such operation.
  std::vector<std::string> callsDuring(std::string_view op, double from = 0.0) const;
};

// Runs simhost on the scenario's module up to `until` seconds and reads the
// trace. A run that does not exit with 0 fails the test with simhost's messages.
Trace run(const Scenario& scenario, double until);
// The same on a scenario file as it stands, up to its own `until`.
Trace runFile(const Module& module, const std::string& scenarioPath);

// A host call as the trace spells it: callText("Sim_Script_Texplode", {"5"}).
std::string callText(std::string_view function, const std::vector<std::string>& args);
std::string arg(int value);
std::string arg(double value);           // shortest form that reads back, as the trace writes it
std::string str(std::string_view text);  // a quoted string argument

// Tick numbers as times at a call interval: atTicks({1, 3}, 2.5) is {2.5, 7.5}.
std::vector<double> atTicks(const std::vector<int>& ticks, double interval);

// "<time> <call>" of the reactions' host calls from `from` on: reaction
// names, sounds, debriefs and the records scheduled with delay 0, plus the
// lines that begin with one of `alsoPrefixes`, in trace order.
std::vector<std::string> reactionTimeline(const Trace& trace, double from = 0.0,
                                          const std::vector<std::string>& alsoPrefixes = {});

}  // namespace module_test
