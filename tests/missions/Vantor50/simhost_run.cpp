/*
 * Builds the Vantor50 module once and spells each host call the way a run's trace records it, so
 * scenario tests can compare trace lines as exact strings. Every helper except at and fireOp goes
 * through callText, so the argument spelling stays in one place.
 */
#include "simhost_run.h"

#include "text_tables.h"

namespace vantor50_test {

const Module &vantor50() {
  // A function-local static, so the module is built on first use. Entities are numbered from 1 in
  // kInitOrder order (AudioVantor501_3_4 is 1, TextMessage 99) and sounds from 500 in kSounds
  // order.
  static const Module module{VANTOR50_MODULE, numbered(kInitOrder, 1),
                             numbered(kSounds, 500)};
  return module;
}

std::vector<std::string> scriptsOf(const Trace &trace,
                                   std::string_view entity) {
  const int id = idOf(entity);
  std::vector<std::string> calls;
  // Keeps the trace's order; lines of other entities that match the prefix are dropped.
  for (const Line &line : trace.filter({"Sim_Script_"})) {
    if (line.entity == id)
      calls.push_back(at(line.time, line.text));
  }
  return calls;
}

std::string at(double time, std::string_view call) {
  return arg(time) + " " + std::string(call);
}

std::string reactionName(std::string_view name) {
  return callText("Sim_Behavior_SetReactionOccurred", {str(name)});
}
std::string debrief(std::string_view text) {
  return callText("Sim_Actions_SubmitDebriefEvent", {str(text)});
}
std::string sound(std::string_view name, double delay) {
  return callText("Sim_Actions_PlaySound",
                  {"0", arg(soundIdOf(name)), arg(delay), "1"});
}
std::string record(std::string_view entity, int triggerState) {
  return callText(
      "Sim_Behavior_Schedule",
      {arg(idOf(entity)), "0", "{" + arg(triggerState) + ",-2,0,-1,7}"});
}
std::string fireRecord(int event, double delay) {
  // Addressed to entity 0, the GlobalCharacter, with the event number in the fourth field.
  return callText("Sim_Behavior_Schedule",
                  {"0", arg(delay), "{-2,-2,0," + arg(event) + ",4}"});
}
std::string script(std::string_view function, std::string_view entity) {
  return callText("Sim_Script_" + std::string(function), {arg(idOf(entity))});
}
std::string text(std::string_view shown) {
  return callText("Sim_Script_TdisplayText",
                  {arg(idOf("TextMessage")), str(shown)});
}
std::string fireOp(int event) {
  // Spelled by hand because it names a host operation, not a call, and callsDuring matches it
  // verbatim.
  return "handleEvent 0 {-2,-2,0," + std::to_string(event) + ",4}";
}

} // namespace vantor50_test
