// Linked with one module's objects: prints what the bench table tells of the
// module besides times, the conditions its GlobalCharacter polls, then the
// name of every prototype, one a line.
#include <cstdio>

#include "runtime/event_behavior.h"
#include "runtime/module.h"

int main() {
  runtime::CharacterRegistry registry;
  runtime::buildPrototypes(registry);
  int polled = 0;
  if (auto *global = dynamic_cast<runtime::GlobalCharacter *>(
          registry.prototype("GlobalCharacter"))) {
    for (std::size_t number = 1; number <= global->eventCount(); ++number) {
      for (const runtime::Condition &c :
           global->event(number).table().conditions) {
        polled += c.kind == runtime::ConditionKind::Reached ||
                  c.kind == runtime::ConditionKind::Left;
      }
    }
  }
  std::printf("polled %d\n", polled);
  for (const std::string &name : registry.prototypeNames())
    std::printf("%s\n", name.c_str());
  return 0;
}
