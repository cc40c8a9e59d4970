// tick_allocations MODULE SCENARIO.json
//
// Runs a module on a scenario in the stand-in host, as simhost does, with a
// counting operator new, and fails if a character's tick allocates. What the
// host allocates inside its own functions (its trace lines, its queue) is not
// the module's and is left out: this program exports the host functions
// itself, each a call into the stand-in host marked as host time.
//
// A tick may allocate the records it hands the host, which the module's
// event pool owns from then on: at most two blocks for each record the host
// has not seen before (the record, and the pool's list of records growing).
// Anything else is a fault; the report names the character, the time and
// the sizes asked for.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "functions.h"
#include "platform/platform.h"
#include "runtime/character.h"
#include "simhost/host.h"

namespace {

// Inside a host function (not counted) and inside a tick (counted).
int hostDepth = 0;
int tickDepth = 0;
// Allocations the module made in the current tick, and the first sizes.
std::size_t tickAllocations = 0;
constexpr std::size_t kSizesKept = 6;
std::size_t tickSizes[kSizesKept] = {};
// Allocations made while the module hands out its characters: proof that
// this operator new is the one the module calls.
bool handingOut = false;
std::size_t handOutAllocations = 0;

void counted(std::size_t size) {
  if (hostDepth > 0) return;
  if (tickDepth > 0) {
    if (tickAllocations < kSizesKept) tickSizes[tickAllocations] = size;
    ++tickAllocations;
  } else if (handingOut) {
    ++handOutAllocations;
  }
}

// Records the host has been handed so far, and those first handed in this tick.
std::unordered_set<const runtime::CharacterEvent*>* seenRecords = nullptr;
std::size_t tickNewRecords = 0;

template <class T>
void noteArgument(T) {}
void noteArgument(runtime::CharacterEvent* record) {
  if (record != nullptr && seenRecords != nullptr && seenRecords->insert(record).second && tickDepth > 0) {
    ++tickNewRecords;
  }
}

struct HostTime {
  HostTime() { ++hostDepth; }
  ~HostTime() { --hostDepth; }
  HostTime(const HostTime&) = delete;
  HostTime& operator=(const HostTime&) = delete;
};

template <class R>
struct CountedCall {
  simhost::detail::Fn fn;
  template <class... A>
  R operator()(A... a) const {
    const HostTime inHost;
    (noteArgument(a), ...);
    return simhost::detail::Call<R>{fn}(a...);
  }
};

}  // namespace

// The host functions the module binds to, by name, from this program.
#define TICK_ALLOCATIONS_DEFINE(result, name, params, args)                   \
  extern "C" __attribute__((visibility("default"))) result name params {     \
    return CountedCall<result>{::simhost::detail::Fn::name} args;             \
  }
VANTOR_HOST_FUNCTIONS(TICK_ALLOCATIONS_DEFINE)
#undef TICK_ALLOCATIONS_DEFINE

// Every allocation of the process comes through here, the module's
// included: the program exports these, and the module's references to
// operator new bind to them.
#define TICK_ALLOCATIONS_VISIBLE __attribute__((visibility("default")))
namespace {
void* allocate(std::size_t size) {
  counted(size);
  return std::malloc(size == 0 ? 1 : size);
}
void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  counted(size);
  const auto align = static_cast<std::size_t>(alignment);
  return std::aligned_alloc(align, (size + align - 1) / align * align);
}
}  // namespace
TICK_ALLOCATIONS_VISIBLE void* operator new(std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
TICK_ALLOCATIONS_VISIBLE void* operator new[](std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
TICK_ALLOCATIONS_VISIBLE void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
TICK_ALLOCATIONS_VISIBLE void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
TICK_ALLOCATIONS_VISIBLE void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* p = allocateAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
TICK_ALLOCATIONS_VISIBLE void* operator new[](std::size_t size, std::align_val_t alignment) {
  if (void* p = allocateAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
// GCC sees free() meet a block of operator new, which here is malloc's.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
TICK_ALLOCATIONS_VISIBLE void operator delete(void* p) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete[](void* p) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete(void* p, std::size_t) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
TICK_ALLOCATIONS_VISIBLE void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

struct Fault {
  std::string character;
  double time;
  std::size_t allocations;
  std::size_t newRecords;
  std::vector<std::size_t> sizes;
};

struct Tally {
  const simhost::Host* host = nullptr;
  std::size_t ticks = 0;
  std::size_t faultyTicks = 0;
  std::vector<Fault> faults;  // the first few
};
Tally tally;

// Stands between the host and one of the module's characters; counts what
// each tick of it allocates.
class CountingCharacter final : public runtime::CharacterInterface {
 public:
  CountingCharacter(runtime::CharacterInterface* character, std::string name)
      : character_(character), name_(std::move(name)) {}

  void attach(std::int32_t entityId) override { character_->attach(entityId); }
  void start() override { character_->start(); }
  void handleEvent(runtime::CharacterEvent* record) override {
    // Only the outermost tick is measured; the tick record is shared, so its
    // type is read before the character may look at it.
    if (record == nullptr || record->type != runtime::kEventTick || tickDepth > 0) {
      character_->handleEvent(record);
      return;
    }
    tickAllocations = 0;
    tickNewRecords = 0;
    ++tickDepth;
    character_->handleEvent(record);
    --tickDepth;
    ++tally.ticks;
    if (tickAllocations > 2 * tickNewRecords) {
      ++tally.faultyTicks;
      if (tally.faults.size() < 10) {
        const std::size_t kept = tickAllocations < kSizesKept ? tickAllocations : kSizesKept;
        tally.faults.push_back({name_, tally.host->now(), tickAllocations, tickNewRecords,
                                std::vector<std::size_t>(tickSizes, tickSizes + kept)});
      }
    }
  }
  void suspend() override { character_->suspend(); }
  void resume() override { character_->resume(); }
  void terminate() override { character_->terminate(); }
  std::int32_t getEntityId() override { return character_->getEntityId(); }
  std::string getName() override { return character_->getName(); }

 private:
  runtime::CharacterInterface* character_;
  std::string name_;
};

// The trace is not looked at: only what the module allocates.
class Discard : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

using InitFunction = bool (*)();
using GetCharacterFunction = runtime::CharacterInterface* (*)(std::string&);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tick_allocations MODULE SCENARIO.json\n");
    return 2;
  }
  const std::string modulePath = argv[1];
  const std::string scenarioPath = argv[2];
  std::ifstream in(scenarioPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "tick_allocations: cannot read %s\n", scenarioPath.c_str());
    return 2;
  }
  const std::string scenario{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  std::unordered_set<const runtime::CharacterEvent*> seen;
  seenRecords = &seen;
  Discard discard;
  std::ostream trace(&discard);
  std::optional<simhost::Host> host;
  try {
    host.emplace(scenario, trace);
  } catch (const simhost::ScenarioError& e) {
    std::fprintf(stderr, "tick_allocations: %s: %s\n", scenarioPath.c_str(), e.what());
    return 2;
  }
  tally.host = &*host;

  platform::ProgramHandle module = platform::loadProgram(modulePath.c_str());
  if (module == nullptr) {
    std::fprintf(stderr, "tick_allocations: cannot load the module %s\n", modulePath.c_str());
    return 2;
  }
  const auto init = reinterpret_cast<InitFunction>(platform::findExport(module, "init"));
  const auto getCharacterInterface =
      reinterpret_cast<GetCharacterFunction>(platform::findExport(module, "getCharacterInterface"));
  if (init == nullptr || getCharacterInterface == nullptr || !init()) {
    std::fprintf(stderr, "tick_allocations: %s lacks an export or its init failed\n", modulePath.c_str());
    return 2;
  }

  std::vector<std::unique_ptr<CountingCharacter>> characters;
  std::set<std::string> classes;
  try {
    host->addEntities([&](std::string& name) -> runtime::CharacterInterface* {
      handingOut = true;
      runtime::CharacterInterface* character = getCharacterInterface(name);
      handingOut = false;
      if (character == nullptr) return nullptr;
      classes.insert(name);
      characters.push_back(std::make_unique<CountingCharacter>(character, name));
      return characters.back().get();
    });
    host->run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tick_allocations: the run stopped at %.3f: %s\n", host->now(), e.what());
    return 3;
  }
  // Its static destructors still find the host.
  platform::unloadProgram(module);

  if (handOutAllocations == 0) {
    std::fprintf(stderr,
                 "tick_allocations: the module made its characters without a call of this program's operator new: "
                 "its allocations cannot be counted\n");
    return 1;
  }
  if (tally.ticks == 0) {
    std::fprintf(stderr, "tick_allocations: no character of %s ticked in %s: nothing was measured\n",
                 modulePath.c_str(), scenarioPath.c_str());
    return 1;
  }
  if (tally.faultyTicks > 0) {
    std::fprintf(stderr, "tick_allocations: %zu of %zu ticks allocated:\n", tally.faultyTicks, tally.ticks);
    for (const Fault& f : tally.faults) {
      std::ostringstream sizes;
      for (std::size_t i = 0; i < f.sizes.size(); ++i) sizes << (i > 0 ? ", " : "") << f.sizes[i];
      if (f.allocations > f.sizes.size()) sizes << ", ...";
      std::fprintf(stderr, "  %.3f %s: %zu allocation(s) of %s bytes, %zu new record(s) handed to the host\n", f.time,
                   f.character.c_str(), f.allocations, sizes.str().c_str(), f.newRecords);
    }
    return 1;
  }
  std::printf("%zu ticks of %zu characters (%zu classes): none allocated beyond the records it sent\n", tally.ticks,
              characters.size(), classes.size());
  return 0;
}
