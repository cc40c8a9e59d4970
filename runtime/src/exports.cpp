// The module's two exports: its whole boundary with the host.
#include <new>
#include <string>

#include "platform/platform.h"
#include "runtime/host_api.h"
#include "runtime/module.h"

#if defined(_WIN32)
#define VANTOR_EXPORT __declspec(dllexport)
#else
#define VANTOR_EXPORT __attribute__((visibility("default")))
#endif

// Fails if the running program cannot be loaded as the host, or if building the prototypes runs
// out of memory.
extern "C" VANTOR_EXPORT bool init() {
  char hostPath[1024];
  platform::mainProgramPath(hostPath, sizeof hostPath);
  if (!runtime::loadHost(hostPath)) return false;
  try {
    runtime::buildPrototypes(runtime::characterRegistry);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// The name is normalised in place. The result is null for an unknown name or on failure to
// allocate.
extern "C" VANTOR_EXPORT runtime::CharacterInterface* getCharacterInterface(std::string& name) {
  return runtime::characterRegistry.instantiate(name);
}
