#include "runtime/host_api.h"

namespace runtime {

namespace {

// What an entry calls when the host does not export its function.
template <class F>
struct ZeroStub;
template <class R, class... A>
struct ZeroStub<R (*)(A...)> {
  static R call(A...) { return R(); }
};

}  // namespace

HostApi hostApi = {
#define VANTOR_HOST_STUB(result, name, params, args) &ZeroStub<decltype(HostApi::name)>::call,
    VANTOR_HOST_FUNCTIONS(VANTOR_HOST_STUB)
#undef VANTOR_HOST_STUB
};

bool loadHost(const char* path) {
  platform::ProgramHandle host = platform::loadProgram(path);
  if (host == nullptr) return false;
  // The handle is kept for the life of the process: it is the running host.
  return bindHostApi(host);
}

bool bindHostApi(platform::ProgramHandle program) {
#define VANTOR_HOST_BIND(result, name, params, args)                               \
  if (platform::ExportAddress address = platform::findExport(program, #name)) {    \
    hostApi.name = reinterpret_cast<decltype(HostApi::name)>(address);             \
  } else {                                                                         \
    hostApi.name = &ZeroStub<decltype(HostApi::name)>::call;                       \
  }
  VANTOR_HOST_FUNCTIONS(VANTOR_HOST_BIND)
#undef VANTOR_HOST_BIND
  return true;
}

}  // namespace runtime
