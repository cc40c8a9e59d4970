/*
 * Owns character prototypes under their class names, every instance made from them, and any
 * prototype whose name was already taken; all are deleted with the registry. instantiate strips
 * spaces and punctuation from the requested name, finds the prototype and records the copy it
 * makes.
 */
#include "runtime/registry.h"

#include <new>
#include <string_view>

#include "runtime/character.h"

namespace runtime {

void normaliseCharacterName(std::string& name) {
  for (char removed : std::string_view(" '!-.()+?,")) {
    // The search resumes at the erased position, so a run such as "a--b" loses both dashes.
    for (std::size_t at = name.find(removed); at != std::string::npos; at = name.find(removed, at)) {
      name.erase(at, 1);
    }
  }
}

CharacterRegistry::~CharacterRegistry() {
  for (auto& [key, prototype] : prototypes_) delete prototype;
  for (GenericCharacter* instance : instances_) delete instance;
  for (GenericCharacter* prototype : unfiled_) delete prototype;
}

void CharacterRegistry::registerPrototype(GenericCharacter* prototype) {
  if (prototype == nullptr) return;
  // A name filed already keeps its first prototype; the registry still owns
  // the second one, so that unloading frees it.
  try {
    if (!prototypes_.emplace(prototype->className(), prototype).second) unfiled_.push_back(prototype);
  } catch (...) {
    delete prototype;
    throw;
  }
}

CharacterInterface* CharacterRegistry::instantiate(std::string& name) {
  normaliseCharacterName(name);
  auto found = prototypes_.find(name);
  if (found == prototypes_.end()) return nullptr;
  GenericCharacter* made = found->second->createInstance();
  if (made == nullptr) return nullptr;
  // An instance that cannot be recorded is deleted, so nothing is returned that the registry would
  // not free.
  try {
    instances_.push_back(made);
  } catch (const std::bad_alloc&) {
    delete made;
    return nullptr;
  }
  return made;
}

// Looks up the name as given, without normalising it.
GenericCharacter* CharacterRegistry::prototype(const std::string& name) const {
  auto found = prototypes_.find(name);
  return found == prototypes_.end() ? nullptr : found->second;
}

std::vector<std::string> CharacterRegistry::prototypeNames() const {
  std::vector<std::string> names;
  for (const auto& [key, prototype] : prototypes_) names.push_back(key);
  return names;
}

}  // namespace runtime
