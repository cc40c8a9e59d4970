// The host's event text through the real module: a fuzzing host of its own
// whose five event-text queries answer from the input (any bytes, counts
// above the capacity and below 1, last strings without a NUL, any maximum
// executions), then a few ticks, fire records with any index and the end.
// The module must never crash, hang or read beyond what the host filled.
//
// Input: for each text query, a mode byte, a two-byte length L (little
// endian, at most 6000) and L bytes of text, of which the host writes as
// many as the buffer holds; the mode says what count it returns: 0 the bytes
// written, 1 four more input bytes as it stands, 2 the bytes written plus a
// signed input byte, 3 6000. Every other query answers from the next bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <type_traits>

#include "fuzz_host.h"
#include "runtime/character.h"
#include "runtime/host_api.h"
#include "runtime/registry.h"

extern "C" bool init();

namespace {

using runtime::CharacterEvent;
using runtime::hostApi;

fuzz::Input input;

std::deque<CharacterEvent*> scheduled;
std::deque<CharacterEvent*> observed;

struct Answers {
  template <class R>
  static R value() {
    if constexpr (std::is_same_v<R, float> || std::is_same_v<R, double>) {
      static const float values[] = {0.0f,
                                     1.0f,
                                     30.0f,
                                     29.5f,
                                     60.0f,
                                     -1.0f,
                                     std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity()};
      return static_cast<R>(values[input.byte() % (sizeof values / sizeof values[0])]);
    } else if constexpr (std::is_integral_v<R>) {
      return static_cast<R>(static_cast<std::int8_t>(input.byte()));
    }
  }
};

std::int32_t text(const char*, char* buffer, std::int32_t capacity) {
  const std::uint8_t mode = input.byte() % 4;
  std::size_t length = (std::size_t{input.byte()} | std::size_t{input.byte()} << 8) % 6001;
  if (length > input.size - input.at) length = input.size - input.at;
  const std::size_t written = capacity > 0 ? std::min(length, static_cast<std::size_t>(capacity)) : 0;
  if (buffer != nullptr && written > 0) std::memcpy(buffer, input.data + input.at, written);
  input.at += length;
  switch (mode) {
    case 1:
      return input.int32();
    case 2:
      return static_cast<std::int32_t>(written) + static_cast<std::int8_t>(input.byte());
    case 3:
      return 6000;
    default:
      return static_cast<std::int32_t>(written);
  }
}

void schedule(std::int32_t, double, CharacterEvent* record) {
  if (scheduled.size() < 64) scheduled.push_back(record);
}
void observeDestroyed(std::int32_t, std::int32_t, CharacterEvent* record) {
  if (observed.size() < 64) observed.push_back(record);
}
void observeHit(std::int32_t, std::int32_t, std::int32_t, CharacterEvent* record) {
  if (observed.size() < 64) observed.push_back(record);
}

void bindHost() {
  fuzz::answerEveryHostFunction<Answers>();
  hostApi.Sim_Behavior_Schedule = &schedule;
  hostApi.Sim_Actions_ObserveEventDestroyed = &observeDestroyed;
  hostApi.Sim_Actions_ObserveEventHit = &observeHit;
  hostApi.Sim_Conditions_GetEventNames = &text;
  hostApi.Sim_Conditions_GetEventInvokers = &text;
  hostApi.Sim_Conditions_GetEventConditions = &text;
  hostApi.Sim_Conditions_GetEventActions = &text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!init()) std::abort();
  bindHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  input = {data, size, 0};
  runtime::GenericCharacter* global = runtime::characterRegistry.prototype("GlobalCharacter")->createInstance();
  global->attach(0);
  global->start();
  CharacterEvent fire;
  fire.type = runtime::kEventFire;
  for (int step = 0; step < 24 && !input.done(); ++step) {
    switch (input.byte() % 3) {
      case 0:
        if (!scheduled.empty()) {
          CharacterEvent* next = scheduled.front();
          scheduled.pop_front();
          global->handleEvent(next);
        }
        break;
      case 1:
        fire.eventIndex = input.int32();
        global->handleEvent(&fire);
        break;
      case 2:
        if (!observed.empty()) global->handleEvent(observed[input.byte() % observed.size()]);
        break;
    }
  }
  global->terminate();
  global->terminate();
  if (!scheduled.empty()) global->handleEvent(scheduled.front());
  fire.eventIndex = 0;
  global->handleEvent(&fire);
  delete global;
  scheduled.clear();
  observed.clear();
  runtime::eventPool.freeEvents();
  return 0;
}
