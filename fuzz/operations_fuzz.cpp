// What the host does to a module's characters, in any order: characters of
// any class, attach with any id, start, suspend, resume, terminate, records
// of any type and content, the records the module scheduled or handed to the
// observe functions delivered in any order, and host queries answering
// anything. The module must never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "fuzz_host.h"
#include "runtime/character.h"
#include "runtime/host_api.h"
#include "runtime/registry.h"

extern "C" bool init();

namespace {

using runtime::CharacterEvent;
using runtime::GenericCharacter;
using runtime::hostApi;

fuzz::Input input;

struct Pending {
  std::int32_t entityId;
  CharacterEvent* record;
};
std::deque<Pending> scheduled;
std::vector<Pending> observed;  // entity: the observer
std::vector<std::string> names;

// Query answers come from the input: small integers, booleans beyond 0 and 1,
// and floats at the thresholds the lists compare with, NaN and infinities.
struct Answers {
  template <class R>
  static R value() {
    if constexpr (std::is_same_v<R, float> || std::is_same_v<R, double>) {
      static const float values[] = {0.0f,
                                     1.0f,
                                     2.0f,
                                     120.0f,
                                     3000.0f,
                                     4000.0f,
                                     9000.0f,
                                     20000.0f,
                                     36000.0f,
                                     -1.0f,
                                     0.5f,
                                     std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity(),
                                     1e30f,
                                     37000.0f,
                                     5000.0f};
      return static_cast<R>(values[input.byte() % (sizeof values / sizeof values[0])]);
    } else if constexpr (std::is_integral_v<R>) {
      const std::uint8_t b = input.byte();
      return static_cast<R>(b < 200 ? b : static_cast<int>(b) * 97);
    }
  }
};

void schedule(std::int32_t entityId, double, CharacterEvent* record) {
  if (scheduled.size() < 256) scheduled.push_back({entityId, record});
}
void observeDestroyed(std::int32_t observer, std::int32_t, CharacterEvent* record) {
  if (observed.size() < 256) observed.push_back({observer, record});
}
void observeHit(std::int32_t observer, std::int32_t, std::int32_t, CharacterEvent* record) {
  if (observed.size() < 256) observed.push_back({observer, record});
}
std::int32_t noText(const char*, char* buffer, std::int32_t capacity) {
  if (buffer != nullptr && capacity > 0) buffer[0] = '\0';
  return 0;
}

void bindAnswers() {
  fuzz::answerEveryHostFunction<Answers>();
  hostApi.Sim_Behavior_Schedule = &schedule;
  hostApi.Sim_Behavior_ScheduleInterval = &schedule;
  hostApi.Sim_Actions_ObserveEventDestroyed = &observeDestroyed;
  hostApi.Sim_Actions_ObserveEventHit = &observeHit;
  hostApi.Sim_Conditions_GetEventNames = &noText;
  hostApi.Sim_Conditions_GetEventInvokers = &noText;
  hostApi.Sim_Conditions_GetEventConditions = &noText;
  hostApi.Sim_Conditions_GetEventActions = &noText;
}

struct Live {
  GenericCharacter* character;
  std::int32_t entityId;
};

void deliver(std::vector<Live>& live, const Pending& pending) {
  for (Live& l : live) {
    if (l.entityId == pending.entityId) {
      l.character->handleEvent(pending.record);
      return;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!init()) std::abort();
  bindAnswers();
  names = runtime::characterRegistry.prototypeNames();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  input = {data, size, 0};
  std::vector<Live> live;
  std::deque<CharacterEvent> hostRecords;
  for (int operations = 0; operations < 200 && !input.done(); ++operations) {
    const std::uint8_t op = input.byte() % 10;
    if (op == 0 || live.empty()) {
      if (live.size() < 16) {
        GenericCharacter* made =
            runtime::characterRegistry.prototype(names[input.byte() % names.size()])->createInstance();
        live.push_back({made, -1});
      }
      continue;
    }
    Live& target = live[input.byte() % live.size()];
    switch (op) {
      case 1:
        target.entityId = static_cast<std::int8_t>(input.byte()) % 8;
        target.character->attach(target.entityId);
        break;
      case 2:
        target.character->start();
        break;
      case 3: {
        // A record of the host's own, of any type and content. It lives as
        // long as the run: a character may hand it back to the host.
        CharacterEvent& record = hostRecords.emplace_back();
        record.type = input.byte() % 10;
        record.triggerState = static_cast<std::int8_t>(input.byte());
        record.motionState = static_cast<std::int8_t>(input.byte());
        record.command = input.byte() % 24;
        record.eventIndex = static_cast<std::int8_t>(input.byte());
        target.character->handleEvent(&record);
        break;
      }
      case 4:
        target.character->suspend();
        break;
      case 5:
        target.character->resume();
        break;
      case 6:
        target.character->terminate();
        break;
      case 7:
      case 8:
        if (!scheduled.empty()) {
          const Pending next = scheduled.front();
          scheduled.pop_front();
          deliver(live, next);
        }
        break;
      case 9:
        if (!observed.empty()) {
          const Pending chosen = observed[input.byte() % observed.size()];
          deliver(live, chosen);
        }
        break;
    }
  }
  for (Live& l : live) delete l.character;
  scheduled.clear();
  observed.clear();
  // The records of this run belonged to its characters only; the prototypes
  // are never attached and hold none.
  runtime::eventPool.freeEvents();
  return 0;
}
