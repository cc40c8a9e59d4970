// Module-side cost of a tick of each kind of character, and of init with one
// getCharacterInterface per character name, against a host whose calls do
// nothing: this program exports every host function as a function that does
// nothing and returns zero, and the module binds them.
//
//   module_bench [--facts FILE] [--row] MODULE SCENARIO.json [CHARACTER...]
//   [benchmark flags]
//
// The characters are those named, else every one the scenario lists. init is
// followed by one getCharacterInterface per character of the scenario, or
// with --facts per prototype the file names (what module_facts_<Module>
// prints). --row prints, instead of the benchmark report, one row of the bench
// table (scripts/bench-table): the module, its prototypes, init, the
// GlobalCharacter's tick, the slowest other tick and the allocations. A tick
// that allocates shows in the allocs_per_tick counter, which must read 0.
// Each tick row also counts the host calls of one tick (host_calls) and gives
// the tick's time over the time of those calls alone (x_host_calls): what
// the module adds to the calls it must make. calls_only/<character> rows show
// the calls alone for each GlobalCharacter.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/character.h"
#include "runtime/host_functions.h"

namespace {

std::atomic<long> allocations{0};

enum HostFunction : std::uint16_t {
#define VANTOR_BENCH_ENUM(result, name, params, args) k_##name,
  VANTOR_HOST_FUNCTIONS(VANTOR_BENCH_ENUM)
#undef VANTOR_BENCH_ENUM
};

// While a probe tick runs, the exported host functions note their calls.
bool probing = false;
std::vector<HostFunction> probed;

// The record the module last handed Sim_Behavior_Schedule: a character's tick
// chain runs on its own record, and a tick record of the host's would be dropped.
runtime::CharacterEvent *lastScheduled = nullptr;
void noteScheduled(std::int32_t, double, runtime::CharacterEvent *record) {
  lastScheduled = record;
}
template <class... A> void noteScheduled(A...) {}

} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define VANTOR_BENCH_EXPORT(result, name, params, args)                        \
  extern "C" __attribute__((visibility("default"))) result name params {       \
    if (probing)                                                               \
      probed.push_back(k_##name);                                              \
    if (k_##name == k_Sim_Behavior_Schedule)                                   \
      noteScheduled args;                                                      \
    return result();                                                           \
  }
VANTOR_HOST_FUNCTIONS(VANTOR_BENCH_EXPORT)
#undef VANTOR_BENCH_EXPORT
#pragma GCC diagnostic pop

namespace {

// The exports as the module binds them, by name through the platform layer,
// so that the calls alone go through the same pointers as the module's.
struct BoundHost {
#define VANTOR_BENCH_ENTRY(result, name, params, args)                         \
  decltype(&::name) name = nullptr;
  VANTOR_HOST_FUNCTIONS(VANTOR_BENCH_ENTRY)
#undef VANTOR_BENCH_ENTRY
};
BoundHost bound;

void bindOwnExports() {
  char path[1024];
  platform::mainProgramPath(path, sizeof path);
  platform::ProgramHandle self = platform::loadProgram(path);
#define VANTOR_BENCH_BIND(result, name, params, args)                          \
  bound.name =                                                                 \
      reinterpret_cast<decltype(&::name)>(platform::findExport(self, #name));
  VANTOR_HOST_FUNCTIONS(VANTOR_BENCH_BIND)
#undef VANTOR_BENCH_BIND
}

template <class R, class... A>
void callWithZeros(R (*function)(A...), int times) {
  for (int i = 0; i < times; ++i)
    function(A{}...);
}

// The calls of one tick, grouped by function: each group is made from one
// call site, as each of the module's calls is, so that the baseline does not
// pay for a dispatch that the module does not make.
struct CallGroup {
  HostFunction function;
  int times;
};

std::vector<CallGroup> grouped(const std::vector<HostFunction> &calls) {
  std::vector<CallGroup> groups;
  for (HostFunction f : calls) {
    bool found = false;
    for (CallGroup &g : groups) {
      if (g.function == f) {
        ++g.times;
        found = true;
      }
    }
    if (!found)
      groups.push_back({f, 1});
  }
  return groups;
}

void callHost(const CallGroup &group) {
  switch (group.function) {
#define VANTOR_BENCH_CALL(result, name, params, args)                          \
  case k_##name:                                                               \
    callWithZeros(bound.name, group.times);                                    \
    break;
    VANTOR_HOST_FUNCTIONS(VANTOR_BENCH_CALL)
#undef VANTOR_BENCH_CALL
  }
}

// Seconds that `iterations` rounds of the calls take.
double timeCalls(const std::vector<HostFunction> &calls,
                 std::int64_t iterations) {
  const std::vector<CallGroup> groups = grouped(calls);
  const auto start = std::chrono::steady_clock::now();
  for (std::int64_t i = 0; i < iterations; ++i) {
    for (const CallGroup &g : groups)
      callHost(g);
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
      .count();
}

using InitFunction = bool (*)();
using GetCharacterFunction = runtime::CharacterInterface *(*)(std::string &);

struct Module {
  platform::ProgramHandle handle = nullptr;
  InitFunction init = nullptr;
  GetCharacterFunction getCharacterInterface = nullptr;

  explicit Module(const std::string &path) {
    handle = platform::loadProgram(path.c_str());
    if (handle == nullptr)
      return;
    init = reinterpret_cast<InitFunction>(platform::findExport(handle, "init"));
    getCharacterInterface = reinterpret_cast<GetCharacterFunction>(
        platform::findExport(handle, "getCharacterInterface"));
  }
  ~Module() { platform::unloadProgram(handle); }
  bool ok() const {
    return init != nullptr && getCharacterInterface != nullptr;
  }
};

struct Entity {
  std::string character;
  int id;
};

std::string modulePath;
std::vector<Entity> entities;
// The names getCharacterInterface is asked for after init.
std::vector<std::string> handedOut;
int polledConditions = -1;

// A started character of the entity's class after one probe tick.
struct Probed {
  runtime::CharacterInterface *character = nullptr;
  runtime::CharacterEvent *tick = nullptr; // the record its start scheduled
  std::vector<HostFunction> calls;         // the host calls of one tick
};

// Initialises the loaded module and fills `out`; false, with the state
// skipped and why, when there is no character to tick.
bool probe(benchmark::State &state, Module &module, const Entity &entity,
           Probed &out) {
  if (!module.ok() || !module.init()) {
    state.SkipWithError("module cannot be loaded");
    return false;
  }
  std::string name = entity.character;
  out.character = module.getCharacterInterface(name);
  if (out.character == nullptr) {
    state.SkipWithError("no such character");
    return false;
  }
  out.character->attach(entity.id);
  lastScheduled = nullptr;
  out.character->start();
  out.tick = lastScheduled;
  if (out.tick == nullptr) {
    state.SkipWithError("start scheduled no tick");
    return false;
  }
  probed.clear();
  probing = true;
  out.character->handleEvent(out.tick);
  probing = false;
  out.calls = probed;
  return true;
}

// One started character of that class, ticked with the record it scheduled.
void tickCharacter(benchmark::State &state, const Entity &entity) {
  Module module(modulePath);
  Probed p;
  if (!probe(state, module, entity, p))
    return;
  const long before = allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    p.character->handleEvent(p.tick);
  const double ticks =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  state.counters["allocs_per_tick"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before),
                         benchmark::Counter::kAvgIterations);
  state.counters["host_calls"] = static_cast<double>(p.calls.size());
  if (!p.calls.empty())
    state.counters["x_host_calls"] =
        ticks / timeCalls(p.calls, state.iterations());
}

// The host calls of one tick of the character, alone.
void callsOnly(benchmark::State &state, const Entity &entity) {
  Module module(modulePath);
  Probed p;
  if (!probe(state, module, entity, p))
    return;
  const std::vector<CallGroup> groups = grouped(p.calls);
  for (auto _ : state) {
    for (const CallGroup &g : groups)
      callHost(g);
    benchmark::ClobberMemory();
  }
  state.counters["host_calls"] = static_cast<double>(p.calls.size());
}

void initAndHandOutAll(benchmark::State &state) {
  for (auto _ : state) {
    Module module(modulePath);
    if (!module.ok() || !module.init()) {
      state.SkipWithError("module cannot be loaded");
      return;
    }
    for (const std::string &handed : handedOut) {
      std::string name = handed;
      benchmark::DoNotOptimize(module.getCharacterInterface(name));
    }
  }
  state.counters["characters"] = static_cast<double>(handedOut.size());
}

// Reads what module_facts_<Module> prints: "polled N", then a name a line.
bool readFacts(const char *path) {
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line) || line.rfind("polled ", 0) != 0)
    return false;
  polledConditions = std::atoi(line.c_str() + 7);
  handedOut.clear();
  while (std::getline(in, line)) {
    if (!line.empty())
      handedOut.push_back(line);
  }
  return true;
}

// Collects the runs and prints them as one row of the bench table.
class RowReporter : public benchmark::BenchmarkReporter {
public:
  bool ReportContext(const Context &) override { return true; }
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.error_occurred)
        continue;
      const std::string name = run.benchmark_name();
      const double ns =
          run.GetAdjustedRealTime() * nanosecondsPer(run.time_unit);
      auto allocs = run.counters.find("allocs_per_tick");
      if (allocs != run.counters.end() && allocs->second.value > maxAllocs_)
        maxAllocs_ = allocs->second.value;
      if (name == "init_and_getCharacterInterface_all") {
        initNs_ = ns;
      } else if (name == "tick/GlobalCharacter") {
        globalNs_ = ns;
      } else if (name.rfind("tick/", 0) == 0 && ns > slowestNs_) {
        slowestNs_ = ns;
        slowest_ = name.substr(5);
      }
    }
  }
  void Finalize() override {
    std::string module = modulePath.substr(modulePath.find_last_of("/\\") + 1);
    module = module.substr(0, module.find('.'));
    std::printf("| %s | %zu | %.2f ms | ", module.c_str(), handedOut.size(),
                initNs_ / 1e6);
    if (globalNs_ >= 0) {
      std::printf("%.0f ns", globalNs_);
    }
    std::printf(" | %d | ", polledConditions);
    if (globalNs_ >= 0 && polledConditions > 0)
      std::printf("%.1f ns", globalNs_ / polledConditions);
    std::printf(" | ");
    if (slowestNs_ >= 0)
      std::printf("%.0f ns (`%s`)", slowestNs_, slowest_.c_str());
    std::printf(" | %s |\n", perTick(maxAllocs_).c_str());
  }

private:
  // Allocations per tick as a person says them: 0, 2, or 1 in 3 million.
  static std::string perTick(double allocs) {
    char text[64];
    if (allocs <= 0.0 || allocs >= 1.0) {
      std::snprintf(text, sizeof text, "%g", allocs);
    } else {
      const double ticks = 1.0 / allocs;
      if (ticks >= 1e6)
        std::snprintf(text, sizeof text, "1 in %.0f million", ticks / 1e6);
      else if (ticks >= 1e3)
        std::snprintf(text, sizeof text, "1 in %.0f thousand", ticks / 1e3);
      else
        std::snprintf(text, sizeof text, "1 in %.0f", ticks);
    }
    return text;
  }
  static double nanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kSecond:
      return 1e9;
    case benchmark::kMillisecond:
      return 1e6;
    case benchmark::kMicrosecond:
      return 1e3;
    default:
      return 1.0;
    }
  }
  double initNs_ = 0.0, globalNs_ = -1.0, slowestNs_ = -1.0, maxAllocs_ = 0.0;
  std::string slowest_;
};

} // namespace

// Counts every allocation the module makes through the global operator new.
#pragma GCC diagnostic push
// GCC sees free() meet a block of operator new, which here is malloc's.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void *operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void *p = std::malloc(size == 0 ? 1 : size))
    return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<std::string> args;
  const char *factsPath = nullptr;
  bool row = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--facts" && i + 1 < argc) {
      factsPath = argv[++i];
    } else if (arg == "--row") {
      row = true;
    } else {
      args.push_back(arg);
    }
  }
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: module_bench [--facts FILE] [--row] MODULE "
                         "SCENARIO.json [CHARACTER...] [benchmark flags]\n");
    return 2;
  }
  modulePath = args[0];
  bindOwnExports();
  std::ifstream in(args[1]);
  // Scenarios may hold comments, as simhost reads them.
  const nlohmann::json scenario = nlohmann::json::parse(in, nullptr, false, true);
  if (scenario.is_discarded() || !scenario.contains("entities")) {
    std::fprintf(stderr, "cannot read the entities of %s\n", args[1].c_str());
    return 2;
  }
  for (const auto &e : scenario["entities"]) {
    const std::string entityName = e.at("name").get<std::string>();
    entities.push_back({e.value("character", entityName + "Character"),
                        e.at("id").get<int>()});
    handedOut.push_back(entities.back().character);
  }
  if (factsPath != nullptr && !readFacts(factsPath)) {
    std::fprintf(stderr, "cannot read the facts in %s\n", factsPath);
    return 2;
  }
  // Characters to tick: those named after the scenario, else every one.
  std::vector<std::string> picked(args.begin() + 2, args.end());
  for (const Entity &entity : entities) {
    bool wanted = picked.empty();
    for (const std::string &p : picked)
      wanted = wanted || p == entity.character;
    if (!wanted)
      continue;
    benchmark::RegisterBenchmark(
        ("tick/" + entity.character).c_str(),
        [entity](benchmark::State &s) { tickCharacter(s, entity); });
    if (entity.character == "GlobalCharacter") {
      benchmark::RegisterBenchmark(
          ("calls_only/" + entity.character).c_str(),
          [entity](benchmark::State &s) { callsOnly(s, entity); });
    }
  }
  benchmark::RegisterBenchmark("init_and_getCharacterInterface_all",
                               initAndHandOutAll)
      ->Unit(benchmark::kMicrosecond);
  if (row) {
    RowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
