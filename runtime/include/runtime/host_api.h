// The module's table of host functions, bound by name at init.
#pragma once

#include "platform/platform.h"
#include "runtime/host_functions.h"

namespace runtime {

// One entry per host function, called by its name: hostApi.Sim_Actions_PlaySound(...).
// An entry the host does not export calls a stand-in that does nothing and
// returns zero, so no caller ever needs to test an entry.
struct HostApi {
#define VANTOR_HOST_ENTRY(result, name, params, args) result(*name) params;
  VANTOR_HOST_FUNCTIONS(VANTOR_HOST_ENTRY)
#undef VANTOR_HOST_ENTRY
};

extern HostApi hostApi;

// Loads the host program at path and binds every entry; false when the
// program cannot be loaded (the table is then left as it was).
bool loadHost(const char* path);

// Binds every entry from the program's exports, in binding order; always true.
bool bindHostApi(platform::ProgramHandle program);

}  // namespace runtime
