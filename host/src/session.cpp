// The simhost program: options, the scenario file, the module through its two
// exports, the run and the unload.
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine.h"
#include "format.h"
#include "platform/platform.h"
#include "simhost/host.h"
#include "system_reason.h"

namespace simhost {

namespace {

constexpr const char* kUsage = "usage: simhost [--until SECONDS] [--trace FILE] MODULE SCENARIO.json\n";

// Exit statuses; host/README.md lists them.
constexpr int kOk = 0;
constexpr int kInitFailed = 1;
constexpr int kBadInput = 2;
constexpr int kRunStopped = 3;

// Writes one message. Its text may hold bytes from outside (paths and option
// values, the scenario's text, the system's reason, a module's exception):
// each byte outside printable ASCII shows as \xHH, as in the trace, so that
// the message stays one readable line and sends the terminal nothing but
// text.
void say(std::ostream& err, std::string_view message) {
  std::string line = "simhost: ";
  detail::appendPrintable(line, message);
  line += '\n';
  err << line;
}

struct Options {
  std::optional<double> until;
  std::optional<std::string> trace;
  std::string module;
  std::string scenario;
};

struct UsageError {
  std::string message;
};

double parseSeconds(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0.0) {
    throw UsageError{"--until: expected seconds >= 0, got '" + text + "'"};
  }
  return value;
}

// Empty when --help was asked for.
std::optional<Options> parseOptions(const std::vector<std::string>& args) {
  Options options;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") return std::nullopt;
    if (arg == "--until" || arg == "--trace") {
      if (i + 1 == args.size()) throw UsageError{arg + ": missing its value"};
      const std::string& value = args[++i];
      if (arg == "--until") {
        options.until = parseSeconds(value);
      } else {
        options.trace = value;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError{"unknown option '" + arg + "'"};
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) {
    throw UsageError{positional.size() < 2 ? "expected MODULE and SCENARIO.json" : "too many arguments"};
  }
  options.module = positional[0];
  options.scenario = positional[1];
  return options;
}

// The whole file into text; else what is wrong, ending in the system's reason.
std::optional<std::string> readScenarioFile(const std::string& path, std::string& text) {
  // A folder opens on POSIX and reads as nothing: say what it is.
  if (detail::isFolder(path)) return "is a folder, not a scenario";
  if (const auto reason = detail::readWholeFile(path, text)) return "cannot read the scenario: " + *reason;
  return std::nullopt;
}

using InitFunction = bool (*)();
using GetCharacterInterfaceFunction = runtime::CharacterInterface* (*)(std::string&);

class Module {
 public:
  explicit Module(const std::string& path) {
    detail::clearLoadFailure();
    handle_ = platform::loadProgram(path.c_str());
    if (handle_ == nullptr) failure_ = detail::loadFailure(path);
  }
  ~Module() { unload(); }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  // Why it did not load, in the loader's words.
  const std::string& failure() const { return failure_; }
  platform::ExportAddress find(const char* name) const { return platform::findExport(handle_, name); }
  // Runs the module's static destructors, which destroy its characters.
  void unload() {
    platform::unloadProgram(handle_);
    handle_ = nullptr;
  }

 private:
  platform::ProgramHandle handle_ = nullptr;
  std::string failure_;
};

int run(const Options& options, std::ostream& out, std::ostream& err) {
  std::string text;
  if (const auto fault = readScenarioFile(options.scenario, text)) {
    say(err, options.scenario + ": " + *fault);
    return kBadInput;
  }
  detail::Scenario scenario;
  try {
    scenario = detail::parseScenario(text);
  } catch (const ScenarioError& e) {
    say(err, options.scenario + ": " + e.what());
    return kBadInput;
  }

  // Written as bytes, so that the file is the same on every platform.
  detail::OutputFile file;
  std::ostream fileStream(&file);
  if (options.trace) {
    if (const auto reason = file.create(*options.trace)) {
      say(err, "--trace: cannot write '" + *options.trace + "': " + *reason);
      return kBadInput;
    }
  }
  std::ostream& trace = options.trace ? fileStream : out;

  // The engine outlives the module: its static destructors still find a host.
  detail::Engine engine(std::move(scenario), trace);
  Module module(options.module);
  if (!module.loaded()) {
    say(err, "cannot load the module '" + options.module + "': " + module.failure());
    return kBadInput;
  }
  const platform::ExportAddress initAddress = module.find("init");
  const platform::ExportAddress getAddress = module.find("getCharacterInterface");
  for (const auto& [address, name] : {std::pair{initAddress, "init"}, std::pair{getAddress, "getCharacterInterface"}}) {
    if (address == nullptr) {
      say(err, "the module '" + options.module + "' lacks the export '" + name + "'");
      return kBadInput;
    }
  }
  const auto init = reinterpret_cast<InitFunction>(initAddress);
  const auto getCharacterInterface = reinterpret_cast<GetCharacterInterfaceFunction>(getAddress);

  try {
    const bool initialised = init();
    engine.note(initialised ? "init = 1" : "init = 0");
    if (!initialised) {
      say(err, "init of the module '" + options.module + "' returned false");
      engine.note("unload");
      return kInitFailed;
    }
    engine.addEntities([&](std::string& name) { return getCharacterInterface(name); });
    for (const Entity& entity : engine.scenario().entities) {
      if (engine.character(entity.id) == nullptr) {
        say(err, "warning: the module has no character \"" + entity.character + "\" (entity " +
                     std::to_string(entity.id) + ")");
      }
    }
    engine.runUntil(options.until.value_or(engine.scenario().until));
  } catch (const std::exception& e) {
    std::string at;
    detail::appendTime(at, engine.now());
    say(err, "run stopped at " + at + ": " + e.what());
    return kRunStopped;
  }
  engine.note("unload");
  module.unload();
  return kOk;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<Options> options;
  try {
    options = parseOptions(args);
  } catch (const UsageError& e) {
    say(err, e.message);
    err << kUsage;
    return kBadInput;
  }
  if (!options) {
    out << kUsage;
    return kOk;
  }
  return run(*options, out, err);
}

}  // namespace simhost
