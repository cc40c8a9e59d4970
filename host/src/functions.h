// What the host knows of each host function: its number, name, result and
// parameter kinds, all derived from the one list in runtime/host_functions.h.
// The exports turn their arguments into Args and hand them to dispatch().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "runtime/character_event.h"
#include "runtime/host_functions.h"

namespace simhost::detail {

enum class Fn : std::uint16_t {
#define SIMHOST_FN_ENUM(result, name, params, args) name,
  VANTOR_HOST_FUNCTIONS(SIMHOST_FN_ENUM)
#undef SIMHOST_FN_ENUM
};

enum class Kind : std::uint8_t { Void, Int, Bool, Float, Double, String, Buffer, Record };

template <class T>
struct KindOf;
template <>
struct KindOf<void> {
  static constexpr Kind value = Kind::Void;
};
template <>
struct KindOf<std::int32_t> {
  static constexpr Kind value = Kind::Int;
};
template <>
struct KindOf<bool8> {
  static constexpr Kind value = Kind::Bool;
};
template <>
struct KindOf<float> {
  static constexpr Kind value = Kind::Float;
};
template <>
struct KindOf<double> {
  static constexpr Kind value = Kind::Double;
};
template <>
struct KindOf<const char*> {
  static constexpr Kind value = Kind::String;
};
template <>
struct KindOf<char*> {
  static constexpr Kind value = Kind::Buffer;
};
template <>
struct KindOf<runtime::CharacterEvent*> {
  static constexpr Kind value = Kind::Record;
};

constexpr std::size_t kMaxParams = 8;

struct FunctionInfo {
  std::string_view name;
  Kind result = Kind::Void;
  std::size_t arity = 0;
  std::array<Kind, kMaxParams> params{};

  // The (const char* name, char* buffer, int32_t capacity) queries.
  constexpr bool fillsBuffer() const { return arity == 3 && params[1] == Kind::Buffer; }
  constexpr bool returnsValue() const { return result != Kind::Void; }
};

template <class Signature>
struct Describe;
template <class R, class... A>
struct Describe<R(A...)> {
  static_assert(sizeof...(A) <= kMaxParams);
  static constexpr FunctionInfo info(std::string_view name) {
    return {name, KindOf<R>::value, sizeof...(A), {KindOf<A>::value...}};
  }
};

inline constexpr std::array<FunctionInfo, kHostFunctionCount> kFunctions = {
#define SIMHOST_FN_INFO(result, name, params, args) Describe<result params>::info(#name),
    VANTOR_HOST_FUNCTIONS(SIMHOST_FN_INFO)
#undef SIMHOST_FN_INFO
};

constexpr const FunctionInfo& info(Fn fn) { return kFunctions[static_cast<std::size_t>(fn)]; }

// The function of that name; false when the list has none.
bool findFunction(std::string_view name, Fn& fn);

// One argument of a host call, as the exports received it.
struct Arg {
  Kind kind = Kind::Int;
  std::int64_t i = 0;
  double d = 0.0;  // float arguments are kept exactly, widened
  const char* s = nullptr;
  char* buffer = nullptr;
  runtime::CharacterEvent* record = nullptr;
};

inline Arg toArg(std::int32_t v) { return {Kind::Int, v}; }
inline Arg toArg(float v) { return {Kind::Float, 0, double{v}}; }
inline Arg toArg(double v) { return {Kind::Double, 0, v}; }
inline Arg toArg(const char* v) { return {Kind::String, 0, 0.0, v}; }
inline Arg toArg(char* v) { return {Kind::Buffer, 0, 0.0, nullptr, v}; }
inline Arg toArg(runtime::CharacterEvent* v) { return {Kind::Record, 0, 0.0, nullptr, nullptr, v}; }

// Traces the call with the current host and returns its answer (0 for
// functions without a result, and for every call made while no host exists).
double dispatch(Fn fn, std::span<const Arg> args);

template <class R>
struct Call {
  Fn fn;
  template <class... A>
  R operator()(A... a) const {
    const std::array<Arg, sizeof...(A)> args{toArg(a)...};
    const double answer = dispatch(fn, args);
    if constexpr (std::is_void_v<R>) {
      static_cast<void>(answer);
    } else {
      return static_cast<R>(answer);
    }
  }
};

}  // namespace simhost::detail
