// The module's objects of static lifetime. Both live in this one file so that
// they are constructed in this order and destroyed in the reverse: the
// registry's characters free the pool's records before the pool goes.
#include "runtime/character_event.h"
#include "runtime/registry.h"

namespace runtime {

EventPool eventPool;
CharacterRegistry characterRegistry;

}  // namespace runtime
