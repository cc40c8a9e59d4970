// What the fuzz harnesses' hosts share: the input read byte by byte (zeros
// once it runs out), and every host function bound to one that answers from
// the input through the harness's own Answers::value<R>().
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "runtime/host_api.h"

namespace fuzz {

struct Input {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
  std::uint8_t byte() { return at < size ? data[at++] : 0; }
  // Four bytes, little endian.
  std::int32_t int32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{byte()} << (8 * i);
    return static_cast<std::int32_t>(value);
  }
  bool done() const { return at >= size; }
};

template <class Answers, class F>
struct Answer;
template <class Answers, class R, class... A>
struct Answer<Answers, R (*)(A...)> {
  static R call(A...) {
    if constexpr (!std::is_void_v<R>) return Answers::template value<R>();
  }
};

// Every entry of hostApi answers from Answers; the harness then replaces the
// ones it handles itself.
template <class Answers>
void answerEveryHostFunction() {
#define VANTOR_FUZZ_BIND(result, name, params, args) \
  runtime::hostApi.name = &Answer<Answers, decltype(runtime::HostApi::name)>::call;
  VANTOR_HOST_FUNCTIONS(VANTOR_FUZZ_BIND)
#undef VANTOR_FUZZ_BIND
}

}  // namespace fuzz
