// Every host function, exported from the host program under its own name so
// that a module's bindHostApi finds it, each a thin call into the current host.
#include "functions.h"

#if defined(_WIN32)
#define SIMHOST_EXPORT extern "C" __declspec(dllexport)
#else
#define SIMHOST_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// A test build may leave one function out (SIMHOST_LEAVE_OUT_<name>=1), to
// show what a module does on a host that lacks it. SIMHOST_LEFT_OUT(name) is
// 1 for that name and 0 for every other (the IS_ENABLED trick: a defined
// macro turns into a placeholder that shifts the 1 into second place).
#define SIMHOST_PLACEHOLDER_1 0,
#define SIMHOST_SECOND(ignored, value, ...) value
#define SIMHOST_LEFT_OUT(name) SIMHOST_LEFT_OUT_A(SIMHOST_LEAVE_OUT_##name)
#define SIMHOST_LEFT_OUT_A(value) SIMHOST_LEFT_OUT_B(value)
#define SIMHOST_LEFT_OUT_B(value) SIMHOST_LEFT_OUT_C(SIMHOST_PLACEHOLDER_##value)
#define SIMHOST_LEFT_OUT_C(placeholder_or_junk) SIMHOST_SECOND(placeholder_or_junk 1, 0, 0)
#define SIMHOST_CAT(a, b) SIMHOST_CAT_A(a, b)
#define SIMHOST_CAT_A(a, b) a##b

#define SIMHOST_DEFINE_0(result, name, params, args) \
  SIMHOST_EXPORT result name params { return ::simhost::detail::Call<result>{::simhost::detail::Fn::name} args; }
#define SIMHOST_DEFINE_1(result, name, params, args)
#define SIMHOST_DEFINE(result, name, params, args) \
  SIMHOST_CAT(SIMHOST_DEFINE_, SIMHOST_LEFT_OUT(name))(result, name, params, args)

VANTOR_HOST_FUNCTIONS(SIMHOST_DEFINE)
