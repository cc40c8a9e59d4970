// The two module exports over a stand-in platform: a host program that can or
// cannot be loaded, and a host that exports one function only.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/character.h"
#include "runtime/host_api.h"
#include "runtime/module.h"

// The module's two exported C entry points, declared here so the test can call them like a host
// would.
extern "C" bool init();
extern "C" runtime::CharacterInterface* getCharacterInterface(std::string& name);

namespace {

// hostLoadable decides whether loadProgram succeeds, failAllocation makes buildPrototypes throw,
// and looked collects every export name requested.
bool hostLoadable = false;
bool failAllocation = false;
std::vector<std::string> looked;
// Only its address is used, as a non-null program handle.
int hostToken;

// The one host function this platform exports; an attached character's call interval comes from
// it.
float callInterval(std::int32_t) { return 2.5f; }

constexpr runtime::CharacterSpec kCharacters[] = {{"AAA2Character"}, {"F4_1NonCharacter"}};

}  // namespace

namespace platform {
void mainProgramPath(char* buffer, std::size_t size) { std::strncpy(buffer, "C:\\Vorlan\\Vorlan.exe", size); }
ProgramHandle loadProgram(const char* path) {
  // Loading succeeds only when it is enabled and the path matches the one mainProgramPath reports.
  return hostLoadable && std::strcmp(path, "C:\\Vorlan\\Vorlan.exe") == 0 ? &hostToken : nullptr;
}
ExportAddress findExport(ProgramHandle, const char* name) {
  looked.emplace_back(name);
  if (std::strcmp(name, "Sim_Conditions_GetCharacterCallInterval") == 0) {
    return reinterpret_cast<ExportAddress>(&callInterval);
  }
  return nullptr;
}
void unloadProgram(ProgramHandle) {}
}  // namespace platform

void runtime::buildPrototypes(CharacterRegistry& registry) {
  // Throwing bad_alloc here checks that init answers false instead of letting the exception
  // escape.
  if (failAllocation) throw std::bad_alloc();
  registerMission(registry, kCharacters, {});
}

namespace {

// The cases run in order, as one load of a module would see them.
TEST(ModuleExports, InitAndCharactersAcrossOneLoad) {
  std::string name = "AAA2Character";
  EXPECT_EQ(getCharacterInterface(name), nullptr) << "before init";

  EXPECT_FALSE(init()) << "host program cannot be loaded";
  EXPECT_TRUE(looked.empty()) << "no export is looked up without a host";
  EXPECT_EQ(getCharacterInterface(name), nullptr);
  EXPECT_EQ(runtime::characterRegistry.prototypeCount(), 0u);

  hostLoadable = true;
  failAllocation = true;
  EXPECT_FALSE(init()) << "an allocation failure while building fails init";
  failAllocation = false;

  ASSERT_TRUE(init());
  // The test expects two lookups per host function; the first and last names below bound that
  // sequence.
  EXPECT_EQ(looked.size(), 2u * kHostFunctionCount);
  EXPECT_EQ(looked.front(), "Sim_BActions_Straight");
  EXPECT_EQ(looked.back(), "Sim_Behavior_SetReactionOccurred");
  EXPECT_EQ(runtime::hostApi.Sim_Conditions_GetCharacterCallInterval(1), 2.5f);
  // Entries the host does not export do nothing and answer zero.
  EXPECT_EQ(runtime::hostApi.Sim_BConditions_TargetRange(1), 0.0f);
  EXPECT_EQ(runtime::hostApi.Sim_Conditions_GetFormationSize(1), 0);
  EXPECT_EQ(runtime::hostApi.Sim_Conditions_IsGearDown(1), 0);
  runtime::hostApi.Sim_BActions_Straight(1);
  EXPECT_EQ(runtime::characterRegistry.prototypeCount(), 3u);  // two characters and the GlobalCharacter
  EXPECT_EQ(runtime::GenericCharacter::liveCharacterCount(), 3);

  // The spaces are removed from the caller's string in place before the lookup.
  std::string spaced = "AAA 2Character";
  runtime::CharacterInterface* a = getCharacterInterface(spaced);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(spaced, "AAA2Character");
  EXPECT_EQ(a->getName(), "AAA2Character");
  std::string again = "AAA2Character";
  // Each request makes a new instance. That gives six live characters: three prototypes and three
  // instances.
  EXPECT_NE(getCharacterInterface(again), a);
  std::string global = "GlobalCharacter";
  EXPECT_NE(getCharacterInterface(global), nullptr);
  EXPECT_EQ(runtime::GenericCharacter::liveCharacterCount(), 6);

  // Attaching reads the interval through the host export, so it is 2.5.
  a->attach(12);
  EXPECT_EQ(static_cast<runtime::GenericCharacter*>(a)->getCallInterval(), 2.5f);
}

}  // namespace
