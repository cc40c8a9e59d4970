// Test lists around a library behaviour on the character's ticks: the chain
// root, middle, B that hands over down to it, and a list that runs a
// behaviour inline.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/library_behavior.h"
#include "library_fixture.h"
#include "runtime/behavior.h"
#include "runtime/character_event.h"
#include "runtime/host_api.h"

namespace librarytest {

// A link of a test chain: whenever it has control it marks that in the trace
// with its name and hands over to Sub.
template <class Sub>
class Handing : public library::LibraryBehavior {
 public:
  void reset() override { findOrCreate<Sub>(sub); }

 protected:
  Handing(runtime::GenericCharacter* owner, const char* className) : LibraryBehavior(owner, className) {}
  std::int32_t step(std::int32_t n) override {
    if (n != 1) return runtime::kStateEnded;
    runtime::hostApi.Sim_Actions_LogMessage(this->name.c_str());
    return this->handOver(sub);
  }

 private:
  runtime::Behavior* sub = nullptr;
};

template <class B>
class Middle final : public Handing<B> {
 public:
  static constexpr const char* kClassName = "middle";
  explicit Middle(runtime::GenericCharacter* owner) : Handing<B>(owner, kClassName) {}
};

template <class B>
class Root final : public Handing<Middle<B>> {
 public:
  static constexpr const char* kClassName = "root";
  explicit Root(runtime::GenericCharacter* owner) : Handing<Middle<B>>(owner, kClassName) {}
};

inline const std::string kRoot = R"(Sim_Actions_LogMessage("root"))";
inline const std::string kMiddle = R"(Sim_Actions_LogMessage("middle"))";
// The tick of B's first pass under a chain root, middle, B.
inline constexpr int kFirst = 3;

// B at the end of the chain root, middle, B, as the two ticks before kFirst
// leave it; giving control back to the parent and to the root then differ.
template <class B>
struct UnderRoot {
  explicit UnderRoot(const std::vector<std::string>& answers)
      : run(&runtime::makeBehavior<Root<B>>, answers, R"({"Wing12": 12})") {
    run.tick();
    run.tick();
  }
  runtime::Behavior& sub() { return run.get<B>(); }
  // The class name of the behaviour at the end of the chain: the one whose
  // list runs on the next tick.
  std::string inControl() {
    runtime::Behavior* end = &run.top();
    while (end->getDelegate() != nullptr) end = end->getDelegate();
    return end->getName();
  }
  CharacterRun run;
};

inline const std::string kList = R"(Sim_Actions_LogMessage("list"))";
inline const std::string kListGoesOn = R"(Sim_Actions_LogMessage("list goes on"))";

// A list reduced to what matters here: it runs Sub inline on every tick and
// marks in the trace (kList, kListGoesOn) whether its pass went on.
template <class Sub>
class InlineList final : public library::LibraryBehavior {
 public:
  static constexpr const char* kClassName = "InlineList";
  explicit InlineList(runtime::GenericCharacter* owner) : LibraryBehavior(owner, kClassName) {}
  void reset() override { findOrCreate<Sub>(sub); }

 protected:
  std::int32_t step(std::int32_t n) override {
    switch (n) {
      case 1:
        runtime::hostApi.Sim_Actions_LogMessage("list");
        return runInline(sub, 2);
      case 2:
        runtime::hostApi.Sim_Actions_LogMessage("list goes on");
        return runtime::kStateEnded;
      default:
        return runtime::kStateEnded;
    }
  }

 private:
  runtime::Behavior* sub = nullptr;
};

}  // namespace librarytest
