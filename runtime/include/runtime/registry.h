// The module's one registry: a prototype per character class, and every
// character handed out. It owns them all until the module is unloaded.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace runtime {

class CharacterInterface;
class GenericCharacter;

// Removes every space, apostrophe, '!', '-', '.', '(', ')', '+', '?' and ','.
void normaliseCharacterName(std::string& name);

class CharacterRegistry {
 public:
  CharacterRegistry() = default;
  CharacterRegistry(const CharacterRegistry&) = delete;
  CharacterRegistry& operator=(const CharacterRegistry&) = delete;
  ~CharacterRegistry();

  // Files the prototype under its class name unless that name is filed
  // already; the registry owns it either way.
  void registerPrototype(GenericCharacter* prototype);
  // Normalises name in place and hands out a new character of that class, or null.
  CharacterInterface* instantiate(std::string& name);

  std::size_t prototypeCount() const { return prototypes_.size(); }
  std::size_t instanceCount() const { return instances_.size(); }
  GenericCharacter* prototype(const std::string& name) const;
  std::vector<std::string> prototypeNames() const;

 private:
  std::map<std::string, GenericCharacter*> prototypes_;
  std::vector<GenericCharacter*> instances_;
  std::vector<GenericCharacter*> unfiled_;
};

extern CharacterRegistry characterRegistry;

}  // namespace runtime
