// The keywords and number readers of the quick-mission event text, and the
// splitting of a host text buffer into its strings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor47 {

// The capacity of every buffer the module hands to an event-text query.
inline constexpr std::int32_t kMaxEventTextBytes = 5120;

// The keyword's code, or -1 for a name the table lacks (exact, case-sensitive).
int lookupScriptName(const std::string& name);

// A whole number: blanks, an optional sign, decimal digits; 0 without digits.
// Saturates at the 32-bit limits.
std::int32_t parseInt(const std::string& token);

// A decimal number (sign, digits, an optional point, an optional exponent),
// with a full stop as the point whatever the locale; 0.0 without a number,
// plus or minus infinity beyond the float range.
float parseFloat(const std::string& token);

// The NUL-ended strings among the first `count` bytes of `buffer`. The count
// is the host's: below 1 gives none, above kMaxEventTextBytes counts as that,
// and a last string without its NUL ends at the count, so no byte beyond the
// count is read.
std::vector<std::string> splitTokens(const char* buffer, std::int32_t count);

}  // namespace vantor47
