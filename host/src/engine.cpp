/*
 * Runs the simulated host behind the exported host functions. Each call reaches the latest live
 * Engine through dispatch(), which answers queries from the scenario's answers or from defaults,
 * acts on scheduling and observation calls, and writes one trace line. Scenario events and
 * scheduled records wait in one priority queue, ordered by time and then by queuing order.
 * runUntil pops them, advances the clock, and either runs the event or hands the record to the
 * character attached under that entity id. Every operation on a character goes through
 * operation(), which traces it and returns the character or null.
 */
#include "engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <stdexcept>

#include "format.h"
#include "runtime/character.h"

namespace simhost::detail {

namespace {

// Engines alive, latest last; the exports route to the latest.
std::vector<Engine*>& engines() {
  // Shared by all engines: the constructor pushes and the destructor erases, so destroying the
  // latest engine makes the one before it current again.
  static std::vector<Engine*> alive;
  return alive;
}

// A chain of records with delay 0 would hold the clock for ever; past this
// many deliveries at one time the run stops with an error.
constexpr int kMaxDeliveriesAtOneTime = 100000;

// Bool arguments are written as their integer. Float arguments are narrowed back to float, so the
// trace shows the float's shortest form rather than that of its widened double.
void appendArg(std::string& line, const Arg& arg, const std::string& filled, bool bufferFilled) {
  switch (arg.kind) {
    case Kind::Int:
    case Kind::Bool:
      appendInt(line, arg.i);
      break;
    case Kind::Float:
      appendFloat(line, static_cast<float>(arg.d));
      break;
    case Kind::Double:
      appendDouble(line, arg.d);
      break;
    case Kind::String:
      appendString(line, arg.s);
      break;
    case Kind::Buffer:
      // What the host wrote into it, which is what the caller reads.
      if (bufferFilled) {
        appendString(line, std::string_view(filled));
      } else {
        // A buffer the host did not write (null, or a capacity below 1) is never read: it shows as
        // null for a null pointer and as an empty quoted string otherwise.
        appendString(line, arg.buffer == nullptr ? nullptr : "");
      }
      break;
    case Kind::Record:
      appendRecord(line, arg.record);
      break;
    case Kind::Void:
      break;
  }
}

}  // namespace

// answers_ holds one list per host function, indexed by Fn. The lists point into
// scenario_.answers, which the engine only reads after this, so the pointers stay valid.
Engine::Engine(Scenario scenario, std::ostream& trace)
    : scenario_(std::move(scenario)), trace_(trace), answers_(kFunctions.size()) {
  // Pushed in file order; answer() searches from the back, so a later answer that also matches
  // overrides an earlier one.
  for (const Answer& answer : scenario_.answers) answers_[static_cast<std::size_t>(answer.call)].push_back(&answer);
  // Scenario events are queued before anything the module schedules, so at
  // equal times they come first.
  for (const ScenarioEvent& event : scenario_.events) queue(event.at, &event, event.entity, nullptr);
  // Registered last, so this engine is current() until it is destroyed or a newer engine is built.
  engines().push_back(this);
}

Engine::~Engine() { std::erase(engines(), this); }

Engine* Engine::current() { return engines().empty() ? nullptr : engines().back(); }

// With no engine alive, a call is neither answered nor traced and returns 0.
double dispatch(Fn fn, std::span<const Arg> args) {
  Engine* engine = Engine::current();
  return engine != nullptr ? engine->call(fn, args) : 0.0;
}

// The answer comes before the line is built: a buffer query fills the caller's buffer first, and
// the trace shows what was written. A Float result is spelled as a float; any other result is
// spelled as an integer.
double Engine::call(Fn fn, std::span<const Arg> args) {
  const FunctionInfo& function = info(fn);
  std::string filled;
  bool bufferFilled = false;
  double result = 0.0;
  if (function.returnsValue()) {
    result = answer(fn, args, filled, bufferFilled);
  } else {
    act(fn, args);
  }

  std::string line;
  appendTime(line, now_);
  line += ' ';
  line += function.name;
  line += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) line += ", ";
    appendArg(line, args[i], filled, bufferFilled);
  }
  line += ')';
  if (function.returnsValue()) {
    line += " = ";
    if (function.result == Kind::Float) {
      appendFloat(line, static_cast<float>(result));
    } else {
      appendInt(line, static_cast<std::int64_t>(result));
    }
  }
  write(line);
  return result;
}

// Takes the latest matching answer and keeps its error for the next GetLastBehaviorApiError (0
// when nothing matches). It then derives the result from that answer, or from the defaults.
double Engine::answer(Fn fn, std::span<const Arg> args, std::string& filled, bool& bufferFilled) {
  // Asking for the error is not itself a query: it leaves the error as it is.
  if (fn == Fn::Sim_Conditions_GetLastBehaviorApiError) return lastError_;

  const Answer* match = nullptr;
  const auto& candidates = answers_[static_cast<std::size_t>(fn)];
  // Reverse scan, so the last matching answer in file order wins.
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    if ((*it)->matches(now_, args)) {
      match = *it;
      break;
    }
  }
  lastError_ = match != nullptr ? match->error : 0;

  const FunctionInfo& function = info(fn);
  double result = 0.0;
  // Example: text "alpha" with capacity 4 copies "alp" and a terminator, and the trace shows
  // "alp". The result is the answer's value when one is given, otherwise the full length 5, not
  // the count copied.
  if (function.fillsBuffer()) {
    const std::string text = match != nullptr && match->text ? *match->text : std::string();
    char* buffer = args[1].buffer;
    const std::int64_t capacity = args[2].i;
    // A null buffer or a capacity of 0 or less is left untouched, and the trace shows the buffer
    // as unfilled.
    if (buffer != nullptr && capacity >= 1) {
      const std::size_t copied = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
      std::memcpy(buffer, text.data(), copied);
      buffer[copied] = '\0';
      filled.assign(text, 0, copied);
      bufferFilled = true;
    }
    result = match != nullptr && match->value ? *match->value : static_cast<double>(text.size());
  } else if (match != nullptr) {
    result = match->value.value_or(0.0);
  } else {
    result = defaultAnswer(fn, args);
  }
  // A Float result is rounded to float precision, so the value returned and the value traced are
  // the one the caller's float receives.
  return function.result == Kind::Float ? double{static_cast<float>(result)} : result;
}

// Used when no answer matches. Entity and sound ids are looked up by name, giving -1 for an
// unknown or null name. GetTime gives the clock. A call interval comes from the first entity with
// that id, or 0. Every other function gives 0.
double Engine::defaultAnswer(Fn fn, std::span<const Arg> args) const {
  const auto lookUp = [](const NameTable& table, const char* name) {
    if (name == nullptr) return -1.0;
    const auto found = table.find(std::string_view(name));
    return found == table.end() ? -1.0 : static_cast<double>(found->second);
  };
  switch (fn) {
    case Fn::Sim_Behavior_GetEntityId:
      return lookUp(scenario_.ids, args[0].s);
    case Fn::Sim_Behavior_GetSoundId:
      return lookUp(scenario_.sounds, args[0].s);
    case Fn::Sim_Behavior_GetTime:
      return now_;
    case Fn::Sim_Conditions_GetCharacterCallInterval:
      for (const Entity& entity : scenario_.entities) {
        if (entity.id == args[0].i) return entity.callInterval;
      }
      return 0.0;
    default:
      return 0.0;
  }
}

// Handles calls without a result that change host state. Schedule and ScheduleInterval each queue
// one delivery at now + delay. A null record queues nothing.
void Engine::act(Fn fn, std::span<const Arg> args) {
  switch (fn) {
    case Fn::Sim_Behavior_Schedule:
    case Fn::Sim_Behavior_ScheduleInterval: {
      // A negative or not-a-number delay is taken as 0: at the next dispatch.
      const double delay = args[1].d > 0.0 ? args[1].d : 0.0;
      if (args[2].record != nullptr) queue(now_ + delay, nullptr, static_cast<std::int32_t>(args[0].i), args[2].record);
      break;
    }
    case Fn::Sim_Actions_ObserveEventDestroyed:
      // Keeps the caller's record pointer, which is delivered as is on each later destroy of the
      // observed entity.
      observations_.push_back({Observed::Destroyed, static_cast<std::int32_t>(args[0].i),
                               static_cast<std::int32_t>(args[1].i), args[2].record});
      break;
    case Fn::Sim_Actions_ObserveEventHit:
      // For Hit the record is the fourth argument, not the third.
      observations_.push_back({Observed::Hit, static_cast<std::int32_t>(args[0].i),
                               static_cast<std::int32_t>(args[1].i), args[3].record});
      break;
    case Fn::Sim_Actions_Unobserve:
      // Removes every observation with the same observer, observed entity and record pointer, of
      // either kind.
      std::erase_if(observations_, [&](const Observation& o) {
        return o.observer == args[0].i && o.observed == args[1].i && o.record == args[2].record;
      });
      break;
    default:
      break;
  }
}

// queued_ grows with each call and breaks ties in Later, so entries with equal times pop in the
// order they were queued.
void Engine::queue(double time, const ScenarioEvent* event, std::int32_t entity, runtime::CharacterEvent* record) {
  due_.push({time, queued_++, event, entity, record});
}

void Engine::attach(std::int32_t id, runtime::CharacterInterface* character) {
  // A null character does not replace one already attached; attaching another under the same id
  // replaces the map entry.
  if (character != nullptr) characters_[id] = character;
  if (runtime::CharacterInterface* attached = operation("attach", id)) attached->attach(id);
}

void Engine::start(std::int32_t id) {
  if (runtime::CharacterInterface* started = operation("start", id)) started->start();
}

// For each scenario entity, in file order, asks the source for the character named by
// entity.character and traces 1 or 0. Only a non-null character is attached and then started.
void Engine::addEntities(const CharacterSource& source) {
  for (const Entity& entity : scenario_.entities) {
    std::string name = entity.character;
    runtime::CharacterInterface* character = source(name);
    std::string line;
    appendTime(line, now_);
    line += " > getCharacterInterface ";
    appendInt(line, entity.id);
    line += ' ';
    appendString(line, std::string_view(entity.character));
    line += character != nullptr ? " = 1" : " = 0";
    write(line);
    if (character != nullptr) {
      attach(entity.id, character);
      start(entity.id);
    }
  }
}

void Engine::runUntil(double time) {
  // Returns with no change for a time before now, or for NaN, since the negated comparison is true
  // for NaN.
  if (!(time >= now_)) return;
  int atThisTime = 0;
  // Records queued by handlers during this loop are popped too, if they are due by `time`.
  while (!due_.empty() && due_.top().time <= time) {
    const Due next = due_.top();
    due_.pop();
    // Counts consecutive deliveries at one time; a later time resets the count to 1. A record that
    // reschedules itself with delay 0 keeps now_ fixed, so the count climbs until delivery 100001
    // throws.
    atThisTime = next.time == now_ ? atThisTime + 1 : 1;
    // Set before the delivery, so calls made from handlers see the delivery's time.
    now_ = next.time;
    if (atThisTime > kMaxDeliveriesAtOneTime) {
      std::string message = "more than " + std::to_string(kMaxDeliveriesAtOneTime) + " deliveries at time ";
      appendTime(message, now_);
      throw std::runtime_error(message + ": records rescheduled with delay 0 without end");
    }
    if (next.event != nullptr) {
      runEvent(*next.event);
    } else {
      deliver(next.entity, next.record);
    }
  }
  // The clock reaches `time` even when the queue empties earlier.
  now_ = time;
}

// Maps each scenario event to the same operation the Host's public methods perform.
void Engine::runEvent(const ScenarioEvent& event) {
  switch (event.kind) {
    case EventKind::Destroy:
      destroy(event.entity);
      break;
    case EventKind::Hit:
      hit(event.entity);
      break;
    case EventKind::Deliver:
      // The host's own record; a receiver only reads it.
      deliver(event.entity, const_cast<runtime::CharacterEvent*>(&event.record));
      break;
    case EventKind::Suspend:
      suspend(event.entity);
      break;
    case EventKind::Resume:
      resume(event.entity);
      break;
    case EventKind::Terminate:
      terminate(event.entity);
      break;
  }
}

// Traces the destroy or hit, then delivers each matching observation's record to its observer.
// Observations are kept after delivery, so a second hit delivers again.
void Engine::deliverObserved(std::int32_t id, Observed kind, std::string_view name) {
  std::string line;
  appendTime(line, now_);
  line += " > ";
  line += name;
  line += ' ';
  appendInt(line, id);
  write(line);
  // Taken first: a receiver may observe more while its record is handled.
  std::vector<Observation> matching;
  for (const Observation& o : observations_) {
    if (o.kind == kind && o.observed == id) matching.push_back(o);
  }
  // Iterates the copy, so observations added by handlers during this loop get nothing from this
  // event.
  for (const Observation& o : matching) deliver(o.observer, o.record);
}

void Engine::deliver(std::int32_t id, runtime::CharacterEvent* record) {
  // The trace line spells the record's fields before the receiver handles it.
  if (runtime::CharacterInterface* receiver = operation("handleEvent", id, record)) receiver->handleEvent(record);
}

void Engine::suspend(std::int32_t id) {
  if (runtime::CharacterInterface* target = operation("suspend", id)) target->suspend();
}

void Engine::resume(std::int32_t id) {
  if (runtime::CharacterInterface* target = operation("resume", id)) target->resume();
}

void Engine::terminate(std::int32_t id) {
  if (runtime::CharacterInterface* target = operation("terminate", id)) target->terminate();
}

void Engine::note(std::string_view text) {
  std::string line;
  appendTime(line, now_);
  line += " > ";
  line += text;
  write(line);
}

runtime::CharacterInterface* Engine::character(std::int32_t id) const {
  const auto found = characters_.find(id);
  return found == characters_.end() ? nullptr : found->second;
}

// Traces the operation even when no character has the id, so a transcript shows attempts on ids
// nothing is attached to.
runtime::CharacterInterface* Engine::operation(std::string_view name, std::int32_t id,
                                               const runtime::CharacterEvent* record) {
  runtime::CharacterInterface* target = character(id);
  std::string line;
  appendTime(line, now_);
  line += " > ";
  line += name;
  line += ' ';
  appendInt(line, id);
  if (name == "handleEvent") {
    line += ' ';
    appendRecord(line, record);
  }
  if (target == nullptr) line += " (no character)";
  write(line);
  return target;
}

// Appends the line end to the caller's string, which is why the line is taken by non-const
// reference.
void Engine::write(std::string& line) {
  line += '\n';
  trace_.write(line.data(), static_cast<std::streamsize>(line.size()));
  // Flushed line by line, so that a module that crashes leaves its trace up to the crash.
  trace_.flush();
}

}  // namespace simhost::detail
