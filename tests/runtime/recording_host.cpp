/*
 * Replaces entries of the runtime's global host function table with recorders for as long as a
 * RecordingHost lives. Each recorder appends a text form of its call to the host's calls list and
 * answers from the host's fields. The lambdas capture nothing, so they reach the object through
 * the static current pointer, which the constructor sets and the destructor clears. The assert
 * therefore allows one RecordingHost at a time. The destructor copies back the table saved before
 * any entry was replaced.
 */
#include "recording_host.h"

#include <algorithm>
#include <cassert>

namespace testing_host {

RecordingHost* RecordingHost::current = nullptr;

namespace {

RecordingHost& host() { return *RecordingHost::current; }

// Formats a record as {triggerState,motionState,command,eventIndex,type}. That is the field order
// the tests spell out, as in {-2,-2,0,1,4}.
std::string record(const runtime::CharacterEvent* r) {
  return "{" + std::to_string(r->triggerState) + "," + std::to_string(r->motionState) + "," +
         std::to_string(r->command) + "," + std::to_string(r->eventIndex) + "," + std::to_string(r->type) + "}";
}

// Ids follow the name's position in the list, and a new name is appended. With entities preset to
// A, B, S, X, Y and base 100, Y gives 104. A name not in the list gets the next free position.
std::int32_t idOf(std::vector<std::string>& names, const char* name, std::int32_t base) {
  auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) {
    names.emplace_back(name);
    found = names.end() - 1;
  }
  return base + static_cast<std::int32_t>(found - names.begin());
}

}  // namespace

// saved_ is copied from the table before any entry below is replaced, so the destructor restores
// the prior functions.
RecordingHost::RecordingHost() : saved_(runtime::hostApi) {
  assert(current == nullptr);
  current = this;
  runtime::HostApi& api = runtime::hostApi;
  api.Sim_Conditions_GetCharacterCallInterval = [](std::int32_t id) {
    host().calls.push_back("GetCharacterCallInterval(" + std::to_string(id) + ")");
    return host().callInterval;
  };
  // Keeps the record's pointer rather than a copy, so a later read sees the record as it is at
  // that moment.
  api.Sim_Behavior_Schedule = [](std::int32_t id, double delay, runtime::CharacterEvent* r) {
    host().calls.push_back("Schedule(" + std::to_string(id) + "," + std::to_string(delay) + "," + record(r) + ")");
    host().scheduled.push_back({id, delay, r});
  };
  api.Sim_Behavior_GetEntityId = [](const char* name) {
    host().calls.push_back(std::string("GetEntityId(") + name + ")");
    return idOf(host().entities, name, 100);
  };
  api.Sim_Behavior_GetSoundId = [](const char* name) {
    host().calls.push_back(std::string("GetSoundId(") + name + ")");
    return idOf(host().sounds, name, 500);
  };
  // The log shows only subject and object ids. The answer comes from the reached function, which
  // is false unless a test replaces it.
  api.Sim_Behavior_IsEntityReached = [](std::int32_t s, double d, std::int32_t o) -> bool8 {
    host().calls.push_back("IsEntityReached(" + std::to_string(s) + "," + std::to_string(o) + ")");
    return host().reached(s, d, o) ? 1 : 0;
  };
  api.Sim_Behavior_IsEntityLeft = [](std::int32_t s, double d, std::int32_t o) -> bool8 {
    host().calls.push_back("IsEntityLeft(" + std::to_string(s) + "," + std::to_string(o) + ")");
    return host().left(s, d, o) ? 1 : 0;
  };
  api.Sim_Behavior_SetReactionOccurred = [](const char* name) {
    host().calls.push_back(std::string("SetReactionOccurred(") + name + ")");
  };
  api.Sim_Actions_PlaySound = [](std::int32_t id, std::int32_t sound, double delay, std::int32_t flag) {
    host().calls.push_back("PlaySound(" + std::to_string(id) + "," + std::to_string(sound) + "," +
                           std::to_string(delay) + "," + std::to_string(flag) + ")");
  };
  api.Sim_Actions_SubmitDebriefEvent = [](const char* text) {
    host().calls.push_back(std::string("SubmitDebriefEvent(") + text + ")");
  };
  api.Sim_Actions_ObserveEventDestroyed = [](std::int32_t observer, std::int32_t target, runtime::CharacterEvent* r) {
    host().calls.push_back("ObserveEventDestroyed(" + std::to_string(observer) + "," + std::to_string(target) + "," +
                           record(r) + ")");
  };
  api.Sim_Actions_ObserveEventHit = [](std::int32_t observer, std::int32_t target, std::int32_t flag,
                                       runtime::CharacterEvent* r) {
    host().calls.push_back("ObserveEventHit(" + std::to_string(observer) + "," + std::to_string(target) + "," +
                           std::to_string(flag) + "," + record(r) + ")");
  };
  api.Sim_Script_Sleep = [](std::int32_t id) { host().calls.push_back("Sleep(" + std::to_string(id) + ")"); };
  api.Sim_Script_WakeUp = [](std::int32_t id) { host().calls.push_back("WakeUp(" + std::to_string(id) + ")"); };
  api.Sim_Script_TsensorOff = [](std::int32_t id) {
    host().calls.push_back("TsensorOff(" + std::to_string(id) + ")");
  };
  api.Sim_Script_Texplode = [](std::int32_t id) { host().calls.push_back("Texplode(" + std::to_string(id) + ")"); };
  api.Sim_Script_TlaunchAtTarget = [](std::int32_t id, std::int32_t target, std::int32_t flag) {
    host().calls.push_back("TlaunchAtTarget(" + std::to_string(id) + "," + std::to_string(target) + "," +
                           std::to_string(flag) + ")");
  };
  api.Sim_Script_TplayMessage = [](std::int32_t sound) {
    host().calls.push_back("TplayMessage(" + std::to_string(sound) + ")");
  };
  api.Sim_Script_Mhover = [](std::int32_t id) { host().calls.push_back("Mhover(" + std::to_string(id) + ")"); };
  api.Sim_Script_TmissionPassed = [](std::int32_t id) {
    host().calls.push_back("TmissionPassed(" + std::to_string(id) + ")");
  };
}

// Restores the table first, so no recorder can run once current is null.
RecordingHost::~RecordingHost() {
  runtime::hostApi = saved_;
  current = nullptr;
}

// rfind(prefix, 0) == 0 is a starts-with test. "TlaunchAtTarget" therefore counts every launch
// whatever its arguments.
std::size_t RecordingHost::countCalls(const std::string& prefix) const {
  return static_cast<std::size_t>(
      std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

}  // namespace testing_host
