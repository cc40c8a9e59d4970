// Brelto.exe: the patch program on the framework's Win32 services.
#include "brelto/patch.h"
#include "win32_layer.h"

// Builds the registry, resource, file-system and user-interface services from the program's path
// and module instance, hands them to the patch application, and returns its Run result as the exit
// code.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const std::string path = brelto::win32::programPath();
  brelto::win32::Registry registry;
  brelto::win32::Resources resources(instance);
  brelto::win32::FileSystem files;
  brelto::win32::Ui ui(instance, fw::programName(path));
  fw::Services services{registry, resources, files, ui};
  brelto::CPatchApp theApp(services, path);
  return theApp.Run();
}
