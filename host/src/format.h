// The trace's spelling of times, numbers, strings and records. Everything
// goes through std::to_chars so that every platform writes the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/character_event.h"

namespace simhost::detail {

// Seconds with three decimals: "12.500".
void appendTime(std::string& out, double seconds);
void appendInt(std::string& out, std::int64_t value);
// The shortest form that reads back to the same value: "1", "0.5", "2999.9".
void appendFloat(std::string& out, float value);
void appendDouble(std::string& out, double value);
// The text with \xHH for each byte outside printable ASCII, so that it stays
// one line of text whatever it holds.
void appendPrintable(std::string& out, std::string_view text);
// In double quotes, with \" \\ and \xHH for bytes outside printable ASCII;
// a null pointer is written null.
void appendString(std::string& out, const char* text);
void appendString(std::string& out, std::string_view text);
// {triggerState,motionState,command,eventIndex,type}, or null.
void appendRecord(std::string& out, const runtime::CharacterEvent* record);

}  // namespace simhost::detail
