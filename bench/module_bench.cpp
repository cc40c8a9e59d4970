// Module-side cost of a tick of each kind of character, and of init with one
// getCharacterInterface per character name, against a host whose calls do
// nothing: this program exports no host function, so every entry the module
// binds is the do-nothing stand-in.
//
//   module_bench MODULE SCENARIO.json [benchmark flags]
//
// The characters are those the scenario lists. A tick that allocates shows
// in the allocs_per_tick counter, which must read 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/character.h"

namespace {

std::atomic<long> allocations{0};

using InitFunction = bool (*)();
using GetCharacterFunction = runtime::CharacterInterface* (*)(std::string&);

struct Module {
  platform::ProgramHandle handle = nullptr;
  InitFunction init = nullptr;
  GetCharacterFunction getCharacterInterface = nullptr;

  explicit Module(const std::string& path) {
    handle = platform::loadProgram(path.c_str());
    if (handle == nullptr) return;
    init = reinterpret_cast<InitFunction>(platform::findExport(handle, "init"));
    getCharacterInterface =
        reinterpret_cast<GetCharacterFunction>(platform::findExport(handle, "getCharacterInterface"));
  }
  ~Module() { platform::unloadProgram(handle); }
  bool ok() const { return init != nullptr && getCharacterInterface != nullptr; }
};

struct Entity {
  std::string character;
  int id;
};

std::string modulePath;
std::vector<Entity> entities;

// One started character of that class, ticked with its own tick record.
void tickCharacter(benchmark::State& state, const Entity& entity) {
  Module module(modulePath);
  if (!module.ok() || !module.init()) {
    state.SkipWithError("module cannot be loaded");
    return;
  }
  std::string name = entity.character;
  runtime::CharacterInterface* character = module.getCharacterInterface(name);
  if (character == nullptr) {
    state.SkipWithError("no such character");
    return;
  }
  character->attach(entity.id);
  character->start();
  runtime::CharacterEvent tick;
  tick.type = runtime::kEventTick;
  const long before = allocations.load();
  for (auto _ : state) character->handleEvent(&tick);
  state.counters["allocs_per_tick"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                         benchmark::Counter::kAvgIterations);
}

void initAndHandOutAll(benchmark::State& state) {
  for (auto _ : state) {
    Module module(modulePath);
    if (!module.ok() || !module.init()) {
      state.SkipWithError("module cannot be loaded");
      return;
    }
    for (const Entity& entity : entities) {
      std::string name = entity.character;
      benchmark::DoNotOptimize(module.getCharacterInterface(name));
    }
  }
  state.counters["characters"] = static_cast<double>(entities.size());
}

}  // namespace

// Counts every allocation the module makes through the global operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: module_bench MODULE SCENARIO.json [CHARACTER...] [benchmark flags]\n");
    return 2;
  }
  modulePath = argv[1];
  std::ifstream in(argv[2]);
  const nlohmann::json scenario = nlohmann::json::parse(in, nullptr, false);
  if (scenario.is_discarded() || !scenario.contains("entities")) {
    std::fprintf(stderr, "cannot read the entities of %s\n", argv[2]);
    return 2;
  }
  for (const auto& e : scenario["entities"]) {
    const std::string entityName = e.at("name").get<std::string>();
    entities.push_back({e.value("character", entityName + "Character"), e.at("id").get<int>()});
  }
  // Characters to tick: those named after the scenario, else every one.
  std::vector<std::string> picked(argv + 3, argv + argc);
  for (const Entity& entity : entities) {
    bool wanted = picked.empty();
    for (const std::string& p : picked) wanted = wanted || p == entity.character;
    if (wanted) {
      benchmark::RegisterBenchmark(("tick/" + entity.character).c_str(),
                                   [entity](benchmark::State& s) { tickCharacter(s, entity); });
    }
  }
  benchmark::RegisterBenchmark("init_and_getCharacterInterface_all", initAndHandOutAll)->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
