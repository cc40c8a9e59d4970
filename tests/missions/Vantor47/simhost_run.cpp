/*
 * Builds Vantor47 scenarios on the shared module-test Scenario by turning event definitions into
 * the answers the host gives to the module's text queries. events(), text() and answer() each
 * append entries to json["answers"]. events() adds the names buffer last, after each event's texts
 * and limit. Tokens become back-to-back NUL-ended strings, and the last helpers spell calls the
 * way the trace prints them.
 */
#include "simhost_run.h"

namespace vantor47_test {

const Module& vantor47() {
  // Entities are numbered from 1 in list order (Tank1 3, Bridge 5, Truck1 6) and sounds from 300.
  // The module is static, so it is built once and shared by idOf.
  static const Module module{VANTOR47_MODULE, numbered({"Sam1", "Sam2", "Tank1", "Player", "Bridge", "Truck1"}, 1),
                             numbered({"Alarm", "Cheer"}, 300)};
  return module;
}

// An empty token still adds its NUL, which keeps an empty parameter in its slot of a group.
std::string nulEnded(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) {
    text += token;
    text += '\0';
  }
  return text;
}

namespace {
std::string groupText(const Groups& groups) {
  std::string text;
  for (const auto& group : groups) text += nulEnded(group);
  return text;
}
}  // namespace

Scenario& Scenario::events(const std::vector<EventText>& events) {
  std::vector<std::string> names;
  for (const EventText& event : events) {
    names.push_back(event.name);
    // Empty groups add no answer, so a test may supply that text raw through text().
    if (!event.invokers.empty()) text("Sim_Conditions_GetEventInvokers", {event.name}, groupText(event.invokers));
    if (!event.conditions.empty()) {
      text("Sim_Conditions_GetEventConditions", {event.name}, groupText(event.conditions));
    }
    if (!event.actions.empty()) text("Sim_Conditions_GetEventActions", {event.name}, groupText(event.actions));
    answer("Sim_Conditions_GetEventMaxExecutions", {event.name}, event.maxExecutions);
  }
  return text("Sim_Conditions_GetEventNames", nlohmann::json::array(), nulEnded(names));
}

Scenario& Scenario::text(const char* call, const nlohmann::json& args, const std::string& text,
                         std::optional<int> count) {
  nlohmann::json entry = {{"call", call}, {"args", args}, {"text", text}};
  if (count) entry["value"] = *count;
  json["answers"].push_back(std::move(entry));
  return *this;
}

// The default window covers the whole run; a narrower window lets the answer change over time.
Scenario& Scenario::answer(const char* call, nlohmann::json args, nlohmann::json value, double from, double until) {
  json["answers"].push_back(
      {{"call", call}, {"args", std::move(args)}, {"from", from}, {"until", until}, {"value", std::move(value)}});
  return *this;
}

std::string reaction(std::string_view event) { return callText("Sim_Behavior_SetReactionOccurred", {str(event)}); }
std::string debrief(std::string_view text) { return callText("Sim_Actions_SubmitDebriefEvent", {str(text)}); }
std::string fireRecord(int index) { return "{-2,-2,0," + std::to_string(index) + ",4}"; }

}  // namespace vantor47_test
