// The character name the host passes to getCharacterInterface: any bytes, any
// length. The module must normalise it in place, hand out a character only
// for an exact class name, and never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/character.h"

extern "C" bool init();
extern "C" runtime::CharacterInterface* getCharacterInterface(std::string& name);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!init()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string name(reinterpret_cast<const char*>(data), size);
  std::string expected;
  for (char c : name) {
    if (std::string_view(" '!-.()+?,").find(c) == std::string_view::npos) expected += c;
  }
  runtime::CharacterInterface* character = getCharacterInterface(name);
  if (name != expected) std::abort();
  if (character != nullptr && character->getName() != name) std::abort();
  return 0;
}
