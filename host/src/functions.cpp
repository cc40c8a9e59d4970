/*
 * Linear search by exact name; the Fn found is the function's index in kFunctions.
 */
#include "functions.h"

namespace simhost::detail {

bool findFunction(std::string_view name, Fn& fn) {
  for (std::size_t i = 0; i < kFunctions.size(); ++i) {
    if (kFunctions[i].name == name) {
      fn = static_cast<Fn>(i);
      return true;
    }
  }
  return false;
}

}  // namespace simhost::detail
