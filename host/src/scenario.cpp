/*
 * Turns scenario JSON text into a Scenario. A SAX reader first builds the JSON tree, with comments
 * allowed and each fractional number re-read from its spelling. readScenario then walks that tree,
 * checking every field's type, range and key, and throws a ScenarioError that names the offending
 * field, as in "entities[2].id: missing". The file also holds the matching rules Engine::answer
 * relies on: an answer matches when the clock lies within its from and until and each of its given
 * argument patterns matches.
 */
#include "scenario.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace simhost::detail {

namespace {

using nlohmann::json;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Every message has the form "path: problem".
[[noreturn]] void fail(const std::string& path, const std::string& problem) {
  throw ScenarioError(path + ": " + problem);
}

// A string whose JSON spelling, quotes included, exceeds 40 characters is cut to its first 37
// characters plus ...": a 50-character string, spelled in 52, is shown in 41.
std::string describe(const json& value) {
  if (value.is_number() || value.is_boolean()) return value.dump();
  if (value.is_string()) {
    const std::string text = value.dump();
    return text.size() <= 40 ? text : text.substr(0, 37) + "...\"";
  }
  return value.type_name();
}

// at("events", 2) gives "events[2]". field("", "until") gives "until", so top-level fields carry
// no leading dot.
std::string at(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }
std::string field(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

const json& requireObject(const json& value, const std::string& path) {
  if (!value.is_object()) fail(path, "expected an object, got " + describe(value));
  return value;
}

const json& requireList(const json& value, const std::string& path) {
  if (!value.is_array()) fail(path, "expected a list, got " + describe(value));
  return value;
}

// Every key of the object must be one of `known`: a misspelt field is an
// error rather than a default quietly taken.
void checkKeys(const json& object, const std::string& path, std::initializer_list<std::string_view> known) {
  // Objects iterate in key order here, so the error names the first unknown key in that order.
  for (const auto& item : object.items()) {
    bool found = false;
    for (std::string_view key : known) found = found || item.key() == key;
    if (!found) fail(field(path, item.key()), "unknown field");
  }
}

const json* find(const json& object, std::string_view key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const json& require(const json& object, std::string_view key, const std::string& path) {
  const json* value = find(object, key);
  if (value == nullptr) fail(field(path, key), "missing");
  return *value;
}

// A large unsigned value is checked against `high` before the signed read: 3000000000 for an int32
// fails at the first check. A spelling with a fraction, such as 2.0, is not an integer here.
std::int64_t readInteger(const json& value, const std::string& path, std::int64_t low, std::int64_t high) {
  if (!value.is_number_integer()) fail(path, "expected an integer, got " + describe(value));
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) {
    fail(path, value.dump() + " is out of range");
  }
  const auto number = value.get<std::int64_t>();
  if (number < low || number > high) fail(path, value.dump() + " is out of range");
  return number;
}

std::int32_t readInt32(const json& value, const std::string& path) {
  return static_cast<std::int32_t>(readInteger(value, path, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

double readNumber(const json& value, const std::string& path) {
  if (!value.is_number()) fail(path, "expected a number, got " + describe(value));
  return value.get<double>();
}

double readSeconds(const json& value, const std::string& path) {
  const double seconds = readNumber(value, path);
  // Zero is allowed; only negative values are rejected.
  if (seconds < 0.0) fail(path, "expected seconds >= 0, got " + describe(value));
  return seconds;
}

std::string readString(const json& value, const std::string& path) {
  if (!value.is_string()) fail(path, "expected a string, got " + describe(value));
  return value.get<std::string>();
}

// Each value must fit an int32. Because of how the reader builds objects, a name repeated in the
// text keeps its last value.
NameTable readNameTable(const json& value, const std::string& path) {
  NameTable table;
  for (const auto& item : requireObject(value, path).items()) {
    table.emplace(item.key(), readInt32(item.value(), field(path, item.key())));
  }
  return table;
}

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Int:
      return "an integer";
    case Kind::Bool:
      return "a boolean";
    case Kind::Float:
    case Kind::Double:
      return "a number";
    case Kind::String:
      return "a string";
    case Kind::Buffer:
      return "a text buffer";
    case Kind::Record:
      return "a record";
    case Kind::Void:
      break;
  }
  return "nothing";
}

// null matches any argument. A Float pattern is rounded to float, since float arguments arrive
// widened from a float: 0.1 in a float position matches 0.1f. Bool, Buffer and Record positions
// accept only null.
ArgPattern readArgPattern(const json& value, Kind kind, const std::string& path, const FunctionInfo& function,
                          std::size_t index) {
  ArgPattern pattern;
  pattern.kind = kind;
  if (value.is_null()) {
    pattern.any = true;
    return pattern;
  }
  const std::string parameter =
      std::string(function.name) + "'s argument " + std::to_string(index + 1) + " is " + kindName(kind);
  switch (kind) {
    case Kind::Int:
      // Checked before readInt32 so that the message names the function and its parameter.
      if (!value.is_number_integer()) fail(path, parameter + ", got " + describe(value));
      pattern.i = readInt32(value, path);
      break;
    case Kind::Float:
      if (!value.is_number()) fail(path, parameter + ", got " + describe(value));
      pattern.d = double{static_cast<float>(value.get<double>())};
      break;
    case Kind::Double:
      if (!value.is_number()) fail(path, parameter + ", got " + describe(value));
      pattern.d = value.get<double>();
      break;
    case Kind::String:
      if (!value.is_string()) fail(path, parameter + ", got " + describe(value));
      pattern.text = value.get<std::string>();
      break;
    default:
      fail(path, parameter + ": only null matches it");
  }
  return pattern;
}

// Booleans accept true, false or an integer from 0 to 255; Int results must fit an int32; Float
// and Double results accept any number. All are kept as double.
double readValue(const json& value, const std::string& path, const FunctionInfo& function) {
  switch (function.result) {
    case Kind::Bool:
      if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
      if (!value.is_number_integer()) {
        fail(path, std::string(function.name) + " returns a boolean (true, false or 0 to 255), got " +
                       describe(value));
      }
      return static_cast<double>(readInteger(value, path, 0, 255));
    case Kind::Int:
      if (!value.is_number_integer()) {
        fail(path, std::string(function.name) + " returns an integer, got " + describe(value));
      }
      return readInt32(value, path);
    default:
      if (!value.is_number()) fail(path, std::string(function.name) + " returns a number, got " + describe(value));
      return value.get<double>();
  }
}

Answer readAnswer(const json& entry, const std::string& path) {
  requireObject(entry, path);
  checkKeys(entry, path, {"call", "args", "from", "until", "value", "error", "text"});
  Answer answer;
  const std::string callPath = field(path, "call");
  const std::string name = readString(require(entry, "call", path), callPath);
  if (!findFunction(name, answer.call)) fail(callPath, "unknown host function \"" + name + "\"");
  const FunctionInfo& function = info(answer.call);
  if (!function.returnsValue()) fail(callPath, name + " returns nothing to answer");
  // The engine answers this function from the error kept by the query before it, so an answer for
  // it would never be consulted.
  if (answer.call == Fn::Sim_Conditions_GetLastBehaviorApiError) {
    fail(callPath, name + " reports the \"error\" of the query before it; give that query's answer an error");
  }

  if (const json* args = find(entry, "args")) {
    const std::string argsPath = field(path, "args");
    requireList(*args, argsPath);
    // Fewer patterns than parameters are allowed; the unlisted trailing arguments match anything.
    if (args->size() > function.arity) {
      fail(argsPath, name + " takes " + std::to_string(function.arity) + " argument" +
                         (function.arity == 1 ? "" : "s") + ", got " + std::to_string(args->size()));
    }
    for (std::size_t i = 0; i < args->size(); ++i) {
      answer.args.push_back(readArgPattern((*args)[i], function.params[i], at(argsPath, i), function, i));
    }
  }
  const json* from = find(entry, "from");
  const json* until = find(entry, "until");
  // A missing from or until leaves that side open (minus or plus infinity). Equal values match
  // only at that one time.
  answer.from = from != nullptr ? readNumber(*from, field(path, "from")) : -kInfinity;
  answer.until = until != nullptr ? readNumber(*until, field(path, "until")) : kInfinity;
  if (answer.until < answer.from) fail(field(path, "until"), "is before \"from\"");
  if (const json* value = find(entry, "value")) answer.value = readValue(*value, field(path, "value"), function);
  if (const json* error = find(entry, "error")) answer.error = readInt32(*error, field(path, "error"));
  if (const json* text = find(entry, "text")) {
    const std::string textPath = field(path, "text");
    if (!function.fillsBuffer()) fail(textPath, name + " fills no text buffer");
    answer.text = readString(*text, textPath);
  }
  return answer;
}

// Fields left out keep the defaults of CharacterEvent.
runtime::CharacterEvent readRecord(const json& value, const std::string& path) {
  requireObject(value, path);
  checkKeys(value, path, {"type", "triggerState", "motionState", "command", "eventIndex"});
  runtime::CharacterEvent record;
  const auto read = [&](std::string_view key, std::int32_t& target) {
    if (const json* member = find(value, key)) target = readInt32(*member, field(path, key));
  };
  read("triggerState", record.triggerState);
  read("motionState", record.motionState);
  read("command", record.command);
  read("eventIndex", record.eventIndex);
  read("type", record.type);
  return record;
}

ScenarioEvent readEvent(const json& entry, const std::string& path) {
  static constexpr std::pair<std::string_view, EventKind> kKinds[] = {
      {"destroy", EventKind::Destroy}, {"hit", EventKind::Hit},       {"deliver", EventKind::Deliver},
      {"suspend", EventKind::Suspend}, {"resume", EventKind::Resume}, {"terminate", EventKind::Terminate},
  };
  static constexpr const char* kChoice = "needs one of destroy, hit, deliver, suspend, resume, terminate";
  requireObject(entry, path);
  checkKeys(entry, path, {"at", "destroy", "hit", "deliver", "suspend", "resume", "terminate"});
  ScenarioEvent event;
  event.at = readSeconds(require(entry, "at", path), field(path, "at"));
  const json* action = nullptr;
  std::string_view actionName;
  // The first action found in kKinds order is kept; a second one fails and names both, as in "has
  // both destroy and hit".
  for (const auto& [key, kind] : kKinds) {
    const json* value = find(entry, key);
    if (value == nullptr) continue;
    if (action != nullptr) {
      fail(path, "has both " + std::string(actionName) + " and " + std::string(key) + "; " + kChoice);
    }
    action = value;
    actionName = key;
    event.kind = kind;
  }
  if (action == nullptr) fail(path, kChoice);
  const std::string actionPath = field(path, actionName);
  // Every action but deliver is just an entity id; deliver is an object with "to" and "record".
  if (event.kind != EventKind::Deliver) {
    event.entity = readInt32(*action, actionPath);
    return event;
  }
  requireObject(*action, actionPath);
  checkKeys(*action, actionPath, {"to", "record"});
  event.entity = readInt32(require(*action, "to", actionPath), field(actionPath, "to"));
  event.record = readRecord(require(*action, "record", actionPath), field(actionPath, "record"));
  return event;
}

Entity readEntity(const json& entry, const std::string& path) {
  requireObject(entry, path);
  checkKeys(entry, path, {"name", "character", "id", "callInterval"});
  Entity entity;
  entity.name = readString(require(entry, "name", path), field(path, "name"));
  if (entity.name.empty()) fail(field(path, "name"), "must not be empty");
  entity.id = readInt32(require(entry, "id", path), field(path, "id"));
  const json* character = find(entry, "character");
  // Without "character", the name gets a suffix: entity "Scout" asks for "ScoutCharacter".
  entity.character =
      character != nullptr ? readString(*character, field(path, "character")) : entity.name + "Character";
  if (const json* interval = find(entry, "callInterval")) {
    // Narrowed to float, the type the call interval is kept in.
    entity.callInterval = static_cast<float>(readNumber(*interval, field(path, "callInterval")));
  }
  return entity;
}

// "[json.exception.parse_error.101] parse error at line 3, ..." without its tag.
std::string withoutTag(std::string what) {
  // Stripped only when the message starts with the library's tag and contains "] ".
  if (const std::size_t end = what.find("] "); what.starts_with("[json.exception") && end != std::string::npos) {
    what.erase(0, end + 2);
  }
  return what;
}

// Builds the scenario's JSON tree from the parser's events, reading every
// number with a fraction or an exponent from its text: the parser's own
// conversion is the C library's strtod, which some runtimes (MinGW-w64's)
// round wrongly for long spellings, and from_chars rounds correctly on every
// platform. A number too large for a double is an error naming its field.
class ScenarioReader : public nlohmann::json_sax<json> {
 public:
  static json read(std::string_view text) {
    ScenarioReader reader;
    // Comments are allowed, so that a scenario can say why it is as it is.
    json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, true, true);
    return std::move(reader.root_);
  }

  bool null() override { return put(nullptr); }
  bool boolean(bool value) override { return put(value); }
  bool number_integer(number_integer_t value) override { return put(value); }
  bool number_unsigned(number_unsigned_t value) override { return put(value); }
  bool number_float(number_float_t parsed, const string_t& text) override {
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars reports both overflow and underflow as out of range. "1e-400" gives a parsed
    // value of 0, so it becomes 0.0 ("-1e-400" becomes -0.0); "1e400" fails, naming its field.
    if (error == std::errc::result_out_of_range) {
      // Nearer zero than any double rounds to zero; the parser's value,
      // however rounded, tells that from too large.
      if (!(std::fabs(parsed) < 1.0)) tooLarge(text);
      value = text.front() == '-' ? -0.0 : 0.0;
    } else if (error != std::errc() || stop != end) {
      // The spelling must be read to its end, not just a prefix of it.
      fail(elementPath(), "cannot read the number " + text);
    }
    return put(value);
  }
  bool string(string_t& value) override { return put(std::move(value)); }
  bool binary(binary_t& value) override { return put(std::move(value)); }
  bool start_object(std::size_t) override { return open(json::object()); }
  bool key(string_t& key) override {
    // Stored on the innermost open object; slot() puts the next value under it.
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(json::array()); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t, const std::string& token, const json::exception& error) override {
    // 406: the parser's own conversion overflowed.
    if (error.id == 406) tooLarge(token);
    // Throwing instead of returning false carries the parser's message to the caller.
    throw ScenarioError("not valid JSON: " + withoutTag(error.what()));
  }

 private:
  struct Open {
    json* value;
    std::string key;  // an object's key being read
  };

  // Where the value being read goes; the place of the root when nothing is
  // open.
  json* slot() {
    if (open_.empty()) return &root_;
    Open& container = open_.back();
    if (container.value->is_array()) return &container.value->emplace_back();
    return &(*container.value)[container.key];
  }
  template <typename Value>
  bool put(Value&& value) {
    *slot() = std::forward<Value>(value);
    return true;
  }
  // The pointers in open_ stay valid: while a container is open only it gets new elements, and its
  // parent array grows only after it has closed.
  bool open(json empty) {
    json* value = slot();
    *value = std::move(empty);
    open_.push_back({value, {}});
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  // The path of the value being read, as the field checks name it.
  std::string elementPath() const {
    std::string path;
    for (std::size_t i = 0; i < open_.size(); ++i) {
      const Open& container = open_[i];
      if (container.value->is_object()) {
        path = field(path, container.key);
      } else {
        // An open container is already in its parent; the value being read
        // is not yet.
        path = at(path, container.value->size() - (i + 1 < open_.size() ? 1 : 0));
      }
    }
    // A top-level value is named "scenario".
    return path.empty() ? "scenario" : path;
  }
  [[noreturn]] void tooLarge(const std::string& text) const { fail(elementPath(), text + " does not fit a double"); }

  json root_;
  std::vector<Open> open_;
};

// Entities come first, each with a unique id and name, and each name enters ids. The ids table may
// then add names, but may not give an entity's name another id. Answers and events keep file
// order.
Scenario readScenario(const json& root) {
  if (!root.is_object()) fail("scenario", "expected an object, got " + describe(root));
  checkKeys(root, "", {"until", "entities", "ids", "sounds", "answers", "events"});

  Scenario scenario;
  if (const json* until = find(root, "until")) scenario.until = readSeconds(*until, "until");

  if (const json* entities = find(root, "entities")) {
    requireList(*entities, "entities");
    for (std::size_t i = 0; i < entities->size(); ++i) {
      const std::string path = at("entities", i);
      Entity entity = readEntity((*entities)[i], path);
      for (std::size_t j = 0; j < scenario.entities.size(); ++j) {
        const Entity& earlier = scenario.entities[j];
        if (earlier.id == entity.id) {
          fail(field(path, "id"), std::to_string(entity.id) + " is already the id of " + at("entities", j) +
                                      " (\"" + earlier.name + "\")");
        }
        if (earlier.name == entity.name) {
          fail(field(path, "name"), "\"" + entity.name + "\" is already the name of " + at("entities", j));
        }
      }
      scenario.ids.emplace(entity.name, entity.id);
      scenario.entities.push_back(std::move(entity));
    }
  }

  if (const json* ids = find(root, "ids")) {
    for (const auto& [name, id] : readNameTable(*ids, "ids")) {
      const auto [it, added] = scenario.ids.emplace(name, id);
      // Repeating an entity's name with its own id is accepted.
      if (!added && it->second != id) {
        fail(field("ids", name), std::to_string(id) + ", but the entity of that name has id " +
                                     std::to_string(it->second));
      }
    }
  }
  if (const json* sounds = find(root, "sounds")) scenario.sounds = readNameTable(*sounds, "sounds");

  if (const json* answers = find(root, "answers")) {
    requireList(*answers, "answers");
    for (std::size_t i = 0; i < answers->size(); ++i) {
      scenario.answers.push_back(readAnswer((*answers)[i], at("answers", i)));
    }
  }

  if (const json* events = find(root, "events")) {
    requireList(*events, "events");
    for (std::size_t i = 0; i < events->size(); ++i) scenario.events.push_back(readEvent((*events)[i], at("events", i)));
  }
  return scenario;
}

}  // namespace

bool ArgPattern::matches(const Arg& arg) const {
  if (any) return true;
  switch (kind) {
    case Kind::Int:
      return arg.i == i;
    case Kind::Float:
    case Kind::Double:
      return arg.d == d;
    case Kind::String:
      // A string pattern never matches a null argument. Kinds without a comparison match only
      // through `any`.
      return arg.s != nullptr && text == arg.s;
    default:
      return false;
  }
}

bool Answer::matches(double now, std::span<const Arg> actual) const {
  // Both ends are inclusive: with from 1 and until 2, the answer matches at 1.0 and at 2.0 but not
  // at 2.001.
  if (now < from || now > until) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!args[i].matches(actual[i])) return false;
  }
  return true;
}

Scenario parseScenario(std::string_view text) {
  try {
    // A ScenarioError raised while checking passes through unchanged; only the library's own
    // exceptions are rewrapped here.
    return readScenario(ScenarioReader::read(text));
  } catch (const json::exception& e) {
    // Not expected once the text is read, but no error of the JSON library
    // may end the program: it is a scenario it cannot take.
    throw ScenarioError("scenario: " + withoutTag(e.what()));
  }
}

}  // namespace simhost::detail
