/*
 * All numbers go through one template that formats into a fixed stack buffer. Quoted strings and
 * unquoted printable text share one byte writer: printable ASCII is kept, and every other byte is
 * escaped as \xHH with upper-case hex.
 */
#include "format.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace simhost::detail {

namespace {

template <class... Format>
void appendChars(std::string& out, Format... format) {
  char buffer[64];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, format...);
  // 64 characters hold every int64, every shortest double and any time below 1e50 s.
  if (result.ec != std::errc()) {
    // On failure "?" stands in for the number, so the line still forms.
    out += "?";
    return;
  }
  out.append(buffer, result.ptr);
}

}  // namespace

// Fixed notation with three decimals: 12.5 becomes "12.500".
void appendTime(std::string& out, double seconds) { appendChars(out, seconds, std::chars_format::fixed, 3); }

void appendInt(std::string& out, std::int64_t value) { appendChars(out, value); }

void appendFloat(std::string& out, float value) { appendChars(out, value); }

void appendDouble(std::string& out, double value) { appendChars(out, value); }

void appendString(std::string& out, const char* text) {
  if (text == nullptr) {
    out += "null";
    return;
  }
  appendString(out, std::string_view(text, std::strlen(text)));
}

namespace {

void appendByte(std::string& out, char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto byte = static_cast<unsigned char>(c);
  // Only bytes 0x20 to 0x7E are kept as they are. A newline becomes \x0A, so each trace entry
  // stays on one line.
  if (byte >= 0x20 && byte <= 0x7E) {
    out += c;
  } else {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
}

}  // namespace

void appendPrintable(std::string& out, std::string_view text) {
  for (const char c : text) appendByte(out, c);
}

void appendString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // A quote or backslash gets a backslash first: the text a"b is written "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    appendByte(out, c);
  }
  out += '"';
}

void appendRecord(std::string& out, const runtime::CharacterEvent* record) {
  if (record == nullptr) {
    out += "null";
    return;
  }
  out += '{';
  appendInt(out, record->triggerState);
  out += ',';
  appendInt(out, record->motionState);
  out += ',';
  appendInt(out, record->command);
  out += ',';
  appendInt(out, record->eventIndex);
  out += ',';
  appendInt(out, record->type);
  out += '}';
}

}  // namespace simhost::detail
