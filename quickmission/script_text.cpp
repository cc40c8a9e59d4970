#include "script_text.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <map>

namespace vantor47 {

namespace {

// One table for three groups whose codes overlap: a caller reads the code in
// its own group, so "Stop Command" as an action key is ActionFailMission,
// "ActionSound" as a command name sends 9, "<" as an invoker key is
// InvokerHit. That is how the host's text has always been read.
const std::map<std::string, int, std::less<>>& scriptNameTable() {
  static const std::map<std::string, int, std::less<>> table = {
      {"InvokerDestroy", 0},
      {"InvokerHit", 1},
      {"InvokerReach", 2},
      {"InvokerLeft", 3},
      {"InvokerSurvived", 4},
      {"InvokerTimer", 5},
      {"ConditionVariable", 6},
      {"ConditionRandom", 7},
      {"ConditionTime", 8},
      {"ActionSound", 9},
      {"ActionCommand", 10},
      {"ActionDebrief", 11},
      {"ActionVariable", 12},
      {"ActionPassMission", 13},
      {"ActionFailMission", 14},
      {"ActionEndMission", 15},
      {"Attack Player Command", 6},
      {"Do CAP Command", 7},
      {"Do CAS Command", 8},
      {"Explode Command", 9},
      {"Go Home Command", 10},
      {"Navigate Command", 11},
      {"Orbit Command", 12},
      {"Resume Mission Command", 13},
      {"Stop Command", 14},
      {"Strike Command", 15},
      {"Takeoff Command", 16},
      {"Weapon Free Command", 17},
      {"Weapon Safe Command", 18},
      {"<", 1},
      {"==", 2},
      {">", 3},
      {"+", 4},
      {"-", 5},
      {"=", 6},
  };
  return table;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int lookupScriptName(const std::string& name) {
  const auto& table = scriptNameTable();
  const auto found = table.find(name);
  return found == table.end() ? -1 : found->second;
}

std::int32_t parseInt(const std::string& token) {
  std::size_t at = 0;
  while (at < token.size() && isBlank(token[at])) ++at;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) negative = token[at++] == '-';
  // Kept one beyond the largest magnitude, so that no digit can overflow it.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; at < token.size() && isDigit(token[at]); ++at) {
    magnitude = magnitude * 10 + (token[at] - '0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  if (negative) return static_cast<std::int32_t>(-magnitude);
  return magnitude >= kLimit ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(magnitude);
}

float parseFloat(const std::string& token) {
  const char* const text = token.c_str();
  const std::size_t size = token.size();
  std::size_t at = 0;
  while (at < size && isBlank(text[at])) ++at;
  bool negative = false;
  if (at < size && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t mantissa = at;
  // The decimal magnitude of the first significant digit, to tell an
  // overflow from an underflow when the value leaves the float range.
  std::int64_t magnitude = 0;
  bool significant = false;
  std::size_t digits = 0;
  for (; at < size && isDigit(text[at]); ++at, ++digits) {
    if (text[at] != '0') significant = true;
    if (significant) ++magnitude;
  }
  if (at < size && text[at] == '.') {
    ++at;
    for (; at < size && isDigit(text[at]); ++at, ++digits) {
      if (significant) continue;
      if (text[at] != '0')
        significant = true;
      else
        --magnitude;
    }
  }
  if (digits == 0) return 0.0f;
  std::size_t end = at;
  if (at < size && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t e = at + 1;
    bool negativeExponent = false;
    if (e < size && (text[e] == '+' || text[e] == '-')) negativeExponent = text[e++] == '-';
    if (e < size && isDigit(text[e])) {
      std::int64_t exponent = 0;
      for (; e < size && isDigit(text[e]); ++e) {
        if (exponent < 1000000) exponent = exponent * 10 + (text[e] - '0');
      }
      magnitude += negativeExponent ? -exponent : exponent;
      end = e;
    }
  }
  if (!significant) return negative ? -0.0f : 0.0f;
  // from_chars takes no leading plus sign; the sign is put back below.
  float value = 0.0f;
  const auto [ptr, error] = std::from_chars(text + mantissa, text + end, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    const float limit = magnitude > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    return negative ? -limit : limit;
  }
  if (error != std::errc{} || ptr == text + mantissa) return 0.0f;
  return negative ? -value : value;
}

std::vector<std::string> splitTokens(const char* buffer, std::int32_t count) {
  std::vector<std::string> tokens;
  if (buffer == nullptr || count < 1) return tokens;
  const std::size_t end = static_cast<std::size_t>(count > kMaxEventTextBytes ? kMaxEventTextBytes : count);
  std::size_t at = 0;
  while (at < end) {
    const void* nul = std::memchr(buffer + at, '\0', end - at);
    const std::size_t length =
        nul == nullptr ? end - at : static_cast<std::size_t>(static_cast<const char*>(nul) - (buffer + at));
    tokens.emplace_back(buffer + at, length);
    at += length + 1;
  }
  return tokens;
}

}  // namespace vantor47
